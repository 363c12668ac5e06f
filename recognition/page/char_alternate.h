// TCharAlternate: the few characters that one glyph may be, in the order in which they were proposed.
#pragma once

#include <string_view>

#include "foundation/records/data_set.h"

#pragma pack(push, 1)
struct TCharAlternate {
    static constexpr int32_t kCapacity = 6;

    /// Zero from `count` on.
    char characters[kCapacity] = {};
    int32_t count = 0;

    std::string_view View() const { return {characters, static_cast<size_t>(count)}; }
    bool Contains(char character) const { return View().find(character) != std::string_view::npos; }

    void Clear() { *this = {}; }
    /// Ignores ' ', '~', a character that is there already, and any character once the set is full.
    void Add(char character);
    void AddAll(TCharAlternate other);
    /// Removes every occurrence; the others keep their order.
    void Remove(char character);
};
#pragma pack(pop)
static_assert(sizeof(TCharAlternate) == 10);

using TCharAlternateList = TDataSet<TCharAlternate>;
