/*
 * Requests a display model, hangs it under a widget object and turns that widget on a drag. The
 * caller keeps the handle from RequestModel and calls HangUnder once its load callback runs.
 * TurnBy then rotates only the widget, and the model hanging under it turns along.
 */
#include "creatures/CPhotoModel.h"

#include <cmath>
#include <utility>

#include "platform/Quaternion.h"
#include "platform/SceneComponents.h"
#include "scene/EntityManager.h"

namespace tolvane::photo {

uint32_t RequestModel(eEntityType eType, int32_t nResID, const std::shared_ptr<void>& guard,
                      std::function<void()> onLoaded) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_eResType = eRT_Bone;
    info->m_bStatic = false;
    info->m_nResID = static_cast<uint32_t>(nResID);
    const uint32_t uHandle = EntityManager::CreateEntity(
        eType,
        [alive = std::weak_ptr<void>(guard), loaded = std::move(onLoaded)](Entity&, const std::any&) {
            // The callback holds the guard weakly, so a pending load does not lengthen its life,
            // and a load that ends after the guard has gone is ignored.
            if (alive.lock()) loaded();
        },
        info);
    return dynamic_cast<DynamicEntity*>(EntityManager::GetEntity(uHandle, false)) ? uHandle : 0;
}

void HangUnder(DynamicEntity& copy, platform::GameObject& partner, int32_t nLayer, platform::Vector3 vEuler,
               float fScale) {
    partner.SetActive(true);
    copy.SetLayer(nLayer);
    const auto& object = copy.GetObject();
    if (!object) return;
    if (auto* controller = object->GetComponent<platform::CharacterController>()) controller->enabled = false;
    DynamicEntity::PutUnder(object->transform(), partner.transform());
    object->transform().rotation = platform::Quaternion::Euler(vEuler);
    object->transform().localScale = {fScale, fScale, fScale};
}

void TurnBy(platform::Vector3& vCur, float fDeltaX, const std::shared_ptr<platform::GameObject>& partner) {
    // The angle may pass a full turn either way: at -350 a drag of 30 gives -380, which is kept as
    // -20.
    vCur.y = std::fmod(vCur.y - fDeltaX, 360.0f);
    if (partner) partner->transform().rotation = platform::Quaternion::Euler(vCur);
}

float DefaultAngleX(const std::shared_ptr<platform::GameObject>& partner) {
    return partner ? partner->transform().rotation.eulerAngles().x : 0.0f;
}

}  // namespace tolvane::photo
