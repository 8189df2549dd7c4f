/*
 * Exercises how GameMain sets up a battle, from recording the scene's markers to starting the
 * fight clock. The fixture fills small monster, skill and hero tables and a two-map world, and its
 * helpers then add markers, roster units and a server line-up. The usual order is AddMarkers,
 * LoadTeamFlag, then LoadTeamMember or LoadBattleRival, because a creature is placed on a marker
 * that must already be recorded. Results are read back from what those calls share: the formation
 * (Phalanx), the timing members (TimeManger), the awaited ids in m_lstNeedLoadFightModel and the
 * creatures in GameMonsterMgr. Fights decided by arena or server data are prepared by filling
 * their managers before the team is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WorldMapFixture.h"
#include "battle/ArenaFightMgr.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CGlobalVariables.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/TournData.h"
#include "features/exploration/PaTaLogic.h"
#include "fight/CTurnBased.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "resources/ResInfosResource.h"
#include "scene/EntityManager.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/TLDirector.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

constexpr int32_t kFightMap = 2;
// The map row loaded under this id carries no grid size, so LoadTeamFlag reads 0 rows and 0
// columns from it.
constexpr int32_t kBadSizeMap = 3;
constexpr int32_t kMonsterA = 501;
constexpr int32_t kMonsterB = 502;
constexpr int32_t kSkill = 301;
constexpr int32_t kMoveSkill = 302;
constexpr int32_t kHealSkill = 303;
constexpr int32_t kHeroRow = 13;

// Marker k stands at (k, 0, 100 + k): its key can be read back from where a
// creature was placed.
platform::Vector3 MarkerPos(int32_t nKey) {
    // Key 12 stands at (12, 0, 112). The x values 1 to 20 are distinct and none is 0, so a
    // creature left at the origin can't be mistaken for a placed one.
    return {static_cast<float>(nKey), 0.0f, 100.0f + static_cast<float>(nKey)};
}

// A monster whose hit points are plain numbers, for the side-wide change.
class HpMonster final : public CMonster {
public:
    // The overridden setters store the number and nothing else, so the hit points a test sets are
    // exactly the ones RestoreHP starts from.
    explicit HpMonster(uint64_t uId) : CMonster(tEntity_Class_Monster, uId, true) {}
    void SetHp(int32_t nHp) override { m_nHP = nHp; }
    void SetMaxHp(int32_t nMaxHp) override { m_nMaxHP = nMaxHp; }
};

class BattleSetupTest : public test::WorldMapFixture {
protected:
    // The base set-up has to run first, and the tables have to be registered before a test loads a
    // team, since units and rivals take their models, speeds and skills from these rows.
    void SetUp() override {
        WorldMapFixture::SetUp();
        // The fighters' bone models are in the resource index, made by the
        // entity registry's factories.
        EntityManager::Init();
        // 71 and 72 match the ResID columns of the monster and hero rows below; a row with another
        // number would find no bone model here.
        ResInfosResource::AddDependResInfo(test::MakeEntry(71, "monster_71", eRT_Bone));
        ResInfosResource::AddDependResInfo(test::MakeEntry(72, "hero_72", eRT_Bone));
        test::MakeWindowTable();
        LoadScenes({{70, false}});
        LoadWorld({{kFightMap, Kind::Fight, 70}, {kBadSizeMap, Kind::Explore, 70}});
        Hub().InitAllLogicsData();
        // LoadTeamFlag takes the formation's grid from the row of the current map, so a test that
        // wants another grid changes this id before calling it.
        Hub().m_nCurMapID = kFightMap;
        test::TableText monsters(40);
        // Speed 1.5 comes back as an interval of 1500 ms and a skill time of 1.5 s, and level 2 as
        // the level of the monster's first skill.
        monsters.Row({{CMonsterTable::eMon_ID, std::to_string(kMonsterA)},
                      {CMonsterTable::eMon_SkillID, std::to_string(kSkill)},
                      {CMonsterTable::eMon_SkillLv, "2"},
                      {CMonsterTable::eMon_Speed, "1.5"},
                      {CMonsterTable::eMon_ResID, "71"}});
        monsters.Row({{CMonsterTable::eMon_ID, std::to_string(kMonsterB)},
                      {CMonsterTable::eMon_SkillID, std::to_string(kSkill)},
                      {CMonsterTable::eMon_SkillLv, "1"},
                      {CMonsterTable::eMon_Speed, "2"},
                      {CMonsterTable::eMon_ResID, "71"}});
        // The row the player's own units are made from.
        monsters.Row({{CMonsterTable::eMon_ID, "1"}, {CMonsterTable::eMon_ResID, "72"}});
        Registered<CMonsterTable>(monsters);
        test::TableText skills(CSkillTable::eSki_Count);
        // The target type decides m_bAvail in the timing slots: this skill aims at the enemy and
        // starts as false, while the healing skill below aims at the own side and starts as true.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kSkill)},
                    {CSkillTable::eSki_SkilObjectType, "DiFangDanTi"},
                    {CSkillTable::eSki_Speed, "1.25"}});
        // The child type is what bars this skill from a fight. It has the same target type as the
        // healing skill, so the two rows differ in that column, their id and their speed.
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kMoveSkill)},
                    {CSkillTable::eSki_SkilObjectType, "WoFangDanTi"},
                    {CSkillTable::eSki_ChildType, "ShenFa"},
                    {CSkillTable::eSki_Speed, "3"}});
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kHealSkill)},
                    {CSkillTable::eSki_SkilObjectType, "WoFangDanTi"},
                    {CSkillTable::eSki_Speed, "2.5"}});
        Registered<CSkillTable>(skills);
        test::TableText heroes(48);
        // A hero without a speed value of its own falls back on this 2, which becomes an interval
        // of 2000 ms.
        heroes.Row({{CHeroTable::eHer_ID, std::to_string(kHeroRow)},
                    {CHeroTable::eHer_Speed, "2"},
                    {CHeroTable::eHer_ResID, "72"}});
        Registered<CHeroTable>(heroes);
        // RestoreHP reports its numbers to this singleton, and the test for it reads m_lstShown
        // through the pointer, so the manager must exist beforehand.
        GameHUDMgr::Create();
    }

    static GameMain& Main() { return GameMain::GetInstance(); }
    static Fight& TheFight() { return *Hub().m_Fight; }

    // The scene's markers: keys 1 to 20 but the skipped ones, then the
    // current-attacker marker.
    std::vector<std::shared_ptr<platform::GameObject>> AddMarkers(const std::set<int32_t>& skip = {}) {
        std::vector<std::shared_ptr<platform::GameObject>> made;
        for (int32_t key = 1; key <= 20; ++key) {
            // Leaving a key out creates a gap for the missing-marker test: without 15, a rival on
            // server position 5 has nowhere to stand.
            if (skip.count(key)) continue;
            made.push_back(AddMarker(std::to_string(key), MarkerPos(key)));
        }
        // Kept in m_attacker and out of the returned list, so a loop over the result meets
        // numbered markers alone.
        m_attacker = AddMarker("ParticleSystem", {0.0f, 0.0f, 0.0f});
        return made;
    }
    static std::shared_ptr<platform::GameObject> AddMarker(const std::string& strName, platform::Vector3 pos) {
        auto marker = platform::GameObject::Create(strName);
        // Numbered markers and the attacker marker share this tag; the object's name tells them
        // apart.
        marker->tag = "FightTitle";
        marker->transform().position = pos;
        // Objects are added in call order, which matters when two markers have the same key,
        // because the earlier one is used.
        platform::SceneObjects::Add(marker);
        return marker;
    }

    // A roster unit in the fight state.
    static std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nPosIndex, bool bDead = false) {
        // Positions count from 1, so nPosIndex 3 is marker 3 and cell 2. Skills are chosen on the
        // returned hero and must be set before LoadTeamMember builds the timing from them.
        auto record = test::HeroRecord(lOnlyID, kHeroRow, eHS_Fight);
        record.nPosIndex = nPosIndex;
        record.bDie = bDead;
        return test::AddServerHero(record);
    }

    // The server's monster line-up of the current fight point.
    struct Rival {
        // nOnlyID becomes the id of the creature, while nMonsterID picks its table row. nPos runs
        // from 1 to 9 and is the rival's own numbering, so 9 ends up on marker 19.
        int32_t nOnlyID;
        int32_t nMonsterID;
        int32_t nPos;
    };
    static void ServerMonsters(const std::vector<Rival>& rivals) {
        FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
        SFightMonsterID record;
        // The number itself is free, but the element id, the dictionary key and m_nFightPointID
        // must agree for the line-up to be found as the current one.
        record.nElementID = 77;
        for (const Rival& rival : rivals) {
            SMonsterInfo info;
            info.nOnlyID = rival.nOnlyID;
            info.nMonsterID = rival.nMonsterID;
            info.nPos = rival.nPos;
            record.lstMonster.push_back(info);
        }
        verify.m_dicFMonsterID.Set(77, record);
        verify.m_nFightPointID = 77;
    }

    // Gives null for an id without a creature; the tests use that to show that a dead unit or a
    // monster without a row was skipped.
    static std::shared_ptr<CMonster> Monster(uint64_t uId) { return GameMonsterMgr::GetInstance().Get(uId); }
    // The marker key a creature was placed on, from its position.
    static int32_t PlacedKey(const CMonster& monster) { return static_cast<int32_t>(monster.GetPos().x); }

    // Null until AddMarkers has run.
    std::shared_ptr<platform::GameObject> m_attacker;
    test::CapturedLog log;
};

// ---- layout ------------------------------------------------------------------------------------

TEST_F(BattleSetupTest, AFirstGameFightLaysOutNothing) {
    AddMarkers();
    role->GetBaseInfo()->m_bFirstGame = true;
    // 55 differs from the 300 an ordinary fight gets, so a time limit written by mistake would
    // show.
    TheFight().CountDownTime(55.0f);
    bool bCalled = false;
    Main().m_CallbackAfterChangeLand = [&bCalled] { bCalled = true; };
    Main().LoadBattleTeam();
    EXPECT_EQ(TheFight().CountDownTime(), 55.0f) << "not even reset";
    EXPECT_EQ(Main().g_VecFightTitle.Count(), 0);
    EXPECT_FALSE(bCalled);
}

// A limit of 0 is treated differently by kind: the tower keeps it as 0, while the tournament falls
// back to the ordinary 300 seconds.
TEST_F(BattleSetupTest, TheTimeLimitFollowsTheFightKind) {
    test::TableText layers(10);
    // Row 1 is the layer that the tower fight reads its limit from.
    layers.Row({{CPaTaTable::ePaT_ID, "1"}, {CPaTaTable::ePaT_LimitTime, "0"}});
    Registered<CPaTaTable>(layers);
    struct Case {
        const char* what;
        bool bTower;
        bool bTourn;
        int32_t nTournTime;
        float fExpected;
    };
    const Case cases[] = {
        {"an ordinary fight", false, false, 0, 300.0f},
        {"a tower layer limit of 0 sets none", true, false, 0, 0.0f},
        {"a tournament fight time of 0", false, true, 0, 300.0f},
        {"a tournament fight time of 45", false, true, 45, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TableWindow<PaTaLogic>().m_bPaTaFight = c.bTower;
        test::SetTournFight(c.bTourn);
        CommonXML::Instance().m_sTournCfg.nFightTime = c.nTournTime;
        // 7 is none of the expected limits, so each pass proves that LoadBattleTeam wrote the
        // value and that nothing was left over from the case before.
        TheFight().CountDownTime(7.0f);
        int32_t nCalls = 0;
        Main().m_CallbackAfterChangeLand = [&nCalls] { ++nCalls; };
        Main().LoadBattleTeam();
        EXPECT_EQ(TheFight().CountDownTime(), c.fExpected);
        EXPECT_EQ(nCalls, 1);
    }
    // The tower case ran with a limit of 0 and the window still holds -1, so a zero limit does not
    // reach the window's own countdown.
    EXPECT_EQ(test::TableWindow<PaTaLogic>().m_fCountDownTime, -1.0f);
}

TEST_F(BattleSetupTest, ATowerLayerLimitIsCutToWholeSeconds) {
    test::TableText layers(10);
    // The fraction tells the two stores apart: the fight counts from 90, while the tower window
    // keeps 90.7.
    layers.Row({{CPaTaTable::ePaT_ID, "1"}, {CPaTaTable::ePaT_LimitTime, "90.7"}});
    Registered<CPaTaTable>(layers);
    test::TableWindow<PaTaLogic>().m_bPaTaFight = true;
    Main().LoadBattleTeam();
    EXPECT_EQ(TheFight().CountDownTime(), 90.0f);
    EXPECT_FLOAT_EQ(test::TableWindow<PaTaLogic>().m_fCountDownTime, 90.7f);
}

// PlayCut takes two flags, (true, false) for the cut before the fight and (false, true) for the
// one after it. It succeeds when the current map point names such a cut and the cut's resources
// are bound.
TEST_F(BattleSetupTest, TheMapPointsCutScenePlaysBeforeAndAfterTheFight) {
    test::TableText points(50);
    points.Row({{CSceneMapPointTable::eSce_ID, "31"},
                {CSceneMapPointTable::eSce_CutBeforeFight, "cut_before"},
                {CSceneMapPointTable::eSce_CutAfterFight, "cut_after"}});
    // A row without cut names, to be told apart from point 33, which has no row at all.
    points.Row({{CSceneMapPointTable::eSce_ID, "32"}});
    Registered<CSceneMapPointTable>(points);
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    std::vector<std::string> played;
    // Records the names in playing order, so the list shows both which cut ran and that refused
    // calls added nothing.
    cuts.SetCallbackCutPlay([&played](const std::string& name) { played.push_back(name); });
    auto pack = platform::GameObject::Create("cut_package");
    auto& holder = pack->AddComponent<CutSceneHolder>();
    for (const char* name : {"cut_before", "cut_after"}) holder.CutScenes.push_back(platform::GameObject::Create(name));
    // The holder must be loaded before LoadCurRivalInfo, which looks up the two cuts by the names
    // in the map point's row.
    cuts.LoadHolder(*pack);
    // The fight of the point loads both of its cut scenes with its rivals.
    EXPECT_FALSE(cuts.CutLoaded("cut_before"));
    Hub().LoadCurRivalInfo(CSceneMapPointTable::Instance()->GetSceneMapPointPair(31), 0, false, false);
    EXPECT_TRUE(cuts.CutLoaded("cut_before"));
    EXPECT_TRUE(cuts.CutLoaded("cut_after"));
    EXPECT_EQ(Hub().CurSceneMapPointID, 31);
    // Loading is not enough to play a cut. Binding this one alone lets the fight's opening cut run
    // while the closing one is still refused.
    cuts.SetGameResBinded("cut_before", true);

    Main().LoadBattleTeam();
    EXPECT_EQ(played, (std::vector<std::string>{"cut_before"}));
    EXPECT_FALSE(Main().PlayCut(false, true)) << "the after-fight cut is not bound yet";
    cuts.SetGameResBinded("cut_after", true);
    EXPECT_TRUE(Main().PlayCut(false, true));

    Hub().CurSceneMapPointID = 32;
    EXPECT_FALSE(Main().PlayCut(true, false)) << "no cut named";
    Hub().CurSceneMapPointID = 33;
    EXPECT_FALSE(Main().PlayCut(true, false)) << "no row";
    // Still cut_before and cut_after: the three refused calls played nothing.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(BattleSetupTest, MarkersAreRecordedHiddenWhereAskedAndTheFirstOfAKeyWins) {
    const auto markers = AddMarkers();
    // Placed far from the real marker 3, so x would read -50 instead of 3 if the later duplicate
    // replaced the first.
    const auto second3 = AddMarker("3", {-50.0f, 0.0f, -50.0f});
    // Position reports are wanted here, as the end of the test looks for the tag that LoadTeamFlag
    // leaves when it moves the main role.
    role->SetIsOpenRolePosLog(true);
    Main().LoadTeamFlag(false);

    // 22 objects carry the tag, but the second marker 3 and the attacker marker add no entry of
    // their own.
    EXPECT_EQ(Main().g_VecFightTitle.Count(), 20);
    for (const auto& marker : markers) {
        const bool bHidden = marker->name == "10" || marker->name == "20";
        EXPECT_EQ(marker->activeSelf(), !bHidden) << marker->name;
    }
    float fX = 0.0f;
    float fZ = 0.0f;
    ASSERT_TRUE(Main().GetFightTitle(20, fX, fZ)) << "hidden, still recorded";
    EXPECT_EQ(fX, 20.0f);
    EXPECT_EQ(fZ, 120.0f);
    ASSERT_TRUE(Main().GetFightTitle(3, fX, fZ));
    EXPECT_EQ(fX, 3.0f) << "the first marker of a key";
    EXPECT_TRUE(second3->activeSelf());
    EXPECT_FALSE(Main().GetFightTitle(21, fX, fZ));
    EXPECT_FALSE(m_attacker->activeSelf());
    EXPECT_EQ(Main().g_goCurFightTitle.lock(), m_attacker);

    // The formation takes the map row's grid.
    EXPECT_EQ(TheFight().Phalanx()->Title(), (platform::Vector2{3.0f, 3.0f}));
    EXPECT_EQ(CGlobalVariables::g_fFightTitleSize, 1.0f);

    // The main role halfway between 2 and 12, facing 12, and reported.
    const platform::Vector3 mid{7.0f, 0.0f, 107.0f};
    // Marker 2 is at (2, 0, 102) and marker 12 at (12, 0, 112), so the midpoint is (7, 0, 107).
    EXPECT_EQ(role->GetPos(), mid);
    const platform::Vector3 forward = role->GetRotate() * platform::Vector3{0.0f, 0.0f, 1.0f};
    const platform::Vector3 toRival = MarkerPos(12) - mid;
    // The cosine between the role's forward direction and the way to marker 12, here (5, 0, 5).
    // The rotated forward vector has length 1, so dividing by the other length is enough, and a
    // result of 1 means the two directions agree.
    const float fCos =
        (forward.x * toRival.x + forward.z * toRival.z) / std::sqrt(toRival.x * toRival.x + toRival.z * toRival.z);
    EXPECT_NEAR(fCos, 1.0f, 1e-4f);
    const auto tags = PosTags();
    EXPECT_NE(std::find(tags.begin(), tags.end(), "LoadTeamFlag"), tags.end());
}

TEST_F(BattleSetupTest, AMapRowWithoutAGridSizeIsLoggedAndLeavesTheFormation) {
    AddMarkers();
    Hub().m_nCurMapID = kBadSizeMap;
    // Puts the grid back to (1, 1) first, so the final check can tell an untouched formation from
    // one overwritten with 0 by 0.
    TheFight().Phalanx()->Reset();
    Main().LoadTeamFlag(false);
    EXPECT_TRUE(log.Contains("加载战斗地图格子行列数错误!row=0,col=0"));
    EXPECT_EQ(TheFight().Phalanx()->Title(), (platform::Vector2{1.0f, 1.0f}));
}

TEST_F(BattleSetupTest, OwnUnitsArePlacedByPositionAndADeadOneIsNotAwaited) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    // Added in the order 3, 2, 1, so the ascending list below must come from sorting by position
    // and not from the order of the roster.
    Unit(9003, 3);
    Unit(9002, 2, true);
    Unit(9001, 1);
    Main().LoadTeamMember();

    // Lists the creatures whose models the fight waits for. An id that will not report must stay
    // out of it, or the fight would wait for one report too many.
    EXPECT_EQ(Main().m_lstNeedLoadFightModel, (std::vector<uint64_t>{9001, 9003})) << "ascending PosIndex";
    EXPECT_EQ(Monster(9002), nullptr) << "the dead unit gets no creature";
    for (const auto& [uId, nPos] : {std::pair<uint64_t, int32_t>{9001, 1}, {9003, 3}}) {
        const auto monster = Monster(uId);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->m_nPosition, nPos);
        EXPECT_EQ(monster->m_nMonsterID, 1);
        EXPECT_EQ(monster->m_lHeroMonsterID, static_cast<int64_t>(uId));
        EXPECT_EQ(PlacedKey(*monster), nPos);
        // The birth point is two-dimensional and holds the marker's x and z, not its y.
        EXPECT_EQ(monster->BornPos(), (platform::Vector2{MarkerPos(nPos).x, MarkerPos(nPos).z}));
        EXPECT_TRUE(TheFight().Phalanx()->IsRed(uId));
    }
    // Cells count row by row in threes: cell 2 is row 2 / 3 = 0 and column 2 % 3 = 2.
    EXPECT_EQ(Monster(9003)->m_vecPhalanxPoint, (platform::Vector2{0.0f, 2.0f})) << "position 3 is cell 2";
}

// LoadTeamMember is called twice on purpose. The first call finds no data, loads nobody and sets
// m_bNeedLoadTeam; the second finds the data, clears the flag and loads both sides.
TEST_F(BattleSetupTest, AServerDecidedFightWaitsForItsDataThenReplaysTheSteps) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    Unit(7001, 2);
    // Both switches are set for this path: the arena window marks the kind of fight, and the
    // role's flag hands the decision to the server.
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), true);
    role->SetIsOpenServerFight(true);
    ServerFightMgr& server = ServerFightMgr::GetInstance();
    Main().LoadTeamMember();
    EXPECT_TRUE(server.m_bNeedLoadTeam) << "the data answer loads the team";
    EXPECT_TRUE(Main().m_lstNeedLoadFightModel.empty());

    const auto unit = [](int64_t lOnlyID, int32_t nID, int32_t nPos, int32_t nCDTime) {
        SServerFightCharData data;
        data.lOnlyID = lOnlyID;
        data.nID = nID;
        data.nPosition = nPos;
        data.nHP = 40;
        data.nMaxHP = 90;
        data.nCDTime = nCDTime;
        // An id of 0 leaves a skill slot empty, so each fighter has one skill at level 1.
        data.lstSkillID = {kSkill, 0, 0};
        data.lstSkillLv = {1, 0, 0};
        return data;
    };
    auto data = std::make_shared<SServerFightData>();
    data->lKey = 5;
    // Both fighters use position 2 of their own side. The hero keeps marker 2, while the monster
    // moves to 12, which is how the step below can name attacker 2 and target 12 without
    // confusion.
    data->vHero.emplace_back(unit(7001, kHeroRow, 2, 1500));
    data->vMonster.emplace_back(unit(8001, kMonsterA, 2, 2000));
    auto steps = std::make_shared<ServerFightMgr::StepList>(1);
    (*steps)[0].nAttackPos = 2;
    (*steps)[0].sResult.resize(1);
    (*steps)[0].sResult[0].nTargetPos = 12;
    // Fighters and steps must both be present before the second call: the steps name positions,
    // and these turn into ids through the members registered while loading.
    server.m_pFightData = data;
    server.m_pvFightDetail = steps;
    Main().LoadTeamMember();

    EXPECT_FALSE(server.m_bNeedLoadTeam);
    EXPECT_EQ(Main().m_lstNeedLoadFightModel, (std::vector<uint64_t>{7001, 8001}));
    EXPECT_EQ(server.GetMemberID(2), 7001u);
    EXPECT_EQ(server.GetMemberID(12), 8001u) << "rivals register under position + 10";
    ASSERT_NE(Monster(8001), nullptr);
    EXPECT_EQ(PlacedKey(*Monster(8001)), 12);
    EXPECT_EQ(Monster(7001)->m_lHeroMonsterID, 7001);
    CTimeManger& times = *TheFight().TimeManger();
    EXPECT_TRUE(times.IsArenaFight());
    const auto own = times.GetMember(7001, true);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_nCDTime, 1500);
    // The timing index counts from 0, so position 2 becomes 1.
    EXPECT_EQ(own->m_nPosIndex, 1);
    // The step's attacker position 2 resolves to member 7001, which therefore stands first in the
    // queue.
    EXPECT_EQ(times.GetArenaAttack(), 7001u) << "the steps became the attack queue";

    // The test puts no winner into the data, and ending the fight then records a loss for the
    // player.
    Main().ServerFightOverCommand();
    EXPECT_EQ(TheFight().EndFlag(), eWinOrLos_Los);
    EXPECT_TRUE(log.Contains("SetOver fight"));
}

TEST_F(BattleSetupTest, OwnSlotsTakeTheirSkillSpeedAndAnUnusableSkillWaitsSeven) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    const auto hero = Unit(9101, 4);
    hero->SetSelSkill(0, kSkill, 3);
    // This slot is emptied and not just marked: id and level become 0 and the wait becomes 7
    // seconds, in place of the row's 3.
    hero->SetSelSkill(1, kMoveSkill, 2);  // a movement art cannot be used in a fight
    hero->SetSelSkill(2, kHealSkill, 1);
    Main().LoadTeamMember();

    const auto timing = TheFight().TimeManger()->GetMember(9101, true);
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->m_nPosIndex, 3);
    EXPECT_EQ(timing->m_nCDTime, 2000) << "the hero row's speed without a speed value";
    struct Slot {
        int64_t lSkillID;
        int32_t nLevel;
        float fCDTime;
        bool bAvail;
    };
    // Slot 0 takes 1.25 s and slot 2 takes 2.5 s from their skill rows. The refused slot between
    // them stays in place, so the third skill keeps index 2.
    const Slot expected[] = {{kSkill, 3, 1.25f, false}, {0, 0, 7.0f, false}, {kHealSkill, 1, 2.5f, true}};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CTimeManger::CFightSkill& slot = timing->m_lstFightSkill[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.m_nSkillID, expected[i].lSkillID);
        EXPECT_EQ(slot.m_nSkillLevel, expected[i].nLevel);
        EXPECT_EQ(slot.m_fCDTime, expected[i].fCDTime);
        EXPECT_EQ(slot.m_bAvail, expected[i].bAvail);
    }
    // The same speed as the 2000 ms interval, held by the creature in seconds.
    EXPECT_EQ(Monster(9101)->m_fSkillCDTime, 2.0f);
}

TEST_F(BattleSetupTest, AnArenaFightRegistersBothSidesAndHandsOverTheAttackQueue) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    // Unlike the server-decided fight, this test leaves the role's server flag alone, so the
    // line-up comes from ArenaFightMgr.
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), true);
    const auto hero = Unit(9201, 4);
    hero->SetSelSkill(0, kSkill, 1);
    SArenaHeroInfo rival;
    rival.nHeroID = kHeroRow;
    rival.nPosition = 3;
    rival.nLevel = 10;
    // Attribute 0 of the record becomes the rival's attack interval in ms, and vSkillTime its
    // skill's initial wait. Both differ from the table values of 2000 and 1250, so the source of
    // each number is visible.
    rival.EditArrays().vAttr[0] = 1800;
    rival.EditArrays().vSkillID = {kSkill, 0, 0, 0, 0};
    rival.EditArrays().vSkillTime = {900, 0, 0};
    rival.nOnlyID = 6001;
    auto data = std::make_shared<SArenaFightData>();
    data->sDstData.emplace_back(rival);
    data->sFightDetail.resize(1);
    // Steps use battle-wide positions: attacker 13 is the rival on its own position 3, and target
    // 4 is the player's unit.
    data->sFightDetail[0].nAttackPos = 13;
    data->sFightDetail[0].sResult.resize(1);
    data->sFightDetail[0].sResult[0].nTargetPos = 4;
    ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    arena.m_pFightData = data;
    Main().LoadTeamMember();

    EXPECT_EQ(arena.GetMemberID(4), 9201u);
    // The id is made while loading, so it has to be looked up by position before the rival can be
    // checked.
    const uint64_t uRival = arena.GetMemberID(13);
    ASSERT_NE(uRival, 0u) << "a new monster id under position + 10";
    EXPECT_NE(uRival, 6001u) << "the challenger's rivals are new monsters";
    const auto monster = Monster(uRival);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->m_nMonsterID, kHeroRow);
    EXPECT_EQ(PlacedKey(*monster), 13);
    CTimeManger& times = *TheFight().TimeManger();
    const auto timing = times.GetMember(uRival, true);
    ASSERT_NE(timing, nullptr);
    // An arena rival carries the full battle position as its index, unlike the player's units,
    // whose index is the position minus 1.
    EXPECT_EQ(timing->m_nPosIndex, 13);
    EXPECT_EQ(timing->m_nCDTime, 1800);
    EXPECT_EQ(timing->m_lstFightSkill[0].m_nSkillLevel, 1);
    EXPECT_EQ(times.GetArenaAttack(), uRival);

    // The skill timings the replay shows: the own unit's from its skill speed,
    // the rival's from the record.
    const auto& records = ServerFightMgrEx::Instance().m_lstFightTime;
    // One record per fighter, the own unit first. Its 1.25 s skill speed is written as 1250 ms,
    // while the rival's 900 is taken over as it stands.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->m_lOnlyID, 9201u);
    ASSERT_NE(records[0]->m_vSkillTime[0], nullptr);
    EXPECT_EQ(records[0]->m_vSkillTime[0]->nInitCDTime, 1250);
    EXPECT_EQ(records[1]->m_lOnlyID, uRival);
    EXPECT_EQ(records[1]->nPosition, 13);
    ASSERT_NE(records[1]->m_vSkillTime[0], nullptr);
    EXPECT_EQ(records[1]->m_vSkillTime[0]->nInitCDTime, 900);
}

// ---- cells -------------------------------------------------------------------------------------

TEST_F(BattleSetupTest, PositionsMapToCellsAndGridPoints) {
    struct Case {
        int32_t nPosition;
        int32_t nCell;
        platform::Vector2 grid;
    };
    // Position 5 becomes cell 4, which is row 4 / 3 = 1 and column 4 % 3 = 1. Position 11 goes
    // through the other branch and gives cell 1, at (0, 1).
    const Case cases[] = {
        {1, 0, {0.0f, 0.0f}}, {9, 8, {2.0f, 2.0f}}, {5, 4, {1.0f, 1.0f}}, {11, 1, {0.0f, 1.0f}},  // above 9: p - 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPosition);
        EXPECT_EQ(GameMain::CellIndexOfPosition(c.nPosition), c.nCell);
        // -1 is no grid coordinate, so an output that GetNineGrid failed to write would be
        // noticed.
        float fX = -1.0f;
        float fY = -1.0f;
        GameMain::GetNineGrid(fX, fY, c.nCell);
        EXPECT_EQ((platform::Vector2{fX, fY}), c.grid);
    }
    float fX = -1.0f;
    float fY = -1.0f;
    // 10 % 9 is 1, so the result is the same point as for cell 1.
    GameMain::GetNineGrid(fX, fY, 10);
    EXPECT_EQ((platform::Vector2{fX, fY}), (platform::Vector2{0.0f, 1.0f})) << "an index above 8 folds by 9";
}

TEST_F(BattleSetupTest, ServerMonstersStandOnPositionPlusTenAndRebuildTheRivals) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    // An entry left from an earlier choice of rivals. It has to vanish, because the dictionary is
    // rebuilt from the server's line-up.
    Hub().m_dicCurBattleRival.Add(kMonsterB, 4);
    // Two monsters share one row, and 999 has no row, so the rebuilt dictionary should hold a
    // single id with a count of 2.
    ServerMonsters({{901, kMonsterA, 9}, {902, kMonsterA, 1}, {903, 999, 2}});
    Main().LoadTeamMember();

    const auto far = Monster(901);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->m_vecPhalanxPoint, (platform::Vector2{2.0f, 2.0f}));
    EXPECT_EQ(far->m_nPosition, 19);
    EXPECT_EQ(PlacedKey(*far), 19);
    EXPECT_EQ(far->m_nMonsterID, kMonsterA);
    EXPECT_FALSE(TheFight().Phalanx()->IsRed(901));
    const auto near = Monster(902);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->m_vecPhalanxPoint, (platform::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(near->m_nPosition, 11);
    EXPECT_EQ(Monster(903), nullptr) << "no monster row";

    const auto& rivals = Hub().m_dicCurBattleRival;
    EXPECT_EQ(rivals.Count(), 1);
    EXPECT_EQ(rivals.Get(kMonsterA), 2);

    // Timing: the row's speed on every skill, the interval in whole ms.
    const auto timing = TheFight().TimeManger()->GetMember(901, true);
    ASSERT_NE(timing, nullptr);
    // Battle position 19 minus 1.
    EXPECT_EQ(timing->m_nPosIndex, 18);
    EXPECT_EQ(timing->m_lstFightSkill[0].m_nSkillID, kSkill);
    EXPECT_EQ(timing->m_lstFightSkill[0].m_nSkillLevel, 2);
    EXPECT_FALSE(timing->m_lstFightSkill[0].m_bAvail) << "aims at the enemy";
    EXPECT_EQ(timing->m_nCDTime, 1500);
    EXPECT_EQ(far->m_fSkillCDTime, 1.5f);
}

TEST_F(BattleSetupTest, OrdinaryRivalsGetDistinctCellsInAscendingDictionaryOrder) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    // The test fixes the order of the cells and not their exact numbers, so it repeats the
    // placement to cover more than one outcome.
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        TheFight().Reset();
        Main().LoadTeamFlag(false);
        // Drops the ids of the previous run; otherwise the size check and the loop would take in
        // older creatures too.
        Main().m_lstNeedLoadFightModel.clear();
        DictionaryView<int32_t, int32_t> rivals;
        rivals.Add(kMonsterA, 2);
        rivals.Add(kMonsterB, 1);
        Main().LoadBattleRival(&rivals);

        ASSERT_EQ(Main().m_lstNeedLoadFightModel.size(), 3u);
        std::vector<int32_t> cellsA;
        int32_t nCellB = -1;
        for (const uint64_t uId : Main().m_lstNeedLoadFightModel) {
            const auto monster = Monster(uId);
            ASSERT_NE(monster, nullptr);
            // Battle positions 11 to 19 map to cells 0 to 8.
            const int32_t e = monster->m_nPosition - 11;
            EXPECT_EQ(PlacedKey(*monster), e + 11);
            EXPECT_EQ(monster->m_vecPhalanxPoint,
                      (platform::Vector2{static_cast<float>(e / 3), static_cast<float>(e % 3)}));
            if (monster->m_nMonsterID == kMonsterA) cellsA.push_back(e);
            else nCellB = e;
        }
        ASSERT_EQ(cellsA.size(), 2u);
        // If the three chosen cells were 1, 4 and 7, the two monsters of the first id would take 1
        // and 4, and the second id would be left with 7.
        EXPECT_LT(cellsA[0], cellsA[1]);
        EXPECT_LT(cellsA[1], nCellB) << "the first id takes the two smallest";
    }
}

// A side has nine cells, so ten monsters fill each of them and one cell is used twice. The surplus
// monster is still created and awaited.
TEST_F(BattleSetupTest, TheTenthRivalOfOneIdSharesACell) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    DictionaryView<int32_t, int32_t> rivals;
    rivals.Add(kMonsterA, 10);
    Main().LoadBattleRival(&rivals);
    ASSERT_EQ(Main().m_lstNeedLoadFightModel.size(), 10u);
    std::set<int32_t> cells;
    for (const uint64_t uId : Main().m_lstNeedLoadFightModel) cells.insert(Monster(uId)->m_nPosition);
    EXPECT_EQ(cells.size(), 9u);
}

TEST_F(BattleSetupTest, AMissingMarkerIsLoggedAndTheCreatureStandsAtTheOrigin) {
    AddMarkers({15});
    Main().LoadTeamFlag(false);
    // Position 5 needs marker 15, the one skipped above. The logged index is the server's 5, not
    // the marker's key.
    ServerMonsters({{905, kMonsterA, 5}});
    Main().LoadTeamMember();
    EXPECT_TRUE(log.Contains("未找到敌方士兵的位置！Index=5"));
    const auto monster = Monster(905);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetPos().x, 0.0f);
    EXPECT_EQ(monster->GetPos().z, 0.0f);
    EXPECT_EQ(Main().m_lstNeedLoadFightModel, (std::vector<uint64_t>{905})) << "still awaited";
}

// ---- start and marker --------------------------------------------------------------------------

TEST_F(BattleSetupTest, TheFightStartsAfterAsManyReportsAsAwaitedCreatures) {
    struct Case {
        float fStartBefore;
        float fStartAfter;
    };
    // A start time of 0 or below counts as unset and becomes 20 once the reports are in, while a
    // positive one such as 5 is kept.
    for (const Case& c : {Case{0.0f, 20.0f}, Case{-1.0f, 20.0f}, Case{5.0f, 5.0f}}) {
        SCOPED_TRACE(c.fStartBefore);
        // The passes share one scene. Without this reset the markers would pile up, and those of
        // the first pass would win for every key.
        platform::SceneObjects::Reset();
        TheFight().Reset();
        AddMarkers();
        Main().LoadTeamFlag(false);
        ServerMonsters({{911, kMonsterA, 9}, {912, kMonsterB, 1}});
        Main().LoadTeamMember();
        CTimeManger& times = *TheFight().TimeManger();
        times.StartTime(c.fStartBefore);
        ASSERT_EQ(Main().m_lstNeedLoadFightModel.size(), 2u);

        Main().CheckStartFightTime(911);
        EXPECT_EQ(times.StartTime(), c.fStartBefore) << "one of two reports";
        // The reports are counted, not compared by id, so 911 twice is enough for the two awaited
        // creatures.
        Main().CheckStartFightTime(911);  // the same id again still counts
        EXPECT_EQ(times.StartTime(), c.fStartAfter);
        EXPECT_TRUE(Main().m_lstNeedLoadFightModel.empty());
        EXPECT_TRUE(Main().m_lstFightModelInited.empty());
        ASSERT_EQ(times.Members().size(), 2u);
        // 912 stands on position 11 and has index 10; 911 stands on 19 and has index 18. They were
        // loaded the other way round, so the order comes from sorting when the fight starts.
        EXPECT_EQ(times.Members()[0]->m_nOnlyID, 912u) << "sorted by position index";
        EXPECT_EQ(times.Members()[1]->m_nOnlyID, 911u);

        Main().CheckStartFightTime(912);
        EXPECT_TRUE(Main().m_lstFightModelInited.empty()) << "nothing awaited any more";
    }
}

TEST_F(BattleSetupTest, TheAttackerMarkerMovesToTheMembersKey) {
    AddMarkers();
    Main().LoadTeamFlag(false);
    CPhalanx& phalanx = *TheFight().Phalanx();
    // Adds members straight to the formation without making creatures, so the marker's target has
    // to follow from camp and cell alone.
    const auto member = [&phalanx](uint64_t uId, eCampFlag eFlag, platform::Vector2 cell) {
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = uId;
        m->m_eFlag = eFlag;
        m->m_vecPhalanxPoint = cell;
        phalanx.AddMember(m);
    };
    // Cell (1, 2) is number 1 * 3 + 2 = 5. A blue member's key is that plus 11, giving 16, and a
    // red one's is the number plus 1, so cell (0, 0) gives key 1.
    member(1, eCamp_Bule, {1.0f, 2.0f});
    member(2, eCamp_Red, {0.0f, 0.0f});
    struct Case {
        uint64_t uAttacker;
        int32_t nKey;
    };
    for (const Case& c : {Case{1, 16}, Case{2, 1}}) {
        SCOPED_TRACE(c.nKey);
        // Hidden again before each case, so the check that it is active proves that
        // UpdateFightTitle shows it.
        m_attacker->SetActive(false);
        CTurnBased::CElement element;
        element.m_nAttackerID = c.uAttacker;
        Main().UpdateFightTitle(element);
        EXPECT_EQ(m_attacker->transform().position.x, MarkerPos(c.nKey).x);
        // The markers lie at y 0, so the height is set by the call and not copied from them.
        EXPECT_EQ(m_attacker->transform().position.y, 0.5f);
        EXPECT_TRUE(m_attacker->activeSelf());
    }
    // An attacker outside the formation leaves the marker.
    CTurnBased::CElement stranger;
    stranger.m_nAttackerID = 99;
    Main().UpdateFightTitle(stranger);
    // 1 is where the last case left it, on the key of member 2.
    EXPECT_EQ(m_attacker->transform().position.x, 1.0f);
}

TEST_F(BattleSetupTest, RestoreHPChangesOneSideByAFractionOfTheMaximum) {
    CPhalanx& phalanx = *TheFight().Phalanx();
    // No markers are loaded in this test, so the grid that LoadTeamFlag would normally set is
    // given by hand.
    phalanx.Title(platform::Vector2{3.0f, 3.0f});
    const auto fighter = [&phalanx](uint64_t uId, eCampFlag eFlag, int32_t nMaxHp, int32_t nHp) {
        auto monster = std::make_shared<HpMonster>(uId);
        monster->SetMaxHp(nMaxHp);
        monster->SetHp(nHp);
        // The creature and the formation member must share an id: the member tells the side, and
        // the creature holds the hit points to change.
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = uId;
        m->m_eFlag = eFlag;
        phalanx.AddMember(m);
        return monster;
    };
    const auto red = fighter(41, eCamp_Red, 101, 10);
    const auto blue = fighter(42, eCamp_Bule, 1000, 50);
    // A reference to the live list, so its size grows with later calls and shows whether a call
    // reported something.
    auto& shown = GameHUDMgr::getSingleton()->m_lstShown;

    // A positive fraction heals the red side alone. Half of 101 is 50.5, and the rounded 50 lifts
    // 10 to 60.
    Main().RestoreHP(0.5f);
    EXPECT_EQ(red->GetHp(), 60) << "50.5 rounds to the even 50";
    EXPECT_EQ(blue->GetHp(), 50);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eType, FNT_Restore);
    EXPECT_EQ(shown[0].nNumber, 50);
    EXPECT_EQ(shown[0].nColor, CC_PIAOZI_ADDHP);

    // A negative fraction hurts the blue side alone: a tenth of 1000 takes 100 from 50 hit points,
    // which stops at 0. The number shown is the full 100, not the 50 that were left to lose.
    Main().RestoreHP(-0.1f);
    EXPECT_EQ(blue->GetHp(), 0) << "never below 0";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].uTargetID, 42u);
    EXPECT_EQ(shown[1].eType, FNT_NormalAttack);
    EXPECT_EQ(shown[1].nNumber, 100);
    EXPECT_EQ(shown[1].nColor, CC_PIAOZI_MONSTER);

    // Zero belongs to neither side, so no hit points change and no number is shown.
    Main().RestoreHP(0.0f);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(red->GetHp(), 60);
}

}  // namespace
}  // namespace tolvane
