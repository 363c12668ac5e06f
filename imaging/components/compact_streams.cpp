#include "imaging/components/compact_streams.h"

namespace {

/// A text box ends at its last dense cell, and the tip of a letter may stick out of that.
constexpr int32_t kBoxMargin = 4;

}  // namespace

void TPageCompactStream::LoadBox(const TTextBox& box, const TPageContainer& container) {
    SetClip({box.left - kBoxMargin, box.top - kBoxMargin, box.right + kBoxMargin, box.bottom + kBoxMargin});
    Run();

    const int32_t last = std::min(box.lastSeparator, container.separators.Count() - 1);
    for (int32_t i = std::max(box.firstSeparator, 0); i <= last; ++i) {
        const auto [x, top, bottom] = *container.separators.Get(i);
        Objects().Append({{ObjectState::Separator, x, top, x + 1, bottom, nullptr, nullptr}, 0, {}, {}});
    }
}
