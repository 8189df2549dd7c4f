#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "account/AdsRecords.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_Ack_AdsUserInfo;

// The settings window (34): music and sound switches, the account id,
// version and record number, gift codes, the save-data download, binding,
// log-out, role and account deletion and cache clearing. It also carries the
// login flow's transfer background and the hidden developer command that
// stores the patch-test values.
class SystemSettingLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SystemSetting;
    SystemSettingLogic() : Logic(kWindowID) {}

    // ---- the developer command ----
    // Whether typed profile commands are taken: only in builds with the
    // developer tools (tests may switch it to see a release build).
    static bool& ProfileCommandAllowed();
    // "VerPatch <number>" or "miniVerPatch <word>": stores the value in the
    // preference store and accepts. Anything else is not accepted
    // ("miniVerPatch" with another number of words clears the stored word).
    static bool ProfileCommand(const std::string& strText);
    // At start-up: the server-choice preferences, then the two stored values.
    static void ReadProfileCommand();
    static int32_t& VerPatch();
    static std::string& miniVerPatch();

    // ---- window ----
    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;
    bool CanShowView() const { return true; }
    bool IsViewShow() const;

    // Rebuilds every displayed value.
    void Refeash();
    void UpDateTime();
    void InitRecordNumber();
    void ShowBg(bool bShow);
    void ShowLoadText(const std::string& strText);
    void SetDownLoadButtonEnabled(bool bEnabled);
    void ShowDownLoadButton(bool bShow);
    bool IsDownLoadButtonShown() const { return m_bShowDownLoadButton; }
    void ShowID(bool bShow);
    // Plays the window body's play-animation forward or backward; the end of
    // the backward play hides the window. Without the component closing
    // hides at once.
    void PlayAnim(bool bForward);
    void OnDownLoadFileEnd(bool bSucceed);
    void OnUpLoadFileEnd(bool /*bSucceed*/) {}
    // Refuses a save-data transfer less than 60 s after the last upload.
    bool CheckCanWorkData() const;

    // ---- buttons ----
    virtual void Button_CloseOnButtonClick();
    virtual void Button_MusicOnCheckBoxChecked(bool bOn);
    virtual void Button_SoundOnCheckBoxChecked(bool bOn);
    virtual void Button_DownloadfileOnButtonClick();
    virtual void Button_CopyIDOnButtonClick();
    virtual void Button_BindAccountOnButtonClick();
    virtual void Button_ChangePassOnButtonClick();
    virtual void Button_LogOutOnButtonClick();
    virtual void Button_DelRoleOnButtonClick() { StartDelete(true); }
    virtual void Button_DelAccountOnButtonClick() { StartDelete(false); }
    virtual void Button_ClearCacheOnButtonClick();
    virtual void Button_RecordNumberOnButtonClick();
    virtual void Button_GuardAgreeLook1OnButtonClick();
    virtual void Button_GuardAgreeLook2OnButtonClick();
    virtual void Button_HelpOnButtonClick() {}
    // The exchange window's code panel, while the server lets codes in.
    virtual void Button_CDKeyOnButtonClick();

    // The answers to the deletion requests (server codes 2353 and 2301).
    void AckDelRole(int32_t nCode) { AckDelete(true, nCode); }
    void AckDelAccount(int32_t nCode) { AckDelete(false, nCode); }

    // The advert messages the router hands to this window; always true.
    bool ProcessMsg(MsgBase* msg);
    // Gives the router's "SystemSettingLogic.ProcessMsg" to ProcessMsg.
    static void InstallMsgHandlers();
    // Installs the desktop's advert network (platform::LocalAdvertNetwork)
    // as the advert callbacks, calls this window back when an advert ends,
    // loads the first advert once the window exists and runs the button's
    // strategy once a second, as a phone's advert component does.
    static void InstallAdvertNetwork();

    // The role's free-advert days or the free-days quest done.
    static bool IsFreeAdsDays();

    // ---- adverts ----
    virtual void Button_AdvertiseOnButtonClick();
    // An ordinary advert waits nAdsCDTime minutes after the last one; the
    // refusal shows the time left.
    bool IsCanViewAds();
    void ReqAdsPlay();
    // Plays on the chosen network, with the fallbacks AutoFailChanger allows.
    void OnAdvertise(int32_t nType, bool bForce, const std::string& strCode, const std::string& strData);
    // The advert component's calls after an advert.
    void OnPlayEnd(bool bSucceed, ADSType adsType);
    void CallBackView(bool bSucceed, ADSType adsType);
    void CallBackViewEx(int32_t nType);
    void SendAdsError(ADSType adsType, int32_t nErrorCode, const std::string& strErr);
    // A new cool-down; the button waits with "加载中...".
    void Reset(bool bPlayed);
    // The cool-down, then the three red points, then the doubled reward.
    void UpdateAdsStateByStrategy();
    bool UpdateAdsCD();
    // The settings button's red point: only for players who log in often,
    // buy little and watch few adverts, some minutes after the last one; a
    // server hint skips the wait.
    void UpdateMainAdsRedPoint();
    // The server's hint ends the cool-down at once and lights the red point.
    void UpdateMainAdsServerRedPoint();
    // The exploration screen's advert-buff point follows the buff's end.
    void UpdateExploreMapAdsRedPoint();
    void UpdateAdsExtraMoney();
    bool AutoLoad() const { return AdsStrategyConfigV2.AutoLoadAds; }
    void DoAdsUpdate(eAdsState eState);
    // The window's display of a strategy change; the main-city screen hears
    // of the button's enable flag too.
    void UpdateAdvertise(eAdsState eState);
    // A watched function advert gets its effect; then adverts are ordinary
    // again.
    void CheckFuncAds();
    void CallBackShare() {}
    // Server messages 1343 and 2311.
    void OnAdsUserInfo(const Msg_S_C_Ack_AdsUserInfo& msg);
    void OnReqiADAttr();
    // The advert data of message 2715, handed to the advert component.
    static void ParsedAdsDataCallBack(const std::string& strData, const std::string& strDataEx,
                                      const std::string& strCfg);
    // The server's configuration texts (control numbers 1201, 1203, 1204).
    void ParseVersionByServerContorl(const std::string& strText);
    void ParseVersionByServerContorlEx(const std::string& strText);
    void ParseAdsStrategyConfig(const std::string& strText);

    // ---- the advert reward box ----
    virtual void Button_AdvBoxOnButtonClick() { StartOpenAdvBox(); }
    void StartOpenAdvBox();
    void ReqAdsBox(int32_t nItemID);
    void SetAdsBoxEnable(bool bEnable);
    void AckAdsBox() { SetAdsBoxEnable(true); }
    void UpdateCDTime();

    // The run clock (seconds), injectable for tests.
    static std::function<float()>& RunClock();
    // The device's local time (Unix seconds), injectable for tests.
    static std::function<int64_t()>& LocalClock();

    int32_t m_bNetAdv = 0;
    bool m_bMainProblAdvertise = false;
    eFuncAdsType m_eFuncAdsType = FAT_Normal;
    AdsInfo AdsInfoData;
    AdsInfoEx m_pAdsInfoDataEx;
    AdsStrategyConfig AdsStrategyConfigV2;
    AdsUserInfo AdsPlayerInfo;
    AdsStrategyData CurAdsStrategyData;

private:
    std::shared_ptr<platform::GameObject> Widget(const std::string& name) const;
    void SetActive(const std::string& name, bool bActive) const;
    void SetLabel(const std::string& name, const std::string& strText) const;
    void InitData();
    void InitShow();
    void StartDelete(bool bRole);
    void ConfirmDelete(bool bRole, const std::string& strKey);
    void AckDelete(bool bRole, int32_t nCode);

    std::unordered_map<std::string, std::shared_ptr<platform::GameObject>> m_widgets;
    bool m_bShowDownLoadButton = false;
    bool m_bBgShown = false;
    bool m_bClosing = false;
};

}  // namespace tolvane
