#include "trainer/corrector/corrector_trainer.h"

#include <algorithm>
#include <map>

#include "trainer/corrector/corrector_cases.h"
#include "trainer/progress.h"
#include "trainer/sheets/sheet_series.h"

namespace {

constexpr size_t kSheets = 3600;

/// A rectangle leaves out this part of the accessories seen on each side, and is then widened by this much of
/// the unit frame. Too small, it leaves a letter without its accent; too large, it takes the neighbour's.
constexpr double kStrayAccessories = 0.004;
constexpr int16_t kRectSlack = 6;

/// The rectangle of each answer that takes in further pieces.
using TRects = std::map<char, TestRect>;

TRects RectsFor(std::span<const TCase* const> cases) {
    std::map<char, std::vector<TFrameBox>> boxes;
    std::map<char, size_t> counts;
    for (const TCase* each : cases) {
        ++counts[each->answer];
        if (each->accessories != TFrameBox{}) boxes[each->answer].push_back(each->accessories);
    }
    TRects rects;
    for (auto& entry : boxes) {
        std::vector<TFrameBox>& seen = entry.second;
        // A comma that now and then breaks in two is no reason to sweep round every comma.
        if (seen.size() < counts[entry.first] / 3) continue;
        const auto edge = [&](int16_t TFrameBox::*side, int32_t outward) {
            std::ranges::sort(seen, std::greater(),
                              [&](const TFrameBox& box) { return outward * box.*side; });
            const TFrameBox& outermost = seen[static_cast<size_t>(kStrayAccessories * seen.size())];
            return static_cast<int16_t>(outermost.*side + outward * kRectSlack);
        };
        const TFrameBox box{edge(&TFrameBox::x1, -1), edge(&TFrameBox::y1, -1), edge(&TFrameBox::x2, 1),
                            edge(&TFrameBox::y2, 1)};
        rects[entry.first] = {box, 0};
    }
    return rects;
}

/// Writes a tree as corrector nodes. A question is a point node, entered only when all its points agree;
/// after it comes a rectangle node, which always fits and so takes the other cases. The deepest node with a
/// character decides, so only leaves have one.
class TTreeWriter {
public:
    TTreeWriter(TCharCorectorDataBase& base, const TLattice& lattice, TRects rects)
        : base_(base), lattice_(lattice), rects_(std::move(rects)) {}

    /// Adds the node that stands for the whole tree, and returns it.
    int32_t Write(int32_t parent, const TPixelTree& tree) {
        const char answer = tree.yes ? kNoCorrection : tree.answer;
        const auto rect = rects_.find(answer);
        const auto rects = rect == rects_.end() ? std::span<const TestRect>() : std::span(&rect->second, 1);
        const int32_t node = base_.AddRectNode(parent, answer, kUnitFrame, rects);
        if (tree.yes) WriteBelow(node, tree);
        return node;
    }

private:
    /// A chain of noes becomes one row of children: the first of them that fits exactly is the one entered.
    void WriteBelow(int32_t parent, const TPixelTree& tree) {
        std::vector<std::pair<int32_t, const TPixelTree*>> children;
        const TPixelTree* rest = &tree;
        for (; rest->yes; rest = rest->no.get()) {
            const int32_t node =
                base_.AddPointNode(parent, kNoCorrection, kUnitFrame, rest->question.Points(lattice_));
            children.emplace_back(node, rest->yes.get());
        }
        if (rest->answer != kNoCorrection) Write(parent, *rest);
        for (const auto& [node, subtree] : children) WriteBelow(node, *subtree);
    }

    TCharCorectorDataBase& base_;
    const TLattice& lattice_;
    TRects rects_;
};

struct TLesson {
    /// Of the characters that share this slot of the entry table, any one.
    TEntry entry;
    std::vector<const TCase*> cases;
};

/// The longest first.
std::vector<TLesson> Lessons(const std::vector<std::vector<TEntryCase>>& sheets) {
    std::map<std::pair<int32_t, int32_t>, TLesson> bySlot;
    for (const auto& sheet : sheets) {
        for (const auto& [entry, lesson] : sheet) {
            TLesson& slot = bySlot[{entry.fontClass, CorrectorSlot(entry.character).value()}];
            slot.entry = entry;
            slot.cases.push_back(&lesson);
        }
    }
    std::vector<TLesson> lessons;
    TRandom random(0);
    for (auto& [slot, lesson] : bySlot) {
        random.Shuffle(lesson.cases);
        lessons.push_back(std::move(lesson));
    }
    std::ranges::stable_sort(lessons, std::greater(),
                             [](const TLesson& lesson) { return lesson.cases.size(); });
    return lessons;
}

}  // namespace

void TrainCorrector(TCharCorectorDataBase& base, const TCompactAssocDataBase& patterns,
                    const TLineKontekstDataBase& context) {
    const auto sheets = StudySheets(Series::Corrector, kSheets, [&](const TSheet& sheet, TRandom& random) {
        return FindCases(sheet, patterns, context, random);
    });
    std::vector<TLesson> lessons = Lessons(sheets);
    Report("corrector: %zu sheets, %zu cases for %zu characters of a font class", sheets.size(),
           TotalSize(sheets), lessons.size());
    const auto trees = InParallel(lessons.size(), [&](size_t i) {
        return LearnPixelTree(lessons[i].cases, lessons[i].entry.Lattice());
    });

    size_t kept = 0;
    for (size_t i = 0; i < lessons.size(); ++i) {
        const auto& [entry, cases] = lessons[i];
        const TPixelTree& tree = trees[i];
        if (!tree.yes && tree.answer == kNoCorrection) continue;
        const int32_t node = TTreeWriter(base, entry.Lattice(), RectsFor(cases)).Write(kNoIndex, tree);
        base.SetEntry(entry.fontClass, entry.character, node);
        if (entry.IsForMarks()) base.SetEntry(entry.fontClass + 1, entry.character, node);
        ++kept;
    }
    Report("corrector: %zu trees learned, %zu kept", trees.size(), kept);
}
