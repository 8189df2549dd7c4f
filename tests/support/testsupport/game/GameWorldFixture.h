#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/CharInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "tables/AllTableDefines.h"
#include "tables/CStringTable.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TableText.h"

// The world a game test starts from, in pieces that fixtures of any base
// (plain, window table, loopback server) put together in the order they
// need: the tables, the message queue, the main role, and reading back what
// was queued for the server.

namespace tolvane::test {

// Every table registered and every block of the character data known.
inline void RegisterWorldTables() {
    AllTableDefines::RegisteAllTables();
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
}

// The message catalogue and the queue the requests wait in, read by Sent.
inline void StartMessageQueue() {
    NetworkUtility::Reset();
    RegisterAllMessages();
    NetworkHelper::InitNetWork();
}

// A main role made with these arguments and held by the game driver.
template <class... Args>
std::shared_ptr<CMainRole> HoldMainRole(Args&&... args) {
    auto role = std::make_shared<CMainRole>(std::forward<Args>(args)...);
    GameMain::m_GameMainPlayer = role;
    return role;
}

// What game tests read back and load, for fixtures of any base to take in:
// the requests queued for the server and the registered tables.
struct WorldQueries {
    // The requests of class T queued for the server, oldest first.
    template <class T>
    static std::vector<std::shared_ptr<T>> Sent() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto typed = std::dynamic_pointer_cast<T>(msg)) found.push_back(typed);
        return found;
    }
    static std::size_t SentCount() { return MsgMgrInstance::GetInstance().m_lstMsg.size(); }

    // The registry's table of class T, loaded from the text.
    template <class T>
    static T& Registered(const TableText& text) {
        return *LoadIntoRegistered<T>(text);
    }

    // The string table with these (id, text) rows.
    template <class Id>
    static void LoadStrings(const std::vector<std::pair<Id, std::string>>& rows) {
        TableText text(4);
        for (const auto& [id, info] : rows) text.Row({{0, std::to_string(static_cast<int32_t>(id))}, {2, info}});
        Registered<CStringTable>(text);
    }
    static void LoadStrings(std::initializer_list<std::pair<int32_t, std::string>> rows) {
        LoadStrings(std::vector<std::pair<int32_t, std::string>>(rows));
    }
};

// A fresh process with every table registered and a main role with every
// block of its character data; the role goes before the process is reset.
class GameWorldFixture : public ProcessStateTest, public WorldQueries {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        RegisterWorldTables();
        role = HoldMainRole();
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        ProcessStateTest::TearDown();
    }

    std::shared_ptr<CMainRole> role;
};

}  // namespace tolvane::test
