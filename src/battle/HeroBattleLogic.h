#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The line-up window. So far what the quick fights use: its battle start
// and opening it.
class HeroBattleLogic : public StaticInstance<HeroBattleLogic> {
public:
    static HeroBattleLogic& Instance() { return GetInstance(); }

    // The battle button: a pending quick fight starts with the line-up.
    void TryBattle();
    void SetVisible(bool bShow) { m_bVisible = bShow; }
    bool IsVisible() const { return m_bVisible; }

private:
    bool m_bVisible = false;
};

}  // namespace tolvane
