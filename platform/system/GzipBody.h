#pragma once
#include <optional>
#include <string>

namespace hueleaf {

// A request body in the gzip format (RFC 1952), as `Content-Encoding: gzip` announces it.
class GzipBody {
public:
    // None when zlib fails (the body is then sent as it is).
    [[nodiscard]] static std::optional<std::string> Compress(const std::string& body);
};

}  // namespace hueleaf
