#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/exploration/AskInfoCtrl.h"
#include "features/exploration/NpcAskNet.h"
#include "platform/GameObject.h"
#include "tables/NpcRecords.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class CNpc;
class HeroAnim;
struct CNpcPair;
struct CNpcOperatePair;
struct CBuildPair;

// The NPC panel's widgets, found under "UI/NpcAsk".
class NpcAskUI : public WindowWidgets {
public:
    explicit NpcAskUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

// The NPC interaction panel (window 32): one NPC's head, name and typed
// talk, an optional cost line and sect points, and its entries as buttons,
// each handed to the NPC manager when chosen. It also shows the three dice
// of the big-or-small bet, whose total matches an outcome decided by the
// server.
class NpcAskLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_NpcAsk;
    NpcAskLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Opening halts the role, redraws and clears the dice hand-shake.
    void SetVisible(bool bShow) override;

    // The panel of an NPC: opens only when the NPC has entries.
    void ShowInfo(int32_t nNpcID, const std::shared_ptr<CNpc>& pSelNpc);
    // The panel of an operation with its cost; the clicked NPC stays.
    void ShowInfo(const CNpcOperatePair* pair, int32_t nNpcID, int32_t nDefineTaskID, int32_t nValue, bool bIsSliver,
                  bool bShowSectsPoint);
    void ShowBuildInfo(int32_t nBuildID);
    void Hide() { SetVisible(false); }
    void StartSearch() { SetVisible(false); }
    // Tips the row's warning at the first removed item the bag is short of.
    void TrySlider(const CNpcOperatePair* pPair);
    // The first button whose entry has that id, or none.
    std::shared_ptr<platform::GameObject> GetNpcOperationObj(int32_t nNpcOpeID) const;
    // Redraws the NPC block and the list.
    void Refresh();
    // The typewriter has shown the talk whole (the relay's "OnNpcAsk_End").
    void OnNpcAsk_End() { m_bTalkEnd = true; }

    void Sprite_NpcAckBgOnButtonClick(platform::GameObject& obj);
    void Button_NextOnButtonClick(platform::GameObject& obj);
    void AskInfoOnButtonClick(platform::GameObject& obj);

    // ---- the dice of the big-or-small bet ----
    static constexpr int32_t kDuBoShaiZiCount = 3;
    void ShowDuBoAnim(bool bShow);
    // Every face shows six, the still dice shown.
    void InitDuBoNum();
    // Starts the roll.
    void ShowHeroAnim();
    // The roll ended (the relay's "OnDuBoAnim_End").
    void DuBoAnimCallBack();
    // The outcome is known; the faces follow once the roll has ended too.
    void SetFinishDuBo(bool bSucc, bool bBig);
    // After the roll only: a total that matches the outcome (won on big or
    // lost on small 10 to 18, else 3 to 9) split over the three faces.
    void PlayFinishDuBoAnim(bool bSucc, bool bBig);
    // Clears the outcome, the roll's end and the outcome's arrival: an
    // outcome kept from an earlier bet would otherwise be drawn at the end
    // of the next roll, before that bet's own outcome is known.
    void ClearDuBo() {
        m_bDuBoSucc = false;
        m_bDuBoBig = false;
        m_bIsFinishAnim = false;
        NpcAskNet::GetInstance().IsFinishDuBo(false);
    }
    // The debug console's roll with a given outcome.
    void TestDuBoAnim(bool bSucc, bool bBig);

    NpcAskUI* GetUI() const { return m_NpcAskUI.get(); }

    const CNpcPair* CurNpc = nullptr;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstObj;
    std::vector<CNpcEventInfo> m_lstEvent;
    int32_t m_nDefineTaskID = 0;
    int32_t m_nNeedSliver = 0;
    bool m_bTalkEnd = false;
    bool m_bSliver = false;
    bool m_bShowSectsPoint = false;
    std::weak_ptr<CNpc> m_pSelNpc;
    bool m_bDuBoSucc = false;
    bool m_bDuBoBig = false;
    bool m_bIsFinishAnim = false;
    const CBuildPair* m_pBuildPair = nullptr;

private:
    void RefreshNpc();
    void RefreshList();
    // The talk label's text; the typewriter starts over only for a new text.
    void SetTalk(const std::string& strText);
    // Finishes the typing at once; false when it had already finished.
    bool CompleteTalk();
    void SetFace(int32_t nIndex, int32_t nFace);
    void ShowStillDice(bool bStill);

    std::unique_ptr<NpcAskUI> m_NpcAskUI;
    HeroAnim* m_pHeroAnim = nullptr;
    std::string m_strTalk;
};

}  // namespace tolvane
