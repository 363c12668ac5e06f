// Many windows, one after another, through all that a host does with a page: nothing may pile up.
#include <gtest/gtest.h>

#include "docpane/storage/image_file.h"
#include "foundation/counted_memory.h"
#include "foundation/gdi_handles.h"
#include "tests/support/heap_bytes.h"
#include "tests/support/test_pane.h"
#include "tests/support/tiny_base.h"

namespace {

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountWindowAndDescendants(HWND window, LPARAM count) {
    EnumChildWindows(window, CountWindow, count);
    return CountWindow(window, count);
}

/// The windows of this thread, children and message-only windows included.
int WindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindowAndDescendants, reinterpret_cast<LPARAM>(&count));
    for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            CountWindowAndDescendants(window, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

struct TFootprint {
    uint32_t counted;
    int gdiHandles;
    int windows;
    int64_t heap;
};

TEST(WindowRounds, AThousandHoldNoMoreThanTen) {
    const TTempFolder folder;
    ASSERT_TRUE(SaveTinyBase(folder.Path("ocr")));
    const std::string scan = folder.Path("page.tif"), document = folder.Path("doc");
    TPagePainter painter(200, 90);
    PaintTinyText(painter, 10, 10, "one");
    ASSERT_TRUE(WriteTiffFile(painter.Take(), scan));
    const TRecognitionOptions options = PG_DEFAULT_RECOGNITION_OPTIONS;
    // A host's own window, in which each pane is made; a top-level window of its own would cost far more.
    const TTestPane host(150, 100);

    const auto round = [&] {
        const HWND pane = CreateWindowA(PG_PANE_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 120, 90, host,
                                        nullptr, nullptr, nullptr);
        PG_SetDataPath(pane, folder.Path("ocr").c_str());
        PG_LoadDIB(pane, scan.c_str());
        EXPECT_EQ(PG_RecogniteAll(pane, nullptr, &options, nullptr), 1);
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(PG_SaveCurrentToFile(pane, document.c_str(), nullptr, 0), 1);
        EXPECT_EQ(PG_LoadCurrentFromFile(pane, document.c_str(), nullptr, 0), 1);
        DestroyWindow(pane);
    };
    const auto footprint = [] {
        SpoolMessages();
        return TFootprint{CountedBytes(), gdiHandlesHeld, WindowsOfThisThread(), HeapBytesInUse()};
    };

    for (int i = 0; i < 10; ++i) round();
    const TFootprint ten = footprint();
    for (int i = 10; i < 1000 && !testing::Test::HasFailure(); ++i) round();
    const TFootprint thousand = footprint();
    EXPECT_EQ(thousand.counted, ten.counted);
    EXPECT_EQ(thousand.gdiHandles, ten.gdiHandles);
    EXPECT_EQ(thousand.windows, ten.windows);
    // Less than a byte for each further round.
    EXPECT_LT(thousand.heap, ten.heap + 990) << "heap held after ten rounds: " << ten.heap;
}

}  // namespace
