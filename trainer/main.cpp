// pg_trainer DATA_PATH [BASE...]: makes the recogniser's knowledge-base files from fonts.
//
// The bases are context, patterns, corrector and tree; without a name it makes all four. The corrector is
// fitted to the first two, which are read from the data path when they are not made in the same run.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "trainer/context/context_trainer.h"
#include "trainer/corrector/corrector_trainer.h"
#include "trainer/patterns/pattern_trainer.h"
#include "trainer/progress.h"
#include "trainer/tree/tree_training.h"

namespace {

class TTraining {
public:
    TTraining(std::string dataPath, std::vector<std::string> wanted)
        : dataPath_(std::move(dataPath)), wanted_(std::move(wanted)) {}

    /// Trains and saves the base if it is wanted, and loads it if not.
    template <class Base, class Train>
    void Provide(const std::string& name, Base& base, Train train) const {
        if (!wanted_.empty() && std::ranges::count(wanted_, name) == 0)
            return Check(name, base.Load(dataPath_));
        Report("Training the %s base", name.c_str());
        const auto start = std::chrono::steady_clock::now();
        train(base);
        Check(name, base.SaveAs(dataPath_));
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        Report("Trained the %s base in %.0f s", name.c_str(), taken.count());
    }

private:
    void Check(const std::string& name, ErrorWord error) const {
        if (error == ErrorWord::None) return;
        throw std::runtime_error("the " + name + " base at " + dataPath_ + ": error " +
                                 std::to_string(static_cast<int32_t>(error)));
    }

    std::string dataPath_;
    std::vector<std::string> wanted_;
};

/// A sheet takes some megabytes for some milliseconds. Handing them back to the system each time, only to
/// fault them in again, would double the cost of printing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2)
        throw std::runtime_error("usage: pg_trainer DATA_PATH [context|patterns|corrector|tree]...");
    KeepFreedMemory();
    const TTraining training(argv[1], {argv + 2, argv + argc});

    TLineKontekstDataBase context;
    training.Provide("context", context, TrainContext);
    TCompactAssocDataBase patterns;
    training.Provide("patterns", patterns, TrainPatterns);
    TCharCorectorDataBase corrector;
    training.Provide("corrector", corrector, [&](auto& base) { TrainCorrector(base, patterns, context); });
    TOCRTree tree;
    training.Provide("tree", tree, TrainTree);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pg_trainer: %s\n", error.what());
    return 1;
}
