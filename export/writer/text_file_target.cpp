// The plain text file. A file that was there is left as it was unless the whole text could be written.
#include "export/writer/collected_text.h"
#include "foundation/file.h"

namespace {

class TTextFileTarget final : public TCollectedText {
public:
    explicit TTextFileTarget(const TExportParams& params) : TCollectedText(params, "\r\n") {
        const std::string path(TextOfField(params.name));
        if (params.append && FileExists(path)) {
            existing_ = TRK_File::OpenToUpdate(path);
        } else {
            replacement_.emplace(path);
        }
    }

    bool IsOpen() const { return replacement_ ? replacement_->Ok() : static_cast<bool>(existing_); }

    bool EndBlock() override { return Append("\n\n"); }

    bool Close() override {
        const ByteView bytes = BytesOfText(Text());
        if (replacement_) return replacement_->Write(bytes) && replacement_->Commit();

        const int64_t length = existing_.Length();
        if (existing_.Seek(length) && existing_.Write(bytes)) return true;
        existing_.Truncate(length);
        return false;
    }

private:
    TRK_File existing_;
    std::optional<TFileReplacement> replacement_;
};

}  // namespace

std::unique_ptr<TExportTarget> OpenTextFile(const TExportParams& params) {
    return IfOpen(std::make_unique<TTextFileTarget>(params));
}
