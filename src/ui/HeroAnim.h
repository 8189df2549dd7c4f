#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"

namespace tolvane {

// The close-animation relay: animated windows call one of these by name
// from the last frame of their clip, and each does the closing step of its
// window. Windows that play a close set their flag in the hero windows'
// shared state; the flagged steps act only on a pending close, so the end
// of an opening clip changes nothing. The component holds no state.
//
// A step that belongs to a window of a folder built on the window framework
// is put in by that folder's module under the operation's name; an
// operation without its step does nothing beyond its log line.
class HeroAnim : public platform::CloneableComponent<HeroAnim> {
public:
    using Step = std::function<void()>;
    static void SetStep(std::string_view strOperation, Step step);
    static void ResetSteps();
    // Readies a window body's clip: its animation runs, and the clip's
    // `event` at its end calls `close` on the relay of `root` while the
    // root lives.
    static void WireClose(const std::shared_ptr<platform::GameObject>& root, platform::GameObject& body,
                          const char* event, void (HeroAnim::*close)());

    void CloseHeroHead();
    void CloseEquipIntensify();
    void CloseHeroEquip();
    void CloseShop();
    void CloseTaskPool();
    void CloseAchievement();
    void CloseAdventure() {}
    void CloseMarket() {}
    void CloseWineHouse();
    void CloseSleepCallBack();
    void CloseDoneBattle();
    void OnWriterEnd();
    void OnNpcAsk_End();
    void OnDuBoAnim_End();
    void MainBattleAnimCallBack();
};

extern template class platform::CloneableComponent<HeroAnim>;

}  // namespace tolvane
