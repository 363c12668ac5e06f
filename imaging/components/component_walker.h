// The one scan under all component scanners: feeds the black runs of a 1-bit image to a component builder.
#pragma once

#include "foundation/progress.h"
#include "imaging/components/component_builder.h"
#include "imaging/image/dib_analizator.h"

/// A clear bit is black, whatever the palette says; other depths give nothing. The corners of `clip` are
/// inclusive and must not lie outside the image. A cancel ends the scan at the next report, one every
/// `rowsPerReport` rows.
void ScanRuns(const TBMPHandle& image, const RECT& clip, TCascadeProgres* progress, int32_t rowsPerReport,
              ABSCompactObjManager& builder);

/// Run() adds the image's components to the builder's objects. After a cancel, those found so far are whole
/// records. The image and the cascade, which may be null, are borrowed.
template <class Builder>
class TComponentWalker : public Builder, public DIBAnalizator {
public:
    TComponentWalker(HGLOBAL image, TCascadeProgres* progress, int32_t rowsPerReport)
        : DIBAnalizator(image), progress_(progress), rowsPerReport_(rowsPerReport) {}

    /// The part of the image that Run scans, corners inclusive: all of it at first. A run cuts it to the
    /// image.
    const RECT& Clip() const { return clip_; }
    void SetClip(const RECT& clip) { clip_ = clip; }

private:
    bool Begin() {
        this->AllocColumnMap(ColumnMapSize());
        if (this->Error() == 0) return true;
        this->FreeColumnMap();
        return false;
    }
    void End() { this->FinishRuns(); }

    bool Start() final { return Begin(); }
    void Finish() final { End(); }
    void Pixel(int32_t x, int32_t y) final { this->AddPixel(x, y); }

    void Scan(const uint8_t*, int32_t, int32_t lastRow) final {
        clip_.left = std::max<LONG>(clip_.left, 0);
        clip_.top = std::max<LONG>(clip_.top, 0);
        clip_.right = std::min<LONG>(clip_.right, Width() - 1);
        const RECT inside{clip_.left, clip_.top, clip_.right, std::min<LONG>(clip_.bottom, lastRow)};
        ScanRuns(*this, inside, progress_, rowsPerReport_, *this);
    }

    RECT clip_{0, 0, Width() - 1, LastRow()};
    TCascadeProgres* progress_;
    int32_t rowsPerReport_;
};
