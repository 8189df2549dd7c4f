/*
 * Checks the hero cell widgets by feeding them units and reading back the sprite names, label
 * texts and active flags of named child objects. SetUp fills the hero, string and colour tables
 * that the expected pictures and texts come from. A test then takes a cell out of a declared
 * window, or builds one by hand, adds the component under test, calls Awake and passes it units or
 * ids. One component often goes through several calls in a row, so a check can depend on what the
 * call before it left in the cell. Children are found by name, so names in the checks have to
 * agree with the layouts.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HeroTestKit.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/hero/HeroIconCtrl.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "features/hero/HeroInfoCtrl.h"
#include "features/hero/HeroStarCtrl.h"
#include "frame/GameModules.h"
#include "platform/UIWidgets.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "tables/CStringTable.h"
#include "testsupport/SparseTableText.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

// Picks the widget Cell puts on a child. Object adds none, which suits a child that only groups
// others, as HeroHead does for the older cell.
enum class Kind { Sprite, Label, Toggle, Object };

// A cell object with the named children, each carrying its widget.
std::shared_ptr<platform::GameObject> Cell(const std::vector<std::pair<std::string, Kind>>& children) {
    auto cell = platform::GameObject::Create("Cell");
    for (const auto& [name, kind] : children) {
        auto child = platform::GameObject::Create(name);
        switch (kind) {
            case Kind::Sprite: child->AddComponent<platform::UISprite>(); break;
            case Kind::Label: child->AddComponent<platform::UILabel>(); break;
            case Kind::Toggle: child->AddComponent<platform::UIToggle>(); break;
            case Kind::Object: break;
        }
        // The local handle ends with this pass, so the hierarchy is what holds the child from here
        // on, and it is what At searches.
        child->transform().SetParent(&cell->transform());
    }
    return cell;
}

// Throws when the child is missing, so a wrong name ends the test with that name in the message
// instead of a null dereference. The returned reference is good only while the object it belongs
// to lives.
platform::GameObject& At(const std::shared_ptr<platform::GameObject>& cell, const char* name) {
    platform::Transform* child = cell->transform().Find(name);
    if (!child) throw std::runtime_error(std::string("no child ") + name);
    return child->gameObject();
}
// A missing child throws in At, but the widget pointer is not checked, so the named child has to
// carry a UISprite. TextOf has the same condition for UILabel.
std::string SpriteOf(const std::shared_ptr<platform::GameObject>& cell, const char* name) {
    return At(cell, name).GetComponent<platform::UISprite>()->spriteName;
}
std::string TextOf(const std::shared_ptr<platform::GameObject>& cell, const char* name) {
    return At(cell, name).GetComponent<platform::UILabel>()->text;
}
// Reads the child's own flag. A child under a hidden parent can still count as shown.
bool Shown(const std::shared_ptr<platform::GameObject>& cell, const char* name) { return At(cell, name).activeSelf(); }

// Hero 12 "Lan" (title 3), hero 13 without a title, hero 20 the row the
// state-rise material shows; hero 99 has no row.
class HeroWidgetsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The manager hands out the table it keeps, so loading into it fills what other users of
        // the same manager read. A failed ASSERT in SetUp also keeps the test body from running.
        auto* heroes = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_NE(heroes, nullptr);
        // The rows are sparse: each names just the columns it fills, out of 48. The icon column
        // holds two names joined by a star, and the cells in these tests show the first, so
        // "head_12*big_12" appears as head_12.
        ASSERT_TRUE(heroes->Load(SparseTableText(48)
                                     .Row({{CHeroTable::eHer_ID, "12"},
                                           {CHeroTable::eHer_Name, "Lan"},
                                           {CHeroTable::eHer_IconFile, "head_12*big_12"},
                                           {CHeroTable::eHer_GoodHeroIndex, "3"}})
                                     .Row({{CHeroTable::eHer_ID, "13"},
                                           {CHeroTable::eHer_Name, "Mo"},
                                           {CHeroTable::eHer_IconFile, "head_13*big_13"}})
                                     .Row({{CHeroTable::eHer_ID, "20"},
                                           {CHeroTable::eHer_Name, "State"},
                                           {CHeroTable::eHer_IconFile, "head_20*big_20"}})
                                     .Bytes(),
                                 TextEncoding::UTF8, "csv/Test"));
        // This makes a main hero given to InitStateData appear with head_20, whatever hero row the
        // unit itself has.
        heroes->m_nStateLvUpHeroID = 20;
        auto* strings =
            dynamic_cast<CStringTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CStringTable::kTableId));
        // Column 2 holds the suffix that follows a state level, so level 3 reads "3阶" in the
        // checks below.
        ASSERT_TRUE(
            strings->Load(SparseTableText(4).Row({{0, "9"}, {2, "阶"}}).Bytes(), TextEncoding::UTF8, "csv/Test"));
        // The two colours have to differ, or the check of the met and unmet label colours could
        // not tell them apart.
        const std::string colours =
            R"(<root><configure id="15" color="0,0,255,0"/><configure id="16" color="0,255,0,0"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        RegisterGameWindows();
    }

    // The cell at that path of the window's declared layout, as the window
    // carries it.
    std::shared_ptr<platform::GameObject> Declared(const std::string& window, const std::string& path) {
        // The window is stored before the search starts, so the raw pointer used for the walk
        // stays valid throughout.
        windows.push_back(UILayouts::Build(window));
        platform::GameObject* at = windows.back().get();
        std::string rest = path;
        // Each pass takes one name off the front of the path and searches the hierarchy of the
        // object found so far, so the path may skip levels in between. A name that is not found
        // leaves a null pointer, which ends the loop and leads to the throw. An empty path gives
        // the window's root.
        while (at && !rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string name = rest.substr(0, slash);
            // The last name has no slash after it. Adding 1 to npos would wrap to 0 and hand back
            // the same name again, so the loop would not end without this case.
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
            platform::GameObject* found = nullptr;
            at->ForEachInHierarchy([&found, &name](platform::GameObject& obj) {
                // The visit is not stopped at a match, so the null check is what keeps the first
                // object when several share a name.
                if (!found && obj.name == name) found = &obj;
            });
            at = found;
        }
        if (!at) throw std::runtime_error(window + " declares no " + path);
        // The handle shares ownership of the object inside the window. It is not a copy, so
        // changes made through it show in that window.
        return at->shared_from_this();
    }
    // The hero detail's first hero-state material icon.
    std::shared_ptr<platform::GameObject> IconCell() { return Declared("HeroDetail", "Icon_HeroStateMaterial1"); }
    // Index 0 stands for Star1 and index 8 for Star9. The lookups are not checked for null, so the
    // cell needs all nine stars, each with a toggle.
    static std::vector<bool> Stars(const std::shared_ptr<platform::GameObject>& cell) {
        std::vector<bool> on;
        platform::GameObject& grid = At(cell, "Grid_Star");
        for (int k = 1; k <= 9; ++k)
            on.push_back(grid.transform()
                             .Find("Star" + std::to_string(k))
                             ->gameObject()
                             .GetComponent<platform::UIToggle>()
                             ->value);
        return on;
    }
    // Awake is called here so that the icon is ready before its first use. Call this once per
    // cell, since each call adds a component.
    static HeroIconCtrl& Icon(const std::shared_ptr<platform::GameObject>& cell) {
        HeroIconCtrl& icon = cell->AddComponent<HeroIconCtrl>();
        icon.Awake();
        return icon;
    }
    // The first id names the unit and the second its row in the hero table: Hero(5, 12, 3) is unit
    // 5, drawn from row 12 with quality 3 and level 7. The state level is left as Unit gives it.
    std::shared_ptr<CHero> Hero(int64_t lOnlyID, int32_t nHeroID, int32_t nQuality, int32_t nLevel = 7) {
        auto hero = Unit(lOnlyID, eHS_Normal, nLevel);
        hero->ID(nHeroID);
        hero->SetQuality(nQuality);
        return hero;
    }

    // Holds the built windows for the length of the test. Without it the window around a cell
    // would lose this owner as soon as Declared returned.
    std::vector<std::shared_ptr<platform::GameObject>> windows;
};

// One icon takes three counts in turn: 3 lights the first three stars, 12 stops at the nine there
// are, and 0 has to put out those lit before.
TEST_F(HeroWidgetsTest, TheStarRowLightsAsManyStarsAsItCanShow) {
    auto cell = IconCell();
    HeroIconCtrl& icon = Icon(cell);
    const std::vector<bool> none(9, false);
    const std::vector<bool> all(9, true);
    std::vector<bool> three(9, false);
    three[0] = three[1] = three[2] = true;
    icon.SetStar(3);
    EXPECT_EQ(Stars(cell), three);
    icon.SetStar(12);
    EXPECT_EQ(Stars(cell), all);
    icon.SetStar(0);
    EXPECT_EQ(Stars(cell), none);
}

TEST_F(HeroWidgetsTest, AHeroIconShowsTheUnitAndKeepsThePictureWhenGivenNone) {
    auto cell = IconCell();
    HeroIconCtrl& icon = Icon(cell);
    auto lan = Hero(5, 12, 3);
    lan->SetStateLevel(2);
    // The unit's values go straight into names and texts: quality 3 becomes Icon_quality3, state
    // level 2 becomes +2, and the row's title index 3 becomes Good_3.
    icon.InitData(lan.get());
    EXPECT_EQ(icon.GetHeroOnlyID(), 5);
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_12");
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality3");
    EXPECT_EQ(TextOf(cell, "Label_HeroLevel"), "7");
    EXPECT_EQ(TextOf(cell, "Label_HeroStarLevel"), "+2");
    EXPECT_EQ(SpriteOf(cell, "Sprite_Title"), "Good_3");
    EXPECT_TRUE(Shown(cell, "Sprite_Title"));
    EXPECT_FALSE(Shown(cell, "Sprite_suipian"));

    // Null resets the id to 0 but leaves the picture, so an id of 0 does not mean that the cell
    // looks empty. ClearCtrl does the reverse: it hides the picture and keeps the id.
    icon.InitData(nullptr);
    EXPECT_EQ(icon.GetHeroOnlyID(), 0);
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_12") << "the picture stays";

    // This unit has neither a title index nor a raised state level, so the title and the +2 left
    // by the unit before have to disappear.
    auto mo = Hero(6, 13, 1);
    icon.InitData(mo.get());
    EXPECT_FALSE(Shown(cell, "Sprite_Title")) << "no title index";
    EXPECT_EQ(TextOf(cell, "Label_HeroStarLevel"), "");

    // Clearing keeps the id and shows the quality-1 frame.
    icon.ClearCtrl();
    EXPECT_EQ(icon.GetHeroOnlyID(), 6);
    EXPECT_FALSE(Shown(cell, "Sprite_HeroHead"));
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality1");
    EXPECT_TRUE(Shown(cell, "Sprite_HeroHeadQuality"));
}

// ShowEffect takes no quality. It goes by the one remembered from the last InitData, so quality 4
// leaves the glow off and quality 5 turns it on.
TEST_F(HeroWidgetsTest, TheGlowPlaysFromQualityFiveAsTheLastUnitOrItemLeftIt) {
    auto cell = IconCell();
    // A fatal check, because the component is dereferenced further down without another test for
    // null.
    ASSERT_NE(At(cell, "Sprite_Effect").GetComponent<UIEffectCtrl>(), nullptr) << "the glow carries its effect";
    HeroIconCtrl& icon = Icon(cell);
    icon.ShowEffect();
    EXPECT_FALSE(Shown(cell, "Sprite_Effect")) << "quality 1 when nothing was shown";

    auto four = Hero(5, 12, 4);
    auto five = Hero(6, 12, 5);
    icon.InitData(four.get());
    icon.ShowEffect();
    EXPECT_FALSE(Shown(cell, "Sprite_Effect"));
    icon.InitData(five.get());
    icon.ShowEffect();
    EXPECT_TRUE(Shown(cell, "Sprite_Effect"));
    EXPECT_TRUE(At(cell, "Sprite_Effect").GetComponent<UIEffectCtrl>()->IsEnabled());

    // A material slot does not change the quality the glow goes by.
    icon.InitStateNeed(0, 2, 1);
    // This unit has quality 4, so the glow would go out here if the material call replaced the 5
    // remembered from InitData.
    icon.InitStateData(four.get(), 1, 2, false);
    icon.ShowEffect();
    EXPECT_TRUE(Shown(cell, "Sprite_Effect"));
}

// The arguments are unit id, needed quality and needed state level. The same slot is shown with no
// need, then with a need but no unit, then filled.
TEST_F(HeroWidgetsTest, AnEmptyStateSlotTellsWhatItNeeds) {
    auto cell = IconCell();
    HeroIconCtrl& icon = Icon(cell);
    // With nothing needed the frame is still set, to the name for quality 0, while the add mark,
    // state level and star row are hidden.
    icon.InitStateNeed(0, 0, 0);
    EXPECT_FALSE(Shown(cell, "Sprite_Add"));
    EXPECT_FALSE(Shown(cell, "Label_HeroStarLevel"));
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality0");
    EXPECT_FALSE(Shown(cell, "Grid_Star"));

    icon.InitStateNeed(0, 4, 3);
    EXPECT_TRUE(Shown(cell, "Sprite_Add"));
    EXPECT_TRUE(Shown(cell, "Label_HeroStarLevel"));
    EXPECT_EQ(TextOf(cell, "Label_HeroStarLevel"), "3阶");
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality4");

    auto mo = Hero(6, 13, 2, 15);
    mo->SetStateLevel(1);
    // Just the id is passed, and the icon still shows the unit's picture, level 15 and state level
    // 1, so it finds the unit by itself. The unit's own state level takes the place of the needed
    // 3, and the add mark goes.
    icon.InitStateNeed(6, 4, 3);
    EXPECT_TRUE(Shown(cell, "Sprite_HeroHead"));
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_13");
    EXPECT_EQ(TextOf(cell, "Label_HeroLevel"), "15");
    EXPECT_EQ(TextOf(cell, "Label_HeroStarLevel"), "1阶");
    EXPECT_FALSE(Shown(cell, "Sprite_Add"));
    EXPECT_TRUE(Shown(cell, "Grid_Star"));
}

TEST_F(HeroWidgetsTest, StateMaterialShowsHadAgainstNeededAndTheMainHeroAsTheStateRow) {
    auto cell = IconCell();
    HeroIconCtrl& icon = Icon(cell);
    auto main = Hero(5, 12, 2);
    main->IsMainHero(true);
    // The counts 1 and 3 are written over the level label as "1/3", in the colour for a need not
    // met. The unit has row 12 and quality 2, but being the main hero it is drawn with row 20 and
    // the quality 6 frame.
    icon.InitStateData(main.get(), 1, 3, false);
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_20");
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality6");
    EXPECT_EQ(TextOf(cell, "Label_HeroLevel"), "1/3");
    const auto& colours = CColor_Configure::Instance();
    // With equal colours the checks below would pass whichever one the icon used.
    ASSERT_NE(colours.getColorex(CC_NotMeet_Color), colours.getColorex(CC_Meet_Color));
    EXPECT_EQ(At(cell, "Label_HeroLevel").GetComponent<platform::UILabel>()->color,
              colours.getColorex(CC_NotMeet_Color));

    auto mo = Hero(6, 13, 2);
    // Having exactly the needed number, 3 of 3, counts as met. An ordinary unit keeps its own
    // picture and quality.
    icon.InitStateData(mo.get(), 3, 3, false);
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_13");
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality2");
    EXPECT_EQ(At(cell, "Label_HeroLevel").GetComponent<platform::UILabel>()->color, colours.getColorex(CC_Meet_Color));
}

TEST_F(HeroWidgetsTest, AHeadFrameShowsHeroesAndMonstersAndKeepsItsPictureForAnUnknownRow) {
    // The star-up window's head frame.
    auto cell = Declared("HeroUpStarLv", "Icon_HeroHead");
    HeroHeadCtrl& head = cell->AddComponent<HeroHeadCtrl>();
    head.Awake();
    auto lan = Hero(5, 12, 3);
    head.InitHeroHead(lan.get());
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_12");
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality3");

    auto stranger = Hero(6, 99, 4);
    head.InitHeroHead(stranger.get());
    // Both forms, by unit and by hero id, meet a missing row. Neither the picture nor the frame
    // changes, so qualities 4 and 5 do not show and the frame stays at 3.
    head.InitHeroHead(99, 5);
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_12") << "no hero row: the picture stays";
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHeadQuality"), "Icon_quality3");

    // With the last argument false the head is drawn, but picture and frame are tinted black.
    head.InitHeroHeadEx(13, 2, false);
    EXPECT_EQ(head.GetHeroID(), 13);
    EXPECT_EQ(SpriteOf(cell, "Sprite_HeroHead"), "head_13");
    const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(At(cell, "Sprite_HeroHead").GetComponent<platform::UISprite>()->color, black);
    EXPECT_EQ(At(cell, "Sprite_HeroHeadQuality").GetComponent<platform::UISprite>()->color, black);

    // This form stores the id even when the row is unknown, so GetHeroID can name a hero whose
    // picture is hidden.
    head.InitHeroHeadEx(99, 2, true);
    EXPECT_EQ(head.GetHeroID(), 99);
    EXPECT_FALSE(Shown(cell, "Sprite_HeroHead")) << "an unknown row clears the lit form";

    head.InitMonsterHead(404, 2);
    EXPECT_FALSE(Shown(cell, "Sprite_HeroHeadQuality"));
    // The selection mark is switched on while the quality frame is hidden, so it does not depend
    // on a head being shown.
    head.SetSelHero(true);
    EXPECT_TRUE(Shown(cell, "Sprite_SelBg"));
    // A null unit hides the picture here, while the same call on HeroIconCtrl leaves it standing.
    head.InitHeroHead(nullptr);
    EXPECT_FALSE(Shown(cell, "Sprite_HeroHead"));
}

TEST_F(HeroWidgetsTest, TheRosterCellShowsStateLevelMarksAndLocks) {
    // The hero list's cell template, as the list copies it.
    auto cell = Declared("Hero", "HeroInfo");
    HeroInfoBigCtrl& big = cell->AddComponent<HeroInfoBigCtrl>();
    big.Awake();
    auto lan = Hero(5, 12, 3);
    // The second argument sets the selection, which IsSel reports back.
    big.InitHeroData(lan.get(), true);
    EXPECT_EQ(big.GetHeroOnlyID(), 5);
    EXPECT_FALSE(Shown(cell, "Label_HeroStarLevel")) << "state level 0";
    EXPECT_EQ(TextOf(cell, "Label_HeroLevel"), "7");
    EXPECT_FALSE(Shown(cell, "Sprite_BattleState"));
    EXPECT_FALSE(Shown(cell, "tishi")) << "a unit outside the line-up has no badge";
    EXPECT_TRUE(big.IsSel());
    // The reference is kept across the next InitHeroData, so the later lock checks look at the
    // same object after the refill.
    const auto& lock = At(cell, "obj_Lock").transform();
    EXPECT_FALSE(lock.Find("Sprite_Lock")->gameObject().activeSelf());
    EXPECT_TRUE(lock.Find("Sprite_UnLock")->gameObject().activeSelf());

    // The same unit is changed in place and given to the cell again. Fighting and dead are
    // separate marks, so both show at once.
    lan->SetStateLevel(3);
    lan->State(eHS_Fight);
    lan->Die(true);
    lan->IsLock(true);
    big.InitHeroData(lan.get(), false);
    EXPECT_EQ(TextOf(cell, "Label_HeroStarLevel"), "3阶");
    EXPECT_TRUE(Shown(cell, "Sprite_BattleState")) << "dead but still in the line-up";
    EXPECT_TRUE(Shown(cell, "Sprite_DeadState"));
    EXPECT_FALSE(big.IsSel());
    EXPECT_TRUE(lock.Find("Sprite_Lock")->gameObject().activeSelf());

    // A unit without a hero row clears the cell but keeps its id.
    auto stranger = Hero(6, 99, 2);
    // The level label falls back to 0 while the id becomes 6. The null unit after it is what
    // resets the id to 0.
    big.InitHeroData(stranger.get(), false);
    EXPECT_EQ(big.GetHeroOnlyID(), 6);
    EXPECT_FALSE(Shown(cell, "Sprite_HeroHead"));
    EXPECT_EQ(TextOf(cell, "Label_HeroLevel"), "0");
    big.InitHeroData(nullptr, false);
    EXPECT_EQ(big.GetHeroOnlyID(), 0);
}

// No window carries the older cell any more; it is built here as its
// component reads it.
TEST_F(HeroWidgetsTest, TheOlderCellColoursItsPlateByQualityAndGrowsWhenSelected) {
    // Loaded on top of the colours from SetUp. The plate is expected in colour 21 for the quality
    // 3 unit and in colour 19 after ClearData.
    const std::string colours =
        R"(<root><configure id="21" color="0,10,20,30"/><configure id="19" color="0,40,50,60"/></root>)";
    CColor_Configure::Instance().LoadXML(&colours);
    auto cell = Cell({{"HeroHead", Kind::Object},
                      {"Sprite_HeroBg", Kind::Sprite},
                      {"Label_HeroLevel", Kind::Label},
                      {"Sprite_LevelBg", Kind::Sprite},
                      {"Label_HeroStateLevel", Kind::Label},
                      {"Sprite_SelBg", Kind::Sprite},
                      {"Sprite_ExpState", Kind::Sprite}});
    // These two belong under HeroHead, and Cell hangs its children directly on the cell, so they
    // are added by hand.
    for (const char* part : {"Sprite_HeroHead", "Sprite_HeroHeadQuality"}) {
        auto child = platform::GameObject::Create(part);
        child->AddComponent<platform::UISprite>();
        child->transform().SetParent(&At(cell, "HeroHead").transform());
    }
    HeroInfoCtrl& info = cell->AddComponent<HeroInfoCtrl>();
    info.Awake();
    auto lan = Hero(5, 12, 3);
    // Selecting goes with a scale of 1.1 on the whole cell, and SetCurSelect(false) has to bring
    // it back to exactly 1. The level text carries the prefix Lv, which the roster cell leaves
    // out.
    info.InitHeroData(lan.get(), true);
    EXPECT_EQ(TextOf(cell, "Label_HeroLevel"), "Lv7");
    const auto& palette = CColor_Configure::Instance();
    EXPECT_EQ(At(cell, "Sprite_LevelBg").GetComponent<platform::UISprite>()->color,
              palette.getColorex(static_cast<ColorConfigure>(21)));
    EXPECT_EQ(cell->transform().localScale, (platform::Vector3{1.1f, 1.1f, 1.1f}));
    EXPECT_TRUE(info.IsSel());
    EXPECT_EQ(At(cell, "HeroHead")
                  .transform()
                  .Find("Sprite_HeroHead")
                  ->gameObject()
                  .GetComponent<platform::UISprite>()
                  ->spriteName,
              "head_12");
    EXPECT_FALSE(Shown(cell, "Sprite_ExpState"));

    info.SetCurSelect(false);
    EXPECT_EQ(cell->transform().localScale, (platform::Vector3{1.0f, 1.0f, 1.0f}));
    info.ClearData(true);
    EXPECT_EQ(info.GetHeroOnlyID(), 0);
    EXPECT_EQ(At(cell, "Sprite_LevelBg").GetComponent<platform::UISprite>()->color,
              palette.getColorex(static_cast<ColorConfigure>(19)));
    // The object handed out as the button is the background sprite, not the cell itself.
    EXPECT_EQ(info.GetHeroInfoBtnObj()->name, "Sprite_HeroBg");
}

}  // namespace
}  // namespace tolvane::test
