// The CRC-32 of the ZIP format.
#pragma once

#include "foundation/bytes.h"

class TCrc32 {
public:
    void UpdateCrc32(ByteView bytes);
    /// Of all the bytes so far.
    uint32_t Value() const { return ~running_; }

private:
    uint32_t running_ = UINT32_MAX;
};
