#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "HeroBattleFixture.h"
#include "battle/BattleItemInfoCtrl.h"
#include "battle/HeroBattleUI.h"
#include "battle/HeroHeadInfoCtrl.h"
#include "battle/HeroPosExCtrl.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CString_UITable.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane::test {
namespace {

class HeroBattleWidgetsTest : public HeroBattleFixture {
protected:
    void SetUp() override {
        HeroBattleFixture::SetUp();
        LoadStrings({{294, "Lv.{0}{1}"}, {904, "tip904"}});
        LoadHeroes({{20, "Swordsman", 7}, {21, "Archer", 8}, {22, "Monk", 7}});
    }
    HeroPosExCtrl& PosCtrl(int32_t nPos) { return *PosCell(nPos)->GetComponent<HeroPosExCtrl>(); }
    static platform::Color Tint(const platform::GameObject& obj) {
        return obj.GetComponent<platform::UIButton>()->defaultColor;
    }
    static void LoadItems() {
        using enum CItemTable::eItemCSV_Enum;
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
    window->SetVisible(true);

    HeroPosExCtrl& empty = PosCtrl(2);
    const float grey = HeroPosExCtrl::kEmptyGrey;
    EXPECT_EQ(Tint(*PosCell(2)), (platform::Color{grey, grey, grey, 1.0f}));
    EXPECT_EQ(PosCell(2)->GetComponent<platform::UIButton>()->disabledColor, (platform::Color{grey, grey, grey, 1.0f}));
    EXPECT_TRUE(empty.m_Label_Name->text.empty());
    EXPECT_FALSE(driver.IsActive("HeroBattle/HeroPosInfo2/Label_Level"));
    EXPECT_FALSE(driver.IsActive("HeroBattle/HeroPosInfo2/Sprite_ModelBg"));
    EXPECT_EQ(empty.m_pHeroPhoto, nullptr);

    HeroPosExCtrl& filled = PosCtrl(1);
    EXPECT_EQ(Tint(*PosCell(1)), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(filled.m_Label_Level->text, "Lv.10");
    EXPECT_TRUE(driver.IsActive("HeroBattle/HeroPosInfo1/Sprite_ModelBg"));
    ASSERT_NE(filled.m_pHeroPhoto, nullptr);
    EXPECT_EQ(filled.m_pHeroPhoto->m_lHeroOnlyID, kMain);
}

TEST_F(HeroBattleWidgetsTest, APositionKeepsItsModelForTheSameResourceAndReplacesItForAnother) {
    const auto first = Hero(kMain, eHS_Fight, 1, 20);
    const auto sameRes = Hero(202, eHS_Normal, 0, 22);
    const auto otherRes = Hero(203, eHS_Normal, 0, 21);
    HeroPosExCtrl& cell = PosCtrl(1);
    cell.UpdateData(1, first, {});
    const auto model = cell.m_pHeroPhoto;
    ASSERT_NE(model, nullptr);
    cell.UpdateData(1, sameRes, {});
    EXPECT_EQ(cell.m_pHeroPhoto, model);
    EXPECT_EQ(model->m_nHeroID, 22);
    cell.UpdateData(1, otherRes, {});
    EXPECT_NE(cell.m_pHeroPhoto, model);
    EXPECT_EQ(cell.m_pHeroPhoto->m_nHeroID, 21);
    cell.UpdateData(1, nullptr, {});
    EXPECT_EQ(cell.m_pHeroPhoto, nullptr);
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty()) << "a cleared cell gives its model back";
}

TEST_F(HeroBattleWidgetsTest, ARivalMonsterShowsItsNameInItsQualityColourAndItsLevel) {
    using enum CMonsterTable::eMonsterCSV_Enum;
    Registered<CMonsterTable>(TableText(static_cast<int32_t>(CMonsterTable::Columns().size()))
                                  .Row({{eMon_ID, "310"}, {eMon_Name, "Bandit"}}));
    HeroPosExCtrl& cell = PosCtrl(3);
    cell.UpdateDataMonster(3, 310, 2, 15);
    EXPECT_EQ(cell.m_Label_Name->text,
              CColor_Configure::Instance().getColorString(static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + 2)) +
                  "Bandit[-]");
    EXPECT_EQ(cell.m_Label_Level->text, "Lv.15");
    cell.UpdateDataMonster(3, 999, 2, 0);
    EXPECT_TRUE(cell.m_Label_Name->text.empty()) << "no row, no name";
    EXPECT_FALSE(cell.m_Label_Level->gameObject().activeSelf());
}

TEST_F(HeroBattleWidgetsTest, APickedUnitsCellTurnsYellowOnlyWithTheNextSelectionChange) {
    Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    window->ClickHeroState(kMain, false);
    PosCtrl(1).UpdateData(1, GameHeroMgr::Instance().FindHero(kMain), {});
    EXPECT_EQ(Tint(*PosCell(1)), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    PosCtrl(1).SetSelect(false);
    EXPECT_EQ(Tint(*PosCell(1)), (platform::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
}

TEST_F(HeroBattleWidgetsTest, ADeadUnitInTheListIsDarkWithTheDeadMark) {
    const auto dead = Hero(202, eHS_Dead, 2);
    dead->SetStarLevel(2);
    const auto fighter = Hero(kMain, eHS_Fight, 1);
    window->SetVisible(true);
    const auto cell = driver.Find("HeroBattle/202");
    ASSERT_NE(cell, nullptr);
    const HeroHeadInfoCtrl& head = *cell->GetComponent<HeroHeadInfoCtrl>();
    const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(head.m_Sprite_HeroHeadQuality->color, black);
    EXPECT_EQ(head.m_Sprite_StarLevelBg->color, black);
    EXPECT_TRUE(head.m_Sprite_DeadState->gameObject().activeSelf());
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
    const auto kept = driver.Find("HeroBattle/100");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(driver.Find("HeroBattle/202"), nullptr);
    GameHeroMgr::Instance().FindHero(202)->State(eHS_WineHouse);
    window->SetVisible(true);
    EXPECT_EQ(driver.Find("HeroBattle/100"), kept);
    EXPECT_EQ(driver.Find("HeroBattle/202"), nullptr) << "units in the wine house are not listed";
    EXPECT_EQ(window->m_mapShowHero.Count(), 1);
}

TEST_F(HeroBattleWidgetsTest, WithoutRestoreItemsThePickerClosesWithATip) {
    LoadItems();
    window->SetVisible(true);
    ASSERT_TRUE(driver.Click("HeroBattle/Battle_Item2"));
    EXPECT_EQ(window->m_nIndex, 1);
    EXPECT_FALSE(driver.IsActive("HeroBattle/Panel_SelRestoreItem"));
    EXPECT_EQ(LastTip(), "tip904");
}

TEST_F(HeroBattleWidgetsTest, ThePickerListsRestoreItemsAndAsksForTheChosenOne) {
    LoadItems();
    ASSERT_GT(role->AddItemByID(7, 3, ePackTypeScope::eType_Pack, false), 0);
    ASSERT_GT(role->AddItemByID(8, 1, ePackTypeScope::eType_Pack, false), 0);
    window->SetVisible(true);
    ASSERT_TRUE(driver.Click("HeroBattle/Battle_Item2"));
    ASSERT_EQ(window->m_lstUseItemInBattle.size(), 1u) << "only restore items are listed";
    EXPECT_TRUE(driver.IsActive("HeroBattle/Panel_SelRestoreItem"));
    EXPECT_EQ(driver.LabelText("HeroBattle/Label_RestoreDesc"), "heals");
    EXPECT_TRUE(driver.IsActive("HeroBattle/Button_RestoreOK"));
    EXPECT_FALSE(driver.IsActive("HeroBattle/Button_RestoreCancle"));
    ASSERT_TRUE(driver.Click("HeroBattle/Button_RestoreOK"));
    const auto sent = Sent<Msg_C_S_ReqSetRestoreItemInBattle>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_nItemID, 7);
    EXPECT_EQ(sent[0]->m_nIndex, 1);
    EXPECT_FALSE(driver.IsActive("HeroBattle/Panel_SelRestoreItem"));
}

TEST_F(HeroBattleWidgetsTest, ASlotWhoseItemLeftTheBagShowsItsIconOnBlack) {
    LoadItems();
    ASSERT_GT(role->AddItemByID(7, 1, ePackTypeScope::eType_Pack, false), 0);
    role->AddRestoreItem(7, 0);
    role->AddRestoreItem(8, 1);  // not in the bag
    window->SetVisible(true);
    const auto held = driver.Find("HeroBattle/Battle_Item1");
    const auto gone = driver.Find("HeroBattle/Battle_Item2");
    EXPECT_EQ(Tint(*held), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Tint(*gone), (platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(driver.SpriteName("HeroBattle/Battle_Item2/Item_Icon"), "stone_icon");
    EXPECT_EQ(driver.SpriteName("HeroBattle/Battle_Item1/Item_Icon"), "pill_icon");
}

TEST_F(HeroBattleWidgetsTest, AnItemWithoutATableRowClearsThePictureButKeepsItsID) {
    LoadItems();
    auto item = std::make_shared<CCharItem>();
    item->SetItemID(55);
    BattleItemInfoCtrl& cell = BattleItemInfoCtrl::Attach(*driver.Find("HeroBattle/SelRestoreItem"));
    cell.InitData(item);
    EXPECT_EQ(cell.GetItemID(), 55);
    EXPECT_FALSE(cell.m_Item_Icon->gameObject().activeSelf());
    cell.InitData(nullptr);
    EXPECT_EQ(cell.GetItemID(), 0);
}

TEST_F(HeroBattleWidgetsTest, TheViewTranslatesLabelsThatHaveAUIStringRowAndKeepsTheOthers) {
    using enum CString_UITable::eString_UICSV_Enum;
    Registered<CString_UITable>(TableText(static_cast<int32_t>(CString_UITable::Columns().size()))
                                    .Row({{eStr_ID, "5001"}, {eStr_Info, "Line-up"}}));
    auto root = platform::GameObject::Create("HeroBattle");
    const auto label = [&root](const std::string& name, const std::string& text) {
        auto obj = platform::GameObject::Create(name);
        obj->tag = "UI/HeroBattle";
        obj->AddComponent<platform::UILabel>().text = text;
        obj->transform().SetParent(&root->transform());
        return obj;
    };
    const auto keyed = label("Lable_HeroTips", "Line-up");
    const auto plain = label("Label_RestoreDesc", "no such key");
    const auto other = label("Lable_MaxFightHeroTips", "");
    other->tag = "Untagged";
    HeroBattleUI view(*root);
    EXPECT_EQ(keyed->GetComponent<platform::UILabel>()->text, "Line-up");
    EXPECT_EQ(plain->GetComponent<platform::UILabel>()->text, "no such key");
    EXPECT_EQ(view.GetLable_HeroTipsObject(), keyed->GetComponent<platform::UILabel>());
    EXPECT_EQ(view.GetLable_MaxFightHeroTipsObject(), nullptr) << "only tagged objects are the window's";
    EXPECT_EQ(view.GetButton_CloseObject(), nullptr);
}

}  // namespace
}  // namespace tolvane::test
