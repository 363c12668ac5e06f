// TCollectedText: the base of the targets that gather their text and deliver it in one piece when they close.
#pragma once

#include "export/writer/export_target.h"
#include "export/writer/line_end.h"

class TCollectedText : public TExportTarget {
public:
    bool WriteText(std::string_view run) override { return Append(TrimLineEnd(run, lineBreaks_)); }
    bool EndLine() override { return !lineBreaks_ || Append(lineBreak_); }

protected:
    TCollectedText(const TExportParams& params, std::string_view lineBreak)
        : lineBreaks_(params.lineBreaks != 0), lineBreak_(lineBreak) {}

    bool Append(std::string_view text) {
        text_ += text;
        return true;
    }
    const std::string& Text() const { return text_; }

private:
    const bool lineBreaks_;
    const std::string_view lineBreak_;
    std::string text_;
};
