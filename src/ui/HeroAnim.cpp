#include "ui/HeroAnim.h"

#include "battle/DoneBattleLogic.h"
#include "battle/MainBattleLogic.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/hero/HeroData.h"
#include "frame/GameMain.h"
#include "ui/AllUIDefines.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The hero detail view of the hero windows.
constexpr int32_t kHeroDetailView = 1;

GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

void ChangeTo(eAllUIs src, eAllUIs target) {
    if (Hub().m_pAllUIDefines) Hub().m_pAllUIDefines->ChangeTo(src, target);
}

bool Shown(eAllUIs id) {
    const auto logic = Hub().FindLogicModule(id);
    return logic && logic->IsShow();
}

// Clears a pending close; false when none was pending.
bool TakeClose(bool& bFlag) {
    if (!bFlag) return false;
    bFlag = false;
    return true;
}

}  // namespace

void HeroAnim::CloseHeroHead() {
    if (!HeroData::HasInstance()) return;
    HeroData& data = HeroData::GetInstance();
    if (data.m_eCurShowHeroDetalType == kHeroDetailView || !TakeClose(data.m_bIsCloseHeroHead)) return;
    if (!Hub().m_pAllUIDefines) return;
    const bool bProbe = GameMain::GetInstance().GetGameState() == eGameState::eProbe;
    ChangeTo(eAllUIs::eUI_Hero, bProbe ? eAllUIs::eUI_MainProbe : eAllUIs::eUI_GameMain);
    Hub().SetUIVisable(eAllUIs::eUI_HeroDetail, false);
    Hub().SetUIVisable(eAllUIs::eUI_CommonMoney, true);
}

void HeroAnim::CloseEquipIntensify() {
    if (TakeClose(HeroData::GetInstance().m_bIsCloseEquipIntensify))
        Hub().SetUIVisable(eAllUIs::eUI_ItemInfoTips, false);
}

void HeroAnim::CloseHeroEquip() {
    if (TakeClose(HeroData::GetInstance().m_bIsCloseHeroEquip)) Hub().SetUIVisable(eAllUIs::eUI_HeroEquip, false);
}

void HeroAnim::CloseShop() {
    if (!TakeClose(HeroData::GetInstance().m_bIsCloseShop) || !Hub().m_pAllUIDefines) return;
    // Over the wine-house scene only the shop goes; the scene stays as it is.
    if (Shown(eAllUIs::eUI_WineHouseScene)) Hub().SetUIVisable(eAllUIs::eUI_Shop, false);
    else ChangeTo(eAllUIs::eUI_Shop, eAllUIs::eUI_GameMain);
}

void HeroAnim::CloseTaskPool() { ChangeTo(eAllUIs::eUI_TaskPool, eAllUIs::eUI_GameMain); }

void HeroAnim::CloseAchievement() { ChangeTo(eAllUIs::eUI_Achievement, eAllUIs::eUI_GameMain); }

void HeroAnim::CloseWineHouse() { TakeClose(HeroData::GetInstance().m_bIsCloseWineHouse); }

void HeroAnim::CloseSleepCallBack() {
    DebugCustom::Log("CloseSleepCallBack");
    Hub().SetUIVisable(eAllUIs::eUI_Sleep, false);
}

void HeroAnim::CloseDoneBattle() { DoneBattleLogic::Instance().CloseDoneBattle(); }

void HeroAnim::OnWriterEnd() {
    DebugCustom::Log("OnWriterEnd");
    if (NpcChatDialogLogic::HasInstance()) NpcChatDialogLogic::Instance().OnWriterEnd();
}

void HeroAnim::OnNpcAsk_End() {
    DebugCustom::Log("OnNpcAsk_End");
    if (NpcAskLogic::HasInstance()) NpcAskLogic::Instance().OnNpcAsk_End();
}

void HeroAnim::OnDuBoAnim_End() {
    DebugCustom::Log("OnDuBoAnim_End");
    if (NpcAskLogic::HasInstance()) NpcAskLogic::Instance().DuBoAnimCallBack();
}
void HeroAnim::MainBattleAnimCallBack() { MainBattleLogic::Instance().UpdateFightInfo(true); }

}  // namespace tolvane
