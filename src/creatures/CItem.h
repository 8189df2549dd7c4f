#pragma once

#include <cstdint>
#include <string>

#include "creatures/CBiology.h"

namespace tolvane {

// The answer to whether the main role may pick an item up.
enum ePickItemResult : int32_t {
    PIR_Success = 0,
    PIR_Fail = 1,
};

// An item lying in the world: a drop, the item of a map point, a treasure
// box, a dig box or a boss drop box. It may belong to one owner, is
// protected from the automatic pick for a while after it was made, and is
// picked automatically when the main role comes close; the item manager
// runs its Update instead of the creature base's.
class CItem : public CBiology {
public:
    CItem(uint64_t uId, uint16_t uItemBaseID, uint16_t ustItemCnt, uint64_t owner_data, bool bSingleOwner,
          float protect_time, int32_t nQuality, int32_t nIntensifyLv)
        : CBiology(uId),
          m_uItemBaseID(uItemBaseID),
          m_ustItemCnt(ustItemCnt),
          m_owner_data(owner_data),
          m_bSingleOwner(bSingleOwner),
          m_protect_time(protect_time),
          m_nQuality(nQuality),
          m_nIntensifyLv(nIntensifyLv) {
        m_classId = tEntity_Class_Item;
        m_childId = tEntity_Class_Item;
    }

    // A single-owner item is the picker's when the low 32 bits of its owner
    // data, read as a signed number, equal the picker's database id.
    ePickItemResult IsCanPick(int64_t lPickerDBid) const {
        if (!m_bSingleOwner) return PIR_Success;
        const auto nOwner = static_cast<int32_t>(static_cast<uint32_t>(m_owner_data));
        return nOwner == lPickerDBid ? PIR_Success : PIR_Fail;
    }
    // The same for the main role; a single-owner item is nobody's without one.
    ePickItemResult IsCanPick() const;

    float GetPickCooolTime() const { return m_protect_time; }
    std::string GetBelongName() const { return {}; }
    uint16_t GetCount() const { return m_ustItemCnt; }
    uint16_t GetBaseID() const { return m_uItemBaseID; }
    uint64_t GetMasterID() const { return m_owner_data; }
    void ItemBaseID(uint16_t v) { m_uItemBaseID = v; }
    void ItemCnt(uint16_t v) { m_ustItemCnt = v; }
    bool FristEnterScene() const { return m_bFristEnterScene; }
    void FristEnterScene(bool b) { m_bFristEnterScene = b; }
    bool IsBoxItem() const { return m_bBox; }
    bool IsOldMapPoint() const { return m_bOldMapPoint; }
    bool IsBossDropBoxItem() const { return m_bBossDropBox; }
    bool IsTreasureDigBox() const { return m_bTreasureDigBox; }
    // The map point the item stands on: an item of an old map point carries
    // it in the low 32 bits of its unique id.
    int32_t PointIndex() const {
        return m_bOldMapPoint ? static_cast<int32_t>(static_cast<uint32_t>(m_uId)) : m_nPointIndex;
    }

    // Once an automatic pick was sent, the next one waits until the main
    // role has walked out of the pick range; the first check after a pick
    // of a boss drop point uses radius 1.
    void CheckInValid();

    // Gives the display, the body, the placeholder and the target marker
    // back. The creature base's teardown is not run: the item's state is
    // kept, not cleared.
    void Destroy() override;
    int32_t GetLevel() override { return 0; }
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override;
    bool IsDied() const override { return false; }
    int32_t GetHp() override { return 0; }
    int32_t GetMaxHp() override { return 3; }
    int32_t GetMp() override { return 0; }
    int32_t GetMaxMp() override { return 0; }
    void SetName(const std::string& /*strName*/) override {}
    void SetHide(bool bNeedHide, bool bNative) override;
    // Plays the born animation on the first step after the model has
    // loaded, when asked; else stands.
    void AutoExecuteAI(StateID eFromId, float fTime, float fDTime) override;
    void Update(float fTime, float fElsp) override;
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}
    void OnMsgEnterMySight() override;
    // The item leaves the item registry.
    void OnMsgExitMySight() override;

    uint16_t m_uItemBaseID = 0;
    uint16_t m_ustItemCnt = 0;
    // The low 32 bits are the owner's database id.
    uint64_t m_owner_data = 0;
    bool m_bSingleOwner = true;
    // Seconds left before the automatic pick may take it.
    float m_protect_time = 0.0f;
    // An automatic pick was sent and not yet reset.
    bool m_bSend = false;
    bool m_bFristEnterScene = false;
    int32_t m_nQuality = 1;
    int32_t m_nIntensifyLv = 1;
    bool m_bCanShowName = false;
    // The map point the item stands on. A drop made in a fight stands on
    // none (0), and its pick still has to reach the server, which the
    // request does only for a point of 0 or more.
    int32_t m_nPointIndex = 0;
    bool m_bBox = false;
    bool m_bOldMapPoint = false;
    bool m_bFirstPick = true;
    bool m_bBossDropBox = false;
    bool m_bTreasureDigBox = false;
};

}  // namespace tolvane
