#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class BuildColliderCtrl;
class ButtonBuildCtrl;

// Which button group the main-city screen shows.
enum eGameMainShowType : int32_t {
    eGameMainShow_Game = 1,     // the city group with the building buttons
    eGameMainShow_JiangHu = 2,  // arena, tower, world map, map levels, fate copy
};

// The main-city screen's widgets, every object tagged "UI/GameMain", found
// by object name (the building button template's children belong to the
// button component; the first object of each name is the widget).
class GameMainUI : public WindowWidgets {
public:
    explicit GameMainUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

// The main-city screen (window 5): the hub shown in the game state when no
// feature window covers it. Two levels of visibility: the root (the game
// state's switch, SetRootVisible) and the panel (SetVisible, ChangeTo, the
// tab bar), so the screen keeps ticking and redrawing while a feature
// window covers its panel. Its buttons open feature windows after a feature
// switch of the main role and a main-hero level; a locked feature answers
// with a floating tip, and the screen never sends a request itself.
class GameMainLogic : public Logic {
public:
    using CallbackUIVisible = std::function<void()>;
    using CallbackVersionByServerControl = std::function<void(const std::shared_ptr<platform::GameObject>&, bool)>;

    static constexpr float kCityHeight = 14.2f;
    static constexpr float kScaleThreshold = 0.0015625f;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_GameMain;

    GameMainLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Shows or hides the panel (never the root); see the show steps.
    void SetVisible(bool bShow) override;
    // The root and the open list: the game state's switch.
    void SetRootVisible(bool bShow) { Logic::SetVisible(bShow); }
    // The panel and the money bar only.
    void SetGameMainVisable(bool bShow);
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh();
    // Refresh once after a show that found the whole UI root hidden.
    void RefreshShow();
    void RefreshMainHero();
    void ShowCard();
    void RefreshBtn();
    void RefreshActBtn();
    void UpdateLvGiftTime();
    void ShowLiLianScaleInfo();
    void SetCurShowType(eGameMainShowType eType);
    eGameMainShowType CurShowType() const { return m_eCurShowType; }
    // The badges on this screen's buttons (from the tab bar's store).
    void ChangeAlert();
    void ShowGameMainComBtn(bool bShow);

    eAllUIs CurShowLogicUI() const { return m_eCurShowLogicUI; }
    void CurShowLogicUI(eAllUIs id) { m_eCurShowLogicUI = id; }

    void SetCallbackCallbackUIVisible(CallbackUIVisible callback) { m_CallbackCallbackUIVisible = std::move(callback); }
    void UIVisibleCallback() const {
        if (m_CallbackCallbackUIVisible) m_CallbackCallbackUIVisible();
    }
    void SetCallbackVersionByServerControl(CallbackVersionByServerControl callback) {
        m_CallbackVersionByServerControl = std::move(callback);
    }
    void VersionByServerControlCallback(const std::shared_ptr<platform::GameObject>& obj, bool bVisible) const;
    void VersionByServerControl(int32_t nVersion) { (void)nVersion; }
    // The settings window's advert button changed. The screen has no advert
    // button of its own to follow it.
    void UpdateAdvBtnEnable(bool bEnable) { (void)bEnable; }

    GameMainUI* GetUI() const { return m_GameMainUI.get(); }

    // ---- buttons ----------------------------------------------------------------
    void Button_SystemSettingOnButtonClick(platform::GameObject& obj);
    void Button_PlayerDetailOnButtonClick(platform::GameObject& obj) { (void)obj; }
    void Button_DYHelpOnButtonClick(platform::GameObject& obj) { (void)obj; }
    void ActBtn_RcOnButtonClick(platform::GameObject& obj);
    void ActBtn_FirstRcOnButtonClick(platform::GameObject& obj);
    void ActBtn_GiftOnButtonClick(platform::GameObject& obj);
    void ActBtn_SigninOnButtonClick(platform::GameObject& obj);
    void ActBtn_LevelRewardOnButtonClick(platform::GameObject& obj);
    void Button_V1OnButtonClick(platform::GameObject& obj);
    void Button_V2OnButtonClick(platform::GameObject& obj);
    void Button_CreateGiftOnButtonClick(platform::GameObject& obj);
    void Button_SideBarRewardOnButtonClick(platform::GameObject& obj);
    void Button_LunJianOnButtonClick(platform::GameObject& obj);
    void Button_TongTianOnButtonClick(platform::GameObject& obj);
    void Button_JiangHuOnButtonClick(platform::GameObject& obj);
    void Button_WuLiangOnButtonClick(platform::GameObject& obj);
    void Button_TianMingOnButtonClick(platform::GameObject& obj);
    void Button_LiLianScaleOnButtonClick(platform::GameObject& obj);
    void Button_LianWuExOnButtonClick(platform::GameObject& obj);
    void CenterButton_LianWuChangOnButtonClick(platform::GameObject& obj);
    void CenterButton_ShuFangOnButtonClick(platform::GameObject& obj);
    void CenterButton_WineHouseOnButtonClick(platform::GameObject& obj);
    void CenterButton_XuanShangOnButtonClick(platform::GameObject& obj);
    void CenterButton_DuanZaoOnButtonClick(platform::GameObject& obj);
    void CenterButton_MarketOnButtonClick(platform::GameObject& obj);
    void CenterButton_LianGongFangOnButtonClick(platform::GameObject& obj);
    void CenterButton_QiFuOnButtonClick(platform::GameObject& obj);
    void CenterButton_CangKuOnButtonClick(platform::GameObject& obj);
    void CenterButton_FateHouseOnButtonClick(platform::GameObject& obj);

    // ---- building buttons (GameMainLogicBuild.cpp) ------------------------------
    // A building trigger reporting itself (every frame, in the game state).
    void AddBuildName(const BuildColliderCtrl& trigger);
    void RefreshBuildList(int32_t nBuildID);
    void UpdateBuildBtnPos(const BuildColliderCtrl& trigger);
    void UpdateObjPos(const std::shared_ptr<platform::GameObject>& obj, platform::Vector3 vPos);
    void RegisterBuildButtonOnClick(ButtonBuildCtrl& button);
    void OpeBuildUI(int32_t nBuildID);
    std::shared_ptr<platform::GameObject> GetBuildObject(int32_t nBuildID) const;
    std::shared_ptr<platform::GameObject> GetEnterBuildObject(int32_t nFlyID) const;
    BuildColliderCtrl* GetBuildColliderCtrl(int32_t nBuildID) const;
    std::shared_ptr<platform::GameObject> GetBuildColliderObj(int32_t nBuildID) const;
    std::shared_ptr<platform::GameObject> GetFlyColliderObj(int32_t nFlyID) const;
    // The guide arrow's sprite, or none while no arrow is attached.
    std::shared_ptr<platform::GameObject> GetGuideArrowObject() const;
    // Points the attached arrow at the target; always false.
    bool ShowGuildArrowObj(const std::shared_ptr<platform::GameObject>& target) const;
    bool ShowGuildArrow(platform::Vector3 vPos, bool bShow) const {
        (void)vPos;
        (void)bShow;
        return false;
    }
    bool CheckDistance(bool bCheck) const {
        (void)bCheck;
        return false;
    }
    bool IsShowGuildArrow() const { return false; }
    bool IsRoomMap();

    // ---- drag view (GameMainLogicBuild.cpp) ---------------------------------------
    void InitPos();
    void UpdateMainRolePos();
    void ResetMainRolePos(bool bMainCity);
    void UpdateLianWuExPos();

    // The object carrying the guide arrow (a GuildArrowCtrl); the screen
    // attaches none of its own.
    std::weak_ptr<platform::GameObject> m_GuildArrow;
    // Fly points (nothing in the client fills them; the guide lookups answer
    // none while they are empty).
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_dicFlyObj;
    // The reported building triggers, by building id, in registration order.
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_dicBuildObj;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapFlyBtnObj;
    // The building buttons (never destroyed), made when first needed.
    std::optional<DictionaryView<int32_t, std::weak_ptr<platform::GameObject>>> m_mapBuildBtnObj;
    bool m_bInitBuild = false;
    int32_t m_nRoomMapID = 0;
    platform::Vector3 m_vecBornMainCityPos;
    platform::Vector3 m_vecWSPos;
    platform::Vector3 m_vecOldScrollViewPos;
    float m_fMoveScale = 0.03f;
    bool m_bCheckGuide = false;

private:
    void InitData();
    // A main hero below nLevel: the tip of that text with the level; true
    // when the caller must stop (no main hero either).
    static bool LevelTooLow(int32_t nLevel, int32_t eText);
    // The feature switch is off: the locked-feature tip.
    static bool Locked(bool bOpen);
    static void ChangeTo(eAllUIs target);
    static void HideHomeBar();
    // The 30-day sign-in is on and the 7-day one is behind it.
    static bool IsSignin7Behind();
    void DrawSignin();

    std::unique_ptr<GameMainUI> m_GameMainUI;
    eAllUIs m_eCurShowLogicUI = eAllUIs::eUI_None;
    eGameMainShowType m_eCurShowType = eGameMainShow_Game;
    CallbackUIVisible m_CallbackCallbackUIVisible;
    CallbackVersionByServerControl m_CallbackVersionByServerControl;
};

}  // namespace tolvane
