// A fuzz target: a function that must survive any bytes, and the sound inputs from which the search starts.
//
//     pg_fuzz --list                      names the targets
//     pg_fuzz --target=NAME --seeds=DIR   writes that target's seeds
//     pg_fuzz --target=NAME ...           is a libFuzzer program for that target
#pragma once

#include <string>
#include <vector>

#include "foundation/bytes.h"

using TSeeds = std::vector<Bytes>;

/// Define one at namespace scope to add a target.
struct TFuzzTarget {
    TFuzzTarget(const char* name, void (*run)(ByteView input), TSeeds (*seeds)());

    const char* name;
    void (*run)(ByteView input);
    TSeeds (*seeds)();
};

/// Ends the run with a finding unless the promise was kept.
void Check(bool kept, const char* promise);

/// A file in a folder that lasts as long as the process. The folder's path has no dot.
std::string ScratchPath(std::string_view name);
/// Writes that file and returns its path.
std::string ScratchFile(std::string_view name, ByteView bytes);

inline Bytes CopyOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

bool SameBytes(ByteView a, ByteView b);
