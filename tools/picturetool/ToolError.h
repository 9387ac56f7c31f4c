#pragma once
#include <stdexcept>
#include <string>

namespace hueleaf::tools {

// Something in an input file the tool cannot use. The message names the file and, where there is
// one, the element, so an artist can go straight to it.
class ToolError : public std::runtime_error {
public:
    ToolError(const std::string& file, const std::string& problem);
    ToolError(const std::string& file, const std::string& element, const std::string& problem);
};

}  // namespace hueleaf::tools
