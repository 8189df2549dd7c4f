// The hero unit's learned skills and selection slots: lookups, how many
// skills of a type it may hold, learning from a skill book and forgetting.

#include <algorithm>

#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CHeroTips.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"

namespace tolvane {

namespace {

// Stands for "no slot" in the index lookups and must differ from every real slot index, because
// IsSelSkill reads it as not selected.
constexpr int32_t kNoSlot = 5;
// Slots 0 to 2 take the WaiGong skills. The searches for an empty slot and for the child type stop
// at this bound.
constexpr int32_t kWaiGongSlots = 3;

const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

const CCustomSkill* CustomSkill(int64_t lSkillID) { return GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID); }

// The skill's type from its custom record or table row; -1 without either.
int32_t SkillTypeOf(int64_t lSkillID) {
    // The answer -1 is handled differently by the callers: IsCanDeleteSkill refuses, while
    // AddSkill files the skill under type 0.
    if (const CCustomSkill* custom = CustomSkill(lSkillID)) return custom->nSkillType;
    if (const CSkillPair* row = SkillRow(lSkillID)) return CSkillTable::GetType(row->m_strType);
    return -1;
}

// A type without a list counts as 0, so callers need no null test.
int32_t CountOfType(const HeroInfo& info, int32_t nType) {
    const HeroInfo::SkillList* list = info.GetSkillLstByType(static_cast<eSkill_Type>(nType));
    return list ? static_cast<int32_t>(list->size()) : 0;
}

// A cost below 1 passes whatever the role has. That includes the -1 for an unknown skill, so both
// learning checks make sure the record exists first.
bool EnoughLiLian(const CMainRole& role, int32_t nNeed) { return nNeed < 1 || role.GetLiLianExp() >= nNeed; }

}  // namespace

// ---- lookups ----

int32_t CHero::GetSkillMaxLevel(int64_t lSkillID, bool bShow) const {
    (void)bShow;
    const CCharSkill* skill = GetSkillByID(lSkillID);
    // A skill that is not held has a maximum of 0, which makes IsCanLevelUpSkill refuse it.
    return skill ? skill->GetSkillMaxLv() : 0;
}

int32_t CHero::GetSkillBigLv(int64_t lSkillID, bool bShow) const {
    (void)bShow;
    const CCharSkill* skill = GetSkillByID(lSkillID);
    // The 0 tells a skill that is not held from a real one, since GetBigLv itself gives at least
    // 1.
    return skill ? GameHeroMgr::GetBigLv(skill->GetSkillLv()) : 0;
}

bool CHero::HaveThisCustomSkill(int64_t lOnlyID) const {
    // The flag is tested along with the ID because AddSkill fills n64SkillOnlyID only for custom
    // skills.
    return std::any_of(m_HeroInfo.m_lstSkillID.begin(), m_HeroInfo.m_lstSkillID.end(),
                       [lOnlyID](const auto& s) { return s && s->bCustomSkill && s->n64SkillOnlyID == lOnlyID; });
}

int32_t CHero::GetCustomSkillLevel(int64_t lOnlyID) const {
    for (const auto& skill : m_HeroInfo.m_lstSkillID)
        if (skill && skill->bCustomSkill && skill->n64SkillOnlyID == lOnlyID) return skill->GetSkillLv();
    return 0;
}

bool CHero::IsSelSkill(int64_t lSkillID) const { return GetSelSkillIndex(lSkillID) != kNoSlot; }

int32_t CHero::GetSelSkillIndex(int64_t lSkillID) const {
    // Slots are searched from the front and the first match wins. An ID of 0 would match an empty
    // slot that holds 0, so callers should pass a real skill ID.
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (GetSelSkill(slot) == lSkillID) return slot;
    return kNoSlot;
}

int32_t CHero::GetEmptySkillIndex() const {
    // A slot counts as empty when its value is below 1. Slots after the first three are not
    // offered, even if they are free.
    for (int32_t slot = 0; slot < kWaiGongSlots; ++slot)
        if (GetSelSkill(slot) < 1) return slot;
    return kNoSlot;
}

int32_t CHero::GetWaiGongSelSkillCount() const {
    int32_t count = 0;
    for (int32_t slot = 0; slot < kWaiGongSlots; ++slot)
        if (GetSelSkill(slot) > 0) ++count;
    return count;
}

int32_t CHero::GetSelSkillCount() const {
    // Counts over all slots, unlike GetWaiGongSelSkillCount, which stops after the third.
    return static_cast<int32_t>(
        std::count_if(m_HeroInfo.m_vSelSkill.begin(), m_HeroInfo.m_vSelSkill.end(), [](int64_t id) { return id > 0; }));
}

int32_t CHero::GetSelSkillMaxLevel() const {
    // The search covers the learned skills, whether or not they sit in a slot. Starting at 1 means
    // that a hero without skills still gives 1.
    int32_t best = 1;
    for (const auto& skill : m_HeroInfo.m_lstSkillID)
        if (skill && skill->GetSkillID() > 0) best = std::max<int32_t>(best, skill->GetSkillLv());
    return best;
}

int32_t CHero::GetSelSkillChildType() const {
    for (int32_t slot = 0; slot < kWaiGongSlots; ++slot) {
        const int64_t id = GetSelSkill(slot);
        // The first filled slot whose skill has a record decides. A slot with an unknown skill is
        // passed over, and 0 is the answer when none is left.
        if (id <= 0) continue;
        if (const CCustomSkill* custom = CustomSkill(id)) return custom->nChildType;
        if (const CSkillPair* row = SkillRow(id)) return CSkillTable::GetChildType(row->m_strChildType);
    }
    return 0;
}

bool CHero::IsUnLockSkillIndex(int32_t nType) const {
    // Only indexes 1 and 2 can be locked; all others count as open. A threshold below 1 in the
    // settings removes the lock.
    if (nType != 1 && nType != 2) return true;
    const int32_t nOpenLv = CommonXML::Instance().GetSkillOpenLv(nType);
    return nOpenLv < 1 || GetLevel() >= nOpenLv;
}

bool CHero::HaveSkillWeapon(int64_t lSkillID) const {
    const CCharItem* weapon = GetEquip(eWeaponItemPart);
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = weapon && items ? items->GetItemPair(weapon->GetItemID()) : nullptr;
    // With no weapon equipped, or one without an item row, the answer is false before the skill is
    // even looked at.
    if (!row) return false;
    if (const CCustomSkill* custom = CustomSkill(lSkillID)) return row->m_nWeaponKind == custom->nNeedWeapon;
    const CSkillPair* skill = SkillRow(lSkillID);
    return skill && row->m_nWeaponKind == skill->m_nNeedWeapon;
}

// Gives the most skills of a type the hero may hold, counting those already learned, so callers
// subtract the held ones. The total comes from the row of the hero's base attribute.
int32_t CHero::GetCurMaxSkillCount(int32_t eCurType) const {
    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
    const CHero_WuXingPair* row = table ? table->GetHero_WuXingPair(GetBaseAttribute(eFightingLV1_WuXin)) : nullptr;
    const int32_t max = row ? row->m_nSkillCntMax : 0;
    if (eCurType == eSkill_Type::eType_None) return max;
    // A third of the total, rounded up: 9 gives 11 / 3 = 3 and 10 gives 12 / 3 = 4.
    const int32_t third = (max + 2) / 3;
    const HeroInfo& r = m_HeroInfo;
    // For the three listed types, the skills held of the other two use up the shared total. Other
    // types keep 0 here and get the plain third.
    int32_t others = 0;
    switch (eCurType) {
        case eSkill_Type::eType_WaiGong:
            others = CountOfType(r, eSkill_Type::eType_ShenFa) + CountOfType(r, eSkill_Type::eType_XinFa);
            break;
        case eSkill_Type::eType_ShenFa:
            others = CountOfType(r, eSkill_Type::eType_WaiGong) + CountOfType(r, eSkill_Type::eType_XinFa);
            break;
        case eSkill_Type::eType_XinFa:
            others = CountOfType(r, eSkill_Type::eType_ShenFa) + CountOfType(r, eSkill_Type::eType_WaiGong);
            break;
        default: break;
    }
    // With a total of 10 and 8 skills of the other two types, the third would allow 4 but only 2
    // places are left. The result can go below zero, for example when the row is missing and the
    // total is 0.
    return std::min(third, max - others);
}

// ---- changes ----

void CHero::SetSelSkill(int32_t eType, int64_t lSkillID) {
    if (eType < 0 || eType >= kSlots) return;
    // A value below 1 empties the slot and needs no further test; a real skill must be held by the
    // hero before it can be selected.
    if (lSkillID >= 1 && !HaveThisSkill(lSkillID)) return;
    m_HeroInfo.m_vSelSkill[static_cast<std::size_t>(eType)] = lSkillID;
    // The level kept for this slot belongs to the skill that was there before, so it is reset
    // together with the ID.
    m_lstSelSkillLv[static_cast<std::size_t>(eType)] = 0;
}

void CHero::AddSkill(int64_t lSkillID, int32_t nLevel, int32_t nMaxLv) {
    // Adding a skill the hero already holds changes nothing, so its level and maximum survive.
    if (GetSkillByID(lSkillID)) return;
    auto skill = std::make_shared<CCharSkill>();
    skill->SetSkillLv(static_cast<uint16_t>(nLevel));
    skill->SetSkillMaxLv(static_cast<uint16_t>(nMaxLv));
    skill->SetSkillStar(0);
    // A custom skill is marked and stored under its unique ID, the two fields that
    // HaveThisCustomSkill and GetCustomSkillLevel compare.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) {
        skill->bCustomSkill = true;
        skill->n64SkillOnlyID = lSkillID;
    } else {
        skill->SetSkillID(lSkillID);
    }
    // The flat list and the list by type share one object, so a level change shows in both, and a
    // removal has to take it out of both. The pointer is copied here and moved in the next line;
    // the other way round, a null pointer would be stored here.
    m_HeroInfo.m_lstSkillID.push_back(skill);
    m_HeroInfo.InsertTypeSkill(static_cast<eSkill_Type>(std::max(SkillTypeOf(lSkillID), 0)), std::move(skill));
    Update();
}

void CHero::SetSkillLvMax(int64_t lSkillID, int32_t nMaxLv) {
    CCharSkill* skill = GetSkillByID(static_cast<uint16_t>(lSkillID));
    // A maximum of 500 or more is final. A skill learned with 200 can be raised to 500, but later
    // calls leave it there.
    if (skill && skill->GetSkillMaxLv() <= 499) skill->SetSkillMaxLv(static_cast<uint16_t>(nMaxLv));
}

void CHero::SetSkillStar(int64_t lSkillID, int32_t nStar) {
    if (CCharSkill* skill = GetSkillByID(static_cast<uint16_t>(lSkillID)))
        skill->SetSkillStar(static_cast<uint16_t>(nStar));
}

// ---- learning ----

bool CHero::IsCanLearnSkill(int64_t lSkillID, bool bShow) const {
    const CSkillPair* row = SkillRow(lSkillID);
    CMainRole* const role = GameMain::MainRole();
    if (!row || !role || !role->GetBag()) return false;
    // The book is found under the skill's own ID, and at least one must be in the bag.
    if (role->GetBag()->GetItemCount(static_cast<uint16_t>(lSkillID)) < 1) return false;
    // A value of -1 means that either sex may learn the skill. The main hero takes the sex from
    // the role, other heroes from their table row, with 0 when that row is missing.
    if (row->m_nNeedSex != -1) {
        int32_t sex = 0;
        if (IsMainHero()) {
            sex = role->Sex();
        } else {
            const CHeroTable* heroes = CHeroTable::Instance();
            const CHeroPair* hero = heroes ? heroes->GetHeroPair(ID()) : nullptr;
            sex = hero ? hero->m_nSex : 0;
        }
        if (sex != row->m_nNeedSex) return false;
    }
    if (row->m_nNeedPrestige > 0 && role->GetPrestige() < row->m_nNeedPrestige) return false;
    // LearnSkill asks for the cost with the same level 0, so the amount tested here is the amount
    // paid there.
    const int32_t need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx(this, 0, lSkillID, bShow, 0, 0);
    if (!EnoughLiLian(*role, need)) return false;
    auto* self = const_cast<CHero*>(this);  // the fight values are read, not changed
    // Requirements with a value of 0 or less are treated as absent, here and in the loop below.
    for (const auto& [kind, value] : row->m_dicStudyNeedPro2)
        if (value > 0 && self->GetAttribute(static_cast<enumFightingLV2>(kind)) < value) return false;
    for (const auto& [kind, value] : row->m_dicStudyNeedPro1)
        if (value > 0 && GetBaseAttribute(static_cast<enumFightingLV1>(kind)) < value) return false;
    // A prerequisite skill that has no table row is ignored, so an outdated ID in the list cannot
    // block learning for good.
    for (int32_t id : row->m_lstLearnNeedSkill)
        if (id > 0 && SkillRow(id) && !HaveThisSkill(static_cast<uint16_t>(id))) return false;
    // The cultivation is compared for the child type of this skill; points in other child types do
    // not help.
    if (row->m_nNeedXiuWei > 0 &&
        m_HeroInfo.GetXiuWeiValue(CSkillTable::GetChildType(row->m_strChildType)) < row->m_nNeedXiuWei)
        return false;
    return true;
}

bool CHero::IsCanLearnCustomSkill(const CHero* pHero, int64_t lOnlyID, bool bShow) const {
    (void)bShow;
    const CCustomSkill* custom = CustomSkill(lOnlyID);
    CMainRole* const role = GameMain::MainRole();
    // The hero's values come from pHero, not from this object, so callers should pass the hero who
    // is to learn. The item is looked up by its unique ID.
    if (!pHero || !custom || !role || !role->GetBag() || !role->GetBag()->IsHaveItemByOnlyID(lOnlyID)) return false;
    const int32_t need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx_Custom(pHero, 0, custom, 0, 0);
    if (!EnoughLiLian(*role, need)) return false;
    // One threshold from the settings applies to all custom skills, and a value below 1 turns it
    // off.
    const int32_t nNeedXiuWei = CommonXML::Instance().m_nCustomLearnXiuWei;
    if (nNeedXiuWei >= 1 && pHero->GetHeroInfo().GetXiuWeiValue(custom->nChildType) < nNeedXiuWei) return false;
    for (int32_t id : custom->vecLearnNeedSkillID)
        if (id > 0 && SkillRow(id) && !pHero->HaveThisSkill(id)) return false;
    return true;
}

// Checks, takes the item, pays and then adds the skill. It returns false without a change to the
// hero when a check fails or the item cannot be taken.
bool CHero::LearnSkill(int64_t lSkillID) {
    CMainRole* const role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    int32_t need = 0;
    // The book (or the custom skill's item) is taken before the training
    // experience is paid, so a book that cannot be taken costs nothing.
    if (const CCustomSkill* custom = CustomSkill(lSkillID)) {
        if (!IsCanLearnCustomSkill(this, lSkillID, false) || !bag) return false;
        need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx_Custom(this, 0, custom, 0, 0);
        if (bag->PopItemByOnlyID(lSkillID, false, false) != ePR_Done) return false;
    } else {
        // The full check is repeated here, so a caller's earlier answer need not still hold.
        if (!IsCanLearnSkill(lSkillID, false) || !SkillRow(lSkillID) || !bag) return false;
        need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx(this, 0, lSkillID, false, 0, 0);
        if (bag->PopItemByID(static_cast<uint16_t>(lSkillID), 1, false, false) != ePR_Done) return false;
    }
    // A cost below 1 is not passed on to the role, so it can neither take nor give experience.
    if (need >= 1) role->DecLiLianExp(need);
    // A newly learned skill starts at level 1 with a maximum of 200, which SetSkillLvMax can
    // change later.
    AddSkill(lSkillID, 1, 200);
    return true;
}

// ---- forgetting ----

bool CHero::IsCanDeleteSkill(int64_t lSkillID, bool bShowMessage) const {
    const int32_t type = SkillTypeOf(lSkillID);
    if (type < 0) return false;
    // The last skill of a type has to stay: with two held, one may go; with one held, it is
    // refused. A skill of unknown type is refused above without a tip.
    if (CountOfType(m_HeroInfo, type) > 1) return true;
    if (bShowMessage) ShowHeroTip(eEnumType_NoCanDelLastSkill);
    return false;
}

// Only judges whether the skill may be forgotten and shows the reason if not. It neither takes the
// items nor removes the skill, which is left to the caller and DelSkill.
bool CHero::TryDelSkill(int64_t lSkillID, int32_t eSelType, bool bConItem) const {
    (void)eSelType;
    if (!IsCanDeleteSkill(lSkillID, true)) return false;
    if (IsSelSkill(lSkillID)) {
        ShowHeroTip(eEnumType_NoCanOpeDeleteUsing);
        return false;
    }
    // Without the item condition, the two checks above are enough.
    if (!bConItem) return true;
    const CommonXML& xml = CommonXML::Instance();
    CMainRole* const role = GameMain::MainRole();
    const CItemTable* items = CItemTable::Instance();
    // The loop goes on after the first shortage, so that one call shows a tip for each item that
    // is lacking.
    bool enough = true;
    const std::pair<int32_t, int32_t> pairs[] = {{xml.m_nForgetItemID, xml.m_nForgetItemCnt},
                                                 {xml.m_nForgetItemID1, xml.m_nForgetItemCnt1},
                                                 {xml.m_nForgetItemID2, xml.m_nForgetItemCnt2}};
    for (const auto& [itemID, count] : pairs) {
        // An entry with an item ID or a count below 1 is not in use and asks for nothing.
        if (itemID < 1 || count < 1) continue;
        const uint16_t id = static_cast<uint16_t>(itemID);
        const int64_t held = role ? role->GetItemCount(id) : 0;
        if (held >= count) continue;
        enough = false;
        // The tip gives the missing amount, not the full one: with 5 needed and 3 held it shows 2.
        // Without an item row there is no tip, but the answer is still false.
        if (const CItemPair* row = items ? items->GetItemPair(id) : nullptr)
            ShowHeroTip(eEnumType_NoPackItem, {row->GetItemName(), count - held});
    }
    return enough;
}

// Removes without asking whether the skill is selected or the last of its type; TryDelSkill makes
// those checks beforehand.
void CHero::DelSkill(int64_t lSkillID) {
    auto& list = m_HeroInfo.m_lstSkillID;
    const auto hit =
        std::find_if(list.begin(), list.end(), [lSkillID](const auto& s) { return s && s->GetSkillID() == lSkillID; });
    HeroInfo::SkillPtr removed;
    if (hit != list.end()) {
        // The pointer is copied before the erase, which makes the iterator invalid. This copy
        // keeps the skill alive for the level and the type list below.
        removed = *hit;
        list.erase(hit);
    }
    int32_t type = 0;
    int32_t childType = 0;
    int32_t quality = 0;
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) {
        // Type, child type and quality must be read before DeleteCustomSkill, since the record is
        // looked up by the same ID.
        if (const CCustomSkill* custom = CustomSkill(lSkillID)) {
            type = custom->nSkillType;
            childType = custom->nChildType;
            quality = custom->nQuality;
        }
        GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lSkillID);
    } else if (const CSkillPair* row = SkillRow(lSkillID)) {
        type = CSkillTable::GetType(row->m_strType);
        quality = row->m_nQuality;
        childType = CSkillTable::GetChildType(row->m_strChildType);
    }
    if (removed) {
        const int32_t level = removed->GetSkillLv();
        // Cultivation comes from breakthroughs, and a skill up to level 10 has passed none, so it
        // costs nothing to forget.
        if (level > 10) {
            const CQualityTable* qualities = CQualityTable::Instance();
            const CQualityPair* qualityRow = qualities ? qualities->GetQualityPair(quality) : nullptr;
            // A quality without a row takes the points off unscaled.
            const float scale = qualityRow ? qualityRow->m_fXiuWeiScale : 1.0f;
            // The integer division counts the tenth levels passed: level 20 gives 1, level 21
            // gives 2. With a scale of 1.5, level 25 loses 1.5 * 2 = 3 points.
            const auto loss = static_cast<int32_t>(scale * static_cast<float>((level - 1) / 10));
            // The value stops at 0, so forgetting several skills cannot make it negative.
            m_HeroInfo.SetXiuWei(childType, std::max(0, m_HeroInfo.GetXiuWeiValue(childType) - loss));
        }
        // The type decides which list is searched, so it has to agree with the one AddSkill used.
        // An unknown type is 0 in both places.
        m_HeroInfo.DeleteTypeSkill(static_cast<eSkill_Type>(type), removed);
    }
    Update();
}

}  // namespace tolvane
