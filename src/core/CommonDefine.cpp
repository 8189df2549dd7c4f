#include "core/CommonDefine.h"

namespace tolvane {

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

}  // namespace tolvane
