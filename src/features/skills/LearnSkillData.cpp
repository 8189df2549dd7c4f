/*
 * Holds the choices behind the learn window: the skills the current hero can learn, the books
 * usable as material for a custom skill, and the ticks of the kind filters. UpdateCanLearnSkill
 * and UpdateCanSelSkillMat rebuild the two lists and select the first entry. The learnable skill
 * is selected by its index in the list, the book by a shared pointer to the item. AckLearnSkill
 * and AckLearnSectSkill apply a learnt skill to the hero, show a tip and set UIUpdate flags for
 * the redraw.
 */
#include "features/skills/LearnSkillData.h"

#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/exploration/GuideData.h"
#include "features/hero/HeroData.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/LearnSkillLogic.h"
#include "messages/eSelSkillType.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The quality every custom-skill material book has.
constexpr int32_t kCustomMatQuality = 6;

// The id is cut to 32 bits for the lookup. A missing table gives null, so callers need only one
// test.
const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lID)) : nullptr;
}

std::string Text(eString_EnumType eType) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(eType) : std::string();
}

bool IsCustom(int64_t lID) { return GameCustomSkillMgr::GetInstance().IsCustomSkill(lID); }

// Whether an outer-skill candidate asks for a weapon kind the hero row is no
// expert in; a candidate without its custom skill or table row stays.
bool NeedsOtherWeapon(const CCanLearnSkill& skill, const CHeroPair& heroRow) {
    if (skill.nSkillID <= 0) return false;
    int32_t eType = 0;
    int32_t nWeapon = 0;
    if (IsCustom(skill.nSkillID)) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill.nSkillID);
        if (!custom) return false;
        eType = custom->nSkillType;
        nWeapon = custom->nNeedWeapon;
    } else {
        const CSkillPair* row = SkillRow(skill.nSkillID);
        if (!row) return false;
        eType = CSkillTable::GetType(row->m_strType);
        nWeapon = row->m_nNeedWeapon;
    }
    // Only outer skills are judged by weapon; a skill of another kind stays whatever weapon it
    // names.
    return eType == eSkill_TypeScope::eType_WaiGong && !heroRow.IsExpertWeaponType(nWeapon);
}

}  // namespace

// The index is checked against the list's size on each use. The pointer leads into the vector, so
// it must not be kept across UpdateCanLearnSkill, which replaces the contents.
const CCanLearnSkill* LearnSkillData::SelLearnSkill() const {
    if (!m_nSelLearnSkill || *m_nSelLearnSkill >= m_lstCanLearnSkill.size()) return nullptr;
    return &m_lstCanLearnSkill[*m_nSelLearnSkill];
}

// An id that is not in the list leaves nothing selected; of equal ids the first is taken.
void LearnSkillData::SetSelSkill(int64_t lID) {
    m_nSelLearnSkill.reset();
    for (size_t i = 0; i < m_lstCanLearnSkill.size(); ++i) {
        if (m_lstCanLearnSkill[i].nSkillID == lID) {
            m_nSelLearnSkill = i;
            return;
        }
    }
}

int64_t LearnSkillData::GetSelSkillID() const {
    const CCanLearnSkill* sel = SelLearnSkill();
    return sel ? sel->nSkillID : 0;
}

// Books are matched by their only-id, not by item id, so two copies of the same book can be told
// apart.
void LearnSkillData::SetSelCustomSkillMat(int64_t lID) {
    m_pSelCustomSkillMat.reset();
    for (const auto& item : m_lstCanSelCustomSkill) {
        if (item && item->nOnlyInt() == lID) {
            m_pSelCustomSkillMat = item;
            return;
        }
    }
}

int64_t LearnSkillData::GetSelCustomMatSkillID() const {
    return m_pSelCustomSkillMat ? m_pSelCustomSkillMat->nOnlyInt() : 0;
}

// The selection is dropped before anything can fail. Without a hero or its table row the old list
// stays, but nothing in it is selected.
void LearnSkillData::UpdateCanLearnSkill() {
    m_nSelLearnSkill.reset();
    m_bIsNeedReset = false;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* heroRow = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    if (!heroRow) return;
    std::vector<CCanLearnSkill> list = GameHeroMgr::GetInstance().GetCanLearnSkill(hero.get());
    // Ids are collected first because erasing inside the loop over list would invalidate its
    // iterators.
    std::vector<int64_t> drop;
    for (const CCanLearnSkill& skill : list)
        if (NeedsOtherWeapon(skill, *heroRow)) drop.push_back(skill.nSkillID);
    // Each collected id removes one entry, so duplicates go too: if 5 is to be dropped from 5, 9,
    // 5, drop holds 5 twice and only 9 is left.
    for (const int64_t lID : drop) {
        const auto it =
            std::find_if(list.begin(), list.end(), [lID](const CCanLearnSkill& s) { return s.nSkillID == lID; });
        if (it != list.end()) list.erase(it);
    }
    // Sorting comes before the selection, so index 0 is the first skill in the shown order.
    LogicCommon::Instance().SortLearnSkill(list);
    m_lstCanLearnSkill = std::move(list);
    if (!m_lstCanLearnSkill.empty()) m_nSelLearnSkill = 0;
}

void LearnSkillData::UpdateCanSelSkillMat() {
    m_bIsNeedReset = false;
    m_nSelLearnSkill.reset();
    m_pSelCustomSkillMat.reset();
    HeroData& data = HeroData::GetInstance();
    if (!data.Hero()) return;
    CPack* bag = MainBag();
    // eChildType_Max stands for no restriction. It stays when no first book is chosen, or when
    // that book is not in the bag or has no skill row.
    int32_t nChildType = eSkill_ChildTypeScope::eChildType_Max;
    if (const int64_t lFirst = data.GetFirstCustomSkillID(); bag && lFirst != 0) {
        const auto item = bag->GetItemByOnlyeID(lFirst);
        if (const CSkillPair* row = item ? SkillRow(item->GetItemID()) : nullptr)
            nChildType = CSkillTable::GetChildType(row->m_strChildType);
    }
    m_lstCanSelCustomSkill.clear();
    const auto books = bag ? bag->getItemListByType(eType_JiNeng) : std::nullopt;
    for (const auto& item : books ? *books : CPack::ItemList{}) {
        if (!item || item->GetQuality() != kCustomMatQuality || IsCustom(item->GetItemID())) continue;
        const CSkillPair* row = SkillRow(item->GetItemID());
        // Without a first book, any book with a skill row passes; once there is one, the others
        // must share its child type, which has to lie within 1 to 11.
        if (nChildType == eSkill_ChildTypeScope::eChildType_Max) {
            if (!row) continue;
        } else {
            if (nChildType < 1 || nChildType > 11 || !row ||
                CSkillTable::GetChildType(row->m_strChildType) != nChildType)
                continue;
            const int32_t nSlot = data.GetCustomSkillMatIndex(item->nOnlyInt());
            // A book already placed in another slot is left out, while the one in the slot being
            // filled stays. When slot 2 is being filled, a book in slot 0 is skipped, and one in
            // slot 2 or in none (-1) is listed.
            if (nSlot != -1 && nSlot != m_nSelCustomMatIndex) continue;
        }
        m_lstCanSelCustomSkill.push_back(item);
    }
    // With no book to offer, the learn window is hidden and a tip explains why; the selection was
    // already cleared above.
    if (m_lstCanSelCustomSkill.empty()) {
        GameLogicManager& hub = GameLogicManager::GetInstance();
        if (hub.m_pAllUIDefines) hub.SetUIVisable(eAllUIs::eUI_LearnSkill, false);
        MessageTipsLogic::ShowTips(Text(eEnumType_NoCustomSkillInfo));
        return;
    }
    m_pSelCustomSkillMat = m_lstCanSelCustomSkill.front();
}

// Keeps at least one kind ticked. If only eDao is on, unticking it finds no other tick, so the
// array stays as it was, a tip is shown and false is returned; with eJian also on, it goes
// through.
bool LearnSkillData::SetTick(Ticks& ticks, eKind eType, bool bSelect) {
    bool bOther = false;
    for (int32_t i = 0; i < eKindCount; ++i)
        if (i != eType && ticks[static_cast<size_t>(i)]) bOther = true;
    if (bSelect || bOther) {
        ticks[eType] = bSelect;
        return true;
    }
    MessageTipsLogic::ShowTips(Text(eEnumType_NeedSelectSkillType));
    return false;
}

// Puts back the rule that one kind is ticked, falling back to eDao when all are off.
void LearnSkillData::CheckSelectType() {
    if (std::none_of(m_arrSel.begin(), m_arrSel.end(), [](bool b) { return b; })) m_arrSel[eDao] = true;
}

void LearnSkillData::CheckSelectCustomType() {
    if (std::none_of(m_arrSelCustom.begin(), m_arrSelCustom.end(), [](bool b) { return b; }))
        m_arrSelCustom[eDao] = true;
}

// Ticks the kinds that fit the skills window's current tab: one for the movement or inner slot,
// five weapon kinds for the first outer slot. If that window does not exist, the outer kinds are
// used; without a hero all ticks stay off.
void LearnSkillData::ResetLearnSkillType() {
    ClearToggleSkillType();
    if (!HeroData::GetInstance().Hero()) return;
    const HeroSkillLogic* skills = Window<HeroSkillLogic>();
    const int32_t eSel = skills ? skills->GetSelType() : eSel_WaiGong;
    if (eSel == eSel_ShenFa) {
        m_arrSel[eQing] = true;
    } else if (eSel == eSel_XinFa) {
        m_arrSel[eNei] = true;
    } else if (eSel == eSel_WaiGong) {
        for (const eKind e : {eQiMen, eDao, eQuan, eJian, eGun}) m_arrSel[e] = true;
    }
}

void LearnSkillData::AckLearnSkill(CHero* pHero, int64_t nLearnSkillID, int32_t nSkillMaxLv) {
    if (!pHero) return;
    // The hero gets the skill at level 1 before any window is touched, so the redraws that follow
    // already find it.
    pHero->AddSkill(nLearnSkillID, 1, nSkillMaxLv);
    GameCustomSkillMgr::GetInstance().ChangeCustomSkill_Learn(nLearnSkillID, pHero->OnlyID());
    // The name stays empty unless the skills window is shown and a candidate is selected, and an
    // empty name means no success tip.
    std::string strName;
    if (HeroSkillLogic* skills = Window<HeroSkillLogic>(); skills && skills->IsShow()) {
        if (const CCanLearnSkill* sel = SelLearnSkill()) {
            if (IsCustom(sel->nSkillID)) {
                if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(sel->nSkillID))
                    strName = custom->strSkillName;
            } else {
                const CSkillPair* row = SkillRow(sel->nSkillID);
                if (!row) return;
                strName = row->m_strName;
                // The tab moves to the learnt skill's kind; false keeps the call from opening the
                // window.
                skills->SetCurShowType(row->m_eSkillType, false);
            }
        }
        if (GuideData::GetInstance().IsGuiding()) {
            // During a guide the learn window is hidden before the guide step is shown.
            if (LearnSkillLogic* learn = Window<LearnSkillLogic>(); learn && learn->IsShow())
                GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_LearnSkill, false);
            GuideData::GetInstance().ShowGuideStep(false, false);
        }
    }
    if (!strName.empty())
        MessageTipsLogic::ShowTips(FormatComposite(Text(eEnumType_LearnSkillSucc), {FormatArg(strName)}));
    // Marks the lists as out of date; both update methods clear the flag again.
    m_bIsNeedReset = true;
    UIUpdate& update = UIUpdate::Instance();
    update.m_bNowUpdateAlert = true;
    update.m_bNeedUpdateUI = true;
}

void LearnSkillData::AckLearnSectSkill(CHero* pHero, int64_t nSkillID, int32_t nMaxLv) {
    const CSkillPair* row = SkillRow(nSkillID);
    if (!row || !pHero) return;
    // Only the low 16 bits of the id are used to ask whether the hero has the skill, so 65541 is
    // looked up as 5, while the two calls that change the hero get the full id. A known skill only
    // has its maximum level set; a new one starts at level 1.
    if (pHero->HaveThisSkill(nSkillID & 0xFFFF)) pHero->SetSkillLvMax(nSkillID, nMaxLv);
    else pHero->AddSkill(nSkillID, 1, nMaxLv);
    m_nSelLearnSkillID = 0;
    MessageTipsLogic::ShowTips(FormatComposite(Text(eEnumType_LearnSkillSucc), {FormatArg(row->m_strName)}));
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

template class StaticInstance<LearnSkillData>;

}  // namespace tolvane
