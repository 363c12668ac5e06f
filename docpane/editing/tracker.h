// TPG_Tracker: what the mouse is doing, and which component is selected.
#pragma once

#include <windows.h>

#include <cstdint>

enum class TrackerMode { Idle, Selected, RubberBand, Moving, Resizing, Editing };

/// What the next rubber band does; without a tool it makes a note.
enum class Tool { None, Export, Note, Zoom };

struct TPG_Tracker {
    TrackerMode mode = TrackerMode::Idle;
    Tool tool = Tool::None;
    /// The selected or edited box, in window pixels.
    RECT rectangle = {};
    /// Of the selected user component.
    int32_t index = -1;

    bool HasSelection() const { return index >= 0; }

    /// The tool and the rectangle stay.
    void Reset() {
        mode = TrackerMode::Idle;
        index = -1;
    }
};
