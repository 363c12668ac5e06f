// The first part of the layout analysis: finds the objects that look like characters and strings them into
// text lines.
#pragma once

#include <optional>
#include <vector>

#include "imaging/components/compact_streams.h"
#include "imaging/layout/layout_work.h"

enum class TallThin { Refused, Allowed };

/// Whether an object has the size and the proportions of a character, and ink on at least one part in
/// `divisor` of its box. Tall, thin objects are vertical rules: no characters, but they end lines.
bool IsCharLike(const TCompactObject& object, int32_t pageWidth, int32_t divisor, TallThin tallThin);

class TPage1Analizator {
protected:
    TPage1Analizator(HGLOBAL image, TLayoutWork& work, TCascadeProgres* progress)
        : stream_(image, progress), work_(work), progress_(progress) {}
    virtual ~TPage1Analizator() = default;

    void DoStep(LayoutStep step);
    bool Ok() { return stream_.Error() == 0; }

    /// Whether the second of two glyphs can follow the first on a line, and as which classes.
    virtual bool AskPageContext(int32_t top1, int32_t bottom1, const TClassMask& classes1, int32_t top2,
                                int32_t bottom2, TClassMask& classes2) const = 0;
    virtual int32_t PageWidth() const = 0;

private:
    void ScanObjects();
    void KeepCharLikeObjects();

    void BuildLines();
    void PlaceObject(const TCompactObject& object);
    /// The classes that the object can have on this line; nothing when it does not continue the line.
    std::optional<TClassMask> FitsLine(const TLineDefHeader& line, const TCompactObject& object) const;
    bool CheckNeighbour(const TLineLocItem& item, const TCompactObject& object, TClassMask& classes) const;
    static bool BlocksLine(const TLineDefHeader& line, const TCompactObject& object);
    void AppendToLine(TLineDefHeader& line, const TCompactObject& object, const TClassMask& classes);
    void StartLine(const TCompactObject& object);

    TProgresCompactStream stream_;
    TLayoutWork& work_;
    TCascadeProgres* progress_;
    /// The lines that a later object may still continue, oldest first.
    std::vector<TLineDefHeader*> growingLines_;
};
