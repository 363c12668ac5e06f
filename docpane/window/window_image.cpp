// The commands on the page image.
#include "docpane/storage/image_file.h"
#include "docpane/view/drawing.h"
#include "docpane/window/pg_window.h"
#include "foundation/gdi_handles.h"

void TPG_Window::LoadImageFile(const std::string& path) {
    Reset();
    LoadImageBlock(ReadImageFile(path));
}

void TPG_Window::LoadImageBlock(TRKDib image, bool keepColours) {
    DrawDecompressionNotice();
    if (!image.IsEmpty()) {
        if (!keepColours && image.IsNegative()) image.Invert();
        // A TLongWork compares this serial with the one it started with, so a change of the image
        // must raise it, or results for the old image would replace the new page.
        ++pageSerial_;
        page_.image = std::move(image);
        FitFullPage();
    }
    Refresh();
}

void TPG_Window::LoadGdiBitmap(HBITMAP bitmap) {
    TRKDib image;
    image.FromBitmap(TOwnedBitmap(bitmap).Get());
    LoadImageBlock(std::move(image));
}

void TPG_Window::InvertImage() {
    ++pageSerial_;
    page_.image.Invert();
}

void TPG_Window::CutEmptyBorders() {
    ++pageSerial_;
    page_.image.CutEmptyBorders();
}

void TPG_Window::Rotate90() {
    TRKDib turned;
    if (page_.HasImage()) {
        page_.image.Rotate90(turned);
        // A failed turn leaves the window as it was, which is why Reset waits until the turned
        // copy exists. A page without an image passes an empty one on and ends up reset.
        if (turned.IsEmpty()) return;
    }
    Reset();
    LoadImageBlock(std::move(turned));
}

void TPG_Window::SetResolution(uint32_t dpi) {
    if (dpi == 0) return;
    page_.SetResolution(dpi);
    page_.ComputeExtents();
    FitFullPage();
    page_.container.UpdateImageSize();
    InvalidateRect(window_, nullptr, TRUE);
    UpdateWindow(window_);
}
