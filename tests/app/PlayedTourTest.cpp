/*
 * Plays tours of the client's windows against a scripted server: a stack is sold from the bag, a
 * hero's skill is taken off and equipped again, and the login's game name is checked. Each test
 * gives Play an ordered list of steps, in which clicks alternate with conditions that return false
 * until they are met. The EXPECT checks mostly sit behind such a guard, so a step asked too early
 * waits instead of failing. Requests are checked as the server received them, then the client's
 * own state is awaited.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "messages/ItemRequests.h"
#include "messages/LoginRequests.h"
#include "messages/SkillRequests.h"
#include "platform/Application.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The bag stack's cell, named by the stack's only id.
const std::string kBagCell = "Store/" + std::to_string(Script::kBagItemOnlyID);

// Gives -1 while there is no main role, so the wait for a count of 0 after the sale cannot pass
// just because the role is missing.
int64_t BagCount(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetItemCount(nItemID) : -1;
}

TEST_F(PlayedTourTest, SellAStackFromTheBag) {
    Play({
        {"the stack in the bag", [] { return BagCount(Script::kBagItem) == Script::kBagItemCount; }},
        // The role stands on a field map: the exploration display opens the bag.
        Click("MainProbe/Button_Pack"),
        Shown("Store"),
        {"the stack's cell", [this] { return driver.IsActive(kBagCell); }},
        Click(kBagCell),
        Shown("ItemInfoTips"),
        Click("ItemInfoTips/Button_ItemSell"),
        {"the sale on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqItemSell>();
             if (!req) return false;
             EXPECT_EQ(req->m_lOnlyID, Script::kBagItemOnlyID);
             // The tour never enters an amount, so the sale must default to the whole stack.
             EXPECT_EQ(req->m_nSellCount, Script::kBagItemCount);
             return true;
         }},
        {"the stack gone from the bag", [] { return BagCount(Script::kBagItem) == 0; }},
        {"the bag without its cell, the tip closed",
         [this] {
             // Checked on every pass, even while the cell is still there: the tip must already be
             // closed once the count has reached 0.
             EXPECT_FALSE(WindowShown("ItemInfoTips"));
             return !driver.IsActive(kBagCell);
         }},
    });
}

// The client names itself by its bundle identifier: the login carries it as
// its game name.
TEST_F(PlayedTourTest, TheLoginCarriesTheBundleIdentifier) {
    const std::string id = platform::Application::identifier;
    // An empty identifier would match an empty game name and prove nothing, so the test stops
    // here.
    ASSERT_FALSE(id.empty());
    Play({
        {"the login's game name",
         [this, id] {
             const auto req = LastRequest<Msg_C_S_Login>();
             if (!req) return false;
             EXPECT_EQ(req->szGameName, id);
             return true;
         }},
    });
}

// The main hero unit's skill in the first outer slot.
int64_t SlotSkill(int32_t nSlot) {
    const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
    // A missing hero gives -1, distinct from the 0 of an empty slot that the take-off waits for.
    return hero ? hero->GetSelSkill(nSlot) : -1;
}

// Needs the skills window's equip and take-off buttons bound.
TEST_F(PlayedTourTest, TakeOffASkillAndEquipItAgain) {
    Play({
        {"the skill in its slot", [] { return SlotSkill(0) == Script::kHeroSkill; }},
        Click("MainProbe/Button_Hero"),
        Shown("Hero"),
        {"the hero's cell", [this] { return driver.IsActive("Hero/" + std::to_string(Script::kHeroOnlyID)); }},
        Click("Hero/" + std::to_string(Script::kHeroOnlyID)),
        Shown("HeroDetail"),
        Click("HeroDetail/Button_Skill"),
        Click("HeroDetail/Button_MySkill"),
        Shown("HeroSkill"),
        Click("HeroSkill/Button_CancelSkill"),
        {"the take-off on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqSetHeroCurSkill>();
             if (!req) return false;
             EXPECT_EQ(req->m_lHeroOnlyID, Script::kHeroOnlyID);
             EXPECT_EQ(req->m_nSkillID, Script::kHeroSkill);
             EXPECT_TRUE(req->bCancel);
             return true;
         }},
        {"the slot empty", [] { return SlotSkill(0) == 0; }},
        Click("HeroSkill/Button_UseSkill"),
        {"the equip on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqSetHeroCurSkill>();
             // Take-off and equip share one message type, so the last request may still be the
             // take-off; bCancel tells them apart.
             if (!req || req->bCancel) return false;
             EXPECT_EQ(req->m_nSkillID, Script::kHeroSkill);
             return true;
         }},
        {"the skill back in its slot", [] { return SlotSkill(0) == Script::kHeroSkill; }},
    });
}

}  // namespace
}  // namespace tolvane::test
