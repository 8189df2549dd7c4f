/*
 * Drives shared game logic through its singletons and its message entry point, then looks at what
 * changed in other parts of the game. The download-failed box is checked through the message box
 * list, clearing a table through the table itself and the UI refresh flag, skill values through
 * the attribute deltas they produce, and reward buffs through the role. The tests set global flags
 * and window fields directly, and the order of those writes is often the point being tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "LogicCommonNetFixture.h"
#include "attributes/CFightingLV2.h"
#include "battle/MainBattleLogic.h"
#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "core/GlobleConfig.h"
#include "messages/MapMessages.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "resources/GlobleConfig_IP.h"
#include "tables/CHeroTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

class HubCommonLogicTest : public test::LogicCommonNetFixture {
protected:
    static LogicCommon& Logic() { return LogicCommon::Instance(); }
    static const std::vector<MessageBoxLogic::Box>& Boxes() { return MessageBoxLogic::Boxes(); }
};

// ---- the download-failed box ------------------------------------------------------------

TEST_F(HubCommonLogicTest, TheDownloadFailedBoxShowsOncePerLatch) {
    LoadStrings({{74, "Warning"}, {169, "Download failed"}});
    Logic().CheckShowDownloadFailed();
    EXPECT_FALSE(Logic().m_bNeedShowDownloadFailed) << "no failure, nothing latched";

    // A failure without background scene downloads latches but shows nothing,
    // and stays latched when the downloads are switched on afterwards.
    GlobleConfig::m_bDownLoadFailed = true;
    // The latch is set on this call although no box can be shown yet. The next call finds it set
    // and stops there, so switching the downloads on in between has no effect.
    Logic().CheckShowDownloadFailed();
    EXPECT_TRUE(Logic().m_bNeedShowDownloadFailed);
    GlobleConfig_IP::m_bUseDownloadScene = true;
    Logic().CheckShowDownloadFailed();
    EXPECT_TRUE(Boxes().empty());

    // Once the latch is cleared (a new world entry) the box shows, not closable.
    Logic().m_bNeedShowDownloadFailed = false;
    // The first call sets the latch and shows the box; the second and third find the latch set,
    // which leaves one box in the list.
    for (int i = 0; i < 3; ++i) Logic().CheckShowDownloadFailed();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strTitle, "Warning");
    EXPECT_EQ(Boxes()[0].strText, "Download failed");
    EXPECT_EQ(Boxes()[0].eType, eTypeConfirm);
    EXPECT_TRUE(Boxes()[0].bNoClick);
    EXPECT_FALSE(Boxes()[0].callback);

    // The failure flag going away does not release the latch.
    GlobleConfig::m_bDownLoadFailed = false;
    Logic().CheckShowDownloadFailed();
    EXPECT_TRUE(Logic().m_bNeedShowDownloadFailed);
}

// ---- clearing a table by name -----------------------------------------------------------

TEST_F(HubCommonLogicTest, ClearingATableByNameEmptiesItAndRefreshesTheWindows) {
    CHeroTable& heroes = Registered<CHeroTable>(
        TableText(CHeroTable::eHer_Name + 1).Row({{CHeroTable::eHer_ID, "3"}, {CHeroTable::eHer_Name, "Founder"}}));
    ASSERT_NE(heroes.GetHeroPair(3), nullptr);
    // The flag is lowered by hand so that finding it raised later can be put down to
    // ClearTableByName and not to the loading above.
    UIUpdate::Instance().m_bNeedUpdateUI = false;

    Logic().ClearTableByName("no such table");
    EXPECT_NE(heroes.GetHeroPair(3), nullptr);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "an unknown name changes nothing";

    Logic().ClearTableByName("hero");
    // The table object stays registered and the reference stays usable; it is the rows that are
    // gone, so the lookup now gives null.
    EXPECT_EQ(heroes.GetHeroPair(3), nullptr);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

// ---- skill values for statuses ----------------------------------------------------------

TEST_F(HubCommonLogicTest, AStatusTakesTheSelectedHerosSkillValueUnderTheNamedAttribute) {
    CFightingLV2::LoadString();
    Registered<CSkillTable>(TableText(CSkillTable::eSki_Count)
                                .Row({{CSkillTable::eSki_ID, "1201"},
                                      {CSkillTable::eSki_ExtraAtt, "10"},
                                      {CSkillTable::eSki_WeiLiMod, "1.5"}}));
    test::AddServerHero(test::HeroRecord(77))->AddSkill(1201, 15, 20);
    // The expected value comes from the same calculation the status uses, so the test pins the
    // link between the two and not the formula. It must be above 0, or a match could not be told
    // from the value of 0 given without a selected hero.
    const int32_t nPower = GameHeroMgr::GetInstance().GetHeroSkillValue(1201, 15, nullptr, 0);
    ASSERT_GT(nPower, 0);

    // The hero is selected through the battle window's m_nOnlyID, which has to equal the id of the
    // record added above for its skill to be used.
    test::TableWindow<MainBattleLogic>().m_nOnlyID = 77;
    const LV2Deltas lv2 = TableCommon::Instance().GetLV2(1201, "防御");
    ASSERT_EQ(lv2.Count(), 1);
    ASSERT_NE(lv2.Find(eFightingLV2_Def), nullptr);
    EXPECT_EQ(*lv2.Find(eFightingLV2_Def), DataWeight::SingleUnion::FromInt(nPower));
    EXPECT_EQ(TableCommon::Instance().GetLV2(1201, "Def").Count(), 1) << "English names count too";
    EXPECT_EQ(TableCommon::Instance().GetLV2(1201, "no attribute").Count(), 0);
    EXPECT_EQ(TableCommon::Instance().GetLV2(1201, "").Count(), 0);

    // Without the selected hero the attribute is there with the value 0.
    test::TableWindow<MainBattleLogic>().m_nOnlyID = 78;
    const LV2Deltas none = TableCommon::Instance().GetLV2(1201, "防御");
    ASSERT_NE(none.Find(eFightingLV2_Def), nullptr);
    // An unknown hero and an unknown attribute name give different results: here the entry exists
    // with the value 0, whereas an unknown or empty name gives no entry at all.
    EXPECT_EQ(none.Find(eFightingLV2_Def)->_iVal(), 0);
}

// ---- map reward buffs ------------------------------------------------------------------

TEST_F(HubCommonLogicTest, OnlyAGrantedRewardBuffReachesTheRole) {
    auto refused = Answer<Msg_S_C_Ack_WuLiangRewardBuffResult>();
    refused.nResult = 1;
    refused.nMapID = 3;
    refused.nBuffID = 9;
    // ProcessMsg returns true for the refused answer as well, so its result says nothing about
    // whether the buff was granted; the role has to be asked.
    EXPECT_TRUE(Net().ProcessMsg(&refused));
    EXPECT_FALSE(role->IsWuLiangBuff(9));

    auto granted = refused;
    granted.nResult = 0;
    EXPECT_TRUE(Net().ProcessMsg(&granted));
    EXPECT_TRUE(role->IsWuLiangBuff(9));

    // The whole table replaces what the role held.
    auto data = Answer<Msg_S_C_Ack_WuLiangData>();
    data.nMaxMapID = 6;
    // The buff id is the value of the pair and not its key, so the role is asked about 11. Buff 9,
    // granted a moment ago, is missing from this table and is dropped.
    data.dicBuffID.Set(5, 11);
    EXPECT_TRUE(Net().ProcessMsg(&data));
    EXPECT_FALSE(role->IsWuLiangBuff(9));
    EXPECT_TRUE(role->IsWuLiangBuff(11));
}

}  // namespace
}  // namespace tolvane
