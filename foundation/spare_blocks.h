// A small store of the record lists' freed blocks, for the next list to use.
//
// The system takes freed pages back at once, and having them mapped in again costs several times as much as
// the scan that fills them; a recognition builds and drops its lists many times over.
#pragma once

#include <windows.h>

#include <cstdint>

/// A movable, unlocked, zeroed block of exactly this size, which the caller then owns; or null.
HGLOBAL TakeSpareBlock(uint64_t size);

/// Frees an unlocked movable block, or keeps it for TakeSpareBlock.
void RetireBlock(HGLOBAL block);
