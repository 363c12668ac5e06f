// The blocks of a transfer record, and document files.
#include "docpane/storage/document_file.h"
#include "docpane/storage/packed_block.h"
#include "docpane/storage/page_transfer.h"
#include "foundation/byte_writer.h"
#include "foundation/file.h"
#include "tests/docpane/sample_content.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/page_use.h"

namespace {

/// The sample page's blocks, with the first four and the image in their plain form.
const std::array<Bytes, PG_BLOCK_COUNT>& PlainBlocks() {
    // Built on the first call and kept for the rest of the run. The views that PlainTransfer and
    // the Run functions take of these blocks point into this array, so it has to outlive them.
    static const auto blocks = [] {
        const TPageContent page = SampleContent();
        const TTransfer transfer = PackPage(page).value();
        std::array<Bytes, PG_BLOCK_COUNT> plain;
        for (size_t i = 0; i < plain.size(); ++i) plain[i] = PlainOf(transfer.blocks[i].Span()).value();
        // The loop has already filled this slot through PlainOf; the bytes of the page's own image
        // replace that result.
        plain[PG_BLOCK_IMAGE] = CopyOf(page.image.Packed());
        return plain;
    }();
    return blocks;
}

// The result owns no bytes: its views point into the static blocks, so it may be returned and
// copied freely.
TTransferView PlainTransfer() {
    TTransferView transfer = {PG_PAGE_RECOGNISED, {}};
    std::copy(PlainBlocks().begin(), PlainBlocks().end(), transfer.blocks.begin());
    return transfer;
}

// Refusing a transfer is a proper answer to arbitrary bytes, so a page that does not unpack ends
// the run quietly. One that does unpack must also stand being used.
void UseTransfer(const TTransferView& transfer) {
    std::optional<TPageContent> page = UnpackPage(transfer, {});
    if (!page) return;
    UseImage(page->image);
    UsePage(*page);
}

// ---- The recognised page, with the pieces that its export looks at

void RunPageBlock(ByteView block) {
    TTransferView transfer;
    transfer.blocks[PG_BLOCK_PAGE] = block;
    // The pieces stay those of the sample, so that the page block is the one part of the transfer
    // that varies.
    transfer.blocks[PG_BLOCK_PIECES] = PlainBlocks()[PG_BLOCK_PIECES];
    UseTransfer(transfer);
}

TSeeds PageBlockSeeds() {
    return {PlainBlocks()[PG_BLOCK_PAGE]};
}

// ---- Any block: its index in one byte, and then the block itself

void RunBlock(ByteView input) {
    if (input.empty()) return;
    // The remainder brings a large first byte back into range: a byte equal to PG_BLOCK_COUNT
    // selects block 0, and the next one block 1.
    const size_t index = input[0] % PG_BLOCK_COUNT;
    TTransferView transfer;
    // Pieces are tried together with the sample's page block; a block of another kind goes in with
    // the rest left empty.
    if (index == PG_BLOCK_PIECES) transfer.blocks[PG_BLOCK_PAGE] = PlainBlocks()[PG_BLOCK_PAGE];
    // An input of one byte gives an empty block here, which is tried like the others.
    transfer.blocks[index] = input.subspan(1);
    UseTransfer(transfer);
}

TSeeds BlockSeeds() {
    TSeeds seeds;
    // Writes a seed in the layout that RunBlock reads: one byte of index, then the block. The two
    // must change together.
    const auto add = [&](uint8_t index, ByteView block) {
        TByteWriter out;
        out.Write(index);
        out.Put(block);
        seeds.push_back(out.Release());
    };
    // Each block goes in twice, plain and packed, so that mutation starts from both forms.
    for (uint8_t index = 0; index < PG_BLOCK_COUNT; ++index) {
        add(index, PlainBlocks()[index]);
        add(index, PackBlock(PlainBlocks()[index]).Span());
    }
    add(PG_BLOCK_IMAGE, MakeTiffBlock(SampleImage(1)).Span());
    return seeds;
}

// ---- Document files

constexpr uint32_t kKey = 1234;
// Pages from the fourth on are neither read nor compared after the save.
constexpr int32_t kPagesRead = 3;

// Tries key 0 and then kKey, each with a fresh header, and returns the first page that loads. The
// key is sought page by page, as one file may hold pages saved under different keys.
std::optional<TTransfer> LoadWithAnyKey(const std::string& path, int32_t index) {
    for (const uint32_t key : {0u, kKey}) {
        TPGFileHeader header = {};
        header.key = key;
        if (std::optional<TTransfer> page = LoadDocumentPage(path, header, index)) return page;
    }
    return std::nullopt;
}

// Compares the blocks by their bytes and in order, whoever owns the memory.
bool SameBlocks(const TTransfer& a, const TTransfer& b) {
    return std::equal(
        a.blocks.begin(), a.blocks.end(), b.blocks.begin(),
        [](const TCountedBlock& x, const TCountedBlock& y) { return SameBytes(x.Span(), y.Span()); });
}

// The pages are read before the save, because the save works on the same path; they are what the
// second reading is held against.
void RunDocument(ByteView file) {
    const std::string path = ScratchFile("document", file);
    std::array<std::optional<TTransfer>, kPagesRead> pages;
    for (int32_t i = 0; i < kPagesRead; ++i) {
        pages[i] = LoadWithAnyKey(path, i);
        if (pages[i]) UseTransfer(pages[i]->View());
    }

    TPGFileHeader header = {};
    // Adds an empty transfer under key 0. If that is refused, the file must still hold exactly the
    // bytes of the input.
    if (!SaveDocumentPage(path, header, {}, true)) {
        return Check(SameBytes(ReadWholeFile(path).value(), file), "a refused page leaves the file alone");
    }
    for (int32_t i = 0; i < kPagesRead; ++i) {
        // A page that did not load before the save has nothing to be compared with.
        if (!pages[i]) continue;
        const std::optional<TTransfer> again = LoadWithAnyKey(path, i);
        Check(again && SameBlocks(*again, *pages[i]), "a new page leaves the earlier ones readable");
    }
}

TSeeds DocumentSeeds() {
    const std::string path = ScratchPath("seed");
    const TTransfer packed = PackPage(SampleContent()).value();
    TSeeds seeds;
    // The calls share one path, and each seed is a copy of the file as that call left it. Their
    // order therefore matters: the last one appends to the file that the second one wrote.
    const auto add = [&](const TTransferView& transfer, uint32_t key, bool append) {
        TPGFileHeader header = {};
        // Key 0 leaves both fields zero, while kKey sets both.
        header.isProtected = header.key = key;
        Check(SaveDocumentPage(path, header, transfer, append), "a page can be saved");
        seeds.push_back(ReadWholeFile(path).value());
    };
    add(PlainTransfer(), 0, false);
    add(packed.View(), kKey, false);
    add({}, 0, true);
    return seeds;
}

const TFuzzTarget pageBlock("page_block", RunPageBlock, PageBlockSeeds);
const TFuzzTarget blocks("blocks", RunBlock, BlockSeeds);
const TFuzzTarget document("document", RunDocument, DocumentSeeds);

}  // namespace
