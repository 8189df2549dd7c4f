#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "scene/DynamicEntity.h"
#include "scene/EntityDefines.h"

namespace tolvane {

// What the four display models of the windows share: asking for the model,
// hanging it under the window's widget object and turning that object.
namespace photo {

// The display model a window shows: a dynamic bone resource. The handle of
// the requested entity, or 0 when the registry refused it. onLoaded runs when
// the model has loaded, only while the guard is alive: the models ask from
// their constructors, before any shared owner exists, so the guard (a member
// of the model) stands for the model's life.
uint32_t RequestModel(eEntityType eType, int32_t nResID, const std::shared_ptr<void>& guard,
                      std::function<void()> onLoaded);

// The life token a display model hands to RequestModel.
inline std::shared_ptr<void> MakeGuard() { return std::make_shared<char>(0); }

// Shows the widget object and hangs the loaded copy under it: layer, no
// character controller collision, zero local placement, then the given
// rotation and uniform scale.
void HangUnder(DynamicEntity& copy, platform::GameObject& partner, int32_t nLayer, platform::Vector3 vEuler,
               float fScale);

// A horizontal drag turns the model left: y = (y - dx) remainder 360, the
// remainder keeping the sign of the dividend (a drag of +30 at 10 gives -20,
// not 340). The partner object takes the new angles.
void TurnBy(platform::Vector3& vCur, float fDeltaX, const std::shared_ptr<platform::GameObject>& partner);

// The partner object's local x angle, as the window laid it out.
float DefaultAngleX(const std::shared_ptr<platform::GameObject>& partner);

}  // namespace photo
}  // namespace tolvane
