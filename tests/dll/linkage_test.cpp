// What the DLL offers to the loader, and what it asks of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// A file that cannot be opened gives no lines, so the callers must notice an empty result
// themselves.
std::vector<std::string> LinesOf(const std::string& sourceFile) {
    std::ifstream file(std::filesystem::path(u8"" PG_SOURCE_DIR) / sourceFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::set<std::string> ListedExports() {
    std::set<std::string> names;
    for (const std::string& line : LinesOf("cmake/exports.txt")) {
        std::istringstream columns(line);
        std::string name, argumentBytes, furtherName;
        // A line counts only if it has a name and a second column; a third column is one more name
        // for the export.
        if (line.starts_with('#') || !(columns >> name >> argumentBytes)) continue;
        names.insert(name);
        if (columns >> furtherName) names.insert(furtherName);
    }
    return names;
}

struct Linkage : testing::Test {
    template <class T>
    const T* At(DWORD address) const {
        // The handle of a loaded module is its base address, and the tables in it hold offsets
        // from there.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(library) + address);
    }

    template <class T>
    const T* Directory(int entry) const {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    // This only finds the DLL; it must already be loaded into the test program.
    const HMODULE library = GetModuleHandleA("pg_pane2.dll");
};

TEST_F(Linkage, ExportsTheListedNamesAndNoOthers) {
    const std::set<std::string> names = ListedExports();
    for (const std::string& name : names) EXPECT_TRUE(GetProcAddress(library, name.c_str())) << name;
    // All listed names were found above, so an equal count leaves no room for an unlisted one.
    EXPECT_EQ(Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfNames, names.size());
}

TEST_F(Linkage, ExportsEveryFunctionOfTheHeader) {
    size_t declared = 0;
    for (const std::string& line : LinesOf("include/pg_pane2.h")) {
        // npos is the largest value, so the smaller result is the one that was found, if either
        // was.
        const size_t convention = std::min(line.find(" WINAPI "), line.find(" CALLBACK "));
        if (convention == std::string::npos) continue;
        // In "int32_t WINAPI Foo(int a);" the convention is found at 7, the space after it at 14,
        // and the name runs from 15 to the bracket at 18.
        const size_t start = line.find(' ', convention + 1) + 1;
        const std::string name = line.substr(start, line.find('(', start) - start);
        EXPECT_TRUE(GetProcAddress(library, name.c_str())) << name;
        ++declared;
    }
    // Without this, a header that could not be read would pass.
    EXPECT_GT(declared, 0u);
}

TEST_F(Linkage, ImportsOnlyWindowsOwnLibraries) {
    const char* const own[] = {"kernel32.dll", "user32.dll", "gdi32.dll", "comdlg32.dll", "msvcrt.dll"};
    // The table has no count; an entry without a name ends it.
    for (auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
         ++import) {
        const char* name = At<char>(import->Name);
        // The case of a library's name varies, so it is ignored.
        EXPECT_TRUE(std::ranges::any_of(own, [&](const char* known) { return !lstrcmpiA(known, name); }))
            << name;
    }
}

}  // namespace
