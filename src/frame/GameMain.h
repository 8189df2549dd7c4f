#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/GameState.h"
#include "core/Singleton.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Quaternion.h"
#include "platform/Ray.h"
#include "platform/Vector2.h"

namespace tolvane {

class CBiology;
class HotKey;
class CMainRole;
class CMonster;
class CHeroMonster;
class CItem;
class CPlayer;
class CTurnBasedElement;
struct CWorldMapCfgPair;
struct LoadProcessInfo;
class MouseState;
struct SceneData;
class Entity;
enum eLauncherLogType : int32_t;
enum eResLoadStage : int32_t;
enum tEntity_Class : int32_t;
namespace platform {
class SceneCamera;
}

// The start-up map-change record: where the first map change goes and how
// the client loads. Fields in declaration order; the boot object overwrites
// part of it before handing it over.
class stChangeLandInfo {
public:
    bool m_bLocalVersion = true;
    bool m_bAutoAttack = true;
    uint32_t m_uSceneID = 0;
    int32_t m_x = 150;
    int32_t m_y = 90;
    float m_dir = 0.0f;
    int32_t m_iTimes = 0;
    int32_t m_iProfessional = 2;
    int32_t m_iSex = 1;
    int32_t m_iHP = 1000;
    int32_t m_iMP = 1000;
    int32_t m_iLV = 50;
    int32_t m_iMaxHP = 1000;
    int32_t m_iMaxMP = 1000;
    int32_t m_iMoveSpeed = 0;
    int32_t m_iRidePlayerID = -1;
    int32_t m_iEquipLeft = -1;
    int32_t m_iEquipRight = -1;
    int32_t m_singlePlayerNpcId = 10006;
    int32_t m_singlePlayerBreakId = 10214;
    int32_t m_singlePlayerMonsterId = 1000;
    int32_t m_singlePlayerPetId1 = 201010;
    int32_t m_singlePlayerPetId2 = 201031;
    int32_t m_singlePlayerPetId3 = 201071;
    int32_t m_singlePlayerPetId4 = 201091;
    int32_t m_singlePlayerSkill1 = 600001;
    int32_t m_singlePlayerSkill2 = 600002;
    int32_t m_singlePlayerSkill3 = 600003;
    int32_t m_singlePlayerSkill4 = 600015;
    int32_t m_singlePlayerSkill5 = 600021;
    int32_t m_singlePlayerSkill6 = 600031;
    int32_t m_singlePlayerSkill7 = 600100;
    int32_t m_singlePlayerSkill8 = 601072;
    int32_t m_singlePlayerSkill9 = 600505;
    bool m_bLogState = true;
    bool m_bLogAction = false;
    bool m_bLoadRawResource = true;
    bool m_bLoadLocalBundle = true;
    bool m_bDebugMoney = false;
    std::string m_strPlatformLoadPath;
    bool m_bShowFPS = true;
    bool m_bLogFile = true;
    bool m_bLogLua = true;
};

// The game main driver: holds the game state, ticks the live world and the
// network, and picks the next state when a loaded map is ready. Registered
// fifth in the singleton registry (after the input managers and the scene
// manager), so its ticks run in that place every frame.
class GameMain : public Singleton, public StaticInstance<GameMain> {
public:
    // The states whose behaviour the ticks enable, as masks over the state
    // number; a state above 11 enables nothing.
    static constexpr uint32_t kPickingStates = 0xC80;       // 7, 10, 11
    static constexpr uint32_t kWorldUpdateStates = 0xDAA;   // 1, 3, 5, 7, 8, 10, 11
    static constexpr uint32_t kGyroStates = 0xDA0;          // 5, 7, 8, 10, 11
    static constexpr uint32_t kLoadedAtOnceStates = 0x363;  // over state - 2: 2, 3, 7, 8, 10, 11
    static constexpr int32_t BATTLE_POS_COUNT = 9;

    // The main role's owner. Code that only uses the role goes through
    // MainRole(); the field is for whoever creates, drops or shares it.
    static std::shared_ptr<CMainRole> m_GameMainPlayer;
    // The main role, or null before login made one: the one way the game
    // reaches the player.
    static CMainRole* MainRole() { return m_GameMainPlayer.get(); }
    static bool m_bHideClient;

    // ---- Ticks -------------------------------------------------------------
    void InitData() override;
    void SingletonBeforeUpdate(float fTime, float fDTime) override;
    void SingletonUpdate(float fTime, float fDTime) override;
    // Pumps the network once per frame, after every update of the frame.
    void SingletonAfterUpdate(float fTime, float fDTime) override;
    // The world update: the world registries while a main role exists, then
    // the common logic.
    void Update(float fTime, float fElapseTime);
    void UpdateAfter(float fTime, float fElapseTime);

    // ---- State -------------------------------------------------------------
    // Stores a new state and switches the windows; the same state does
    // nothing at all.
    void SwitchGameState(eGameState eState);
    eGameState GetGameState() const { return m_eGameState; }
    bool IsProbeState() const { return m_eGameState == eGameState::eProbe; }
    // Screen picking runs in the before-update tick of these states only.
    bool IsPickingState() const;
    bool IsWorldLoadComplete() const;
    // The end of the launch chain: every XML file, then the login state.
    void OpenGameLogicUI();
    // Back to the login state from anywhere; the answer is not looked at.
    void ExitGameCallBack(bool bPressYes);
    // Leaving the world for the login screen: the current scene is unloaded
    // and forgotten, and the scene fog goes off (the login screen has none).
    static void UnloadSceneForLogin();
    void Clean(bool bNative);
    void CleanMainRole();
    void CleanBiologyManager(bool bNative);
    void CloseLogo();
    bool NetWork_Ping(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
        return true;
    }
    void UpdateFightOrMainUIVisable(bool bCheckBetterEquip) { (void)bCheckBetterEquip; }
    void InitDefUIData() {}
    // Shows or hides the main role and its avatar for a map show type.
    void ChangeMainRoleAndAvatar(int32_t nShowType);

    // ---- entering the fight map ----
    // Starts the change to the fight map of the given kind: the fight record
    // is cleared for the new fight (its key stays) and the request is kept for
    // the map change to pick up.
    void EnterFightMap(int32_t nFightType, int32_t nParam);

    // ---- Start-up settings and loading texts ---------------------------------
    // Stores the record and sets the global raw-resource, local-package,
    // platform-load-path and debug-money switches from it.
    void SetChangeLandInfo(const stChangeLandInfo& info);
    const stChangeLandInfo& GetChangeLandInfo() const { return m_stChangeLandInfo; }
    void SetLoadInfo(eResLoadStage eStage);
    void SetLoadInfo(eLauncherLogType eType, float fPercent);
    std::string GetLoadInfo() const;
    void SetGameDownLoadWarm(bool bVisable);
    void UpdateBugInfo(const std::string& strBugInfo);
    // Registers (unregisters) the character data block factories. Keep every
    // block registration here.
    void InitDataBlock();
    void UnInitDataBlock();
    const std::shared_ptr<LoadProcessInfo>& GetSceneProcessInfo() const { return m_sceneProcessInfo; }

    // ---- Hooks and flags -----------------------------------------------------
    // The boot object hands itself over outside local mode; any object
    // switches the channel SDK off.
    void UseChannelSDK_SetMainOBJ(const std::shared_ptr<platform::GameObject>& obj);
    bool UseChannelSDK = false;
    using TestInUserInfo = std::function<void(const std::string&)>;
    void SetCallBackOnTestInUserInfo(TestInUserInfo callback) { m_CallBackTestInUserInfo = std::move(callback); }
    void CallBackOnTestInUserInfo(const std::string& strUserInfo) {
        if (m_CallBackTestInUserInfo) m_CallBackTestInUserInfo(strUserInfo);
    }
    using ReqEnterWorldTimeoutCheck = std::function<void()>;
    void ReqEnterWorld(int16_t shWhichSlot, uint64_t ulCharacterID, ReqEnterWorldTimeoutCheck callback);
    void CheckReqEnterWorldTimeout();

    // Run after the fight set-up has loaded a fight map's team (the skin
    // rotates the terrain from it).
    std::function<void()> m_CallbackAfterChangeLand;

    float fLastTime = 0.0f;
    std::shared_ptr<platform::GameObject> GameBugInfo;
    bool m_bClickReqEnterWorld = false;
    int64_t m_lnClickReqEnterWorldTime = 0;
    float m_fTime_SendPingMsg = 0.0f;
    bool m_bIsSendReLoginMsg = false;
    bool m_bIsReLogining = false;
    bool m_bIsReSelect = false;
    bool m_bIsStartReLogin = false;
    int32_t m_nFBMonsterID = 0;
    bool m_bIsCheckGuide = true;
    std::vector<platform::Vector2> m_lstRedPoint;
    std::vector<platform::Vector2> m_lstBluePoint;
    int32_t RotateInWorld = 60;
    platform::Color m_ambientLight{0.0f, 0.0f, 0.0f, 1.0f};
    bool CanProcessInput = true;
    bool m_bShowGameMianView = true;
    // Creature ids: those whose model must load before the fight clock
    // starts, and one entry per loaded-model report.
    std::vector<uint64_t> m_lstNeedLoadFightModel;
    std::vector<uint64_t> m_lstFightModelInited;

    // ---- world lookups ----
    // The creature of that unique id from the player, monster, NPC or item
    // registry, searched in that order; none when no registry holds it.
    static std::shared_ptr<CBiology> FindBiology(uint64_t uId);
    // ---- map-point creatures, placement and the gyroscope report settings;
    // bodies in GameMainSpawn.cpp ----
    // Starts the monster unique-id counter again (before each map's spawn
    // pass).
    static void ClearID();
    // A monster of a map point: 0 when the monster table has no such id.
    // The id counter grows before the creation, also when it then fails.
    uint64_t CreateMonster(int32_t nMonsterID, float fX, float fY, float fAngle, int32_t nChildType, bool bShowName,
                           int32_t nIndex);
    // The registry's monster of that unique id (made when missing).
    std::shared_ptr<CMonster> CreateMonster(int32_t nType, int32_t nChildType, uint64_t uID, bool bInBattle);
    // An NPC of a map point under a new unique id, placed, registered with
    // its point and named; 0 when none was made.
    uint64_t CreateNpc(int32_t nNpcID, float fX, float fY, float fAngle, bool bTransport, bool bShowName,
                       int32_t nIndex, bool bNpcQuYu, int32_t nHideMapEnter);
    // A dropped item under that unique id, in the drop table (which the
    // automatic pick reads) and the item registry, at ground position (fx,
    // fy); none when the table holds the id already. The type is not read.
    std::shared_ptr<CItem> CreateItem(int32_t nType, uint64_t uID, uint32_t uItemBaseID, uint32_t uItemCnt,
                                      uint64_t owner, bool bSingleOwner, float fProtectTime, float fx, float fy,
                                      int32_t nQuality, int32_t nIntensifyLv);
    // An item or box of a map point under a new unique id, a dropped item
    // placed at the point; 0 when none was made.
    uint64_t CreateItem(int32_t nItemID, int32_t nCount, float fX, float fY, float fAngle, int32_t nIndex, bool bBox,
                        float fProtectTime, bool bBossDropBox, bool bTreasureBox);
    // Places a created creature by position; false without one.
    bool EnterScene(CBiology* pBiology, float fx, float fy, float dir, float fHeight, float fRotateUpAngel,
                    float fVerifyHeight, float fPosY);
    bool m_bHaveSendInitGyro = false;
    float m_fGyroTotalUpdateTime = 1.0f;
    int32_t m_nGyroErrorCount = 0;
    float m_fGyroTotalUpdateTimeExMin = 0.0f;
    float m_fGyroTotalUpdateTimeExMax = 0.0f;

    // ---- Input bindings and the screen pick (bodies in GameMainInput.cpp) ----
    enum eKeyHoldState : int32_t { KeyHold = 0, KeyDown = 1, KeyUp = 2 };
    // The collision layers the screen pick and the pick filter name.
    enum GameLayer : int32_t {
        eLayer_Default = 0,
        eLayer_Static = 8,
        eEL_Dynamic = 9,
        eLayer_StaticNoRcShadow = 10,
        eLayer_StaticCollision = 11,
        eLayer_StaticNoCulling = 12,
        eLayer_StaticNoWalking = 13,
        eLayer_StaticCanWalking = 14,
        eLayer_NPC = 15,
        eLayer_CameraFollow = 21,
        eLayer_NotRender_CameraFollow = 24,
        eLayer_Terrain = 30,
        eLayer_NavMesh = 31,
    };
    // The screen pick of one frame. The picked creature is held weakly and
    // the hit layer is copied (HitInfo keeps no collider), so a pick never
    // keeps a creature or a collider.
    struct PickResult {
        bool bPickCreature = false;
        std::weak_ptr<CBiology> CurPickCreature;
        platform::Vector3 CurPickPos;
        bool bPickTerrain = false;
        platform::RaycastHit HitInfo;
        int32_t m_nHitLayer = -1;
        int32_t GetHitLayer() const { return m_nHitLayer; }
        bool IsHitTerrain() const { return bPickTerrain && m_nHitLayer == eLayer_Terrain; }
        void Clear() { *this = PickResult{}; }
    };
    // One hit of the ground ray, with its object's layer copied for the same
    // reason as the pick's (the collider is not kept).
    struct RayHit {
        platform::RaycastHit HitInfo;
        int32_t m_nLayer = -1;
    };
    // Every hit of the last ground ray in the order the physics returned
    // them; none before a ray was cast or when the pick stopped early.
    std::optional<std::vector<RayHit>> RayHitResults;
    // The last ray through the pointer.
    platform::Ray m_curScreenToWorldRay;
    static constexpr float m_fInputValueTime = 0.5f;
    static constexpr float m_fEnableHoldTime = 0.5f;
    // Null until a pick object exists.
    std::shared_ptr<PickResult> m_curPickResult;
    uint32_t m_uLeftHold = 0;
    uint32_t m_uLeftDown = 0;
    uint32_t m_uLeftUp = 0;
    uint32_t m_uRightDown = 0;
    static float m_fNextInptuTime;
    static float m_fEnableHold;
    // Carries a key code from the joystick entry points into the keyboard
    // handlers.
    static HotKey hot;
    void RegisterAllInput();
    bool ProcessMouseInput(MouseState& mouse, platform::Vector3 vCurPos, float fZoom, float fTime, float fDTime);
    bool LeftMouseDown(float fTime, float fDTime);
    bool LeftMouseUp(float fTime, float fDTime);
    bool LeftMouseHold(float fTime, float fDTime);
    bool RightMouseDown(float fTime, float fDTime);
    static bool ProcessKeyboardDown(HotKey& key, float fTime, float fDTime);
    static bool ProcessKeyboardHold(HotKey& key, float fTime, float fDTime);
    static bool ProcessKeyboardUp(HotKey& key, float fTime, float fDTime);
    static void ProcessKeyBoardInputLogic(HotKey& key, eKeyHoldState hold);
    static bool JoystickModel_Down(int32_t key, float fTime, float fDTime);
    static bool JoystickModel_Hold(int32_t key, float fTime, float fDTime);
    static bool JoystickModel_Up(int32_t key, float fTime, float fDTime);
    // The pick when its hit layer is 9, 14, 15, 30 or 31; else null.
    std::shared_ptr<PickResult> GetRayCheckResult() const;
    bool IsOutOfScreen() const;
    bool IsFocusInUI() const;
    // Refreshes the pick from the main camera's ray through the pointer:
    // false when no ray was cast or the creature ray crossed nothing.
    bool ProcessRayCheck();
    // Which of two pickable creatures crossed by one ray is kept: the lower
    // value replaces the higher.
    static int32_t GetBiologySelectPrority(const std::shared_ptr<CBiology>& biology);
    // The creature a pick collider stands for (none when it stands for
    // none). Bodies get their colliders with their models; until that is
    // built, whoever places pickable creatures installs the lookup.
    std::function<std::shared_ptr<CBiology>(const platform::Collider&)> m_PickCreatureOfCollider;
    static bool IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& pTarget, bool bShow);

    // ---- battle set-up on a loaded fight map (GameMainBattleSetup.cpp) ----
    // Lays out the whole battle: nothing in the first game; else the
    // before-fight cut, a reset fight, the time limit, the markers with the
    // main role between the teams, both teams, then m_CallbackAfterChangeLand.
    void LoadBattleTeam();
    // The fight's count-down in seconds, with the hub's end-by-flag callback.
    void FightLimitTime(int32_t nSeconds);
    // Reads the "FightTitle" markers of the scene (the first object of a key
    // wins; "10" and "20" are hidden), sizes the formation from the world
    // map row and stands the main role halfway between markers 2 and 12,
    // facing 12. bReset is not looked at.
    void LoadTeamFlag(bool bReset);
    void ResetBattleTeam() { LoadTeamFlag(true); }
    // Both teams for the current fight kind; a server-decided fight whose
    // data has not come yet waits for the data answer to call it again.
    void LoadTeamMember();
    void LoadBattleHero();
    void LoadServerFightHero();
    void LoadTournHero();
    void LoadServerFightRival();
    void LoadArenaRival();
    void LoadServerMonsterRival();
    // Monster table id to count, in dictionary order; the cells are dealt
    // from a shuffled deck of nine and handed out in ascending order.
    void LoadBattleRival(const DictionaryView<int32_t, int32_t>* dicRival);
    void AddNeedLoadFightModel(uint64_t uId) { m_lstNeedLoadFightModel.push_back(uId); }
    // Why the fight laid out last cannot be played: a rival whose monster
    // row is gone, or whose row names a model the resource index lacks (its
    // body would never load and the fight clock would wait for it). Empty
    // for a playable fight; each lay-out starts it empty again. The rival
    // is left out or placed as before: only the cause is kept.
    const std::string& FightSetUpFault() const { return m_strFightSetUpFault; }
    // One loaded model report. Reports are counted, not matched by id: the
    // fight starts once there are as many reports as awaited creatures.
    void CheckStartFightTime(uint64_t uId);
    void CheckFightAttackQueue();
    // The time manager's over command once an attack queue is used up.
    void ServerFightOverCommand();
    // The marker's x and z; false without that key.
    bool GetFightTitle(int32_t nKey, float& fX, float& fZ) const;
    // Grid point (index / 3, index % 3) of a cell, an index above 8 folded
    // by 9 first.
    static void GetNineGrid(float& fX, float& fY, int32_t nIndex);
    // The cell index of a 1-based battle position: p - 10 above 9, else
    // p - 1 (rival records number their cells 1 to 9 like the own ones).
    static int32_t CellIndexOfPosition(int32_t nPosition);
    // Moves the current-attacker marker over the element's attacker.
    void UpdateFightTitle(const CTurnBasedElement& element);
    // The current map point's cut scene before (or after) the fight; false
    // without a row, a name or a cut ready to play.
    bool PlayCut(bool bBefore, bool bFightSucced);
    // A side-wide hit point change by a fraction of the maximum (above 0 the
    // red side, below 0 the blue side), shown as floating numbers.
    void RestoreHP(float fRate);
    void ResetHalfHP(float) {}
    void ReliveBiology(int32_t, int32_t) {}
    // Marker positions by key, and the current-attacker marker, which
    // belongs to the scene.
    DictionaryView<int32_t, platform::Vector3> g_VecFightTitle;
    std::weak_ptr<platform::GameObject> g_goCurFightTitle;

    // ---- the see-through pass (GameMainTransparency.cpp) ----
    // Scene entities near the main camera drawn transparent; false while the
    // pass is off or no main role exists. Entities are held weakly: a scene
    // change may destroy them between two frames.
    bool ProcessTransparentObjs();
    std::vector<std::weak_ptr<Entity>> m_lstTransparencyEntity;
    std::vector<std::weak_ptr<Entity>> m_lstCurFrameTransObjs;

    // ---- creature creation, placement and lookup (GameMainCreatures.cpp) ----
    // The monster search radius of FindNearestBiology.
    static constexpr float kNearestBiologyRange = 9999.0f;
    // Classes 1 (player), 2 (monster) and 5 to 15; any other class, or a
    // creation that gives none, logs "创建角色失败" and gives none.
    std::shared_ptr<CBiology> CreateBiology(tEntity_Class type, uint64_t uID, bool bMainRole, uint32_t uDBID);
    std::shared_ptr<CPlayer> CreatePlayer(tEntity_Class type, uint64_t uID, bool bMainRole, uint32_t uDBID);
    // A display model of a hero unit under the parent scene object.
    std::shared_ptr<CMonster> CreateHeroMonster(uint64_t uID, int32_t nHeroID, int64_t lHeroOnlyID,
                                                const std::shared_ptr<platform::GameObject>& pParent);
    // The master creature 1001; it becomes the main role only when none is
    // set yet.
    std::shared_ptr<CBiology> CreateLocalPlayer_NotEnter();
    void CreateLocalPlayer();
    // Only the creation: the position and direction are not used.
    std::shared_ptr<CBiology> CreateBiologyAndEnterScene(tEntity_Class type, uint64_t uID, int32_t iPosX, int32_t iPosY,
                                                         float fDir, bool bMainRole);
    // A monster from a monster id at a ground point: only in a single-role
    // instance or in local mode, and only for an id of the monster table.
    std::shared_ptr<CMonster> CreateMonster(uint32_t nMonsterID, float fX, float fY, float fAngle);
    // The next monster id: the current map's id × 100 plus the grown
    // counter (the hub's monster id).
    static uint64_t NextMonsterID();
    // Places by half-unit block, facing dir; false without a creature or
    // when its model set-up fails.
    bool EnterScene(CBiology* pBiology, int32_t x, int32_t y, float dir);
    // The login's placement before the world entry: block (32, 32), facing 0.
    void EnterScene_Before(CBiology* pBiology);
    bool LeaveScene(CBiology* pBiology);
    void SetMonsterCamp(int32_t nMonsterID);
    static std::shared_ptr<CBiology> FindBiologyByName(const std::string& strName);
    static std::shared_ptr<CBiology> FindBiologyByMapPointID(int32_t nMapPointID);
    static std::shared_ptr<CBiology> FindNearestBiology();
    void ShieldPlayer(bool bHide);
    // Flips the hiding of the other players; showing them shows the
    // monsters too.
    void ShieldNonNativePlayer();

    // ---- device attitude telemetry (GameMainTelemetry.cpp) ----
    // Attitude reports (323), from the world update.
    void UpdateGyroInfo(float fTime, float fElsp);
    // The summary (189), from the world update right after the sampling.
    void UpdateGyroInfo();
    void GyroUpdate();
    static bool InRange(float eulerAngles_x, float eulerAngles_y, float eulerAngles_z);
    void ReqSendGyroData(bool bIsSupport, bool bIsOpen, bool bChange, int32_t nChangeX, int32_t nChangeY,
                         int32_t nChangeZ, int32_t nAttitudeX, int32_t nAttitudeY, int32_t nAttitudeZ);
    bool InGameStateMask(uint32_t mask) const;
    bool m_bInitGyro = false;
    bool m_bSupportGyro = false;
    bool m_bIsOpenGyro = false;
    platform::Quaternion m_vecGyroAttitude{0.0f, 0.0f, 0.0f, 1.0f};
    platform::Quaternion m_vecChangeGyroAttitude{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_bIsChange = false;
    float m_fGyroCurTime = 0.0f;
    float GyroUpdateTime = 0.0f;
    float GryoUpdateInterval = 1.0f;
    bool SettedGyro = false;
    platform::Quaternion LastGyroAtt{0.0f, 0.0f, 0.0f, 1.0f};
    int32_t GyroTotalCount = 0;
    int32_t GyroChangedCount = 0;
    float lastSendGyroTime = -100.0f;
    float gyroSendIntervalTime = 1.0f;

    // ---- hero position models of the main city (GameMainHeroModels.cpp) ----
    // The markers are scene objects and the models belong to the monster
    // registry: both are held weakly.
    void UpdateHeroPosTitle();
    std::shared_ptr<platform::GameObject> GetHeroPosTitle(int32_t nPos) const;
    void LoadHeroPosModel();
    void ClearHeroPosModel();
    void UpdateHeroPosModel(int32_t nIndex);
    void AddHeroPosModel(const std::shared_ptr<CHeroMonster>& pModel, int32_t nPos);
    void DestoryHeroPosModel(int32_t nPos);
    std::shared_ptr<CHeroMonster> GetHeroPosModel(int32_t nPos) const;
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> g_VecHeroPosTitle;
    DictionaryView<int32_t, std::weak_ptr<CHeroMonster>> g_HeroPosModel;

    // ---- generated-map refresh (GameMainGenMap.cpp) ----
    static bool IsAutoGenMap(int32_t iMapID);
    static bool NeedUpdateGenMap();
    void UpdateAutoGenMap();
    void RandomFillSceneMapItem();
    void LoadBossDropBoxPoint(bool bAutoGenMap);
    void RandomExploreMapPos();
    int32_t GetMapMonsterNum() const { return 0; }

    // ---- map change (GameMainMapChange.cpp) ----
    bool ChangeLand(uint32_t uSceneID, float fx, float fy, float dir, int32_t iTimes, bool bFirstEnterWorld,
                    bool bDirectEnterWorld, bool bSameMap, int32_t nMapID, int32_t nOldMapID, float fPosY);
    bool BeforeLandChanged(uint32_t uSceneID, float fx, float fy, float dir, int32_t iTimes, bool bMainCity,
                           int32_t nMapID);
    void RecordSceneID(uint32_t uSceneID, uint32_t nMapID);
    // True when it dropped every cached entity (a change between two
    // explore maps).
    bool ForceClearCachedEntityBySceneType(uint32_t uNewSceneID, uint32_t uOldScene);
    void SetCacheTimeBySceneType(uint32_t uSceneID);
    void SceneLoadedCallBack();
    void AfterChangeLanded();
    void SendMapLoaded(bool bChangeMap);
    void EnterMainCity(bool bFristEnterTheWorld, bool bDirectEnterWorld);
    void EnterWineHouseMap(int32_t nWineHouseMapID);
    void EnterTreasureHouseMap(int32_t nTHouseMapID);
    static bool IsTHouseMap(int32_t nMapID);
    bool IsWorldLoaded() const;
    void UpdateGameMainCamera(bool bMainCity);
    // The cameras, the creature tilt and the navigation agent for the kind
    // of the map being loaded (the hub's current map for 0).
    void SetUpCamerasForMap(int32_t nMapID);
    // Camera distances and view angles of the scene being entered; the
    // fight flag is the hub's current map being a fight map.
    void SetCameraForScene(const SceneData& data, bool bFight, int32_t nMapID);
    // The switches the map kinds set on the cameras and the role's agent.
    struct CameraSwitches {
        static constexpr int32_t kLayer19Mask = 0x80000;
        bool bRoleCamera = true;
        bool bOrthographic = true;
        float fOrthographicSize = 0.0f;  // 0: unchanged
        bool bShowLayer19 = false;
        bool bZoom = true;
        bool bNavAgent = true;
        void Apply(platform::SceneCamera* camera, platform::SceneCamera* roleCamera) const;
    };
    static void PauseSunAndWeather(bool bPause);
    void SetMainLight(bool bMainCity);
    void PreLoadCut(uint32_t iSceneID);
    void DestroyPreLoadCut();
    void PreLoadResouce();
    void UnloadPreLoadResource();
    void CheckMainRoleEquipModel();
    // The explore or building branch of the world entry; false when the
    // entry ends there (a generated map whose saved position is lost).
    bool EnterSavedExploreMap(const CWorldMapCfgPair& row, int32_t nMapID, bool bFristEnterTheWorld,
                              bool bDirectEnterWorld);
    void EnterAdventureMap(int32_t nAdventureMapID);
    void ChangeLandByMsg(uint32_t nMapID, uint32_t nX, uint32_t nY);
    // A local set-up without a server (no caller in the game).
    void SetPlayerInfo();
    uint32_t m_uOldSceneID = 0;
    uint32_t m_uNewSceneID = 0;
    uint32_t m_uOldMapID = 0;
    uint32_t m_uNewMapID = 0;
    bool m_bInitColor = false;

private:
    friend class StaticInstance<GameMain>;
    GameMain();

    void LoadingStep();
    void InitNineGrid();
    // Keeps and logs the first cause a lay-out finds.
    void NoteFightSetUpFault(const std::string& strCause);

    eGameState m_eGameState = eGameState::eLoadGameFirstData;
    stChangeLandInfo m_stChangeLandInfo;
    std::shared_ptr<LoadProcessInfo> m_sceneProcessInfo;
    TestInUserInfo m_CallBackTestInUserInfo;
    ReqEnterWorldTimeoutCheck m_FunCallReqEnterWorldTimeoutCheckInvoker;
    std::string m_strFightSetUpFault;
};

extern template class StaticInstance<GameMain>;

}  // namespace tolvane
