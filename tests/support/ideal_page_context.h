// A page context that needs no knowledge base: it judges by the proportions of a typical face.
#pragma once

#include <cstdlib>

#include "imaging/layout/page_context.h"

class TIdealPageContext : public TPageContext {
public:
    int32_t CheckClasses(int32_t topShift, int32_t bottomShift, const TClassMask& first,
                         TClassMask& second) const override {
        // Down from the baseline, in percent of the x-height.
        constexpr int32_t kTop[kShapeClasses] = {-100, -100, -143, -143, -180};
        constexpr int32_t kBottom[kShapeClasses] = {0, 42, 0, 42, 0};
        constexpr int32_t kTolerance = 16;

        second = {};
        int32_t pairs = 0;
        for (int i = 0; i < kShapeClasses; ++i) {
            for (int j = 0; first[i] && j < kShapeClasses; ++j) {
                const int32_t height = kBottom[i] - kTop[i];
                if (std::abs(100 * (kTop[j] - kTop[i]) / height - topShift) > kTolerance) continue;
                if (std::abs(100 * (kBottom[j] - kBottom[i]) / height - bottomShift) > kTolerance) continue;
                second[j] = true;
                ++pairs;
            }
        }
        return pairs;
    }
};
