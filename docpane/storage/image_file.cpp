/*
 * Picks the reader of a page image by the end of the file name alone, and stores an image as TIFF.
 */
#include "docpane/storage/image_file.h"

#include "foundation/code_page.h"
#include "foundation/file.h"
#include "imaging/tiff/tiff.h"

namespace {

constexpr size_t kLongestEmptyTiff = 10;

}  // namespace

TRKDib ReadImageFile(const std::string& path) {
    const std::string name = ToUpper(path);
    TRKDib image;
    if (name.ends_with(".BMP")) {
        image.LoadBmp(path);
    } else if (name.ends_with(".TIF")) {
        const std::optional<Bytes> file = ReadWholeFile(path);
        // A file of 10 bytes or fewer is not decoded and gives no image, just like a failed read.
        if (file && file->size() > kLongestEmptyTiff) image.AttachBlock(TiffToDib(*file));
    }
    return image;
}

bool WriteTiffFile(const TRKDib& image, const std::string& path) {
    const TCountedBlock tiff = DibToTiff(image.Packed());
    return tiff && WriteWholeFile(path, tiff.Span());
}
