// TPageContent: all that makes up one page, and nothing of the window that shows it. Work that can fail
// builds a new one aside and hands it to TPG_Window::ReplacePage.
#pragma once

#include "docpane/storage/block_holders.h"
#include "docpane/storage/nbmp.h"
#include "docpane/storage/photo_list.h"
#include "docpane/storage/user_components.h"
#include "imaging/image/rk_dib.h"
#include "recognition/page/wnd_container.h"

struct TPageContent {
    TRKDib image;
    TPG_WndContainer container;
    TPG_WndUserInfo users;
    TPG_WndDBFotoList photos;
    TPG_NBMP pieces;
    TPGSearchContainer searchText;
    TPG_OleContainer hostBlock;
    bool recognised = false;

    bool HasImage() const { return !image.IsEmpty(); }
    /// No image, recognised page, components or photos.
    bool IsPageEmpty() const;
    /// Only a page with an image or recognised text is stored in a document file.
    bool IsStorable() const { return HasImage() || !container.IsEmpty(); }
    /// Drops everything but the page header.
    void Reset();

    /// The size of the image in page units.
    SIZE ImageExtent() const;
    /// That of the image when there is one, else the size in the header.
    SIZE Extent() const;
    /// Notes in the header how far the content reaches; 1 by 1 stands for the size of the image.
    void ComputeExtents();

    /// Declares the image's resolution, which must not be 0, and rescales the components with it.
    void SetResolution(uint32_t dpi);
    /// Drops the spaces and '~' marks from a text that has a space, and the lines that this empties.
    void CompactText();

private:
    void PiecesExtent(SIZE& extent) const;
};

/// With this resolution factor a page unit is a pixel.
constexpr uint16_t kUnitFactor = 1000;

/// Page units per 1000 pixels of the image; never 0.
int32_t ResolutionFactor(const TPageHeader& header);
