#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CRandom.h"
#include "core/DictionaryView.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "core/Singleton.h"
#include "creatures/CThing.h"
#include "fight/CTurnBasedElement.h"
#include "fight/eWinOrLosFlag.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/EntityDefines.h"
#include "scene/GeneratedMapGenerator.h"
#include "tables/CDropItemTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/AllUIDefines.h"
#include "world/AutoSceneData.h"
#include "world/CAdjustSceneInfo.h"
#include "world/SceneItemPoint.h"

namespace tolvane {

class CBiology;
class CFightAuras;
class Fight;
class CFightingLV2;
class CFormularData;
class CMapInfo;
struct CSceneMapPointPair;
struct CSkillPair;
struct CSpecialPassivePair;
class MsgBase;
class UIEffectCtrl;
struct S_SceneItemPoint;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The formation shapes whose slots GetCampPosIndex maps team indexes onto.
enum eCampShapeFlag : int32_t {
    eCamp_Triangle = 3,
    eCamp_FivePointedStar = 5,
    eCamp_Hexagram = 6,
};

// The game-logic hub of the live world: owns the window registry and the
// turn-based fight engine, keeps the current map, how it is shown and its
// live map points, the server's feature switches, and hands out creature
// unique ids. Registered as "LogicMgr", so its tick runs once per frame.
// One source file per service: GameLogicManager.cpp (life cycle, frame,
// windows), GameLogicManagerControl.cpp (switches),
// GameLogicManagerMapPoint.cpp (map points and generated layouts),
// GameLogicManagerModel.cpp (ids, place models, task monsters, experience),
// GameLogicManagerFight.cpp (world fights and target rules),
// GameLogicManagerBoss.cpp (boss drop boxes).
class GameLogicManager : public Singleton, public StaticInstance<GameLogicManager> {
public:
    // ---- life cycle and frame ----------------------------------------------------

    // Builds the window registry and the fight engine when missing, binds
    // the engine's attack callbacks and marks the set-up done.
    void InitAllLogicsData();
    // Back to the state before entering the world (log-out): the registry,
    // the switches and the exploration record stay; the fight engine is new.
    void ClearOtherData();
    // The fight engine on the engine clock, every window's UpdateUI, the
    // place-model reload and the UI effect scaling, in this order.
    void SingletonUpdate(float fTime, float fDTime) override;
    bool IsInited() const { return m_bInited; }

    // ---- windows -------------------------------------------------------------------

    // The window logic of an id; none without a registry or for an unknown id.
    std::shared_ptr<Logic> FindLogicModule(eAllUIs id) const {
        return m_pAllUIDefines ? m_pAllUIDefines->GetLogic(id) : nullptr;
    }
    // The same controller without taking a share in it, for the lookups
    // made for every creature in every frame; the table keeps it alive.
    Logic* FindLogic(eAllUIs id) const {
        const auto* logic = m_pAllUIDefines ? m_pAllUIDefines->Logics().Find(id) : nullptr;
        return logic ? logic->get() : nullptr;
    }
    void SetUIVisable(eAllUIs id, bool bShow) {
        if (const auto logic = FindLogicModule(id)) logic->SetVisible(bShow);
    }
    void InitLogic(const std::string& strRootUIName, Logic* logic);
    // Swaps the window set for a game state.
    void SwitchGameStateUI(eGameState eState, bool bCheckBetterEquip);
    // A widget event as if the player made it, for the guide to press what
    // it points at: "Click", "Press" or "Hover" (or lower case); any other
    // text does nothing.
    void SimulationButtonEvent(platform::GameObject* go, const std::string& strEventType, bool bEXB);
    // "Drag" begins a drag of srcObj, "Drop" drops srcObj onto targetObj (or
    // lower case); any other text does nothing.
    void SimulationButtonDragEvent(platform::GameObject* srcObj, platform::GameObject* targetObj,
                                   const std::string& strEventType);
    // After a won fight on an extended explore map, the removed map point's
    // leave talk.
    void CheckShowMonsterLeaveTalk();
    void SetUIAllVisible(bool bVisible, Logic* logicUI, bool bShowMoney) {
        (void)bVisible;
        (void)logicUI;
        (void)bShowMoney;
    }
    bool IsUnControlledLogic(const Logic* logicUI) const {
        (void)logicUI;
        return false;
    }
    // Plays the sound table's row of that id in its sound group; -1 (and
    // nothing plays) without a row or with a resource id below 1.
    int32_t PlaySound(int32_t nSoundID, EntityInitNotify notify, bool bLoop, float fVolume);

    // ---- the current map -----------------------------------------------------------

    int32_t CurMapID() const { return m_nCurMapID; }
    // Stores the id; an explore map's row gives the difficulty level and
    // marks the role as on an explore map, any other id clears the mark.
    void SetCurMapID(int32_t nMapID);
    int32_t CurDiffLevel() const { return m_nCurDiffLevel; }
    eMapShowType MapShowType() const { return m_eMapShowType; }
    // Stores the kind; a fight map asks for the battle team; the role and
    // its avatar show for kinds 1 to 4; the fog is on for explore maps.
    void SetMapShowType(eMapShowType eType);
    bool IsInExploreMap() const { return m_bIsInExploreMap; }
    // The role's adventure switch is on and an adventure runs.
    bool IsAdventureMap() const;
    bool IsNormalAttack(int32_t iSkillID) const {
        (void)iSkillID;
        return false;
    }
    bool InSingleRoleFB() const { return false; }
    void InitProIDFindLV2Attr() {}
    void InitProIDFindLV1Attr() {}
    void SetRandomQiYu(int32_t nAdventureID) { (void)nAdventureID; }

    // ---- small helpers ---------------------------------------------------------------

    // The layer on the object and then on each child's object, in order.
    static void SetLayer(platform::GameObject* go, int32_t layer, const std::vector<platform::Transform*>& goChild);
    // The unit ground direction of an angle in degrees.
    static void GetAngleTo2D(float fangle, float& fdirx, float& fdiry);
    // The move speed the client moves with for a server speed (low 16 bits).
    static uint16_t GetChangeClientMove(float fServerMoveSpeed);
    // The slot of a team index in a formation shape; 0 past the shape.
    static int32_t GetCampPosIndex(int32_t flag, int16_t shHeroTeamIndex);

    // ---- the fight engine ----------------------------------------------------------

    // The engine; none before InitAllLogicsData.
    std::shared_ptr<Fight> m_Fight;
    const std::shared_ptr<Fight>& FightLogic() const { return m_Fight; }
    // The attack callbacks of the two turn queues (GameLogicManagerFight.cpp).
    void DoneAttackCommand(const CTurnBasedElement& element);
    void DoneAttackCommand_Hero(const CTurnBasedElement& element);
    // The fight-end handling after the engine's end flag is set: win and
    // lose end the fight with their result type and sound.
    void CallBackByCountDown();
    // Un-pauses one side's time manager, clears its queue's current entry
    // and forgets the hub's current entry of that side; without a fight only
    // an error line.
    void ResetTimeManger(bool bHero);

    // ---- server feature switches ---------------------------------------------------

    // The main switch text (control 1101): enters its pairs, then writes the
    // feature flags from the table.
    void ParseVersionByServerContorl(std::string_view strText);
    // The supplement (control 1111): enters its pairs, then keys 21 and 22.
    void ParseVersionByServerContorlEx(std::string_view strText);
    // The gyroscope report settings (control 1113).
    void ParseGyroConfig(std::string_view strText);
    // 999 for any key but 0 while the table is empty, else the key's value
    // or 0.
    int32_t GetVersionInfo(int32_t nKey) const;
    int32_t VersionByServerContorl() const { return m_nVersionByServerContorl; }
    void SetVersionByServerContorl(int32_t nVersion) { m_nVersionByServerContorl = nVersion; }
    // Window follow-ups of a switch change.
    void RefreshShowOtherUI();

    // ---- live map points and generated layouts -------------------------------------

    void SaveAutoMapInfo();
    bool RecoverSceneMap(bool bRecover);
    void SetCurAutoSceneData(const CWorldMapCfgPair* pair, bool bReset);
    void ClearAllAutoSceneData();
    // A walkable tile away from the taken ones; for the main role one off the
    // borders (the 51st border tile when every draw is at a border).
    std::optional<GeneratedMapSpawnTile> RandomGetWalkableTile(bool bMainRole);
    // Places the units of a group (id -> how many) of one type; the number
    // of points made. nRate is a chance in ten-thousandths for bosses,
    // special NPCs and adventures.
    int32_t FillItem(const DictionaryView<int32_t, int32_t>& dicTeam, eMapPoint_MatchType type, int32_t nMinCnt,
                     int32_t nMaxCnt, int32_t nRate);
    // A point proposed for a server-requested NPC or item; not entered.
    std::shared_ptr<SceneItemPoint> FillNpcItem(int32_t nNpcID, eMapPoint_MatchType type, int32_t nCount);
    void FillSceneMapPointRandom();
    void FillSceneMapPointRandom_Server(bool bResetPos);
    void UpdateSceneMapPoint(bool bInOldAutoMap);
    // Spawns the creatures of the live points.
    void LoadSceneMapPointResource();
    // One NPC or monster point added by the server.
    void LoadNpcItemRes(const S_SceneItemPoint& record);
    void SetSceneItemPointNpc(uint64_t uOnlyID, const std::shared_ptr<SceneItemPoint>& point);
    std::shared_ptr<SceneItemPoint> GetScenePoint(int32_t iTile) const;
    bool RemoveScenePoint(int32_t iTile);
    bool CheckScenePoint(const std::vector<std::shared_ptr<SceneItemPoint>>& lstPoint);
    std::shared_ptr<SceneItemPoint> GetSceneMapPoint(int32_t x, int32_t y) const;
    void CheckMask(const platform::Vector3& pos);
    void CheckMapPointIsMask(CMapInfo* info, const platform::Vector3& pos);
    void ChangeMapInfo(std::shared_ptr<CMapInfo> info);
    bool IsMask(int32_t nX, int32_t nY) const {
        (void)nX;
        (void)nY;
        return false;
    }
    // Whether any of eight ground rays from pos hits a border collider.
    static bool IsBorder(const platform::Vector3& pos, float fRadius);
    static bool bHasCollision(const platform::Vector3& src, const platform::Vector3& direction, float fDis);
    int32_t GetEnterMapSceneID(const CWorldMapCfgPair* pair) const;
    int32_t GetFateEnterFightMapID(const CWorldMapCfgPair* pair) const;
    bool IsInManWang() const;

    // ---- creature ids, place models, task monsters, experience ---------------------

    // The unique id a creature of that entity class is registered under
    // (every registry and the fight engine look creatures up by it).
    uint64_t CreateOnlyID(tEntity_Class eClassType, bool bIsEntity, int32_t nID);
    // Spawns the fixed creatures of the current place.
    void LoadOtherModel();
    // Removes every NPC and then every monster.
    void ClearOtherModel(bool bNative);
    void CreateTaskMonster(int32_t nCurStationID);
    int32_t GetMutExp(bool& bShowMutExp, bool bConCfgMutExp) const;
    int32_t GetMutLiLianExp(bool& bShowMutExp) const;
    void ClearMutExp() {}

    // ---- fields (other parts of the game read and write them directly) -------------

    // UI particle effects whose effect is loaded; each adds itself when its
    // effect arrives and removes itself when disabled.
    std::vector<std::weak_ptr<UIEffectCtrl>> listEffects;
    bool m_bInited = false;
    // The window registry; none until InitAllLogicsData.
    std::shared_ptr<AllUIDefines> m_pAllUIDefines;
    eMapShowType m_eMapShowType = eMapShowType::eMapType_MainCity;
    bool m_bIsAutoUseHeroSkill = false;
    int32_t m_nCurMapID = -1;
    int32_t m_nCurDiffLevel = 0;
    int32_t m_nCurMapPointID = -1;
    int32_t m_nCurRandMonsterID = -1;
    // The rival group of the coming fight: monster id -> count.
    DictionaryView<int32_t, int32_t> m_dicCurBattleRival;
    // The map and role position to return to after a fight; -1 for none.
    int32_t m_nLastFlyMapID = -1;
    platform::Vector3 m_vLastFlyPos;
    // Shuffled decks of 0..n-1, n the integer part of the rate settings
    // (100, 1000, 10000). Each is dealt on first use, so that making the hub
    // draws nothing from the random source.
    CRandom& RandValue100() { return Deck(m_RandValue100, GlobleConfig::m_fRate_Per_100); }
    CRandom& RandValue1000() { return Deck(m_RandValue1000, GlobleConfig::m_fRate_Per_1000); }
    CRandom& RandValue10000() { return Deck(m_RandValue10000, GlobleConfig::m_fRate_Per_10000); }
    // The exploration record of the current map.
    std::shared_ptr<CMapInfo> m_curMapInfo;
    // The scene's size and lower corner, written by whoever measures it.
    std::shared_ptr<CAdjustSceneInfo> m_curAdjustSceneInfo = std::make_shared<CAdjustSceneInfo>();
    bool m_bStartBoom = false;
    bool m_bExitGameAutoSave = false;
    // The content version the server enables (switch key 0); shop rows of a
    // later version stay hidden.
    int32_t m_nVersionByServerContorl = 0;
    // Key -> value of the server's switch texts; the first value of a key
    // stays for the whole process.
    DictionaryView<int32_t, int32_t> m_dicVersionByServerContorl;
    bool m_bIsAutoUseEnemyHeroSkill = true;
    // The adventure being played; 0 or -1 for none.
    int32_t m_nCurRandAdventureID = -1;
    int32_t CurSceneMapPointID = -1;
    bool m_bIsInExploreMap = false;
    // The live map points by tile index; on a generated map also the
    // current layout record's point table (one shared object).
    std::shared_ptr<SceneItemPointTable> m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    // Tile centres taken in the current placing pass.
    std::vector<platform::Vector3> m_lstTmpScenePoint;
    bool m_bRecoverSceneMap = false;
    bool m_bInOldAutoMap = false;
    // The place models were loaded once; reloads wait for it.
    bool m_bEnterGame = false;
    std::string m_strNowOpenUIName;

    // ---- what the fight rewards read ----
    // The current fight's rivals: monster id -> count.
    DictionaryView<int32_t, int32_t> m_dicFightMonsterCount;

    // ---- world fights: starting, turns, ending, target rules ----------------------
    // (GameLogicManagerFight.cpp)

    // The player's fight party may fight: the main hero unit in the fight or
    // dead, at least one unit in the fight, each armed with a selected outer
    // skill.
    bool IsCanFight(bool bShowTips);
    // The role has the stamina the scene-point row asks (tip 786 if not).
    bool CheckCanFight(int32_t nHardLv);
    // Starts a fight from a map point's monster; -1 clears the map point.
    void SetMapPointID(int32_t nMapPointID, int32_t nBossID, int32_t nLimitCoount = 0, float x = 0.0f, float z = 0.0f);
    // Starts a fight against the monster group of a scene-point row.
    void SetRandMonsterID(int32_t nDiff, int32_t nMonsterID, bool bBoss, bool bPaTaBoss, int32_t nNpcID,
                          int32_t nNpcType, bool bTaskMonster, int32_t nMapPointID);
    // Remembers the map and the role position to return to after the fight.
    void SetLastFlyMapID();
    bool LoadCurRivalInfo(const CSceneMapPointPair* pair, int32_t nMonsterID, bool bBoss, bool bPaTaBoss);
    void StartChangMap(const CSceneMapPointPair* pair, int32_t nBossID, bool bCanLoad, bool bBoss, bool bPaTaBoss);
    // A group roll: monster id -> count.
    DictionaryView<int32_t, int32_t> GetCurMonsterTeam(const std::vector<int32_t>& lstID, int32_t iTypeCount,
                                                       int32_t iCountMin, int32_t iCountMax, int32_t nBossID,
                                                       int32_t nLimitCount);
    void EndTurnBasedFight(eWinOrLosFlag eflag);
    void SetStartBoomEnd(bool bEnd);
    void SetCallBackFunByCountDown();
    // Casts the monster side's current turn on the walker's arrival.
    void MoveToPosCallBack(const std::shared_ptr<CBiology>& pBiology, bool bCallBack);
    // Plays a hero turn with the main role's avatar in front of its target.
    void AutoUseSkill(const CTurnBasedElement& element);
    void CheckAutoUseSkill(bool bAuto) { m_bIsAutoUseHeroSkill = bAuto; }
    // The current turn of each side; none between turns.
    std::optional<CTurnBasedElement> m_curTurnBasedElementByMonster;
    std::optional<CTurnBasedElement> m_curTurnBasedElement;

    // The pointer's target rule; bShow has no effect.
    bool IsTargetCanPK(const std::shared_ptr<CBiology>& cbiology, bool bShow, bool bNeedTarget) const;
    static bool IsTargetCanCalcDamge(const std::shared_ptr<CBiology>& pAttacker,
                                     const std::shared_ptr<CBiology>& pAttackTarget, const CSkillPair* pItemSkill);
    // A percentage passive triggers when its value is at least one draw of
    // 0..99 from a fresh deck.
    static bool CanConditionPassive(const CSpecialPassivePair* pair);
    // The nearest player within the radius, else the nearest monster.
    std::shared_ptr<CBiology> GetNearestBiology(const std::shared_ptr<CBiology>& pSrcTarget, float fRadius) const;
    // nCount points on the plane, point i in the i-th slice of the circle.
    static std::vector<platform::Vector2> GenRandomPointInCircle(float fRadius, int32_t nCount);

    // ---- world fights: target lists, walk points, formations, camera --------------
    // (GameLogicManagerFightRules.cpp)

    using BiologyList = std::vector<std::shared_ptr<CBiology>>;
    // Groups of extra targets of a passive effect: key -> unique ids.
    using PassiveTargets = DictionaryView<int32_t, std::vector<uint64_t>>;

    // True unless attacker, target and aura all exist; then the attacker's
    // target rule without a skill.
    static bool IsTargetCanApplyAuras(const std::shared_ptr<CBiology>& pAttacker,
                                      const std::shared_ptr<CBiology>& pAttackTarget, const CFightAuras* aura);
    // Drops every missing entry and every one the creature's target rule
    // refuses for the skill; without creature or skill every entry goes.
    static void CheckByIsValidTarget(BiologyList& arrary, const std::shared_ptr<CBiology>& pBiology,
                                     const CSkillPair* pItemSkill);
    static void CheckBySkillMaxTargetNum() {}
    // The list handed in when the creature (or the skill) exists, else none.
    static const BiologyList* GetSkillBalanceBiology(const BiologyList* lstTarget,
                                                     const std::shared_ptr<CBiology>& pBiology);
    static const BiologyList* GetSkillBalanceBiology(const BiologyList* lstTarget, const CSkillPair* pSkillData);
    // The other members of the target's side, up to nNeedNumber of the side's
    // first places: one group each under its index with bNext, else one group
    // under key 0. A key already present is left alone.
    void FillTargetsByPassiveEffect(int32_t nNeedNumber, bool bNext, const CFormularData* curTarget,
                                    PassiveTargets* dicTarget) const;
    // Moves pos by (r + 0.5) x fdepth on each ground axis, r a fresh draw in
    // [0, 1); true when the block under the new point is free.
    static bool FindRandomPos(platform::Vector2& pos, float fdepth);
    // Shakes the main camera for fcTime, the harder the nearer (x, y) lies to
    // the main role on the ground.
    static void ShakeCamera(float x, float y, float fcTime);
    // The monster side's first three skill cool-downs become each monster's
    // configured speed (not in replayed fights).
    void ApplyPhalanx(const CFightingLV2* sLV2, const CFightingLV2* tLV2);
    // Locally drawn drops into the main bag, in order, until the bag is full:
    // kind 2 a reward hero unit, 3 a suit, 1 and 4 equipment (a random one
    // for an id below 1), 5 money and 6 silver of the amount in the id
    // field. Unless picked up they are listed in the result window.
    void AddItemByDropItem(const std::vector<CDropItemPair::CElement>& dicDropItem, bool bPick);

    // ---- boss drop boxes (GameLogicManagerBoss.cpp) --------------------------------

    // Answer 1081: the server's box list replaces the hub's.
    bool OnMsgAckBossBox(MsgBase* msg);
    // Request 322: the placed boxes, at most 30.
    void ReqCheckBossBoxPos();
    // Spawns, moves and removes the box items after the list.
    void LoadBossDropTreasureMapPointResource();
    static void PlayBossBoxArrive(const platform::Vector3& vPos);
    void ShowBossDropTips();
    // Places the boxes without a position around the main role, reports
    // them when any moved, then spawns them; bGenerated draws with
    // RandomPosInRange, else with RandomPosInRangeEx.
    void PlaceBossDropBoxes(bool bGenerated);
    void UpdateBossScenePoint(int32_t iTitle);
    void CheckUpdateBossScenePoint(int32_t iTitle);
    void UpdateBossScenePointEx();
    void ClearBossScenePoint() { m_BossScenePoint.reset(); }
    bool IsBossDropPoint(uint64_t ulOnlyID) const;
    bool RemoveSceneDropPoint(uint64_t ulOnlyID);
    void ClearBossDropItemPoint() {
        m_DicBossDropItemPoint.clear();
        m_vBossBoxArrive.reset();
    }
    static platform::Vector3 RandomPosInRange(const platform::Vector3& pos, float fRadius, float fMinRadius);
    static platform::Vector3 RandomPosInRangeEx(const platform::Vector3& pos, float fRadius, float fMinRadius);
    static void InstallMsgHandlers();

    // One point per box: its position (zero until placed), the box's point id
    // as tile index, type 12, item id, count, rotation, the item's unique id.
    std::vector<std::shared_ptr<SceneItemPoint>> m_DicBossDropItemPoint;
    // A copy of the beaten boss's live point while its boxes are awaited.
    std::optional<SceneItemPoint> m_BossScenePoint;
    // Where the boss stood whose boxes came during its fight: it lights up
    // (effect 1060) at the next map entry, back on the boss's map.
    std::optional<platform::Vector3> m_vBossBoxArrive;
    std::vector<std::string> m_lstBossDropTips;
    bool m_bNewCreateBossBox = false;

private:
    friend class StaticInstance<GameLogicManager>;
    GameLogicManager();

    // Reloads the place models when the role asks for it or changes station.
    void UpdateOtherModel();
    void SwitchToGame();
    void FightTail(bool bCheckBetterEquip);
    // Back from a fight: a lost fight's failure, an unfinished fight ended,
    // full hit points and normal speed, then (with bTips) the waiting tips.
    void AfterFight(bool bTips);
    void CheckAllHeroesDead();
    void EndUnfinishedFight();
    // Background music of the main city's sound entry.
    static constexpr int32_t kMainCityMusic = 20;
    // The world-map row of the current map, or none.
    const CWorldMapCfgPair* CurMapRow() const;
    std::shared_ptr<SceneItemPoint> MakePoint(const GeneratedMapSpawnTile& tile, eMapPoint_MatchType type, int32_t nID,
                                              int32_t nMinCnt, int32_t nMaxCnt);
    void SendMapElements(int32_t nTotal, bool bCheck);

    static CRandom& Deck(std::optional<CRandom>& deck, float fRate) {
        if (!deck) deck.emplace(static_cast<int32_t>(fRate));
        return *deck;
    }

    std::optional<CRandom> m_RandValue100;
    std::optional<CRandom> m_RandValue1000;
    std::optional<CRandom> m_RandValue10000;
};

extern template class StaticInstance<GameLogicManager>;

}  // namespace tolvane
