/*
 * Keeps weak references to the widgets of one battle result window and hands them out as shared
 * pointers. The constructor fills them from a root object, while Layout is static and needs no
 * instance, so the description is available before any window exists. A getter locks its reference
 * on each call: null means the widget was not found or is gone, and a non-null result keeps the
 * object alive while the caller holds it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The battle result window's widgets, found among the objects tagged
// "UI/DoneBattle" by name. A getter gives none for a widget the layout
// lacks.
class DoneBattleUI {
public:
    // Sizes m_HeroInfo and the list of cell names in the source file, so a change here needs
    // matching names there.
    static constexpr int32_t kHeroCells = 5;

    // The root is used for the search alone and is not kept.
    explicit DoneBattleUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetDoneBattleObject() const { return m_DoneBattle.lock(); }
    std::shared_ptr<platform::GameObject> GetDoneBattleSuccedObject() const { return m_DoneBattleSucced.lock(); }
    std::shared_ptr<platform::GameObject> GetDoneBattleFailureObject() const { return m_DoneBattleFailure.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_DoneBattleObject() const { return m_Button_DoneBattle.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_DoneBattleFailureObject() const {
        return m_Button_DoneBattleFailure.lock();
    }
    std::shared_ptr<platform::GameObject> GetButton_DiamondReliveObject() const {
        return m_Button_DiamondRelive.lock();
    }
    // The loss panel's rewarded-advert relive.
    std::shared_ptr<platform::GameObject> GetButton_AdvertiseObject() const { return m_Button_Advertise.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_DiamondCountObject() const { return m_Label_DiamondCount.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_FailDescObject() const { return m_Label_FailDesc.lock(); }
    std::shared_ptr<platform::GameObject> GetScrollView_RewardItemObject() const {
        return m_ScrollView_RewardItem.lock();
    }
    std::shared_ptr<platform::GameObject> GetGrid_RewardItemObject() const { return m_Grid_RewardItem.lock(); }
    // The template DoneBattleLogic::RewardCell copies for each reward. In the layout it sits in
    // the grid itself, next to its copies.
    std::shared_ptr<platform::GameObject> GetRewardItemObject() const { return m_RewardItem.lock(); }
    // Cell 0 to 4 ("HeroInfo1" to "HeroInfo5"); none outside.
    std::shared_ptr<platform::GameObject> GetHeroInfoObject(int32_t nIndex) const;

private:
    // Weak, so this object does not keep widgets alive after their window has been taken down.
    std::weak_ptr<platform::GameObject> m_DoneBattle;
    std::weak_ptr<platform::GameObject> m_DoneBattleSucced;
    std::weak_ptr<platform::GameObject> m_DoneBattleFailure;
    std::weak_ptr<platform::GameObject> m_Button_DoneBattle;
    std::weak_ptr<platform::GameObject> m_Button_DoneBattleFailure;
    std::weak_ptr<platform::GameObject> m_Button_DiamondRelive;
    std::weak_ptr<platform::GameObject> m_Button_Advertise;
    std::weak_ptr<platform::GameObject> m_Label_DiamondCount;
    std::weak_ptr<platform::GameObject> m_Label_FailDesc;
    std::weak_ptr<platform::GameObject> m_ScrollView_RewardItem;
    std::weak_ptr<platform::GameObject> m_Grid_RewardItem;
    std::weak_ptr<platform::GameObject> m_RewardItem;
    // Entry i belongs to the widget numbered i + 1: entry 0 is "HeroInfo1".
    std::weak_ptr<platform::GameObject> m_HeroInfo[kHeroCells];
};

}  // namespace tolvane
