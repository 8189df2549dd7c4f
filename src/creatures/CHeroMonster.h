#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CMonster.h"
#include "platform/GameObject.h"

namespace tolvane::platform {
class Animator;
}

namespace tolvane {

// A hero unit of the roster standing on one of the wooden training stakes of
// the main city. It never fights: no monster row, no fight data, no
// head-up display and no state machine; it stands or trains on its stake
// and switches the stake's training effect (CHeroMonsterStake.cpp).
class CHeroMonster : public CMonster {
public:
    CHeroMonster(int32_t nHeroID, int64_t lHeroOnlyID, uint64_t uId,
                 const std::shared_ptr<platform::GameObject>& pParent)
        : CMonster(tEntity_Class_HeroMonster, uId, false), m_nHeroID(nHeroID), m_pParent(pParent) {
        m_lHeroMonsterID = lHeroOnlyID;
        m_lHeroOnlyID = lHeroOnlyID;
    }

    // ---- On the stake (CHeroMonsterStake.cpp) ----
    // The model's local height above its stake object.
    static constexpr float kStakeHeight = 11.0f;

    void Destroy() override { CBiology::Destroy(); }
    bool IsNative() const override { return true; }
    // Asks for the hero row's bone model; a second call on a configured
    // creature only re-activates it. False without a row, a model
    // resource or a body.
    bool InitConfigureAndChangeModel() override;
    // The loaded model decides whether the unit trains: its stake record
    // still has idle time left.
    void OnEntityLoaded() override;
    // Pins the model on its stake and keeps its loop animation going.
    void Update(float fTime, float fElsp) override;
    bool IsStrain() const { return m_bIsStrain; }
    void IsStrain(bool bStrain);
    void UpdateWoodEff();
    // Sets the animator's "iState" to the action of animName unless layer 0
    // is already in that state.
    static void AnimLoop(platform::Animator* pAnimator, const std::string& animName);

    int32_t m_nHeroResID = 0;
    int64_t m_lHeroOnlyID = 0;
    bool m_bIsStrain = false;

    int32_t m_nHeroID = 0;
    // The main-city stake position (1 to 5) the model stands on; 0 for none.
    int32_t m_nPosition = 0;
    // The scene object the unit's model is put under; the scene owns it.
    std::weak_ptr<platform::GameObject> m_pParent;
};

}  // namespace tolvane
