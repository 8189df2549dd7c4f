#pragma once

#include <cstdint>
#include <string>

#include "creatures/CBiology.h"

namespace tolvane {

struct CStoryPair;

// The kinds of scene objects.
enum eSceneItemType : int32_t {
    eSIT_Bone = 0,
    eSIT_Dyn = 1,
    eSIT_Eff = 2,
    eSIT_Break = 3,
};

// An interactive object of a scripted scene (a prop the scene moves and
// animates), described by a row of the story table. It has no head-up
// display and gets no first command, so it starts in Idle. The scene may
// ask it to play a clip several times; each repeat starts once the clip has
// stopped, checked at most once a second.
class CSceneItem : public CBiology {
public:
    // Milliseconds between two repeat checks must exceed this.
    static constexpr int64_t kRepeatCheckMs = 999;
    // Seconds per tile of a scene item without a speed level.
    static constexpr float kNoSpeedTimePerTile = 99.999f;

    CSceneItem(uint64_t uId, int32_t nType) : CBiology(uId), m_nType(nType) {
        m_classId = tEntity_Class_SceneItem;
        m_childId = tEntity_Class_SceneItem;
    }

    bool IsNative() const override { return true; }
    // 60000 / level / 1000 seconds; 99.999 below level 1.
    float CalcTimePerTile() override;
    float GetMoveSpeed() override { return static_cast<float>(m_nMoveSpeedLevel); }
    // Makes the model of the story row; false (warned) without a row.
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override {}
    bool IsDied() const override { return false; }
    void SetName(const std::string& strName) override;
    void OnEntityLoaded() override;
    // Nothing in a scene of type 1, 3 or 4. Hiding keeps the current state's
    // id, showing pushes it again.
    void SetHide(bool bNeedHide, bool bNative) override;
    // The story row's id.
    uint32_t GetConfigureID() override;
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}
    void CheckAnim() override;
    // Binds the effect the model's animation event asked for, when it is the
    // repeat action's effect.
    void CheckEffect();

    // An eSceneItemType value.
    int32_t m_nType = eSIT_Bone;
    const CStoryPair* m_pStoryPair = nullptr;
    int32_t m_nStoryID = 0;
    int32_t m_nMoveSpeedLevel = 0;
    // Milliseconds of the steady clock at the last repeat check.
    int64_t m_lLastCheckTime = 0;
};

}  // namespace tolvane
