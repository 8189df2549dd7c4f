// The forge's resolve page as the player meets it: the pieces offered,
// picking by hand with its warnings, the one-key panel, the request and the
// server's answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "character/LogicCommon.h"
#include "features/items/EquipInfoCtrl.h"
#include "features/items/EquipNet.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {
namespace {

// Follows gear from the list through the choice, made by click, message box or quality toggle, to
// the ids that reach the server and the answer fed back. The pieces share one icon, so the helpers
// find a cell by the only id its control holds and look for marks and effects below that cell. The
// bag, the request lock, the tips and the message boxes are shared state, which the tests clear or
// release at the steps where an older value would disturb a check.
class ForgeResolveTest : public test::ForgeTest {
protected:
    void OpenResolvePage() {
        Forge().ShowEquip(eEquipOpeType::eType_Resolve);
        ASSERT_TRUE(Forge().IsShow());
    }
    // A piece of gear with its own icon-free identity: the cells are found
    // by only id through the list's order, so each test gives distinct ids.
    std::shared_ptr<CCharItem> Gear(int64_t lOnlyID, int32_t nQuality, int32_t nLevel = 0) {
        // The level goes on the piece looked up in the bag, which is the one the page lists. Level
        // 0 is a plain piece; the tests use 1 and 2 for intensified ones.
        auto item = Give(test::kGear, nQuality, lOnlyID);
        item->SetQiangHuaLevel(nLevel);
        return item;
    }
    static void MakeItMade(CCharItem& item) {
        auto pro = std::make_unique<CItemProperty>();
        pro->SetPro(1, 10, 20);
        // One base property is enough for the page to treat the piece as made. The item takes over
        // ownership of it.
        item.AddBasePro(std::move(pro));
    }
    // The shown resolve cell of that piece; empty when it is not listed.
    std::string CellOf(int64_t lOnlyID) {
        for (int32_t i = 0;; ++i) {
            const std::string cell = "Equip/StoreItem_Resolve_" + std::to_string(i);
            const auto obj = driver.Find(cell);
            if (!obj) return "";
            const auto* ctrl = obj->GetComponent<EquipInfoCtrl>();
            // A hidden cell does not count, even if its control still holds the id. The search
            // ends at the first index that has no cell.
            if (driver.IsActive(cell) && ctrl && ctrl->GetCharItem() == lOnlyID) return cell;
        }
    }
    bool Marked(int64_t lOnlyID) { return driver.IsActive(CellOf(lOnlyID) + "/Sprite_Sel"); }
    bool Playing(int64_t lOnlyID) {
        const auto obj = driver.Find(CellOf(lOnlyID) + "/Sprite_Effect");
        const auto* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
        // Gives false when the cell, its effect child or the control is missing, as well as when
        // the effect is off.
        return effect && effect->IsEnabled();
    }
    // The bag's plain gear in the order the lists show it.
    std::vector<int64_t> SortedGear() {
        // The dereference copies the list, so the sort below does not reorder the bag's own.
        // Intensified pieces and other qualities are still in it; the caller filters them.
        auto items = *role->GetBag()->getItemListByType(eType_ZhuangBei);
        LogicCommon::Instance().SortItem(items);
        std::vector<int64_t> ids;
        for (const auto& item : items) ids.push_back(item->nOnlyInt());
        return ids;
    }
    void Tick(int32_t nQuality) {
        const std::string toggle = "Equip/Toggle_OneKeyQuility" + std::to_string(nQuality);
        // The state is flipped first and the click follows, so the click handler already finds the
        // new value.
        ASSERT_TRUE(driver.SetToggle(toggle, !driver.ToggleValue(toggle)));
        ASSERT_TRUE(driver.Click(toggle));
    }
    void AnswerResolve(int32_t nResult, const std::string& ids, const std::string& gained) {
        // The result goes in as a text, while the other two arguments are inserted as they are and
        // must be complete JSON arrays.
        AnswerText(1283, R"({"1RT":")" + std::to_string(nResult) + R"(","2SD":)" + ids + R"(,"3GM":)" + gained + "}");
        Settle(2);
    }
};

TEST_F(ForgeResolveTest, LockedAndMadePiecesAreNeverListedAndIntensifiedOnesAre) {
    Gear(201, 3);
    Gear(202, 3, 2);
    Gear(203, 3)->IsLock(true);
    MakeItMade(*Gear(204, 3));
    Give(test::kIron, 3, 205);
    OpenResolvePage();
    EXPECT_FALSE(CellOf(201).empty());
    EXPECT_FALSE(CellOf(202).empty());
    EXPECT_TRUE(CellOf(203).empty()) << "locked";
    EXPECT_TRUE(CellOf(204).empty()) << "made";
    // Of five pieces 201 and 202 remain: 203 is locked, 204 is made and 205 is a material.
    EXPECT_EQ(ShownIcons("StoreItem_Resolve").size(), 2u) << "materials are not equipment";
    EXPECT_TRUE(driver.IsActive(CellOf(201) + "/Sprite_Lock") == false);
}

TEST_F(ForgeResolveTest, APlainPieceIsChosenAtOnceAndValuableOnesAskFirst) {
    Gear(201, 3);     // plain
    Gear(202, 3, 1);  // intensified, plain quality
    Gear(203, 5, 1);  // intensified, above the threshold
    Gear(204, 5);     // above the threshold
    OpenResolvePage();
    MessageBoxLogic::Clear();
    ASSERT_TRUE(driver.Click(CellOf(201)));
    EXPECT_TRUE(Marked(201));
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(driver.Click(CellOf(201)));
    EXPECT_FALSE(Marked(201)) << "a second click takes it out";

    struct Case {
        int64_t lOnlyID;
        const char* text;
    };
    // The fixture sets the threshold to 4, so quality 3 is below and 5 above it. A piece that is
    // both intensified and above it gets one text of its own, not the two single warnings.
    for (const Case c : {Case{202, "#1330"}, Case{203, "#1329"}, Case{204, "#1331"}}) {
        SCOPED_TRACE(c.text);
        // Without this the box of the round before would still be counted, and the size would not
        // be 1.
        MessageBoxLogic::Clear();
        ASSERT_TRUE(driver.Click(CellOf(c.lOnlyID)));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].strTitle, "#74");
        EXPECT_EQ(Boxes()[0].strText, c.text);
        EXPECT_EQ(Boxes()[0].eType, eTypeYesNo);
        EXPECT_FALSE(Marked(c.lOnlyID)) << "not before the answer";
        // A refusal must leave the piece as it was, so that the next click asks again.
        ASSERT_TRUE(AnswerBox(false));
        EXPECT_FALSE(Marked(c.lOnlyID));
        ASSERT_TRUE(driver.Click(CellOf(c.lOnlyID)));
        ASSERT_TRUE(AnswerBox(true));
        EXPECT_TRUE(Marked(c.lOnlyID));
    }
    ASSERT_TRUE(driver.Click("Equip/Button_Resolve"));
    ASSERT_TRUE(ServerGets(224));
    // Piece 201 was taken out by its second click. The three confirmed ones stay chosen side by
    // side and go out in one request.
    EXPECT_EQ(TextIDs(Bodies(224)[0]), (std::vector<int64_t>{202, 203, 204}));
}

TEST_F(ForgeResolveTest, OneKeyChoosesTheFirstFiveHundredPlainPiecesOfTheTickedQualities) {
    // The settings come before the filling, because Give expects each of the 602 pushes to
    // succeed.
    CommonXML::Instance().m_nMaxItemBagCount = 400;
    CommonXML::Instance().m_nBagMaxCount = 0;
    role->SetCharAttr(eCharAttr_BagCount, 400);
    // Even i gives quality 1 and odd i quality 2, so there are 300 of each.
    for (int64_t i = 0; i < 600; ++i) Gear(1000 + i, 1 + static_cast<int32_t>(i % 2));
    Gear(2001, 1, 1);  // intensified: never chosen this way
    Gear(2002, 3);     // a quality not ticked
    OpenResolvePage();
    ASSERT_TRUE(driver.Click("Equip/Button_AutoResolve"));
    EXPECT_TRUE(driver.IsActive("Equip/Panel_OneKeyResolve"));
    Tick(1);
    // Piece 2001 also has quality 1, so 301 here would mean that intensified pieces are counted.
    EXPECT_EQ(driver.LabelText("Equip/Label_OneKeyInfo"), "#1332 300");
    Tick(2);
    // Both qualities together match 600 pieces, and the choice stops at 500.
    EXPECT_EQ(driver.LabelText("Equip/Label_OneKeyInfo"), "#1332 500");
    EXPECT_TRUE(driver.ToggleValue("Equip/Toggle_OneKeyQuility1"));
    EXPECT_FALSE(driver.ToggleValue("Equip/Toggle_OneKeyQuility3"));
    EXPECT_FALSE(Marked(2001));
    EXPECT_FALSE(Marked(2002));

    // Built in display order, so the test fixes which 500 pieces are taken and not just how many.
    // The bound of 2000 drops the two special pieces.
    std::vector<int64_t> expected;
    for (const int64_t id : SortedGear())
        if (id < 2000 && expected.size() < 500) expected.push_back(id);
    ASSERT_TRUE(driver.Click("Equip/Button_OneKeyResolve"));
    ASSERT_TRUE(ServerGets(224));
    EXPECT_EQ(TextIDs(Bodies(224)[0]), expected);
    EXPECT_TRUE(Playing(expected.front()));
    EXPECT_FALSE(Playing(2002));
    EXPECT_FALSE(driver.IsActive("Equip/Panel_OneKeyResolve")) << "a sent request closes the panel";
}

TEST_F(ForgeResolveTest, NothingChosenOrAMadePieceChosenSendsNothing) {
    auto piece = Gear(201, 3);
    OpenResolvePage();
    ClearTips();
    ASSERT_TRUE(driver.Click("Equip/Button_Resolve"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1328"});
    ASSERT_TRUE(driver.Click(CellOf(201)));
    // The piece becomes made after it was chosen, so the list's filter can no longer keep it out
    // and the check at sending has to.
    MakeItMade(*piece);
    ClearTips();
    ASSERT_TRUE(driver.Click("Equip/Button_Resolve"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1358"});
    Settle();
    EXPECT_TRUE(Received(224).empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(ForgeResolveTest, AResolveRefusedByTheLockPlaysNothingAndKeepsTheChoice) {
    Gear(201, 1);
    Gear(202, 1);
    OpenResolvePage();
    ASSERT_TRUE(driver.Click("Equip/Button_AutoResolve"));
    Tick(1);
    // Held by hand, so the press below fails at the lock and at no earlier check: two plain pieces
    // are chosen.
    LogicCommonNet::IsLock(true);  // another request is out
    ASSERT_TRUE(driver.Click("Equip/Button_OneKeyResolve"));
    EXPECT_FALSE(Playing(201));
    EXPECT_TRUE(Marked(201));
    EXPECT_TRUE(driver.IsActive("Equip/Panel_OneKeyResolve"));
    EXPECT_EQ(driver.LabelText("Equip/Label_OneKeyInfo"), "#1332 2");
    Settle();
    EXPECT_TRUE(Received(224).empty());
    LogicCommonNet::IsLock(false);
    // The same press goes through without ticking again, which shows that the choice outlived the
    // refusal.
    ASSERT_TRUE(driver.Click("Equip/Button_OneKeyResolve"));
    ASSERT_TRUE(ServerGets(224));
    EXPECT_EQ(TextIDs(Bodies(224)[0]).size(), 2u);
    EXPECT_TRUE(Playing(201));
}

TEST_F(ForgeResolveTest, AnAcceptedResolveTakesTheFreePiecesAndListsWhatWasGained) {
    Gear(201, 3);
    Gear(202, 3);
    Gear(203, 3);
    OpenResolvePage();
    for (const int64_t id : {201, 202}) ASSERT_TRUE(driver.Click(CellOf(id)));
    ASSERT_TRUE(driver.Click("Equip/Button_Resolve"));
    ASSERT_TRUE(ServerGets(224));
    role->GetBag()->GetItemByOnlyeID(202)->IsLock(true);  // locked meanwhile
    // Three ids, three outcomes: 201 is removed, 202 stays because it was locked after the
    // sending, and 999 is not in the bag and is passed over. The gained list names 6202 and gives
    // one shown cell.
    AnswerResolve(0, R"(["201","202","999"])", "[6202,2]");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(201));
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(202));
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(203));
    EXPECT_TRUE(CellOf(201).empty());
    EXPECT_FALSE(Marked(203));
    EXPECT_TRUE(driver.IsActive("Equip/Panel_GetItem"));
    EXPECT_EQ(ShownIcons("GetItemInfo"), std::vector<std::string>{Icon(test::kDust)});

    // An answer that gained nothing leaves the open panel as it was.
    ASSERT_TRUE(driver.Click(CellOf(203)));
    ASSERT_TRUE(driver.Click("Equip/Button_Resolve"));
    // The 2 counts the first request of this test as well, so the wait ends only with the second
    // one.
    ASSERT_TRUE(ServerGets(224, 2));
    AnswerResolve(0, R"(["203"])", "[]");
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(203));
    EXPECT_TRUE(driver.IsActive("Equip/Panel_GetItem"));
    EXPECT_EQ(ShownIcons("GetItemInfo"), std::vector<std::string>{Icon(test::kDust)});
    ASSERT_TRUE(driver.Click("Equip/Button_CloseGetItem"));
    EXPECT_FALSE(driver.IsActive("Equip/Panel_GetItem"));
}

TEST_F(ForgeResolveTest, ARefusedResolveTipsAndLeavesTheBag) {
    struct Case {
        int32_t nResult;
        const char* tip;
    };
    // Result 35 has its own tip, the same as for an empty choice; 9 gets the general one.
    for (const Case c : {Case{35, "#1328"}, Case{9, "#299"}}) {
        SCOPED_TRACE(c.tip);
        role->GetBag()->Clear();
        Gear(201, 3);
        OpenResolvePage();
        ASSERT_TRUE(driver.Click(CellOf(201)));
        ASSERT_TRUE(driver.Click("Equip/Button_Resolve"));
        ClearTips();
        // The refused answer carries ids and gains all the same, so the checks below prove that
        // the result is looked at before either is used.
        AnswerResolve(c.nResult, R"(["201"])", "[6202,2]");
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(201));
        EXPECT_FALSE(driver.IsActive("Equip/Panel_GetItem"));
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

}  // namespace
}  // namespace tolvane
