// The sizes of the library's rectangles, RECTs too, which include their right and bottom edges.
#pragma once

#include <windows.h>

#include <cstdint>

inline int32_t WidthOf(const RECT& rect) {
    return rect.right - rect.left + 1;
}

inline int32_t HeightOf(const RECT& rect) {
    return rect.bottom - rect.top + 1;
}
