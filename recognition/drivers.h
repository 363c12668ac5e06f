// The road from a page image to a recognised page: find the text boxes, read them, keep what is left.
//
// These stand behind the recognition exports, which pg_pane2.h describes. Each gives false for a damaged
// trained file, for a cancel, and when something of the page was lost: memory ran out, or a list had all its
// blocks in use.
#pragma once

#include <string>

#include "pg_pane2.h"

struct TOCRDataBase;

/// All the steps below. Also false for a page without text.
bool RecognisePage(const TRecognitionParams& params, HGLOBAL image, const std::string& dataPath,
                   TOCRContainer& result, TProgressCallback callback, void* user);

/// Adds the page's text boxes and their separators to the layout.
bool FindTextBoxes(HGLOBAL image, const std::string& dataPath, TPageContainer& layout,
                   TCascadeProgres& progress);

/// Loads the knowledge bases, reads the text boxes and keeps the leftovers. Also false without a text box.
bool RecogniseLayout(const TRecognitionParams& params, HGLOBAL image, const std::string& dataPath,
                     TOCRContainer& result, const TPageContainer& layout, TCascadeProgres& progress);

/// Appends the characters and lines of every text box, in reading order, and then fills in their fonts.
/// These are numbered from 0, so they replace the fonts of any lines that the result held before.
bool ReadTextBoxes(HGLOBAL image, const TOCRDataBase& bases, TOCRContainer& result,
                   const TPageContainer& layout, TCascadeProgres& progress);

/// Moves the picture boxes out of the image into the result, and copies the remaining ink into it as pieces.
bool KeepLeftovers(const TRecognitionParams& params, TOCRContainer& result, const TPageContainer& layout,
                   HGLOBAL image);
