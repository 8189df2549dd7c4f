/*
 * Drives the system settings window through its widgets, as a player would, and checks what comes
 * out: messages queued for the server, tips, message boxes, stored preferences, the save file and
 * the window's own labels and buttons. The fixture puts a role into the world, and the tests open
 * the window themselves once their switches and counters are set. Server answers are tested
 * without a network by passing acknowledgement messages straight to LogicCommonNet. Tests that
 * loop over a table share one fixture between rows, so they clear or set again what an earlier row
 * left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "account/SystemSettingLogic.h"
#include "attributes/CCharAttr.h"
#include "character/LogicCommonNet.h"
#include "character/RWCharData.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/UIWidgets.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using platform::PlayerPrefs;

// The settings window open over a role in the world.
class SettingsTest : public RoleWindowsTest {
protected:
    // The base fixture has to be set up before a role can start in it. The window is not opened
    // here, so a test can still change configuration, counters or role switches that the window
    // reads when it opens.
    void SetUp() override {
        RoleWindowsTest::SetUp();
        StartWithRole(eGameState::eGame);
    }

    // Dereferences the window without a check, so it needs the window object to exist. A closed
    // window still answers, which the tests use to see IsShow() turn false.
    static SystemSettingLogic& Settings() { return *Window<SystemSettingLogic>(); }
    void OpenSettings() { ASSERT_TRUE(driver.Open(eAllUIs::eUI_SystemSetting)); }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    // The whole deletion road: the input box, the typed key, Yes, then Yes
    // in the second box.
    void TypeDeletionKey(const std::string& button, const std::string& key) {
        // ASSERT macros leave just the function they stand in. If a step fails here, the test is
        // marked as failed but the calling test carries on with its own checks.
        OpenSettings();
        ASSERT_TRUE(driver.Click("SystemSetting/" + button));
        // An empty key skips the typing, so Yes is clicked on an untouched input box. That is how
        // the rows with "" test a missing key.
        if (!key.empty()) {
            ASSERT_TRUE(driver.Type("InputMessageBox/InputLabel", key));
        }
        ASSERT_TRUE(driver.Click("InputMessageBox/Button_Yes"));
        // The second box is expected for whatever was typed, wrong keys and profile commands
        // included. The typed text therefore shows its effect only after this answer, as a
        // message, a tip or a stored value.
        ASSERT_TRUE(Answer(true)) << "the second confirmation";
    }
};

// A developer build tries the text as a profile command first. "VerPatch 3" is stored and ends
// there, with neither message nor tip, while "VerPatch three" is refused and ends with the
// wrong-key tip. A release build treats the same commands as plain wrong keys and stores nothing.
// The key itself is case-sensitive, so the lower-case spelling gets the tip as well.
TEST_F(SettingsTest, TheRoleDeletionBoxTakesTheProfileCommandsAndSendsOnlyTheRightKey) {
    struct Case {
        const char* typed;
        bool bDevBuild;
        const char* storedVerPatch;  // "" for not stored
        const char* storedMini;      // "-" for not stored
        bool bSent;
        bool bTip;
    } const kCases[] = {
        {"VerPatch 3", true, "3", "-", false, false},
        {"VerPatch", true, "", "-", false, true},
        {"VerPatch three", true, "", "-", false, true},
        {"miniVerPatch beta", true, "", "beta", false, false},
        {"miniVerPatch", true, "", "", false, true},
        {"miniVerPatch a b", true, "", "", false, true},
        {"DeleteRole_ConfirmKey", true, "", "-", true, false},
        {"deleterole_confirmkey", true, "", "-", false, true},
        {"", true, "", "-", false, true},
        {"VerPatch 3", false, "", "-", false, true},
        {"miniVerPatch beta", false, "", "old", false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.typed) + (c.bDevBuild ? " (developer build)" : " (release build)"));
        PlayerPrefs::DeleteAll();
        // The preset tells an untouched value from an emptied one: a missing key also reads as "",
        // so without "old" the two would look alike.
        PlayerPrefs::SetString("miniVerPatch", "old");
        // Messages and tips pile up over the rows; without clearing them, the counts below would
        // include those of earlier rows.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        MessageTipsLogic::Clear();
        // ProfileCommandAllowed() returns a reference, so this assignment switches the kind of
        // build for the row.
        SystemSettingLogic::ProfileCommandAllowed() = c.bDevBuild;

        TypeDeletionKey("Button_DelRole", c.typed);

        EXPECT_EQ(PlayerPrefs::GetString("VerPatch"), c.storedVerPatch);
        // "-" in the table means that the preset "old" must survive, and "" that the value must
        // now read empty. So "miniVerPatch a b" ends with the tip and still loses the old value,
        // whereas "VerPatch" alone leaves miniVerPatch as it was.
        EXPECT_EQ(PlayerPrefs::GetString("miniVerPatch"), std::string(c.storedMini) == "-" ? "old" : c.storedMini);
        const auto sent = Sent<Msg_C_S_Req_Delete_Role>();
        // Has to be an ASSERT, because sent[0] is read next and does not exist in an empty list.
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            EXPECT_EQ(sent[0]->szConfirmDelKey, c.typed);
        }
        EXPECT_EQ(Tips(),
                  c.bTip ? std::vector<std::string>{"DeleteRole_Tips_Err_ConfirmKey"} : std::vector<std::string>{});
    }
}

// The same commands that the role box accepts count as wrong keys here. With the preferences wiped
// and nothing preset, HasKey is enough to show that neither value was written.
TEST_F(SettingsTest, TheAccountDeletionBoxTakesNoProfileCommand) {
    const struct {
        const char* typed;
        bool bSent;
    } kCases[] = {{"VerPatch 3", false}, {"miniVerPatch beta", false}, {"DeleteAccount_ConfirmKey", true}, {"", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        PlayerPrefs::DeleteAll();
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        MessageTipsLogic::Clear();

        TypeDeletionKey("Button_DelAccount", c.typed);

        EXPECT_FALSE(PlayerPrefs::HasKey("VerPatch"));
        EXPECT_FALSE(PlayerPrefs::HasKey("miniVerPatch"));
        const auto sent = Sent<Msg_C_S_Req_Delete_Account>();
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        // A row ends in exactly one of two ways: the request is sent and there is no tip, or there
        // is a tip and no request.
        EXPECT_EQ(Tips().empty(), c.bSent);
        if (!c.bSent) {
            EXPECT_EQ(Tips(), std::vector<std::string>{"DeleteAccount_Tips_Err_ConfirmKey"});
        }
    }
}

// The right key is typed both times, so a missing request can only come from the No. The first
// half refuses in the input box, the second half accepts there and refuses in the confirmation.
TEST_F(SettingsTest, NoOnTheInputBoxOrTheSecondBoxSendsNothing) {
    OpenSettings();
    ASSERT_TRUE(driver.Click("SystemSetting/Button_DelRole"));
    ASSERT_TRUE(driver.Type("InputMessageBox/InputLabel", "DeleteRole_ConfirmKey"));
    ASSERT_TRUE(driver.Click("InputMessageBox/Button_No"));
    // Answer returns false when no box is waiting, which shows that No ended the road before the
    // confirmation appeared.
    EXPECT_FALSE(Answer(true)) << "no second box";

    ASSERT_TRUE(driver.Click("SystemSetting/Button_DelRole"));
    ASSERT_TRUE(driver.Type("InputMessageBox/InputLabel", "DeleteRole_ConfirmKey"));
    ASSERT_TRUE(driver.Click("InputMessageBox/Button_Yes"));
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(Sent<Msg_C_S_Req_Delete_Role>().empty());
    // Cancelling gives no wrong-key tip either.
    EXPECT_TRUE(Tips().empty());
}

// ReadProfileCommand plays the part of the next start. The first call finds nothing stored and
// yields 0; the second comes after both commands and yields 3 and "beta".
TEST_F(SettingsTest, TheNextStartReadsTheStoredPatchValues) {
    SystemSettingLogic::ReadProfileCommand();
    EXPECT_TRUE(log.Contains("VerPatch:0 miniVerPatch:"));
    EXPECT_EQ(SystemSettingLogic::VerPatch(), 0);

    // The values are stored by a developer build's commands; any build reads
    // them at the next start.
    SystemSettingLogic::ProfileCommandAllowed() = true;
    ASSERT_TRUE(SystemSettingLogic::ProfileCommand("VerPatch 3"));
    ASSERT_TRUE(SystemSettingLogic::ProfileCommand("miniVerPatch beta"));
    SystemSettingLogic::ReadProfileCommand();
    EXPECT_TRUE(log.Contains("VerPatch:3 miniVerPatch:beta"));
    EXPECT_EQ(SystemSettingLogic::VerPatch(), 3);
    EXPECT_EQ(SystemSettingLogic::miniVerPatch(), "beta");
}

// Writes a save the deletion can move aside.
void WriteSave() {
    // The path comes from RWCharData itself, so the file lies exactly where the deletion code will
    // look for it.
    const std::filesystem::path save = RWCharData::GetInstance().SavePath();
    std::filesystem::create_directories(save.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // before the caller goes on. An existing save is overwritten.
    std::ofstream(save, std::ios::binary) << "save";
}

// Code 0 means that the server accepted the deletion. The save must be gone from its path at once,
// but the program quits only after the player confirms the box, hence a quitCount of 0 before the
// answer and 1 after it.
TEST_F(SettingsTest, RoleDeletionAnsweredWithZeroMovesTheSaveAsideAndQuitsOnConfirm) {
    WriteSave();
    Msg_S_C_Ack_Delete_Role ack;
    ack.nCode = 0;
    ASSERT_TRUE(LogicCommonNet::Instance().OnMsgAckDeleteRole(&ack));

    EXPECT_FALSE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));
    EXPECT_FALSE(RWCharData::GetInstance().m_bCanSave);
    const auto& boxes = MessageBoxLogic::Boxes();
    // Stops the test unless there is exactly one box, which also makes the boxes.back() calls
    // below valid.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"DeleteRole_Tips_Success"});
    EXPECT_EQ(boxes.back().eType, eTypeConfirm);
    EXPECT_TRUE(boxes.back().bNoClick);
    EXPECT_EQ(platform::Application::quitCount, 0);
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(platform::Application::quitCount, 1);
}

// The counterpart to code 0: the save stays, saving stays enabled and no box opens. The tip
// depends on which of the two messages was handled, as both carry the same code here.
TEST_F(SettingsTest, ANonZeroDeletionAnswerShowsTheKeyTipAndKeepsTheSave) {
    const struct {
        bool bRole;
        const char* tip;
    } kCases[] = {{true, "DeleteRole_Tips_Err_ConfirmKey"}, {false, "DeleteAccount_Tips_Err_ConfirmKey"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tip);
        WriteSave();
        MessageTipsLogic::Clear();
        if (c.bRole) {
            Msg_S_C_Ack_Delete_Role ack;
            ack.nCode = 3;
            LogicCommonNet::Instance().OnMsgAckDeleteRole(&ack);
        } else {
            Msg_S_C_Ack_Delete_Account ack;
            ack.nCode = 3;
            LogicCommonNet::Instance().OnMsgAckDeleteAccount(&ack);
        }
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_TRUE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_TRUE(RWCharData::GetInstance().m_bCanSave);
    }
}

// With the switch off the download button shows; with it on, an unbound account gets the bind
// button and a bound one with a password change counted gets the change button. The rows share one
// role and nothing unbinds it, so the bound row has to stay last.
TEST_F(SettingsTest, TheBindSwitchChoosesBetweenDownloadAndBindButtons) {
    const struct {
        bool bOpenBindAcc;
        bool bBound;
        int32_t nPasswordChanges;
        bool bDownload, bBind, bChangePass;
    } kCases[] = {
        {false, false, 1, true, false, false},
        {true, false, 0, false, true, false},
        {true, true, 1, false, false, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bOpenBindAcc << c.bBound << c.nPasswordChanges);
        Role().SetIsOpenBindAcc(c.bOpenBindAcc);
        if (c.bBound) Role().SetBindAccount();
        GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_ResetPassword, c.nPasswordChanges);
        OpenSettings();
        EXPECT_EQ(driver.IsActive("SystemSetting/Button_Downloadfile"), c.bDownload);
        EXPECT_EQ(driver.IsActive("SystemSetting/Button_BindAccount"), c.bBind);
        EXPECT_EQ(driver.IsActive("SystemSetting/Button_ChangePass"), c.bChangePass);
    }
}

// The labels and the button follow different conditions: the finished quest fills the labels,
// while SetIsOpenAds decides about the button. The box sits at x 0 while the button is hidden and
// moves to 140 when it shows.
TEST_F(SettingsTest, FreeAdvertDaysFillTheRewardLabelsWhileTheAdvertButtonStaysHidden) {
    CommonXML::Instance().m_nAdsDaysQuestID = 5;
    GameQuestMgr::GetInstance().SetQuest_Server(5, GameQuestMgr::kDoneCount);
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_View, 8);
    Role().SetIsOpenAds(false);
    OpenSettings();

    EXPECT_EQ(driver.LabelText("SystemSetting/Label_BtnTitle"), "ViewAds");
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_Cnt"), "42");
    EXPECT_FALSE(driver.IsActive("SystemSetting/Button_Advertise"));
    EXPECT_FLOAT_EQ(driver.Find("SystemSetting/Button_AdvBox")->transform().position.x, 0.0f);
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_BoxCnt"), "0") << "m_nAdsBoxMaxCount 0";

    // The advert switch on shows the button and moves the box beside it.
    Role().SetIsOpenAds(true);
    // The switch changes while the window is already open, so the window is refreshed by hand
    // before the button is checked again.
    Settings().Refeash();
    EXPECT_TRUE(driver.IsActive("SystemSetting/Button_Advertise"));
    EXPECT_FLOAT_EQ(driver.Find("SystemSetting/Button_AdvBox")->transform().position.x, 140.0f);
}

// The same quest is configured but never marked as done, so with adverts off as well nothing
// writes to the labels and they stay empty.
TEST_F(SettingsTest, WithoutFreeDaysOrAdvertsTheRewardLabelsKeepTheirText) {
    CommonXML::Instance().m_nAdsDaysQuestID = 5;
    Role().SetIsOpenAds(false);
    OpenSettings();
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_Cnt"), "");
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_BtnTitle"), "");
}

// Closing is refused while the network state is a download and works again once it is back to
// normal. The lock is set by hand so that its release by the refused click can be seen.
TEST_F(SettingsTest, ClosingDuringASaveTransferKeepsTheWindowOpen) {
    OpenSettings();
    LogicCommonNet::IsLock(true);
    Net().m_eCurState = eCS_DownLoading;
    ASSERT_TRUE(driver.Click("SystemSetting/Button_Close"));
    EXPECT_TRUE(Settings().IsShow());
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the request lock is released either way";

    Net().m_eCurState = eCS_Normal;
    ASSERT_TRUE(driver.Click("SystemSetting/Button_Close"));
    // Hiding waits for the close animation, so time has to run past the clip's length before
    // IsShow() can turn false.
    driver.Seconds(platform::UIPlayAnimation::kDefaultClipLength + 0.1f);
    EXPECT_FALSE(Settings().IsShow());
}

// The stored attributes are reversed against the toggles: a toggle that is on means sound, while
// the attribute holds 1 for closed. Turning music off stores 1 and leaves the effects alone;
// turning it on again stores 0. After reopening, music therefore shows on and sound off.
TEST_F(SettingsTest, TheSoundTogglesSwitchTheSoundAndStoreTheChoice) {
    OpenSettings();
    EXPECT_TRUE(driver.ToggleValue("SystemSetting/Button_Music"));
    ASSERT_TRUE(driver.SetToggle("SystemSetting/Button_Music", false));
    EXPECT_TRUE(SoundManager::GetInstance().IsCloseBgMusic());
    EXPECT_EQ(Role().GetCharAttr(eCharAttr_CloseBGSound), 1);
    EXPECT_FALSE(SoundManager::GetInstance().IsCloseSoundEffect());

    ASSERT_TRUE(driver.SetToggle("SystemSetting/Button_Sound", false));
    EXPECT_TRUE(SoundManager::GetInstance().IsCloseSoundEffect());
    EXPECT_EQ(Role().GetCharAttr(eCharAttr_CloseSoundEffect), 1);

    ASSERT_TRUE(driver.SetToggle("SystemSetting/Button_Music", true));
    EXPECT_FALSE(SoundManager::GetInstance().IsCloseBgMusic());
    EXPECT_EQ(Role().GetCharAttr(eCharAttr_CloseBGSound), 0);

    // A reopened window shows the stored choice.
    driver.Close(eAllUIs::eUI_SystemSetting);
    OpenSettings();
    EXPECT_TRUE(driver.ToggleValue("SystemSetting/Button_Music"));
    EXPECT_FALSE(driver.ToggleValue("SystemSetting/Button_Sound"));
}

// The record number is set before opening because the label is filled then, whereas the address
// can change between clicks on the open window. Both the platform and the address must fit:
// Android refuses a file address, and the Linux player refuses even a web address.
TEST_F(SettingsTest, TheRecordNumberLinkOpensOnlyAWebAddressOnThePhoneBuildAndInTheEditor) {
    CommonXML::Instance().m_strRecordNum_App = "备案号 123";
    OpenSettings();
    EXPECT_TRUE(driver.IsActive("SystemSetting/Button_RecordNumber"));
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_RecordNumber"), "备案号 123");

    const struct {
        platform::RuntimePlatform runtime;
        const char* url;
        bool bOpened;
    } kCases[] = {
        {platform::RuntimePlatform::Android, "https://beian.example/", true},
        {platform::RuntimePlatform::Android, "file:///etc/passwd", false},
        {platform::RuntimePlatform::LinuxPlayer, "https://beian.example/", false},
        {platform::RuntimePlatform::WindowsEditor, "https://beian.example/", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        platform::Application::openedURLs.clear();
        platform::Application::platform = c.runtime;
        CommonXML::Instance().m_strRecordNum_Url = c.url;
        ASSERT_TRUE(driver.Click("SystemSetting/Button_RecordNumber"));
        EXPECT_EQ(platform::Application::openedURLs.size(), c.bOpened ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// One frame is enough to show the dimming, but the text needs a full second for its first dot.
// rfind with position 0 tests whether the label starts with the given text.
TEST_F(SettingsTest, ASaveTransferDimsTheOpenWindowWithItsProgressUntilItEnds) {
    OpenSettings();
    EXPECT_FALSE(driver.IsActive("SystemSetting/Sprite_ServerDataBg"));
    Net().m_eCurState = eCS_DownLoading;
    driver.Frame();
    EXPECT_TRUE(driver.IsActive("SystemSetting/Sprite_ServerDataBg"));
    // The extra tenth keeps the samples away from the moment a dot is added. Dots due at about 1
    // and 2 seconds are read at about 1.1 and 2.1, so exactly one lies between the two readings.
    driver.Seconds(1.1f);
    const std::string strFirst = driver.LabelText("SystemSetting/Label_info");
    EXPECT_EQ(strFirst.rfind("DataDownLoading.", 0), 0u) << strFirst;
    driver.Seconds(1.0f);
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_info"), strFirst + ".") << "one more dot each second";

    Net().m_eCurState = eCS_Normal;
    driver.Frame();
    EXPECT_FALSE(driver.IsActive("SystemSetting/Sprite_ServerDataBg"));
}

// The window is never opened here. The transfer still updates its label, but the dimming sprite
// must stay inactive.
TEST_F(SettingsTest, AClosedWindowIsNotDimmed) {
    Net().m_eCurState = eCS_UpLoading;
    driver.Seconds(1.1f);
    EXPECT_FALSE(driver.IsActive("SystemSetting/Sprite_ServerDataBg"));
    EXPECT_EQ(driver.LabelText("SystemSetting/Label_info").rfind("DataUpLoading.", 0), 0u)
        << "the text is written for a later opening";
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// Follows two open and close rounds on the same animation component. The close plays the clip in
// reverse, and the window hides at the end of that play, not at the click.
TEST_F(SettingsTest, ClosingPlaysTheCloseAnimationAndItsEndHidesTheWindow) {
    OpenSettings();
    auto body = driver.Find("SystemSetting");
    ASSERT_NE(body, nullptr);
    // The window's template carries its clip on the root.
    auto* anim = body->GetComponent<platform::UIPlayAnimation>();
    ASSERT_NE(anim, nullptr);
    using Direction = platform::UIPlayAnimation::Direction;
    const float fClip = anim->Length();
    // Lets the opening play run out first, so that the close starts from a finished clip.
    driver.Seconds(fClip + 0.1f);

    ASSERT_TRUE(driver.Click("SystemSetting/Button_Close"));
    ASSERT_FALSE(anim->plays.empty());
    EXPECT_EQ(anim->plays.back().direction, Direction::Reverse);
    driver.Seconds(fClip * 0.5f);
    EXPECT_TRUE(Settings().IsShow()) << "open until the animation ends";
    // Together with the half clip before it, this passes the end of the animation by a tenth of a
    // second.
    driver.Seconds(fClip * 0.5f + 0.1f);
    EXPECT_FALSE(Settings().IsShow());

    // The opening play's end hides nothing, and a second close hooks no
    // second end event.
    OpenSettings();
    EXPECT_EQ(anim->plays.back().direction, Direction::Forward) << "the window opens with its clip";
    driver.Seconds(fClip + 0.1f);
    // The end handler hooked by the first close must not react to the end of an opening play, or
    // the window would vanish as soon as it had opened.
    EXPECT_TRUE(Settings().IsShow());
    ASSERT_TRUE(driver.Click("SystemSetting/Button_Close"));
    // One handler after two closes: a second one would run the hiding twice at the end of the
    // clip.
    EXPECT_EQ(anim->onFinished.size(), 1u);
    driver.Seconds(fClip + 0.1f);
    EXPECT_FALSE(Settings().IsShow());
}

}  // namespace
}  // namespace tolvane::test
