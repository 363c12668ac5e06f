// Plain bytes: the types that carry them, and views of records and texts as bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// A record that may be copied, stored and exchanged byte for byte.
template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T>;

template <PlainRecord T>
ByteView BytesOf(const T& record) {
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

template <PlainRecord T>
ByteSpan WritableBytesOf(T& record) {
    return {reinterpret_cast<uint8_t*>(&record), sizeof record};
}

inline ByteView BytesOfText(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOfBytes(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The text in a fixed field, which outside data may have filled without a terminating zero.
template <size_t Size>
std::string_view TextOfField(const char (&field)[Size]) {
    const std::string_view whole(field, Size);
    return whole.substr(0, whole.find('\0'));
}

/// Fills a fixed field with the text and zeros behind it. False when the text had to be cut.
template <size_t Size>
bool SetField(char (&field)[Size], std::string_view text) {
    const size_t length = text.copy(field, Size - 1);
    for (size_t i = length; i < Size; ++i) field[i] = '\0';
    return length == text.size();
}

/// Copies `count` bytes between ranges that do not overlap. With a count of 0 either pointer may be null.
void MemCopy(void* destination, const void* source, size_t count);
