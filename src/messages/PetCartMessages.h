#pragma once

#include <cstdint>
#include <optional>

#include "messages/PetRecords.h"
#include "messages/SoloArenaCartRecords.h"
#include "messages/WireMessage.h"

// Answers that no feature handles: pets, escort carts, the picture book,
// dice gambling with its special events, the hero unit met in a random event
// and the adventure message. They are decoded; the router drops the adventure
// and logs every other one as unhandled. The wire forms are complete for a
// feature built on them. A result code is 0 for success; the kinds and
// operations below are stored as they come, without a range check.

namespace tolvane {

// The operations on a pet.
enum class ePetOpeType : int32_t {
    ePOT_normal = 0,
    ePOT_Equip = 1,
    ePOT_UnEquip = 2,
    ePOT_UseItem = 3,
    ePOT_Basis = 4,
    ePOT_Blood = 5,
    ePOT_Delete = 6,
    ePOT_max = 7,
};

// The pet operations on a map.
enum class ePetMapOpeType : int32_t {
    ePMOT_normal = 0,
    ePMOT_Enter = 1,
    ePMOT_GetPos = 2,
    ePMOT_Search = 3,
    ePMOT_max = 4,
};

// The cart quality requests.
enum class eCartReqQualityType : int32_t {
    eReqType_Normal = 0,
    eReqType_AddQuality = 1,
    eReqType_Max = 2,
};

// An adventure.
class Msg_S_C_Adventure : public ServerJsonMsg<Msg_S_C_Adventure, 1105> {
public:
    int32_t nAdventureID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Adventure;
        return wire::Fields(wire::Text("1AD", &S::nAdventureID));
    }
};

// The hero unit met in a random event.
class Msg_S_C_Ack_RandEventHero : public ServerJsonMsg<Msg_S_C_Ack_RandEventHero, 1326> {
public:
    int32_t nResult = 0;
    int32_t nHeroID = 0;      // row of the hero table
    int32_t nHeroFriend = 0;  // friendship with that hero unit

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_RandEventHero;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::nHeroID), Text("3HD", &S::nHeroFriend));
    }
};

// A special event of dice gambling.
class Msg_S_C_Ack_DuBoSpeEvent : public ServerJsonMsg<Msg_S_C_Ack_DuBoSpeEvent, 1327> {
public:
    int32_t nResult = 0;
    int32_t nSpeEventID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_DuBoSpeEvent;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SD", &S::nSpeEventID));
    }
};

// The outcome of one dice gamble.
class Msg_S_C_Ack_StartDuBo : public ServerJsonMsg<Msg_S_C_Ack_StartDuBo, 1328> {
public:
    int32_t nResult = 0;
    int32_t nSpeEventID = 0;
    bool bSucc = false;  // the gamble is won
    bool bBig = false;   // big (true) or small

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_StartDuBo;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SD", &S::nSpeEventID), Text("3SC", &S::bSucc),
                      Text("4BG", &S::bBig));
    }
};

// The progress of one picture-book kind (answers request 216).
class Msg_S_C_Ack_TuJian : public ServerJsonMsg<Msg_S_C_Ack_TuJian, 1329> {
public:
    int32_t nResult = 0;
    int32_t nType = 0;  // an eTuJian_Type value
    int32_t nCurDoneCnt = 0;
    int32_t nNeedCnt = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TuJian;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2TE", &S::nType), Text("3CT", &S::nCurDoneCnt),
                      Text("4NT", &S::nNeedCnt));
    }
};

// An entry added to the picture book.
class Msg_S_C_Ack_AddTuJian : public ServerJsonMsg<Msg_S_C_Ack_AddTuJian, 1330> {
public:
    int32_t nResult = 0;
    int32_t nType = 0;  // an eTuJian_Type value
    int32_t nItemID = 0;
    int32_t nCurDoneCnt = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AddTuJian;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2TE", &S::nType), Text("3ID", &S::nItemID),
                      Text("4CT", &S::nCurDoneCnt));
    }
};

// A new pet, when sent.
class Msg_S_C_AckAddPet : public ServerJsonMsg<Msg_S_C_AckAddPet, 1546> {
public:
    std::optional<S_Pet> sPet;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAddPet;
        return wire::Fields(wire::Record("1PT", &S::sPet));
    }
};

// Result of deleting a pet.
class Msg_S_C_AckDeletePet : public ServerJsonMsg<Msg_S_C_AckDeletePet, 1547> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckDeletePet;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2RT", &S::m_nResult));
    }
};

// Result of an operation on a pet.
class Msg_S_C_AckPetOpe : public ServerJsonMsg<Msg_S_C_AckPetOpe, 1548> {
public:
    int32_t nResult = 0;
    int32_t nOpe = 0;  // an ePetOpeType value
    int64_t lPetOnlyID = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nLevel = 0;
    int64_t nExp = 0;
    int32_t nBasis = 0;
    int32_t nBlood = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckPetOpe;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OE", &S::nOpe), Text("3PD", &S::lPetOnlyID),
                      Text("4HD", &S::lHeroOnlyID), Text("5LL", &S::nLevel), Text("6EP", &S::nExp),
                      Text("7BS", &S::nBasis), Text("8BD", &S::nBlood));
    }
};

// Result of a pet operation on the map.
class Msg_S_C_AckPetMapOpe : public ServerJsonMsg<Msg_S_C_AckPetMapOpe, 1549> {
public:
    int32_t nResult = 0;
    int32_t nOpe = 0;  // an ePetMapOpeType value
    float fPosX = 0;
    float fPosY = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckPetMapOpe;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OE", &S::nOpe), Text("3PX", &S::fPosX), Text("4PY", &S::fPosY));
    }
};

// Result of a cart quality request (answers request 309).
class Msg_S_C_Ack_CartQuality : public ServerJsonMsg<Msg_S_C_Ack_CartQuality, 2325> {
public:
    int32_t m_nResult = 0;
    int32_t m_nType = 0;  // an eCartReqQualityType value

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CartQuality;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2TE", &S::m_nType));
    }
};

// Result of creating a cart (answers request 310).
class Msg_S_C_Ack_CreateCart : public ServerJsonMsg<Msg_S_C_Ack_CreateCart, 2326> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CreateCart;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

// The reward of a finished cart, with the cart's history. A history that
// was not sent is an empty one (thirty empty slots), never a failure.
class Msg_S_C_Ack_CartReward : public ServerJsonMsg<Msg_S_C_Ack_CartReward, 2328> {
public:
    int32_t nResult = 0;
    std::optional<SCartHistory> sHistory;
    int32_t nAddMoney = 0;

    using ServerJsonMsg::Init;
    // Gives the answer an empty history when it has none.
    void Init() {
        if (!sHistory) sHistory.emplace();
    }

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CartReward;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Record("2CY", &S::sHistory).CreateWhenAbsent(),
                      Text("3AY", &S::nAddMoney));
    }
};

// Result of speeding a cart up (answers request 313).
class Msg_S_C_Ack_CartSpeed : public ServerJsonMsg<Msg_S_C_Ack_CartSpeed, 2329> {
public:
    int32_t nResult = 0;
    int32_t nSpeedCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CartSpeed;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2ST", &S::nSpeedCount));
    }
};

// Result of checking a cart fight.
class Msg_S_C_Ack_CheckCartFight : public ServerJsonMsg<Msg_S_C_Ack_CheckCartFight, 2332> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CheckCartFight;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

void RegisterPetCartMessages();

extern template class JsonMsg<Msg_S_C_Adventure, 1105>;
extern template class JsonMsg<Msg_S_C_Ack_RandEventHero, 1326>;
extern template class JsonMsg<Msg_S_C_Ack_DuBoSpeEvent, 1327>;
extern template class JsonMsg<Msg_S_C_Ack_StartDuBo, 1328>;
extern template class JsonMsg<Msg_S_C_Ack_TuJian, 1329>;
extern template class JsonMsg<Msg_S_C_Ack_AddTuJian, 1330>;
extern template class JsonMsg<Msg_S_C_AckAddPet, 1546>;
extern template class JsonMsg<Msg_S_C_AckDeletePet, 1547>;
extern template class JsonMsg<Msg_S_C_AckPetOpe, 1548>;
extern template class JsonMsg<Msg_S_C_AckPetMapOpe, 1549>;
extern template class JsonMsg<Msg_S_C_Ack_CartQuality, 2325>;
extern template class JsonMsg<Msg_S_C_Ack_CreateCart, 2326>;
extern template class JsonMsg<Msg_S_C_Ack_CartReward, 2328>;
extern template class JsonMsg<Msg_S_C_Ack_CartSpeed, 2329>;
extern template class JsonMsg<Msg_S_C_Ack_CheckCartFight, 2332>;

}  // namespace tolvane
