#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/InPlaceFunction.h"
#include "core/Singleton.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "scene/EffectObject.h"

namespace tolvane {

class CBiology;

// Every visual effect placed in the world: free-standing effects at a place,
// effects bound to a bone of a creature or of its portrait copy, and lines
// between two creatures. An effect is known only by its handle (its effect
// entity's). The manager ages the effects every frame, retires those whose
// life is over, and deletes retired effects only in the after-update tick,
// so nothing of the frame's update meets a half-deleted effect; the owner of
// a bound effect is called back once its entity deletion was asked.
class GameEffectMgr : public Singleton, public StaticInstance<GameEffectMgr> {
public:
    using EffectDestoryEvent = InPlaceFunction<void(uint32_t uEffectID)>;

    GameEffectMgr() : Singleton(true) {}

    // ---- creation: the handle, or 0 (no row, or effects switched off) ----
    uint32_t CreateEffect(uint32_t uEffectID, platform::Vector3 vPos, platform::Quaternion qRot, float fDuration);
    uint32_t CreateEffect(uint32_t uEffectID, platform::Vector3 vPos, platform::Quaternion qRot,
                          platform::Vector3 vScale, float fDuration);
    // Position and rotation stay all zero, unit scale.
    uint32_t CreateEffect(uint32_t uEffectID, float fDuration);
    // Bound to the creature's body under the bone the row names, with the
    // scale (x, 1, y); 0 when no registry holds the creature.
    uint32_t CreateBindEffect(uint32_t uEffectID, uint64_t uCreatureID, float fDuration, float fScaleX, float fScaleY);
    uint32_t CreateBindEffect(uint32_t uEffectID, const std::shared_ptr<CBiology>& pCreature, float fDuration,
                              float fScaleX, float fScaleY);
    // Bound to the creature's portrait copy, at the position with the
    // portrait scale.
    uint32_t CreatePhotoBindEffect(uint32_t uEffectID, const std::shared_ptr<CBiology>& pCreature, float fx, float fy,
                                   float fz, float fDuration, float fScale);
    // As the portrait form, bound to the creature's own body.
    uint32_t CreateGrowBindEffect(uint32_t uEffectID, const std::shared_ptr<CBiology>& pCreature,
                                  platform::Vector3 vPos, float fDuration, float fScale);
    // A line from the caster to the target; 0 unless both are found.
    uint32_t CreateLineShapEffect(uint32_t uEffectID, uint64_t uCasterID, uint64_t uTargetID, float fDuration,
                                  float fScaleX, float fScaleY);

    // ---- the live effects ----
    // Registers an effect made elsewhere, unless its handle is registered or
    // was retired in this frame.
    bool AddEffect(uint32_t uHandle, const std::shared_ptr<EffectObject>& effect);
    // The same under the effect's own handle; the handle, or 0 when refused.
    uint32_t AddEffect(const std::shared_ptr<EffectObject>& effect);
    // The effect, or none (also for handle 0).
    std::shared_ptr<EffectObject> GetEffect(uint32_t uHandle) const;
    void SetEffectVisible(uint32_t uHandle, bool bVisible);
    // Retires the effect: its sounds stop and its entity is switched off now;
    // it is deleted in the after-update tick.
    void DeleteEffect(uint32_t uHandle);
    // bDelay: every effect is retired and deleted by the next after-update
    // tick; otherwise all are deleted at once.
    void DeleteAllEffect(bool bDelay);
    // The live effects counted by name in order of first appearance:
    // "a:2,b:1".
    std::string PrintEffects() const;
    int32_t Count() const { return m_mapEffect.Count(); }

    void InitModule() {}
    void UnInitModule() { DeleteAllEffect(false); }

    // Every frame, after the game main driver: the update tick ages and
    // retires, the after-update tick deletes.
    void SingletonUpdate(float fTime, float fDTime) override;
    void SingletonAfterUpdate(float fTime, float fDTime) override;

    // Handle -> what runs when that effect is deleted. A creature adds its
    // call-back when it binds an effect; the call-back removes itself.
    DictionaryView<uint32_t, EffectDestoryEvent> m_EffectDestoryEvent;

private:
    // The row of the id as the effect objects take it; none without a row.
    static std::shared_ptr<const EffectData> Row(uint32_t uEffectID);
    // Registers a made effect whose entity was asked for; 0 stays 0.
    uint32_t Register(uint32_t uHandle, const std::shared_ptr<EffectObject>& effect);
    // Deletes the entity, kept in the cache for reuse, and calls the
    // destroy call-back.
    void DeleteNow(uint32_t uHandle);

    DictionaryView<uint32_t, std::shared_ptr<EffectObject>> m_mapEffect;
    std::vector<uint32_t> m_listDelay;
    // Drops the table's share of an effect; while the update tick walks, the
    // share waits in m_dropped so that the walk never meets a deleted effect.
    void Drop(std::shared_ptr<EffectObject>&& effect);

    // The update tick walks the table itself, without taking shares (the
    // table keeps every effect; one leaving it during the walk is kept in
    // m_dropped until the walk ends). Before the walk's first change of the
    // table, the entries after the one whose turn it is are copied with
    // their handles into m_rest and the walk goes on there: the tick visits
    // the effects it began with, in table order, as a copy taken at its start
    // would. In most frames nothing changes the table and nothing is copied.
    void FreezeWalk();
    DictionaryView<uint32_t, std::shared_ptr<EffectObject>>::const_iterator m_walkAt;
    std::vector<std::pair<uint32_t, EffectObject*>> m_rest;
    std::vector<std::shared_ptr<EffectObject>> m_dropped;
    bool m_bWalking = false;
    bool m_bFrozen = false;
};

extern template class StaticInstance<GameEffectMgr>;

}  // namespace tolvane
