#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

// The main-city badges: a red mark on a building or button when the player
// has something to do there.
enum eShowTiShiType : int32_t {
    eShowTiShiType_SMShop = 1,
    eShowTiShiType_Ach = 2,
    eShowTiShiType_Hero = 3,
    eShowTiShiType_Store = 4,
    eShowTiShiType_Task = 5,
    eShowTiShiType_Shop = 6,
    eShowTiShiType_JiangHu = 7,
    eShowTiShiType_Arena = 8,
    eShowTiShiType_WuLiang = 9,
    eShowTiShiType_TongTian = 10,
    eShowTiShiType_WineHouse = 11,
    eShowTiShiType_LianWu = 12,
    eShowTiShiType_XuanShang = 13,
    eShowTiShiType_DuanZao = 14,
    eShowTiShiType_LianGong = 15,
    eShowTiShiType_Recharge = 16,
    eShowTiShiType_FirstCh = 17,
    eShowTiShiType_Sign = 18,
    eShowTiShiType_Gift = 19,
    eShowTiShiType_TianMing = 20,
    eShowTiShiType_Max = 21,  // never stored
};

// The six tabs of the home bar.
enum eMainHomeType : int32_t {
    eMainHome_Game = 1,
    eMainHome_Hero = 2,
    eMainHome_Store = 3,
    eMainHome_Task = 4,
    eMainHome_Shop = 5,
    eMainHome_JiangHu = 6,
};

// The tab bar's widgets: its root and the six toggles, each with its badge
// child.
class GameMainHomeUI {
public:
    explicit GameMainHomeUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetGameMainHomeObject() const { return m_GameMainHome.lock(); }
    std::shared_ptr<platform::GameObject> GetMainButton_MainCityObject() const { return m_MainButton_MainCity.lock(); }
    std::shared_ptr<platform::GameObject> GetMainButton_HeroObject() const { return m_MainButton_Hero.lock(); }
    std::shared_ptr<platform::GameObject> GetMainButton_StoreObject() const { return m_MainButton_Store.lock(); }
    std::shared_ptr<platform::GameObject> GetMainButton_TaskObject() const { return m_MainButton_Task.lock(); }
    std::shared_ptr<platform::GameObject> GetMainButton_ShopObject() const { return m_MainButton_Shop.lock(); }
    std::shared_ptr<platform::GameObject> GetMainButton_JiangHuObject() const { return m_MainButton_JiangHu.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_GameMainHome;
    std::weak_ptr<platform::GameObject> m_MainButton_MainCity;
    std::weak_ptr<platform::GameObject> m_MainButton_Hero;
    std::weak_ptr<platform::GameObject> m_MainButton_Store;
    std::weak_ptr<platform::GameObject> m_MainButton_Task;
    std::weak_ptr<platform::GameObject> m_MainButton_Shop;
    std::weak_ptr<platform::GameObject> m_MainButton_JiangHu;
};

// The home tab bar (window 69) and the badge store of the whole game. The
// store is walked in kind order 1 to 20; the periodic check recomputes most
// flags from the player's state, while the visit flags below stop a check
// for good once the player has been to the feature (they are only ever set,
// so they last for the run).
class GameMainHomeLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_GameMainHome;
    GameMainHomeLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing also asks the refresh pass for an immediate badge check.
    void SetVisible(bool bShow) override;

    // Switches tabs. With bShow false, pressing the current tab only redraws
    // the toggles; with it set the tab's window is hidden and shown again.
    void SetCurShowType(int32_t eType, bool bShow);
    int32_t CurShowType() const { return m_eCurShowType; }
    void RefreshBtnShow();

    void MainButton_MainCityOnButtonClick(platform::GameObject& obj);
    void MainButton_HeroOnButtonClick(platform::GameObject& obj);
    void MainButton_StoreOnButtonClick(platform::GameObject& obj);
    void MainButton_TaskOnButtonClick(platform::GameObject& obj);
    void MainButton_ShopOnButtonClick(platform::GameObject& obj);
    void MainButton_JiangHuOnButtonClick(platform::GameObject& obj);

    // Creates the store once: kinds 1 to 20, on for 6, 7 and 10.
    void InitShowTiShi();
    // Writes the flag; nothing before the store exists or for a kind
    // outside 1 to 20.
    void SetShowTiShi(int32_t eType, bool bShow);
    // False before the store exists and for a kind it does not hold.
    bool GetShowTiShi(int32_t eType) const;
    // Any of kinds 1, 2 and 11 to 19.
    bool GetMainCityTiShi() const;
    // Any of kinds 7 to 10.
    bool GetJiangHuTiShi() const;

    // While the bar is shown: recompute the flags, then draw them.
    void CheckAlert();
    void CheckAlertShow();
    void ChangeAlert();

    void SetShowMarket(bool bFlag);
    void SetShowWineHouse(bool bFlag);
    void SetShowGift(bool bFlag);
    void SetShowFirstCh(bool bFlag);
    void SetHaveQiangHua(bool bFlag);
    void SetHeroGenius(bool bFlag) { m_bHeroGenius = bFlag; }
    bool GetHeroGenius() const { return m_bHeroGenius; }
    void SetVPRCShow(bool bFlag);
    bool GetVPRCShow() const { return m_bVPRc; }
    void SetRechargeDay(bool bFlag);
    bool GetRechargeDay() const { return m_bRechargeDay; }

    GameMainHomeUI* GetUI() const { return m_GameMainHomeUI.get(); }
    const std::optional<DictionaryView<int32_t, bool>>& ShowTiShi() const { return m_dicShowTiShi; }

    bool m_bQiangHua = false;
    bool m_bWineHouse = false;
    bool m_bMarket = false;
    bool m_bFirstCh = false;
    bool m_bGift = false;
    bool m_bVPRc = false;
    // The recharge window's daily page has been seen (the daily-reward
    // check reads it).
    bool m_bRechargeDay = false;
    bool m_bHeroGenius = false;

private:
    void InitData();
    void HideTab(int32_t eType);
    void ShowTab(int32_t eType);
    void RecomputeRecharge();

    std::unique_ptr<GameMainHomeUI> m_GameMainHomeUI;
    int32_t m_eCurShowType = eMainHome_Game;
    std::optional<DictionaryView<int32_t, bool>> m_dicShowTiShi;
};

}  // namespace tolvane
