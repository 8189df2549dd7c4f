#pragma once

#include <cstdint>
#include <string>

#include "ui/Logic.h"

namespace tolvane {

// The arena window (71): the opponent chosen for the pending or running
// arena fight, which the line-up sends off and the battle flow asks about.
class ArenaLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Arena;
    ArenaLogic() : Logic(kWindowID) {}
    // An arena fight runs while the main role's arena switch is on and an
    // opponent is chosen; false without the window.
    static bool IsArenaFight();

    // The line-up's battle button: challenges the chosen opponent (81).
    void StartArenaFight();
    // No opponent is chosen any more (the line-up closed, the fight ended,
    // or the player's own ranking moved).
    void ClearFightData();
    // The card the player picked: its ranking and character id.
    void SelectOpponent(int32_t nRanking, int64_t nDBID);
    // The picked card becomes the fight target and the line-up's battle
    // button is pressed; nothing without a pick.
    void ReturnChCallBack();
    // The picked card's fight: its cost row (by today's fight count) asks
    // silver; too little is tipped, none fights at once, otherwise the
    // cost box asks first.
    void FightSelected();
    // The cost box's yes: the fight goes ahead.
    void Button_FightYesOnButtonClick();
    // Free fights left today, never below 0.
    static int32_t GetFreeFightCount();
    // Buys fresh opponents (79) when the money suffices; otherwise tips
    // what is missing.
    void Button_RefreshOnButtonClick();
    // Sends the typed name (76) unless it is empty, forbidden or 15 UTF-16
    // units or longer.
    void SendName(const std::string& strName);
    // Claims yesterday's reward (78) whenever there is one to claim.
    void Button_RewardOnButtonClick();
    // Says what yesterday's ranking paid, in a confirm box.
    static void ShowRewardBox();

    int32_t m_nSelectRanking = 0;
    int64_t m_nSelectDBID = 0;
    // The cost the open cost box asks; 0 while it is closed.
    int32_t m_nFightBoxCost = 0;
    std::string m_strFightBoxText;
    int32_t m_nFightRanking = 0;
    int64_t m_nFightDBID = 0;
    // Set when an arena fight ends; the window shows again.
    bool m_bNeedShow = false;
};

}  // namespace tolvane
