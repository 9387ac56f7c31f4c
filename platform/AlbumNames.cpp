/*
 * Checks album and file names before they become path components and builds numbered alternatives
 * for a clash, working on the text alone without looking at the disk.
 */
#include "platform/AlbumNames.h"

#include <algorithm>
#include <cctype>

namespace hueleaf {

bool AlbumNames::IsPlainName(const std::string& name, std::string& reason) {
    if (name.empty() || name == "." || name == "..") {
        reason = "\"" + name + "\" is not a name";
        return false;
    }
    // Where char is signed, bytes above 0x7F are negative and would count as below 0x20, so
    // without the cast a UTF-8 name with accents would be refused.
    const bool bad = std::any_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
    if (bad) {
        reason = "\"" + name + "\" has a path separator or a control character";
        return false;
    }
    return true;
}

bool AlbumNames::IsPng(const std::string& fileName) {
    if (fileName.size() < 4) return false;
    std::string tail = fileName.substr(fileName.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".png";
}

std::string AlbumNames::Candidate(const std::string& fileName, int attempt) {
    if (attempt == 0) return fileName;
    const std::size_t dot = fileName.rfind('.');
    // The last dot splits the name, so "a.b.png" at attempt 2 gives "a.b-2.png"; a leading dot
    // starts no extension, so ".png" at attempt 1 gives ".png-1".
    const std::string stem = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? "" : fileName.substr(dot);
    return stem + "-" + std::to_string(attempt) + extension;
}

bool AlbumNames::Accepts(const std::string& albumName, const std::string& fileName, std::string& reason) {
    // Stops at the first failure, so `reason` speaks of the album name before the file name.
    if (!IsPlainName(albumName, reason) || !IsPlainName(fileName, reason)) return false;
    if (!IsPng(fileName)) {
        reason = "\"" + fileName + "\" does not end in .png, the only format saved";
        return false;
    }
    return true;
}

}  // namespace hueleaf
