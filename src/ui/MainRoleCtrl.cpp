#include "ui/MainRoleCtrl.h"

#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/CHeroTable.h"

namespace tolvane {

namespace {

const CHeroPair* MainHeroRow(const CMainRole& role) {
    if (role.m_nMainHeroTableID == 0) return nullptr;
    const CHeroTable* table = CHeroTable::Instance();
    return table ? table->GetHeroPair(role.m_nMainHeroTableID) : nullptr;
}

}  // namespace

void MainRoleCtrl::OnFrame(float deltaTime) {
    (void)deltaTime;
    const auto& role = GameMain::m_GameMainPlayer;
    if (!role || !hasGameObject()) return;
    if (auto* label = gameObject().GetComponent<platform::UILabel>()) {
        if (!role->m_strRoleName.empty()) {
            label->text = role->m_strRoleName;
        } else {
            const CHeroPair* row = MainHeroRow(*role);
            label->text = row ? row->m_strName : std::string();
        }
        return;
    }
    if (auto* sprite = gameObject().GetComponent<platform::UISprite>()) {
        const CHeroPair* row = MainHeroRow(*role);
        sprite->spriteName = row ? row->m_strSmallIconName : std::string();
    }
}

}  // namespace tolvane
