#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountWindows.h"
#include "account/AgreementLogic.h"
#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "account/SelectServerLogic.h"
#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFile.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "platform/Storage.h"
#include "player/CMainRole.h"
#include "settings/Config.h"
#include "settings/ServerListXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {

// A clean process with the account windows in the UI template, a string
// table whose every text is its member's name (so a box can be told by its
// text), a persistent-data folder of its own and a local server list.
class AccountTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        platform::SetPersistentDataPath(folder.Path());
        LoadStringNames();
        LoadMainCity();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        LoginLogic::TodayOfMonth() = [this] { return today; };
    }

    // Builds the windows (after the test has put its settings in place).
    void StartUI() {
        RegisterGameWindows();
        driver.StartUI();
    }

    // Every string-table text is its member's name (AccountFixture.cpp).
    static void LoadStringNames();
    // The main city, map 1 on scene 10, the world entry goes to, with the
    // test's other world maps in the same table text.
    void LoadMainCity();
    // Entering the world: the role is on its way to its map, which the
    // account road itself never loads.
    static bool EnteringTheWorld() {
        const CMainRole* role = GameMain::m_GameMainPlayer.get();
        return GameMain::GetInstance().GetGameState() == eGameState::eLoading && role && role->IsLoadingMap();
    }

    static std::shared_ptr<ServerInfo> Server(int32_t id, const std::string& name, bool bDefault = false,
                                              bool bNew = false, int32_t port = 10001) {
        auto info = std::make_shared<ServerInfo>();
        info->nServerID = id;
        info->strServerName = name;
        info->strServerIP = "127.0.0.1";
        info->nServerPort = port;
        info->bDefaultSelect = bDefault;
        info->bNew = bNew;
        return info;
    }
    static void SetServers(std::vector<std::shared_ptr<ServerInfo>> list) {
        ServerListXML::Instance().m_lstServerInfo = std::move(list);
    }

    static LoginLogic& Login() { return *Window<LoginLogic>(); }
    static SelectServerLogic& Select() { return *Window<SelectServerLogic>(); }
    static AgreementLogic& Agreement() { return *Window<AgreementLogic>(); }
    static LoginNet& Net() { return LoginNet::GetInstance(); }
    static CMainRole& Role() { return *GameMain::m_GameMainPlayer; }

    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : MessageBoxLogic::Boxes()) texts.push_back(box.strText);
        return texts;
    }
    static std::string LastBox() {
        const auto& boxes = MessageBoxLogic::Boxes();
        return boxes.empty() ? std::string() : boxes.back().strText;
    }
    // Answers the oldest box asked for and not answered yet.
    bool Answer(bool bYes) {
        const auto& boxes = MessageBoxLogic::Boxes();
        if (m_nAnsweredBoxes > boxes.size()) m_nAnsweredBoxes = 0;  // the log was cleared
        if (m_nAnsweredBoxes == boxes.size()) return false;
        const auto callback = boxes[m_nAnsweredBoxes++].callback;
        if (callback) callback(bYes);
        return true;
    }
    size_t m_nAnsweredBoxes = 0;

    static std::string Stored(std::string_view key) { return Config::GetInstance().GetValue(key).value_or(""); }

    TempFolder folder{"tolvane-account"};
    // World map rows (world map table cells) a test needs beside the main
    // city's; set before SetUp.
    std::vector<std::map<int32_t, std::string>> otherMaps;
    CapturedLog log;
    UiDriver driver;
    int32_t today = 12;
};

}  // namespace tolvane::test
