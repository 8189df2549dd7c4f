#pragma once

#include <string>

#include "core/Singleton.h"

namespace tolvane {

// The notice board: the server's notice text and the group number the
// data-error box shows.
class BullLogic : public StaticInstance<BullLogic> {
public:
    static BullLogic& Instance() { return GetInstance(); }

    // Stores the notice; a non-empty one asks to be shown.
    void SetBull(const std::string& strText) {
        m_strBull = strText;
        if (!strText.empty()) m_bNeedShow = true;
    }

    std::string m_strBull;
    bool m_bNeedShow = false;
    std::string m_strGroupNubmer;
};

}  // namespace tolvane
