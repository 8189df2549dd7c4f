#include "ui/HeroAnim.h"

#include <map>
#include <string>
#include <utility>

#include "core/DebugCustom.h"
#include "platform/Animation.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "ui/AllUIDefines.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

void ChangeTo(eAllUIs src, eAllUIs target) {
    if (Hub().m_pAllUIDefines) Hub().m_pAllUIDefines->ChangeTo(src, target);
}

// Looked up by name, never walked.
std::map<std::string, HeroAnim::Step, std::less<>>& Steps() {
    static std::map<std::string, HeroAnim::Step, std::less<>> steps;
    return steps;
}

const bool kResetHeroAnim = platform::RegisterProcessReset(&HeroAnim::ResetSteps);

void Run(std::string_view strOperation) {
    const auto found = Steps().find(strOperation);
    if (found == Steps().end() || !found->second) return;
    const HeroAnim::Step step = found->second;
    step();
}

}  // namespace

void HeroAnim::WireClose(const std::shared_ptr<platform::GameObject>& root, platform::GameObject& body,
                         const char* event, void (HeroAnim::*close)()) {
    if (auto* animation = body.GetComponent<platform::Animation>()) animation->enabled = true;
    auto* play = body.GetComponent<platform::UIPlayAnimation>();
    if (!play) return;
    std::weak_ptr<platform::GameObject> hold = root;
    play->onFinished.emplace_back(event, [hold, close] {
        if (const auto obj = hold.lock())
            if (auto* relay = obj->GetComponent<HeroAnim>()) (relay->*close)();
    });
}

void HeroAnim::SetStep(std::string_view strOperation, Step step) {
    Steps()[std::string(strOperation)] = std::move(step);
}

void HeroAnim::ResetSteps() { Steps().clear(); }

void HeroAnim::CloseHeroHead() { Run("CloseHeroHead"); }

void HeroAnim::CloseEquipIntensify() { Run("CloseEquipIntensify"); }

void HeroAnim::CloseHeroEquip() { Run("CloseHeroEquip"); }

void HeroAnim::CloseShop() { Run("CloseShop"); }

void HeroAnim::CloseTaskPool() { ChangeTo(eAllUIs::eUI_TaskPool, eAllUIs::eUI_GameMain); }

void HeroAnim::CloseAchievement() { ChangeTo(eAllUIs::eUI_Achievement, eAllUIs::eUI_GameMain); }

void HeroAnim::CloseWineHouse() { Run("CloseWineHouse"); }

void HeroAnim::CloseSleepCallBack() {
    DebugCustom::Log("CloseSleepCallBack");
    Hub().SetUIVisable(eAllUIs::eUI_Sleep, false);
}

void HeroAnim::CloseDoneBattle() { Run("CloseDoneBattle"); }

void HeroAnim::OnWriterEnd() {
    DebugCustom::Log("OnWriterEnd");
    Run("OnWriterEnd");
}

void HeroAnim::OnNpcAsk_End() {
    DebugCustom::Log("OnNpcAsk_End");
    Run("OnNpcAsk_End");
}

void HeroAnim::OnDuBoAnim_End() {
    DebugCustom::Log("OnDuBoAnim_End");
    Run("OnDuBoAnim_End");
}

void HeroAnim::MainBattleAnimCallBack() { Run("MainBattleAnimCallBack"); }

template class platform::CloneableComponent<HeroAnim>;

}  // namespace tolvane
