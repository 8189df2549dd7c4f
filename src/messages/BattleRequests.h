#pragma once

#include <cstdint>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/FightRecords.h"
#include "messages/WireMessage.h"

// The requests of the battle flow: line-up and battle items before a fight,
// deaths and hit points during and after it, the battle result, and the
// requests of server-driven fights. Hit points travel as CUpdateHeroHP
// records, one per hero unit, in the order the units were added; none goes
// out as null.

namespace tolvane {

// Places a hero unit in the battle line-up at a position, or removes it
// (m_bCancle true).
class Msg_C_S_ReqSetHeroFightAndPos : public ClientJsonMsg<Msg_C_S_ReqSetHeroFightAndPos, 41> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nPosIndex = 0;
    bool m_bCancle = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSetHeroFightAndPos;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2PX", &S::m_nPosIndex), Text("3CE", &S::m_bCancle));
    }
};

// Sets the restore item used in battle for a slot index.
class Msg_C_S_ReqSetRestoreItemInBattle : public ClientJsonMsg<Msg_C_S_ReqSetRestoreItemInBattle, 40> {
public:
    int32_t m_nItemID = 0;
    int32_t m_nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSetRestoreItemInBattle;
        using namespace wire;
        return Fields(Text("1ID", &S::m_nItemID), Text("2IX", &S::m_nIndex));
    }
};

// Uses the battle item in a slot index.
class Msg_C_S_UseFightItem : public ClientJsonMsg<Msg_C_S_UseFightItem, 53> {
public:
    int32_t nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_UseFightItem;
        return wire::Fields(wire::Text("1IX", &S::nIndex));
    }
};

// Reports that a hero unit died in a battle the client runs itself.
class Msg_C_S_ReqHeroDie : public ClientJsonMsg<Msg_C_S_ReqHeroDie, 51> {
public:
    int64_t lOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqHeroDie;
        return wire::Fields(wire::Text("1OD", &S::lOnlyID));
    }
};

// Reports the hit points of the fighting hero units after a battle, with the
// element point of the fight. Never sent without a fighting hero unit.
class Msg_C_S_ReqUpdateHP : public ClientJsonMsg<Msg_C_S_ReqUpdateHP, 47> {
public:
    DictionaryView<int64_t, int32_t> dicHeroHP;  // hero unit only id -> hit points
    int32_t nElementPointID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqUpdateHP;
        using namespace wire;
        return Fields(MapRecords("1HP", &S::dicHeroHP, &CUpdateHeroHP::m_lOnlyID, &CUpdateHeroHP::m_nHP),
                      Text("2ED", &S::nElementPointID));
    }
};

// Reports the result of a battle.
class Msg_C_S_ReqBattleResult : public ClientJsonMsg<Msg_C_S_ReqBattleResult, 42> {
public:
    bool bStartBoom = false;             // won while the start-boom event was running
    bool bCityFight = false;             // a speed fight outside any configured map
    std::vector<int32_t> lstMonsterIDs;  // one entry per rival, repeated as often as it appeared
    int32_t nElementPointID = 0;
    int32_t nDiff = 0;                           // the encounter's difficulty entry, -1 for none
    bool bTaskMonster = false;                   // never filled
    bool bNewRandMap = false;                    // never filled
    int64_t lKey = 0;                            // key of the current fight
    DictionaryView<int64_t, int32_t> dicHeroHP;  // hit points waiting to be synchronised

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqBattleResult;
        using namespace wire;
        return Fields(Text("1SM", &S::bStartBoom), Text("2CT", &S::bCityFight), Numbers("3MS", &S::lstMonsterIDs),
                      Text("4ED", &S::nElementPointID), Text("5DF", &S::nDiff), Text("6TR", &S::bTaskMonster),
                      Text("7NP", &S::bNewRandMap), Text("8KY", &S::lKey),
                      MapRecords("9HP", &S::dicHeroHP, &CUpdateHeroHP::m_lOnlyID, &CUpdateHeroHP::m_nHP));
    }
};

// Asks for the fight data of an encounter (developer message test only; the
// battles send 121).
class Msg_C_S_ReqFightData : public ClientJsonMsg<Msg_C_S_ReqFightData, 116> {
public:
    int32_t nElementPointID = 0;
    int32_t nHardLv = 0;
    int32_t nMonsterID = 0;
    int32_t nNpcID = 0;
    int32_t nNpcType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFightData;
        using namespace wire;
        return Fields(Text("1ED", &S::nElementPointID), Text("2HV", &S::nHardLv), Text("3MD", &S::nMonsterID),
                      Text("4ND", &S::nNpcID), Text("5NE", &S::nNpcType));
    }
};

// Asks the server for the fight data of an encounter: the body of 116 under
// its own code.
class Msg_C_S_ReqFightDataEx : public ClientJsonMsg<Msg_C_S_ReqFightDataEx, 121, Msg_C_S_ReqFightData> {};

// Asks for the server's result of the current server-driven fight: the fight
// key and whether the client finished it; nElementPointID stays 0. Never sent
// without a positive key.
class Msg_C_S_ReqFightResult : public ClientJsonMsg<Msg_C_S_ReqFightResult, 117> {
public:
    int64_t lKey = 0;
    int32_t nElementPointID = 0;
    bool bWin = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFightResult;
        using namespace wire;
        return Fields(Text("1KY", &S::lKey), Text("2ED", &S::nElementPointID), Text("3WN", &S::bWin));
    }
};

void RegisterBattleRequests();

extern template class JsonMsg<Msg_C_S_ReqSetHeroFightAndPos, 41>;
extern template class JsonMsg<Msg_C_S_ReqSetRestoreItemInBattle, 40>;
extern template class JsonMsg<Msg_C_S_UseFightItem, 53>;
extern template class JsonMsg<Msg_C_S_ReqHeroDie, 51>;
extern template class JsonMsg<Msg_C_S_ReqUpdateHP, 47>;
extern template class JsonMsg<Msg_C_S_ReqBattleResult, 42>;
extern template class JsonMsg<Msg_C_S_ReqFightData, 116>;
extern template class JsonMsg<Msg_C_S_ReqFightDataEx, 121, Msg_C_S_ReqFightData>;
extern template class JsonMsg<Msg_C_S_ReqFightResult, 117>;

}  // namespace tolvane
