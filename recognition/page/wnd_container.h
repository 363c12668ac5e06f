// TPG_WndContainer: the recognised page of one window, with its header, and the page memory image into which
// both are packed for the transfer record and the document file.
//
// The image is the TPageHeader and four arrays, each behind a 32-bit count: characters (TCharData), fonts
// (TLogFont16), lines (five 16-bit values) and picture rectangles (four 16-bit values).
#pragma once

#include <memory>
#include <optional>

#include "foundation/counted_memory.h"
#include "pg_pane2.h"
#include "recognition/page/ocr_container.h"

class TPG_WndContainer {
public:
    TPG_WndContainer();

    TPageHeader& Header() { return header_; }
    const TPageHeader& Header() const { return header_; }
    TOCRContainer& Page() { return *page_; }
    const TOCRContainer& Page() const { return *page_; }

    /// Goes by a flag alone: during recognition the lists of an empty container hold records.
    bool IsEmpty() const { return empty_; }
    /// Declares that the lists now hold a page.
    void MarkFilled() { empty_ = false; }
    /// Drops the page and keeps the header. An empty container is left alone, lists and all.
    void Reset();

    /// 0 while empty.
    int32_t CharacterCount() const;
    /// Writes CharacterCount() codes and no terminator; returns the position behind them.
    char* CopyCodes(char* buffer) const;

    uint32_t ImageSize() const;
    /// Notes ImageSize() in the header.
    void UpdateImageSize();

    /// Whether the page memory image can hold the page as it is: a stored line names its first and last
    /// character in 16 bits, so a line that reaches past character 65,535 cannot be stored.
    bool FitsImage() const;
    /// The page memory image; an empty block when memory runs out.
    TCountedBlock SaveImage() const;
    Bytes WriteImage() const;

    /// Replaces the page by that of an image; no bytes leave the container reset. False for a damaged image,
    /// with the container as it was, and when memory runs out, with the container empty.
    [[nodiscard]] bool LoadImage(ByteView image);
    /// The same for a block, which stays the caller's and may be null.
    [[nodiscard]] bool LoadImage(HGLOBAL block);
    /// Whether LoadImage would accept the bytes: for callers that check several blocks before they load any.
    static bool IsSoundImage(ByteView image);
    /// The length of the page memory image with which the bytes begin, as its counts give it; none when the
    /// bytes end before them.
    static std::optional<uint64_t> ImageLength(ByteView bytes);
    /// The longest page memory image that the lists can take in.
    uint64_t MostImageSize() const;

    /// The characters alone: their 32-bit count, their codes, then all origins, all lefts and all rights.
    Bytes WriteCharsPlanar() const;
    /// Appends such characters and returns the bytes taken; 0, with nothing appended, when they do not fit.
    size_t ReadCharsPlanar(ByteView bytes);

private:
    bool ReadImage(ByteView image);

    TPageHeader header_ = {};
    std::unique_ptr<TOCRContainer> page_;
    bool empty_ = true;
};
