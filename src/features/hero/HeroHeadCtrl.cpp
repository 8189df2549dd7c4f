#include "features/hero/HeroHeadCtrl.h"

#include <string>

#include "platform/UIWidgets.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

platform::UISprite* ChildSprite(platform::GameObject& obj, const char* name) {
    platform::Transform* child = obj.transform().Find(name);
    return child ? child->gameObject().GetComponent<platform::UISprite>() : nullptr;
}

}  // namespace

void HeroHeadCtrl::InitHeroHead(int32_t nHeroID, int32_t nQuality) {
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    if (!row) return ClearHeroHead();
    m_nHeroID = nHeroID;
    m_nMonsterID = 0;
    Draw(row->m_strSmallIconName, nQuality);
}

void HeroHeadCtrl::InitMonsterHead(int32_t nMonsterID, int32_t nQuality) {
    const CMonsterTable* monsters = CMonsterTable::Instance();
    const CMonsterPair* row = monsters ? monsters->GetMonsterPair(nMonsterID) : nullptr;
    if (!row) return ClearHeroHead();
    m_nHeroID = 0;
    m_nMonsterID = nMonsterID;
    Draw(row->m_strIcon, nQuality);
}

void HeroHeadCtrl::ClearHeroHead() {
    m_nHeroID = 0;
    m_nMonsterID = 0;
    m_nQuality = 0;
    if (!hasGameObject()) return;
    platform::UISprite* icon = ChildSprite(gameObject(), "Item_Icon");
    if (!icon) icon = gameObject().GetComponent<platform::UISprite>();
    if (icon) icon->spriteName.clear();
    if (platform::UISprite* frame = ChildSprite(gameObject(), "Item_Quality")) frame->gameObject().SetActive(false);
}

void HeroHeadCtrl::Draw(const std::string& strIcon, int32_t nQuality) {
    m_nQuality = nQuality;
    if (!hasGameObject()) return;
    platform::UISprite* icon = ChildSprite(gameObject(), "Item_Icon");
    if (!icon) icon = gameObject().GetComponent<platform::UISprite>();
    if (icon) icon->spriteName = strIcon;
    if (platform::UISprite* frame = ChildSprite(gameObject(), "Item_Quality")) {
        frame->spriteName = UICommon::GetIconQualityName(nQuality);
        frame->gameObject().SetActive(true);
    }
}

}  // namespace tolvane
