#include "trainer/patterns/prototypes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>

namespace {

constexpr int32_t kRounds = 14;
/// New prototypes are made in the first rounds only, so that all have time to settle.
constexpr int32_t kGrowingRounds = 8;

constexpr int32_t kMargin = 3 * kDifferencePerPercent;
/// A sample that another label beats by this much is more likely an accident than a lesson.
constexpr int32_t kHopeless = 4 * kDifferencePerPercent;

/// The part of the way to a sample that a prototype moves in the first round: in a contest, and otherwise.
constexpr float kContestRate = 0.06f, kDriftRate = 0.01f;

/// A prototype has to decide this many samples that would else be misread or in doubt.
constexpr int32_t kLeastWorth = 3;

class TLearner {
public:
    TLearner(std::vector<TLabelledGrid> samples, size_t limit, TRandom& random)
        : samples_(std::move(samples)), limit_(limit), random_(random) {}

    std::vector<TLabelledGrid> Learn() {
        Seed();
        for (int32_t round = 0; round < kRounds; ++round) {
            random_.Shuffle(samples_);
            const std::vector<TLabelledGrid> misread = Practise(1 - static_cast<float>(round) / kRounds);
            if (round > 0) Prune();
            if (round < kGrowingRounds) Grow(misread, (limit_ - grids_.size()) / 2);
        }
        std::vector<size_t> order(grids_.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return states_[i].named; });
        std::vector<TLabelledGrid> prototypes;
        for (const size_t i : order) prototypes.push_back({grids_[i], labels_[i]});
        return prototypes;
    }

private:
    struct TState {
        std::array<float, 64> cells;
        int32_t named = 0, worth = 0;
    };

    struct TNearest {
        size_t index = 0;
        int32_t difference = INT_MAX / 2;
    };

    /// Half the limit, shared out by the square root of each label's count.
    void Seed() {
        random_.Shuffle(samples_);
        std::map<uint16_t, double> quotas;
        for (const TLabelledGrid& sample : samples_) ++quotas[sample.label];
        double total = 0;
        for (auto& [label, quota] : quotas) total += quota = std::sqrt(quota);
        for (auto& [label, quota] : quotas) quota = std::min(quota, quota * limit_ / 2 / total);
        for (const TLabelledGrid& sample : samples_) {
            if (quotas[sample.label]-- > 0 && grids_.size() < limit_) Add(sample);
        }
    }

    void Add(const TLabelledGrid& sample) {
        grids_.push_back(sample.grid);
        labels_.push_back(sample.label);
        std::ranges::copy(sample.grid, states_.emplace_back().cells.begin());
    }

    /// One pass over the samples. Returns those that were misread or nearly so.
    std::vector<TLabelledGrid> Practise(float vigour) {
        for (TState& state : states_) state.named = state.worth = 0;
        std::vector<TLabelledGrid> misread;
        for (const TLabelledGrid& sample : samples_) {
            TNearest right, runnerUp, wrong;
            for (size_t i = 0; i < grids_.size(); ++i) {
                const TNearest candidate{i, GridDifference(sample.grid, grids_[i])};
                if (labels_[i] != sample.label) {
                    if (candidate.difference < wrong.difference) wrong = candidate;
                } else if (candidate.difference < runnerUp.difference) {
                    runnerUp = candidate;
                    if (runnerUp.difference < right.difference) std::swap(right, runnerUp);
                }
            }

            const int32_t lead = wrong.difference - right.difference;
            if (lead < kDifferencePerPercent / 2) misread.push_back(sample);
            if (lead < -kHopeless) continue;
            if (lead > 0) {
                ++states_[right.index].named;
                const bool alone = runnerUp.difference > right.difference + kMargin;
                states_[right.index].worth += alone || wrong.difference - runnerUp.difference < kMargin;
            }
            Move(right.index, sample.grid, vigour * (lead < kMargin ? kContestRate : kDriftRate));
            if (lead < kMargin) Move(wrong.index, sample.grid, -vigour * kContestRate);
        }
        return misread;
    }

    void Move(size_t index, const TGrid8& toward, float rate) {
        std::array<float, 64>& cells = states_[index].cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i] = std::clamp<float>(cells[i] + rate * (toward[i] - cells[i]), 0, kFullInk);
            grids_[index][i] = static_cast<uint8_t>(cells[i] + 0.5f);
        }
    }

    void Prune() {
        size_t kept = 0;
        for (size_t i = 0; i < grids_.size(); ++i) {
            if (states_[i].worth < kLeastWorth) continue;
            grids_[kept] = grids_[i];
            labels_[kept] = labels_[i];
            states_[kept++] = states_[i];
        }
        grids_.resize(kept);
        labels_.resize(kept);
        states_.resize(kept);
    }

    void Grow(std::span<const TLabelledGrid> misread, size_t room) {
        for (const TLabelledGrid& sample : misread.first(std::min(room, misread.size() / 4))) Add(sample);
    }

    std::vector<TLabelledGrid> samples_;
    size_t limit_;
    TRandom& random_;
    // The prototypes. What the search reads lies apart from the rest.
    std::vector<TGrid8> grids_;
    std::vector<uint16_t> labels_;
    std::vector<TState> states_;
};

}  // namespace

std::vector<TLabelledGrid> LearnPrototypes(std::vector<TLabelledGrid> samples, size_t limit,
                                           TRandom& random) {
    return TLearner(std::move(samples), limit, random).Learn();
}
