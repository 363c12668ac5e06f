# The toolchain of the fuzzers: clang, with libFuzzer's counters and the sanitizers in all that is compiled.
set(PG_FUZZ ON)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)

set(common "-gline-tables-only -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address")
set(CMAKE_C_FLAGS_INIT ${common})
set(CMAKE_CXX_FLAGS_INIT "${common} -fsanitize=undefined,float-cast-overflow -fno-sanitize-recover=all")
string(APPEND CMAKE_CXX_FLAGS_INIT " -D_GLIBCXX_ASSERTIONS")

# libtiff is built from the same source as for the DLL, so that the fuzzer sees into it.
set(CMAKE_DISABLE_FIND_PACKAGE_TIFF ON)
