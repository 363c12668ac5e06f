// The benchmark's small harness. A benchmark measures and prints; it never fails on a figure.
#pragma once

#include <functional>
#include <string>

/// Defines a benchmark that `./run.sh bench NAME` runs.
#define BENCH(name)                                                         \
    static void Bench##name();                                              \
    static const bool registered##name = RegisterBench(#name, Bench##name); \
    static void Bench##name()

bool RegisterBench(const char* name, void (*run)());

/// The best time of several runs, in milliseconds: the one that the machine's other work disturbed least.
/// `prepare` runs before each of them and is not timed.
double Milliseconds(const std::function<void()>& work, int runs = 5,
                    const std::function<void()>& prepare = {});

/// The most memory that the process has held so far.
double PeakMegabytes();

struct TGoal {
    enum { None, AtMost, AtLeast } kind = None;
    double limit = 0;
};

inline TGoal AtMost(double limit) {
    return {TGoal::AtMost, limit};
}

inline TGoal AtLeast(double limit) {
    return {TGoal::AtLeast, limit};
}

/// Prints one line of the report.
void Figure(const std::string& what, double value, const char* unit, TGoal goal = {});

/// Keeps the compiler from dropping the computation of a value.
template <class T>
void Keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}
