// A material of a generated map as a player meets it: the server's stored
// layout of the grown role's cave holds the materials its scene-point row
// lists, without a place; the client places them on the cave's floor, saves
// them back, and the role walks to one; the pick goes to the server as the
// removal of the map element, and the server's answers put it in the bag.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "messages/MapElementRequests.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/UIEventSystem.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/SceneItemPoint.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The sample's cave (WorldMapCfg 5, scene 30, generated) and the materials
// of its scene-point row (SceneMapPoint 10): 铁矿 and 玄铁, one each at the
// row's least count.
constexpr int32_t kCave = 5;
constexpr int32_t kIron = 101;
constexpr int32_t kDarkIron = 102;

class PlayedMaterialPickTest : public PlayedTapsTest {
protected:
    // The grown role logs in standing in the cave it has not entered yet.
    PlayedMaterialPickTest() {
        std::string why;
        EXPECT_TRUE(script.UseRole(Script::Role::Grown, why, kCave)) << why;
    }

    static int64_t InBag(int32_t nItemID) {
        CMainRole* role = GameMain::MainRole();
        return role ? role->GetItemCount(nItemID) : -1;
    }
    // The live map point of the material on the map; null while none.
    static std::shared_ptr<SceneItemPoint> MaterialPoint(int32_t nItemID) {
        for (const auto& entry : *GameLogicManager::GetInstance().m_DicSceneItemPoint)
            if (entry.Value && entry.Value->m_type == eMatchType_Material && entry.Value->m_iID == nItemID)
                return entry.Value;
        return nullptr;
    }
    // The element saves the server received, oldest first.
    std::vector<Msg_C_S_ReqSaveMapElement> Saves() const {
        std::vector<Msg_C_S_ReqSaveMapElement> saves;
        for (const WireFrame& frame : Received(static_cast<int16_t>(Msg_C_S_ReqSaveMapElement::kCode))) {
            Msg_C_S_ReqSaveMapElement req;
            if (req.DecodeJson(frame.BodyText())) saves.push_back(req);
        }
        return saves;
    }
    // The player's walk to a point of the map, tap after tap: each tap on
    // the open ground of the screen, at the point itself when the screen
    // shows it, else as far along the way as it shows; the next one when the
    // role has stopped. Done when `arrived` says so. A tap that did not move
    // the role (a wall's place) is followed by one nearer to it.
    Step WalkTowards(std::shared_ptr<platform::Vector3> target, std::function<bool()> arrived) {
        struct Walk {
            int phase = 0;
            int still = 0;
            size_t fraction = 0;
            platform::Vector2 finger;
            platform::Vector3 last;
            platform::Vector3 from;
        };
        auto walk = std::make_shared<Walk>();
        return {"the walk to the point", [walk, target, arrived = std::move(arrived)] {
                    if (arrived()) {
                        platform::Input::SetTouches({});
                        return true;
                    }
                    const platform::Vector3 role = GameMain::MainRole()->GetPos();
                    switch (walk->phase) {
                        case 0: {
                            static constexpr float kFractions[] = {1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f, 0.1f};
                            constexpr float kMargin = 80.0f;
                            const size_t nFractions = std::size(kFractions);
                            for (size_t i = 0; i < nFractions; ++i) {
                                const size_t at = (walk->fraction + i) % nFractions;
                                auto ground =
                                    std::make_shared<platform::Vector3>(role + (*target - role) * kFractions[at]);
                                ground->y = role.y;
                                const platform::Vector2 screen = OnScreen(ground)();
                                if (screen.x < kMargin || screen.y < kMargin ||
                                    screen.x > static_cast<float>(platform::Screen::width) - kMargin ||
                                    screen.y > static_cast<float>(platform::Screen::height) - kMargin ||
                                    platform::UIEventSystem::WidgetAt(screen))
                                    continue;
                                walk->finger = screen;
                                walk->fraction = at;
                                break;
                            }
                            walk->from = role;
                            platform::Input::SetTouches({{0, walk->finger, platform::TouchPhase::Began}});
                            walk->phase = 1;
                            return false;
                        }
                        case 1:
                            platform::Input::SetTouches({{0, walk->finger, platform::TouchPhase::Ended}});
                            walk->phase = 2;
                            return false;
                        case 2:
                            platform::Input::SetTouches({});
                            walk->phase = 3;
                            walk->still = 0;
                            return false;
                        default:
                            walk->still = role == walk->last ? walk->still + 1 : 0;
                            walk->last = role;
                            if (walk->still < 20) return false;
                            // Stopped: on from here, nearer along the way when
                            // the tap did not move the role.
                            if (role == walk->from) ++walk->fraction;
                            walk->phase = 0;
                            return false;
                    }
                }};
    }
    std::vector<Msg_C_S_ReqDelMapElement> Picks() const {
        std::vector<Msg_C_S_ReqDelMapElement> picks;
        for (const WireFrame& frame : Received(static_cast<int16_t>(Msg_C_S_ReqDelMapElement::kCode))) {
            Msg_C_S_ReqDelMapElement req;
            if (req.DecodeJson(frame.BodyText())) picks.push_back(req);
        }
        return picks;
    }
};

TEST_F(PlayedMaterialPickTest, TheRoleWalksToAMaterialTheCavesFillingPlacedAndTheServerPutsItInTheBag) {
    auto ground = std::make_shared<platform::Vector3>();
    auto tile = std::make_shared<int32_t>(0);
    int64_t lIronBefore = 0;
    std::vector<Step> steps{
        {"the cave's materials placed on its floor and saved",
         [this, ground, tile, &lIronBefore] {
             const auto iron = MaterialPoint(kIron);
             const auto darkIron = MaterialPoint(kDarkIron);
             if (!iron || !darkIron || Saves().empty()) return false;
             const auto item = GameDropItemMgr::GetInstance().Get(iron->m_uOnlyID);
             if (!item) return false;
             EXPECT_EQ(item->m_uItemBaseID, kIron);
             EXPECT_FALSE(item->m_bBox);
             EXPECT_TRUE(GameDropItemMgr::GetInstance().Get(darkIron->m_uOnlyID)) << "both stand to be picked";
             // The client gave the server's placeless points their places.
             const std::vector<Msg_C_S_ReqSaveMapElement> saves = Saves();
             const Msg_C_S_ReqSaveMapElement& save = saves.back();
             EXPECT_TRUE(save.vecElement && save.vecElement->size() == 2u);
             if (save.vecElement) {
                 for (const S_SceneItemPoint& saved : *save.vecElement) {
                     EXPECT_FALSE(saved.m_fPosX == 0.0f && saved.m_fPosZ == 0.0f) << "tile " << saved.m_iTileIndex;
                 }
             }
             *ground = item->GetPos();
             *tile = iron->m_iTileIndex;
             lIronBefore = InBag(kIron);
             return true;
         }},
    };
    steps.push_back(WalkTowards(ground, [&lIronBefore] { return InBag(kIron) != lIronBefore; }));
    steps.push_back({"the iron picked up and in the bag", [this, tile, &lIronBefore] {
                         if (InBag(kIron) == lIronBefore) return false;
                         const auto picks = Picks();
                         EXPECT_EQ(picks.size(), 1u) << "one pick, sent once";
                         EXPECT_TRUE(!picks.empty() && picks.front().nMapPointID == *tile && !picks.front().bCancel);
                         EXPECT_EQ(InBag(kIron), lIronBefore + 1) << "the row's least count";
                         EXPECT_FALSE(MaterialPoint(kIron)) << "the point left the map";
                         EXPECT_TRUE(MaterialPoint(kDarkIron)) << "the other material stays";
                         return true;
                     }});
    Play(std::move(steps));
    EXPECT_EQ(sink->Text().find("PickItem DropItem Fault"), std::string::npos);
}

}  // namespace
}  // namespace tolvane::test
