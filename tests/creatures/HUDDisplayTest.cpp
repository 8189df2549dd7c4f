/*
 * Checks the displays above creatures at widget level: how they are pooled and reused, what the
 * name plate and the state panel show, and how a chat text becomes a bubble. Calls go to
 * BiologyHUDLogic, which passes them on to its name and state controls, and the tests read the
 * outcome back from the labels, sprites and transforms. The displays are copies of one template
 * window, which has to be installed before the first is created. The pool is static and shared by
 * all displays. The chat fixture needs neither pool nor window; it wires up its control by hand
 * and measures text in glyphs of a fixed width.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/UISceneCreatureChatCtrl.h"
#include "creatures/UISceneCreatureNameCtrl.h"
#include "creatures/UISceneCreatureStateCtrl.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/UISpriteAnimation.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/game/HUDWindow.h"
#include "ui/UIMessageManager.h"

namespace tolvane {
namespace {

using platform::GameObject;
using platform::UILabel;
using platform::UISprite;
using platform::Vector3;

// Installs the template window for each test and offers shortcuts to the widgets of a display. The
// template is kept as a member because tests compare copies with it and add sprites to its atlas.
class HUDDisplayTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        hudTemplate = test::InstallHUDWindow();
        // The status table's icons, in the atlas the plate draws from.
        for (const char* name : {"eff0", "eff1", "eff2", "eff3", "eff4"})
            test::AddAtlasSprite(test::HUDAtlas(*hudTemplate), name, 30, 31);
    }

    // These helpers dereference without checking, so they need a display that was created
    // successfully. What they return is borrowed from the display's object tree and must not be
    // used after that tree is gone.
    static UISceneCreatureNameCtrl& Plate(const BiologyHUDLogic& hud) { return *hud.m_BiologyUI.NameCtrl(); }
    static UILabel& NameLabel(const BiologyHUDLogic& hud) { return *WidgetOf<UILabel>(Plate(hud).m_nameText); }
    static GameObject& NameParent(const BiologyHUDLogic& hud) { return *Plate(hud).m_nameParent.lock(); }

    std::shared_ptr<GameObject> hudTemplate;
};

// ---- the pool ----------------------------------------------------------------------------------

TEST_F(HUDDisplayTest, DisplaysAreCopiesOfTheTemplateAndAReusedOneComesBackShownAndFull) {
    // Two displays in use at once force two copies, numbered 0 and 1 in the order of creation. The
    // copies hang beside the template under the same parent, and the template itself is never
    // handed out.
    auto first = BiologyHUDLogic::CreateBiologyHUD();
    auto second = BiologyHUDLogic::CreateBiologyHUD();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_RootObj->name, "scene_creature0");
    EXPECT_EQ(second->m_RootObj->name, "scene_creature1");
    EXPECT_EQ(first->m_RootObj->transform().parent(), hudTemplate->transform().parent());
    EXPECT_NE(first->m_RootObj, hudTemplate);
    EXPECT_TRUE(first->IsShowState());

    // The first creature's display is worn: panel hidden, bar low.
    first->GetStateObject("hp", {});
    first->UpdateHPInfo(0.3f, 0.0f);
    first->ShowState(false);
    first->CreateCreatureName("Wolf", "[ff0000]", {});
    // A plain pointer, so the test adds no owner. It can still be read after Remove because the
    // pool goes on holding the object, only deactivated.
    const GameObject* copy = first->m_RootObj.get();
    // Remove takes the pointer by reference and empties it, so the caller cannot go on using a
    // display that now belongs to the pool.
    BiologyHUDLogic::Remove(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(BiologyHUDLogic::PooledCount(), 1);
    EXPECT_FALSE(copy->activeSelf());

    // The pooled copy is taken before a new one is made: same object, same number 0, and the pool
    // count falls back to 0. Every trace of the first creature has to be gone, so the panel is
    // shown again, the bar goes from 0.3 to 1 and the old name is hidden.
    auto third = BiologyHUDLogic::CreateBiologyHUD();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->m_RootObj.get(), copy);
    EXPECT_EQ(third->m_RootObj->name, "scene_creature0");
    EXPECT_TRUE(third->m_RootObj->activeSelf());
    EXPECT_TRUE(third->IsNameVisible());
    EXPECT_TRUE(third->IsShowState());
    EXPECT_FLOAT_EQ(test::HpBar(*third).value, 1.0f);
    EXPECT_FALSE(Plate(*third).m_nameGO.lock()->activeSelf()) << "the old name was hidden on return";
    EXPECT_EQ(BiologyHUDLogic::PooledCount(), 0);

    std::shared_ptr<BiologyHUDLogic> none;
    BiologyHUDLogic::Remove(none);  // nothing for none
    EXPECT_EQ(BiologyHUDLogic::PooledCount(), 0);
}

TEST_F(HUDDisplayTest, WithoutTheHeadUpWindowThereIsNoDisplay) {
    GameLogicManager::GetInstance().m_pAllUIDefines.reset();
    // Creation reports the missing window with a null pointer, so callers have to check the result
    // before using it.
    EXPECT_EQ(BiologyHUDLogic::CreateBiologyHUD(), nullptr);
}

TEST_F(HUDDisplayTest, UninitialisingTheWindowDestroysThePooledDisplays) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    // Held weakly so that the test does not keep the copy alive itself. Once it has expired, no
    // owner is left, neither the pool nor the parent in the object tree, which an emptied pool
    // count alone would not prove.
    const std::weak_ptr<GameObject> copy = hud->m_RootObj;
    BiologyHUDLogic::Remove(hud);
    GameLogicManager::GetInstance().FindLogicModule(eAllUIs::eUI_BiologyHUD)->UnInitLogic();
    EXPECT_EQ(BiologyHUDLogic::PooledCount(), 0);
    EXPECT_TRUE(copy.expired());
}

// ---- name, master name and title ------------------------------------------------------------------

TEST_F(HUDDisplayTest, NamesCarryTheirColourTagsAndASizeChangedForAMomentComesBack) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    EXPECT_EQ(NameLabel(*hud).fontSize, 24);
    // The smaller size lasts only until the next CreateCreatureName, which puts back the original
    // 24.
    hud->SetNameScale(20);
    EXPECT_EQ(NameLabel(*hud).fontSize, 20);
    hud->CreateCreatureName("Wolf", "[ff0000]", Vector3{0.0f, 30.0f, 0.0f});
    EXPECT_EQ(NameLabel(*hud).fontSize, 24);
    EXPECT_EQ(NameLabel(*hud).text, "[ff0000]Wolf[-]");
    EXPECT_EQ(Plate(*hud).m_nameGO.lock()->name, "Wolf");
    EXPECT_FLOAT_EQ(Plate(*hud).m_nameGO.lock()->transform().position.y, 30.0f);

    // Only CreateCreatureName stores both name and colour, here Wolf and red. ChangeCreatureName
    // takes the stored colour but does not store its name, and SetNameColor takes the stored name
    // but does not store its colour. That is why Wolf returns after Grey Wolf, and why Cub is red
    // again after the green.
    hud->ChangeCreatureName("Grey Wolf");
    EXPECT_EQ(NameLabel(*hud).text, "[ff0000]Grey Wolf[-]") << "the remembered colour";
    hud->SetNameColor("[00ff00]");
    EXPECT_EQ(NameLabel(*hud).text, "[00ff00]Wolf[-]") << "the remembered name, the colour not kept";
    hud->ChangeCreatureName("Cub");
    EXPECT_EQ(NameLabel(*hud).text, "[ff0000]Cub[-]");

    hud->CreateMasterName("Ann", "[ffff00]", Vector3{0.0f, -20.0f, 0.0f});
    EXPECT_EQ(WidgetOf<UILabel>(Plate(*hud).m_masterName)->text, "[ffff00](Ann)[-]");
    // An empty master name must leave the label blank; brackets and colour tags around nothing
    // would otherwise remain.
    hud->CreateMasterName("", "[ffff00]", {});
    EXPECT_EQ(WidgetOf<UILabel>(Plate(*hud).m_masterName)->text, "");
}

TEST_F(HUDDisplayTest, ExactlyOneTitleWidgetShowsAndSitsAboveTheName) {
    struct Case {
        bool pic, texture;
        const char* shown;
        float rise;  // above the name: offset (5) or offset1 (60), plus the title's font size (20)
    };
    // The texture wins when both flags are set, and the text is used when neither is. With the
    // name at y 10 the text title lands at 10 + 5 + 20 = 35, and both pictures at 10 + 60 + 20 =
    // 90.
    for (const Case& c : {Case{false, false, "TitleText", 25.0f}, Case{true, false, "TitlePic", 80.0f},
                          Case{false, true, "TitleTexture", 80.0f}, Case{true, true, "TitleTexture", 80.0f}}) {
        SCOPED_TRACE(c.shown);
        auto hud = BiologyHUDLogic::CreateBiologyHUD();
        // The name comes first because the title takes its place from it: the same x of 3, and a
        // height counted from the name's y.
        hud->CreateCreatureName("Wolf", "", Vector3{3.0f, 10.0f, 0.0f});
        hud->CreateTitle("hero", c.pic, false, c.texture);
        const UISceneCreatureNameCtrl& plate = Plate(*hud);
        // Compares each widget's active flag with whether it is the expected one, so a second
        // visible title fails just as a missing one does.
        for (const WidgetRef* widget : {&plate.m_text_repute, &plate.m_pic_repute, &plate.m_texture_repute}) {
            const auto object = widget->lock();
            EXPECT_EQ(object->activeSelf(), object->name == c.shown) << object->name;
        }
        const auto shown = FindWidget(*hud->m_RootObj, c.shown).lock();
        EXPECT_FLOAT_EQ(shown->transform().position.x, 3.0f);
        EXPECT_FLOAT_EQ(shown->transform().position.y, 10.0f + c.rise);
        EXPECT_EQ(WidgetOf<platform::UITextureAnimation>(plate.m_texture_repute)->enabled, c.texture);
        EXPECT_FALSE(IsWidgetActive(plate.m_pic_battlefield));
    }
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    // With the third argument set, the picture goes to the battlefield widget, which the cases
    // above leave hidden.
    hud->CreateTitle("flag_red", true, true, false);
    EXPECT_TRUE(IsWidgetActive(Plate(*hud).m_pic_battlefield));
    EXPECT_EQ(WidgetOf<UISprite>(Plate(*hud).m_pic_battlefield)->spriteName, "flag_red");
}

// ---- status pictures ------------------------------------------------------------------------------

TEST_F(HUDDisplayTest, StatusEffectsTakeTheFreeSlotsAndTheFirstWhenAllAreBusy) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    const auto& slots = Plate(*hud).m_pic_statusEff;
    ASSERT_EQ(slots.size(), 4u);
    // Four effects for four slots, filled from the left. The fixture put five icons into the atlas
    // so that one is left over to meet a full row.
    for (const char* name : {"eff0", "eff1", "eff2", "eff3"}) hud->SetStatusEffPic(name);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(IsWidgetActive(slots[i])) << i;
        EXPECT_EQ(WidgetOf<UISprite>(slots[i])->spriteName, "eff" + std::to_string(i));
        // The slot takes over the sprite's own size from the atlas. Width and height differ by
        // one, so swapping them would show.
        EXPECT_EQ(WidgetOf<UISprite>(slots[i])->width, 30);
        EXPECT_EQ(WidgetOf<UISprite>(slots[i])->height, 31);
    }
    EXPECT_TRUE(Plate(*hud).IsShowStatusEff());

    // With all slots busy the new effect replaces the one in slot 0 and nothing moves up, so slot
    // 1 keeps eff1.
    hud->SetStatusEffPic("eff4");
    EXPECT_EQ(WidgetOf<UISprite>(slots[0])->spriteName, "eff4");
    EXPECT_EQ(WidgetOf<UISprite>(slots[1])->spriteName, "eff1");

    hud->SetStatusEffPic("not_in_atlas");
    EXPECT_EQ(WidgetOf<UISprite>(slots[0])->spriteName, "eff4") << "a sprite the atlas lacks changes nothing";

    hud->ClearStateEffect();
    for (const WidgetRef& slot : slots) EXPECT_FALSE(IsWidgetActive(slot));
    hud->SetStatusEffPic("eff2");
    EXPECT_EQ(WidgetOf<UISprite>(slots[0])->spriteName, "eff2") << "after clearing, the first slot is free";
}

TEST_F(HUDDisplayTest, StatusPicturesOutsideTheRowAreIgnored) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    hud->SetStatusPic(1, "poisoned", true);
    // Valid positions are 0 to 3. Both 4 and -1 must be dropped and not pulled to the nearest
    // slot, which is why the untouched slots are checked at the end as well as slot 1.
    hud->SetStatusPic(4, "beyond", true);
    hud->SetStatusPic(-1, "before", true);
    const auto& slots = Plate(*hud).m_pic_status;
    EXPECT_EQ(WidgetOf<UISprite>(slots[1])->spriteName, "poisoned");
    EXPECT_TRUE(IsWidgetActive(slots[1]));
    for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(WidgetOf<UISprite>(slots[i])->spriteName, "") << i;
}

// ---- state panel -----------------------------------------------------------------------------------

TEST_F(HUDDisplayTest, TheHPBarMovesOnlyOnceTheStateObjectIsHandedOut) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    // Both calls come too early and must pass without effect or failure: the bar stays at 1. The
    // same 0.4 is sent again below, after GetStateObject, and then arrives.
    hud->UpdateHPInfo(0.4f, 0.0f);
    hud->UpdateStatePos(Vector3{5.0f, 5.0f, 0.0f});
    EXPECT_FLOAT_EQ(test::HpBar(*hud).value, 1.0f);

    // Handing out the state object also renames it, sets its position and keeps it under the state
    // panel. The returned pointer is borrowed from the display, and null would mean that there is
    // no such object.
    platform::Transform* state = hud->GetStateObject("state_7", Vector3{0.0f, 12.0f, 0.0f});
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->gameObject().name, "state_7");
    EXPECT_EQ(state->parent(), &test::StatePanel(*hud).transform());
    EXPECT_FLOAT_EQ(state->position.y, 12.0f);
    hud->UpdateHPInfo(0.4f, 0.0f);
    EXPECT_FLOAT_EQ(test::HpBar(*hud).value, 0.4f);
    hud->UpdateStatePos(Vector3{5.0f, 6.0f, 0.0f});
    EXPECT_FLOAT_EQ(state->position.y, 6.0f);
}

TEST_F(HUDDisplayTest, TheStatePanelShowsOnlyWhileHPBarsAreSwitchedOn) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    // Hidden first, because a new display starts with its panel shown and a refused
    // ShowState(true) would then not be noticeable.
    hud->ShowState(false);
    GlobleConfig::m_bShowHPProgress = false;
    hud->ShowState(true);
    EXPECT_FALSE(hud->IsShowState());
    GlobleConfig::m_bShowHPProgress = true;
    hud->ShowState(true);
    EXPECT_TRUE(hud->IsShowState());
}

TEST_F(HUDDisplayTest, InvertingMovesThePanelAndNameSidewaysOrTurnsTheBarsFill) {
    struct Case {
        bool change, leftRight;
        float x;
        int32_t fill;
    };
    // The second flag chooses what is inverted. When true, panel and name move sideways, to -20 or
    // 20 depending on the first flag, and the fill direction stays 0. When false, nothing moves
    // and the fill direction becomes 3 or 2.
    for (const Case& c : {Case{true, true, -20.0f, 0}, Case{false, true, 20.0f, 0}, Case{true, false, 0.0f, 3},
                          Case{false, false, 0.0f, 2}}) {
        SCOPED_TRACE(testing::Message() << c.change << c.leftRight);
        auto hud = BiologyHUDLogic::CreateBiologyHUD();
        // A height other than 0, so the check below can tell that only x is written and the panel
        // keeps its y.
        test::StatePanel(*hud).transform().position.y = 7.0f;
        hud->InverseSilder(c.change, c.leftRight);
        EXPECT_FLOAT_EQ(test::StatePanel(*hud).transform().position.x, c.x);
        EXPECT_FLOAT_EQ(test::StatePanel(*hud).transform().position.y, 7.0f);
        EXPECT_FLOAT_EQ(NameParent(*hud).transform().position.x, c.x);
        EXPECT_EQ(test::HpBar(*hud).fillDirection, c.fill);
    }
}

// Only the second flag on its own selects Battle_Blood2 at a width of 80. The first flag outweighs
// it and gives Battle_Blood1 at 90, and with neither flag set the picture is Battle_Blood1 too.
TEST_F(HUDDisplayTest, TheBarBackgroundTellsTheMainPlayerFromMonsters) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    auto& background = *WidgetOf<UISprite>(hud->m_BiologyUI.StateCtrl()->m_Sprite_StatePicBg);
    hud->SetMainPlayerStatePicBg(false, true);
    EXPECT_EQ(background.spriteName, "Battle_Blood2");
    EXPECT_EQ(background.width, 80);
    hud->SetMainPlayerStatePicBg(true, true);
    EXPECT_EQ(background.spriteName, "Battle_Blood1");
    EXPECT_EQ(background.width, 90);
    hud->SetMainPlayerStatePicBg(false, false);
    EXPECT_EQ(background.spriteName, "Battle_Blood1");
}

TEST_F(HUDDisplayTest, TheNameRisesWithTheWorldCameraInWorldStatesOnly) {
    auto cameraObject = GameObject::Create("GameMainCamera");
    auto& camera = cameraObject->AddComponent<platform::SceneCamera>();
    camera.orthographicSize = 12.0f;
    struct Case {
        eGameState state;
        bool withCamera;
        float y;
    };
    // In the world states the name rises to 135 for this camera of size 12, or to 100 when no
    // camera is known. A fight puts it at 0 even though a camera is set.
    for (const Case& c : {Case{eGameState::eGame, true, 135.0f}, Case{eGameState::eProbe, false, 100.0f},
                          Case{eGameState::ePetProbe, true, 135.0f}, Case{eGameState::eFight, true, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        GameMain::GetInstance().SwitchGameState(c.state);
        GameData::GetInstance().SetGameMainCamera(c.withCamera ? &camera : nullptr);
        auto hud = BiologyHUDLogic::CreateBiologyHUD();
        // Panel and name are moved away from their resting places, so the zeros checked below must
        // come from UpdateShowPos. The name's z of 2 has to survive, since only x and y are laid
        // out.
        test::StatePanel(*hud).transform().position.x = 9.0f;
        NameParent(*hud).transform().position = Vector3{4.0f, 4.0f, 2.0f};
        hud->UpdateShowPos();
        EXPECT_FLOAT_EQ(test::StatePanel(*hud).transform().position.x, 0.0f);
        const Vector3 name = NameParent(*hud).transform().position;
        EXPECT_FLOAT_EQ(name.x, 0.0f);
        EXPECT_FLOAT_EQ(name.y, c.y);
        EXPECT_FLOAT_EQ(name.z, 2.0f);
    }
}

TEST_F(HUDDisplayTest, FarDisplaysShrinkFromTheTemplatesScale) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    hud->SetScale(2.0f);  // the template's 360 makes a unit display
    EXPECT_FLOAT_EQ(hud->m_RootObj->transform().localScale.x, 0.5f);
    // The scale is 1 divided by the argument and is computed afresh on each call: 0.5 gives 2.
    // Working from the 0.5 left by the previous call would give 1.
    hud->SetScale(0.5f);
    EXPECT_FLOAT_EQ(hud->m_RootObj->transform().localScale.y, 2.0f);
}

TEST_F(HUDDisplayTest, HidingTheWholeDisplayAndClickingItsStateObject) {
    auto hud = BiologyHUDLogic::CreateBiologyHUD();
    // Despite its name, SetNameVisible switches the root object and with it the whole display.
    // IsShowName, further down, affects the name alone.
    hud->SetNameVisible(false);
    EXPECT_FALSE(hud->m_RootObj->activeSelf());
    EXPECT_FALSE(hud->IsNameVisible());
    hud->SetNameVisible(true);
    EXPECT_TRUE(hud->m_RootObj->activeSelf());

    hud->IsShowName(false);
    EXPECT_FALSE(hud->NameShown());

    hud->SetSlaveMenu(1, 11, 12);
    hud->SetPetMenu(2, 99);
    EXPECT_EQ(hud->m_slaveID, 11u);
    EXPECT_EQ(hud->m_masterID, 12u);
    EXPECT_EQ(hud->m_petID, 99u);

    // Gives the state object the name that the log entry is matched against, which ties the logged
    // click to this display's own object. The log capture is set up before the click so that the
    // entry is caught.
    hud->GetStateObject("state_3", {});
    hud->RegisterAllEventNotify();
    test::CapturedLog log;
    GameObject& state = *hud->m_BiologyUI.StateCtrl()->m_StateObject.lock();
    UIMessageManager::GetInstance().OnClick(state);
    EXPECT_TRUE(log.Contains("state_3执行了控件的相应函数"));
}

// ---- chat bubble ------------------------------------------------------------------------------

class HUDChatTest : public test::ProcessStateTest {
protected:
    // Builds a minimal bubble from templates: an item with the children content and bg, a text
    // line and an icon. The child names matter because the copies are searched by them. The chat
    // parent and bg start inactive, so that a test can see them being switched on.
    void SetUp() override {
        ProcessStateTest::SetUp();
        owner = GameObject::Create("chat_owner");
        chat = &owner->AddComponent<UISceneCreatureChatCtrl>();
        auto parent = GameObject::Create("chat");
        // Attaching to the owner keeps the object alive after SetUp returns; the control's own
        // m_chatTrans has to be locked before use and does not hold it.
        parent->transform().SetParent(&owner->transform());
        parent->SetActive(false);
        chat->m_chatTrans = parent;

        chat->chatItem = GameObject::Create("bubble");
        GameObject::Create("content")->transform().SetParent(&chat->chatItem->transform());
        auto bg = GameObject::Create("bg");
        bg->AddComponent<UISprite>();
        bg->SetActive(false);
        bg->transform().SetParent(&chat->chatItem->transform());
        chat->chatText = GameObject::Create("line");
        chat->chatText->AddComponent<UILabel>().fontSize = 20;  // ASCII glyphs 10 px wide
        chat->eIcon = GameObject::Create("icon");
        chat->eIcon->AddComponent<UISprite>();
        chat->eIcon->AddComponent<platform::UISpriteAnimation>();
    }

    // Content and Background look into the bubble built last, so they may only be called once
    // lastItem is set. After the next text they refer to a different object.
    platform::Transform& Content() const { return *chat->lastItem->transform().Find("content"); }
    UISprite& Background() const {
        return *chat->lastItem->transform().Find("bg")->gameObject().GetComponent<UISprite>();
    }

    // Owns the control that the plain pointer below refers to, so both are valid for the same
    // time.
    std::shared_ptr<GameObject> owner;
    UISceneCreatureChatCtrl* chat = nullptr;
};

// Ten blanks keep room in the text for one icon, 100 px at 10 px a glyph.
const std::string kGap(10, ' ');

TEST_F(HUDChatTest, AnIconAfterAShortWordStaysOnItsLine) {
    // An icon code is /e followed by three characters, here 012. It vanishes from the text and
    // leaves the gap, while the icon itself is a separate child placed over that gap.
    chat->CreatureSceneChat("ab/e012");
    EXPECT_TRUE(chat->m_chatTrans.lock()->activeSelf());
    ASSERT_TRUE(chat->lastItem);
    platform::Transform& content = Content();
    ASSERT_EQ(content.childCount(), 2);  // one line, one icon
    GameObject& line = content.GetChild(0).gameObject();
    EXPECT_EQ(line.GetComponent<UILabel>()->text, "ab" + kGap);
    EXPECT_FLOAT_EQ(line.transform().position.y, -32.0f) << "an icon line is 32 high";
    GameObject& icon = content.GetChild(1).gameObject();
    EXPECT_EQ(icon.GetComponent<platform::UISpriteAnimation>()->namePrefix, "012");
    EXPECT_FLOAT_EQ(icon.transform().position.x, 20.0f) << "at the width of the two letters";
    EXPECT_FLOAT_EQ(icon.transform().position.y, -32.0f);
    EXPECT_TRUE(icon.activeSelf());

    // Each line counts 18, each line with an icon 14 more, and 14 is added once: 18 + 14 + 14 =
    // 46. The content's y is an integer division, (46 + 15) / 2 = 30 and not 30.5, and the
    // background is 46 + 30 = 76 high.
    const int32_t h = 18 * 1 + 14 * 1 + 14;
    EXPECT_FLOAT_EQ(content.position.y, static_cast<float>((h + 15) / 2));
    EXPECT_EQ(Background().width, 120 + 40);  // the line with its gap is 120 wide
    EXPECT_EQ(Background().height, h + 30);
    EXPECT_TRUE(chat->lastItem->transform().Find("bg")->gameObject().activeSelf());
}

TEST_F(HUDChatTest, LayoutOfLinesAndIcons) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
        // Each icon is given as its x in pixels, the index of its line counted from 0, and the
        // number read from its code.
        std::vector<UISceneCreatureChatCtrl::Icon> icons;
        int32_t widest;
    };
    // A line holds 120 px, or 12 glyphs. After ten letters an icon no longer fits and opens the
    // next line with its gap. After nine it still fits at x 90, but the line is closed without a
    // gap and the following bb starts a new one. The widest value is then the full 120, although
    // the texts measure only 90 and 20.
    const Case cases[] = {
        {"short text", "hello", {"hello"}, {}, 50},
        {"markup is measured out for the icon, in for the last width",
         "[ff0000]ab[-]/e007",
         {"[ff0000]ab[-]" + kGap},
         {{20, 0, 7}},
         230},
        {"wraps at 120 px",
         std::string(30, 'a'),
         {std::string(12, 'a'), std::string(12, 'a'), std::string(6, 'a')},
         {},
         120},
        {"no room left: the icon opens the next line",
         std::string(10, 'a') + "/e005bb",
         {std::string(10, 'a'), kGap + "bb"},
         {{0, 1, 5}},
         120},
        {"some room left: the icon stays at the end of the closed line",
         std::string(9, 'a') + "/e005bb",
         {std::string(9, 'a'), "bb"},
         {{90, 0, 5}},
         120},
        {"not a number: text", "/exyz hi", {"/exyz hi"}, {}, 80},
        {"too short for a code", "ab/e1", {"ab/e1"}, {}, 50},
        {"a sign and blanks read as a number", "/e 42", {kGap}, {{0, 0, 42}}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UISceneCreatureChatCtrl::Layout layout = chat->LayOut(c.text);
        EXPECT_EQ(layout.lines, c.lines);
        // Has to be an assertion that stops the test, as the loop below indexes both lists by the
        // expected count.
        ASSERT_EQ(layout.icons.size(), c.icons.size());
        for (size_t i = 0; i < c.icons.size(); ++i) {
            EXPECT_EQ(layout.icons[i].x, c.icons[i].x) << i;
            EXPECT_EQ(layout.icons[i].line, c.icons[i].line) << i;
            EXPECT_EQ(layout.icons[i].number, c.icons[i].number) << i;
        }
        // In the markup case the icon's x counts only the visible ab, 20 px, but the width counts
        // the tags too: 13 characters and the gap of 10 make 23 glyphs, or 230 px.
        EXPECT_EQ(layout.widest, c.widest);
    }
}

TEST_F(HUDChatTest, TheBubbleGrowsWithLinesAndIconLinesAndNeverPassesItsWidth) {
    struct Case {
        std::string text;
        int32_t lines, iconLines;
    };
    for (const Case& c : {Case{"hi", 1, 0}, Case{"ab/e012", 1, 1}, Case{std::string(30, 'a'), 3, 0},
                          Case{std::string(10, 'a') + "/e005" + std::string(30, 'b'), 5, 1},
                          Case{"/e001" + std::string(12, 'c') + "/e002", 3, 2}}) {
        SCOPED_TRACE(c.text);
        chat->CreatureSceneChat(c.text);
        // The fourth case breaks into 10 a, the gap with 2 b, then 12, 12 and 4 b: five lines, one
        // with an icon, so h = 90 + 14 + 14 = 118 and the background is 148 high. In the last case
        // the second icon finds no room after ten c and opens a third line.
        const int32_t h = 18 * c.lines + 14 * c.iconLines + 14;
        EXPECT_EQ(Background().height, h + 2 * 15);
        EXPECT_LE(Background().width, 160);
        // The text hi measures only 20 px, so a lower limit of 30 applies before the margin of 40
        // is added. The upper limit of 160 is the full line of 120 with the same margin.
        EXPECT_GE(Background().width, 30 + 40);
        EXPECT_FLOAT_EQ(Content().position.y, static_cast<float>((h + 15) / 2));
    }
    EXPECT_EQ(chat->m_chatTrans.lock()->transform().childCount(), 1) << "each bubble replaced the one before";
}

TEST_F(HUDChatTest, TheTextSetFromOutsideIsBuiltOnTheNextFrame) {
    chat->text = "hello";
    chat->Update();
    EXPECT_FALSE(chat->lastItem) << "nothing without the flag";
    // The text may be set at any time, but Update builds the bubble only when the flag is up and
    // then clears it, so one request gives one bubble and not a new one in every frame.
    chat->isAdd = true;
    chat->Update();
    EXPECT_FALSE(chat->isAdd);
    ASSERT_TRUE(chat->lastItem);
    EXPECT_EQ(Content().GetChild(0).gameObject().GetComponent<UILabel>()->text, "hello");

    chat->CreatureSceneChat("");  // an empty text keeps the bubble
    EXPECT_TRUE(chat->lastItem);
    // Reuse hides the chat parent, which takes the bubble out of sight along with it.
    chat->Reuse();
    EXPECT_FALSE(chat->m_chatTrans.lock()->activeSelf());
}

}  // namespace
}  // namespace tolvane
