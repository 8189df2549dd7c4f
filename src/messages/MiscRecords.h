#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "messages/LocalData.h"
#include "messages/SReward.h"
#include "messages/WireRecord.h"

// Small records of several features: tournament members, the treasure house,
// training at the wooden stake, boss boxes on the map (sent both ways), the
// main role's timed statuses, the server's switches, lucky draws and a keyed
// value.

namespace tolvane {

// One member of a tournament team or challenge list; also 50 bytes in binary form.
struct STournMemberInfo : WireRecord<STournMemberInfo> {
    int64_t nDBID = 0;  // character id
    int16_t nLevel = 0;
    int16_t nCurWinning = 0;  // current winning streak
    int32_t nSumPrestige = 0;
    uint8_t byCamp = 0;  // side
    std::string szCharName;

    static constexpr auto Wire() {
        using S = STournMemberInfo;
        using namespace wire;
        return Fields(Text("1DD", &S::nDBID), Text("2LL", &S::nLevel), Text("3CG", &S::nCurWinning),
                      Text("4SE", &S::nSumPrestige), Text("5CP", &S::byCamp), Text("6CE", &S::szCharName));
    }
    static constexpr auto Binary() {
        using S = STournMemberInfo;
        using namespace wire::bin;
        return Layout(Field(&S::nDBID), Field(&S::nLevel), Field(&S::nCurWinning), Field(&S::nSumPrestige),
                      Field(&S::byCamp), Text<33>(&S::szCharName));
    }
};
static_assert(wire::BinarySize<STournMemberInfo>() == 50);

// The player's treasure-house state. The bag travels as item id and count
// pairs, at most 80.
struct S_TreasureHouseData : WireRecord<S_TreasureHouseData> {
    static constexpr std::size_t kBoxKinds = 8;
    static constexpr std::size_t kBagSize = 80;

    bool bDoneFreeDig = false;      // the free dig is used up
    int32_t nSpeItemCnt = 0;        // count of special items
    int64_t lEpicycleOverTime = 0;  // end of the current cycle
    int64_t lMatchOverTime = 0;
    int64_t nScore = 0;
    int32_t nBoxScore = 0;
    std::array<int32_t, kBoxKinds> vBoxCount{};
    std::array<SReward, kBagSize> vTHouseBag{};

    static constexpr auto Wire() {
        using S = S_TreasureHouseData;
        using namespace wire;
        return Fields(Text("1DG", &S::bDoneFreeDig), Text("2ST", &S::nSpeItemCnt), Text("3EE", &S::lEpicycleOverTime),
                      Text("4ME", &S::lMatchOverTime), Text("5SE", &S::nScore), Text("6BE", &S::nBoxScore),
                      Numbers("7BT", &S::vBoxCount),
                      NumberPairs("8TG", &S::vTHouseBag).Into(&SReward::nItemID, &SReward::nItemCnt));
    }
};

// One hero unit's training at the wooden stake. The bag travels as 50 item
// id and count pairs.
struct S_WSInfo : WireRecord<S_WSInfo> {
    static constexpr std::size_t kBagSize = 50;

    int16_t nLevel = 0;  // stake level
    int64_t n64HeroOnlyID = 0;
    int64_t nStartTime = 0;
    int64_t nTeachTime = 0;
    int32_t nGetExp = 0;
    std::array<SReward, kBagSize> vWsBag{};  // items gained at the stake
    int32_t nCalcExpCount = 0;               // experience settlements counted
    int32_t nCalcTrickCount = 0;             // trick settlements counted
    int32_t nCalcTeachCount = 0;             // teaching settlements counted
    bool bWaitTeach = false;
    int64_t nLastCalcTime = 0;  // time of the last settlement

    // From the hero unit's local training record (the same field names; its
    // bag entries answer GetItemID and GetItemCnt, an empty entry gives
    // zeros). Nothing for none.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nLevel = local->nLevel;
        n64HeroOnlyID = local->n64HeroOnlyID;
        nStartTime = local->nStartTime;
        nTeachTime = local->nTeachTime;
        nGetExp = local->nGetExp;
        const std::size_t count = std::min<std::size_t>(kBagSize, std::size(local->vWsBag));
        for (std::size_t i = 0; i < count; ++i) {
            const auto* reward = wire::LocalEntry(local->vWsBag[i]);
            vWsBag[i] = SReward{};
            if (!reward) continue;
            vWsBag[i].nItemID = reward->GetItemID();
            vWsBag[i].nItemCnt = reward->GetItemCnt();
        }
        nCalcExpCount = local->nCalcExpCount;
        nCalcTrickCount = local->nCalcTrickCount;
        nCalcTeachCount = local->nCalcTeachCount;
        bWaitTeach = local->bWaitTeach;
        nLastCalcTime = local->nLastCalcTime;
    }

    static constexpr auto Wire() {
        using S = S_WSInfo;
        using namespace wire;
        return Fields(Text("1LL", &S::nLevel), Text("2HD", &S::n64HeroOnlyID), Text("3SE", &S::nStartTime),
                      Text("4TE", &S::nTeachTime), Text("5GP", &S::nGetExp),
                      NumberPairs("6WG", &S::vWsBag).Into(&SReward::nItemID, &SReward::nItemCnt),
                      Text("7CT", &S::nCalcExpCount), Text("8CT", &S::nCalcTrickCount),
                      Text("9CT", &S::nCalcTeachCount), Text("10WH", &S::bWaitTeach), Text("11LE", &S::nLastCalcTime));
    }
};

// A boss treasure box on the map; received and sent.
struct SBossBoxPoint : WireRecord<SBossBoxPoint> {
    int32_t nTileIndex = 0;
    float fPosX = 0;
    float fPosY = 0;
    float fPosZ = 0;
    int32_t nID = 0;       // box id
    int32_t nPointID = 0;  // map point id
    int32_t nItemCnt = 0;  // items in the box

    static constexpr auto Wire() {
        using S = SBossBoxPoint;
        using namespace wire;
        return Fields(Text("1TX", &S::nTileIndex), Text("2PX", &S::fPosX), Text("3PY", &S::fPosY),
                      Text("4PZ", &S::fPosZ), Text("5ID", &S::nID), Text("6PD", &S::nPointID),
                      Text("7IT", &S::nItemCnt));
    }
};

// One timed status of the main role.
struct CMRStatusInfo : WireRecord<CMRStatusInfo> {
    int32_t nStatusID = 0;
    int32_t nActualTime = 0;  // duration
    int64_t dwRealStartTime = 0;
    int32_t nCount = 0;        // stack count
    bool m_bNeedSave = false;  // the status must be saved
    float fRunRealTime = 0;    // time run so far

    static constexpr auto Wire() {
        using S = CMRStatusInfo;
        using namespace wire;
        return Fields(Text("1SD", &S::nStatusID), Text("2AE", &S::nActualTime), Text("3RE", &S::dwRealStartTime),
                      Text("4CT", &S::nCount));
    }
};

// One server switch: its number, its data text and a version.
struct ControlEX : WireRecord<ControlEX> {
    int32_t m_nIndex = 0;
    std::string m_szPerate;
    int32_t m_nVersion = 0;

    static constexpr auto Wire() {
        using S = ControlEX;
        using namespace wire;
        return Fields(Text("1IX", &S::m_nIndex), Text("2PE", &S::m_szPerate), Text("3VN", &S::m_nVersion));
    }

    // The binary form (no message carries it): int32 m_nIndex, then a text of
    // `textLength` bytes, a length the caller knows, into m_szPerate. False
    // when the bytes run out: a length beyond them fails the read and nothing
    // is taken; a length below 1 reads the empty text. m_nVersion stays.
    bool Init(NativeCursor& p, int32_t textLength);
};

// A lucky-draw entry; 76 bytes in binary form.
struct CLuckyDraw : WireRecord<CLuckyDraw> {
    std::string m_szDeviceID;
    int32_t m_nIndexID = 0;  // draw index
    int32_t m_nMoney = 0;
    int32_t m_nItemID = 0;

    static constexpr auto Wire() {
        using S = CLuckyDraw;
        using namespace wire;
        return Fields(Text("1DD", &S::m_szDeviceID), Text("2ID", &S::m_nIndexID), Text("3MY", &S::m_nMoney),
                      Text("4ID", &S::m_nItemID));
    }
    static constexpr auto Binary() {
        using S = CLuckyDraw;
        using namespace wire::bin;
        return Layout(Text<64>(&S::m_szDeviceID), Field(&S::m_nIndexID), Field(&S::m_nMoney), Field(&S::m_nItemID));
    }
};
static_assert(wire::BinarySize<CLuckyDraw>() == 76);

// A lucky draw with its progress; 85 bytes in binary form. On receipt of its
// JSON form only its own three properties are converted.
struct CLuckyDrawEX : WireRecord<CLuckyDrawEX, CLuckyDraw, wire::BaseRead::Ignore> {
    int32_t m_nCount = 0;  // draws made
    int32_t m_nSucc = 0;   // successful draws
    bool m_bComplete = false;

    static constexpr auto Wire() {
        using S = CLuckyDrawEX;
        using namespace wire;
        return Fields(Text("5CT", &S::m_nCount), Text("6SC", &S::m_nSucc), Text("7CE", &S::m_bComplete));
    }
    static constexpr auto Binary() {
        using S = CLuckyDrawEX;
        using namespace wire::bin;
        return Layout(Field(&S::m_nCount), Field(&S::m_nSucc), Field(&S::m_bComplete));
    }
};
static_assert(wire::BinarySize<CLuckyDrawEX>() == 85);

// A key and a value.
struct SDataInfo : WireRecord<SDataInfo> {
    int32_t nkey = 0;
    int32_t nValue = 0;

    static constexpr auto Wire() {
        using S = SDataInfo;
        using namespace wire;
        return Fields(Text("1KY", &S::nkey), Text("2VE", &S::nValue));
    }
};

extern template class WireRecord<STournMemberInfo>;
extern template class WireRecord<S_TreasureHouseData>;
extern template class WireRecord<S_WSInfo>;
extern template class WireRecord<SBossBoxPoint>;
extern template class WireRecord<CMRStatusInfo>;
extern template class WireRecord<ControlEX>;
extern template class WireRecord<CLuckyDraw>;
extern template class WireRecord<CLuckyDrawEX, CLuckyDraw, wire::BaseRead::Ignore>;
extern template class WireRecord<SDataInfo>;

}  // namespace tolvane
