// How the knowledge-base files are named from the host's data path: it is cut at its first dot, also when
// that dot stands in the name of a folder. Hosts rely on this.
#pragma once

#include <string>
#include <string_view>

/// Views into the path that was split; joined in this order they give it back.
struct TPathParts {
    std::string_view directory;  ///< With its last backslash.
    std::string_view name;
    std::string_view extension;  ///< From the first dot on.
};

TPathParts SplitPath(std::string_view path);

/// The path up to its first dot, then the extension (which brings its own dot).
std::string ChangeExtension(std::string_view path, std::string_view extension);
