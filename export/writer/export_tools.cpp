/*
 * Passes each operation on to the one target that is open, which Open chooses by the target number
 * in the parameters. SetParams therefore has to come before Open. The target lives from Open until
 * Close or Abandon, and while there is none the operations fall through to false.
 */
#include "export/writer/export_tools.h"

#include "export/writer/export_target.h"
#include "foundation/export_guard.h"
#include "recognition/page/ocr_container.h"

static_assert(sizeof(TExportParams) == 266);

TExportTools::TExportTools() {
    params_.lineBreaks = 1;
    params_.target = PG_EXPORT_CLIPBOARD;
}

TExportTools::~TExportTools() {
    // Close can allocate while it delivers the text, and an exception that left a destructor would
    // end the program.
    Guarded([this] { Close(); });
}

int32_t TExportTools::SetParams(const TExportParams& params) {
    Close();
    params_ = params;
    return params_.target;
}

bool TExportTools::Open(HWND window, std::span<const LOGFONTA> fonts) {
    // The old target must be gone before the new one is made: a clipboard target holds the
    // clipboard open until it is destroyed.
    Close();
    target_ = OpenTarget(window, fonts);
    return target_ != nullptr;
}

std::unique_ptr<TExportTarget> TExportTools::OpenTarget(HWND window, std::span<const LOGFONTA> fonts) {
    switch (params_.target) {
        case PG_EXPORT_TEXT_FILE: return OpenTextFile(params_);
        case PG_EXPORT_CLIPBOARD: return OpenClipboardText(params_, window);
        case PG_EXPORT_WORD_PROCESSOR: return OpenWordProcessor(params_);
        case PG_EXPORT_SPREADSHEET: return OpenSpreadsheet();
        case PG_EXPORT_RTF_FILE: return OpenRtfFile(params_, fonts);
        case PG_EXPORT_MEMORY: return OpenMemoryText(memoryText_);
        default: return nullptr;
    }
}

bool TExportTools::SetFont(const LOGFONTA& font, int32_t fontIndex, double scale, int32_t position) {
    return target_ && target_->SetFont({font, fontIndex, scale, position});
}

bool TExportTools::WriteText(std::string_view run) {
    return target_ && target_->WriteText(run);
}

bool TExportTools::EndLine() {
    return target_ && target_->EndLine();
}

bool TExportTools::EndBlock() {
    return target_ && target_->EndBlock();
}

bool TExportTools::Close() {
    // Moved out first, so that the writer counts as closed even if delivery throws, and a second
    // Close delivers nothing. The target is destroyed on return.
    const std::unique_ptr<TExportTarget> target = std::move(target_);
    return target && target->Close();
}

void TExportTools::Abandon() {
    target_.reset();
}

void TExportTools::RecordCharIndex(int32_t index) {
    if (target_) target_->RecordCharIndex(index);
}
