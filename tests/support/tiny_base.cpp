/*
 * Teaches a small set of recognition bases from block letters and paints text in the same letters,
 * so that a test can read pages without full training data. Both sides draw through PaintCharacter
 * and take their boxes from GlyphMetricOf and the constants here, so a changed pattern or box
 * alters the samples and the painted text together. The point tests for the accent and the tree
 * are set by hand and have to be kept in step with the shapes. TeachTinyBase fills the bases in
 * memory, and SaveTinyBase writes them out for a data path.
 */
#include "tests/support/tiny_base.h"

#include <memory>

#include "foundation/code_page.h"
#include "imaging/components/compact_streams.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/glyphs/glyph_metrics.h"
#include "recognition/nets/punctuation_net.h"
#include "tests/support/tiny_tree.h"

namespace {

/// Five rows of five, stretched over the character's box in its font class.
struct TBlockLetter {
    char character;
    int32_t fontClass;
    // Rows are separated by a space, so each takes six characters: row 1 starts at index 6.
    std::string_view pattern;
};
constexpr int kSide = 5;

constexpr TBlockLetter kLetters[] = {
    {'c', 0, "##### #.... #.... #.... #####"}, {'e', 0, "##### #...# ##### #.... #####"},
    {'h', 0, "#.... #.... ##### #...# #...#"}, {'n', 0, "##### #...# #...# #...# #...#"},
    {'o', 0, "##### #...# #...# #...# #####"}, {'p', 0, "##### #...# ##### #.... #...."},
    {'u', 0, "#...# #...# #...# #...# #####"}, {'E', 1, "##### #.... ####. #.... #####"},
    {'F', 1, "##### #.... ####. #.... #...."}, {'H', 1, "#...# #...# ##### #...# #...#"},
    {'L', 1, "#.... #.... #.... #.... #####"}, {'T', 1, "##### ..#.. ..#.. ..#.. ..#.."},
};
constexpr std::string_view kSolid = "##### ##### ##### ##### #####";

// The full stop and the comma differ in their last number alone, which is what sets their taught
// samples apart.
constexpr TGlyphMetric kFullStop = {2, 43, 8, 49}, kComma = {2, 43, 8, 57}, kAccent = {11, 11, 19, 18};
constexpr int kLetterGap = 2, kSpaceWidth = 20;
constexpr int16_t kEngramThreshold = 3;

/// One letter for each of the first three shape classes.
constexpr std::string_view kClassLetters = "nph";

void PaintPattern(TPagePainter& painter, int left, int top, int scale, TGlyphMetric box,
                  std::string_view pattern) {
    // Gives the edge before the i-th fifth of the box. Neighbouring cells share an edge, so
    // rounding leaves no gaps: a box 24 wide has edges at 0, 4, 9, 14, 19 and 24. Scaling comes
    // after the division, so a larger letter is an exact enlargement.
    const auto x = [&](int i) { return left + scale * (box.left + (box.right - box.left) * i / kSide); };
    const auto y = [&](int i) { return top + scale * (box.top + (box.bottom - box.top) * i / kSide); };
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            if (pattern[row * (kSide + 1) + column] != '#') continue;
            painter.Rect(x(column), y(row), x(column + 1) - x(column), y(row + 1) - y(row));
        }
    }
}

/// Returns the character's box in its cell.
TGlyphMetric PaintCharacter(TPagePainter& painter, int left, int top, int scale, char character) {
    // Painted as a separate accent above a plain 'o'. The box returned is that of the 'o', so the
    // accent does not change the advance.
    if (character == U'ó'_cp) {
        PaintPattern(painter, left, top, scale, kAccent, kSolid);
        character = 'o';
    }
    // Marks and characters without a pattern keep kSolid and become blocks; a letter found in the
    // table replaces both the box and the pattern.
    TGlyphMetric box = character == '.' ? kFullStop : character == ',' ? kComma : GlyphMetricOf(0, character);
    std::string_view pattern = kSolid;
    for (const TBlockLetter& letter : kLetters) {
        if (letter.character != character) continue;
        box = GlyphMetricOf(letter.fontClass, character);
        pattern = letter.pattern;
    }
    PaintPattern(painter, left, top, scale, box, pattern);
    return box;
}

// Gives each ordered pair of shape classes a single path from root to accept, through the shift of
// the top and then of the bottom edge. Shifts are in percent of the first letter's height: 12
// pixels lower after a letter 30 high is 40.
void TeachRelations(TLineKontekstDataBase& base) {
    for (size_t i = 0; i < kClassLetters.size(); ++i) {
        for (size_t j = 0; j < kClassLetters.size(); ++j) {
            const TGlyphMetric a = GlyphMetricOf(0, kClassLetters[i]), b = GlyphMetricOf(0, kClassLetters[j]);
            const auto percent = [&](int shift) { return 100 * shift / (a.bottom - a.top); };
            TRelationRecord& relation = base.relations[kClassPairRelation[i][j]];
            relation.root = base.graph.AddNode(kNoIndex, MakeNode(kContextRoot));
            int32_t node = base.graph.AddNode(relation.root, MakeNode(kContextTop, percent(b.top - a.top)));
            node = base.graph.AddNode(node, MakeNode(kContextBottom, percent(b.bottom - a.bottom)));
            relation.accept = base.graph.AddNode(node, MakeNode(kContextAccept));
        }
    }
}

void TeachMarks(TLineKontekstDataBase& base) {
    std::vector<TPunctuationSample> samples;
    for (int32_t shapeClass = 0; shapeClass < std::ssize(kClassLetters); ++shapeClass) {
        const TGlyphMetric letter = GlyphMetricOf(0, kClassLetters[shapeClass]);
        for (const auto& [mark, box] : {std::pair('.', kFullStop), std::pair(',', kComma)}) {
            // Marks are painted solid, so their ink is the whole area of the box.
            const int32_t pixels = (box.right - box.left) * (box.bottom - box.top);
            samples.push_back({shapeClass,
                               MakeRestFeatures(letter.top, letter.bottom, box.left, box.top, box.right,
                                                box.bottom, pixels),
                               mark});
        }
    }
    TeachBuiltInPunctuation(base, samples);
}

// Paints each letter alone and takes its sample from the object that the stream finds. Object 0 is
// the whole letter, because every pattern in the table is one connected piece; a letter with a
// separate accent would not fit here.
void TeachPatterns(TCompactAssocDataBase& base) {
    for (const TBlockLetter& letter : kLetters) {
        TPagePainter painter(kCellHeight, kCellHeight);
        PaintCharacter(painter, 0, 0, 1, letter.character);
        TCompactStream stream(painter.Handle());
        stream.Run();
        stream.Objects().Reindex();

        TShortEngram engram(TCompactSample::Of(*stream.Objects().Get(0)));
        engram.head.character = letter.character;
        engram.threshold = kEngramThreshold;
        // A reference, so that the root made for the first letter of a font class is stored in the
        // base and shared by the later ones.
        int32_t& root = base.roots[letter.fontClass];
        if (root == kNoIndex) root = base.graph.AddNode(kNoIndex, MakeNode(kCompactRoot));
        base.AddLeaf(root, engram);
    }
}

void TeachAccent(TCharCorectorDataBase& base) {
    const TGlyphMetric o = GlyphMetricOf(0, 'o');
    const TGlyphFrame frame = TGlyphFrame::FromEdges(o.left, o.right, o.top, o.bottom);
    // A point inside the accent, expected to be ink; a plain 'o' has none there.
    const TestPoint inAccent[] = {{{kAccent.left + 4, kAccent.top + 3}, 1}};
    const TestRect aboveLetter[] = {{{o.left, kAccent.top - 3, o.right, o.top}, 0}};

    const int32_t entry = base.AddPointNode(kNoIndex, ' ', frame, {});
    // The chain hangs below an entry node without tests: first the point in the accent, then the
    // area above the letter, and only this last node carries the accented character.
    base.AddRectNode(base.AddPointNode(entry, ' ', frame, inAccent), U'ó'_cp, frame, aboveLetter);
    base.SetEntry(0, 'o', entry);
}

void TeachTree(TOCRTree& tree) {
    TTinyTree tiny(tree);
    // Down its middle column an 'o' has two black runs and an 'e' three, hence the two kinds of
    // cell. The 'o' needs ink on both sides and none in the centre. The 'e' needs ink at the left
    // below its bar and at the right above it: 20 percent below the centre is 70 percent down, in
    // row 3 of the pattern counted from 0.
    tiny.AddPoints(tiny.AddSubRoot(0, TreeNodeKind::TwoRunCell), 'o',
                   {{{-42, 0}, 1}, {{42, 0}, 1}, {{0, 0}, 0}});
    tiny.AddPoints(tiny.AddSubRoot(0, TreeNodeKind::ThreeRunCell), 'e', {{{-35, 20}, 1}, {{39, -20}, 1}});
}

}  // namespace

void TeachTinyBase(TOCRDataBase& bases) {
    TeachRelations(bases.lineContext);
    TeachMarks(bases.lineContext);
    TeachPatterns(bases.compactPatterns);
    TeachAccent(bases.corrector);
    TeachTree(bases.tree);
}

bool SaveTinyBase(const std::string& dataPath) {
    const auto bases = std::make_unique<TOCRDataBase>();
    TeachTinyBase(*bases);
    bases->tree.SaveAs(dataPath);
    return FirstError([&] { return bases->lineContext.SaveAs(dataPath); },
                      [&] { return bases->corrector.SaveAs(dataPath); },
                      [&] { return bases->compactPatterns.SaveAs(dataPath); }) == ErrorWord::None;
}

void PaintTinyText(TPagePainter& painter, int left, int top, std::string_view text, int scale) {
    int x = left;
    for (const char character : text) {
        if (character == '\n') {
            x = left;
            top += scale * kTinyLinePitch;
        } else if (character == ' ') {
            x += scale * kSpaceWidth;
        } else if (character == '_') {
            // At scale 1 the previous letter ends at x - 2, so the bar starts one pixel inside it
            // and runs to x + 4, into a next letter whose box starts less than 4 from its cell's
            // left. x stays put, so joined letters keep their normal spacing.
            painter.Rect(x - scale * (kLetterGap + 1), top + scale * 30, scale * (kLetterGap + 5), scale);
        } else {
            x += scale * (PaintCharacter(painter, x, top, scale, character).right + kLetterGap);
        }
    }
}

TRKDib TinyPage(std::string_view text) {
    // The size is fixed: the eighth line starts at 590, and a ninth, at 660, would run off the
    // bottom.
    TPagePainter painter(1000, 700);
    PaintTinyText(painter, 100, 100, text);
    return painter.Take();
}
