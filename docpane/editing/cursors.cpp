/*
 * Sets the mouse pointer at once, from a named shape or from the part of a selected box under the
 * mouse. Inside and outside borrow named shapes, while the handles go straight to Windows' sizing
 * arrows. Shapes of the program's own come from the resources of the module that LibraryInstance
 * gives.
 */
#include "docpane/editing/cursors.h"

#include "foundation/module.h"

namespace {

void UseSystemCursor(const char* name) {
    // A null instance makes Windows look among its own cursors.
    SetCursor(LoadCursorA(nullptr, name));
}

void UseOwnCursor(const char* name) {
    SetCursor(LoadCursorA(LibraryInstance(), name));
}

}  // namespace

void UseCursor(Cursor cursor) {
    switch (cursor) {
        case Cursor::Arrow: return UseSystemCursor(IDC_ARROW);
        case Cursor::Cross: return UseSystemCursor(IDC_CROSS);
        case Cursor::ZoomMode: return UseOwnCursor("zoom_mode");
        case Cursor::ZoomRect: return UseOwnCursor("zoom_rect");
        case Cursor::SelectText: return UseOwnCursor("select_text");
        case Cursor::Note: return UseOwnCursor("note");
    }
}

void UseCursor(Hit hit) {
    switch (hit) {
        case Hit::Outside: return UseCursor(Cursor::Cross);
        case Hit::Inside: return UseCursor(Cursor::Arrow);
        case Hit::TopLeft:
        // Opposite corners share a shape, as both are dragged along the same diagonal.
        case Hit::BottomRight: return UseSystemCursor(IDC_SIZENWSE);
        case Hit::BottomLeft:
        case Hit::TopRight: return UseSystemCursor(IDC_SIZENESW);
        case Hit::Top:
        case Hit::Bottom: return UseSystemCursor(IDC_SIZENS);
        case Hit::Left:
        case Hit::Right: return UseSystemCursor(IDC_SIZEWE);
    }
}
