#include "character/LogicCommonNet.h"

#include "character/LogicCommon.h"

namespace tolvane {

void LogicCommonNet::GameError(bool bReLogin) {
    (void)bReLogin;
    LogicCommon::m_bNotGame = true;
}

}  // namespace tolvane
