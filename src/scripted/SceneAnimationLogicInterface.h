#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scripted/SceneAnimCmdLogic.h"

namespace tolvane {

class CSceneItem;

// The game's side of scene-animation commands: the clip's creatures are
// scene items, addressed by the number the clip gives them, and its effects
// are those of the effect service. Missing story rows, missing creatures and
// creatures of another class make an operation do nothing.
class SceneAnimationLogicInterface : public SceneAnimCmdLogic {
public:
    void CreateCreature(uint64_t uID, uint32_t uBaseID, int32_t type, platform::Vector3 vPosition,
                        platform::Quaternion q, uint32_t uSpeed, bool bHide) override;
    void DestoryCreature(uint64_t uID) override;
    void PlayAnimation(uint64_t uID, const std::string& strAnimationName, int32_t nPlayCnt, int32_t nEffectID) override;
    void MoveTo(uint64_t uID, platform::Vector2 vPos) override;
    uint32_t CreateBindEffect(uint64_t uID, int32_t nEffectID) override;
    uint32_t CreateSceneEffect(int32_t nEffect, platform::Vector3 vPos) override;
    void SetUISystemVisible(bool bVisible, Logic* logicUI) override;
    void DestoryEffect(uint32_t nEffect) override;
    void EndTalk() override;
    void StopAnimation(uint64_t uCreatureID) override;
    void ShowNamePlate(uint64_t uID) override;
    void HideNamePlate() override;

    // The story row whose name plate shows; 0 for none.
    int32_t m_nNamePlate_TalkID = 0;

private:
    // The scene item of that number, shown again when it was hidden; none
    // when there is no such item.
    static std::shared_ptr<CSceneItem> Unhidden(uint64_t uID);
};

}  // namespace tolvane
