/*
 * Runs the count puzzle from challenge to answer. ShowVersifySoundBox stores the challenge, the
 * Start button asks the server for permission, and AckRePlay arms the series. From then on
 * UpdateUI compares the clock with the next due time and plays one signal after another. OK stores
 * the typed count and either prepares the next step or sends all counts together. Two flags steer
 * the window throughout: m_bNeedShow blocks hiding until CloseVerfityBox clears it, and
 * m_bIsCanInput is applied to the input field on each update while the window is shown.
 */
#include "account/VerifySoundBoxLogic.h"

#include <algorithm>
#include <optional>

#include "account/LoginLogic.h"
#include "account/VerifyBoxLogic.h"
#include "account/VerifyBoxNet.h"
#include "core/NumberText.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/UIPointerCamera.h"
#include "platform/UIWidgets.h"
#include "scene/SoundManager.h"
#include "settings/CColor_Configure.h"
#include "ui/AllUIDefines.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIMessageManager.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The sound-table entry of the counting signal.
constexpr int32_t kSignalSound = 1;
// The interval and the series length when the server gives none.
constexpr int32_t kDefaultInterval = 1000;
constexpr int32_t kDefaultSeries = 10;

using widget::SetActive;
using widget::SetLabel;
using widget::SetToggle;
// The sound puzzle's buttons switch their own flag only: their colliders
// keep answering touches.
using widget::EnableButton;

// Turns the two characters backslash and n into one line break, so the four characters a, \, n, b
// become three. A backslash at the end or before another character is kept.
std::string ReplaceEscapedBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Each search resumes behind the inserted value, so a value that itself contains the marker cannot
// cause an endless loop. "Count the {0}" with "beeps" gives "Count the beeps".
std::string ReplaceMarker(const std::string& text, const std::string& value) {
    std::string out = text;
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

// A count typed by the player: a whole decimal number, or nothing for a text
// that does not read as one.
std::optional<int32_t> ReadCount(const std::string& text) {
    int32_t value = 0;
    if (!TryParseInt32(text, value)) return std::nullopt;
    return value;
}

}  // namespace

std::shared_ptr<platform::GameObject> VerifySoundBoxLogic::W(const char* name) const {
    return FindWidgetUnder(m_RootObj, name);
}

// The clock that the due times in m_nShowTotalTime are measured against: 12.5 seconds since start
// gives 12500.
int64_t VerifySoundBoxLogic::NowMs() {
    return static_cast<int64_t>(platform::Time::GetInstance().realtimeSinceStartup * 1000.0f);
}

void VerifySoundBoxLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_RePlay", &VerifySoundBoxLogic::Button_RePlayOnButtonClick},
                        {"Button_Start", &VerifySoundBoxLogic::Button_StartOnButtonClick},
                        {"Button_OK", &VerifySoundBoxLogic::Button_OKOnButtonClick},
                        {"Button_Input", &VerifySoundBoxLogic::Button_InputOnButtonClick},
                    });
    const struct {
        const char* name;
        void (VerifySoundBoxLogic::*handler)();
    } kToggles[] = {
        {"Toggle_Sound", &VerifySoundBoxLogic::Toggle_SoundOnCheckBoxChecked},
        {"Toggle_Shake", &VerifySoundBoxLogic::Toggle_ShakeOnCheckBoxChecked},
    };
    for (const auto& check : kToggles)
        if (auto obj = W(check.name))
            if (auto* toggle = obj->GetComponent<platform::UIToggle>()) {
                // Copied out because the table is gone once InitLogic returns, while the callback
                // lives on with the toggle. The callback also holds this, so the controller must
                // outlive it.
                const auto handler = check.handler;
                toggle->onChange.push_back([this, handler](bool bOn) {
                    // Switching a toggle off is ignored; only the one switched on chooses the
                    // signal kind.
                    if (bOn) (this->*handler)();
                });
            }
    // Remembers the label's own colour, so that a later challenge that allows vibration can undo
    // the grey of one that did not.
    if (auto label = W("Label_Shake"))
        if (auto* text = label->GetComponent<platform::UILabel>()) m_colLabel = text->color;
}

// Showing records both sound switches before overriding them. A second show while open would
// record the puzzle's own settings as the originals, which is why the callers here test IsShow
// first. The recorded values are "closed" flags: true in m_bOrigMusicOpen means the music was off.
void VerifySoundBoxLogic::SetVisible(bool bVisable) {
    if (!bVisable && m_bNeedShow) return;
    if (bVisable) {
        SoundManager& sounds = SoundManager::GetInstance();
        m_bOrigMusicOpen = sounds.IsCloseBgMusic();
        m_bOrigSoundOpen = sounds.IsCloseSoundEffect();
        sounds.IsCloseBgMusic(true);
        sounds.IsCloseSoundEffect(false);
    }
    Logic::SetVisible(bVisable);
}

void VerifySoundBoxLogic::OrigMusicSetting() {
    SoundManager& sounds = SoundManager::GetInstance();
    sounds.IsCloseBgMusic(m_bOrigMusicOpen);
    sounds.IsCloseSoundEffect(m_bOrigSoundOpen);
}

// Drops the typed counts, so it belongs to a new challenge and not to a new step. Afterwards
// m_pSoundCodeData is never null, which ShowVersifySoundBox relies on.
void VerifySoundBoxLogic::ClearData() {
    m_strPlayCount.SetData(0);
    m_strCurPlayCount.SetData(0);
    m_bIsStart = false;
    m_nShowTotalTime.SetData(kDefaultInterval);
    m_lstCurInput.clear();
    if (!m_pSoundCodeData) m_pSoundCodeData = std::make_shared<S_SCodeMsgData>();
    m_pSoundCodeData->Init();
    m_bIsCanInput = false;
}

void VerifySoundBoxLogic::ShowVersifySoundBox(const S_SCodeMsgData* pData, const std::string& strDesc,
                                              const std::string& strSoundTitle, const std::string& strShakeTitle,
                                              bool bCanSelShock) {
    if (!IsShow()) SetVisible(true);
    ClearData();
    m_pSoundCodeData->SetServerData(pData);
    // From here on SetVisible(false) is refused until CloseVerfityBox clears the flag.
    m_bNeedShow = true;
    m_bUseShake = false;
    m_strDesc = ReplaceEscapedBreaks(strDesc);
    m_strSoundTitle = strSoundTitle;
    m_strShakeTitle = strShakeTitle;
    m_bCanShake = bCanSelShock;
    if (auto shake = W("Toggle_Shake")) {
        if (!m_bCanShake) SetToggle(shake, false);
        if (auto* collider = shake->GetComponent<platform::UICollider>()) collider->enabled = m_bCanShake;
        if (auto label = W("Label_Shake"))
            if (auto* text = label->GetComponent<platform::UILabel>())
                text->color = m_bCanShake ? m_colLabel : platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
    // Comes last because it writes the description and titles stored above into the labels.
    Refresh(true);
}

// Nothing plays yet: the series begins when the server's reply reaches AckRePlay. The ticked kind
// is copied to m_eSelVerifyType, so ticking the other toggle afterwards does not change the
// running series. The index sent is the number of steps already answered, 0 for the first.
void VerifySoundBoxLogic::Button_StartOnButtonClick() {
    m_bIsCanInput = false;
    m_eSelVerifyType = m_eVersifyType;
    m_bFirst = true;
    VerifyBoxNet::GetInstance().ReqVCodeLookTips(true, eSVCT_sound, static_cast<int32_t>(m_lstCurInput.size()));
}

void VerifySoundBoxLogic::Button_RePlayOnButtonClick() {
    m_eSelVerifyType = m_eVersifyType;
    // The button stays pressable when no replay is left, so that a press can explain why nothing
    // plays.
    if (!m_bIsRePlayEnable) {
        MessageTipsLogic::ShowTips(AccountText(eEnumType_MaxVersifyCount));
        return;
    }
    m_bIsCanInput = false;
    VerifyBoxNet::GetInstance().ReqVCodeLookTips(false, eSVCT_sound, static_cast<int32_t>(m_lstCurInput.size()));
}

// An end time of 1 or more means the puzzle has been started, and the replay button then takes the
// place of Start. bCan alone decides whether a series is played.
void VerifySoundBoxLogic::AckRePlay(bool bCan, bool bShowBtn, int64_t lEndTime, bool bBegin) {
    m_bFirst = m_bIsStart = lEndTime >= 1;
    SetActive(W("Button_Start"), !m_bIsStart);
    SetActive(W("Button_RePlay"), m_bIsStart);
    m_bIsRePlayEnable = bShowBtn;
    EnableButton(W("Button_RePlay"), true);
    if (!(bShowBtn && bBegin)) m_bIsCanInput = true;
    if (bCan) {
        EnableButton(W("Button_Start"), true);
        m_strCurPlayCount.SetData(0);
        m_bIsCanPlay = true;
        StarPlayVerifyBox();
        // Typing is open while the signals still play; TryVerifySoundBox ends the series if the
        // player answers early.
        m_bIsCanInput = true;
    }
}

void VerifySoundBoxLogic::CheckPlayType() {
    // The number of counts already typed doubles as the index of the current step.
    const int32_t s = static_cast<int32_t>(m_lstCurInput.size());
    int32_t nCount = kDefaultSeries;
    if (m_pSoundCodeData) {
        if (m_eSelVerifyType == eVersifySoundType_Sound) {
            nCount = m_pSoundCodeData->GetNeedCount(s, false);
        } else if (m_eSelVerifyType == eVersifySoundType_Shake) {
            nCount = m_pSoundCodeData->GetNeedCount(s, !m_bCanShake);
            // Stays set until the next challenge, so one vibration step marks the whole answer as
            // using vibration.
            m_bUseShake = true;
        }
    }
    m_strPlayCount.SetData(nCount);
}

void VerifySoundBoxLogic::StarPlayVerifyBox() {
    CheckPlayType();
    EnableButton(W("Button_Start"), false);
    // Measured against the time since start, the first signal is due at once.
    m_nShowTotalTime.SetData(RandShowTime());
}

// Takes the range of the chosen signal kind, in milliseconds. A missing limit counts as 0, and
// without a positive maximum the default of 1000 applies whatever the minimum is. Limits of 800
// and 800 give 800.
int32_t VerifySoundBoxLogic::RandShowTime() const {
    if (!m_pSoundCodeData) return kDefaultInterval;
    const S_SCodeMsgData& data = *m_pSoundCodeData;
    int64_t lMin = 0;
    int64_t lMax = 0;
    if (m_eSelVerifyType == eVersifySoundType_Shake) {
        lMin = data.nShockTimeMin ? data.nShockTimeMin->GetData() : 0;
        lMax = data.nShockTimeMax ? data.nShockTimeMax->GetData() : 0;
    } else if (m_eSelVerifyType == eVersifySoundType_Sound) {
        lMin = data.nBlinkTimeMin ? data.nBlinkTimeMin->GetData() : 0;
        lMax = data.nBlinkTimeMax ? data.nBlinkTimeMax->GetData() : 0;
    } else {
        return kDefaultInterval;
    }
    if (lMax <= 0) return kDefaultInterval;
    // An empty range (max not above min) gives the minimum.
    if (lMax <= lMin) return static_cast<int32_t>(lMin);
    return platform::GetRandomSource().Range(static_cast<int32_t>(lMin), static_cast<int32_t>(lMax));
}

// Counts first and compares afterwards. In a series of 3, calls one to three play a signal and the
// fourth, one interval after the last signal, ends the series.
void VerifySoundBoxLogic::TryPlayVerifyBox() {
    m_strCurPlayCount.SetData(m_strCurPlayCount.GetData() + 1);
    if (m_strCurPlayCount.GetData() <= m_strPlayCount.GetData()) {
        PlayVerifyBox();
        return;
    }
    m_bIsCanPlay = false;
    EnableButton(W("Button_Start"), true);
    EnableButton(W("Button_RePlay"), true);
    m_bIsCanInput = true;
}

void VerifySoundBoxLogic::PlayVerifyBox() {
    EnableButton(W("Button_Start"), false);
    // The next due time is counted from now: at 12000 with an interval of 700 it is 12700.
    m_nShowTotalTime.SetData(NowMs() + RandShowTime());
    if (m_eSelVerifyType == eVersifySoundType_Shake) platform::Handheld::Get().Vibrate();
    else if (m_eSelVerifyType == eVersifySoundType_Sound)
        GameLogicManager::GetInstance().PlaySound(kSignalSound, {}, false, 1.0f);
}

void VerifySoundBoxLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (!IsShow()) return;
    // At most one signal plays per update, since playing it moves the due time on.
    if (m_bIsCanPlay && NowMs() >= m_nShowTotalTime.GetData()) TryPlayVerifyBox();
    UpdateInputCountEnable();
}

// Other methods only set m_bIsCanInput; this brings the widgets in line with it. Button_Input is
// shown exactly while typing is closed, and its click handler does nothing.
void VerifySoundBoxLogic::UpdateInputCountEnable() {
    if (auto field = W("Label_InputCount"))
        if (auto* collider = field->GetComponent<platform::UICollider>()) collider->enabled = m_bIsCanInput;
    SetActive(W("Button_Input"), !m_bIsCanInput);
}

void VerifySoundBoxLogic::TryVerifySoundBox() {
    auto field = W("Label_InputCount");
    auto* input = field ? field->GetComponent<platform::UIInput>() : nullptr;
    if (!input) return;
    const std::optional<int32_t> nCount = ReadCount(input->value);
    if (!nCount) {
        // An empty field, or a text that is no whole number: nothing is stored.
        MessageTipsLogic::ShowTips(AccountText(eEnumType_Young11));
        input->value.clear();
        return;
    }
    if (m_bIsCanPlay) {
        // Filling the counter makes the next call end the series instead of playing: with a length
        // of 5 it goes from 5 to 6, past the end.
        m_strCurPlayCount.SetData(m_strPlayCount.GetData());
        TryPlayVerifyBox();
    }
    m_lstCurInput.push_back(*nCount);
    if (!m_pSoundCodeData || m_pSoundCodeData->GetNeedCnt() == 0) return;
    // With three steps needed, the first two counts lead to another step and the third sends all
    // of them.
    if (static_cast<int32_t>(m_lstCurInput.size()) < m_pSoundCodeData->GetNeedCnt()) {
        ContinueShowSoundBox();
        return;
    }
    VerifyBoxNet::GetInstance().ReqVerifyCode(&m_lstCurInput, m_eSelVerifyType, m_bUseShake);
}

// Returns to the state before Start but keeps m_lstCurInput, since the earlier counts are still to
// be sent. The player has to press Start again for the next step.
void VerifySoundBoxLogic::ContinueShowSoundBox() {
    m_bIsCanInput = false;
    m_bIsStart = false;
    if (!IsShow()) SetVisible(true);
    m_strCurPlayCount.SetData(0);
    Refresh(true);
}

// Sets both toggles from m_eVersifyType, so they cannot show both kinds as chosen. The title of
// that kind also fills the marker in the description.
void VerifySoundBoxLogic::RefreshToggle() {
    SetToggle(W("Toggle_Sound"), m_eVersifyType == eVersifySoundType_Sound);
    SetToggle(W("Toggle_Shake"), m_eVersifyType == eVersifySoundType_Shake);
    std::string strTitle;
    if (m_eVersifyType == eVersifySoundType_Shake) strTitle = m_strShakeTitle;
    else if (m_eVersifyType == eVersifySoundType_Sound) strTitle = m_strSoundTitle;
    SetLabel(W("Label_InputTitle"), strTitle);
    const bool bKnown = m_eVersifyType == eVersifySoundType_Shake || m_eVersifyType == eVersifySoundType_Sound;
    SetLabel(W("Label_Desc"), bKnown ? ReplaceMarker(m_strDesc, strTitle) : std::string());
}

void VerifySoundBoxLogic::Refresh(bool bReset) {
    RefreshToggle();
    SetActive(W("Button_Start"), !m_bIsStart);
    SetActive(W("Button_RePlay"), m_bIsStart);
    SetLabel(W("Label_StyleTitle"),
             AccountText(m_lstCurInput.empty() ? eEnumType_SoundStyleTitle : eEnumType_SoundStyleTitleMore));
    if (bReset)
        if (auto field = W("Label_InputCount"))
            if (auto* input = field->GetComponent<platform::UIInput>()) input->value.clear();
    std::string strStep;
    if (m_pSoundCodeData && m_pSoundCodeData->GetNeedCnt() > 0) {
        // Steps left, including the current one: 3 needed and 1 typed gives 2. The lower limit
        // keeps the display at 1 once all counts are typed.
        const int32_t nLeft = std::max(1, m_pSoundCodeData->GetNeedCnt() - static_cast<int32_t>(m_lstCurInput.size()));
        strStep = CColor_Configure::Instance().getColorString(CC_Meet_Color) + IntToString(nLeft);
    }
    SetLabel(W("Label_Step"), strStep);
    SetLabel(W("Label_StyleWarm"), "");
    SetLabel(W("Label_InputWarm"), "");
}

void VerifySoundBoxLogic::Toggle_SoundOnCheckBoxChecked() {
    m_eVersifyType = eVersifySoundType_Sound;
    RefreshToggle();
}

void VerifySoundBoxLogic::Toggle_ShakeOnCheckBoxChecked() {
    platform::Handheld& handheld = platform::Handheld::Get();
    if (handheld.HasUserAuthorizedPermission(platform::Handheld::kVibratePermission)) {
        m_eVersifyType = eVersifySoundType_Shake;
    } else {
        // The choice falls back to sound while permission is being requested, so the player has to
        // tick vibration again after granting it.
        handheld.RequestUserPermission(platform::Handheld::kVibratePermission);
        m_eVersifyType = eVersifySoundType_Sound;
        MessageTipsLogic::ShowTips(AccountText(eEnumType_ReqOpenVibrate));
    }
    RefreshToggle();
}

void VerifySoundBoxLogic::SetCurVerifyType(eVersifySoundType eType) {
    m_eVersifyType = eType;
    RefreshToggle();
}

bool VerifySoundBoxLogic::CheckCanClickToggle(eVersifySoundType eType, bool bShowTips) const {
    (void)bShowTips;
    // Choosing the current kind again is allowed at any time, changing it only while no series is
    // playing.
    return eType == m_eVersifyType || !m_bIsCanPlay;
}

void VerifySoundBoxLogic::SetVerifyBoxVisable(bool bShow, int32_t nShowCount) {
    (void)nShowCount;
    // Acting only on a change keeps a repeated show from recording the sound switches again.
    if (IsShow() != bShow) SetVisible(bShow);
}

void VerifySoundBoxLogic::CloseVerfityBox() {
    // Must be cleared before SetVisible(false), which otherwise returns without hiding.
    m_bNeedShow = false;
    m_bFirst = false;
    m_bIsCanInput = false;
    // The switches are restored only if the window was open. A verdict for the path puzzle also
    // ends up here, and without a show there are no recorded values to put back.
    if (IsShow()) {
        SetVisible(false);
        OrigMusicSetting();
    }
}

}  // namespace tolvane
