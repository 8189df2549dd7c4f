/*
 * Answers two questions about the main role: whether it is a minor's, and whether it already
 * exists on the server.
 */
#include "account/FCMData.h"

#include "account/LoginLogic.h"
#include "core/GlobleConfig.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

bool FCMData::CheckYoung() const {
    if (!m_bOpenFCM) return false;
    const CMainRole* role = GameMain::MainRole();
    // Without a role, or with any Young value except 1, no box is shown.
    if (!role || role->Young() != 1) return false;
    ShowWarmBox(eEnumType_Young14);
    return true;
}

bool FCMData::CheckOldPlayer() {
    if (GlobleConfig::IsDebugMoney()) return true;
    const CMainRole* role = GameMain::MainRole();
    return role && role->OnlyID() > 0;
}

template class StaticInstance<FCMData>;

}  // namespace tolvane
