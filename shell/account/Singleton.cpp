/*
 * Remembers ended singleton types by address, and derives a scene object's name from its C++ type.
 */
#include "shell/account/Singleton.hpp"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace bg {

bool EndedSingletons::Has(const void* type) const {
    return std::find(types_.begin(), types_.end(), type) != types_.end();
}

void EndedSingletons::Add(const void* type) {
    // Adding a type again, as when a second instance ends, changes nothing.
    if (!Has(type)) types_.push_back(type);
}

std::string SingletonObjectName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "bg::HttpDataManager" names its object "HttpDataManager".
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace bg
