#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CPhotoModel.h"
#include "creatures/CPlayer.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

struct CHeroPair;

// A hero unit of the hero table shown in a window (hero windows, line-up,
// gym stakes, tournament, role creation), hanging under the widget object
// the window hands over. Kept and updated every frame by the hero photo
// manager; its model is both the display copy and the body.
class CPhotoPlayer : public CPlayer {
public:
    // Without a widget object nothing is set and no model is asked for.
    CPhotoPlayer(int32_t nHeroID, const std::shared_ptr<platform::GameObject>& obj,
                 const std::shared_ptr<platform::GameObject>& EffObj, int64_t lHeroOnlyID, bool bSitState,
                 bool bChangeLayer, bool bFightState);

    void Destroy() override { CBiology::Destroy(); }
    bool IsNative() const override { return true; }
    // Keeps the hero row and asks for its model; false without a row or
    // model id, true without a new request when a model is there.
    bool InitConfigureAndChangeModel() override;
    // With the special-weapon switch on the weapon effect goes first.
    void DestoryPhotoObject(int32_t nStage) override;
    // Keeps the model's loop animation going; no creature update.
    void Update(float fTime, float fElsp) override;
    void OnCopyLoaded();
    // Alive exactly as long as the model: the load callback checks it.
    std::shared_ptr<void> m_pLoadGuard = photo::MakeGuard();

    // ---- Turning (ignored while seated) ----
    void ChangeEulerAngles(float fDeltaX, float fDeltaY);
    void ClearModelAngles();
    void ChangeParentEulerAngles(platform::Vector3 vecAngles);
    // Moves the model under another widget object (nPos is not used).
    void ChangeParentObj(const std::shared_ptr<platform::GameObject>& obj, int32_t nPos);

    // ---- Special weapon ----
    // Replaces the weapon effect: shown at the effect object while the
    // roster hero unit wears a special weapon with an effect.
    void UpdateSpeWeaponEffect();
    void DeleteSpeWeaponEffect();
    void PlayAnim();

    int32_t HeroID() const { return m_nHeroID; }
    int32_t HeroResID() const { return m_nResID; }
    std::shared_ptr<platform::GameObject> ParterObj() const { return parterObj.lock(); }
    int64_t HeroOnlyID() const { return m_lHeroOnlyID; }
    uint32_t EffectOnlyID() const { return m_uEffectOnlyID; }
    int32_t WineHouseHeroPos() const { return m_nWineHouseHeroPos; }
    bool IsAttackState() const { return m_bAttackState; }

    int32_t m_nHeroID = 0;
    int32_t m_nResID = 0;
    // The window's objects; the window owns them.
    std::weak_ptr<platform::GameObject> parterObj;
    std::weak_ptr<platform::GameObject> parterEffObj;
    platform::Vector3 m_vecCurEulerAngles{};
    std::shared_ptr<const CHeroPair> m_pHeroPair;
    int64_t m_lHeroOnlyID = 0;
    uint32_t m_uEffectOnlyID = 0;
    bool m_bSitState = false;
    bool m_bChangeLayer = false;
    int32_t m_nWineHouseHeroPos = -1;
    bool m_bAttackState = false;

    // The layer of a hero model that does not take its widget's.
    static constexpr int32_t kPhotoLayer = 21;
};

}  // namespace tolvane
