// The local save as a played run leaves it in the data folder: the role the
// server deleted takes its save out of the way under the deleted-save name,
// and the client that quits after it writes no new save over the account.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlayedTour.h"
#include "messages/MainRoleMessages.h"
#include "net/JSON.h"
#include "tables/CStringTable.h"
#include "tables/eString_EnumType.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

class PlayedSaveFileTest : public PlayedTourTest {
protected:
    // The role stands in the main city, where the settings button is.
    PlayedSaveFileTest() { script.login.strSnapshot = LoopbackWorldScript::CitySnapshot(); }

    fs::path SaveFile(const std::string& name) const { return data.Path() / "save" / name; }

    static std::string Text(eString_EnumType eType) {
        const CStringTable* table = CStringTable::Instance();
        return table ? table->GetString(eType) : std::string();
    }
};

TEST_F(PlayedSaveFileTest, ADeletedRoleSetsItsSaveAsideAndTheQuittingClientWritesNoNewOne) {
    std::string strKey;
    Play({
        {"the role's save on disk", [this] { return fs::exists(SaveFile("charinfo.bytes")); }},
        Click("GameMain/Button_SystemSetting"),
        Shown("SystemSetting"),
        {"the delete button", [this] { return driver.IsActive("SystemSetting/Button_DelRole"); }},
        Click("SystemSetting/Button_DelRole"),
        Shown("InputMessageBox"),
        {"the confirmation typed",
         [this, &strKey] {
             strKey = Text(eEnumType_DeleteRole_ConfirmKey);
             EXPECT_FALSE(strKey.empty());
             return driver.Type("InputMessageBox/InputLabel", strKey);
         }},
        Click("InputMessageBox/Button_Yes"),
        {"the second question", [this] { return driver.IsActive("MessageBox/Button_Yes"); }},
        Click("MessageBox/Button_Yes"),
        {"the deletion on the wire, and the server's yes",
         [this, &strKey] {
             const auto req = LastRequest<Msg_C_S_Req_Delete_Role>();
             if (!req) return false;
             EXPECT_EQ(req->szConfirmDelKey, strKey);
             Msg_S_C_Ack_Delete_Role ack;
             ack.nCode = 0;
             server.Send(MakeTextFrame(static_cast<int16_t>(Msg_S_C_Ack_Delete_Role::kCode), JSON::stringify(ack)));
             return true;
         }},
        {"the box that says the role is gone",
         [this] {
             if (driver.LabelText("MessageBox/Label_MessageInfo") != Text(eEnumType_DeleteRole_Tips_Success))
                 return false;
             EXPECT_TRUE(driver.IsActive("MessageBox/Button_Confirm"));
             EXPECT_FALSE(fs::exists(SaveFile("charinfo.bytes")));
             EXPECT_TRUE(fs::exists(SaveFile("charinfo_del.bytes")));
             return true;
         }},
        Click("MessageBox/Button_Confirm"),
    });
    // The run has ended through the client's quit, which saves on the way
    // out: saving stays off for the deleted role.
    EXPECT_FALSE(fs::exists(SaveFile("charinfo.bytes")));
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_del.bytes")));
    EXPECT_FALSE(fs::exists(SaveFile("charinfo_del1.bytes")));
}

}  // namespace
}  // namespace tolvane::test
