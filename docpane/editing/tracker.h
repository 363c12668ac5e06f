// TPG_Tracker: what the mouse is doing, and which component is selected. All of it is in window pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

enum class TrackerMode { Idle, Selected, RubberBand, Moving, Resizing, Editing };

/// What the next rubber band does; without a tool it makes a note.
enum class Tool { None, Export, Note, Zoom };

/// Where a point lies on a selected box: off it, on it, or on one of its eight handles.
enum class Hit { Outside, Inside, TopLeft, BottomLeft, TopRight, BottomRight, Top, Bottom, Left, Right };

/// The side of a handle's square.
constexpr LONG kHandleSize = 5;

struct TPG_Tracker {
    TrackerMode mode = TrackerMode::Idle;
    Tool tool = Tool::None;
    /// Where the drag began, and how far it has come.
    POINT anchor = {}, current = {};
    /// The selected or edited box.
    RECT rectangle = {};
    /// Of the selected user component.
    int32_t index = -1;
    /// The handle that is being dragged.
    Hit hit = Hit::Outside;

    bool HasSelection() const { return index >= 0; }
    bool IsDragging() const {
        return mode == TrackerMode::RubberBand || mode == TrackerMode::Moving ||
               mode == TrackerMode::Resizing;
    }
    bool CanSelect(bool withNoteTool) const {
        return tool == Tool::None || (tool == Tool::Note && withNoteTool);
    }

    /// The tool, the points and the rectangle stay.
    void Reset() {
        mode = TrackerMode::Idle;
        index = -1;
        hit = Hit::Outside;
    }
    void Start(POINT at) { anchor = current = at; }
    void Track(POINT at) { current = at; }

    /// Right and bottom are exclusive. Where handles overlap, the first in the order of Hit wins.
    static Hit HitTest(const RECT& box, POINT at);
    /// The same area with left <= right and top <= bottom.
    static RECT Normalize(const RECT& rect);
};

/// The rectangle that is on the screen in the present mode; none while idle or editing.
std::optional<RECT> TrackerGetRect(const TPG_Tracker& tracker);

/// Inverts a frame, with or without handles, so that drawing it twice restores the screen.
void DrawTrackerFrame(HDC dc, const RECT& rect, bool handles);
