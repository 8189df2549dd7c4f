#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

struct CQuestPair;
struct CTaskPair;
namespace platform {
class UIAtlas;
}

// The end of a plot: its last line and the quest of a quest talk.
using CALLBackOver = std::function<void(const CTaskPair*, const CQuestPair*)>;
// The quest talk's own end, after the plot's.
using CALLBackQuest = std::function<void(const CQuestPair*)>;

// The NPC dialogue's widgets, found under "UI/NpcChatDialog".
class NpcChatDialogUI : public WindowWidgets {
public:
    explicit NpcChatDialogUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

// The NPC chat dialogue (window 35): plays a plot of the task table line by
// line, each with its speaker, portrait or head and typed text, and the quest
// and operation choices a line offers. When the lines run out the dialogue
// closes and calls its opener's callbacks once each; a gambling plot asks
// for the wager instead.
class NpcChatDialogLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_NpcChatDialog;
    NpcChatDialogLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // A running plot refuses to be hidden; opening halts the role.
    void SetVisible(bool bShow) override;
    // Redraws the line once the interface root is back.
    void UpdateUI(float fTime, float fDTime) override;

    // Nothing while the alternate content or the forced skin is on.
    void ShowQuestTalk(int32_t nTaskID, const CQuestPair* pQuest, CALLBackQuest pCallQuest, CALLBackOver pCall);
    void ShowMapPlot(int32_t nTaskID, CALLBackOver pCall, bool bIsDuBoTask = false, bool bIsTrickTask = false);
    void ShowLeaveTask(int32_t nLeaveTaskID);
    // Shows line nIndex of the plot, or ends the plot when there is none.
    void ShowTask(int32_t nTaskID, int32_t nIndex, bool bIsDuBoTask, bool bIsTrickTask);
    // Two plain texts, no plot and no typing.
    void ShowDialog(const std::string& name, const std::string& dialogString);
    void Close();
    // The typewriter has typed the line (the relay's "OnWriterEnd").
    void OnWriterEnd() { m_bTalkEnd = true; }
    // The wager box's answer.
    void DuBoTaskCallBack(bool bPressYes);
    // Ends the plot: hides, then the end and quest callbacks, then the guide.
    void CallTaskLua(int32_t nTaskID);

    void Button_NextOnButtonClick(platform::GameObject& obj);
    void Sprite_NpcChatDialogBgOnButtonClick(platform::GameObject& obj) { Button_NextOnButtonClick(obj); }
    void AskInfoOnButtonClick(platform::GameObject& obj);

    NpcChatDialogUI* GetUI() const { return m_NpcChatDialogUI.get(); }

    int32_t m_nCurTaskID = 0;
    int32_t m_nCurIndex = 0;
    CALLBackOver m_pCall;
    const CQuestPair* m_pQuest = nullptr;
    CALLBackQuest m_pCallQuest;
    const CTaskPair* m_pLastTaskPair = nullptr;
    platform::Vector3 m_vecPicRightPos;
    bool m_bIsDuBoTask = false;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstObj;
    bool bInit = false;
    bool m_bTalkEnd = false;
    bool m_bNeedOpe = false;
    bool m_bIsRefShow = false;
    bool m_bIsTrickTask = false;

private:
    // Plot openers do nothing in these modes.
    static bool Suppressed();
    void RereshShowInfo(const CTaskPair& line);
    void RefreshShowPos(std::string strName, bool bHead, const CTaskPair& line,
                        const std::shared_ptr<platform::UIAtlas>& atlas);
    void RefreshOperate(const CTaskPair& line);
    void RefreshShow();
    // The line's text; typed unless the interface root was hidden.
    void SetTalk(const std::string& strText, bool bType);
    bool IsTyping() const;
    void CompleteTalk();
    bool SelectListShown() const;

    std::unique_ptr<NpcChatDialogUI> m_NpcChatDialogUI;
};

}  // namespace tolvane
