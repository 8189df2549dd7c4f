/*
 * Sets up the item tables, atlases, colours and main role that slot tests draw from, and hands out
 * real item slots cut from the hero detail layout. SetUp builds the shared state in a fixed order:
 * the base UI and tables first, then the atlas window, whose view is filled before its InitData
 * runs. MakeSlot then gives a test a fresh slot with its widgets already looked up, and Item makes
 * bag items to fill it with. The atlases stay reachable through the fixture, so a test can compare
 * an icon's atlas with them or take a sprite away.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "tables/AllTableDefines.h"
#include "tables/CItemTable.h"
#include "tables/CShopTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UILayout.h"
#include "world/Window.h"

namespace tolvane::test {

// Item ids of the slot tests.
enum SlotItem : int32_t {
    kSlotGold = 1,     // currency
    kSlotHerb = 1001,  // material, first quality 2
    kSlotOre = 1002,   // material with a fragment badge, quality 3
    kSlotSword = 300,  // equipment, quality 4
    kSlotArt = 601,    // custom skill
    kSlotBook = 602,   // skill item without an icon of its own
    kSlotFate = 501,   // fate, quality 4
};

// The window table with the atlas window's view filled, the item, skill
// and shop rows, the two count colours and a main role.
class ItemSlotFixture : public UiTest, public WorldQueries {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterWorldTables();
        StartUI();
        LoadTables();
        // The two colours differ in value, so a count label painted with the wrong one fails its
        // comparison.
        const std::string colours =
            "<root><configure id=\"16\" color=\"0,255,0,0\"/><configure id=\"20\" color=\"0,0,255,0\"/></root>";
        CColor_Configure::Instance().LoadXML(&colours);
        role = HoldMainRole();

        atlas = Window<ComAtlasLogic>();
        // A failed assertion here ends SetUp and GoogleTest skips the test body, so no test runs
        // with a null atlas window. TearDown still runs.
        ASSERT_TRUE(atlas);
        atlasRoot = atlas->GetRootObj();
        ASSERT_TRUE(atlasRoot);
        // The component belongs to atlasRoot, and view just borrows it. It has to be filled before
        // InitData is called below.
        view = &atlasRoot->AddComponent<ComAtlasUI>();
        itemAtlas = Atlas("Items", {"icon_herb", "icon_ore", "icon_sword", "skill_602", "icon_fate", "icon_art"});
        // This sprite alone is given a width and height, because the badge test checks that the
        // badge takes over 30 by 20.
        itemAtlas->spriteList.push_back({.name = "badge_frag", .width = 30, .height = 20});
        materialAtlas = Atlas("Materials", {"icon_gold"});
        // The view shares these atlas objects with the fixture, so a sprite erased through
        // itemAtlas is gone for the window's lookups too.
        view->m_Atlas_Item = {itemAtlas};
        view->m_Atlas_Material = {materialAtlas};
        atlas->InitData();
    }
    void TearDown() override {
        // The player handle is reached through the class and not through this object, so it would
        // outlast the test and pass its role on to the next one if it were not cleared.
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    // Items by column: id 0, name 1, quality rates 3, type 4, equip type 9,
    // icon 15, fragment badge 25.
    static void LoadTables() {
        // Column 3 holds quality*rate pairs parted by a bar: "2*100|5*10" has 2 as its first
        // quality, which a fill with quality 0 shows. Row 602 leaves column 15 out on purpose, so
        // its icon has to come from the skill row with the same id.
        Registered<CItemTable>(
            TableText(49)
                .Row({{0, "1"}, {1, "Gold"}, {3, "1*100"}, {4, "Gold"}, {15, "icon_gold"}})
                .Row({{0, "1001"}, {1, "Herb"}, {3, "2*100|5*10"}, {4, "Material"}, {15, "icon_herb"}})
                .Row({{0, "1002"}, {1, "Ore"}, {3, "3*100"}, {4, "Material"}, {15, "icon_ore"}, {25, "badge_frag"}})
                .Row({{0, "300"}, {1, "Sword"}, {3, "4*100"}, {4, "Equip"}, {9, "Weapon"}, {15, "icon_sword"}})
                .Row({{0, "601"}, {1, "CustomArt"}, {3, "1*100"}, {4, "ZCWuXue"}, {15, "icon_art"}})
                .Row({{0, "602"}, {1, "SkillBook"}, {3, "1*100"}, {4, "Skill"}})
                .Row({{0, "501"}, {1, "Fate"}, {3, "4*100"}, {4, "Fate"}, {15, "icon_fate"}}));
        Registered<CSkillTable>(TableText(74).Row({{0, "602"}, {CSkillTable::eSki_SkillIcon, "skill_602"}}));
        Registered<CShopTable>(TableText(16).Row({{0, "7"}, {CShopTable::eSho_IconFile, "icon_herb"}}));
        // The secret shop has a table of its own but is filled through CShopTable's column
        // numbers.
        Registered<CSecretShopTable>(TableText(16).Row({{0, "8"}, {CShopTable::eSho_IconFile, "icon_ore"}}));
    }

    static std::shared_ptr<platform::UIAtlas> Atlas(const std::string& name,
                                                    std::initializer_list<std::string> sprites) {
        auto made = std::make_shared<platform::UIAtlas>(name);
        for (const std::string& sprite : sprites) made->spriteList.push_back({.name = sprite});
        return made;
    }
    static platform::Color Colour(ColorConfigure id) { return CColor_Configure::Instance().getColorex(id); }

    // An item slot of a window's declared layout (the hero detail's weapon
    // slot, which also carries a red dot), the window's tree kept alive with
    // it. Its badge draws from the package's item atlas.
    struct SlotParts {
        std::shared_ptr<platform::GameObject> window;
        std::shared_ptr<platform::GameObject> obj;
        // These pointers are borrowed from children of the slot and stay valid as long as window
        // is held. A pointer is null when its child or component was not found.
        platform::UISprite* icon = nullptr;
        platform::UILabel* count = nullptr;
        platform::UISprite* frame = nullptr;
        platform::UILabel* name = nullptr;
        UIEffectCtrl* effect = nullptr;
        platform::UILabel* level = nullptr;
        platform::UISprite* badge = nullptr;
        platform::UILabel* lock = nullptr;
        platform::GameObject* alert = nullptr;
    };
    // Builds a new window on each call, so two slots in one test share no widgets. Problems are
    // reported with EXPECT because ASSERT cannot be used in a function that returns a value; the
    // caller then gets a partly filled SlotParts.
    SlotParts MakeSlot() {
        SlotParts s;
        s.window = UILayouts::Build("HeroDetail");
        platform::GameObject* slot = nullptr;
        // The walk goes on after a hit, so the null check is what keeps the first match.
        s.window->ForEachInHierarchy([&slot](platform::GameObject& obj) {
            if (!slot && obj.name == "HeroEquip_Weapon") slot = &obj;
        });
        EXPECT_TRUE(slot) << "the hero detail declares no weapon slot";
        if (!slot) return s;
        s.obj = slot->shared_from_this();
        s.icon = Part<platform::UISprite>(s, "Item_Icon");
        s.count = Part<platform::UILabel>(s, "Label_Count");
        s.frame = Part<platform::UISprite>(s, "Item_Quality");
        s.name = Part<platform::UILabel>(s, "Item_name");
        s.effect = Part<UIEffectCtrl>(s, "Texture_Effect");
        s.level = Part<platform::UILabel>(s, "Item_Intensify");
        s.badge = Part<platform::UISprite>(s, "Item_SuiPianIcon");
        if (s.badge) s.badge->atlas = itemAtlas;
        s.lock = Part<platform::UILabel>(s, "Label_Lock");
        // The red dot is kept as a bare object, since tests switch it on and off and need no
        // widget from it.
        if (platform::Transform* alert = s.obj->transform().Find("tishi")) s.alert = &alert->gameObject();
        EXPECT_TRUE(s.icon && s.count && s.frame && s.name && s.effect && s.level && s.badge && s.lock && s.alert)
            << "the declared slot lacks a part";
        return s;
    }
    template <class T>
    static T* Part(SlotParts& s, const char* name) {
        // A missing child and a child without a T both give null, which MakeSlot reports in one
        // check.
        platform::Transform* child = s.obj->transform().Find(name);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
    // Reads the object's own switch. A hidden parent does not change the answer.
    static bool Shown(const platform::Component* widget) { return widget->gameObject().activeSelf(); }

    static std::shared_ptr<CCharItem> Item(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(nQuality);
        item->nOnlyInt(lOnlyID);
        return item;
    }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<platform::GameObject> atlasRoot;
    ComAtlasUI* view = nullptr;
    std::shared_ptr<platform::UIAtlas> itemAtlas;
    std::shared_ptr<platform::UIAtlas> materialAtlas;
    ComAtlasLogic* atlas = nullptr;
};

}  // namespace tolvane::test
