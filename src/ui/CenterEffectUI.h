#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Vector3.h"

namespace tolvane {

namespace platform {
class GameObject;
class TweenPosition;
}  // namespace platform
class UIEffectCtrl;

// The centre-screen banners.
enum eCEffectType : int32_t {
    e_effect_PlayerLevelUp = 0,
    e_effect_IntensifySucceed = 1,
    e_effect_HeroStar = 2,
    e_effect_LevelUpSucceed = 3,
    e_effect_ReLiveSucceed = 4,
    e_effect_max = 5,
};

// The two kinds of flying money.
enum eMoneyEffect : int32_t {
    e_Effect_Money = 0,
    e_Effect_Silver = 1,
    e_Effect_Max = 2,
};

// The component on the centre-screen UI object: plays queued banners one at
// a time on its banner effect, and flies the money effect to the money bar.
// Any code queues a banner through the static operations, which work on the
// started component.
class CenterEffectUI : public platform::Behaviour {
public:
    // Template settings: the two effect components (by handle) and, per
    // banner type, its resource name and show time.
    std::weak_ptr<UIEffectCtrl> m_cen_effect;
    std::vector<std::string> m_strResNameList;
    std::vector<float> m_fEffectShowTime;
    std::string m_strNpcSelEffName;
    std::weak_ptr<UIEffectCtrl> m_money_effect;
    std::array<platform::Vector3, 2> m_vecMoneyEffect{};
    // The money effect object's position tween, taken when the money flies.
    platform::TweenPosition* m_TweenPos_money = nullptr;
    eMoneyEffect m_CurType = e_Effect_Max;
    std::vector<int32_t> m_listRes;

    ~CenterEffectUI() override;

    void Start() override;
    void Update() override;

    // The started component, or null.
    static CenterEffectUI* Inst();
    // A main UI without a centre-screen object gets the standard one: the
    // banner and money effects under it, the banner names and show times,
    // the money's flight targets and the NPC selection effect.
    static void AttachDefault(platform::GameObject& ui);

    static void ShowEffect(int32_t eType);
    static void ClearCenterEffect();
    static bool IsShowCenterEffect();
    static void ShowMoneyEffect(int32_t eType);
    static void TweenPosFinishedCallBack();
    static std::string GetNpcSelEffName();

    // Drops the started component (process reset).
    static void Reset();

private:
    // Hands the first queued banner to the banner effect.
    void UpdateQueue();
};

}  // namespace tolvane
