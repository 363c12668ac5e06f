// The two blocks of a page that the window only holds and hands on.
#pragma once

#include "foundation/counted_memory.h"

/// `Slack` spare bytes lie behind every copy that is handed out.
template <uint32_t Slack>
class TBlockHolder {
public:
    bool IsEmpty() const { return bytes_.empty(); }
    void Clear() { bytes_ = Bytes(); }
    void Set(ByteView bytes) { bytes_.assign(bytes.begin(), bytes.end()); }
    ByteView View() const { return bytes_; }

    /// A copy for the host; none when the holder is empty or memory runs out.
    TCountedBlock Get() const {
        if (IsEmpty()) return {};
        TCountedBlock copy(static_cast<int64_t>(bytes_.size()) + Slack);
        copy.Shorten(static_cast<uint32_t>(bytes_.size()));
        MemCopy(copy.Span().data(), bytes_.data(), copy.Size());
        return copy;
    }

private:
    Bytes bytes_;
};

/// The search text: u32 n, n recognised characters in reading order, the searchable text of the user
/// components, and n 16-bit indices into the page's characters.
using TPGSearchContainer = TBlockHolder<30000>;

/// The host's own block, which the library never looks into.
using TPG_OleContainer = TBlockHolder<0>;
