// The memory text, whose form memory_text.h describes.
#include "export/writer/export_target.h"
#include "export/writer/line_end.h"
#include "export/writer/memory_text.h"
#include "foundation/byte_writer.h"

namespace {

// Keeps one entry for each byte of the text. Indices are recorded ahead of their run, and
// WriteText brings both back to the same length.
class TMemoryTarget final : public TExportTarget {
public:
    explicit TMemoryTarget(TCountedBlock& result) : result_(result) { result_ = {}; }

    void RecordCharIndex(int32_t index) override { entries_.push_back(EntryOfCharIndex(index)); }

    bool WriteText(std::string_view run) override {
        text_ += run;
        // Letters without a recorded index get kNoCharIndex, and surplus indices are dropped.
        entries_.resize(text_.size(), kNoCharIndex);

        const TLineEnd end = FindLineEnd(text_);
        text_.resize(end.length);
        if (end.hyphen) {
            text_ += kDroppedHyphen;
            // Done before the entries are cut, since the hyphen can lie beyond the new end: "ab -"
            // gives length 2 and hyphen 3, so entry 3 moves to place 2.
            entries_[end.length] = entries_[*end.hyphen];
        }
        entries_.resize(text_.size());
        return true;
    }

    bool EndLine() override { return true; }
    bool EndBlock() override { return true; }

    bool Close() override {
        if (text_.empty()) return true;
        // Drops indices that were recorded after the last run.
        entries_.resize(text_.size());
        TByteWriter out;
        out.Write(static_cast<uint32_t>(text_.size()));
        out.Put(BytesOfText(text_));
        out.Array(entries_);
        result_ = TCountedBlock::CopyOf(out.View());
        return static_cast<bool>(result_);
    }

private:
    // Belongs to the caller and must outlive the target, because Close writes to it.
    TCountedBlock& result_;
    std::string text_;
    std::vector<int16_t> entries_;
};

}  // namespace

std::unique_ptr<TExportTarget> OpenMemoryText(TCountedBlock& result) {
    return std::make_unique<TMemoryTarget>(result);
}
