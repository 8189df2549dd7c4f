#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class ArenaRoleCtrl;
struct SArenaDataServer;

// The arena window's widgets: today's ranking and reward, the five opponent
// cards, the top-list panel with its three cards, the line-up viewer, the
// fight-cost box and the name entry.
class ArenaUI : public WindowWidgets {
public:
    explicit ArenaUI(platform::GameObject& root) : WindowWidgets(root, "Arena") {}
    static UIWindowLayout Layout();
};

// The arena window (71): the player's ranking of today, yesterday's reward,
// five opponents to challenge, the top three, an opponent's line-up and the
// opponent chosen for the pending or running arena fight, which the line-up
// sends off and the battle flow asks about. The arena data itself is the
// hub's (ArenaNet); the window only shows it.
class ArenaLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Arena;
    static constexpr int32_t kCards = 5;
    static constexpr int32_t kTopCards = 3;

    ArenaLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Opening lights the scene for the card models, forgets the last data
    // and the chosen opponent and asks the server again.
    void SetVisible(bool bVisable) override;

    // An arena fight runs while the main role's arena switch is on and an
    // opponent is chosen; false without the window.
    static bool IsArenaFight();
    // The line-up's battle button: challenges the chosen opponent (81).
    void StartArenaFight();
    // No opponent is chosen any more (the line-up closed, the fight ended,
    // or the player's own ranking moved).
    void ClearFightData();

    void Refresh(bool bReset);
    // The time left in the arena day, while shown.
    void UpDateTime();
    // Opens or closes the top list; an empty one is tipped and stays shut.
    void ShowArenTop(bool bShow);
    // Opens or closes the line-up viewer of the looked-at card.
    void ShowView(bool bShow);
    // Opens the fight-cost box asking nCost silver, or closes it.
    void ShowMessageBox(bool bShow, int32_t nCost = 0);

    // ---- the player's actions ----

    // A card's fight button (or the viewer's fight): selects the card and
    // fights it, after the cost box when today's fight costs silver.
    void Button_FightOnClick(platform::GameObject& obj);
    // A card's look button: selects the card and shows its line-up.
    void Button_LookOnClick(platform::GameObject& obj);
    // The selected card becomes the fight target and the line-up's battle
    // button is pressed; nothing without a selection.
    void ReturnChCallBack();
    // Presses the line-up's battle button (true) or opens the line-up.
    void ReturnBattleCallBack(bool bBattle);
    // Buys fresh opponents (79) when the money suffices; otherwise tips
    // what is missing.
    void Button_RefreshOnButtonClick();
    // Sends the typed name (76) unless it is empty, forbidden or 15 UTF-16
    // units or longer.
    void Button_YesOnButtonClick();
    // Claims yesterday's reward (78) whenever there is one to claim.
    void Button_RewardOnButtonClick();
    void Button_CloseOnButtonClick();
    // Says what yesterday's ranking paid, in a confirm box.
    static void ShowRewardBox();
    // Free fights left today, never below 0.
    static int32_t GetFreeFightCount();
    void ShowRanking(bool bShowTop);
    void Clear();

    // The selected card, or none.
    ArenaRoleCtrl* SelectedCard() const;
    ArenaUI* GetUI() const { return m_ArenaUI.get(); }

    bool m_bShowTop = false;
    int32_t m_nViewRanking = 0;
    int32_t m_nFightRanking = 0;
    int64_t m_nFightDBID = 0;
    // Set when an arena fight ends; the window shows again.
    bool m_bNeedShow = false;
    bool IsNeedShowArena() const { return m_bNeedShow; }

private:
    void Init();
    void InitArenaRole();
    void InitTopRole();
    void InitDstHeroPos();
    void CheckRefresh();
    // The card of the pressed button becomes the selection.
    void CheckClick(platform::GameObject& obj);
    void Refresh_EnemyData();
    void Refresh_TopData();
    void Refresh_Ranking();
    void Refresh_FightCount();
    void Refresh_View();
    void Refresh_View_DstHero();
    void SetText(const char* name, const std::string& strText);
    void SetActive(const char* name, bool bShow);

    std::unique_ptr<ArenaUI> m_ArenaUI;
    std::weak_ptr<platform::GameObject> m_objSelectRanking;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapDstHeroPosObj;
    std::array<bool, 5> m_vHasHero{};
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapArenaRoleObj;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_mapTopRoleObj;
};

}  // namespace tolvane
