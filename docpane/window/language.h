// The language of the captions, notices and menus that exist in two. It is the same for all windows.
#pragma once

#include <cstdint>

/// 1 is English, anything else Polish.
inline int32_t languageWord = 0;

inline const char* LangText(const char* polish, const char* english) {
    return languageWord == 1 ? english : polish;
}
