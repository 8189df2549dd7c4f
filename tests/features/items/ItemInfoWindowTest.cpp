// The item info window as the player meets it: what the item view shows,
// the confirmations before a sale or a destruction, the training use with
// select-all, and what the server's answers do to the bag, the money and
// the window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/StoreLogic.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "platform/UIWidgets.h"
#include "tables/CEquipTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using test::ItemsRow;

// Plays the item info window through its widgets: an item is put in the role's bag and shown, a
// button is clicked, a box is answered if one came up, and the queued request messages are then
// inspected. Answers skip the network, being built in place and handed straight to
// ItemInfoNet::ProcessMsg, after which the bag, money, tips and window are checked. Tips, boxes,
// sent messages and the request lock outlive a single click, so the tests that loop over requests
// clear the first three and free the lock between cases.
class ItemInfoWindowTest : public test::ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        LoadStrings({{74, "Warning"},
                     {66, "pack short"},
                     {235, "sell it?"},
                     {299, "data error"},
                     {309, "no item"},
                     {318, "delete failed"},
                     {403, "strong and fine: sell?"},
                     {404, "strong: sell?"},
                     {537, "destroy with {0}?"},
                     {606, "strong: destroy?"},
                     {607, "fine: destroy?"},
                     {774, "locked: no destroy"},
                     {775, "locked: no sell"},
                     {170, "Base"},
                     {171, "Random"},
                     {1333, "Special"},
                     {17, "Att"},
                     {1402, "too much training: use all?"},
                     {1403, "training full"}});
    }

    // The window under test, not to be confused with Tips(), which lists the tip texts shown.
    static ItemInfoTipsLogic& Tips17() { return *Window<ItemInfoTipsLogic>(); }
    // Tests vary only the item and the place it is shown from; the other arguments stay fixed, and
    // the main bag is the default source.
    void ShowOwned(const std::shared_ptr<CCharItem>& item, ItemShowType eFrom = eType_StorePack) {
        Tips17().ShowItemInfo(item, eFrom, nullptr, true, false, true);
    }
    // Gives the text of the latest box, or an empty string when there was none, so a case that
    // expects no box can simply compare with "".
    std::string Box() const { return Boxes().empty() ? std::string() : Boxes().back().strText; }
    template <class T>
    static T Answer() {
        // The head's type is filled from the message's own code because these answers never pass
        // through the wire, which would otherwise bring it along.
        T msg;
        msg.m_sMsgHead.m_stMsgType = static_cast<int16_t>(T::kCode);
        return msg;
    }
    void SetTraining(int64_t lExp) { role->SetCharAttr(eCharAttr_Exp, lExp); }
};

// ---- the sale and destruction confirmations ----

TEST_F(ItemInfoWindowTest, ASaleOrDestructionAsksAsTheItemsLockStrengtheningAndQualitySay) {
    struct Case {
        ItemsRow nItemID;  // kBlade sells, kPlate only destroys
        bool bLock;
        int32_t nQiangHua;
        int32_t nQuality;  // the plain limit is 4
        const char* tip;   // "" for none
        const char* box;   // "" for none
        bool bSentAtOnce;
    };
    // The lock wins over everything. Strengthening asks from level 1 and quality asks from the
    // limit itself, so a plain blade of quality 3 sells at once while one of quality 4 asks. A
    // destruction has no silent path: even the plain plate of quality 3 asks, with the button's
    // caption "Scrap" filling the {0}.
    const Case cases[] = {
        {test::kBlade, true, 0, 2, "locked: no sell", "", false},
        {test::kBlade, false, 2, 3, "", "strong: sell?", false},
        {test::kBlade, false, 2, 4, "", "strong and fine: sell?", false},
        {test::kBlade, false, 0, 3, "", "", true},
        {test::kBlade, false, 0, 4, "", "sell it?", false},
        {test::kPlate, true, 0, 2, "locked: no destroy", "", false},
        {test::kPlate, false, 1, 2, "", "strong: destroy?", false},
        {test::kPlate, false, 0, 4, "", "fine: destroy?", false},
        {test::kPlate, false, 0, 3, "", "destroy with Scrap?", false},
    };
    int64_t lOnlyID = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        // Drops the tips, boxes and messages of the case before, since the checks below compare
        // whole lists and counts.
        ClearSeen();
        // Items of earlier cases stay in the bag, so each case takes a fresh only id and the
        // request must name exactly that one.
        const auto item = Give(c.nItemID, 1, c.nQuality, ++lOnlyID);
        item->IsLock(c.bLock);
        item->SetQiangHuaLevel(c.nQiangHua);
        ShowOwned(item);
        ASSERT_TRUE(driver.Click("ItemInfoTips/Button_ItemSell"));
        EXPECT_EQ(Tips(), std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_EQ(Box(), c.box);
        if (!std::string(c.box).empty()) {
            EXPECT_EQ(Boxes().back().strTitle, "Warning");
            EXPECT_EQ(Boxes().back().eType, eTypeYesNo);
            // While the box is open nothing may have gone out; the request belongs to the yes.
            EXPECT_TRUE(Sent<Msg_C_S_ReqItemSell>().empty() && Sent<Msg_C_S_ReqItemDestroy>().empty());
            ASSERT_TRUE(AnswerBox(true));
        }
        // A request is due either at once or after the yes. A locked item has neither, for example
        // the first case with no box and bSentAtOnce false, so its expected count is 0.
        const bool bSent = c.bSentAtOnce || !std::string(c.box).empty();
        if (c.nItemID == test::kBlade) {
            ASSERT_EQ(Sent<Msg_C_S_ReqItemSell>().size(), bSent ? 1u : 0u);
            if (bSent) {
                EXPECT_EQ(Sent<Msg_C_S_ReqItemSell>()[0]->m_lOnlyID, lOnlyID);
            }
            if (bSent) {
                EXPECT_EQ(Sent<Msg_C_S_ReqItemSell>()[0]->m_nSellCount, 1);
            }
        } else {
            ASSERT_EQ(Sent<Msg_C_S_ReqItemDestroy>().size(), bSent ? 1u : 0u);
            if (bSent) {
                EXPECT_EQ(Sent<Msg_C_S_ReqItemDestroy>()[0]->m_lOnlyID, lOnlyID);
            }
        }
        // No answer arrives here to free the lock taken by the request, and a held lock would
        // swallow the next case's request.
        LogicCommonNet::IsLock(false);
    }
}

TEST_F(ItemInfoWindowTest, WithoutTheSellCaptionADestructionStillAsksWithAnEmptyCaption) {
    // The question takes its {0} from this label, so removing it leaves the gap empty.
    if (const auto caption = driver.Find("ItemInfoTips/Label_ItemSell")) platform::GameObject::Destroy(caption);
    ShowOwned(Give(test::kPlate, 1, 2, 77));
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_ItemSell"));
    EXPECT_EQ(Box(), "destroy with ?");
    EXPECT_TRUE(Sent<Msg_C_S_ReqItemDestroy>().empty()) << "nothing goes out unconfirmed";
    ASSERT_TRUE(AnswerBox(true));
    ASSERT_EQ(Sent<Msg_C_S_ReqItemDestroy>().size(), 1u);
}

TEST_F(ItemInfoWindowTest, AnItemThatLeftTheBagBeforeTheYesClosesTheWindowInsteadOfSelling) {
    // Quality 5 is above the limit of 4, so the sale stops at a box and leaves a moment in which
    // the item can vanish.
    ShowOwned(Give(test::kBlade, 1, 5, 88));
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_ItemSell"));
    // Taken out between the question and the yes, so the item has to be looked up again when the
    // answer comes.
    role->GetBag()->PopItemByOnlyID(88);
    ASSERT_TRUE(AnswerBox(true));
    EXPECT_TRUE(Sent<Msg_C_S_ReqItemSell>().empty());
    EXPECT_FALSE(Tips17().IsShow());
    // The window also lets go of the item, so no later click can act on it.
    EXPECT_EQ(Tips17().CurICharItem(), nullptr);
}

// ---- use ----

TEST_F(ItemInfoWindowTest, TrainingUseWithSelectAllAsksOnlyAboveTheLimitAndRefusesAFullTrainer) {
    struct Case {
        int64_t lHeld;
        int32_t nCount;  // each scroll gives 1000
        bool bSelectAll;
        bool bAsks;
        bool bSent;
        bool bUseAll;
        const char* tip;
    };
    // The question depends on select-all as well as on the sum. In the third case one scroll would
    // lead to 2,000,000,999, above the limit, yet it is sent unasked because select-all is off.
    // The second case lands exactly on the limit and is not above it. The last one already holds
    // the limit, so nothing is sent.
    const Case cases[] = {
        {1999998000, 3, true, true, true, true, ""},     // 2,000,001,000: asks, yes uses all
        {1999998000, 2, true, false, true, true, ""},    // exactly 2,000,000,000
        {1999999999, 2, false, false, true, false, ""},  // still trains
        {2000000000, 2, false, false, false, false, "training full"},
    };
    int64_t lOnlyID = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        ClearSeen();
        SetTraining(c.lHeld);
        ShowOwned(Give(test::kScroll, c.nCount, 1, ++lOnlyID));
        // Every case holds at least two scrolls, because the toggle is hidden for a single one.
        ASSERT_TRUE(driver.IsActive("ItemInfoTips/Toggle_SelAll"));
        // Set in both directions, so a case does not depend on what the previous one left in the
        // toggle.
        ASSERT_TRUE(driver.SetToggle("ItemInfoTips/Toggle_SelAll", c.bSelectAll));
        ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Use"));
        EXPECT_EQ(Box(), c.bAsks ? "too much training: use all?" : "");
        if (c.bAsks) {
            EXPECT_TRUE(Sent<Msg_C_S_ReqTryUseItemEx>().empty());
            ASSERT_TRUE(AnswerBox(true));
        }
        // Read only after the box was answered, so one check covers both the direct and the
        // confirmed path.
        const auto sent = Sent<Msg_C_S_ReqTryUseItemEx>();
        ASSERT_EQ(sent.size(), c.bSent ? 1u : 0u);
        if (c.bSent) {
            EXPECT_EQ(sent[0]->lItemOnlyID, lOnlyID);
            // Training use names no hero, which goes out as id 0.
            EXPECT_EQ(sent[0]->lHeroOnlyID, 0);
            EXPECT_EQ(sent[0]->bUseAll, c.bUseAll);
        }
        EXPECT_EQ(Tips(), std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        if (!c.bSent) {
            EXPECT_FALSE(Tips17().IsShow()) << "a full trainer closes the window";
        }
        // The stack is still in the bag, as no answer took it; removing it leaves the next case
        // with its own scrolls alone.
        role->GetBag()->PopItemByOnlyID(lOnlyID);
        LogicCommonNet::IsLock(false);
    }
}

TEST_F(ItemInfoWindowTest, FoodThatRestoresNoStaminaAndTheTreasureBoxShowUseButSendNothing) {
    // The bread fills hunger but has no stamina value in its row, and the box is recognised by the
    // id that the fixture puts in CommonXML.
    for (const auto& [nItemID, lOnlyID] :
         {std::pair{test::kBread, int64_t{301}}, std::pair{test::kBox, int64_t{302}}}) {
        SCOPED_TRACE(nItemID);
        ShowOwned(Give(nItemID, 1, 1, lOnlyID));
        ASSERT_TRUE(driver.IsActive("ItemInfoTips/Button_Use"));
        ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Use"));
        // Counts messages of every type, so a request of another kind would fail here too.
        EXPECT_EQ(SentCount(), 0u);
        EXPECT_TRUE(Boxes().empty());
    }
}

// ---- the item view ----

TEST_F(ItemInfoWindowTest, SelectAllShowsForATrainingStackFromTheBagOnly) {
    const auto stack = Give(test::kScroll, 2, 1, 401);
    ShowOwned(stack, eType_StorePack);
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Toggle_SelAll"));
    // The same stack shown from another place, so only the source can make the toggle disappear.
    ShowOwned(stack, eType_SpoilPack);
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/Toggle_SelAll"));
    ShowOwned(Give(test::kScroll, 1, 2, 402), eType_StorePack);
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/Toggle_SelAll")) << "one scroll is no stack";
}

TEST_F(ItemInfoWindowTest, TheOperationGridNarrowsItsCellsFromThreeButtonsOn) {
    // Gives -1 when the grid is missing, so the width check fails with a number instead of
    // following a null pointer.
    const auto width = [this] {
        const auto grid = driver.Find("ItemInfoTips/ItemOperationInfo");
        return grid ? grid->GetComponent<platform::UIGrid>()->cellWidth : -1.0f;
    };
    ShowOwned(Give(test::kScroll, 1, 1, 501));  // use, sell, lock
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Button_Use"));
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Button_ItemSell"));
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Button_Lock"));
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/Button_UnLock"));
    // Three buttons are showing, so the cells shrink to 170; the herbs below show two and get 210.
    EXPECT_EQ(width(), 170.0f);
    const auto herbs = Give(test::kHerbs, 5, 1, 502);  // sell, unlock
    // A locked item offers the unlock button in place of the lock button, so the number of buttons
    // stays the same and only the missing use makes the grid wider.
    herbs->IsLock(true);
    ShowOwned(herbs);
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/Button_Use"));
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Button_UnLock"));
    EXPECT_EQ(width(), 210.0f);
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_ItemSell"), "Sell");
}

TEST_F(ItemInfoWindowTest, AnExchangePieceOfWhichNoneIsOwnedClosesTheWindowAsItIsDrawn) {
    // Built by hand rather than with Give, so it never enters the bag: the piece says it counts 1,
    // but the role owns none.
    auto piece = std::make_shared<CCharItem>();
    piece->SetItemID(test::kShard);
    piece->SetItemCount(1);
    piece->nOnlyInt(601);
    ShowOwned(piece);
    EXPECT_FALSE(Tips17().IsShow());
    // Two pieces are fewer than the three that an exchange needs, yet the window stays open;
    // owning any is enough to be drawn.
    ShowOwned(Give(test::kShard, 2, 1, 602));
    EXPECT_TRUE(Tips17().IsShow());
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Label_ItemExchangeInfo"));
}

TEST_F(ItemInfoWindowTest, EquipmentShownAsACatalogueEntryGetsThePlainDescription) {
    const auto blade = Give(test::kBlade, 1, 3, 701);
    ShowOwned(blade, eType_TuJian);
    // Although the blade is equipment, a catalogue entry shows no property blocks, just the
    // description with its colour tag closed and a line break.
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_EuipDetailInfo"), "[567474]desc2101[-]\n");
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_ItemType"), "Blade");
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/Item_Dec"));
    // This overload takes a table id and a count instead of an item, so nothing has to be in the
    // bag.
    Tips17().ShowItemInfo(static_cast<uint16_t>(test::kHerbs), 3, eType_SpoilPack, nullptr, true, true, false, false,
                          false, 1);
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_EuipDetailInfo"), "[567474]desc3601\n")
        << "a temporary item's description stays open";
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/ItemOperationInfo"));
}

TEST_F(ItemInfoWindowTest, EquipmentFromTheBagShowsItsDescriptionThenItsPropertyBlocks) {
    // The level shown comes from the equipment table and not from the item row, so the blade needs
    // a row here as well.
    Registered<CEquipTable>(
        test::TableText(static_cast<int32_t>(CEquipTable::Columns().size()))
            .Row({{CEquipTable::eEqu_ID, std::to_string(test::kBlade)}, {CEquipTable::eEqu_level, "7"}}));
    Registered<CSpecialProTable>(test::TableText(12).Row({{CSpecialProTable::eSpe_ID, "9"},
                                                          {CSpecialProTable::eSpe_Desc, "burns {0}"},
                                                          {CSpecialProTable::eSpe_Value, "4"}}));
    const auto blade = Give(test::kBlade, 1, 3, 711);
    const auto pro = [](int32_t nType, int32_t nValue) {
        auto p = std::make_unique<CItemProperty>();
        p->SetPro(nType, nValue, 0);
        return p;
    };
    blade->AddBasePro(pro(3, 40));
    blade->AddRandPro(pro(3, 5));
    // The property itself carries 1 while its table row holds 4, and the text expected below is
    // "burns 4".
    blade->AddSpePro(pro(9, 1));
    ShowOwned(blade);
    // Base and random blocks are taken from the item's own methods with the flags the window is
    // expected to use, so this checks their order and line breaks rather than their wording. The
    // special block is spelled out in full.
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_EuipDetailInfo"),
              "[567474]desc2101[-]\n" + blade->GetItemBaseProInfo(true, false, true, true, false, false, false) + "\n" +
                  blade->GetItemRandProInfo(true, false, true, true) + "\n" + "Special  \nburns 4");
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_Dec"), "7") << "the equipment row's level";
    EXPECT_EQ(driver.LabelColor("ItemInfoTips/Label_EuipDetailInfo"), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

// ---- the answers ----

TEST_F(ItemInfoWindowTest, SaleAnswersTipTheirResultAndTheServersLossOfTheItemLeavesTheBag) {
    struct Case {
        int32_t nResult;
        const char* tip;
        bool bGone;
    };
    // Only result 6, where the server no longer has the item, removes it from the bag. The other
    // failures tip and leave it there.
    const Case cases[] = {
        {3, "locked: no sell", false}, {6, "no item", true}, {7, "delete failed", false}, {9, "data error", false}};
    int64_t lOnlyID = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        ClearSeen();
        Give(test::kBlade, 1, 1, ++lOnlyID);
        // Taken as a real request would have done, so the last check can see the answer free it.
        LogicCommonNet::IsLock(true);
        auto ack = Answer<MSG_S_C_AckItemSell>();
        ack.m_lOnlyID = lOnlyID;
        ack.m_nResult = c.nResult;
        ItemInfoNet::Instance().ProcessMsg(&ack);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(role->GetBag()->IsHaveItemByOnlyID(lOnlyID), !c.bGone);
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(ItemInfoWindowTest, ASaleAnsweredWhileTheBagIsHiddenStillTakesTheItemAndPaysItsMoney) {
    const auto blade = Give(test::kBlade, 1, 3, 901);
    ShowOwned(blade);
    // Makes sure the bag window is really closed, since the sale must be booked without its help.
    ASSERT_FALSE(Window<StoreLogic>()->IsShow());
    // Read beforehand because the answer carries the gain and not the new total: 250 is added to
    // whatever the role had.
    const int32_t nMoney = role->GetMoney();
    auto ack = Answer<MSG_S_C_AckItemSell>();
    ack.m_lOnlyID = 901;
    ack.m_nGetMoney = 250;
    ack.m_nResult = 0;
    ItemInfoNet::Instance().ProcessMsg(&ack);
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(901));
    EXPECT_EQ(role->GetMoney(), nMoney + 250);
    EXPECT_FALSE(Tips17().IsShow());
    EXPECT_EQ(Tips17().CurICharItem(), nullptr);
}

TEST_F(ItemInfoWindowTest, UseAndIntensifyAnswersTipOrStaySilentAsTheirResultSays) {
    // One message object serves for both results. Result 1 is silent, so the single tip at the end
    // can only come from 16.
    auto use = Answer<MSG_S_C_AckTryUseItem>();
    use.m_nResult = 1;
    ItemInfoNet::Instance().ProcessMsg(&use);
    EXPECT_TRUE(Tips().empty());
    use.m_nResult = 16;
    ItemInfoNet::Instance().ProcessMsg(&use);
    EXPECT_EQ(Tips(), std::vector<std::string>{"pack short"});

    // Clears the "pack short" tip, which would otherwise stand before the one expected next.
    ClearSeen();
    Give(test::kBlade, 1, 3, 1001);
    auto intensify = Answer<MSG_S_C_AckIntensifyEquip>();
    intensify.m_lEquipOnlyID = 1001;
    // Result codes belong to their answer: 1 was silent for a use, but here it means the item is
    // missing, so it tips and drops item 1001 from the bag.
    intensify.m_nResult = 1;
    ItemInfoNet::Instance().ProcessMsg(&intensify);
    EXPECT_EQ(Tips(), std::vector<std::string>{"no item"});
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(1001));
}

}  // namespace
}  // namespace tolvane
