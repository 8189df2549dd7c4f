#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "messages/WireMessage.h"

// The answers of the reward features: gift packs on offer and bought, the
// daily sign-in, the new-role gift and its claim, and the exchange window's
// gift and activity codes. The client only receives them.

namespace tolvane {

// A gift code was redeemed: the items granted, as a text.
class MsgAckCardItem : public ServerJsonMsg<MsgAckCardItem, 1004> {
public:
    std::string m_szItemInfo;

    static constexpr auto Wire() {
        using S = MsgAckCardItem;
        return wire::Fields(wire::Text("1IO", &S::m_szItemInfo));
    }
};

// A gift code was refused, and why. The number is kept as received, in range
// or not; a body without it reads as EPCARDTYPE_Success (0).
class Msg_S_C_AckUsePropsCard : public ServerJsonMsg<Msg_S_C_AckUsePropsCard, 1005> {
public:
    enum class EPCARD : int32_t {
        EPCARDTYPE_INIT = -1,
        EPCARDTYPE_Success = 0,
        EPCARDTYPE_AccoutError = 1,
        EPCARDTYPE_PCardError = 2,
        EPCARDTYPE_PCardCanNotUse = 3,
        EPCARDTYPE_PCardHaveUsed = 4,
        EPCARDTYPE_PCardIDError = 5,
        EPCARDTYPE_PCardGameIDError = 6,
        EPCARDTYPE_PCardAccoutHaveUsedCardID = 7,
        EPCARDTYPE_PCardSystemError = 99,
    };

    EPCARD ePCardType = EPCARD::EPCARDTYPE_INIT;

    using ServerJsonMsg::Init;
    void Init(int32_t length) override {
        ServerJsonMsg::Init(length);
        ePCardType = EPCARD::EPCARDTYPE_INIT;
    }

    static constexpr auto Wire() {
        using S = Msg_S_C_AckUsePropsCard;
        return wire::Fields(wire::Text("1PE", &S::ePCardType));
    }
};

// The answer to an activity code (request 9).
class Msg_S_C_Ack_ActiveRewardInfo : public ServerJsonMsg<Msg_S_C_Ack_ActiveRewardInfo, 1278> {
public:
    int32_t nResult = 0;
    std::string szText;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ActiveRewardInfo;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2TT", &S::szText));
    }
};

// The answer to buying a gift pack (340). Without a body the result is -1.
class Msg_S_C_Ack_ByGiftItem : public ServerJsonMsg<Msg_S_C_Ack_ByGiftItem, 1559> {
public:
    int32_t nResult = -1;
    int32_t nGiftID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ByGiftItem;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2GD", &S::nGiftID));
    }
};

// The gift packs on offer in one list. A decoded message always has its 50
// slots: the ids received fill them from the start (any value, no filter),
// further ids are ignored and the rest stay 0. A notice without a body has none.
class Msg_S_C_Ack_GiftInfo : public ServerJsonMsg<Msg_S_C_Ack_GiftInfo, 1560> {
public:
    static constexpr std::size_t kGiftSlots = 50;

    int32_t nType = 0;
    std::optional<std::array<int32_t, kGiftSlots>> lstGiftID;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_GiftInfo;
        using namespace wire;
        return Fields(Text("1TE", &S::nType), Texts("2GD", &S::lstGiftID).CreateWhenAbsent());
    }
};

// The answer to the daily sign-in (343).
class Msg_S_C_Ack_Signin : public ServerJsonMsg<Msg_S_C_Ack_Signin, 1563> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_Signin;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// The new-role gift (answer to 318).
class Msg_S_C_Ack_CreateGiftResult : public ServerJsonMsg<Msg_S_C_Ack_CreateGiftResult, 2339> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CreateGiftResult;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

// The claim of the new-role gift (answer to 319).
class Msg_S_C_Ack_RewardCreateGift : public ServerJsonMsg<Msg_S_C_Ack_RewardCreateGift, 2340> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_RewardCreateGift;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

void RegisterGiftMessages();

extern template class JsonMsg<MsgAckCardItem, 1004>;
extern template class JsonMsg<Msg_S_C_AckUsePropsCard, 1005>;
extern template class JsonMsg<Msg_S_C_Ack_ActiveRewardInfo, 1278>;
extern template class JsonMsg<Msg_S_C_Ack_ByGiftItem, 1559>;
extern template class JsonMsg<Msg_S_C_Ack_GiftInfo, 1560>;
extern template class JsonMsg<Msg_S_C_Ack_Signin, 1563>;
extern template class JsonMsg<Msg_S_C_Ack_CreateGiftResult, 2339>;
extern template class JsonMsg<Msg_S_C_Ack_RewardCreateGift, 2340>;

}  // namespace tolvane
