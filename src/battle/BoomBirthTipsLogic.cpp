/*
 * Polls the main role's burst flag and turns it into a fight. UpdateUI shows the window,
 * SetVisible starts the tween, and the tween's end calls DoneBoom, which hides the window and asks
 * for the encounter. DoneBoom hides through SetVisible(false), whose early return keeps the tween
 * from starting again.
 */
#include "battle/BoomBirthTipsLogic.h"

#include "frame/GameMain.h"
#include "platform/UITweenPosition.h"
#include "player/CMainRole.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {
constexpr int32_t kBurstNpcType = 3;
}  // namespace

void BoomBirthTipsLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void BoomBirthTipsLogic::InitData() {
    if (m_RootObj) m_BoomBirthTipsUI = std::make_unique<BoomBirthTipsUI>(*m_RootObj);
}

void BoomBirthTipsLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->BoomStopMove()) return;
    // Lowered before the window opens; left raised, it would restart the tween on each update and
    // the alert would not end.
    role->SetBoomStopMove(false);
    SetVisible(true);
}

void BoomBirthTipsLogic::SetVisible(bool bVisable) {
    if (!bVisable) {
        Logic::SetVisible(false);
        return;
    }
    // The outcome is kept until the window is shown: calling DoneBoom before that would let the
    // show undo its hide.
    const bool bTween = SetTweenInfo(true);
    Logic::SetVisible(true);
    // Without its tween the alert would never end and the role could not
    // move again: the burst starts at once.
    if (!bTween) DoneBoom();
}

bool BoomBirthTipsLogic::SetTweenInfo(bool bStart) {
    (void)bStart;
    const auto sprite = m_BoomBirthTipsUI ? m_BoomBirthTipsUI->GetSprite_StartObject() : nullptr;
    auto* tween = sprite ? sprite->GetComponent<platform::TweenPosition>() : nullptr;
    if (!tween) return false;
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->SetOnFinished([this] { DoneBoom(); });
    return true;
}

void BoomBirthTipsLogic::DoneBoom() {
    // Closes first, so the alert also goes away on a map without a table row, where no fight
    // starts.
    SetVisible(false);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(hub.CurMapID()) : nullptr;
    if (!row) return;
    hub.SetRandMonsterID(row->m_nRandMonsterMaxLevel, 0, false, false, 0, kBurstNpcType, false, 0);
}

}  // namespace tolvane
