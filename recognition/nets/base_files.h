// The two kinds of file that a knowledge base consists of: raw tables of a fixed size, and list files. Each
// is named by the data path and an extension. A missing file is no error.
#pragma once

#include "foundation/data_path.h"
#include "foundation/records/list_file.h"

/// The result for a raw table of the wrong length, which shares its number with a failed allocation.
constexpr ErrorWord kWrongTableLength{1};

/// The table changes only when its file was read whole.
ErrorWord LoadTable(ByteSpan table, std::string_view dataPath, std::string_view extension);
ErrorWord SaveTable(ByteView table, std::string_view dataPath, std::string_view extension);

template <class T>
ErrorWord LoadList(TAllocatedFile<T>& list, std::string_view dataPath, std::string_view extension) {
    list.Open(ChangeExtension(dataPath, extension));
    return list.Error();
}

/// Also fails, and writes nothing, when the list has lost a record while it was built.
template <class T>
ErrorWord SaveList(TAllocatedFile<T>& list, std::string_view dataPath, std::string_view extension) {
    if (list.Error() == ErrorWord::None) list.SaveAs(ChangeExtension(dataPath, extension));
    return list.Error();
}

/// Runs the steps in order, up to the first that fails.
template <class... Steps>
ErrorWord FirstError(const Steps&... steps) {
    ErrorWord error = ErrorWord::None;
    static_cast<void>((((error = steps()) == ErrorWord::None) && ...));
    return error;
}
