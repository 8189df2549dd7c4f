#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "messages/HeroRecords.h"
#include "messages/WireMessage.h"

// The requests that act on the player's hero units: lock, dismiss, state,
// star-up, levelling, attribute points, cultivation, growth, talents,
// acupoints and meridians, the wine house, hero and fate draws and the fate
// slots. Hero units and fates are named by their unique ids.

namespace tolvane {

// Toggles the lock of a hero unit.
class Msg_C_S_ReqHeroLock : public ClientJsonMsg<Msg_C_S_ReqHeroLock, 326> {
public:
    int64_t lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqHeroLock;
        return wire::Fields(wire::Text("1HD", &S::lHeroOnlyID));
    }
};

// Dismisses a hero unit.
class Msg_C_S_ReqDeleteHero : public ClientJsonMsg<Msg_C_S_ReqDeleteHero, 17> {
public:
    int64_t m_lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDeleteHero;
        return wire::Fields(wire::Text("1HD", &S::m_lHeroOnlyID));
    }
};

// Puts a hero unit into another state.
class Msg_C_S_ReqChangeHeroState : public ClientJsonMsg<Msg_C_S_ReqChangeHeroState, 39> {
public:
    int64_t m_lOnlyID = 0;
    eHeroState m_eHeroState = eHeroState::eHS_Normal;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqChangeHeroState;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2HE", &S::m_eHeroState));
    }
};

// Raises a hero unit's star level by consuming other hero units. The list
// always goes out, an empty one as [].
class Msg_C_S_ReqHeroUpgrade : public ClientJsonMsg<Msg_C_S_ReqHeroUpgrade, 21> {
public:
    int64_t m_lHeroOnlyID = 0;
    std::vector<int64_t> m_lstDelHeroOnlyID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqHeroUpgrade;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Texts("2DD", &S::m_lstDelHeroOnlyID).WriteEmpty());
    }
};

// Levels a hero unit with experience items: the item id, and whether to use
// every such item.
class Msg_C_S_ReqHeroQuickLvUp : public ClientJsonMsg<Msg_C_S_ReqHeroQuickLvUp, 20> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nItemID = 0;
    bool m_bUseAll = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqHeroQuickLvUp;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2ID", &S::m_nItemID), Text("3UL", &S::m_bUseAll));
    }
};

// Assigns attribute points. Entry i is the number of points for the
// first-level fight attribute i; only entries 2 to 7 (aptitude, root bone,
// strength, composure, luck, agility) are ever non-zero.
class Msg_C_S_ReqAddHeroPoint : public ClientJsonMsg<Msg_C_S_ReqAddHeroPoint, 22> {
public:
    int64_t m_lHeroOnlyID = 0;
    std::array<int32_t, 8> m_vBaseAttr{};

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAddHeroPoint;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Numbers("2BR", &S::m_vBaseAttr));
    }
};

// Resets a hero unit's attribute points.
class Msg_C_S_ReqResetHeroPoint : public ClientJsonMsg<Msg_C_S_ReqResetHeroPoint, 23> {
public:
    int64_t m_lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqResetHeroPoint;
        return wire::Fields(wire::Text("1HD", &S::m_lHeroOnlyID));
    }
};

// Cultivates a hero unit's comprehension (bWuXing true) or aptitude (false).
class Msg_C_S_ReqOpeHeroWuXing : public ClientJsonMsg<Msg_C_S_ReqOpeHeroWuXing, 15> {
public:
    int64_t m_lHeroOnlyID = 0;
    bool bWuXing = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqOpeHeroWuXing;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2WG", &S::bWuXing));
    }
};

// Adds a growth point: growth type, item id and the grow flag, passed through
// as the growth window gives them.
class Msg_C_S_ReqAddGrowPoint : public ClientJsonMsg<Msg_C_S_ReqAddGrowPoint, 95> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nType = 0;
    int32_t nItemID = 0;
    bool bGrow = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAddGrowPoint;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2TE", &S::nType), Text("3ID", &S::nItemID),
                      Text("4GW", &S::bGrow));
    }
};

// Rerolls a hero unit's talents, keeping the locked ones. The server reads
// exactly five slots: the first five locked ids, then zeros; no locked talent
// sends null.
class Msg_C_S_ReqResetGenius : public ClientJsonMsg<Msg_C_S_ReqResetGenius, 96> {
public:
    int64_t lHeroOnlyID = 0;
    std::vector<int32_t> lstLockID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqResetGenius;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Numbers("2LD", &S::lstLockID).WriteCount(5).NullWhenEmpty());
    }
};

// Toggles the lock of one talent of a hero unit.
class Msg_C_S_ReqLockGenius : public ClientJsonMsg<Msg_C_S_ReqLockGenius, 346> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nGeniusID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLockGenius;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2GD", &S::nGeniusID));
    }
};

// Starts levelling an acupoint of a meridian, once the client has checked
// that the player holds the items it costs.
class Msg_C_S_ReqTrySetCurXueWei : public ClientJsonMsg<Msg_C_S_ReqTrySetCurXueWei, 24> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nXueWeiID = 0;
    int32_t m_nJingMaiID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTrySetCurXueWei;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2XD", &S::m_nXueWeiID), Text("3JD", &S::m_nJingMaiID));
    }
};

// Completes the current acupoint step; m_bTimeOut tells whether its time ran out.
class Msg_C_S_ReqTryAddXueWei : public ClientJsonMsg<Msg_C_S_ReqTryAddXueWei, 25> {
public:
    int64_t m_lHeroOnlyID = 0;
    bool m_bTimeOut = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryAddXueWei;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2TT", &S::m_bTimeOut));
    }
};

// Asks for the cover step of a meridian, once its cost has been checked.
class Msg_C_S_ReqCover : public ClientJsonMsg<Msg_C_S_ReqCover, 97> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nJingMaiID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCover;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2JD", &S::nJingMaiID));
    }
};

// Ends the current meridian levelling: paid with silver at once (bTimeOut
// false) or because its time ran out (true).
class Msg_C_S_ReqCoverEnd : public ClientJsonMsg<Msg_C_S_ReqCoverEnd, 98> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nJingMaiID = 0;
    bool bTimeOut = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCoverEnd;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2JD", &S::nJingMaiID), Text("3TT", &S::bTimeOut));
    }
};

// Teaches a hero unit a meridian by using an item.
class Msg_C_S_ReqLearnJingMai : public ClientJsonMsg<Msg_C_S_ReqLearnJingMai, 119> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLearnJingMai;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2ID", &S::nItemID));
    }
};

// Refreshes the hero units offered in the wine house; m_bMoney pays with money.
class Msg_C_S_ReqTryUpdateHero : public ClientJsonMsg<Msg_C_S_ReqTryUpdateHero, 32> {
public:
    bool m_bMoney = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryUpdateHero;
        return wire::Fields(wire::Text("1MY", &S::m_bMoney));
    }
};

// Recruits the wine-house hero unit at an index.
class Msg_C_S_ReqTryHeroRecruit : public ClientJsonMsg<Msg_C_S_ReqTryHeroRecruit, 33> {
public:
    int32_t m_nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryHeroRecruit;
        return wire::Fields(wire::Text("1IX", &S::m_nIndex));
    }
};

// Draws hero units: 0 free draw, 1 one draw, 2 ten draws.
class Msg_C_S_ReqTenConHero : public ClientJsonMsg<Msg_C_S_ReqTenConHero, 339> {
public:
    int32_t nType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTenConHero;
        return wire::Fields(wire::Text("1TE", &S::nType));
    }
};

// Draws fates, with the draw types of the hero draw.
class Msg_C_S_ReqTenConFate : public ClientJsonMsg<Msg_C_S_ReqTenConFate, 352> {
public:
    int32_t nType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTenConFate;
        return wire::Fields(wire::Text("1TE", &S::nType));
    }
};

// Puts a fate into a fate slot of a hero unit.
class Msg_C_S_ReqEquipFate : public ClientJsonMsg<Msg_C_S_ReqEquipFate, 349> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nIndex = 0;
    int64_t lFateOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqEquipFate;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2IX", &S::nIndex), Text("3FD", &S::lFateOnlyID));
    }
};

// Removes the fate in a fate slot of a hero unit.
class Msg_C_S_ReqRemoveFate : public ClientJsonMsg<Msg_C_S_ReqRemoveFate, 350> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqRemoveFate;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2IX", &S::nIndex));
    }
};

// Levels up the fate in a slot by consuming other fates. The list always goes
// out, an empty one as [].
class Msg_C_S_ReqHeroFateLevelUp : public ClientJsonMsg<Msg_C_S_ReqHeroFateLevelUp, 351> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nIndex = 0;
    std::vector<int64_t> lstDelFate;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqHeroFateLevelUp;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2IX", &S::nIndex), Texts("3DE", &S::lstDelFate).WriteEmpty());
    }
};

void RegisterHeroRequests();

extern template class JsonMsg<Msg_C_S_ReqHeroLock, 326>;
extern template class JsonMsg<Msg_C_S_ReqDeleteHero, 17>;
extern template class JsonMsg<Msg_C_S_ReqChangeHeroState, 39>;
extern template class JsonMsg<Msg_C_S_ReqHeroUpgrade, 21>;
extern template class JsonMsg<Msg_C_S_ReqHeroQuickLvUp, 20>;
extern template class JsonMsg<Msg_C_S_ReqAddHeroPoint, 22>;
extern template class JsonMsg<Msg_C_S_ReqResetHeroPoint, 23>;
extern template class JsonMsg<Msg_C_S_ReqOpeHeroWuXing, 15>;
extern template class JsonMsg<Msg_C_S_ReqAddGrowPoint, 95>;
extern template class JsonMsg<Msg_C_S_ReqResetGenius, 96>;
extern template class JsonMsg<Msg_C_S_ReqLockGenius, 346>;
extern template class JsonMsg<Msg_C_S_ReqTrySetCurXueWei, 24>;
extern template class JsonMsg<Msg_C_S_ReqTryAddXueWei, 25>;
extern template class JsonMsg<Msg_C_S_ReqCover, 97>;
extern template class JsonMsg<Msg_C_S_ReqCoverEnd, 98>;
extern template class JsonMsg<Msg_C_S_ReqLearnJingMai, 119>;
extern template class JsonMsg<Msg_C_S_ReqTryUpdateHero, 32>;
extern template class JsonMsg<Msg_C_S_ReqTryHeroRecruit, 33>;
extern template class JsonMsg<Msg_C_S_ReqTenConHero, 339>;
extern template class JsonMsg<Msg_C_S_ReqTenConFate, 352>;
extern template class JsonMsg<Msg_C_S_ReqEquipFate, 349>;
extern template class JsonMsg<Msg_C_S_ReqRemoveFate, 350>;
extern template class JsonMsg<Msg_C_S_ReqHeroFateLevelUp, 351>;

}  // namespace tolvane
