/*
 * Turns a type's mangled runtime name into the short class name used in log lines, by demangling
 * it and then peeling off leading namespaces.
 */
#include "net/MsgClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tolvane {

std::string MsgClassName(const std::type_info& type) {
    int status = 0;
    // The demangler returns memory from malloc, so the pointer must release it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces say nothing in a log line; the class's own name does.
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const std::string_view prefix :
             {std::string_view("tolvane::"), std::string_view("(anonymous namespace)::"), std::string_view("test::")}) {
            if (name.starts_with(prefix)) {
                name.erase(0, prefix.size());
                stripped = true;
            }
        }
    }
    return name;
}

}  // namespace tolvane
