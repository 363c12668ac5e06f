// The vertical shape classes that a glyph may still belong to.
#pragma once

#include <array>
#include <cstddef>

/// In order: x-height (a), descender (p), ascender (b), ascender and descender (j), above the ascenders (Ś).
constexpr int kShapeClasses = 5;

/// One flag for each class; set means possible.
using TClassMask = std::array<bool, kShapeClasses>;

constexpr TClassMask kAllClasses = {true, true, true, true, true};

constexpr TClassMask AndClassFlags(TClassMask a, const TClassMask& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] = a[i] && b[i];
    return a;
}
