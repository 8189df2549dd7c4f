/*
 * Decides a fight by running the client's own simulation inside a game booted to its login screen.
 * DecideLoopbackFight boots through AtPackageLoginScreen, whose per-frame callback runs Simulate
 * once the login window shows and the main role exists. Simulate applies the snapshot, builds the
 * roster, sets up the fight, registers both sides and runs it, then copies the outcome into a
 * verdict while the game is still up. The order matters, since the heroes are looked up in the
 * roster that the earlier steps build.
 */
#include "LoopbackFightVerdict.h"

#include <memory>
#include <string_view>

#include "ClientRun.h"
#include "account/LoginLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "creatures/CMonster.h"
#include "frame/GameMain.h"
#include "messages/SnapshotRecords.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "world/Window.h"

namespace tolvane::test {

namespace {

// The fight setting the loopback server sends after the login: version 2,
// no wait, no over type, the usual double-hit rate.
constexpr std::string_view kServerFightSetting = "2|0|0|10";

// A fighter made and registered the way the battle set-up places it once its
// model has loaded.
std::shared_ptr<CMonster> Register(uint64_t uId, int32_t nMonsterID, int64_t lHeroOnlyID, int32_t nPosition,
                                   float fSkillCDTime) {
    auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, uId, true);
    monster->m_nMonsterID = nMonsterID;
    monster->m_lHeroMonsterID = lHeroOnlyID;
    monster->m_nPosition = nPosition;
    monster->m_fSkillCDTime = fSkillCDTime;
    // A fighter whose configuration fails is never registered; the caller then holds a null in its
    // place.
    if (!monster->InitConfigureAndChangeModel()) return nullptr;
    monster->RegisterFighter();
    return monster;
}

// In the booted game at the login screen: the role's snapshot, the fighters
// and one simulation run.
std::optional<SServerFightData_v2> Simulate(const LoopbackFight& fight, std::string& error) {
    CMainRole* role = GameMain::MainRole();
    if (!role || !ApplyCharInfo(fight.strSnapshot)) {
        error = "the snapshot was refused";
        return std::nullopt;
    }
    // Entering the world builds the roster from the character data.
    role->CheckEnterWorld(true);
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    mgr.InitServerDataEx(kServerFightSetting);
    mgr.InitFightRandMod(&fight.lstRandValues);

    // Holds the fighters until this function returns, so they outlive the run below.
    std::vector<std::shared_ptr<CMonster>> fighters;
    const CHeroTable* heroes = CHeroTable::Instance();
    for (const LoopbackFight::Hero& unit : fight.lstHero) {
        const auto hero = GameHeroMgr::GetInstance().FindHero(unit.lOnlyID, false);
        // Null when the unit is not in the roster, the hero table is absent or it has no such row;
        // all three end in the same error.
        const CHeroPair* row = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
        if (!row) {
            error = "no hero unit " + std::to_string(unit.lOnlyID) + " in the snapshot";
            return std::nullopt;
        }
        // A position of 0 or less falls back to the snapshot's: 3 stays 3, while 0 becomes the
        // hero's PosIndex.
        const int32_t nPosition = unit.nPosition > 0 ? unit.nPosition : hero->PosIndex();
        // A hero's skill time is worked out from the row's speed and two of its attributes; a
        // rival below takes its row's speed as it is.
        const float fCDTime = LogicCommon::GetHeroSpeed(row->m_fSpeed, hero->GetAttribute(eFightingLV2_Speed),
                                                        hero->GetFloatAttr(eFightingLV2_SpeedPer));
        fighters.push_back(Register(static_cast<uint64_t>(unit.lOnlyID), 1, unit.lOnlyID, nPosition, fCDTime));
    }
    const CMonsterTable* monsters = CMonsterTable::Instance();
    for (const SMonsterInfo& rival : fight.lstMonster) {
        const CMonsterPair* row = monsters ? monsters->GetMonsterPair(rival.nMonsterID) : nullptr;
        if (!row) {
            error = "no monster row " + std::to_string(rival.nMonsterID);
            return std::nullopt;
        }
        // Rivals pass 0 as the hero's only id, and their positions move up by 10: nPos 2 registers
        // at 12.
        fighters.push_back(Register(static_cast<uint64_t>(static_cast<int64_t>(rival.nOnlyID)), rival.nMonsterID, 0,
                                    rival.nPos + 10, row->m_fSpeed));
    }
    if (mgr.m_pFightData->lstHero.empty() || mgr.m_pFightData->lstMonster.empty()) {
        error = "a side has no fighter";
        return std::nullopt;
    }

    // The run the simulation routine makes once every fighter has loaded.
    mgr.SortList();
    // Cleared first, so that finding it set after AutoFight means this run finished and not an
    // earlier one.
    mgr.m_pFightData->bCanFight = false;
    mgr.m_pTmpFightData = mgr.m_pFightData;
    mgr.AutoFight();
    if (!mgr.m_pFightData->bCanFight) {
        error = "the simulation did not finish";
        return std::nullopt;
    }

    SServerFightData_v2 verdict;
    verdict.bWin = mgr.m_pFightData->bWin;
    verdict.nRounds = mgr.GetServerFightRound();
    for (const auto& unit : mgr.m_pFightData->lstHero) {
        // Null entries are left out, so the verdict may list fewer units than lstHero holds.
        if (!unit) continue;
        SServerFightHeroData& entry = verdict.lstHero.emplace_back();
        entry.lOnlyID = unit->lOnlyID;
        entry.nID = unit->nID;
        entry.nPosition = unit->nPosition;
        entry.nBeginHP = unit->nBeginHP;
        // Read after the run, so nHP is what the fight left; nBeginHP keeps the starting value.
        entry.nEndHP = unit->nHP;
    }
    return verdict;
}

}  // namespace

bool AtPackageLoginScreen(const std::filesystem::path& content, const std::function<void()>& atLogin,
                          std::string& error) {
    TempFolder data{"tolvane-loopback-package"};
    auto errors = std::make_shared<RecordingLogSink>();
    bool bReached = false;

    app::ClientOptions opt;
    opt.content = content.string();
    opt.data = data.Path().string();
    // Bounds the wait: if the login screen has not shown within these frames, the client ends and
    // bReached stays false.
    opt.frames = 3000;
    opt.seed = 1;
    opt.quitSignals = false;
    opt.logSink = errors;
    // False lets the client run on, true ends it, so atLogin runs once. It must run in here, as
    // the game's state is gone once RunClient returns.
    opt.afterFrame = [&] {
        LoginLogic* login = Window<LoginLogic>();
        if (!login || !login->IsShow() || !GameMain::MainRole()) return false;
        bReached = true;
        atLogin();
        return true;
    };
    const int nExit = app::RunClient(opt);
    // Reaching the login screen decides success; the exit code serves only the error text.
    if (bReached) return true;
    error = "the content did not boot to the login screen (exit " + std::to_string(nExit) + ")";
    // The run's error lines, for the reason of the failure.
    if (std::string lines = errors->Errors(); !lines.empty()) {
        // Drops the closing newline, which would otherwise become a trailing separator: two lines
        // "a" and "b" come out as "a; b".
        lines.pop_back();
        for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at))
            lines.replace(at, 1, "; ");
        error += ": " + lines;
    }
    return false;
}

std::optional<SServerFightData_v2> DecideLoopbackFight(const LoopbackFight& fight, std::string& error) {
    error.clear();
    std::optional<SServerFightData_v2> verdict;
    // The result can be ignored: if the boot fails, verdict stays empty and error holds the
    // reason. If it succeeds, error is not touched after Simulate, whose own reason is kept.
    AtPackageLoginScreen(
        fight.content, [&] { verdict = Simulate(fight, error); }, error);
    return verdict;
}

}  // namespace tolvane::test
