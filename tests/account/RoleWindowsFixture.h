/*
 * Puts a test into the account windows beside the login with fixed data, so that what they show
 * can be predicted. SetUp runs the login fixture first, then installs the creation handlers and
 * overwrites the hero table and the name lists. A test then calls StartWithRole to build the
 * windows and the main role, and drives inputs through Retype or SetInput. The role and the tables
 * live in static or singleton objects, so SetUp writes its data anew for each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoginRoadFixture.h"
#include "account/BindAccountLogic.h"
#include "account/CreateLogic.h"
#include "account/CreateNet.h"
#include "account/LoginRegisterLogic.h"
#include "account/RegisterLogic.h"
#include "net/MsgMgrInstance.h"
#include "platform/UIWidgets.h"
#include "settings/BaiJiaXingXML.h"
#include "tables/CHeroTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {

// A snapshot whose role has no name yet and owns one hero unit, the main one.
inline std::string NamelessSnapshot(const std::string& account, int64_t onlyId) {
    // The account goes into the JSON text without escaping, so it must hold no quote or backslash.
    // The id is written as a quoted string, like the other numbers here: 5 becomes "4OD":"5".
    return R"({"1BO":{"4OD":")" + std::to_string(onlyId) + R"(","6AE":")" + account +
           R"("},"2IO":{},"3HO":{"1HO":[{"10OD":"77","28ME":"1"}]},"4OO":{},"5WO":{}})";
}

// The account windows beside the login: the hero table's six creation heroes
// (0-2 male, 3-5 female; 1 and 2 share a model), one surname and one given
// name of each sex, and the creation hub's answers routed.
class RoleWindowsTest : public LoginRoadTest, public WorldQueries {
protected:
    using LoginRoadTest::Sent;
    using WorldQueries::Sent;

    void SetUp() override {
        LoginRoadTest::SetUp();
        CreateNet::InstallMsgHandlers();
        LoadHeroes();
        BaiJiaXingXML& names = BaiJiaXingXML::GetInstance();
        // With a single entry in each list, a draw from them has just one possible result per sex:
        // 林 with 青, or 林 with 月.
        names.m_vecString_Xing = {"林"};
        names.m_vecString_Ming = {"青"};
        names.m_vecString_Ming_Gril = {"月"};
    }

    // A failed ASSERT returns from this function alone. SetUp would still go on to the name lists,
    // with the failure recorded.
    static void LoadHeroes() {
        using H = CHeroTable;
        auto* table = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Hero));
        ASSERT_NE(table, nullptr);
        TableText text(48);
        // The rows differ on purpose in what they leave out. Heroes 0 and 5 fill the define
        // columns, 1, 2 and 4 stop at the expert skill, and 3 lacks even that, so windows also
        // meet heroes with blank cells.
        text.Row({{H::eHer_ID, "0"},
                  {H::eHer_Sex, "0"},
                  {H::eHer_ResID, "10"},
                  {H::eHer_InitGenius, "30"},
                  {H::eHer_ExpertSkill, "4"},
                  {H::eHer_DefineSkill, "1001|1002"},
                  {H::eHer_DefineWaiGong, "1001"},
                  {H::eHer_DefineXinFa, "1002"}})
            .Row({{H::eHer_ID, "1"},
                  {H::eHer_Sex, "0"},
                  {H::eHer_ResID, "11"},
                  {H::eHer_InitGenius, "31"},
                  {H::eHer_ExpertSkill, "3"}})
            .Row({{H::eHer_ID, "2"},
                  {H::eHer_Sex, "0"},
                  {H::eHer_ResID, "11"},
                  {H::eHer_InitGenius, "32"},
                  {H::eHer_ExpertSkill, "1"}})
            .Row({{H::eHer_ID, "3"}, {H::eHer_Sex, "1"}, {H::eHer_ResID, "13"}, {H::eHer_InitGenius, "33"}})
            .Row({{H::eHer_ID, "4"},
                  {H::eHer_Sex, "1"},
                  {H::eHer_ResID, "14"},
                  {H::eHer_InitGenius, "34"},
                  {H::eHer_ExpertSkill, "2"}})
            .Row({{H::eHer_ID, "5"},
                  {H::eHer_Sex, "1"},
                  {H::eHer_ResID, "15"},
                  {H::eHer_InitGenius, "35"},
                  {H::eHer_ExpertSkill, "7"},
                  {H::eHer_DefineSkill, "5001|5002|5003"},
                  {H::eHer_DefineWaiGong, "5001"},
                  {H::eHer_DefineXinFa, "5002"},
                  {H::eHer_DefineShenFa, "5003"}});
        ASSERT_TRUE(text.LoadInto(*table));
    }

    // These accessors dereference the window pointer unchecked, so the windows must have been
    // built, as StartWithRole does, before one is used.
    static CreateLogic& Create() { return *Window<CreateLogic>(); }
    static RegisterLogic& RealName() { return *Window<RegisterLogic>(); }
    static BindAccountLogic& Bind() { return *Window<BindAccountLogic>(); }
    static LoginRegisterLogic& Registration() { return *Window<LoginRegisterLogic>(); }

    // The windows built, a main role, and the game state the test names.
    void StartWithRole(eGameState state = eGameState::eLogin) {
        // The role is created and initialised before the state switch, so code that runs on
        // entering the state already finds a main player.
        StartUI();
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        GameMain::m_GameMainPlayer->Init();
        GameMain::GetInstance().SwitchGameState(state);
    }
    // Replaces an input's text as a player would: empties it, then types.
    void Retype(const std::string& path, const std::string& text) {
        auto widget = driver.Find(path);
        ASSERT_NE(widget, nullptr) << path;
        auto* input = widget->GetComponent<platform::UIInput>();
        ASSERT_NE(input, nullptr) << path;
        // The caret goes back together with the text, since its old position would lie beyond the
        // end of the emptied value.
        input->value.clear();
        input->caret = 0;
        ASSERT_TRUE(driver.Type(path, text)) << path;
    }
    // Sets an input's text directly (a field of a hidden panel).
    void SetInput(const std::string& path, const std::string& text) {
        auto widget = driver.Find(path);
        ASSERT_NE(widget, nullptr) << path;
        // Writes the value without the driver: nothing is typed and the caret stays where it was.
        // The path must name a widget that has an input.
        widget->GetComponent<platform::UIInput>()->value = text;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
    // Empties the tips and the message boxes together, so that a later check sees just what was
    // shown after this point.
    static void ClearShown() {
        MessageTipsLogic::Clear();
        MessageBoxLogic::Clear();
    }
};

}  // namespace tolvane::test
