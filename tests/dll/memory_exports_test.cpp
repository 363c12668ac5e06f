/*
 * Checks the memory functions of the DLL through their exported names and through small copies
 * into and out of an 8-byte block.
 */
#include <gtest/gtest.h>

#include <string>

#include "pg_pane2.h"

// Defined in a C source, so it needs the unmangled name.
extern "C" uint32_t MemoryStatusSeenFromC();

TEST(MemoryExports, StatusKeepsItsDecoratedName) {
    const HMODULE library = GetModuleHandleA("pg_pane2.dll");
    const auto status = reinterpret_cast<decltype(&rk_GetMemStatus)>(
        reinterpret_cast<void*>(GetProcAddress(library, "@rk_GetMemStatus$qqsv")));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status(), MemoryStatusSeenFromC());
    EXPECT_NE(GetProcAddress(library, "PG_MEM_COPY_GH_TO_PTR"), nullptr);
}

TEST(MemoryExports, CopyOnlyInsideTheBlock) {
    const struct {
        const char* what;
        int32_t offset, count;
        const char* block;
        const char* readBack;
    } cases[] = {
        {"inside", 2, 3, "..abc...", "abc-"},          {"up to the end", 4, 4, "....abcd", "abcd"},
        {"past the end", 5, 4, "........", "----"},    {"negative offset", -1, 2, "........", "----"},
        {"negative count", 0, -1, "........", "----"}, {"sum wraps", INT32_MAX, 4, "........", "----"},
    };
    for (const auto& c : cases) {
        const HGLOBAL block = GlobalAlloc(GHND, 8);
        // The dots show which bytes a copy has touched.
        PG_MEM_COPY_PTR_TO_GH(block, 0, 8, "........");
        // Offset 4 and count 4 just fit, while 5 and 4 do not. INT32_MAX + 4 does not fit into 32
        // bits, so it must not pass for a small sum.
        PG_MEM_COPY_PTR_TO_GH(block, c.offset, c.count, "abcd");
        std::string readBack = "----";
        PG_MEM_COPY_GH_TO_PTR(block, c.offset, c.count, readBack.data());
        PG_MEM_COPY_GH_TO_PTR(nullptr, 0, 4, readBack.data());
        EXPECT_EQ(readBack, c.readBack) << c.what;
        // Has to come before the lock in the next check, which would raise the count itself.
        EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << c.what;
        EXPECT_EQ(std::string(static_cast<char*>(GlobalLock(block)), 8), c.block) << c.what;
        GlobalFree(block);
    }
}
