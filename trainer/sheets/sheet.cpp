/*
 * Prints, scans and takes apart a page of random text, so that its black components can be traced
 * to the glyphs that made them. The compositor inks the glyphs and notes in owners_ which one
 * holds a pixel; Scan wears the page; the component finder runs on the result; TracePieces then
 * matches the two through GlyphAt. The steps must run in that order, each on what the last one
 * left. A glyph's ink, box and pieces describe the scan, not the clean page.
 */
#include "trainer/sheets/sheet.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "trainer/sheets/practice_text.h"
#include "trainer/sheets/typefaces.h"

namespace {

constexpr int32_t kLines = 8;
/// In ems.
constexpr double kLineLength = 24, kMargin = 1.3;

constexpr char32_t kLigatureFi = 0xFB01, kLigatureFl = 0xFB02;

TWear RandomWear(TRandom& random) {
    TWear wear;
    const double kind = random.Between(0, 1);
    if (kind < 0.2) {  // Straight from a laser printer.
        wear.blur = random.Between(0, 0.6);
        wear.noise = random.Between(0, 0.03);
        wear.threshold = random.Around(0.4, 0.6);
        return wear;
    }
    const bool worn = kind > 0.65;
    wear.blur = worn ? random.Between(0.7, 1.4) : random.Between(0.5, 1.0);
    wear.threshold = worn ? random.Between(0.27, 0.68) : random.Around(0.35, 0.68);
    // Fine noise stays within 510 / 147.8 = 3.45 deviations, so a quarter of the threshold holds
    // it to 0.86 of the threshold, and it can't blacken blank paper by itself. The threshold has
    // to be drawn first.
    wear.noise = std::min(worn ? random.Between(0.03, 0.12) : random.Between(0.02, 0.08), wear.threshold / 4);
    wear.coarseNoise = random.Chance(0.5);
    wear.dirt = random.Chance(0.3) ? random.Between(0, 150) : 0;
    return wear;
}

}  // namespace

// The page shows the curly quote or long dash, but the glyph is labelled with the plain character;
// anything else passes unchanged.
char32_t PlainForm(char32_t character) {
    const auto isOneOf = [&](std::u32string_view forms) { return forms.find(character) != forms.npos; };
    if (isOneOf(U"„“”")) return '"';
    if (isOneOf(U"‘’")) return '\'';
    return isOneOf(U"–—") ? '-' : character;
}

TSheetStyle RandomStyle(int32_t fontClass, TRandom& random) {
    TSheetStyle style;
    style.fontClass = fontClass;
    style.typeface = PickTypeface(fontClass, random);
    style.wear = RandomWear(random);

    // Mostly 9 to 14 points at 300 dpi; now and then a finer scan or a heading.
    TCut& cut = style.cut;
    cut.em = random.Chance(0.85) ? random.Between(37, 58) : random.Between(58, 84);
    cut.stretch = random.Around(0.88, 1.12);
    cut.slant = fontClass >= 2 ? random.Around(-0.06, 0.06) : 0;
    cut.turn = random.Around(-0.02, 0.02);
    // In pixels and in proportion to em, which must be set by now: at most about 1.3 for an em of
    // 58.
    cut.spread = random.Chance(0.25) ? random.Between(0, 0.022) * cut.em : 0;
    if (random.Chance(0.6)) {
        cut.warp = random.Between(0, 0.09);
        cut.xHeightScale = random.Around(0.88, 1.08);
        cut.accentScale = random.Around(0.75, 1.25);
        cut.accentRight = random.Around(-0.04, 0.04);
        cut.accentUp = random.Around(-0.04, 0.07);
    }

    style.tracking = random.Around(-0.03, 0.035);
    style.leading = random.Between(1.05, 1.4);
    return style;
}

/// Sets the text of a sheet and inks its glyphs.
class TSheet::TCompositor {
public:
    TCompositor(TSheet& sheet, TRandom& random)
        : sheet_(sheet),
          random_(random),
          em_(sheet.style_.cut.em),
          type_(sheet.style_.typeface, sheet.style_.cut),
          ligatures_(random.Chance(0.5)) {
        sheet.xHeight_ = type_.Height('x');
        sheet.capHeight_ = type_.Height('H');
        // At a leading of 1.2 the page is 26.6 ems wide and 7 * 1.2 + 3.1 = 11.5 high, so an em of
        // 40 gives about 1064 by 460 pixels.
        sheet.width_ = static_cast<int32_t>((kLineLength + 2 * kMargin) * em_);
        sheet.height_ = static_cast<int32_t>(((kLines - 1) * sheet.style_.leading + 2 * kMargin + 0.5) * em_);
        const size_t pixels = static_cast<size_t>(sheet.width_) * sheet.height_;
        sheet.owners_.assign(pixels, -1);
        page_ = {sheet.width_, sheet.height_, std::vector<float>(pixels)};
    }

    TGreyImage Compose() {
        for (line_ = 0; line_ < kLines; ++line_) {
            baseline_ = (kMargin + 0.5 + line_ * sheet_.style_.leading) * em_;
            pen_ = kMargin * em_;
            const double space = type_.Advance(' ') * random_.Between(0.85, 1.6);
            while (SetWord(NextWord())) pen_ += space;
        }
        return std::move(page_);
    }

private:
    std::string NextWord() {
        const double clumps = sheet_.style_.clumpWords;
        // A sheet without clump words makes no draw here, so its random numbers all go to the
        // words and their setting.
        return clumps > 0 && random_.Chance(clumps) ? ClumpWord(random_) : PracticeWord(random_);
    }

    /// False when the line is full.
    bool SetWord(std::string word) {
        // Characters the typeface lacks are dropped before they can become glyphs; a word left
        // empty still counts and gets its space.
        std::erase_if(word, [&](char character) { return !type_.Has(UnicodeOf(character)); });
        ++word_;
        for (size_t i = 0; i < word.size(); ++i) {
            // Checked before each character, so a word may break off once the pen is past 24.3
            // ems, and what is set of it stays on the page.
            if (pen_ > (kLineLength + kMargin - 1) * em_) return false;
            // For the last character this reads the terminating null, which std::string allows.
            const char next = word[i + 1];
            const char32_t ligature = next == 'i' ? kLigatureFi : kLigatureFl;
            if (ligatures_ && word[i] == 'f' && (next == 'i' || next == 'l') && type_.Has(ligature)) {
                // i++ steps over the 'f' and the loop over the second letter. In "ffi" the first
                // 'f' is set alone and the rest becomes the ligature.
                SetSort(ligature, word.substr(i++, 2));
            } else {
                SetSort(UnicodeOf(word[i]), word.substr(i, 1));
                pen_ += type_.Kerning(UnicodeOf(word[i]), UnicodeOf(next));
            }
        }
        return true;
    }

    /// One piece of type, which stands for two characters when it is a ligature.
    void SetSort(char32_t sort, const std::string& characters) {
        const double advance = type_.Advance(sort);
        // Divides a ligature's pixels between its two characters: with the pen at 100, an advance
        // of 20 and 9 for the 'i', columns from 111 on belong to the 'i'. For a single character
        // first and last are the same, so the value doesn't matter.
        const double lastStart =
            characters.size() > 1 ? pen_ + advance - type_.Advance(characters.back()) : 0;
        const auto first = static_cast<int16_t>(sheet_.glyphs_.size());
        for (const char character : characters) {
            TPrintedGlyph& glyph = sheet_.glyphs_.emplace_back();
            glyph.character = LetterOf(PlainForm(UnicodeOf(character)));
            glyph.line = line_;
            glyph.word = word_;
            glyph.baseline = static_cast<int32_t>(std::lround(baseline_));
        }
        const auto last = static_cast<int16_t>(sheet_.glyphs_.size() - 1);

        // The glyph may sit up to half a pixel off the line, while its recorded baseline is the
        // line's own.
        const TGlyphImage image = type_.Cast(sort, pen_, baseline_ + random_.Around(-0.5, 0.5), random_);
        for (int32_t y = std::max(image.top, 0); y < std::min(image.top + image.height, page_.height); ++y) {
            const uint8_t* coverage = &image.coverage[(y - image.top) * image.width];
            for (int32_t x = std::max(image.left, 0); x < std::min(image.left + image.width, page_.width);
                 ++x) {
                const float added = coverage[x - image.left] / 255.0f;
                float& ink = page_.Row(y)[x];
                // Must come before the ink is added up. Where glyphs overlap, the later one takes
                // the pixel only if it brings more than is there: 0.3 on 0.6 leaves the owner, 0.7
                // replaces it.
                if (added > ink) sheet_.owners_[y * page_.width + x] = x < lastStart ? first : last;
                ink = std::min(1.0f, ink + added);
            }
        }
        pen_ += advance + (sheet_.style_.tracking + random_.Around(-0.015, 0.015)) * em_;
    }

    TSheet& sheet_;
    TRandom& random_;
    const double em_;
    const TTypeCase type_;
    const bool ligatures_;
    TGreyImage page_;
    int32_t line_ = 0, word_ = 0;
    double baseline_ = 0, pen_ = 0;
};

TSheet::TSheet(const TSheetStyle& style, TRandom& random) : style_(style) {
    image_ = Scan(TCompositor(*this, random).Compose(), style.wear, random);
    components_ = std::make_unique<TCompactStream>(Image(), nullptr, nullptr);
    components_->Run();
    TracePieces();
}

// Blur and noise can blacken pixels just outside a glyph, so the search goes up to 2 pixels along
// the row and column, nearest first, and at equal distance right, left, below, above. Diagonals
// aren't tried. The outer 2 pixels of the page give -1, which keeps the reads inside owners_.
int32_t TSheet::GlyphAt(int32_t x, int32_t y) const {
    constexpr int32_t kReach = 2;
    if (x < kReach || y < kReach || x >= width_ - kReach || y >= height_ - kReach) return -1;
    const int16_t* owner = &owners_[y * width_ + x];
    for (int32_t distance = 0; distance <= kReach; ++distance) {
        for (const int32_t step : {1, -1, width_, -width_}) {
            if (owner[distance * step] >= 0) return owner[distance * step];
        }
    }
    return -1;
}

void TSheet::TracePieces() {
    std::vector<int32_t> mostInk(glyphs_.size());
    for (const TCompactObject& object : components_->Objects().InStorageOrder()) {
        if (!object.IsLive()) continue;
        // Points into the storage of components_, which must therefore live as long as the pieces.
        TPiece piece{&object, {}};
        for (const TSegment& run : object.Runs()) {
            for (int32_t x = run.x; x < run.x + run.length; ++x) {
                const int32_t owner = GlyphAt(x, run.y);
                if (owner < 0) continue;
                auto share = std::ranges::find(piece.shares, owner, &TPiece::TShare::glyph);
                if (share == piece.shares.end()) share = piece.shares.insert(share, {owner, 0});
                ++share->ink;

                TPrintedGlyph& glyph = glyphs_[owner];
                const TPixelBox pixel{x, run.y, x + 1, run.y + 1};
                if (glyph.ink++ == 0) glyph.box = pixel;
                glyph.box.Enclose(pixel);
            }
        }
        // Puts the glyph with most ink first, where TruthOf looks for it.
        std::ranges::stable_sort(piece.shares, std::greater(), &TPiece::TShare::ink);
        for (const auto [owner, ink] : piece.shares) {
            std::vector<int32_t>& pieces = glyphs_[owner].pieces;
            // Keeps the piece with most of the glyph's ink in front: shares met as 50, 200 and 30
            // end up as 200, 50, 30. The index is the place this piece is about to take, so
            // push_back has to come after.
            pieces.insert(ink > mostInk[owner] ? pieces.begin() : pieces.end(),
                          static_cast<int32_t>(pieces_.size()));
            mostInk[owner] = std::max(mostInk[owner], ink);
        }
        pieces_.push_back(std::move(piece));
    }
}
