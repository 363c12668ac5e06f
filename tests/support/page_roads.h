// The four roads by which a window's page reaches another window, each through the exported functions: a BMP
// file, a TIFF file, a transfer record and a page of a document file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pg_pane2.h"
#include "tests/support/bmp_entries.h"
#include "tests/support/temp_folder.h"

struct TPageRoad {
    const char* name;
    /// Only a BMP file keeps the palette of a 1-bit image; the others carry its bits as black and white.
    bool keepsPalette;
    /// A transfer record and a document carry the whole page, its recognised text too; a file only the image.
    bool keepsPage;
    std::function<void(HWND, HWND)> writeAndLoad;

    /// Writes what one window holds and loads it into the other, which is emptied first, so that a load that
    /// fails shows nothing.
    void Carry(HWND from, HWND to) const {
        PG_LoadDIB(to, "");
        writeAndLoad(from, to);
    }
};

/// Their files lie in the folder. Every BMP file written must give each pixel a palette entry.
inline std::vector<TPageRoad> PageRoads(const TTempFolder& folder) {
    const std::string bitmap = folder.Path("page.bmp"), tiff = folder.Path("page.tif"),
                      document = folder.Path("page.pg");
    return {
        {"a BMP file", true, false,
         [=, &folder](HWND from, HWND to) {
             EXPECT_EQ(PG_WriteDibToFile(from, bitmap.c_str()), 1);
             EXPECT_TRUE(EveryPixelHasAnEntry(folder.Read("page.bmp")));
             PG_LoadDIB(to, bitmap.c_str());
         }},
        {"a TIFF file", false, false,
         [=](HWND from, HWND to) {
             EXPECT_EQ(PG_WriteDibToFile_Tiff(from, tiff.c_str()), 1);
             PG_LoadDIB(to, tiff.c_str());
         }},
        {"a transfer record", false, true,
         [](HWND from, HWND to) {
             PGT record;
             EXPECT_EQ(PG_GetTransfer(from, &record), 1);
             EXPECT_EQ(PG_SetTransfer(to, &record), 1);
             FreePGT(&record);
         }},
        {"a document", false, true,
         [=](HWND from, HWND to) {
             EXPECT_EQ(PG_SaveCurrentToFile(from, document.c_str(), nullptr, 0), 1);
             EXPECT_EQ(PG_LoadCurrentFromFile(to, document.c_str(), nullptr, 0), 1);
         }},
    };
}
