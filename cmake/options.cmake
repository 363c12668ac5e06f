# pg_options: the compiler settings of all our own code. Third-party code is built without them.
add_library(pg_options INTERFACE)

# Plain char is unsigned so that a Polish letter compares and indexes like any other byte.
# No fused multiply-add, and SSE2 in place of the x87, so that every build computes the same numbers.
target_compile_options(pg_options INTERFACE
    "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror;-funsigned-char;-ffp-contract=off>"
    # GCC 12 sees overlapping copies in plain std::string concatenation.
    "$<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-restrict>")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(pg_options INTERFACE "$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse>")
endif()

if(WIN32)
    # MinGW's GCC 12 keeps values in scratch registers across a call to a template's thunk, trusting its own
    # copy of it, though the linker may take another object's copy that overwrites them.
    target_compile_options(pg_options INTERFACE "$<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fno-ipa-ra>")
    target_compile_definitions(pg_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
    # Our binaries import nothing but Windows' own DLLs.
    target_link_options(pg_options INTERFACE -static)
endif()

# pg_precompile(<target>): parsing the system headers is most of the time that a small source file takes.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(pg_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(pg_precompiled PRIVATE pg_options)
target_precompile_headers(pg_precompiled PRIVATE
    $<$<PLATFORM_ID:Windows>:<windows.h$<ANGLE-R>>
    <algorithm> <array> <cmath> <functional> <memory> <optional> <ranges> <span> <string> <vector>)
function(pg_precompile target)
    target_precompile_headers(${target} REUSE_FROM pg_precompiled)
endfunction()
