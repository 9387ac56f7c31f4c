#pragma once
#include <string>
#include <typeinfo>

namespace hueleaf {

// Class names as the game spells them: screens are registered and found by these texts, and
// singleton objects are named after them. Our own namespace is left out, so `hueleaf::HomeView`
// reads "HomeView"; any inner namespace stays part of the name.
class TypeKey {
public:
    // The class name of `type`, namespace included (without the game's own namespace).
    [[nodiscard]] static std::string FullName(const std::type_info& type);
    // The class name of `type` without any namespace.
    [[nodiscard]] static std::string SimpleName(const std::type_info& type);

    template <class T>
    [[nodiscard]] static const std::string& FullNameOf() {
        static const std::string name = FullName(typeid(T));
        return name;
    }
    template <class T>
    [[nodiscard]] static const std::string& SimpleNameOf() {
        static const std::string name = SimpleName(typeid(T));
        return name;
    }
};

}  // namespace hueleaf
