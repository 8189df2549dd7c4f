#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "messages/ItemRecords.h"
#include "messages/MiscRecords.h"
#include "messages/SnapshotRoleRecords.h"
#include "messages/WireMessage.h"

// The messages that keep the main role in step with the server outside any
// single feature: the server clock, server switches, money, role values and
// items, tips and data-error notices, the answers to renaming and to deleting
// the account or the role, and the client's gyroscope and deletion reports.

namespace tolvane {

// The money-like values of the main role that 1044 changes.
enum class EMatType_Enum : int32_t {
    eMatT_Money = 1,
    eMatT_Sliver = 2,
    eMatT_LiLian = 3,
    eMatT_Exp = 4,
    eMatT_max = 5,  // end of the list
};

// How a value change applies.
enum class EScriptKeyWord : int32_t {
    SKW_SET = 0,     // set to
    SKW_SETADD = 1,  // add
    SKW_SETSUB = 2,  // subtract
};

// ---- Requests ----

// The device's gyroscope: support, switch, whether the attitude changed, and
// the attitude quaternion's x, y, z times 1000 (truncated) at the change and now.
class Msg_C_S_ReqSendGyroData : public ClientJsonMsg<Msg_C_S_ReqSendGyroData, 323> {
public:
    bool bIsSupport = false;
    bool bIsOpen = false;
    bool bChange = false;
    int32_t nChangeX = 0;
    int32_t nChangeY = 0;
    int32_t nChangeZ = 0;
    int32_t nAttitudeX = 0;
    int32_t nAttitudeY = 0;
    int32_t nAttitudeZ = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSendGyroData;
        using namespace wire;
        return Fields(Text("1IT", &S::bIsSupport), Text("2IN", &S::bIsOpen), Text("3CE", &S::bChange),
                      Text("4CX", &S::nChangeX), Text("5CY", &S::nChangeY), Text("6CZ", &S::nChangeZ),
                      Text("7AX", &S::nAttitudeX), Text("8AY", &S::nAttitudeY), Text("9AZ", &S::nAttitudeZ));
    }
};

// Deletes the player's role, with the confirmation text as typed.
class Msg_C_S_Req_Delete_Role : public ClientJsonMsg<Msg_C_S_Req_Delete_Role, 324> {
public:
    std::string szConfirmDelKey;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_Delete_Role;
        return wire::Fields(wire::Text("1CY", &S::szConfirmDelKey));
    }
};

// ---- Server messages ----

// The server clock: the wall-clock text ("Mon Jan 02 15:04:05 2006", read by
// fixed character positions, kept as received) and the running time value.
class Msg_S_C_ServerTime : public ServerJsonMsg<Msg_S_C_ServerTime, 1003> {
public:
    std::string strTime;
    int64_t lServerTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_ServerTime;
        using namespace wire;
        return Fields(Text("1TE", &S::strTime), Text("2SE", &S::lServerTime));
    }
};

// The game-data error; nothing beyond the header.
class Msg_S_C_Warning : public ServerJsonMsg<Msg_S_C_Warning, 1011> {};

// One server switch of the client: which switch and its setting.
class Msg_S_C_Control_Model : public ServerJsonMsg<Msg_S_C_Control_Model, 1013> {
public:
    int16_t stModelIndex = 0;
    int16_t stWorkType = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Control_Model;
        using namespace wire;
        return Fields(Text("1MX", &S::stModelIndex), Text("2WE", &S::stWorkType));
    }
};

// One server control text: the setting it is for, the text and its version.
// The record is required.
class Msg_S_C_Control_ModelEX : public ServerJsonMsg<Msg_S_C_Control_ModelEX, 1014> {
public:
    std::optional<ControlEX> control;

    static constexpr auto Wire() {
        using S = Msg_S_C_Control_ModelEX;
        return wire::Fields(wire::Record("1CL", &S::control).Required());
    }
};

// A money-like value changed; kind and operation are kept as received.
class MSG_S_C_AckMoneyChange : public ServerJsonMsg<MSG_S_C_AckMoneyChange, 1044> {
public:
    int32_t m_nValue = 0;
    EMatType_Enum m_eType{};
    EScriptKeyWord m_eOpeType{};
    int64_t m_nTotalValue = 0;
    bool m_bShowTips = false;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckMoneyChange;
        using namespace wire;
        return Fields(Text("1VE", &S::m_nValue), Text("2TE", &S::m_eType), Text("3OE", &S::m_eOpeType),
                      Text("4TE", &S::m_nTotalValue), Text("5SS", &S::m_bShowTips));
    }
};

// The daily reset notice; nothing beyond the header.
class MSG_S_C_AckSetResetTaskCount : public ServerJsonMsg<MSG_S_C_AckSetResetTaskCount, 1045> {};

// An item was added to a bag; the item is required.
class MSG_S_C_AckAddItem : public ServerJsonMsg<MSG_S_C_AckAddItem, 1047> {
public:
    ePackType m_ePackType{};
    std::optional<S_CharItem> m_sItem;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckAddItem;
        using namespace wire;
        return Fields(Text("1PE", &S::m_ePackType), Record("2IM", &S::m_sItem).Required());
    }
};

// An item was removed or reduced.
class MSG_S_C_AckRemoveItem : public ServerJsonMsg<MSG_S_C_AckRemoveItem, 1048> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nItemID = 0;
    int32_t m_nItemCnt = 0;
    ePackType m_ePackType{};

    static constexpr auto Wire() {
        using S = MSG_S_C_AckRemoveItem;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2ID", &S::m_nItemID), Text("3IT", &S::m_nItemCnt),
                      Text("4PE", &S::m_ePackType));
    }
};

// A server notice: a floating tip or a message box; one that cannot be
// dismissed ends the connection after it is shown.
class Msg_S_C_Tips : public ServerJsonMsg<Msg_S_C_Tips, 1089> {
public:
    bool bTips = false;
    std::string strText;
    bool bNotClose = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Tips;
        using namespace wire;
        return Fields(Text("1TS", &S::bTips), Text("2TT", &S::strText), Text("3NE", &S::bNotClose));
    }
};

// An item worn by a hero unit changed; the item is required.
class Msg_S_C_UpdateItem : public ServerJsonMsg<Msg_S_C_UpdateItem, 1097> {
public:
    int64_t lHeroOnlyID = 0;
    std::optional<S_CharItem> m_sItem;

    static constexpr auto Wire() {
        using S = Msg_S_C_UpdateItem;
        using namespace wire;
        return Fields(Text("1HE", &S::lHeroOnlyID), Record("2IM", &S::m_sItem).Required());
    }
};

// A purchase-order check result. Nobody handles it: it is decoded and dropped.
class Msg_S_C_ComCore_Order : public ServerJsonMsg<Msg_S_C_ComCore_Order, 1115> {
public:
    bool bResult = false;

    bool ProcessMsg() override { return true; }

    static constexpr auto Wire() {
        using S = Msg_S_C_ComCore_Order;
        return wire::Fields(wire::Text("1RT", &S::bResult));
    }
};

// The answer to naming the main role (76).
class Msg_S_C_Ack_ReName : public ServerJsonMsg<Msg_S_C_Ack_ReName, 1152> {
public:
    int32_t nResult = 0;
    std::string strName;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ReName;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2NE", &S::strName));
    }
};

// A role value changed: the keys of 1044, with a role value kind.
class Msg_S_C_AckValueChange : public ServerJsonMsg<Msg_S_C_AckValueChange, 1186> {
public:
    int32_t m_nValue = 0;
    enumCharAttr_Server m_eType{};
    EScriptKeyWord m_eOpeType{};
    int64_t m_nTotalValue = 0;
    bool m_bShowTips = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckValueChange;
        using namespace wire;
        return Fields(Text("1VE", &S::m_nValue), Text("2TE", &S::m_eType), Text("3OE", &S::m_eOpeType),
                      Text("4TE", &S::m_nTotalValue), Text("5SS", &S::m_bShowTips));
    }
};

// The main role's base move-speed rate.
class Msg_S_C_MoveBaseRate : public ServerJsonMsg<Msg_S_C_MoveBaseRate, 1235> {
public:
    float fMoveBase = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_MoveBaseRate;
        return wire::Fields(wire::Text("1ME", &S::fMoveBase));
    }
};

// The data-error notice; nothing beyond the header.
class Msg_S_C_DataError : public ServerJsonMsg<Msg_S_C_DataError, 1301> {};

// The answer to drawing water (219): 0 success, 1 the needed item is missing,
// 4 no water left.
class Msg_S_C_Ack_GetWater : public ServerJsonMsg<Msg_S_C_Ack_GetWater, 1334> {
public:
    int32_t nResult = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_GetWater;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2CT", &S::nCount));
    }
};

// The count of an item changed.
class Msg_S_C_UpdateItemCnt : public ServerJsonMsg<Msg_S_C_UpdateItemCnt, 1358> {
public:
    ePackType m_ePackType{};
    int64_t nOnlyID = 0;
    int32_t nItemID = 0;
    int32_t nNewCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_UpdateItemCnt;
        using namespace wire;
        return Fields(Text("1PE", &S::m_ePackType), Text("2OD", &S::nOnlyID), Text("3ID", &S::nItemID),
                      Text("4NT", &S::nNewCount));
    }
};

// The answer to deleting the account (185).
class Msg_S_C_Ack_Delete_Account : public ServerJsonMsg<Msg_S_C_Ack_Delete_Account, 2301> {
public:
    int32_t nCode = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_Delete_Account;
        return wire::Fields(wire::Text("1CE", &S::nCode));
    }
};

// The answer to deleting the role (324).
class Msg_S_C_Ack_Delete_Role : public ServerJsonMsg<Msg_S_C_Ack_Delete_Role, 2353> {
public:
    int32_t nCode = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_Delete_Role;
        return wire::Fields(wire::Text("1CE", &S::nCode));
    }
};

void RegisterMainRoleMessages();

extern template class JsonMsg<Msg_C_S_ReqSendGyroData, 323>;
extern template class JsonMsg<Msg_C_S_Req_Delete_Role, 324>;
extern template class JsonMsg<Msg_S_C_ServerTime, 1003>;
extern template class JsonMsg<Msg_S_C_Warning, 1011>;
extern template class JsonMsg<Msg_S_C_Control_Model, 1013>;
extern template class JsonMsg<Msg_S_C_Control_ModelEX, 1014>;
extern template class JsonMsg<MSG_S_C_AckMoneyChange, 1044>;
extern template class JsonMsg<MSG_S_C_AckSetResetTaskCount, 1045>;
extern template class JsonMsg<MSG_S_C_AckAddItem, 1047>;
extern template class JsonMsg<MSG_S_C_AckRemoveItem, 1048>;
extern template class JsonMsg<Msg_S_C_Tips, 1089>;
extern template class JsonMsg<Msg_S_C_UpdateItem, 1097>;
extern template class JsonMsg<Msg_S_C_ComCore_Order, 1115>;
extern template class JsonMsg<Msg_S_C_Ack_ReName, 1152>;
extern template class JsonMsg<Msg_S_C_AckValueChange, 1186>;
extern template class JsonMsg<Msg_S_C_MoveBaseRate, 1235>;
extern template class JsonMsg<Msg_S_C_DataError, 1301>;
extern template class JsonMsg<Msg_S_C_Ack_GetWater, 1334>;
extern template class JsonMsg<Msg_S_C_UpdateItemCnt, 1358>;
extern template class JsonMsg<Msg_S_C_Ack_Delete_Account, 2301>;
extern template class JsonMsg<Msg_S_C_Ack_Delete_Role, 2353>;

}  // namespace tolvane
