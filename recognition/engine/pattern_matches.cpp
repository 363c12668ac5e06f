/*
 * Answers which pattern lies nearest to an object, in one font class or in all. Both questions
 * share one cache, so InAnyFont also fills the answers for later InFont calls.
 */
#include "recognition/engine/pattern_matches.h"

TCompactMatch TPatternMatches::InFont(const TCompactAssocDataBase& base, const TCompactObject& object,
                                      int32_t fontClass) {
    if (!IsTrainedFont(fontClass)) return {};
    TKnownObject& known = objects_.try_emplace(&object, object).first->second;
    std::optional<TCompactMatch>& match = known.matches[fontClass];
    // A poor match is kept as well, so it is not walked for again.
    if (!match) match = TCompactAssocNet(base).WalkVariant(known.sample, fontClass);
    return *match;
}

TCompactMatch TPatternMatches::InAnyFont(const TCompactAssocDataBase& base, const TCompactObject& object) {
    TCompactMatch best;
    for (int32_t fontClass = 0; fontClass < kFontClasses; ++fontClass) {
        const TCompactMatch match = InFont(base, object, fontClass);
        if (match.distance < best.distance) best = match;
    }
    return best;
}
