/*
 * Checks how the main UI changes between its normal and its alternate look. The fixture builds a
 * small UI under one root, gives the Skin component pairs of old and new assets and lists of
 * objects, and calls Awake once everything is in place. Tests then switch through ChangeSkin or
 * through the callbacks held by GameLaunch, LogicCommon and GameMain, and read the result from the
 * sprites, labels and objects, or from the switch lines in the log. A derived fixture adds terrain
 * for the map-change callback, and the loading screen's own skin is tested alone at the end.
 */
#include "frame/Skin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "LaunchPackage.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CsvManager.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "scene/SoundManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CSoundTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// The main UI with the skin on it: one sprite on the old atlas, one label in
// the old font, an extra object of the alternate skin and a listed menu.
class SkinTest : public test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        test::MakeWindowTable();
        oldAtlas = std::make_shared<platform::UIAtlas>("Common");
        // The two atlases overlap only in "btn": "bg" exists just in the old one and "only_new"
        // just in the new one. The eight numbers after "btn" are given only in the old atlas, so
        // finding them in the new one later shows that the switch copied them over.
        oldAtlas->spriteList = {{"btn", 4, 5, 6, 7, 1, 2, 3, 4}, {"bg", 1, 1, 1, 1, 0, 0, 0, 0}};
        newAtlas = std::make_shared<platform::UIAtlas>("CommonSkin");
        newAtlas->spriteList = {{"btn"}, {"only_new"}};
        oldFont = std::make_shared<platform::UIFont>("Song");
        newFont = std::make_shared<platform::UIFont>("Kai");

        ui = platform::GameObject::Create(Skin::kMainUIName);
        skin = &ui->AddComponent<Skin>();
        skin->Atlas = {Skin::AtlasSprite{oldAtlas, newAtlas}};
        skin->fonts = Skin::FontsRecord{oldFont, newFont};
        skin->UIColorTint = platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
        auto button = Child("Btn");
        sprite = &button->AddComponent<platform::UISprite>();
        sprite->atlas = oldAtlas;
        sprite->spriteName = "btn";
        auto hidden = Child("Hidden");
        // An inactive object is included so that the search for sprites is also run over hidden
        // parts of the UI.
        hidden->SetActive(false);
        hiddenSprite = &hidden->AddComponent<platform::UISprite>();
        hiddenSprite->atlas = oldAtlas;
        hiddenSprite->spriteName = "bg";  // the new atlas has no "bg": it stays
        label = &Child("Label")->AddComponent<platform::UILabel>();
        label->font = oldFont;
        fake = Child("FakeOnly");
        skin->FakeUI = {fake};
        menu = Child("Menu_Shop");
        // Open = false marks the menu as one to be hidden while the alternate skin is on.
        Skin::MenuHide listed;
        listed.Open = false;
        listed.go = menu;
        skin->HideMenus = {listed};
        platform::SceneObjects::Add(ui);
        // Called by hand, and last, so that the component finds its assets, its lists and the
        // whole tree of children, with the root already among the scene objects.
        skin->Awake();
    }
    void TearDown() override {
        // The root leaves the scene list while the pointer is still valid and is released after
        // that. The raw pointers to the skin, the sprites and the label are dead from then on,
        // until SetUp assigns them again.
        platform::SceneObjects::Remove(ui.get());
        ui.reset();
        FrameFixture::TearDown();
    }
    std::shared_ptr<platform::GameObject> Child(const std::string& name) {
        auto child = platform::GameObject::Create(name);
        child->transform().SetParent(&ui->transform());
        return child;
    }
    // Counts log lines that equal "===New" or "===Old" exactly, one for each switch that was
    // carried out. This shows whether a call did its work even when the look is the same
    // afterwards.
    int Switches(const char* which) const {
        int n = 0;
        for (const auto& line : log.Texts())
            if (line == std::string("===") + which) ++n;
        return n;
    }

    std::shared_ptr<platform::UIAtlas> oldAtlas, newAtlas;
    std::shared_ptr<platform::UIFont> oldFont, newFont;
    std::shared_ptr<platform::GameObject> ui, fake, menu;
    Skin* skin = nullptr;
    platform::UISprite* sprite = nullptr;
    platform::UISprite* hiddenSprite = nullptr;
    platform::UILabel* label = nullptr;
};

TEST_F(SkinTest, TheAlternateSkinSwapsAtlasFontTintAndMenusAndTheNormalOneRestoresThem) {
    GameLaunch::GetInstance().m_CallbackSkin();  // the main UI is complete
    EXPECT_FALSE(fake->activeSelf()) << "the extra objects start hidden";
    skin->ChangeSkin(true);
    EXPECT_TRUE(skin->ChangedSkin);
    EXPECT_EQ(sprite->atlas, newAtlas);
    EXPECT_EQ(hiddenSprite->atlas, oldAtlas) << "no such entry in the new atlas";
    // Borders come first and paddings second, each as left, bottom, right, top. The new entry had
    // no numbers of its own, so 4, 5, 6, 7 and 1, 2, 3, 4 must come from the old "btn".
    const platform::UISpriteData& btn = *newAtlas->GetSprite("btn");
    EXPECT_EQ(std::vector<int32_t>({btn.borderLeft, btn.borderBottom, btn.borderRight, btn.borderTop, btn.paddingLeft,
                                    btn.paddingBottom, btn.paddingRight, btn.paddingTop}),
              std::vector<int32_t>({4, 5, 6, 7, 1, 2, 3, 4}));
    EXPECT_EQ(label->font, newFont);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.5f);
    EXPECT_TRUE(fake->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(Switches("New"), 1);

    skin->ChangeSkin(false);
    EXPECT_EQ(sprite->atlas, oldAtlas);
    EXPECT_EQ(label->font, oldFont);
    // The tint is taken back to plain white, not left at 0.5.
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
    EXPECT_FALSE(fake->activeSelf());
    EXPECT_TRUE(menu->activeSelf()) << "the remembered visibility";
    EXPECT_EQ(Switches("Old"), 1);
}

TEST_F(SkinTest, WithIgnoreSkinNeitherInitNorTheCommonLogicApplyIt) {
    Skin::bIgnoreSkin = true;
    // The server mode is on as well. Alone it would make the callback apply the skin, as the next
    // test shows, so the unchanged result is due to the ignore switch.
    CommonDefine::m_bComCore = true;
    GameLaunch::GetInstance().m_CallbackSkin();
    EXPECT_FALSE(skin->ChangedSkin);
    ASSERT_TRUE(LogicCommon::Instance().m_CallbackComCore);
    LogicCommon::Instance().m_CallbackComCore(true);
    EXPECT_FALSE(skin->ChangedSkin);
    EXPECT_EQ(sprite->atlas, oldAtlas);
    EXPECT_EQ(Switches("New"), 0);
}

TEST_F(SkinTest, InitAppliesTheServerModeOrOnlyTheAtlasSwitch) {
    CommonDefine::m_bComCore = true;
    GameLaunch::GetInstance().m_CallbackSkin();
    EXPECT_TRUE(skin->ChangedSkin);

    // The first half leaves the alternate skin on, so the second half needs a newly built UI. The
    // extra pair keeps the calls balanced, because the framework runs its own TearDown at the end.
    TearDown();
    SetUp();
    LogicCommon::m_bAlwaysSkinAtlas = true;
    GameLaunch::GetInstance().m_CallbackSkin();
    EXPECT_FALSE(skin->ChangedSkin);
    EXPECT_EQ(sprite->atlas, newAtlas) << "the atlases alone";
    // The font shows the difference between the two modes: a full switch would have changed it
    // too.
    EXPECT_EQ(label->font, oldFont);
}

TEST_F(SkinTest, ASecondSwitchOnDoesNothingUnlessAlwaysFake) {
    skin->ChangeSkin(true);
    skin->ChangeSkin(true);
    // The count stays at 1, so the repeated call returned without applying the skin again.
    EXPECT_EQ(Switches("New"), 1);
    Skin::bAlwaysFake = true;
    skin->ChangeSkin(true);
    // With always fake on, the same call is carried out again and the count goes from 1 to 2.
    EXPECT_EQ(Switches("New"), 2);
    skin->ChangeSkin(false);
    EXPECT_TRUE(skin->ChangedSkin) << "always fake keeps the alternate skin";
}

TEST_F(SkinTest, TheSkinsMusicReplacesTheBackgroundMusicAndTheNormalSkinRestoresItsSwitch) {
    SoundManager& sounds = SoundManager::GetInstance();
    sounds.IsCloseBgMusic(false);
    // Init has to run while the music is still open, since the state it remembers is what the
    // normal skin restores.
    skin->Init();  // remembers the open background music
    AllTableDefines::RegisteAllTables();
    test::LoadIntoRegistered<CSoundTable>(
        test::TableText(4).Row({{CSoundTable::eSou_id, "5"}, {CSoundTable::eSou_ResourceID, "77"}}));
    skin->m_music.CloseMusic = true;
    skin->m_music.sound = 5;
    skin->ChangeSkin(true);
    EXPECT_TRUE(sounds.IsCloseBgMusic());
    EXPECT_TRUE(sounds.IsCloseSoundEffect());
    EXPECT_EQ(LogicCommon::m_skinBgMusic, 5);
    EXPECT_EQ(SoundManager::m_iSkinBgMusicID, 77);
    skin->ChangeSkin(false);
    EXPECT_FALSE(sounds.IsCloseBgMusic()) << "the background music as it was";
    // Only the background music comes back; the sound effects stay closed after the return to the
    // normal skin.
    EXPECT_TRUE(sounds.IsCloseSoundEffect());
    // The skin's music id is static, so it is reset here and does not reach later tests.
    SoundManager::ResetSkinMusic();
}

TEST_F(SkinTest, ASpriteMadeAfterTheSwitchFollowsTheCurrentSkin) {
    GameLaunch::GetInstance().m_CallbackSkin();
    skin->ChangeSkin(true);
    // This sprite belongs to no UI tree, so a walk over the main UI cannot reach it. Only the
    // callback can change its atlas.
    platform::UISprite made;
    made.atlas = oldAtlas;
    LogicCommon::Instance().m_CallbackUpdateSpriteAtlas(made);
    EXPECT_EQ(made.atlas, newAtlas);
    skin->ChangeSkin(false);
    platform::UISprite later;
    // The other direction: the sprite arrives with the new atlas while the normal skin is on and
    // is given the old one.
    later.atlas = newAtlas;
    LogicCommon::Instance().m_CallbackUpdateSpriteAtlas(later);
    EXPECT_EQ(later.atlas, oldAtlas);
}

TEST_F(SkinTest, AMainMenuThatStaysOpenOnlyHidesItsListedModelsAndTitles) {
    auto entry = Child("Menu_Hero");
    auto model = platform::GameObject::Create("mdl_hero_a");
    model->AddComponent<platform::SkinnedMeshRenderer>();
    model->transform().SetParent(&entry->transform());
    // The title is found below the menu entry and has a label on it, with the name that the skin
    // looks for. It is hidden with the model while the entry itself stays visible.
    auto title = platform::GameObject::Create("Label_BtnTitle");
    title->AddComponent<platform::UILabel>();
    title->transform().SetParent(&entry->transform());
    Skin::MainMenu open;
    open.go = entry;
    skin->MainMenus = {open};
    Skin::ModelPair pair;
    // Only the original model exists here, so the test covers hiding it and showing it again, not
    // the appearance of the replacement.
    pair.OrigModelName = "mdl_hero_a";
    pair.NewModelName = "mdl_hero_b";
    skin->ModelPairs = {pair};

    skin->ChangeSkin(true);
    EXPECT_TRUE(entry->activeSelf());
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(title->activeSelf());
    skin->ChangeSkin(false);
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(SkinTest, ServerVisibilityBecomesTheNormalOneAndTheSkinKeepsItsOwn) {
    GameLaunch::GetInstance().m_CallbackSkin();
    skin->ChangeSkin(true);
    // The new visibility must be stored and not applied at once: the menu is listed as hidden, so
    // it may only show after the return to the normal skin.
    skin->SyncObjectVisible(menu, true);
    EXPECT_FALSE(menu->activeSelf()) << "hidden while the alternate skin is on";
    skin->ChangeSkin(false);
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(SkinTest, TheExplorationButtonsAndTheBigMinimapHideInTheAlternateSkin) {
    // The windows as the UI template builds them.
    GameLogicManager::GetInstance().m_pAllUIDefines.reset();
    UiDriver driver;
    driver.StartUI();
    const MainProbeUI* probe = Window<MainProbeLogic>()->GetMainProbeUI();
    ASSERT_NE(probe, nullptr);
    // The braces make an initializer list, whose backing array lives as long as `buttons` does, so
    // the loops below can use it after this statement.
    const auto buttons = {probe->GetButton_PackObject(), probe->GetButton_ZhenRongObject(),
                          probe->GetButton_HeroObject()};
    const auto minimap = Window<BigMinimapLogic>()->GetUI()->GetBigMinimapObject();
    ASSERT_NE(minimap, nullptr);
    skin->ChangeSkin(true);
    for (const auto& button : buttons) EXPECT_FALSE(button->activeSelf()) << button->name;
    EXPECT_FALSE(minimap->activeSelf());
    skin->ChangeSkin(false);
    for (const auto& button : buttons) EXPECT_TRUE(button->activeSelf()) << button->name;
    EXPECT_TRUE(minimap->activeSelf());
}

class SkinTerrainTest : public SkinTest {
protected:
    void LoadWorldMaps() {
        AllTableDefines::RegisteAllTables();
        const std::string text = test::LaunchPackage::Sample("csv/WorldMapCfg.csv");
        // The table is loaded from the sample content and not from made-up rows, so the test takes
        // its map ids from the data and does not fix them.
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_WorldMapCfg);
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->Load({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, TextEncoding::UTF8,
                                "csv/WorldMapCfg"));
        ASSERT_TRUE(CWorldMapCfgTable::Instance());
    }
    // The terrain under a parent, with one mesh at (10, 0, 0).
    void MakeTerrain() {
        world = platform::GameObject::Create("World");
        auto terrain = platform::GameObject::Create("terrain");
        terrain->transform().SetParent(&world->transform());
        auto mesh = platform::GameObject::Create("block");
        mesh->AddComponent<platform::MeshRenderer>();
        // With the parents at the origin and the mesh at x = 10, the box centre used below is
        // halfway, at x = 5.
        mesh->transform().position = platform::Vector3{10.0f, 0.0f, 0.0f};
        mesh->transform().SetParent(&terrain->transform());
        platform::SceneObjects::Add(world);
    }
    std::shared_ptr<platform::GameObject> world;
};

TEST_F(SkinTerrainTest, OnlyAFightMapTurnsItsTerrainInTheAlternateSkin) {
    LoadWorldMaps();
    MakeTerrain();
    GameLaunch::GetInstance().m_CallbackSkin();
    skin->ChangeSkin(true);
    const CWorldMapCfgTable& maps = *CWorldMapCfgTable::Instance();
    // Zero means not found yet, and the first row of each kind is kept. The assertions below stop
    // the test if the sample lacks one of the kinds.
    int32_t fightMap = 0, otherMap = 0;
    for (const auto& row : maps.GetList()) {
        if (row->IsFightMap() && fightMap == 0) fightMap = row->m_nMapId;
        if (!row->IsFightMap() && otherMap == 0) otherMap = row->m_nMapId;
    }
    ASSERT_NE(fightMap, 0);
    ASSERT_NE(otherMap, 0);

    // The other map goes first, while the world is still unturned; after the fight map its
    // position and rotation would no longer be the starting ones.
    GameLogicManager::GetInstance().m_nCurMapID = otherMap;
    GameMain::GetInstance().m_CallbackAfterChangeLand();
    EXPECT_FLOAT_EQ(world->transform().position.x, 0.0f);
    EXPECT_FLOAT_EQ(world->transform().rotation.w, 1.0f) << "not a fight map: nothing turns";

    GameLogicManager::GetInstance().m_nCurMapID = fightMap;
    GameMain::GetInstance().m_CallbackAfterChangeLand();
    // Turned 60 degrees about the box centre (5, 0, 0).
    const platform::Vector3 p = world->transform().position;
    // The world starts at the origin, 5 to the left of the centre. Turned by 60 degrees it lies at
    // x = 5 - 5 × 0.5 = 2.5 and 5 × 0.866 = 4.33 away in z. The absolute value accepts either
    // direction of turning.
    EXPECT_NEAR(p.x, 5.0f - 5.0f * std::cos(60.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(std::abs(p.z), 5.0f * std::sin(60.0f * 3.14159265f / 180.0f), 1e-4f);
    // MakeTerrain put the world among the scene objects, and TearDown takes out only the UI root,
    // so it is removed here.
    platform::SceneObjects::Remove(world.get());
}

TEST(LoadingSkinTest, RetexturesAndTintsOnlyWhenUsed) {
    auto screen = platform::GameObject::Create("Loading");
    LoadingSkin& skin = screen->AddComponent<LoadingSkin>();
    auto logo = platform::GameObject::Create("Logo");
    auto& picture = logo->AddComponent<platform::UITexture>();
    logo->transform().SetParent(&screen->transform());
    skin.LogoGo = logo;
    skin.Logo = std::make_shared<platform::Texture2D>();
    skin.UIColorTint = platform::Color{0.2f, 0.3f, 0.4f, 1.0f};
    skin.Start();
    // Start ran with UseSkin still off and the logo prepared, so the empty texture shows that the
    // switch alone holds the change back.
    EXPECT_FALSE(picture.mainTexture);
    skin.UseSkin = true;
    skin.Start();
    EXPECT_EQ(picture.mainTexture, skin.Logo);
    // The three colour channels of the tint differ, so 0.3 in green also shows that they were not
    // mixed up.
    EXPECT_FLOAT_EQ(picture.color.g, 0.3f);
}

}  // namespace
}  // namespace tolvane
