// Any page through the trained recogniser, and one page through any trained files.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/code_page.h"
#include "imaging/deskew/deskew.h"
#include "imaging/layout/page_analizator.h"
#include "recognition/drivers.h"
#include "recognition/engine/ocr_data_base.h"
#include "recognition/nets/context_net.h"
#include "tests/fuzz/page_script.h"
#include "tests/fuzz/page_use.h"
#include "tests/support/tiny_base.h"
#include "tests/support/tiny_tree.h"

namespace {

// The last step of both targets here. It completes a recognised page as its owner would, with
// fonts normalised, the page marked as filled and the pieces packed, and then uses it. The
// result's steps must be set before, as the pieces are stored with them.
void UseResult(TPageContent& page) {
    const TOCRContainer& result = page.container.Page();
    for (LOGFONTA& font : result.fonts) NormalisePageFont(font);
    page.container.MarkFilled();
    Check(page.pieces.Set(TPG_NBMP::BuildFromPieces(result), result.xStep, result.yStep),
          "the pieces of a recognised page are sound");
    UsePage(page);
}

// ---- Any page

/// Loaded once, since loading takes longer than reading a small page.
struct TTrainedBases {
    // Reaches the folder through a link in the scratch folder. The link's target is made absolute,
    // since a relative one would be resolved from where the link lies.
    TTrainedBases() {
        const char* folder = std::getenv("PG_TRAINED_DATA");
        Check(folder, "PG_TRAINED_DATA names the folder of the trained files");
        // A data path is cut at its first dot, and that folder's path may have one.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(folder), ScratchPath("trained"));
        const std::string path = ScratchPath("trained/ocr");
        // Loading without an error is not enough: the engrams must be there too, or the run would
        // go on without them.
        Check(layout.Load(path) == ErrorWord::None && engine.Load(path) == ErrorWord::None &&
                  engine.compactPatterns.engrams.Count() > 0,
              "the trained files load");
    }

    TPageKontekstDataBase layout;
    TOCRDataBase engine;
};

// Paints the script's page, analyses its layout and recognises it, all on one image handle.
// Straightening comes first, so that layout and recognition see the same pixels.
void RunPage(ByteView script) {
    static const auto bases = std::make_unique<const TTrainedBases>();
    const auto [setup, scan] = PaintScript(script);
    const HGLOBAL image = scan.Handle();
    // Only the lowest bit counts, so half of all byte values straighten the page.
    if (setup.straighten & 1) Deskew(image, 0, nullptr, nullptr, 100);

    TCascadeProgres progress(nullptr, nullptr);
    const auto layout = std::make_unique<TPageContainer>();
    const TPageKontekstAssocNet context(bases->layout);
    std::make_unique<TPageAnalizator>(image, *layout, context, &progress)->Run();

    TPageContent page;
    TOCRContainer& result = page.container.Page();
    const TRecognitionParams params = {setup.xStep, setup.yStep, setup.pieceThreshold, {}};
    // Set before recognition, as UseResult later reads them from the result.
    result.xStep = params.xStep;
    result.yStep = params.yStep;
    // Leftovers are kept only once the text boxes have been read. If either step refuses the page,
    // the run ends without a finding.
    if (ReadTextBoxes(image, bases->engine, result, *layout, progress) &&
        KeepLeftovers(params, result, *layout, image)) {
        UseResult(page);
    }
}

// ---- Any trained files

/// The input is a list of changes to a tiny set of files. Most then still load, and reach the engine.
enum class Change : uint8_t { SetByte, SetWord, SetLong, SetLongOfAll, CopyRecord, DropRecords, Cut, Count };

#pragma pack(push, 1)
// Eight bytes for each change. An input of 20 bytes holds two changes, and its last four bytes are
// ignored.
struct TFileChange {
    uint8_t file;
    uint8_t change;
    uint16_t offset;
    int32_t value;
};
#pragma pack(pop)

/// By their names.
using TFiles = std::vector<std::pair<std::string, Bytes>>;

/// With every kind of test in its tree.
void SaveFullTinyBase(const std::string& path) {
    // The tree is loaded from the files just saved, extended and saved under the same path, so the
    // other files stay as they were.
    SaveTinyBase(path);
    const auto tree = std::make_unique<TOCRTree>();
    tree->Load(path);
    TTinyTree tiny(*tree);
    for (const TreeNodeKind kind :
         {TreeNodeKind::StemCell, TreeNodeKind::SolidCell, TreeNodeKind::TwoRunCell}) {
        // Each kind gets its own sub-root with an ink test below it. What that call returns is the
        // parent for both the density and the profile test.
        int32_t node = tiny.AddSubRoot(0, kind);
        node = tiny.AddRects(node, TreeNodeKind::RectInk, ' ', {{{-50, -50, 50, 50}, 1}});
        tiny.AddRects(node, TreeNodeKind::RectDensity, 'l', {{{-5, -40, 5, 40}, 100}});
        tiny.AddProfiles(node, 'n', {{{Orientation::Vertical, 0, -45, 45}, 1, 1}});
    }
    tree->handleData.Append({"a note"});
    tree->SaveAs(path);
}

TFiles TinyFiles() {
    const std::string folder = ScratchPath("tiny");
    // Does not fail when the folder exists, which matters because the seeds call this function
    // repeatedly.
    std::filesystem::create_directory(folder);
    SaveFullTinyBase(folder + "/ocr");
    TFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.emplace_back(entry.path().filename(), ReadWholeFile(entry.path()).value());
    // A directory is listed in no fixed order, while a change names its file by index. Sorting
    // makes an input change the same file on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// Never makes the file longer: four bytes written at offset 6 of an 8-byte file change only its
// last two.
void Overwrite(Bytes& file, size_t offset, ByteView bytes) {
    if (offset < file.size())
        MemCopy(&file[offset], bytes.data(), std::min(bytes.size(), file.size() - offset));
}

/// Keeps the header of a list file true to its records.
void ChangeRecords(Bytes& file, Change change, size_t offset, int32_t value) {
    auto header = TByteReader(file).Read<TFileHeader>();
    const size_t size = header.recordSize, count = header.recordCount;
    // Files that are not a header and whole records are left alone, as are lists without any. This
    // also keeps the divisions below from dividing by zero.
    if (size * count == 0 || file.size() != sizeof header + size * count) return;
    if (change == Change::SetLongOfAll) {
        for (size_t i = 0; i < count; ++i)
            Overwrite(file, sizeof header + i * size + offset % size, BytesOf(value));
        return;
    }
    // Here the offset chooses a record: 7 in a list of five means record 2, counted from 0.
    const size_t start = sizeof header + offset % count * size;
    // A copy, because inserting may move the file's bytes while the record is still being read.
    const Bytes record = CopyOf(ByteView(file).subspan(start, size));
    // Drops the chosen record and all that follow it.
    if (change == Change::DropRecords) file.resize(start);
    if (change == Change::CopyRecord) file.insert(file.end(), record.begin(), record.end());
    // Counted from the new size, so that the header still fits and the loader gets as far as the
    // records.
    header.recordCount = static_cast<uint32_t>((file.size() - sizeof header) / size);
    Overwrite(file, 0, BytesOf(header));
}

// Any change byte maps to a kind, and an offset past the end wraps round. The maximum with 1 keeps
// an empty file from causing a division by zero.
void Apply(const TFileChange& order, Bytes& file) {
    const auto change = static_cast<Change>(order.change % static_cast<int>(Change::Count));
    const size_t offset = order.offset % std::max<size_t>(file.size(), 1);
    const int32_t value = order.value;
    switch (change) {
        case Change::SetByte: return Overwrite(file, offset, BytesOf(value).first(1));
        case Change::SetWord: return Overwrite(file, offset, BytesOf(value).first(2));
        case Change::SetLong: return Overwrite(file, offset, BytesOf(value));
        case Change::Cut: return file.resize(offset);
        // The record changes get the offset as it was given, since they wrap it by record size or
        // count instead of file size.
        default: return ChangeRecords(file, change, order.offset, value);
    }
}

TRKDib TinyScan() {
    TPagePainter painter(420, 230);
    PaintTinyText(painter, 10, 5, "one ho_e, cóp.\nHELT pun_c?\nu n"_cp);
    return painter.Take();
}

// Applies the input's changes to a fresh copy of the sound files, in order, so that a later change
// sees what an earlier one did. The files are then written out and used to read one fixed page.
void RunTrainedFiles(ByteView input) {
    static const TFiles sound = TinyFiles();
    static const TRKDib scan = TinyScan();
    static std::map<std::string, Bytes> written;

    TFiles files = sound;
    for (const TFileChange& order : TByteReader(input).Array<TFileChange>(input.size() / sizeof(TFileChange)))
        Apply(order, files[order.file % files.size()].second);
    for (const auto& [name, bytes] : files) {
        // `written` mirrors what is on the disk, so only files that differ from the previous run
        // are written, including those that go back to sound. Asking `contains` first matters for
        // an empty file: operator[] would create an empty entry, and the file would seem to be
        // written already.
        if (written.contains(name) && written[name] == bytes) continue;
        ScratchFile(name, bytes);
        written[name] = bytes;
    }

    TPageContent page;
    // The scan is shared by all runs, so the recogniser gets a duplicate of its own.
    const TCountedBlock image = scan.Duplicate();
    const bool recognised = RecognisePage({2, 2, 8, {}}, image.Handle(), ScratchPath("ocr"),
                                          page.container.Page(), nullptr, nullptr);
    // Changed files may fail to load or read nothing. Unchanged ones must give text, which shows
    // that the target really reaches the engine.
    Check(files != sound || (recognised && page.container.Page().text.Count() > 0),
          "sound files read the page");
    if (recognised) UseResult(page);
}

TSeeds TrainedFileSeeds() {
    TSeeds seeds;
    // Two seeds for each file, each a single change: one sets a word, the other a long in all
    // records.
    for (uint8_t file = 0; file < TinyFiles().size(); ++file) {
        for (const Change change : {Change::SetWord, Change::SetLongOfAll})
            seeds.push_back(CopyOf(BytesOf(TFileChange{file, static_cast<uint8_t>(change), 20, 1})));
    }
    return seeds;
}

const TFuzzTarget page("page", RunPage, SampleScripts);
const TFuzzTarget trainedFiles("trained_files", RunTrainedFiles, TrainedFileSeeds);

}  // namespace
