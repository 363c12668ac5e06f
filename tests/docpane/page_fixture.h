// Builds pages by hand for the viewer's tests.
#pragma once

#include <array>

#include "compress/coded_block.h"
#include "docpane/storage/packed_block.h"
#include "docpane/storage/page_content.h"
#include "foundation/byte_writer.h"

/// The plain bytes of any block of a transfer record; none for a damaged one.
inline std::optional<Bytes> PlainOf(ByteView block) {
    constexpr TBlockKind anyBlock = {UINT32_MAX, 0,
                                     [](ByteView bytes) { return std::optional<uint64_t>(bytes.size()); }};
    const std::optional<TUnpackedBlock> plain = UnpackBlock(block, anyBlock);
    if (!plain) return std::nullopt;
    return Bytes(plain->View().begin(), plain->View().end());
}

/// A packed block of `codes` literal codes that claims `claimed` plain bytes, as their strings could give;
/// its plain bytes begin with `head`.
inline Bytes ClaimingBlock(ByteView head, uint32_t claimed, size_t codes = 12000) {
    Bytes payload;
    for (size_t i = 0, bit = 0; i < codes; ++i) {
        const uint32_t code = i < head.size() ? head[i] : 'a';
        for (int b = 0; b < 9; ++b, ++bit) {
            if (bit % 8 == 0) payload.push_back(0);
            payload.back() |= (code >> b & 1) << bit % 8;
        }
    }
    TByteWriter out;
    out.Write(static_cast<uint32_t>(9 + sizeof(TCodedHeader) + payload.size()));
    out.Write(uint32_t{0xAA7FF733});
    out.Write(uint8_t{0});
    out.Write(TCodedHeader{static_cast<uint32_t>(payload.size()), claimed, 0, Method::Shrunk});
    out.Put(payload);
    return out.Release();
}

/// Left, top, right, bottom, in a form that can be compared and printed.
using Edges = std::array<int32_t, 4>;

inline Edges EdgesOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// A line in a font of its own, which is half as wide as it is high; a character every `pitch` units.
inline void AddLine(TPageContent& content, std::string_view text, POINT at, int32_t height, int32_t pitch,
                    const char* face = "Liberation Sans") {
    TOCRContainer& page = content.container.Page();
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWidth = height / 2;
    font.lfQuality = NONANTIALIASED_QUALITY;
    SetField(font.lfFaceName, face);
    const int32_t first = page.text.Count();
    page.lines.Append({first, first + static_cast<int32_t>(text.size()) - 1, page.fonts.Count(), at.x, at.y});
    page.fonts.Append(font);
    for (const char code : text) {
        const auto x = static_cast<int16_t>(at.x + (page.text.Count() - first) * pitch);
        page.text.Append({static_cast<uint8_t>(code), x, x, static_cast<int16_t>(x + pitch)});
    }
    content.container.MarkFilled();
}

inline TPG_UserComponent& AddNote(TPG_WndUserInfo& users, const RECT& box, std::string_view text) {
    TPG_UserComponent& note = users.Add();
    note.SetBox(box);
    note.field.text = text;
    return note;
}

inline Bytes PiecesBlock(const std::vector<TPicturePiece>& entries, const Bytes& masks) {
    TByteWriter out;
    out.Write(static_cast<uint32_t>(masks.size()));
    out.Write(static_cast<uint32_t>(entries.size()));
    out.Put(masks);
    out.Array(entries);
    return out.Release();
}

/// The block with the 32-bit word at `offset` replaced.
inline Bytes Patched(Bytes block, size_t offset, uint32_t word) {
    MemCopy(block.data() + offset, &word, sizeof word);
    return block;
}
