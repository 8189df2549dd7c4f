#pragma once

#include "platform/Vector3.h"

namespace tolvane::platform {

class GameObject;

// Trigger entry as objects move: the stand-in has no physics step of its
// own, so a mover's frame reports its new position. Every enabled trigger
// collider of the physics scene whose box holds the position, and did not
// hold the mover at its last report, hears it enter (once, until the mover
// has been outside it again); one that held it and no longer does hears it
// leave.
class TriggerContacts {
public:
    static void Update(GameObject& mover, Vector3 position);
    // Forgets who stands where.
    static void Reset();
};

}  // namespace tolvane::platform
