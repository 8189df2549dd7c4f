#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/SAttrData.h"
#include "messages/AccountRecords.h"
#include "platform/Color.h"
#include "ui/Logic.h"

namespace tolvane {

enum eVersifySoundType : int32_t { eVersifySoundType_Sound = 1, eVersifySoundType_Shake = 2 };

// The count puzzle (window 59): a sound or a vibration is played a number of
// times at random intervals, the player counts and types the number; a
// puzzle has up to six steps and the typed counts go back together. While
// the window is open the background music is off and the sound effects are
// on, so that the signals are heard; closing restores both switches.
class VerifySoundBoxLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_VerifySoundBox;
    VerifySoundBoxLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowVersifySoundBox(const S_SCodeMsgData* pData, const std::string& strDesc, const std::string& strSoundTitle,
                             const std::string& strShakeTitle, bool bCanSelShock);
    void AckRePlay(bool bCan, bool bShowBtn, int64_t lEndTime, bool bBegin);
    void CloseVerfityBox();

    void Button_StartOnButtonClick();
    void Button_RePlayOnButtonClick();
    void Button_OKOnButtonClick() { TryVerifySoundBox(); }
    void Toggle_SoundOnCheckBoxChecked();
    void Toggle_ShakeOnCheckBoxChecked();
    void Button_InputOnButtonClick() {}

    void SetCurVerifyType(eVersifySoundType eType);
    bool CheckCanClickToggle(eVersifySoundType eType, bool bShowTips) const;
    void SetVerifyBoxVisable(bool bShow, int32_t nShowCount);
    void Refresh(bool bReset);

    eVersifySoundType m_eVersifyType = eVersifySoundType_Sound;
    SAttrData m_strPlayCount;
    SAttrData m_strCurPlayCount;
    bool m_bIsStart = false;
    bool m_bFirst = false;
    SAttrData m_nShowTotalTime;
    std::shared_ptr<S_SCodeMsgData> m_pSoundCodeData;
    bool m_bIsCanPlay = false;
    bool m_bOrigMusicOpen = false;
    bool m_bOrigSoundOpen = false;
    bool m_bIsRePlayEnable = false;
    std::string m_strDesc;
    std::string m_strSoundTitle;
    std::string m_strShakeTitle;
    std::vector<int32_t> m_lstCurInput;
    bool m_bNeedShow = false;
    bool m_bIsCanInput = false;
    eVersifySoundType m_eSelVerifyType = eVersifySoundType_Sound;
    platform::Color m_colLabel{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_bCanShake = false;
    bool m_bUseShake = false;

private:
    std::shared_ptr<platform::GameObject> W(const char* name) const;
    void ClearData();
    void RefreshToggle();
    void StarPlayVerifyBox();
    void CheckPlayType();
    void TryPlayVerifyBox();
    void PlayVerifyBox();
    int32_t RandShowTime() const;
    void TryVerifySoundBox();
    void ContinueShowSoundBox();
    void UpdateInputCountEnable();
    void OrigMusicSetting();
    static int64_t NowMs();
};

}  // namespace tolvane
