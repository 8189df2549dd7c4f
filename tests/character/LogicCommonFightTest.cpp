#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LogicCommonServicesFixture.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleNet.h"
#include "battle/HeroBattleLogic.h"
#include "character/LogicCommon.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/exploration/PaTaLogic.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "ui/AllUIDefines.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UILayout.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

class LogicCommonFightTest : public test::LogicCommonServicesFixture {
protected:
    LogicCommon& Logic() { return LogicCommon::Instance(); }
    // The monster of the fight set up last; 0 before any.
    static int32_t SetUpMonster() { return DoneBattleNet::Instance().m_nBossID; }
    struct Fight {
        int32_t nDiff;
        int32_t nMonsterID;
        bool bBoss;
        bool bPaTaBoss;
        int32_t nMapPointID;
    };
    // The line-up window from its layout, with a main hero unit that fights:
    // the line-up starts the quick fights.
    HeroBattleLogic* LineUp() {
        RegisterGameWindows();
        platform::SceneObjects::Add(UILayouts::Build("HeroBattle"));
        GameLogicManager::GetInstance().m_pAllUIDefines = std::make_shared<AllUIDefines>();
        auto record = test::HeroRecord(1, 0, eHS_Fight);
        record.bMainRole = true;
        role->SetMainHero(test::AddServerHero(record));
        return Window<HeroBattleLogic>();
    }
    static Fight Last() {
        const DoneBattleNet& net = DoneBattleNet::Instance();
        const GameLogicManager& hub = GameLogicManager::GetInstance();
        return {hub.m_nCurRandMonsterID, net.m_nBossID, net.m_bBoss, net.m_bPaTaBoss, hub.m_nCurMapPointID};
    }
};

TEST_F(LogicCommonFightTest, FightSpeedInTenthsBecomesTheTimeScale) {
    struct Case {
        int32_t tenths;
        float want;
    };
    for (const Case& c :
         {Case{25, 2.5f}, Case{80, 5.0f}, Case{50, 5.0f}, Case{10, 1.0f}, Case{0, 1.0f}, Case{-20, 1.0f}})
        EXPECT_FLOAT_EQ(LogicCommon::TimeScaleOfFightSpeed(c.tenths), c.want) << c.tenths;

    // A cart fight runs at step 3: with 10 points a step the role's speed is
    // (20 - 10) x 0.5 + 20 = 25 tenths.
    test::SetCartFight(true);
    CommonXML& common = CommonXML::Instance();
    common.m_nVIPAddFightSpeed = 10;
    ASSERT_EQ(role->GetCurFightSpeed(true), 25);
    EXPECT_FLOAT_EQ(Logic().GetTimeScale(true), 2.5f);
    platform::Time& time = platform::Time::GetInstance();
    Logic().CheckTimeScale(true);
    EXPECT_FLOAT_EQ(time.timeScale, 2.5f);
    common.m_nVIPAddFightSpeed = 65;  // 80 tenths, capped at 5
    Logic().CheckTimeScale(true);
    EXPECT_FLOAT_EQ(time.timeScale, 5.0f);
    common.m_nVIPAddFightSpeed = -5;  // 0 tenths
    Logic().CheckTimeScale(true);
    EXPECT_FLOAT_EQ(time.timeScale, 1.0f);
    common.m_bTestOpenSpeed = true;
    common.m_fTestFightSpeed = 3.0f;
    Logic().CheckTimeScale(true);
    EXPECT_FLOAT_EQ(time.timeScale, 3.0f);
    // After a fight the scale goes back to 1.
    Logic().CheckTimeScale(false);
    EXPECT_FLOAT_EQ(time.timeScale, 1.0f);

    GameMain::m_GameMainPlayer.reset();
    EXPECT_FLOAT_EQ(Logic().GetTimeScale(true), 1.0f);
}

TEST_F(LogicCommonFightTest, QuickFightKeepsTheFirstCallbackAndReportsOnce) {
    ASSERT_TRUE(LineUp());
    std::vector<std::pair<int32_t, bool>> results;
    Logic().SpeedyFight(
        2, 7, 300, [&](int32_t op, bool win) { results.emplace_back(op, win); }, false);
    ASSERT_TRUE(Logic().IsSpeedFight());
    ASSERT_EQ(SetUpMonster(), 300);
    const Fight first = Last();
    EXPECT_EQ(first.nDiff, 2);
    EXPECT_EQ(first.nMonsterID, 300);
    EXPECT_FALSE(first.bBoss);
    EXPECT_FALSE(first.bPaTaBoss);
    EXPECT_EQ(first.nMapPointID, 0);

    // An absent callback keeps the stored one; the new values replace the old.
    Logic().SpeedyFight(3, 8, 301, {}, false);
    ASSERT_EQ(SetUpMonster(), 301);
    EXPECT_EQ(Last().nMonsterID, 301);
    Logic().FightCallBack(true);
    EXPECT_EQ(results, (std::vector<std::pair<int32_t, bool>>{{8, true}}));
    EXPECT_FALSE(Logic().IsSpeedFight());
    EXPECT_EQ(Logic().m_nLastOPIndex, -1);
    EXPECT_EQ(Logic().m_nSpeedyMonster, 0);
    Logic().FightCallBack(false);
    EXPECT_EQ(results.size(), 1u);

    // Without any callback the fight starts but is not pending; the line-up
    // window's battle button then starts nothing.
    Logic().SpeedyFight(1, 9, 302, {}, false);
    EXPECT_FALSE(Logic().IsSpeedFight());
    EXPECT_EQ(SetUpMonster(), 301) << "nothing new was set up";
}

TEST_F(LogicCommonFightTest, MapPlotHearsTheResultBeforeTheFeature) {
    MapPlotMgr::GetInstance().m_bMapPlot = true;
    std::vector<std::string> order;
    Logic().SpeedyFight(
        1, 5, 300,
        [&](int32_t, bool) {
            // The plot leaves its boss fight when it hears the result.
            order.push_back(MapPlotMgr::GetInstance().m_bMapPlot ? "feature first" : "feature after plot");
        },
        false);
    Logic().FightCallBack(false);
    EXPECT_EQ(order, std::vector<std::string>{"feature after plot"});
    EXPECT_FALSE(MapPlotMgr::GetInstance().m_bMapPlot);

    // Without a running plot the plot is not told.
    MapPlotMgr::ResetInstance();
    Logic().FightCallBack(true);
    EXPECT_FALSE(MapPlotMgr::HasInstance() && MapPlotMgr::GetInstance().m_bNeedShowMapPlot);
}

TEST_F(LogicCommonFightTest, LineUpQuestionAndTowerFights) {
    LoadStrings({{74, "Warning"}, {86, "Use the last line-up?"}});
    const auto lineUp = LineUp();
    ASSERT_TRUE(lineUp);
    test::TableWindow<PaTaLogic>().m_bPaTaFight = true;
    test::TableWindow<PaTaLogic>().m_fCountDownTime = 30.0f;
    using box = MessageBoxLogic;
    box::Clear();
    Logic().SpeedyFight(
        4, 1, 310, [](int32_t, bool) {}, true);
    ASSERT_EQ(box::Boxes().size(), 1u);
    EXPECT_EQ(box::Boxes()[0].strTitle, "Warning");
    EXPECT_EQ(box::Boxes()[0].strText, "Use the last line-up?");
    EXPECT_EQ(box::Boxes()[0].eType, eTypeYesNo);
    EXPECT_EQ(SetUpMonster(), 0);

    // No: the line-up window opens and nothing starts yet.
    box::Boxes()[0].callback(false);
    EXPECT_TRUE(lineUp->IsShow());
    EXPECT_EQ(SetUpMonster(), 0);
    // Its battle button starts the pending fight as a tower boss fight.
    lineUp->TryBattle();
    ASSERT_EQ(SetUpMonster(), 310);
    EXPECT_TRUE(Last().bPaTaBoss);
    EXPECT_EQ(Last().nDiff, 4);

    // Closing the line-up ends the quick fight and the tower fight.
    Logic().ClearSpeedFight();
    EXPECT_FALSE(Logic().IsSpeedFight());
    EXPECT_FALSE(test::TableWindow<PaTaLogic>().m_bPaTaFight);
    EXPECT_FLOAT_EQ(test::TableWindow<PaTaLogic>().m_fCountDownTime, 0.0f);
}

TEST_F(LogicCommonFightTest, ArenaCartAndTournamentEntriesLeaveFromThePresentPosition) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    CommonXML::Instance().m_sTournCfg.nFightMapID = 17;
    struct Case {
        std::function<void()> enter;
        int32_t map;
    };
    const Case cases[] = {
        {[&] { Logic().ArenaFight(12); }, 2},
        {[&] { Logic().SoloArenaFight(3); }, 2},
        {[&] { Logic().CartFight(int64_t{1} << 40); }, 2},
        {[&] { Logic().TournFight(99); }, 17},
    };
    // From the main city (whose own fights are on map 9) each entry takes
    // the fight map it names.
    Registered<CWorldMapCfgTable>(test::TableText(56).Row({{CWorldMapCfgTable::eWor_MapId, "40"},
                                                           {CWorldMapCfgTable::eWor_FightBack, "0"},
                                                           {CWorldMapCfgTable::eWor_FightMapID, "9"}}));
    for (const Case& c : cases) {
        hub.m_nLastFlyMapID = 5;
        hub.m_nCurMapID = 40;
        c.enter();
        EXPECT_EQ(hub.m_nLastFlyMapID, -1);
        EXPECT_EQ(hub.m_nCurMapID, c.map) << "the fight map entered";
    }
    EXPECT_EQ(ArenaFightMgr::GetInstance().m_nCurFightRanking, 12);
    EXPECT_TRUE(ArenaFightMgr::GetInstance().m_bIsArenaFight);
    EXPECT_EQ(CartData::GetInstance().m_lTargetCartDBID, int64_t{1} << 40);
    EXPECT_EQ(TournData::GetInstance().m_lTargetTournDBID, 99);
}

}  // namespace
}  // namespace tolvane
