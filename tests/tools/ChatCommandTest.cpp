/*
 * Runs console lines through ChatCommand and checks their effect on the main role, the shared
 * settings and the outgoing messages. CheckCommand is the entry that depends on the platform: a
 * line with a hash goes out as a chat message for the server, and one with a slash is handled
 * locally. ClientCommand and ServerCommand are called directly to reach the cheat commands, with
 * or without full rights. Later fixtures add a settings file that can open the console, and a
 * loopback server that shows the bytes of a sent line. Role, bag, queue and platform keep their
 * state within a test, so loops over cases reset what they compare.
 */
#include "tools/ChatCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "creatures/FightNumberType.h"
#include "creatures/GameHUDMgr.h"
#include "environment/GameTime.h"
#include "features/hero/HeroData.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "messages/AdvertRequests.h"
#include "messages/BattleRequests.h"
#include "messages/MsgPingMsg.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/Application.h"
#include "platform/Storage.h"
#include "platform/VrelNetPlugin.h"
#include "player/PlayerHooks.h"
#include "settings/CColor_Configure.h"
#include "tables/CSuitTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRoad.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/RosterKit.h"
#include "tools/ConsoleSettings.h"
#include "tools/DevTools.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

using platform::Application;
using platform::RuntimePlatform;

// A main role in the world on the desktop editor platform, with suits of
// equipment in the tables: suit n has the pieces 2000 + 10n + 1 and
// 2000 + 10n + 2, and two empty slots (0 and 65535) that make nothing.
class ChatCommandTest : public MainRoleFixture, public RosterKit {
protected:
    // The base set-up comes first, as the rest builds on it. The platform is set to the editor
    // here so that tests pass the gate by default, and those about other platforms override it
    // afterwards.
    void SetUp() override {
        MainRoleFixture::SetUp();
        StartMessageQueue();
        Application::platform = RuntimePlatform::WindowsEditor;
        TableText items(49);
        TableText suits(10);
        for (int32_t n = 1; n <= 6; ++n) {
            // Suit 3, for example, gets the pieces 2031 and 2032.
            const int32_t first = 2000 + 10 * n + 1;
            items.Row({{0, std::to_string(first)}, {4, "Equip"}, {9, "Weapon"}});
            items.Row({{0, std::to_string(first + 1)}, {4, "Equip"}, {9, "Weapon"}});
            // The second piece sits in slot 3, behind an empty slot 2, so both pieces are made
            // only if reading goes on past an empty slot.
            suits.Row({{CSuitTable::eSui_ID, std::to_string(n)},
                       {CSuitTable::eSui_EquipID1, std::to_string(first)},
                       {CSuitTable::eSui_EquipID2, "65535"},
                       {CSuitTable::eSui_EquipID3, std::to_string(first + 1)},
                       {CSuitTable::eSui_EquipID4, "0"},
                       {CSuitTable::eSui_EquipID5, "65535"},
                       {CSuitTable::eSui_EquipID6, "65535"}});
        }
        LoadText(eTable_Item, items);
        Registered<CSuitTable>(suits);
    }

    // The bag's equipment: (item id, quality) -> count.
    std::map<std::pair<int32_t, int32_t>, int32_t> Equipment() const {
        // The operator[] of the map starts a new key at 0, so the first item of a kind counts as
        // 1.
        std::map<std::pair<int32_t, int32_t>, int32_t> found;
        for (const auto& item : role->GetBag()->GetPackItems()) ++found[{item->GetItemID(), item->GetQuality()}];
        return found;
    }
    // Only chat messages are collected, in the order they were sent. Tests pair this with
    // SentCount to show that no other request went out.
    static std::vector<std::string> GMLines() {
        std::vector<std::string> lines;
        for (const auto& msg : Sent<Msg_C_S_ChatCommon>()) lines.push_back(msg->strChatCommon);
        return lines;
    }
};

// ---- the gate and the two prefixes -------------------------------------------------------

TEST_F(ChatCommandTest, OnlyTheEditorPlatformRunsALineAndOnlyHashAndSlashLinesAreCommands) {
    // The HUD singleton has to exist before the loop, which clears and reads its list of shown
    // numbers.
    GameHUDMgr::Create();
    struct Case {
        RuntimePlatform ePlatform;
        std::string strLine;
        bool bResult;
        std::vector<std::string> gmLines;
        size_t nNumbers;
    };
    const Case cases[] = {
        {RuntimePlatform::WindowsEditor, "/ShowFight 120", true, {}, 1},
        {RuntimePlatform::WindowsEditor, "#summonmonster 1022 1 2 1", true, {"#summonmonster 1022 1 2 1"}, 0},
        {RuntimePlatform::WindowsEditor, "", false, {}, 0},
        {RuntimePlatform::WindowsEditor, "summonmonster 1022", false, {}, 0},
        // The default of the editor globals: "/addmoney" is a cheat
        // command only, so the console accepts it and does nothing.
        {RuntimePlatform::WindowsEditor, "/addmoney 10000", true, {}, 0},
        {RuntimePlatform::LinuxPlayer, "/ShowFight 120", false, {}, 0},
        {RuntimePlatform::LinuxPlayer, "#summonmonster 1022 1 2 1", false, {}, 0},
        {RuntimePlatform::WindowsPlayer, "/ShowFight 120", false, {}, 0},
        {RuntimePlatform::Android, "#addmoney 5", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strLine + " on platform " + std::to_string(static_cast<int>(c.ePlatform)));
        // Messages and numbers are cleared for each case, so the counts below belong to one line
        // only.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        GameHUDMgr::getSingleton()->m_lstShown.clear();
        Application::platform = c.ePlatform;
        EXPECT_EQ(ChatCommand::CheckCommand(c.strLine), c.bResult);
        EXPECT_EQ(GMLines(), c.gmLines);
        // Equal counts mean that the GM lines are the only messages sent, and that a refused line
        // sends none.
        EXPECT_EQ(SentCount(), c.gmLines.size());
        const auto& shown = GameHUDMgr::getSingleton()->m_lstShown;
        // The assertion guards the access to shown[0].
        ASSERT_EQ(shown.size(), c.nNumbers);
        if (c.nNumbers == 1) {
            EXPECT_EQ(shown[0].uTargetID, role->GetUId());
            EXPECT_EQ(shown[0].uAttackerID, 0u);
            EXPECT_EQ(shown[0].eType, FNT_NormalAttack);
            EXPECT_EQ(shown[0].nNumber, 120);
            EXPECT_EQ(shown[0].nColor, CC_PIAOZI_PLAYER);
            EXPECT_EQ(shown[0].nPosition, 0);
        }
    }
    EXPECT_EQ(role->GetMoney(), 0);
}

TEST_F(ChatCommandTest, AGMLineCarriesTheHeroUnitSelectedInTheHeroWindows) {
    // This line is sent while no hero unit is selected, so its id must be 0. The next one follows
    // the selection and must carry 77.
    ASSERT_TRUE(ChatCommand::CheckCommand("#addmoney 5"));
    Unit(77, eHS_Normal);
    HeroData::GetInstance().SelOnlyID(77);
    // Calling GMCommand directly produces the same kind of message as a hash line given to
    // CheckCommand, with the hash still in the text.
    ASSERT_TRUE(ChatCommand::GMCommand("#additem 330 1"));
    const auto sent = Sent<Msg_C_S_ChatCommon>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->lOnlyID, 0);
    EXPECT_EQ(sent[1]->lOnlyID, 77);
    EXPECT_EQ(sent[1]->strChatCommon, "#additem 330 1");
    EXPECT_EQ(role->GetMoney(), 0) << "the server decides what a GM line does";
}

// ---- the editor console's commands --------------------------------------------------------

TEST_F(ChatCommandTest, EditorCommandsAnswerTrueExceptAPlayEffectWithOtherThanOneArgument) {
    struct Case {
        const char* strLine;
        bool bResult;
    };
    // PlayEffect is judged by the number of its arguments and not their content: none or two give
    // false, while the single word "x" gives true. Unknown commands, missing or unreadable
    // numbers, and a bare slash are still answered with true.
    const Case cases[] = {
        {"/PlayEffect", false},
        {"/PlayEffect 1 2", false},
        {"/PlayEffect x", true},
        {"/SetQuestCount 1 2", true},
        {"/top", true},
        {"/nosuchcommand 1", true},
        {"/ShowFight", true},
        {"/ShowFight many", true},
        {"/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strLine);
        EXPECT_EQ(ChatCommand::CheckCommand(c.strLine), c.bResult);
    }
    EXPECT_EQ(SentCount(), 0u);
}

TEST_F(ChatCommandTest, BothTablesReachTheClockCommands) {
    // The command word is matched without regard to case, both through the console and through
    // ClientCommand without full rights.
    ASSERT_TRUE(ChatCommand::CheckCommand("/settime 1800"));
    EXPECT_EQ(GameTime::Instance().m_lGameTime, 1800);
    ASSERT_TRUE(ChatCommand::ClientCommand("/SetTime 900", false));
    EXPECT_EQ(GameTime::Instance().m_lGameTime, 900);
    // An argument that is no number leaves the clock at the 900 set before.
    ASSERT_TRUE(ChatCommand::CheckCommand("/SetTime x"));
    EXPECT_EQ(GameTime::Instance().m_lGameTime, 900);
}

TEST_F(ChatCommandTest, TestSendsTheBattleResultRequestOfAStartBoomWin) {
    ASSERT_TRUE(ChatCommand::CheckCommand("/TEST"));
    const auto sent = Sent<Msg_C_S_ReqBattleResult>();
    // These are the values that the CMsgTest walk puts into the same request when it runs with
    // test values.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->bStartBoom);
    EXPECT_FALSE(sent[0]->bCityFight);
    EXPECT_EQ(sent[0]->lstMonsterIDs, std::vector<int32_t>{1001});
    EXPECT_EQ(sent[0]->nElementPointID, -1);
    // "/testx" is no command: nothing more goes out.
    EXPECT_TRUE(ChatCommand::CheckCommand("/testx"));
    EXPECT_EQ(SentCount(), 1u);
}

TEST_F(ChatCommandTest, SetSpeedAndSetMdChangeTheCommonSettingsAndBadNumbersNothing) {
    ASSERT_TRUE(ChatCommand::CheckCommand("/setspeed 12"));
    // Two spaces in a row yield an empty word between them, so the argument is "" and the 7 is not
    // looked at.
    ASSERT_TRUE(ChatCommand::CheckCommand("/setmd  7"));  // the argument is the empty word
    // The radius is a whole number, so "2.5" is refused and not cut to 2. The value stays at 3
    // after both lines.
    ASSERT_TRUE(ChatCommand::CheckCommand("/setmd 2.5"));
    EXPECT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 12.0f);
    EXPECT_EQ(CommonXML::Instance().m_nMonsterRadius, 3);
    // A negative number is stored as given, without a lower bound.
    ASSERT_TRUE(ChatCommand::CheckCommand("/SETMD -4"));
    EXPECT_EQ(CommonXML::Instance().m_nMonsterRadius, -4);
}

// ---- the cheat commands ---------------------------------------------------------------------

TEST_F(ChatCommandTest, MoneyNeedsFullRightsAndTheCommandWordMatchesWholeIgnoringCase) {
    struct Case {
        const char* strLine;
        bool bServer;  // through ServerCommand, else ClientCommand without full rights
        int32_t nMoney;
    };
    // The first row shows that money is refused without full rights. Among the others, an extra
    // letter on the word, a missing or non-numeric amount, a double space and a space after the
    // hash all add nothing. A third word is ignored, and a plus sign or a trailing space does not
    // spoil the number.
    const Case cases[] = {
        {"/addmoney 5", false, 0},  {"#addmoney 5", true, 5},    {"#ADDMONEY 5", true, 5},  {"#addmoneyx 5", true, 0},
        {"#addmoney", true, 0},     {"#addmoney five", true, 0}, {"#addmoney  5", true, 0}, {"# addmoney 5", true, 0},
        {"#addmoney 5 9", true, 5}, {"#addmoney +5 ", true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strLine);
        // The command adds to the balance, so each case has to start again from 0.
        role->SetMoney(0, EScriptKeyWord::SKW_SET, false);
        EXPECT_TRUE(c.bServer ? ChatCommand::ServerCommand(c.strLine) : ChatCommand::ClientCommand(c.strLine, false));
        EXPECT_EQ(role->GetMoney(), c.nMoney);
    }
    ASSERT_TRUE(ChatCommand::ServerCommand("#addsliver 6"));
    EXPECT_EQ(role->GetSliver(), 6);
    EXPECT_EQ(SentCount(), 0u) << "a local command asks the server nothing";
}

TEST_F(ChatCommandTest, ServerCommandRefusesEmptyTextAndARunWithoutMainRole) {
    EXPECT_FALSE(ChatCommand::ServerCommand(""));
    // With a main role present, ServerCommand answers true even for a word it does not know. Only
    // empty text and an absent main role give false in this test.
    EXPECT_TRUE(ChatCommand::ServerCommand("#addvip 3"));
    EXPECT_TRUE(ChatCommand::ServerCommand("#nosuchcommand"));
    // This drops the game's pointer to the main role, while the test goes on reading the balance
    // through role.
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(ChatCommand::ServerCommand("#addmoney 5"));
    EXPECT_EQ(role->GetMoney(), 0);
    // Without a main role the cheat commands change nothing either.
    EXPECT_TRUE(ChatCommand::ClientCommand("/addmoney 5", true));
    EXPECT_TRUE(ChatCommand::ClientCommand("/setdie", true));
    EXPECT_EQ(role->GetMoney(), 0);
}

TEST_F(ChatCommandTest, AddSuitMakesEveryPieceAtTheQualityOfAThreeWordLineElseFour) {
    struct Case {
        const char* strLine;
        int32_t nQuality;  // 0: nothing made
    };
    // The second number counts as quality only when the line has exactly three words, so "/addsuit
    // 3 6 1" falls back to 4. Suit 9 is not in the table. 65539 is 65536 + 3, which would turn
    // into suit 3 if the number were cut to 16 bits, and it must make nothing.
    const Case cases[] = {
        {"/addsuit 3", 4},   {"/addsuit 3 6", 6},   {"/addsuit 3 6 1", 4}, {"/addsuit 9", 0},
        {"/addsuit 3 x", 0}, {"/addsuit 65539", 0}, {"/addsuit", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strLine);
        // Pieces from an earlier case would otherwise be counted again.
        role->GetBag()->Clear();
        EXPECT_TRUE(ChatCommand::ClientCommand(c.strLine, true));
        using Pieces = std::map<std::pair<int32_t, int32_t>, int32_t>;
        // A suit that is made gives one of each piece, and the comparison of whole maps also rules
        // out items from the empty slots.
        const Pieces pieces = c.nQuality == 0 ? Pieces{} : Pieces{{{2031, c.nQuality}, 1}, {{2032, c.nQuality}, 1}};
        EXPECT_EQ(Equipment(), pieces);
    }
    role->GetBag()->Clear();
    EXPECT_TRUE(ChatCommand::ClientCommand("/addsuit 3", false));
    EXPECT_TRUE(Equipment().empty()) << "equipment needs full rights";
}

TEST_F(ChatCommandTest, TestGameAddsSuitsFourToSixTwiceAndIgnoresUnlockArms) {
    CapturedLog log;
    ASSERT_TRUE(ChatCommand::ServerCommand("#testgame"));
    std::map<int32_t, int32_t> perSuit;
    for (const auto& [piece, count] : Equipment()) {
        EXPECT_EQ(piece.second, 6) << piece.first;
        // Integer division brings an item id back to its suit: 2041 and 2042 both give 4.
        perSuit[(piece.first - 2000) / 10] += count;
    }
    // A suit has two pieces, so a count of 2 means it was added once and 4 means twice.
    EXPECT_EQ(perSuit, (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 4}}));
}

TEST_F(ChatCommandTest, AddExpTakesTheSecondArgumentForTheMainHeroUnit) {
    LoadLevels();
    const auto hero = Unit(5, eHS_Normal);
    hero->IsMainHero(true);
    // With a single argument there is no second one to take, so level and experience stay as they
    // were.
    ASSERT_TRUE(ChatCommand::ClientCommand("/AddExp 500", false));
    EXPECT_EQ(hero->GetLevel(), 1);
    EXPECT_EQ(hero->GetExp(), 0);
    // Only the 120 counts. The unit rises to level 2 with 20 left over, so the first level takes
    // 100. Had the 7 been added as well, 27 would be left.
    ASSERT_TRUE(ChatCommand::ClientCommand("/AddExp 7 120", false));
    EXPECT_EQ(hero->GetLevel(), 2);
    EXPECT_EQ(hero->GetExp(), 20);
}

TEST_F(ChatCommandTest, SetDieIsComparedAfterEveryRowAndTheHeroRowsCountTheirWords) {
    // The role gets attributes with a maximum of 80 hit points and is filled up to it. The
    // assertion confirms this start, so that the 0 at the end can be put down to the last command.
    role->m_formulardata = std::make_shared<CFormularData>();
    role->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
    role->m_formulardata->SetCharAttr(eCharAttr_HPMax, 80);
    role->SetHp(80);
    ASSERT_EQ(role->GetHp(), 80);
    EXPECT_TRUE(ChatCommand::ClientCommand("/SetQuestCount 1 2", false));
    EXPECT_TRUE(ChatCommand::ClientCommand("/top", false));
    EXPECT_FALSE(ChatCommand::ClientCommand("/PlayEffect", false));
    EXPECT_FALSE(ChatCommand::ClientCommand("/PlayEffect 1 2", false));
    // The hero commands refuse a wrong number of words with false. No line of this group may touch
    // the hit points, which are checked again before "/SETDIE" runs.
    EXPECT_FALSE(ChatCommand::ClientCommand("/addhero", false));
    EXPECT_FALSE(ChatCommand::ClientCommand("/deletehero 1 2", false));
    EXPECT_FALSE(ChatCommand::ClientCommand("/addspehero", false));
    EXPECT_EQ(role->GetHp(), 80);
    EXPECT_TRUE(ChatCommand::ClientCommand("/SETDIE", false));
    EXPECT_EQ(role->GetHp(), 0);
    EXPECT_EQ(SentCount(), 0u);
}

TEST_F(ChatCommandTest, DeleteHeroRemovesTheFirstUnitOfTheTableIdAndClearsTheSelection) {
    Roster().InitHeroMgr();
    // Both units share the table id 40 and differ in their own ids, so the test can tell which of
    // the two is removed.
    Unit(1, eHS_Normal)->ID(40);
    Unit(2, eHS_Normal)->ID(40);
    HeroData::GetInstance().SelOnlyID(1);
    // The flag is lowered first, so finding it raised afterwards shows that the command asked for
    // the refresh.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    ASSERT_TRUE(ChatCommand::ClientCommand("/deletehero 40", false));
    EXPECT_EQ(Roster().FindHero(1, false), nullptr);
    EXPECT_NE(Roster().FindHero(2, false), nullptr);
    EXPECT_EQ(HeroData::GetInstance().m_lHeroOnlyID, 0);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(ChatCommandTest, OpenModelSwitchesOnlyWithFullRights) {
    // Without full rights the command still answers true but switches nothing, so the result has
    // to be read from the role.
    EXPECT_TRUE(ChatCommand::ClientCommand("/OpenModel 9 1", false));
    EXPECT_FALSE(role->IsOpenBoss());
    EXPECT_TRUE(ChatCommand::ServerCommand("#OpenModel 9 1"));
    EXPECT_TRUE(ChatCommand::ServerCommand("#OpenModel 10 2"));
    EXPECT_TRUE(ChatCommand::ServerCommand("#OpenModel 11 1"));
    EXPECT_TRUE(ChatCommand::ServerCommand("#OpenModel 8 1"));
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_TRUE(role->IsOpenDuBoNPC());
    EXPECT_TRUE(role->IsOpenAltar());
    EXPECT_TRUE(HeroData::GetInstance().m_bIsCanShowForget);
    // The same number with 0 closes the switch again, so the last word is a state and not a
    // toggle.
    EXPECT_TRUE(ChatCommand::ServerCommand("#OpenModel 9 0"));
    EXPECT_FALSE(role->IsOpenBoss());
}

// ---- settings, the test file and the main role's hook --------------------------------------

TEST(ConsoleSettingsTest, TheFileSetsTheEditorAndTheTestFile) {
    struct Case {
        const char* strText;
        bool bEditor;
        const char* strTestFile;
    };
    // Names and the value "true" are read without regard to case, and spaces and carriage returns
    // around them are dropped. "1" does not count as true. Lines starting with # or //, and lines
    // without an equals sign, set nothing. When a name occurs twice, the later line wins.
    const Case cases[] = {
        {"", false, ""},
        {"Editor=true\n", true, ""},
        {" editor = TRUE \r\ntestfile = /tmp/char.json\r\n", true, "/tmp/char.json"},
        {"Editor=1\n", false, ""},
        {"# Editor=true\n// Editor=true\nEditor\n", false, ""},
        {"Editor=true\nEditor=false\n", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        CapturedLog log;
        const ConsoleSettings settings = ConsoleSettings::Parse(c.strText);
        EXPECT_EQ(settings.bEditor, c.bEditor);
        EXPECT_EQ(settings.strTestFile, c.strTestFile);
    }
}

class ConsoleInstallTest : public ChatCommandTest {
protected:
    void SetUp() override {
        ChatCommandTest::SetUp();
        // The base set-up chose the editor platform. Starting from a player platform means that a
        // later change to the editor must come from the settings file.
        Application::platform = RuntimePlatform::LinuxPlayer;
        // The data path points at the test's own folder, where WriteSettings puts the file. It
        // must be written before RegisterDevTools or Install is called to have an effect.
        platform::SetPersistentDataPath(folder.Path());
    }
    void WriteSettings(const std::string& strText) const {
        std::ofstream(folder.Path() / ConsoleSettings::kFileName, std::ios::binary) << strText;
    }

    TempFolder folder;
};

TEST_F(ConsoleInstallTest, ADeveloperBuildWithoutTheEditorSettingRefusesEveryCommand) {
    RegisterDevTools();
    EXPECT_EQ(Application::platform, RuntimePlatform::LinuxPlayer);
    // The role's hook runs its default command through the same gate, so nothing is sent here
    // either.
    role->SendCommand();
    EXPECT_EQ(SentCount(), 0u);
    for (const char* strLine : {"#summonmonster 1022 1 2 1", "/test", "/ShowFight 1"})
        EXPECT_FALSE(ChatCommand::CheckCommand(strLine)) << strLine;
    EXPECT_EQ(SentCount(), 0u);
}

TEST_F(ConsoleInstallTest, TheEditorSettingOpensTheConsoleToTheMainRolesDefaultCommand) {
    WriteSettings("Editor=true\n");
    RegisterDevTools();
    EXPECT_EQ(Application::platform, RuntimePlatform::WindowsEditor);
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "#summonmonster 1022 1 2 1");
    // No command text is passed in: the role sends the default line held in GlobleConfig, and it
    // arrives as one GM line.
    role->SendCommand();
    EXPECT_EQ(GMLines(), std::vector<std::string>{"#summonmonster 1022 1 2 1"});
}

TEST_F(ConsoleInstallTest, TestFileIsAbandonedWhenItsFileIsUnsetMissingTooLargeOrNoSnapshot) {
    const std::string strFile = folder.File("char.json");
    struct Case {
        std::string strSettings;
        std::string strContent;  // empty: no file
        uintmax_t nSize;         // grown to this size when above the content's
        const char* strLog;
    };
    // The rows follow the steps of the command: no path set, no file at the path, a file one byte
    // above the 4194304 allowed, and content that is readable but is an array.
    const Case cases[] = {
        {"Editor=true\n", "", 0, "/testfile: no TestFile in DevConsole.ini"},
        {"Editor=true\nTestFile=" + strFile + "\n", "", 0, "no file to read at "},
        {"Editor=true\nTestFile=" + strFile + "\n", "{", ConsoleSettings::kMaxReadBytes + 1, "more than 4194304"},
        {"Editor=true\nTestFile=" + strFile + "\n", "[1]", 0, "is no character snapshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strLog);
        // This removes the file of the previous case. Calling it when no file exists is no error.
        std::filesystem::remove(strFile);
        if (!c.strContent.empty()) {
            std::ofstream(strFile, std::ios::binary) << c.strContent;
            // The file has already been closed by the statement above, so its size can be changed.
            // Growing it this way avoids writing four megabytes of text.
            if (c.nSize > 0) std::filesystem::resize_file(strFile, c.nSize);
        }
        WriteSettings(c.strSettings);
        // Install runs again for each case, after the new settings have been written, so that they
        // take effect.
        ChatCommand::Install();
        // Capturing starts after Install, so only what the command itself logs is searched.
        CapturedLog log;
        EXPECT_TRUE(ChatCommand::CheckCommand("/testfile"));
        EXPECT_TRUE(log.Contains(c.strLog)) << ::testing::PrintToString(log.Texts());
    }
    EXPECT_EQ(SentCount(), 0u);
}

// ---- on the wire ---------------------------------------------------------------------------

class ChatCommandWireTest : public ChatCommandTest {
protected:
    void SetUp() override {
        ChatCommandTest::SetUp();
        // A fatal failure inside a helper returns only from that helper. The macro makes set-up
        // stop here as well when the connection fails.
        ASSERT_NO_FATAL_FAILURE(ConnectGameChannel(server));
    }
    void TearDown() override {
        // The client's channel is closed first, while the server member and the base state still
        // exist.
        NetworkUtility::Close(0);
        ChatCommandTest::TearDown();
    }
    // The client's keep-alive ping (code 4) goes out on its own clock, and a slow run
    // can send one beside the command: only the command frames count.
    std::vector<WireFrame> Delivered(size_t nCount) {
        // Each round drives the message manager once and then takes the server's frames anew, so
        // the ping filter always works on the full list. The result can hold more than nCount
        // frames, and after a timeout fewer, which is why the caller asserts the exact size before
        // indexing.
        std::vector<WireFrame> frames;
        EXPECT_TRUE(PollUntil([&] {
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
            frames = server.Frames();
            std::erase_if(frames, [](const WireFrame& f) { return f.code == MsgPingMsg::kCode; });
            return frames.size() >= nCount;
        }));
        return frames;
    }

    LoopbackGameServer server;
};

TEST_F(ChatCommandWireTest, TheDefaultCommandReachesTheServerAsOneChatLineHashIncluded) {
    ASSERT_TRUE(ChatCommand::CheckCommand(GlobleConfig::m_strCommond_Default));
    const auto frames = Delivered(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].code, 52);
    // The id is 0 because no hero unit is selected, and it travels as a JSON string, not as a
    // number.
    EXPECT_EQ(frames[0].BodyText(), R"({"1OD":"0","2CN":"#summonmonster 1022 1 2 1"})");
}

}  // namespace
}  // namespace tolvane::test
