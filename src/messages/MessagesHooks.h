#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/HookHolder.h"
#include "net/MsgBase.h"

namespace tolvane {

struct SCharInfo;
struct SCharInfo_First;
struct SCharInfo_Second;

// What the message catalogue reaches above itself: the common logic, the
// settings feature, the payment flow, the shared message box, the server list
// loader and the equipment table. The shape is the one of net/NetworkHooks.h:
// plain members installed once by the owning subsystem at module
// registration, the not-installed answer in the small accessors below (a
// missing hook means that service does not exist, and the message has no
// effect there), cleared by Reset through the process state.
struct MessagesHooks : HookHolder<MessagesHooks> {
    // Common logic (LogicCommon.ComCoreCallback): runs the content mode's
    // repeat callback once per run and tells its listener whether the mode is
    // on. Common logic (LogicCommon.InitVerifyParameter): the client
    // parameter list. Settings feature (SystemSettingLogic
    // .ParsedAdsDataCallBack): the advertising parameters.
    std::function<void()> ComCoreCallback;
    std::function<void(const std::string& szPara)> InitVerifyParameter;
    std::function<void(const std::string& szData, const std::string& szDataEx, const std::string& szCfg)>
        ParsedAdsDataCallBack;

    // Payment flow: the payment object (Purchase.GetPurchaseObject) and the
    // payment component of the scene object "Purchase".
    std::function<void(int64_t orderId, int64_t realPoint, int32_t itemId, bool success, bool restore)>
        UpdateReceiptInfo;
    std::function<void(const std::string& orderId, int32_t itemId, bool success, bool restore)> UpdateReceiptInfoHW;
    std::function<void(const std::string& orderInfo, int32_t payType, const std::string& orderId)> RecvOrder;
    // Purchase service: the store review prompt.
    std::function<void()> ShowReview;

    // Window framework: the shared message box with one confirm button and no
    // callback. Login feature: the server list loader (ServerListXML.LoadXML).
    std::function<void(const std::string& title, const std::string& text)> ShowConfirmBox;
    std::function<void(const std::string& xml)> LoadServerListXML;

    // Character data: copies the parts of a converted snapshot (a whole one;
    // base, master and other parts; item, hero, fog-of-war and generated map
    // parts). Not installed: the snapshot is ignored.
    std::function<void(SCharInfo&)> SetServerCharData;
    std::function<void(SCharInfo_First&)> SetServerCharDataFirst;
    std::function<void(SCharInfo_Second&)> SetServerCharDataSecond;

    // Equipment table: the model resource id of an item when the table has
    // it (CEquipTable.GetEquipPair(id).m_nResID). Not installed: no item has
    // a model.
    std::function<std::optional<int32_t>(int32_t itemId)> FindEquipResID;

    // Where every server message class's ProcessMsg hands itself over. Not
    // installed: the server message router (JasonMsgProcess); a test installs
    // a recording router in its place.
    std::function<bool(MsgBase& msg)> RouteServerMsg;

    // Each calls its hook when installed and does nothing otherwise.
    static void ComCore() {
        if (auto& fn = Get().ComCoreCallback) fn();
    }
    static void VerifyParameter(const std::string& szPara) {
        if (auto& fn = Get().InitVerifyParameter) fn(szPara);
    }
    static void AdsData(const std::string& szData, const std::string& szDataEx, const std::string& szCfg) {
        if (auto& fn = Get().ParsedAdsDataCallBack) fn(szData, szDataEx, szCfg);
    }
    static void Review() {
        if (auto& fn = Get().ShowReview) fn();
    }
    static void ConfirmBox(const std::string& title, const std::string& text) {
        if (auto& fn = Get().ShowConfirmBox) fn(title, text);
    }
    static void ServerListXML(const std::string& xml) {
        if (auto& fn = Get().LoadServerListXML) fn(xml);
    }
    static std::optional<int32_t> EquipResID(int32_t itemId) {
        auto& fn = Get().FindEquipResID;
        return fn ? fn(itemId) : std::nullopt;
    }
};

}  // namespace tolvane
