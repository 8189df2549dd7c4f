#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/ItemRecords.h"
#include "messages/WireRecord.h"

// The leaderboards: rows of the sect, level, cultivation, layered-trial,
// tower and treasure-house rankings, and the leader's profile with the hero
// unit and its equipment. The client only receives them.

namespace tolvane {

// One row of the sect ranking.
struct STop_Sect : WireRecord<STop_Sect> {
    int32_t nRanking = 0;
    int32_t nSectIndex = 0;
    std::string szFirstPlayerName;  // the sect's best player
    int32_t nSectStrength = 0;
    int32_t nSectPeople = 0;  // number of members

    static constexpr auto Wire() {
        using S = STop_Sect;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2SX", &S::nSectIndex), Text("3FE", &S::szFirstPlayerName),
                      Text("4SH", &S::nSectStrength), Text("5SE", &S::nSectPeople));
    }
};

// One row of the level ranking.
struct STop_Level : WireRecord<STop_Level> {
    int32_t nRanking = 0;
    int64_t nAccountID = 0;
    std::string szPlayerName;
    int32_t nLev = 0;
    int32_t nSectIndex = 0;

    static constexpr auto Wire() {
        using S = STop_Level;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2AD", &S::nAccountID), Text("3PE", &S::szPlayerName),
                      Text("4LV", &S::nLev), Text("5SX", &S::nSectIndex));
    }
};

// One row of a value ranking (cultivation; the sect ranking answer carries
// its rows in this form too).
struct STop_XiuWei : WireRecord<STop_XiuWei> {
    int32_t nRanking = 0;
    int64_t nAccountID = 0;
    std::string szPlayerName;
    int32_t nValue = 0;  // the ranked value

    static constexpr auto Wire() {
        using S = STop_XiuWei;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2AD", &S::nAccountID), Text("3PE", &S::szPlayerName),
                      Text("4VE", &S::nValue));
    }
};

// One row of the layered-trial ranking.
struct STop_WuLiang : WireRecord<STop_WuLiang> {
    int32_t nRanking = 0;
    int64_t nAccountID = 0;
    std::string szPlayerName;
    int32_t nLev = 0;
    int32_t nLayer = 0;  // highest layer reached

    static constexpr auto Wire() {
        using S = STop_WuLiang;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2AD", &S::nAccountID), Text("3PE", &S::szPlayerName),
                      Text("4LV", &S::nLev), Text("5LR", &S::nLayer));
    }
};

// One row of the tower ranking; the same form as the layered trial's.
struct STop_PaTa : WireRecord<STop_PaTa> {
    int32_t nRanking = 0;
    int64_t nAccountID = 0;
    std::string szPlayerName;
    int32_t nLev = 0;
    int32_t nLayer = 0;  // highest layer reached

    static constexpr auto Wire() {
        using S = STop_PaTa;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2AD", &S::nAccountID), Text("3PE", &S::szPlayerName),
                      Text("4LV", &S::nLev), Text("5LR", &S::nLayer));
    }
};

// One row of the treasure-house ranking. No message carries it yet.
struct STop_THouse : WireRecord<STop_THouse> {
    int32_t nRanking = 0;
    int64_t nAccountID = 0;
    int64_t nDBID = 0;  // character id
    std::string szPlayerName;
    int32_t nLev = 0;
    int64_t nScore = 0;

    static constexpr auto Wire() {
        using S = STop_THouse;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2AD", &S::nAccountID), Text("3DD", &S::nDBID),
                      Text("4PE", &S::szPlayerName), Text("5LV", &S::nLev), Text("6SE", &S::nScore));
    }
};

// One equipment item of a ranking profile: at most 2 base, 5 random and 2
// special properties and 5 sockets; each reading replaces what the lists held.
struct STopEquip : WireRecord<STopEquip> {
    static constexpr std::size_t kMaxBasePro = 2;
    static constexpr std::size_t kMaxRandPro = 5;
    static constexpr std::size_t kMaxHole = 5;
    static constexpr std::size_t kMaxSpePro = 2;

    uint16_t ustItemID = 0;
    uint16_t nQuality = 0;
    uint16_t nQiangHuaLevel = 0;  // intensify level
    std::vector<S_ItemProperty> lstBasePro;
    std::vector<S_ItemProperty> lstRandPro;
    std::vector<int32_t> lstHole;  // socket contents
    std::vector<S_ItemProperty> lstSpePro;

    static constexpr auto Wire() {
        using S = STopEquip;
        using namespace wire;
        return Fields(Text("1ID", &S::ustItemID), Text("2QY", &S::nQuality), Text("3QL", &S::nQiangHuaLevel),
                      Records("4BO", &S::lstBasePro).Cap(kMaxBasePro), Records("5RO", &S::lstRandPro).Cap(kMaxRandPro),
                      Numbers("6HE", &S::lstHole).Cap(kMaxHole), Records("7SO", &S::lstSpePro).Cap(kMaxSpePro));
    }
};

// The leader's profile shown with a ranking. Its account id is 32-bit (a
// larger one reads as 0), unlike the rows'. Only the first 6 equipment
// entries are converted; later ones stay as empty entries.
struct STopCharData : WireRecord<STopCharData> {
    static constexpr std::size_t kConvertedEquip = 6;

    int32_t nAccountID = 0;
    std::string szCharName;
    int32_t nLevel = 0;
    int32_t nHeroID = 0;  // config id of the shown hero unit
    int32_t nZiZhi = 0;   // its aptitude
    int32_t nStar = 0;    // its stars
    std::vector<STopEquip> vecEquip;

    static constexpr auto Wire() {
        using S = STopCharData;
        using namespace wire;
        return Fields(Text("1AD", &S::nAccountID), Text("2CE", &S::szCharName), Text("3LL", &S::nLevel),
                      Text("4HD", &S::nHeroID), Text("5ZI", &S::nZiZhi), Text("6SR", &S::nStar),
                      Records("7EP", &S::vecEquip).ConvertFirst(kConvertedEquip));
    }
};

// A sect row together with its best player's profile. No message carries it yet.
struct STop_SectData_Msg : WireRecord<STop_SectData_Msg> {
    std::optional<STop_Sect> sData;
    std::optional<STopCharData> sFirstData;

    static constexpr auto Wire() {
        using S = STop_SectData_Msg;
        using namespace wire;
        return Fields(Record("1RG", &S::sData), Record("2AD", &S::sFirstData));
    }
};

extern template class WireRecord<STop_Sect>;
extern template class WireRecord<STop_Level>;
extern template class WireRecord<STop_XiuWei>;
extern template class WireRecord<STop_WuLiang>;
extern template class WireRecord<STop_PaTa>;
extern template class WireRecord<STop_THouse>;
extern template class WireRecord<STopEquip>;
extern template class WireRecord<STopCharData>;
extern template class WireRecord<STop_SectData_Msg>;

}  // namespace tolvane
