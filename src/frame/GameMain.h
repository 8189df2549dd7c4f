#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Singleton.h"
#include "environment/HotKey.h"
#include "environment/MouseState.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Vector2.h"
#include "resources/Launcher.h"
#include "resources/LauncherLog.h"
#include "scene/Scene.h"

namespace tolvane {

class CBiology;
class CMainRole;
class CMonster;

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

    // The main role; every part of the game reaches the player through it.
    static std::shared_ptr<CMainRole> m_GameMainPlayer;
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
    // Starts the change to the fight map of the given kind. So far: the fight
    // record is cleared for the new fight (its key stays) and the request is
    // kept for the map change to pick up.
    void EnterFightMap(int32_t nFightType, int32_t nParam);
    int32_t m_nEnterFightMapCount = 0;
    int32_t m_nEnterFightType = 0;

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
    // The scene object that carries the channel SDK's callbacks.
    void UseChannelSDK_SetMainOBJ(std::shared_ptr<platform::GameObject> obj);
    const std::shared_ptr<platform::GameObject>& GetChannelSDKObject() const { return m_ChannelSDKObject; }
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
    std::vector<int32_t> m_lstNeedLoadFightModel;
    std::vector<int32_t> m_lstFightModelInited;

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
    // An item or box of a map point under a new unique id, placed; 0 when
    // none was made.
    uint64_t CreateItem(int32_t nItemID, int32_t nCount, float fX, float fY, float fAngle, int32_t nIndex, bool bBox,
                        float fProtectTime, bool bBossDropBox, bool bTreasureBox);
    // Places a created creature by position; false without one.
    bool EnterScene(CBiology* pBiology, float fx, float fy, float dir, float fHeight, float fRotateUpAngel,
                    float fVerifyHeight, float fPosY);
    // Loads the battle team into the fight engine. Counted until the fight
    // set-up is built.
    void LoadBattleTeam() { ++m_nLoadBattleTeamCalls; }
    int32_t m_nLoadBattleTeamCalls = 0;
    bool m_bHaveSendInitGyro = false;
    float m_fGyroTotalUpdateTime = 0.0f;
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
        eLayer_StaticCollision = 11,
        eLayer_StaticNoCulling = 12,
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
        void Clear() { *this = PickResult{}; }
    };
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
    // Refreshes the pick from the main camera's ray through the pointer.
    void ProcessRayCheck();
    // The creature a pick collider stands for (none when it stands for
    // none). Bodies get their colliders with their models; until that is
    // built, whoever places pickable creatures installs the lookup.
    std::function<std::shared_ptr<CBiology>(const platform::Collider&)> m_PickCreatureOfCollider;
    static bool IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& pTarget, bool bShow);

    // ---- map-point lookup and generated-map view, as the common requests
    // use them ----
    // The item lying on that map point (by its point index); none when none.
    static std::shared_ptr<CBiology> FindBiologyByMapPointID(int32_t nMapPointID);
    // Refreshes the generated map's view (so far counted only).
    void UpdateAutoGenMap() { ++m_nUpdateAutoGenMap; }
    int32_t m_nUpdateAutoGenMap = 0;

private:
    friend class StaticInstance<GameMain>;
    GameMain();

    void LoadingStep();
    void InitNineGrid();

    eGameState m_eGameState = eGameState::eLoadGameFirstData;
    stChangeLandInfo m_stChangeLandInfo;
    std::shared_ptr<LoadProcessInfo> m_sceneProcessInfo;
    std::shared_ptr<platform::GameObject> m_ChannelSDKObject;
    TestInUserInfo m_CallBackTestInUserInfo;
    ReqEnterWorldTimeoutCheck m_FunCallReqEnterWorldTimeoutCheckInvoker;
};

}  // namespace tolvane
