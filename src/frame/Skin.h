#pragma once

namespace tolvane {

// The alternate UI skin. So far only the boot object's switch that keeps it
// off whatever the server asks.
class Skin {
public:
    static inline bool bIgnoreSkin = false;

    static void Reset() { bIgnoreSkin = false; }
};

}  // namespace tolvane
