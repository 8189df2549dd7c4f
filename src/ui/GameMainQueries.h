#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "tables/CGuideTables.h"

namespace tolvane {

namespace platform {
class GameObject;
}
class Logic;

// What the main-city screen and the money bar read of the folders built on the
// window framework: the guide, the quest and daily counters, the badges'
// sources, the level gift and the minor check. Each folder's module fills its
// entries when it registers its windows, so the framework reaches a feature
// only through what that feature put here. An entry left empty reads as
// nothing to show (false, 0, an empty text) and does nothing.
class GameMainQueries : public StaticInstance<GameMainQueries> {
public:
    // The guide (exploration).
    std::function<bool()> m_fnIsGuiding;
    std::function<void(eGuide_GuideType)> m_fnCheckGuide;
    // A guide that waited for the city's buttons drops its running step and
    // looks again once they exist.
    std::function<void(eGuide_GuideType)> m_fnRestartGuide;

    // The quest and daily counters and the activities' badges.
    std::function<int32_t(int32_t nQuestID)> m_fnGetQuestCount;
    std::function<int32_t(int32_t nTaskID)> m_fnGetTaskCount;
    std::function<bool()> m_fnIsHaveFinishAchieve;
    std::function<bool()> m_fnIsHaveFinishTask;
    std::function<void(bool)> m_fnSetRandEventOpenUI;
    std::function<void()> m_fnUpdateGymHeroIdleState;
    // The gym window places its wooden stakes' widgets over the view again
    // (activities), once the city view has moved.
    std::function<void()> m_fnUpdateGymPos;

    // The hero units' badge (bHeroGenius: the genius resets count too).
    std::function<bool(bool bHeroGenius)> m_fnIsHaveOpeHero;

    // The sign-in badge, the level gift's button and its window.
    std::function<bool()> m_fnIsCanSignin;
    std::function<bool()> m_fnIsLevelRewardOnOffer;
    std::function<std::string()> m_fnGetLevelRewardTime;
    std::function<void()> m_fnShowLevelReward;
    // The day card window on the card of that key.
    std::function<void(int32_t nCardKey)> m_fnShowCard;

    // The minor check that keeps the paid buttons closed (account).
    std::function<bool()> m_fnCheckYoung;

    // The main screen's guide arrow (exploration): the arrow's sprite on the
    // holder, and pointing the arrow at a target.
    std::function<std::shared_ptr<platform::GameObject>(platform::GameObject& holder)> m_fnGuideArrowSprite;
    std::function<void(platform::GameObject& holder, const std::shared_ptr<platform::GameObject>& target)>
        m_fnPointGuideArrow;
    // A window was shown or hidden (exploration: a scene-placed guide hides
    // while another window lies over it).
    std::function<void(const Logic& window)> m_fnWindowShownOrHidden;

    // The forge opened on its make page (items); empty: shown as it was.
    std::function<void()> m_fnShowForgeMake;
    // Whether the bag window stands beside the warehouse (items): the tab
    // bar's bag tab opens it alone, the warehouse button beside the warehouse.
    std::function<void(bool bFromCangKu)> m_fnSetStoreFromCangKu;
    // The cauldron opened on a page (skills); empty: shown as it was.
    std::function<void(int32_t)> m_fnShowLevelUpSkillQuality;

    bool IsGuiding() const { return m_fnIsGuiding && m_fnIsGuiding(); }
    void CheckGuide(eGuide_GuideType eType) const {
        if (m_fnCheckGuide) m_fnCheckGuide(eType);
    }
    void RestartGuide(eGuide_GuideType eType) const {
        if (m_fnRestartGuide) m_fnRestartGuide(eType);
    }
    int32_t GetQuestCount(int32_t nQuestID) const { return m_fnGetQuestCount ? m_fnGetQuestCount(nQuestID) : 0; }
    int32_t GetTaskCount(int32_t nTaskID) const { return m_fnGetTaskCount ? m_fnGetTaskCount(nTaskID) : 0; }
    bool IsHaveFinishAchieve() const { return m_fnIsHaveFinishAchieve && m_fnIsHaveFinishAchieve(); }
    bool IsHaveFinishTask() const { return m_fnIsHaveFinishTask && m_fnIsHaveFinishTask(); }
    void SetRandEventOpenUI(bool bOpen) const {
        if (m_fnSetRandEventOpenUI) m_fnSetRandEventOpenUI(bOpen);
    }
    void UpdateGymHeroIdleState() const {
        if (m_fnUpdateGymHeroIdleState) m_fnUpdateGymHeroIdleState();
    }
    void UpdateGymPos() const {
        if (m_fnUpdateGymPos) m_fnUpdateGymPos();
    }
    bool IsHaveOpeHero(bool bHeroGenius) const { return m_fnIsHaveOpeHero && m_fnIsHaveOpeHero(bHeroGenius); }
    bool IsCanSignin() const { return m_fnIsCanSignin && m_fnIsCanSignin(); }
    bool IsLevelRewardOnOffer() const { return m_fnIsLevelRewardOnOffer && m_fnIsLevelRewardOnOffer(); }
    std::string GetLevelRewardTime() const { return m_fnGetLevelRewardTime ? m_fnGetLevelRewardTime() : std::string(); }
    void ShowLevelReward() const {
        if (m_fnShowLevelReward) m_fnShowLevelReward();
    }
    void ShowCard(int32_t nCardKey) const {
        if (m_fnShowCard) m_fnShowCard(nCardKey);
    }
    bool CheckYoung() const { return m_fnCheckYoung && m_fnCheckYoung(); }
    void SetStoreFromCangKu(bool bFromCangKu) const {
        if (m_fnSetStoreFromCangKu) m_fnSetStoreFromCangKu(bFromCangKu);
    }
    // False when no folder opens the forge's page.
    bool ShowForgeMake() const {
        if (!m_fnShowForgeMake) return false;
        m_fnShowForgeMake();
        return true;
    }
    // False when no folder opens the cauldron's page.
    bool ShowLevelUpSkillQuality(int32_t ePage) const {
        if (!m_fnShowLevelUpSkillQuality) return false;
        m_fnShowLevelUpSkillQuality(ePage);
        return true;
    }
};

}  // namespace tolvane
