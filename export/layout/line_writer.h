// TLineWriter: turns bands into lines of the output, with their word gaps, table marks and font changes.
#pragma once

#include <string>

#include "export/dict_char_list.h"
#include "export/layout/piece_index.h"
#include "export/layout/text_block.h"
#include "export/writer/export_tools.h"

class TLineWriter {
public:
    /// Everything written is also entered into the dictionary list.
    TLineWriter(const TMeasuredPage& page, std::span<const RECT> pieces, TExportTools& writer,
                TDictCharList& dictionary);

    /// A band without characters still makes a line. The writing goes on after the target has refused
    /// something.
    void ExportLine(const TTextBlock& block, const TBand& band);

    /// False once the target has refused any text or end of line.
    bool AllTaken() const { return allTaken_; }

private:
    void ChangeFont(const TExportWin_Item& item, double scale, double bandCentre);
    void WriteGap(const RECT& gap, int32_t steps, int32_t wordGap, const TExportWin_Item& next);
    void WriteCharacter(const TExportWin_Item& item);
    void SendRun();

    const TMeasuredPage& page_;
    const TPieceIndex pieces_;
    TExportTools& writer_;
    TDictCharList& dictionary_;
    const bool toMemory_;
    std::string run_;
    bool allTaken_ = true;
};
