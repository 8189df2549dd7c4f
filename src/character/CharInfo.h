#pragma once

#include <cstdint>
#include <memory>

#include "core/DataBlockFile.h"
#include "messages/SnapshotRecords.h"

namespace tolvane {

class AutoSceneDataInfo;
class BaseDataInfo;
class HeroDataInfo;
class ItemDataInfo;
class MasterDataInfo;
class OtherDataInfo;
class WarOfFogDataInfo;

// The player's character data: a block file (kind 0, no name, file version
// 2, 19 slots) of eight typed, versioned blocks: base 9, item 10, hero 11,
// other 12, fog of war 13, charitem 16, generated maps 17 and master 18.
// Only base, other, fog of war and generated maps carry a body; the others
// are written as a bare header. The local save stores it; the server's
// snapshot fills it after login, keeping what only the client holds (guide
// steps, played cut scenes, fog images, generated-map layouts).
//
// The block factories must be registered (InitDataBlock) before one is made.
class CharInfo : public DataBlockFile {
public:
    static constexpr int32_t kFileType = 0;
    static constexpr int32_t kFileVersion = 2;
    static constexpr int32_t kSlotCount = 19;

    CharInfo();

    bool CheckType(int32_t iType) override { return iType == kFileType; }

    // Empties every block; the generated-map block also empties the table of
    // generated maps, which is shared by the whole process.
    void Clear();
    // Spreads the snapshot over the blocks.
    void SetServerCharData(const SCharInfo& data);

    // Registers the eight block factories with the factory registry, in the
    // order base, master, item, hero, other, fog of war, charitem, generated
    // maps; UnInitDataBlock drops them in the same order.
    static void InitDataBlock(DataBlockFactoryManager& manager);
    static void UnInitDataBlock(DataBlockFactoryManager& manager);

    static std::shared_ptr<DataBlock> CreateDataBlock_Base(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_Item(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_Hero(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_Other(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_WarOfFog(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_FightLV1(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_FightLV2(int32_t uExr1, int32_t uExr2);
    // The item instance block; a bare block of the slot's name until the item
    // instance class stands in for it.
    static std::shared_ptr<DataBlock> CreateDataBlock_CharItem(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_AutoScene(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateDataBlock_Master(int32_t uExr1, int32_t uExr2);

    // Null when the block's factory was missing.
    BaseDataInfo* m_baseinfo = nullptr;
    MasterDataInfo* m_masterinfo = nullptr;
    ItemDataInfo* m_iteminfo = nullptr;
    HeroDataInfo* m_heroinfo = nullptr;
    OtherDataInfo* m_otherinfo = nullptr;
    WarOfFogDataInfo* m_waroffoginfo = nullptr;
    AutoSceneDataInfo* m_autoSceneinfo = nullptr;
};

}  // namespace tolvane
