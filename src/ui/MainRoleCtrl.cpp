/*
 * Writes the main role's current name or icon into the widget on its own object each frame,
 * falling back on the roster's main hero and the hero table when the role has no name.
 */
#include "ui/MainRoleCtrl.h"

#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"

namespace tolvane {

namespace {

// The hero-table row of the roster's main hero; none without one.
const CHeroPair* MainHeroRow() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    // An ID of 0 counts as no hero. A missing table also gives null, which OnFrame turns into an
    // empty text or sprite name.
    if (!hero || hero->ID() == 0) return nullptr;
    const CHeroTable* table = CHeroTable::Instance();
    return table ? table->GetHeroPair(hero->ID()) : nullptr;
}

}  // namespace

void MainRoleCtrl::OnFrame(float deltaTime) {
    (void)deltaTime;
    CMainRole* const role = GameMain::MainRole();
    if (!role || !hasGameObject()) return;
    if (auto* label = gameObject().GetComponent<platform::UILabel>()) {
        if (!role->Name().empty()) {
            label->text = role->Name();
        } else {
            const CHeroPair* row = MainHeroRow();
            label->text = row ? row->m_strName : std::string();
        }
        return;
    }
    if (auto* sprite = gameObject().GetComponent<platform::UISprite>()) {
        const CHeroPair* row = MainHeroRow();
        sprite->spriteName = row ? row->m_strSmallIconName : std::string();
    }
}

}  // namespace tolvane
