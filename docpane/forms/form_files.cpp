#include "docpane/forms/form_files.h"

#include <algorithm>
#include <vector>

#include "docpane/storage/document_file.h"
#include "docpane/storage/page_transfer.h"
#include "foundation/code_page.h"
#include "foundation/file.h"

namespace {

constexpr std::string_view kDefaultFolder = "d:\\0\\";

constexpr std::wstring_view kReservedCharacters = L"\\/:*?\"<>|";
constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};
/// Windows takes the superscript digits for digits too.
constexpr std::wstring_view kDeviceNumbers = L"0123456789\u00B9\u00B2\u00B3";

std::string formFolder(kDefaultFolder);

bool IsDevice(std::wstring_view stem, std::string_view device) {
    return std::ranges::equal(stem, device, [](wchar_t letter, char capital) {
        return letter < 0x80 && ToUpper(static_cast<char>(letter)) == capital;
    });
}

/// A device stays one with any extension, and with spaces before that.
bool NamesDevice(std::wstring_view name) {
    std::wstring_view stem = name.substr(0, name.find(L'.'));
    while (stem.ends_with(L' ')) stem.remove_suffix(1);
    const auto isStem = [&stem](std::string_view device) { return IsDevice(stem, device); };
    if (stem.empty() || kDeviceNumbers.find(stem.back()) == stem.npos)
        return std::ranges::any_of(kDevices, isStem);
    stem.remove_suffix(1);
    return std::ranges::any_of(kNumberedDevices, isStem);
}

/// Empty or all dots, it would give files without a name of their own, or in the folder above.
bool HasName(std::wstring_view name) {
    return name.find_first_not_of(L'.') != name.npos;
}

}  // namespace

void SetFormFolder(std::string_view folder) {
    formFolder = folder.empty() ? kDefaultFolder : folder;
    if (!formFolder.ends_with('\\') && !formFolder.ends_with('/')) formFolder += '\\';
}

const std::string& FormFolder() {
    return formFolder;
}

std::optional<std::wstring> FormFileName(std::string_view name) {
    std::wstring wide = ToWide(name);
    const auto isReserved = [](wchar_t c) {
        return c < L' ' || kReservedCharacters.find(c) != std::wstring_view::npos;
    };
    if (!HasName(wide) || std::ranges::any_of(wide, isReserved) || NamesDevice(wide)) return std::nullopt;
    return wide;
}

bool WriteFormFiles(std::string_view name, const TPageContent& page, const TFormDefinition& definition) {
    const std::optional<std::wstring> fileName = FormFileName(name);
    if (!fileName) return false;
    std::optional<TTransfer> transfer;
    if (page.IsStorable()) {
        transfer = PackPage(page);
        if (!transfer) return false;
    }

    const std::wstring stem = WidePath(FormFolder()) + *fileName;
    TFileReplacement record(stem + L".ini"), editView(stem + L"_edit.ini"), listView(stem + L"_list.ini");
    std::vector<TFileReplacement*> files = {&record, &editView, &listView};
    record.Write(BytesOfText(definition.record));
    editView.Write(BytesOfText(definition.editView));
    listView.Write(BytesOfText(definition.listView));
    std::optional<TFileReplacement> form;
    if (transfer) {
        TPGFileHeader header = {};
        form.emplace(stem + L".frm").Write(NewDocumentPage(header, transfer->View()));
        files.insert(files.begin(), &*form);
    }

    const bool written = std::ranges::all_of(files, &TFileReplacement::Finish) &&
                         std::ranges::all_of(files, &TFileReplacement::Commit);
    if (written && !form) RemoveFile(stem + L".frm");
    return written;
}
