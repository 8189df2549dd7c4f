#pragma once

#include "platform/TextIndex.h"

namespace tolvane {

using platform::TextIndex;

}  // namespace tolvane
