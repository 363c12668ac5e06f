// The trainer's account of itself on standard output: a line a stage, with what the stage counted and the
// seconds since training began. Each line goes out at once, so that a build that trains shows it as it comes.
#pragma once

#include <cstddef>
#include <vector>

/// Prints the line after the seconds taken so far.
void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// How many items the parts hold in all.
template <class Part>
size_t TotalSize(const std::vector<Part>& parts) {
    size_t total = 0;
    for (const Part& part : parts) total += part.size();
    return total;
}
