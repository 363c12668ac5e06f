// Image files, and the packed images that hosts and documents hand in.
#include <tiffio.h>

#include "docpane/storage/image_file.h"
#include "foundation/file.h"
#include "imaging/deskew/deskew.h"
#include "imaging/image/bmp_handle.h"
#include "imaging/tiff/tiff.h"
#include "tests/docpane/sample_content.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/page_use.h"

namespace {

// Takes the same bytes by three routes: as a file, as a packed image that is attached, and as a
// block that is worked on in place through its handle.
void RunBmp(ByteView file) {
    UseImage(ReadImageFile(ScratchFile("image.bmp", file)));
    // The packed image starts after the 14 bytes of the file header. A shorter file would put the
    // start of the subspan past its end.
    if (file.size() <= sizeof(BITMAPFILEHEADER)) return;

    const ByteView packed = file.subspan(sizeof(BITMAPFILEHEADER));
    TRKDib image;
    if (image.AttachBlock(TCountedBlock::CopyOf(packed))) UseImage(image);

    // The exports that work in place see the block as the host made it.
    const TCountedBlock block = TCountedBlock::CopyOf(packed);
    // The total size follows from header fields that the input controls, so it is compared with
    // what was really allocated.
    Check(TBMPHandle(block.Handle()).TotalSize() <= GlobalSize(block.Handle()), "a view lies in its block");
    Deskew(block.Handle(), 0, nullptr, nullptr, 100);
}

TSeeds BmpSeeds() {
    TSeeds seeds;
    for (const int32_t bitCount : {1, 4, 8}) {
        // Each depth reuses the same path, so the file is read back before the next one replaces
        // it.
        SampleImage(bitCount).SaveBmp(ScratchPath("seed.bmp"));
        seeds.push_back(ReadWholeFile(ScratchPath("seed.bmp")).value());
    }
    return seeds;
}

void RunTiff(ByteView file) {
    TRKDib image;
    if (image.AttachBlock(TiffToDib(file))) UseImage(image);
}

/// As another program might write it.
Bytes ForeignTiff(const TRKDib& image, uint16_t compression, const char* mode) {
    const std::string path = ScratchPath("seed.tif");
    TIFF* tiff = TIFFOpen(path.c_str(), mode);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, image.Width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, image.Height());
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    // Bits are stored from the low end of each byte, the reverse of the default, so a reader has
    // to honour the tag.
    TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_LSB2MSB);
    // Strips of eight rows split the image: 20 rows would take three strips, the last with four
    // rows.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 8);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0);
    TIFFSetField(tiff, TIFFTAG_SOFTWARE, "a scanner");
    if (compression == COMPRESSION_CCITTFAX3) TIFFSetField(tiff, TIFFTAG_GROUP3OPTIONS, GROUP3OPT_2DENCODING);
    for (int32_t y = 0; y < image.Height(); ++y) TIFFWriteScanline(tiff, image.RowPtr(y), y, 0);
    // Closing writes out the last strip and the directory, so the file can be read only after
    // this.
    TIFFClose(tiff);
    return ReadWholeFile(path).value();
}

TSeeds TiffSeeds() {
    const TRKDib image = SampleImage(1);
    TSeeds seeds = {CopyOf(DibToTiff(image.Packed()).Span())};
    for (const uint16_t compression : {COMPRESSION_NONE, COMPRESSION_CCITTRLE, COMPRESSION_CCITTFAX3,
                                       COMPRESSION_CCITTFAX4, COMPRESSION_LZW, COMPRESSION_PACKBITS}) {
        // For libtiff, "l" means little-endian, "b" big-endian and "8" BigTIFF with its 64-bit
        // offsets. Six compressions in two modes make twelve files, thirteen seeds with the
        // library's own TIFF.
        for (const char* mode : {"wl", "wb8"}) seeds.push_back(ForeignTiff(image, compression, mode));
    }
    return seeds;
}

const TFuzzTarget bmp("bmp", RunBmp, BmpSeeds);
const TFuzzTarget tiff("tiff", RunTiff, TiffSeeds);

}  // namespace
