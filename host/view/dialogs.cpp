/*
 * Fills in the requests for the common dialogs and turns their answers into a path or a printer
 * context; opening and saving share AskFile and differ in the function, the flags and the
 * suggestion.
 */
#include "dialogs.h"

#include <commdlg.h>

namespace {

std::optional<Path> AskFile(decltype(&GetOpenFileNameW) show, HWND owner, const wchar_t* filter, DWORD flags,
                            const Path& suggestion) {
    wchar_t name[MAX_PATH] = {};
    // The zeroed buffer and the limit of MAX_PATH - 1 guarantee a closing NUL.
    Path(suggestion).replace_extension().native().copy(name, MAX_PATH - 1);
    const std::wstring extension = suggestion.extension().native();
    OPENFILENAMEW request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.lpstrFile = name;
    request.nMaxFile = MAX_PATH;
    // The dialog wants the extension without its dot: page.rtf gives the name page and the default
    // rtf.
    request.lpstrDefExt = extension.empty() ? nullptr : &extension[1];
    request.Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    return show(&request) ? std::optional<Path>(name) : std::nullopt;
}

}  // namespace

std::optional<Path> AskFileToOpen(HWND owner, const wchar_t* filter) {
    return AskFile(GetOpenFileNameW, owner, filter, OFN_FILEMUSTEXIST, {});
}

std::optional<Path> AskFileToSave(HWND owner, const wchar_t* filter, const Path& suggestion) {
    return AskFile(GetSaveFileNameW, owner, filter, OFN_OVERWRITEPROMPT, suggestion);
}

HDC AskPrinter(HWND owner) {
    PRINTDLGW request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    const bool chosen = PrintDlgW(&request);
    // The dialog may allocate both blocks, and they are the caller's to free.
    GlobalFree(request.hDevMode);
    GlobalFree(request.hDevNames);
    return chosen ? request.hDC : nullptr;
}
