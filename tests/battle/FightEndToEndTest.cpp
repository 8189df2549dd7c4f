// A map fight from the line-up to the way back, against the loopback game
// server over real sockets: the client runs its frames (the message manager,
// the scene manager, the game driver with its receive pump, the logic hub and
// the windows), the server answers what a test scripts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SimFighters.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/DoneBattleUI.h"
#include "battle/FightVerifyMgr.h"
#include "battle/HeroBattleNet.h"
#include "battle/HeroDoneInfoCtrl.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "core/UnManagedHelper.h"
#include "creatures/CMonster.h"
#include "fight/AttackResult.h"
#include "fight/Fight.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/HeroMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/JSON.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneObjects.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "scene/SceneManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CSkillTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"
#include "testsupport/game/UiFixture.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

constexpr int32_t kFieldMap = 20;
constexpr uint32_t kFieldScene = 80;
constexpr int32_t kFightMap = 2;
constexpr uint32_t kFightScene = 70;
constexpr int32_t kEncounter = 300;
constexpr int32_t kRival = 501;
constexpr uint64_t kPointMonster = 900;  // the map point's monster in the world
constexpr int32_t kSkill = 301;
constexpr int32_t kHeroRow = 13;
constexpr int64_t kMainHero = 1;
constexpr int64_t kSecondHero = 2;
constexpr int64_t kFightKey = 77;
constexpr int32_t kRivalOnlyID = 41;  // the server's id of the rival fighter

// The golden fight's random values (the simulation tests derive its steps).
const std::vector<int32_t> kGoldenValues = {5,  5,  50, 50, 5,  0,  50, 50, 96, 5,  10, 50, 50, 5, 5,
                                            50, 50, 5,  5,  50, 50, 5,  5,  50, 50, 5,  5,  50, 50};

class FightEndToEndTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        clock = std::make_shared<test::FakeClock>();
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        AllTableDefines::RegisteAllTables();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        NetworkUtility::Reset();
        GameData::GetInstance().InitNetWork();
        const uint16_t port = server.Port();
        NetworkHooks::Get().GetSelectServerInfo = [port] {
            return ServerEntry{3, "127.0.0.1", port, "127.0.0.1", port, "", 0};
        };
        LoadTables();
        StartUI();
        SingletonManager& singletons = SingletonManager::GetInstance();
        singletons.AddSingleton("SceneManager", &SceneManager::GetInstance());
        singletons.AddSingleton("GameMain", &GameMain::GetInstance());
        singletons.AddSingleton("MsgMgr", &MsgMgr::GetInstance());

        role = std::make_shared<CMainRole>();
        role->GetBaseInfo()->m_bFirstGame = false;
        GameMain::m_GameMainPlayer = role;
        // The roster takes its units from the role when the world starts.
        Main().SwitchGameState(eGameState::eGame);
        role->SetMainHero(Unit(kMainHero, 1));
        Unit(kSecondHero, 2);
        GameHeroMgr::GetInstance().ResetHeroList();
        // The background music's pause between tunes is fixed here, so the
        // scripted source serves only the fight's own draws.
        fIntervalRandomMax = GlobleConfig::s_fIntervalRandomMax;
        GlobleConfig::s_fIntervalRandomMax = GlobleConfig::s_fIntervalRandomMin;
        platform::SetRandomSource(random);
    }
    void TearDown() override {
        GlobleConfig::s_fIntervalRandomMax = fIntervalRandomMax;
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    template <class T>
    static void Load(const TableText& text) {
        test::LoadIntoRegistered<T>(text);
    }
    static void LoadTables() {
        TableText scenes(30);
        SceneManager& manager = SceneManager::GetInstance();
        manager.InitModule();
        for (const uint32_t nScene : {kFieldScene, kFightScene}) {
            scenes.Row({{eSce_SceneId, std::to_string(nScene)},
                        {eSce_SceneName, "s" + std::to_string(nScene)},
                        {eSce_AutoGenerateMap, "FALSE"},
                        {eSce_Size, "128x128x32"}});
            SceneData data;
            data.nMapID = nScene;
            data.strName = "s" + std::to_string(nScene);
            manager.FillSceneData(data);
        }
        Load<SceneInfo>(scenes);
        using W = CWorldMapCfgTable;
        Load<W>(TableText(56)
                    .Row({{W::eWor_MapId, std::to_string(kFieldMap)},
                          {W::eWor_SceneID, std::to_string(kFieldScene)},
                          {W::eWor_FightBack, "1"},
                          {W::eWor_MapType, "TanSuo|探索"},
                          {W::eWor_FightMapID, std::to_string(kFightMap)},
                          {W::eWor_RandMonsterMaxLevel, std::to_string(kEncounter)}})
                    .Row({{W::eWor_MapId, std::to_string(kFightMap)},
                          {W::eWor_SceneID, std::to_string(kFightScene)},
                          {W::eWor_FightBack, "1"},
                          {W::eWor_MapType, "ZhanDou|战斗"},
                          {W::eWor_FightTitleSize, "1"},
                          {W::eWor_TitleRow, "3"},
                          {W::eWor_TitleCol, "3"}}));
        using P = CSceneMapPointTable;
        Load<P>(TableText(P::eSce_LiLianScale + 1)
                    .Row({{P::eSce_ID, std::to_string(kEncounter)},
                          {P::eSce_HardLevel, std::to_string(kEncounter)},
                          {P::eSce_MonsterIDs, std::to_string(kRival)},
                          {P::eSce_MonsterTypeCount, "1"},
                          {P::eSce_MonsterCountMin, "1"},
                          {P::eSce_MonsterCountMax, "1"}}));
        using M = CMonsterTable;
        Load<M>(TableText(40).Row({{M::eMon_ID, std::to_string(kRival)},
                                   {M::eMon_SkillID, std::to_string(kSkill)},
                                   {M::eMon_SkillLv, "1"},
                                   {M::eMon_HP, "60"},
                                   {M::eMon_Speed, "1.5"}}));
        using S = CSkillTable;
        Load<S>(TableText(S::eSki_Count)
                    .Row({{S::eSki_ID, std::to_string(kSkill)},
                          {S::eSki_SkilObjectType, "DiFangDanTi"},
                          {S::eSki_Speed, "1"}}));
        Load<CItemTable>(TableText(CItemTable::eIte_AddTargetStatus + 1).Row({{CItemTable::eIte_ID, "3002"}}));
        Load<CHeroTable>(TableText(48).Row({{CHeroTable::eHer_ID, std::to_string(kHeroRow)}}));
    }

    // An armed fighting unit with one outer skill at its line-up place.
    static std::shared_ptr<CHero> Unit(int64_t lOnlyID, int32_t nPos) {
        auto hero = std::make_shared<CHero>();
        hero->ID(kHeroRow);
        hero->OnlyID(lOnlyID);
        hero->PosIndex(nPos);
        hero->State(eHS_Fight);
        hero->HP(100);
        auto weapon = std::make_shared<CCharItem>();
        weapon->SetItemID(3001);
        hero->SetEquip(2, weapon);
        hero->SetSelSkill(0, kSkill, 1);
        hero->IsMainHero(lOnlyID == kMainHero);
        GameHeroMgr::GetInstance().AddHero(hero);
        return hero;
    }

    // ---- the scenario driver ----

    // One frame of the client.
    void Frame() {
        clock->Advance(1.0 / 30.0);
        driver.Frame();
    }
    // Frames until the condition holds. A scene without configs gives up
    // loading after 60 s of game time, about 1,800 frames: on a loaded
    // machine under the sanitizers that can take well over the usual 5 s of
    // wall time, so the bound here is generous; only a failing run waits it.
    bool FramesUntil(const std::function<bool()>& done) {
        return test::PollUntil(
            [&] {
                Frame();
                return done();
            },
            std::chrono::seconds(60));
    }
    // The server answers with this message.
    template <class T>
    void ServerAnswers(const T& msg) {
        server.Send(test::MakeTextFrame(static_cast<int16_t>(T::kCode), JSON::stringify(msg)));
    }
    bool ServerGot(int16_t code) const {
        const auto codes = server.Codes();
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // The fight codes the server received, in order.
    std::vector<int16_t> FightCodes() const {
        std::vector<int16_t> codes;
        for (const int16_t code : server.Codes())
            if (code == 41 || code == 201 || code == 223 || code == 320 || code == 42) codes.push_back(code);
        return codes;
    }
    test::WireFrame LastFrame(int16_t code) const {
        test::WireFrame last;
        for (const auto& frame : server.Frames())
            if (frame.code == code) last = frame;
        return last;
    }
    static GameMain& Main() { return GameMain::GetInstance(); }
    std::string Log() const {
        std::string text;
        for (const auto& line : log.Texts())
            if (line.find("miss datablock") == std::string::npos) text += line + "\n";
        return text;
    }
    static eGameState State() { return Main().GetGameState(); }

    // The role on the field map, the point's monster a few steps away.
    void EnterFieldMap() {
        Hub().m_nCurMapID = kFieldMap;
        Main().ChangeLand(kFieldScene, 10.0f, 10.0f, 0.0f, 0, false, true, false, kFieldMap, 0, 0.0f);
        ASSERT_TRUE(FramesUntil([] { return SceneManager::GetInstance().IsLoaded(); }));
        Main().GetSceneProcessInfo()->m_bDone = true;
        ASSERT_TRUE(FramesUntil([] { return State() == eGameState::eProbe; })) << static_cast<int>(State());
        auto monster =
            GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, kPointMonster, false);
        ASSERT_TRUE(monster);
        monster->m_MonsterInfo = std::make_shared<CMonsterPair>(*CMonsterTable::Instance()->GetMonsterPair(kRival));
        monster->m_bOldMapPoint = true;
        monster->SetPos(20.0f, 10.0f, 0.0f);
    }

    // The line-up request 41 (the client's first message connects) and its
    // answer 1049.
    void LineUp(int64_t lOnlyID, int32_t nPlace) {
        HeroBattleNet::GetInstance().ReqSetHeroFightAndPosIndex(lOnlyID, nPlace, false);
        ASSERT_TRUE(FramesUntil([&] { return ServerGot(41); }));
        Msg_S_C_AckSetHeroFightAndPos lineUp;
        lineUp.m_lFightOnlyID = lOnlyID;
        lineUp.m_nFightIndex = nPlace;
        ServerAnswers(lineUp);
        ASSERT_TRUE(FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    }
    // From the field map to a laid-out fight map: the walk into the
    // encounter, 201 answered by 1252 and the point's monster list 1303.
    void TheFightMapIsLaidOut(const std::vector<std::pair<int32_t, int32_t>>& rivals) {
        ASSERT_NO_FATAL_FAILURE(EnterFieldMap());
        WalkIntoTheEncounter();
        ASSERT_TRUE(FramesUntil([&] { return ServerGot(201); })) << Log();
        Msg_S_C_Ack_StartFight start;
        start.lFightKey = kFightKey;
        ServerAnswers(start);
        ASSERT_TRUE(FramesUntil([] { return FightVerifyMgr::GetInstance().GetKey() == kFightKey; })) << Log();
        ServerAnswers(RivalLineUp(rivals));
        ASSERT_TRUE(FramesUntil([] {
            return SceneManager::GetInstance().GetCurSceneID() == kFightScene && SceneManager::GetInstance().IsLoaded();
        })) << Log();
        AddFightMarkers();
        Main().GetSceneProcessInfo()->m_bDone = true;
        ASSERT_TRUE(FramesUntil([] { return State() == eGameState::eFight; })) << Log();
    }
    // The role walks up to the point's monster; its world update (which runs
    // once the monster's model is in) notices the role.
    void WalkIntoTheEncounter() {
        random->ints.push_back(1);  // the rival team's size
        role->SetPos(19.0f, 10.0f, 0.0f);
        GameMonsterMgr::GetInstance().Get(kPointMonster)->CheckMainRoleDistance();
    }
    // The server's monsters of the point: (only id, place) of each rival.
    static Msg_S_C_FightMonsterID RivalLineUp(const std::vector<std::pair<int32_t, int32_t>>& rivals) {
        SFightMonsterID lineUp;
        lineUp.nElementID = static_cast<int32_t>(kPointMonster);
        for (const auto& [nOnlyID, nPos] : rivals) {
            SMonsterInfo rival;
            rival.nOnlyID = nOnlyID;
            rival.nMonsterID = kRival;
            rival.nPos = nPos;
            lineUp.lstMonster.push_back(rival);
        }
        Msg_S_C_FightMonsterID msg;
        msg.dicMonsterID.Set(lineUp.nElementID, lineUp);
        return msg;
    }

    // The fight scene's position markers: keys 1 to 20 and the current
    // attacker's marker.
    static void AddFightMarkers() {
        for (int32_t nKey = 1; nKey <= 21; ++nKey) {
            auto marker = platform::GameObject::Create(nKey <= 20 ? std::to_string(nKey) : "ParticleSystem");
            marker->tag = "FightTitle";
            marker->transform().position = {static_cast<float>(nKey), 0.0f, 100.0f};
            platform::SceneObjects::Add(marker);
        }
    }
    // The simulation's fighters get the golden fight's values (two units at
    // 1 and 2 against two rivals at 11 and 12, see the simulation tests):
    // the creatures stay, their computed values are replaced.
    static void UseGoldenFighters() {
        ServerFightMgrEx& server = ServerFightMgrEx::Instance();
        server.m_lstModsOverride = test::PlainMods();
        server.m_lstAllList.clear();
        server.m_pFightData->lstHero.clear();
        server.m_pFightData->lstMonster.clear();
        for (const auto& c :
             {test::SimFighter(1, 150, {{eFightingLV2_Attack, 100}}, 1000, kSkill),
              test::SimFighter(2, 150, {{eFightingLV2_Attack, 60}}, 1500, kSkill),
              test::SimFighter(11, 100, {{eFightingLV2_Attack, 50}, {eFightingLV2_Def, 100}}, 1200, kSkill),
              test::SimFighter(12, 80, {{eFightingLV2_Attack, 50}, {eFightingLV2_Def, 100}}, 2000, kSkill)})
            server.AddSimFighter(c, c->nPosition < 10);
    }
    // What the engine does as each fighter's model has loaded.
    static void LoadFighterModels() {
        std::vector<std::shared_ptr<CMonster>> fighters;
        for (const auto& [uId, monster] : GameMonsterMgr::GetInstance().MonsterMgr())
            if (monster && monster->m_nPosition > 0) fighters.push_back(monster);
        for (const auto& fighter : fighters) fighter->RegisterFighter();
    }
    // One hit point of the attacker's skill on the target, as the attack
    // state reports it; a target brought to 0 dies.
    static void Hit(uint64_t uAttacker, uint64_t uTarget, int32_t nDamage) {
        GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
        const auto attacker = monsters.Get(uAttacker);
        const auto target = monsters.Get(uTarget);
        ASSERT_TRUE(attacker && target);
        auto cast = std::make_shared<SkillCastInfo>();
        cast->uSkillID = kSkill;
        auto result = std::make_shared<CAttTargetResult>();
        result->stAttackerWho = uAttacker;
        result->stTargetWho = uTarget;
        result->stTagNum = nDamage;
        result->nTagHp = std::max(0, target->GetHp() - nDamage);
        cast->m_listResult.push_back(result);
        attacker->m_SkillCastInfo = cast;
        FightVerifyMgr::GetInstance().AddFightData(monsters.GetFighter(uAttacker).get(), false, false, 0);
        target->SetHp(result->nTagHp);
        if (result->nTagHp < 1) target->OnDead();
    }
    // 1050: experience for both units, training experience, one drop.
    static MSG_S_C_AckBattleResult BattleResult() {
        MSG_S_C_AckBattleResult msg;
        std::vector<CDoneBattleHeroLevelUp> exp(2);
        exp[0].m_lOnlyID = kMainHero;
        exp[0].m_nAddExpValue = 30;
        exp[1].m_lOnlyID = kSecondHero;
        exp[1].m_nAddExpValue = 20;
        msg.sBattleHeroExp = exp;
        msg.nMaterial = std::vector<int32_t>{0, 0, 0, 7};
        msg.nDropItemID = std::array<int64_t, MSG_S_C_AckBattleResult::kDropSlots>{3002, 0, 0, 0, 0};
        msg.nElementPointID = static_cast<int32_t>(kPointMonster);
        return msg;
    }

    std::shared_ptr<test::FakeClock> clock;
    std::shared_ptr<test::ScriptedRandom> random = std::make_shared<test::ScriptedRandom>();
    float fIntervalRandomMax = 0.0f;
    test::LoopbackGameServer server{std::chrono::seconds(60)};
    std::shared_ptr<CMainRole> role;
};

TEST_F(FightEndToEndTest, AVerifiedMapFightFromTheLineUpBackToTheMap) {
    // The line-up: the second unit moves to place 3.
    ASSERT_NO_FATAL_FAILURE(LineUp(kSecondHero, 3));
    EXPECT_EQ(GameHeroMgr::GetInstance().FindHero(kSecondHero)->PosIndex(), 3);

    ASSERT_NO_FATAL_FAILURE(TheFightMapIsLaidOut({{kRivalOnlyID, 2}}));

    // Both teams stand on the fight map; each fighter registers as its model
    // comes in, and the last one starts the fight.
    LoadFighterModels();
    const auto& record = *FightVerifyMgr::GetInstance().GetFightData();
    ASSERT_EQ(record.lstHero.size(), 2u) << Log();
    ASSERT_EQ(record.lstMonster.size(), 1u);
    EXPECT_FALSE(DoneBattleNet::Instance().m_bIsReqBattle) << "every model is in";

    // The fight: the main unit's hit kills the rival; the server pushed two
    // of item 3002 meanwhile.
    Window<DoneBattleLogic>()->AddDropItemTips(3002, 2);
    Hit(kMainHero, kRivalOnlyID, 60);
    ASSERT_TRUE(FramesUntil([] { return Window<DoneBattleLogic>()->IsShow(); })) << Log();
    ASSERT_TRUE(FramesUntil([&] { return ServerGot(42); })) << Log();
    EXPECT_EQ(FightCodes(), (std::vector<int16_t>{41, 201, 223, 42}));

    // The counted record: key, win, both sides and the one step.
    const test::WireFrame verify = LastFrame(223);
    const auto body = verify.Body();
    ASSERT_GE(body.size(), 12u);
    int64_t lKey = 0;
    std::memcpy(&lKey, body.data(), sizeof lKey);
    EXPECT_EQ(lKey, kFightKey);
    EXPECT_EQ(body[8], 1) << "won";
    std::size_t at = 9;
    EXPECT_EQ(body[at], 2) << "own side";
    at += 1 + 2 * SVersifyFightCharData::kSize;
    ASSERT_LT(at, body.size());
    EXPECT_EQ(body[at], 1) << "rival side";
    at += 1 + SVersifyFightCharData::kSize;
    ASSERT_LT(at + 1, body.size());
    int16_t nSteps = 0;
    std::memcpy(&nSteps, body.data() + at, sizeof nSteps);
    EXPECT_EQ(nSteps, 1);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the result is awaited";

    // The server verifies and reports the result; the confirm comes first.
    EXPECT_TRUE(driver.Click("DoneBattle/Button_DoneBattle"));
    EXPECT_TRUE(Window<DoneBattleLogic>()->m_bNeedDone) << "nothing leaves before the result";
    Msg_S_C_Ack_FightVerify verified;
    ServerAnswers(verified);
    ServerAnswers(BattleResult());
    ASSERT_TRUE(FramesUntil([] { return !Window<DoneBattleLogic>()->m_bWaitServerResult; })) << Log();
    EXPECT_FALSE(LogicCommonNet::IsLock());
    const DoneBattleUI* ui = Window<DoneBattleLogic>()->GetUI();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->GetDoneBattleSuccedObject()->activeSelf());
    EXPECT_FALSE(ui->GetDoneBattleFailureObject()->activeSelf());
    for (int32_t i = 0; i < 2; ++i) {
        const auto cell = ui->GetHeroInfoObject(i);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->activeSelf()) << "hero cell " << i;
        EXPECT_EQ(cell->GetComponent<HeroDoneInfoCtrl>()->m_lOnlyID, i == 0 ? kMainHero : kSecondHero);
    }
    auto& cells = Window<DoneBattleLogic>()->m_mapRewardItemInfo;
    ASSERT_TRUE(cells.count(0) && cells.count(1));
    EXPECT_EQ(cells[0]->name, "3") << "the training experience first";
    EXPECT_EQ(cells[1]->name, "3002") << "then the drop";

    // The result let the confirmed player go: back where the fight started.
    ASSERT_TRUE(FramesUntil([] {
        return SceneManager::GetInstance().GetCurSceneID() == kFieldScene && SceneManager::GetInstance().IsLoaded();
    })) << Log();
    EXPECT_EQ(Hub().m_nCurMapID, kFieldMap);
    EXPECT_FLOAT_EQ(role->GetPos().x, 19.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 10.0f);
}

// The server decides the fight: it switches version 2 on, sends the golden
// fight's random values with its verdict, the client simulates the fight on
// the main UI's routine, hands the steps to the fight engine and reports
// both verifications before the result.
TEST_F(FightEndToEndTest, AServerDecidedFightIsSimulatedReplayedAndVerifiedTwice) {
    ASSERT_NO_FATAL_FAILURE(LineUp(kSecondHero, 2));
    Msg_S_C_Control_ModelEX control;
    control.control = ControlEX{};
    control.control->m_nIndex = 1110;
    control.control->m_szPerate = "2|0|0|10";
    ServerAnswers(control);
    ASSERT_TRUE(FramesUntil([] { return ServerFightMgrEx::Instance().m_nFightServerVer == 2; })) << Log();

    ASSERT_NO_FATAL_FAILURE(TheFightMapIsLaidOut({{kRivalOnlyID, 1}, {kRivalOnlyID + 1, 2}}));
    LoadFighterModels();
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    ASSERT_EQ(server.m_lstAllList.size(), 4u) << "both sides join the simulation";
    EXPECT_TRUE(server.GetFightMonsterInfo(kRivalOnlyID)) << "and the display records";
    EXPECT_TRUE(server.m_bNeedWaitAtuoFight) << "no random values yet";
    UseGoldenFighters();

    Msg_S_C_Send_ServerFightResult verdict;
    verdict.vFightRandMod.emplace();
    verdict.vFightRandMod->fill(-1);
    std::copy(kGoldenValues.begin(), kGoldenValues.end(), verdict.vFightRandMod->begin());
    verdict.sData = SServerFightData_v2{};
    verdict.sData->lKey = kFightKey;
    verdict.sData->bWin = true;
    verdict.sData->nRounds = 8;
    ServerAnswers(verdict);
    ASSERT_TRUE(FramesUntil([&] { return server.m_bCheckSucc; })) << Log();
    EXPECT_TRUE(server.IsCanServerFight());
    EXPECT_FALSE(log.Contains("VersifyFightData")) << "the local run agrees with the server" << Log();
    ASSERT_EQ(server.m_pFightData->lstFightDetail.size(), 8u);
    // The steps go to the fight engine as attacks of the creatures standing
    // at the golden attackers' places.
    ASSERT_TRUE(server.m_pAttackQueue);
    std::vector<uint64_t> attackers;
    for (const auto& attack : *server.m_pAttackQueue) attackers.push_back(attack.lAttackID);
    const uint64_t h1 = server.GetMemberID(1);
    const uint64_t h2 = server.GetMemberID(2);
    const uint64_t m1 = server.GetMemberID(11);
    const uint64_t m2 = server.GetMemberID(12);
    EXPECT_EQ(attackers, (std::vector<uint64_t>{h1, m1, h2, h1, m2, h1, h2, h1}));

    // The last replayed step ends the fight with the server's verdict.
    server.SetOverEx();
    ASSERT_TRUE(FramesUntil([&] { return ServerGot(42); })) << Log();
    EXPECT_EQ(FightCodes(), (std::vector<int16_t>{41, 201, 223, 320, 42}));
    Msg_C_S_ReqFightVersify1 shortVerify;
    ASSERT_TRUE(shortVerify.DecodeJson(LastFrame(320).BodyText()));
    EXPECT_EQ(shortVerify.lKey, kFightKey);
    EXPECT_TRUE(shortVerify.bWin);
    EXPECT_EQ(shortVerify.nRounds, 8);
    EXPECT_FALSE(shortVerify.bUseItem);

    ServerAnswers(BattleResult());
    ASSERT_TRUE(FramesUntil([] { return !Window<DoneBattleLogic>()->m_bWaitServerResult; })) << Log();
    EXPECT_TRUE(Window<DoneBattleLogic>()->GetUI()->GetDoneBattleSuccedObject()->activeSelf());
}

}  // namespace
}  // namespace tolvane
