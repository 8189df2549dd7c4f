#include "account/FCMData.h"

#include "platform/ProcessState.h"

namespace tolvane {

bool FCMData::m_bOpenFCM = false;

namespace {
const bool kReset = platform::RegisterProcessReset(&FCMData::Reset);
}  // namespace

}  // namespace tolvane
