/*
 * Checks how the atlas window picks an atlas for a sprite name or a number, and how a map texture
 * reaches its widget once the texture pack has loaded. The fixture installs a fetcher that holds
 * requests back and a manager that builds the pack in memory, so each test decides when the pack
 * arrives. A map test indexes the pack, asks for a texture, calls Arrive() and then looks at the
 * widget. The last test fills a single sprite with an item's icon.
 */
#include <gtest/gtest.h>

#include "ItemSlotFixture.h"
#include "platform/AssetBundle.h"
#include "platform/Storage.h"
#include "platform/UITexture.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/TempFolder.h"
#include "ui/UICommon.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// Texture packs carrying a holder of two map textures.
class MapPackManager : public ResourceManager {
public:
    MapPackManager() : ResourceManager(eRT_Tex) {}
    // The same two 4 x 4 textures come back whatever resInfo asks for, so the tests depend on the
    // texture names alone.
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<Resource>(resInfo);
        auto pack = GameObject::Create("CityMapHolder");
        auto& holder = pack->AddComponent<platform::Texture2DHolder>();
        for (const char* name : {"map_town", "map_port"}) {
            auto tex = std::make_shared<platform::Texture2D>(4, 4);
            tex->name = name;
            holder.texs.push_back(tex);
        }
        res->m_LoadedAsset = pack;
        return res;
    }
};

class AtlasTest : public ItemSlotFixture {
protected:
    void SetUp() override {
        ItemSlotFixture::SetUp();
        platform::SetPersistentDataPath(folder.Path());
        fetcher = std::make_shared<HeldFetcher>();
        ResourceFetcher::Install(fetcher);
        ResourceManagerFactory::RegManager(eRT_Tex, std::make_shared<MapPackManager>());
        textureObj = GameObject::Create("MapTexture");
        // The raw pointer is good only while textureObj keeps the object alive.
        texture = &textureObj->AddComponent<platform::UITexture>();
    }
    // Plays a load through in order: an update, completion of the held fetches, a second update
    // and the after-load call. Tests look at the widget only after all four.
    void Arrive() {
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        fetcher->CompleteAll();
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        ResourceManagerFactory::AfterResLoadeAsyc();
    }
    // Indexes the pack in lower case, although the tests look it up as ltm_CityMapHolder. A test
    // that skips this gets the missing-resource log line instead of a request.
    static void IndexPack() { ResInfosResource::AddDependResInfo(MakeEntry(5, "ltm_citymapholder", eRT_Tex)); }

    TempFolder folder{"tolvane-ui-atlas"};
    std::shared_ptr<HeldFetcher> fetcher;
    std::shared_ptr<GameObject> textureObj;
    platform::UITexture* texture = nullptr;
};

TEST_F(AtlasTest, TheFirstAtlasOfTheKindHoldingTheSpriteAnswers) {
    auto second = Atlas("Items2", {"icon_herb", "icon_new"});
    // The leading null shows that an empty place in the list is passed over and does not end the
    // search.
    view->m_Atlas_Item = {nullptr, itemAtlas, second};
    EXPECT_EQ(atlas->GetItemAtlas("icon_herb", eAtlasShowType::eShowType_Item), itemAtlas);
    EXPECT_EQ(atlas->GetItemAtlas("icon_new", eAtlasShowType::eShowType_Item), second);
    EXPECT_EQ(atlas->GetItemAtlas("Icon_herb", eAtlasShowType::eShowType_Item), nullptr) << "names match exactly";
    EXPECT_EQ(atlas->GetItemAtlas("icon_herb", eAtlasShowType::eShowType_Material), nullptr);
    EXPECT_EQ(atlas->GetItemAtlas("icon_herb", eAtlasShowType::eShowType_Monster), nullptr) << "no atlases here";
}

TEST_F(AtlasTest, TheRandomAtlasTakesTheNumberModuloTheCount) {
    for (int32_t n : {0, 1, 7, 100}) EXPECT_EQ(atlas->GetRandAtlas(n, eAtlasShowType::eShowType_Item), itemAtlas);
    auto b = Atlas("B", {});
    auto c = Atlas("C", {});
    view->m_Atlas_HeroHead = {itemAtlas, b, c};
    // With three atlases, 7 % 3 is 1 and picks b, while 9 % 3 is 0 and wraps round to the first.
    EXPECT_EQ(atlas->GetRandAtlas(7, eAtlasShowType::eShowType_HeroHead), b);
    EXPECT_EQ(atlas->GetRandAtlas(9, eAtlasShowType::eShowType_HeroHead), itemAtlas);
    EXPECT_EQ(atlas->GetRandAtlas(7, eAtlasShowType::eShowType_Hero), nullptr) << "only heads, materials and items";
    // An empty list would mean a remainder by zero, so null is expected instead.
    view->m_Atlas_Material.clear();
    EXPECT_EQ(atlas->GetRandAtlas(7, eAtlasShowType::eShowType_Material), nullptr);
}

TEST_F(AtlasTest, AMapTextureAskedBeforeThePackLoadsArrivesWithThePack) {
    IndexPack();
    EXPECT_FALSE(atlas->GetTexAtlas(texture, "map_port"));
    EXPECT_FALSE(atlas->IsHaveMapTexHolder());
    // The wanted name is kept while the pack is on its way and is emptied once it has been
    // applied.
    EXPECT_EQ(atlas->m_strTexName, "map_port");
    Arrive();
    ASSERT_TRUE(atlas->IsHaveMapTexHolder());
    ASSERT_TRUE(texture->mainTexture);
    EXPECT_EQ(texture->mainTexture->name, "map_port");
    EXPECT_EQ(atlas->m_strTexName, "");

    EXPECT_TRUE(atlas->GetTexAtlas(texture, "map_town"));
    EXPECT_EQ(texture->mainTexture->name, "map_town");
    // The result tells that the pack is there, not that the name was found: map_none still returns
    // true.
    EXPECT_TRUE(atlas->GetTexAtlas(texture, "map_none"));
    EXPECT_EQ(texture->mainTexture, nullptr) << "an unknown name clears the texture";
}

TEST_F(AtlasTest, EveryCallBeforeThePackArrivesRequestsItAgainAndTheLastWidgetWins) {
    IndexPack();
    auto otherObj = GameObject::Create("OtherTexture");
    auto& other = otherObj->AddComponent<platform::UITexture>();
    EXPECT_FALSE(atlas->GetTexAtlas(texture, "map_port"));
    EXPECT_FALSE(atlas->GetTexAtlas(&other, "map_town"));
    const auto entry = ResInfosResource::GetResInfo("ltm_CityMapHolder", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(*entry), 2);
    Arrive();
    EXPECT_EQ(texture->mainTexture, nullptr) << "only one request is remembered";
    ASSERT_TRUE(other.mainTexture);
    EXPECT_EQ(other.mainTexture->name, "map_town");
}

TEST_F(AtlasTest, AMissingPackIsLoggedOnEveryCall) {
    for (int i = 0; i < 2; ++i) {
        // Clearing the log in each round proves that the second call logs again, rather than
        // finding the line of the first.
        log.Clear();
        EXPECT_FALSE(atlas->GetTexAtlas(texture, "map_port"));
        EXPECT_TRUE(log.Contains("Texture资源不存在，名字：ltm_CityMapHolder"));
    }
    // Nothing was indexed in this test, so running the load steps brings no holder.
    Arrive();
    EXPECT_FALSE(atlas->IsHaveMapTexHolder());
}

TEST_F(AtlasTest, TheSingleSpriteFillSetsTheAtlasOnlyWhenAsked) {
    auto obj = GameObject::Create("Sprite");
    auto& sprite = obj->AddComponent<platform::UISprite>();
    UICommon::SetUISpriteIcon(&sprite, kSlotOre, "", false);
    EXPECT_EQ(sprite.spriteName, "icon_ore");
    EXPECT_EQ(sprite.atlas, nullptr);
    UICommon::SetUISpriteIcon(&sprite, kSlotOre, "", true);
    EXPECT_EQ(sprite.atlas, itemAtlas);
    // An unknown item id is logged, and the sprite keeps the name of its last icon.
    UICommon::SetUISpriteIcon(&sprite, 4242, "", true);
    EXPECT_TRUE(log.Contains("error itemid : 4242"));
    EXPECT_EQ(sprite.spriteName, "icon_ore");
}

}  // namespace
}  // namespace tolvane::test
