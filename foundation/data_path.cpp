#include "foundation/data_path.h"

TPathParts SplitPath(std::string_view path) {
    const std::string_view prefix = path.substr(0, path.find('.'));
    const size_t backslash = prefix.rfind('\\');
    const size_t nameStart = backslash == std::string_view::npos ? 0 : backslash + 1;
    return {prefix.substr(0, nameStart), prefix.substr(nameStart), path.substr(prefix.size())};
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    const TPathParts parts = SplitPath(path);
    return std::string(parts.directory).append(parts.name).append(extension);
}
