// Nested progress. Each worker reports in its own units and need not know where it stands in the whole; the
// host's callback sees one rising sequence, and its answer cancels the work.
#pragma once

#include <array>
#include <cstdint>

#include "pg_pane2.h"

struct TProgresLevel {
    /// The range in which this level's worker reports.
    int32_t lo = 0, hi = 100;
    /// The part of it that the next inner level fills.
    int32_t sublo = 0, subhi = 100;
};

class TCascadeProgres {
public:
    /// A null callback means no progress and no cancel.
    TCascadeProgres(TProgressCallback callback, void* user) : callback_(callback), user_(user) {}

    /// Levels beyond the twentieth are counted, so that pops pair up, but report nothing.
    void PushLevel(int32_t lo, int32_t hi, int32_t sublo, int32_t subhi);
    void PopLevel();
    void SetSubRange(int32_t sublo, int32_t subhi);

    /// Reaches the callback only when the position, mapped to the outermost level, is above all before it.
    void Report(int32_t position);

    /// The callback's latest answer.
    bool IsCancelled() const { return cancelled_; }
    int32_t Depth() const { return depth_; }

private:
    static constexpr int32_t kMaxLevels = 20;

    TProgressCallback callback_;
    void* user_;
    bool cancelled_ = false;
    int32_t depth_ = 0;
    int32_t lastValue_ = -1;
    std::array<TProgresLevel, kMaxLevels> levels_;
};

enum TProgressAnswer { Continue, Cancelled };

/// One worker's level {0, size, 0, size}, closed on every way out. With a null cascade it does nothing.
class TProgressLevel {
public:
    TProgressLevel(TCascadeProgres* cascade, int32_t size);
    ~TProgressLevel();
    TProgressLevel(const TProgressLevel&) = delete;
    TProgressLevel& operator=(const TProgressLevel&) = delete;

    /// The part of this level that the worker called next will fill.
    void SetSubRange(int32_t from, int32_t to);

    TProgressAnswer Report(int32_t position);
    /// Reports one more than the position reported last.
    TProgressAnswer Step() { return Report(position_ + 1); }

    bool IsCancelled() const { return cascade_ && cascade_->IsCancelled(); }

private:
    TCascadeProgres* cascade_;
    int32_t position_ = 0;
};
