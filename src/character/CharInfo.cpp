/*
 * Builds the character's data file from separate data blocks, one per slot, and passes server data
 * and clearing on to them. InitDataBlock registers a factory for each slot in kRegistrations, and
 * UnInitDataBlock walks the same table to remove them. The constructor creates the blocks and
 * caches typed pointers to them, which Clear and SetServerCharData then use.
 */
#include "character/CharInfo.h"

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/ItemDataInfo.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DataBlockType.h"
#include "player/CCharItem.h"

namespace tolvane {

namespace {

// Gives each block its slot's name, its slot number and the shared factory manager, and returns it
// as the base type the factories deal in.
template <class Block>
std::shared_ptr<DataBlock> Make(int32_t slot) {
    return std::make_shared<Block>(strDBType::Name(slot), slot, &DataBlockFactoryManager::GetInstance());
}

// Holds a function that makes the CreateBlock rather than the CreateBlock itself, so the factory
// value is built only when InitDataBlock calls it.
struct Registration {
    int32_t slot;
    CreateBlock (*factory)();
};

// Wraps a static create function as a CreateBlock. F is a template argument, so the lambda
// captures nothing and each create function gets its own instantiation.
template <std::shared_ptr<DataBlock> (*F)(int32_t, int32_t)>
CreateBlock Factory() {
    return [](int32_t a, int32_t b) { return F(a, b); };
}

// The registration order the game has always used.
const Registration kRegistrations[] = {
    {eDB_Base, &Factory<&CharInfo::CreateDataBlock_Base>},
    {eDB_Master, &Factory<&CharInfo::CreateDataBlock_Master>},
    {eDB_Item, &Factory<&CharInfo::CreateDataBlock_Item>},
    {eDB_Hero, &Factory<&CharInfo::CreateDataBlock_Hero>},
    {eDB_Other, &Factory<&CharInfo::CreateDataBlock_Other>},
    {eDB_FogOfWar, &Factory<&CharInfo::CreateDataBlock_WarOfFog>},
    {eDB_CharItem, &Factory<&CharInfo::CreateDataBlock_CharItem>},
    {eDB_AutoScene, &Factory<&CharInfo::CreateDataBlock_AutoScene>},
};

}  // namespace

// The create functions ignore both arguments; the slot is fixed by the function itself, so each
// must be paired with its own slot in kRegistrations.
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_Base(int32_t, int32_t) { return Make<BaseDataInfo>(eDB_Base); }
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_Item(int32_t, int32_t) { return Make<ItemDataInfo>(eDB_Item); }
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_Hero(int32_t, int32_t) { return Make<HeroDataInfo>(eDB_Hero); }
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_Other(int32_t, int32_t) { return Make<OtherDataInfo>(eDB_Other); }
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_WarOfFog(int32_t, int32_t) {
    return Make<WarOfFogDataInfo>(eDB_FogOfWar);
}
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_FightLV1(int32_t, int32_t) {
    return Make<CFightingLV1>(eDB_FightLV1);
}
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_FightLV2(int32_t, int32_t) {
    return Make<CFightingLV2>(eDB_FightLV2);
}
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_CharItem(int32_t, int32_t) {
    return Make<CCharItem>(eDB_CharItem);
}
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_AutoScene(int32_t, int32_t) {
    return Make<AutoSceneDataInfo>(eDB_AutoScene);
}
std::shared_ptr<DataBlock> CharInfo::CreateDataBlock_Master(int32_t, int32_t) {
    return Make<MasterDataInfo>(eDB_Master);
}

void CharInfo::InitDataBlock(DataBlockFactoryManager& manager) {
    for (const Registration& r : kRegistrations) manager.RegEntityFactory(strDBType::Name(r.slot), r.slot, r.factory());
}

// Uses the same names and slots as InitDataBlock, so an entry added to the table is covered by
// both.
void CharInfo::UnInitDataBlock(DataBlockFactoryManager& manager) {
    for (const Registration& r : kRegistrations) manager.UnRegEntityFactory(strDBType::Name(r.slot), r.slot);
}

// Blocks are created before any pointer is looked up. A new block type needs an entry in
// kRegistrations and its slot in the list below, plus a cached pointer if Clear or
// SetServerCharData is to reach it; eDB_CharItem is created without one here.
CharInfo::CharInfo() : DataBlockFile(std::string(), kFileType, kSlotCount, &DataBlockFactoryManager::GetInstance()) {
    m_iFileVersion = kFileVersion;
    m_bRecoverFromOptimizedScene = false;
    for (int32_t slot :
         {eDB_Base, eDB_Master, eDB_Item, eDB_Hero, eDB_Other, eDB_FogOfWar, eDB_CharItem, eDB_AutoScene})
        CreateDataBlock(slot, 0, 0);
    // dynamic_cast gives null for a null block or one of another type, which is why the methods
    // below test each pointer before use.
    m_baseinfo = dynamic_cast<BaseDataInfo*>(GetDataBlock(eDB_Base));
    m_masterinfo = dynamic_cast<MasterDataInfo*>(GetDataBlock(eDB_Master));
    m_iteminfo = dynamic_cast<ItemDataInfo*>(GetDataBlock(eDB_Item));
    m_heroinfo = dynamic_cast<HeroDataInfo*>(GetDataBlock(eDB_Hero));
    m_otherinfo = dynamic_cast<OtherDataInfo*>(GetDataBlock(eDB_Other));
    m_waroffoginfo = dynamic_cast<WarOfFogDataInfo*>(GetDataBlock(eDB_FogOfWar));
    m_autoSceneinfo = dynamic_cast<AutoSceneDataInfo*>(GetDataBlock(eDB_AutoScene));
}

void CharInfo::Clear() {
    if (m_baseinfo) m_baseinfo->Clear();
    if (m_masterinfo) m_masterinfo->Clear();
    if (m_iteminfo) m_iteminfo->Clear();
    if (m_heroinfo) m_heroinfo->Clear();
    if (m_otherinfo) m_otherinfo->Clear();
    if (m_waroffoginfo) m_waroffoginfo->Clear();
    if (m_autoSceneinfo) m_autoSceneinfo->Clear();
}

// A part the server left out does not touch its block, which keeps its present data. The auto
// scene block is the exception: it is called every time and gets a null pointer when its part is
// missing.
void CharInfo::SetServerCharData(const SCharInfo& data) {
    if (m_baseinfo && data.baseinfo) m_baseinfo->SetServerData(&*data.baseinfo);
    if (m_masterinfo && data.masterinfo) m_masterinfo->SetServerData(&*data.masterinfo);
    if (m_iteminfo && data.iteminfo) m_iteminfo->SetServerData(&*data.iteminfo);
    if (m_heroinfo && data.heroinfo) m_heroinfo->SetServerData(&*data.heroinfo);
    if (m_otherinfo && data.otherinfo) m_otherinfo->SetServerData(&*data.otherinfo);
    if (m_waroffoginfo && data.waroffoginfo) m_waroffoginfo->SetServerData(&*data.waroffoginfo);
    if (m_autoSceneinfo) m_autoSceneinfo->SetServerData(data.autoSceneinfo ? &*data.autoSceneinfo : nullptr);
}

}  // namespace tolvane
