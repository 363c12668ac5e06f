/*
 * Runs registered benchmarks and prints what they measure. The static initialisers made by BENCH
 * fill a map before main starts; main walks it in name order and starts this program again for
 * each chosen name, and the child looks that name up and runs it. A missed goal is only printed:
 * the exit code turns to 1 when a child fails or cannot be started.
 */
#include "bench/bench.h"

#include <windows.h>

#include <process.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

#include "foundation/code_page.h"

namespace {

/// Whether the benchmark has shown its peak memory itself, at a point of its own choosing.
bool peakShown = false;

std::map<std::string, void (*)()>& Benchmarks() {
    // A local static exists from the first call on, so registration works whichever source file is
    // initialised first.
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

}  // namespace

bool RegisterBench(const char* name, void (*run)()) {
    return Benchmarks().emplace(name, run).second;
}

double Milliseconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    // With no runs at all the result stays infinite.
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        if (prepare) prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        best = std::min(best, taken.count());
    }
    return best;
}

double PeakMegabytes() {
    peakShown = true;
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1 << 20);
}

void Figure(const std::string& what, double value, const char* unit, TGoal goal) {
    std::printf("  %-62s %10.2f %-6s", what.c_str(), value, unit);
    if (goal.kind != TGoal::None) {
        const bool atMost = goal.kind == TGoal::AtMost;
        const bool met = atMost ? value <= goal.limit : value >= goal.limit;
        std::printf(" goal %s %g%s", atMost ? "<=" : ">=", goal.limit, met ? "" : "  MISSED");
    }
    std::printf("\n");
    std::fflush(stdout);
}

/// Every benchmark runs in a process of its own, so that none inherits another's peak memory or warm caches.
int main(int argc, char** argv) {
    constexpr const char* kRunHere = "--here";
    if (argc == 3 && std::string_view(argv[1]) == kRunHere) {
        Benchmarks().at(argv[2])();
        if (!peakShown) Figure("peak memory of the process", PeakMegabytes(), "MB");
        return 0;
    }
    int result = 0;
    for (const auto& [name, run] : Benchmarks()) {
        const std::string lowerName = ToLower(name);
        const auto names = [&](const char* word) {
            return lowerName.find(ToLower(word)) != std::string::npos;
        };
        // A name is chosen when any argument occurs in it, whatever the case: "tree" chooses
        // DamagedTree.
        if (argc > 1 && std::none_of(argv + 1, argv + argc, names)) continue;
        std::printf("%s\n", name.c_str());
        // Flushed before the child starts, or its lines could come out above their heading.
        std::fflush(stdout);
        if (_spawnl(_P_WAIT, argv[0], "pg_bench", kRunHere, name.c_str(), nullptr) != 0) result = 1;
    }
    return result;
}
