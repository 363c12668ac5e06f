/*
 * Scans a run backwards for what may go, and picks from that how the next line is joined on.
 */
#include "export/writer/line_end.h"

TLineEnd FindLineEnd(std::string_view text) {
    constexpr int kMaxHyphens = 2;
    TLineEnd end = {text.size(), std::nullopt};
    for (int hyphens = 0; end.length > 0 && hyphens < kMaxHyphens; --end.length) {
        const char last = text[end.length - 1];
        if (last == '-') {
            // Overwritten on the way left, so the leftmost dropped hyphen remains: "ab- -" gives
            // length 2 and hyphen 2, while "a---" keeps "a-".
            end.hyphen = end.length - 1;
            ++hyphens;
        } else if (last != ' ') {
            break;
        }
    }
    return end;
}

std::string TrimLineEnd(std::string_view run, bool lineBreaks) {
    if (lineBreaks) return std::string(run);
    const TLineEnd end = FindLineEnd(run);
    return std::string(run.substr(0, end.length)) + (end.hyphen ? "" : " ");
}
