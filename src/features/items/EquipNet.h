#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

class CCharItem;
class MsgBase;

// The forge's request hub: making (99) and resolving (224) with their
// answers (1201, 1283), and the gem and set-equipment requests (100 to
// 102, 208, 209) whose answers (1202, 1203, 1261, 1262) are taken without
// effect. Make, resolve and the gem requests go one at a time under the
// common request lock; the two set-equipment requests neither wait for it
// nor take it.
class EquipNet : public StaticInstance<EquipNet> {
public:
    static EquipNet& Instance() { return GetInstance(); }

    // True when the request was queued; false while the lock is held (or
    // for nothing to send), when the caller's window must stay as it was.
    bool ReqMakeEquip(int32_t nNpcID, int32_t nNewEquipID, const std::array<int64_t, 2>& vSpeMaterial);
    bool ReqResolveEquip(const std::vector<int64_t>& lstSelEquip);
    void ReqCompoundGem(int32_t nDstGemID, int32_t nCount);
    // vGem fills the gem slots in order; more than five are not sent.
    void ReqInlayGem(int64_t lItemOnlyID, int64_t lHeroOnlyID, const std::vector<int32_t>& vGem);
    void ReqRemoveGem(int64_t lItemOnlyID, int64_t lHeroOnlyID, int32_t nIndex, bool bRemoveAll);
    void ReqSuitEquipLevelUp(int64_t lHeroOnlyID, int32_t ePartId, const CCharItem* pCharItem);
    // The item must be in the main bag (hero below 1) or worn by that hero.
    void ReqSuitEquipUpgrade(int64_t lHeroOnlyID, int64_t lItemOnlyID, const std::vector<int64_t>& lstItemEquipMat);

    // False only for no message.
    bool ProcessMsg(MsgBase* msg);
    void OnMsgAckMakeEquip(MsgBase& msg);
    void OnMsgAckResolveEquip(MsgBase& msg);
    static void InstallMsgHandlers();

    // A set-equipment level-up or upgrade was sent; nothing clears them.
    bool IsEuipLevelUp() const { return m_bEuipLevelUping; }
    void IsEuipLevelUp(bool bValue) { m_bEuipLevelUping = bValue; }
    bool IsEuipUpgrade() const { return m_bEquipUpgrade; }
    void IsEuipUpgrade(bool bValue) { m_bEquipUpgrade = bValue; }

private:
    bool m_bEuipLevelUping = false;
    bool m_bEquipUpgrade = false;
};

extern template class StaticInstance<EquipNet>;

}  // namespace tolvane
