/*
 * Wraps the Windows dialogs for choosing a file, a font and a colour. Each call blocks until the
 * user is done and returns the choice, or nothing. Cancelling and a dialog that fails look the
 * same to the caller.
 */
#include "docpane/editing/common_dialogs.h"

#include <commdlg.h>

#include <array>

#include "docpane/view/drawing.h"

namespace {

std::optional<std::string> AskFileName(HWND owner, const char* filters) {
    // Starts empty, so that no name is preset. A path has to fit with its closing zero.
    char path[256] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters;
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    // The host's data path may be a relative one.
    dialog.Flags = OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&dialog)) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::string> AskOpenFileName(HWND owner) {
    // The filter is a list of pairs, a label and a pattern, that ends with an empty string. The
    // literal's own closing zero supplies that end, so the written \0 after the last pattern must
    // stay.
    return AskFileName(owner, "Wszystkie pliki *.*\0*.*\0");
}

std::optional<std::string> AskPictureFileName(HWND owner) {
    return AskFileName(owner, "Plik z rysunkiem *.bmp\0*.bmp\0Wszystkie pliki *.*\0*.*\0");
}

std::optional<TLogFont16> AskFont(HWND owner, TLogFont16 initial) {
    LOGFONTA font = LogFont16ToLogFont(initial);
    CHOOSEFONTA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The dialog reads its first selection from this structure and writes the choice back into it.
    dialog.lpLogFont = &font;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    dialog.nFontType = SCREEN_FONTTYPE;
    if (!ChooseFontA(&dialog)) return std::nullopt;
    return LogFontToLogFont16(font);
}

std::optional<COLORREF> AskColour(HWND owner) {
    // The dialog requires room for 16 custom colours. They are local, so each call starts with
    // white ones.
    std::array<COLORREF, 16> customColours;
    customColours.fill(kWhite);
    CHOOSECOLORA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpCustColors = customColours.data();
    dialog.Flags = CC_PREVENTFULLOPEN;
    if (!ChooseColorA(&dialog)) return std::nullopt;
    return dialog.rgbResult;
}
