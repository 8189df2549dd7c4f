/*
 * Checks that the atlas window takes its view, with the atlases in it, from a template shipped as
 * an asset bundle. The tests write such a bundle in memory and give its bytes to a test resource
 * manager, then start the main UI, whose window table waits for the template's load to finish.
 * StartWithTemplate() drives that path, after which a test asks the window for atlases or fills an
 * item slot. One test reads the bundle back without the UI, and the last one runs with no template
 * to deliver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/Storage.h"
#include "platform/UIWidgets.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "tables/CItemTable.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/TableText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// The size matters as well as the name: it is compared after the trip through the bundle, and a
// negative one must be refused.
struct SpriteSize {
    const char* name;
    int32_t width;
    int32_t height;
};

// The sprites keep the order given, and a test later reads spriteList by index.
std::shared_ptr<platform::UIAtlas> Atlas(const std::string& name, const std::vector<SpriteSize>& sprites) {
    auto atlas = std::make_shared<platform::UIAtlas>(name);
    for (const SpriteSize& s : sprites)
        atlas->spriteList.push_back({.name = s.name, .width = s.width, .height = s.height});
    return atlas;
}

// The atlas window's template as a package ships it: the window's root,
// named as its sub-window resource, carrying the view with two item atlases
// and one of heads.
std::shared_ptr<GameObject> Template(int32_t nSkillWidth = 48) {
    auto root = GameObject::Create("ui_ComAtlas");
    auto& view = root->AddComponent<ComAtlasUI>();
    // icon_pill is in both item atlases, so a lookup shows which of the two is searched first. The
    // skill sprite's width is a parameter so that a test can write a bad one.
    view.m_Atlas_Item = {Atlas("ItemIcons", {{"icon_ore", 64, 64}, {"icon_pill", 64, 64}}),
                         Atlas("SkillIcons", {{"skill_qf", nSkillWidth, 48}, {"icon_pill", 32, 32}})};
    view.m_Atlas_HeroHead = {Atlas("Heads", {{"h_lin_s", 80, 80}})};
    return root;
}

// Writes the tree out as a finished bundle, so the tests go through the reading code instead of
// sharing the live objects.
std::vector<uint8_t> Bytes(const GameObject& root) { return platform::AssetBundleWriter().AddObject(root).Finish(); }

// UI resources read from the bundle bytes given: each carries the bundle's
// main object (none when the bytes are no bundle).
class BundleBytesManager : public ResourceManager {
public:
    BundleBytesManager() : ResourceManager(eRT_UI) {}
    // Bytes that are no bundle still give a resource, only with no loaded asset in it.
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<Resource>(resInfo);
        if (const auto bundle = platform::AssetBundle::LoadFromMemory(bytes); bundle && bundle->mainAsset())
            res->m_LoadedAsset = bundle->mainAsset()->gameObject;
        return res;
    }
    std::vector<uint8_t> bytes;
};

// The window table made as the start-up makes it, the atlas window's
// template coming from the package's sub-window resource.
class ComAtlasTemplateTest : public UiTest, public WorldQueries {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The view's kind is registered before a test writes or reads a bundle that carries it.
        ComAtlasUI::RegisterBundleKind();
        RegisterWorldTables();
        platform::SetPersistentDataPath(folder.Path());
        fetcher = std::make_shared<HeldFetcher>();
        ResourceFetcher::Install(fetcher);
        // The fixture keeps its own pointer to the manager, so the bytes can be filled in after
        // registration.
        manager = std::make_shared<BundleBytesManager>();
        ResourceManagerFactory::RegManager(eRT_UI, manager);
        ResInfosResource::AddDependResInfo(MakeEntry(107, "ui_comatlas", eRT_UI));
        // Items by column: id 0, name 1, quality rates 3, type 4, icon 15.
        Registered<CItemTable>(TableText(49)
                                   .Row({{0, "101"}, {1, "Ore"}, {3, "2*100"}, {4, "Material"}, {15, "icon_ore"}})
                                   .Row({{0, "102"}, {1, "Relic"}, {3, "2*100"}, {4, "Material"}, {15, "icon_relic"}}));
    }

    // Starts the main UI, delivers the template's bytes and lets the frames
    // run until the window table is made.
    void StartWithTemplate(std::vector<uint8_t> bytes) {
        // The bytes go in before the UI starts, because the manager parses them when the resource
        // is created.
        manager->bytes = std::move(bytes);
        StartUI();
        ASSERT_FALSE(Hub().m_pAllUIDefines) << "the table waits for the atlas window's template";
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        // Exactly one fetch must be waiting, the template's, and the table cannot be made until it
        // completes.
        ASSERT_EQ(fetcher->pending.size(), 1u);
        // The three bytes are just a non-empty answer: the manager does not look at them and
        // parses its own bytes instead.
        fetcher->Complete({1, 2, 3});
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        ResourceManagerFactory::AfterResLoadeAsyc();
        // Ten frames are the limit, so a table that is never made fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 10 && !Hub().m_pAllUIDefines; ++i) driver.Frame();
        ASSERT_TRUE(Hub().m_pAllUIDefines);
    }

    TempFolder folder{"tolvane-ui-atlas-template"};
    std::shared_ptr<HeldFetcher> fetcher;
    std::shared_ptr<BundleBytesManager> manager;
};

TEST_F(ComAtlasTemplateTest, TheWindowsViewIsTheTemplatesWithTheAtlasesItShipped) {
    StartWithTemplate(Bytes(*Template()));
    const ComAtlasLogic* logic = Window<ComAtlasLogic>();
    ASSERT_TRUE(logic);
    ASSERT_TRUE(logic->GetRootObj());
    // The window's root goes by its name without the template's ui_ prefix.
    EXPECT_EQ(logic->GetRootObj()->name, "ComAtlas");
    ASSERT_TRUE(logic->m_ComAtlasUI);
    EXPECT_EQ(logic->m_ComAtlasUI, logic->GetRootObj()->GetComponent<ComAtlasUI>());

    const auto skills = logic->GetItemAtlas("skill_qf", eAtlasShowType::eShowType_Item);
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->name, "SkillIcons");
    // 48 is the width Template() gives by default, so the sprite sizes came through the bundle as
    // well.
    EXPECT_EQ(skills->GetSprite("skill_qf")->width, 48);
    EXPECT_EQ(logic->GetItemAtlas("icon_pill", eAtlasShowType::eShowType_Item)->name, "ItemIcons")
        << "the first atlas holding the name";
    EXPECT_EQ(logic->GetItemAtlas("h_lin_s", eAtlasShowType::eShowType_HeroHead)->name, "Heads");
    EXPECT_EQ(logic->GetItemAtlas("h_lin_s", eAtlasShowType::eShowType_Item), nullptr) << "another kind's";
    EXPECT_EQ(logic->GetItemAtlas("icon_ore", eAtlasShowType::eShowType_Material), nullptr) << "no atlases shipped";
    // Two item atlases were shipped, and 3 % 2 is 1, which picks the second.
    EXPECT_EQ(logic->GetRandAtlas(3, eAtlasShowType::eShowType_Item)->name, "SkillIcons");
}

TEST_F(ComAtlasTemplateTest, AnIconNoShippedAtlasHoldsGetsNoneAndShowsNothing) {
    StartWithTemplate(Bytes(*Template()));
    auto slot = GameObject::Create("Slot");
    // The icon is looked up among the slot's children by name, so this object must carry
    // s_strIcon. The slot has no other parts.
    auto icon = GameObject::Create(UICommon::s_strIcon);
    icon->AddComponent<platform::UISprite>();
    icon->transform().SetParent(&slot->transform());
    auto* sprite = icon->GetComponent<platform::UISprite>();

    // Item 101 first puts ItemIcons on the sprite, which gives the next fill an old atlas to
    // clear.
    UICommon::SetItemBaseIcon(slot.get(), 101, 0, 1, false, false, false, false, false, false, false, false);
    ASSERT_TRUE(sprite->atlas);
    EXPECT_EQ(sprite->atlas->name, "ItemIcons");
    EXPECT_EQ(sprite->spriteName, "icon_ore");

    // The sprite name still changes when no atlas holds it. Only the atlas goes to null, and the
    // icon object stays active.
    UICommon::SetItemBaseIcon(slot.get(), 102, 0, 1, false, false, false, false, false, false, false, false);
    EXPECT_EQ(sprite->spriteName, "icon_relic");
    EXPECT_EQ(sprite->atlas, nullptr) << "the last slot's atlas does not stay";
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(ComAtlasTemplateTest, TheViewComesBackFromItsBundleAndAForgedOneIsRefused) {
    const auto bundle = platform::AssetBundle::LoadFromMemory(Bytes(*Template()));
    ASSERT_TRUE(bundle);
    // The root is reached through the bundle, so the bundle is kept in scope for as long as the
    // view is read.
    const auto& root = bundle->mainAsset()->gameObject;
    ASSERT_TRUE(root);
    const ComAtlasUI* view = root->GetComponent<ComAtlasUI>();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->m_Atlas_Item.size(), 2u);
    EXPECT_EQ(view->m_Atlas_Item[1]->name, "SkillIcons");
    ASSERT_EQ(view->m_Atlas_Item[1]->spriteList.size(), 2u);
    EXPECT_EQ(view->m_Atlas_Item[1]->spriteList[1].name, "icon_pill");
    EXPECT_EQ(view->m_Atlas_Item[1]->spriteList[1].height, 32);
    EXPECT_EQ(view->m_Atlas_HeroHead.size(), 1u);
    EXPECT_TRUE(view->m_Atlas_Material.empty());

    std::string error;
    // A width of -1 can be written but not read back: loading gives null, and the error text names
    // the sprite.
    EXPECT_FALSE(platform::AssetBundle::LoadFromMemory(Bytes(*Template(-1)), &error));
    EXPECT_NE(error.find("negative sprite size of skill_qf"), std::string::npos) << error;
    std::vector<uint8_t> cut = Bytes(*Template());
    // Losing the last 30 bytes leaves a truncated bundle. No error string is passed here, so the
    // null result alone reports the failure.
    cut.resize(cut.size() - 30);
    EXPECT_FALSE(platform::AssetBundle::LoadFromMemory(cut));
}

TEST_F(ComAtlasTemplateTest, ATemplateThatNeverArrivesLeavesTheWindowWithoutAView) {
    StartUI();
    ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
    // Neither the fetcher nor the manager has any bytes to give here, so no template comes out of
    // the load.
    fetcher->Complete({});
    ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
    ResourceManagerFactory::AfterResLoadeAsyc();
    for (int i = 0; i < 10 && !Hub().m_pAllUIDefines; ++i) driver.Frame();
    ASSERT_TRUE(Hub().m_pAllUIDefines) << "the main UI still completes";
    const ComAtlasLogic* logic = Window<ComAtlasLogic>();
    ASSERT_TRUE(logic);
    EXPECT_FALSE(logic->m_ComAtlasUI);
    // Without a view the lookup must answer null instead of following the empty m_ComAtlasUI.
    EXPECT_EQ(logic->GetItemAtlas("icon_ore", eAtlasShowType::eShowType_Item), nullptr);
}

}  // namespace
}  // namespace tolvane::test
