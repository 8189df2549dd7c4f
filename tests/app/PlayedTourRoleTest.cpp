// The main role's own state as the server moves it while the role stands in
// the world: the pushes arrive as frames from the loopback game server.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PlayedTour.h"
#include "messages/MapMessages.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

// The server's position correction (binary): x, y (height), z.
std::vector<uint8_t> ServerPosition(float x, float y, float z) {
    std::vector<uint8_t> body(12);
    const float values[] = {x, y, z};
    std::memcpy(body.data(), values, sizeof values);
    return MakeFrame(1234, body);
}

class PlayedTourRoleTest : public PlayedTourTest {
protected:
    // Key 17: the server wants the role's positions logged back.
    PlayedTourRoleTest() { script.strHubSwitches = "17*1"; }
};

TEST_F(PlayedTourRoleTest, APositionTheServerForcesIsTakenAndLoggedBack) {
    bool bSent = false;
    Play({
        {"the position log on",
         [] {
             const CMainRole* role = GameMain::MainRole();
             return role && role->IsOpenRolePosLog();
         }},
        {"the server's correction",
         [this, &bSent] {
             if (!bSent) server.Send(ServerPosition(6.5f, 0.0f, 7.25f));
             bSent = true;
             return true;
         }},
        {"the role placed there",
         [] {
             CMainRole* role = GameMain::MainRole();
             if (!role) return false;
             const platform::Vector3 pos = role->GetPos();
             return pos.x == 6.5f && pos.z == 7.25f;
         }},
        {"the correction logged back",
         [this] {
             for (const WireFrame& frame : Received(205)) {
                 Msg_C_S_ReqChangeMainRolePos req;
                 if (!req.DecodeJson(frame.BodyText()) || req.strInfo != "GameMainNet-AckServerMovePos") continue;
                 EXPECT_EQ(req.fPosX, 6.5f);
                 EXPECT_EQ(req.fPosY, 7.25f) << "the ground point's second coordinate";
                 EXPECT_EQ(req.fPosZ, 0.0f);
                 return true;
             }
             return false;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
