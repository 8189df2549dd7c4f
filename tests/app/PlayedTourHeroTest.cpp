// The hero side of the played tour: from the main screen of the grown role,
// each feature's main window opened by the control the game opens it with,
// its main action done as a player does it; then the request on the wire,
// the answer in the role and what the window shows.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChangedPackage.h"
#include "PlayedTour.h"
#include "features/activities/GameQuestMgr.h"
#include "messages/HeroRequests.h"
#include "messages/ItemRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/SkillRequests.h"
#include "messages/enumPartId.h"
#include "net/JSON.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "world/GameEffectMgr.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// Decimal text of an id or amount. It builds control paths such as "Hero/" plus the unit's id, and
// it is also the expected text of number labels, so those comparisons hold only while the labels
// show bare digits without separators.
std::string Id(int64_t lID) { return std::to_string(lID); }

// Cast once to the integer form, because both the request's m_ePartId and GetEquip are compared
// with or called by the plain number.
constexpr int32_t kShoePart = static_cast<int32_t>(enumPartId::eShoePart);

// The grown role's hero unit, or none before the snapshot came.
GameHeroMgr::HeroPtr Unit(int64_t lOnlyID) { return GameHeroMgr::GetInstance().FindHero(lOnlyID, true); }

// Counts by item id, not by the only id of a single item. Without a role it gives -1 rather than
// 0, so a step waiting for "used up, count 0" cannot pass merely because the role is missing.
int64_t BagCount(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetItemCount(nItemID) : -1;
}

// Fixture for the hero side. Each test picks its snapshot with GrownRole before it calls Play,
// then hands Play one list of steps: clicks, waits for windows, and conditions that return false
// until their state is reached. Conditions that also hold EXPECT checks test for the awaited state
// first, because a failed EXPECT is recorded for good even if a later attempt would have passed.
class PlayedTourHeroTest : public PlayedTourTest {
protected:
    // The role of the hero side, standing on the map.
    void GrownRole(int32_t nMapID = Script::kFieldMap) { script.login.strSnapshot = Script::HeroSideSnapshot(nMapID); }

    // The hero list, then the unit's detail window.
    std::vector<Step> OpenHeroDetail(int64_t lOnlyID) {
        // The unit's cell is named by its only id, and gets its own wait between the list window
        // showing and the click on it. The id is captured by value because the steps run after
        // this function has returned.
        return {Click("MainProbe/Button_Hero"),
                Shown("Hero"),
                {"the unit's cell", [this, lOnlyID] { return driver.IsActive("Hero/" + Id(lOnlyID)); }},
                Click("Hero/" + Id(lOnlyID)),
                Shown("HeroDetail")};
    }

    // A step done when the request came; then it checks the request.
    template <class Req>
    Step OnTheWire(const std::string& what, std::function<void(const Req&)> check) {
        // Until a request of type Req is found the step returns false and the check is not called.
        // Once one is there the step counts as done whatever the check finds: a failed EXPECT
        // inside it marks the test as failed, but the following steps still run.
        return {what, [this, check = std::move(check)] {
                    const auto req = LastRequest<Req>();
                    if (req) check(*req);
                    return req.has_value();
                }};
    }

    // Steps after steps.
    static std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& next) {
        // The first list is taken by value, so it can be extended in place and returned; the
        // second is copied onto its end, which keeps the order: opening steps first, then the
        // test's own.
        first.insert(first.end(), next.begin(), next.end());
        return first;
    }
};

// One number, kSkillBook, plays three parts here: the book's item id in the bag, the name of its
// cell in the list, and the id of the skill that the request and the unit carry.
TEST_F(PlayedTourHeroTest, LearnASkillFromTheBook) {
    GrownRole();
    const std::string kBookCell = "LearnSkill/" + Id(Script::kSkillBook);
    Play(Then(OpenHeroDetail(Script::kGrowHeroOnlyID),
              {
                  {"the book in the bag", [] { return BagCount(Script::kSkillBook) == 1; }},
                  Click("HeroDetail/Button_Skill"),
                  Click("HeroDetail/Button_LearnNewSkill"),
                  Shown("LearnSkill"),
                  {"the book's skill listed and learnable",
                   [this, kBookCell] {
                       // The cell's presence is the sign that the list has been filled; the checks
                       // below would be too early before that.
                       if (!driver.IsActive(kBookCell)) return false;
                       // On failure the window's own study text is printed, which helps to tell
                       // why the button was disabled.
                       EXPECT_TRUE(driver.IsEnabled("LearnSkill/Button_Learn"))
                           << driver.LabelText("LearnSkill/Label_StudyInfo");
                       // This runs before the cell is clicked, so the window has to show the
                       // skill's name and an enabled button on its own as soon as the book is
                       // listed.
                       EXPECT_NE(driver.LabelText("LearnSkill/Label_SkillName").find("流云步"), std::string::npos);
                       return true;
                   }},
                  Click(kBookCell),
                  Click("LearnSkill/Button_Learn"),
                  OnTheWire<Msg_C_S_ReqLearnSkill>("the learning on the wire",
                                                   [](const auto& req) {
                                                       EXPECT_EQ(req.m_lHeroOnlyID, Script::kGrowHeroOnlyID);
                                                       EXPECT_EQ(req.m_nSkillID, Script::kSkillBook);
                                                   }),
                  {"the unit knows the skill",
                   [] {
                       // The unit is looked up afresh on each attempt and may be null, which
                       // simply means not yet. The skill on the unit and the book leaving the bag
                       // are waited for in separate steps, so neither has to arrive first.
                       const auto hero = Unit(Script::kGrowHeroOnlyID);
                       return hero && hero->HaveThisSkill(Script::kSkillBook);
                   }},
                  {"the book used up, gone from the list",
                   [this, kBookCell] { return BagCount(Script::kSkillBook) == 0 && !driver.IsActive(kBookCell); }},
              }));
}

TEST_F(PlayedTourHeroTest, AddAndConfirmAttributePoints) {
    GrownRole();
    // Holds the attribute's value from before any point was spent. One step writes it and a later
    // one reads it, both through a reference, so it has to live in the test body for as long as
    // Play runs.
    int32_t nGenGu = -1;
    Play(Then(OpenHeroDetail(Script::kGrowHeroOnlyID),
              {
                  Click("HeroDetail/Button_BaseProperty"),
                  Click("HeroDetail/Button_ShowBaseAttr"),
                  Shown("HeroAddPoint"),
                  {"the unspent points shown",
                   [this, &nGenGu] {
                       // The label showing the full number of unspent points tells that the window
                       // is filled; only then is the starting value read, and it must be read
                       // before the add button is clicked.
                       if (driver.LabelText("HeroAddPoint/Label_CurPoint") != Id(Script::kGrowHeroPoints)) return false;
                       nGenGu = Unit(Script::kGrowHeroOnlyID)->GetBaseAttribute(eFightingLV1_GenGu);
                       return true;
                   }},
                  Click("HeroAddPoint/Button_Add_Gengu"),
                  Click("HeroAddPoint/Button_Add_Gengu"),
                  {"two points pending",
                   [this] {
                       // Pending points are taken off the label at once, before anything is sent:
                       // two clicks leave kGrowHeroPoints - 2.
                       if (driver.LabelText("HeroAddPoint/Label_CurPoint") != Id(Script::kGrowHeroPoints - 2))
                           return false;
                       // The pending part is shown as a "+2" next to the attribute, and the button
                       // for taking points back appears only while there is something to take
                       // back.
                       EXPECT_NE(driver.LabelText("HeroAddPoint/Label_F1_GenGu").find("+2"), std::string::npos);
                       EXPECT_TRUE(driver.IsActive("HeroAddPoint/Button_Sub_Gengu"));
                       return true;
                   }},
                  Click("HeroAddPoint/Button_AddPoint"),
                  OnTheWire<Msg_C_S_ReqAddHeroPoint>(
                      "the points on the wire",
                      [](const auto& req) {
                          EXPECT_EQ(req.m_lHeroOnlyID, Script::kGrowHeroOnlyID);
                          // The request carries the points added, not the new totals. The
                          // attribute clicked twice sits at index 3 of the eight, so that entry is
                          // 2 and the rest stay 0.
                          EXPECT_EQ(req.m_vBaseAttr, (std::array<int32_t, 8>{0, 0, 0, 2, 0, 0, 0, 0}));
                      }),
                  {"the points confirmed on the unit",
                   [&nGenGu] {
                       // Waits for the unit's own count of unspent points to drop by two, then
                       // checks that the attribute rose by the same two from the value kept
                       // earlier. With a start of 10, for example, it must now be 12.
                       const auto hero = Unit(Script::kGrowHeroOnlyID);
                       if (!hero || hero->GetAddPoint() != Script::kGrowHeroPoints - 2) return false;
                       EXPECT_EQ(hero->GetBaseAttribute(eFightingLV1_GenGu), nGenGu + 2);
                       return true;
                   }},
                  {"nothing pending any more",
                   [this] {
                       // The vanished plus sign is what tells a confirmed state from a pending
                       // one, since the point label reads kGrowHeroPoints - 2 in both.
                       if (driver.LabelText("HeroAddPoint/Label_F1_GenGu").find('+') != std::string::npos) return false;
                       EXPECT_EQ(driver.LabelText("HeroAddPoint/Label_CurPoint"), Id(Script::kGrowHeroPoints - 2));
                       EXPECT_FALSE(driver.IsActive("HeroAddPoint/Button_Sub_Gengu"));
                       return true;
                   }},
              }));
}

// The material is itself a hero unit, so its cell, the request and the final lookup all use its
// only id.
TEST_F(PlayedTourHeroTest, StarUpAHero) {
    GrownRole();
    const std::string kMatCell = "HeroUpStarLv/" + Id(Script::kStarMatOnlyID);
    Play(Then(OpenHeroDetail(Script::kGrowHeroOnlyID),
              {
                  Click("HeroDetail/Button_BaseProperty"),
                  Click("HeroDetail/Button_HeroUpgrade"),
                  Shown("HeroUpStarLv"),
                  {"the material listed, one star of two",
                   [this, kMatCell] {
                       // Once the material is listed, the starting state is fixed: first star lit,
                       // second dark, and no experience out of the amount needed for star two.
                       if (!driver.IsActive(kMatCell)) return false;
                       EXPECT_TRUE(driver.ToggleValue("HeroUpStarLv/Star1"));
                       EXPECT_FALSE(driver.ToggleValue("HeroUpStarLv/Star2"));
                       EXPECT_EQ(driver.LabelText("HeroUpStarLv/Label_UpgradeValue"),
                                 "0/" + Id(Script::kStarTwoNeedExp));
                       return true;
                   }},
                  // A unit with a star asks before it is chosen.
                  Click(kMatCell),
                  Shown("MessageBox"),
                  Click("MessageBox/Button_Yes"),
                  {"the material's experience pending",
                   [this] {
                       // Choosing the material moves only the shown progress, for example from
                       // "0/need" to "material/need"; the request is sent by the OK button
                       // afterwards.
                       return driver.LabelText("HeroUpStarLv/Label_UpgradeValue") ==
                              Id(Script::kStarMatExp) + "/" + Id(Script::kStarTwoNeedExp);
                   }},
                  Click("HeroUpStarLv/Button_HeroUpStarLvOK"),
                  OnTheWire<Msg_C_S_ReqHeroUpgrade>("the star-up on the wire",
                                                    [](const auto& req) {
                                                        EXPECT_EQ(req.m_lHeroOnlyID, Script::kGrowHeroOnlyID);
                                                        // The units to be consumed go as a list of only ids,
                                                        // and it must hold exactly the one that was chosen.
                                                        EXPECT_EQ(req.m_lstDelHeroOnlyID,
                                                                  std::vector<int64_t>{Script::kStarMatOnlyID});
                                                    }),
                  {"the unit at two stars, the material consumed",
                   [] {
                       // Both results are required together: the unit has its second star and the
                       // material can no longer be found, so a star gained without the cost would
                       // not pass.
                       const auto hero = Unit(Script::kGrowHeroOnlyID);
                       return hero && hero->GetStarLevel() == 2 && !Unit(Script::kStarMatOnlyID);
                   }},
                  {"the window at the top star",
                   [this, kMatCell] {
                       // At the top star the label shows "MAX" instead of a fraction. With nothing
                       // left to reach, the OK button is gone, and the consumed material must have
                       // left the list.
                       if (driver.LabelText("HeroUpStarLv/Label_UpgradeValue") != "MAX") return false;
                       EXPECT_TRUE(driver.ToggleValue("HeroUpStarLv/Star2"));
                       EXPECT_FALSE(driver.IsActive("HeroUpStarLv/Button_HeroUpStarLvOK"));
                       EXPECT_FALSE(driver.IsActive(kMatCell));
                       return true;
                   }},
              }));
}

// Boots without an equipment row have no level limit: the hero detail
// window marks the empty shoe slot wearable, the slot lists the boots, and
// wearing them moves them from the bag onto the unit.
TEST_F(PlayedTourHeroTest, WearTheBootsFromTheHeroDetail) {
    GrownRole();
    Play(Then(OpenHeroDetail(Script::kGrowHeroOnlyID),
              {
                  {"the boots in the bag", [] { return BagCount(Script::kBoots) == 1; }},
                  Click("HeroDetail/Button_BaseProperty"),
                  {"the shoe slot marked wearable",
                   [this] { return driver.IsActive("HeroDetail/HeroEquip_Shoe/Sprite_AddEquip"); }},
                  Click("HeroDetail/HeroEquip_Shoe"),
                  Shown("HeroEquip"),
                  {"the boots listed under the empty slot",
                   [this] {
                       // Cells are numbered from 1. The first being there and the second missing
                       // shows that the boots are the only item offered for this slot.
                       if (!driver.IsActive("HeroEquip/EquipItem_1")) return false;
                       EXPECT_TRUE(driver.IsActive("HeroEquip/Sprite_NoEquip"));
                       EXPECT_FALSE(driver.IsActive("HeroEquip/EquipItem_2"));
                       return true;
                   }},
                  Click("HeroEquip/EquipItem_1"),
                  Shown("ItemInfoTips"),
                  {"the wear button", [this] { return driver.IsActive("ItemInfoTips/Button_Equip"); }},
                  Click("ItemInfoTips/Button_Equip"),
                  OnTheWire<Msg_C_S_ReqAddHeroEquip>("the wear on the wire",
                                                     [](const auto& req) {
                                                         EXPECT_EQ(req.m_lHeroOnlyID, Script::kGrowHeroOnlyID);
                                                         EXPECT_EQ(req.m_ePartId, kShoePart);
                                                         // The item is named by its only id, which picks out
                                                         // this very pair of boots; kBoots would only say
                                                         // what kind of item it is.
                                                         EXPECT_EQ(req.m_lItemOnlyID, Script::kBootsOnlyID);
                                                     }),
                  {"the boots on the unit, gone from the bag",
                   [] {
                       // The slot may be empty or the unit missing until the answer has been
                       // applied, so both are checked before the item is read. The equal only id
                       // then proves that the same pair moved over, and the bag count of 0 that it
                       // was not duplicated.
                       const auto hero = Unit(Script::kGrowHeroOnlyID);
                       const CCharItem* worn = hero ? hero->GetEquip(kShoePart) : nullptr;
                       if (!worn || worn->GetItemID() != Script::kBoots) return false;
                       EXPECT_EQ(worn->nOnlyInt(), Script::kBootsOnlyID);
                       EXPECT_EQ(BagCount(Script::kBoots), 0);
                       return true;
                   }},
                  {"the windows closed, the slot no longer asking to be filled",
                   [this] {
                       // All three are awaited in one condition, so the two windows may close and
                       // the slot's mark may vanish in any order.
                       return !WindowShown("ItemInfoTips") && !WindowShown("HeroEquip") &&
                              !driver.IsActive("HeroDetail/HeroEquip_Shoe/Sprite_AddEquip");
                   }},
              }));
}

TEST_F(PlayedTourHeroTest, UseAnItemFromTheBag) {
    GrownRole();
    // Bag cells are named by the item's only id, whereas the count in the bag is asked for by item
    // id, hence the two different constants for one scroll.
    const std::string kScrollCell = "Store/" + Id(Script::kScrollOnlyID);
    Play({
        {"the scroll in the bag", [] { return BagCount(Script::kScroll) == 1; }},
        Click("MainProbe/Button_Pack"),
        Shown("Store"),
        {"the scroll's cell", [this, kScrollCell] { return driver.IsActive(kScrollCell); }},
        Click(kScrollCell),
        Shown("ItemInfoTips"),
        {"the use button", [this] { return driver.IsActive("ItemInfoTips/Button_Use"); }},
        Click("ItemInfoTips/Button_Use"),
        OnTheWire<Msg_C_S_ReqTryUseItemEx>("the use on the wire",
                                           [](const auto& req) {
                                               EXPECT_EQ(req.lItemOnlyID, Script::kScrollOnlyID);
                                               // Zero means that no hero unit is named: the scroll
                                               // is used on the role itself, and the gain is looked
                                               // for there.
                                               EXPECT_EQ(req.lHeroOnlyID, 0);
                                               EXPECT_FALSE(req.bUseAll);
                                           }),
        {"the scroll used for its training",
         [] {
             // The scroll must be gone and the role's value must have grown by exactly the
             // scroll's amount. Either one alone, a scroll lost without gain or a gain without
             // cost, keeps the step waiting.
             CMainRole* role = GameMain::MainRole();
             return BagCount(Script::kScroll) == 0 && role &&
                    role->GetLiLianExp() == Script::kRoleLiLian + Script::kScrollLiLian;
         }},
        {"the bag without its cell, the tip closed",
         [this, kScrollCell] {
             if (WindowShown("ItemInfoTips")) return false;
             return !driver.IsActive(kScrollCell);
         }},
    });
}

TEST_F(PlayedTourHeroTest, BuyFromTheShop) {
    // Unlike the tests that use the default field map, this one stands in the city, as the shop is
    // opened from a button on GameMainHome.
    GrownRole(Script::kCityMap);
    const std::string kGoodsCell = "Shop/" + Id(Script::kShopGoods);
    Play({
        Click("GameMainHome/MainButton_Shop"),
        Shown("Shop"),
        {"the goods' cell", [this, kGoodsCell] { return driver.IsActive(kGoodsCell); }},
        Click(kGoodsCell + "/Button_ShopBuy"),
        {"the buy panel", [this] { return driver.IsActive("Shop/Panel_Buy"); }},
        Click("Shop/Button_Add"),
        {"two for their price",
         [this] {
             // One click on the add button has to bring the count to 2; the total is checked only
             // after that.
             if (driver.LabelText("Shop/Label_Count") != "2") return false;
             EXPECT_EQ(driver.LabelText("Shop/Label_TotlePrice"), Id(2 * Script::kShopGoodsPrice));
             // Despite its name, this label shows the role's silver while the shop is open. It
             // must still be the full amount here, because nothing has been bought yet.
             EXPECT_EQ(driver.LabelText("CommonMoney/Label_Diamond"), Id(Script::kRoleSilver));
             return true;
         }},
        Click("Shop/BuyItemInfo/Button_ShopBuy"),
        OnTheWire<Msg_C_S_ReqTryByShopItemEx>("the purchase on the wire",
                                              [](const auto& req) {
                                                  EXPECT_EQ(req.nShopID, Script::kShopGoods);
                                                  // This counts purchases, not items: the bag later
                                                  // holds two times kShopGoodsCount.
                                                  EXPECT_EQ(req.nBuyCount, 2);
                                                  EXPECT_EQ(req.nShopType, 1);
                                              }),
        {"the goods in the bag, the silver paid",
         [] {
             CMainRole* role = GameMain::MainRole();
             // The shop's goods and the item received have different ids, kShopGoods and
             // kDropItem. If one purchase held 5 items, two would have to give 10, paid with twice
             // the price. The exact count also relies on the bag holding none of that item
             // beforehand.
             return role && BagCount(Script::kDropItem) == 2 * Script::kShopGoodsCount &&
                    role->GetSliver() == Script::kRoleSilver - 2 * Script::kShopGoodsPrice;
         }},
        {"the money bar paid, the shelf still selling, the panel open",
         [this, kGoodsCell] {
             // The role's silver was checked in the step before; this one waits for the money bar
             // to follow, then checks that the purchase neither removed the goods from the shelf
             // nor closed the panel.
             if (driver.LabelText("CommonMoney/Label_Diamond") != Id(Script::kRoleSilver - 2 * Script::kShopGoodsPrice))
                 return false;
             EXPECT_TRUE(driver.IsActive(kGoodsCell));
             EXPECT_TRUE(driver.IsActive("Shop/Panel_Buy"));
             return WindowShown("Shop");
         }},
    });
}

TEST_F(PlayedTourHeroTest, SignInForTheDay) {
    GrownRole(Script::kCityMap);
    Play({
        Click("GameMain/ActBtn_Signin"),
        Shown("Signin"),
        {"the first day to sign",
         [this] {
             // Day cells are named by their number, so "Signin/1" is the first day. It must be
             // listed, not yet marked as finished, and the button enabled before the click means
             // anything.
             if (!driver.IsActive("Signin/1")) return false;
             EXPECT_FALSE(driver.IsActive("Signin/1/Sprite_FinishBg"));
             EXPECT_TRUE(driver.IsEnabled("Signin/Button_Signin"));
             return true;
         }},
        Click("Signin/Button_Signin"),
        OnTheWire<Msg_C_S_ReqSignin>("the sign-in on the wire", [](const auto& req) { EXPECT_EQ(req.nID, 1); }),
        {"the day counted, its reward given",
         [] {
             // The days signed are kept as the count of a quest, which goes to 1 with this
             // sign-in. The reward of 1000 is compared with the role's starting money, so no other
             // step may change that money.
             CMainRole* role = GameMain::MainRole();
             return role && GameQuestMgr::GetInstance().GetQuestCount(Script::kSigninQuest, eQT_quest) == 1 &&
                    role->GetMoney() == Script::kRoleMoney + 1000;
         }},
        {"the day marked signed, no second sign-in today",
         [this] {
             // The finish mark is the awaited sign; the button is checked after it, since it was
             // enabled until the sign-in was answered.
             if (!driver.IsActive("Signin/1/Sprite_FinishBg")) return false;
             EXPECT_FALSE(driver.IsEnabled("Signin/Button_Signin"));
             return true;
         }},
    });
}

// The main hero unit's sword is a special weapon of a package whose
// equipment row says so: with its detail window open, the server's switch
// that opens special weapons puts the sword's effect on the window's model.
TEST_F(PlayedTourHeroTest, TheSpecialWeaponSwitchShowsTheSwordsEffectOnTheOpenDetail) {
    const std::string kSwordEffect = "受击火花";  // effect 2, named by its description
    // The extra equipment row goes into a changed package instead of the ordinary content. The
    // object is declared before Play and must outlive it, because the configure callback refers to
    // it.
    ChangedPackage special([](const std::filesystem::path& csv) {
        ChangedPackage::AddRows(csv / "Equip.csv", "9001,游侠剑,1,False,,,,,,,,,,,,,,101*1,True,,2,,,0,1,0,3001,0\n");
    });
    // Has to be set before Play so that the client is started with the changed content; the path
    // is read only when the callback is called.
    configure = [&](app::ClientOptions& opt) { opt.content = special.Path().string(); };
    GrownRole();
    // Searches the effect manager's printed text for the effect's name followed by ":1", so it
    // depends on that text's format. The same test serves for "not there" before the switch and
    // "there" after it.
    const auto effectShown = [&] {
        return GameEffectMgr::GetInstance().PrintEffects().find(kSwordEffect + ":1") != std::string::npos;
    };
    // Opens the main unit, kHeroOnlyID, not the unit used by the other tests in this fixture,
    // because the sword belongs to it.
    Play(Then(OpenHeroDetail(Script::kHeroOnlyID),
              {
                  {"no effect while the switch is off",
                   [&] {
                       // Checks the state before the switch and then sends the switch in the same
                       // step. It returns true at the first attempt, so the message goes out
                       // exactly once; the printed effects are added to the failure text.
                       EXPECT_FALSE(effectShown()) << GameEffectMgr::GetInstance().PrintEffects();
                       Msg_S_C_Control_ModelEX control;
                       // The inner part starts out empty and needs a value before its fields can
                       // be set through the arrow.
                       control.control = ControlEX{};
                       control.control->m_nIndex = 1101;
                       control.control->m_szPerate = "10*1";
                       // Sent as a text frame from the server's side, with the message's code and
                       // its JSON as the body, so the client takes it in through its usual
                       // receiving path.
                       server.Send(MakeTextFrame(static_cast<int16_t>(Msg_S_C_Control_ModelEX::kCode),
                                                 JSON::stringify(control)));
                       return true;
                   }},
                  {"the switch on", [] { return GameMain::MainRole()->IsOpenSpeWeapon(); }},
                  {"the sword's effect on the model", effectShown},
              }));
}

}  // namespace
}  // namespace tolvane::test
