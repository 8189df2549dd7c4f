#include "ui/GameUIManager.h"

#include <algorithm>

#include "ui/Logic.h"

namespace tolvane {

bool GameUIManager::AddActiveUI(const std::shared_ptr<Logic>& logic) {
    if (!logic) return false;
    if (std::find(m_curActiveUI.begin(), m_curActiveUI.end(), logic) != m_curActiveUI.end()) return false;
    m_curActiveUI.push_back(logic);
    return true;
}

bool GameUIManager::RemoveActiveUI(const Logic* logic) {
    const auto it = std::find_if(m_curActiveUI.begin(), m_curActiveUI.end(),
                                 [logic](const std::shared_ptr<Logic>& l) { return l.get() == logic; });
    if (it == m_curActiveUI.end()) return false;
    m_curActiveUI.erase(it);
    return true;
}

bool GameUIManager::IsOpenOtherUI(const Logic* logic) const {
    const auto it = std::find_if(m_curActiveUI.begin(), m_curActiveUI.end(),
                                 [logic](const std::shared_ptr<Logic>& l) { return l.get() == logic; });
    if (it == m_curActiveUI.end()) return false;
    const auto i = static_cast<int64_t>(it - m_curActiveUI.begin());
    const auto n = static_cast<int64_t>(m_curActiveUI.size());
    const bool moneyBar = std::any_of(m_curActiveUI.begin(), m_curActiveUI.end(), [](const std::shared_ptr<Logic>& l) {
        return l->GetLogicType() == eAllUIs::eUI_CommonMoney;
    });
    return i < n - 1 - (moneyBar ? 1 : 0);
}

template class StaticInstance<GameUIManager>;

}  // namespace tolvane
