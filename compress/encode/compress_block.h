// The coding driver: runs the coders over an input, and writes the block of the method that wins.
#pragma once

#include "compress/coded_block.h"
#include "compress/encode/coder_error.h"
#include "compress/streams.h"

/// The streams of a coding have room for at least so many bytes more than its input.
constexpr uint32_t kCodingMargin = 250000;

/// The longest input whose coding gets its streams.
constexpr size_t kLongestCodedInput = TCoder_ReadWrite::kMostCapacity - kCodingMargin;

/// Writes a coded block at the output's position. `request` names the one coder to try; without it the shrink
/// coder competes for short inputs and the implode coder for all. What does not get smaller is stored.
CoderError CompressBlock(TCoder_ReadableOnly& input, TCoder_ReadWrite& output,
                         std::optional<Method> request = std::nullopt);

[[nodiscard]] bool WriteBlockHeader(const TCodedHeader& header, TCoder_ReadWrite& output);

/// A coded block as a member of a ZIP archive.
struct TZipEntry {
    uint16_t versionNeeded = 10;
    /// The MS-DOS time, and above it the date.
    uint32_t timeAndDate = 0;
    TCodedHeader block;
    /// Each of at most 65,535 bytes.
    std::string name;
    Bytes extraField;
};

CoderError WriteZipLocalHeader(const TZipEntry& entry, TCoder_ReadWrite& output);
