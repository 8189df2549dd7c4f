#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/AnimStateType.h"
#include "core/DictionaryView.h"
#include "platform/Light.h"

namespace tolvane {

enum eVrelOperationMode : uint16_t {
    eVrelOperation_Normal = 0,
    eVrelOperation_Touch = 1,
    eVrelOperation_Max = 2,
};

enum eAngerFlag : int32_t {
    eAnger_Attack = 0,
    eAnger_BeAttack = 1,
    eAnger_FightTime = 2,
    eAnger_AttackAndFightTime = 3,
    eAnger_Max = 4,
};

// The process-wide settings that every subsystem reads: trace switches,
// load-mode flags, separators, rates, colour tags and tuning values, plus the
// animation vocabulary of the creature models. Everything is static, set to
// its default at start and written at run time only on the main thread.
//
// Each settings list below gives type, name and default once; the fields and
// ResetToDefaults are both made from it.
class GlobleConfig {
public:
    GlobleConfig() = delete;

// Trace switches: each gates a family of detailed traces that callers build
// only when the switch is on.
#define TOLVANE_GLOBLECONFIG_TRACE_SWITCHES(X)                                \
    X(bool, m_bLogAction, false)     /* attack-state interruption and exit */ \
    X(bool, m_bLogKeyAction, false)  /* the hit that turns into death */      \
    X(bool, m_bLogState, false)      /* creature state-machine processing */  \
    X(bool, m_bLogAllState, false)   /* numbered move and attack steps */     \
    X(bool, m_bLogOtherInfo, false)  /* scene building steps */               \
    X(bool, m_bLogMoveInfo, false)   /* corrections of blocked moves */       \
    X(bool, m_bLogResource, false)   /* resource life cycle */                \
    X(bool, m_bLogResDepend, false)  /* dependency packages */                \
    X(bool, m_bLogAttackInfo, false) /* attack targets and target search */

// Load and start-up state.
#define TOLVANE_GLOBLECONFIG_LOAD_STATE(X)                                                          \
    X(bool, m_bInitCsvOk, false)                    /* tables loaded; gates input and map points */ \
    X(bool, m_bInitResOk, false)                    /* start-up resources loaded; gates the same */ \
    X(bool, m_bLoadRawResource, false)              /* resources are loose local files */           \
    X(bool, m_bLocalVersion, false)                 /* offline local version */                     \
    X(bool, m_bIsLoadUI, true)                      /* the user interface loads during start-up */  \
    X(bool, m_bLoadResourceFromLocalPackage, false) /* resources from the local package */          \
    X(std::string, m_strPlatformLoadPath, "")       /* base path of packaged files */               \
    X(bool, m_bUpdating, false)                     /* a patch update is running */                 \
    X(bool, m_bLauncher, false)                     /* the launcher phase is running */             \
    X(bool, m_bDownLoadFailed, false)               /* a download failed */                         \
    X(bool, m_bDebugMoney, false)                   /* debug-money mode */

// Separators of compound texts (ASCII, so one byte of UTF-8 text) and rates.
#define TOLVANE_GLOBLECONFIG_SEPARATORS_AND_RATES(X)                \
    X(char, m_cSplitSymbol_Part, '|')    /* parts of a text */      \
    X(char, m_cSplitSymbol_Var, '#')     /* values within a part */ \
    X(char, m_cSplitSymbol_VarLink, '*') /* members of one value */ \
    X(float, m_fRate_Per_100, 100.0f)                               \
    X(float, m_fRate_Per_1000, 1000.0f)                             \
    X(float, m_fRate_Per_10000, 10000.0f)                           \
    X(int32_t, TransScaler, 100000) /* scale of skill transitions */

// Colour tags of the widget toolkit: tag, text, closing tag.
#define TOLVANE_GLOBLECONFIG_COLOUR_TAGS(X) \
    X(std::string, m_strColor_Prefix, "[")  \
    X(std::string, m_strColor_Suffix, "]")  \
    X(std::string, m_strColor_Default, "[ffffff]")

// World, fight and display tuning.
#define TOLVANE_GLOBLECONFIG_TUNING(X)                                                                  \
    X(std::string, BakeLightsForRender, "GameMainLight")           /* holder of the baked light */      \
    X(std::string, LightMapLights, "LightMapLights")               /* holder of the light-map lights */ \
    X(platform::LightHandle, s_MainLight, platform::LightHandle()) /* set at boot; empty: none */       \
    X(std::string, s_strMaterialsResName, "shd_package")                                                \
    X(std::string, s_strAnimationsResName, "anim_package")                                              \
    X(std::string, s_strSceneAnimationResName, "san_package")                                           \
    X(std::string, s_strCutSceneResName, "cut_package")                                                 \
    X(float, s_RayMaxDis, 100.0f)        /* longest picking ray */                                      \
    X(float, s_fIntervalRandomMin, 5.0f) /* pause between random map sounds, seconds */                 \
    X(float, s_fIntervalRandomMax, 10.0f)                                                               \
    X(uint16_t, s_nInvalidSkillID, 0)     /* skill id meaning no skill */                               \
    X(bool, s_bTransparentEnabled, false) /* objects before the player turn see-through */              \
    X(bool, s_bXRayEnabled, true)                                                                       \
    X(bool, m_bOptimzieLoad, true) /* cached objects are pooled, not destroyed */                       \
    X(bool, m_bCanCreateEffect, true)                                                                   \
    X(bool, m_bOptimeshSkinMesh, false)                                                                 \
    X(bool, m_bAsyncResource, true) /* loaded objects instantiate asynchronously */                     \
    X(bool, m_bCloseHUD, false)     /* no floating fight numbers */                                     \
    X(bool, m_bShowHPProgress, true)                                                                    \
    X(int32_t, m_iInActiveHeight, -10000)   /* height of parked inactive entities */                    \
    X(int32_t, m_nDoneTime_FunsProcess, 30) /* least ticks between show/hide of creatures */            \
    X(float, m_fHitTargetHighLightShowTime, 0.1f)                                                       \
    X(float, m_fMonsterThinkIntervalMin, 1.0f)                                                          \
    X(float, m_fMonsterThinkIntervalMax, 3.0f)                                                          \
    X(float, m_fdelay_check_status_time, 0.25f)                                                         \
    X(float, m_fVerifyHeight, 0.3f) /* ground tolerance of moving entities */                           \
    X(float, m_fUpdateEnmityRate, 1.0f)                                                                 \
    X(int32_t, m_nFBMonserAddPro, 0)        /* dungeon monster bonus */                                 \
    X(uint16_t, m_eAutoBattleLockTarget, 0) /* target lock of auto battle: 0 or 3 */                    \
    X(eVrelOperationMode, m_eVrelOperationMode, eVrelOperation_Normal)                                  \
    X(bool, g_CloseMonsterTrigger, false)                                                               \
    X(int32_t, m_nMonsterOnlyIDStart, 0) /* counter of local monster ids */                             \
    X(int32_t, m_nTrapOnlyIDStart, 0)    /* counter of local trap ids */                                \
    X(std::string, m_strCommond_Default, "#summonmonster 1022 1 2 1")                                   \
    X(bool, m_bOpenTimeManger, false)                                                                   \
    X(bool, m_bOpenTimeManger_Hero, false)

// Settings that keep their defaults (only the editor switch has a setter).
#define TOLVANE_GLOBLECONFIG_FIXED_SETTINGS(X)                \
    X(bool, m_bEnableEditorModel, true)                       \
    X(float, m_fDefaultSendMoveMeassageTime, 0.5f)            \
    X(float, m_fNormalAttackInterval, 0.5f)                   \
    X(float, m_fRate_INTchangetoFLOAT, 1000.0f)               \
    X(float, m_fAutoRotAttackView, 4.0f)                      \
    X(float, m_fAutoBattleDistance, 20.0f)                    \
    X(eAngerFlag, m_enumAngerFlag, eAnger_AttackAndFightTime) \
    X(uint64_t, m_ulHeroPhotoOnlyId, 123456789)               \
    X(int32_t, m_nHeroPhotoItemID, 7200)                      \
    X(int32_t, m_nAITimerMaxCount, 20)                        \
    X(int32_t, m_nAICount, 10)                                \
    X(std::string, m_strEvent_Thinking, "Event_Thinking")     \
    X(std::string, m_strEvent_OnTimer, "Event_OnTimer")       \
    X(std::string, m_strEvent_Beattacked, "Event_Beattacked") \
    X(std::string, m_strBoundSymbol, "_")                     \
    X(float, m_fdelay_check_auras_time, 1.0f)                 \
    X(int32_t, m_nFBLayerAndDfficulty, 0)                     \
    X(int32_t, m_nFBLayerAndDfficultyVar, 304)                \
    X(bool, m_bOnlyUseAIThinking, false)                      \
    X(float, m_fClickTimeRate, 0.25f)                         \
    X(int32_t, m_nTaskDfficulty, 0)                           \
    X(bool, m_bCheckBugFlag, false)                           \
    X(float, m_fNormalMoveRate, 5.5f)                         \
    X(float, m_fEffectScalRate, 10.0f)                        \
    X(uint64_t, m_dwLastFrameBeginTime, 0)

#define TOLVANE_GLOBLECONFIG_SETTINGS(X)         \
    TOLVANE_GLOBLECONFIG_TRACE_SWITCHES(X)       \
    TOLVANE_GLOBLECONFIG_LOAD_STATE(X)           \
    TOLVANE_GLOBLECONFIG_SEPARATORS_AND_RATES(X) \
    TOLVANE_GLOBLECONFIG_COLOUR_TAGS(X)          \
    TOLVANE_GLOBLECONFIG_TUNING(X)               \
    TOLVANE_GLOBLECONFIG_FIXED_SETTINGS(X)

#define TOLVANE_GLOBLECONFIG_DECLARE(type, name, value) static type name;
    TOLVANE_GLOBLECONFIG_SETTINGS(TOLVANE_GLOBLECONFIG_DECLARE)
#undef TOLVANE_GLOBLECONFIG_DECLARE

    static constexpr float m_fDefaultFPS = 30.0f;
    static constexpr float m_fNeedVerifyDistance = 16.18f;
    static constexpr float m_fDefaultSendPingMeassageTime = 5.0f;
    static constexpr float m_fServerMapTileSize = 1.0f;
    static constexpr int32_t m_nMonsterTableSkillNum = 3;
    static constexpr int32_t m_nHeroSkillNum = 4;

    // Puts every setting back to its default and the animation tables back to
    // their start state (names filled, state details empty). Registered with
    // the process state.
    static void ResetToDefaults();

    // Stores the mode; touch mode makes auto battle lock its target (3),
    // normal mode unlocks it (0); other modes change nothing more.
    static void SetVrelOperationMode(eVrelOperationMode mode);
    static eVrelOperationMode VrelOperationMode() { return m_eVrelOperationMode; }

    // Switching raw (loose-file) loading on first switches off parallel
    // downloads (CoreHooks::DisableMultiDownload).
    static void SetLoadRawResource(bool value);
    static bool IsLoadRawResource() { return m_bLoadRawResource; }
    static bool IsLoadResourceFromHttp() { return !m_bLoadRawResource && !m_bLoadResourceFromLocalPackage; }
    static bool IsLoadResourceFromLocalBundle() { return m_bLoadResourceFromLocalPackage; }
    static void SetLoadResourceFromLocalBundle(bool value) { m_bLoadResourceFromLocalPackage = value; }
    static const std::string& GetPlatformLoadPath() { return m_strPlatformLoadPath; }
    static void SetPlatformLoadPath(std::string path) { m_strPlatformLoadPath = std::move(path); }
    static bool IsEditorModelEnable() { return m_bEnableEditorModel; }
    static void SetEditorModelEnable(bool value) { m_bEnableEditorModel = value; }
    static bool IsDebugMoney() { return m_bLoadRawResource && m_bDebugMoney; }
    static void SetDebugMoney(bool value) { m_bDebugMoney = value; }
    static bool IsUpdating() { return m_bUpdating; }
    static void SetUpdating(bool value) { m_bUpdating = value; }

    // Records a failed download, except for a checked failure during the
    // launcher phase.
    static void DownLoadFailed(bool bCheck);

    // The engine's count of frames rendered so far.
    static int32_t GetCurRenderTimes();
    static float ServerMapTileSize() { return m_fServerMapTileSize; }

    // ---- Animation vocabulary -------------------------------------------

    using eAnimStateType = tolvane::eAnimStateType;

    // A state of the model's animation controller.
    struct stAnimStateInfo {
        eAnimStateType type = eAnimStateType_Born;
        std::string m_strFullStateName;  // layer, ".", state name
        int32_t m_iStateHashID = -1;     // hash of the full name; -1: no such state
    };

    // Action names with an animation-state code, in the order of g_DicState.
    static constexpr std::string_view s_strBorn = "born";
    static constexpr std::string_view s_strStand = "stand";
    static constexpr std::string_view s_stand_knife = "stand_knife";
    static constexpr std::string_view s_stand_sword = "stand_sword";
    static constexpr std::string_view s_stand_stick = "stand_stick";
    static constexpr std::string_view s_stand_whip = "stand_whip";
    static constexpr std::string_view s_stand_glove = "stand_glove";
    static constexpr std::string_view s_strIdle = "standby";
    static constexpr std::string_view s_strSpecialStand = "SpecialStand";
    static constexpr std::string_view s_strRun = "move";
    static constexpr std::string_view s_strHoldRun = "warn";
    static constexpr std::string_view s_strHoldRun_weapons = "warn_weapons";
    static constexpr std::string_view s_strHoldRun_weaponl = "warn_weaponl";
    static constexpr std::string_view s_strDodge = "dodge";
    static constexpr std::string_view s_strDie = "die";
    static constexpr std::string_view s_strWeaponStart = "start";
    static constexpr std::string_view s_strWeaponSwarn = "end";
    static constexpr std::string_view s_strHoldStand = "attackby";
    static constexpr std::string_view s_strStrike = "attacked";
    static constexpr std::string_view s_Strike_knife = "attacked_knife";
    static constexpr std::string_view s_Strike_sword = "attacked_sword";
    static constexpr std::string_view s_Strike_stick = "attacked_stick";
    static constexpr std::string_view s_Strike_whip = "attacked_whip";
    static constexpr std::string_view s_Strike_glove = "attacked_glove";
    static constexpr std::string_view s_Strike_train = "train";
    static constexpr std::string_view s_strRelive = "up";
    static constexpr std::string_view s_strSit = "sit";
    static constexpr std::string_view s_strDig = "dig";
    static constexpr std::string_view s_strDown = "down";
    static constexpr std::string_view g_strRoll = "roll";
    static constexpr std::string_view g_strAssault = "assault";
    static constexpr std::string_view g_strAttack01 = "attack01";
    static constexpr std::string_view g_strAttack02 = "attack02";
    static constexpr std::string_view g_strAttack03 = "attack03";
    static constexpr std::string_view g_strSkill01 = "skill01";
    static constexpr std::string_view g_strSkill02 = "skill02";
    static constexpr std::string_view g_strSkill03 = "skill03";
    static constexpr std::string_view g_strSkill04 = "skill04";
    static constexpr std::string_view g_strSkill05 = "skill05";
    static constexpr std::string_view g_strSkill06 = "skill06";
    static constexpr std::string_view g_strSkill07 = "skill07";
    static constexpr std::string_view g_strSkill08 = "skill08";
    static constexpr std::string_view g_strSkill09 = "skill09";
    static constexpr std::string_view g_strSkill10 = "skill10";
    static constexpr std::string_view g_strSuperSkill = "superskill";
    static constexpr std::string_view g_strStun = "stun";
    static constexpr std::string_view g_strAttack = "attack";
    static constexpr std::string_view g_strAttack_knife = "attack_knife";
    static constexpr std::string_view g_strAttack_sword = "attack_sword";
    static constexpr std::string_view g_strAttack_stick = "attack_stick";
    static constexpr std::string_view g_strAttack_whip = "attack_whip";
    static constexpr std::string_view g_strAttack_glove = "attack_glove";
    static constexpr std::string_view g_strAttack_comb = "attack_comb";
    static constexpr std::string_view g_strAttack_knife_comb = "attack_knife_comb";
    static constexpr std::string_view g_strAttack_sword_comb = "attack_sword_comb";
    static constexpr std::string_view g_strAttack_stick_comb = "attack_stick_comb";
    static constexpr std::string_view g_strAttack_whip_comb = "attack_whip_comb";
    static constexpr std::string_view g_strHitAway = "hitaway";
    static constexpr std::string_view g_strHitFly = "hitfly";
    static constexpr std::string_view s_strMiss = "miss";
    static constexpr std::string_view s_Miss_knife = "miss_knife";
    static constexpr std::string_view s_Miss_sword = "miss_sword";
    static constexpr std::string_view s_Miss_stick = "miss_stick";
    static constexpr std::string_view s_Miss_whip = "miss_whip";
    static constexpr std::string_view s_strSpecialMiss = "specialmiss";
    static constexpr std::string_view s_SpecialMiss_knife = "specialmiss_knife";
    static constexpr std::string_view s_SpecialMiss_sword = "specialmiss_sword";
    static constexpr std::string_view s_SpecialMiss_stick = "mspecialmiss_stick";
    static constexpr std::string_view s_SpecialMiss_whip = "specialmiss_whip";
    static constexpr std::string_view s_strBlock = "block";
    static constexpr std::string_view s_Block_knife = "block_knife";
    static constexpr std::string_view s_Block_sword = "block_sword";
    static constexpr std::string_view s_Block_stick = "block_stick";
    static constexpr std::string_view s_Block_whip = "block_whip";
    static constexpr std::string_view s_strSpecialBlock = "specialblock";
    static constexpr std::string_view s_SpecialBlock_knife = "specialblock_knife";
    static constexpr std::string_view s_SpecialBlock_sword = "specialblock_sword";
    static constexpr std::string_view s_SpecialBlock_stick = "specialblock_stick";
    static constexpr std::string_view s_SpecialBlock_whip = "specialblock_whip";
    static constexpr std::string_view s_warn_knife = "warn_knife";
    static constexpr std::string_view s_warn_sword = "warn_sword";
    static constexpr std::string_view s_warn_stick = "warn_stick";
    static constexpr std::string_view s_warn_whip = "warn_whip";
    static constexpr std::string_view s_warn_glove = "warn_glove";
    static constexpr std::string_view g_strAttack_knife1 = "attack_knife1";
    static constexpr std::string_view g_strAttack_sword1 = "attack_sword1";
    static constexpr std::string_view g_strAttack_stick1 = "attack_stick1";
    static constexpr std::string_view g_strAttack_whip1 = "attack_whip1";
    static constexpr std::string_view g_strAttack_glove1 = "attack_glove1";
    static constexpr std::string_view g_strAttack_knife2 = "attack_knife2";
    static constexpr std::string_view g_strAttack_sword2 = "attack_sword2";
    static constexpr std::string_view g_strAttack_stick2 = "attack_stick2";
    static constexpr std::string_view g_strAttack_whip2 = "attack_whip2";
    static constexpr std::string_view g_strAttack_glove2 = "attack_glove2";
    static constexpr std::string_view g_strAttack_knife3 = "attack_knife3";
    static constexpr std::string_view g_strAttack_sword3 = "attack_sword3";
    static constexpr std::string_view g_strAttack_stick3 = "attack_stick3";
    static constexpr std::string_view g_strAttack_whip3 = "attack_whip3";
    static constexpr std::string_view g_strAttack_glove3 = "attack_glove3";
    static constexpr std::string_view g_strAttack_knife4 = "attack_knife4";
    static constexpr std::string_view g_strAttack_sword4 = "attack_sword4";
    static constexpr std::string_view g_strAttack_stick4 = "attack_stick4";
    static constexpr std::string_view g_strAttack_whip4 = "attack_whip4";
    static constexpr std::string_view g_strAttack_glove4 = "attack_glove4";
    static constexpr std::string_view g_strAttack_knife5 = "attack_knife5";
    static constexpr std::string_view g_strAttack_sword5 = "attack_sword5";
    static constexpr std::string_view g_strAttack_stick5 = "attack_stick5";
    static constexpr std::string_view g_strAttack_whip5 = "attack_whip5";
    static constexpr std::string_view g_strAttack_glove5 = "attack_glove5";
    // Further names that the creature and model code uses directly.
    static constexpr std::string_view s_RideBoneName = "ride_link";
    static constexpr std::string_view s_strDance = "dance";
    static constexpr std::string_view s_strPick = "stand";
    static constexpr std::string_view s_strEnterSceneJoy = "born";
    static constexpr std::string_view g_strAttack_comb1 = "attack1";
    static constexpr std::string_view g_strAttack_knife_comb1 = "attack_knife1";
    static constexpr std::string_view g_strAttack_sword_comb1 = "attack_sword1";
    static constexpr std::string_view g_strAttack_stick_comb1 = "attack_stick1";
    static constexpr std::string_view g_strAttack_whip_comb1 = "attack_whip1";
    static constexpr std::string_view g_strStateAttack01 = "ComboAttack1.attack01";
    static constexpr std::string_view g_strStateAttack02 = "ComboAttack1.attack02";
    static constexpr std::string_view g_strStateAttack03 = "ComboAttack1.attack03";
    static constexpr std::string_view g_strBaseLayerName = "Base Layer";
    static constexpr std::string_view g_strComboAttack1LayerName = "ComboAttack1";
    static constexpr std::string_view g_strSwordComboSMRoot = "attack_sword_combs";
    static constexpr std::string_view g_strKnifeComboSMRoot = "attack_knife_combs";
    static constexpr std::string_view g_strStickComboSMRoot = "attack_stick_combs";
    static constexpr std::string_view g_strGloveComboSMRoot = "attack_glove_combs";
    static constexpr std::string_view g_strCameraShakeParamName = "fShakeCamera";
    static constexpr std::string_view g_strTimeScaleParamName = "fTimeScale";

    // Action name to code, in the order above (109 entries).
    static DictionaryView<std::string, eAnimStateType> g_DicState;
    // Code to controller state; empty until Init.
    static DictionaryView<eAnimStateType, stAnimStateInfo> g_DicStateDetail;

    // Builds g_DicStateDetail from g_DicState: the three combo attacks live on
    // the "ComboAttack1" layer, every other state on "Base Layer". Run once at
    // start-up by the animator-parameter set-up; a second run adds nothing.
    static void Init();
    // The code of an exact (case-sensitive) action name; eAnimStateType_Max
    // when the name is unknown, and callers then play nothing.
    static eAnimStateType GetActionParam(const std::string& strAction);
    // The controller state of a code; for an unknown code a record with code 0,
    // no name and hash -1.
    static stAnimStateInfo GetStateInfo(eAnimStateType type);
};

}  // namespace tolvane
