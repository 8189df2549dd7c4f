/*
 * Follows learning a skill across the network boundary: what LearnSkill checks or asks before
 * sending, and what the server's answer changes. Select prepares a candidate, LearnSkill sends the
 * request, and Answer feeds a reply through ProcessMsg, which works without a request before it.
 * Requests share a static lock that is set on sending and freed by a learn answer, so a test that
 * sends twice without an answer has to free it by hand. The last test covers the material button,
 * which fills a slot in HeroData.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "features/exploration/GuideData.h"
#include "messages/SkillMessages.h"
#include "net/NetworkUtility.h"
#include "tables/CGuideTables.h"
#include "testsupport/game/GuideKit.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The learn window over the window table, with the learn answers' handler
// installed as the app installs it.
class LearnSkillTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        InstallGameModules();
        driver.StartUI();
        learn = Window<LearnSkillLogic>();
        skills = Window<HeroSkillLogic>();
        ASSERT_NE(learn, nullptr);
        ASSERT_NE(skills, nullptr);
    }
    // Lists the candidates and selects lID.
    void Select(int64_t lID) {
        // Rebuilding the list selects its first candidate, so the wanted skill can only be chosen
        // afterwards. The check fails when lID was filtered out of the list.
        Data().UpdateCanLearnSkill();
        Data().SetSelSkill(lID);
        ASSERT_EQ(Data().GetSelSkillID(), lID);
    }
    static void Answer(int64_t lSkillID, int32_t nResult, int64_t lHero = kUnit) {
        auto ack = NetworkUtility::CreateMsg<MSG_S_C_AckLearnSkill>(MSG_S_C_AckLearnSkill::kCode);
        ASSERT_NE(ack, nullptr);
        ack->m_lHeroOnlyID = lHero;
        ack->m_nSkillID = lSkillID;
        ack->m_nResult = nResult;
        ack->m_nSkillMaxLv = 40;
        EXPECT_TRUE(ack->ProcessMsg());
    }

    UiDriver driver;
    LearnSkillLogic* learn = nullptr;
    HeroSkillLogic* skills = nullptr;
};

TEST_F(LearnSkillTest, AUnitWithoutRoomForTheSkillsTypeIsToldSoAndNothingIsSent) {
    // Seven skills in all allow three outer ones: the unit holds three.
    unit->AddSkill(kBladeQ6, 1, 10);
    unit->AddSkill(kBladeQ6b, 1, 10);
    unit->AddSkill(kBladeQ6c, 1, 10);
    Hold(kBlade, 12);
    Select(kBlade);
    // Guards the setup: if the unit had room for a fourth outer skill, the refusal below would not
    // come, and this line names the cause.
    ASSERT_LE(unit->GetCurMaxSkillCount(eSkill_TypeScope::eType_WaiGong), 3);
    learn->LearnSkill();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no room for Outer"}));
    EXPECT_TRUE(LearnRequests().empty());
}

TEST_F(LearnSkillTest, AnOuterSkillOfAnotherChildTypeThanTheSlottedOneAsksFirst) {
    unit->AddSkill(kBladeQ6, 1, 10);
    // The question compares the new skill with the slotted one, so a blade has to be in the outer
    // slot before a sword art is tried.
    unit->SetSelSkill(eSel_WaiGong, kBladeQ6, 1);
    Hold(kSwordArt, 11);
    Hold(kMoveArt, 13);
    Hold(kInnerArt, 14);

    Select(kSwordArt);
    learn->LearnSkill();
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    // A copy, so that both answers can be run on the same box whatever happens to the list.
    const MessageBoxLogic::Box box = MessageBoxLogic::Boxes().back();
    EXPECT_EQ(box.strTitle, "Warning");
    EXPECT_EQ(box.strText, "another child type");
    EXPECT_EQ(box.eType, eTypeYesNo);
    box.callback(false);
    EXPECT_TRUE(LearnRequests().empty()) << "No sends nothing";
    box.callback(true);
    ASSERT_EQ(LearnRequests().size(), 1u);
    EXPECT_EQ(LearnRequests()[0]->m_nSkillID, kSwordArt);
    EXPECT_EQ(LearnRequests()[0]->m_lHeroOnlyID, kUnit);

    // Movement and inner skills ask nothing.
    for (int64_t id : {static_cast<int64_t>(kMoveArt), static_cast<int64_t>(kInnerArt)}) {
        // The request before this one was not answered, so the lock is still set and LearnSkill
        // would send nothing.
        LogicCommonNet::IsLock(false);
        Select(id);
        learn->LearnSkill();
        // The one box is still the question about the sword art; a count of 2 would mean that this
        // skill asked as well.
        EXPECT_EQ(MessageBoxLogic::Boxes().size(), 1u) << id;
        EXPECT_EQ(LearnRequests().back()->m_nSkillID, id);
    }
}

TEST_F(LearnSkillTest, TwoQuickPressesSendOneRequestAndEveryAnswerFreesTheLock) {
    Hold(kMoveArt, 13);
    Select(kMoveArt);
    learn->LearnSkill();
    learn->LearnSkill();
    EXPECT_EQ(LearnRequests().size(), 1u);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    struct Case {
        int32_t result;
        std::vector<std::string> tips;
    };
    // Result 1 has a tip of its own, 99 gets the general one, and 0 is silent because the skills
    // window is closed.
    for (const Case& c : {Case{1, {"no such skill"}}, Case{99, {"log in again"}}, Case{0, {}}}) {
        // Each answer frees the lock, so it is set again here; otherwise the later rounds would
        // pass without showing anything.
        LogicCommonNet::IsLock(true);
        MessageTipsLogic::Clear();
        Answer(kMoveArt, c.result);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
        EXPECT_EQ(Tips(), c.tips) << c.result;
    }
}

TEST_F(LearnSkillTest, ALearnAnswerWithTheSkillsWindowClosedTeachesAndRefreshesWithoutATip) {
    Hold(kMoveArt, 13);
    Select(kMoveArt);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Answer(kMoveArt, 0);
    ASSERT_TRUE(unit->HaveThisSkill(kMoveArt));
    EXPECT_TRUE(Tips().empty());
    // Both flags leave the work for later: the answer marks the data for a reset and the UI for a
    // redraw.
    EXPECT_TRUE(Data().m_bIsNeedReset);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(LearnSkillTest, ALearnAnswerWithTheSkillsWindowShownNamesTheSkillAndMovesToItsKind) {
    Hold(kMoveArt, 13);
    Select(kMoveArt);
    // This is what sets the test apart from the one before it: the tip and the change of tab come
    // only when the skills window is shown.
    skills->SetVisible(true);
    Answer(kMoveArt, 0);
    EXPECT_TRUE(unit->HaveThisSkill(kMoveArt));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"learnt Skill311"}));
    EXPECT_EQ(skills->m_eShowType, eSkill_TypeScope::eType_ShenFa);
}

TEST_F(LearnSkillTest, TheNoRoomAnswerNamesTheTypeOfTheRowBehindACustomSkill) {
    HoldCustom(kCustom);
    Answer(kCustom, 8);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no room for Custom movement"}));
    MessageTipsLogic::Clear();
    // The type's name is reached through the custom skill's record, so the same answer gives no
    // tip once the record is gone.
    GameCustomSkillMgr::GetInstance().DeleteCustomSkill(kCustom);
    Answer(kCustom, 8);
    EXPECT_TRUE(Tips().empty()) << "a vanished custom skill names nothing";
}

TEST_F(LearnSkillTest, DuringAGuideTheWindowClosesOnSendingAndOpensTheSkillsWindow) {
    Hold(kMoveArt, 13);
    learn->SetVisible(true);
    Select(kMoveArt);
    test::GuideKit::RunGuide();
    learn->LearnSkill();
    EXPECT_EQ(LearnRequests().size(), 1u);
    EXPECT_FALSE(learn->IsShow());
    EXPECT_TRUE(skills->IsShow());
    // On sending, the skills window opens on the outer tab although a movement skill was
    // requested; moving to the kind of the skill is left to the answer.
    EXPECT_EQ(skills->m_eShowType, eSkill_TypeScope::eType_WaiGong);
}

TEST_F(LearnSkillTest, ALearnAnswerDuringAGuideClosesTheLearnWindowAndMovesTheGuideOn) {
    // The guide's next step points at the skills window's equip button.
    using S = CGuideStepCfgTable;
    Load<S>(SparseTableText(S::eGui_DragRadius + 1)
                .Row({{S::eGui_Index, "1"},
                      {S::eGui_UIName, "HeroSkill"},
                      {S::eGui_CtrlName, "Button_UseSkill"},
                      {S::eGui_SelIndex, "-1"},
                      {S::eGui_SelListIndex, "-1"},
                      {S::eGui_Size, "100|60|0"},
                      {S::eGui_Tips, "Tap here"}}));
    Hold(kMoveArt, 13);
    // Both windows are shown: the guide step points at a button of the skills window, and the
    // learn window is the one the answer has to close.
    skills->SetVisible(true);
    learn->SetVisible(true);
    Select(kMoveArt);
    test::GuideKit::RunGuide();
    // The guide must still be hidden here, or the last check would not prove that the answer
    // brought it up.
    ASSERT_FALSE(driver.IsActive("Guide"));
    Answer(kMoveArt, 0);
    EXPECT_FALSE(learn->IsShow());
    EXPECT_TRUE(driver.IsActive("Guide")) << "the guide shows its step on the skills window";
}

TEST_F(LearnSkillTest, ATrickLearntAnswerLeavesTheLockAlone) {
    // Set by hand, because this message is not the answer to a learn request and must not release
    // one that is still waiting.
    LogicCommonNet::IsLock(true);
    auto trick = NetworkUtility::CreateMsg<Msg_S_C_LearnTrick>(Msg_S_C_LearnTrick::kCode);
    ASSERT_NE(trick, nullptr);
    trick->lHeroOnlyID = kUnit;
    trick->nSkillID = kBlade;
    trick->nTrickID = 7;
    EXPECT_TRUE(trick->ProcessMsg());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(LearnSkillTest, TheMaterialButtonEmptiesFillsOrRefusesTheSlot) {
    Hold(kBladeQ6, 21, 6);
    HeroData& heroes = HeroData::GetInstance();
    CommonXML::Instance().m_nCustomNeedXiuWei = 50;
    learn->ShowSelCustomSkill(0);
    Data().UpdateCanSelSkillMat();
    ASSERT_EQ(Data().GetSelCustomMatSkillID(), 21);
    learn->TrySetSelCustomMatID();
    // The unit's cultivation is below the 50 asked for, so the slot stays empty and the window
    // stays open for another choice.
    EXPECT_EQ(heroes.GetCustomSkillOnlyID(0), 0) << "too little cultivation";
    EXPECT_EQ(Tips(), (std::vector<std::string>{"child-DaoFa needs 50"}));
    EXPECT_TRUE(learn->IsShow());

    // 60 covers the 50, so the same press now fills slot 0 and closes the window.
    unit->GetHeroInfo().SetXiuWei(eSkill_ChildTypeScope::eChildType_DaoFa, 60);
    learn->TrySetSelCustomMatID();
    EXPECT_EQ(heroes.GetCustomSkillOnlyID(0), 21);
    EXPECT_FALSE(learn->IsShow());

    learn->ShowSelCustomSkill(0);
    // Book 21 is listed again although it is in a slot, because that slot is the one being edited.
    // Pressing the button with it selected takes it out.
    Data().UpdateCanSelSkillMat();
    learn->TrySetSelCustomMatID();
    EXPECT_EQ(heroes.GetCustomSkillOnlyID(0), 0) << "choosing the material in the slot empties it";
}

}  // namespace
}  // namespace tolvane::test
