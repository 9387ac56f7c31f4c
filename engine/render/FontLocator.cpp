/*
 * Yields the path of a font file for the regular or bold face, in one of two builds: under
 * Emscripten it tests a fixed path, elsewhere it asks fontconfig for the preferred family and then
 * for a generic one. Both return a path only if a regular file was found there, and write the
 * error text only on failure.
 */
#include "engine/render/FontLocator.h"

#include <system_error>

#ifdef __EMSCRIPTEN__

namespace hueleaf {

// The browser build has no fontconfig: the game's fonts are preloaded at the paths Debian's font
// packages use (the web link's --preload-file lines).
std::optional<std::filesystem::path> FontLocator::Find(bool bold, std::string& error) {
    const std::filesystem::path path = bold ? "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
                                            : "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    // The error_code overload reports trouble as false instead of throwing, so an unreadable path
    // is treated like a missing one.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) return path;
    error = "No font: " + path.string() + " is missing from the page's data";
    return std::nullopt;
}

}  // namespace hueleaf

#else

#include <fontconfig/fontconfig.h>

#include <memory>

namespace hueleaf {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigHandle = std::unique_ptr<FcConfig, ConfigDeleter>;

// fontconfig answers with the nearest font it has, so the file may belong to another family than
// the one requested.
std::optional<std::filesystem::path> Match(FcConfig* config, const std::string& request) {
    PatternHandle pattern(FcNameParse(reinterpret_cast<const FcChar8*>(request.c_str())));
    if (!pattern) return std::nullopt;
    // Both substitutions must precede FcFontMatch: the first applies the configuration's rules,
    // the second fills in properties still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternHandle match(FcFontMatch(config, pattern.get(), &result));
    if (!match) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
    // The string belongs to the matched pattern, so it is copied into a path before the handle
    // frees it.
    std::filesystem::path path(reinterpret_cast<const char*>(file));
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::filesystem::path> FontLocator::Find(bool bold, std::string& error) {
    // A configuration of our own, freed after the look-up: the game asks twice per run and keeps
    // no fontconfig state alive afterwards.
    ConfigHandle config(FcInitLoadConfigAndFonts());
    if (!config) {
        error = "No font: fontconfig could not load its configuration";
        return std::nullopt;
    }
    const std::string style = bold ? ":weight=bold" : ":weight=regular";
    // The first request, such as "Comfortaa:weight=bold", wins if it yields an existing file; the
    // generic family is tried only when it does not.
    for (const char* family : {kPreferredFamily, "sans-serif"})
        if (auto path = Match(config.get(), std::string(family) + style)) return path;
    error = "No font: fontconfig knows no usable font file; install a font package such as "
            "fonts-dejavu-core (labels are not drawn until then)";
    return std::nullopt;
}

}  // namespace hueleaf

#endif
