// What the server's hero answers change: star-up, point reset, skills and
// their slots, geniuses, fetters, skill stars and fate levels; and the
// client's checks before a genius or fetter reset is asked for.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "character/CCharSkill.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/growth/FateBagLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/growth/HeroUpStarLvLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroLogic.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "ui/CenterEffectUI.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr int32_t kSuccessSound = 22;
// Slots 0 to 9; further entries of an answer are ignored.
constexpr std::size_t kGeniusSlots = 10;
// Slots 0 to 2, capped in the same way.
constexpr std::size_t kFetterSlots = 3;
// Compared with a strict greater-than: quality 5 is reset without a question, quality 6 asks
// first.
constexpr int32_t kRareGeniusQuality = 5;

// An answer names its own unit, which need not be the selected one, so the handlers look it up
// here and not through Hero().
HeroData::HeroPtr FindUnit(int64_t lOnlyID) { return GameHeroMgr::GetInstance().FindHero(lOnlyID, true); }

// Called only after a star or fate level has risen; a gain of experience alone skips it.
void Recompute(CHero& hero) {
    hero.ApplyBaseData(0);
    hero.Update();
}

void SuccessFeedback() {
    GameLogicManager::GetInstance().PlaySound(kSuccessSound, nullptr, false, 1.0f);
    // Clearing comes first; after ShowEffect it would take away the effect just started.
    CenterEffectUI::ClearCenterEffect();
    CenterEffectUI::ShowEffect(e_effect_HeroStar);
}

const CGeniusProPair* GeniusRow(int32_t nID) {
    const CGeniusProTable* table = CGeniusProTable::Instance();
    return table ? table->GetGeniusProPair(nID) : nullptr;
}

// Writes at most ten genius entries into the slots; the pairs (slot, genius)
// of slot 1 on, and the selection a reset leaves, go to the caller.
struct GeniusWrite {
    // Holds each written slot from 1 on, even when its genius is the same as before.
    std::vector<std::pair<int32_t, int32_t>> lstChanged;
    // Slot 0's genius, unless a later slot holds one that was not locked before the reset.
    int32_t nSelGeniusID = 0;
};
// The first genius from slot 1 on that is missing from the old lock list becomes the selection.
// With 30 locked before and an answer of 10, 30, 45, 50, the pairs are (1,30), (2,45), (3,50) and
// the selection is 45. A null lock list leaves the selection at slot 0's genius, here 10.
GeniusWrite WriteGenius(CHero& hero, const std::vector<S_GeniusInfo>& lstGenius,
                        const std::vector<int32_t>* lstLockedBefore) {
    GeniusWrite result;
    bool bFoundNew = false;
    // A shorter answer writes only its own slots and leaves the remaining ones untouched.
    const std::size_t count = std::min(lstGenius.size(), kGeniusSlots);
    for (std::size_t i = 0; i < count; ++i) {
        const S_GeniusInfo& info = lstGenius[i];
        const auto index = static_cast<int32_t>(i);
        hero.GetHeroInfo().SetGeniusID(index, info.nGeniusID, info.bLock);
        // Slot 0 is stored like the others but stays out of the list that drives the reset effect.
        if (index == 0) {
            result.nSelGeniusID = info.nGeniusID;
            continue;
        }
        result.lstChanged.emplace_back(index, info.nGeniusID);
        if (!bFoundNew && lstLockedBefore &&
            std::find(lstLockedBefore->begin(), lstLockedBefore->end(), info.nGeniusID) == lstLockedBefore->end()) {
            result.nSelGeniusID = info.nGeniusID;
            bFoundNew = true;
        }
    }
    return result;
}

void NeedRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

// The window when it is shown, else none.
template <class W>
W* Shown() {
    // Two conditions, since a window can exist while hidden; callers get null in both cases and
    // skip the refresh.
    W* window = Window<W>();
    return window && window->IsShow() ? window : nullptr;
}

}  // namespace

void HeroData::AckHeroUpgrade(int64_t lOnlyID, const std::vector<int64_t>& lstDelHero, int32_t nStarLevel,
                              int32_t nStarExp) {
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    for (const int64_t lDel : lstDelHero) {
        // A material that has already left the roster is passed over, and the remaining ones are
        // still deleted.
        if (!GameHeroMgr::GetInstance().FindHero(lDel, true)) continue;
        GameHeroMgr::GetInstance().DeleteHero(lDel, true);
    }
    SuccessFeedback();
    // The chosen materials were just consumed, so the choice, the ticked qualities and the
    // expected gain start afresh.
    m_lstSelectList.clear();
    m_dicSelQuality.clear();
    m_nWaitAddValue = 0;
    // Read before SetStarLevel, or the comparison below would never see a rise.
    const int32_t nOldStar = hero->GetStarLevel();
    hero->SetStarExp(nStarExp);
    hero->SetStarLevel(nStarLevel);
    if (hero->GetStarLevel() > nOldStar) Recompute(*hero);
    // The windows that are shown are refreshed directly here, without raising the common refresh
    // flag.
    if (HeroDetailLogic* detail = Shown<HeroDetailLogic>()) detail->Refresh(true);
    if (HeroLogic* list = Shown<HeroLogic>()) list->Refresh(false);
    if (HeroUpStarLvLogic* starUp = Shown<HeroUpStarLvLogic>()) starUp->Refresh(true);
}

void HeroData::AckResetHeroPoint(int64_t lOnlyID) {
    if (const HeroPtr hero = FindUnit(lOnlyID)) {
        hero->ClearBaseAttribute();
        // The pending points are one shared set, not kept per unit, so they are cleared whichever
        // unit the answer names.
        ResetAddPoint();
    }
    NeedRefresh();
}

void HeroData::AckLevelUpSkill(int64_t lOnlyID, int64_t lSkillID, int32_t nSkillLv, int32_t nLearnTrickID) {
    (void)nLearnTrickID;
    const HeroPtr hero = FindUnit(lOnlyID);
    CCharSkill* skill = hero ? hero->GetSkillByID(lSkillID) : nullptr;
    if (!skill) return;
    skill->SetSkillLv(static_cast<uint16_t>(nSkillLv));
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    // The custom-skill manager is told the new level as well, so its record follows the unit's
    // skill.
    if (custom.IsCustomSkill(lSkillID)) custom.ChangeCustomSkill_LevelUp(lSkillID, nSkillLv);
    hero->Update();
    // Asks for the window whether or not it is shown, unlike the star-up answer, which goes
    // through Shown.
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->PlaySkillLvUpEffect(lSkillID);
    UIUpdate& ui = UIUpdate::Instance();
    // Set before CheckAllAlert so that the check already finds it raised.
    ui.m_bNowUpdateAlert = true;
    ui.CheckAllAlert();
    NeedRefresh();
}

void HeroData::AckSetHeroCurSkill(int64_t lOnlyID, int64_t lSkillID, int32_t eSelType) {
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    // The slot comes from the server's answer and is not worked out again from the skill's kind.
    hero->SetSelSkill(eSelType, lSkillID);
    hero->Update();
    NeedRefresh();
}

void HeroData::AckCancelHeroCurSkill(int64_t lOnlyID, int32_t eSelType) {
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    // Skill id 0 empties the slot; apart from that the steps are those of equipping.
    hero->SetSelSkill(eSelType, 0);
    hero->Update();
    NeedRefresh();
}

void HeroData::AckAddGrowPoint(int64_t lOnlyID, int32_t nType, int32_t nTotalPoint, bool bGrow, int32_t nGeniusExp,
                               int32_t nGeniusLv) const {
    (void)lOnlyID;
    (void)nType;
    (void)nTotalPoint;
    (void)bGrow;
    (void)nGeniusExp;
    (void)nGeniusLv;
}

void HeroData::AckActiveGenius(int64_t lOnlyID, const std::vector<int32_t>* lstGenius) {
    if (!lstGenius || lstGenius->empty()) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    for (const int32_t nID : *lstGenius) {
        const CGeniusProPair* row = GeniusRow(nID);
        // An id without a table row is neither added nor announced; the other ids still are.
        if (!row) continue;
        hero->GetHeroInfo().AddGeniusID(row->m_nID);
        ShowTip(FormatComposite(Text(eEnumType_ActiveGenius), {row->m_strName}));
    }
    hero->Update();
    hero->ApplyBaseData(0);
    NeedRefresh();
}

void HeroData::AckResetGenius(int64_t lOnlyID, const std::vector<S_GeniusInfo>* lstGenius) {
    if (!lstGenius) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    // Must be taken before WriteGenius, which overwrites the lock flags along with the ids; read
    // afterwards, it would describe the new geniuses.
    const std::vector<int32_t> lstLocked = hero->GetLockGeniusList();
    const GeniusWrite written = WriteGenius(*hero, *lstGenius, &lstLocked);
    m_nCurSelGeniusID = written.nSelGeniusID;
    hero->Update();
    hero->ApplyBaseData(0);
    // An answer holding only slot 0 leaves this list empty, so no effect is played.
    if (!written.lstChanged.empty())
        if (HeroDetailLogic* detail = Window<HeroDetailLogic>())
            detail->PlayGeniusSkillEffect(*hero, written.lstChanged);
    NeedRefresh();
}

void HeroData::AckResetGeniusData(int64_t lOnlyID, const std::vector<S_GeniusInfo>* lstGenius) {
    if (!lstGenius) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    // Stores the slots only: the result is dropped, so the genius selection stays and no effect
    // plays.
    WriteGenius(*hero, *lstGenius, nullptr);
    hero->Update();
    hero->ApplyBaseData(0);
    NeedRefresh();
}

void HeroData::AckLockGenius(int64_t lOnlyID, int32_t nGeniusID, bool bLock) {
    if (lOnlyID < 1 || nGeniusID < 1) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    // This overload takes the genius id and its lock state, while the one in WriteGenius takes a
    // slot index first. Mixing them up would compile and write the wrong entry.
    hero->GetHeroInfo().SetGeniusID(nGeniusID, bLock);
    hero->Update();
    hero->ApplyBaseData(0);
    NeedRefresh();
}

void HeroData::AckActiveFetter(int64_t lOnlyID, const std::vector<int32_t>* lstFetter) {
    // Null and empty are treated alike here; a fetter reset turns away only null.
    if (!lstFetter || lstFetter->empty()) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    const CFettersProTable* table = CFettersProTable::Instance();
    for (const int32_t nID : *lstFetter) {
        const CFettersProPair* row = table ? table->GetFettersProPair(nID) : nullptr;
        if (!row) continue;
        hero->GetHeroInfo().AddFetterID(row->m_nID);
        ShowTip(FormatComposite(Text(eEnumType_ActiveFetter), {row->m_strName}));
    }
    hero->Update();
    NeedRefresh();
}

void HeroData::AckResetFetter(int64_t lOnlyID, const std::vector<int32_t>* lstFetter) {
    if (!lstFetter) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    const std::size_t count = std::min(lstFetter->size(), kFetterSlots);
    std::vector<std::pair<int32_t, int32_t>> lstChanged;
    for (std::size_t i = 0; i < count; ++i) {
        hero->GetHeroInfo().SetFetterID(static_cast<int32_t>(i), (*lstFetter)[i]);
        // Slot 0 is listed too, unlike in the genius reset, so all written fetters take part in
        // the effect.
        lstChanged.emplace_back(static_cast<int32_t>(i), (*lstFetter)[i]);
    }
    hero->Update();
    if (!lstChanged.empty())
        if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->PlayResetFetterEffect(*hero, lstChanged);
    NeedRefresh();
}

void HeroData::AckSkillLvUpStar(int64_t lOnlyID, int64_t lSkillID, int32_t nSkillStar) {
    // Only-ids start at 1, but star level 0 is a valid value and passes.
    if (lOnlyID < 1 || lSkillID < 1 || nSkillStar < 0) return;
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    if (CCharSkill* skill = hero->GetSkillByID(lSkillID)) skill->SetSkillStar(static_cast<uint16_t>(nSkillStar));
    hero->Update();
}

void HeroData::AckHeroFateLevelUp(int64_t lOnlyID, int32_t nIndex, const S_Fate* pFate,
                                  const std::vector<int64_t>* lstDel) {
    const HeroPtr hero = FindUnit(lOnlyID);
    if (!hero) return;
    // The consumed fates leave the role before the worn fate is looked up, so they are gone even
    // when the slot turns out to be empty.
    if (CMainRole* role = GameMain::MainRole(); role && lstDel)
        for (const int64_t lDel : *lstDel) role->RemoveFateByOnlyID(lDel);
    CFate* fate = hero->GetFateByIndex(nIndex);
    if (!fate) return;
    // Read before SetFate replaces the values. The new level is then read through the same
    // pointer, which relies on SetFate updating that fate in place.
    const int32_t nOldLevel = fate->GetLevel();
    hero->SetFate(nIndex, pFate, false);
    const int32_t nNewLevel = fate->GetLevel();
    SuccessFeedback();
    // Empties the shared list itself, so a caller that handed its list over as the selection sees
    // it emptied too.
    ClearSelFateMat();
    if (nNewLevel > nOldLevel) Recompute(*hero);
    if (HeroDetailLogic* detail = Shown<HeroDetailLogic>()) detail->Refresh(false);
    if (FateBagLogic* bag = Shown<FateBagLogic>()) bag->Refresh(false);
    if (FateLevelUpLogic* levelUp = Shown<FateLevelUpLogic>()) levelUp->Refresh(false);
}

// With charges 1, 2, 4 and a tier count of 3, no locks cost 3, two locks 2 + 3 = 5, and five locks
// 4 + 3 = 7.
int64_t HeroData::ResetGeniusNeed(const CHero& hero, int32_t nResetNeedCount) {
    const int32_t nLocks = hero.GetLockGeniusCount();
    int32_t nSurcharge = 0;
    if (nLocks > 0) {
        const auto& charges = CommonXML::Instance().m_nLockGenius;
        // The charges are listed from one lock upward, so two locks read entry 1.
        auto index = static_cast<std::size_t>(nLocks - 1);
        if (index >= charges.size()) {
            // More locks than charges listed: the dearest charge holds.
            DebugCustom::LogError("ResetGenius: " + IntToString(nLocks) + " locked geniuses, only " +
                                  IntToString(static_cast<int64_t>(charges.size())) + " lock charges");
            index = charges.size() - 1;
        }
        nSurcharge = charges[index];
    }
    // Widened before the addition so that the sum cannot overflow 32 bits.
    return static_cast<int64_t>(nSurcharge) + nResetNeedCount;
}

void HeroData::ResetGenius() {
    const HeroPtr hero = Hero();
    if (!hero) return;
    const CHero_ZiZhiTable* table = CHero_ZiZhiTable::Instance();
    const CHero_ZiZhiPair* row =
        table ? table->GetHero_ZiZhiPairByValue(hero->GetFightLv1(eFightingLV1_ZiZhi)) : nullptr;
    if (!row) return;
    const int32_t nLocks = hero->GetLockGeniusCount();
    const int64_t nNeed = ResetGeniusNeed(*hero, row->m_nResetNeedCount);
    CMainRole* role = GameMain::MainRole();
    // Without a main role the count is 0, so a positive cost ends in the shortage branch below.
    const int64_t nHave = role ? role->GetItemCount(row->m_nResetItemID) : 0;
    // The tip names the shortfall, not the full cost: needing 7 with 4 in the bag reports 3.
    if (nHave < nNeed) {
        const CItemTable* items = CItemTable::Instance();
        if (const CItemPair* item = items ? items->GetItemPair(row->m_nResetItemID) : nullptr)
            ShowTip(FormatComposite(Text(eEnumType_NoPackItem), {item->GetItemName(), IntToString(nNeed - nHave)}));
        return;
    }
    const int32_t nGenius = hero->GetGeniusCount();
    // At least two geniuses must be unlocked. With four geniuses, three locks give 4 >= 4 and are
    // refused, while two locks give 3 and go on.
    if (nGenius <= 0 || nLocks + 1 >= nGenius) {
        ShowTip(eEnumType_AllLockGeniusInfo);
        return;
    }
    const std::vector<int32_t> ids = hero->GetHeroInfo().GetGeniusIDList();
    // Starts at 1, so slot 0 never triggers the question; locked geniuses do not either, as a lock
    // keeps them out of the warning.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        if (hero->IsLockGenius(ids[i])) continue;
        const CGeniusProPair* genius = GeniusRow(ids[i]);
        if (genius && genius->m_nQuality > kRareGeniusQuality) {
            // One rare genius is enough to ask. The request then waits for the answer, so this
            // method returns at once and the callback carries on.
            MessageBoxLogic::Show(
                Text(eEnumType_WarmAlarm), Text(eEnumType_ResetGeniusCallBack),
                [](bool bYes) { HeroData::GetInstance().ReturnResetGeniusCallBack(bYes); }, eTypeYesNo);
            return;
        }
    }
    // With nothing rare at stake, the request takes the same path as a yes.
    ReturnResetGeniusCallBack(true);
}

void HeroData::ReturnResetGeniusCallBack(bool bYes) {
    if (!bYes) return;
    // The unit and its locks are read again when the player answers, so a unit that left the
    // roster meanwhile sends nothing.
    if (const HeroPtr hero = Hero()) HeroNet::Instance().ReqResetGenius(hero->OnlyID(), hero->GetLockGeniusList());
}

bool HeroData::IsLockGenius(int32_t nGeniusID) const {
    const HeroPtr hero = Hero();
    return hero && hero->IsLockGenius(nGeniusID);
}

void HeroData::ResetFetter() {
    const HeroPtr hero = Hero();
    // Fetters are reset for the main hero only; for another unit the call ends without a tip.
    if (!hero || !hero->IsMainHero()) return;
    if (hero->GetFetterCount() < 1) {
        ShowTip(eEnumType_NoFetterInfo);
        return;
    }
    const CommonXML& xml = CommonXML::Instance();
    // The cost is optional: an item id or count of 0 or less skips the bag check and sends the
    // request directly.
    if (xml.m_nResetFetterNeedItemID > 0 && xml.m_nResetFetterNeedItemCnt > 0) {
        CMainRole* role = GameMain::MainRole();
        if (!role ||
            !role->CheckItem(xml.m_nResetFetterNeedItemID, xml.m_nResetFetterNeedItemCnt, ePackType::eType_Pack, true))
            return;
    }
    HeroNet::Instance().ReqResetFetter(hero->OnlyID());
}

}  // namespace tolvane
