/*
 * Codes an input in two passes, since the header with the sizes and the CRC goes out before the
 * payload. The first pass feeds the input piece by piece to the CRC and to the coders taking part,
 * which then report the sizes they would need. The smallest size picks the method, and only that
 * method writes a payload. The first step to fail ends the coding, and its error is the result.
 * The ZIP header is written separately, from a block header that is already filled in.
 */
#include "compress/encode/compress_block.h"

#include <algorithm>

#include "compress/crc32.h"
#include "compress/encode/implode_coder.h"
#include "compress/encode/shrink_coder.h"
#include "foundation/byte_writer.h"

namespace {

/// Only in a short input do the implode coder's trees cost enough to give the shrink coder a chance.
constexpr size_t kLongestToShrink = 512;

/// What the coders' own streams start with for an input of this length: a fifth more, when that is more than
/// the margin, and never more than a stream holds.
size_t WorkCapacity(size_t length) {
    // An input of 1,000,000 bytes gets the margin, 1,250,000 in all; one of 2,000,000 gets a
    // fifth, 2,400,000, unless the stream's limit is lower.
    return std::min(length + std::max<size_t>(kCodingMargin, length / 5), TCoder_ReadWrite::kMostCapacity);
}

constexpr uint32_t kZipLocalSignature = 0x04034B50;

/// One coding. A step that fails notes why, and returns false.
class TCoding {
public:
    TCoding(TCoder_ReadableOnly& input, bool shrinks, bool implodes)
        : input_(input), shrinks_(shrinks), implodes_(implodes) {}

    CoderError Run(TCoder_ReadWrite& output) {
        if (SetUp() && Feed() && Choose()) Write(output);
        return error_;
    }

private:
    // Keeps the result in error_, so that steps can be chained with && and Run still knows the
    // reason.
    bool Passes(CoderError result) {
        error_ = result;
        return result == CoderError::None;
    }

    bool SetUp() {
        const size_t length = input_.Length();
        const size_t workCapacity = WorkCapacity(length);
        // A coder that does not take part is never set up, so each later call to it has to test
        // the same flag.
        return (!shrinks_ || Passes(shrink_.shr_setup(workCapacity))) &&
               (!implodes_ || Passes(implode_.imp_setup(length, workCapacity)));
    }

    bool Feed() {
        TCrc32 crc;
        uint8_t buffer[kPieceSize];
        while (const size_t size = input_.Read(buffer)) {
            const ByteView piece(buffer, size);
            header_.plainSize += static_cast<uint32_t>(size);
            crc.UpdateCrc32(piece);
            if (shrinks_) shrink_.shr_p1(piece);
            if (implodes_ && !Passes(implode_.imp_p1(piece))) return false;
        }
        header_.crc = crc.Value();
        // The sizes of both coders' streams were based on Length(), so an input that gives more or
        // fewer bytes than it announced is refused.
        return header_.plainSize == input_.Length() || Passes(CoderError::WrongInputLength);
    }

    bool Choose() {
        // A coder that did not run keeps this value and so cannot win, as CompressBlock takes no
        // input above INT32_MAX.
        uint32_t shrunk = UINT32_MAX, imploded = UINT32_MAX;
        if (shrinks_ && !Passes(shrink_.shr_size(shrunk))) return false;
        if (implodes_ && !Passes(implode_.imp_size(imploded, header_.flags))) return false;

        // Of equal sizes the simpler method wins.
        header_.payloadSize = std::min({header_.plainSize, shrunk, imploded});
        // The order of the tests settles ties: with 300 plain bytes and 200 for both coders,
        // Shrunk is taken; with 300 for all three, Stored.
        header_.method = header_.payloadSize == header_.plainSize ? Method::Stored
                         : header_.payloadSize == shrunk          ? Method::Shrunk
                                                                  : Method::Imploded;
        return true;
    }

    void Write(TCoder_ReadWrite& output) {
        // Taken before anything is written, because the writes move the position.
        const size_t end = output.Position() + sizeof header_ + header_.payloadSize;
        error_ = WriteBlockHeader(header_, output) ? WritePayload(output) : CoderError::ShortWrite;
        // The header has already promised payloadSize bytes, and a reader finds the end of the
        // payload by it.
        if (error_ == CoderError::None && output.Position() != end) error_ = CoderError::Internal;
    }

    CoderError WritePayload(TCoder_ReadWrite& output) {
        switch (header_.method) {
            case Method::Imploded: return implode_.imp_p2(output);
            case Method::Shrunk: return shrink_.shr_p2(output);
            default: return CopyStream(input_, output) ? CoderError::None : CoderError::ShortWrite;
        }
    }

    TCoder_ReadableOnly& input_;
    bool shrinks_, implodes_;
    TShrinkCoder shrink_;
    TImplodeCoder implode_;
    TCodedHeader header_;
    CoderError error_ = CoderError::None;
};

}  // namespace

CoderError CompressBlock(TCoder_ReadableOnly& input, TCoder_ReadWrite& output,
                         std::optional<Method> request) {
    const size_t length = input.Length();
    if (length > INT32_MAX) return CoderError::InputTooLong;
    // With nothing to code, neither coder is started, and the block is a header alone.
    if (length == 0) request = Method::Stored;
    // A request for any method but Shrunk and Imploded leaves both flags false, which makes a
    // stored block.
    const bool shrinks = request ? request == Method::Shrunk : length <= kLongestToShrink;
    const bool implodes = !request || request == Method::Imploded;
    return TCoding(input, shrinks, implodes).Run(output);
}

bool WriteBlockHeader(const TCodedHeader& header, TCoder_ReadWrite& output) {
    return output.WriteAll(BytesOf(header));
}

CoderError WriteZipLocalHeader(const TZipEntry& entry, TCoder_ReadWrite& output) {
    TByteWriter out;
    // The order and the widths of the fields are fixed by the ZIP format, with the two lengths
    // ahead of the name and the extra field. The payload is not written here.
    out.Write(kZipLocalSignature);
    out.Write(entry.versionNeeded);
    out.Write(entry.block.flags);
    out.Write(entry.block.method);
    out.Write(entry.timeAndDate);
    out.Write(entry.block.crc);
    out.Write(entry.block.payloadSize);
    out.Write(entry.block.plainSize);
    out.Write(static_cast<uint16_t>(entry.name.size()));
    out.Write(static_cast<uint16_t>(entry.extraField.size()));
    out.Put(BytesOfText(entry.name));
    out.Put(entry.extraField);
    return output.WriteAll(out.View()) ? CoderError::None : CoderError::ShortWrite;
}
