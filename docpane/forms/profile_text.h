// TProfileText: a file in the Windows profile format, put together in memory so that it can be written whole.
#pragma once

#include <string>
#include <string_view>

class TProfileText {
public:
    /// The entries that follow belong to it.
    void Section(std::string_view name);
    /// Line breaks in the value become spaces: it can start neither a key nor a section.
    void Entry(std::string_view key, std::string_view value);
    void Entry(std::string_view key, size_t number) { Entry(key, std::to_string(number)); }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
