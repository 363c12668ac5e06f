#include "trainer/corrector/pixel_tree.h"

#include <algorithm>
#include <bit>
#include <map>

namespace {

constexpr TQuestion::TShape kShapes[] = {
    {1, 1, 1}, {3, 1, 1}, {1, 3, 1}, {6, 1, 1}, {1, 6, 1}, {9, 1, 1}, {1, 9, 1}, {3, 3, 1}, {3, 3, 2},
};

/// A question stays only if it saves more mistakes than this; one that saves fewer has learned an accident.
constexpr int32_t kQuestionCost = 2;
constexpr int32_t kDeepest = 28;

/// A question is chosen on at most this many words of 64 cases for each answer.
constexpr size_t kWordsPerAnswer = 24;

/// x log2 x, nearly, and without the C library, whose last bit is not the same everywhere.
float XLogX(float x) {
    if (x < 1) return 0;
    const auto bits = std::bit_cast<uint32_t>(x);
    const float mantissa = std::bit_cast<float>((bits & 0x7FFFFF) | 0x3F800000);
    const float t = (mantissa - 1) / (mantissa + 1), t2 = t * t;
    return x * (static_cast<int32_t>(bits >> 23) - 127 +
                t * (2.88539f + t2 * (0.96179f + t2 * (0.5771f + t2 * 0.48f))));
}

/// Afterwards bit j of word i is what bit i of word j was.
void Transpose(std::array<uint64_t, 64>& words) {
    uint64_t mask = 0xFFFFFFFF;
    for (int32_t half = 32; half != 0; half >>= 1, mask ^= mask << half) {
        for (int32_t i = 0; i < 64; i = (i + half + 1) & ~half) {
            const uint64_t moved = (words[i] >> half ^ words[i + half]) & mask;
            words[i] ^= moved << half;
            words[i + half] ^= moved;
        }
    }
}

/// The cases of one node turned on their side, so that one AND asks a question of 64 of them.
class TCaseTable {
public:
    TCaseTable(const std::map<char, std::vector<const TCase*>>& byAnswer, int32_t columns)
        : columns_(columns) {
        std::vector<std::span<const TCase* const>> batches;
        for (const auto& [answer, cases] : byAnswer) {
            // Two cases cannot pay for a question.
            if (cases.size() <= kQuestionCost) continue;
            const size_t taken = std::min(cases.size(), 64 * kWordsPerAnswer);
            for (size_t first = 0; first < taken; first += 64) {
                batches.emplace_back(&cases[first], std::min<size_t>(64, taken - first));
            }
            groups_.push_back({batches.size(), static_cast<float>(cases.size()),
                               static_cast<float>(cases.size()) / static_cast<float>(taken)});
        }
        words_ = batches.size();
        for (auto& planes : planes_) planes.resize(kLatticeRows * columns_ * words_);
        for (size_t word = 0; word < words_; ++word) Enter(batches[word], word);
    }

    /// The one that tells most about the answer, if any tells anything.
    std::optional<TQuestion> BestQuestion() const {
        std::optional<TQuestion> best;
        if (groups_.size() < 2) return best;
        std::vector<uint64_t> holds(words_);
        float least = Disorder(holds) - 1;
        for (const TQuestion::TShape& shape : kShapes) {
            for (int32_t row = 0; row + (shape.rows - 1) * shape.stride < int32_t{kLatticeRows}; ++row) {
                for (int32_t column = 0; column + (shape.columns - 1) * shape.stride < columns_; ++column) {
                    for (const bool black : {false, true}) {
                        const TQuestion question{shape, column, row, black};
                        if (!Ask(question, holds)) continue;
                        // Of equal questions the later, larger one is less at the mercy of a single pixel.
                        const float disorder = Disorder(holds);
                        if (disorder <= least) least = disorder, best = question;
                    }
                }
            }
        }
        return best;
    }

private:
    /// The words of one answer.
    struct TGroup {
        size_t end;
        float cases, weight;
    };

    void Enter(std::span<const TCase* const> batch, size_t word) {
        const uint64_t present = ~uint64_t{0} >> (64 - batch.size());
        for (size_t row = 0; row < kLatticeRows; ++row) {
            std::array<uint64_t, 64> bits{};
            for (size_t i = 0; i < batch.size(); ++i) bits[i] = batch[i]->surroundings[row];
            Transpose(bits);
            for (int32_t column = 0; column < columns_; ++column) {
                const size_t place = (row * columns_ + column) * words_ + word;
                planes_[true][place] = bits[column];
                planes_[false][place] = ~bits[column] & present;
            }
        }
    }

    /// False when it holds for no case.
    bool Ask(const TQuestion& question, std::vector<uint64_t>& holds) const {
        std::ranges::fill(holds, ~uint64_t{0});
        const auto [columns, rows, stride] = question.shape;
        uint64_t any = 0;
        for (int32_t down = 0; down < rows; ++down) {
            for (int32_t across = 0; across < columns; ++across) {
                const size_t point =
                    (question.row + down * stride) * columns_ + question.column + across * stride;
                const uint64_t* plane = &planes_[question.black][point * words_];
                any = 0;
                for (size_t word = 0; word < holds.size(); ++word) any |= holds[word] &= plane[word];
                if (any == 0) return false;
            }
        }
        return true;
    }

    /// The bits that it takes to name every case's answer once the question is answered.
    float Disorder(std::span<const uint64_t> holds) const {
        float disorder = 0, allYes = 0, allNo = 0;
        size_t word = 0;
        for (const TGroup& group : groups_) {
            int32_t count = 0;
            for (; word < group.end; ++word) count += std::popcount(holds[word]);
            const float yes = count * group.weight, no = group.cases - yes;
            disorder -= XLogX(yes) + XLogX(no);
            allYes += yes;
            allNo += no;
        }
        return disorder + XLogX(allYes) + XLogX(allNo);
    }

    int32_t columns_;
    size_t words_ = 0;
    std::vector<TGroup> groups_;
    /// Where the cases are white, and where black: by lattice point, then word.
    std::array<std::vector<uint64_t>, 2> planes_;
};

TPixelTree Grow(std::span<const TCase*> cases, int32_t columns, int32_t depth) {
    std::map<char, std::vector<const TCase*>> byAnswer;
    for (const TCase* each : cases) byAnswer[each->answer].push_back(each);
    const auto commonest =
        std::ranges::max_element(byAnswer, {}, [](const auto& entry) { return entry.second.size(); });

    TPixelTree leaf;
    leaf.answer = commonest->first;
    leaf.mistakes = static_cast<int32_t>(cases.size() - commonest->second.size());
    leaf.cases = cases;
    if (leaf.mistakes <= kQuestionCost || depth == kDeepest) return leaf;
    const std::optional<TQuestion> question = TCaseTable(byAnswer, columns).BestQuestion();
    if (!question) return leaf;

    const auto holds = [&](const TCase* each) { return question->Holds(each->surroundings); };
    const auto yesCount =
        static_cast<size_t>(std::stable_partition(cases.begin(), cases.end(), holds) - cases.begin());
    if (yesCount == 0 || yesCount == cases.size()) return leaf;
    auto yes = std::make_unique<TPixelTree>(Grow(cases.first(yesCount), columns, depth + 1));
    auto no = std::make_unique<TPixelTree>(Grow(cases.subspan(yesCount), columns, depth + 1));

    const int32_t mistakes = yes->mistakes + no->mistakes, questions = 1 + yes->questions + no->questions;
    if (leaf.mistakes - mistakes <= kQuestionCost * questions) return leaf;
    return {leaf.answer, mistakes, questions, cases, *question, std::move(yes), std::move(no)};
}

}  // namespace

bool TQuestion::Holds(const TSurroundings& surroundings) const {
    uint64_t mask = 0;
    for (int32_t across = 0; across < shape.columns; ++across)
        mask |= uint64_t{1} << (column + across * shape.stride);
    for (int32_t down = 0; down < shape.rows; ++down) {
        if ((surroundings[row + down * shape.stride] & mask) != (black ? mask : 0)) return false;
    }
    return true;
}

std::vector<TestPoint> TQuestion::Points(const TLattice& lattice) const {
    std::vector<TestPoint> points;
    for (int32_t down = 0; down < shape.rows; ++down) {
        for (int32_t across = 0; across < shape.columns; ++across) {
            const TFramePoint point{lattice.columns[column + across * shape.stride],
                                    lattice.rows[row + down * shape.stride]};
            points.push_back({point, black});
        }
    }
    return points;
}

TPixelTree LearnPixelTree(std::span<const TCase*> cases, const TLattice& lattice) {
    return Grow(cases, static_cast<int32_t>(lattice.columns.size()), 0);
}
