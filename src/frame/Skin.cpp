#include "frame/Skin.h"

#include "platform/ProcessState.h"

namespace tolvane {

bool Skin::bIgnoreSkin = false;

namespace {
const bool kReset = platform::RegisterProcessReset(&Skin::Reset);
}  // namespace

}  // namespace tolvane
