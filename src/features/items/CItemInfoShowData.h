#pragma once

namespace tolvane {

// How the item info window shows its current item.
class CItemInfoShowData {
public:
    // An item template built from an id, not an owned item.
    bool bTmpItem = false;
    // The detail text scrolls back to its start when shown.
    bool bReset = true;
    // The icon shows the owned count.
    bool bShowBagCount = false;

    void Clear() {
        bReset = true;
        bShowBagCount = false;
    }
};

}  // namespace tolvane
