/*
 * Walks a band's characters in order and collects them in a run, which goes to the writer whenever
 * the font changes and when the line ends. The gap before a character may first add a table mark
 * and spaces. Whatever enters the run is entered into the dictionary list in the same order, so
 * the two stay in step.
 */
#include "export/layout/line_writer.h"

#include "export/layout/word_gaps.h"
#include "export/writer/memory_text.h"

namespace {

constexpr int32_t kScriptOffsetPoints = 4;
/// How far from the band's centre, in its own heights, a run is a superscript or a subscript.
constexpr double kRaisedBy = 0.25;
constexpr double kLoweredBy = 0.3;

int32_t ScriptPosition(const TExportWin_Item& item, double bandCentre) {
    // Rows count downwards, so a negative value lies above the centre. A character of height 20 at
    // top 100 has its middle at 110: a band centre of 116 gives -6, beyond -5, and raises it; a
    // centre of 103 gives 7, beyond 6, and lowers it.
    const double below = static_cast<int32_t>(item.top + 0.5 * item.height) - bandCentre;
    if (below < -kRaisedBy * item.height) return kScriptOffsetPoints;
    return below > kLoweredBy * item.height ? -kScriptOffsetPoints : 0;
}

}  // namespace

TLineWriter::TLineWriter(const TMeasuredPage& page, std::span<const RECT> pieces, TExportTools& writer,
                         TDictCharList& dictionary)
    : page_(page),
      pieces_(pieces),
      writer_(writer),
      dictionary_(dictionary),
      toMemory_(writer.Params().target == PG_EXPORT_MEMORY) {}

void TLineWriter::ExportLine(const TTextBlock& block, const TBand& band) {
    const auto top = static_cast<int32_t>(band.top.Value());
    const auto bottom = static_cast<int32_t>(block.HeightAverage() + top);
    const int32_t wordGap = ComputeWordGap(pieces_, band.items);
    const bool keepsIndent = !toMemory_ && writer_.Params().lineBreaks != 0;

    const TExportWin_Item* previous = nullptr;
    for (const TExportWin_Item& item : band.items) {
        // The font changes before the gap is written, so the gap's spaces belong to the new font.
        if (!previous || item.fontIndex != previous->fontIndex) {
            ChangeFont(item, block.FontScale(), band.centre.Value());
        }
        // With line breaks kept, the first gap is measured from the page's left edge and becomes
        // the indent. Otherwise it starts at the character itself and has no width.
        const int32_t previousRight = previous ? previous->right : keepsIndent ? 0 : item.left;
        const int32_t step = page_.FontOfLine(item.lineIndex).GapStep();
        if (const int32_t steps = GapSteps(item.left - previousRight, wordGap, step)) {
            WriteGap({previousRight, top, item.origin, bottom}, steps, wordGap, item);
        }
        WriteCharacter(item);
        previous = &item;
    }

    // This must come before the next line adds characters, because it looks for the last one in
    // the list.
    dictionary_.MarkTrailingHyphen();
    SendRun();
    allTaken_ &= writer_.EndLine();
}

void TLineWriter::ChangeFont(const TExportWin_Item& item, double scale, double bandCentre) {
    // The collected text belongs to the old font and has to go out before the new one is set.
    if (!run_.empty()) SendRun();
    const LOGFONTA& font = page_.FontOfLine(item.lineIndex).LogFont();
    writer_.SetFont(font, item.fontIndex, scale, ScriptPosition(item, bandCentre));
}

void TLineWriter::WriteGap(const RECT& gap, int32_t steps, int32_t wordGap, const TExportWin_Item& next) {
    const bool marksTables = toMemory_ || writer_.Params().tableMarks != 0;
    const double score = marksTables ? TableCellScore(pieces_, gap) : 0;
    if (score > 0) {
        run_ += kTableMark;
        // The minus sign tells a mark's entry from a character's: a mark before character 37 is
        // recorded as -37.
        writer_.RecordCharIndex(-next.charIndex);
        dictionary_.Append({.code = kTableMark, .kind = DictKind::TableMark});
    }
    // A memory target gets table marks but no spaces.
    if (toMemory_) return;

    // The score is taken off the steps and the rest cut to a whole number: 9 steps and a score of
    // 2.5 leave 6.
    const int32_t spaces = SpacesForSteps(static_cast<int32_t>(steps - score), wordGap, next.spaceWidth);
    run_.append(spaces, ' ');
    for (int32_t i = 0; i < spaces; ++i) dictionary_.Append({.code = ' ', .kind = DictKind::Space});
}

void TLineWriter::WriteCharacter(const TExportWin_Item& item) {
    const auto code = static_cast<char>(item.code);
    run_ += code;
    writer_.RecordCharIndex(item.charIndex);
    dictionary_.Append({.code = code,
                        .kind = DictKind::Character,
                        .certainty = TDictChar::kCertain,
                        .position = item.charIndex,
                        .lineIndex = item.lineIndex,
                        .left = item.origin,
                        .right = item.origin + item.width,
                        .top = item.top});
}

void TLineWriter::SendRun() {
    // The call stands on the right of &=, so the text is sent even after an earlier refusal.
    allTaken_ &= writer_.WriteText(run_);
    run_.clear();
}
