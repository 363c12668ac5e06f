/*
 * Reads a server's entry from the Windows profile, cuts the program's path out of it and starts
 * that program. A missing field, a missing file or a failed start all end in false.
 */
#include "export/dde/server_launch.h"

#include "export/dde/dde_client.h"
#include "foundation/code_page.h"

namespace {

constexpr DWORD kMaxProfileValue = 512;
// WinExec succeeds only with a result above 31.
constexpr UINT kHighestWinExecError = 31;

bool LaunchFromProfile(const char* key, const char* defaultValue) {
    char value[kMaxProfileValue] = {};
    // The default takes effect when the key is absent. A longer entry is cut to 511 characters and
    // a terminating zero.
    GetProfileStringA("embedding", key, defaultValue, value, kMaxProfileValue);
    const std::optional<std::string> path = ExtractServerPath(value);
    // Unquoted, a path with a space would start whatever program its first word names.
    return path && WinExec(('"' + *path + '"').c_str(), SW_SHOWMINNOACTIVE) > kHighestWinExecError;
}

}  // namespace

bool LaunchDdeServer(std::string_view application) {
    if (EqualIgnoringCase(application, kWordProcessorApplication)) return LaunchWordProcessor();
    return EqualIgnoringCase(application, kSpreadsheetApplication) && LaunchSpreadsheet();
}

bool LaunchWordProcessor() {
    return LaunchFromProfile("WordDocument", "dummy,dummy,c:winwordwinword.exe,dummy");
}

bool LaunchSpreadsheet() {
    return LaunchFromProfile("ExcelWorksheet", "dummy,dummy,c:excelexcel.exe,dummy");
}

std::optional<std::string> ExtractServerPath(std::string_view profileValue) {
    std::string path;
    for (int field = 0; field < 3; ++field) {
        // Each field needs a comma behind it: "a,b,c.exe,d" yields c.exe, while "a,b,c.exe" yields
        // nothing.
        const size_t comma = profileValue.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        path = profileValue.substr(0, comma);
        profileValue.remove_prefix(comma + 1);
    }
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return path;
}
