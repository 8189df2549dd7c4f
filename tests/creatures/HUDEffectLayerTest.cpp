/*
 * Checks the floating entries that a UIHUDEffect layer holds: how a row of sprites is laid out,
 * how an entry scales in, waits, rises and fades, and which entries are reused or dropped. The
 * tests set the realtime clock by hand, add entries to the layer, call LateUpdate and read the
 * entries and their widget panels back. Entries are timed from that clock, so it has to be set
 * before the add or update it is meant for. A second fixture registers a creature and supplies two
 * cameras, so that LateUpdate also places the layer and decides whether it is in view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/CMonster.h"
#include "creatures/UIHUDConfig.h"
#include "creatures/UIHUDEffect.h"
#include "platform/Camera.h"
#include "platform/Texture2D.h"
#include "platform/Time.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/game/HUDWindow.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {
namespace {

using platform::GameObject;
using platform::UISprite;
using platform::Vector3;
using Entry = UIHUDEffect::Entry;

class HUDEffectLayerTest : public test::ProcessStateTest {
protected:
    // Builds one layer for target 77 with neither a camera nor a creature, so the tests on this
    // fixture see the entries' own motion and nothing that comes from following.
    void SetUp() override {
        ProcessStateTest::SetUp();
        auto atlas = std::make_shared<platform::UIAtlas>("numbers");
        // The widths matter to the layout checks: a digit is 20 wide, so three digits make 60,
        // while "wide" at 400 is broad enough for the position argument to shift it.
        for (int d = 0; d <= 9; ++d) test::AddAtlasSprite(*atlas, "n" + std::to_string(d), 20);
        test::AddAtlasSprite(*atlas, "wide", 400);
        test::AddAtlasSprite(*atlas, "levelup", 64, 32);
        config.spriteAltas = atlas;
        object = GameObject::Create("77");
        layer = &object->AddComponent<UIHUDEffect>();
        layer->m_targetID = 77;
    }

    static void At(float seconds) { platform::Time::GetInstance().realtimeSinceStartup = seconds; }

    // The pointers are borrowed from the layer's list, so they must not be used after an update or
    // add that drops the entry.
    std::vector<Entry*> Rows() const {
        std::vector<Entry*> rows;
        for (const auto& entry : layer->m_LstEntry)
            if (entry->eType == UIHUDEffect::HUDT_MULTI_SPRITE) rows.push_back(entry.get());
        return rows;
    }
    // Child order is the order of the names passed to AddSprite. A child without a UISprite would
    // give a null here, and Names dereferences every result, so both are meant for sprite entries
    // and not for text.
    static std::vector<UISprite*> Sprites(const Entry& entry) {
        std::vector<UISprite*> sprites;
        platform::Transform& panel = entry.widgetPanel->transform();
        for (int32_t i = 0; i < panel.childCount(); ++i)
            sprites.push_back(panel.GetChild(i).gameObject().GetComponent<UISprite>());
        return sprites;
    }
    static std::vector<std::string> Names(const Entry& entry) {
        std::vector<std::string> names;
        for (const UISprite* sprite : Sprites(entry)) names.push_back(sprite->spriteName);
        return names;
    }

    UIHUDConfig config;
    std::shared_ptr<GameObject> object;
    UIHUDEffect* layer = nullptr;
};

// All cases add to the same layer, so from the second case on the row is a reused one. The size
// check therefore also shows that sprites left from a longer row are gone.
TEST_F(HUDEffectLayerTest, RowsAreCentredAndPositionsOnTheLeftKeepThemFromRunningOff) {
    struct Case {
        const char* name;
        std::vector<std::string> sprites;
        int32_t position;
        std::vector<float> xs;
    };
    // With no shift a row starts at 30 minus half its width: 60 wide gives 0, 40 gives 10 and 400
    // gives -170. A name missing from the atlas adds no width. Positions 3 and 4 move the wide row
    // by +20 and positions 14 and 15 by -20, but three digits at position 14 stay where they were.
    const Case cases[] = {
        {"three digits", {"n1", "n2", "n3"}, 0, {0.0f, 20.0f, 40.0f}},
        {"missing names leave no gap", {"n1", "gone", "n3"}, 0, {10.0f, 30.0f}},
        {"wide, centred", {"wide"}, 0, {-170.0f}},
        {"wide at position 4", {"wide"}, 4, {-150.0f}},
        {"wide at position 3", {"wide"}, 3, {-150.0f}},
        {"wide at position 6", {"wide"}, 6, {-170.0f}},
        {"wide at position 14", {"wide"}, 14, {-190.0f}},
        {"wide at position 15", {"wide"}, 15, {-190.0f}},
        {"three digits at position 14", {"n1", "n2", "n3"}, 14, {0.0f, 20.0f, 40.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->AddSprite(c.sprites, 0.0f, config, false, c.position);
        ASSERT_EQ(Rows().size(), 1u);
        const std::vector<UISprite*> sprites = Sprites(*Rows().front());
        ASSERT_EQ(sprites.size(), c.xs.size());
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_FLOAT_EQ(sprites[i]->gameObject().transform().position.x, c.xs[i]) << i;
            // With this pivot x is the sprite's left edge, which is what the expected values in
            // the table stand for.
            EXPECT_EQ(sprites[i]->pivot, UISprite::Pivot::BottomLeft);
        }
        EXPECT_EQ(sprites.back()->width, c.sprites.back() == "wide" ? 400 : 20);
        EXPECT_TRUE(layer->m_bShow);
    }
}

TEST_F(HUDEffectLayerTest, ASecondNumberTakesThePlaceOfTheFirstAtOnce) {
    At(10.0f);
    layer->AddSprite({"n1", "n2", "n3"}, 0.0f, config, false, 0);
    Entry* first = Rows().front();
    const GameObject* panel = first->widgetPanel.get();
    EXPECT_EQ(panel->name, "0");
    // Half a second later the first number is still showing, so the second one has to push it out
    // rather than wait for a free row.
    At(10.5f);
    layer->AddSprite({"n9"}, 0.0f, config, false, 0);
    ASSERT_EQ(Rows().size(), 1u);
    Entry& row = *Rows().front();
    EXPECT_EQ(row.widgetPanel.get(), panel) << "the row's panel is reused";
    EXPECT_FLOAT_EQ(row.time, 10.5f);
    // The panel object is the same but its name moves on from "0" to "1", so the name cannot be
    // used to find a row again after reuse.
    EXPECT_EQ(row.widgetPanel->name, "1");
    EXPECT_EQ(Names(row), std::vector<std::string>{"n9"}) << "the extra sprites are destroyed";
    // The reused row starts its scale-in over again, from almost nothing, without waiting for
    // LateUpdate.
    EXPECT_FLOAT_EQ(row.widgetPanel->transform().localScale.x, 0.01f);
}

// The enlargement must be set again on each reuse: the row goes critical, normal, critical, and a
// size left over from the number before would show up in one of the checks.
TEST_F(HUDEffectLayerTest, ACriticalNumberIsOneAndAHalfTimesAsLargeNewOrReused) {
    At(0.0f);
    layer->AddSprite({"n5"}, 0.0f, config, true, 0);
    EXPECT_FLOAT_EQ(Rows().front()->nDisplaySize.x, 1.5f);
    At(0.3f);  // scaled in
    layer->LateUpdate();
    Vector3 scale = Rows().front()->widgetPanel->transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);

    layer->AddSprite({"n6"}, 0.0f, config, false, 0);
    EXPECT_FLOAT_EQ(Rows().front()->nDisplaySize.y, 1.0f);
    layer->AddSprite({"n7"}, 0.0f, config, true, 0);
    // The third number was added at 0.3, so at 0.6 it is 0.3 seconds old, the same age at which
    // the first one was checked at full size.
    At(0.6f);
    layer->LateUpdate();
    scale = Rows().front()->widgetPanel->transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
}

// Stay is 0.5, so movement starts at 0.5 and lasts three seconds. The offset is 40 times the
// elapsed share: at 0.8 that is 40 * 0.3 / 3 = 4. Alpha holds at 1 for the first second of
// movement and then falls to 0 over two: at 2.5 two seconds have passed, giving 0.5.
TEST_F(HUDEffectLayerTest, AnEntryHoldsForItsStayThenRisesFadesAndIsHidden) {
    At(0.0f);
    layer->AddSprite({"n4"}, 0.5f, config, false, 0);
    Entry& row = *Rows().front();
    struct Frame {
        float at;
        float offset;  // x and y alike with the default curves
        float alpha;
        float scale;
        bool shown;
    };
    // The frames run forward in time on one entry. The first falls within the scale-in, at half
    // size, and the last two lie on either side of the end at 3.5, where the panel is switched
    // off.
    for (const Frame& f : {Frame{0.125f, 0.0f, 1.0f, 0.5f, true}, Frame{0.5f, 0.0f, 1.0f, 1.0f, true},
                           Frame{0.8f, 4.0f, 1.0f, 1.0f, true}, Frame{2.5f, 26.666666f, 0.5f, 1.0f, true},
                           Frame{3.49f, 39.866665f, 0.00500011f, 1.0f, true}, Frame{3.51f, 40.0f, 0.0f, 1.0f, false}}) {
        SCOPED_TRACE(f.at);
        At(f.at);
        layer->LateUpdate();
        EXPECT_NEAR(row.offset.x, f.offset, 1e-4f);
        EXPECT_NEAR(row.widgetPanel->transform().position.y, f.offset, 1e-4f);
        EXPECT_NEAR(row.widgetPanel->GetComponent<platform::UIPanel>()->alpha, f.alpha, 1e-4f);
        EXPECT_FLOAT_EQ(row.widgetPanel->transform().localScale.x, f.scale);
        EXPECT_EQ(row.widgetPanel->activeSelf(), f.shown);
    }
    EXPECT_FALSE(layer->m_bShow);
    EXPECT_EQ(Rows().size(), 1u) << "a row entry stays for reuse";
}

// Single sprites and rows are kept differently: each single sprite is an entry of its own and is
// removed when it ends, while the row stays in the list for the next number.
TEST_F(HUDEffectLayerTest, FinishedSingleSpritesLeaveTheListAndDoNotDisturbTheRow) {
    At(0.0f);
    for (int i = 0; i < 5; ++i) layer->AddSprite("levelup", 0.0f, config);
    layer->AddSprite("not_in_atlas", 0.0f, config);
    // Five entries from six calls: the name that the atlas lacks adds none.
    EXPECT_EQ(layer->m_LstEntry.size(), 5u);
    // This reference is good until the update at 4.0 below, which removes the entry.
    const Entry& single = *layer->m_LstEntry.front();
    EXPECT_EQ(single.widgetPanel->transform().GetChild(0).gameObject().GetComponent<UISprite>()->width, 64);

    // A number while the level-up sprites still float: the row is a row of
    // its own, the sprites stay as they are.
    layer->AddSprite({"n1"}, 0.0f, config, false, 0);
    layer->AddSprite({"n2"}, 0.0f, config, false, 0);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Names(*Rows().front()), std::vector<std::string>{"n2"});
    EXPECT_EQ(layer->m_LstEntry.size(), 6u);

    // With no stay the entries end at 3.0, so by 4.0 all five single sprites are over. Their
    // panels go too, which leaves the row's panel as the object's one child.
    At(4.0f);
    layer->LateUpdate();
    ASSERT_EQ(layer->m_LstEntry.size(), 1u) << "only the row is kept";
    EXPECT_EQ(layer->m_LstEntry.front()->eType, UIHUDEffect::HUDT_MULTI_SPRITE);
    EXPECT_EQ(object->transform().childCount(), 1);

    // Every level-up afterwards leaves the list as short as before.
    for (int i = 0; i < 3; ++i) {
        At(10.0f * static_cast<float>(i + 1));
        layer->AddSprite("levelup", 0.0f, config);
        At(10.0f * static_cast<float>(i + 1) + 4.0f);
        layer->LateUpdate();
    }
    EXPECT_EQ(layer->m_LstEntry.size(), 1u);
}

// The list is ordered by the time of adding plus the stay, not by the order of the calls. All
// three are added at 1.0, so their stays of 2, 0 and 1 give starts of 3, 1 and 2.
TEST_F(HUDEffectLayerTest, EntriesAreKeptInTheOrderTheyStartToMove) {
    At(1.0f);
    // Room for three entries keeps the second number from taking over the first one's row, as it
    // does in the tests that leave this value alone.
    layer->m_nShowCount = 3;
    layer->AddSprite({"n1"}, 2.0f, config, false, 0);  // moves at 3
    layer->AddSprite({"n2"}, 0.0f, config, false, 0);  // moves at 1
    layer->AddSprite("levelup", 1.0f, config);         // moves at 2
    ASSERT_EQ(layer->m_LstEntry.size(), 3u);
    EXPECT_FLOAT_EQ(layer->m_LstEntry[0]->movementStart(), 1.0f);
    EXPECT_FLOAT_EQ(layer->m_LstEntry[1]->movementStart(), 2.0f);
    EXPECT_FLOAT_EQ(layer->m_LstEntry[2]->movementStart(), 3.0f);
    EXPECT_EQ(UIHUDEffect::Comparison(*layer->m_LstEntry[0], *layer->m_LstEntry[2]), -1);
    EXPECT_EQ(UIHUDEffect::Comparison(*layer->m_LstEntry[2], *layer->m_LstEntry[0]), 1);
    EXPECT_EQ(UIHUDEffect::Comparison(*layer->m_LstEntry[1], *layer->m_LstEntry[1]), 0);
}

// OnDisable is called by hand and hides the panel, but it leaves the entry in the list. Clearing
// enabled is what the later adds are checked against: number, single sprite and text must all
// leave that one entry as it was.
TEST_F(HUDEffectLayerTest, ADisabledLayerAddsNothingAndHidesWhatItShows) {
    layer->AddSprite({"n1"}, 0.0f, config, false, 0);
    layer->OnDisable();
    layer->enabled = false;
    EXPECT_FALSE(Rows().front()->widgetPanel->activeSelf());
    EXPECT_FALSE(layer->m_bShow);
    layer->AddSprite({"n2"}, 0.0f, config, false, 0);
    layer->AddSprite("levelup", 0.0f, config);
    layer->AddText("hi", platform::Color{}, 0.0f, config);
    EXPECT_EQ(layer->m_LstEntry.size(), 1u);
    EXPECT_EQ(Names(*Rows().front()), std::vector<std::string>{"n1"});
}

TEST_F(HUDEffectLayerTest, TextEntriesCarryTheConfigurationsFontAndTheGivenColour) {
    config.nSize = 26;
    layer->AddText("Poisoned", platform::Color{0.0f, 1.0f, 0.0f, 1.0f}, 0.25f, config);
    ASSERT_EQ(layer->m_LstEntry.size(), 1u);
    const Entry& entry = *layer->m_LstEntry.front();
    EXPECT_EQ(entry.eType, UIHUDEffect::HUDT_TEXT);
    EXPECT_FLOAT_EQ(entry.stay, 0.25f);
    const auto& panel = *entry.widgetPanel->GetComponent<platform::UIPanel>();
    EXPECT_EQ(panel.renderQueue, platform::UIPanel::RenderQueue::StartAt);
    EXPECT_EQ(panel.startingRenderQueue, 2850);
    // The label sits on a child of the panel object, whereas a texture entry carries its UITexture
    // on the panel object itself.
    const auto& label = *entry.widgetPanel->transform().GetChild(0).gameObject().GetComponent<platform::UILabel>();
    EXPECT_EQ(label.text, "Poisoned");
    EXPECT_EQ(label.fontSize, 26);
    EXPECT_EQ(label.width, 200);
    EXPECT_EQ(label.height, 100);
    EXPECT_FLOAT_EQ(label.color.g, 1.0f);
    EXPECT_FALSE(layer->m_bShow) << "only sprites mark the layer busy";
}

// Here nSize becomes the display scale, so the panel grows to 3 instead of 1. For text the same
// field is the font size and the label takes it directly.
TEST_F(HUDEffectLayerTest, ATextureEntryDrawsItsTextureAtTheConfigurationsSize) {
    config.nSize = 3;
    auto texture = std::make_shared<platform::Texture2D>();
    layer->AddTexture(texture, 0.0f, config);
    ASSERT_EQ(layer->m_LstEntry.size(), 1u);
    const Entry& entry = *layer->m_LstEntry.front();
    EXPECT_EQ(entry.widgetPanel->GetComponent<platform::UITexture>()->mainTexture, texture);
    EXPECT_FLOAT_EQ(entry.nDisplaySize.x, 3.0f);
    At(1.0f);
    layer->LateUpdate();
    EXPECT_FLOAT_EQ(entry.widgetPanel->transform().localScale.y, 3.0f);
}

// ---- following the creature ---------------------------------------------------------------------

class HUDEffectFollowTest : public HUDEffectLayerTest {
protected:
    void SetUp() override {
        // The base set-up must run first, since it makes the layer, the atlas and the config used
        // below.
        HUDEffectLayerTest::SetUp();
        monster = std::make_shared<CMonster>(tEntity_Class_Monster, 77, false);
        // The manager's key has to equal the layer's m_targetID of 77, because the layer finds its
        // creature by that id.
        GameMonsterMgr::GetInstance().MonsterMgr().Set(77, monster);
        layer->m_gameCamera = std::make_shared<platform::Camera>();  // at the origin, looking along +z
        uiCamera = std::make_shared<platform::Camera>();
        uiCamera->orthographic = true;
        uiCamera->orthographicSize = 1.0f;
        layer->m_uiCamera = uiCamera;
        // One entry gives the layer a panel to hide and show. It is the object's first child,
        // which PanelShown relies on.
        layer->AddSprite({"n1"}, 0.0f, config, false, 0);
    }
    bool PanelShown() const { return object->transform().GetChild(0).gameObject().activeSelf(); }

    std::shared_ptr<CMonster> monster;
    std::shared_ptr<platform::Camera> uiCamera;
};

TEST_F(HUDEffectFollowTest, UnderAFlatUICameraALayerHidesWhileItsCreatureIsOutOfView) {
    monster->SetPos(Vector3{0.0f, 0.0f, 10.0f});
    layer->LateUpdate();
    EXPECT_TRUE(layer->m_IsVisible);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(object->transform().position.x, 0.0f);
    EXPECT_GT(object->transform().position.y, 0.0f) << "above the creature";
    EXPECT_FLOAT_EQ(object->transform().position.z, 0.0f);

    // The first position is far to the side at the same depth and the second is behind the camera.
    // Coming back into view after each one shows that hiding is undone and not final.
    for (const Vector3 away : {Vector3{100.0f, 0.0f, 10.0f}, Vector3{0.0f, 0.0f, -10.0f}}) {
        SCOPED_TRACE(away.x);
        monster->SetPos(away);
        layer->LateUpdate();
        EXPECT_FALSE(layer->m_IsVisible);
        EXPECT_FALSE(PanelShown());
        monster->SetPos(Vector3{0.0f, 0.0f, 10.0f});
        layer->LateUpdate();
        EXPECT_TRUE(layer->m_IsVisible);
        EXPECT_TRUE(PanelShown());
    }
}

TEST_F(HUDEffectFollowTest, UnderAPerspectiveUICameraOrWhenPlacedByItsOwnerALayerStaysShown) {
    uiCamera->orthographic = false;
    // This is the position that hides the layer under the flat camera in the test above, so the
    // camera's kind is all that differs.
    monster->SetPos(Vector3{100.0f, 0.0f, 10.0f});
    layer->LateUpdate();
    EXPECT_TRUE(layer->m_IsVisible);

    uiCamera->orthographic = true;
    // With this off the layer neither follows nor hides, although its creature is still out of
    // view and the camera is flat again.
    layer->m_bUsePlayerPos = false;
    object->transform().position = Vector3{5.0f, 6.0f, 7.0f};
    layer->LateUpdate();
    EXPECT_TRUE(layer->m_IsVisible);
    EXPECT_FLOAT_EQ(object->transform().position.x, 5.0f) << "where its owner put it";

    layer->m_bUsePlayerPos = true;
    GameMonsterMgr::GetInstance().MonsterMgr().Remove(77);
    layer->LateUpdate();
    EXPECT_TRUE(layer->m_IsVisible) << "a creature that is gone moves nothing";
}

}  // namespace
}  // namespace tolvane
