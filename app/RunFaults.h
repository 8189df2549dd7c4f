#pragma once

#include <cstdint>
#include <string>

#include "character/RWCharData.h"
#include "frame/GameMain.h"
#include "net/NetworkUtility.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

namespace tolvane::app {

// What stops a login or fight run whatever stage it is at, named; empty
// while nothing does. A save that could not be written will not be seen as
// saved (the old save stays as it was); a map whose files cannot be read
// would hold the run on the loading screen until its time-out; an answer
// that came but could not be read will not be acted on, so the run waits
// for nothing more; a fight whose rival cannot be played would stand still
// on the fight map.
inline std::string RunFaultCause() {
    if (const RWCharData& saves = RWCharData::GetInstance(); saves.SavesFailed() > 0)
        return "the character could not be saved: " + saves.LastSaveFailure();
    SceneManager& scenes = SceneManager::GetInstance();
    if (const Scene* scene = scenes.GetCurScene(); scene && !scene->LoadFailure().empty())
        return "the map " + std::to_string(scenes.GetCurSceneID()) + " could not be loaded: " + scene->LoadFailure();
    if (const int32_t nCode = NetworkUtility::UnreadableAnswer())
        return "the game server's answer (" + std::to_string(nCode) + ") could not be read";
    if (const std::string& strFault = GameMain::GetInstance().FightSetUpFault(); !strFault.empty()) return strFault;
    return {};
}

}  // namespace tolvane::app
