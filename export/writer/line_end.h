// The end of a run whose line is to be joined with the next.
#pragma once

#include <optional>
#include <string>

struct TLineEnd {
    /// What is left without the trailing spaces and up to two hyphens among them.
    size_t length;
    /// The place of the first hyphen that goes.
    std::optional<size_t> hyphen;
};

TLineEnd FindLineEnd(std::string_view text);

/// With line breaks, the run as it is. Without, the run ready for the next to follow it: a divided word has
/// lost its hyphen, and any other run ends in one space.
std::string TrimLineEnd(std::string_view run, bool lineBreaks);
