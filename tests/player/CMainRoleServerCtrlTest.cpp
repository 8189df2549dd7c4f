/*
 * Checks how switches and texts sent by the server reach the main role and the objects around it.
 * Two paths are covered: numbered controls, which arrive as lists such as "3*1|6*0" or singly
 * through the message router, and the version table in GameLogicManager, whose keys turn the
 * role's feature switches on. Other control texts are handed by their index to the notice window,
 * GameMain or LogicCommon. The tests therefore send through the role or the manager and look for
 * the effect in whichever object receives it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/BullLogic.h"
#include "account/SystemSettingLogic.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkHooks.h"
#include "platform/LogSink.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "player/PlayerModule.h"
#include "settings/CommonXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

class CMainRoleServerCtrlTest : public test::MainRoleFixture {
protected:
    // The notice board and the settings window keep what the server says.
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::MakeWindowTable();
    }
    // The control part is optional and starts out absent, so it is created before its fields are
    // set. A message without it is refused, as a later test checks.
    static Msg_S_C_Control_ModelEX Text(int32_t nIndex, const std::string& strText) {
        Msg_S_C_Control_ModelEX msg;
        msg.control.emplace();
        msg.control->m_nIndex = nIndex;
        msg.control->m_szPerate = strText;
        return msg;
    }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
};

TEST_F(CMainRoleServerCtrlTest, ASwitchListAppliesOnlyPairsOfTwoFields) {
    // A bar separates the pairs and a star the fields of a pair. x has one field and 6*1*2 has
    // three, so both are skipped and the 6*1 after them still counts.
    role->ParseControlModel("3*1|x|6*1*2|6*1");
    EXPECT_TRUE(GameHeroMgr::GetInstance().m_bUsePseudoRandPlus);
    EXPECT_TRUE(test::TableWindow<SystemSettingLogic>().IsDownLoadButtonShown());

    role->ParseControlModel("6*1*2|6*0|x");
    EXPECT_FALSE(test::TableWindow<SystemSettingLogic>().IsDownLoadButtonShown());
}

TEST_F(CMainRoleServerCtrlTest, AFieldThatIsNoNumberEndsTheListWithAnErrorLine) {
    test::CapturedLog log;
    // a*b has two fields, so it is not skipped as x is in the test above, but it fails to parse as
    // numbers. The 3*1 before it stays applied; nothing is rolled back.
    role->ParseControlModel("3*1|a*b|6*1");
    EXPECT_TRUE(GameHeroMgr::GetInstance().m_bUsePseudoRandPlus);
    EXPECT_FALSE(test::TableWindow<SystemSettingLogic>().IsDownLoadButtonShown())
        << "the pairs after the bad one are not applied";
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{"ParseControlModel bad pair:a*b"});
}

TEST_F(CMainRoleServerCtrlTest, SwitchValuesFollowTheirOwnTests) {
    struct Case {
        int32_t nIndex;
        int32_t nValue;
        bool bPseudo;
        bool bDownload;
        bool bServerMoney = false;
        bool bErrorDel = false;
    };
    // For switch 6 the rows with 3 and -1 show that the button follows a positive value, not
    // merely a nonzero one. Index 2 changes none of the four results.
    const Case cases[] = {
        {3, 2, false, false},  // only 1 turns the pseudo-random mode on
        {3, 1, true, false},
        {6, -1, false, false},
        {6, 3, false, true},
        // Switches 0 and 1 are on for any value but 0.
        {0, 1, false, false, true, false},
        {0, 2, false, false, true, false},
        {0, -1, false, false, true, false},
        {0, 0, false, false, false, false},
        {1, 5, false, false, false, true},
        {1, 0, false, false, false, false},
        {2, 1, false, false},
    };
    for (const Case& c : cases) {
        // The trace packs both numbers into one: switch 6 with 3 reads 603, and with -1 it reads
        // 599.
        SCOPED_TRACE(c.nIndex * 100 + c.nValue);
        TearDown();
        SetUp();
        role->AckControl_Model(c.nIndex, c.nValue);
        EXPECT_EQ(GameHeroMgr::GetInstance().m_bUsePseudoRandPlus, c.bPseudo);
        EXPECT_EQ(test::TableWindow<SystemSettingLogic>().IsDownLoadButtonShown(), c.bDownload);
        EXPECT_EQ(role->UseServerMoney(), c.bServerMoney);
        EXPECT_EQ(role->ErrorMoneyDel(), c.bErrorDel);
    }
}

TEST_F(CMainRoleServerCtrlTest, AControlTextGoesToItsReceiver) {
    auto list = Text(1000, "3*1");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&list));
    EXPECT_TRUE(GameHeroMgr::GetInstance().m_bUsePseudoRandPlus);

    auto bull = Text(1100, "公告");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&bull));
    EXPECT_EQ(test::TableWindow<BullLogic>().m_strBullText, "公告");
    auto group = Text(1102, "12345");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&group));
    EXPECT_EQ(test::TableWindow<BullLogic>().m_strGroupNubmer, "12345");

    // Index 1101 fills the version table of GameLogicManager, where key 12 belongs to IsOpenPaTa.
    auto hub = Text(1101, "12*1");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&hub));
    EXPECT_TRUE(role->IsOpenPaTa());

    // The third field, 30, becomes the total update time.
    auto gyro = Text(1113, "1*0*30*2");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&gyro));
    EXPECT_TRUE(GameMain::GetInstance().m_bHaveSendInitGyro);
    EXPECT_EQ(GameMain::GetInstance().m_fGyroTotalUpdateTime, 30.0f);

    // Of the eight fields the first lands in nAdsBuff_MutExpRate and the last in strAdsBuff_Desc,
    // so checking these two covers both ends of the text.
    auto ads = Text(1120, "2*3*60*120*30*icon*name*desc");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&ads));
    EXPECT_EQ(LogicCommon::Instance().m_sAdsBuffData.nAdsBuff_MutExpRate, 2);
    EXPECT_EQ(LogicCommon::Instance().m_sAdsBuffData.strAdsBuff_Desc, "desc");

    // This version table belongs to LogicCommon and is separate from the one that index 1101
    // fills.
    auto common = Text(1211, "7*4");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&common));
    EXPECT_EQ(LogicCommon::Instance().GetVersionInfo(7), 4);
}

TEST_F(CMainRoleServerCtrlTest, ATextWithoutAReceiverIsAcceptedAndChangesNothing) {
    // The list is well formed and its 3*1 would turn the pseudo-random mode on under index 1000,
    // so the index alone keeps it from being applied. The result is still true; a null message or
    // one without its control part gives false.
    auto unknown = Text(1014, "0*1|3*1");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&unknown));
    EXPECT_FALSE(GameHeroMgr::GetInstance().m_bUsePseudoRandPlus);
    EXPECT_EQ(Hub().m_dicVersionByServerContorl.Count(), 0);
    EXPECT_FALSE(role->OnMsgAckControl_ModelEx(nullptr));
    Msg_S_C_Control_ModelEX empty;
    EXPECT_FALSE(role->OnMsgAckControl_ModelEx(&empty));
}

TEST_F(CMainRoleServerCtrlTest, TheRouterHandsTheControlMessagesToTheMainRole) {
    CMainRole::InstallMsgHandlers();
    // The hook reads the player pointer each time it is called, so resetting the player at the end
    // of the test changes its answer and the router then returns false for a message it handled
    // before.
    NetworkHooks::Get().HasMainRole = [] { return GameMain::m_GameMainPlayer != nullptr; };
    Msg_S_C_Control_Model msg;
    msg.m_sMsgHead.m_stMsgType = 1013;
    msg.stModelIndex = 3;
    msg.stWorkType = 1;
    EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(msg));
    EXPECT_TRUE(GameHeroMgr::GetInstance().m_bUsePseudoRandPlus);
    // Switches 0 and 1 land in the role's two money switches.
    for (const int16_t nIndex : {0, 1}) {
        msg.stModelIndex = nIndex;
        EXPECT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(msg));
    }
    EXPECT_TRUE(role->UseServerMoney());
    EXPECT_TRUE(role->ErrorMoneyDel());
    // A list text sets them too, and a role cleared for the next login
    // starts with both off.
    auto list = Text(1000, "0*0|1*0");
    EXPECT_TRUE(role->OnMsgAckControl_ModelEx(&list));
    EXPECT_FALSE(role->UseServerMoney());
    EXPECT_FALSE(role->ErrorMoneyDel());
    // The list above has just turned both switches off, so they are turned on again first;
    // otherwise the checks would pass even if ClearOtherData left them alone.
    role->AckControl_Model(0, 1);
    role->AckControl_Model(1, 1);
    role->ClearOtherData();
    EXPECT_FALSE(role->UseServerMoney());
    EXPECT_FALSE(role->ErrorMoneyDel());

    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(JasonMsgProcess::GetInstance().ProcessJasonMsg(msg));
}

TEST_F(CMainRoleServerCtrlTest, TheDataErrorBoxNamesTheGroupAndTheRole) {
    LoadStrings({{eRoleText::WarmAlarm, "警告"}, {eRoleText::GameDataError1, "数据错误，请加群{0}"}});
    test::TableWindow<BullLogic>().m_strGroupNubmer = "888";
    Msg_S_C_Control_Model msg;
    // The role has no ID yet, so the first box ends after the group number, which fills the {0} of
    // the text. Once 42 is set, the second box gets an extra line with it.
    EXPECT_TRUE(role->OnMsgError(msg));
    role->SetOnlyID(42);
    EXPECT_TRUE(role->OnMsgError(msg));
    const auto& boxes = MessageBoxLogic::Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].strText, "数据错误，请加群888");
    EXPECT_EQ(boxes[1].strText, "数据错误，请加群888\nID:42");
    EXPECT_EQ(boxes[1].strTitle, "警告");
}

// ---- the feature switches the logic hub writes ----

TEST_F(CMainRoleServerCtrlTest, TheFirstValueOfAKeyStaysSoLaterListsCannotChangeIt) {
    Hub().ParseVersionByServerContorl("21*1|22*0");
    EXPECT_TRUE(role->IsOpenBindAcc());
    EXPECT_FALSE(role->IsOpenSoloArena());
    // Key 21 already holds 1 from the first list, so the 0 sent here is ignored although it comes
    // through the other parse method.
    Hub().ParseVersionByServerContorlEx("21*0");
    EXPECT_EQ(Hub().GetVersionInfo(21), 1);
    EXPECT_TRUE(role->IsOpenFirst());
    EXPECT_FALSE(role->IsOpenSecond());
    EXPECT_FALSE(role->IsOpenBoss()) << "a missing key reads 0";
}

TEST_F(CMainRoleServerCtrlTest, AnEmptyTableTurnsEverySwitchOn) {
    Hub().ParseVersionByServerContorl("");
    EXPECT_EQ(Hub().m_dicVersionByServerContorl.Count(), 0);
    EXPECT_EQ(Hub().GetVersionInfo(0), 0);
    // A missing key reads 999 while the table has no entries, and that counts as on; with entries
    // present it reads 0, as the test above checks with IsOpenBoss. Key 0 differs and reads 0 here
    // too.
    EXPECT_EQ(Hub().GetVersionInfo(5), 999);
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_TRUE(role->IsOpenFate());
    EXPECT_TRUE(role->m_bOpenEquipGem);
}

TEST_F(CMainRoleServerCtrlTest, AdventuresCanOpenFromTheMainHerosLevelOnceTheSwitchIsOn) {
    InstallPlayerModule();
    CommonXML& xml = CommonXML::Instance();
    xml.m_nAddPointOpenLevel = 10;
    EXPECT_FALSE(xml.IsCanOpenAdventure()) << "no main hero";
    auto hero = std::make_shared<CHero>();
    role->SetMainHero(hero);
    struct Case {
        int32_t nLevel;
        bool bSwitch;
        bool bCan;
    };
    // Both conditions are needed: at 9 the level falls short, at 10 it is just enough, and at 30
    // the closed switch still blocks.
    for (const Case c : {Case{9, true, false}, Case{10, true, true}, Case{30, false, false}, Case{30, true, true}}) {
        hero->SetLevel(c.nLevel);
        role->SetIsOpenAdventure(c.bSwitch);
        EXPECT_EQ(xml.IsCanOpenAdventure(), c.bCan) << c.nLevel << " " << c.bSwitch;
    }
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(xml.IsCanOpenAdventure()) << "no main role";
}

TEST_F(CMainRoleServerCtrlTest, OpeningAdventuresRecomputesEveryHeroUnit) {
    auto hero = std::make_shared<CHero>();
    hero->OnlyID(7);
    hero->ID(10);
    role->GetCharInfo().m_heroinfo->m_lstHero.push_back(hero);
    GameHeroMgr::GetInstance().InitHeroMgr();
    // A status bonus left over from before: a recompute drops it.
    CFightingLV2& values = hero->GetHeroInfo().m_cFightLV2;
    values.UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion{int64_t{500}}, DataWeight::DataFlag_status,
                            true);
    // Without this check the 0 at the end would also appear if the bonus had never been stored.
    ASSERT_EQ(values.GetData(eFightingLV2_Attack, DataWeight::DataFlag_status), 500);
    role->SetIsOpenAdventure(false);
    EXPECT_EQ(values.GetData(eFightingLV2_Attack, DataWeight::DataFlag_status), 500) << "closing recomputes nothing";
    role->SetIsOpenAdventure(true);
    EXPECT_EQ(values.GetData(eFightingLV2_Attack, DataWeight::DataFlag_status), 0);
}

TEST_F(CMainRoleServerCtrlTest, EachKeyDrivesItsOwnSwitch) {
    using Getter = bool (CMainRole::*)() const;
    struct Case {
        int32_t nKey;
        Getter get;
    };
    // A new switch needs a row here, or the count below will not notice when another key turns it
    // on.
    const Case cases[] = {
        {3, &CMainRole::IsOpenBoss},           {4, &CMainRole::IsOpenDuBoNPC},
        {5, &CMainRole::IsOpenAltar},          {7, &CMainRole::IsOpenAds},
        {9, &CMainRole::IsOpenAdventure},      {10, &CMainRole::IsOpenSpeWeapon},
        {11, &CMainRole::IsOpenCustomSkll},    {12, &CMainRole::IsOpenPaTa},
        {13, &CMainRole::IsOpenArena},         {14, &CMainRole::IsOpenAdsBuff},
        {15, &CMainRole::IsOpenServerFight},   {16, &CMainRole::IsOpenRank},
        {17, &CMainRole::IsOpenRolePosLog},    {18, &CMainRole::UseServerMonster},
        {19, &CMainRole::IsOpenAreaSearch},    {21, &CMainRole::IsOpenBindAcc},
        {22, &CMainRole::IsOpenSoloArena},     {23, &CMainRole::IsOpenBowl},
        {24, &CMainRole::IsOpenBowlEventItem}, {25, &CMainRole::IsOpenFirstCh},
        {26, &CMainRole::IsOpenNpcVisit},      {27, &CMainRole::IsOpenVisitItem},
        {28, &CMainRole::IsOpenExportMap},     {29, &CMainRole::IsOpenCart},
        {30, &CMainRole::IsOpenPeachMap},      {31, &CMainRole::IsOpenPL},
        {33, &CMainRole::IsOpenSkillSecret},   {34, &CMainRole::IsOpenSeasonMap},
        {35, &CMainRole::IsOpenTHouse},        {36, &CMainRole::IsOpenTourn},
        {37, &CMainRole::IsOpenPet},           {38, &CMainRole::IsOpenWuLiangBuff},
        {39, &CMainRole::IsOpenCDKeyReward},   {40, &CMainRole::IsOpenSignin30},
        {41, &CMainRole::IsOpenQiFu},          {42, &CMainRole::IsOpenFate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nKey);
        // The first value of a key stays, so without a rebuild the keys of earlier rows would
        // still be on and the count would grow from row to row.
        TearDown();
        SetUp();
        Hub().ParseVersionByServerContorl("0*0|" + std::to_string(c.nKey) + "*1");
        int32_t nOn = 0;
        // Counting the getters that return true catches a key wired to a second switch, which
        // checking its own getter would miss. With "0*0|21*1", IsOpenBindAcc must be on and the
        // other getters in the table off, which gives 1.
        for (const Case& other : cases) nOn += (role.get()->*other.get)() ? 1 : 0;
        EXPECT_TRUE((role.get()->*c.get)());
        EXPECT_EQ(nOn, 1) << "no other switch turns on";
    }
}

}  // namespace
}  // namespace tolvane
