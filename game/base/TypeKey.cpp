/*
 * Turns the compiler's type names into readable class names; the simple name is cut from the full
 * one, so both share the same demangling and the same fallback to the raw name.
 */
#include "game/base/TypeKey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hueleaf {

namespace {
constexpr std::string_view kOwnNamespace = "hueleaf::";
}

std::string TypeKey::FullName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner has to release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    if (name.starts_with(kOwnNamespace)) name.erase(0, kOwnNamespace.size());
    return name;
}

std::string TypeKey::SimpleName(const std::type_info& type) {
    std::string name = FullName(type);
    // Template arguments may hold "::" too; the simple name is the part before them.
    const auto templateStart = name.find('<');
    // The search runs leftwards from '<': `a::B<c::D>` gives "B", not "D>". Without a '<' the
    // start is npos and the whole name is searched.
    const auto separator = name.rfind("::", templateStart);
    if (separator != std::string::npos) name.erase(0, separator + 2);
    return name;
}

}  // namespace hueleaf
