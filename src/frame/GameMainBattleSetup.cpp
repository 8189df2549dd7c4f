// Laying out a battle on a loaded fight map: the time limit, the position
// markers, the main role between the teams, and one fight creature per own
// hero unit and rival on its cell, registered with the formation and the
// time manager. The fight clock starts once every creature's model is in.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleNet.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CGlobalVariables.h"
#include "core/CRandom.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/exploration/PaTaLogic.h"
#include "fight/CTurnBased.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "resources/ResInfosResource.h"
#include "scripted/CutSceneMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CSkillTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Fills the fight held by the game hub in two passes: the scene's tagged markers become a table of
// numbered positions, then a loader picked per side turns each hero or rival into a Placement that
// the shared Place routine carries out. The table must be filled first, because Place looks up
// where a creature stands by its key. Own keys are the position itself and rival keys add 10, so
// position 5 is marker 5 or 15. Place also lists each timed creature as awaited, and
// CheckStartFightTime counts the reports against that list. The remaining code closes
// server-driven fights, moves the attacker marker, plays cuts and changes a side's hit points.
constexpr const char* kTitleTag = "FightTitle";
// This one carries the title tag like the numbered markers but is the highlight UpdateFightTitle
// moves to the attacker's cell, so LoadTeamFlag has to pick it out by name before it parses names
// as numbers.
constexpr const char* kAttackerMarker = "ParticleSystem";
constexpr const char* kNoTeamLog = "null == info.m_dicTeamInfo or info.m_dicTeamInfo.Count <= 0";
constexpr const char* kOwnHeroMissing = "未找到己方英雄的位置！Index=";
constexpr const char* kTournHeroMissing = "未找到侠客的位置！Index=";
constexpr const char* kRivalMonsterMissing = "未找到敌方怪物的位置！Index=";
constexpr const char* kRivalSoldierMissing = "未找到敌方士兵的位置！Index=";
// A slot whose skill cannot be used still waits this long.
constexpr float kUnusableSlotCDTime = 7.0f;
// In seconds; used when neither a tower fight nor a tournament fight sets its own limit.
constexpr int32_t kDefaultFightLimit = 300;
// Applied in CheckStartFightTime only while the time manager's start time is still zero or below,
// so a start time set earlier wins.
constexpr float kFirstAttackStartTime = 20.0f;
constexpr float kMarkerRise = 0.5f;
constexpr float kMarkerLocalZ = 0.065f;
// Every slot loop here indexes m_lstFightSkill up to this count, so a timing member must come with
// at least that many slots.
constexpr int32_t kSkillSlots = 3;

// Borrowed from the hub, which keeps ownership, and null while no fight exists. Callers test it
// each time instead of holding on to it.
Fight* CurFight() { return GameLogicManager::GetInstance().m_Fight.get(); }

// A role or base data that is not there yet counts as "not the first game", so set-up goes on in
// that case and later steps do their own null checks.
bool IsFirstGame(const CMainRole* role) {
    const BaseDataInfo* base = role ? role->GetBaseInfo() : nullptr;
    return base && base->m_bFirstGame;
}

// The version-1 server fight replays the server's steps instead of the
// client's own fight; recorded fights never take it.
bool CanUseServerFight() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenServerFight() && !FightVerifyMgr::GetInstance().NeedFightVersify();
}

// These three kinds share LoadArenaRival and the same closing call in ServerFightOverCommand. A
// tournament also takes its own side from arena records, while the other two use the player's own
// heroes unless a server fight takes over.
bool IsArenaStyleFight() { return CartData::IsCartFight() || TournData::IsTournFight() || ArenaLogic::IsArenaFight(); }

// The aim of a skill: enemies clear the slot's flag, the own side sets it,
// any other kind leaves it.
void ApplyAim(CTimeManger::CFightSkill& slot, int32_t nObjectType) {
    if (nObjectType == eSkilObjectType_DiFangDanTi || nObjectType == eSkilObjectType_DiFangQuanTi)
        slot.m_bAvail = false;
    else if (nObjectType == eSkilObjectType_WoFangDanTi || nObjectType == eSkilObjectType_WoFangQuanTi)
        slot.m_bAvail = true;
}

// Null means no table or no row; callers must handle both the same way.
const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* skills = CSkillTable::Instance();
    return skills ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

// An id without a row leaves the slot's aim flag as it was, which is also what ApplyAim does for a
// kind it does not know.
void ApplyRowAim(CTimeManger::CFightSkill& slot, int64_t lSkillID) {
    if (const CSkillPair* row = SkillRow(lSkillID))
        ApplyAim(slot, CSkillTable::GetSkilObjectType(NullableText(row->m_strSkilObjectType)));
}

float Seconds(int32_t nMilliseconds) { return static_cast<float>(nMilliseconds) / GlobleConfig::m_fRate_Per_1000; }

// What one loader decides for one creature; the placing itself is common.
struct Placement {
    uint64_t uId = 0;
    int32_t nMonsterID = 0;
    // Copied into m_lHeroMonsterID, which is how own heroes and recorded arena heroes keep their
    // identity beside the monster id.
    int64_t lHeroMonsterID = 0;  // kept when 0
    bool bStand = false;
    // Shared ownership, because the creature receives this record and can outlive the loader's
    // local list.
    std::shared_ptr<const SArenaHeroInfo> pArena;
    bool bArenaMonster = false;
    // Zero-based cell inside one side's 3 by 3 grid, the same range for both sides; eCamp tells
    // the sides apart.
    int32_t nCell = 0;
    // Key into the marker table, which also becomes the creature's m_nPosition and its team key.
    // Since rivals add 10, the two sides never share a key for positions 1 to 9.
    int32_t nTitleKey = 0;
    // Index for the time manager, numbered differently by each loader: own position 5 is 4 in
    // LoadBattleHero and 5 in LoadTournHero, rival position 5 is 5, 14 or 15. Code that reads it
    // must know which loader ran.
    int32_t nPosIndex = 0;
    eCampFlag eCamp = eCamp_Red;
    std::function<void(int32_t nPosition, uint64_t uId)> addTeamMember;
    const char* szMissing = "";
    int32_t nMissingNumber = 0;
    // Borrowed from the loader's list and read only during Place, so the list entry has to live
    // until Place returns. Null leaves the creature's own hit points alone.
    const SServerFightCharData* pServerHP = nullptr;
    // Place the formation and timing members also when no creature came.
    bool bMembersWithoutCreature = false;
    float fMemberCDTime = 0.0f;
    std::function<void(CTimeManger::CMember& member, const CMonster* monster)> fillSlots;
};

// Creates the creature, looks it up again by id, puts it on its marker, then adds the formation
// member and the timing member under the same id. Without a creature it returns null at once,
// unless the loader asked for the members anyway. Formation and timing are each skipped when the
// fight lacks that part.
std::shared_ptr<CMonster> Place(GameMain& driver, const Placement& p) {
    driver.CreateMonster(tEntity_Class_Monster, tEntity_Class_Monster, p.uId, true);
    const std::shared_ptr<CMonster> monster = GameMonsterMgr::GetInstance().Get(p.uId);
    if (!monster && !p.bMembersWithoutCreature) return nullptr;
    float fX = 0.0f;
    float fY = 0.0f;
    // The formation point is row and column, not a world position. UpdateFightTitle turns it back
    // into a marker key, so both must keep the same row-times-3 layout.
    GameMain::GetNineGrid(fX, fY, p.nCell);
    const platform::Vector2 vCell{fX, fY};
    if (monster) {
        if (p.bStand) monster->PushCommand(StateID_Stand);
        monster->m_nMonsterID = p.nMonsterID;
        if (p.lHeroMonsterID != 0) monster->m_lHeroMonsterID = p.lHeroMonsterID;
        if (p.pArena) monster->SetArenaHero(p.bArenaMonster, p.pArena);
        monster->m_vecPhalanxPoint = vCell;
        // Set before fillSlots runs, since the hero loader reads the position back from the
        // creature when it records skill times.
        monster->m_nPosition = p.nTitleKey;
        if (p.addTeamMember) p.addTeamMember(p.nTitleKey, p.uId);
        float fTitleX = 0.0f;
        float fTitleZ = 0.0f;
        // A key without a marker is logged and the creature enters at 0, 0, because GetFightTitle
        // leaves its outputs untouched on failure. The members are still registered, so the fight
        // keeps its full count.
        if (!driver.GetFightTitle(p.nTitleKey, fTitleX, fTitleZ))
            DebugCustom::LogError(std::string(p.szMissing) + IntToString(p.nMissingNumber));
        driver.EnterScene(monster.get(), fTitleX, fTitleZ, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        monster->SetBornPos(fTitleX, fTitleZ);
        // The turn comes after entering the scene and before the born rotation is stored, so
        // m_QuaBornRot holds the facing towards the player and not the zero rotation used on
        // entry.
        monster->FaceToLockTarget(GameMain::m_GameMainPlayer);
        monster->m_QuaBornRot = monster->GetRotate();
        if (p.pServerHP) {
            monster->SetMaxHp(p.pServerHP->nMaxHP);
            monster->SetHp(p.pServerHP->nHP);
        }
    } else if (p.addTeamMember) {
        p.addTeamMember(p.nTitleKey, p.uId);
    }
    Fight* fight = CurFight();
    auto formationMember = std::make_shared<CPhalanx::CMember>();
    formationMember->m_nOnlyID = p.uId;
    formationMember->m_nCount = 1;
    formationMember->m_eFlag = p.eCamp;
    formationMember->m_vecPhalanxPoint = vCell;
    if (fight && fight->Phalanx()) {
        fight->Phalanx()->AddMember(formationMember);
        // Has to follow AddMember, so the formation already knows this id when the health bar is
        // refreshed.
        if (monster) monster->ChangeHPSilder();
    }
    CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    if (times) {
        auto timing = std::make_shared<CTimeManger::CMember>();
        timing->m_nOnlyID = p.uId;
        timing->m_nPosIndex = p.nPosIndex;
        // Each id added here raises the number of model reports CheckStartFightTime waits for. It
        // sits inside the time manager check, so without a time manager nothing is awaited.
        driver.AddNeedLoadFightModel(p.uId);
        // The member's id and position index are set by now because the arena rival callback reads
        // m_nPosIndex. The callback runs right here and is not kept, which is what lets loaders
        // capture loop variables by reference.
        if (p.fillSlots) p.fillSlots(*timing, monster.get());
        timing->m_bWaitUseSkill = false;
        timing->m_fCDTime = p.fMemberCDTime;
        timing->FinalCDTime();
        times->AddMember(timing);
        // Read back from the member after FinalCDTime, not from the placement, so creature and
        // time manager hold the same value.
        if (monster) monster->m_fSkillCDTime = timing->m_fCDTime;
    }
    return monster;
}

// Slots of a monster row: its skills and levels, every slot waiting the
// row's speed.
void FillMonsterRowSlots(CTimeManger::CMember& member, const CMonsterPair& row) {
    const std::vector<int32_t>& ids = *row.m_lstSkillID;
    const std::vector<int32_t>& levels = *row.m_lstSkillLv;
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= ids.size()) continue;
        CTimeManger::CFightSkill& slot = member.m_lstFightSkill[at];
        slot.m_nSkillID = ids[at];
        slot.m_nSkillLevel = at < levels.size() ? levels[at] : 0;
        slot.m_fCDTime = row.m_fSpeed;
        slot.m_fTime = 0.0f;
        ApplyRowAim(slot, slot.m_nSkillID);
    }
}

// Slots of an arena record: the record's skills at level 1, each waiting the
// record's attack interval (attribute 0, milliseconds).
void FillArenaSlots(CTimeManger::CMember& member, const SArenaHeroInfo& info) {
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        CTimeManger::CFightSkill& slot = member.m_lstFightSkill[static_cast<std::size_t>(i)];
        slot.m_nSkillID = info.Arrays().vSkillID[static_cast<std::size_t>(i)];
        slot.m_nSkillLevel = 1;
        slot.m_fCDTime = Seconds(info.Arrays().vAttr[0]);
        slot.m_fTime = 0.0f;
        ApplyRowAim(slot, slot.m_nSkillID);
    }
}

// Why a rival of that monster row cannot stand in a fight, empty when it
// can: there is no row, or its model is in no entry of the resource index
// (the rival's body never loads, and the fight clock waits for every body).
// Hit points below 1 are named beside a missing model but are no cause of
// their own: such a rival falls at once and the server's verdict settles
// the fight. A number cell the table could not read was loaded as 0.
std::string UnplayableRival(int32_t nMonsterID, const CMonsterPair* row) {
    const std::string strWho = "the fight's rival, the monster " + IntToString(nMonsterID) + ", ";
    if (!row) return strWho + "has no row in the monster table (Monster)";
    // A com-core build dresses a rival in a model drawn from the whole table.
    if (CommonDefine::ComCore() || !ResInfosResource::HasLoaded() || ResInfosResource::HasResInfo(row->m_nResID))
        return {};
    std::string strCause = strWho + "cannot be played from its row in the monster table (Monster): its model id " +
                           IntToString(row->m_nResID) + " is in no entry of the resource index";
    if (row->m_nHP < 1) strCause += ", and its HP is " + IntToString(row->m_nHP);
    if (row->m_nResID == 0 || row->m_nHP == 0) strCause += " (a number cell that cannot be read loads as 0)";
    return strCause;
}

}  // namespace

// ---- the whole set-up ------------------------------------------------------------------------

void GameMain::LoadBattleTeam() {
    // Nothing at all is laid out for a first game: no reset, no limit, no creatures.
    if (IsFirstGame(MainRole())) return;
    PlayCut(true, false);
    // The reset precedes the time limit so that the countdown is set on the cleared fight.
    if (Fight* fight = CurFight()) fight->Reset();
    if (PaTaLogic* tower = Window<PaTaLogic>(); tower && tower->m_bPaTaFight) tower->FightLimitTime();
    else if (TournData::IsTournFight()) TournData::FightLimitTime();
    else FightLimitTime(kDefaultFightLimit);
    // Markers before members: Place needs the table, and the role should already stand between the
    // teams when creatures turn to the player.
    LoadTeamFlag(false);
    LoadTeamMember();
    // Runs even when LoadTeamMember has put the teams off until server data arrives, so it must
    // not count on creatures being there. It is not cleared and fires again on the next set-up.
    if (m_CallbackAfterChangeLand) m_CallbackAfterChangeLand();
}

// Takes whole seconds. The countdown callback is registered even when there is no fight to count
// down.
void GameMain::FightLimitTime(int32_t nSeconds) {
    if (Fight* fight = CurFight()) fight->CountDownTime(static_cast<float>(nSeconds));
    GameLogicManager::GetInstance().SetCallBackFunByCountDown();
}

// Rebuilds the marker table from the scene, passes the map's cell spacing to the formation and
// moves the role to the middle. It gives up early without a role, without any numbered marker, or
// without markers 2 and 12, and whatever was done up to then stays.
void GameMain::LoadTeamFlag(bool bReset) {
    (void)bReset;
    CMainRole* role = MainRole();
    if (!role) return;
    g_VecFightTitle.Clear();
    const bool bFirstGame = IsFirstGame(role);
    for (const auto& marker : platform::SceneObjects::FindGameObjectsWithTag(kTitleTag)) {
        if (marker->name == kAttackerMarker) {
            marker->SetActive(false);
            // During a first game the highlight is hidden but not remembered, so UpdateFightTitle
            // finds no marker from this pass to move.
            if (!bFirstGame) g_goCurFightTitle = marker;
            continue;
        }
        int32_t nKey = 0;
        if (!TryParseInt32(marker->name, nKey)) {
            DebugCustom::LogError("FightTitle marker without a number: " + marker->name);
            continue;
        }
        // Keys 10 and 20 lie outside the nine cells of each side (1 to 9 and 11 to 19). Their
        // objects are hidden, yet their positions are still recorded and count towards the table's
        // size.
        if (nKey == 10 || nKey == 20) marker->SetActive(false);
        // When two markers carry the same number, the first one found keeps the key.
        if (!g_VecFightTitle.ContainsKey(nKey)) g_VecFightTitle.Add(nKey, marker->transform().position);
    }
    if (g_VecFightTitle.Count() == 0) return;

    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    if (const CWorldMapCfgPair* map =
            maps ? maps->GetWorldMapCfgPair(GameLogicManager::GetInstance().m_nCurMapID) : nullptr) {
        CGlobalVariables::g_fFightTitleSize = map->m_fFightTitleSize;
        Fight* fight = CurFight();
        if (fight && fight->Phalanx()) {
            // Both values must be above zero; otherwise the formation keeps the spacing it had and
            // the error names the two numbers.
            if (map->m_fTitleRow > 0.0f && map->m_fTitleCol > 0.0f)
                fight->Phalanx()->Title(platform::Vector2{map->m_fTitleRow, map->m_fTitleCol});
            else
                DebugCustom::LogError(FormatComposite("加载战斗地图格子行列数错误!row={0},col={1}",
                                                      {map->m_fTitleRow, map->m_fTitleCol}));
        } else {
            DebugCustom::LogError("加载战斗阵型错误!");
        }
    }

    // A scene without both middle markers leaves the role where it stands.
    const platform::Vector3* own = g_VecFightTitle.Find(2);
    const platform::Vector3* rival = g_VecFightTitle.Find(12);
    if (!own || !rival) return;
    const platform::Vector3 vRival = *rival;
    const platform::Vector3 vMid{(own->x + vRival.x) / 2.0f, (own->y + vRival.y) / 2.0f, (own->z + vRival.z) / 2.0f};
    role->SetPos(vMid);
    LogicCommonNet::Instance().ReqChangeMainRolePos("LoadTeamFlag", vMid);
    role->FaceToLockTarget(vRival);
}

// Loads own side, then rivals, then the attack order, choosing each loader by the kind of fight. A
// server fight outranks arena kinds, and those outrank server monsters. May return having done
// nothing but raise a flag, in which case it has to be called again once the data is there.
void GameMain::LoadTeamMember() {
    if (CMainRole* role = MainRole()) role->CheckFightSpeedScale();
    const bool bServerFight = CanUseServerFight();
    ServerFightMgr& server = ServerFightMgr::GetInstance();
    if (bServerFight && !server.HasData()) {
        // The fight data answer loads the teams once the data is in.
        server.m_bNeedLoadTeam = true;
        return;
    }
    // Lowered before loading, so the request to load later does not stay pending once the teams
    // are being placed.
    server.m_bNeedLoadTeam = false;
    m_strFightSetUpFault.clear();
    // Both lists must be empty before the first Place. An id left from an earlier battle would
    // raise the awaited count, and the reports would no longer match it.
    m_lstNeedLoadFightModel.clear();
    m_lstFightModelInited.clear();
    ServerFightMgrEx::Instance().ClearFightTime();

    const bool bTourn = TournData::IsTournFight();
    if (bServerFight) LoadServerFightHero();
    else if (bTourn) LoadTournHero();
    else LoadBattleHero();

    Fight* fight = CurFight();
    if (CTimeManger* times = fight ? fight->TimeManger() : nullptr) {
        // A server fight is flagged as an arena fight too, since its attack order also arrives as
        // a ready queue through SetArenaAttackQueue.
        times->SetArenaFight(bTourn || ArenaLogic::IsArenaFight() || bServerFight);
        if (bTourn) times->SetTournFight(true);
    }

    if (bServerFight) LoadServerFightRival();
    else if (IsArenaStyleFight()) LoadArenaRival();
    else if (FightVerifyMgr::UseServerMonster()) LoadServerMonsterRival();
    else LoadBattleRival(&GameLogicManager::GetInstance().m_dicCurBattleRival);

    // A server fight takes its attack queue here, after both sides are placed; arena kinds already
    // took theirs at the end of LoadArenaRival. Everything but a server fight goes through
    // ApplyPhalanx with two default attribute sets.
    if (bServerFight) {
        CheckFightAttackQueue();
    } else {
        const CFightingLV2 own;
        const CFightingLV2 rival;
        GameLogicManager::GetInstance().ApplyPhalanx(&own, &rival);
    }
    FightVerifyMgr::GetInstance().SetStartFightTime(true);
}

// ---- own side ----------------------------------------------------------------------------------

void GameMain::LoadBattleHero() {
    GameHeroMgr::HeroList heroes = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (heroes.empty()) {
        DebugCustom::LogError(kNoTeamLog);
        return;
    }
    // Heroes are placed in position order whatever order the manager returns, and equal positions
    // keep their list order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const GameHeroMgr::HeroPtr& a, const GameHeroMgr::HeroPtr& b) {
        return a->PosIndex() < b->PosIndex();
    });
    const CHeroTable* heroTable = CHeroTable::Instance();
    const bool bArenaStyle = IsArenaStyleFight();
    const CMainRole* role = MainRole();
    const float fBuffCD = role ? role->GetBufferCDTimeChange() : 0.0f;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (const GameHeroMgr::HeroPtr& hero : heroes) {
        if (!hero || hero->Die()) continue;
        const CHeroPair* row = heroTable ? heroTable->GetHeroPair(hero->ID()) : nullptr;
        if (!row) continue;
        const int32_t nSpeed = hero->GetAttribute(eFightingLV2_Speed);
        // Share cut from the skill times recorded for arena-style fights: 0.8 times (speed /
        // 1000000) to the power 0.6. Speed 1000000 gives 0.8, so a 5 second skill is recorded as
        // about 1000 ms instead of 5000. Speed below 1 cuts nothing.
        const float fSpeedCut =
            nSpeed >= 1
                ? 0.8f * static_cast<float>(std::pow(static_cast<double>(static_cast<float>(nSpeed) / 1000000.0f), 0.6))
                : 0.0f;
        const int32_t p = hero->PosIndex();
        const auto uId = static_cast<uint64_t>(hero->OnlyID());
        Placement place;
        place.uId = uId;
        place.nMonsterID = 1;
        place.lHeroMonsterID = hero->OnlyID();
        place.bStand = true;
        place.nCell = CellIndexOfPosition(p);
        place.nTitleKey = p;
        place.nPosIndex = p - 1;
        place.eCamp = eCamp_Red;
        if (bArenaStyle)
            place.addTeamMember = [](int32_t nPos, uint64_t id) {
                ArenaFightMgr::GetInstance().AddTeamMember(nPos, id);
            };
        place.szMissing = kOwnHeroMissing;
        place.nMissingNumber = p;
        place.fMemberCDTime =
            LogicCommon::GetHeroSpeed(row->m_fSpeed, nSpeed, hero->GetFloatAttr(eFightingLV2_SpeedPer));
        // Captures the loop's locals by reference, which holds only because Place calls it before
        // this iteration ends.
        place.fillSlots = [&](CTimeManger::CMember& member, const CMonster* monster) {
            for (int32_t i = 0; i < kSkillSlots; ++i) {
                CTimeManger::CFightSkill& slot = member.m_lstFightSkill[static_cast<std::size_t>(i)];
                const int64_t lSkillID = hero->GetSelSkill(i);
                float fSkillSpeed = 1.0f;
                if (custom.IsCustomSkill(lSkillID)) {
                    if (const CCustomSkill* record = custom.GetCustomSkill(lSkillID)) {
                        fSkillSpeed = record->fSpeed;
                        // The buff change is a fraction added to 1: a skill speed of 5 with a
                        // change of -0.1 waits 4.5 seconds.
                        slot.m_fCDTime = fSkillSpeed * (1.0f + fBuffCD);
                        ApplyAim(slot, record->nSkillObjectType);
                    } else {
                        // A custom id without a record still keeps its id and level below and just
                        // waits the fixed time. An ordinary id that cannot be used is emptied
                        // instead.
                        slot.m_fCDTime = kUnusableSlotCDTime;
                    }
                } else {
                    const CSkillPair* skill = SkillRow(lSkillID);
                    const int32_t nChild = skill ? CSkillTable::GetChildType(NullableText(skill->m_strChildType)) : 0;
                    // Skills of these two child types, like ids without a row, do not act in a
                    // fight. The slot is emptied, and the continue also keeps it out of the
                    // recorded arena times.
                    if (!skill || nChild == eSkill_ChildType::eChildType_ShenFa ||
                        nChild == eSkill_ChildType::eChildType_XinFa) {
                        slot.m_fCDTime = kUnusableSlotCDTime;
                        slot.m_fTime = 0.0f;
                        slot.m_nSkillID = 0;
                        slot.m_nSkillLevel = 0;
                        continue;
                    }
                    fSkillSpeed = skill->m_fSpeed;
                    slot.m_fCDTime = fSkillSpeed * (1.0f + fBuffCD);
                    ApplyAim(slot, CSkillTable::GetSkilObjectType(NullableText(skill->m_strSkilObjectType)));
                }
                slot.m_fTime = 0.0f;
                slot.m_nSkillID = lSkillID;
                slot.m_nSkillLevel = hero->GetSelectSkillLevel(i);
                if (bArenaStyle) {
                    // Milliseconds from the skill's plain speed. The buff change in the slot's
                    // wait is left out here and the speed cut is applied instead, so the two
                    // values can differ for the same skill.
                    float fTime = fSkillSpeed * 1000.0f;
                    if (fSpeedCut > 0.0f) fTime *= 1.0f - fSpeedCut;
                    ServerFightMgrEx::Instance().AddFightMonsterTime(uId, monster ? monster->m_nPosition : p, i,
                                                                     static_cast<int32_t>(fTime));
                }
            }
        };
        Place(*this, place);
    }
}

// The server's list decides who stands where, with what hit points and skills. The player's own
// team is only checked for being non-empty, and entries without a hero row are skipped.
void GameMain::LoadServerFightHero() {
    ServerFightMgr& server = ServerFightMgr::GetInstance();
    std::vector<SServerFightCharData> list;
    if (!server.GetHeroRival(list) || list.empty()) return;
    if (GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight).empty()) {
        DebugCustom::LogError(kNoTeamLog);
        return;
    }
    const CHeroTable* heroTable = CHeroTable::Instance();
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (const SServerFightCharData& entry : list) {
        if (!heroTable || !heroTable->GetHeroPair(entry.nID)) continue;
        const int32_t p = entry.nPosition;
        Placement place;
        place.uId = static_cast<uint64_t>(entry.lOnlyID);
        place.nMonsterID = 1;
        place.lHeroMonsterID = entry.lOnlyID;
        place.nCell = CellIndexOfPosition(p);
        place.nTitleKey = p;
        place.nPosIndex = p - 1;
        place.eCamp = eCamp_Red;
        place.addTeamMember = [](int32_t nPos, uint64_t id) { ServerFightMgr::GetInstance().AddTeamMember(nPos, id); };
        place.szMissing = kOwnHeroMissing;
        place.nMissingNumber = p;
        place.pServerHP = &entry;
        // Set by this loader alone: a hero whose creature was not created still gets its team,
        // formation and timing entries under the server's id.
        place.bMembersWithoutCreature = true;
        place.fMemberCDTime = Seconds(entry.nCDTime);
        place.fillSlots = [&](CTimeManger::CMember& member, const CMonster*) {
            for (int32_t i = 0; i < kSkillSlots; ++i) {
                const auto at = static_cast<std::size_t>(i);
                CTimeManger::CFightSkill& slot = member.m_lstFightSkill[at];
                slot.m_nSkillID = entry.lstSkillID[at];
                slot.m_nSkillLevel = entry.lstSkillLv[at];
                slot.m_fCDTime = Seconds(entry.nCDTime);
                slot.m_fTime = 0.0f;
                if (custom.IsCustomSkill(slot.m_nSkillID)) {
                    if (const CCustomSkill* record = custom.GetCustomSkill(slot.m_nSkillID))
                        ApplyAim(slot, record->nSkillObjectType);
                } else {
                    ApplyRowAim(slot, slot.m_nSkillID);
                }
            }
        };
        Place(*this, place);
    }
}

// Both the own side and its skills come from arena records instead of the hero manager, so no hero
// row is needed. An empty list leaves the side without creatures.
void GameMain::LoadTournHero() {
    ServerFightMgrEx::Instance().ClearFightMonsterInfo();
    ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    std::vector<SArenaHeroInfo> list;
    if (!arena.GetArenaHeroRival(list) || list.empty()) return;
    for (const SArenaHeroInfo& entry : list) {
        const int32_t p = entry.nPosition;
        auto record = std::make_shared<const SArenaHeroInfo>(entry);
        Placement place;
        // The flag decides which side keeps the recorded ids. When it is false, own heroes keep
        // theirs and LoadArenaRival creates new ones; when true, it is the other way round. The
        // two tests must stay opposite, or both sides could carry recorded ids or neither would.
        place.uId = arena.m_bBeFight
                        ? GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Monster, true, entry.nHeroID)
                        : static_cast<uint64_t>(entry.nOnlyID);
        place.nMonsterID = entry.nHeroID;
        if (!arena.m_bBeFight) place.lHeroMonsterID = entry.nOnlyID;
        place.pArena = record;
        place.bArenaMonster = false;
        place.nCell = CellIndexOfPosition(p);
        place.nTitleKey = p;
        place.nPosIndex = p;
        place.eCamp = eCamp_Red;
        place.addTeamMember = [](int32_t nPos, uint64_t id) { ArenaFightMgr::GetInstance().AddTeamMember(nPos, id); };
        place.szMissing = kTournHeroMissing;
        place.nMissingNumber = p;
        place.fMemberCDTime = Seconds(entry.Arrays().vAttr[0]);
        place.fillSlots = [&](CTimeManger::CMember& member, const CMonster*) { FillArenaSlots(member, entry); };
        Place(*this, place);
    }
}

// ---- rival side --------------------------------------------------------------------------------

void GameMain::LoadServerFightRival() {
    std::vector<SServerFightCharData> list;
    if (!ServerFightMgr::GetInstance().GetMonsterRival(list) || list.empty()) return;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (const SServerFightCharData& entry : list) {
        // Ids of zero or below are dropped before the cast to unsigned, where a negative one would
        // turn into a huge id.
        if (entry.lOnlyID <= 0) continue;
        const int32_t p = entry.nPosition;
        Placement place;
        place.uId = static_cast<uint64_t>(entry.lOnlyID);
        place.nMonsterID = entry.nID;
        place.nCell = CellIndexOfPosition(p);
        place.nTitleKey = p + 10;
        place.nPosIndex = p;
        place.eCamp = eCamp_Bule;
        place.addTeamMember = [](int32_t nPos, uint64_t id) { ServerFightMgr::GetInstance().AddTeamMember(nPos, id); };
        place.szMissing = kRivalMonsterMissing;
        place.nMissingNumber = p;
        place.pServerHP = &entry;
        place.fMemberCDTime = Seconds(entry.nCDTime);
        place.fillSlots = [&](CTimeManger::CMember& member, const CMonster*) {
            for (int32_t i = 0; i < kSkillSlots; ++i) {
                const auto at = static_cast<std::size_t>(i);
                // A slot lacking a valid skill or level is left at its defaults, wait included.
                // The own-side loader copies such values as they are.
                if (entry.lstSkillID[at] < 1 || entry.lstSkillLv[at] < 1) continue;
                CTimeManger::CFightSkill& slot = member.m_lstFightSkill[at];
                slot.m_nSkillID = entry.lstSkillID[at];
                slot.m_nSkillLevel = entry.lstSkillLv[at];
                slot.m_fCDTime = Seconds(entry.nCDTime);
                slot.m_fTime = 0.0f;
                // A custom record is looked up first and the skill table is the fallback, so the
                // aim comes from just one of them.
                if (const CCustomSkill* record = custom.GetCustomSkill(slot.m_nSkillID))
                    ApplyAim(slot, record->nSkillObjectType);
                else ApplyRowAim(slot, slot.m_nSkillID);
            }
        };
        Place(*this, place);
    }
}

// Places the rivals from arena records and then hands the ready attack order to the time manager.
// With an empty rival list it returns before the queue step, so neither the queue nor the over
// command is set.
void GameMain::LoadArenaRival() {
    ServerFightMgrEx::Instance().ClearFightMonsterInfo();
    ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    std::vector<SArenaHeroInfo> list;
    if (!arena.GetArenaRival(list) || list.empty()) return;
    for (const SArenaHeroInfo& entry : list) {
        const int32_t p = entry.nPosition;
        Placement place;
        place.uId = arena.m_bBeFight
                        ? static_cast<uint64_t>(entry.nOnlyID)
                        : GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Monster, true, entry.nHeroID);
        place.nMonsterID = entry.nHeroID;
        if (arena.m_bBeFight) place.lHeroMonsterID = entry.nOnlyID;
        place.pArena = std::make_shared<const SArenaHeroInfo>(entry);
        place.bArenaMonster = arena.IsMonster();
        place.nCell = CellIndexOfPosition(p);
        place.nTitleKey = p + 10;
        place.nPosIndex = p + 10;
        place.eCamp = eCamp_Bule;
        place.addTeamMember = [](int32_t nPos, uint64_t id) { ArenaFightMgr::GetInstance().AddTeamMember(nPos, id); };
        place.szMissing = kRivalMonsterMissing;
        place.nMissingNumber = p;
        place.fMemberCDTime = Seconds(entry.Arrays().vAttr[0]);
        const uint64_t uId = place.uId;
        place.fillSlots = [&entry, uId](CTimeManger::CMember& member, const CMonster*) {
            FillArenaSlots(member, entry);
            for (int32_t i = 0; i < kSkillSlots; ++i) {
                const auto at = static_cast<std::size_t>(i);
                // A time is recorded only for a real skill with a positive time. The position
                // index was set by Place and is p + 10 here, the same number as the marker key.
                if (entry.Arrays().vSkillID[at] > 0 && entry.Arrays().vSkillTime[at] > 0)
                    ServerFightMgrEx::Instance().AddFightMonsterTime(uId, member.m_nPosIndex, i,
                                                                     entry.Arrays().vSkillTime[at]);
            }
        };
        Place(*this, place);
    }
    Fight* fight = CurFight();
    CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    if (!times) return;
    auto queue = std::make_shared<CTimeManger::AttackQueue>();
    // Without a queue the over command is not installed either; the two belong together.
    if (!arena.GetAttackQueue(*queue)) return;
    times->SetArenaAttackQueue(queue);
    times->SetOverFightCommandFun([] { GameMain::GetInstance().ServerFightOverCommand(); });
}

// Places the monsters at the positions the server named, and rewrites the hub's rival dictionary
// to match. Without a record it returns first and leaves that dictionary as it was.
void GameMain::LoadServerMonsterRival() {
    FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
    const SFightMonsterID* record = verify.GetServerFMonster(verify.m_nFightPointID);
    if (!record || record->lstMonster.empty()) return;
    // Copied: the placing below may not keep the record's list steady.
    const std::vector<SMonsterInfo> lstMonster = record->lstMonster;
    DictionaryView<int32_t, int32_t>& rivals = GameLogicManager::GetInstance().m_dicCurBattleRival;
    rivals.Clear();
    const CMonsterTable* monsters = CMonsterTable::Instance();
    for (const SMonsterInfo& entry : lstMonster) {
        const CMonsterPair* row = monsters ? monsters->GetMonsterPair(entry.nMonsterID) : nullptr;
        // A cause is noted but does not by itself skip the rival: one with a row and no model is
        // still placed. Without a monster table nothing is noted, as every id would look absent.
        if (monsters) NoteFightSetUpFault(UnplayableRival(entry.nMonsterID, row));
        if (!row) continue;
        // Counts per monster id, so 101, 101 and 205 end as 101 twice and 205 once. Entries
        // without a row are not counted.
        if (int32_t* count = rivals.Find(entry.nMonsterID)) ++*count;
        else rivals.Add(entry.nMonsterID, 1);
        const int32_t p = entry.nPos;
        Placement place;
        place.uId = static_cast<uint64_t>(static_cast<int64_t>(entry.nOnlyID));
        place.nMonsterID = entry.nMonsterID;
        place.bStand = true;
        place.nCell = CellIndexOfPosition(p);
        place.nTitleKey = p + 10;
        place.nPosIndex = p + 9;
        place.eCamp = eCamp_Bule;
        place.szMissing = kRivalSoldierMissing;
        place.nMissingNumber = p;
        place.fMemberCDTime = row->m_fSpeed;
        place.fillSlots = [row](CTimeManger::CMember& member, const CMonster*) { FillMonsterRowSlots(member, *row); };
        Place(*this, place);
    }
}

// The dictionary gives only kinds and counts, so cells are drawn at random and dealt out in
// ascending order. A null or empty dictionary places nobody.
void GameMain::LoadBattleRival(const DictionaryView<int32_t, int32_t>* dicRival) {
    if (!dicRival || dicRival->Count() == 0) return;
    // Copied: the hub's dictionary may be the one passed in.
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& [nMonsterID, nCount] : *dicRival) entries.emplace_back(nMonsterID, nCount);

    CRandom deck(BATTLE_POS_COUNT);
    std::vector<int32_t> cells;
    for (const auto& entry : entries)
        for (int32_t i = 0; i < entry.second; ++i) cells.push_back(deck.GetRandom());
    // Sorting gives the lowest cells to the first entries: draws 7, 2, 5 for two of A and one of B
    // put A on 2 and 5 and B on 7. If A has no row it uses up no cell, and B stands on 2.
    std::sort(cells.begin(), cells.end());

    const CMonsterTable* monsters = CMonsterTable::Instance();
    std::size_t nNext = 0;
    for (const auto& [nMonsterID, nCount] : entries) {
        const CMonsterPair* row = monsters ? monsters->GetMonsterPair(nMonsterID) : nullptr;
        if (monsters && nCount >= 1) NoteFightSetUpFault(UnplayableRival(nMonsterID, row));
        if (!row || nCount < 1) continue;
        for (int32_t i = 0; i < nCount && nNext < cells.size(); ++i) {
            const int32_t e = cells[nNext++];
            Placement place;
            // One id per creature, not per kind, because formation, timing and model reports all
            // tell creatures apart by id.
            place.uId = GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Monster, true, row->m_nID);
            place.nMonsterID = nMonsterID;
            place.bStand = true;
            place.nCell = e;
            // The drawn cell is zero-based while markers start at 11 for rivals: cell 4 is marker
            // 15, time index 14 and position 5 in the error text, matching what
            // LoadServerMonsterRival gives for position 5.
            place.nTitleKey = e + 11;
            place.nPosIndex = e + 10;
            place.eCamp = eCamp_Bule;
            place.szMissing = kRivalSoldierMissing;
            place.nMissingNumber = e + 1;
            place.fMemberCDTime = row->m_fSpeed;
            place.fillSlots = [row](CTimeManger::CMember& member, const CMonster*) {
                FillMonsterRowSlots(member, *row);
            };
            Place(*this, place);
        }
    }
}

// Keeps the first cause until LoadTeamMember clears it; later ones are neither stored nor logged.
// An empty string means no fault, so callers can pass the result of UnplayableRival straight in.
void GameMain::NoteFightSetUpFault(const std::string& strCause) {
    if (strCause.empty() || !m_strFightSetUpFault.empty()) return;
    m_strFightSetUpFault = strCause;
    DebugCustom::LogError("GameMain: " + strCause);
}

// ---- the fight's start and end -----------------------------------------------------------------

void GameMain::CheckStartFightTime(uint64_t uId) {
    if (m_lstNeedLoadFightModel.empty()) return;
    m_lstFightModelInited.push_back(uId);
    if (m_lstFightModelInited.size() != m_lstNeedLoadFightModel.size()) return;
    if (Fight* fight = CurFight()) {
        if (CTimeManger* times = fight->TimeManger()) {
            if (times->StartTime() <= 0.0f) times->StartTime(kFirstAttackStartTime);
            times->SortList();
        }
    }
    // Emptying the awaited list also makes any later report return at the top, so the start steps
    // run once per set-up.
    m_lstNeedLoadFightModel.clear();
    m_lstFightModelInited.clear();
    FightVerifyMgr::GetInstance().SortList();
    ServerFightMgrEx::Instance().SetStartFight();
    DoneBattleNet::Instance().m_bIsReqBattle = false;
}

// The server fight's counterpart to the end of LoadArenaRival. It runs after both sides are
// placed, and without a time manager or a queue it changes nothing.
void GameMain::CheckFightAttackQueue() {
    Fight* fight = CurFight();
    CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    if (!times) return;
    auto queue = std::make_shared<CTimeManger::AttackQueue>();
    if (!ServerFightMgr::GetInstance().GetAttackQueue(*queue)) return;
    times->SetArenaAttackQueue(queue);
    times->SetOverFightCommandFun([] { GameMain::GetInstance().ServerFightOverCommand(); });
}

// The kind of fight is worked out again when the command runs, not remembered from the set-up, so
// the state behind these tests must still be in place at the end of the fight. The order of tests
// matters: a server fight is closed as such even if an arena kind also applies.
void GameMain::ServerFightOverCommand() {
    if (CanUseServerFight()) {
        ServerFightMgr::GetInstance().SetOver(false);
        DebugCustom::Log("SetOver fight");
    } else if (IsArenaStyleFight()) {
        ArenaFightMgr::GetInstance().SetOverEx();
    } else if (ServerFightMgrEx::Instance().IsCanServerFight()) {
        ServerFightMgrEx::Instance().SetOverEx();
        DebugCustom::Log("SetOver Ex fight");
    }
}

// ---- markers and cells -------------------------------------------------------------------------

bool GameMain::GetFightTitle(int32_t nKey, float& fX, float& fZ) const {
    const platform::Vector3* position = g_VecFightTitle.Find(nKey);
    if (!position) return false;
    fX = position->x;
    fZ = position->z;
    return true;
}

// Row goes to fX and column to fY. Index 5 gives 1 and 2; index 14 is first brought down by 9 and
// gives the same.
void GameMain::GetNineGrid(float& fX, float& fY, int32_t nIndex) {
    if (nIndex > 8) nIndex -= 9;
    fX = static_cast<float>(nIndex / 3);
    fY = static_cast<float>(nIndex % 3);
}

// Positions 1 to 9 give cells 0 to 8, and 10 to 18 give 0 to 8 again. Marker keys of rivals do not
// belong here: loaders pass the position before 10 is added.
int32_t GameMain::CellIndexOfPosition(int32_t nPosition) { return nPosition - 1 > 8 ? nPosition - 10 : nPosition - 1; }

// Moves the highlight to the cell of the creature whose turn it is. It does nothing when the
// attacker has left the formation, the highlight object is gone or the table is empty.
void GameMain::UpdateFightTitle(const CTurnBased::CElement& element) {
    Fight* fight = CurFight();
    const CPhalanx* phalanx = fight ? fight->Phalanx() : nullptr;
    const CPhalanx::MemberPtr member = phalanx ? phalanx->GetMember(element.m_nAttackerID) : nullptr;
    const std::shared_ptr<platform::GameObject> marker = g_goCurFightTitle.lock();
    if (!member || !marker || g_VecFightTitle.Count() == 0) return;
    const platform::Vector2 cell = member->m_vecPhalanxPoint;
    // Reverses GetNineGrid and adds the side's first key: row 1, column 2 is marker 6 for the own
    // side and 16 for a rival.
    const int32_t nKey = static_cast<int32_t>(cell.x * 3.0f + cell.y) + (member->IsRed() ? 1 : 11);
    if (nKey < 1 || nKey > 20 || g_VecFightTitle.Count() > 20) return;
    const platform::Vector3* position = g_VecFightTitle.Find(nKey);
    if (!position) return;
    platform::Transform& transform = marker->transform();
    transform.position = platform::Vector3{position->x, position->y + kMarkerRise, position->z};
    // The marker's own depth offset: relative to its parent (the stand-in
    // keeps world placement only, so the parent's position is the frame).
    const platform::Transform* parent = transform.parent();
    // Replaces the z just copied from the cell's marker, so only x and height follow the cell: a
    // parent at z = 3 puts the highlight at 3.065.
    transform.position.z = (parent ? parent->position.z : 0.0f) + kMarkerLocalZ;
    if (!marker->activeSelf()) marker->SetActive(true);
}

// ---- cut scenes and side-wide hit points -------------------------------------------------------

bool GameMain::PlayCut(bool bBefore, bool bFightSucced) {
    (void)bFightSucced;
    const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
    const CSceneMapPointPair* point =
        points ? points->GetSceneMapPointPair(GameLogicManager::GetInstance().CurSceneMapPointID) : nullptr;
    if (!point) return false;
    const std::string& strCut = bBefore ? point->m_strCutBeforeFight : point->m_strCutAfterFight;
    if (strCut.empty()) return false;
    return CutSceneMgr::GetInstance().PlayCut(strCut);
}

void GameMain::RestoreHP(float fRate) {
    Fight* fight = CurFight();
    const CPhalanx* phalanx = fight ? fight->Phalanx() : nullptr;
    if (!phalanx || fRate == 0.0f) return;
    const bool bRed = fRate > 0.0f;
    const int32_t nCount = bRed ? phalanx->GetRedCount() : phalanx->GetBuleCount();
    for (int32_t i = 0; i < nCount; ++i) {
        const CPhalanx::MemberPtr member = bRed ? phalanx->GetRedMemberByIndex(i) : phalanx->GetBuleMemberByIndex(i);
        const std::shared_ptr<CBiology> biology = member ? FindBiology(member->m_nOnlyID) : nullptr;
        if (!biology) continue;
        // Rounds to the nearest whole number, with halves going to the even one in the default
        // rounding mode: 0.5 of 5 is 2.5 and becomes 2. A change that rounds to 0 shows no number.
        const int32_t nChange = static_cast<int32_t>(std::nearbyint(static_cast<float>(biology->GetMaxHp()) * fRate));
        const auto* monster = dynamic_cast<const CMonster*>(biology.get());
        const int32_t nPosition = monster ? monster->m_nPosition : 0;
        if (nChange >= 1)
            GameHUDMgr::ShowFightNumber(*biology, nullptr, FNT_Restore, nChange, CC_PIAOZI_ADDHP, nPosition);
        else if (nChange < 0)
            GameHUDMgr::ShowFightNumber(*biology, nullptr, FNT_NormalAttack, -nChange, CC_PIAOZI_MONSTER, nPosition);
        // The floor at 0 keeps a large negative rate from leaving negative hit points.
        biology->SetHp(std::max(0, biology->GetHp() + nChange));
    }
}

}  // namespace tolvane
