// Turns a 1-bit image about its top left corner. The result is drawn in a work buffer, so the image changes
// only when all has gone well.
#pragma once

#include "foundation/progress.h"
#include "imaging/deskew/bmp_filtr.h"

class TBMPTransformator : public TBMPHandle {
public:
    TBMPTransformator(HGLOBAL image, TCascadeProgres* progress) : TBMPHandle(image), progress_(progress) {}

protected:
    /// A white buffer with the image's geometry; false when memory runs out.
    bool AllocWork();
    void FreeWork() { work_.Free(); }
    void CopyBack();

    /// What falls outside the image is dropped.
    void SetWorkBlack(POINT point);
    void DrawRun(int32_t x1, int32_t x2, int32_t y);

    TCascadeProgres* Progress() const { return progress_; }

private:
    uint8_t* WorkRow(int32_t y) const { return static_cast<uint8_t*>(work_.Address()) + (Row(y) - Bits()); }

    TStorageBlock work_;
    TCascadeProgres* progress_;
};

class TBMPRotator : public TBMPTransformator {
public:
    using TBMPTransformator::TBMPTransformator;

    /// Levels lines that fall to the right by `slope`. At a gentle slope the objects, which must be all those
    /// of the image, are moved whole, so that letters keep their shapes; without them, pixels are.
    void Rotate(double slope, const TCompactRectList* objects);

private:
    POINT RotatePoint(int32_t x, int32_t y) const;

    TProgressAnswer RotatePixels();
    TProgressAnswer ShiftObjects(const TCompactRectList& objects);
    void ShiftObject(const TABSCompactObject& object);

    /// Whether the turn tilts an edge of the object's box by more than a pixel.
    bool IsDistorted(const TABSCompactObject& object) const;
    void RotateRun(int32_t x1, int32_t x2, int32_t y);
    std::pair<POINT, POINT> RotateRunEnds(int32_t x1, int32_t x2, int32_t y) const;

    double sine_ = 0;
    double cosine_ = 1;
};
