/*
 * Defines the static identifiers and mode switches and hosts the singleton's one explicit
 * instantiation, which the header declares extern. A process reset also drops the instance, so the
 * old-name setting, which lives there, starts again as off.
 */
#include "core/CommonDefine.h"

#include "platform/ProcessState.h"

namespace tolvane {

std::string CommonDefine::m_strIDFA;
std::string CommonDefine::m_strBundleID;
std::string CommonDefine::m_strAPPID;
bool CommonDefine::m_bComCore = false;
bool CommonDefine::m_bComCore1 = false;
bool CommonDefine::m_bComCoreEx = false;
bool CommonDefine::m_bTestServer = false;

void CommonDefine::ResetToDefaults() {
    m_strIDFA.clear();
    m_strBundleID.clear();
    m_strAPPID.clear();
    m_bComCore = false;
    m_bComCore1 = false;
    m_bComCoreEx = false;
    m_bTestServer = false;
    ResetInstance();
}

namespace {
const bool kResetCommonDefine = platform::RegisterProcessReset(&CommonDefine::ResetToDefaults);
}  // namespace

template class StaticInstance<CommonDefine>;

}  // namespace tolvane
