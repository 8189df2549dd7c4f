#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "creatures/CBiology.h"
#include "fight/AttackResult.h"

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
    // The head-up display of a player figure: its name only, no HP bar and
    // no head information.
    void _InitNameModule() override;
    // As for monsters: the name line, the HP bar, both; the plate at the
    // height the figure is picked at.
    void ShowName(bool bShow) override { ShowDisplayName(bShow); }
    void ShowLive(bool bShow) override { ShowDisplayLive(bShow); }
    void ShowHeadTopInfo(bool bShow) override { ShowDisplayHeadTopInfo(bShow); }
    float GetHeadNameHeight() override { return fInteractiveHeight; }
    // Puts the player back into the fight it was in; base: nothing.
    virtual void RestoreBattling() {}
    void PushCommand(StateID eState) override;

    // ---- Model, HP, commands and damage (CPlayerWorld.cpp) ----
    // The model of the role: the main hero's role model for the main role,
    // fixed flag and avatar models for the reserved ids 88, 99 and 100.
    int32_t GetRoleModelResID() const;
    // Reserved unique ids of figures with fixed models.
    static constexpr uint64_t kRedFlagID = 88;
    static constexpr uint64_t kBlueFlagID = 99;
    static constexpr uint64_t kAvatarID = 100;
    static constexpr int64_t kDefaultHP = 10000;
    // The alternate-content role model, drawn once per run.
    static bool bChangedResIDForComCore;
    static int32_t iRoleResIDForComCore;

    // A player cannot die in the world: in these game states HP stays at 1.
    static bool InUndyingState();
    bool IsDied() const override;
    int32_t GetHp() override;
    int32_t GetMaxHp() override;
    void SetHp(int32_t nHp) override;
    void SetMaxHp(int32_t nMaxHp) override;
    int32_t GetMp() override { return 0; }
    void SetName(const std::string& /*strName*/) override {}
    const std::shared_ptr<CFormularData>& GetFormularData() override { return m_formulardata; }
    // Keyed by (due time, attacker): a second result of the same key is
    // refused.
    bool AddDamageResult(const CAttTargetDamResult& element) override;
    // Shows every waiting result at once, only when bCheckTime is set.
    void OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast) override;
    void SetHide(bool bNeedHide, bool bNative) override;
    float CalcTimePerTile() override;

    // ---- Moves, skills and the alternate-content light (CPlayerMove.cpp;
    // additive block of the player-move work) ----
    // Keyboard, mouse-pick, dodge and automatic moves; fun is not used.
    void MoveToPos(float fx, float fz, eControlMode mode, int32_t dir, std::function<void()> fun,
                   bool bCheckValidRadius) override;
    // The avatar figure (id 100) stands for the player's side in a fight:
    // putting it back also wakes the hero side's turn order.
    void RestoreBattling(float fTime, float fDelayTime) override;
    // In a running fight a target is refused exactly when the fight counts it
    // on the red side.
    bool IsInValidAttackTarget(const std::shared_ptr<CBiology>& pTarget) override;
    using CBiology::UseSkill;
    void UseSkill(int64_t lSkillID, int32_t nSkillLevel) override { UseSkill(lSkillID, nSkillLevel, 0, false); }
    // Players show no battle notice, hit mark or poison numbers.
    void UseSkill(int64_t lSkillID, int32_t nSkillLevel, int32_t uTrick, bool bStrike);
    void PushSkill(int64_t lSkillID, int32_t nSkillLevel);
    // In the alternate content the drawn role model carries its own light.
    void AddComCoreLight();
    static constexpr float kComCoreLightRange = 16.0f;
    static constexpr float kComCoreLightIntensity = 3.0f;
    static constexpr float kComCoreLightLift = 6.0f;
    static constexpr float kPickSampleDistance = 100.0f;

    std::shared_ptr<CFormularData> m_formulardata;
    std::map<std::pair<float, uint64_t>, CAttTargetDamResult> m_mapSeeDam;
    std::vector<CAttTargetDamResult> m_lstKill;
};

}  // namespace tolvane
