#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

class Logic;

// The game side of scene-animation commands: a command never touches the
// world itself, it calls one operation of the installed instance. Every
// operation does nothing here, so a clip played without a game acts on
// nothing. The two effect operations answer the handle of the effect they
// made (0 for none), so that the command can take exactly that effect away.
class SceneAnimCmdLogic {
public:
    virtual ~SceneAnimCmdLogic() = default;

    virtual void CreateCreature(uint64_t uID, uint32_t uBaseID, int32_t type, platform::Vector3 vPosition,
                                platform::Quaternion q, uint32_t uSpeed, bool bHide) {
        (void)uID, (void)uBaseID, (void)type, (void)vPosition, (void)q, (void)uSpeed, (void)bHide;
    }
    virtual void CreatePlayerSelf(uint64_t uID, platform::Vector2 vPos, platform::Quaternion vQ, bool bHide) {
        (void)uID, (void)vPos, (void)vQ, (void)bHide;
    }
    virtual void DestoryCreature(uint64_t uID) { (void)uID; }
    virtual void PlayAnimation(uint64_t uID, const std::string& strAnimationName, int32_t nPlayCnt, int32_t nEffectID) {
        (void)uID, (void)strAnimationName, (void)nPlayCnt, (void)nEffectID;
    }
    virtual void MoveTo(uint64_t uID, platform::Vector2 vPos) { (void)uID, (void)vPos; }
    virtual uint32_t CreateBindEffect(uint64_t uID, int32_t nEffectID) {
        (void)uID, (void)nEffectID;
        return 0;
    }
    virtual uint32_t CreateSceneEffect(int32_t nEffect, platform::Vector3 vPos) {
        (void)nEffect, (void)vPos;
        return 0;
    }
    virtual void StartTalk(int32_t nTalkID) { (void)nTalkID; }
    virtual void SetUISystemVisible(bool bVisible, Logic* logicUI) { (void)bVisible, (void)logicUI; }
    virtual void DestoryEffect(uint32_t nEffect) { (void)nEffect; }
    virtual void EndTalk() {}
    virtual void StopAnimation(uint64_t uCreatureID) { (void)uCreatureID; }
    virtual void ShowNamePlate(uint64_t uID) { (void)uID; }
    virtual void HideNamePlate() {}
    virtual void SceneFadeInout(float fSpeed) { (void)fSpeed; }
    virtual void CreateSound(const std::string& strSound) { (void)strSound; }

    // The one instance of the process; none until module registration
    // installs it.
    static SceneAnimCmdLogic* Get() { return m_singleton.get(); }
    static void Install(std::shared_ptr<SceneAnimCmdLogic> logic);
    static void Reset() { m_singleton.reset(); }

    static inline std::shared_ptr<SceneAnimCmdLogic> m_singleton;
};

}  // namespace tolvane
