// The modes of a window, which decide what the mouse does and how the page looks.
#pragma once

struct TViewModes {
    /// Mouse clicks zoom.
    bool zoom = true;
    bool form = false;
    bool design = false;
    bool grey = false;
    /// The view is centred on every field that is opened, not only on one that is out of sight.
    bool scrollToField = true;

    bool IsFormFillMode() const { return !zoom && form && !design; }
    bool IsDesignMode() const { return !zoom && form && design; }
    bool IsGreyLook() const { return IsFormFillMode() && grey; }
};
