#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The client's windows draw their icons from the shared atlases the atlas
// window's template ships in the sample package.
class PlayedAtlasTest : public PlayedTourTest {
protected:
    // A step done once the sprite at the path shows a sprite name; then the
    // sprite's atlas must be the one named, holding that name at that size.
    Step IconFrom(const std::string& path, const std::string& strSprite, const std::string& strAtlas, int32_t nSize) {
        return {path + " drawn from " + strAtlas, [this, path, strSprite, strAtlas, nSize] {
                    const auto obj = driver.Find(path);
                    const auto* sprite = obj ? obj->GetComponent<platform::UISprite>() : nullptr;
                    if (!sprite || !obj->activeInHierarchy() || sprite->spriteName.empty()) return false;
                    EXPECT_EQ(sprite->spriteName, strSprite) << path;
                    if (!sprite->atlas) {
                        ADD_FAILURE() << path << " has no atlas";
                        return true;
                    }
                    EXPECT_EQ(sprite->atlas->name, strAtlas) << path;
                    const platform::UISpriteData* data = sprite->atlas->GetSprite(sprite->spriteName);
                    if (!data) {
                        ADD_FAILURE() << sprite->atlas->name << " lacks " << sprite->spriteName;
                        return true;
                    }
                    EXPECT_EQ(data->width, nSize);
                    EXPECT_EQ(data->height, nSize);
                    return true;
                }};
    }
};

int64_t BagCount(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetItemCount(nItemID) : -1;
}

TEST_F(PlayedAtlasTest, TheBagsStackShowsItsItemIconFromTheItemAtlas) {
    const std::string kBagCell = "Store/" + std::to_string(Script::kBagItemOnlyID);
    Play({
        {"the stack in the bag", [] { return BagCount(Script::kBagItem) == Script::kBagItemCount; }},
        Click("MainProbe/Button_Pack"),
        Shown("Store"),
        {"the stack's cell", [this, kBagCell] { return driver.IsActive(kBagCell); }},
        // 玄铁's icon (Item.csv IconFile).
        IconFrom(kBagCell + "/Item_Icon", "icon_darkiron", "ItemIcons", 64),
    });
}

TEST_F(PlayedAtlasTest, TheHeroListShowsTheHerosHeadFromTheHeadAtlas) {
    const std::string kHeroCell = "Hero/" + std::to_string(Script::kHeroOnlyID);
    Play({
        Click("MainProbe/Button_Hero"),
        Shown("Hero"),
        {"the hero's cell", [this, kHeroCell] { return driver.IsActive(kHeroCell); }},
        // 林远's head (the first name of Hero.csv IconFile).
        IconFrom(kHeroCell + "/Sprite_HeroHead", "h_lin_s", "Heads", 80),
    });
}

}  // namespace
}  // namespace tolvane::test
