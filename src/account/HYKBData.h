#pragma once

#include "platform/Behaviour.h"

namespace tolvane {

// A scene component of a second store's login; it has no behaviour.
class HYKBData : public platform::Behaviour {};

}  // namespace tolvane
