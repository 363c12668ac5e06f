// TLogFont16: a font as it is stored, in a page memory image and in a note.
#pragma once

#include <windows.h>

#include <cstdint>

#pragma pack(push, 1)
struct TLogFont16 {
    uint16_t height, width, escapement, orientation, weight;
    uint8_t italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily;
    char faceName[LF_FACESIZE];
};
#pragma pack(pop)
static_assert(sizeof(TLogFont16) == 50);

/// Height and width lose their signs.
TLogFont16 LogFontToLogFont16(const LOGFONTA& font);

/// The face name of the result is always terminated.
LOGFONTA LogFont16ToLogFont(const TLogFont16& stored);

/// Gives a page's font a face name and a character set that any machine can show.
void NormalisePageFont(LOGFONTA& font);
