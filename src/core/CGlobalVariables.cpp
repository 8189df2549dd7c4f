/*
 * Gives the shared connection and fight-display values their starting state and registers one
 * function that restores them on a process reset.
 */
#include "core/CGlobalVariables.h"

#include "platform/ProcessState.h"

namespace tolvane {

bool CGlobalVariables::g_bConnectSuccFlag = false;
bool CGlobalVariables::g_bClickLogin = true;
bool CGlobalVariables::g_bLoginConnect = false;
bool CGlobalVariables::g_bSwitchGate = false;
bool CGlobalVariables::g_bConnectDis = true;
float CGlobalVariables::g_fFightTitleSize = 3.0f;
float CGlobalVariables::g_fDelayedShowEndFight = 1.0f;

// Repeats the initialisers above by hand, so a default changed in one place has to change in both.
void CGlobalVariables::ResetToDefaults() {
    g_bConnectSuccFlag = false;
    g_bClickLogin = true;
    g_bLoginConnect = false;
    g_bSwitchGate = false;
    g_bConnectDis = true;
    g_fFightTitleSize = 3.0f;
    g_fDelayedShowEndFight = 1.0f;
}

namespace {
const bool kResetCGlobalVariables = platform::RegisterProcessReset(&CGlobalVariables::ResetToDefaults);
}  // namespace

}  // namespace tolvane
