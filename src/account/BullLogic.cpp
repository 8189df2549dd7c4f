/*
 * Holds the server's notice until the role is in the world. SetBull stores the text and raises a
 * flag, UpdateUI polls for the right game state, and ShowBull lowers the flag and fills the label.
 * Task counters record that a notice or VIP text has been shown, so neither repeats while its
 * counter is above zero.
 */
#include "account/BullLogic.h"

#include "account/LoginLogic.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

bool InWorld() {
    if (!GameMain::MainRole()) return false;
    switch (GameMain::GetInstance().GetGameState()) {
        case eGameState::eGame:
        case eGameState::eProbe:
        case eGameState::eTreasureHouse:
        case eGameState::ePetProbe: return true;
        default: return false;
    }
}

// Each backslash-n pair becomes a line break, left to right.
std::string WithLineBreaks(const std::string& strText) {
    std::string out;
    out.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        // The four characters a, backslash, n, b become three; a backslash at the very end has no
        // partner and is kept.
        if (strText[i] == '\\' && i + 1 < strText.size() && strText[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(strText[i]);
        }
    }
    return out;
}

}  // namespace

void BullLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_labelText = FindWidgetUnder(m_RootObj, "Label");
    if (auto close = FindWidgetUnder(m_RootObj, "Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseOnButtonClick(); }, *this);
}

void BullLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (InWorld()) ShowBull();
}

void BullLogic::Button_CloseOnButtonClick() { GameLogicManager::GetInstance().SetUIVisable(GetLogicType(), false); }

void BullLogic::SetBull(const std::string& strText) {
    m_strBullText = strText;
    // An empty text replaces the old one without touching the flag; ShowBull then returns on the
    // empty text.
    if (!strText.empty()) m_bNeedShowBull = true;
}

void BullLogic::ShowBull() {
    if (m_strBullText.empty() || !m_bNeedShowBull) return;
    // Lowered before the counter test, so a notice that was already shown is not checked again on
    // each update.
    m_bNeedShowBull = false;
    GameTaskCountMgr& counters = GameTaskCountMgr::GetInstance();
    if (counters.GetTaskCount(eResetTaskID_Bull) > 0) return;
    counters.SetTaskCount(eResetTaskID_Bull, 1, true);
    if (!m_labelText) return;
    if (auto* label = m_labelText->GetComponent<platform::UILabel>()) label->text = WithLineBreaks(m_strBullText);
    if (!IsShow()) GameLogicManager::GetInstance().SetUIVisable(GetLogicType(), true);
}

void BullLogic::CheckShowVipText(const std::string& strText) {
    GameTaskCountMgr& counters = GameTaskCountMgr::GetInstance();
    // Empty text returns before the counter is set, so it does not use up the one showing.
    if (strText.empty() || counters.GetTaskCount(eResetTaskID_VipText) > 0) return;
    counters.SetTaskCount(eResetTaskID_VipText, 1, true);
    MessageBoxLogic::Show(AccountText(eEnumType_WarmAlarm), strText, {}, eTypeConfirm);
}

}  // namespace tolvane
