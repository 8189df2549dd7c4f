#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "character/BagRecords.h"
#include "character/CCustomSkillInfo.h"
#include "core/DataBlock.h"
#include "messages/SnapshotRecords.h"
#include "player/CPack.h"

namespace tolvane {

class CHero;
class CWSInfo;

// The item block of the character data: the role's bags, two restore slots,
// the player-made skills, five search slots, the skill-secret bag and the
// fate bag. Filled from the server snapshot alone; in the file it is a bare
// header. The main role's bag operations work on these very bags.
class ItemDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 1;

    ItemDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
        : DataBlock(std::move(strType), iType, creater) {
        m_uVersion = kCurVersion;
    }

    void UpdateVerion() { m_uVersion = kCurVersion; }

    // Moves the item into the slot, emptying the slot that held it.
    void AddRestoreItem(int32_t nItemID, int32_t nIndex);
    int32_t GetRestoreIndex(int32_t nItemID) const;
    void RemoveRestoreItemByID(int32_t nItemID);
    void RemoveRestoreItemByIndex(int32_t nIndex);
    bool IsRestoreItem(int32_t nItemID) const { return GetRestoreIndex(nItemID) >= 0; }
    // The first slot whose value is below 1, or -1.
    int32_t GetCanAddRestoreItemIndex() const;
    int32_t GetRestoreItem(int32_t nIndex) const;

    void AddSearchItem(int64_t lOnlyID, int32_t nIndex);
    int32_t GetSearchIndex(int64_t lOnlyID) const;
    void RemoveSearchItemByID(int64_t lOnlyID);
    void RemoveSearchItemByIndex(int32_t nIndex);
    bool IsSearchItem(int64_t lOnlyID) const { return GetSearchIndex(lOnlyID) >= 0; }
    int64_t GetSearchOnlyID(int32_t nIndex) const;

    void Clear();
    void SetServerData(const SItemDataInfo* data);
    // A bag in block form: the count, then each item as a "charitem" block
    // (header and body). An item's body is empty: its values always come
    // from the server.
    static bool WritePackData(StreamWrapper& stream, const CPack& pack);
    // False (logged) when the stream ends inside the count or a header.
    static bool ReadPackData(StreamWrapper& stream, CPack& pack);
    // Server data only: nothing is written or read.
    bool WriteBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }
    bool ReadBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }

    CPack m_cItemBag{ePackType::eType_Pack};
    CPack m_cShopBag{ePackType::eType_Shop};
    CPack m_cMarketBag{ePackType::eType_Market};
    CPack m_cSpoilBag{ePackType::eType_Spoil};  // warehouse
    std::array<int32_t, 2> m_lstTakeRestoreItem{};
    std::array<int64_t, 5> m_lstSearchItem{};

    // ---- the player-made skills ----
    // Adds the skill the record describes; a skill already held under that
    // only-id is kept as it is (still true). False without a record.
    bool AddCustomSkill(const S_CustomSkill* data);
    // Never null: the custom-skill manager shares this very map.
    std::shared_ptr<CustomSkillMap> m_mapCustomSkill = std::make_shared<CustomSkillMap>();

    // ---- the skill-secret (trick) bag and the fate bag ----
    CSkillSecretPack m_cSkillSecretBag;
    CFatePack m_cFateBag;
};

// The hero block of the character data: the hero units and the wooden-stake
// training slots. Filled from the server snapshot alone; in the file it is a
// bare header.
class HeroDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 1;

    HeroDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
        : DataBlock(std::move(strType), iType, creater) {
        m_uVersion = kCurVersion;
    }

    void UpdateVerion() { m_uVersion = kCurVersion; }

    // Empties the hero list; each training slot is made when missing and
    // cleared.
    void Clear();
    // The hero units in the server's order, each loaded from its record;
    // then each training slot the snapshot fills becomes a fresh stake.
    void SetServerData(const SHeroDataInfo* data);
    // Whether a training slot holds that hero unit; never for ids below 1.
    bool IsWsHero(int64_t lHeroOnlyID) const;
    bool WriteBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }
    bool ReadBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }

    // The hero units of the role; the hero roster indexes them.
    std::vector<std::shared_ptr<CHero>> m_lstHero;
    // The wooden-stake training slots; empty places until Clear fills them.
    std::array<std::shared_ptr<CWSInfo>, 5> m_vWsInfo{};
};

}  // namespace tolvane
