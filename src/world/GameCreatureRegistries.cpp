#include "world/GameItemMgr.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {

namespace {
template <class T>
std::shared_ptr<T> Lookup(const DictionaryView<uint64_t, std::shared_ptr<T>>& table, uint64_t uId) {
    const std::shared_ptr<T>* found = table.Find(uId);
    return found ? *found : nullptr;
}
}  // namespace

std::shared_ptr<CMonster> GameMonsterMgr::Create(tEntity_Class eTypeID, tEntity_Class eChildType, uint64_t uId,
                                                 bool bInBattle) {
    (void)eTypeID;
    if (auto existing = Lookup(m_dicMonster, uId)) return existing;
    auto monster = std::make_shared<CMonster>(eChildType, uId, bInBattle);
    m_dicMonster.Set(uId, monster);
    return monster;
}

std::shared_ptr<CMonster> GameMonsterMgr::Get(uint64_t uId) const { return Lookup(m_dicMonster, uId); }

bool GameMonsterMgr::AddMapPointMonster(const std::shared_ptr<CMonster>& pMonster, int32_t nPointID) {
    if (!pMonster || m_dicMapPoint.ContainsKey(nPointID)) return false;
    m_dicMapPoint.Set(nPointID, pMonster->GetUId());
    return true;
}

std::shared_ptr<CMonster> GameMonsterMgr::FindMapPointMonster(int32_t nPointID) const {
    const uint64_t* uId = m_dicMapPoint.Find(nPointID);
    return uId ? Get(*uId) : nullptr;
}

std::shared_ptr<CNpc> GameNpcMgr::Create(uint64_t uId, bool bIsArea, int32_t nFateType) {
    if (auto existing = Lookup(m_dicNpc, uId)) return existing;
    auto npc = std::make_shared<CNpc>(uId, bIsArea, nFateType);
    m_dicNpc.Set(uId, npc);
    return npc;
}

std::shared_ptr<CNpc> GameNpcMgr::Get(uint64_t uId) const { return Lookup(m_dicNpc, uId); }

bool GameNpcMgr::AddMapPointNpc(const std::shared_ptr<CNpc>& pNpc, int32_t nPointID) {
    if (!pNpc || m_dicMapPoint.ContainsKey(nPointID)) return false;
    m_dicMapPoint.Set(nPointID, pNpc->GetUId());
    return true;
}

std::shared_ptr<CNpc> GameNpcMgr::FindMapPointNpc(int32_t nPointID) const {
    const uint64_t* uId = m_dicMapPoint.Find(nPointID);
    return uId ? Get(*uId) : nullptr;
}

std::shared_ptr<CItem> GameItemMgr::Create(uint64_t uId, uint16_t uItemID, uint16_t ustCount, uint64_t owner,
                                           bool bSingleOwner, float fProtectTime, int32_t nQuality,
                                           int32_t nStrengthen) {
    if (auto existing = Lookup(m_dicItem, uId)) return existing;
    auto item =
        std::make_shared<CItem>(uId, uItemID, ustCount, owner, bSingleOwner, fProtectTime, nQuality, nStrengthen);
    m_dicItem.Set(uId, item);
    return item;
}

std::shared_ptr<CItem> GameItemMgr::Get(uint64_t uId) const { return Lookup(m_dicItem, uId); }

}  // namespace tolvane
