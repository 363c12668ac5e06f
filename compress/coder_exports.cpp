// RK_Code and RK_Decode.
#include "compress/decode/decoders.h"
#include "compress/encode/compress_block.h"
#include "foundation/code_page.h"
#include "foundation/export_guard.h"
#include "foundation/message_box.h"
#include "pg_pane2.h"

namespace {

// The size is read before Release gives the block up. The 1 tells only that the arguments were
// usable: failed work shows as an empty block.
int32_t Deliver(TCountedBlock block, HGLOBAL* out, uint32_t* outLength) {
    *outLength = block.Size();
    *out = block.Release();
    return 1;
}

}  // namespace

int32_t WINAPI RK_Code(HGLOBAL source, uint32_t length, HGLOBAL* out, uint32_t* outLength, uint32_t release) {
    if (!source || length == 0 || !out || !outLength) return 0;
    // Input that is too long still returns 1, with a beep, a message and an empty block.
    if (length > kLongestCodedInput) {
        MessageBeep(MB_OK);
        Guarded([] { ShowMessage("błąd"_cp, ""); });
        return Deliver({}, out, outLength);
    }
    TCountedBlock coded = CodeBlock(TLockedBlock(source).First(length));
    // The source is freed only once its coded form exists, so after a failure the caller still has
    // it. The lock ended with the statement above.
    if (coded && release) rk_MemFree(source);
    return Deliver(std::move(coded), out, outLength);
}

int32_t WINAPI RK_Decode(HGLOBAL source, uint32_t length, HGLOBAL* out, uint32_t* outLength,
                         uint32_t release) {
    if (!source || length == 0 || !out || !outLength) return 0;
    TCoder_ReadableOnly input;
    return Deliver(
        input.Attach(source, length, release) ? DecodeStream(input, kLongestCodedInput) : TCountedBlock(),
        out, outLength);
}
