// The logic hub's world fights: starting a turn-based fight from a map point
// or a scene-point group, carrying out each turn the fight engine hands out
// on the world creatures, ending the fight, and the target and passive rules
// the attack states ask for. The engine decides whose turn it is; this file
// makes the creatures on the map play it.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/FightVerifyMgr.h"
#include "battle/MainBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CCustomSkillInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "character/MasterDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "creatures/CMonster.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CTurnBased.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "player/GameMainNet.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/eString_EnumType.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GamePlayerMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The weapon's equipment part.
constexpr int32_t kWeaponPart = 2;
// A walker with no current turn casts this skill at level 1.
constexpr int64_t kFallbackSkillID = 1800;
// The win and lose sounds (sound table ids) and result types.
constexpr int32_t kWinSound = 19;
constexpr int32_t kLoseSound = 15;
constexpr int32_t kWinResult = 0;
constexpr int32_t kLoseResult = 1;
// Attack modes of a creature.
enum ePKMode : int32_t {
    // IsTargetCanPK compares a creature's mode with these values. Free and Personal have no case
    // of their own there and fall to its default, which allows the attack.
    ePKMode_Unknown = 0,
    ePKMode_New = 1,
    ePKMode_Peace = 2,
    ePKMode_Free = 3,
    ePKMode_Team = 4,
    ePKMode_Family = 5,
    ePKMode_Camp = 6,
    ePKMode_Personal = 7,
};

// A cart, tournament or arena fight: its turns come from a replay.
bool IsArenaStyleFight() {
    return ArenaFightMgr::GetInstance().IsArenaFight() || TournData::IsTournFight() || CartData::IsCartFight();
}

// The fight needs the server's verification of its result.
bool NeedVerify() { return FightVerifyMgr::GetInstance().NeedFightVersify(); }

// The server decides the fights: its switch is on and no verification is
// asked.
bool CanUseServerFight(const CMainRole& role) { return role.IsOpenServerFight() && !NeedVerify(); }

// The name a tip gives a hero unit: the role's name for the main hero unit
// when the role has one, else the hero table's name.
std::string HeroName(const CHero& hero) {
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr;
    // The row is needed even for the main hero unit whose name comes from the role. An empty name
    // makes IsCanFight pass over the tip for that unit.
    if (!row) return {};
    const CMainRole* role = GameMain::MainRole();
    if (hero.IsMainHero() && role && !role->Name().empty()) return role->Name();
    return row->GetHeroName();
}

// Null means either no table or no such row, and the users differ on it: CheckCanFight lets the
// fight go on, while LoadCurRivalInfo refuses it.
const CSceneMapPointPair* ScenePointRow(int32_t nID) {
    const CSceneMapPointTable* table = CSceneMapPointTable::Instance();
    return table ? table->GetSceneMapPointPair(nID) : nullptr;
}

}  // namespace

// ---- starting fights ------------------------------------------------------------------

bool GameLogicManager::IsCanFight(bool bShowTips) {
    CMainRole* role = GameMain::MainRole();
    const auto mainHero = role ? role->GetMainHero() : nullptr;
    // A dead main hero unit does not block the fight by itself, but then another unit must be in
    // the fight state to pass the next check.
    if (!mainHero || (mainHero->State() != eHS_Fight && mainHero->State() != eHS_Dead)) {
        if (bShowTips) common_net::ShowTip(eEnumType_NoBattleByCount);
        return false;
    }
    const GameHeroMgr::HeroList fighters = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (fighters.empty()) {
        // Shown whatever the caller asked: there is nobody to fight with.
        common_net::ShowTip(eEnumType_NoHeroFight);
        return false;
    }
    // Units that are ready are counted and compared with the whole list at the end. A null entry
    // is not counted, so it makes the answer false as well.
    std::size_t nReady = 0;
    for (const auto& hero : fighters) {
        if (!hero) continue;
        const bool bWeapon = hero->GetEquip(kWeaponPart) != nullptr;
        if (bWeapon && hero->GetWaiGongSelSkillCount() >= 1) {
            ++nReady;
            continue;
        }
        // A quiet call shows no tip and goes on; the unit stays uncounted, so the final comparison
        // still fails.
        if (!bShowTips) continue;
        const std::string strName = HeroName(*hero);
        if (strName.empty()) continue;
        // A missing weapon is reported before a missing skill, so a unit lacking both gets the
        // equipment tip. Only the first named unit is reported, as the method returns after it.
        const int32_t nText = bWeapon ? eEnumType_NoBattleBySkill : eEnumType_NoBattleByEquip;
        common_net::ShowTip(FormatComposite(common_net::Text(nText), {strName}));
        return false;
    }
    // With three fighters of which one has no selected skill, two are ready and the result is
    // false.
    return nReady == fighters.size();
}

// The argument is used as the ID of a scene-point row, whose m_nSubTP is the cost. A missing row
// or a cost of zero or less passes. For a cost of 5, a role with 5 passes and one with 4 gets the
// tip; nothing is deducted here.
bool GameLogicManager::CheckCanFight(int32_t nHardLv) {
    const CSceneMapPointPair* row = ScenePointRow(nHardLv);
    if (!row || row->m_nSubTP <= 0) return true;
    const CMainRole* role = GameMain::MainRole();
    if (role && role->GetTP() >= row->m_nSubTP) return true;
    common_net::ShowTip(eEnumType_TPNone);
    return false;
}

void GameLogicManager::SetLastFlyMapID() {
    // Both ways of starting a fight call this before the fight is certain, so the place is saved
    // even if a later check stops the start. A map ID of -1 stands for no current map row. The
    // position is taken before the server is told of it.
    const CWorldMapCfgPair* row = CurMapRow();
    m_nLastFlyMapID = row ? row->m_nMapId : -1;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    m_vLastFlyPos = role->GetPos();
    GameMainNet::GetInstance().SendReqMovePos(false, "SetLastFlyMapID, LastFlyMapID = " + IntToString(m_nLastFlyMapID));
}

void GameLogicManager::SetMapPointID(int32_t nMapPointID, int32_t nBossID, int32_t nLimitCoount, float x, float z) {
    (void)nLimitCoount;
    (void)x;
    (void)z;
    // The ID is stored before any check, which lets EndTurnBasedFight clear it by passing -1: the
    // next line then returns and nothing is started.
    m_nCurMapPointID = nMapPointID;
    if (nMapPointID <= 0 || !IsCanFight(true)) return;
    SetLastFlyMapID();
    if (nBossID < 1) return;
    // The map point ID is also the creature's only ID here, so the point must have a living object
    // of type CMonster on the map for the start to go on.
    const auto monster = std::dynamic_pointer_cast<CMonster>(GameMain::FindBiology(static_cast<uint64_t>(nMapPointID)));
    if (!monster) return;
    // From here the two IDs can differ: the table and task lookups below keep using nMapPointID,
    // while the fight requests send m_nCurMapPointID.
    if (!monster->m_bOldMapPoint) m_nCurMapPointID = monster->m_nPointIndex;
    const CWorldMapCfgPair* mapRow = CurMapRow();
    if (!mapRow) return;

    const CMapPointTable* mapPoints = CMapPointTable::Instance();
    const CMapPointPair* mapPoint = mapPoints ? mapPoints->GetMapPointPair(nMapPointID) : nullptr;
    int32_t nPairID = 0;
    if (GameMain::GetInstance().GetGameState() == eGameState::eProbe) {
        // In the probe state an explore map with a point row uses that row's m_nNpcID. In the
        // other probe cases the map row's m_nRandMonsterMaxLevel serves as the scene-point ID,
        // despite its name.
        nPairID = mapRow->IsExploreMapEx() && mapPoint ? mapPoint->m_nNpcID : mapRow->m_nRandMonsterMaxLevel;
    } else if (mapPoint) {
        nPairID = mapPoint->m_nNpcID;
    } else {
        // A task monster of the role's master record fights its own group.
        CMainRole* role = GameMain::MainRole();
        MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
        const auto task = master && master->IsTaskMonster(m_nCurMapID, nMapPointID)
                              ? master->GetTaskMonsterInfo(m_nCurMapID, nMapPointID)
                              : nullptr;
        if (task) {
            const int32_t nDiff = task->GetMonsterDiff();
            // The current point is passed along as the map point too, because SetRandMonsterID
            // overwrites m_nCurMapPointID with that argument; this way it keeps its value.
            if (nDiff > 0) SetRandMonsterID(nDiff, nBossID, true, false, 0, 0, true, m_nCurMapPointID);
        }
        // SetRandMonsterID has done its own cost check and start by now, so the path below must
        // not run a second time for a task monster.
        return;
    }
    const CSceneMapPointPair* pair = ScenePointRow(nPairID);
    if (!pair || !CheckCanFight(pair->m_nHardLevel)) return;
    CMainRole* role = GameMain::MainRole();
    // On this path the fight is only requested and the method ends; UpdateFightInfo is left out,
    // and so is the verification, which CanUseServerFight has already ruled out.
    if (role && CanUseServerFight(*role)) {
        DoneBattleNet::Instance().ReqServerFightData(m_nCurMapPointID, pair->m_nID, nBossID, 0, 0);
        return;
    }
    // The flag stays true when no verification is asked. Otherwise FightVerifyMgr decides it, and
    // the server request carries its opposite. UpdateFightInfo is called in both cases and
    // receives the answer.
    bool bCanLoad = true;
    if (NeedVerify()) {
        bCanLoad = FightVerifyMgr::GetInstance().CanLoadMonster(m_nCurMapPointID, 0);
        DoneBattleNet::Instance().ReqStartFight(m_nCurMapPointID, pair->m_nHardLevel, nBossID, 0, 0, !bCanLoad);
    }
    DoneBattleNet::Instance().UpdateFightInfo(pair, nBossID, bCanLoad, true, false);
}

void GameLogicManager::SetRandMonsterID(int32_t nDiff, int32_t nMonsterID, bool bBoss, bool bPaTaBoss, int32_t nNpcID,
                                        int32_t nNpcType, bool bTaskMonster, int32_t nMapPointID) {
    // The old point must be read before the next line replaces it. With 7 as the current point, a
    // task monster sends 7 as its element point and another group sends 0.
    const int32_t nElementPoint = bTaskMonster ? m_nCurMapPointID : 0;
    m_nCurMapPointID = nMapPointID;
    // The group ID is stored even when it is zero or less or the cost is not met; such a call only
    // changes the two stored IDs and starts nothing.
    m_nCurRandMonsterID = nDiff;
    if (nDiff <= 0 || !CheckCanFight(nDiff)) return;
    SetLastFlyMapID();
    CMainRole* role = GameMain::MainRole();
    if (role && CanUseServerFight(*role)) {
        DoneBattleNet::Instance().ReqServerFightData(nElementPoint, nDiff, nMonsterID, nNpcID, nNpcType);
        return;
    }
    bool bCanLoad = true;
    if (NeedVerify()) {
        bCanLoad = FightVerifyMgr::GetInstance().CanLoadMonster(nElementPoint, nNpcID);
        DoneBattleNet::Instance().ReqStartFight(nElementPoint, nDiff, nMonsterID, nNpcID, nNpcType, !bCanLoad);
    }
    DoneBattleNet::Instance().UpdateFightInfo(ScenePointRow(m_nCurRandMonsterID), nMonsterID, bCanLoad, bBoss,
                                              bPaTaBoss);
}

bool GameLogicManager::LoadCurRivalInfo(const CSceneMapPointPair* pair, int32_t nMonsterID, bool bBoss,
                                        bool bPaTaBoss) {
    if (!pair) {
        DebugCustom::LogError("错误的MapPoint信息!ID=" + IntToString(m_nCurMapPointID));
        return false;
    }
    CurSceneMapPointID = pair->m_nID;
    // The point's cut scenes load with the fight map, so that they are ready
    // when the fight starts and when it ends.
    CutSceneMgr& cuts = CutSceneMgr::GetInstance();
    cuts.LoadCut(pair->m_strCutBeforeFight, false);
    cuts.LoadCut(pair->m_strCutAfterFight, false);
    // The rivals of the last fight are removed first, so that an empty team leaves the table empty
    // and the method returns false. StartChangMap then does not enter the fight map.
    m_dicCurBattleRival.Clear();
    for (const auto& entry : pair->GetCurMonsterTeam(nMonsterID, bBoss, bPaTaBoss))
        m_dicCurBattleRival.Set(entry.Key, entry.Value);
    return m_dicCurBattleRival.Count() > 0;
}

void GameLogicManager::StartChangMap(const CSceneMapPointPair* pair, int32_t nBossID, bool bCanLoad, bool bBoss,
                                     bool bPaTaBoss) {
    // The loading stands first in the condition on purpose of order: the rivals and cut scenes are
    // prepared even when bCanLoad is false, and only entering the map is held back.
    if (LoadCurRivalInfo(pair, nBossID, bBoss, bPaTaBoss) && bCanLoad)
        GameMain::GetInstance().EnterFightMap(2, bPaTaBoss ? 1 : 0);
}

DictionaryView<int32_t, int32_t> GameLogicManager::GetCurMonsterTeam(const std::vector<int32_t>& lstID,
                                                                     int32_t iTypeCount, int32_t iCountMin,
                                                                     int32_t iCountMax, int32_t nBossID,
                                                                     int32_t nLimitCount) {
    DictionaryView<int32_t, int32_t> team;
    // The boss takes about three tenths of the limit and the others seven tenths, both cut to
    // whole numbers but not below 1. A limit of 5 gives 1 boss and 3 others; a limit of 0 still
    // gives 1 boss.
    if (nBossID > 0) team.Set(nBossID, static_cast<int32_t>(std::max(1.0f, static_cast<float>(nLimitCount) * 0.3f)));
    // With an unusable range or type count the team is just the boss, or empty when there is no
    // boss either.
    if (iCountMax < iCountMin || iCountMin <= 0 || iTypeCount <= 0 || iCountMax <= 0) return team;
    int32_t nTotal = UnManagedHelper::rand(iCountMin, iCountMax + 1);
    // A limit of 1 or more replaces the drawn total, so the minimum and maximum matter only
    // without a limit.
    if (nLimitCount >= 1) nTotal = static_cast<int32_t>(std::max(1.0f, static_cast<float>(nLimitCount) * 0.7f));
    const auto add = [&team](int32_t nID, int32_t nCount) {
        const int32_t* held = team.Find(nID);
        // Counts are added up, so an ID listed twice, or one equal to the boss ID, does not lose
        // its earlier count.
        team.Set(nID, (held ? *held : 0) + nCount);
    };
    std::vector<int32_t> left = lstID;
    while (nTotal >= 1 && iTypeCount >= 1 && !left.empty()) {
        // There can be no more types than IDs left. Keeping this true in every round means the
        // last ID gets the whole remainder, so the total is used up.
        iTypeCount = std::min(iTypeCount, static_cast<int32_t>(left.size()));
        if (iTypeCount == 1) {
            add(left.front(), nTotal);
            break;
        }
        const auto nPick = static_cast<std::size_t>(UnManagedHelper::rand(static_cast<int32_t>(left.size())));
        // The upper argument comes from an even share of what is left, which keeps some for the
        // later types. With 7 monsters and 2 types it is 7 / 2 + 1 = 4; if 2 are drawn, the last
        // type gets the other 5.
        const int32_t nCount = UnManagedHelper::rand(1, nTotal / iTypeCount + 1);
        add(left[nPick], nCount);
        // The picked entry is removed so that it is not drawn again. The last type is not drawn at
        // all: it is the first entry still in the list.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(nPick));
        --iTypeCount;
        nTotal -= nCount;
    }
    return team;
}

// ---- turns ------------------------------------------------------------------------------

void GameLogicManager::DoneAttackCommand(const CTurnBased::CElement& element) {
    if (element.IsEmpty()) return;
    GameMain::GetInstance().UpdateFightTitle(element);
    // The turn is stored because the attacker may have to walk first; MoveToPosCallBack reads its
    // skill and level from here on arrival. It is kept apart from the hero's turn, so the two do
    // not overwrite each other.
    m_curTurnBasedElementByMonster = element;
    const auto attacker = GameMain::FindBiology(element.m_nAttackerID);
    const auto target = GameMain::FindBiology(element.m_nTargeterID);
    if (!attacker || !target) {
        // This also clears the turn stored a few lines above, so the log message has to take its
        // IDs from the parameter.
        ResetTimeManger(false);
        // The replay moves on past the attack that cannot be played.
        if (ServerFightMgrEx::Instance().IsCanServerFight()) ServerFightMgrEx::Instance().CheckSkipAttack();
        else if (IsArenaStyleFight()) ArenaFightMgr::GetInstance().CheckSkipAttack();
        DebugCustom::LogError("士兵找不到攻击对象或攻击目标!AttackerID=" + UIntToString(element.m_nAttackerID) +
                              "TargetID=" + UIntToString(element.m_nTargeterID));
        return;
    }
    int32_t nObjectType = eSkilObjectType_None;
    bool bLongRange = false;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    // Custom skills have their own manager and keep the wide ID; the others are looked up in the
    // skill table by a 32-bit ID. Both branches yield the same two facts, whom the skill is aimed
    // at and whether it is long range.
    if (custom.IsCustomSkill(element.m_nSkillID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(element.m_nSkillID);
        if (!skill) return;
        nObjectType = skill->nSkillObjectType;
        bLongRange = skill->bIsLongRange;
    } else {
        const CSkillTable* table = CSkillTable::Instance();
        const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(element.m_nSkillID)) : nullptr;
        if (!row) return;
        nObjectType = CSkillTable::GetSkilObjectType(NullableText(row->m_strSkilObjectType));
        bLongRange = row->m_bIsLongRange;
    }
    const auto data = attacker->GetFormularData();
    CCharOtherData* other = data ? data->CharOtherData() : nullptr;
    if (!other) return;
    // The skill slot of this turn is written to the attacker's fight data before the skill is
    // used, on the direct path as well as before a walk.
    other->m_eAttackSkillType = static_cast<eSelSkillType>(element.m_nCurAttSkillIndex);
    if (m_Fight) m_Fight->StartPause(false);
    attacker->SetTarget(target);

    // Both values mean a skill for the own side, one creature or all of them, which is cast on the
    // spot without any distance check.
    const bool bAllySkill = nObjectType == eSkilObjectType_WoFangDanTi || nObjectType == eSkilObjectType_WoFangQuanTi;
    attacker->FaceToLockTarget(target);
    // Long range spares only monsters the walk. Another creature with a long-range skill still
    // goes through the distance check below.
    if (bAllySkill || (attacker->IsMonster() && bLongRange)) {
        attacker->UseSkill(element.m_nSkillID, element.m_nSkillLevel);
    } else {
        const platform::Vector3 from = attacker->GetPos();
        const platform::Vector3 to = target->GetPos();
        const float dx = to.x - from.x;
        const float dz = to.z - from.z;
        const auto fReach = static_cast<float>(CommonXML::Instance().CheckDistanceInBattle);
        // Squares are compared, which avoids a root, and height is left out. A distance of 3 in x
        // and 4 in z gives 25, so a reach of 5 is just enough.
        if (dx * dx + dz * dz <= fReach * fReach) {
            attacker->UseSkill(element.m_nSkillID, element.m_nSkillLevel);
        } else {
            // Walk to just in front of the target, on the attacker's side.
            platform::Vector3 dir = from - platform::Vector3{to.x + 0.01f, to.y, to.z + 0.01f};
            // The small shift above gives a direction even when both stand on the same spot, and a
            // length of almost zero becomes a zero vector instead of being normalized.
            dir = dir.magnitude() > 0.00001f ? dir.normalized() : platform::Vector3{};
            // The gap grows with the size of both creatures: two radii of 0.5 make the attacker
            // stop 1.8 from the target.
            const float fDist = 1.8f * (attacker->fInteractiveRadius + target->fInteractiveRadius);
            // The walk may outlast the creature, so the call-back holds it weakly. If it is gone,
            // lock gives null and MoveToPosCallBack resets the turn. The manager itself is
            // captured as a plain pointer and must still exist then.
            const std::weak_ptr<CBiology> walker = attacker;
            attacker->MoveToPos(
                to.x + dir.x * fDist, to.z + dir.z * fDist, eCM_mouse, 0,
                [this, walker] { MoveToPosCallBack(walker.lock(), true); }, false);
        }
    }
    // This runs right after the command, so for a walker the animation is shown before the skill
    // is used.
    if (MainBattleLogic* battle = Window<MainBattleLogic>())
        battle->ShowBattleAnim(element.m_nAttackerID, element.m_nCurAttSkillIndex);
}

void GameLogicManager::MoveToPosCallBack(const std::shared_ptr<CBiology>& pBiology, bool bCallBack) {
    (void)bCallBack;
    if (!pBiology) {
        DebugCustom::LogError("pBiology == null，ResetTimeManger");
        // A walker that no longer exists cannot finish its turn, so the turn is dropped here.
        ResetTimeManger(false);
        return;
    }
    if (GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step3");
    // The stored turn is read on arrival, not when the walk began. ResetTimeManger may have
    // cleared it in between, and then the fallback skill is cast.
    if (m_curTurnBasedElementByMonster)
        pBiology->UseSkill(m_curTurnBasedElementByMonster->m_nSkillID, m_curTurnBasedElementByMonster->m_nSkillLevel);
    else pBiology->UseSkill(kFallbackSkillID, 1);
}

void GameLogicManager::DoneAttackCommand_Hero(const CTurnBased::CElement& element) {
    if (element.IsEmpty() || !m_Fight) return;
    // The hero's turn is kept in its own member until ResetTimeManger(true) clears it. With
    // automatic skills off, nothing is cast here and the turn just stays stored.
    m_curTurnBasedElement = element;
    m_Fight->StartPause(true);
    if (m_bIsAutoUseHeroSkill) AutoUseSkill(element);
}

void GameLogicManager::AutoUseSkill(const CTurnBased::CElement& element) {
    CMainRole* role = GameMain::MainRole();
    // The caster is the role's avatar and not the creature named by the attacker ID, which serves
    // only for the log message here.
    const auto avatar = role ? role->AvatarBiology() : nullptr;
    const auto target = GameMain::FindBiology(element.m_nTargeterID);
    if (!avatar || !target) {
        // Without this the hero's turn would stay stored although nobody can carry it out.
        ResetTimeManger(true);
        DebugCustom::LogError("英雄找不到攻击对象或攻击目标!AttackerID=" + UIntToString(element.m_nAttackerID) +
                              "TargetID=" + UIntToString(element.m_nTargeterID));
        return;
    }
    if (const auto data = avatar->GetFormularData())
        if (CCharOtherData* other = data->CharOtherData())
            other->m_eAttackSkillType = static_cast<eSelSkillType>(element.m_nCurAttSkillIndex);
    DebugCustom::LogWarning("SrcBiology m_eAttackSkillType =" + IntToString(element.m_nCurAttSkillIndex));
    // The hero does not walk: it is set down in front of the target, along the way the target
    // faces. With a target at x 10, z 5 facing along z and an avatar radius of 0.5, it lands at x
    // 10, z 6.
    const platform::Vector3 forward = target->GetRotate() * platform::Vector3::forward;
    const platform::Vector3 to = target->GetPos();
    const float fDist = 2.0f * avatar->fInteractiveRadius;
    // The height comes last in this call and is the avatar's own, so only x and z change. The move
    // comes before the skill, which is then used from the new place.
    avatar->SetPos(to.x + forward.x * fDist, to.z + forward.z * fDist, avatar->GetPos().y);
    avatar->SetTarget(target);
    avatar->UseSkill(element.m_nSkillID, element.m_nSkillLevel);
}

void GameLogicManager::ResetTimeManger(bool bHero) {
    if (!m_Fight) {
        DebugCustom::LogError("NULL指针，请仔细检测相关代码!");
        return;
    }
    // The flag picks the side: true resets the hero's turn and false the creatures' turn, both in
    // the fight and in the member stored here. The other side's turn is left untouched.
    m_Fight->ResetTimeManger(bHero);
    m_Fight->ResetTurnBased(bHero);
    (bHero ? m_curTurnBasedElement : m_curTurnBasedElementByMonster).reset();
}

// ---- ending fights ------------------------------------------------------------------------

void GameLogicManager::SetCallBackFunByCountDown() {
    // The count-down function is set on the class, not on one fight, so it can be called when
    // m_Fight is already empty; CallBackByCountDown checks for that first. It also holds this
    // manager as a plain pointer.
    if (m_Fight) Fight::SetCountDownFun([this] { CallBackByCountDown(); });
}

void GameLogicManager::CallBackByCountDown() {
    if (!m_Fight) return;
    const eWinOrLosFlag eFlag = m_Fight->EndFlag();
    // Any other flag means the fight has no result yet, and nothing is ended or shown.
    if (eFlag != eWinOrLos_Win && eFlag != eWinOrLos_Los) return;
    const bool bWin = eFlag == eWinOrLos_Win;
    // The fight is ended before the result is given to the window, because ending it clears the
    // window's old items and fills in the point's IDs.
    EndTurnBasedFight(eFlag);
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->DoneBattleType(bWin ? kWinResult : kLoseResult);
    PlaySound(bWin ? kWinSound : kLoseSound, {}, false, 1.0f);
}

void GameLogicManager::EndTurnBasedFight(eWinOrLosFlag eflag) {
    const bool bWin = eflag == eWinOrLos_Win;
    // The result is passed on for verification ahead of the early returns below, so it is recorded
    // even without a main role or result window.
    if (NeedVerify()) FightVerifyMgr::GetInstance().SetWin(bWin);
    DoneBattleLogic* result = Window<DoneBattleLogic>();
    if (result) {
        result->ClearAllItemObj();
        result->ClearDropEquip();
        result->ClearDropItem();
    }
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // The flag has to be tested before SetStartBoomEnd, which clears it. After a lost fight it is
    // left as it was.
    if (bWin && m_bStartBoom) {
        SetStartBoomEnd(true);
        if (result) result->m_bBoomFight = true;
    }
    // AutoUseSkill takes its caster from here, so from now on a hero turn finds no avatar and is
    // reset.
    role->SetAvatarBiology(nullptr);
    if (!bWin) {
        LogicCommon::Instance().FightCallBack(false);
        // With -1 this only stores the ID and returns at once, so no new fight starts from it. A
        // loss ends here and does not touch the point IDs in the result window.
        SetMapPointID(-1, 0);
        const BaseDataInfo* base = role->GetBaseInfo();
        if (base && !base->m_bFirstGame) UIUpdate::Instance().m_bNowSave = true;
        return;
    }
    // A quick fight reports its win through its own call-back.
    if (LogicCommon::Instance().IsSpeedFight() || !result) return;
    const MapPlotMgr& plots = MapPlotMgr::GetInstance();
    const auto point = plots.m_bMapPlot ? nullptr : GetScenePoint(m_nCurMapPointID);
    // During a map plot the creature's ID comes from the plot and no scene point is looked up, so
    // the boss step below is skipped too. Outside a plot, a point that cannot be found gives 0.
    result->m_lElementOnlyID = plots.m_bMapPlot ? plots.GetNpcOnlyID() : point ? point->m_uOnlyID : 0;
    result->m_nElementPointID = m_nCurMapPointID;
    // A beaten boss leaves boxes of its drops where the role stood: the
    // server is asked for them now, and they stand there when the role is
    // back on the map.
    if (point && point->m_type == eMatchType_BOSS && role->IsOpenBoss()) UpdateBossScenePoint(m_nCurMapPointID);
}

void GameLogicManager::SetStartBoomEnd(bool bEnd) {
    if (!bEnd) return;
    // The flag is cleared even without a role; only the two attributes need one. A call with false
    // changes nothing.
    m_bStartBoom = false;
    if (CMainRole* role = GameMain::MainRole()) {
        role->SetCharAttr(eCharAttr_CurBoom, 0);
        role->SetCharAttr(eCharAttr_StartBoom, 0);
    }
}

// ---- targets and passives ------------------------------------------------------------------

bool GameLogicManager::IsTargetCanPK(const std::shared_ptr<CBiology>& cbiology, bool bShow, bool bNeedTarget) const {
    (void)bShow;
    // A skill that needs no target passes here even with a null creature, so this must stay ahead
    // of the null check.
    if (!bNeedTarget) return true;
    if (!cbiology || cbiology->IsDied() || cbiology->Die()) return false;
    CBiology& c = *cbiology;
    // The order of the two lists matters: a creature that answers yes to a kind in both can be
    // attacked, since this line is reached first.
    if (c.IsMonster() || c.IsBoss() || c.IsUnique() || c.IsBreakItem() || c.IsTruck()) return true;
    if (c.IsSlavePerson() || c.IsCollection() || c.IsTrap() || c.IsBox() || c.IsDropItem() || c.IsSceneItem() ||
        c.IsChunnel() || c.IsNpc() || c.IsFamilyGuard() || c.IsSoul() || c.IsBlockItem() || c.IsNative())
        return false;
    CMainRole* role = GameMain::MainRole();
    // Creatures of neither list are judged by their own mode, not by the role's.
    switch (c.GetPKMode()) {
        case ePKMode_Unknown:
        case ePKMode_New:
        case ePKMode_Peace:
        case ePKMode_Team: return false;
        // A family of -1 counts as none and can be attacked. With the role in family 12, a
        // creature of family 12 is spared and one of family 13 is not. The camp rule works the
        // same way.
        case ePKMode_Family: return c.GetFamily() == -1 || !role || c.GetFamily() != role->GetFamily();
        case ePKMode_Camp: return c.GetCampId() == -1 || !role || c.GetCampId() != role->GetCampId();
        default: return true;
    }
}

bool GameLogicManager::IsTargetCanCalcDamge(const std::shared_ptr<CBiology>& pAttacker,
                                            const std::shared_ptr<CBiology>& pAttackTarget,
                                            const CSkillPair* pItemSkill) {
    if (!pAttacker || !pAttackTarget || !pItemSkill) return false;
    return pAttacker->IsValidTarget(pAttackTarget, false, pItemSkill);
}

bool GameLogicManager::CanConditionPassive(const CSpecialPassivePair* pair) {
    if (!pair) return false;
    // Only the condition type that works by a percentage can succeed here; a passive with another
    // type is refused before anything is drawn.
    if (CSpecialPassiveTable::GetPassiveConditionType(NullableText(pair->m_strPassiveConditionType)) !=
        ePassiveConditionType_BaiFenBiJiLv)
        return false;
    CRandom deck(static_cast<int32_t>(GlobleConfig::m_fRate_Per_100));
    // The comparison includes equality: for a condition value of 30, a draw of 30 succeeds and a
    // draw of 31 fails.
    return pair->m_fPassiveConditionValue >= static_cast<float>(deck.GetRandom());
}

std::shared_ptr<CBiology> GameLogicManager::GetNearestBiology(const std::shared_ptr<CBiology>& pSrcTarget,
                                                              float fRadius) const {
    if (!pSrcTarget) return nullptr;
    // Players come before monsters whatever the distance: a monster is looked for only when no
    // player is found within the radius, even if it stands nearer.
    if (auto player = GamePlayerMgr::GetInstance().GetNearestBiology(pSrcTarget, fRadius)) return player;
    return GameMonsterMgr::GetInstance().GetNearestBiology(pSrcTarget, fRadius);
}

std::vector<platform::Vector2> GameLogicManager::GenRandomPointInCircle(float fRadius, int32_t nCount) {
    std::vector<platform::Vector2> points;
    if (nCount <= 0) return points;
    auto& random = platform::GetRandomSource();
    // Each point gets its own slice of the circle, which keeps the points from gathering on one
    // side. Four points have slices of 90 degrees, so the third, with i = 2, lies between 180 and
    // 270.
    const float fSlice = 360.0f / static_cast<float>(nCount);
    for (int32_t i = 0; i < nCount; ++i) {
        // The lower limit keeps points away from the centre: a radius of 10 gives distances from 1
        // to 10.
        const float fDist = random.Range(0.1f * fRadius, fRadius);
        const float fAngle = random.Range(static_cast<float>(i) * fSlice, static_cast<float>(i + 1) * fSlice);
        const float fRad = fAngle * 0.017453292f;
        // The points are offsets from the centre, which the caller has to add. Sine goes to x and
        // cosine to y, so an angle of 0 points along y.
        points.push_back({fDist * std::sin(fRad), fDist * std::cos(fRad)});
    }
    return points;
}

}  // namespace tolvane
