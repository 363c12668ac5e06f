/*
 * Registers fuzz targets, chooses one from the command line and passes it every input. Each
 * TFuzzTarget adds itself to Targets() as it is constructed, before main runs.
 * LLVMFuzzerInitialize then sets `chosen`, or lists the names, or writes seeds and exits, so
 * LLVMFuzzerTestOneInput can use `chosen` without a test for null. A failed Check aborts, which
 * libFuzzer reports as a finding.
 */
#include "tests/fuzz/fuzz_target.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/file.h"
#include "foundation/message_box.h"

namespace {

// A static inside a function, because targets in other source files may register before this
// file's own globals are constructed.
std::vector<const TFuzzTarget*>& Targets() {
    static std::vector<const TFuzzTarget*> targets;
    return targets;
}

const TFuzzTarget* chosen = nullptr;

// mkdtemp replaces the six X's in place, so `path` holds the real name afterwards. The folder is
// removed at a normal exit, but abort skips destructors and leaves it behind.
struct TScratchFolder {
    TScratchFolder() { Check(mkdtemp(path.data()), "a scratch folder can be made"); }
    ~TScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = "/tmp/pg_fuzz_XXXXXX";
};

/// libFuzzer ignores what begins with two dashes.
std::optional<std::string> Option(std::span<char*> arguments, std::string_view name) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(name)) return std::string(argument.substr(name.size()));
    }
    return std::nullopt;
}

void WriteSeeds(const std::string& folder) {
    int number = 0;
    for (const Bytes& seed : chosen->seeds()) {
        Check(!seed.empty(), "a seed has bytes");
        Check(WriteWholeFile(folder + "/seed_" + std::to_string(number++), seed), "a seed can be written");
    }
}

}  // namespace

TFuzzTarget::TFuzzTarget(const char* name, void (*run)(ByteView), TSeeds (*seeds)())
    : name(name), run(run), seeds(seeds) {
    Targets().push_back(this);
}

void Check(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

std::string ScratchPath(std::string_view name) {
    static const TScratchFolder folder;
    return folder.path + "/" + std::string(name);
}

std::string ScratchFile(std::string_view name, ByteView bytes) {
    // Renaming over an old file would make the file system wait for the disk.
    const std::string path = ScratchPath(name);
    RemoveFile(path);
    Check(TRK_File::CreateNew(path).Write(bytes), "a scratch file can be written");
    return path;
}

bool SameBytes(ByteView a, ByteView b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

/// The machine is a small one: a larger block of global memory is refused, which the library must survive.
/// A standard container that asks for as much is a finding.
extern "C" const char* __asan_default_options() {
    // A block above 32 MB yields null instead of ending the run. The quarantine bounds the freed
    // memory held back, and eight frames bound each recorded stack.
    return "max_allocation_size_mb=32:allocator_may_return_null=1:quarantine_size_mb=64:malloc_context_size="
           "8";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span<char*> arguments(*values, *count);
    // Answers every message with OK, so that no input waits for a user.
    SetMessageHook([](std::string_view, std::string_view, UINT) { return IDOK; });

    for (const TFuzzTarget* target : Targets()) {
        if (Option(arguments, "--target=") == target->name) chosen = target;
    }
    if (!chosen) {
        for (const TFuzzTarget* target : Targets()) std::puts(target->name);
        // Also reached for an unknown target name, which counts as a failure unless the list was
        // asked for.
        std::exit(Option(arguments, "--list") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (const auto folder = Option(arguments, "--seeds=")) {
        WriteSeeds(*folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    chosen->run({bytes, size});
    return 0;
}
