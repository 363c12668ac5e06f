// The components of a page, and the filter that erases those too large to be letters: pictures, rules and
// frames would mislead the search for the slope of the text.
#pragma once

#include "imaging/components/component_walker.h"
#include "imaging/image/bmp_scan.h"

class TCompactRectList : public TDataSet<TABSCompactObject> {
public:
    TCompactRectList() : TDataSet(2340) {}
};

class TBMPCompactAnalizer : public TComponentWalker<ABSCompactObjManager> {
public:
    TBMPCompactAnalizer(HGLOBAL image, TCascadeProgres* progress) : TComponentWalker(image, progress, 1) {}

    const TCompactRectList& Objects() const { return objects_; }

    /// Whether pixels are missing from the objects, and if so whether only because a list is full.
    bool IsIncomplete() { return Error() != 0 || objects_.Error() != ErrorWord::None; }
    bool IsFull() {
        return Runs().Error() == ErrorWord::AllBlocksInUse || objects_.Error() == ErrorWord::AllBlocksInUse;
    }

private:
    TABSCompactObject* NewObject() override { return objects_.Append({}); }

    TCompactRectList objects_;
};

class TBMPFiltr : public TBMPCompactAnalizer {
public:
    TBMPFiltr(HGLOBAL image, TCascadeProgres* progress)
        : TBMPCompactAnalizer(image, progress), writer_(image) {}

    /// Finds the objects and erases from the image those at least `size` wide or high. All stay in the list.
    void Run(int32_t size);

private:
    TBMPScanWriter writer_;
};
