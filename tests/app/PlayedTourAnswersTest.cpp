#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The server's answer that moves the role into a building of the map it
// stands on (nFlyMapID 3) or out of it (0), to a place of the map. (Where the
// role lands, and the record the next login reads, are shown with a role
// whose body has a navigation agent: CommonAnswersRoadTest.)
std::vector<uint8_t> FlyBuild(int32_t nFlyMapID, float x, float z) {
    return MakeTextFrame(1219, R"({"1RT":"0","2FD":")" + std::to_string(nFlyMapID) + R"(","3PX":")" +
                                   std::to_string(x) + R"(","4PY":"0","5PZ":")" + std::to_string(z) +
                                   R"(","6RC":"0","7MD":")" + std::to_string(Script::kFieldMap) + R"("})");
}

TEST_F(PlayedTourTest, TheServerMovesTheRoleIntoABuildingAndOutAgain) {
    bool bSentIn = false;
    bool bSentOut = false;
    Play({
        {"inside the building",
         [&] {
             if (!bSentIn) server.Send(FlyBuild(3, 6.5f, 9.25f));
             bSentIn = true;
             return SceneManager::GetInstance().IsInRoom();
         }},
        {"the role free to walk on the same map",
         [] {
             EXPECT_FALSE(GameMain::MainRole()->IsFlyMap());
             EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), Script::kFieldMap);
             return true;
         }},
        {"out of the building",
         [&] {
             if (!bSentOut) server.Send(FlyBuild(0, 8.0f, 10.5f));
             bSentOut = true;
             return !SceneManager::GetInstance().IsInRoom();
         }},
        {"back on the map's screen", [] { return OnMainScreen(); }},
    });
}

}  // namespace
}  // namespace tolvane::test
