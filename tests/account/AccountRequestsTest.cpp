/*
 * Checks what the login network code does for a role already in the world: taking over another
 * save through InputCall, and the small attribution and certificate messages. A takeover first
 * raises a yes/no box, which the tests settle with Answer, and the resulting request is read back
 * from the queue with Sent. The role has to exist beforehand because the takeover request carries
 * its id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "account/SystemSettingLogic.h"
#include "messages/AccountMessages.h"
#include "messages/LoginRequests.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The hub's requests for the other account windows, read back from the queue.
class AccountRequestsTest : public RoleWindowsTest {
protected:
    void SetUp() override {
        RoleWindowsTest::SetUp();
        StartWithRole(eGameState::eGame);
    }
};

TEST_F(AccountRequestsTest, TakingOverAnotherSaveAsksFirst) {
    Net().InputCall("", "key");
    Net().InputCall("other01", "");
    EXPECT_TRUE(BoxTexts().empty()) << "both values are needed";

    Net().InputCall("other01", "key123");
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"IsChangeAccount"});
    EXPECT_EQ(MessageBoxLogic::Boxes().back().eType, eTypeYesNo);
    // Sets up what a "no" must undo: a pending account record and a disabled download button.
    Net().m_pChangeAccountInfo = std::make_shared<CAccountData>();
    Window<SystemSettingLogic>()->SetDownLoadButtonEnabled(false);  // as its click leaves it
    ASSERT_TRUE(Answer(false));
    EXPECT_EQ(Net().m_pChangeAccountInfo, nullptr);
    EXPECT_TRUE(driver.IsEnabled("SystemSetting/Button_Downloadfile")) << "the download may be tried again";
    EXPECT_TRUE(Sent<Msg_C_S_ChangeAccount>().empty());

    // Asks again after the refusal. Answer counts the boxes already answered, so this "yes" goes
    // to the second box and not to the first.
    Net().InputCall("other01", "key123");
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(Net().m_eCurState, eCS_ChangeAccount);
    const auto sent = Sent<Msg_C_S_ChangeAccount>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->lOnlyID, Role().OnlyID());
    EXPECT_EQ(sent[0]->strAccount, "other01");
    EXPECT_EQ(sent[0]->strPassWord, "key123");
}

TEST_F(AccountRequestsTest, ATakeoverThatDoesNotHappenLeavesTheTypedPasswordInForce) {
    // The login's own account and password. Whatever becomes of the takeover below, CheckPassword
    // must go on accepting mypass and rejecting key123.
    Net().m_strTmpAccount = "me01";
    Net().m_strTmpPass = "mypass";
    Net().InputCall("other01", "key123");
    ASSERT_TRUE(Answer(false));
    EXPECT_TRUE(Net().CheckPassword("mypass"));
    EXPECT_FALSE(Net().CheckPassword("key123")) << "the declined account's key is not this login's";
    EXPECT_EQ(Net().m_strTmpAccount, "me01");

    Net().InputCall("other01", "key123");
    ASSERT_TRUE(Answer(true));
    // A "yes" alone does not change the password in force: the request has gone out here, and the
    // server's refusal still leaves mypass valid.
    Msg_S_C_ChangeAccount refused;
    refused.bSucceed = false;
    Net().OnMsgAckChangeAccount(refused);
    EXPECT_TRUE(Net().CheckPassword("mypass"));
    EXPECT_FALSE(Net().CheckPassword("key123")) << "nor is a refused one's";
}

TEST_F(AccountRequestsTest, AttributionAndCertificateRequestsCarryTheirTexts) {
    Net().ReqTapCert("oaid unreadable");
    Net().SendTTData("click-7");
    Net().SendMergeADData("com.example.game", "idfv-1", "aid-2");
    const auto cert = Sent<Msg_C_S_Req_TapCert>();
    ASSERT_EQ(cert.size(), 1u);
    EXPECT_EQ(cert[0]->szData, "oaid unreadable");
    const auto tt = Sent<Msg_C_S_SendTTData>();
    ASSERT_EQ(tt.size(), 1u);
    EXPECT_EQ(tt[0]->szTTData, "click-7");
    EXPECT_EQ(tt[0]->nLoginType, 0);
    const auto merge = Sent<Msg_C_S_SendMergeASData>();
    ASSERT_EQ(merge.size(), 1u);
    EXPECT_EQ(merge[0]->szPackName, "com.example.game");
    EXPECT_EQ(merge[0]->szIDFV, "idfv-1");
    EXPECT_EQ(merge[0]->szAID, "aid-2");
}

}  // namespace
}  // namespace tolvane::test
