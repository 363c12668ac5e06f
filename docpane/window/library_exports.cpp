// The exports of the window API that are bound to no window.
#include "docpane/window/language.h"
#include "docpane/window/pane_class.h"
#include "foundation/file.h"

namespace {

constexpr int32_t kFileError = -1;

// Set while SpoolMessages runs. A dispatched message can lead to a window procedure that calls it
// again, and the nested call then returns at once.
bool spooling = false;

}  // namespace

uint32_t WINAPI PG_Init(uint32_t) {
    return Guarded(ATOM{0}, RegisterPaneClass);
}

int32_t WINAPI RK_SetLang(int32_t language) {
    return languageWord = language;
}

void WINAPI SpoolMessages() {
    if (spooling) return;
    spooling = true;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken the quit message off the queue, so it is posted again for the
            // caller's own loop. Without the break this loop would keep fetching it.
            PostQuitMessage(0);
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    spooling = false;
}

int32_t WINAPI PG_SaveMemToFile(HGLOBAL block, int32_t size, const char* path) {
    const TLockedBlock lock(block);
    // The size is the caller's claim and must not exceed the locked block.
    if (!path || size < 0 || static_cast<size_t>(size) > lock.Span().size()) return kFileError;
    return Guarded(kFileError, [&] { return WriteWholeFile(path, lock.First(size)) ? 0 : kFileError; });
}

// Gives 1 on success, 0 when there is no memory for the block and kFileError when the file cannot
// be read. The outputs are cleared first, and on success the caller owns the block.
int32_t WINAPI PG_ReadMemFromFile(HGLOBAL* block, int32_t* size, const char* path) {
    if (block) *block = nullptr;
    if (size) *size = 0;
    if (!block || !size || !path) return kFileError;
    return Guarded(0, [&] {
        TRK_File file = TRK_File::OpenToRead(path);
        if (!file || file.Length() > kLargestCountedSize) return kFileError;
        TCountedBlock content(file.Length());
        if (!content) return 0;
        if (!file.Read(content.Span())) return kFileError;
        *size = static_cast<int32_t>(content.Size());
        *block = content.Release();
        return 1;
    });
}

void WINAPI pg_alt_SetHandle(uint32_t, uint32_t) {}

void WINAPI pg_alt_GetHandle(uint32_t, uint32_t) {}
