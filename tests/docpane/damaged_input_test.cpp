// Damaged files in a real window: loaded, painted, searched, printed, exported and saved. tests/fuzz searches
// far deeper, but cannot reach what needs Windows. With --gtest_repeat, every repeat brings new damage.
#include <gtest/gtest.h>

#include <random>

#include "docpane/storage/document_file.h"
#include "docpane/storage/packed_block.h"
#include "docpane/storage/page_transfer.h"
#include "imaging/tiff/tiff.h"
#include "tests/docpane/sample_content.h"
#include "tests/support/canvas.h"
#include "tests/support/message_log.h"
#include "tests/support/test_pane.h"
#include "tests/support/typed_page.h"

namespace {

// Feeds randomly damaged images and documents to a real window, and uses whatever it accepts in
// every way a host might. Each test supplies a loader that damages a sound sample and says whether
// the window took it; Survive repeats this and sends each accepted page through Show and
// ExportAndSave. A crash watch turns serious exceptions into test failures, even those that
// Windows would swallow. Random choices go through one function, whose bound must be above zero.
size_t RandomBelow(size_t count) {
    // Default seed, kept for the whole process: the same run brings the same damage, while each
    // further call moves on.
    static std::mt19937 random;
    return random() % count;
}

/// With a few numbers replaced, mostly by those at which arithmetic goes wrong; now and then cut short.
Bytes Damaged(ByteView sound) {
    constexpr uint16_t kExtremes[] = {0, 1, 0x00FF, 0x7FFF, 0x8000, 0xFFFF};
    Bytes bytes(sound.begin(), sound.end());
    for (size_t count = 1 + RandomBelow(4); count > 0; --count) {
        // Three times out of four an extreme value, otherwise an arbitrary one.
        const auto word = static_cast<uint16_t>(RandomBelow(4) ? kExtremes[RandomBelow(std::size(kExtremes))]
                                                               : RandomBelow(UINT16_MAX));
        // The offset stays below size - 1, so both bytes fit: with 10 bytes the last offset is 8.
        // The input must therefore have at least two.
        MemCopy(&bytes[RandomBelow(bytes.size() - 1)], &word, sizeof word);
    }
    // Once in twenty; at least one byte remains.
    if (RandomBelow(20) == 0) bytes.resize(1 + RandomBelow(bytes.size()));
    return bytes;
}

/// A crash inside a window procedure need not end the process, so every one is reported as it happens.
class TCrashWatch {
public:
    ~TCrashWatch() { RemoveVectoredExceptionHandler(handler_); }

private:
    static LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        // Both top bits must be set: an access violation, 0xC0000005, is reported, and a
        // breakpoint, 0x80000003, is not.
        if ((record.ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR)
            ADD_FAILURE() << "exception " << std::hex << record.ExceptionCode << " at "
                          << record.ExceptionAddress;
        // The handler merely reports; the usual handling goes on as if it were not there.
        return EXCEPTION_CONTINUE_SEARCH;
    }

    // The 1 puts it ahead of the other vectored handlers, and these run before any handler in a
    // stack frame.
    void* handler_ = AddVectoredExceptionHandler(1, OnException);
};

struct DamagedInput : testing::Test {
    // RDW_UPDATENOW paints before the call returns, so a crash in painting falls into the round
    // that caused it.
    void Repaint() const { RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    void Show() const {
        TFindTextRecord search = {"a|d|i", PG_FIND_TERMS | PG_FIND_TOLERANT | PG_FIND_IN_SEARCH_TEXT, 0, 0, 0,
                                  0};
        PG_SetSearchedText(pane, &search);
        Repaint();
        // Somewhere in the window's 200 x 150 pixels. The three clicks share the point, and
        // SendMessageA handles each before the next.
        const LPARAM point = MAKELPARAM(RandomBelow(200), RandomBelow(150));
        for (int click = 0; click < 3; ++click) {
            SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, point);
            SendMessageA(pane, WM_LBUTTONUP, 0, point);
        }
        Repaint();
        PG_PrintPage(pane, sheet.DC(), RandomBelow(2), 1, 1, 0, 0, "caption");
    }

    void ExportAndSave() const {
        for (const uint16_t target : {PG_EXPORT_TEXT_FILE, PG_EXPORT_RTF_FILE}) {
            const TExportParams params = ExportTo(target, folder.Path("export"));
            // The result does not matter here, nor that of Text() below: the calls have to come
            // back without a crash.
            ExportPG(pane, nullptr, &params);
        }
        pane.Text();
        char title[PG_TITLE_SIZE];
        PG_GetDocumentTitle(pane, title);

        PGT transfer = {};
        EXPECT_EQ(PG_GetTransfer(pane, &transfer), 1);
        EXPECT_EQ(PG_SetTransfer(pane, &transfer), 1) << "what the window took, it can store";
        FreePGT(&transfer);
    }

    /// `load` puts something damaged into the window, and says whether that was taken.
    void Survive(int rounds, const std::function<bool()>& load) const {
        int taken = 0;
        // Stops at the first failure, so the traced round is the one whose damage caused it.
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            if (!load()) continue;
            ++taken;
            Show();
            ExportAndSave();
        }
        // With 100 rounds, 11 to 99 must be taken. Outside that range the test would exercise
        // little but the refusal, or no refusal at all.
        EXPECT_GT(taken, rounds / 10) << "most damage should get past the loader";
        EXPECT_LT(taken, rounds) << "and some should be refused";
    }

    bool LoadDocument() const { return PG_LoadCurrentFromFile(pane, document.c_str(), nullptr, 0); }

    // Declared first, so it is built before the window and outlives it: crashes while the window
    // is made or destroyed are caught too.
    const TCrashWatch crashes;
    TMessageLog messages;
    const TTempFolder folder;
    const std::string document = folder.Path("document");
    const TTestPane pane{200, 150};
    const TCanvas sheet{200, 280};
};

TEST_F(DamagedInput, ImagesAreRefusedOrUsable) {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const int32_t bitCount : {1, 4, 8}) {
        ASSERT_TRUE(SampleImage(bitCount).SaveBmp(folder.Path("page.bmp")));
        // Read back at once, because the next bit depth overwrites the same file. The name is kept
        // for its extension, which selects the loader.
        files.emplace_back("page.bmp", folder.Read("page.bmp"));
    }
    const TCountedBlock tiff = DibToTiff(SampleImage(1).Packed());
    files.emplace_back("page.tif", Bytes(tiff.Span().begin(), tiff.Span().end()));

    Survive(100, [&] {
        const auto& [name, bytes] = files[RandomBelow(files.size())];
        PG_LoadDIB(pane, folder.Write(name, Damaged(bytes)).c_str());
        return PG_GetPageHeader(pane, nullptr) == 0;
    });
}

TEST_F(DamagedInput, DocumentsAreRefusedOrUsable) {
    TPGFileHeader header = {};
    ASSERT_TRUE(SaveDocumentPage(document, header, PackPage(SampleContent())->View(), false));
    // Each round damages this sound copy afresh, so damage does not pile up.
    const Bytes file = folder.Read("document");
    Survive(60, [&] {
        folder.Write("document", Damaged(file));
        return LoadDocument();
    });
}

/// The checksums of packed blocks stop most damage to a file. A forger leaves them plain.
TEST_F(DamagedInput, ForgedDocumentsAreRefusedOrUsable) {
    // Must outlive the loop: the views below point into its memory.
    const TTransfer sound = PackPage(SampleContent()).value();
    Survive(200, [&] {
        TTransferView transfer = sound.View();
        // With an image the recognised text is not drawn.
        if (RandomBelow(4) != 0) transfer.blocks[PG_BLOCK_IMAGE] = {};
        // Half the time the page block, otherwise any block before the image, which is itself left
        // undamaged.
        ByteView& block =
            transfer.blocks[RandomBelow(2) ? size_t{PG_BLOCK_PAGE} : RandomBelow(PG_BLOCK_IMAGE)];
        // Unpacked first, so the damage reaches the contents and not the packing. The bytes must
        // live until the save, since `block` merely refers to them.
        const Bytes forged = Damaged(PlainOf(block).value());
        block = forged;
        TPGFileHeader header = {};
        // Either step may refuse. A failed save must not be followed by a load, which would find
        // the file of an earlier round or none.
        return SaveDocumentPage(document, header, transfer, false) && LoadDocument();
    });
}

}  // namespace
