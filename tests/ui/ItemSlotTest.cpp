/*
 * Fills item slots through UICommon's icon functions and checks what the widgets then show: frame,
 * icon, count, name, level, badge, glow and lock text. The usual path is MakeSlot, then a fill by
 * item id, item instance, shop row, custom skill or fate, then a look at the slot's parts. Many
 * tests fill the same slot twice, because a fill must also undo what the one before it switched
 * on. Bag contents, the intensify limit and custom skills are set through the role and global
 * managers before the fill that reads them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "ItemSlotFixture.h"
#include "character/CCustomSkillInfo.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/CommonXML.h"
#include "ui/UICommon.h"

namespace tolvane::test {
namespace {

class ItemSlotTest : public ItemSlotFixture {
protected:
    using Slot = SlotParts;
    // The plain item-id fill with the switches the count cases vary.
    static void Fill(Slot& s, int32_t id, int32_t nQuality, int32_t nCount, bool bBag, bool bShowCount, bool bMinus,
                     bool bPlus) {
        // The switches without a parameter here are passed as false, so two fills differ just in
        // what the test names.
        UICommon::SetItemBaseIcon(s.obj.get(), static_cast<uint16_t>(id), nQuality, nCount, false, false, bBag,
                                  bShowCount, false, bMinus, bPlus, false);
    }
    void Own(int32_t id, int32_t nCount) {
        // The last argument makes the item's own id from its count, such as 903 for three herbs.
        // Two calls with the same count would give two items one id.
        ASSERT_EQ(role->GetBag()->PushItem(Item(id, nCount, 2, 900 + nCount)), ePR_Done);
    }
};

TEST_F(ItemSlotTest, TheQualityFrameFollowsTheFillAndItsFirstQuality) {
    Slot s = MakeSlot();
    Fill(s, kSlotHerb, 0, 1, false, true, false, false);
    EXPECT_EQ(s.frame->spriteName, "Icon_quality2") << "quality 0 takes the row's first quality";
    EXPECT_TRUE(Shown(s.frame));
    Fill(s, kSlotHerb, 1, 1, false, true, false, false);
    EXPECT_EQ(s.frame->spriteName, "Icon_quality1");
    EXPECT_TRUE(Shown(s.frame));
    // Quality -1 means no frame: the sprite name is emptied and the object hidden, though the fill
    // before had shown it.
    Fill(s, kSlotHerb, -1, 1, false, true, false, false);
    EXPECT_EQ(s.frame->spriteName, "");
    EXPECT_FALSE(Shown(s.frame));

    Slot shop = MakeSlot();
    // Id 7 is a row of the shop table, not an item id. The same quality 1 that a plain fill frames
    // stays without a frame here.
    UICommon::SetShopItemBaseIcon(shop.obj.get(), 7, 1, 1, false, true, false, false, false);
    EXPECT_FALSE(Shown(shop.frame)) << "a shop fill shows frames from quality 2";
    UICommon::SetShopItemBaseIcon(shop.obj.get(), 7, 2, 1, false, true, false, false, false);
    EXPECT_EQ(shop.frame->spriteName, "Icon_quality2");
    EXPECT_EQ(shop.icon->spriteName, "icon_herb");
    EXPECT_EQ(shop.icon->atlas, itemAtlas);

    // The skill is found by its own id 77, and its icon number 602 leads to the skill row that
    // names skill_602. The item row 601 has icon_art, which must not win.
    CCustomSkill art;
    art.lOnlyID = 77;
    art.nQuality = 1;
    art.strSkillName = "Palm";
    art.nSkillIcon = kSlotBook;
    // The skill has to be registered before the fill, which is given just the id.
    GameCustomSkillMgr::GetInstance().AddCustomSkill(art);
    Slot custom = MakeSlot();
    UICommon::SetItemBaseIcon_Custom(custom.obj.get(), 77, kSlotArt, false, true, false);
    EXPECT_FALSE(Shown(custom.frame)) << "a custom skill shows frames from quality 2";
    EXPECT_EQ(custom.icon->spriteName, "skill_602") << "the icon of its table skill";
    EXPECT_TRUE(Shown(custom.name));
    // The label is searched and not compared, so other text around the name does not matter.
    EXPECT_NE(custom.name->text.find("Palm"), std::string::npos);
    EXPECT_FALSE(Shown(custom.count));
}

TEST_F(ItemSlotTest, TheCountLabelReadsOwnedAgainstNeededPlusOrTheBareCount) {
    // The bag holds 3 herbs and 5 ores.
    Own(kSlotHerb, 3);
    Own(kSlotOre, 5);
    struct Case {
        const char* what;
        int32_t id;
        int32_t count;
        bool bag;
        bool showCount;
        bool minus;
        bool plus;
        bool shown;
        const char* text;
        ColorConfigure colour;
    };
    // With the bag switch on, the label sets owned against needed: 3 herbs for a need of 5 read
    // "3/5", while 5 ores for 5 count as met. The plus switch wins over the bag and gives "+5" in
    // the met colour although 3 herbs are too few. A zero count is hidden unless the minus switch
    // asks for it. In the hidden rows the text and colour are placeholders that the loop skips.
    const Case cases[] = {
        {"short of the need", kSlotHerb, 5, true, true, false, false, true, "3/5", CC_NotMeet_Color},
        {"the need met", kSlotOre, 5, true, true, false, false, true, "5/5", CC_CHATCHN_HYPER_QUALITY_2},
        {"plus symbol", kSlotHerb, 5, true, true, false, true, true, "+5", CC_CHATCHN_HYPER_QUALITY_2},
        {"zero with minus", kSlotHerb, 0, false, true, true, false, true, "0", CC_NotMeet_Color},
        {"zero without minus", kSlotHerb, 0, false, true, false, false, false, "", CC_NotMeet_Color},
        {"count off", kSlotHerb, 4, false, false, false, false, false, "", CC_NotMeet_Color},
        {"bare count", kSlotHerb, 4, false, true, false, false, true, "4", CC_NotMeet_Color},
    };
    for (const Case& c : cases) {
        Slot s = MakeSlot();
        // Starts from a grey that neither count colour uses, so the colour check cannot pass on a
        // label that was never painted.
        s.count->color = {0.5f, 0.5f, 0.5f, 1.0f};
        Fill(s, c.id, 2, c.count, c.bag, c.showCount, c.minus, c.plus);
        EXPECT_EQ(Shown(s.count), c.shown) << c.what;
        if (!c.shown) continue;
        EXPECT_EQ(s.count->text, c.text) << c.what;
        // The bare count sets no rule for its colour, so the colour in that row is not compared.
        if (c.bag || c.plus || c.minus) {
            EXPECT_TRUE(s.count->color.Equals(Colour(c.colour))) << c.what;
        }
    }
}

TEST_F(ItemSlotTest, EquipmentHidesItsCountAndAlwaysShowsItsName) {
    Slot s = MakeSlot();
    // The count of 3 is passed with the count switch on, and equipment still hides it. Quality 0
    // takes the sword row's first quality, 4.
    Fill(s, kSlotSword, 0, 3, false, true, false, false);
    EXPECT_FALSE(Shown(s.count));
    EXPECT_TRUE(Shown(s.name));
    EXPECT_NE(s.name->text.find("Sword"), std::string::npos);
    EXPECT_EQ(s.frame->spriteName, "Icon_quality4");

    // Filling the same slot with a herb has to hide the name that the sword had shown.
    Fill(s, kSlotHerb, 0, 3, false, true, false, false);
    EXPECT_FALSE(Shown(s.name)) << "other items show their name only when asked";
    EXPECT_FALSE(Shown(s.lock));
}

TEST_F(ItemSlotTest, IconsComeFromTheAtlasOfTheirKindAndAMissingSpriteDrawsNothing) {
    Slot s = MakeSlot();
    Fill(s, kSlotGold, 0, 1, false, true, false, false);
    EXPECT_EQ(s.icon->spriteName, "icon_gold");
    EXPECT_EQ(s.icon->atlas, materialAtlas) << "currency lives among the material atlases";

    Fill(s, kSlotBook, 0, 1, false, true, false, false);
    EXPECT_EQ(s.icon->spriteName, "skill_602") << "a skill item without an icon shows its skill's";
    EXPECT_EQ(s.icon->atlas, itemAtlas);

    // Earlier fills may have logged, so the log is emptied to judge the next fill alone.
    log.Clear();
    // The first sprite in the item atlas is icon_herb. The slot keeps asking for that name but
    // ends up without an atlas, and so does not keep the one from the skill book.
    itemAtlas->spriteList.erase(itemAtlas->spriteList.begin());
    Fill(s, kSlotHerb, 0, 1, false, true, false, false);
    EXPECT_EQ(s.icon->spriteName, "icon_herb");
    EXPECT_EQ(s.icon->atlas, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "no log for a sprite no atlas holds";
}

TEST_F(ItemSlotTest, TheFragmentBadgeTakesItsSpriteAndSizeOrHides) {
    Slot s = MakeSlot();
    Fill(s, kSlotOre, 0, 1, false, true, false, false);
    EXPECT_TRUE(Shown(s.badge));
    EXPECT_EQ(s.badge->spriteName, "badge_frag");
    EXPECT_EQ(s.badge->width, 30);
    EXPECT_EQ(s.badge->height, 20);
    // The herb row has no badge sprite, so the badge left by the ore must go.
    Fill(s, kSlotHerb, 0, 1, false, true, false, false);
    EXPECT_FALSE(Shown(s.badge));
}

TEST_F(ItemSlotTest, TheInstanceFillDrawsAnAbsentItemAtQualityOneAndShowsTheStrengtheningLevel) {
    // The limit lives in a global settings object and has to be set before the fills, which
    // compare the next level with it.
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 4;
    Slot s = MakeSlot();
    // With a null item the frame falls to quality 1, although the sword's table row starts at
    // quality 4.
    UICommon::SetItemBaseIcon(s.obj.get(), kSlotSword, nullptr, false, false, true, false, true, false);
    EXPECT_EQ(s.frame->spriteName, "Icon_quality1");
    EXPECT_FALSE(Shown(s.count));
    EXPECT_FALSE(Shown(s.level)) << "level 0";

    // The instance has quality 5, unlike the row's 4, so the frame shows which of the two was
    // used.
    auto sword = Item(kSlotSword, 1, 5, 31);
    sword->SetQiangHuaLevel(4);
    UICommon::SetItemBaseIcon(s.obj.get(), kSlotSword, sword.get(), false, false, true, false, true, false);
    EXPECT_TRUE(Shown(s.level));
    EXPECT_EQ(s.level->text, "+4");
    EXPECT_EQ(s.frame->spriteName, "Icon_quality5");

    // The switch turned on here asks for the next level. The sword is at 4, the next would be 5,
    // and the limit is 4, so the label is hidden.
    UICommon::SetItemBaseIcon(s.obj.get(), kSlotSword, sword.get(), false, false, true, true, true, false);
    EXPECT_FALSE(Shown(s.level)) << "the next level is past the maximum";
    // From level 3 the next level is 4, which is still allowed and reads "+4". With the last
    // switch on too, the frame goes from quality 5 to 6.
    sword->SetQiangHuaLevel(3);
    UICommon::SetItemBaseIcon(s.obj.get(), kSlotSword, sword.get(), false, false, true, true, true, true);
    EXPECT_EQ(s.level->text, "+4");
    EXPECT_TRUE(Shown(s.level));
    EXPECT_EQ(s.frame->spriteName, "Icon_quality6") << "the next upgrade shows one quality up";
}

TEST_F(ItemSlotTest, TheGlowFollowsTheEffectSwitch) {
    Slot s = MakeSlot();
    UICommon::SetItemBaseIcon(s.obj.get(), kSlotHerb, 0, 1, true);
    // The effect component and its object are separate switches, and the fill has to set both in
    // step.
    EXPECT_TRUE(s.effect->IsEnabled());
    EXPECT_TRUE(s.effect->gameObject().activeSelf());
    UICommon::SetItemBaseIcon(s.obj.get(), kSlotHerb, 0, 1, false);
    EXPECT_FALSE(s.effect->IsEnabled());
    EXPECT_FALSE(s.effect->gameObject().activeSelf());
}

TEST_F(ItemSlotTest, ClearingShowsTheEmptyFrameAndQuestionMarksWhenUnlocked) {
    Slot s = MakeSlot();
    // An ore is filled in first because it turns on the icon, the count and the badge, so finding
    // them hidden later shows that clearing did it.
    Fill(s, kSlotOre, 0, 4, false, true, false, false);
    UICommon::ClearItemIcon(s.obj.get(), true, true);
    // The fills and the clear share this static pointer, and clearing must not leave it set to a
    // slot.
    EXPECT_EQ(UICommon::s_pItemCom, nullptr);
    EXPECT_TRUE(Shown(s.frame));
    EXPECT_EQ(s.frame->spriteName, "Icon_quality1");
    EXPECT_FALSE(Shown(s.icon));
    EXPECT_EQ(s.icon->atlas, nullptr);
    EXPECT_FALSE(Shown(s.badge));
    EXPECT_FALSE(Shown(s.count));
    EXPECT_EQ(s.name->text, "???");
    EXPECT_EQ(s.lock->text, "???");
    EXPECT_TRUE(Shown(s.name));
    EXPECT_TRUE(Shown(s.lock));

    // With both switches off, the frame and the question marks from the first clear have to
    // disappear as well.
    UICommon::ClearItemIcon(s.obj.get(), false, false);
    EXPECT_FALSE(Shown(s.frame));
    EXPECT_EQ(s.frame->spriteName, "");
    EXPECT_FALSE(Shown(s.name));
    EXPECT_FALSE(Shown(s.lock));
}

TEST_F(ItemSlotTest, UnknownIdsAreLoggedAndLeaveTheSlot) {
    Slot s = MakeSlot();
    // A valid fill comes first, so the untouched icon and the count of 2 prove that the unknown id
    // stopped the fill before it wrote anything.
    Fill(s, kSlotHerb, 0, 2, false, true, false, false);
    Fill(s, 4242, 0, 9, false, true, false, false);
    EXPECT_TRUE(log.Contains("error itemid : 4242"));
    EXPECT_EQ(s.icon->spriteName, "icon_herb");
    EXPECT_EQ(s.count->text, "2");

    // Each kind of fill logs its own message, and the ids differ, so no line can stand in for
    // another.
    UICommon::SetShopItemBaseIcon(s.obj.get(), 99, 2, 1, false, true, false, false, false);
    EXPECT_TRUE(log.Contains("error Shopitemid : 99"));
    UICommon::SetSecretShopItemBaseIcon(s.obj.get(), 98, 2, 1, false, true, false, false, false);
    EXPECT_TRUE(log.Contains("error SecretShopitemid : 98"));
    UICommon::SetFateBaseIcon(s.obj.get(), 97, 1);
    EXPECT_TRUE(log.Contains("error FateID : 97"));
    UICommon::SetItemBaseIcon(s.obj.get(), 96, nullptr, false, false, false, false, false, false);
    EXPECT_TRUE(log.Contains("error itemid : 96"));
    EXPECT_EQ(s.icon->spriteName, "icon_herb");
}

TEST_F(ItemSlotTest, TheFateFillShowsItsLevelOnlyAboveZero) {
    Slot s = MakeSlot();
    // The fate's frame comes from the first quality of its item row, 4. Level 0 hides the count
    // label but leaves the name shown.
    UICommon::SetFateBaseIcon(s.obj.get(), kSlotFate, 0);
    EXPECT_EQ(s.frame->spriteName, "Icon_quality4");
    EXPECT_EQ(s.icon->spriteName, "icon_fate");
    EXPECT_FALSE(Shown(s.count));
    EXPECT_TRUE(Shown(s.name));
    UICommon::SetFateBaseIcon(s.obj.get(), kSlotFate, 3);
    EXPECT_TRUE(Shown(s.count));
}

TEST_F(ItemSlotTest, TheMaterialListSkipsEmptyAndUnknownEntries) {
    DictionaryView<int32_t, int32_t> items;
    items.Set(1001, 2);
    // Id 0 and a count of 0 are both left out, so of these three entries one line remains.
    items.Set(0, 5);
    items.Set(1002, 0);
    EXPECT_EQ(UICommon::GetItemListDesc(&items), "Herb * 2");
    items.Set(300, 1);
    // Id 4242 has no item row. It adds neither a line nor a trailing line break, since breaks
    // stand just between entries.
    items.Set(4242, 3);
    EXPECT_EQ(UICommon::GetItemListDesc(&items), "Herb * 2\nSword * 1");
    EXPECT_EQ(UICommon::GetItemListDesc(nullptr), "");
}

TEST_F(ItemSlotTest, TheBadgeAndTheListShowWhatIsAsked) {
    Slot s = MakeSlot();
    ASSERT_TRUE(s.alert);
    platform::GameObject& alert = *s.alert;
    // The dot is hidden first, so that ShowAlert is what turns it on.
    alert.SetActive(false);
    UICommon::ShowAlert(s.obj.get(), true);
    EXPECT_TRUE(alert.activeSelf());
    EXPECT_EQ(UICommon::s_transTemp, &alert);

    // The first three children shown, the others hidden.
    const platform::Transform& slot = s.obj->transform();
    // At least five children are needed. The alternating start leaves child 1 off and child 4 on,
    // so a call with 3 has to switch one on and the other off.
    ASSERT_GT(slot.childCount(), 4);
    for (int32_t i = 0; i < slot.childCount(); ++i) slot.GetChild(i).gameObject().SetActive(i % 2 == 0);
    UICommon::ShowListNum(s.obj.get(), 3);
    for (int32_t i = 0; i < slot.childCount(); ++i)
        EXPECT_EQ(slot.GetChild(i).gameObject().activeSelf(), i < 3) << slot.GetChild(i).gameObject().name;
    const auto count = static_cast<std::size_t>(slot.childCount());
    std::vector<bool> before;
    for (int32_t i = 0; i < slot.childCount(); ++i) before.push_back(i % 3 == 0);
    for (int32_t i = 0; i < slot.childCount(); ++i)
        slot.GetChild(i).gameObject().SetActive(before[static_cast<std::size_t>(i)]);
    // The pattern of every third child is one that no count could produce here, so any change by
    // the call would show.
    UICommon::ShowListNum(s.obj.get(), slot.childCount() + 1);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(slot.GetChild(static_cast<int32_t>(i)).gameObject().activeSelf(), before[i])
            << "more than the children changes nothing";
}

}  // namespace
}  // namespace tolvane::test
