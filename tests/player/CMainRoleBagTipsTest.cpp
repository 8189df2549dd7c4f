/*
 * Checks what the main role's bags tell the rest of the game when items are asked for, arrive or
 * leave. Server records go in through AddServerItem, and the results are read from the tips, the
 * fight result's drop list, the guide and the refresh flag. The game state decides who is told:
 * the fight state feeds the drop list, the main screen can start the guide. The other tests cover
 * item counts over several places, player-made manuals and the item block shared with the
 * snapshot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/DoneBattleLogic.h"
#include "character/ItemDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/GuideData.h"
#include "frame/GameMain.h"
#include "messages/CustomSkillRecords.h"
#include "messages/ItemRecords.h"
#include "messages/SnapshotRecords.h"
#include "messages/enumPartId.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "scripted/MapPlotMgr.h"
#include "tables/CSkillTable.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/GuideKit.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

constexpr int32_t kBook = 6001;  // a skill item

// The main role's bag tips and what the bags tell the fight result, the
// guide and the hero roster.
class CMainRoleBagTipsTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        // The fight result window is later fetched through this table, so it has to exist before a
        // test runs.
        test::MakeWindowTable();
        // The fixture makes 6001 the fate money; the skill book needs its id.
        CommonXML::Instance().m_nFateTenNeedItemID = 0;
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(table, nullptr);
        // The name in column 1 shows up in tips and the kind in column 4 decides how an item is
        // treated: only the Skill row can start the guide, and ZCWuXue marks a manual made by a
        // player.
        ASSERT_TRUE(TableText(49)
                        .Row({{0, "1001"}, {1, "草药"}, {4, "Material"}, {17, "10"}})
                        .Row({{0, "2001"}, {1, "长剑"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}})
                        .Row({{0, "6001"}, {1, "拳谱"}, {4, "Skill"}})
                        .Row({{0, "5000"}, {1, "自创武学"}, {4, "ZCWuXue"}})
                        .LoadInto(*table));
        LoadStrings({{eRoleText::PackIsFull, "背包已满"}, {eRoleText::Missing, "缺少"}});
        UIUpdate::Instance().m_bNeedUpdateUI = false;
    }

    CPack& Bag() { return *role->GetBag(); }
    // Every sword gets its own only ID, from 100 up, and takes one slot, so n swords use up n free
    // slots.
    void FillSwords(int32_t n) {
        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 100 + i)), ePR_Done) << i;
    }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    static S_CharItem Record(int32_t nItemID, int32_t nCount, int64_t lOnlyID) {
        S_CharItem record;
        // The record holds the item ID in 16 bits, so IDs used here must stay at or below 65535.
        record.ustItemID = static_cast<uint16_t>(nItemID);
        record.ustItemCount = nCount;
        record.nQuality = 1;
        record.nOnlyInt = lOnlyID;
        return record;
    }
    static std::shared_ptr<CHero> MainHero(bool bWithSkill) {
        auto hero = std::make_shared<CHero>();
        hero->IsMainHero(true);
        // An empty skill is enough, because the guide check asks whether the list has an entry and
        // not which one.
        if (bWithSkill) hero->m_HeroInfo.m_lstSkillID.push_back(std::make_shared<CCharSkill>());
        GameHeroMgr::GetInstance().SetMainHero(hero);
        return hero;
    }
};

TEST_F(CMainRoleBagTipsTest, AFullBagShowsTheFullBagTip) {
    // Leaves exactly two free slots: a request for 2 fits, a request for 3 does not and shows the
    // tip.
    FillSwords(Bag().GetNullBagCount() - 2);
    EXPECT_TRUE(role->HaveNullBagCount(2));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(role->HaveNullBagCount(3));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"背包已满"}));

    // The two kinds of item need one slot each, so the reward just fits into the two free slots.
    // Once two more swords have filled those, the same reward is refused and a second tip joins
    // the first.
    DictionaryView<int32_t, int32_t> reward;
    reward.Add(kHerb, 5);
    reward.Add(kSword, 1);
    EXPECT_TRUE(role->HaveNullBagCount(&reward));
    EXPECT_EQ(Tips().size(), 1u);
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 9000)), ePR_Done);
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 9001)), ePR_Done);
    EXPECT_FALSE(role->HaveNullBagCount(&reward));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"背包已满", "背包已满"}));
}

TEST_F(CMainRoleBagTipsTest, AMissingItemNamesItAndTheMissingCount) {
    ASSERT_EQ(Bag().PushItem(Item(kHerb, 7, 1, 1)), ePR_Done);
    EXPECT_TRUE(role->CheckItem(kHerb, 7, ePackType::eType_Pack, true));
    EXPECT_FALSE(role->CheckItem(kHerb, 10, ePackType::eType_Pack, false));
    EXPECT_FALSE(role->CheckItem(kHerb, 10, ePackType::eType_Spoil, true)) << "only the main bag tells";
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(role->CheckItem(kHerb, 10, ePackType::eType_Pack, true));
    // The number is what is lacking, 10 wanted minus 7 held, not what was asked for.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"缺少草药3"}));
}

TEST_F(CMainRoleBagTipsTest, EquipmentCountsWhatTheHeroUnitsWear) {
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 1)), ePR_Done);
    ASSERT_EQ(role->GetCangkuBag()->PushItem(Item(kSword, 1, 1, 2)), ePR_Done);
    // The third sword is worn by a hero, after one in the bag and one in the storage. The plain
    // count sees just the bag and gives 1; the other two counts take in every place and give 3.
    test::AddServerHero(test::HeroRecord(77))->SetEquip(eWeaponItemPart, Item(kSword, 1, 1, 3));
    EXPECT_EQ(role->GetItemAllCount(kSword), 3);
    EXPECT_EQ(role->GetItemCount(kSword, true), 3);
    EXPECT_EQ(role->GetItemCount(kSword), 1);
    EXPECT_EQ(role->GetItemAllCount(kHerb), 0);
}

TEST_F(CMainRoleBagTipsTest, InAFightAServerItemJoinsTheDropListWithItsDifference) {
    Bag().InitBag(Item(kHerb, 40, 1, 5));
    // A server record carries the new total of a stack, not the amount gained. Only ID 5 names the
    // stack already in the bag, so 46 replaces 40.
    const S_CharItem more = Record(kHerb, 46, 5);
    role->AddServerItem(&more, ePackType::eType_Pack, false);
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().GetDropItemTips().Count(), 0) << "outside a fight";

    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    // The stack goes from 46 to 50, so the drop list gets 4. The 6 gained before the fight must
    // not appear in it.
    const S_CharItem again = Record(kHerb, 50, 5);
    role->AddServerItem(&again, ePackType::eType_Pack, false);
    // An only ID the bag does not hold yet makes a new item, and its full count goes to the drop
    // list.
    const S_CharItem fresh = Record(kSword, 1, 6);
    role->AddServerItem(&fresh, ePackType::eType_Pack, false);
    const auto& drops = test::TableWindow<DoneBattleLogic>().GetDropItemTips();
    ASSERT_EQ(drops.Count(), 2);
    EXPECT_EQ(drops.Get(kHerb), 4);
    EXPECT_EQ(drops.Get(kSword), 1);
    EXPECT_EQ(Bag().GetItemCount(kHerb), 50);
}

TEST_F(CMainRoleBagTipsTest, ASkillItemBeforeTheFirstSkillStartsTheMainScreenGuide) {
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    Registered<CGuideTable>(test::GuideKit::StartableGuide());
    const int32_t nCounter = CommonXML::Instance().m_nGuildQuestID;
    const S_CharItem book = Record(kBook, 1, 8);
    const S_CharItem herb = Record(kHerb, 1, 9);
    struct Case {
        const char* why;
        bool bMainHero;
        bool bWithSkill;
        bool bGuideOver;
        bool bGuiding;
        const S_CharItem* record;
        size_t nChecks;
    };
    for (const Case& c : std::vector<Case>{
             {"a skill item, no skill yet", true, false, false, false, &book, 1},
             {"not a skill item", true, false, false, false, &herb, 0},
             {"the main hero has a skill", true, true, false, false, &book, 0},
             {"no main hero", false, false, false, false, &book, 0},
             {"the guide is over", true, false, true, false, &book, 0},
             {"a guide step runs", true, false, false, true, &book, 0},
         }) {
        // Guide, main hero, counter and bag are put back for each case; a guide started by the
        // first case would otherwise still run in the next ones.
        GuideData::ResetInstance();
        GameHeroMgr::GetInstance().SetMainHero(nullptr);
        if (c.bMainHero) MainHero(c.bWithSkill);
        role->SetMainHero(GameHeroMgr::GetInstance().GetMainHero());  // the guide's start asks the role
        // A count of -1 marks the guide as finished, while 0 leaves it open to start.
        GameQuestMgr::GetInstance().SetQuestCount(nCounter, c.bGuideOver ? -1 : 0, false);
        if (c.bGuiding) test::GuideKit::RunGuide();
        // The records keep the same only IDs, so the bag is emptied to make each one arrive as a
        // new item.
        Bag().Clear();
        role->AddServerItem(c.record, ePackType::eType_Pack, false);
        EXPECT_EQ(test::GuideKit::Started(), c.nChecks == 1) << "the main screen's guide starts: " << c.why;
    }
    // The exploration screen checks its own guide as it opens; the bag's
    // check is what is asked about.
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    GuideData::ResetInstance();
    Bag().Clear();
    // The setting is the one that started the guide in the first case, so the game state is the
    // only thing left to hold it back.
    MainHero(false);
    role->AddServerItem(&book, ePackType::eType_Pack, false);
    EXPECT_FALSE(GuideData::GetInstance().IsGuiding()) << "only on the main screen";
}

TEST_F(CMainRoleBagTipsTest, OnlyTheGamblingPlotTellsOfARemoval) {
    Bag().InitBag(Item(kHerb, 20, 1, 1));
    // The last argument asks for the notice, but outside the gambling plot that is not enough. The
    // items leave all the same: 20 minus two times 5 gives the 10 checked below.
    role->RemoveItem(kHerb, 5, ePackType::eType_Pack, true);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI);

    MapPlotMgr::GetInstance().m_bDuBo = true;
    role->RemoveItem(kHerb, 5, ePackType::eType_Pack, true);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << "the loss notice ran";
    EXPECT_EQ(Bag().GetItemCount(kHerb), 10);

    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // The bag holds no ore, so even with the plot running there is no loss to report.
    role->RemoveItem(kOre, 5, ePackType::eType_Pack, true);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "nothing removed, nothing told";
}

TEST_F(CMainRoleBagTipsTest, APlayerMadeManualPassesByItsOwnSkill) {
    const int32_t waiGong = eSkill_Type::eType_WaiGong;
    const int32_t xinFa = eSkill_Type::eType_XinFa;
    const int32_t daoFa = eSkill_ChildType::eChildType_DaoFa;
    const int32_t jianFa = eSkill_ChildType::eChildType_JianFa;
    struct Manual {
        int64_t lOnlyID;
        int32_t nSkillType;
        int32_t nChildType;
    };
    // Manual and skill are tied together by sharing one only ID; the item row is the same for all
    // manuals and cannot tell their types apart.
    for (const Manual& m : {Manual{7001, waiGong, daoFa}, Manual{7002, waiGong, jianFa}, Manual{7003, xinFa, jianFa}}) {
        S_CustomSkill wire;
        wire.lOnlyID = m.lOnlyID;
        wire.nSkillType = m.nSkillType;
        wire.nChildType = m.nChildType;
        role->GetItemInfo()->AddCustomSkill(&wire);
        ASSERT_EQ(Bag().PushItem(Item(5000, 1, 1, m.lOnlyID)), ePR_Done);
    }
    // A manual whose skill the manager does not know passes nothing.
    ASSERT_EQ(Bag().PushItem(Item(5000, 1, 1, 7004)), ePR_Done);
    // Has to come after the skills are added, since the manager takes them over from the role's
    // item data and the bag filter then looks them up there.
    GameCustomSkillMgr::GetInstance().InitCustomSkill();

    // A missing list is read as an empty one, so a filter that finds nothing fails the comparison
    // instead of crashing.
    const auto onlyIDs = [](const std::optional<CPack::ItemList>& list) {
        std::vector<int64_t> ids;
        if (list)
            for (const auto& item : *list) ids.push_back(item->nOnlyInt());
        return ids;
    };
    EXPECT_EQ(onlyIDs(Bag().getSkillListByType(waiGong, daoFa)), (std::vector<int64_t>{7001}));
    EXPECT_EQ(onlyIDs(Bag().getSkillListByType(waiGong, jianFa)), (std::vector<int64_t>{7002}));
    // The skill 7003 carries a child type, yet asking with 0 still finds it.
    EXPECT_EQ(onlyIDs(Bag().getSkillListByType(xinFa, 0)), (std::vector<int64_t>{7003}))
        << "child type for outer arts only";
}

TEST_F(CMainRoleBagTipsTest, TheSnapshotsItemBlockIsTheRolesOwn) {
    ASSERT_NE(role->GetCharInfo().m_iteminfo, nullptr);
    EXPECT_EQ(role->GetItemInfo(), role->GetCharInfo().m_iteminfo);
    SItemDataInfo wire;
    wire.lstTakeRestoreItem = {kPill, 0};
    // Written through the snapshot's pointer and read through the role, which works only while
    // both use one block. Slot 0 holds the pill, so the lookup must work both ways, slot to item
    // and item to slot.
    role->GetCharInfo().m_iteminfo->SetServerData(&wire);
    EXPECT_EQ(role->GetRestoreItemID(0), kPill);
    EXPECT_EQ(role->GetRestoreIndex(kPill), 0);
}

}  // namespace
}  // namespace tolvane::test
