/*
 * Carries a worker's position outward through the stack of levels and gives the host the result in
 * the outermost level's units. TProgressLevel pushes its level when constructed and pops it when
 * destroyed, so levels must end in the reverse order of their creation. A cancel is only an
 * answer: the worker has to stop by itself.
 */
#include "foundation/progress.h"

void TCascadeProgres::PushLevel(int32_t lo, int32_t hi, int32_t sublo, int32_t subhi) {
    if (depth_ < kMaxLevels) levels_[depth_] = {lo, hi, sublo, subhi};
    ++depth_;
}

void TCascadeProgres::PopLevel() {
    if (depth_ > 0) --depth_;
}

void TCascadeProgres::SetSubRange(int32_t sublo, int32_t subhi) {
    if (depth_ == 0 || depth_ > kMaxLevels) return;
    levels_[depth_ - 1].sublo = sublo;
    levels_[depth_ - 1].subhi = subhi;
}

void TCascadeProgres::Report(int32_t position) {
    if (!callback_ || depth_ > kMaxLevels) return;
    // With a parent part of 20 to 60 and an inner range of 0 to 50, position 25 becomes 20 + 25 ×
    // 40 / 50 = 40.
    for (int32_t i = depth_ - 1; i >= 1; --i) {
        const TProgresLevel& level = levels_[i];
        const TProgresLevel& parent = levels_[i - 1];
        const int64_t range = int64_t{level.hi} - level.lo;
        const int64_t share = int64_t{parent.subhi} - parent.sublo;
        // An empty range, from a worker of size 0, maps to the start of the parent's part instead
        // of dividing by zero.
        const int64_t offset = range == 0 ? 0 : (int64_t{position} - level.lo) * share / range;
        position = static_cast<int32_t>(parent.sublo + offset);
    }
    // A position held back here leaves the previous answer standing; the first 0 passes, since the
    // last value starts at -1.
    if (position <= lastValue_) return;
    lastValue_ = position;
    cancelled_ = callback_(position, user_) != 0;
}

TProgressLevel::TProgressLevel(TCascadeProgres* cascade, int32_t size) : cascade_(cascade) {
    if (cascade_) cascade_->PushLevel(0, size, 0, size);
}

TProgressLevel::~TProgressLevel() {
    if (cascade_) cascade_->PopLevel();
}

void TProgressLevel::SetSubRange(int32_t from, int32_t to) {
    if (cascade_) cascade_->SetSubRange(from, to);
}

TProgressAnswer TProgressLevel::Report(int32_t position) {
    position_ = position;
    if (cascade_) cascade_->Report(position);
    return IsCancelled() ? Cancelled : Continue;
}
