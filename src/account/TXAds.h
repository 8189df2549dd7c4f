#pragma once

#include "platform/Behaviour.h"

namespace tolvane {

// The scene component of the Tencent adverts; it has no behaviour of its own.
class TXAds : public platform::Behaviour {};

}  // namespace tolvane
