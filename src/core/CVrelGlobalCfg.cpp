/*
 * Defines the process-wide switches, all off at the start, and registers the function that turns
 * them off again when the process state is reset.
 */
#include "core/CVrelGlobalCfg.h"

#include "platform/ProcessState.h"

namespace tolvane {

bool CVrelGlobalCfg::bUseNewNetwork = false;
bool CVrelGlobalCfg::bHeadoffInput = false;
bool CVrelGlobalCfg::bHeadoffUIKit = false;

void CVrelGlobalCfg::ResetToDefaults() {
    bUseNewNetwork = false;
    bHeadoffInput = false;
    bHeadoffUIKit = false;
}

namespace {
const bool kResetCVrelGlobalCfg = platform::RegisterProcessReset(&CVrelGlobalCfg::ResetToDefaults);
}  // namespace

}  // namespace tolvane
