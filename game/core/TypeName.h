#pragma once
// Class names as the game shows and logs them.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace game {

/// Readable class name of T without its namespaces ("RandomNumber").
template <class T> std::string ShortTypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : typeid(T).name();
    std::free(demangled);
    auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace game
