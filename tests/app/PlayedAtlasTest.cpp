#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CNpcTable.h"
#include "tables/CShopTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStatusTable.h"
#include "tables/CTaskTable.h"
#include "ui/ComAtlasLogic.h"
#include "world/Window.h"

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

// The icons the loaded tables name that no atlas of the kinds their windows
// look them up in holds, one a line.
std::string IconsWithoutAtlas(const ComAtlasLogic& atlases) {
    using K = eAtlasShowType;
    std::string missing;
    const auto check = [&](const char* table, const std::string& icon, std::initializer_list<K> kinds) {
        if (icon.empty()) return;
        for (const K kind : kinds)
            if (atlases.GetItemAtlas(icon, kind)) return;
        missing += std::string(table) + " " + icon + "\n";
    };
    for (const auto& row : CItemTable::Instance()->GetList())
        check("Item", row->m_strIconFile, {row->IsHuoBi() ? K::eShowType_Material : K::eShowType_Item});
    for (const auto& row : CSkillTable::Instance()->GetList()) check("Skill", row->m_strSkillIcon, {K::eShowType_Item});
    for (const auto& row : CStatusTable::Instance()->GetList())
        check("Status", row->m_strIconName, {K::eShowType_Item});
    for (const auto& row : CGeniusProTable::Instance()->GetList())
        check("GeniusPro", row->m_strIcon, {K::eShowType_Item});
    for (const auto& row : CHeroTable::Instance()->GetList())
        check("Hero", row->m_strSmallIconName, {K::eShowType_HeroHead});
    for (const auto& row : CMonsterTable::Instance()->GetList())
        check("Monster", row->m_strIcon, {K::eShowType_HeroHead});
    for (const auto& row : CNpcTable::Instance()->GetList()) {
        check("Npc", row->m_strIcon, {K::eShowType_HeroHead});
        check("Npc", row->m_strIcon, {K::eShowType_NPC});
    }
    // A shop row shows a hero's head or an item's icon.
    for (const auto& row : CShopTable::Instance()->GetList())
        check("Shop", row->m_strIconFile, {K::eShowType_HeroHead, K::eShowType_Item});
    // A talk's speaker: a picture, else a head.
    for (const auto& row : CTaskTable::Instance()->GetList())
        if (row->m_strPlayerIcon != "npc")
            check("Task", row->m_strPlayerIcon, {K::eShowType_NPC, K::eShowType_HeroHead});
    return missing;
}

TEST_F(PlayedAtlasTest, EveryIconTheTablesNameIsHeldByAnAtlasOfTheKindItIsShownAs) {
    Play({
        {"every icon in an atlas",
         [] {
             const ComAtlasLogic* atlases = Window<ComAtlasLogic>();
             if (!atlases) return false;
             EXPECT_EQ(IconsWithoutAtlas(*atlases), "");
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
