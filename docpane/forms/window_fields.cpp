// Form mode, and fields that the host opens.
#include "docpane/forms/form_fields.h"
#include "docpane/window/pg_window.h"

void TPG_Window::SetFormMode(bool design, bool scrollToField, bool grey) {
    CancelDrag();
    LeaveZoomMode();
    modes_ = {.zoom = false, .form = true, .design = design, .grey = grey, .scrollToField = scrollToField};
    InvalidateAll();
}

void TPG_Window::EditField(int32_t number) {
    if (!modes_.IsFormFillMode()) SetFormMode(false, modes_.scrollToField, modes_.grey);
    if (CommitAndDeselect()) ActivateComponent(FormFieldIndex(page_.users, number));
}

void TPG_Window::EditFirstComponent() {
    if (CommitAndDeselect()) ActivateComponent(0);
}
