/*
 * Builds the world the table tests run in and hands out a map's live fog record, so a change made
 * through it reaches the role.
 */
#include "TableCommonFixture.h"

#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"

namespace tolvane::test {

void TableCommonFixture::SetUp() {
    ProcessStateTest::SetUp();
    RegisterWorldTables();
    // The role is made with the scripted draws in place.
    platform::SetRandomSource(m_random);
    role = HoldMainRole();
}

std::shared_ptr<CMapInfo> TableCommonFixture::Fog(int32_t nMapID) {
    WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo;
    if (auto found = fog->GetMapInfoPair(nMapID)) return found;
    auto record = std::make_shared<CMapInfo>();
    // Keeps the low 16 bits of the id; the key below keeps all 32.
    record->m_ustMapID = static_cast<uint16_t>(nMapID);
    fog->m_MapData.Set(nMapID, record);
    return record;
}

}  // namespace tolvane::test
