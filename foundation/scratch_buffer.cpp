/*
 * The constructor writes both guard bytes and the destructor compares them, showing a message box
 * if either has changed; they leave 8190 bytes for Text.
 */
#include "foundation/scratch_buffer.h"

#include "foundation/code_page.h"
#include "foundation/export_guard.h"
#include "foundation/message_box.h"

namespace {
constexpr size_t kGuardedSize = 8192;
constexpr char kGuard = '{';
}  // namespace

TAutoDelete::TAutoDelete() : buffer_(kGuardedSize) {
    buffer_.front() = buffer_.back() = kGuard;
}

TAutoDelete::~TAutoDelete() {
    if (buffer_.front() == kGuard && buffer_.back() == kGuard) return;
    Guarded([] { ShowMessage("Błąd pamięci TAUTODELETE"_cp, "Błąd wewnętrzny"_cp); });
}
