// TOCRContainer: everything that recognition found on one page. Recognition appends to it, the viewer shows,
// edits and stores it, and the export reads it.
#pragma once

#include "recognition/page/char_alternate.h"
#include "recognition/page/compact_obj_container.h"
#include "recognition/page/page_records.h"
#include "recognition/page/piece_stream.h"

struct TOCRContainer : TCompactObjContainer, TPieceStream {
    TFotoList photos;
    TLineHandleList lines;
    /// Line after line; the characters of a line are contiguous.
    TTextData text;
    TCharAlternateList alternates;
    TLogFontList fonts;
    TDCPieceList dcPieces;
    TGraphRectList graphRects;

    /// Empties every list. The sampling steps stay.
    void Clear();

    /// False once any list has failed to grow, so that the page may lack something.
    bool Ok() const;
};
