/*
 * Draws the paragraphs with GDI into a bitmap in memory and puts a BMP header in front of its
 * rows. The same header describes the bitmap to GDI, so the rows already have the file's layout
 * and are copied unchanged. SamplePageText joins the same paragraphs without drawing.
 */
#include "sample_page.h"

#include <windows.h>

namespace {

constexpr int kWidth = 2480, kHeight = 1400, kMargin = 220;
constexpr int kPixelsPerMetre = 11811;
// Rows are padded to whole 32-bit words: 2480 pixels give 2511 / 32 = 78 words, or 312 bytes.
constexpr int kRowBytes = (kWidth + 31) / 32 * 4;
constexpr int kParagraphGap = 70;

constexpr struct {
    const wchar_t* face;
    int pixels;
    int weight;
    const wchar_t* text;
} kParagraphs[] = {
    {L"Arial", 66, FW_BOLD, L"Strona przykładowa"},
    {L"Times New Roman", 50, FW_NORMAL,
     L"Ta strona powstała przed chwilą jako czarno-biały obraz, taki sam, jaki daje skaner. Biblioteka "
     L"odnalazła na niej wiersze, rozpoznała litery i złożyła z nich tekst, który właśnie czytasz. Zna "
     L"wszystkie polskie znaki: zażółć gęślą jaźń."},
    {L"Arial", 66, FW_BOLD, L"A sample page"},
    {L"Times New Roman", 50, FW_NORMAL,
     L"This page was drawn a moment ago as a black and white picture, 300 dots to the inch. The library "
     L"found its lines, recognised the letters and put together the text that you are reading. To read "
     L"pages of your own, give their files to the ocr command."},
};

#pragma pack(push, 1)
// Packed, because the 14-byte file header would otherwise be followed by two bytes of padding. The
// head takes 14 + 40 + 8 = 62 bytes, which is also where the rows start.
struct TBmpHead {
    BITMAPFILEHEADER file = {'B' | 'M' << 8, sizeof(TBmpHead) + kRowBytes* kHeight, 0, 0, sizeof(TBmpHead)};
    BITMAPINFOHEADER image = {sizeof image,    kWidth,          kHeight, 1, 1, BI_RGB, 0,
                              kPixelsPerMetre, kPixelsPerMetre, 2,       0};
    RGBQUAD palette[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
};
#pragma pack(pop)

void DrawParagraphs(HDC dc) {
    PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
    RECT rest = {kMargin, kMargin, kWidth - kMargin, kHeight};
    for (const auto& paragraph : kParagraphs) {
        const HFONT font = CreateFontW(-paragraph.pixels, 0, 0, 0, paragraph.weight, 0, 0, 0, DEFAULT_CHARSET,
                                       0, 0, NONANTIALIASED_QUALITY, 0, paragraph.face);
        const HGDIOBJ previous = SelectObject(dc, font);
        rest.top += DrawTextW(dc, paragraph.text, -1, &rest, DT_WORDBREAK) + kParagraphGap;
        // A font cannot be deleted while it is selected, so the previous one goes back first.
        DeleteObject(SelectObject(dc, previous));
    }
    // GDI may batch its calls, and the rows are about to be read straight from memory.
    GdiFlush();
}

}  // namespace

std::string SamplePageFile() {
    const TBmpHead head;
    std::string file(reinterpret_cast<const char*>(&head), sizeof head);
    const std::string info = file.substr(sizeof head.file);
    void* rows = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()),
                                            DIB_RGB_COLORS, &rows, nullptr, 0);
    if (!bitmap) return {};
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    DrawParagraphs(dc);
    DeleteDC(dc);
    file.append(static_cast<const char*>(rows), kRowBytes * kHeight);
    // The rows belong to the bitmap, so they are copied before this.
    DeleteObject(bitmap);
    return file;
}

std::wstring SamplePageText() {
    std::wstring text;
    for (const auto& paragraph : kParagraphs) text.append(paragraph.text).append(L"\n");
    return text;
}
