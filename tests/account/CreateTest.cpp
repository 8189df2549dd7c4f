/*
 * Drives the role creation window through the UI driver and checks what it sends, shows and keeps.
 * The first test goes the whole way, from the login form over the loopback server into the world;
 * the others open the window with StartWithRole and look at narrower rules: the name check, the
 * looks and styles, refused answers, repeated presses and repeated answers. The server's answers
 * are either scripted before the login or handed straight to CreateNet as a message. Boxes, tips
 * and requests pile up in shared state, so the loops clear them before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "account/TouTiaoAds.h"
#include "character/HeroInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "messages/AccountMessages.h"
#include "messages/LoginRequests.h"
#include "messages/eSelSkillType.h"
#include "player/GameHeroMgr.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane::test {
namespace {

// Joins n copies of text; an n of zero or less gives an empty string. It counts copies, not bytes:
// "侠" takes three bytes in UTF-8, so 14 copies are 14 characters but 42 bytes.
std::string Repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

TEST_F(RoleWindowsTest, ANewAccountCreatesItsRoleOverTheLoopbackAndEntersTheWorld) {
    // The script is filled before the login starts because the loopback server answers from it. A
    // snapshot without a role name leads to the creation window instead of the world, and result 0
    // accepts the creation that follows.
    script.strSnapshot = NamelessSnapshot("acc", 501);
    script.nCreateResult = 0;
    ToTheForm();
    PickServerAndEnter();
    // The login takes several frames, so the state is polled; on a time-out the last box shown
    // hints at where it stopped.
    ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eCreate; }))
        << "boxes: " << LastBox();
    // Only the registration has been reported so far. The two events of the created role must wait
    // until the server has accepted it; the whole list is compared again at the end.
    EXPECT_EQ(TouTiaoAds::Events(), std::vector<std::string>{"TTADS_Register wx"});
    EXPECT_TRUE(Create().IsShow());
    EXPECT_FALSE(Login().IsShow()) << "the creation window replaces the login window";
    // Without any click the window already stands on a look, hero 0, and on a drawn name.
    EXPECT_EQ(Create().m_eShowRole, CreateLogic::eRS_ShuSheng);
    EXPECT_EQ(Create().m_nHeroID, 0);
    EXPECT_EQ(driver.InputText("Create/Label_InputName"), "林青");
    EXPECT_EQ(LogicCommon::Instance().m_eLastType, 40);
    EXPECT_TRUE(LogicCommon::Instance().m_bNeedPlay) << "the creation music loops while the window is shown";

    // NvXia's second style is hero 5. The choice and the typed name make the request differ from
    // what the window opened with.
    ASSERT_TRUE(driver.Click("Create/Button_Role_NvXia"));
    ASSERT_TRUE(driver.Click("Create/Button_job2"));
    EXPECT_EQ(Create().m_nHeroID, 5);
    Retype("Create/Label_InputName", "柳如烟");
    ASSERT_TRUE(driver.Click("Create/Button_Enter"));
    ASSERT_TRUE(FramesUntil([] { return EnteringTheWorld(); })) << "boxes: " << LastBox();

    // Exactly one request may reach the server. The fields are searched as text with both quotes,
    // so "5" cannot match a longer number such as "51".
    const auto creates = Sent(88);
    ASSERT_EQ(creates.size(), 1u);
    const std::string body(creates[0].BodyText());
    for (const char* field : {R"("1NE":"柳如烟")", R"("2SX":"1")", R"("3GD":"35")", R"("5RD":"5")"})
        EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;

    // The role takes the accepted name without another login, and the main hero carries the same
    // hero ID and genius that the request named.
    EXPECT_EQ(Role().Name(), "柳如烟");
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ID(), 5);
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusID(0), 35);
    ASSERT_EQ(hero->GetSkillCount(), 3);
    // Hero 5 starts with these three skills at level 1 of 200, without a star. Each is also
    // selected in a slot of its own, as the three checks after the loop show.
    for (const int64_t id : {5001, 5002, 5003}) {
        const CCharSkill* skill = hero->GetSkillByID(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_EQ(skill->GetSkillLv(), 1);
        EXPECT_EQ(skill->GetSkillMaxLv(), 200);
        EXPECT_EQ(skill->GetSkillStar(), 0);
    }
    EXPECT_EQ(hero->GetSelSkill(eSel_WaiGong), 5001);
    EXPECT_EQ(hero->GetSelSkill(eSel_XinFa), 5002);
    EXPECT_EQ(hero->GetSelSkill(eSel_ShenFa), 5003);
    EXPECT_EQ(GameLogicManager::GetInstance().m_nCurMapID, 1) << "the first entry goes to the main city";
    // Both new events carry 501, the ID given to the snapshot at the top, and not the hero's ID 5.
    // Their order after the registration is part of the check.
    EXPECT_EQ(TouTiaoAds::Events(),
              (std::vector<std::string>{"TTADS_Register wx", "TTADS_CreateGameRolee 501", "TTADS_SetUserID 501"}));
}

TEST_F(RoleWindowsTest, TheNameCheckRefusesInItsOrder) {
    struct Case {
        std::string name;
        const char* box;  // "" when nothing is shown
        bool bSent;
    };
    // The length limit is inclusive: 14 characters pass, 15 are refused. A single Latin letter or
    // digit is enough for CreateNameError, whether it stands at the front, in the middle or at the
    // end. An empty name is dropped silently, with neither a box nor a request.
    const Case cases[] = {
        {Repeat("侠", 14), "", true},
        {Repeat("侠", 15), "NotReName3", false},
        {"侠a客", "CreateNameError", false},
        {"Z侠客", "CreateNameError", false},
        {"侠客7", "CreateNameError", false},
        {"侠 客", "NotReName", false},  // the filter refuses the space first
        {"侠\u3000客", "NotReName", false},
        {"侠:客", "NotReName", false},
        {"", "", false},
    };
    StartWithRole(eGameState::eCreate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is opened once for all cases. Without the clearing, a box of the case before
        // would be taken for this one's, and the request of the first case would be counted again.
        ClearShown();
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        Retype("Create/Label_InputName", c.name);
        ASSERT_TRUE(driver.Click("Create/Button_Enter"));
        EXPECT_EQ(LastBox(), c.box);
        const auto sent = Sent<Msg_C_S_ReqCreate>();
        // The count is asserted before sent[0] is read, since the list may be empty.
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            EXPECT_EQ(sent[0]->strName, c.name);
        }
    }
}

// The steps share one window and build on each other: the look, the style and the typed name one
// step leaves are where the next one starts, so they cannot be reordered freely.
TEST_F(RoleWindowsTest, LooksStylesAndTheDrawnName) {
    StartWithRole(eGameState::eCreate);
    Retype("Create/Label_InputName", "自取名");
    // ShuSheng has one style: the second is hidden and its button does nothing.
    EXPECT_FALSE(driver.IsActive("Create/Button_job2"));
    // The handler is called directly because the button is hidden. It has to refuse the missing
    // style by itself, and the hero stays 0.
    Create().Button_job2OnButtonClick();
    EXPECT_EQ(Create().m_nHeroID, 0);

    // Between two male looks the typed name stays; HeShang's styles are 1 and 2.
    ASSERT_TRUE(driver.Click("Create/Button_Role_HeShang"));
    // A newly chosen look starts with its first style, here hero 1; the second style then moves on
    // to hero 2.
    EXPECT_EQ(Create().m_nHeroID, 1);
    EXPECT_TRUE(driver.IsActive("Create/Button_job2"));
    ASSERT_TRUE(driver.Click("Create/Button_job2"));
    EXPECT_EQ(Create().m_nHeroID, 2);
    // The style buttons act as a pair of toggles, one on and the other off, and the genius follows
    // the style.
    EXPECT_TRUE(driver.ToggleValue("Create/Button_job2"));
    EXPECT_FALSE(driver.ToggleValue("Create/Button_job1"));
    EXPECT_EQ(Create().m_nGenius, 32);
    ASSERT_TRUE(driver.Click("Create/Button_job1"));
    EXPECT_EQ(Create().m_nHeroID, 1);
    // Going to the second style and back has not touched the typed name either.
    EXPECT_EQ(driver.InputText("Create/Label_InputName"), "自取名");
    EXPECT_EQ(driver.SpriteName("Create/Sprite_RoleName"), "Creat_Name02");
    EXPECT_EQ(driver.SpriteName("Create/Sprite_JobIcon1"), "Creat_Class41");
    EXPECT_EQ(driver.SpriteName("Create/Sprite_JobIcon2"), "Creat_Class30");
    EXPECT_EQ(driver.LabelText("Create/Label_Desc"), "Skill_ChildType_3");

    // The name picture takes its size from the atlas that holds it.
    auto* roleName = driver.Find("Create/Sprite_RoleName")->GetComponent<platform::UISprite>();
    // The atlas is put in place and filled before the click, because the size is looked up when
    // the look changes: Creat_Name04 is 212 by 64 there, and the picture must take over both
    // numbers.
    roleName->atlas = std::make_shared<platform::UIAtlas>("ui_create");
    platform::UISpriteData picture;
    picture.name = "Creat_Name04";
    picture.width = 212;
    picture.height = 64;
    roleName->atlas->spriteList.push_back(picture);

    // A female look draws a new name; a second female look keeps the typed one.
    ASSERT_TRUE(driver.Click("Create/Button_Role_NvXia"));
    EXPECT_EQ(Create().m_nSex, 1);
    EXPECT_EQ(driver.InputText("Create/Label_InputName"), "林月");
    EXPECT_EQ(roleName->spriteName, "Creat_Name04");
    EXPECT_EQ(roleName->width, 212);
    EXPECT_EQ(roleName->height, 64);
    // The drawn name is typed over, so that the next step can tell a kept name from one drawn
    // again.
    Retype("Create/Label_InputName", "她的名");
    ASSERT_TRUE(driver.Click("Create/Button_Role_DaXiaoJie"));
    EXPECT_EQ(Create().m_nHeroID, 3);
    EXPECT_EQ(driver.InputText("Create/Label_InputName"), "她的名");
    EXPECT_FALSE(driver.IsActive("Create/Button_job2"));
    EXPECT_EQ(driver.LabelText("Create/Label_Desc"), "") << "hero 3 has no style type";

    // Heroes 1 and 2 share a model resource: the model is kept, only its hero changes.
    ASSERT_TRUE(driver.Click("Create/Button_Role_HeShang"));
    // Held to compare by identity: after the style change the window must still have this very
    // object, with its hero ID moved from 1 to 2.
    const auto model = Create().m_pHeroPhoto;
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(driver.Click("Create/Button_job2"));
    EXPECT_EQ(Create().m_pHeroPhoto, model);
    EXPECT_EQ(model->m_nHeroID, 2);
    ASSERT_TRUE(driver.Click("Create/Button_Role_NvXia"));
    EXPECT_NE(Create().m_pHeroPhoto, model) << "another model resource replaces the model";
    // A count of one shows that the replaced model left the manager and does not stay beside the
    // new one.
    EXPECT_EQ(GameHeroPhotoMgr::GetInstance().Photos().size(), 1u);
}

TEST_F(RoleWindowsTest, RefusedCreationsShowTheirTipAndKeepTheWindow) {
    struct Case {
        int32_t result;
        const char* tip;
    };
    // Results may share a tip: 30 and -1 both end in DataError_ReLogin. 28 and 26 use the same
    // texts as the window's own check for a name that is too long and for a refused character.
    const Case cases[] = {{25, "NotReName5"}, {26, "NotReName"},         {27, "NotReName4"},
                          {28, "NotReName3"}, {30, "DataError_ReLogin"}, {-1, "DataError_ReLogin"}};
    StartWithRole(eGameState::eCreate);
    Retype("Create/Label_InputName", "柳如烟");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ClearShown();
        // The lock is set by hand first; otherwise the check that the answer clears it would pass
        // without proving anything.
        LogicCommonNet::IsLock(true);
        Msg_S_C_Ack_Create ack;
        // The message goes straight to the hub without being read from a frame, so its type has to
        // be filled in here.
        ack.m_sMsgHead.m_stMsgType = 1183;
        ack.nResult = c.result;
        EXPECT_TRUE(CreateNet::GetInstance().ProcessMsg(&ack));
        // The whole list is compared, so a second tip would fail as well as a missing one.
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "the lock clears";
        EXPECT_TRUE(Create().IsShow());
        EXPECT_EQ(driver.InputText("Create/Label_InputName"), "柳如烟");
        EXPECT_EQ(GameMain::GetInstance().GetGameState(), eGameState::eCreate);
    }
}

// The client does not merge presses: each click builds its own request, even with the lock held
// from the start. A change that lets the lock or the button swallow the second press fails here.
TEST_F(RoleWindowsTest, TwoQuickPressesSendTwoRequests) {
    StartWithRole(eGameState::eCreate);
    LogicCommonNet::IsLock(true);  // the hub does not look at the lock
    ASSERT_TRUE(driver.Click("Create/Button_Enter"));
    ASSERT_TRUE(driver.Click("Create/Button_Enter"));
    EXPECT_EQ(Sent<Msg_C_S_ReqCreate>().size(), 2u);
}

// The server's accepted answer comes twice (a repeated frame): the second
// changes nothing, not the role's name nor the way into the world, and says
// so.
TEST_F(RoleWindowsTest, ARepeatedAcceptedAnswerChangesNothing) {
    StartWithRole(eGameState::eCreate);
    Retype("Create/Label_InputName", "柳如烟");
    ASSERT_TRUE(driver.Click("Create/Button_Enter"));
    Msg_S_C_Ack_Create ack;
    ack.m_sMsgHead.m_stMsgType = 1183;
    ack.nResult = 0;
    ack.strName = "柳如烟";
    ack.nSex = 1;
    ack.nGeniusID = 35;
    ack.nRoleID = 5;
    EXPECT_TRUE(CreateNet::GetInstance().ProcessMsg(&ack));
    ASSERT_EQ(Role().Name(), "柳如烟");
    // Drops whatever the first answer showed, so that the empty tip list below speaks for the
    // second answer alone.
    ClearShown();
    Msg_S_C_Ack_Create again;
    again.m_sMsgHead.m_stMsgType = 1183;
    again.nResult = 0;
    // A different name makes a change visible: had this answer been applied, the role would now be
    // called "另一个".
    again.strName = "另一个";
    EXPECT_TRUE(CreateNet::GetInstance().ProcessMsg(&again));
    EXPECT_EQ(Role().Name(), "柳如烟");
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(log.Contains("CreateNet: a create-role answer (result 0) after the role was created is ignored"));
}

TEST_F(RoleWindowsTest, AnAcceptedCreationWithoutAMainHeroLogsIt) {
    StartWithRole(eGameState::eCreate);
    // Calls the window directly with name, sex, genius and hero, past the hub. With no main hero
    // the hero's part cannot be done and is logged, yet the name is taken and the entry goes on.
    Create().AckCreate("柳如烟", 1, 35, 5);
    EXPECT_TRUE(log.Contains("mainhero is null"));
    EXPECT_EQ(Role().Name(), "柳如烟");
    EXPECT_TRUE(EnteringTheWorld()) << "the role still enters the world";
}

}  // namespace
}  // namespace tolvane::test
