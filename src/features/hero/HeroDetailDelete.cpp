/*
 * Handles deleting and locking the hero selected in HeroData. TryDeleteHero checks and asks,
 * DeleteHeroCallBack sends the request after a yes, and DeleteHero does the actual removal from
 * the local lists and the windows. Locking follows the same split: TryLockHero only sends a
 * request, and RefreshHeroLock draws the lock state the hero holds. Neither path acts on the main
 * hero.
 */
#include "character/CCharSkill.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroLogic.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr int32_t kWarmAlarm = 74;
constexpr int32_t kDeleteHeroInfo = 216;
constexpr int32_t kNotNormalState = 357;
constexpr int32_t kDeleteHeroTitle = 1334;
constexpr int32_t kHeroLianWu = 1362;

// Null when the table has no instance or no row for the quality; callers must check.
const CQualityPair* QualityRow(int32_t nQuality) {
    const CQualityTable* table = CQualityTable::Instance();
    return table ? table->GetQualityPair(nQuality) : nullptr;
}

}  // namespace

// The refusals come before the question. A hero that is not in the normal state gets a message
// box, one matched by IsWsWoodHero gets a tip, and a missing or main hero ends it silently.
void HeroDetailLogic::TryDeleteHero() {
    const CMainRole* role = GameMain::MainRole();
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!role || !hero || hero->IsMainHero()) return;
    if (hero->State() != eHS_Normal) {
        MessageBoxLogic::Show(Text(kWarmAlarm), Text(kNotNormalState), {}, eTypeConfirm);
        return;
    }
    if (role->IsWsWoodHero(hero->OnlyID())) {
        ShowTip(kHeroLianWu);
        return;
    }
    const CQualityPair* quality = QualityRow(hero->GetQuality());
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    // The question quotes the hero's name and the removal money, so it is not asked unless both
    // rows exist.
    if (!quality || !row) return;
    MessageBoxLogic::Show(
        Text(kDeleteHeroTitle),
        FormatComposite(Text(kDeleteHeroInfo), {row->GetHeroName(), quality->m_nRemoveHeroMoney}),
        [](bool bYes) {
            if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->DeleteHeroCallBack(bYes);
        },
        eTypeYesNo);
}

void HeroDetailLogic::DeleteHeroCallBack(bool bYes) {
    if (!bYes) return;
    // The hero is fetched again, as the selection may have gone while the box was open.
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (hero && !hero->IsMainHero()) HeroNet::Instance().ReqDeleteHero(hero->OnlyID());
}

void HeroDetailLogic::DeleteHero(CHero& hero, bool bIsLocal, bool bUpgradeHero) {
    // Id and quality are copied first because they are needed after GameHeroMgr has dropped the
    // hero; the reference is not used past that call.
    const int64_t lOnlyID = hero.OnlyID();
    const int32_t nQuality = hero.GetQuality();
    // Over a copy: forgetting a custom skill may touch the unit's list.
    const auto skills = hero.GetHeroInfo().m_lstSkillID;
    for (const auto& skill : skills)
        if (skill && skill->bCustomSkill) GameCustomSkillMgr::GetInstance().DeleteCustomSkill(skill->GetSkillID());
    GameHeroMgr::GetInstance().DeleteHero(lOnlyID, bUpgradeHero);
    CMainRole* role = GameMain::MainRole();
    if (bIsLocal) {
        const CQualityPair* quality = QualityRow(nQuality);
        if (!quality) return;
        if (role) role->SetMoney(quality->m_nRemoveHeroMoney, EScriptKeyWord::SKW_SETADD);
    }
    // Without a role or main hero there is no list to refresh, so only this window closes.
    if (!role || !role->GetMainHero()) {
        Button_CloseOnButtonClick();
        return;
    }
    HeroData& data = HeroData::GetInstance();
    // A selection pointing at the deleted hero is cleared before the list and the rest of the
    // interface refresh.
    if (data.SelOnlyID() == lOnlyID) data.SelOnlyID(0);
    if (HeroLogic* list = Window<HeroLogic>()) list->DelHeroListInfo(lOnlyID);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    Button_CloseAllOnButtonClick(nullptr);
}

void HeroDetailLogic::TryLockHero() {
    HeroData& data = HeroData::GetInstance();
    // The compare view of m_bIsShowComDetail takes no lock changes, and RefreshHeroLock skips it
    // as well.
    if (data.m_bIsShowComDetail) return;
    const HeroData::HeroPtr hero = data.Hero();
    if (hero && !hero->IsMainHero()) HeroNet::Instance().ReqHeroLock(hero->OnlyID());
}

void HeroDetailLogic::RefreshHeroLock() {
    HeroData& data = HeroData::GetInstance();
    if (data.m_bIsShowComDetail || !m_HeroDetailUI) return;
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    if (const auto lock = m_HeroDetailUI->GetButton_LockObject()) {
        // The main hero gets no lock button, matching TryLockHero, which sends nothing for it.
        lock->SetActive(!hero->IsMainHero());
        if (auto* toggle = lock->GetComponent<platform::UIToggle>()) toggle->Set(hero->IsLock(), false);
    }
    // The background is the unlocked look, so it shows exactly when the hero is not locked.
    if (const auto bg = m_HeroDetailUI->GetSprite_LockBtnBgObject()) bg->SetActive(!hero->IsLock());
}

}  // namespace tolvane
