/*
 * Converts between packed 1-bit images and TIFF files, with libtiff working on a TFileMapper
 * through the callbacks below. TOpenTiff ties the libtiff handle to a scope and gathers trouble in
 * one flag, because some decoding faults show only as warnings. Rows are inverted in both
 * directions, and a failure on either path gives an empty block.
 */
#include "imaging/tiff/tiff.h"

#include <tiffio.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "imaging/image/rk_dib.h"
#include "imaging/tiff/file_mapper.h"

namespace {

TFileMapper& MapperOf(thandle_t handle) {
    return *static_cast<TFileMapper*>(handle);
}

tmsize_t TiffMapRead(thandle_t file, void* bytes, tmsize_t count) {
    return MapperOf(file).Read({static_cast<uint8_t*>(bytes), static_cast<size_t>(count)});
}

tmsize_t TiffMapWrite(thandle_t file, void* bytes, tmsize_t count) {
    return MapperOf(file).Write({static_cast<uint8_t*>(bytes), static_cast<size_t>(count)});
}

// The signed cast restores a negative offset, which arrives as a huge unsigned one. Origin's
// values 0, 1 and 2 equal SEEK_SET, SEEK_CUR and SEEK_END.
toff_t TiffMapSeek(thandle_t file, toff_t offset, int whence) {
    return MapperOf(file).Seek(static_cast<int64_t>(offset), static_cast<TFileMapper::Origin>(whence));
}

toff_t TiffMapSize(thandle_t file) {
    return MapperOf(file).Length();
}

// The mapper belongs to the caller and is still needed after closing, when DibToTiff takes its
// block.
int TiffMapClose(thandle_t) {
    return 0;
}

/// libtiff's hold on a file in memory. Its reports are shown to nobody.
class TOpenTiff {
public:
    // libtiff can already report while it opens the file; the body drops those reports.
    TOpenTiff(TFileMapper& file, const char* mode) : tiff_(TiffMapOpen(file, mode)) { damaged_ = false; }
    ~TOpenTiff() {
        if (tiff_) TIFFClose(tiff_);
    }
    // A copy would close the same handle twice, and the handlers hold this object's address.
    TOpenTiff(const TOpenTiff&) = delete;
    TOpenTiff& operator=(const TOpenTiff&) = delete;

    /// Null when the file did not open.
    TIFF* Get() const { return tiff_; }

    /// Whether libtiff has met bad data since the file was opened.
    bool IsDamaged() const { return damaged_; }

    // Value must be the type that libtiff stores for the tag, since it is written through a
    // pointer: 16 bits for the sample tags, 32 for width and height. It stays 0 when the tag is
    // absent and has no default.
    template <class Value>
    Value Field(uint32_t tag) const {
        Value value = 0;
        TIFFGetFieldDefaulted(tiff_, tag, &value);
        return value;
    }

private:
    // Keeps libtiff from passing the report on to its global handlers.
    static constexpr int kHandled = 1;

    TIFF* TiffMapOpen(TFileMapper& file, const char* mode) {
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        if (!options) return nullptr;
        TIFFOpenOptionsSetErrorHandlerExtR(options, OnError, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options, OnWarning, this);
        TIFF* tiff = TIFFClientOpenExt("", mode, &file, TiffMapRead, TiffMapWrite, TiffMapSeek, TiffMapClose,
                                       TiffMapSize, nullptr, nullptr, options);
        TIFFOpenOptionsFree(options);
        return tiff;
    }

    static int OnError(TIFF*, void* self, const char*, const char*, va_list) {
        static_cast<TOpenTiff*>(self)->damaged_ = true;
        return kHandled;
    }

    /// The fax decoders make up the rows that they cannot decode, report success, and only warn.
    static int OnWarning(TIFF*, void* self, const char* module, const char*, va_list) {
        if (module && std::string_view(module).starts_with("Fax"))
            static_cast<TOpenTiff*>(self)->damaged_ = true;
        return kHandled;
    }

    // Stands before tiff_, whose initialiser may already set it through the handlers.
    bool damaged_ = false;
    TIFF* tiff_;
};

/// In the file a set bit is black, and in a packed image white.
void CopyInverted(const uint8_t* from, size_t count, uint8_t* to) {
    std::transform(from, from + count, to, std::bit_not<uint8_t>());
}

bool WriteImage(const TRKDib& image, TFileMapper& file) {
    // The "l" asks for little-endian byte order on any machine.
    const TOpenTiff tiff(file, "wl");
    if (!tiff.Get()) return false;
    TIFFSetField(tiff.Get(), TIFFTAG_IMAGEWIDTH, image.Width());
    TIFFSetField(tiff.Get(), TIFFTAG_IMAGELENGTH, image.Height());
    TIFFSetField(tiff.Get(), TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff.Get(), TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff.Get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Other programs refuse a file without it.
    TIFFSetField(tiff.Get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    Bytes row(image.Stride());
    for (int32_t y = 0; y < image.Height(); ++y) {
        CopyInverted(image.RowPtr(y), row.size(), row.data());
        if (TIFFWriteScanline(tiff.Get(), row.data(), y, 0) < 0) return false;
    }
    // The flush writes pending data and the directory while a failure can still be returned;
    // TIFFClose, called by the destructor, returns nothing.
    return TIFFFlush(tiff.Get()) && !tiff.IsDamaged();
}

bool ReadImage(TFileMapper& file, TRKDib& image) {
    const TOpenTiff tiff(file, "r");
    if (!tiff.Get()) return false;
    if (tiff.Field<uint16_t>(TIFFTAG_BITSPERSAMPLE) != 1) return false;
    if (tiff.Field<uint16_t>(TIFFTAG_SAMPLESPERPIXEL) != 1) return false;
    const auto width = tiff.Field<uint32_t>(TIFFTAG_IMAGEWIDTH);
    const auto height = tiff.Field<uint32_t>(TIFFTAG_IMAGELENGTH);
    if (!IsPageSide(width) || !IsPageSide(height)) return false;

    Bytes row((width + 7) / 8);
    // libtiff fills the row by its own scanline size, so the two must agree. A width of 1001 takes
    // 126 bytes.
    if (TIFFScanlineSize64(tiff.Get()) != row.size() || !image.CreateWhite(width, height)) return false;
    for (uint32_t y = 0; y < height; ++y) {
        // The flag is tested after every row, so one damaged row ends the whole read.
        if (TIFFReadScanline(tiff.Get(), row.data(), y, 0) < 0 || tiff.IsDamaged()) return false;
        CopyInverted(row.data(), row.size(), image.RowPtr(y));
    }
    // The unused bits of each last byte come from the file, 7 of them at width 1001, and could
    // otherwise show as ink.
    image.WhitenPadding();
    return true;
}

}  // namespace

TCountedBlock DibToTiff(ByteView packedImage) {
    TRKDib image;
    TFileMapper file;
    if (!image.CopyFromBytes(packedImage) || !image.IsMono() || !WriteImage(image, file)) return {};
    // WriteImage has closed the TIFF by now, so libtiff no longer uses the mapper when its block
    // is taken.
    return file.TakeBlock();
}

TCountedBlock TiffToDib(ByteView tiff) {
    TFileMapper file;
    file.Attach(tiff);
    TRKDib image;
    return ReadImage(file, image) ? image.Detach() : TCountedBlock();
}
