/*
 * Checks what the widgets of the battle line-up window show for units, monsters, items and
 * tournament snapshots. Tests first put game state in place (table rows, units, bag items, a
 * tournament record), then either show the window so that it fills its cells or call a cell
 * controller directly, and last read labels, tints, sprites and models back. That order matters,
 * because the cells take over the state at the moment they are filled and not afterwards. Units,
 * photos, colours and the tournament record live in singletons shared with the code under test.
 * Cases in a loop therefore use fresh only ids, so that no case meets the unit of an earlier one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "HeroBattleFixture.h"
#include "battle/BattleItemInfoCtrl.h"
#include "battle/HeroBattleCommon.h"
#include "battle/HeroBattleUI.h"
#include "battle/HeroHeadInfoCtrl.h"
#include "battle/HeroPosCtrl.h"
#include "battle/HeroPosExCtrl.h"
#include "creatures/CPhotoMonster.h"
#include "features/activities/TournData.h"
#include "platform/Behaviour.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgetTweens.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CString_UITable.h"
#include "ui/UICommon.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane::test {
namespace {

class HeroBattleWidgetsTest : public HeroBattleFixture {
protected:
    // The base set-up runs first; the strings and hero rows loaded afterwards are what the
    // expected texts and models of the tests rest on.
    void SetUp() override {
        HeroBattleFixture::SetUp();
        // String 294 is the level format: a unit at level 10 reads "Lv.10". String 904 is the tip
        // expected when the restore item picker has nothing to list.
        LoadStrings({{294, "Lv.{0}{1}"}, {904, "tip904"}});
        // The last value is the model resource. Heroes 20 and 22 share resource 7 and hero 21 has
        // 8, which the test on keeping and replacing models depends on; changing one of these
        // numbers changes what it proves.
        LoadHeroes({{20, "Swordsman", 7}, {21, "Archer", 8}, {22, "Monk", 7}});
    }
    // Dereferences the cell and its controller without a check, so nPos must name a position cell
    // that already carries a HeroPosExCtrl.
    HeroPosExCtrl& PosCtrl(int32_t nPos) { return *PosCell(nPos)->GetComponent<HeroPosExCtrl>(); }
    // Reads the button's default colour, the one the cells set as their tint; the object must have
    // a UIButton.
    static platform::Color Tint(const platform::GameObject& obj) {
        return obj.GetComponent<platform::UIButton>()->defaultColor;
    }
    // Distinct colours for qualities 1 and 3, so that a tint shows which
    // quality it came from.
    static void LoadQualityColours() {
        // The colour ids of the qualities follow each other, so quality q is found at the id of
        // quality 0 plus q.
        const auto id = [](int32_t q) { return std::to_string(static_cast<int32_t>(CC_CHATCHN_HYPER_QUALITY_0) + q); };
        const std::string xml = "<root><configure id=\"" + id(1) + "\" color=\"0,40,200,40\"/><configure id=\"" +
                                id(3) + "\" color=\"0,160,32,240\"/></root>";
        CColor_Configure::Instance().LoadXML(&xml);
        // With equal colours a cell could take its quality from the wrong source and still pass. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_NE(hero_battle::QualityColor(1), hero_battle::QualityColor(3));
    }
    // The player's tournament record with snapshots of these units.
    static void TournLineUp(const std::vector<SArenaHeroInfo>& snapshots) {
        // Fills the slots from 0 in the order given and leaves the others at their defaults. An
        // empty list still stores a record, so "no snapshot" here means a record without one for
        // the unit. The list must not be longer than sHeroData.
        STournDataServer own;
        for (size_t i = 0; i < snapshots.size(); ++i) own.sHeros.sHeroData[i] = snapshots[i];
        TournData::GetInstance().SetMyTournData(&own);
    }
    // Quality 3 and level 40 are fixed on purpose to differ from the unit's quality 1 and level 10
    // in the tournament tests, so each shown value tells whether it came from the snapshot or from
    // the unit.
    static SArenaHeroInfo Snapshot(int64_t lOnlyID, int32_t nPos, int32_t nHP, int32_t nHPMax = 100) {
        SArenaHeroInfo record;
        record.nOnlyID = lOnlyID;
        record.nHeroID = 20;
        record.nQuality = 3;
        record.nLevel = 40;
        record.nPosition = nPos;
        record.nHP = nHP;
        // Attribute 1 is the maximum the flat cell divides by: nHP 60 with nHPMax 240 gives a bar
        // of 0.25.
        record.EditArrays().vAttr[1] = nHPMax;
        return record;
    }
    // Item 7 is a restore drug, while item 8 has a name and an icon but no type, so the picker has
    // to leave it out. Other ids, such as 55, have no row.
    static void LoadItems() {
        using enum CItemTable::eItemCSV_Enum;
        // The row width comes from the table's own column list, so the rows still fit when a
        // column is added.
        Registered<CItemTable>(TableText(static_cast<int32_t>(CItemTable::Columns().size()))
                                   .Row({{eIte_ID, "7"},
                                         {eIte_Name, "Pill"},
                                         {eIte_Type, "Drug"},
                                         {eIte_ChildType, "Restore"},
                                         {eIte_IconFile, "pill_icon"},
                                         {eIte_Desc, "heals"}})
                                   .Row({{eIte_ID, "8"}, {eIte_Name, "Stone"}, {eIte_IconFile, "stone_icon"}}));
    }
};

TEST_F(HeroBattleWidgetsTest, AnEmptyPositionIsGreyWithoutNameLevelOrModelAndAFilledOneShowsItsHero) {
    Hero(kMain, eHS_Fight, 1);
    // The unit has to be placed before the window is shown, since showing it is what fills the
    // position cells.
    window->SetVisible(true);

    HeroPosExCtrl& empty = PosCtrl(2);
    const float grey = HeroPosExCtrl::kEmptyGrey;
    EXPECT_EQ(Tint(*PosCell(2)), (platform::Color{grey, grey, grey, 1.0f}));
    // The disabled colour has to be grey as well, or the empty cell would change its look as soon
    // as its button is disabled.
    EXPECT_EQ(PosCell(2)->GetComponent<platform::UIButton>()->disabledColor, (platform::Color{grey, grey, grey, 1.0f}));
    EXPECT_TRUE(empty.m_Label_Name->text.empty());
    EXPECT_FALSE(driver.IsActive("HeroBattle/HeroPosInfo2/Label_Level"));
    EXPECT_FALSE(driver.IsActive("HeroBattle/HeroPosInfo2/Sprite_ModelBg"));
    EXPECT_EQ(empty.m_pHeroPhoto, nullptr);

    // The cell beside it is filled by the same call, so this half shows that the grey look belongs
    // to the empty position and not to the whole window.
    HeroPosExCtrl& filled = PosCtrl(1);
    EXPECT_EQ(Tint(*PosCell(1)), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(filled.m_Label_Level->text, "Lv.10");
    EXPECT_TRUE(driver.IsActive("HeroBattle/HeroPosInfo1/Sprite_ModelBg"));
    ASSERT_NE(filled.m_pHeroPhoto, nullptr);
    EXPECT_EQ(filled.m_pHeroPhoto->m_lHeroOnlyID, kMain);
}

// Calls UpdateData directly with units of chosen resources; the window stays out of it, so each
// change of model comes from the call just above the check.
TEST_F(HeroBattleWidgetsTest, APositionKeepsItsModelForTheSameResourceAndReplacesItForAnother) {
    const auto first = Hero(kMain, eHS_Fight, 1, 20);
    // Hero 22 has resource 7 like hero 20, so the step from first to sameRes changes the unit but
    // not the model.
    const auto sameRes = Hero(202, eHS_Normal, 0, 22);
    const auto otherRes = Hero(203, eHS_Normal, 0, 21);
    HeroPosExCtrl& cell = PosCtrl(1);
    cell.UpdateData(1, first, {});
    const auto model = cell.m_pHeroPhoto;
    ASSERT_NE(model, nullptr);
    cell.UpdateData(1, sameRes, {});
    EXPECT_EQ(cell.m_pHeroPhoto, model);
    // The kept model is not left as it was: it takes over the id of the new hero.
    EXPECT_EQ(model->m_nHeroID, 22);
    cell.UpdateData(1, otherRes, {});
    EXPECT_NE(cell.m_pHeroPhoto, model);
    EXPECT_EQ(cell.m_pHeroPhoto->m_nHeroID, 21);
    // A null unit clears the cell. The model has to leave the photo manager too, not just the
    // cell's pointer, or it would stay listed there without a user.
    cell.UpdateData(1, nullptr, {});
    EXPECT_EQ(cell.m_pHeroPhoto, nullptr);
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty()) << "a cleared cell gives its model back";
}

TEST_F(HeroBattleWidgetsTest, ARivalMonsterShowsItsNameInItsQualityColourAndItsLevel) {
    using enum CMonsterTable::eMonsterCSV_Enum;
    Registered<CMonsterTable>(TableText(static_cast<int32_t>(CMonsterTable::Columns().size()))
                                  .Row({{eMon_ID, "310"}, {eMon_Name, "Bandit"}}));
    HeroPosExCtrl& cell = PosCtrl(3);
    // The arguments are position, monster id, quality and level: 2 picks the name's colour and 15
    // becomes "Lv.15".
    cell.UpdateDataMonster(3, 310, 2, 15);
    // The expected text is built with the same colour lookup the cell uses, so it holds whatever
    // colour is configured for quality 2. The closing "[-]" ends the colour markup after the name.
    EXPECT_EQ(cell.m_Label_Name->text,
              CColor_Configure::Instance().getColorString(static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + 2)) +
                  "Bandit[-]");
    EXPECT_EQ(cell.m_Label_Level->text, "Lv.15");
    // Id 999 has no row and the level is 0, both in one call, so the check does not tell which of
    // the two hides the level label.
    cell.UpdateDataMonster(3, 999, 2, 0);
    EXPECT_TRUE(cell.m_Label_Name->text.empty()) << "no row, no name";
    EXPECT_FALSE(cell.m_Label_Level->gameObject().activeSelf());
}

TEST_F(HeroBattleWidgetsTest, APositionShowsOneModelAtATimeAndRemakesAMonsterModelOfAnotherResource) {
    using enum CMonsterTable::eMonsterCSV_Enum;
    // Monsters 310 and 311 share resource 5 and 312 has 6. Going 310, 311, 312 therefore covers a
    // kept model first and a remade one second.
    Registered<CMonsterTable>(TableText(static_cast<int32_t>(CMonsterTable::Columns().size()))
                                  .Row({{eMon_ID, "310"}, {eMon_Name, "Bandit"}, {eMon_ResID, "5"}})
                                  .Row({{eMon_ID, "311"}, {eMon_Name, "Bandit chief"}, {eMon_ResID, "5"}})
                                  .Row({{eMon_ID, "312"}, {eMon_Name, "Wolf"}, {eMon_ResID, "6"}}));
    // Created before the monsters but shown only further down, where a hero takes over a cell that
    // holds a monster model.
    const auto hero = Hero(kMain, eHS_Fight, 3);
    HeroPosExCtrl& cell = PosCtrl(3);
    // A destroyed monster model has given up its copy and its row.
    const auto destroyed = [](const CPhotoMonster& model) {
        return model.GetCopyEntity() == nullptr && model.m_pMonsterPair == nullptr;
    };

    cell.UpdateDataMonster(3, 310, 2, 15);
    // Held beyond the point where the cell drops it, so that the old model can still be asked
    // whether it was destroyed.
    const auto bandit = cell.m_pMonsterPhoto;
    ASSERT_NE(bandit, nullptr);
    EXPECT_FALSE(destroyed(*bandit));
    EXPECT_EQ(bandit->m_nMonsterID, 310);
    EXPECT_TRUE(cell.GetSprite_ModelBgObj()->activeSelf());

    cell.UpdateDataMonster(3, 311, 2, 15);
    EXPECT_EQ(cell.m_pMonsterPhoto, bandit) << "the same resource keeps the model";
    // Keeping the model must still move it to the new monster's id, as with hero models.
    EXPECT_EQ(bandit->m_nMonsterID, 311);

    cell.UpdateDataMonster(3, 312, 2, 15);
    ASSERT_NE(cell.m_pMonsterPhoto, nullptr);
    EXPECT_NE(cell.m_pMonsterPhoto, bandit);
    EXPECT_TRUE(destroyed(*bandit)) << "another resource destroys the old model";
    EXPECT_EQ(cell.m_pMonsterPhoto->MonsterResID(), 6);

    // Held for the same reason as the bandit: it is inspected after UpdateData has taken it out of
    // the cell.
    const auto wolf = cell.m_pMonsterPhoto;
    cell.UpdateData(3, hero, {});
    EXPECT_EQ(cell.m_pMonsterPhoto, nullptr);
    EXPECT_TRUE(destroyed(*wolf)) << "a hero never stands beside a monster model";
    ASSERT_NE(cell.m_pHeroPhoto, nullptr);

    // The way back, from hero to monster. The two kinds of model are released differently: a
    // monster model is destroyed, a hero model has to vanish from GameHeroPhotoMgr.
    cell.UpdateDataMonster(3, 310, 2, 15);
    EXPECT_EQ(cell.m_pHeroPhoto, nullptr);
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty()) << "the hero model goes back to its manager";
    EXPECT_NE(cell.m_pMonsterPhoto, nullptr);
}

TEST_F(HeroBattleWidgetsTest, AnEmptyPositionsSelectionAnimationStaysFrameAfterFrameUntilAHeroIsPlaced) {
    // State normal at position 0 keeps the unit out of the line-up, so position 2 is empty when
    // the window opens.
    const auto hero = Hero(kMain, eHS_Normal, 0);
    window->SetVisible(true);
    HeroPosExCtrl& cell = PosCtrl(2);
    ASSERT_NE(cell.m_SelAnim, nullptr);
    // Moves the animation off the cell first; without this the check for a height of 0 would pass
    // even if nothing put it back.
    cell.m_SelAnim->transform().position.y = 30.0f;
    cell.SetSelect(true);
    // Two frames, because the per-frame update must not switch the animation off again after the
    // first one.
    for (int frame = 0; frame < 2; ++frame) platform::BehaviourLoop::Tick(*PosCell(2), 0.016f);
    EXPECT_TRUE(cell.m_SelAnim->activeSelf());
    EXPECT_FLOAT_EQ(cell.m_SelAnim->transform().position.y, 0.0f) << "the animation sits on the cell";

    cell.UpdateData(2, hero, {});
    // The update runs once more after the placement, so the checks see the state that a following
    // frame leaves behind.
    platform::BehaviourLoop::Tick(*PosCell(2), 0.016f);
    EXPECT_FALSE(cell.m_bSelHero);
    EXPECT_FALSE(cell.m_SelAnim->activeSelf()) << "a placed hero ends the selection of the empty position";
}

TEST_F(HeroBattleWidgetsTest, APickedUnitsCellTurnsYellowOnlyWithTheNextSelectionChange) {
    Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    // Picks the unit in the window. The cell's colour does not follow at once, and the next two
    // steps show when it does.
    window->ClickHeroState(kMain, false);
    // Refilling the cell with the picked unit is not enough: the tint stays white.
    PosCtrl(1).UpdateData(1, GameHeroMgr::GetInstance().FindHero(kMain), {});
    EXPECT_EQ(Tint(*PosCell(1)), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // SetSelect works the tint out anew. It turns yellow although the argument is false, so the
    // colour depends on the picked unit and not on this flag.
    PosCtrl(1).SetSelect(false);
    EXPECT_EQ(Tint(*PosCell(1)), (platform::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
}

TEST_F(HeroBattleWidgetsTest, ADeadUnitInTheListIsDarkWithTheDeadMark) {
    const auto dead = Hero(202, eHS_Dead, 2);
    // Two stars make the star background matter for the dead unit; the fighter below has none and
    // shows the opposite case.
    dead->SetStarLevel(2);
    const auto fighter = Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    // List cells are named after the unit's only id, here 202; the fighter kMain is found as 100.
    const auto cell = driver.Find("HeroBattle/202");
    ASSERT_NE(cell, nullptr);
    const HeroHeadInfoCtrl& head = *cell->GetComponent<HeroHeadInfoCtrl>();
    const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(head.m_Sprite_HeroHeadQuality->color, black);
    EXPECT_EQ(head.m_Sprite_StarLevelBg->color, black);
    EXPECT_TRUE(head.m_Sprite_DeadState->gameObject().activeSelf());
    // The dead unit still has position 2, yet the battle mark stays off: its state decides, not
    // its position.
    EXPECT_FALSE(head.m_Sprite_BattleState->gameObject().activeSelf());

    const HeroHeadInfoCtrl& lit = *driver.Find("HeroBattle/100")->GetComponent<HeroHeadInfoCtrl>();
    EXPECT_EQ(lit.m_Sprite_HeroHeadQuality->color, (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(lit.m_Sprite_StarLevelBg->gameObject().activeSelf()) << "no stars, no star background";
    EXPECT_TRUE(lit.m_Sprite_BattleState->gameObject().activeSelf());
    (void)fighter;
}

TEST_F(HeroBattleWidgetsTest, ListCellsAreKeptPerUnitAndDestroyedWhenTheUnitLeavesTheList) {
    Hero(kMain, eHS_Fight, 1);
    Hero(202, eHS_Normal, 0);
    window->SetVisible(true);
    // Remembered so that the check after the refresh compares the cell itself; finding some cell
    // of that name would not show that it was kept.
    const auto kept = driver.Find("HeroBattle/100");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(driver.Find("HeroBattle/202"), nullptr);
    GameHeroMgr::GetInstance().FindHero(202)->State(eHS_WineHouse);
    // Showing the window while it is already visible refreshes the list. The state change before
    // it is picked up here.
    window->SetVisible(true);
    EXPECT_EQ(driver.Find("HeroBattle/100"), kept);
    EXPECT_EQ(driver.Find("HeroBattle/202"), nullptr) << "units in the wine house are not listed";
    EXPECT_EQ(window->m_mapShowHero.Count(), 1);
}

TEST_F(HeroBattleWidgetsTest, WithoutRestoreItemsThePickerClosesWithATip) {
    // The item rows exist but the bag stays empty, so the picker finds nothing to offer.
    LoadItems();
    window->SetVisible(true);
    ASSERT_TRUE(driver.Click("HeroBattle/Battle_Item2"));
    // Slots count from 0, so Battle_Item2 is index 1. The index is set even though the picker
    // closes again.
    EXPECT_EQ(window->m_nIndex, 1);
    EXPECT_FALSE(driver.IsActive("HeroBattle/Panel_SelRestoreItem"));
    EXPECT_EQ(LastTip(), "tip904");
}

TEST_F(HeroBattleWidgetsTest, ThePickerListsRestoreItemsAndAsksForTheChosenOne) {
    LoadItems();
    ASSERT_GT(role->AddItemByID(7, 3, ePackTypeScope::eType_Pack, false), 0);
    // The second item is in the bag as well, so its absence from the list comes from its type and
    // not from a missing item.
    ASSERT_GT(role->AddItemByID(8, 1, ePackTypeScope::eType_Pack, false), 0);
    window->SetVisible(true);
    ASSERT_TRUE(driver.Click("HeroBattle/Battle_Item2"));
    ASSERT_EQ(window->m_lstUseItemInBattle.size(), 1u) << "only restore items are listed";
    EXPECT_TRUE(driver.IsActive("HeroBattle/Panel_SelRestoreItem"));
    // No entry was clicked, so the description shows that the listed item is chosen as soon as the
    // picker opens.
    EXPECT_EQ(driver.LabelText("HeroBattle/Label_RestoreDesc"), "heals");
    EXPECT_TRUE(driver.IsActive("HeroBattle/Button_RestoreOK"));
    // This test never sets a restore item for the slot; in that state the picker offers OK and
    // hides the cancel button.
    EXPECT_FALSE(driver.IsActive("HeroBattle/Button_RestoreCancle"));
    ASSERT_TRUE(driver.Click("HeroBattle/Button_RestoreOK"));
    // One click must send exactly one request, carrying the chosen item and the index of the slot
    // that opened the picker.
    const auto sent = Sent<Msg_C_S_ReqSetRestoreItemInBattle>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_nItemID, 7);
    EXPECT_EQ(sent[0]->m_nIndex, 1);
    EXPECT_FALSE(driver.IsActive("HeroBattle/Panel_SelRestoreItem"));
}

TEST_F(HeroBattleWidgetsTest, ASlotWhoseItemLeftTheBagShowsItsIconOnBlack) {
    LoadItems();
    ASSERT_GT(role->AddItemByID(7, 1, ePackTypeScope::eType_Pack, false), 0);
    // Both slots are set but only item 7 is in the bag, so the two cells differ in nothing but
    // whether the item is still held.
    role->AddRestoreItem(7, 0);
    role->AddRestoreItem(8, 1);  // not in the bag
    window->SetVisible(true);
    const auto held = driver.Find("HeroBattle/Battle_Item1");
    const auto gone = driver.Find("HeroBattle/Battle_Item2");
    EXPECT_EQ(Tint(*held), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Tint(*gone), (platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // The icon comes from the item table, so it can be shown without the item in the bag; only the
    // tint tells that it is gone.
    EXPECT_EQ(driver.SpriteName("HeroBattle/Battle_Item2/Item_Icon"), "stone_icon");
    EXPECT_EQ(driver.SpriteName("HeroBattle/Battle_Item1/Item_Icon"), "pill_icon");
}

TEST_F(HeroBattleWidgetsTest, AnItemWithoutATableRowClearsThePictureButKeepsItsID) {
    LoadItems();
    auto item = std::make_shared<CCharItem>();
    // Neither of the loaded rows has id 55, so the lookup fails while the item itself is valid.
    item->SetItemID(55);
    BattleItemInfoCtrl& cell = BattleItemInfoCtrl::Attach(*driver.Find("HeroBattle/SelRestoreItem"));
    cell.InitData(item);
    EXPECT_EQ(cell.GetItemID(), 55);
    EXPECT_FALSE(cell.m_Item_Icon->gameObject().activeSelf());
    // A null item, unlike one without a row, resets the id to 0.
    cell.InitData(nullptr);
    EXPECT_EQ(cell.GetItemID(), 0);
}

TEST_F(HeroBattleWidgetsTest, TheViewTranslatesLabelsThatHaveAUIStringRowAndKeepsTheOthers) {
    using enum CString_UITable::eString_UICSV_Enum;
    Registered<CString_UITable>(TableText(static_cast<int32_t>(CString_UITable::Columns().size()))
                                    .Row({{eStr_ID, "5001"}, {eStr_Info, "Line-up"}}));
    // A tree of its own, apart from the fixture's window, so the view finds just the labels made
    // here.
    auto root = platform::GameObject::Create("HeroBattle");
    const auto label = [&root](const std::string& name, const std::string& text) {
        auto obj = platform::GameObject::Create(name);
        // The tag is what marks a label as belonging to the window; name and component alone do
        // not make the view find it.
        obj->tag = "UI/HeroBattle";
        obj->AddComponent<platform::UILabel>().text = text;
        obj->transform().SetParent(&root->transform());
        return obj;
    };
    const auto keyed = label("Lable_HeroTips", "Line-up");
    const auto plain = label("Label_RestoreDesc", "no such key");
    const auto other = label("Lable_MaxFightHeroTips", "");
    // Retagged before the view is built, since the view goes through the tree in its constructor.
    other->tag = "Untagged";
    HeroBattleUI view(*root);
    EXPECT_EQ(keyed->GetComponent<platform::UILabel>()->text, "Line-up");
    EXPECT_EQ(plain->GetComponent<platform::UILabel>()->text, "no such key");
    EXPECT_EQ(view.GetLable_HeroTipsObject(), keyed->GetComponent<platform::UILabel>());
    EXPECT_EQ(view.GetLable_MaxFightHeroTipsObject(), nullptr) << "only tagged objects are the window's";
    // A name that is nowhere in the tree gives null as well, so callers of these getters must
    // expect it.
    EXPECT_EQ(view.GetButton_CloseObject(), nullptr);
}

TEST_F(HeroBattleWidgetsTest, TheTournamentLineUpFindsTheFirstSnapshotOfAUnit) {
    TournData& tourn = TournData::GetInstance();
    // Both queries have to cope without a record: the lookup gives null and the line-up is empty.
    EXPECT_EQ(tourn.GetArenaHeroInfoByOnlyID(202), nullptr) << "no record yet";
    EXPECT_TRUE(tourn.GetFightHeroLst().empty());

    STournDataServer own;
    // Slot 0 has id 0 and position 0, so it must not appear in the line-up.
    own.sHeros.sHeroData[0] = Snapshot(0, 0, 10);  // neither placed nor a unit
    // Slot 1 stays empty.
    own.sHeros.sHeroData[2] = Snapshot(202, 4, 10);
    // The same unit a second time at another position. The lookup has to stop at slot 2, while the
    // line-up keeps both entries.
    own.sHeros.sHeroData[3] = Snapshot(202, 5, 20);
    own.sHeros.sHeroData[4] = Snapshot(0, 2, 30);  // placed without a unit
    tourn.SetMyTournData(&own);
    // Passing null must neither clear the record nor be followed as a pointer; the checks below
    // still read the one set just before.
    tourn.SetMyTournData(nullptr);
    ASSERT_NE(tourn.GetMyTournData(), nullptr) << "a missing record keeps the stored one";

    ASSERT_NE(tourn.GetArenaHeroInfoByOnlyID(202), nullptr);
    EXPECT_EQ(tourn.GetArenaHeroInfoByOnlyID(202)->nPosition, 4) << "the first snapshot of the unit";
    EXPECT_TRUE(tourn.IsFight(202));
    EXPECT_FALSE(tourn.IsFight(203));
    EXPECT_TRUE(tourn.IsFight(0)) << "an only id of 0 matches a snapshot without a unit";
    std::vector<int32_t> positions;
    for (const SArenaHeroInfo& record : tourn.GetFightHeroLst()) positions.push_back(record.nPosition);
    // The filter is the position alone: slots 2, 3 and 4 have one and are kept in slot order, not
    // sorted by position. The duplicate unit and the snapshot without a unit both stay in.
    EXPECT_EQ(positions, (std::vector<int32_t>{4, 5, 2}));
}

// The tournament list cell: the snapshot, when there is one, gives quality,
// level and death; the unit keeps its stars and lock.
struct TournHeadCase {
    const char* name;
    // When false, an empty record is stored and nSnapshotHP has no effect.
    bool bSnapshot;
    int32_t nSnapshotHP;
    eHeroState eUnitState;
    int32_t nStar;
    // From here on the fields are expected results: quality 3 and level "40" come from the
    // snapshot, quality 1 and level "10" from the unit.
    int32_t nQuality;
    const char* level;
    bool bDead;
};

TEST_F(HeroBattleWidgetsTest, ATournamentListCellShowsItsUnitAsTheTournamentSnapshotHasIt) {
    // Has to run before the loop, which compares badges and star backgrounds with these colours.
    LoadQualityColours();
    const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // The snapshots with 0 and 1 hit points mark the border of being dead. In the third case the
    // unit itself is dead but its snapshot has 1, so the cell stays lit.
    const TournHeadCase cases[] = {
        {"a living snapshot", true, 50, eHS_Normal, 2, 3, "40", false},
        {"a snapshot below 1 hit point is dead though the unit lives", true, 0, eHS_Normal, 2, 3, "40", true},
        {"a living snapshot outweighs a dead unit", true, 1, eHS_Dead, 0, 3, "40", false},
        {"without a snapshot a dead unit is dead", false, 0, eHS_Dead, 2, 1, "10", true},
        {"without a snapshot a unit away shows no away mark", false, 0, eHS_Experience, 0, 1, "10", false},
    };
    const auto templ = driver.Find("HeroBattle/HeroHeadInfo");
    ASSERT_NE(templ, nullptr);
    int64_t lOnlyID = 300;
    for (const TournHeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hero = Hero(++lOnlyID, c.eUnitState, 0);
        hero->SetQuality(1);
        hero->SetStarLevel(c.nStar);
        // The record has to be stored before the cell is initialised, as InitTournHeroData looks
        // up the snapshot by the unit's only id.
        TournLineUp(c.bSnapshot ? std::vector<SArenaHeroInfo>{Snapshot(lOnlyID, 2, c.nSnapshotHP)}
                                : std::vector<SArenaHeroInfo>{});
        // A new copy of the list cell for each case, so nothing set by one case can carry over to
        // the next.
        const auto obj = platform::GameObject::Instantiate(*templ);
        HeroHeadInfoCtrl& cell = HeroHeadInfoCtrl::Attach(*obj);
        cell.InitTournHeroData(hero.get(), hero.get());

        const platform::Color quality = hero_battle::QualityColor(c.nQuality);
        EXPECT_EQ(cell.GetOnlyID(), lOnlyID);
        EXPECT_EQ(cell.m_Sprite_HeroHeadQuality->spriteName, UICommon::GetIconQualityName(c.nQuality, false));
        EXPECT_EQ(cell.m_Sprite_HeroHeadQuality->color, c.bDead ? black : white);
        EXPECT_EQ(cell.m_Sprite_HeroLevelQuality->color, quality) << "the level badge always has the quality colour";
        EXPECT_EQ(cell.m_Label_HeroLevel->text, c.level);
        EXPECT_EQ(cell.m_Sprite_StarLevelBg->gameObject().activeSelf(), c.nStar >= 1);
        // Death wins over the star colour. For a living unit the background takes the quality
        // colour from one star up and is white without stars, when it is hidden anyway.
        EXPECT_EQ(cell.m_Sprite_StarLevelBg->color, c.bDead ? black : (c.nStar >= 1 ? quality : white));
        // The battle mark follows the snapshot and not its hit points: the dead snapshot of the
        // second case shows the battle mark and the dead mark together.
        EXPECT_EQ(cell.m_Sprite_BattleState->gameObject().activeSelf(), c.bSnapshot);
        EXPECT_EQ(cell.m_Sprite_DeadState->gameObject().activeSelf(), c.bDead);
        EXPECT_FALSE(cell.m_Sprite_ExpState->gameObject().activeSelf());
        EXPECT_FALSE(cell.m_Sprite_Camp->gameObject().activeSelf());
        EXPECT_TRUE(cell.IsSel());
    }
}

// The older flat position cell as the assets build it.
std::shared_ptr<platform::GameObject> FlatPosCell() {
    auto cell = platform::GameObject::Create("HeroPos");
    cell->AddComponent<platform::UIButton>();
    // Returns a reference after its own pointer has gone, so the child must be parented first:
    // from then on the cell keeps it.
    const auto part = [&cell](const char* name) -> platform::GameObject& {
        auto obj = platform::GameObject::Create(name);
        obj->transform().SetParent(&cell->transform());
        return *obj;
    };
    for (const char* name : {"Sprite_Pos", "Sprite_HeroHeadQuality", "Sprite_HeroHead", "Sprite_Camp",
                             "Sprite_HeroLevelQuality", "Sprite_DeadState", "Sprite_StarLevelBg"})
        part(name).AddComponent<platform::UISprite>();
    for (const char* name : {"Label_HeroLevel", "Label_HeroStarLevel", "Label_HeroName"})
        part(name).AddComponent<platform::UILabel>();
    part("Slider_posHP").AddComponent<platform::UISlider>();
    return cell;
}

// The position cell of both designs' flat form. The unit fights with 30 of
// 120 hit points at quality 1, level 10; snapshots are quality 3, level 40.
struct FlatPosCase {
    const char* name;
    // Chooses the call: InitTournHeroInfo when true, InitBattleHeroInfo when false.
    bool bTourn;
    bool bSnapshot;
    // Position, hit points and maximum of the snapshot; they are unused when bSnapshot is false.
    int32_t nPos;
    int32_t nHP;
    int32_t nHPMax;
    bool bUnitDead;
    int32_t nQuality;
    const char* level;
    bool bDead;
    bool bCamp;
    bool bBar;
    // Expected even where bBar is false: the snapshot at position 0 still sets 50 / 100 = 0.5 on
    // the hidden bar.
    float fBar;
};

TEST_F(HeroBattleWidgetsTest, AFlatPositionCellShowsTheTournamentSnapshotOrTheUnit) {
    LoadQualityColours();
    const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // A maximum of 0 must give an empty bar instead of a division by zero. The first and the last
    // case both reach 0.25, one from 60 / 240 and the other from the unit's 30 / 120, so there it
    // is quality, level and camp mark that tell the source.
    const FlatPosCase cases[] = {
        {"a placed living snapshot", true, true, 2, 60, 240, false, 3, "40", false, true, true, 0.25f},
        {"a snapshot below 1 hit point", true, true, 3, 0, 100, false, 3, "40", true, true, true, 0.0f},
        {"a snapshot at no position hides its bar", true, true, 0, 50, 100, false, 3, "40", false, true, false, 0.5f},
        {"a snapshot without maximum hit points", true, true, 1, 50, 0, false, 3, "40", false, true, true, 0.0f},
        {"without a snapshot the dead unit, no bar", true, false, 0, 0, 0, true, 1, "10", true, true, false, 0.0f},
        {"the line-up's cell ignores the snapshot", false, true, 2, 60, 240, false, 1, "10", false, false, true, 0.25f},
    };
    int64_t lOnlyID = 400;
    for (const FlatPosCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The unit stands at position 2 while the cell is given index 4, so the index check shows
        // that the argument is stored and not the unit's position.
        const auto hero = Hero(++lOnlyID, c.bUnitDead ? eHS_Dead : eHS_Fight, 2);
        hero->SetQuality(1);
        hero->HP(30);
        hero->SetAttribute(eFightingLV2_HPMax, 120);
        // Stored for the line-up case too, so that ignoring the snapshot is a real choice there.
        TournLineUp(c.bSnapshot ? std::vector<SArenaHeroInfo>{Snapshot(lOnlyID, c.nPos, c.nHP, c.nHPMax)}
                                : std::vector<SArenaHeroInfo>{});
        const auto obj = FlatPosCell();
        HeroPosCtrl& cell = HeroPosCtrl::Attach(*obj);
        if (c.bTourn) cell.InitTournHeroInfo(4, hero.get(), "Me");
        else cell.InitBattleHeroInfo(4, hero.get(), "Me");

        EXPECT_EQ(cell.GetIndex(), 4);
        EXPECT_FALSE(cell.m_Sprite_Pos->gameObject().activeSelf());
        // The name is the unit's own from the hero table; the "Me" passed in must not end up in
        // this label.
        EXPECT_EQ(cell.m_Label_HeroName->text, "Swordsman");
        EXPECT_EQ(cell.m_Sprite_HeroHeadQuality->spriteName, UICommon::GetIconQualityName(c.nQuality, false));
        EXPECT_EQ(cell.m_Sprite_HeroHeadQuality->color, c.bDead ? black : white);
        // Differs from the list cell: a dead unit's level badge turns white here, while the list
        // keeps the quality colour.
        EXPECT_EQ(cell.m_Sprite_HeroLevelQuality->color, c.bDead ? white : hero_battle::QualityColor(c.nQuality));
        EXPECT_EQ(cell.m_Label_HeroLevel->text, c.level);
        EXPECT_EQ(cell.m_Sprite_DeadState->gameObject().activeSelf(), c.bDead);
        EXPECT_EQ(cell.m_Sprite_Camp->gameObject().activeSelf(), c.bCamp);
        EXPECT_EQ(cell.m_Slider_posHP->gameObject().activeSelf(), c.bBar);
        EXPECT_FLOAT_EQ(cell.m_Slider_posHP->value, c.fBar);
    }
}

TEST_F(HeroBattleWidgetsTest, AnEmptyFlatPositionCellShowsOnlyThePositionMark) {
    // Both ways of filling the cell must treat a null unit alike.
    for (const bool bTourn : {false, true}) {
        SCOPED_TRACE(bTourn ? "tournament" : "line-up");
        const auto obj = FlatPosCell();
        HeroPosCtrl& cell = HeroPosCtrl::Attach(*obj);
        if (bTourn) cell.InitTournHeroInfo(3, nullptr, {});
        else cell.InitBattleHeroInfo(3, nullptr, {});
        // The index is stored even without a unit, so an empty cell still knows which position it
        // stands for.
        EXPECT_EQ(cell.GetIndex(), 3);
        EXPECT_TRUE(cell.m_Sprite_Pos->gameObject().activeSelf());
        // The parts have different types, so they are gathered through their common base to check
        // them in one loop.
        for (const platform::Component* part : std::vector<const platform::Component*>{
                 cell.m_Sprite_HeroHead, cell.m_Sprite_HeroHeadQuality, cell.m_Label_HeroLevel, cell.m_Sprite_Camp,
                 cell.m_Sprite_DeadState, cell.m_Slider_posHP, cell.m_Label_HeroName})
            EXPECT_FALSE(part->gameObject().activeSelf());
    }
}

// What the selection animation's play tween points at.
enum class AnimRig { kPositionTween, kNoPlayTween, kTargetWithoutPositionTween, kTargetGone };

struct PlayAnimCase {
    const char* id;
    int32_t nPos;  // 1 holds the picked unit, 2 is empty
    bool bSel;
    AnimRig rig;
    // Expected for the selection flag as well as for the animation object; the two must agree.
    bool bAnimShown;
    bool bReplayed;
};

// GoogleTest finds this by the type's namespace and prints the id when a case fails, instead of
// the raw bytes of the struct.
void PrintTo(const PlayAnimCase& c, std::ostream* os) { *os << c.id; }

// Adds the case parameter to the widget fixture, so the strings and heroes of its SetUp are loaded
// for each case.
class HeroPosAnimTest : public HeroBattleWidgetsTest, public testing::WithParamInterface<PlayAnimCase> {};

TEST_P(HeroPosAnimTest, PlayingThePositionAnimationSelectsTintsAndReplaysItsPositionTween) {
    const PlayAnimCase& c = GetParam();
    Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    // Picks the unit at position 1, which is why that cell is expected yellow and the empty one
    // grey.
    window->ClickHeroState(kMain, false);
    HeroPosExCtrl& cell = PosCtrl(c.nPos);
    ASSERT_NE(cell.m_SelAnim, nullptr);
    const auto child = [&cell](const char* name) {
        auto obj = platform::GameObject::Create(name);
        obj->transform().SetParent(&cell.m_SelAnim->transform());
        return obj;
    };
    const auto path = child("Path");
    auto& move = path->AddComponent<platform::TweenPosition>();
    // The start height 12 differs from the present 40 set below, so a replay can be seen as a jump
    // back to 12.
    move.from = {0.0f, 12.0f, 0.0f};
    path->transform().position = {0.0f, 40.0f, 0.0f};
    const auto glow = child("Glow");
    // A tween of another kind on the second child. It must stay off even when the play tween
    // points straight at its object.
    auto& grow = glow->AddComponent<platform::TweenScale>();
    glow->transform().localScale = {2.0f, 2.0f, 2.0f};
    auto gone = platform::GameObject::Create("Gone");
    gone->AddComponent<platform::TweenPosition>();
    if (c.rig != AnimRig::kNoPlayTween) {
        auto& play = cell.m_SelAnim->AddComponent<platform::UIPlayTween>();
        play.tweenTarget = c.rig == AnimRig::kPositionTween                ? path
                           : c.rig == AnimRig::kTargetWithoutPositionTween ? glow
                                                                           : gone;
    }
    // Drops the test's own reference before the call, so in the kTargetGone case the play tween is
    // left with a target that nobody here holds any more.
    gone.reset();

    cell.PlayHeroPosAnim(c.bSel);
    // A picked unit's cell never counts as a selected empty position: at position 1 the flag stays
    // false although bSel is true.
    EXPECT_EQ(cell.m_bSelHero, c.bAnimShown);
    EXPECT_EQ(cell.m_SelAnim->activeSelf(), c.bAnimShown);
    const float grey = HeroPosExCtrl::kEmptyGrey;
    const platform::Color tint = c.nPos == 1 ? platform::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}
                                             : platform::Color{grey, grey, grey, 1.0f};
    EXPECT_EQ(Tint(*PosCell(c.nPos)), tint) << "the picked unit's cell turns yellow";
    // The tween starts disabled, so enabled afterwards means it was replayed. That also happens
    // with bSel false: the replay depends on the rig, not on the flag.
    EXPECT_EQ(move.enabled, c.bReplayed);
    EXPECT_EQ(path->transform().position.y, c.bReplayed ? 12.0f : 40.0f) << "replayed from its start";
    EXPECT_FALSE(grow.enabled) << "only the position tween is replayed";
    EXPECT_EQ(glow->transform().localScale.x, 2.0f);
}

// The ids become part of the test names, so they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroPosAnimTest,
    testing::Values(PlayAnimCase{"EmptySelected", 2, true, AnimRig::kPositionTween, true, true},
                    PlayAnimCase{"EmptyUnselectedStillReplays", 2, false, AnimRig::kPositionTween, false, true},
                    PlayAnimCase{"PickedUnitsCellHidesTheAnimation", 1, true, AnimRig::kPositionTween, false, true},
                    PlayAnimCase{"NoPlayTween", 2, true, AnimRig::kNoPlayTween, true, false},
                    PlayAnimCase{"TargetWithoutPositionTween", 2, true, AnimRig::kTargetWithoutPositionTween, true,
                                 false},
                    PlayAnimCase{"TargetGone", 2, true, AnimRig::kTargetGone, true, false}),
    [](const testing::TestParamInfo<PlayAnimCase>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace tolvane::test
