// The spreadsheet, driven by macro commands over DDE: a cell for each line and a column for each block.
#include <utility>

#include "export/dde/dde_client.h"
#include "export/writer/export_target.h"

namespace {

constexpr std::string_view kRowDown = "[SELECT(, \"R[1]C\")]";
constexpr std::string_view kRowUp = "[SELECT(, \"R[-1]C\")]";
constexpr std::string_view kColumnRight = "[SELECT(, \"RC[1]\")]";
constexpr std::string_view kFitColumnWidth = "[COLUMN.WIDTH(,\"c\",,3)]";

/// The spreadsheet takes what follows this as text, and does not show it.
constexpr char kTextPrefix = '\'';

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsUnsignedNumber(std::string_view text) {
    const size_t point = text.find_first_of(".,");
    return IsDigits(text.substr(0, point)) &&
           (point == std::string_view::npos || IsDigits(text.substr(point + 1)));
}

/// Whether the spreadsheet would compute the line, or swallow its first character.
bool NeedsTextPrefix(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return false;
    const std::string_view text = line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
    if (text.front() == '+' || text.front() == '-') return !IsUnsignedNumber(text.substr(1));
    return text.front() == '=' || text.front() == '@' || line.front() == kTextPrefix;
}

class TSpreadsheetTarget final : public TExportTarget {
public:
    TSpreadsheetTarget() {
        if (dde_.Connect(kSpreadsheetApplication)) dde_.Execute("[New(1)]");
    }

    bool IsOpen() const { return dde_.IsConnected(); }

    bool WriteText(std::string_view run) override {
        cell_ += run;
        return true;
    }

    bool EndLine() override { return SendCell() && MoveDown(); }

    bool EndBlock() override {
        if (!cell_.empty()) {
            SendCell();
            MoveDown();
        }
        dde_.Execute(kFitColumnWidth);
        for (; rows_ > 0; --rows_) dde_.Execute(kRowUp);
        return dde_.Execute(kColumnRight);
    }

    bool Close() override {
        const bool ended = EndBlock();
        dde_.Disconnect();
        return ended;
    }

private:
    bool SendCell() {
        std::string text = std::exchange(cell_, {});
        if (NeedsTextPrefix(text)) text.insert(text.begin(), kTextPrefix);
        return dde_.Execute("[FORMULA(\"" + QuoteDdeText(text) + "\")]");
    }

    bool MoveDown() {
        ++rows_;
        return dde_.Execute(kRowDown);
    }

    TBrv_DDE dde_;
    std::string cell_;
    int32_t rows_ = 0;  ///< Moved down in the current column.
};

}  // namespace

std::unique_ptr<TExportTarget> OpenSpreadsheet() {
    return IfOpen(std::make_unique<TSpreadsheetTarget>());
}
