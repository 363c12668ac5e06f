#include "docpane/forms/form_files.h"

#include <algorithm>

#include "docpane/storage/document_file.h"
#include "docpane/storage/page_transfer.h"
#include "foundation/code_page.h"
#include "foundation/file.h"

namespace {

constexpr std::string_view kDefaultFolder = "d:\\0\\";

constexpr std::string_view kReservedCharacters = "\\/:*?\"<>|";
constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};
/// Windows takes the superscript digits of the Western code page for digits too.
constexpr std::string_view kDeviceNumbers = "0123456789\xB9\xB2\xB3";

std::string formFolder(kDefaultFolder);

/// A device stays one with any extension, and with spaces before that.
bool NamesDevice(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (stem.ends_with(' ')) stem.remove_suffix(1);
    const auto isStem = [&stem](std::string_view device) { return EqualIgnoringCase(stem, device); };
    if (stem.empty() || kDeviceNumbers.find(stem.back()) == stem.npos)
        return std::ranges::any_of(kDevices, isStem);
    stem.remove_suffix(1);
    return std::ranges::any_of(kNumberedDevices, isStem);
}

}  // namespace

void SetFormFolder(std::string_view folder) {
    formFolder = folder.empty() ? kDefaultFolder : folder;
    if (!formFolder.ends_with('\\') && !formFolder.ends_with('/')) formFolder += '\\';
}

const std::string& FormFolder() {
    return formFolder;
}

bool IsPlainFileName(std::string_view name) {
    const auto isReserved = [](char c) {
        return c < ' ' || kReservedCharacters.find(c) != std::string::npos;
    };
    return std::ranges::none_of(name, isReserved) && !NamesDevice(name);
}

bool WriteFormFiles(const std::string& name, const TPageContent& page, const TFormDefinition& definition) {
    if (!IsPlainFileName(name)) return false;
    const std::optional<TTransfer> transfer = PackPage(page);
    if (!transfer) return false;

    const std::string stem = FormFolder() + name;
    TFileReplacement form(stem + ".frm"), record(stem + ".ini");
    TFileReplacement editView(stem + "_edit.ini"), listView(stem + "_list.ini");
    TPGFileHeader header = {};
    form.Write(NewDocumentPage(header, transfer->View()));
    record.Write(BytesOfText(definition.record));
    editView.Write(BytesOfText(definition.editView));
    listView.Write(BytesOfText(definition.listView));

    const auto files = {&form, &record, &editView, &listView};
    return std::ranges::all_of(files, &TFileReplacement::Finish) &&
           std::ranges::all_of(files, &TFileReplacement::Commit);
}
