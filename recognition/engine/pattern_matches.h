// TPatternMatches: the answers of the compact-pattern net for the objects of one text box.
//
// The stages ask about an object again and again, in one font class after another. Here it is measured once
// and walked through each class's net once at most.
#pragma once

#include <optional>
#include <unordered_map>

#include "recognition/glyphs/font_classes.h"
#include "recognition/nets/compact_net.h"

class TPatternMatches {
public:
    /// Objects are remembered by their address, so the answers must not outlive the box.
    void Forget() { objects_.clear(); }

    /// No match for any but the trained font classes.
    TCompactMatch InFont(const TCompactAssocDataBase& base, const TCompactObject& object, int32_t fontClass);

    /// The nearest match of all font classes; of equal ones the lowest class's.
    TCompactMatch InAnyFont(const TCompactAssocDataBase& base, const TCompactObject& object);

private:
    struct TKnownObject {
        explicit TKnownObject(const TCompactObject& object) : sample(TCompactSample::Of(object)) {}

        TCompactSample sample;
        std::array<std::optional<TCompactMatch>, kFontClasses> matches;
    };

    std::unordered_map<const TCompactObject*, TKnownObject> objects_;
};
