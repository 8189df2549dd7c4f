/*
 * Keeps the state the hero windows share: the selected unit, its portrait and voice, the pending
 * attribute points and the custom-skill slots. SelOnlyID stores the selection, and Hero() turns
 * the stored only-id into a live unit on each use, so callers must handle null. The portrait is
 * created by ShowHeroPhotoModel, kept while the model resource stays the same, and dropped through
 * RemovePhoto. Badge questions go to the units in the fight list, with the bag's equipment read
 * once per question.
 */
#include "features/hero/HeroData.h"

#include <optional>

#include "character/CCharSkill.h"
#include "creatures/CPhotoPlayer.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/hero/HeroInfoCtrl.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameHeroPhotoMgr.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Answers null when the table has no instance, so callers test the row before reading it.
const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* table = CHeroTable::Instance();
    return table ? table->GetHeroPair(nHeroID) : nullptr;
}

// The equipment items of the main bag, for the badge checks.
std::optional<CPack::ItemList> BagEquipment() {
    // No role or no bag gives an empty optional, which the callers pass on as a null list.
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag ? bag->getItemListByType(eType_ZhuangBei) : std::nullopt;
}

}  // namespace

// ---- the selected unit ----

HeroData::HeroPtr HeroData::Hero() const {
    // Uses m_lHeroOnlyID, not m_lSelOnlyID. After SelOnlyID(0) the selection reads 0 while this
    // still finds the previous unit; after an unknown only-id both ways lead to none.
    if (m_lHeroOnlyID < 1 || !GameHeroMgr::HasInstance()) return nullptr;
    return GameHeroMgr::GetInstance().FindHero(m_lHeroOnlyID, false);
}

void HeroData::SelOnlyID(int64_t lOnlyID) {
    // The old unit's id must be read before m_lHeroOnlyID changes below, since Hero() would then
    // answer with the new unit.
    const HeroPtr old = Hero();
    const int32_t nOldID = old ? old->ID() : 0;
    m_lSelOnlyID = lOnlyID;
    if (lOnlyID >= 1) {
        const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lOnlyID, true);
        m_lHeroOnlyID = hero ? lOnlyID : 0;
        if (hero) {
            UpdateSingle(hero.get());
            // Without an old unit there is nothing to compare, so the portrait is left for
            // ShowHeroPhotoModel to judge.
            if (const auto photo = HeroPhoto(); nOldID > 0 && photo) {
                photo->m_nHeroID = hero->ID();
                const CHeroPair* oldRow = HeroRow(nOldID);
                const CHeroPair* newRow = HeroRow(hero->ID());
                if (oldRow && newRow && oldRow->m_nResID != newRow->m_nResID) RemovePhoto();
            }
            // Looked up again because RemovePhoto above may have dropped the portrait; one that
            // was kept starts the new unit at its default angles.
            if (const auto photo = HeroPhoto()) photo->ClearModelAngles();
            return;
        }
    }
    // Reached for an only-id below 1 and for a unit that was not found; in both cases the portrait
    // goes.
    RemovePhoto();
}

CSkillTrick* HeroData::CurSelTrick() const {
    const HeroPtr hero = Hero();
    CCharSkill* skill = hero ? hero->GetSkillByID(m_nCurSelSkillID) : nullptr;
    return skill && m_nCurSelTrickIndex >= 0 ? skill->GetTrickData(m_nCurSelTrickIndex) : nullptr;
}

namespace {

// The cell component sits on the parent of the selected object; an object at the root has no cell.
HeroInfoCtrl* CellOnParent(platform::GameObject& obj) {
    platform::Transform* parent = obj.transform().parent();
    return parent ? parent->gameObject().GetComponent<HeroInfoCtrl>() : nullptr;
}

}  // namespace

void HeroData::SetCurSelObj(const std::shared_ptr<platform::GameObject>& obj) {
    // The old cell is deselected before the new one is selected, so choosing the same object twice
    // leaves it highlighted. The other order would switch it off.
    if (const auto old = m_CurSelObj.lock())
        if (HeroInfoCtrl* cell = CellOnParent(*old)) cell->SetCurSelect(false);
    m_CurSelObj = obj;
    if (obj)
        if (HeroInfoCtrl* cell = CellOnParent(*obj)) cell->SetCurSelect(true);
}

int32_t HeroData::GetCustomMatCount() const {
    int32_t nCount = 0;
    for (const int64_t lOnlyID : m_lstCustomSkillMat)
        if (lOnlyID >= 1) ++nCount;
    return nCount;
}

void HeroData::UpdateSingle(CHero* pHero) const {
    if (!pHero) return;
    const std::optional<CPack::ItemList> equip = BagEquipment();
    const GameMainHomeLogic* home = Window<GameMainHomeLogic>();
    // True when there is no home window or its flag is clear; a set flag turns the genius part of
    // the badge check off.
    const bool bHeroGenius = !(home && home->m_bHeroGenius);
    pHero->IsCanShowTips(equip ? &*equip : nullptr, bHeroGenius);
}

void HeroData::ClearWineHouse() {
    m_bIsWineHouseHero = false;
    m_bIsFirstRewardHero = false;
    m_bIsCloseHeroDetail = false;
}

// ---- voice and portrait ----

void HeroData::PlayHeroSound(int64_t lOnlyID) {
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lOnlyID, true);
    // An unknown unit leaves the voice in progress alone, unlike a known unit without a voice,
    // which stops it.
    if (!hero) return;
    const CHeroPair* row = HeroRow(hero->ID());
    if (!row || row->m_nSoundID < 1) {
        ClearSound();
        return;
    }
    const int32_t handle = GameLogicManager::GetInstance().PlaySound(row->m_nSoundID, nullptr, false, 1.0f);
    // A handle of -1 becomes 0xFFFFFFFF, which is kNoSound, so ClearSound then has nothing to
    // stop.
    m_curSpeakHandler = static_cast<uint32_t>(handle);
}

void HeroData::ClearSound() {
    if (m_curSpeakHandler == kNoSound) return;
    SoundManager::GetInstance().StopSound(m_curSpeakHandler, false, false);
    // Forgetting the handle makes a second call do nothing.
    m_curSpeakHandler = kNoSound;
}

void HeroData::RemovePhoto() {
    // The weak handle is reset even when the photo manager no longer exists.
    if (const auto photo = m_pHeroPhoto.lock(); photo && GameHeroPhotoMgr::HasInstance())
        GameHeroPhotoMgr::GetInstance().RemovePhoto(photo);
    m_pHeroPhoto.reset();
}

void HeroData::ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& parent,
                                  const std::shared_ptr<platform::GameObject>& effect) {
    const HeroPtr hero = Hero();
    if (!hero) {
        RemovePhoto();
        return;
    }
    const int32_t nHeroID = hero->ID();
    if (const auto photo = HeroPhoto()) {
        const CHeroPair* row = HeroRow(nHeroID);
        if (row && row->m_nResID != photo->m_nResID) RemovePhoto();
        // This second lookup tells whether the portrait survived the resource check. A kept
        // portrait only takes the new hero id; parent and effect matter only when one is created.
        if (const auto kept = HeroPhoto()) {
            kept->m_nHeroID = nHeroID;
            return;
        }
    }
    const auto photo =
        GameHeroPhotoMgr::GetInstance().CreatePhoto(nHeroID, parent, effect, hero->OnlyID(), false, true, false);
    m_pHeroPhoto = photo;
    if (photo) photo->m_nHeroID = nHeroID;
}

void HeroData::ResetPhotoModelAngle() {
    if (const auto photo = HeroPhoto()) photo->ClearModelAngles();
}

void HeroData::UpdateHeroEffect() {
    const auto photo = HeroPhoto();
    CMainRole* role = GameMain::MainRole();
    if (photo && role && role->IsOpenSpeWeapon()) photo->UpdateSpeWeaponEffect();
}

void HeroData::DeleteSpeWeaponEffect() {
    if (const auto photo = HeroPhoto()) photo->DeleteSpeWeaponEffect();
}

// ---- badges and counts ----

bool HeroData::IsHaveOpeHero(bool bHeroGenius) const {
    const GameHeroMgr::HeroList* fighters = GameHeroMgr::GetInstance().FindHeroList(eHS_Fight);
    if (!fighters) return false;
    // This local must outlive the loop, because lstEquip points into it.
    const std::optional<CPack::ItemList> equip = BagEquipment();
    const CPack::ItemList* lstEquip = equip ? &*equip : nullptr;
    // Over a copy: a badge check may move a unit between the roster's lists.
    const GameHeroMgr::HeroList units = *fighters;
    for (const auto& hero : units)
        if (hero && hero->IsCanShowTips(lstEquip, bHeroGenius)) return true;
    return false;
}

bool HeroData::IsHaveOpeSkill() const {
    const GameHeroMgr::HeroList* fighters = GameHeroMgr::GetInstance().FindHeroList(eHS_Fight);
    if (!fighters) return false;
    const GameHeroMgr::HeroList units = *fighters;
    for (const auto& hero : units)
        if (hero && hero->IsHaveOpeSkill()) return true;
    return false;
}

bool HeroData::IsHaveTreasureCnt() const {
    // With a limit of 3 and 2 already counted, 1 is left and the answer is true; at 3 it is false.
    return CommonXML::Instance().m_nTreasureCount -
               GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_Treasure) >
           0;
}

// Needs an idle unit, at least one fighter and a free place under the limit for the main hero's
// level. With 3 fighters and a limit of 4 it answers true, with 4 fighters false.
bool HeroData::IsHaveFightHero() const {
    if (!GameMain::MainRole()) return false;
    const GameHeroMgr& roster = GameHeroMgr::GetInstance();
    const HeroPtr main = roster.GetMainHero();
    if (!main) return false;
    const GameHeroMgr::HeroList* normal = roster.FindHeroList(eHS_Normal);
    if (!normal || normal->empty()) return false;
    const GameHeroMgr::HeroList* fighters = roster.FindHeroList(eHS_Fight);
    if (!fighters || fighters->empty()) return false;
    return static_cast<int32_t>(fighters->size()) < CommonXML::Instance().GetMaxFightHero(main->GetLevel());
}

void HeroData::AddExp(int32_t nType, int32_t nExp) {
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // Types 1 and 2 use the selected only-id itself, type 4 the stored record, and the two differ
    // after SelOnlyID(0).
    switch (nType) {
        case 1: roster.AddStarExp(m_lSelOnlyID, nExp); break;
        case 2: roster.AddExp(m_lSelOnlyID, nExp, true); break;
        case 3:
            if (const HeroPtr main = roster.GetMainHero()) roster.AddExp(main->OnlyID(), nExp, false);
            break;
        case 4:
            if (const HeroPtr hero = Hero()) roster.AddExp(hero->OnlyID(), nExp, false);
            break;
        default: break;
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// ---- pending attribute points ----

bool HeroData::AddCurPoint(enumFightingLV1 eFightLV1, int32_t nAddPoint) {
    if (eFightLV1 < eFightingLV1_WuXin || eFightLV1 > eFightingLV1_JiMing) return false;
    int32_t nValue = 0;
    if (int32_t* entry = m_dicCurAddPoint.Find(eFightLV1)) {
        // True here means refused: nothing is pending to take back, and the entry stays as it was.
        if (nAddPoint < 0 && *entry < 1) return true;
        *entry += nAddPoint;
        nValue = *entry;
    } else {
        if (nAddPoint < 0) return true;
        m_dicCurAddPoint.Add(eFightLV1, nAddPoint);
        nValue = nAddPoint;
    }
    const HeroPtr hero = Hero();
    if (!hero) return false;
    // The points are already stored when this answers. With a base of 95, 5 pending and a limit of
    // 100, the sum 100 reaches the limit and the result is true.
    return hero->GetBaseAttribute(eFightLV1) + nValue >= hero->GetAddPointMax(eFightLV1);
}

int32_t HeroData::GetCurPoint(enumFightingLV1 eFightLV1) const {
    const int32_t* entry = m_dicCurAddPoint.Find(eFightLV1);
    return entry ? *entry : 0;
}

int32_t HeroData::GetCurAddPoint() const {
    int32_t nSum = 0;
    for (const auto& entry : m_dicCurAddPoint) nSum += entry.Value;
    return nSum;
}

int32_t HeroData::GetCurCanAddPoint() const {
    const HeroPtr hero = Hero();
    if (!hero) return 0;
    // With 5 free points and 3 pending, 2 remain; with more pending than free the result is held
    // at 0.
    const int32_t nLeft = hero->GetAddPoint() - GetCurAddPoint();
    return nLeft < 0 ? 0 : nLeft;
}

void HeroData::SetCustomSkillByIndex(int32_t nIndex, int64_t lOnlyID) {
    // ResetCustomSkill leaves the list empty, so it is padded with zeros before a slot is written.
    // An index outside 0 to 2 stores nothing.
    if (m_lstCustomSkillMat.size() < 3) m_lstCustomSkillMat.resize(3, 0);
    if (nIndex >= 0 && nIndex <= 2) m_lstCustomSkillMat[static_cast<size_t>(nIndex)] = lOnlyID;
}

int64_t HeroData::GetCustomSkillOnlyID(int32_t nIndex) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_lstCustomSkillMat.size()) return 0;
    return m_lstCustomSkillMat[static_cast<size_t>(nIndex)];
}

int32_t HeroData::GetCustomSkillMatIndex(int64_t lOnlyID) const {
    // 0 marks an empty slot, so searching for it would wrongly report an empty slot as a match.
    if (lOnlyID <= 0) return -1;
    for (size_t i = 0; i < m_lstCustomSkillMat.size(); ++i)
        if (m_lstCustomSkillMat[i] == lOnlyID) return static_cast<int32_t>(i);
    return -1;
}

int64_t HeroData::GetFirstCustomSkillID() const {
    int64_t lID = 0;
    // The loop does not stop at a hit, so a later slot overwrites an earlier one: 7, 0, 9 gives 9.
    for (const int64_t lSlot : m_lstCustomSkillMat)
        if (lSlot != 0) lID = lSlot;
    return lID;
}

// The one instantiation behind the extern template declaration in the header; without it the
// singleton's members would have no definition to link to.
template class StaticInstance<HeroData>;

}  // namespace tolvane
