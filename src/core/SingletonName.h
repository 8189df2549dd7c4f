/*
 * Supplies the text keys under which managers are entered in and fetched from SingletonManager.
 * Each value must stay different from the others, since a second registration under a taken name
 * is ignored. Code should pass the field rather than retype the text, because a key guessed from
 * the field name may find nothing. The strings are inline variables, so all files share one object
 * for each, and a static object defined below the include of this header finds them already built.
 */
#pragma once

#include <string>

namespace tolvane {

// The fixed registry names. Several field names differ from their values; the
// values are what the registry sees.
struct SingletonName {
    static inline const std::string s_ResMgr = "ResMgr";
    static inline const std::string s_TaskMgr = "TaskMgr";
    static inline const std::string s_CSVMgr = "CSVMgr";
    static inline const std::string s_KeyMgr = "KeyMgr";
    static inline const std::string s_MouseMgr = "MouseMgr";
    static inline const std::string s_DownLoadHelper = "DownLoadHelper";
    static inline const std::string s_NetMessage = "NetMessage";
    static inline const std::string s_NetRuntime = "NetRuntime";
    static inline const std::string s_SceneMgr = "SceneMgr";
    static inline const std::string s_SoundMgr = "SoundMgr";
    static inline const std::string s_EntityMgr = "EntityMgr";
    static inline const std::string s_datablockMgr = "DatablockMgr";
    static inline const std::string s_LogicMgr = "LogicMgr";
    static inline const std::string s_CamEffect = "CamEffect";
    static inline const std::string s_RTMgr = "RTMgr";
    static inline const std::string s_SkillMgr = "SkillMgr";
    static inline const std::string s_AurasMgr = "AurasMgr";
    static inline const std::string s_ZoneMgr = "ZoneMgr";
    static inline const std::string s_DecalMgr = "DecalMgr";
    static inline const std::string s_DistortionMgr = "DistortMgr";
    // This key resembles the one in s_LogicMgr, but the two are separate entries: "LogicModuleMgr"
    // here, "LogicMgr" there.
    static inline const std::string s_UIOP = "LogicModuleMgr";
    static inline const std::string s_UIMsgMgr = "UIMessageMgr";
    static inline const std::string s_RoleResourceCache = "RoleResourceCache";
    static inline const std::string s_ShaderMgr = "ShaderMgr";
    // The value shortens the ending: looking up "CmdRootManager" would miss what was registered as
    // "CmdRootMgr". s_SimpleShowManger and s_EffectManager differ from their values in a similar
    // way.
    static inline const std::string s_CmdRootManager = "CmdRootMgr";
    static inline const std::string s_SimpleShowManger = "SimpleShowMgr";
    static inline const std::string s_EffectManager = "EffectMgr";
    static inline const std::string s_GORMgr = "GORMgr";
    static inline const std::string s_PhotoManager = "PhotoStage";
    static inline const std::string s_MeditionMgr = "Medition";
    static inline const std::string s_DropItemMgr = "DropItemMgr";
    static inline const std::string s_AnimationClipMgr = "AnimationClipMgr";
    static inline const std::string s_SceneAnimationMgr = "SceneAnimationMgr";
    static inline const std::string s_GamePointMgr = "GamePointMgr";
    static inline const std::string s_GameRandEventMgr = "GameRandEventMgr";
    static inline const std::string s_MapPlotMgr = "MapPlotMgr";
    static inline const std::string s_MsgMgr = "MsgMgr";
    static inline const std::string s_CutSceneMgr = "CutSceneMgr";
};

}  // namespace tolvane
