// The best single rectangle sorts the labels onto two sides. Rectangles are then added one by one, each time
// the one that best moves the doubtful cells towards their label's side, and the labels choose sides anew.
#include "trainer/tree/split_search.h"

#include <cmath>
#include <optional>

namespace {

/// A test is fitted to a sample: so many cells of every label, and so many more shared out by frequency.
constexpr size_t kSampleOfEach = 30, kSampleOfAll = 4000;
constexpr uint8_t kFirstLevels[] = {4, 35, 70};

constexpr size_t kMaxTerms = 128;
/// The bits that a further rectangle must save, and how many are tried in vain before giving up.
constexpr double kTermPrice = 6;
constexpr int32_t kPatience = 10;

/// How much labels count beside characters, in shaping a test and in judging it.
constexpr double kLabelShareInFitting = 0.6, kLabelShareInJudging = 0.2;
constexpr double kMaxPull = 2;
/// The noise, squared, that any sum of densities is taken to have.
constexpr double kErrorVariance = 25;
/// Densities are counted from here, to keep the sums of single precision small.
constexpr int32_t kMiddleDensity = 50;

struct TDrawnCell {
    const TDensities* densities;
    /// Under the terms chosen so far.
    int32_t error = 0;
};

struct TDrawnLabel {
    TLabel label;
    /// How many cells have the label, and how many of them pass, as the sample suggests.
    int64_t all, passed = 0;
    std::vector<TDrawnCell> cells = {};
    /// Above 0 when the label belongs with the cells that fail; the farther from 0, the more it matters.
    double pull = 0;

    double CellWeight() const { return static_cast<double>(all) / cells.size(); }
};

/// Predicts a cell's side, -1 or 1, from its error.
struct TSideLine {
    double At(int32_t error) const { return slope * (error - zero); }

    double slope = 0, zero = 0;
};

/// The weighted sums from which least squares give a side line.
struct TMoments {
    void Add(double cellWeight, double cellSide, double cellError) {
        weight += cellWeight;
        side += cellWeight * cellSide;
        error += cellWeight * cellError;
        sideError += cellWeight * cellSide * cellError;
        errorSquared += cellWeight * cellError * cellError;
    }

    double Covariance() const { return sideError - side * error / weight; }
    double Slope() const {
        return Covariance() / (errorSquared - error * error / weight + kErrorVariance * weight);
    }
    bool Rises() const { return weight > 0 && Slope() > 1e-6; }
    /// Errors were counted from `origin`.
    TSideLine Line(double origin) const { return {Slope(), origin + (error - side / Slope()) / weight}; }

    double weight = 0, side = 0, error = 0, sideError = 0, errorSquared = 0;
};

/// What each rectangle of the pool would add to the moments. Most of the training's time goes here.
struct TPoolMoments {
    void Add(TDensities densities, float weight, float side, float error) {
        for (int32_t rect = 0; rect < kPoolRects; ++rect) {
            const float density = densities[rect] - kMiddleDensity, weighted = weight * density;
            plain[rect] += weighted;
            bySide[rect] += weighted * side;
            byError[rect] += weighted * error;
            squared[rect] += weighted * density;
        }
    }

    TMoments With(TMoments moments, TInkTest::TTerm term) const {
        const double sign = term.inked ? -1 : 1;
        moments.error += sign * plain[term.rect];
        moments.sideError += sign * bySide[term.rect];
        moments.errorSquared += 2 * sign * byError[term.rect] + squared[term.rect];
        return moments;
    }

    std::array<float, kPoolRects> plain{}, bySide{}, byError{}, squared{};
};

class TTestFitter {
public:
    explicit TTestFitter(const TCells& cells) : all_(cells.size()) {
        ForEachStretch(cells, std::identity(), [&](TCellSpan alike) {
            const size_t count =
                std::min(alike.size(), kSampleOfEach + kSampleOfAll * alike.size() / cells.size());
            TDrawnLabel& drawn = labels_.emplace_back(TDrawnLabel{alike.front().label, std::ssize(alike)});
            for (size_t i = 0; i < count; ++i)
                drawn.cells.push_back({&alike[i * alike.size() / count].sample->densities});
        });
    }

    TInkTest Fit() {
        TInkTest best = BestSingleRect();
        AddTerm(best.terms.front());
        test_.tolerance = best.tolerance;
        double bestGain = ChooseSides();
        RefitLine();
        for (int32_t idle = 0; idle < kPatience && test_.terms.size() < kMaxTerms; ++idle) {
            RefitLine();
            const std::optional<TInkTest::TTerm> term = NextTerm();
            if (!term) break;
            AddTerm(*term);
            RefitLine();
            test_.tolerance = static_cast<int32_t>(std::clamp(line_.zero, 0.0, 100.0 * test_.terms.size()));
            if (const double gain = ChooseSides(); gain > bestGain) {
                bestGain = gain;
                best = test_;
                idle = -1;
            }
        }
        return best;
    }

private:
    TInkTest BestSingleRect() const {
        TSplit best{{}, -HUGE_VAL};
        for (const uint8_t level : kFirstLevels) {
            std::array<double, kPoolRects> bitsLeft{}, passed{};
            for (const TDrawnLabel& drawn : labels_) {
                std::array<uint16_t, kPoolRects> passes{};
                for (const TDrawnCell& cell : drawn.cells) {
                    const TDensities densities = *cell.densities;
                    for (int32_t rect = 0; rect < kPoolRects; ++rect)
                        passes[rect] += densities[rect] <= level;
                }
                const double weight = drawn.CellWeight();
                for (int32_t rect = 0; rect < kPoolRects; ++rect) {
                    passed[rect] += weight * passes[rect];
                    bitsLeft[rect] += weight * SplitBits(passes[rect], drawn.cells.size());
                }
            }
            for (int16_t rect = 0; rect < kPoolRects; ++rect) {
                const double gain = SplitBits(static_cast<int64_t>(passed[rect]), all_) - bitsLeft[rect];
                if (gain > best.gain) best = {{{{rect, false}}, level}, gain};
            }
        }
        return best.test;
    }

    void AddTerm(TInkTest::TTerm term) {
        test_.terms.push_back(term);
        for (TDrawnLabel& drawn : labels_) {
            for (TDrawnCell& cell : drawn.cells) cell.error += term.Error(*cell.densities);
        }
    }

    /// Sets every label's pull by the test as it stands, and returns the test's gain less its price.
    double ChooseSides() {
        TGainCounter counter(kLabelShareInFitting);
        std::array<int64_t, 256> passedOf{}, allOf{};
        double passed = 0;
        for (TDrawnLabel& drawn : labels_) {
            const int64_t passes = std::ranges::count_if(
                drawn.cells, [&](const TDrawnCell& cell) { return cell.error <= test_.tolerance; });
            drawn.passed = passes * drawn.all / std::ssize(drawn.cells);
            counter.Add(drawn.label, drawn.passed, drawn.all);
            passedOf[CharacterOf(drawn.label)] += drawn.passed;
            allOf[CharacterOf(drawn.label)] += drawn.all;
            passed += drawn.passed;
        }
        const double share = (passed + 1) / (all_ + 2);
        const auto pull = [share](int64_t passes, int64_t all) {
            return std::clamp(std::log2(((all - passes) / (1 - share) + 1) / (passes / share + 1)), -kMaxPull,
                              kMaxPull);
        };
        for (TDrawnLabel& drawn : labels_) {
            const char character = CharacterOf(drawn.label);
            drawn.pull = kLabelShareInFitting * pull(drawn.passed, drawn.all) +
                         (1 - kLabelShareInFitting) * pull(passedOf[character], allOf[character]);
        }
        return counter.Gain() - kTermPrice * test_.terms.size();
    }

    /// A cell that the line puts well on its side has no more to say.
    template <class Visit>
    void ForEachDoubtfulCell(Visit visit) const {
        for (const TDrawnLabel& drawn : labels_) {
            const double side = drawn.pull > 0 ? 1 : -1, weight = std::abs(drawn.pull) * drawn.CellWeight();
            for (const TDrawnCell& cell : drawn.cells) {
                if (side * line_.At(cell.error) < 1)
                    visit(*cell.densities, weight, side, cell.error - line_.zero);
            }
        }
    }

    void RefitLine() {
        TMoments moments;
        ForEachDoubtfulCell([&](const TDensities&, double weight, double side, double error) {
            moments.Add(weight, side, error);
        });
        if (moments.Rises()) line_ = moments.Line(line_.zero);
    }

    /// Also moves the line to where it will be with that term.
    std::optional<TInkTest::TTerm> NextTerm() {
        TMoments moments;
        TPoolMoments pool;
        ForEachDoubtfulCell([&](const TDensities& densities, double weight, double side, double error) {
            moments.Add(weight, side, error);
            pool.Add(densities, static_cast<float>(weight), static_cast<float>(side),
                     static_cast<float>(error));
        });
        std::optional<TInkTest::TTerm> best;
        double bestFit = 0;
        for (int16_t rect = 0; rect < kPoolRects; ++rect) {
            for (const bool inked : {false, true}) {
                const TMoments with = pool.With(moments, {rect, inked});
                if (!with.Rises() || with.Covariance() * with.Slope() <= bestFit) continue;
                bestFit = with.Covariance() * with.Slope();
                best = {rect, inked};
            }
        }
        if (best) line_ = pool.With(moments, *best).Line(line_.zero + kMiddleDensity);
        return best;
    }

    const int64_t all_;
    std::vector<TDrawnLabel> labels_;
    TInkTest test_;
    TSideLine line_;
};

/// The test at the best of the tolerances near its own, judged on all the cells.
TSplit WithBestTolerance(const TCells& cells, TInkTest test) {
    constexpr int32_t kSteps = 24;
    const int32_t step = 2 + static_cast<int32_t>(std::sqrt(4.0 * test.terms.size()));
    const int32_t lowest = test.tolerance - step * kSteps / 2;
    std::vector<TGainCounter> counters(kSteps, TGainCounter(kLabelShareInJudging));
    ForEachStretch(cells, std::identity(), [&](TCellSpan alike) {
        std::array<int32_t, kSteps + 1> firstPassingAt{};
        for (const TCellRef& cell : alike)
            ++firstPassingAt[std::clamp((test.Error(cell.sample->densities) - lowest + step - 1) / step, 0,
                                        kSteps)];
        for (int32_t i = 0, passed = 0; i < kSteps; ++i)
            counters[i].Add(alike.front().label, passed += firstPassingAt[i], alike.size());
    });
    const auto best = std::ranges::max_element(counters, {}, &TGainCounter::Gain);
    test.tolerance = lowest + step * static_cast<int32_t>(best - counters.begin());
    const double gain = best->Gain() - kTermPrice * test.terms.size();
    if (gain <= 0) return {};
    const TInkTest opposite = test.Opposite();
    return {opposite.FileBytes() < test.FileBytes() ? opposite : test, gain};
}

}  // namespace

TSplit BestSplit(const TCells& cells) {
    if (cells.empty() || CharacterOf(cells.front().label) == CharacterOf(cells.back().label)) return {};
    return WithBestTolerance(cells, TTestFitter(cells).Fit());
}
