#include "features/hero/HeroData.h"

#include <optional>

#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "tables/CItemTable.h"

namespace tolvane {

HeroData::HeroPtr HeroData::Hero() const {
    if (m_lHeroOnlyID < 1 || !GameHeroMgr::HasInstance()) return nullptr;
    return GameHeroMgr::GetInstance().FindHero(m_lHeroOnlyID, false);
}

void HeroData::SelOnlyID(int64_t lOnlyID) {
    m_lSelOnlyID = lOnlyID;
    if (lOnlyID < 1) return;
    m_lHeroOnlyID = GameHeroMgr::GetInstance().FindHero(lOnlyID, true) ? lOnlyID : 0;
}

void HeroData::SetCustomSkillByIndex(int32_t nIndex, int64_t lOnlyID) {
    if (m_lstCustomSkillMat.size() < 3) m_lstCustomSkillMat.resize(3, 0);
    if (nIndex >= 0 && nIndex <= 2) m_lstCustomSkillMat[static_cast<size_t>(nIndex)] = lOnlyID;
}

int64_t HeroData::GetCustomSkillOnlyID(int32_t nIndex) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_lstCustomSkillMat.size()) return 0;
    return m_lstCustomSkillMat[static_cast<size_t>(nIndex)];
}

int32_t HeroData::GetCustomSkillMatIndex(int64_t lOnlyID) const {
    if (lOnlyID <= 0) return -1;
    for (size_t i = 0; i < m_lstCustomSkillMat.size(); ++i)
        if (m_lstCustomSkillMat[i] == lOnlyID) return static_cast<int32_t>(i);
    return -1;
}

int64_t HeroData::GetFirstCustomSkillID() const {
    int64_t lID = 0;
    for (const int64_t lSlot : m_lstCustomSkillMat)
        if (lSlot != 0) lID = lSlot;
    return lID;
}

bool HeroData::IsHaveOpeHero(bool bHeroGenius) const {
    const GameHeroMgr::HeroList* fighters = GameHeroMgr::GetInstance().FindHeroList(eHS_Fight);
    if (!fighters) return false;
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    const std::optional<CPack::ItemList> equip = bag ? bag->getItemListByType(eType_ZhuangBei) : std::nullopt;
    const CPack::ItemList* lstEquip = equip ? &*equip : nullptr;
    for (const auto& hero : *fighters)
        if (hero && hero->IsCanShowTips(lstEquip, bHeroGenius)) return true;
    return false;
}

}  // namespace tolvane
