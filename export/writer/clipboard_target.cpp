// The clipboard, which stays open for the whole export.
//
// The text goes there as code page 1250 with a Polish locale, and as Unicode too: when we append, the
// clipboard is not emptied, and Windows would go on handing out the Unicode text that it held before.
#include "export/writer/collected_text.h"
#include "foundation/code_page.h"
#include "foundation/global_memory.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kEmptyLine = "\r\n\r\n";
constexpr LCID kPolish = MAKELCID(MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), SORT_DEFAULT);

// The clipboard's block can be larger than its text, so only what stands before the first
// terminator is kept. Without a terminator, find gives npos and the whole block is taken.
std::wstring ClipboardText() {
    const TLockedBlock block(GetClipboardData(CF_UNICODETEXT));
    const std::wstring_view whole(reinterpret_cast<const wchar_t*>(block.Span().data()),
                                  block.Span().size() / sizeof(wchar_t));
    return std::wstring(whole.substr(0, whole.find(L'\0')));
}

// SetClipboardData takes ownership of the block when it succeeds, so the block is freed here only
// after a failure. It wants movable memory, hence GMEM_MOVEABLE.
bool PutOnClipboard(UINT format, ByteView bytes) {
    const HGLOBAL block = AllocateGlobal(GMEM_MOVEABLE, bytes.size());
    if (!block) return false;
    std::ranges::copy(bytes, TLockedBlock(block).Span().begin());
    if (SetClipboardData(format, block)) return true;
    GlobalFree(block);
    return false;
}

// A view into the string's own buffer, so the string must outlive it. The terminator is counted
// in: a wide "ab" gives (2 + 1) * 2 = 6 bytes.
template <class Char>
ByteView WithTerminator(const std::basic_string<Char>& text) {
    return {reinterpret_cast<const uint8_t*>(text.c_str()), (text.size() + 1) * sizeof(Char)};
}

class TClipboardTarget final : public TCollectedText {
public:
    TClipboardTarget(const TExportParams& params, HWND owner)
        : TCollectedText(params, kLineBreak), open_(OpenClipboard(owner)) {}
    ~TClipboardTarget() override {
        if (open_) CloseClipboard();
    }

    bool IsOpen() const { return open_; }
    void KeepClipboardText() { earlierText_ = ClipboardText(); }

    // Tops the text up to one empty line instead of adding a fixed number of breaks: "abc" gets
    // two, "abc\r\n" gets one, and a text that already ends in an empty line gets none.
    bool EndBlock() override {
        while (!Text().ends_with(kEmptyLine)) Append(kLineBreak);
        return true;
    }

    // Each half is converted once: the earlier text from Unicode to bytes, the new text from bytes
    // to Unicode. The first format that fails stops the rest, and those already set stay on the
    // clipboard. The clipboard itself is closed by the destructor.
    bool Close() override {
        const std::string text = FromWide(earlierText_) + Text();
        const std::wstring wideText = earlierText_ + ToWide(Text());
        return PutOnClipboard(CF_TEXT, WithTerminator(text)) && PutOnClipboard(CF_LOCALE, BytesOf(kPolish)) &&
               PutOnClipboard(CF_UNICODETEXT, WithTerminator(wideText));
    }

private:
    const bool open_;
    // Empty unless the export appends, so Close can join it to the new text in either case.
    std::wstring earlierText_;
};

}  // namespace

std::unique_ptr<TExportTarget> OpenClipboardText(const TExportParams& params, HWND owner) {
    auto target = std::make_unique<TClipboardTarget>(params, owner);
    if (!target->IsOpen()) return nullptr;
    if (params.append) {
        target->KeepClipboardText();
    } else {
        EmptyClipboard();
    }
    return target;
}
