// The things a role picks up on the maps, as it walks to them: the field
// map's treasure box (a fixed map point). The role's walk takes it within
// the pick distance, the pick goes to the server as the removal of the map
// element, and the server's answers put what the element held into the bag.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "creatures/CItem.h"
#include "messages/MapElementRequests.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"

namespace tolvane::test {
namespace {

// The sample's field map's treasure box (MapPoint 5, at (4, 24)), which
// holds Item 201 (历练丹).
constexpr int32_t kBoxPoint = 5;
constexpr float kBoxX = 4.0f;
constexpr float kBoxZ = 24.0f;
constexpr int32_t kBoxItem = 201;

class PlayedPickUpsTest : public PlayedTapsTest {
protected:
    static int32_t InBag(int32_t nItemID) {
        CMainRole* role = GameMain::MainRole();
        const CPack* bag = role ? role->GetBag() : nullptr;
        return bag ? bag->GetItemCount(static_cast<uint16_t>(nItemID)) : 0;
    }
    // The pick-up requests the server received for the element point.
    std::vector<Msg_C_S_ReqDelMapElement> Picks(int32_t nPoint) const {
        std::vector<Msg_C_S_ReqDelMapElement> picks;
        for (const WireFrame& frame : Received(static_cast<int16_t>(Msg_C_S_ReqDelMapElement::kCode))) {
            Msg_C_S_ReqDelMapElement req;
            if (req.DecodeJson(frame.BodyText()) && req.nMapPointID == nPoint) picks.push_back(req);
        }
        return picks;
    }
    void TapTo(std::vector<Step>& steps, float x, float z) {
        auto ground = std::make_shared<platform::Vector3>();
        for (Step& step : TapGroundAt(ground, x, z)) steps.push_back(std::move(step));
    }
};

TEST_F(PlayedPickUpsTest, TheRoleWalksToTheFieldMapsTreasureBoxAndTheServerPutsItsItemInTheBag) {
    std::vector<Step> steps{
        {"the box stands at its point, pickable",
         [] {
             const auto box = GameDropItemMgr::GetInstance().Get(kBoxPoint);
             if (!box) return false;
             EXPECT_TRUE(box->m_bBox);
             EXPECT_EQ(box->m_uItemBaseID, kBoxItem);
             EXPECT_NEAR(box->GetPos().x, kBoxX, 1e-4f);
             EXPECT_NEAR(box->GetPos().z, kBoxZ, 1e-4f);
             EXPECT_EQ(InBag(kBoxItem), 0);
             return true;
         }},
    };
    // Two taps up the west of the map: half way, then onto the box.
    TapTo(steps, 4.5f, 14.0f);
    steps.push_back({"half way", [] { return GameMain::MainRole()->GetPos().z > 13.0f; }});
    TapTo(steps, kBoxX, kBoxZ - 0.5f);
    steps.push_back({"the box picked up and its item in the bag", [this] {
                         if (InBag(kBoxItem) == 0) return false;
                         const auto picks = Picks(kBoxPoint);
                         EXPECT_EQ(picks.size(), 1u) << "one pick, sent once";
                         EXPECT_FALSE(!picks.empty() && picks.front().bCancel);
                         EXPECT_EQ(InBag(kBoxItem), 1);
                         EXPECT_FALSE(GameDropItemMgr::GetInstance().Contains(kBoxPoint));
                         EXPECT_EQ(GameItemMgr::GetInstance().Get(kBoxPoint), nullptr) << "the box left the map";
                         return true;
                     }});
    Play(std::move(steps));
    EXPECT_EQ(sink->Text().find("PickItem DropItem Fault"), std::string::npos);
}

}  // namespace
}  // namespace tolvane::test
