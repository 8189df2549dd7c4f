#pragma once

#include <string>

namespace tolvane::platform {

// A shader as materials name it. The stand-in draws nothing, so a shader is
// its name; templates hand lists of them to the components that switch
// materials between variants.
struct Shader {
    std::string name;
};

}  // namespace tolvane::platform
