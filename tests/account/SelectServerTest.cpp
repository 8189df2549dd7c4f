/*
 * Drives the server list window from both places that open it, the login screen and the settings,
 * which the second argument of ShowServerList tells apart. A tap on a row changes just the
 * temporary choice, and OK turns it into the selected server. From the login that happens at once,
 * while from the settings a changed server needs a confirmed box and ends the application. Further
 * tests cover the default choice, the reuse of rows on a refresh and rows that lack some children.
 */
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "account/ServerItemCtrl.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/UIWidgets.h"

namespace tolvane::test {
namespace {

class SelectServerTest : public AccountTest {
protected:
    // Rows are named after their server id, not their position, so a path stays valid when the
    // list changes around it.
    std::string RowPath(int32_t id) { return "SelectServer/Grid_Serverlist/" + std::to_string(id); }
    bool Marked(int32_t id) { return driver.IsActive(RowPath(id) + "/Sprite_Select"); }
};

TEST_F(SelectServerTest, DefaultRuleTakesTheLastFlaggedEntryElseTheHighestId) {
    // Servers 5 and 2 are flagged. Server 2 wins because it stands later in the list, although its
    // id is the lowest.
    SetServers({Server(3, "三"), Server(5, "五", true), Server(4, "四"), Server(2, "二", true)});
    StartUI();
    EXPECT_EQ(Select().GetSelectServerID(), 2) << "the later of two flagged entries";
    EXPECT_TRUE(Select().IsMiniGameNewAccount()) << "no role id yet";
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    Role().SetOnlyID(9);
    EXPECT_FALSE(Select().IsMiniGameNewAccount());

    // The highest id stands in the middle, first and last in turn, so a rule that went by position
    // would fail at least one of the orders.
    for (const auto& order :
         {std::vector<int32_t>{3, 7, 5}, std::vector<int32_t>{7, 3, 5}, std::vector<int32_t>{5, 3, 7}}) {
        std::vector<std::shared_ptr<ServerInfo>> list;
        for (const int32_t id : order) list.push_back(Server(id, std::to_string(id)));
        SetServers(list);
        // Zero means that nothing is selected yet. Without the reset, the choice from the previous
        // list could simply be returned again.
        Select().m_nSelectServerID = 0;
        EXPECT_EQ(Select().GetSelectServerID(), 7);
    }
}

TEST_F(SelectServerTest, RowsAreReusedRemovedAndAddedAndATapMarksOne) {
    SetServers({Server(1, "一服"), Server(2, "二服", false, true)});
    StartUI();
    Select().m_nSelectServerID = 1;
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_SelectServer));
    EXPECT_EQ(driver.ChildCount("SelectServer/Grid_Serverlist"), 2);
    EXPECT_EQ(driver.LabelText(RowPath(2) + "/Label_ServerName"), "二服");
    EXPECT_TRUE(driver.IsActive(RowPath(2) + "/Label_New"));
    EXPECT_FALSE(driver.IsActive(RowPath(1) + "/Label_New"));
    EXPECT_TRUE(Marked(1));
    // Kept to compare object identity later: a row rebuilt under the same name would have the same
    // path but be another object.
    const auto row1 = driver.Find(RowPath(1));

    ASSERT_TRUE(driver.Click(RowPath(2)));
    EXPECT_FALSE(Marked(1));
    EXPECT_TRUE(Marked(2));
    EXPECT_EQ(Select().m_nTmpSelectServerID, 2);
    ASSERT_TRUE(driver.Click(RowPath(2)));
    EXPECT_TRUE(Marked(2)) << "tapping the marked row again changes nothing";

    // One list covers three cases: server 1 stays with a new name, 2 is gone and 3 is new.
    SetServers({Server(1, "一服改"), Server(3, "三服")});
    Select().Refresh();
    EXPECT_EQ(driver.Find(RowPath(1)), row1) << "an existing row is reused";
    EXPECT_EQ(driver.LabelText(RowPath(1) + "/Label_ServerName"), "一服改");
    driver.Frame();  // the removed row goes at the end of the frame
    EXPECT_EQ(driver.Find(RowPath(2)), nullptr);
    EXPECT_NE(driver.Find(RowPath(3)), nullptr);
}

TEST_F(SelectServerTest, OkWithoutAMarkedRowClosesAndChangesNothing) {
    SetServers({Server(1, "一服"), Server(2, "二服")});
    StartUI();
    Select().ShowServerList(true, false);
    // Cleared after the window is open, so that the opening cannot set the choice again before OK
    // is clicked.
    Select().m_nTmpSelectServerID = 0;
    const int32_t before = Select().m_nSelectServerID;
    ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
    EXPECT_FALSE(Select().IsShow());
    EXPECT_EQ(Select().m_nSelectServerID, before);
}

TEST_F(SelectServerTest, FromTheLoginScreenOkTakesTheMarkedServerAndRefreshesTheLabel) {
    SetServers({Server(1, "一服"), Server(2, "二服")});
    StartUI();
    Select().m_nSelectServerID = 1;
    Select().ShowServerList(true, false);
    ASSERT_TRUE(driver.Click(RowPath(2)));
    ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
    EXPECT_EQ(Select().m_nSelectServerID, 2);
    EXPECT_EQ(driver.LabelText("Login/Label_LastServer"), "二服");
    EXPECT_FALSE(Select().IsShow());
}

// The list names the server last played on; one no longer listed names the
// server the connection would take instead, the highest id.
TEST_F(SelectServerTest, OpeningTheListNamesTheLastServerPlayed) {
    SetServers({Server(1, "一服"), Server(2, "二服")});
    StartUI();
    Select().m_nLastServerID = 2;
    Select().ShowServerList(true, false);
    ASSERT_TRUE(Select().IsShow());
    EXPECT_EQ(driver.LabelText("SelectServer/Label_LastServer"), "二服");

    // Server 2 is no longer listed, so the label falls back to server 3. It stands first here,
    // which shows that the id counts and not the last place in the list.
    SetServers({Server(3, "三服"), Server(1, "一服")});
    Select().m_nLastServerID = 2;
    Select().Refresh();
    EXPECT_EQ(driver.LabelText("SelectServer/Label_LastServer"), "三服");
}

TEST_F(SelectServerTest, FromTheSettingsAChangeMustBeConfirmedAndQuits) {
    SetServers({Server(1, "一服"), Server(2, "二服")});
    StartUI();
    // The entered and the selected server must both be 1, so that the first OK meets an unchanged
    // choice.
    Login().m_nEnterServerID = 1;
    Select().m_nSelectServerID = 1;
    Select().ShowServerList(true, true);
    ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
    EXPECT_TRUE(Select().IsShow()) << "OK on the entered server stays open";
    EXPECT_TRUE(BoxTexts().empty()) << "and shows no box";

    ASSERT_TRUE(driver.Click(RowPath(2)));
    ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"SelServer"});
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(Select().IsShow()) << "no keeps the window open";
    EXPECT_EQ(platform::Application::quitCount, 0);

    // The refusal left row 2 marked, so OK asks again without another tap.
    ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(platform::Application::quitCount, 1);
    EXPECT_EQ(platform::PlayerPrefs::GetString("ChangeServer"), "1");
    EXPECT_FALSE(Select().IsShow());
    // Reads the settings back from the file, so the check below does not rest on values still held
    // in memory.
    Config::GetInstance().Load();
    EXPECT_EQ(Stored("ServerID"), "2") << "written to the file";
    // Picks up the stored "ChangeServer" mark as the next start would, and the text "1" comes back
    // as the number 1.
    SelectServerLogic::ReadProfileConfig();
    EXPECT_EQ(SelectServerLogic::ChangeServer(), 1);
}

TEST_F(SelectServerTest, ClosingFromTheSettingsKeepsTheEnteredServer) {
    SetServers({Server(1, "一服"), Server(2, "二服")});
    StartUI();
    Login().m_nEnterServerID = 1;
    Select().m_nSelectServerID = 1;
    Select().ShowServerList(true, true);
    // The tap moves the mark to server 2 but not the selection, so closing without OK leaves
    // server 1 in place.
    ASSERT_TRUE(driver.Click(RowPath(2)));
    ASSERT_TRUE(driver.Click("SelectServer/Button_CloseSelServer"));
    EXPECT_FALSE(Select().IsShow());
    EXPECT_EQ(Select().m_nSelectServerID, 1);

    // Showing an open window again only clears the settings flag.
    Select().ShowServerList(true, true);
    // Both calls pass true, yet the flag ends up false: on a window already open the argument is
    // not applied again.
    Select().ShowServerList(true, true);
    EXPECT_TRUE(Select().IsShow());
    EXPECT_FALSE(Select().m_bSystemIn);
}

TEST_F(SelectServerTest, ARowWithoutSomeChildrenStillWorks) {
    // The row is built by hand with a button and a name label, and has neither the "new" label nor
    // the selection sprite. Setting those two states must therefore cope with children that do not
    // exist.
    auto row = platform::GameObject::Create("Row");
    row->AddComponent<platform::UIButton>();
    auto name = platform::GameObject::Create("Label_ServerName");
    name->AddComponent<platform::UILabel>();
    // The label becomes a child before Init runs, so that it is there when the control looks for
    // its parts.
    name->transform().SetParent(&row->transform());
    ServerItemCtrl& ctrl = row->AddComponent<ServerItemCtrl>();
    ctrl.Init();
    const auto info = Server(4, "四服", false, true);
    ctrl.InitServerData(info.get(), true);
    ctrl.SetNew(false);
    ctrl.SetCurSelect(false);
    // A null server is ignored: the id 4 and the name from the earlier call stay.
    ctrl.InitServerData(nullptr, true);
    EXPECT_EQ(ctrl.m_nServerID, 4);
    EXPECT_EQ(name->GetComponent<platform::UILabel>()->text, "四服");
    EXPECT_EQ(ctrl.GetServerItemBtnObj(), row.get());
}

}  // namespace
}  // namespace tolvane::test
