/*
 * Exercises the path window from the server's challenge to its verdict: the replay of the path,
 * the countdown, the rebuilding of the grid, the tracing finger, the requests sent and the decoy
 * sprites. Tests feed in challenges, look answers and verdicts through the fixture, advance time
 * by frames, and then read widgets, the traced answer and the recorded messages. A challenge with
 * a deadline starts replaying at once, while one without waits for the start button and the
 * server's look answer. Replays are judged from the outside, by watching the scale of the cells'
 * tip copies between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VerifyFixture.h"
#include "character/LogicCommonNet.h"
#include "net/JasonMsgProcess.h"
#include "platform/UIWidgets.h"
#include "ui/AllUIDefines.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {
namespace {

class VerifyBoxTest : public VerifyTest {
protected:
    // Runs frames of dt for the seconds and returns every highlight started,
    // as (seconds since the first frame, cell index). A highlight shows the
    // cell's tip copy and restarts its growth from half size, so a tip that
    // is newly shown or smaller than a frame ago was highlighted.
    std::vector<std::pair<float, int32_t>> Replay(float fSeconds, float dt = 0.01f) {
        std::vector<std::pair<float, int32_t>> events;
        std::vector<float> before;
        // Seeded with the present scales, so a tip that is already shown does not count as a new
        // highlight. The list is sized once, so the grid must not gain cells while this runs.
        for (auto* cell : Box().Cells()) before.push_back(TipScale(*cell));
        float t = 0.0f;
        while (t < fSeconds) {
            driver.Frame(dt);
            const auto cells = Box().Cells();
            for (size_t i = 0; i < cells.size(); ++i) {
                const float now = TipScale(*cells[i]);
                // Growth only raises the scale, so a drop marks a start: from 2 (hidden) to about
                // 0.5 on the first showing, or from 1 to about 0.5 on a repeat.
                if (now < before[i]) events.emplace_back(t, cells[i]->GetIndex());
                before[i] = now;
            }
            // Added after the check, so a highlight in the first frame is reported at 0 and not at
            // dt.
            t += dt;
        }
        return events;
    }
    // The tip copy's scale, or 2 (above any scale it grows to) while hidden.
    static float TipScale(const VerifyBoxItemCtrl& cell) {
        const platform::GameObject* tip = cell.m_Sprite_IconTip;
        return tip && tip->activeSelf() ? tip->transform().localScale.x : 2.0f;
    }
    // Returns a copy of the traced cells, in the order the finger reached them.
    std::vector<int32_t> Answer() const { return Box().m_lstCurSelIndex; }
};

TEST_F(VerifyBoxTest, APathOfFourCellsReplaysAtItsStepTimeAndHoldsBeforeTheNextPass) {
    Challenge(3, {0, 1, 4, 7}, 2, 150, Now() + 60);
    const auto events = Replay(1.0f);
    // Steps of 150 ms put the cells at 0, 0.15, 0.30 and 0.45 s. The next pass starts three steps
    // after the last highlight, at 0.90 instead of 0.60, and its second cell would come at 1.05,
    // beyond the second that is watched.
    const std::vector<std::pair<float, int32_t>> want = {{0.0f, 0}, {0.15f, 1}, {0.30f, 4}, {0.45f, 7}, {0.90f, 0}};
    ASSERT_EQ(events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // The tolerance is one frame of 0.01 s plus a little for float sums.
        EXPECT_NEAR(events[i].first, want[i].first, 0.011f) << "highlight " << i;
        EXPECT_EQ(events[i].second, want[i].second) << "highlight " << i;
    }
}

TEST_F(VerifyBoxTest, AHighlightGrowsTheTipCopyInOverTheStepAndLeavesItShown) {
    Challenge(3, {0, 1}, 0, 150, Now() + 60);
    Frame(0.01f);
    VerifyBoxItemCtrl* cell = Box().Cells()[0];
    ASSERT_TRUE(cell->m_Sprite_IconTip->activeSelf());
    // Growing from half its size: the frame that shows it starts the growth.
    EXPECT_GT(cell->m_Sprite_IconTip->transform().localScale.x, 0.5f);
    EXPECT_LT(cell->m_Sprite_IconTip->transform().localScale.x, 0.6f);
    // Two steps: the growth is complete, and the next pass, due at 0.60 s, has not yet restarted
    // it.
    driver.Seconds(0.3f);
    EXPECT_FLOAT_EQ(cell->m_Sprite_IconTip->transform().localScale.x, 1.0f);
    EXPECT_TRUE(cell->m_Sprite_IconTip->activeSelf()) << "shown until the grid is rebuilt";
    EXPECT_FALSE(cell->m_Sprite_Select->activeSelf());
    // A look answer rebuilds the grid, which is what hides the tip copy.
    LookTips(true, Now() + 60);
    EXPECT_FALSE(cell->m_Sprite_IconTip->activeSelf());
}

TEST_F(VerifyBoxTest, PassesEndAtTheCountOrNeverWithZero) {
    Challenge(3, {2, 5}, 1, 100, Now() + 60);
    EXPECT_EQ(Replay(3.0f).size(), 2u) << "one pass of two cells, then the replay stops";
    EXPECT_FALSE(Box().m_bShowSelItem);

    Challenge(3, {2, 5}, 0, 100, Now() + 60);
    // With a pause of three steps, a pass of two 100 ms cells takes about 0.4 s, so three seconds
    // hold roughly 16 highlights. The bound leaves room for steps that end between frames.
    EXPECT_GT(Replay(3.0f).size(), 12u) << "0 passes replays on and on";
    PressOn(4);
    EXPECT_TRUE(Replay(1.0f).empty()) << "the finger on the grid stops the replay";

    Challenge(3, {2, 5}, 0, 100, Now() + 60);
    // Lets the new replay get going, so that the clear button has something to stop.
    Replay(0.5f);
    ASSERT_TRUE(driver.Click("VerifyBox/Button_Clear"));
    EXPECT_TRUE(Replay(1.0f).empty()) << "so does the clear button";
}

TEST_F(VerifyBoxTest, ADeadlineStartsAtOnceAndALookAnswerWithoutOneReturnsToTheStart) {
    // 3723 s is 1 hour, 2 minutes and 3 seconds, which gives the three fields of the label
    // different values.
    Challenge(3, {0, 3, 6}, 2, 150, Now() + 3723);
    EXPECT_TRUE(Box().IsShow());
    EXPECT_FALSE(driver.IsActive("VerifyBox/Button_Start")) << "the start button never shows";
    EXPECT_TRUE(driver.IsActive("VerifyBox/Button_RePlay"));
    EXPECT_TRUE(driver.IsActive("VerifyBox/Button_OK"));
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_CDTime"), "01:02:03");
    // Runs exactly one frame: t reaches 0.01 after it and the loop ends.
    const auto first = Replay(0.01f);
    ASSERT_EQ(first.size(), 1u) << "the replay begins on the next frame";
    EXPECT_EQ(first[0].second, 0);

    // A deadline of 0 means none, so the running challenge falls back to its waiting state.
    LookTips(true, 0);
    EXPECT_TRUE(driver.IsActive("VerifyBox/Button_Start")) << "back to waiting for the start";
    EXPECT_FALSE(driver.IsActive("VerifyBox/Button_RePlay"));
    EXPECT_FALSE(driver.IsActive("VerifyBox/Label_CDTime"));
    EXPECT_FALSE(driver.IsActive("VerifyBox/Button_OK"));
    EXPECT_TRUE(Replay(1.0f).empty()) << "the replay is armed but waits for the start";

    Challenge(3, {0, 3, 6}, 2, 150);
    EXPECT_TRUE(driver.IsActive("VerifyBox/Button_Start")) << "a challenge without a deadline waits";
    EXPECT_TRUE(Replay(1.0f).empty());
}

TEST_F(VerifyBoxTest, TheCountdownRunsOnTheServerClockAndAnswersWhenItPasses) {
    Challenge(3, {0, 1}, 0, 100, Now() + 2);
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_CDTime"), "00:00:02");
    // A little over a second, so that one refresh of the label has surely happened while the
    // deadline is still ahead.
    driver.Seconds(1.05f);
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_CDTime"), "00:00:01") << "the once-a-second pass";
    EXPECT_TRUE(Sent<Msg_C_S_VCodeResult>().empty());
    // Brings the total to 3.15 s, past the deadline of 2 s and the refresh that notices it.
    driver.Seconds(2.1f);
    ASSERT_EQ(Sent<Msg_C_S_VCodeResult>().size(), 1u) << "the deadline answers by itself";
    driver.Seconds(2.0f);
    EXPECT_EQ(Sent<Msg_C_S_VCodeResult>().size(), 1u) << "once";
    EXPECT_TRUE(Box().IsShow()) << "the window waits for the verdict";
}

TEST_F(VerifyBoxTest, AGridRebuiltSmallerReusesItsFirstCellsAndKeepsTheRestHidden) {
    Challenge(5, {24, 23}, 0, 100, Now() + 60);
    const auto big = Box().Cells();
    ASSERT_EQ(big.size(), 25u);
    // Cell 12 still exists among the 25 kept cells but lies beyond the nine that a side of 3
    // shows, so the replay must pass over it and go on to cell 0.
    Challenge(3, {12, 0}, 0, 100, Now() + 60);
    const auto small = Box().Cells();
    ASSERT_EQ(small.size(), 25u) << "cells are kept, never destroyed";
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(small[i], big[i]);
        EXPECT_EQ(small[i]->gameObject().activeSelf(), i < 9) << "cell " << i;
    }
    EXPECT_EQ(small[4]->gameObject().name, "VerifyBoxItem4");
    const auto events = Replay(0.35f);
    ASSERT_FALSE(events.empty());
    for (const auto& [t, cell] : events) EXPECT_EQ(cell, 0) << "entry 12 names a hidden cell: nothing at " << t;
}

TEST_F(VerifyBoxTest, TheClipRegionFitsTheGridAndTheGridStartsAtItsCorner) {
    auto view = driver.Find("VerifyBox/ScrollView_VerifyBox");
    ASSERT_TRUE(view);
    auto* panel = view->GetComponent<platform::UIPanel>();
    // Just the centre height of 40 should survive; the size of 1 by 1 is there to be replaced.
    panel->baseClipRegion = {0.0f, 40.0f, 1.0f, 1.0f};
    auto* grid = driver.Find("VerifyBox/Grid_VerifyBox")->GetComponent<platform::UIGrid>();
    // Odd sizes make the rounding visible: half of 101 counts as 50 and half of 81 as 40.
    grid->cellWidth = 101.0f;
    grid->cellHeight = 81.0f;
    Challenge(3, {0, 1}, 0, 100, Now() + 60);
    EXPECT_EQ(grid->maxPerLine, 3);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.z, 303.0f);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, 243.0f);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.y, 40.0f) << "centred where it was";
    const platform::Vector3 at = grid->gameObject().transform().position;
    // The left edge is half of 303 from the centre. Half a cell and a margin of 5 further in gives
    // 50 - 151.5 + 5 = -96.5.
    EXPECT_FLOAT_EQ(at.x, 50.0f - 151.5f + 5.0f) << "half cells in whole units";
    // The same from the top edge, downwards: 40 + 121.5 - 40 - 5 = 116.5.
    EXPECT_FLOAT_EQ(at.y, 40.0f + 121.5f - 40.0f - 5.0f);
}

TEST_F(VerifyBoxTest, TheRouterHandsTheChallengeToTheHubAndRequestsIgnoreTheLock) {
    VerifyBoxNet::InstallMsgHandlers();
    Msg_S_C_ShowVCode msg;
    msg.m_sMsgHead.SetMsgType(1403);
    // The payload is optional and has to be created before its fields are set. No deadline is
    // given, so the start button clicked below is showing.
    msg.sData.emplace();
    msg.sData->nRows = 3;
    msg.sData->vResult = {0, 1};
    EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(msg));
    EXPECT_TRUE(Box().IsShow());
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("VerifyBox/Button_Start"));
    EXPECT_EQ(Sent<Msg_C_S_Req_VCode_LookTips>().size(), 1u) << "a held request lock does not hold it back";
    // The lock is static and would otherwise stay held for the tests that follow.
    LogicCommonNet::IsLock(false);
}

TEST_F(VerifyBoxTest, AGridSideFromTheServerIsClampedToOneToTen) {
    for (const auto& [nRows, nCells] : std::vector<std::pair<int32_t, size_t>>{{0, 1}, {-3, 1}, {1000, 100}, {4, 16}}) {
        // Drops the previous round's warning, which would otherwise still be found for the side
        // that is in range.
        log.Clear();
        Challenge(nRows, {0, 1}, 0, 100, Now() + 60);
        // Hidden cells are left out of the count: after the round with 100 cells, a side of 4
        // shows 16 and keeps the other 84.
        size_t shown = 0;
        for (auto* cell : Box().Cells()) shown += cell->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, nCells) << "side " << nRows;
        EXPECT_EQ(log.Contains("VerifyBox: grid side " + std::to_string(nRows) + " out of range"), nRows != 4);
    }
}

TEST_F(VerifyBoxTest, TheFingerAddsEachCellOnceAndNothingOutsideTheViewport) {
    Challenge(3, {0, 1, 2}, 0, 100, Now() + 60);
    PressOn(0);
    Frame(0.02f);
    FingerOver(1);
    Frame(0.02f);
    FingerOver(0);
    Frame(0.02f);
    EXPECT_EQ(Answer(), (std::vector<int32_t>{0, 1})) << "passing a cell twice adds it once";

    // Viewport coordinates run from 0 to 1, so x = 1.2 is off the screen, and cell 4 must not be
    // added even though the finger is scripted to be over it.
    platform::UIPointerCamera::Get().pointer = {1.2f, 0.5f};
    FingerOver(4);
    Frame(0.02f);
    EXPECT_EQ(Answer(), (std::vector<int32_t>{0, 1})) << "outside the viewport nothing is under the finger";
    platform::UIPointerCamera::Get().pointer = {0.5f, 0.5f};
    Frame(0.02f);
    EXPECT_EQ(Answer(), (std::vector<int32_t>{0, 1, 4})) << "back inside it adds again";
    EXPECT_TRUE(Box().Cells()[4]->m_Sprite_Select->activeSelf());

    // Reports the release through the window's own callback; from then on frames no longer add
    // what lies under the finger.
    Box().VerifyBoxItemCtrlOnBtnPress(Box().Cells()[4]->gameObject(), false);
    FingerOver(8);
    Frame(0.02f);
    EXPECT_EQ(Answer().size(), 3u) << "a lifted finger traces nothing";
}

TEST_F(VerifyBoxTest, TheRayLooksAtTenHitsWithinTheEventRangeOrTheClipDepth) {
    Challenge(3, {0, 1}, 0, 100, Now() + 60);
    std::vector<std::shared_ptr<platform::GameObject>> covers;
    for (int i = 0; i < 12; ++i) covers.push_back(platform::GameObject::Create("Cover" + std::to_string(i)));
    auto cell = Box().Cells()[5]->gameObject().shared_from_this();
    float fAsked = 0.0f;
    platform::UIPointerCamera& camera = platform::UIPointerCamera::Get();
    size_t nBefore = 10;
    // Reads nBefore and writes fAsked by reference, so changing nBefore later moves the cell
    // within the hits without installing a new callback.
    camera.raycast = [&](platform::Vector2, float fDistance) {
        fAsked = fDistance;
        auto hits = std::vector<std::shared_ptr<platform::GameObject>>(covers.begin(), covers.begin() + nBefore);
        hits.push_back(cell);
        return hits;
    };
    camera.nearClip = 1.0f;
    camera.farClip = 50.0f;
    PressOn(5);
    Frame(0.02f);
    EXPECT_TRUE(Answer().empty()) << "a cell behind ten other hits is not reached";
    EXPECT_FLOAT_EQ(fAsked, 49.0f) << "without an event range: far minus near";
    // Nine covers make the cell the tenth hit, the last one that is looked at; with ten it was the
    // eleventh.
    nBefore = 9;
    camera.eventRange = 20.0f;
    Frame(0.02f);
    EXPECT_EQ(Answer(), std::vector<int32_t>{5}) << "the tenth hit is looked at";
    EXPECT_FLOAT_EQ(fAsked, 20.0f);
    camera.exists = false;
    // A new press begins a fresh answer, so the 5 traced before is gone and an empty list shows
    // that nothing was added.
    Box().VerifyBoxItemCtrlOnBtnPress(*cell, true);
    Frame(0.02f);
    EXPECT_TRUE(Answer().empty()) << "no camera, nothing under the finger";
}

TEST_F(VerifyBoxTest, OKNeedsTwoCellsAndEachPressSends) {
    Challenge(3, {0, 1}, 0, 100, Now() + 60);
    PressOn(0);
    Frame(0.02f);
    ASSERT_TRUE(driver.Click("VerifyBox/Button_OK"));
    EXPECT_TRUE(Sent<Msg_C_S_VCodeResult>().empty());
    EXPECT_TRUE(driver.IsActive("VerifyBox/Panel_ShowTips"));
    EXPECT_EQ(driver.LabelText("VerifyBox/Label_Tips"), "NoRightfinger");
    // 190 frames of 0.01 s make 1.9 s; the 20 that follow bring it to 2.1 s, just past the tip's
    // two seconds.
    for (int i = 0; i < 190; ++i) Frame(0.01f);
    EXPECT_TRUE(driver.IsActive("VerifyBox/Panel_ShowTips")) << "still shown at 1.9 s";
    for (int i = 0; i < 20; ++i) Frame(0.01f);
    EXPECT_FALSE(driver.IsActive("VerifyBox/Panel_ShowTips")) << "hidden after 2 s";

    // The finger is still down and the refused OK has kept cell 0, so cell 3 completes a path of
    // two.
    FingerOver(3);
    Frame(0.02f);
    ASSERT_TRUE(driver.Click("VerifyBox/Button_OK"));
    ASSERT_TRUE(driver.Click("VerifyBox/Button_OK"));
    const auto sent = Sent<Msg_C_S_VCodeResult>();
    ASSERT_EQ(sent.size(), 2u) << "no request lock: each press sends";
    // The path asked for was 0, 1. The window sends what was traced without comparing it, and the
    // verdict comes from the server.
    EXPECT_EQ(sent[1]->lstResult, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(sent[1]->nType, eShowVerifyType_Finger);
    EXPECT_FALSE(sent[1]->bUseShock);
}

TEST_F(VerifyBoxTest, ADeadlineAlreadyPastSendsTheAnswerOnceEvenEmpty) {
    Challenge(3, {0, 1}, 0, 100);
    // The look answer itself finds the deadline passed and sends at once, without a frame in
    // between. Unlike OK, the deadline does not ask for two cells.
    LookTips(true, Now() - 1);
    auto sent = Sent<Msg_C_S_VCodeResult>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->lstResult.empty());
    Box().UpDateTime();
    EXPECT_EQ(Sent<Msg_C_S_VCodeResult>().size(), 1u) << "the deadline sends once";
}

TEST_F(VerifyBoxTest, StartAndReplayAskTheServerEveryTime) {
    Challenge(3, {0, 1}, 0, 100);
    ASSERT_TRUE(driver.Click("VerifyBox/Button_Start"));
    ASSERT_TRUE(driver.Click("VerifyBox/Button_Start"));
    auto asks = Sent<Msg_C_S_Req_VCode_LookTips>();
    ASSERT_EQ(asks.size(), 2u) << "an outstanding answer does not hold the second";
    EXPECT_TRUE(asks[0]->bStart);
    EXPECT_EQ(asks[0]->nType, 0);
    LookTips(true, Now() + 30);
    // Called directly because the button is hidden while a deadline runs; the handler has to
    // refuse by itself.
    Box().Button_StartOnButtonClick();
    EXPECT_EQ(Sent<Msg_C_S_Req_VCode_LookTips>().size(), 2u) << "start only before a deadline";
    ASSERT_TRUE(driver.Click("VerifyBox/Button_RePlay"));
    ASSERT_TRUE(driver.Click("VerifyBox/Button_RePlay"));
    asks = Sent<Msg_C_S_Req_VCode_LookTips>();
    ASSERT_EQ(asks.size(), 4u);
    EXPECT_FALSE(asks[3]->bStart);
}

TEST_F(VerifyBoxTest, APendingChallengeRefusesToHideUntilTheVerdict) {
    Challenge(3, {0, 1}, 0, 100, Now() + 60);
    GameLogicManager::GetInstance().m_pAllUIDefines->CloseAllUI();
    EXPECT_TRUE(Box().IsShow());
    // Switching state is a second way to close windows, so the refusal is checked for it
    // separately.
    GameMain::GetInstance().SwitchGameState(eGameState::eLogin);
    EXPECT_TRUE(Box().IsShow()) << "a game-state switch does not close it either";

    Verdict(false);
    EXPECT_FALSE(Box().IsShow());
    EXPECT_EQ(LastBox(), "VCodeFail");
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strTitle, "WarmAlarm");

    // A fresh challenge reopens the window, since either verdict closes it.
    Challenge(3, {0, 1}, 0, 100, Now() + 60);
    Verdict(true);
    EXPECT_EQ(LastBox(), "VCodeSucc");
    EXPECT_FALSE(Box().IsShow());
}

TEST_F(VerifyBoxTest, DecoysDrawRedGreenBlueThenPlaceAndPicture) {
    // A single cell makes the order of draws plain, as no other cell takes cards from the shared
    // decks.
    Challenge(1, {0, 0}, 0, 100, Now() + 60);
    VerifyBoxItemCtrl* cell = Box().Cells()[0];
    // Fresh decks deal their cards from the top, so the next draws are known.
    Box().randRedBox.Create(255);
    Box().randGreenBox.Create(255);
    Box().randBlueBox.Create(255);
    Box().randBox.Create(1000);
    // References to the decks, taken before the frame that deals from them, so the expected cards
    // can be looked up by position.
    const auto& red = Box().randRedBox.Cards();
    const auto& green = Box().randGreenBox.Cards();
    const auto& blue = Box().randBlueBox.Cards();
    const auto& deck = Box().randBox.Cards();
    // Just longer than the current interval, so one decoy change falls due in this frame.
    Frame(Box().m_fCurShowColorTotalTime + 0.01f);
    const auto* sprite = cell->m_Sprite_Single->GetComponent<platform::UISprite>();
    EXPECT_FLOAT_EQ(sprite->color.r, static_cast<float>(red[0]) / 255.0f);
    EXPECT_FLOAT_EQ(sprite->color.g, static_cast<float>(green[0]) / 255.0f);
    EXPECT_FLOAT_EQ(sprite->color.b, static_cast<float>(blue[0]) / 255.0f);
    // The remainder of 0 to 99 less 45 places the decoy between -45 and 54 on either axis.
    EXPECT_FLOAT_EQ(cell->m_Sprite_Single->transform().position.x, static_cast<float>(deck[0] % 100 - 45));
    EXPECT_FLOAT_EQ(cell->m_Sprite_Single->transform().position.y, static_cast<float>(deck[1] % 100 - 45));
    // x, y and picture come from the same deck in this order, so an extra or swapped draw shifts
    // the cards and fails these checks.
    EXPECT_EQ(sprite->spriteName, VerifyBoxItemCtrl::DecoySprite(deck[2]));
    // The interval is redrawn at the change: with steps of 0.1 s it lies between 0.25 and 0.5 s,
    // with a small allowance for float error.
    EXPECT_GE(Box().m_fCurShowColorTotalTime, 0.1f * 2.5f - 1e-6f) << "the next change comes 2.5 to 4.95 steps later";
    EXPECT_LE(Box().m_fCurShowColorTotalTime, 0.1f * 5.0f + 1e-6f);

    for (const auto& [v, name] : std::vector<std::pair<int32_t, std::string>>{
             {0, "Com_TipsBg"}, {15, "CommonSelBg"}, {16, "Com_TipsBg"}, {29, "Down"}, {-5, "Com_TipsBg"}})
        EXPECT_EQ(VerifyBoxItemCtrl::DecoySprite(v), name) << v << ": a negative remainder gives the first picture";
}

}  // namespace
}  // namespace tolvane::test
