#include "frame/GameMain.h"

#include "core/GlobleConfig.h"

namespace tolvane {

void GameMain::SetChangeLandInfo(const stChangeLandInfo& info) {
    m_stChangeLandInfo = info;
    GlobleConfig::SetLoadRawResource(info.m_bLoadRawResource);
    GlobleConfig::SetLoadResourceFromLocalBundle(info.m_bLoadLocalBundle);
    GlobleConfig::SetPlatformLoadPath(info.m_strPlatformLoadPath);
    GlobleConfig::SetDebugMoney(info.m_bDebugMoney);
}

}  // namespace tolvane
