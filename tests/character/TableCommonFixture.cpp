#include "TableCommonFixture.h"

#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"

namespace tolvane::test {

void TableCommonFixture::SetUp() {
    platform::ResetProcessState();
    AllTableDefines::RegisteAllTables();
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    platform::SetRandomSource(m_random);
    m_role = std::make_shared<CMainRole>();
    GameMain::m_GameMainPlayer = m_role;
}

void TableCommonFixture::TearDown() {
    GameMain::m_GameMainPlayer.reset();
    platform::ResetProcessState();
}

std::shared_ptr<CMapInfo> TableCommonFixture::Fog(int32_t nMapID) {
    WarOfFogDataInfo* fog = m_role->GetCharInfo().m_waroffoginfo;
    if (auto found = fog->GetMapInfoPair(nMapID)) return found;
    auto record = std::make_shared<CMapInfo>();
    record->m_ustMapID = static_cast<uint16_t>(nMapID);
    fog->m_MapData.Set(nMapID, record);
    return record;
}

}  // namespace tolvane::test
