#pragma once

#include <cstdint>

#include "creatures/CBiology.h"

namespace tolvane {

// A player-like creature: the main role and the other players' figures.
class CPlayer : public CBiology {
public:
    CPlayer(tEntity_Class eClass, uint64_t uId);
    ~CPlayer() override = default;

    void Update(float fTime, float fDTime) override;
    void SetPos(float fx, float fz, float fHeight) override;
    void SetPos(const platform::Vector3& vPos) override;
    void OnEntityLoaded() override;
    bool InitConfigureAndChangeModel() override;
    // Puts the player back into the fight it was in; base: nothing.
    virtual void RestoreBattling() {}
    bool IsDied() const override { return false; }
    void PushCommand(StateID eState) override;
};

}  // namespace tolvane
