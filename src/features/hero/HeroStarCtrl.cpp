/*
 * Shows a hero's star level by switching a row of toggles, which Awake finds by child name,
 * counting from Star1.
 */
#include "features/hero/HeroStarCtrl.h"

#include <string>

#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"

namespace tolvane {

void HeroStarCtrl::Awake() {
    if (!hasGameObject()) return;
    for (int32_t k = 0; k < kStars; ++k)
        m_lstStar[static_cast<std::size_t>(k)] =
            platform::FindDirectChildShared(gameObject(), "Star" + std::to_string(k + 1));
    m_Label_text = platform::FindDirectChildShared(gameObject(), "Label_text");
}

void HeroStarCtrl::UpDateStar(int32_t nStar) {
    for (int32_t k = 0; k < kStars; ++k)
        if (auto* star = hero_cells::Widget<platform::UIToggle>(m_lstStar[static_cast<std::size_t>(k)]))
            star->Set(nStar >= k + 1, false);
}

void HeroStarCtrl::UpDateStar(const CHero& hero) { UpDateStar(hero.GetStarLevel()); }

}  // namespace tolvane
