/*
 * Pushes hand-built text frames from the loopback server into a running client and checks how the
 * role, the scene and the client's own reports follow. Each test sends its frame from inside a
 * step, polls the client's state until it has changed, then looks through the received frames for
 * the move report the change caused. Steps are polled once a frame, so each send is guarded by a
 * flag that lives in the test body and outlasts the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "attributes/DataWeight.h"
#include "character/BaseDataInfo.h"
#include "messages/BinaryMessages.h"
#include "messages/WireLayout.h"
#include "net/IntptrToObject.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The server's answer that moves the role into a building of the map it
// stands on (nFlyMapID 3) or out of it (0), to a place of the map.
std::vector<uint8_t> FlyBuild(int32_t nFlyMapID, float x, float z) {
    // Numbers travel as JSON strings. std::to_string writes six decimals, so 9.25 goes out as
    // "9.250000"; the places used below are exact in binary, which lets the tests compare the
    // reported floats with EXPECT_EQ.
    return MakeTextFrame(1219, R"({"1RT":"0","2FD":")" + std::to_string(nFlyMapID) + R"(","3PX":")" +
                                   std::to_string(x) + R"(","4PY":"0","5PZ":")" + std::to_string(z) +
                                   R"(","6RC":"0","7MD":")" + std::to_string(Script::kFieldMap) + R"("})");
}

// The move reports the server received, oldest first.
std::vector<Msg_C_S_ReqMove> MoveReports(const std::vector<WireFrame>& frames) {
    std::vector<Msg_C_S_ReqMove> reports;
    for (const WireFrame& frame : frames) {
        std::vector<uint8_t> body(frame.Body().begin(), frame.Body().end());
        NativeCursor p(body.data(), body.size());
        Msg_C_S_ReqMove report;
        wire::ReadBinaryBody(p, report);
        // A body that does not decode as a move report is left out, so the result can be shorter
        // than the frames given.
        if (p.ok) reports.push_back(report);
    }
    return reports;
}

// The last move report of that cause, or none.
std::optional<Msg_C_S_ReqMove> Reported(const std::vector<WireFrame>& frames, const std::string& info) {
    std::optional<Msg_C_S_ReqMove> found;
    // There is no early exit: the reports run oldest first, so a later match overwrites an earlier
    // one.
    for (const auto& report : MoveReports(frames))
        if (report.m_szInfo == info) found = report;
    return found;
}

// The role stands at (x, z) and the next login starts there.
bool StandsAt(float x, float z) {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    const platform::Vector3 pos = role->GetPos();
    const platform::Vector3 saved = role->GetBaseInfo()->m_vecPos;
    // A wrong saved place or map fails the test at once, while a wrong live position only returns
    // false. A step that polls this function therefore needs the record to be right from its first
    // poll.
    EXPECT_FLOAT_EQ(saved.x, x) << "the record the next login reads";
    EXPECT_FLOAT_EQ(saved.z, z);
    EXPECT_EQ(DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_CurMapID)}._iVal(), Script::kFieldMap);
    return std::fabs(pos.x - x) < 0.001f && std::fabs(pos.z - z) < 0.001f;
}

TEST_F(PlayedTourTest, TheServerMovesTheRoleIntoABuildingAndOutAgain) {
    bool bSentIn = false;
    bool bSentOut = false;
    Play({
        {"the role's body carries its navigation agent",
         [] {
             const platform::NavMeshAgent* agent = GameMain::MainRole()->GetNav();
             EXPECT_NE(agent, nullptr);
             // The sample's scenes have no navigation mesh: the role walks
             // the grid.
             EXPECT_TRUE(agent && agent->enabled && !agent->isOnNavMesh);
             return true;
         }},
        {"inside the building",
         [&] {
             // Without the flag the frame would go out again on every frame until the role is
             // inside.
             if (!bSentIn) server.Send(FlyBuild(3, 6.5f, 9.25f));
             bSentIn = true;
             return SceneManager::GetInstance().IsInRoom();
         }},
        {"the role put down inside, free to walk on the same map",
         [] {
             EXPECT_TRUE(StandsAt(6.5f, 9.25f));
             EXPECT_FALSE(GameMain::MainRole()->IsFlyMap());
             EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), Script::kFieldMap);
             return true;
         }},
        {"the place reported",
         [this] {
             // Other causes also send code 122, so the report is picked by its cause text; until
             // it arrives the step keeps waiting.
             const auto moved = Reported(Received(122), "OnMsgAckFlyBuild");
             if (!moved) return false;
             EXPECT_EQ(moved->fPosX, 6.5f);
             EXPECT_EQ(moved->fPosZ, 9.25f);
             return true;
         }},
        {"out of the building",
         [&] {
             if (!bSentOut) server.Send(FlyBuild(0, 8.0f, 10.5f));
             bSentOut = true;
             return !SceneManager::GetInstance().IsInRoom();
         }},
        {"the role put down outside", [] { return StandsAt(8.0f, 10.5f); }},
        {"back on the map's screen", [] { return OnMainScreen(); }},
    });
}

// The order matters: the rate must reach the agent before the building answer goes out, because
// that answer is sent only to provoke a report whose speed can be read.
TEST_F(PlayedTourTest, TheServersMoveRateIsTheSpeedTheRoleReports) {
    bool bRateSent = false;
    bool bFlightSent = false;
    Play({
        {"the rate taken by the role's agent",
         [&] {
             if (!bRateSent) server.Send(MakeTextFrame(1235, R"({"1ME":"6.5"})"));
             bRateSent = true;
             const platform::NavMeshAgent* agent = GameMain::MainRole()->GetNav();
             return agent && agent->speed == 6.5f;
         }},
        {"the next position report carries it",
         [&] {
             if (!bFlightSent) server.Send(FlyBuild(3, 6.5f, 9.25f));
             bFlightSent = true;
             const auto moved = Reported(Received(122), "OnMsgAckFlyBuild");
             if (!moved) return false;
             EXPECT_EQ(moved->fSpeed, 6.5f);
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
