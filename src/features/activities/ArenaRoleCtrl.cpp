/*
 * Fills one arena card from a ranking entry and keeps its live portrait in step. InitArenaRoleInfo
 * drives the work: it clears the card when the ranking changes, lets CheckResData work out name,
 * level, model and weapon, writes the labels and then calls ShowPhotoModel. The portrait belongs
 * to GameCommonPhotoMgr and the card holds only a weak pointer, so a card has to remove its
 * portrait explicitly, on replacement and in the destructor.
 */
#include "features/activities/ArenaRoleCtrl.h"

#include <string>

#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/Utf16Text.h"
#include "creatures/CPhotoCommon.h"
#include "creatures/PhotoStageIndex.h"
#include "features/activities/ActivityWidgets.h"
#include "messages/ArenaRecords.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CStringTable.h"
#include "tables/eString_EnumType.h"
#include "world/GameCommonPhotoMgr.h"

namespace tolvane {

namespace {

// Every ASCII character but a last one is followed by a space, so Latin
// names spread out beside the wider CJK ones.
std::string SpreadName(const std::string& strName) {
    // Working on UTF-16 units keeps multi-byte characters whole. "Bob" becomes "B o b", while
    // units above 127, surrogate halves included, get no space after them.
    const std::u16string units = Utf8ToUtf16(strName);
    std::u16string spread;
    for (std::size_t i = 0; i < units.size(); ++i) {
        spread.push_back(units[i]);
        if (units[i] <= 127 && i + 1 < units.size()) spread.push_back(u' ');
    }
    return Utf16ToUtf8(spread);
}

}  // namespace

// The parts are found by name, so these strings have to match the child names in the card's
// layout.
ArenaRoleCtrl& ArenaRoleCtrl::Attach(platform::GameObject& obj) {
    ArenaRoleCtrl& ctrl = obj.AddComponent<ArenaRoleCtrl>();
    ctrl.m_Sprite_Sel = platform::FindDirectChild(obj, "Sprite_Sel");
    ctrl.m_Sprite_Pic = platform::FindDirectChild(obj, "Sprite_Pic");
    ctrl.m_Sprite_Rank = platform::FindDirectChild(obj, "Sprite_Rank");
    ctrl.m_Label_Name = platform::FindDirectChild(obj, "Label_Name");
    ctrl.m_Label_Lv = platform::FindDirectChild(obj, "Label_Lv");
    ctrl.m_Label_Rank = platform::FindDirectChild(obj, "Label_Rank");
    ctrl.m_Button_Fight = platform::FindDirectChild(obj, "Button_Fight");
    ctrl.m_Button_Look = platform::FindDirectChild(obj, "Button_Look");
    return ctrl;
}

ArenaRoleCtrl::~ArenaRoleCtrl() { DropPhoto(); }

// The weak pointer is reset first, so the card no longer refers to a portrait that is being
// removed. The manager is asked for only while it exists, since a card may be destroyed after it.
void ArenaRoleCtrl::DropPhoto() {
    const auto photo = m_pPhoto.lock();
    m_pPhoto.reset();
    if (photo && GameCommonPhotoMgr::HasInstance()) GameCommonPhotoMgr::GetInstance().RemovePhoto(photo);
}

// The portrait and m_nModelResID are left alone on purpose: ShowPhotoModel compares them with the
// new resource to decide whether the model on show can stay.
void ArenaRoleCtrl::Clear() {
    m_nResID = 0;
    m_nIndex = 0;
    m_nRanking = 0;
    m_lDBID = 0;
    m_fModelScale = 1.0f;
    m_nLevel = 0;
    m_strName.clear();
}

void ArenaRoleCtrl::InitArenaRoleInfo(int32_t nIndex, const SArenaDataServer* pData, bool bCanFight) {
    m_nIndex = nIndex;
    m_bCanFight = bCanFight;
    // No entry counts as ranking 0, so a card that showed ranking 4 is cleared by the next line.
    const int32_t nRanking = pData ? pData->sDataBase.nRanking : 0;
    if (nRanking != m_nRanking) Clear();
    // Set again because Clear may just have put it back to 0.
    m_nIndex = nIndex;
    m_nRanking = nRanking;
    // Has to run before the labels and the portrait, which use the name, level, model, scale and
    // weapon it stores in the card.
    const int32_t nUnitID = CheckResData(pData);
    activities::SetText(m_Label_Rank, std::to_string(m_nRanking));
    // The three medals have sprites of their own; ranking 2 gives "pk_top2".
    if (m_nRanking <= 3)
        if (auto* sprite = m_Sprite_Rank ? m_Sprite_Rank->GetComponent<platform::UISprite>() : nullptr)
            sprite->spriteName = kTopPic + std::to_string(m_nRanking);
    activities::SetText(m_Label_Name, m_strName);
    activities::SetText(m_Label_Lv,
                        FormatComposite(common_net::Text(eEnumType_SpeWeaponNameInfo), {m_nLevel, std::string()}));
    ShowPhotoModel(nUnitID, m_nResID, m_fModelScale, m_nWeaponResID);
    if (m_Button_Look) m_Button_Look->SetActive(!m_bMonster);
    if (m_Button_Fight) m_Button_Fight->SetActive(m_bCanFight);
}

// The return value is only the unit's id; the rest of the result is left in the card's fields.
// Name, level and character id are read before the table lookups, so they are set even when a
// missing row ends the method with 0.
int32_t ArenaRoleCtrl::CheckResData(const SArenaDataServer* pData) {
    if (!pData) return 0;
    m_nLevel = pData->sDataBase.nLevel;
    m_lDBID = pData->sDataBase.nDBID;
    m_bMonster = pData->bMonster;
    m_strName = SpreadName(pData->sDataBase.szCharName);
    const CArenaTable* arena = CArenaTable::Instance();
    const CArenaPair* row = arena ? arena->GetArenaPair(pData->sDataBase.nRanking) : nullptr;
    if (!row) return 0;
    if (m_bMonster) {
        // For a monster the table's level replaces the one just taken from the entry.
        m_nLevel = row->m_nDefMonsterLv;
        const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
        // The arena row names a map point by m_nHardLevel, and the first monster listed there is
        // the one portrayed.
        const CSceneMapPointPair* point = points ? points->GetSceneMapPointPair(row->m_nHardLevel) : nullptr;
        if (!point || point->m_lstMonsterID.empty()) return 0;
        const int32_t nMonsterID = point->m_lstMonsterID.front();
        const CMonsterTable* monsters = CMonsterTable::Instance();
        if (const CMonsterPair* monster = monsters ? monsters->GetMonsterPair(nMonsterID) : nullptr) {
            m_nResID = monster->m_nResID;
            m_fModelScale = row->m_fMonsterScaleRate;
            m_nWeaponResID = monster->m_nEquipResID;
        }
        return nMonsterID;
    }
    int32_t nHeroID = 0;
    const SArenaHeroInfo* pLead = nullptr;
    // Stops at the first hero with a positive id: slots holding 0, 0, 12 and 15 give 12. pLead
    // moves along with the id, so the weapon looked up later belongs to the same hero.
    for (const auto& slot : pData->sHeros.sHeroData) {
        if (!slot) continue;
        nHeroID = slot->nHeroID;
        pLead = &*slot;
        if (nHeroID > 0) break;
    }
    if (!pLead || nHeroID <= 0) return nHeroID;
    const CHeroTable* heroes = CHeroTable::Instance();
    if (const CHeroPair* hero = heroes ? heroes->GetHeroPair(nHeroID) : nullptr) {
        m_nResID = hero->m_nResID;
        m_fModelScale = row->m_fPlayerScaleRate;
        const CEquipTable* equips = CEquipTable::Instance();
        // A weapon id of 0 or less skips the lookup and leaves weapon null.
        const CEquipPair* weapon = equips && pLead->nWeaponID > 0 ? equips->GetEquipPair(pLead->nWeaponID) : nullptr;
        if (weapon && weapon->m_nResID > 0) m_nWeaponResID = weapon->m_nResID;
    }
    return nHeroID;
}

void ArenaRoleCtrl::ShowPhotoModel(int32_t nID, int32_t nResID, float fScale, int32_t nWeaponResID) {
    // The same resource needs no new portrait; only its turn is reset. If the portrait is gone,
    // the lock fails and it is built again even for an unchanged resource.
    if (const auto photo = m_pPhoto.lock(); photo && nResID == m_nModelResID) {
        photo->ClearModelAngles();
        return;
    }
    DropPhoto();
    if (nResID > 0 && m_Sprite_Pic) {
        m_pPhoto = GameCommonPhotoMgr::GetInstance().CreatePhoto(nID, m_Sprite_Pic->shared_from_this(),
                                                                 static_cast<uint64_t>(nID), nResID, nWeaponResID,
                                                                 false, fScale, false);
    }
    // Recorded for 0 as well, so it matches what the card shows once a portrait has been dropped.
    m_nModelResID = nResID;
    if (const auto photo = m_pPhoto.lock()) photo->ClearModelAngles();
}

void ArenaRoleCtrl::Update() {
    // The portrait can be removed from outside the card, so the weak pointer is locked anew on
    // each update.
    if (const auto photo = m_pPhoto.lock()) photo->CheckLayer();
}

}  // namespace tolvane
