#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "features/exploration/MainProbeUI.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class MsgBase;
class Btn_buffCtrl;
struct CWorldMapCfgPair;
struct CMapTipsPair;

// The exploration screen (window 26), up while the player walks a field map
// (game state eProbe): the main hero with level, experience and energy, the
// explored share of the map and its full-explore rewards, a map tip, the
// level gift's count-down, the prayer bonus, the main role's buff icons and
// the buttons that leave for the bag, the line-up, the hero window, the mail
// and the return to the city.
//
// The return to the city is the server's to grant: the request (50) marks
// the role as travelling, and only the answer (1084) moves it home, clears
// the field's temporary finds and enters the main city. A return to the
// role's last position holds off fights for two seconds. Neither the return
// nor the advert buff request takes the common request lock, so repeated
// clicks send repeated requests; the advert buff's answer frees the lock
// all the same.
class MainProbeLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MainProbe;
    // The return guard ends once more than this has passed.
    static constexpr int64_t kReturnGuardMs = 2000;

    MainProbeLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    // The return guard's time-out.
    void UpdateUI(float fTime, float fDTime) override;

    MainProbeUI* GetMainProbeUI() const { return m_MainProbeUI.get(); }

    // ---- the head-up display ----
    void Refeash();
    // The level gift's count-down, once a second while shown.
    void UpDateTime();
    void CheckAlert() { ChangeAlert(); }
    void ChangeAlert();
    // The whole-number explored share: min(value, 100) and "%".
    void Refeash_Explore(int32_t nValue);
    // Books the full-explore reward tips of the map; shown at once while this
    // screen is up, else at the next switch to the field-map state.
    void CheckFullExplore(int32_t nMapID);
    void ShowFullExploreTips();
    void UpdateMapTips();
    const CMapTipsPair* GetShowMapTips() const;
    // Hides the pack, line-up and hero buttons in the alternate skin.
    void SwitchSkin(bool bChange);
    void CloseAllMainProbe(bool bCloseBigMap);
    void CheckPos() {}
    void Refeash_TP() {}

    void Button_MainHeadOnButtonClick(platform::GameObject& obj);
    void Button_HeroOnButtonClick(platform::GameObject& obj);
    void Button_PackOnButtonClick(platform::GameObject& obj);
    void Button_ZhenRongOnButtonClick(platform::GameObject& obj);
    void Button_MailOnButtonClick(platform::GameObject& obj);
    void Button_LevelRewardOnButtonClick(platform::GameObject& obj);
    void Btn_buffLiLianOnButtonClick(platform::GameObject& obj);
    void Button_ReturnOnButtonClick(platform::GameObject& obj);
    void Button_ReturnCloseOnButtonClick(platform::GameObject& obj);
    void Button_SkillOnButtonClick(platform::GameObject& obj);
    // The return panel's item slot only shows the item.
    void ProbeNeedItemOnButtonClick(platform::GameObject& obj) { (void)obj; }

    // ---- the return to the city ----
    void SetReturnCityInfoVisable(bool bShow);
    void Button_RerurnOKOnButtonClick(platform::GameObject& obj);
    // The answer of the silver box.
    void ReturnMainCityCallBack(bool bPress);
    void ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds);
    // Answer 1084; without a message the deferred one. False when there is
    // neither.
    bool OnMsgAckReturnMainCity(MsgBase* msg);
    // Home to the last position without the server.
    void ReturnHome();
    bool IsWaitReturnCity() const { return m_bWaitReturnCity; }
    void SetWaitReturnCity(bool bValue);

    // ---- the advert buff ----
    void Button_AdvertiseOnButtonClick(platform::GameObject& obj);
    void Button_ViewOKOnButtonClick(platform::GameObject& obj);
    void Btn_adsbuffOnButtonClick(platform::GameObject& obj);
    void Button_Advertise_bufOnButtonClick(platform::GameObject& obj) { (void)obj; }
    void Button_ViewCancelOnButtonClick(platform::GameObject& obj) { (void)obj; }
    void Button_ViewCloseOnButtonClick(platform::GameObject& obj) { (void)obj; }
    // True while no advert buff runs: no main role, the switch off, or the
    // server clock at or past the buff's end.
    static bool IsEndAdsBuff();
    static void ReqAddAdsBuff();
    bool OnMsgAckAdsBuff(MsgBase* msg);
    void ShowAdsBuffTips() {}
    void RefreshAdsBuffInfo() {}
    void UpdateAdsBuffTime() {}
    bool IsShowAdsBuffTips() const { return false; }

    // ---- the buff icons ----
    void RefreshBuffer(bool bCanShow);
    void UpdateBufferTime();
    void ClearAll();
    void RegisterBufferBtnOnClick(Btn_buffCtrl& ctrl, platform::GameObject& obj);

    std::vector<std::string> m_lstWaitStringTips;
    bool m_bShowHero = false;
    bool m_bWaitReturnCity = false;
    int64_t m_lWaitTime = 0;
    std::shared_ptr<MsgBase> m_pWaitProMsg;

private:
    void RefreshMainHero();
    void RefreshBtn(bool bCanShow);
    void UpdateLvGiftTime();
    void RefreshFullExplore(const CWorldMapCfgPair* pRow, bool bCanShow);
    void RefreshLiLian();
    void ShowMapTips();
    void FirstEnterDialog();
    void Register(const char* name, void (MainProbeLogic::*handler)(platform::GameObject&));

    std::unique_ptr<MainProbeUI> m_MainProbeUI;
    DictionaryView<int32_t, std::shared_ptr<platform::GameObject>> m_mapBuffer;
};

}  // namespace tolvane
