/*
 * Checks how achievement counters are read, raised and sent to the server, and when they cause a
 * redraw. Rows are loaded from text, the stored counters are set through GameQuestMgr, and the
 * resulting requests are picked out of the outgoing message queue. A request leaves the stored
 * counter alone, so the tests set the server's values themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "features/activities/GameAchieveMgr.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "messages/QuestRequests.h"
#include "net/MsgMgrInstance.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/RosterKit.h"
#include "ui/UIUpdate.h"
#include "world/GameMonsterMgr.h"

namespace tolvane::test {
namespace {

// The achievement counters on a main role with a roster, and the requests
// they queue for the server.
class AchievementTest : public MainRoleFixture, public RosterKit {
protected:
    // The queue is started after the role exists; the tests read their requests from it.
    void SetUp() override {
        MainRoleFixture::SetUp();
        StartMessageQueue();
    }
    // Achievement rows: (id, type key, counter index, target).
    static void LoadAchievements(std::initializer_list<std::tuple<int32_t, const char*, int32_t, int32_t>> rows) {
        // The numbers below are column positions in a row 14 columns wide; columns not named stay
        // unset.
        TableText text(14);
        for (const auto& [id, type, index, target] : rows)
            text.Row({{0, std::to_string(id)},
                      {5, type},
                      {7, std::to_string(index)},
                      {8, std::to_string(target)},
                      {9, "0"}});
        LoadText(eTable_Achievement, text);
    }
    // The achievement counters asked for, as index=value.
    static std::vector<std::string> Asked() {
        // Other messages may share the queue, so just quest requests with stType 5 are kept. A
        // request for counter 9 with value 5 reads "9=5".
        std::vector<std::string> asked;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto set = std::dynamic_pointer_cast<Msg_C_S_SetQuest>(msg); set && set->stType == 5)
                asked.push_back(std::to_string(set->nTaskID) + "=" + std::to_string(set->lValue));
        return asked;
    }
};

TEST_F(AchievementTest, TheMainHerosLevelUpSetsTheLevelAchievementAndRecoloursMonsterNames) {
    LoadLevels();
    // The "Map" row is there to be left alone: a level-up may touch counter 7 but not counter 3.
    LoadAchievements({{30, "Map", 3, 1}, {31, "Level", 7, 10}});
    const auto main = Unit(1, eHS_Fight);
    main->IsMainHero(true);
    const auto other = Unit(2, eHS_Fight);
    // One gain of 250 carries the unit to level 3, past level 2, and must still give a single
    // request.
    ASSERT_TRUE(Roster().AddExp(1, 250, false));
    ASSERT_EQ(main->GetLevel(), 3);
    EXPECT_EQ(Asked(), std::vector<std::string>{"7=3"}) << "set to the new level, once, after the last step";
    EXPECT_TRUE(GameMonsterMgr::GetInstance().NeedUpdateMonsterName());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    ASSERT_TRUE(Roster().AddExp(2, 100, false));
    EXPECT_EQ(other->GetLevel(), 2);
    EXPECT_TRUE(Asked().empty()) << "another unit's level counts for nothing";
}

TEST_F(AchievementTest, AddingSendsTheStoredCounterPlusTheGainAndRedrawsOnceTheTargetWasReached) {
    LoadAchievements({{40, "Map", 9, 3}, {41, "Trick", 500, 1}});
    // The stored counter already equals row 40's target of 3, which is what triggers the redraw
    // below.
    GameQuestMgr::GetInstance().SetAch_Server(9, 3);
    GameAchieveMgr& achieve = GameAchieveMgr::GetInstance();
    EXPECT_EQ(achieve.GetAchieve(40), 3);
    EXPECT_EQ(achieve.GetAchieve(99), 0) << "no row";
    achieve.AddAchieve(40, 2);
    EXPECT_EQ(Asked(), std::vector<std::string>{"9=5"});
    EXPECT_EQ(achieve.GetAchieve(40), 3) << "the counter waits for the server";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);

    // The flag stays raised from the first gain, so it is lowered before the opposite case.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // The sum 2 + 2 = 4 would pass the target, but the stored 2 decides, so nothing is redrawn.
    GameQuestMgr::GetInstance().SetAch_Server(9, 2);
    achieve.AddAchieve(40, 2);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "2 is below the target 3";

    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    CapturedLog log;
    achieve.SetAchieve(41, 1);
    // The check by type finds row 41 too, and its index 500 is refused there just as in
    // SetAchieve.
    achieve.CheckAchieve(eAchievement_TypeScope::eType_Trick, 4, 0, false);
    EXPECT_TRUE(Asked().empty()) << "a counter index past 499 sends nothing";
    EXPECT_TRUE(log.Contains("nQuestID out range,id = 500"));
    EXPECT_EQ(achieve.GetAchieveQuest(-1), 0);

    // Dropping the main role affects whatever follows, so this case comes last.
    GameMain::m_GameMainPlayer.reset();
    achieve.AddAchieve(40, 2);
    EXPECT_TRUE(Asked().empty()) << "no main role, nothing asked";
}

}  // namespace
}  // namespace tolvane::test
