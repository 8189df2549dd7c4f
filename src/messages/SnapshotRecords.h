#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/CustomSkillRecords.h"
#include "messages/GeniusFateRecords.h"
#include "messages/HeroRecords.h"
#include "messages/ItemRecords.h"
#include "messages/MiscRecords.h"
#include "messages/SkillSecretRecords.h"
#include "messages/SnapshotRoleRecords.h"
#include "messages/WireRecord.h"
#include "messages/WorldRecords.h"

// The character snapshot: the whole player character as the server sends it
// after login, as compressed JSON text in message 1002 (one SCharInfo) or in
// two halves in message 2120 (SCharInfo_First, then SCharInfo_Second). The
// client only receives it. This file holds the envelopes and the item, hero,
// fog-of-war and generated-map parts (the others: SnapshotRoleRecords.h) and
// the hand-over of a converted snapshot to the character data.

namespace tolvane {

// The item part: the four bags, the restore-item and search slots, custom
// skills, the skill-secret bag and the fate bag. A part received without a bag
// has an empty one (of pack type 0).
struct SItemDataInfo : WireRecord<SItemDataInfo> {
    S_Pack cItemBag;  // main bag
    S_Pack cShopBag;
    S_Pack cMarketBag;
    S_Pack cSpoilBag;                                       // warehouse
    std::array<int32_t, 2> lstTakeRestoreItem{};            // item ids; 0 an empty slot
    DictionaryView<int64_t, S_CustomSkill> mapCustomSkill;  // by only id
    std::array<int64_t, 5> lstSearchItem{};                 // item only ids; 0 an empty slot
    S_SkillSecretPack cSkillSecretBag;
    S_FatePack cFateBag;

    static constexpr auto Wire() {
        using S = SItemDataInfo;
        using namespace wire;
        return Fields(Record("1PK", &S::cItemBag), Record("2PK", &S::cShopBag), Record("3PK", &S::cMarketBag),
                      Record("4PK", &S::cSpoilBag), Numbers("5TM", &S::lstTakeRestoreItem),
                      Records("6CL", &S::mapCustomSkill)
                          .KeyedBy(&S_CustomSkill::lOnlyID)
                          .Append()
                          .OnRepeatedKey(RepeatedKey::KeepLast),
                      Numbers("7SM", &S::lstSearchItem), Record("8SG", &S::cSkillSecretBag),
                      Record("9FG", &S::cFateBag));
    }
};

// The hero part: every hero unit in the server's order, and the five
// wooden-stake slots (slots not sent stay empty, entries past the fifth are
// ignored).
struct SHeroDataInfo : WireRecord<SHeroDataInfo> {
    std::vector<S_Hero> lstHero;
    std::array<S_WSInfo, 5> m_vWsInfo{};

    static constexpr auto Wire() {
        using S = SHeroDataInfo;
        using namespace wire;
        return Fields(Records("1HO", &S::lstHero), Records("4WO", &S::m_vWsInfo));
    }
};

// The fog-of-war part: the exploration state of every explored map.
struct SWarOfFogDataInfo : WireRecord<SWarOfFogDataInfo> {
    DictionaryView<int32_t, S_MapInfo> dicMapData;  // by map id

    static constexpr auto Wire() {
        using S = SWarOfFogDataInfo;
        using namespace wire;
        return Fields(
            Records("1MA", &S::dicMapData).KeyedBy(&S_MapInfo::ustMapID).OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

// The generated-map part: the elements of the generated map and of the
// hidden map, each by tile index.
struct SAutoSceneDataInfo : WireRecord<SAutoSceneDataInfo> {
    DictionaryView<int32_t, S_SceneItemPoint> dicSceneItemPoint;
    DictionaryView<int32_t, S_SceneItemPoint> dicSceneHideMapItemPoint;

    static constexpr auto Wire() {
        using S = SAutoSceneDataInfo;
        using namespace wire;
        return Fields(Records("2ST", &S::dicSceneItemPoint)
                          .KeyedBy(&S_SceneItemPoint::m_iTileIndex)
                          .OnRepeatedKey(RepeatedKey::KeepLast),
                      Records("3ST", &S::dicSceneHideMapItemPoint)
                          .KeyedBy(&S_SceneItemPoint::m_iTileIndex)
                          .OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

// The whole snapshot (message 1002). The character data cannot do without
// the base, item, hero, other and fog-of-war parts: a snapshot lacking one
// fails to convert and is refused as a whole. The generated-map and master
// parts may be absent and then stay absent.
struct SCharInfo : WireRecord<SCharInfo> {
    std::optional<SBaseDataInfo> baseinfo;
    std::optional<SItemDataInfo> iteminfo;
    std::optional<SHeroDataInfo> heroinfo;
    std::optional<SOtherDataInfo> otherinfo;
    std::optional<SWarOfFogDataInfo> waroffoginfo;
    std::optional<SAutoSceneDataInfo> autoSceneinfo;
    std::optional<SMasterDataInfo> masterinfo;

    static constexpr auto Wire() {
        using S = SCharInfo;
        using namespace wire;
        return Fields(Record("1BO", &S::baseinfo).Required(), Record("2IO", &S::iteminfo).Required(),
                      Record("3HO", &S::heroinfo).Required(), Record("4OO", &S::otherinfo).Required(),
                      Record("5WO", &S::waroffoginfo).Required(), Record("6AO", &S::autoSceneinfo),
                      Record("7MO", &S::masterinfo));
    }
};

// The first half of a split snapshot (message 2120, nDataType 0). Every part
// is optional: an absent one converts to an empty part.
struct SCharInfo_First : WireRecord<SCharInfo_First> {
    std::optional<SBaseDataInfo> baseinfo;
    std::optional<SMasterDataInfo> masterinfo;
    std::optional<SOtherDataInfo> otherinfo;

    static constexpr auto Wire() {
        using S = SCharInfo_First;
        using namespace wire;
        return Fields(Record("1BO", &S::baseinfo).CreateWhenAbsent(), Record("2MO", &S::masterinfo).CreateWhenAbsent(),
                      Record("3OO", &S::otherinfo).CreateWhenAbsent());
    }
};

// The second half of a split snapshot (message 2120, nDataType 1). Every part
// is optional: an absent one converts to an empty part.
struct SCharInfo_Second : WireRecord<SCharInfo_Second> {
    std::optional<SItemDataInfo> iteminfo;
    std::optional<SHeroDataInfo> heroinfo;
    std::optional<SWarOfFogDataInfo> waroffoginfo;
    std::optional<SAutoSceneDataInfo> autoSceneinfo;

    static constexpr auto Wire() {
        using S = SCharInfo_Second;
        using namespace wire;
        return Fields(Record("1IO", &S::iteminfo).CreateWhenAbsent(), Record("2HO", &S::heroinfo).CreateWhenAbsent(),
                      Record("3WO", &S::waroffoginfo).CreateWhenAbsent(),
                      Record("4AO", &S::autoSceneinfo).CreateWhenAbsent());
    }
};

// ---- Handing a received snapshot to the character data ----

inline constexpr int32_t kCharInfoMsgCode = 1002;
inline constexpr int32_t kCharInfoPzMsgCode = 2120;

// Converts the uncompressed text of a whole snapshot and hands it to the
// character data. A text that is not a snapshot, breaks a rule of its records
// or lacks a part the character data needs is refused before anything is
// copied: it logs "Msg Decode Error,Type = 1002,Key = <path>,<reason>" (keys
// only, never a value: the snapshot holds the password) and answers false.
// A text kept with the JSON parser's padding in its spare capacity
// (StringHelper::KeepRoomAfter) is parsed where it lies, without a copy.
bool ApplyCharInfo(const std::string& text);

// The same for one half of a split snapshot: nDataType 0 the first half, 1
// the second; another type is logged and refused.
bool ApplyCharInfoPz(int32_t nDataType, const std::string& text);

extern template class WireRecord<SItemDataInfo>;
extern template class WireRecord<SHeroDataInfo>;
extern template class WireRecord<SWarOfFogDataInfo>;
extern template class WireRecord<SAutoSceneDataInfo>;
extern template class WireRecord<SCharInfo>;
extern template class WireRecord<SCharInfo_First>;
extern template class WireRecord<SCharInfo_Second>;

}  // namespace tolvane
