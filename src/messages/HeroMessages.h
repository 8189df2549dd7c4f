#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "messages/HeroRecords.h"
#include "messages/WireMessage.h"

// The server's answers about whole hero units: dismissing, equipment, quick
// level-up, star-up, attribute points, comprehension, state, the line-up, a
// death in battle, entering a dungeon, the lock and the hero draw. Each is
// handed to the router, which passes it to the hero hub of its code (or drops
// it). A result code is 0 for success; a hero only-id is the 64-bit unique id
// of one of the player's hero units.

namespace tolvane {

// Result of a comprehension or aptitude operation.
class MSG_S_C_AckOpeHeroWuXing : public ServerJsonMsg<MSG_S_C_AckOpeHeroWuXing, 1016> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nWuXingValue = 0;
    int32_t m_nQuality = 0;
    int32_t m_nResult = 0;
    bool bWuXing = false;
    int32_t m_nZiZhiValue = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckOpeHeroWuXing;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2WE", &S::m_nWuXingValue), Text("3QY", &S::m_nQuality),
                      Text("4RT", &S::m_nResult), Text("5WG", &S::bWuXing), Text("6ZE", &S::m_nZiZhiValue));
    }
};

// Result of dismissing a hero unit.
class MSG_S_C_AckDeleteHero : public ServerJsonMsg<MSG_S_C_AckDeleteHero, 1017> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nResult = 0;
    bool m_bUpgradeHero = false;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckDeleteHero;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2RT", &S::m_nResult), Text("3UO", &S::m_bUpgradeHero));
    }
};

// Result of putting an item on a hero unit.
class MSG_S_C_AckAddHeroEquip : public ServerJsonMsg<MSG_S_C_AckAddHeroEquip, 1018> {
public:
    int64_t m_lHeroOnlyID = 0;
    enumPartId m_nPartID = enumPartId::eShoePart;
    int64_t m_lItemID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckAddHeroEquip;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2PD", &S::m_nPartID), Text("3ID", &S::m_lItemID),
                      Text("4RT", &S::m_nResult));
    }
};

// Result of taking an item off a hero unit.
class MSG_S_C_AckRemoveHeroEquip : public ServerJsonMsg<MSG_S_C_AckRemoveHeroEquip, 1019> {
public:
    int64_t m_lHeroOnlyID = 0;
    enumPartId m_ePartId = enumPartId::eShoePart;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckRemoveHeroEquip;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2PD", &S::m_ePartId), Text("3RT", &S::m_nResult));
    }
};

// Result of a quick level-up with experience items.
class MSG_S_C_AckAddHeroExp : public ServerJsonMsg<MSG_S_C_AckAddHeroExp, 1020> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nLevel = 0;
    int64_t m_nExp = 0;
    int32_t m_nResult = 0;
    int64_t m_nGetExp = 0;
    bool m_bShowTips = false;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckAddHeroExp;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2LL", &S::m_nLevel), Text("3EP", &S::m_nExp),
                      Text("4RT", &S::m_nResult), Text("5GP", &S::m_nGetExp), Text("6SS", &S::m_bShowTips));
    }
};

// Result of raising a hero unit's star level by consuming other hero units.
// The consumed ids keep only values above 0; a message without a body
// carries an empty list.
class MSG_S_C_AckHeroUpgrade : public ServerJsonMsg<MSG_S_C_AckHeroUpgrade, 1021> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nStarLevel = 0;
    int32_t m_nStarExp = 0;
    std::vector<int64_t> m_lstDelHeroOnlyID;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckHeroUpgrade;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SL", &S::m_nStarLevel), Text("3SP", &S::m_nStarExp),
                      Texts("4DD", &S::m_lstDelHeroOnlyID).KeepPositive(), Text("5RT", &S::m_nResult));
    }
};

// Result of assigning attribute points. Every decode gives a new array of the
// eight base attributes; more than eight texts fail the message.
class MSG_S_C_AckAddHeroPoint : public ServerJsonMsg<MSG_S_C_AckAddHeroPoint, 1022> {
public:
    int64_t m_lHeroOnlyID = 0;
    std::optional<std::array<int32_t, 8>> m_vBaseAttr;
    int32_t m_nResult = 0;
    int32_t m_nCurPoint = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckAddHeroPoint;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID),
                      Texts("2BR", &S::m_vBaseAttr).CreateWhenAbsent().Fresh().FailWhenLonger(),
                      Text("3RT", &S::m_nResult), Text("4CT", &S::m_nCurPoint));
    }
};

// Result of resetting the attribute points.
class MSG_S_C_AckResetHeroPoint : public ServerJsonMsg<MSG_S_C_AckResetHeroPoint, 1023> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckResetHeroPoint;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2RT", &S::m_nResult));
    }
};

// Result of changing a hero unit's state.
class MSG_S_C_AckChangeHeroState : public ServerJsonMsg<MSG_S_C_AckChangeHeroState, 1039> {
public:
    int64_t m_lOnlyID = 0;
    eHeroState m_eHeroState = eHeroState::eHS_Normal;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckChangeHeroState;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2HE", &S::m_eHeroState), Text("3RT", &S::m_nResult));
    }
};

// Results of reviving, recalling and starting an item pick-up of a hero unit;
// the router drops all three.
class MSG_S_C_AckReliveHero : public ServerJsonMsg<MSG_S_C_AckReliveHero, 1040> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckReliveHero;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID));
    }
};

class MSG_S_C_AckRecallHero : public ServerJsonMsg<MSG_S_C_AckRecallHero, 1041> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckRecallHero;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID));
    }
};

class MSG_S_C_AckStartPickUpHeroItem : public ServerJsonMsg<MSG_S_C_AckStartPickUpHeroItem, 1042> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckStartPickUpHeroItem;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID));
    }
};

// Result of setting a restore item slot of the battle line-up.
class MSG_S_C_AckSetRestoreItemInBattle : public ServerJsonMsg<MSG_S_C_AckSetRestoreItemInBattle, 1043> {
public:
    int32_t m_nItemID = 0;
    int32_t m_nIndex = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckSetRestoreItemInBattle;
        using namespace wire;
        return Fields(Text("1ID", &S::m_nItemID), Text("2IX", &S::m_nIndex), Text("3RT", &S::m_nResult));
    }
};

// Result of placing a hero unit into, or taking one out of, the line-up.
class Msg_S_C_AckSetHeroFightAndPos : public ServerJsonMsg<Msg_S_C_AckSetHeroFightAndPos, 1049> {
public:
    int64_t m_lFightOnlyID = 0;
    int64_t m_lCancleOnlyID = 0;
    int32_t m_nFightIndex = 0;
    int32_t m_nResult = 0;
    bool m_bNewAdd = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckSetHeroFightAndPos;
        using namespace wire;
        return Fields(Text("1FD", &S::m_lFightOnlyID), Text("2CD", &S::m_lCancleOnlyID), Text("3FX", &S::m_nFightIndex),
                      Text("4RT", &S::m_nResult), Text("5ND", &S::m_bNewAdd));
    }
};

// A hero unit died in battle.
class Msg_S_C_AckHeroDie : public ServerJsonMsg<Msg_S_C_AckHeroDie, 1085> {
public:
    int64_t lOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckHeroDie;
        return wire::Fields(wire::Text("1OD", &S::lOnlyID));
    }
};

// Result of a hero weapon operation; the router drops it.
class Msg_S_C_HeroWeapon : public ServerJsonMsg<Msg_S_C_HeroWeapon, 1096> {
public:
    int32_t nWorkType = 0;
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int64_t lItemOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_HeroWeapon;
        using namespace wire;
        return Fields(Text("1WE", &S::nWorkType), Text("2RT", &S::nResult), Text("3HD", &S::lHeroOnlyID),
                      Text("4ID", &S::lItemOnlyID));
    }
};

// Result of entering a dungeon map with the line-up.
class Msg_S_C_AckEnterEctypeMap : public ServerJsonMsg<Msg_S_C_AckEnterEctypeMap, 1223> {
public:
    int32_t nResult = 0;
    int32_t nMapID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckEnterEctypeMap;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2MD", &S::nMapID));
    }
};

// A hero unit's lock state.
class Msg_S_C_Ack_HeroLock : public ServerJsonMsg<Msg_S_C_Ack_HeroLock, 1517> {
public:
    int64_t lHeroOnlyID = 0;
    bool bLock = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_HeroLock;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2LK", &S::bLock));
    }
};

// Result of a hero draw (single or ten). A decoded message always has the ten
// slots: the first ten ids, zeros where fewer came; one without a body has none.
class Msg_S_C_Ack_TenConHero : public ServerJsonMsg<Msg_S_C_Ack_TenConHero, 1558> {
public:
    int32_t nResult = 0;
    int32_t nOpeType = 0;
    std::optional<std::array<int64_t, 10>> lstHero;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TenConHero;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OT", &S::nOpeType),
                      Texts("3HO", &S::lstHero).CreateWhenAbsent());
    }
};

void RegisterHeroMessages();

extern template class JsonMsg<MSG_S_C_AckOpeHeroWuXing, 1016>;
extern template class JsonMsg<MSG_S_C_AckDeleteHero, 1017>;
extern template class JsonMsg<MSG_S_C_AckAddHeroEquip, 1018>;
extern template class JsonMsg<MSG_S_C_AckRemoveHeroEquip, 1019>;
extern template class JsonMsg<MSG_S_C_AckAddHeroExp, 1020>;
extern template class JsonMsg<MSG_S_C_AckHeroUpgrade, 1021>;
extern template class JsonMsg<MSG_S_C_AckAddHeroPoint, 1022>;
extern template class JsonMsg<MSG_S_C_AckResetHeroPoint, 1023>;
extern template class JsonMsg<MSG_S_C_AckChangeHeroState, 1039>;
extern template class JsonMsg<MSG_S_C_AckReliveHero, 1040>;
extern template class JsonMsg<MSG_S_C_AckRecallHero, 1041>;
extern template class JsonMsg<MSG_S_C_AckStartPickUpHeroItem, 1042>;
extern template class JsonMsg<MSG_S_C_AckSetRestoreItemInBattle, 1043>;
extern template class JsonMsg<Msg_S_C_AckSetHeroFightAndPos, 1049>;
extern template class JsonMsg<Msg_S_C_AckHeroDie, 1085>;
extern template class JsonMsg<Msg_S_C_HeroWeapon, 1096>;
extern template class JsonMsg<Msg_S_C_AckEnterEctypeMap, 1223>;
extern template class JsonMsg<Msg_S_C_Ack_HeroLock, 1517>;
extern template class JsonMsg<Msg_S_C_Ack_TenConHero, 1558>;

}  // namespace tolvane
