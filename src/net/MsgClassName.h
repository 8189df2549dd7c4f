#pragma once

#include <string>
#include <typeinfo>

namespace tolvane {

// The name of a message class as log lines give it: the class's own name,
// without the namespace ("MsgPingMsg").
std::string MsgClassName(const std::type_info& type);

template <class T>
std::string MsgClassName() {
    return MsgClassName(typeid(T));
}

}  // namespace tolvane
