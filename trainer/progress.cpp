/*
 * Stamps a line with the seconds since static initialisation and flushes it, so a long stage can't
 * hold back the lines before it.
 */
#include "trainer/progress.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>

namespace {
const auto kStart = std::chrono::steady_clock::now();
}

void Report(const char* format, ...) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - kStart;
    std::printf("%5.0f s  ", taken.count());
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::printf("\n");
    std::fflush(stdout);
}
