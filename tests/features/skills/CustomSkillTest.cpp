/*
 * Checks how custom skills are created and named, from the request, through the server's answer,
 * to the naming window. Answers are built by hand and run through ProcessMsg, while requests are
 * read back from the send queue, so no socket is involved. A creation answer frees the shared
 * network lock and, after a delay, brings up the naming window; a rename answer leaves the lock as
 * it is. The window remembers the skill awaiting a name by its id, and that id decides whether it
 * comes back after being hidden.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "character/LogicCommonNet.h"
#include "features/skills/CustomSkillLogic.h"
#include "features/skills/CustomSkillNet.h"
#include "messages/BinaryMessages.h"
#include "messages/CustomSkillRecords.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "net/NetworkUtility.h"
#include "platform/UIWidgets.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The id of the skill the server creates. No skill may hold it beforehand, since one test expects
// the lookup to find nothing after a failed creation.
constexpr int64_t kNew = 77100;

// The custom-skill hub and the naming window, with the answers received
// through the router.
class CustomSkillTest : public SkillsTest {
protected:
    // Adds the texts these cases compare against. "log in again" is not among them and comes from
    // the base fixture.
    Texts ExtraTexts() const override {
        return {{static_cast<int32_t>(eEnumType_SkillQualityNoMeet), "quality too low"},
                {static_cast<int32_t>(eEnumType_NotReName), "not a name"},
                {static_cast<int32_t>(eEnumType_NotReName1), "name taken"},
                {static_cast<int32_t>(eEnumType_NotReName2), "already named"},
                {static_cast<int32_t>(eEnumType_ReNameSucceed), "named"},
                {237, "counters {0}"}};
    }
    void SetUp() override {
        SkillsTest::SetUp();
        InstallGameModules();
        driver.StartUI();
        // The window exists only once the modules are installed and the UI has started, so the
        // lookup comes last.
        window = Window<CustomSkillLogic>();
        ASSERT_NE(window, nullptr);
        // The lock is static and keeps its value from one test to the next, so each case starts
        // with it free.
        LogicCommonNet::IsLock(false);
    }
    // Answer 1122 with a created custom skill, or with bytes that do not
    // expand.
    static void Created(int32_t nResult, bool bBroken = false) {
        auto ack = NetworkUtility::CreateMsg<Msg_S_C_AckCustomSkill>(Msg_S_C_AckCustomSkill::kCode);
        // A fatal assertion in a helper ends just the helper, not the calling test, and compiles
        // only because the helper returns void.
        ASSERT_NE(ack, nullptr);
        ack->m_nResult = nResult;
        // A refusal carries the result alone; the data part is filled in for result 0 only.
        if (nResult == 0) {
            S_CustomSkill record;
            record.lOnlyID = kNew;
            record.nQuality = 3;
            record.strSkillName = "Fresh art";
            // Marks the skill as still unnamed, which is what makes the client offer the naming
            // window for it.
            record.bCanReName = true;
            record.nSkillIcon = kCustomIcon;
            // The record travels as JSON text in compressed form, so the helper has to produce
            // both to match what the client unpacks.
            const std::string text = record.ToJson();
            std::vector<uint8_t> bytes(text.begin(), text.end());
            // Broken bytes replace the compressed ones, while the stated full length below still
            // describes the real text. The failure therefore comes from the content, not from a
            // missing length.
            if (bBroken) bytes = {1, 2, 3, 4, 5, 6, 7, 8};
            else bytes = *LogicCommonNet::GetServerCompress(bytes);
            // The two lengths differ on purpose: the first counts the bytes as sent, the second
            // the text before compression. Taking both from the same buffer would misstate one of
            // them.
            ack->sData.nComLength = static_cast<int32_t>(bytes.size());
            ack->sData.nDataLength = static_cast<int32_t>(text.size());
            ack->sData.m_nDataInfo = bytes;
        }
        // Holds for refused and unreadable creations too: the message counts as processed, and the
        // failure shows in the tips and the log.
        EXPECT_TRUE(ack->ProcessMsg());
    }
    // The name comes from the answer, so a test can have the server confirm any id and name it
    // likes.
    static void Renamed(int32_t nResult, int64_t lID, const std::string& strName) {
        auto ack = NetworkUtility::CreateMsg<Msg_S_C_Ack_SkillReName>(Msg_S_C_Ack_SkillReName::kCode);
        ASSERT_NE(ack, nullptr);
        ack->nResult = nResult;
        ack->lOnlyID = lID;
        ack->strName = strName;
        EXPECT_TRUE(ack->ProcessMsg());
    }
    // An unnamed custom skill whose book is in the bag, up for naming.
    void Naming() {
        HoldCustom(kCustom);
        // The flag has to be set before the window is shown for this skill, since a skill without
        // it is refused a new name.
        GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom)->bCanReName = true;
        window->ShowSkillReName(kCustom);
        ASSERT_TRUE(window->IsShow());
    }
    // Replaces what the name field holds.
    void Type(const std::string& name) {
        const auto field = driver.Find("CustomSkill/NewSkillName");
        ASSERT_NE(field, nullptr);
        // The driver appends to what the field holds, so without this a second name would be
        // joined to the first.
        field->GetComponent<platform::UIInput>()->value.clear();
        ASSERT_TRUE(driver.Type("CustomSkill/NewSkillName", name));
    }
    // Lists all rename requests still in the queue, so an empty result covers each attempt made so
    // far in the test.
    static std::vector<std::shared_ptr<Msg_C_S_Req_SkillReName>> Renames() { return Sent<Msg_C_S_Req_SkillReName>(); }

    UiDriver driver;
    // Borrowed from the window table, not owned.
    CustomSkillLogic* window = nullptr;
};

TEST_F(CustomSkillTest, ACreateRequestNeedsEveryMaterialAndTakesTheLock) {
    // The second argument is the id under which the bag finds the item again, and the one the
    // request must carry.
    Hold(kBladeQ6, 21, 6);
    Hold(kBladeQ6b, 22, 6);
    Hold(kBladeQ6c, 23, 6);
    CPack* bag = role->GetBag();
    // One empty slot in the middle is enough to drop the whole request. It is not sent with the
    // remaining two, and the lock stays free, as no answer would come to release it.
    const std::vector<std::shared_ptr<CCharItem>> gap = {bag->GetItemByOnlyeID(21), nullptr, bag->GetItemByOnlyeID(23)};
    CustomSkillNet::Instance().ReqCustomSkill(gap);
    EXPECT_TRUE(Sent<Msg_C_S_Req_CustomSkill>().empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());

    const std::vector<std::shared_ptr<CCharItem>> full = {bag->GetItemByOnlyeID(21), bag->GetItemByOnlyeID(22),
                                                          bag->GetItemByOnlyeID(23)};
    CustomSkillNet::Instance().ReqCustomSkill(full);
    const auto sent = Sent<Msg_C_S_Req_CustomSkill>();
    ASSERT_EQ(sent.size(), 1u);
    // The ids keep the order of the slots. No hero takes part here, so the hero id goes out as 0.
    EXPECT_EQ(sent[0]->lMaterialOnlyID, (std::vector<int64_t>{21, 22, 23}));
    EXPECT_EQ(sent[0]->lHeroOnlyID, 0);
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(CustomSkillTest, ARenameGoesOutUnderTheLockAndItsAnswerLeavesTheLock) {
    Naming();
    // Taken by the test itself, to show that neither the click nor the rename answer touches it,
    // unlike a creation answer.
    LogicCommonNet::IsLock(true);
    Type("MoonArt");
    ASSERT_TRUE(driver.Click("CustomSkill/Button_Yes"));
    ASSERT_EQ(Renames().size(), 1u);
    EXPECT_EQ(Renames()[0]->lOnlyID, kCustom);
    EXPECT_EQ(Renames()[0]->strName, "MoonArt");
    Renamed(0, kCustom, "MoonArt");
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"named"}));
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom);
    EXPECT_EQ(custom->strSkillName, "MoonArt");
    EXPECT_FALSE(custom->bCanReName);
    // -1 means no skill is waiting for a name, so the window has no reason to come back.
    EXPECT_EQ(window->m_lShowGetOnlyID, -1);
}

TEST_F(CustomSkillTest, CreateFailuresShowTheirTips) {
    struct Case {
        int32_t nResult;
        const char* tip;
    };
    for (const Case& c : {Case{2, "log in again"}, Case{23, "quality too low"}}) {
        // Both the tips and the lock are reset on each pass, since the case before has left its
        // tip and freed the lock.
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        Created(c.nResult);
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(CustomSkillTest, NamesAreCheckedBeforeAnythingIsSent) {
    Naming();
    // Blank and already used names are refused with different tips, and the window stays open for
    // another try.
    Type("   ");
    ASSERT_TRUE(driver.Click("CustomSkill/Button_Yes"));
    Type("Skill301");
    ASSERT_TRUE(driver.Click("CustomSkill/Button_Yes"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"not a name", "name taken"}));
    EXPECT_TRUE(window->IsShow());

    // A valid name no longer helps once the skill counts as named: the request is held back and
    // the result panel closes.
    GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom)->bCanReName = false;
    Type("MoonArt");
    ASSERT_TRUE(driver.Click("CustomSkill/Button_Yes"));
    EXPECT_EQ(Tips().back(), "already named");
    EXPECT_FALSE(driver.IsActive("CustomSkill/ackCustomSkill")) << "the result panel hides";
    // Covers the three clicks together, as the queue is not cleared in between.
    EXPECT_TRUE(Renames().empty());
}

TEST_F(CustomSkillTest, TheServersControlCheckAsksANameForAHeldUnnamedSkill) {
    HoldCustom(kCustom);
    CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom);
    // Set explicitly, so that the first check has no unnamed skill to find. The same call opens
    // the window once the flag is turned on.
    custom->bCanReName = false;
    GameLogicManager::GetInstance().RefreshShowOtherUI();
    EXPECT_FALSE(window->IsShow()) << "every skill is named";
    custom->bCanReName = true;
    GameLogicManager::GetInstance().RefreshShowOtherUI();
    ASSERT_TRUE(window->IsShow());
    EXPECT_EQ(window->m_lShowGetOnlyID, kCustom);
    EXPECT_TRUE(window->m_bIsShowReName);
}

TEST_F(CustomSkillTest, WithAdventuresOpenTheCounterTextEndsItsLine) {
    // The skill the custom one is shown as counters the knife skill.
    auto* shownAs = const_cast<CSkillPair*>(CSkillTable::Instance()->GetSkillPair(kCustomIcon));
    ASSERT_NE(shownAs, nullptr);
    shownAs->m_dicKeZhiSkill.Add(kBlade, 1.5f);
    Naming();
    const std::string closed = driver.LabelText("CustomSkill/Label_ProInfo");
    ASSERT_NE(closed.find("counters"), std::string::npos) << closed;
    // Hidden and shown again, so that the text is rebuilt with the adventure setting switched on.
    window->SetVisible(false);
    role->SetIsOpenAdventure(true);
    window->ShowSkillReName(kCustom);
    // The same text as before with one line break added, so the setting changes nothing else.
    EXPECT_EQ(driver.LabelText("CustomSkill/Label_ProInfo"), closed + "\n");

    // Without a counter text no line break is added.
    shownAs->m_dicKeZhiSkill.Clear();
    // Takes a new baseline without the counter text, because the earlier one still contains it.
    role->SetIsOpenAdventure(false);
    window->ShowSkillReName(kCustom);
    const std::string plain = driver.LabelText("CustomSkill/Label_ProInfo");
    role->SetIsOpenAdventure(true);
    window->ShowSkillReName(kCustom);
    EXPECT_EQ(driver.LabelText("CustomSkill/Label_ProInfo"), plain);
}

TEST_F(CustomSkillTest, AWindowHiddenWhileANamingIsPendingComesBack) {
    Naming();
    // Hiding does not clear the remembered id, so the next frame finds a naming still pending and
    // shows the window again. Only a finished rename ends this.
    window->SetVisible(false);
    driver.Frame();
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(window->m_lShowGetOnlyID, kCustom);
}

TEST_F(CustomSkillTest, TheHubTakesEveryMessageAndHandlesOnlyItsOwn) {
    auto trick = NetworkUtility::CreateMsg<Msg_S_C_Ack_CustomTrick>(Msg_S_C_Ack_CustomTrick::kCode);
    ASSERT_NE(trick, nullptr);
    LogicCommonNet::IsLock(true);
    // True means taken, not handled: the foreign message below gets the same answer. Only a null
    // message returns false.
    EXPECT_TRUE(CustomSkillNet::Instance().ProcessMsg(trick.get()));
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "a trick answer frees the lock";
    // A message the hub does not own is taken and changes nothing.
    auto learnt = NetworkUtility::CreateMsg<MSG_S_C_AckLearnSkill>(MSG_S_C_AckLearnSkill::kCode);
    ASSERT_NE(learnt, nullptr);
    // Taken again because the trick answer has just freed it; it staying taken shows that the
    // foreign message had no effect.
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(CustomSkillNet::Instance().ProcessMsg(learnt.get()));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(CustomSkillNet::Instance().ProcessMsg(nullptr));
}

TEST_F(CustomSkillTest, ACreatedSkillIsPresentedThreeSecondsAfterItsAnswer) {
    // Puts an item with the new skill's id into the bag before the answer arrives, as naming
    // expects the skill's book to be there.
    Hold(5000, kNew, 3);
    LogicCommonNet::IsLock(true);
    Created(0);
    // Only the window waits. The lock is free and the skill is registered as soon as the answer
    // has been processed.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    ASSERT_NE(GameCustomSkillMgr::GetInstance().GetCustomSkill(kNew), nullptr);
    EXPECT_FALSE(window->IsShow()) << "the creation effect runs first";
    driver.Seconds(2.5f);
    EXPECT_FALSE(window->IsShow());
    // 2.5 and 0.6 seconds make 3.1, just past the three-second delay.
    driver.Seconds(0.6f);
    ASSERT_TRUE(window->IsShow());
    EXPECT_EQ(window->m_lShowGetOnlyID, kNew);
    EXPECT_TRUE(driver.IsActive("CustomSkill/ackCustomSkill"));
}

TEST_F(CustomSkillTest, ACreatedSkillThatDoesNotExpandIsLoggedFreesTheLockAndSaysSo) {
    // Has to exist before the answer is processed, or the log line would be missed.
    CapturedLog log;
    LogicCommonNet::IsLock(true);
    Created(0, true);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The same tip as for result 2, though the server reported success here.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"log in again"}));
    // Nothing half-read is kept: the skill is not registered at all.
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetCustomSkill(kNew), nullptr);
    EXPECT_TRUE(log.Contains("CustomSkillNet: a created custom skill could not be read"));
}

}  // namespace
}  // namespace tolvane::test
