#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

// The requests that move the character between maps and keep the server
// informed of where it stands. Positions are world coordinates, sent as the
// general float text.

namespace tolvane {

// Travels to a map; bNewExploreMap asks for a new exploration map.
class Msg_C_S_ReqFlyToMap : public ClientJsonMsg<Msg_C_S_ReqFlyToMap, 43> {
public:
    int32_t nMapID = 0;
    bool bNewExploreMap = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFlyToMap;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapID), Text("2NP", &S::bNewExploreMap));
    }
};

// Travels to a peach map.
class Msg_C_S_ReqFlyToPeachMap : public ClientJsonMsg<Msg_C_S_ReqFlyToPeachMap, 317> {
public:
    int32_t nMapID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFlyToPeachMap;
        return wire::Fields(wire::Text("1MD", &S::nMapID));
    }
};

// Travels to a fate map from an element point.
class Msg_C_S_ReqFlyToFateMap : public ClientJsonMsg<Msg_C_S_ReqFlyToFateMap, 354> {
public:
    int32_t nElementPointID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFlyToFateMap;
        return wire::Fields(wire::Text("1ED", &S::nElementPointID));
    }
};

// Enters the fate dungeon. No body.
class Msg_C_S_ReqFlyToFateCopy : public ClientJsonMsg<Msg_C_S_ReqFlyToFateCopy, 353> {};

// Travels from the current station to a destination station; the client
// always travels by station.
class Msg_C_S_ReqFlyToMapEx : public ClientJsonMsg<Msg_C_S_ReqFlyToMapEx, 110> {
public:
    bool bStation = true;
    int32_t nCurStationID = 0;
    int32_t nDstStationID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFlyToMapEx;
        using namespace wire;
        return Fields(Text("1SN", &S::bStation), Text("2CD", &S::nCurStationID), Text("3DD", &S::nDstStationID));
    }
};

// Binds the revive point to a station; nID comes from the station window.
class Msg_C_S_ReqBindRelive : public ClientJsonMsg<Msg_C_S_ReqBindRelive, 111> {
public:
    int32_t nStationID = 0;
    int32_t nID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqBindRelive;
        using namespace wire;
        return Fields(Text("1SD", &S::nStationID), Text("2ID", &S::nID));
    }
};

// Enters an instance map: instance id and map id.
class Msg_C_S_ReqEnterEctypeMap : public ClientJsonMsg<Msg_C_S_ReqEnterEctypeMap, 115> {
public:
    int32_t nID = 0;
    int32_t nMapID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqEnterEctypeMap;
        using namespace wire;
        return Fields(Text("1ID", &S::nID), Text("2MD", &S::nMapID));
    }
};

// Tells the server that a map has finished loading, with the character's position.
class Msg_C_S_MapLoaded : public ClientJsonMsg<Msg_C_S_MapLoaded, 44> {
public:
    int32_t nMapID = 0;
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    float fPosZ = 0.0f;

    static constexpr auto Wire() {
        using S = Msg_C_S_MapLoaded;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapID), Text("2PX", &S::fPosX), Text("3PY", &S::fPosY), Text("4PZ", &S::fPosZ));
    }
};

// Reports the character's last position.
class Msg_C_S_ReqSynLastPos : public ClientJsonMsg<Msg_C_S_ReqSynLastPos, 120> {
public:
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    float fPosZ = 0.0f;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSynLastPos;
        using namespace wire;
        return Fields(Text("1PX", &S::fPosX), Text("2PY", &S::fPosY), Text("3PZ", &S::fPosZ));
    }
};

// Reports map and position (developer message test only).
class Msg_C_S_ReqSynPos : public ClientJsonMsg<Msg_C_S_ReqSynPos, 113> {
public:
    int32_t nMapID = 0;
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    float fPosZ = 0.0f;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSynPos;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapID), Text("2PX", &S::fPosX), Text("3PY", &S::fPosY), Text("4PZ", &S::fPosZ));
    }
};

// Returns to the main city: the character died, pay with silver, the
// character is stuck, an advert was watched for it.
class Msg_C_S_ReturnMainCity : public ClientJsonMsg<Msg_C_S_ReturnMainCity, 50> {
public:
    bool bDie = false;
    bool bUseSilver = false;
    bool bStuck = false;
    bool bAds = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReturnMainCity;
        using namespace wire;
        return Fields(Text("1DE", &S::bDie), Text("2UR", &S::bUseSilver), Text("3SK", &S::bStuck),
                      Text("4AS", &S::bAds));
    }
};

// Adventure request with a main-city-enter flag (developer message test only).
class Msg_C_S_Adventure : public ClientJsonMsg<Msg_C_S_Adventure, 59> {
public:
    bool bMainCityEnter = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_Adventure;
        return wire::Fields(wire::Text("1MR", &S::bMainCityEnter));
    }
};

// Rests at an inn: the event id.
class Msg_C_S_ReqSleep : public ClientJsonMsg<Msg_C_S_ReqSleep, 114> {
public:
    int32_t nEventID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSleep;
        return wire::Fields(wire::Text("1ED", &S::nEventID));
    }
};

void RegisterTravelRequests();

extern template class JsonMsg<Msg_C_S_ReqFlyToMap, 43>;
extern template class JsonMsg<Msg_C_S_ReqFlyToPeachMap, 317>;
extern template class JsonMsg<Msg_C_S_ReqFlyToFateMap, 354>;
extern template class JsonMsg<Msg_C_S_ReqFlyToFateCopy, 353>;
extern template class JsonMsg<Msg_C_S_ReqFlyToMapEx, 110>;
extern template class JsonMsg<Msg_C_S_ReqBindRelive, 111>;
extern template class JsonMsg<Msg_C_S_ReqEnterEctypeMap, 115>;
extern template class JsonMsg<Msg_C_S_MapLoaded, 44>;
extern template class JsonMsg<Msg_C_S_ReqSynLastPos, 120>;
extern template class JsonMsg<Msg_C_S_ReqSynPos, 113>;
extern template class JsonMsg<Msg_C_S_ReturnMainCity, 50>;
extern template class JsonMsg<Msg_C_S_Adventure, 59>;
extern template class JsonMsg<Msg_C_S_ReqSleep, 114>;

}  // namespace tolvane
