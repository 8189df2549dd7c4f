#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "messages/SReward.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class CPhotoMonster;
struct CPaTaPair;

// One reward slot of the tower: icon, quality frame, count and the
// first-clear mark, bound from the cell's direct children.
class PaTaDropItemCtrl : public platform::CloneableComponent<PaTaDropItemCtrl> {
public:
    void Bind();
    // No reward (or one without an item) empties the slot.
    void InitItemData(const SReward* pReward, bool bFirst);
    const SReward* GetData() const { return m_pData ? &*m_pData : nullptr; }

private:
    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Sprite_First;
    std::optional<SReward> m_pData;
};

// The tower window's widgets, by name.
class PaTaUI : public WindowWidgets {
public:
    explicit PaTaUI(platform::GameObject& root) : WindowWidgets(root, "PaTa") {}
    static UIWindowLayout Layout();
};

// The tower (window 55): the next layer to fight with its monster's
// portrait and rewards, the sweep of the cleared layers for silver and the
// next layer gift. The layers, gift layer and sweeps of the day are the
// server's counters; the window only reads them and asks.
class PaTaLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_PaTa;
    PaTaLogic() : Logic(kWindowID) {}
    ~PaTaLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Opening lights the portrait, redraws everything with the list at its
    // start and closes the help.
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    // The layer the window shows and the challenge fights: the one after
    // the current layer when the table has it, else the current one; 0 when
    // neither exists.
    int32_t GetNextPaTaLayer() const;
    bool CanSaoDang() const;
    void TryReqPaTaGiftReward();
    // The end of the tower's quick fight: only a win is reported.
    void FightCallBack(int32_t nLayer, bool bWin);
    void ShowPaTaHelp(bool bShow);
    // The time left to the daily reset, shown while the window is.
    void UpDateTime();
    void ShowTime(const std::string& strTime);

    void Button_AutoOnButtonClick();
    void Button_ChallengeOnButtonClick();
    void Button_CloseOnButtonClick();
    void Button_PaTaRewardOnButtonClick() { TryReqPaTaGiftReward(); }
    void Button_ZhenRongOnButtonClick();
    void DropItemOnButtonClick(platform::GameObject& obj);

    PaTaUI* GetUI() const { return m_PaTaUI.get(); }
    // The portrait of the shown layer's monster, or none.
    const std::shared_ptr<CPhotoMonster>& GetMonsterPhoto() const { return m_pMonsterPhoto; }

    // Set by a won layer's answer, cleared when the window opens.
    bool m_bNeedShow = false;
    // A tower battle is running (the window shows again after it).
    bool m_bIsPaTaBattle = false;
    // A tower fight is running, and its count-down in seconds.
    bool m_bPaTaFight = false;
    float m_fCountDownTime = -1.0f;

    // ---- the tower fight's set-up (PaTaLogicFight.cpp) ----
    // The next layer's time limit: stored as the count-down and set as the
    // fight limit in whole seconds when above 0; otherwise -1 and no limit.
    void FightLimitTime();

private:
    void RefreshMosterModel();
    void ShowPhotoModel(int32_t nMonsterID);
    void DestroyPhoto();
    void RefreshLayerInfo(bool bReset);
    void RefreshDropItemList(bool bReset);
    void RefreshGiftReward();
    const CPaTaPair* ShownRow() const;

    std::unique_ptr<PaTaUI> m_PaTaUI;
    std::shared_ptr<CPhotoMonster> m_pMonsterPhoto;
    // Reward cells by position, made on demand and reused.
    std::vector<std::weak_ptr<platform::GameObject>> m_mapShowItem;
    std::vector<SReward> m_lstAllItem;
};

extern template class platform::CloneableComponent<PaTaDropItemCtrl>;

}  // namespace tolvane
