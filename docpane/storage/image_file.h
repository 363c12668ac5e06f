// Page images in files.
#pragma once

#include <string>

#include "imaging/image/rk_dib.h"

/// A ".bmp" or ".tif" file, in either case of letters. No image for any other name, or an unreadable file.
TRKDib ReadImageFile(const std::string& path);

/// False for an image that is not 1 bit deep, or when writing fails; the old file is then untouched.
[[nodiscard]] bool WriteTiffFile(const TRKDib& image, const std::string& path);
