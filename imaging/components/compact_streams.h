// Compact streams: the connected components of a page, or of one text box after another.
#pragma once

#include "imaging/components/component_walker.h"
#include "imaging/layout/page_container.h"

class BMPCompactObjManager : public TComponentWalker<CompactObjManager> {
public:
    BMPCompactObjManager(HGLOBAL image, TCascadeProgres* progress)
        : TComponentWalker(image, progress, kRowsPerReport) {}

    /// Whether the object has this state and more pixels than the minimum.
    static bool Filter(const TCompactObject& object, ObjectState state, int32_t minimum) {
        return object.state == state && object.pixelCount > minimum;
    }

private:
    static constexpr int32_t kRowsPerReport = 20;
};

/// Scans the whole image.
using TProgresCompactStream = BMPCompactObjManager;

class TCompactStream : public BMPCompactObjManager {
public:
    /// The clip's corners are inclusive; null means the whole image.
    explicit TCompactStream(HGLOBAL image, const RECT* clip = nullptr, TCascadeProgres* progress = nullptr)
        : BMPCompactObjManager(image, progress) {
        if (clip) SetClip(*clip);
    }
};

class TPageCompactStream : public TCompactStream {
public:
    TPageCompactStream(HGLOBAL image, TCascadeProgres* progress) : TCompactStream(image, nullptr, progress) {}

    /// Adds the objects in and just around the box, and after them its separators. Clear between boxes.
    void LoadBox(const TTextBox& box, const TPageContainer& container);
};
