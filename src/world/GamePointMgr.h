#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/EntityRef.h"
#include "environment/MouseState.h"
#include "scene/EffectEntity.h"

namespace tolvane {

class CBiology;
class CMainRole;

// The pointer kinds.
enum MouseImage : int32_t {
    eCommon = 0,
    eTransmit = 1,
    eAttack = 2,
    eTeam = 3,
    eDialog = 4,
    ePickup = 5,
    eCollect = 6,
    eCanUse = 7,
    eCannotUse = 8,
    eSale = 9,
    eSplit = 10,
    eLock = 11,
    eSoul = 12,
    eShop = 13,
    eAperture = 14,
    eServant = 15,
    ePit = 16,
    ePetInHome = 17,
    eSearch = 18,
};

// A creature outlined after being hit, and when the outline started.
struct CHitTarget_HighLightShow {
    std::weak_ptr<CBiology> creature;
    uint64_t uId = 0;
    float fStartTime = 0.0f;
};

// Turns pointer events on the scene into selections and actions of the main
// role: the pointer kind over the selection, walking to what was clicked,
// the main role's target and the ring under it. Every creature it remembers
// is held weakly and reads as none once gone; the two rings are entity
// handles, deleted in CleanUp.
class GamePointMgr : public Singleton, public StaticInstance<GamePointMgr> {
public:
    static constexpr float fUICoolInterval = 0.333f;
    // The crystal tip the lost selection hides.
    static constexpr int32_t kTipsCrustal = 0;

    void SingletonUpdate(float fTime, float fElsp) override { Update(fTime, fElsp); }

    // Only the left button is handled: up, down, anything else is a hold.
    void InjectSceneMouseEvent(float x, float y, int32_t type, eInputMouseState state, float fTime, float fDTime);
    void OnLeftButtonDown(float x, float y);
    void OnLeftButtonUp(float x, float y, float fTime);
    void OnLeftButtonHold(float x, float y);
    void OnRightButtonDown() {}
    void OnRightButtonUp() {}
    void OnRightButtonHold() {}

    void OnProcess_PickPos(float x, float z);
    void OnProcess_PickTarget(const std::shared_ptr<CMainRole>& master);

    std::shared_ptr<CBiology> s_TargetBiology() const { return m_TargetBiology.lock(); }
    // Also the main role's target.
    void s_TargetBiology(const std::shared_ptr<CBiology>& pTarget);
    std::shared_ptr<CBiology> m_SelectedBiology() const { return g_SelectedBiology.lock(); }
    void m_SelectedBiology(const std::shared_ptr<CBiology>& pSelected) { g_SelectedBiology = pSelected; }
    std::shared_ptr<CBiology> WantToLockTarget() const { return m_WantToLockTarget.lock(); }
    void WantToLockTarget(const std::shared_ptr<CBiology>& pTarget) { m_WantToLockTarget = pTarget; }
    std::shared_ptr<CBiology> HighLightBiology() const { return m_HighLightBiology.lock(); }
    MouseImage GetMouseStatue() const { return mtype; }
    void SetPointer(MouseImage type) { mtype = type; }

    void HightLightCreature(const std::shared_ptr<CBiology>& pCreature, float r, float g, float b, float a);
    void HightLightCreature_HitTarget(const std::shared_ptr<CBiology>& pCreature, float r, float g, float b, float a,
                                      bool bShow);

    void Update(float fTime, float fElsp);
    void UpdateShowTargetEffect(float fTime, float fElsp);
    void UpdateHitTargetHighLight(float fTime, float fElsp);
    void CleanUp(bool bNative);

    void SetVisible(bool /*visible*/) {}
    bool IsVisible() const { return false; }
    void OnSoulEnd() {}
    void OnClickPit() {}
    // The hit-target table is never filled: the attack hit points and the
    // monsters call this and nothing is entered.
    int32_t AddElement_HTHL(float /*fTime*/, const std::shared_ptr<CBiology>& /*pCreature*/) { return 0; }
    void ShowAttack(const std::shared_ptr<CBiology>& /*pCreature*/) {}

    EffectEntity* TargetRing() const { return m_showTargetEnt_Effect.get(); }
    EffectEntity* EnemyTargetRing() const { return m_showTargetEnt_EffectEnemy.get(); }

    bool bHold = false;
    std::weak_ptr<CBiology> crystal;
    float fUICoolTime = 0.0f;
    bool m_bIsInUI = false;

private:
    friend class StaticInstance<GamePointMgr>;
    GamePointMgr() : Singleton(true) {}

    // Creates the ring of that resource under the target; an empty handle
    // when the entity made is not an effect.
    EntityRef<EffectEntity> CreateRing(uint32_t uResId, const std::shared_ptr<CBiology>& pTarget);

    std::weak_ptr<CBiology> m_HighLightBiology;
    std::weak_ptr<CBiology> m_WantToLockTarget;
    MouseImage mtype = eCommon;
    std::weak_ptr<CBiology> m_TargetBiology;
    DictionaryView<uint64_t, CHitTarget_HighLightShow> m_HighLightBiology_HitTarget;
    std::list<CHitTarget_HighLightShow> bekills;
    std::weak_ptr<CBiology> g_SelectedBiology;
    EntityRef<EffectEntity> m_showTargetEnt_Effect;
    EntityRef<EffectEntity> m_showTargetEnt_EffectEnemy;
};

extern template class StaticInstance<GamePointMgr>;

}  // namespace tolvane
