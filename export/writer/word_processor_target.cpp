// The word processor, driven by macro commands over DDE.
#include "export/dde/dde_client.h"
#include "export/writer/export_target.h"
#include "export/writer/line_end.h"

namespace {

constexpr std::string_view kNewParagraph = "[InsertPara]";
constexpr size_t kMinDocumentName = 3;

class TWordProcessorTarget final : public TExportTarget {
public:
    explicit TWordProcessorTarget(const TExportParams& params)
        : lineBreaks_(params.lineBreaks != 0), documentName_(TextOfField(params.name)) {
        if (dde_.Connect(kWordProcessorApplication) && !params.append)
            dde_.Execute("[EditSelectAll][EditClear]");
    }

    bool IsOpen() const { return dde_.IsConnected(); }

    bool SetFont(const TRunFont& run) override {
        const auto points = static_cast<int32_t>(run.Height() * run.scale);
        return dde_.Execute("[FormatFont .Points = \"" + std::to_string(points) + "\", .Font = \"" +
                            QuoteDdeText(run.Face()) + "\", .Bold = " + std::to_string(run.IsBold()) +
                            ", .Italic = " + std::to_string(run.IsItalic()) + ", .Position = \"" +
                            std::to_string(run.position) + " pt\" ]");
    }

    bool WriteText(std::string_view run) override {
        return dde_.Execute("[Insert \"" + QuoteDdeText(TrimLineEnd(run, lineBreaks_)) + "\"]");
    }

    bool EndLine() override { return !lineBreaks_ || dde_.Execute(kNewParagraph); }
    bool EndBlock() override { return dde_.Execute(kNewParagraph) && dde_.Execute(kNewParagraph); }
    bool Close() override { return CloseWordDocument(); }

private:
    bool CloseWordDocument() {
        const bool saved = documentName_.size() < kMinDocumentName ||
                           dde_.Execute("[FileSaveAs .Name = \"" + QuoteDdeText(documentName_) +
                                        "\", .Format = 0, .LockAnnot = 0, .Password = \"\", .AddToMru = 1, "
                                        ".WritePassword = \"\", .RecommendReadOnly = 0, .EmbedFonts = 0, "
                                        ".NativePictureFormat = 0, .FormsData = 0, .SaveAsAOCELetter = 0 ]");
        dde_.Disconnect();
        return saved;
    }

    const bool lineBreaks_;
    const std::string documentName_;
    TBrv_DDE dde_;
};

}  // namespace

std::unique_ptr<TExportTarget> OpenWordProcessor(const TExportParams& params) {
    return IfOpen(std::make_unique<TWordProcessorTarget>(params));
}
