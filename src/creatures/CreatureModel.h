#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "resources/ResInfo.h"
#include "scene/EntityDefines.h"

namespace tolvane {

class CBiology;

// Asks the entity registry for a non-static model of a creature. A body's
// loaded notice reaches the creature's OnEntityLoaded while the creature
// still exists; a creature that has gone is not called. The handle, or 0
// when no entity was made.
uint32_t CreateCreatureBody(const std::shared_ptr<CBiology>& owner, eEntityType eType, ResType eResType,
                            uint32_t uResID, int32_t nLayer, std::any userObject = {});
// An effect entity (marker, placeholder) on a layer, without a loaded notice
// unless one is given.
uint32_t CreateCreatureEffect(uint32_t uResID, int32_t nLayer, EntityInitNotify notify = {});
// Marks the model as the creature's, so that a touch on it finds the
// creature: "LogicModelID" with the unique id as decimal text.
void MarkCreatureModel(const CBiology& owner);

}  // namespace tolvane
