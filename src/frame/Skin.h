#pragma once

namespace tolvane {

// The alternate UI skin. So far only the boot object's switch that keeps it
// off whatever the server asks.
class Skin {
public:
    // Defined in the .cpp, so that every user links the reset with it.
    static bool bIgnoreSkin;

    static void Reset() { bIgnoreSkin = false; }
};

}  // namespace tolvane
