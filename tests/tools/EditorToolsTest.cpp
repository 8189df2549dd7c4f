/*
 * Exercises three editor tools through the objects they sit on: one that copies its fields into
 * the global configuration, one that drops a map point onto the scenery and one that fills a grid
 * with copies of a template. The fixture adds a tool by name, hands the test a typed reference and
 * keeps the object in a list, and a frame then ticks the objects in that list. Configuration,
 * colliders and the network plugin are shared by the process, so tests reset or clear them around
 * their use. The first test goes through the game's own wake-up and hook instead of the fixture's
 * list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/GlobleConfig.h"
#include "frame/FrameHooks.h"
#include "frame/Game.h"
#include "frame/GameMain.h"
#include "net/CNetworkDLL.h"
#include "platform/Behaviour.h"
#include "platform/Physics.h"
#include "testsupport/FakeNetPlugin.h"
#include "testsupport/ProcessReset.h"
#include "tools/DevTools.h"
#include "tools/ET_CreateGrid.h"
#include "tools/EditorGlobleConfig.h"
#include "tools/HCMapPoint.h"

namespace tolvane::test {
namespace {

using platform::GameObject;
using platform::Vector3;

// The editor's side of the tools: it places a component by name on an
// object, sets its fields and runs editor frames over the object.
class EditorToolsTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        GlobleConfig::ResetToDefaults();
        // Registration comes before a test body runs, because Place asks for components by name
        // rather than by type.
        RegisterDevTools();
    }
    void TearDown() override {
        // The placed objects go while the process state they were made under still stands; the
        // base class takes that down next.
        objects.clear();
        ProcessStateTest::TearDown();
        GlobleConfig::ResetToDefaults();
    }

    // Adds the tool by its name as the editor does, then casts the result back to the type the
    // test wants. The reference stays good when later placements grow the list, since the list
    // holds shared pointers and only those move; it ends when objects is cleared.
    template <class T>
    T& Place(const std::string& objectName) {
        objects.push_back(GameObject::Create(objectName));
        auto* component = dynamic_cast<T*>(EditorComponents::AddTo(ComponentName<T>(), *objects.back()));
        EXPECT_NE(component, nullptr);
        return *component;
    }
    // The branches are chosen at compile time. A further tool type needs its own branch here
    // before Place can add it.
    template <class T>
    static const char* ComponentName() {
        if constexpr (std::is_same_v<T, EditorGlobleConfig>) return "EditorGlobleConfig";
        if constexpr (std::is_same_v<T, HCMapPoint>) return "HCMapPoint";
        if constexpr (std::is_same_v<T, ET_CreateGrid>) return "ET_CreateGrid";
        return "";
    }
    // Ticks only what Place has listed, in order of placement, with a step of one thirtieth of a
    // second. An object made directly with GameObject::Create gets no frame from here.
    void Frame() {
        for (const auto& object : objects) platform::BehaviourLoop::Tick(*object, 1.0f / 30.0f);
    }

    std::vector<std::shared_ptr<GameObject>> objects;
};

int32_t EditorGlobalsOn(const GameObject& object) {
    int32_t count = 0;
    object.ForEachComponent<EditorGlobleConfig>([&count](EditorGlobleConfig&) { ++count; });
    return count;
}

TEST_F(EditorToolsTest, TheBootObjectGetsOneEditorGlobalsComponentAtWakeUp) {
    // Waking the game takes place with a fake plugin installed, and the plugin is taken out again
    // before the second half of the test.
    CNetworkDLL::SetPlugin(std::make_shared<FakeNetPlugin>());
    auto boot = GameObject::Create("Game");
    Game& game = boot->AddComponent<Game>();
    game.m_bLocalVersion = true;
    game.Awake();
    EXPECT_EQ(EditorGlobalsOn(*boot), 1);
    // Waking a second time must find the component already there: the count stays 1 instead of
    // reaching 2.
    game.Awake();
    EXPECT_EQ(EditorGlobalsOn(*boot), 1);
    CNetworkDLL::SetPlugin(nullptr);

    // One the scene placed already is the one kept.
    auto placed = GameObject::Create("Game");
    auto& own = placed->AddComponent<EditorGlobleConfig>();
    // The hook is called directly here, so the check does not depend on what else the game's
    // wake-up does. Comparing addresses shows that the component is the same one, not an equal
    // replacement.
    FrameHooks::Get().AddEditorGlobals(*placed);
    EXPECT_EQ(EditorGlobalsOn(*placed), 1);
    EXPECT_EQ(placed->GetComponent<EditorGlobleConfig>(), &own);
}

TEST_F(EditorToolsTest, EditorGlobalsCarryTheCommandAndSwitchesIntoTheGlobalConfiguration) {
    auto& editor = Place<EditorGlobleConfig>("Game");
    // Placing the component writes nothing yet; the default command stands until the first frame
    // carries the editor's over.
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "#summonmonster 1022 1 2 1");
    Frame();
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "/addmoney 10000");
    EXPECT_FALSE(GlobleConfig::m_bOpenTimeManger);

    editor.StrCommand("/addexp 7 500");
    editor.OpenTimeManger(true);
    editor.OpenTimeManger_Hero(true);
    Frame();
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "/addexp 7 500");
    EXPECT_TRUE(GlobleConfig::m_bOpenTimeManger);
    EXPECT_TRUE(GlobleConfig::m_bOpenTimeManger_Hero);

    // An emptied field leaves the last command; switches follow both ways.
    editor.StrCommand("");
    editor.OpenTimeManger(false);
    editor.UseFightInEditorModel(true);
    Frame();
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "/addexp 7 500");
    EXPECT_FALSE(GlobleConfig::m_bOpenTimeManger);
    EXPECT_TRUE(GlobleConfig::m_bOpenTimeManger_Hero);
}

TEST_F(EditorToolsTest, AnEmptyEditorCommandLeavesTheInitialOne) {
    // The field is emptied before the first frame, so the tool's own starting command never
    // reaches the configuration.
    Place<EditorGlobleConfig>("Game").StrCommand("");
    Frame();
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "#summonmonster 1022 1 2 1");
}

// A flat terrain of the given height over x and z from -5 to 5.
void AddTerrain(float height, int32_t layer = GameMain::eLayer_Terrain) {
    // Eleven samples a side leave ten steps between -5 and 5, so the samples lie one unit apart.
    auto field = std::make_shared<platform::HeightFieldCollider>();
    field->origin = {-5.0f, 0.0f, -5.0f};
    field->SetFlat(11, 11, height);
    field->layer = layer;
    platform::Physics::AddCollider(field);
}
// A box standing on the origin with its top at the given height.
void AddBox(float top, int32_t layer) {
    // The box is 2 units in each direction and its centre lies 1 below the top: a top of 6 puts
    // the centre at 5 and the underside at 4. Over x and z it reaches from -1 to 1, which covers
    // the map point used below.
    auto box = std::make_shared<platform::BoxCollider>(Vector3{0.0f, top - 1.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f});
    box->layer = layer;
    platform::Physics::AddCollider(box);
}

TEST_F(EditorToolsTest, AMapPointStandsOnTheHighestSceneryBelowItAboveZero) {
    struct Case {
        const char* what;
        std::function<void()> scene;
        float height;
    };
    const std::vector<Case> cases = {
        {"terrain at 12.5 and a static object at 3",
         [] {
             AddTerrain(12.5f);
             AddBox(3.0f, GameMain::eLayer_Static);
         },
         12.5f},
        {"a static object above the terrain",
         [] {
             AddTerrain(2.0f);
             AddBox(6.0f, GameMain::eLayer_StaticNoWalking);
         },
         6.0f},
        {"every scenery layer counts",
         [] {
             AddBox(4.0f, GameMain::eLayer_StaticNoRcShadow);
             AddBox(3.0f, GameMain::eLayer_StaticCollision);
         },
         4.0f},
        {"a creature above the ground does not count",
         [] {
             AddTerrain(1.5f);
             AddBox(9.0f, GameMain::eEL_Dynamic);
             AddBox(8.0f, GameMain::eLayer_NPC);
         },
         1.5f},
        {"nothing below", [] {}, 0.0f},
        {"ground below 0", [] { AddTerrain(-4.0f); }, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Colliders belong to the process, not to the case, so those of the case before would
        // otherwise still count.
        platform::Physics::ClearColliders();
        c.scene();
        auto& point = Place<HCMapPoint>("MapPoint");
        // The starting height of 7 lies below the terrain at 12.5 in the first case, so the point
        // has to be lifted as well as lowered: a search that began at the point's own height would
        // miss that ground.
        point.gameObject().transform().position = {0.5f, 7.0f, -0.5f};
        Frame();
        EXPECT_EQ(point.gameObject().transform().position, (Vector3{0.5f, c.height, -0.5f}));
        // Drops this case's point so that the next frame ticks only the next case's.
        objects.clear();
    }
}

TEST_F(EditorToolsTest, ANewMapPointIdReplacesTheMarkerAndTheSameIdKeepsIt) {
    auto& point = Place<HCMapPoint>("MapPoint");
    GameObject& object = point.gameObject();
    object.transform().position = {3.0f, 1.0f, 4.0f};
    point.ID(7);
    // Stops the test here if no marker was made, since GetChild(0) below relies on there being
    // one.
    ASSERT_EQ(object.transform().childCount(), 1);
    auto* first = &object.transform().GetChild(0).gameObject();
    EXPECT_EQ(first->name, HCMapPoint::kMarkerName);
    EXPECT_EQ(first->transform().position, object.transform().position);
    EXPECT_EQ(first->transform().localScale, (Vector3{1.0f, 1.0f, 1.0f}));
    // Told apart by identity, not address: a new marker may take the freed
    // one's block.
    const int32_t firstID = first->GetInstanceID();

    point.ID(7);
    ASSERT_EQ(object.transform().childCount(), 1);
    EXPECT_EQ(object.transform().GetChild(0).gameObject().GetInstanceID(), firstID);

    point.ID(8);
    ASSERT_EQ(object.transform().childCount(), 1);
    EXPECT_NE(object.transform().GetChild(0).gameObject().GetInstanceID(), firstID);
    // The replaced marker has to leave the tool's own list as well as the object's children, or
    // the two would drift apart with each new id.
    EXPECT_EQ(point.m_listSingle.size(), 1u);

    point.Clear();
    EXPECT_EQ(object.transform().childCount(), 0);
    EXPECT_TRUE(point.m_listSingle.empty());
}

TEST_F(EditorToolsTest, TheDefaultGridMakesTwentyFiveNumberedCopiesRowsGoingDown) {
    auto& grid = Place<ET_CreateGrid>("Bag");
    grid.m_copy = GameObject::Create("Cell");
    grid.m_copy->tag = "Slot";
    grid.CreateObject();

    const platform::Transform& parent = grid.gameObject().transform();
    ASSERT_EQ(parent.childCount(), 25);
    EXPECT_EQ(grid.m_index, 25);
    for (int32_t i = 0; i < 25; ++i) {
        const GameObject& item = parent.GetChild(i).gameObject();
        // The index runs along a row first: item 7 has column 7 % 5 = 2 and row 7 / 5 = 1, so it
        // stands at (32, -16, 0) and is named Bag_7.
        const float column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        EXPECT_EQ(item.name, "Bag_" + std::to_string(i));
        EXPECT_EQ(item.tag, "Slot");
        EXPECT_EQ(item.transform().position, (Vector3{16.0f * column, -16.0f * row, 0.0f})) << item.name;
        EXPECT_EQ(item.transform().localScale, (Vector3{14.0f, 14.0f, 1.0f}));
    }

    // Without a template nothing is made and the numbering starts again.
    auto& empty = Place<ET_CreateGrid>("Empty");
    // A leftover number is planted so that the reset to 0 can be told from a counter that was
    // never touched.
    empty.m_index = 9;
    empty.CreateObject();
    EXPECT_EQ(empty.gameObject().transform().childCount(), 0);
    EXPECT_EQ(empty.m_index, 0);
}

}  // namespace
}  // namespace tolvane::test
