// Scope-bound 8 KB text buffers, for the places where Windows or the host writes into memory of ours.
// Text that only we write grows in a std::string instead.
#pragma once

#include <span>
#include <vector>

/// A zero-filled buffer between two guard bytes. Damage to either is reported when the scope ends.
class TAutoDelete {
public:
    TAutoDelete();
    ~TAutoDelete();
    TAutoDelete(const TAutoDelete&) = delete;
    TAutoDelete& operator=(const TAutoDelete&) = delete;

    std::span<char> Text() { return std::span(buffer_).subspan(1, buffer_.size() - 2); }

private:
    std::vector<char> buffer_;
};

/// A buffer without guards that starts as an empty string.
class TDynBum {
public:
    std::span<char> Text() { return buffer_; }

private:
    static constexpr size_t kSize = 8202;
    std::vector<char> buffer_ = std::vector<char>(kSize);
};
