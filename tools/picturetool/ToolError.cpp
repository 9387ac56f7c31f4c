/*
 * Joins file, optional element and problem with colons into the text what() returns, which main
 * prints after "picturetool: ".
 */
#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

ToolError::ToolError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}

ToolError::ToolError(const std::string& file, const std::string& element, const std::string& problem)
    : std::runtime_error(file + ": " + element + ": " + problem) {}

}  // namespace hueleaf::tools
