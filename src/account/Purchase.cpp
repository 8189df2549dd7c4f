/*
 * Carries payments from the order to the settled purchase, on one scene object that is looked up
 * by name for each call. StartPay queues an order request, and the server's answer reaches
 * RecvOrder, which starts the matching payment. Results come back through CallByName; a receipt
 * goes into the cache and its file first and then to the server, and UpdateReceiptInfo or
 * UpdateReceiptInfoHW removes it once the server has answered. ReadReceiptInfo rebuilds the cache
 * from the file, and VerifyAllReceiptInfo sends what is left in it again. Beside this, a daily
 * check reports on restored purchases.
 */
#include "account/Purchase.h"

#include <array>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "account/ByteDanceAds.h"
#include "account/GameAds.h"
#include "account/HYKBData.h"
#include "account/LoginLogic.h"
#include "account/QuonSDKBridge.h"
#include "account/QuonSdk.h"
#include "account/TXAds.h"
#include "account/TapTapData.h"
#include "account/TouTiaoAds.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "core/AtomicFile.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Utf16Text.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcNet.h"
#include "features/shops/WaitingVPLogic.h"
#include "frame/GameMain.h"
#include "messages/MessagesHooks.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "net/MsgMgr.h"
#include "platform/AndroidBridge.h"
#include "platform/Application.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/Storage.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "player/ConvertDataTimeHelper.h"
#include "settings/SettingsHooks.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr std::string_view kRestoreDay = "day";

// Days count from 1. The division drops the time of day, so 1 February at 15:00 is 31 whole days
// after the start of the year and gives 32.
int32_t LocalDayOfYear() {
    const GameDateTime now{platform::GetWallClock().LocalTicks()};
    GameDateTime first;
    GameDateTime::FromParts(now.Year(), 1, 1, 0, 0, 0, first);
    return static_cast<int32_t>((now.ticks - first.ticks) / GameDateTime::kTicksPerDay) + 1;
}

const bool kResetPurchase = platform::RegisterProcessReset(&Purchase::Reset);

// Keeps empty fields, so callers can test the exact count: "a&b" gives two, "a&" gives "a" and an
// empty text, and an empty input gives one empty field.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (const auto& f : fields) out += (out.empty() ? "" : " ") + f;
    return out;
}

template <class T>
void Queue(std::shared_ptr<T> msg) {
    MsgMgr::InsertMsg(std::move(msg), 0, true);
}

}  // namespace

// ---- the component and its object -----------------------------------------

Purchase::StaticHooks& Purchase::Hooks() {
    static StaticHooks hooks;
    return hooks;
}

std::function<int32_t()>& Purchase::TodayOfYear() {
    static std::function<int32_t()> today = &LocalDayOfYear;
    return today;
}

void Purchase::Reset() {
    Hooks() = StaticHooks{};
    TodayOfYear() = &LocalDayOfYear;
}

// Searched anew at every call, since the object can be gone between two uses. Null means that
// there is no such object or no Purchase component on it.
Purchase* Purchase::GetPurchaseObject() {
    const std::shared_ptr<platform::GameObject> obj = platform::SceneObjects::Find(kObjectName);
    return obj ? obj->GetComponent<Purchase>() : nullptr;
}

Purchase& Purchase::CreatePurchaseObject() {
    auto obj = platform::GameObject::Create(kObjectName);
    Purchase& purchase = obj->AddComponent<Purchase>();
    // The scene gets the object before Awake runs, so a lookup through GetPurchaseObject during
    // Awake can find it.
    platform::SceneObjects::Add(obj);
    purchase.Awake();
    return purchase;
}

void Purchase::CreatePlatformObjects(platform::GameObject* boot) {
    if (!GetPurchaseObject()) CreatePurchaseObject();
    // ByteDanceAds marks a boot object that is already equipped, as it is the last component
    // added; a second call adds nothing twice.
    if (!boot || boot->GetComponent<ByteDanceAds>()) return;
    boot->AddComponent<TouTiaoAds>();
    boot->AddComponent<GameAds>();
    boot->AddComponent<TXAds>();
    boot->AddComponent<TapTapData>();
    boot->AddComponent<HYKBData>();
    boot->AddComponent<ByteDanceAds>().Awake();
}

void Purchase::InstallMsgHandlers() {
    // Each hook looks the object up when it fires, so the handlers can be installed before the
    // object exists; an answer that arrives without one is dropped.
    MessagesHooks& hooks = MessagesHooks::Get();
    hooks.RecvOrder = [](const std::string& orderInfo, int32_t payType, const std::string& orderId) {
        if (Purchase* p = GetPurchaseObject()) p->RecvOrder(orderInfo, payType, orderId);
    };
    hooks.UpdateReceiptInfo = [](int64_t orderId, int64_t realPoint, int32_t itemId, bool success, bool restore) {
        if (Purchase* p = GetPurchaseObject()) p->UpdateReceiptInfo(orderId, realPoint, itemId, success, restore);
    };
    hooks.UpdateReceiptInfoHW = [](const std::string& orderId, int32_t itemId, bool success, bool restore) {
        if (Purchase* p = GetPurchaseObject()) p->UpdateReceiptInfoHW(orderId, itemId, success, restore);
    };
    hooks.ShowReview = [] {
        if (Purchase* p = GetPurchaseObject()) p->ShowReview();
    };
    // The cache is read once the common settings have loaded.
    SettingsHooks::Get().ReadPurchaseInfo = [] { ReadPurchaseInfo(); };
}

void Purchase::InstallLocalStore() {
    using platform::LocalStore;
    Hooks().localStore = [](const std::string& strOrderID, const std::string& strOrderInfo) {
        if (!LocalStore::GetInstance().Pay(strOrderID, strOrderInfo))
            DebugCustom::LogError("Purchase: the store is busy with another payment, order " + strOrderID +
                                  " is not paid");
    };
    // The store answers as a phone's store does: by name, on the "Purchase"
    // object, with the order id and its receipt, or with its reason.
    LocalStore::GetInstance().onEnded = [](const LocalStore::Ending& ending) {
        Purchase* purchase = GetPurchaseObject();
        if (!purchase) return;
        // The id, the separator and the receipt are joined in the form that ProvideContent splits
        // again. Every outcome other than Pay goes to OnFail.
        if (ending.eOutcome == LocalStore::Outcome::Pay)
            purchase->CallByName("ProvideContent", ending.strOrderID + kSeperator + ending.strReceipt);
        else purchase->CallByName("OnFail", ending.strReason);
    };
}

void Purchase::Awake() {
    GetBundleID(platform::Application::identifier);
    QuonSdk::GetInstance();
}

void Purchase::Update() { platform::AndroidBridge::DispatchPending(); }

std::filesystem::path Purchase::ReceiptPath() { return platform::GetPersistentDataPath() / kReceiptFile; }
std::filesystem::path Purchase::CertPath() { return platform::GetPersistentDataPath() / kCertFile; }

// The receipt cache holds paid purchases the server has not granted yet: a
// crash while writing must not cut it, and it is the player's own (made
// owner-only).
bool Purchase::WriteReplacing(const std::filesystem::path& path, const std::string& text) {
    auto file = AtomicFile::Begin(path);
    if (!file) return false;
    // A failed write arrives as an exception and becomes the same false as a failed start or
    // commit, so callers have one result to test.
    try {
        file->Stream().Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const StreamError&) {
        return false;
    }
    return file->Commit();
}

// ---- orders -----------------------------------------------------------------

void Purchase::StartPay(const std::string& strPlatform, const std::string& appID, const std::string& userID,
                        int32_t itemID, const std::string& itemName, const std::string& subject, int32_t payType,
                        float money, const std::string& customData, int32_t forSDK) {
    std::optional<std::string> text =
        MsgReqAliOrder::BuildOrderInfo(appID, userID, itemID, itemName, money, subject, payType, customData, forSDK);
    if (!text) return;
    // The recharge shop puts the device id into the app id pair: the log
    // shows only its tail.
    const std::optional<std::string> logged = MsgReqAliOrder::BuildOrderInfo(
        MaskDeviceId(appID), userID, itemID, itemName, money, subject, payType, customData, forSDK);
    DebugCustom::Log("request string " + logged.value_or(std::string()));
    if (auto msg = MsgReqAliOrder::Create(std::move(*text), strPlatform))
        Queue(std::shared_ptr<MsgReqAliOrder>(std::move(msg)));
}

// The id is recorded with the role before any payment starts, so the order is already known when a
// result comes back. An answer without an id is dropped whole.
void Purchase::RecvOrder(const std::string& orderInfo, int32_t nPayType, const std::string& OrderID) {
    if (OrderID.empty()) return;
    if (CMainRole* role = GameMain::MainRole()) role->AddAliOrderID(OrderID, OrderID, true);
    // Type 4 needs nothing beyond the record, and type 3 ends with its web page; both return at
    // once. Type 0 and the default go on to the local store check below.
    switch (nPayType) {
        case 4: return;
        case 0: QuonSDKBridge::StartAliPay(orderInfo); break;
        case 3: {
            // The page the server names is opened only as a web address.
            const auto& open = LogicCommon::Instance().m_CallbackOpenURL;
            if (!open) return;
            if (!platform::IsWebAddress(orderInfo)) {
                DebugCustom::LogError("RecvOrder: the payment page is no http or https address");
                return;
            }
            open(orderInfo);
            return;
        }
        default: QuonSdk::StartWXPay(orderInfo); break;
    }
    // On a desktop build the library calls above made no call: the build's
    // own store takes the order.
    if (platform::AndroidBridge::IsEditor())
        if (const auto& store = Hooks().localStore) store(OrderID, orderInfo);
}

// Settles an answered order, successful or not: in both cases the end message is queued and the
// cached receipt is dropped, so it is not sent again. The abSucceed callback runs only for a
// success that is no restore. The cache key is the text of n64SrcOrderID, while the end message
// carries n64OrderID.
void Purchase::UpdateReceiptInfo(int64_t n64OrderID, int64_t n64SrcOrderID, int32_t nItemID, bool bSucceed,
                                 bool bRestoreProduct) {
    const std::string key = IntToString(n64SrcOrderID);
    auto end = std::make_shared<Msg_P_C_OrderEnd>();
    end->Init(0);
    end->m_n64OrderID = n64OrderID;
    Queue(end);
    if (bSucceed) VPRcLogic::BSucceed(nItemID, bRestoreProduct, n64OrderID);
    if (bSucceed && !bRestoreProduct)
        if (auto& cb = Hooks().abSucceed) cb(key);
    if (m_configInfo.Remove(key)) SaveReceiptInfo();
}

// Takes the same course as UpdateReceiptInfo, but the order id is text already and serves directly
// as the cache key, and VPRcLogic is not told.
void Purchase::UpdateReceiptInfoHW(const std::string& strOrderID, int32_t nItemID, bool bSucceed,
                                   bool bRestoreProduct) {
    (void)nItemID;
    auto end = std::make_shared<Msg_C_P_HWOrderEnd>();
    end->Init(0);
    end->m_szHWOrderID = strOrderID;
    Queue(end);
    if (bSucceed && !bRestoreProduct)
        if (auto& cb = Hooks().abSucceed) cb(strOrderID);
    if (m_configInfo.Remove(strOrderID)) SaveReceiptInfo();
}

// The length counts UTF-16 units, not bytes, and the limit itself is allowed: with iLength 4, four
// units pass and five fail. A character outside the basic plane counts as two.
bool Purchase::CheckLength(const std::string& strCheck, int32_t iLength) {
    if (Utf16Length(strCheck) <= iLength) return true;
    DebugCustom::LogError(strCheck + "length > " + IntToString(iLength));
    return false;
}

// ---- receipt cache ----------------------------------------------------------

void Purchase::ReadPurchaseInfo() {
    if (Purchase* p = GetPurchaseObject()) p->ReadReceiptInfo();
}

// Works in two passes: lines are gathered into records, then each record is cut at its four
// markers. Memory is cleared first, so only what the file holds remains.
void Purchase::ReadReceiptInfo() {
    m_configInfo.Clear();
    const std::filesystem::path path = ReceiptPath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SaveReceiptInfo();
        return;
    }
    std::vector<std::string> records;
    std::string current;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line with the transaction marker opens a new record; a line without it continues the
        // current one, so a receipt may span lines. The breaks are not put back: "ab" and "cd" on
        // two lines become "abcd".
        if (line.find(m_strTransID) != std::string::npos) {
            if (!current.empty()) records.push_back(current);
            current = line;
        } else {
            current += line;
        }
    }
    // The last record has no following marker line to push it, so it is added here. For an empty
    // file this is an empty text, which the marker test below passes over.
    records.push_back(current);

    for (const std::string& record : records) {
        const size_t t = record.find(m_strTransID);
        const size_t s = record.find(m_strServerID);
        const size_t p = record.find(m_strPlayerName);
        const size_t d = record.find(m_strDetail);
        if (t == std::string::npos || s == std::string::npos || p == std::string::npos || d == std::string::npos)
            continue;
        // One damaged record must not cost the receipts after it: those are
        // purchases the server has not granted yet, and the next save would
        // drop them for good. It is skipped with an error line.
        const size_t idFrom = t + m_strTransID.size();
        // The size_t differences below count on this order: if a marker began before the previous
        // one ended, the subtraction would wrap to a huge length and substr would run on to the
        // record's end.
        if (!(idFrom <= s && s + m_strServerID.size() <= p && p + m_strPlayerName.size() <= d)) {
            DebugCustom::LogError("ReadReceiptInfo: damaged record skipped");
            continue;
        }
        const std::string strID = record.substr(idFrom, s - idFrom);
        int32_t nServerID = 0;
        const size_t serverFrom = s + m_strServerID.size();
        if (!TryParseInt32(std::string_view(record).substr(serverFrom, p - serverFrom), nServerID)) {
            DebugCustom::LogError("ReadReceiptInfo: bad server id, record " + strID + " skipped");
            continue;
        }
        if (m_configInfo.ContainsKey(strID)) {
            DebugCustom::LogError("ReadReceiptInfo: repeated id " + strID + ", the first is kept");
            continue;
        }
        CheckInfo info;
        info.m_iServerID = nServerID;
        const size_t nameFrom = p + m_strPlayerName.size();
        info.m_PlayerName = record.substr(nameFrom, d - nameFrom);
        info.m_strDetail = record.substr(d + m_strDetail.size());
        m_configInfo.Add(strID, std::move(info));
    }
}

// Rewrites the whole file from memory in the marker order that ReadReceiptInfo demands:
// transaction, server, player, detail. A changed order or marker would make existing files
// unreadable. On failure the cache in memory stays as it is.
bool Purchase::SaveReceiptInfo() {
    std::string text;
    for (const auto& entry : m_configInfo) {
        text += m_strTransID + entry.Key + m_strServerID + IntToString(entry.Value.m_iServerID) + m_strPlayerName +
                entry.Value.m_PlayerName + m_strDetail + entry.Value.m_strDetail + "\n";
    }
    if (!WriteReplacing(ReceiptPath(), text)) {
        DebugCustom::LogError("SaveReceiptInfo: " + std::string(kReceiptFile) + " could not be written");
        return false;
    }
    return true;
}

// The first receipt for an id wins; the same purchase reported again changes nothing and causes no
// write.
void Purchase::AddReceiptInfo(const std::string& strReceipt, const std::string& strID) {
    if (m_configInfo.ContainsKey(strID)) return;
    CheckInfo info;
    info.m_strDetail = strReceipt;
    m_configInfo.Add(strID, std::move(info));
    SaveReceiptInfo();
}

void Purchase::VerifyAllReceiptInfo() {
    std::vector<std::pair<std::string, CheckInfo>> cached;
    // Sending works on a copy, so the loop does not depend on the cache keeping its entries while
    // requests go out.
    for (const auto& entry : m_configInfo) cached.emplace_back(entry.Key, entry.Value);
    for (const auto& [strID, info] : cached) SendReceiptVerifyMsg(info.m_strDetail, info.m_iServerID, "", strID, false);
    UpdateBuyRequestRecord();
}

void Purchase::SendReceiptVerifyMsg(const std::string& strReceipt, int32_t nServerID, const std::string& strAccount,
                                    const std::string& strTransID, bool bRestore) {
    (void)strAccount;
    // Without the login window or a main role nothing is sent. The receipt stays cached, so a
    // later VerifyAllReceiptInfo can send it.
    if (!Window<LoginLogic>() || !GameMain::MainRole()) return;
    VPRcNet::GetInstance().ReqRc(strReceipt, nServerID, strTransID, bRestore);
}

// ---- by-name entry points -----------------------------------------------------

namespace {

// One row of the by-name table. The array size below is written by hand: a row too many does not
// compile, while a size raised without a row leaves an entry with an empty name and a null run.
struct EntryPoint {
    std::string_view name;
    void (Purchase::*run)(const std::string&);
};

// Everything the store side and the publisher's library may call by name.
constexpr std::array<EntryPoint, 13> kEntryPoints{{
    {"ProvideContent", &Purchase::ProvideContent},
    {"RestoreContent", &Purchase::RestoreContent},
    {"OnFail", &Purchase::OnFail},
    {"AddBuyRequestRecord", &Purchase::AddBuyRequestRecord},
    {"ShowProductList", &Purchase::ShowProductList},
    {"ShowProductRegion", &Purchase::ShowProductRegion},
    {"CheckRestoreContent", &Purchase::CheckRestoreContent},
    {"OnAliPayResultSync", &Purchase::OnAliPayResultSync},
    {"OnWXPayResultSync", &Purchase::OnWXPayResultSync},
    {"OnGetAndroid_CN_OAID", &Purchase::OnGetAndroid_CN_OAID},
    {"OnGetOAID", &Purchase::OnGetOAID},
    {"GetIDFA", &Purchase::GetIDFA},
    {"GetBundleID", &Purchase::GetBundleID},
}};

}  // namespace

// True means that the name is known and the call was handed over, not that it succeeded. Names
// must match exactly, case included. The text is captured by value because the caller's string may
// be gone when the call runs.
bool Purchase::CallByName(std::string_view method, const std::string& text) {
    for (const EntryPoint& entry : kEntryPoints) {
        if (entry.name != method) continue;
        auto run = entry.run;
        // Looked up again when it runs: the object may be gone by then.
        platform::AndroidBridge::RunOnMainThread([run, text] {
            if (Purchase* p = GetPurchaseObject()) (p->*run)(text);
        });
        return true;
    }
    DebugCustom::LogError("Purchase: no entry point " + std::string(method));
    return false;
}

// Cuts at the first separator only, so further ones stay in the second part. "T5", the separator
// and "abc" give "T5" and "abc"; without a separator the outputs stay untouched.
bool Purchase::SplitSeperator(const std::string& s, std::string& strID, std::string& strReceipt) {
    const size_t at = s.find(kSeperator);
    if (at == std::string::npos) return false;
    strID = s.substr(0, at);
    strReceipt = s.substr(at + std::string_view(kSeperator).size());
    return true;
}

namespace {
int32_t SelectedServer() {
    const LoginLogic* login = Window<LoginLogic>();
    return login ? login->GetServerID() : 0;
}
}  // namespace

void Purchase::ProvideContent(const std::string& s) {
    std::string strID, strReceipt;
    // A text that begins with the separator would yield an empty id, so it is refused before
    // anything is cached.
    if (s.rfind(kSeperator, 0) == 0 || !SplitSeperator(s, strID, strReceipt)) return;
    // Cached before the request goes out: if the program ends before the answer, the receipt is on
    // file and can be verified again.
    AddReceiptInfo(strReceipt, strID);
    SendReceiptVerifyMsg(strReceipt, SelectedServer(), "", strID, false);
}

void Purchase::RestoreContent(const std::string& s) {
    std::string strID, strReceipt;
    if (!SplitSeperator(s, strID, strReceipt)) {
        DebugCustom::LogError("Error :" + s);
        return;
    }
    AddReceiptInfo(strReceipt, strID);
    SendReceiptVerifyMsg(strReceipt, SelectedServer(), "", strID, true);
}

void Purchase::OnFail(const std::string& s) {
    if (!s.empty()) DebugCustom::LogError(s);
    // The waiting display is taken down even when no reason came, or it would stay up after the
    // failure.
    if (WaitingVPLogic* waiting = Window<WaitingVPLogic>()) waiting->ShowWaitInfo(false, "");
}

void Purchase::AddBuyRequestRecord(const std::string& s) {
    // Exactly one '&' is required: "p1&6" gives "p1" and "6", while "p1" and "a&b&c" are ignored.
    // Until the ab hook is set, the raw text waits in BuyRequestRecord for UpdateBuyRequestRecord.
    const std::vector<std::string> fields = Split(s, '&');
    if (fields.size() != 2) return;
    if (auto& cb = Hooks().ab) {
        DebugCustom::Log("AddBuyRequestRecord " + JoinFields(fields));
        cb(fields[0], fields[1]);
        return;
    }
    BuyRequestRecord.push_back(s);
}

void Purchase::UpdateBuyRequestRecord() {
    // The list is taken over and emptied before any callback runs, so a record added meanwhile
    // does not disturb this loop.
    const std::vector<std::string> queued = std::move(BuyRequestRecord);
    BuyRequestRecord.clear();
    for (const std::string& record : queued) {
        const std::vector<std::string> fields = Split(record, '&');
        if (fields.size() != 2) continue;
        if (auto& cb = Hooks().ab) {
            DebugCustom::Log("UpdateBuyRequestRecord " + JoinFields(fields));
            cb(fields[0], fields[1]);
        }
    }
}

void Purchase::ShowProductRegion(const std::string& s) {
    if (!s.empty()) RegionCode = s;
}

void Purchase::AddProduct(const std::string& s) {
    for (const auto& known : productInfo)
        if (known == s) return;
    if (!s.empty()) bRegionRequest = true;
    productInfo.push_back(s);
}

void Purchase::OnAliPayResultSync(const std::string& s) {
    std::string strAliOrder, strOrder;
    if (!SplitSeperator(s, strAliOrder, strOrder)) return;
    if (CMainRole* role = GameMain::MainRole()) {
        role->AddAliOrderID(strOrder, strAliOrder, false);
        role->ReSetOrderWaitState();
    }
}

void Purchase::OnWXPayResultSync(const std::string& s) {
    (void)s;
    DebugCustom::Log("OnWXPayResultSync");
    if (CMainRole* role = GameMain::MainRole()) role->ReSetOrderWaitState();
}

// ---- restore report -----------------------------------------------------------

std::string Purchase::CheckRestoreText(const std::string& strTail) const {
    // Put together from the back: role id 42, a count of 3 and the tail "-1" give 42, 3 and -1
    // with separators between them. Without a role the text starts at the count.
    std::string text = IntToString(TableCommon::Instance().GetRecoverVipCount()) + kSeperator + strTail;
    if (const CMainRole* role = GameMain::MainRole()) text = IntToString(role->OnlyID()) + kSeperator + text;
    return text;
}

// Acts once per day number. m_nRestoreCheckCount counts the checks since CheckRestoreContent last
// ran: from 0, three days raise it to 3, and the fourth finds 3 > 2, calls
// WithoutResponseCheckRestoreProduct and starts over at 0.
void Purchase::ReqCheckRestoreProduct() {
    const int32_t nToday = TodayOfYear()();
    // A missing entry reads as 0, which LocalDayOfYear never returns, so the first check is not
    // skipped.
    if (ParseInt32OrZero(platform::PlayerPrefs::GetString(kRestoreDay, "0")) == nToday) return;
    CMainRole* role = GameMain::MainRole();
    BaseDataInfo* base = role ? role->GetBaseInfo() : nullptr;
    if (!base) {
        DebugCustom::LogError("RestoreCheck:CheckRestoreProduct player info null ");
    } else if (base->m_nRestoreCheckCount > 2) {
        WithoutResponseCheckRestoreProduct();
        base->m_nRestoreCheckCount = 0;
    } else {
        ++base->m_nRestoreCheckCount;
    }
    platform::PlayerPrefs::SetString(kRestoreDay, IntToString(nToday));
}

void Purchase::WithoutResponseCheckRestoreProduct() {
    // With a count below 1 there is nothing to report. Otherwise "-1" fills the place that
    // CheckRestoreContent gives to the text it receives.
    if (TableCommon::Instance().GetRecoverVipCount() < 1) return;
    SendCheckRestoreContentMsg(CheckRestoreText("-1"));
}

void Purchase::CheckRestoreContent(const std::string& s) {
    // The count goes back to 0 before the text is tested, because even an empty answer shows that
    // the other side responded.
    if (CMainRole* role = GameMain::MainRole())
        if (BaseDataInfo* base = role->GetBaseInfo()) base->m_nRestoreCheckCount = 0;
    if (s.empty()) {
        DebugCustom::LogError("RestoreCheck:checkretorecontent info null ");
        return;
    }
    SendCheckRestoreContentMsg(CheckRestoreText(s));
}

void Purchase::SendCheckRestoreContentMsg(const std::string& s) {
    if (s.empty()) {
        DebugCustom::LogError("Order is null ");
        return;
    }
    auto msg = std::make_shared<Msg_C_S_ComCoreOrder>();
    msg->Init(0);
    msg->m_szItemCard = s;
    Queue(msg);
}

}  // namespace tolvane
