// Why a coding failed. The host never sees this: it only gets no block.
#pragma once

enum class [[nodiscard]] CoderError{
    None = 0,
    NoMemory = 4,
    /// A stage out of order, an impossible tree, or a payload that is not of the size computed for it.
    Internal = 5,
    ShortWrite = 10,
    WrongInputLength = 11,
    InputTooLong = 18,
};
