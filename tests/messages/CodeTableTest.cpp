// The factory, the receive registry and the router checked against a code
// table kept apart from the code (tests/data/messages/codes.tsv): every
// code's class, direction, body form and route.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgJason.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

// One line of the table, its five columns in file order. The direction and form words become bools
// here, so a row with S2C and binary is held as fromServer true and json false.
struct CodeRow {
    int32_t code = 0;
    std::string className;
    bool fromServer = false;
    bool json = true;
    std::string route;  // the router's handler, "drop", or "-"
};

// Reads the table into a map ordered by code. It returns a value, so it can only use EXPECT
// checks: a missing file or a bad row fails the test but does not stop it, and the caller still
// gets whatever was read, down to an empty map.
std::map<int32_t, CodeRow> LoadTable() {
    std::map<int32_t, CodeRow> rows;
    std::ifstream in(TOLVANE_TEST_DATA_DIR "/messages/codes.tsv");
    EXPECT_TRUE(in) << "the code table is missing";
    std::string line;
    while (std::getline(in, line)) {
        // The empty test has to come first, since line[0] of an empty line is no character of the
        // text.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        CodeRow row;
        std::string direction, form;
        fields >> row.code >> row.className >> direction >> form >> row.route;
        // The stream turns false when a column is missing or the code is no number. Reading the
        // last column up to the end of the line only sets the end flag, which does not count as a
        // failure.
        EXPECT_TRUE(fields && (direction == "C2S" || direction == "S2C") && (form == "json" || form == "binary"))
            << "malformed row: " << line;
        row.fromServer = direction == "S2C";
        row.json = form == "json";
        // emplace keeps the first row of a repeated code and answers false for the second.
        EXPECT_TRUE(rows.emplace(row.code, row).second) << "code listed twice: " << row.code;
    }
    return rows;
}

// Made for 1270 but stamping its own code.
constexpr int32_t kFlyMap = 1270;
// The developer chat request exists only in a build with the developer tools.
constexpr int32_t kDevChat = 52;

// Whether this build's factory holds the code. The table lists the developer chat in every build,
// so tests that make messages must ask here first.
bool Built(int32_t code) {
#if defined(TOLVANE_DEV_TOOLS)
    (void)code;
    return true;
#else
    return code != kDevChat;
#endif
}

const char* DirectionOf(NetworkMsg::Direction direction) {
    switch (direction) {
        case NetworkMsg::Direction::ClientToServer: return "C2S";
        case NetworkMsg::Direction::ServerToClient: return "S2C";
        default: return "unknown";
    }
}

// The codes of `a` that `b` lacks.
std::vector<int32_t> Without(const std::set<int32_t>& a, const std::set<int32_t>& b) {
    std::vector<int32_t> out;
    for (const int32_t code : a)
        if (!b.contains(code)) out.push_back(code);
    return out;
}

// Both sides of a set comparison, so a failure names the codes.
void ExpectSameCodes(const std::set<int32_t>& got, const std::set<int32_t>& want) {
    // Called both ways round to show each side's surplus. With got {1, 2, 5} and want {1, 2, 3},
    // this line reports 3 and the next reports 5.
    EXPECT_EQ(Without(want, got), std::vector<int32_t>{}) << "missing";
    EXPECT_EQ(Without(got, want), std::vector<int32_t>{}) << "not in the table";
}

class CodeTable : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        NetworkUtility::Reset();
        // The registries are process-wide, so each test empties them before filling. The factory
        // is filled first because the receive registry is built from it.
        NetworkMsg::Clear();
        RegisterAllMessages();
        NetworkHelper::RegisterProcessMsg();
        table = LoadTable();
    }
    void TearDown() override {
        // A test's hook may hold a reference to one of its locals, which is gone by now, so the
        // hook must not outlive the test.
        MessagesHooks::Get().RouteServerMsg = nullptr;
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        platform::ResetProcessState();
    }

    std::map<int32_t, CodeRow> table;
};

TEST_F(CodeTable, TheTableIsTheWholeCatalogue) {
    // Stops on an empty or cut-off table, whose loop below would otherwise have nothing to check.
    ASSERT_GT(table.size(), 400u);
    std::size_t server = 0;
    for (const auto& [code, row] : table) {
        if (row.fromServer) ++server;
        // The code ranges the factory splits by (1632, a client message, lies in the server range).
        if (code != 1632) {
            EXPECT_EQ(row.fromServer, code >= 1002) << code;
        }
    }
    // An exact count, so a server row added to or removed from the table needs this number changed
    // with it.
    EXPECT_EQ(server, 276u);
}

TEST_F(CodeTable, TheFactoryMakesEachCodeAsItsClassWithItsDirectionAndForm) {
    std::set<int32_t> made;
    for (const auto& entry : NetworkMsg::Entries()) made.insert(entry.Key);
    std::set<int32_t> expected;
    for (const auto& [code, row] : table)
        if (Built(code)) expected.insert(code);
    ExpectSameCodes(made, expected);

    // Spans the whole loop: making, initialising and classifying any code must not write a log
    // line.
    test::CapturedLog log;
    for (const auto& [code, row] : table) {
        if (!expected.contains(code)) continue;
        SCOPED_TRACE(code);
        const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
        // Stops here because the following lines read through entry.
        ASSERT_TRUE(entry && entry->create);
        EXPECT_EQ(std::string(entry->className), row.className);
        EXPECT_STREQ(DirectionOf(entry->direction), row.fromServer ? "S2C" : "C2S");
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(code);
        ASSERT_TRUE(msg);
        // The form is asked twice, once from the object's base class and once from the code alone.
        // Both answers must match the table.
        EXPECT_EQ(dynamic_cast<MsgJason*>(msg.get()) != nullptr, row.json) << "the class's body form";
        EXPECT_EQ(NetworkHelper::IsJasonMsg(code), row.json) << "the receive side's body form";
        msg->Init(0);
        // For 1270 the expected stamp is 1222; for the others it is the code they were made for.
        EXPECT_EQ(msg->m_sMsgHead.m_stMsgType, code == kFlyMap ? 1222 : code) << "the code the class stamps";
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CodeTable, ClientClassesStayAndRoutedServerClassesReachTheRouter) {
    const MsgBase* reached = nullptr;
    MessagesHooks::Get().RouteServerMsg = ([&reached](MsgBase& m) {
        reached = &m;
        return true;
    });
    for (const auto& [code, row] : table) {
        if (!Built(code)) continue;
        if (row.fromServer && row.route == "-") continue;  // acts itself, or nobody routes it
        SCOPED_TRACE(code);
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(code);
        ASSERT_TRUE(msg);
        msg->Init(0);
        // Cleared for each message, so a pointer left by the previous one cannot pass for this
        // one.
        reached = nullptr;
        EXPECT_TRUE(msg->ProcessMsg());
        // Compares addresses: the hook must get the very object that was processed, not a copy. A
        // client message must leave the pointer null while still answering true.
        EXPECT_EQ(reached, row.fromServer ? msg.get() : nullptr);
    }
}

TEST_F(CodeTable, TheReceiveSideRegistersEveryServerCodeAndThePingAndReceipt) {
    std::set<int32_t> registered;
    for (const auto& entry : NetworkUtility::ProcessMsgMap()) registered.insert(entry.Key);
    // 4 and 6 lie below the server range, so the loop over server rows does not add them.
    std::set<int32_t> expected = {4, 6};
    for (const auto& [code, row] : table)
        if (row.fromServer) expected.insert(code);
    ExpectSameCodes(registered, expected);
}

TEST_F(CodeTable, TheRouterRoutesDropsOrLeavesEachServerCodeAsTheTableSays) {
    for (const auto& [code, row] : table) {
        if (!row.fromServer) continue;
        SCOPED_TRACE(code);
        const JasonMsgProcess::Route* route = JasonMsgProcess::FindRoute(code);
        // Compared for every server row, so a "-" row must be neither routed nor ignored, and a
        // routed code must not be on the ignore list as well.
        EXPECT_EQ(JasonMsgProcess::IsIgnoredCode(code), row.route == "drop");
        if (row.route == "drop" || row.route == "-") {
            EXPECT_EQ(route, nullptr);
        } else {
            ASSERT_NE(route, nullptr);
            EXPECT_EQ(std::string(route->handler), row.route);
        }
    }
    // The router knows no code outside the table but the login hub's 1132,
    // which has no class and never arrives.
    for (const auto& route : JasonMsgProcess::Routes())
        for (const int32_t code : route.codes) {
            if (code != 1132) {
                EXPECT_TRUE(table.contains(code)) << route.handler << " " << code;
            }
        }
}

}  // namespace
}  // namespace tolvane
