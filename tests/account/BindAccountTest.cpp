/*
 * Tests the registration panel and the window that binds an account or changes its password, from
 * typed input to the message sent and from the server's answer back to the window. Requests are
 * read from the outgoing queue; answers are built by hand and passed to ProcessMsg. The checks
 * share the request lock of LogicCommonNet, the current password in m_strTmpPass and the window's
 * mode, so the table tests reset queue, lock or shown messages before each row. Accepted
 * registrations go on to the login, while accepted bind and password answers close the window and
 * update the stored data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RoleWindowsFixture.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommonNet.h"
#include "messages/AccountMessages.h"
#include "settings/UndueWordXML.h"

namespace tolvane::test {
namespace {

// ---- registration panel ------------------------------------------------------

class RegistrationPanelTest : public RoleWindowsTest {
protected:
    // A failed ASSERT inside this helper leaves the helper, not the test, so the test's own checks
    // still run after it. The same holds for the other helpers that use ASSERT.
    void OpenPanel() {
        ToTheForm();
        ASSERT_TRUE(driver.Click("Login/Button_Register"));
        ASSERT_TRUE(Registration().IsShow());
    }
    void Register(const std::string& name, const std::string& pass, const std::string& again, bool bTick = true) {
        Retype("LoginRegister/usename", name);
        Retype("LoginRegister/password", pass);
        Retype("LoginRegister/password1", again);
        // Clicks the box only while it is not ticked, so repeated calls in a loop leave an earlier
        // tick in place.
        if (bTick && !Registration().m_bAgree) {
            ASSERT_TRUE(driver.Click("LoginRegister/Button_Agree"));
        }
        ASSERT_TRUE(driver.Click("LoginRegister/Button_Register"));
    }
};

TEST_F(RegistrationPanelTest, RefusalsShowTheFirstFailingRule) {
    struct Case {
        std::string name;
        std::string pass;
        std::string again;
        const char* box;
    };
    // The rows follow the order of the rules: empty account, empty password, different passwords,
    // then the text rule. The last four rows break only the text rule: a name of 5 or 17
    // characters, an underscore in a name of allowed length, and a password of 5 characters.
    const Case cases[] = {
        {"", "abc123", "abc123", "BindAcc_AccLeng"},
        {"abcdef", "", "abc123", "BindAcc_PassLeng"},
        {"abcdef", "abc123", "", "BindAcc_PassLeng"},
        {"abcdef", "abc123", "ABC123", "BindAcc_NoSame"},  // case counts
        {"abcde", "abc123", "abc123", "BindAcc_Text"},
        {std::string(17, 'a'), "abc123", "abc123", "BindAcc_Text"},
        {"abc_de", "abc123", "abc123", "BindAcc_Text"},
        {"abcdef", "abc12", "abc12", "BindAcc_Text"},
    };
    OpenPanel();
    // A refused registration must not touch the login form behind the panel, so its account field
    // is compared with this value after every row.
    const std::string before = driver.InputText("Login/usename");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.pass + " / " + c.again);
        // BoxTexts is compared as a whole list, so boxes from the row before have to be cleared.
        ClearShown();
        Register(c.name, c.pass, c.again);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_TRUE(Registration().IsShow());
        EXPECT_EQ(driver.InputText("Login/usename"), before);
    }
}

TEST_F(RegistrationPanelTest, WithoutTheTickBothTheTipAndTheBoxShow) {
    OpenPanel();
    ClearShown();
    Register("abcdefgh", "abc123", "abc123", false);
    EXPECT_EQ(Tips(), std::vector<std::string>{"NotAgree"});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"NotAgree"});
    EXPECT_TRUE(Net().m_strTmpAccount.empty());
    // Runs a few frames before looking, so that a request sent with a delay would also be caught.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Sent(3).empty()) << "nothing is sent";
}

TEST_F(RegistrationPanelTest, AValidPairFillsTheLoginAndPressesEnter) {
    // Sixteen characters is the longest name accepted here; the refusal table has the 17 that
    // fails.
    const std::string name(16, 'q');
    OpenPanel();
    // The server is picked before registering, because a valid registration continues straight
    // into the login without another click.
    ASSERT_TRUE(driver.Click("Login/Button_LastServerInfo"));
    ASSERT_TRUE(driver.Click("SelectServer/Grid_Serverlist/7"));
    ASSERT_TRUE(driver.Click("SelectServer/Button_OKSelServer"));
    Register(name, "pass1234", "pass1234");
    EXPECT_FALSE(Registration().IsShow());
    EXPECT_EQ(driver.InputText("Login/usename"), name);
    EXPECT_EQ(Login().GetAccountID(), name);
    EXPECT_EQ(Net().m_strTmpAccount, name);
    // The request appears only after some frames. The ASSERT also protects the access to the first
    // element below.
    ASSERT_TRUE(FramesUntil([&] { return !Sent(2).empty(); }));
    const std::string body(Sent(2)[0].BodyText());
    // Looks for the name as a complete quoted JSON value, so a shortened or extended name would
    // not match.
    EXPECT_NE(body.find(R"("3AE":")" + name + "\""), std::string::npos) << body;
    EXPECT_NE(body.find(R"("11NT":"1")"), std::string::npos) << "the server creates the account";
}

// ---- binding and password window --------------------------------------------

class BindAccountTest : public RoleWindowsTest {
protected:
    // Every test starts in the game with a role, binding opened and a known login key. The
    // requests must carry that 777 back, which shows that the key comes from the network object.
    void SetUp() override {
        RoleWindowsTest::SetUp();
        StartWithRole(eGameState::eGame);
        Role().SetIsOpenBindAcc(true);
        Net().m_lVersifyRandKey = 777;
    }
    void BindMode() {
        Bind().Show(eOpeBT_BindAcc);
        ASSERT_TRUE(Bind().IsShow());
    }
    // Marks the role as bound before showing the window in password mode. From then on the bind
    // handler refuses to send, even if the mode is set back.
    void ChangeMode() {
        Role().SetBindAccount();
        Bind().Show(eOpeBT_ChangePassword);
        ASSERT_TRUE(Bind().IsShow());
    }
    std::string Error() { return driver.LabelText("BindAccount/Label_Error"); }
    // The three paths and the three values pair up by position: a takes x, b takes y, c takes z.
    void Fill(const char* a, const char* b, const char* c, const std::string& x, const std::string& y,
              const std::string& z) {
        Retype(std::string("BindAccount/") + a, x);
        Retype(std::string("BindAccount/") + b, y);
        Retype(std::string("BindAccount/") + c, z);
    }
    void FillBind(const std::string& account, const std::string& pass, const std::string& again) {
        Fill("obj_Bind/Label_InputAccount", "obj_Bind/Label_InputPassword", "obj_Bind/Label_InputPasswordAgain",
             account, pass, again);
    }
    void FillChange(const std::string& old, const std::string& pass, const std::string& again) {
        Fill("obj_Change/Label_InputOldPassword", "obj_Change/Label_InputNewPassword",
             "obj_Change/Label_InputNewPasswordAgain", old, pass, again);
    }
    template <class T>
    static T Answer(int32_t result) {
        T msg;
        msg.m_sMsgHead.m_stMsgType = T::kCode;
        msg.nResult = result;
        return msg;
    }
    // A field that cannot be found counts as not masked, so a mistyped path fails the checks that
    // expect masking.
    bool IsMasked(const std::string& field) {
        const auto widget = driver.Find("BindAccount/" + field);
        return widget && widget->GetComponent<platform::UIInput>()->isPassword;
    }
};

TEST_F(BindAccountTest, BindingChecksItsInputs) {
    struct Case {
        std::string account;
        std::string pass;
        std::string again;
        const char* error;  // "" when the request goes out
    };
    // Each refused row breaks one rule, and the last row breaks none. The account abc123 has six
    // characters, the shortest length accepted here; abcde with five is refused.
    const Case cases[] = {
        {"", "pass12", "pass12", "BindAcc_AccLeng"},
        {"abc123", "", "pass12", "BindAcc_PassLeng"},
        {"abc123", "pass12", "pass13", "BindAcc_NoSame"},
        {"abcde", "pass12", "pass12", "BindAcc_Text"},
        {std::string(17, 'b'), "pass12", "pass12", "BindAcc_Text"},
        {"abc_12", "pass12", "pass12", "BindAcc_Text"},
        {"abc123", "pass12", "pass12", ""},
    };
    BindMode();
    EXPECT_TRUE(driver.IsActive("BindAccount/obj_Bind"));
    EXPECT_FALSE(driver.IsActive("BindAccount/obj_Change"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + " / " + c.pass + " / " + c.again);
        // Queue and lock are reset for each row, so a request or a held lock from one row cannot
        // decide the result of the next.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        LogicCommonNet::IsLock(false);
        FillBind(c.account, c.pass, c.again);
        ASSERT_TRUE(driver.Click("BindAccount/obj_Bind/Button_Bind"));
        EXPECT_EQ(Error(), c.error);
        const auto sent = Sent<Msg_C_S_ReqBindAccount>();
        // The first character of the expected text decides: an empty text means exactly one
        // request, any other text means none.
        ASSERT_EQ(sent.size(), *c.error ? 0u : 1u);
        if (!*c.error) {
            EXPECT_EQ(sent[0]->strAccount, c.account);
            EXPECT_EQ(sent[0]->strPassword, c.pass);
            EXPECT_EQ(sent[0]->lLoginKey, 777);
            // The lock is taken when the request goes out and stays until an answer or closing the
            // window releases it.
            EXPECT_TRUE(LogicCommonNet::IsLock());
        }
    }
    // A held lock sends nothing more.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    // The fields still hold the valid values of the last row, so the lock is the one thing that
    // can stop this second request.
    ASSERT_TRUE(driver.Click("BindAccount/obj_Bind/Button_Bind"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqBindAccount>().empty());
}

TEST_F(BindAccountTest, AForbiddenAccountNameShowsInTheLabelAndAsATip) {
    UndueWordXML::GetInstance().m_lstUndueWordList = {"admin"};
    BindMode();
    // The name admin1 has an allowed length and allowed characters and merely contains the listed
    // word, so the refusal can come only from the word list.
    FillBind("admin1", "pass12", "pass12");
    ASSERT_TRUE(driver.Click("BindAccount/obj_Bind/Button_Bind"));
    EXPECT_EQ(Error(), "BindAcc_Nolegal");
    EXPECT_EQ(Tips(), std::vector<std::string>{"BindAcc_Nolegal"});
    EXPECT_TRUE(Sent<Msg_C_S_ReqBindAccount>().empty());
}

TEST_F(BindAccountTest, OnlyTheButtonOfTheModeActs) {
    BindMode();
    // The inputs and the current password are valid for a change, which leaves the window's mode
    // as the reason that nothing is sent.
    SetInput("BindAccount/Label_InputOldPassword", "old123");
    SetInput("BindAccount/Label_InputNewPassword", "new123");
    SetInput("BindAccount/Label_InputNewPasswordAgain", "new123");
    Net().m_strTmpPass = "old123";
    // Called directly, because the change panel is inactive in bind mode.
    Bind().Button_ChangeOnButtonClick();
    EXPECT_TRUE(Sent<Msg_C_S_ReqChangePassword>().empty());
    EXPECT_EQ(Error(), "");

    ChangeMode();
    SetInput("BindAccount/Label_InputAccount", "abc123");
    SetInput("BindAccount/Label_InputPassword", "pass12");
    SetInput("BindAccount/Label_InputPasswordAgain", "pass12");
    // Forces the mode back to binding, so the mode no longer explains the refusal and the bound
    // account has to.
    Bind().m_eOpeBindType = eOpeBT_BindAcc;
    Bind().Button_BindOnButtonClick();  // the account is bound already
    EXPECT_TRUE(Sent<Msg_C_S_ReqBindAccount>().empty());
    EXPECT_EQ(Error(), "");
}

TEST_F(BindAccountTest, PasswordChangeChecksAgainstTheCurrentLogin) {
    struct Case {
        std::string old;
        std::string pass;
        std::string again;
        const char* error;
    };
    // The order matters here as well. With bad123 the new passwords differ too, yet the wrong old
    // password is reported. With old123 in all three fields, reusing the password is reported.
    const Case cases[] = {
        {"", "new123", "new123", "BindAcc_PassLeng"},
        {"bad123", "new123", "other1", "PasswordErr"},  // before the new ones are compared
        {"old123", "old123", "old123", "BindAcc_PassSame"},
        {"old123", "new123", "new124", "BindAcc_NoSame"},
        {"old123", "new12", "new12", "BindAcc_Text"},
        {"old123", "new123", "new123", ""},
    };
    // The old password typed in the window is checked against this value, so it has to be set
    // before the table runs.
    Net().m_strTmpPass = "old123";
    ChangeMode();
    EXPECT_FALSE(driver.IsActive("BindAccount/obj_Bind"));
    EXPECT_TRUE(driver.IsActive("BindAccount/obj_Change"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old + " / " + c.pass + " / " + c.again);
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        LogicCommonNet::IsLock(false);
        FillChange(c.old, c.pass, c.again);
        ASSERT_TRUE(driver.Click("BindAccount/obj_Change/Button_Change"));
        EXPECT_EQ(Error(), c.error);
        const auto sent = Sent<Msg_C_S_ReqChangePassword>();
        ASSERT_EQ(sent.size(), *c.error ? 0u : 1u);
        if (!*c.error) {
            EXPECT_EQ(sent[0]->strOldPassword, c.old);
            EXPECT_EQ(sent[0]->strNewPassword, c.pass);
            EXPECT_EQ(sent[0]->lLoginKey, 777);
        }
    }
}

TEST_F(BindAccountTest, AfterAnAutomaticLoginTheStoredPasswordIsTheCurrentOne) {
    // A stored-credential login never types a password.
    ASSERT_TRUE(Net().m_strTmpPass.empty());
    // With no typed password in m_strTmpPass, the check falls back to this one, so auto12 passes
    // as the old password.
    Role().GetBaseInfo()->m_strPassword = "auto12";
    ChangeMode();
    FillChange("auto12", "new123", "new123");
    ASSERT_TRUE(driver.Click("BindAccount/obj_Change/Button_Change"));
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Sent<Msg_C_S_ReqChangePassword>().size(), 1u);
    EXPECT_FALSE(Net().CheckPassword("wrong1"));
    // The empty m_strTmpPass must not make an empty input count as correct.
    EXPECT_FALSE(Net().CheckPassword(""));
}

TEST_F(BindAccountTest, LookTogglesShowThePasswordAndClosingMasksEveryField) {
    const char* fields[] = {"Label_InputPassword", "Label_InputPasswordAgain", "Label_InputOldPassword",
                            "Label_InputNewPassword", "Label_InputNewPasswordAgain"};
    // Fields are masked from the start, before the window has been shown in any mode.
    for (const char* field : fields) EXPECT_TRUE(IsMasked(field)) << field;
    BindMode();
    ASSERT_TRUE(driver.SetToggle("BindAccount/obj_Bind/CheckBox_LookPass", true));
    // The toggle uncovers its own field only; the repeated password beside it stays masked.
    EXPECT_FALSE(IsMasked("Label_InputPassword"));
    EXPECT_FALSE(driver.IsActive("BindAccount/obj_Bind/CheckBox_LookPass/Sprite_Look"));
    EXPECT_TRUE(IsMasked("Label_InputPasswordAgain"));
    // Taken by hand, as if a request were still waiting, to show that closing releases it.
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("BindAccount/Button_Close"));
    EXPECT_FALSE(Bind().IsShow());
    EXPECT_EQ(Bind().m_eOpeBindType, eOpeBT_Normal);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    for (const char* field : fields) EXPECT_TRUE(IsMasked(field)) << field;
    // The toggle goes back along with the masking; otherwise the next opening would show a ticked
    // box beside a masked field.
    EXPECT_FALSE(driver.ToggleValue("BindAccount/obj_Bind/CheckBox_LookPass"));
}

TEST_F(BindAccountTest, BindingAnswers) {
    BindMode();
    // Refusals keep the window, show the reason and release the lock.
    struct Case {
        int32_t result;
        const char* text;  // "" shows nothing
    };
    // Codes 27 and 31 share a text, and 28 and 29 join two keys with a comma. Code 30 shows
    // nothing but still has to release the lock.
    const Case cases[] = {{23, "DataError_ReLogin"},
                          {26, "BindAcc_Nolegal"},
                          {27, "BindAcc_Use"},
                          {31, "BindAcc_Use"},
                          {28, "BindAcc_AccLeng,BindAcc_Text"},
                          {29, "BindAcc_PassLeng,BindAcc_Text"},
                          {30, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ClearShown();
        // Empties the error label before each row. Without this the text of code 29 would still
        // stand there when code 30 expects none.
        Bind().ClearErrInfo();
        LogicCommonNet::IsLock(true);
        auto msg = Answer<Msg_S_C_AckBindAccount>(c.result);
        Net().ProcessMsg(&msg);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(Bind().IsShow());
        EXPECT_EQ(Error(), c.text);
        // The label and the tip must carry the same text, and a code without a text must give no
        // tip at all.
        EXPECT_EQ(Tips(), *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_FALSE(Role().IsBindAccount());
    }
    ClearShown();
    auto ok = Answer<Msg_S_C_AckBindAccount>(0);
    // Nothing was typed into the form in this test, so the stored account can come only from the
    // answer.
    ok.szAccount = "mine123";
    ok.szPassword = "secret99";
    Net().ProcessMsg(&ok);
    EXPECT_TRUE(Role().IsBindAccount());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"BindAcc_BindSucc"});
    EXPECT_FALSE(Bind().IsShow());
    EXPECT_EQ(Stored(Config::kAccountName), "mine123");
    // Reads the whole file as raw bytes, so the search for the password covers everything in it
    // and not just the known keys.
    std::ifstream in(folder.Path() / "LoginConfig.ini", std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("AccountName=mine123"), std::string::npos) << file.str();
    EXPECT_EQ(file.str().find("secret99"), std::string::npos) << "the password is stored only sealed";
    EXPECT_FALSE(log.Contains("secret99"));
}

TEST_F(BindAccountTest, PasswordChangeAnswers) {
    Net().m_strTmpPass = "old123";
    ChangeMode();
    struct Case {
        int32_t result;
        const char* text;
    };
    // The numbers do not mean the same as in the bind answers: 31 asks for a new login here, 28
    // speaks of the password rather than the account, and the code without a text is 29.
    const Case cases[] = {{1, "ChangeAccountError"},
                          {5, "BindAcc_PassSame"},
                          {23, "DataError_ReLogin"},
                          {31, "DataError_ReLogin"},
                          {26, "BindAcc_Nolegal"},
                          {28, "BindAcc_PassLeng,BindAcc_Text"},
                          {29, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ClearShown();
        Bind().ClearErrInfo();
        // Set by hand, since no request is sent in this loop. Each answer, even one without a
        // text, must release it.
        LogicCommonNet::IsLock(true);
        auto msg = Answer<Msg_S_C_AckChangePassword>(c.result);
        Net().ProcessMsg(&msg);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(Bind().IsShow());
        EXPECT_EQ(Error(), c.text);
    }
    ClearShown();
    auto ok = Answer<Msg_S_C_AckChangePassword>(0);
    // The new password is taken from the answer as well, since the form is never filled in here.
    ok.szPassword = "new456";
    Net().ProcessMsg(&ok);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"BindAcc_ChangeSucc"});
    EXPECT_FALSE(Bind().IsShow());
    EXPECT_EQ(Login().GetAccountPwd(), "new456");
    // The check ran against old123 before the answer, so success must replace that value and not
    // only the one in the login form.
    EXPECT_TRUE(Net().CheckPassword("new456")) << "a second change in this run checks the new password";
}

}  // namespace
}  // namespace tolvane::test
