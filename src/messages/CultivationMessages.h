#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "messages/GeniusFateRecords.h"
#include "messages/WireMessage.h"

// A hero unit's cultivation: acupoints and meridians with their seclusion,
// growth points, talents and their locks, fetters, the realm level-up and the
// fate items with the fate draw. Two requests of the hero hub; the answers are
// all handed by the router to the hero hub. A result code is 0 for success; a
// hero only-id is the 64-bit unique id of one of the player's hero units.

namespace tolvane {

// Asks to reset a hero unit's fetters.
class Msg_C_S_ReqResetFetter : public ClientJsonMsg<Msg_C_S_ReqResetFetter, 327> {
public:
    int64_t lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqResetFetter;
        return wire::Fields(wire::Text("1HD", &S::lHeroOnlyID));
    }
};

// Asks to raise a hero unit's realm level by consuming material items. The
// hub sends it with at least one material; an empty list still goes out as [].
class Msg_C_S_ReqLvUpState : public ClientJsonMsg<Msg_C_S_ReqLvUpState, 328> {
public:
    int64_t lOnlyID = 0;
    std::vector<int64_t> lstMaterialOnlyID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLvUpState;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Texts("2MD", &S::lstMaterialOnlyID).WriteEmpty());
    }
};

// Result of starting the cultivation of an acupoint.
class MSG_S_C_AckTrySetCurXueWei : public ServerJsonMsg<MSG_S_C_AckTrySetCurXueWei, 1024> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nXueWeiID = 0;
    int64_t m_lStartTime = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckTrySetCurXueWei;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2XD", &S::m_nXueWeiID), Text("3SE", &S::m_lStartTime),
                      Text("4RT", &S::m_nResult));
    }
};

// Result of finishing the cultivation of an acupoint.
class MSG_S_C_AckTryAddXueWei : public ServerJsonMsg<MSG_S_C_AckTryAddXueWei, 1025> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nXueWeiID = 0;
    int32_t m_nJingMaiID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckTryAddXueWei;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2XD", &S::m_nXueWeiID), Text("3JD", &S::m_nJingMaiID),
                      Text("4RT", &S::m_nResult));
    }
};

// The active meridians of a hero unit. A decoded message always has the list
// (empty when none came); one without a body has none.
class Msg_S_C_Ack_ActiveJingMai : public ServerJsonMsg<Msg_S_C_Ack_ActiveJingMai, 1187> {
public:
    int64_t lHeroOnlyID = 0;
    std::optional<std::vector<int32_t>> lstActive;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ActiveJingMai;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Numbers("2AE", &S::lstActive).CreateWhenAbsent());
    }
};

// Result of adding a growth point.
class Msg_S_C_AckAddGrowPoint : public ServerJsonMsg<Msg_S_C_AckAddGrowPoint, 1195> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nType = 0;
    int32_t nTotalPoint = 0;
    bool bGrow = false;
    int32_t nGeniusExp = 0;
    int32_t nGeniusLv = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAddGrowPoint;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3TE", &S::nType),
                      Text("4TT", &S::nTotalPoint), Text("5GW", &S::bGrow), Text("6GP", &S::nGeniusExp),
                      Text("7GV", &S::nGeniusLv));
    }
};

// The active talents of a hero unit; the list exists only when it came.
class Msg_S_C_AckActiveGenius : public ServerJsonMsg<Msg_S_C_AckActiveGenius, 1196> {
public:
    int64_t lHeroOnlyID = 0;
    std::optional<std::vector<int32_t>> lstActiveGenius;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckActiveGenius;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Numbers("2AS", &S::lstActiveGenius));
    }
};

// Result of rerolling a hero unit's talents: the talents with an id above 0,
// null entries skipped; the list exists only when it came.
class Msg_S_C_AckResetGenius : public ServerJsonMsg<Msg_S_C_AckResetGenius, 1197> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    std::optional<std::vector<S_GeniusInfo>> lstGenius;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckResetGenius;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID),
                      Records("3GS", &S::lstGenius).KeepIf([](const S_GeniusInfo& g) { return g.nGeniusID > 0; }));
    }
};

// A hero unit's growth points.
class Msg_S_C_SendPoint : public ServerJsonMsg<Msg_S_C_SendPoint, 1198> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nCurPoint = 0;
    int32_t nPointSum = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_SendPoint;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2CT", &S::nCurPoint), Text("3PM", &S::nPointSum));
    }
};

// Result of starting a meridian seclusion.
class Msg_S_C_AckCover : public ServerJsonMsg<Msg_S_C_AckCover, 1199> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nJingMaiID = 0;
    int64_t lStartTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckCover;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3JD", &S::nJingMaiID),
                      Text("4SE", &S::lStartTime));
    }
};

// Result of ending a meridian seclusion.
class Msg_S_C_AckCoverEnd : public ServerJsonMsg<Msg_S_C_AckCoverEnd, 1200> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nJingMaiID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckCoverEnd;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3JD", &S::nJingMaiID));
    }
};

// Result of learning a meridian.
class Msg_S_C_AckLearnJingMai : public ServerJsonMsg<Msg_S_C_AckLearnJingMai, 1228> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nJingMaiID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckLearnJingMai;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3JD", &S::nJingMaiID));
    }
};

// The active fetters of a hero unit; the list exists only when it came.
class Msg_S_C_AckActiveFetter : public ServerJsonMsg<Msg_S_C_AckActiveFetter, 1518> {
public:
    int64_t lHeroOnlyID = 0;
    std::optional<std::vector<int32_t>> lstActiveFetter;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckActiveFetter;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Numbers("2AR", &S::lstActiveFetter));
    }
};

// Result of resetting a hero unit's fetters; the list exists only when it came.
class Msg_S_C_AckResetFetter : public ServerJsonMsg<Msg_S_C_AckResetFetter, 1519> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    std::optional<std::vector<int32_t>> lstFetter;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckResetFetter;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Numbers("3FR", &S::lstFetter));
    }
};

// Result of a realm level-up.
class Msg_S_C_Ack_LvUpState : public ServerJsonMsg<Msg_S_C_Ack_LvUpState, 1520> {
public:
    int32_t nResult = 0;
    int64_t lOnlyID = 0;
    int32_t nStateLv = 0;
    bool bNormalHero = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_LvUpState;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OD", &S::lOnlyID), Text("3SV", &S::nStateLv),
                      Text("4NO", &S::bNormalHero));
    }
};

// Result of locking or unlocking a talent.
class Msg_S_C_Ack_ReqLockGenius : public ServerJsonMsg<Msg_S_C_Ack_ReqLockGenius, 1568> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nGeniusID = 0;
    bool bLock = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ReqLockGenius;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3GD", &S::nGeniusID),
                      Text("4LK", &S::bLock));
    }
};

// A fate item added to the player; a decoded message always has the record.
class Msg_S_C_Ack_AddFateItem : public ServerJsonMsg<Msg_S_C_Ack_AddFateItem, 1571> {
public:
    int32_t nResult = 0;
    std::optional<S_Fate> sFateData;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AddFateItem;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Record("2FA", &S::sFateData).CreateWhenAbsent());
    }
};

// Result of putting a fate item on a hero unit. Without a body the slot is -1.
class Msg_S_C_Ack_EquipFate : public ServerJsonMsg<Msg_S_C_Ack_EquipFate, 1572> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nIndex = -1;
    int64_t lFateOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_EquipFate;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3IX", &S::nIndex),
                      Text("4FD", &S::lFateOnlyID));
    }
};

// Result of taking a fate item off a hero unit. Without a body the slot is -1.
class Msg_S_C_Ack_RemoveFate : public ServerJsonMsg<Msg_S_C_Ack_RemoveFate, 1573> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nIndex = -1;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_RemoveFate;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID), Text("3IX", &S::m_nIndex));
    }
};

// Result of levelling up a worn fate item with the consumed fate items (only
// ids above 0). A decoded message always has the record and the list.
class Msg_S_C_Ack_HeroFateLevelUp : public ServerJsonMsg<Msg_S_C_Ack_HeroFateLevelUp, 1574> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nIndex = 0;
    std::optional<S_Fate> sFateData;
    std::optional<std::vector<int64_t>> m_lstDelFate;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_HeroFateLevelUp;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID), Text("3IX", &S::m_nIndex),
                      Record("4FA", &S::sFateData).CreateWhenAbsent(),
                      Texts("5DE", &S::m_lstDelFate).KeepPositive().CreateWhenAbsent());
    }
};

// Result of a fate draw (single or ten): the first ten ids, zeros where fewer
// came; one without a body has no slots.
class Msg_S_C_Ack_TenConFate : public ServerJsonMsg<Msg_S_C_Ack_TenConFate, 1575> {
public:
    int32_t nResult = 0;
    int32_t nOpeType = 0;
    std::optional<std::array<int64_t, 10>> lstFate;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TenConFate;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OT", &S::nOpeType),
                      Texts("3FE", &S::lstFate).CreateWhenAbsent());
    }
};

void RegisterCultivationMessages();

extern template class JsonMsg<Msg_C_S_ReqResetFetter, 327>;
extern template class JsonMsg<Msg_C_S_ReqLvUpState, 328>;
extern template class JsonMsg<MSG_S_C_AckTrySetCurXueWei, 1024>;
extern template class JsonMsg<MSG_S_C_AckTryAddXueWei, 1025>;
extern template class JsonMsg<Msg_S_C_Ack_ActiveJingMai, 1187>;
extern template class JsonMsg<Msg_S_C_AckAddGrowPoint, 1195>;
extern template class JsonMsg<Msg_S_C_AckActiveGenius, 1196>;
extern template class JsonMsg<Msg_S_C_AckResetGenius, 1197>;
extern template class JsonMsg<Msg_S_C_SendPoint, 1198>;
extern template class JsonMsg<Msg_S_C_AckCover, 1199>;
extern template class JsonMsg<Msg_S_C_AckCoverEnd, 1200>;
extern template class JsonMsg<Msg_S_C_AckLearnJingMai, 1228>;
extern template class JsonMsg<Msg_S_C_AckActiveFetter, 1518>;
extern template class JsonMsg<Msg_S_C_AckResetFetter, 1519>;
extern template class JsonMsg<Msg_S_C_Ack_LvUpState, 1520>;
extern template class JsonMsg<Msg_S_C_Ack_ReqLockGenius, 1568>;
extern template class JsonMsg<Msg_S_C_Ack_AddFateItem, 1571>;
extern template class JsonMsg<Msg_S_C_Ack_EquipFate, 1572>;
extern template class JsonMsg<Msg_S_C_Ack_RemoveFate, 1573>;
extern template class JsonMsg<Msg_S_C_Ack_HeroFateLevelUp, 1574>;
extern template class JsonMsg<Msg_S_C_Ack_TenConFate, 1575>;

}  // namespace tolvane
