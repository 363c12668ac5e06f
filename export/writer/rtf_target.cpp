// The RTF file. Letters are written as code page 1250 bytes, which the header and every font declare.
#include "export/writer/collected_text.h"
#include "foundation/file.h"

namespace {

constexpr std::string_view kParagraph = "\\par \r\n";

// Backslash and braces are RTF syntax, so each gets a backslash before it: "a{b" becomes "a\{b".
std::string EscapeText(std::string_view text) {
    std::string escaped;
    for (const char code : text) {
        if (code == '\\' || code == '{' || code == '}') escaped += '\\';
        escaped += code;
    }
    return escaped;
}

/// In the font table a semicolon would end the name.
std::string EscapeFace(std::string_view face) {
    std::string escaped;
    // Runs on the escaped name, so that the backslash of the semicolon's code is not doubled:
    // "A;B" becomes "A\'3bB".
    for (const char code : EscapeText(face)) escaped += code == ';' ? "\\'3b" : std::string(1, code);
    return escaped;
}

class TRtfTarget final : public TCollectedText {
public:
    TRtfTarget(const TExportParams& params, std::span<const LOGFONTA> fonts)
        : TCollectedText(params, kParagraph), file_(std::string(TextOfField(params.name))) {
        WriteRtfHeader(fonts);
    }

    bool IsOpen() const { return file_.Ok(); }

    bool SetFont(const TRunFont& run) override {
        // RTF counts font sizes in half points: a height of 25 at a scale of 0.5 gives 25, which
        // is 12.5 points. Fractions are cut off.
        const auto halfPoints = static_cast<int32_t>(2.0 * run.scale * run.Height());
        // Bold and italic last until they are switched off, so both are written for every run.
        return Append("\\f" + std::to_string(run.index) + "\\fs" + std::to_string(halfPoints) +
                      (run.IsBold() ? "\\b" : "\\b0") + (run.IsItalic() ? "\\i" : "\\i0") + " \r\n");
    }

    // Only the run is escaped. The control words of SetFont, EndLine and EndBlock go through
    // Append as they are.
    bool WriteText(std::string_view run) override { return TCollectedText::WriteText(EscapeText(run)); }
    bool EndBlock() override { return Append(kParagraph) && Append(kParagraph); }
    // The brace closes the group that the header opened. The file is committed only once the whole
    // text has been written.
    bool Close() override { return Append("}") && file_.Write(BytesOfText(Text())) && file_.Commit(); }

private:
    void WriteRtfHeader(std::span<const LOGFONTA> fonts) {
        Append("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deftab720{\\fonttbl\r\n");
        int32_t index = 0;
        for (const LOGFONTA& font : fonts) {
            // The number is the font's place in the span, and SetFont must be given the same
            // index.
            Append("{\\f" + std::to_string(index++) + "\\fnil\\fcharset238 " +
                   EscapeFace(TextOfField(font.lfFaceName)) + ";}\r\n");
        }
        // Closes the font table alone; the document's own group stays open for the text.
        Append("}\r\n\\pard\r\n");
    }

    TFileReplacement file_;
};

}  // namespace

std::unique_ptr<TExportTarget> OpenRtfFile(const TExportParams& params, std::span<const LOGFONTA> fonts) {
    return IfOpen(std::make_unique<TRtfTarget>(params, fonts));
}
