// The library's side of the exchange of image files with other programs, for check.sh beside it.
//
//   image_files write PATTERN.pbm NAME   saves a plain PBM pattern as the 1-bit NAME.bmp and NAME.tif
//   image_files read FILE.bmp|FILE.tif OUT.ppm
//                                        loads a file as the library does, writes each pixel in its palette
//                                        colour as a plain PPM, and prints the depth that the image kept
//
// It exits with 1, and says so, when a file does not load; with 1 too when one cannot be written.
#include <cctype>
#include <cstdio>
#include <string>

#include "foundation/file.h"
#include "imaging/image/rk_dib.h"
#include "imaging/tiff/tiff.h"

namespace {

/// A plain PBM, in which 1 is black; empty unless it is whole.
TRKDib ReadPattern(const std::string& path) {
    TRKDib image;
    const std::optional<Bytes> file = ReadWholeFile(path);
    if (!file) return image;
    const std::string text(TextOfBytes(*file));
    int width = 0, height = 0, read = 0;
    if (std::sscanf(text.c_str(), "P1 %d %d%n", &width, &height, &read) != 2) return image;
    if (!image.CreateWhite(width, height)) return image;
    size_t at = read;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
            if (at == text.size()) return {};
            image.SetPixel(x, y, text[at++] == '0');
        }
    }
    return image;
}

bool Write(const std::string& patternPath, const std::string& name) {
    const TRKDib image = ReadPattern(patternPath);
    const TCountedBlock tiff = DibToTiff(image.Packed());
    return image.SaveBmp(name + ".bmp") && tiff && WriteWholeFile(name + ".tif", tiff.Span());
}

bool Read(const std::string& path, const std::string& outPath) {
    TRKDib image;
    if (path.ends_with(".tif")) {
        const std::optional<Bytes> file = ReadWholeFile(path);
        if (file) image.AttachBlock(TiffToDib(*file));
    } else {
        image.LoadBmp(path);
    }
    if (image.IsEmpty()) {
        std::fprintf(stderr, "%s does not load\n", path.c_str());
        return false;
    }

    std::string ppm =
        "P3\n" + std::to_string(image.Width()) + " " + std::to_string(image.Height()) + "\n255\n";
    for (int32_t y = 0; y < image.Height(); ++y) {
        for (int32_t x = 0; x < image.Width(); ++x) {
            const RGBQUAD& colour = image.Palette()[image.GetPixel(x, y)];
            for (const int value : {colour.rgbRed, colour.rgbGreen, colour.rgbBlue}) {
                ppm += std::to_string(value) + " ";
            }
        }
        ppm.back() = '\n';
    }
    std::printf("%d\n", image.BitCount());
    return WriteWholeFile(outPath, BytesOfText(ppm));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode == "write") return Write(argv[2], argv[3]) ? 0 : 1;
    if (mode == "read") return Read(argv[2], argv[3]) ? 0 : 1;
    std::fputs("image_files write PATTERN.pbm NAME | read FILE OUT.ppm\n", stderr);
    return 2;
}
