// The exports of the search.
#include "docpane/window/pane_class.h"
#include "foundation/global_memory.h"

uint32_t WINAPI RK_FindText(HGLOBAL text, uint32_t length, TFindTextRecord* record) {
    const bool found = text && record && Guarded(false, [&] {
                           return FindTextInBlock(TLockedBlock(text).First(length), *record);
                       });
    return found ? PG_FOUND : PG_NOT_FOUND;
}

uint32_t WINAPI RK_FindTextInString(const char* text, int32_t length, TFindTextRecord* record) {
    if (!text || length <= 0 || !*text || !record) return PG_NOT_FOUND;
    const bool found =
        Guarded(false, [&] { return FindTextInString(std::string_view(text, length), *record); });
    return found ? PG_FOUND : PG_NOT_FOUND;
}

void WINAPI PG_SetSearchedText(HWND window, const TFindTextRecord* record) {
    if (record) WithPane(window, [&](TPG_Window& pane) { pane.SetSearchedText(*record); });
}
