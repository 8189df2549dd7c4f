#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "player/CMainRole.h"

namespace tolvane {

bool CMainRole::IsTaskNpcShowByID(int32_t nPointID) const {
    const MasterDataInfo* master = GetCharInfo().m_masterinfo;
    return !master || master->IsShowTaskNpc(nPointID);
}

}  // namespace tolvane
