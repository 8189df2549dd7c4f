#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

class Logic;

// The open windows in the order they were opened, each at most once. The
// guide asks it whether a later window covers a given one.
class GameUIManager : public Singleton, public StaticInstance<GameUIManager> {
public:
    GameUIManager() : Singleton(false) {}

    // Called by Logic::SetVisible only.
    void OpenUI(const std::shared_ptr<Logic>& logic) { AddActiveUI(logic); }
    void CloseUI(const Logic* logic) { RemoveActiveUI(logic); }
    // False when the window is already in the list.
    bool AddActiveUI(const std::shared_ptr<Logic>& logic);
    bool RemoveActiveUI(const Logic* logic);
    // Whether a window opened after this one covers it; the money bar,
    // wherever it stands, covers nothing.
    bool IsOpenOtherUI(const Logic* logic) const;

    const std::vector<std::shared_ptr<Logic>>& ActiveUIs() const { return m_curActiveUI; }

private:
    std::vector<std::shared_ptr<Logic>> m_curActiveUI;
};

extern template class StaticInstance<GameUIManager>;

}  // namespace tolvane
