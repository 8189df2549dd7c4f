#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/CheckInfo.h"
#include "core/DictionaryView.h"
#include "platform/Behaviour.h"

namespace tolvane {

// The payment component of the scene object "Purchase": orders of the game
// currency, the receipt cache "Check.ini", the restore report, and the
// platform start-up that waits for the player's consent with the device
// identifiers the login sends. The store side and the publisher's library
// call its entry points by name (CallByName) with one text.
class Purchase : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "Purchase";
    static constexpr const char* kReceiptFile = "Check.ini";
    static constexpr const char* kCertFile = "oaidData.ini";
    static constexpr const char* kSeperator = "Seperator";
    static constexpr int32_t kMaxOrderLength = 1024;

    using ABCallBack = std::function<void(const std::string&, const std::string&)>;
    using ABSucceedCallBack = std::function<void(const std::string&)>;
    using AppPaySucceedTouTiaoCallBack = std::function<void()>;
    using InitByteDanceAdsCallBack = std::function<void()>;
    using InitExceptionCallBack = std::function<void()>;
    using ByteDanceAdsLoadRewardCallBack = std::function<void()>;

    // The component on the object "Purchase", or null.
    static Purchase* GetPurchaseObject();
    // Puts the object with its component into the scene (start-up), wakes it
    // and returns the component.
    static Purchase& CreatePurchaseObject();
    // Start-up of the platform services: the "Purchase" object (once), and
    // beside the boot object the attribution,
    // advert and TapTap components.
    static void CreatePlatformObjects(platform::GameObject* boot);
    // The order answers of the router (RecvOrder, UpdateReceiptInfo and
    // UpdateReceiptInfoHW on the component, dropped without it) and the
    // reading of the receipt cache after the common settings.
    static void InstallMsgHandlers();
    // A desktop build has no payment library: its local store pays the
    // orders the server opens on the library's channels, and hands the
    // receipt (or the failure) back through the entry points by name.
    static void InstallLocalStore();

    void Awake();
    void Update() override;

    // ---- orders ----
    void StartPay(const std::string& strPlatform, const std::string& appID, const std::string& userID, int32_t itemID,
                  const std::string& itemName, const std::string& subject, int32_t payType, float money,
                  const std::string& customData, int32_t forSDK);
    void RecvOrder(const std::string& orderInfo, int32_t nPayType, const std::string& OrderID);
    void UpdateReceiptInfo(int64_t n64OrderID, int64_t n64SrcOrderID, int32_t nItemID, bool bSucceed,
                           bool bRestoreProduct);
    void UpdateReceiptInfoHW(const std::string& strOrderID, int32_t nItemID, bool bSucceed, bool bRestoreProduct);
    static bool CheckLength(const std::string& strCheck, int32_t iLength);

    // ---- receipt cache ----
    static void ReadPurchaseInfo();
    void ReadReceiptInfo();
    void AddReceiptInfo(const std::string& strReceipt, const std::string& strID);
    // False (logged) when the file could not be written; the old file stays.
    bool SaveReceiptInfo();
    void VerifyAllReceiptInfo();
    void SendReceiptVerifyMsg(const std::string& strReceipt, int32_t nServerID, const std::string& strAccount,
                              const std::string& strTransID, bool bRestore);

    // ---- by-name entry points ----
    // Runs the entry point of that name with its text on the main thread; an
    // unknown name is logged and dropped (false).
    bool CallByName(std::string_view method, const std::string& text);
    void ProvideContent(const std::string& s);
    void RestoreContent(const std::string& s);
    void OnFail(const std::string& s);
    void AddBuyRequestRecord(const std::string& s);
    void ShowProductList(const std::string& s) { AddProduct(s); }
    void ShowProductRegion(const std::string& s);
    void CheckRestoreContent(const std::string& s);
    void OnAliPayResultSync(const std::string& s);
    void OnWXPayResultSync(const std::string& s);
    void OnGetAndroid_CN_OAID(const std::string& oaid);
    void OnGetOAID(const std::string& oaid);
    void GetIDFA(const std::string& s);
    void GetBundleID(const std::string& s);

    // ---- buy requests, products, restore report ----
    void UpdateBuyRequestRecord();
    void AddProduct(const std::string& s);
    void ReqCheckRestoreProduct();
    void WithoutResponseCheckRestoreProduct();
    void SendCheckRestoreContentMsg(const std::string& s);
    // The local day of the year the restore report compares (injectable).
    static std::function<int32_t()>& TodayOfYear();

    // ---- start-up and device identifiers ----
    void DoAllInitCallBack();
    void GetOAID();
    void GetAndroid_CN_OAID();
    // False when the certificate could not be written (the OAID is then not
    // asked again).
    bool OnServerPerm(const std::string& strServerPem);
    bool WritePemFile();
    void ReadPemFile();
    void ReadyToLoadByteDanceAds();
    void LoadByteDanceAds();
    void ShowReview() {}
    void GetIADAttr() {}

    // Store operations without effect on this platform.
    void InitIAPManager() {}
    void RequstProductInfo() {}
    void RequestProductRegion() {}
    void BuyProduct(const std::string&) {}
    void RemoveTransactionByIdentifier(const std::string&) {}
    void RestoreProduct() {}
    void RestoreToCheck() {}
    void RestorePurchase() {}
    void BuyGameProduct(const std::string&) {}
    bool IsProductAvailable(const std::string&) const { return true; }

    static void SetABCallBack(ABCallBack cb) { Hooks().ab = std::move(cb); }
    static void SetABSucceedCallBack(ABSucceedCallBack cb) { Hooks().abSucceed = std::move(cb); }
    static void SetAppPaySucceedTouTiaoCallBack(AppPaySucceedTouTiaoCallBack cb) {
        Hooks().appPaySucceed = std::move(cb);
    }
    static void SetInitByteDanceAdsCallBack(InitByteDanceAdsCallBack cb) { Hooks().initByteDance = std::move(cb); }
    static void SetInitExceptionCallBack(InitExceptionCallBack cb) { Hooks().initException = std::move(cb); }
    static void SetByteDanceAdsLoadRewardAdCallBack(ByteDanceAdsLoadRewardCallBack cb) {
        Hooks().loadReward = std::move(cb);
    }
    static void Reset();

    // ---- state ----
    std::vector<std::string> productInfo;
    bool bRegionRequest = false;
    std::string RegionCode;
    std::vector<std::string> BuyRequestRecord;
    DictionaryView<std::string, CheckInfo> m_configInfo;
    const std::string m_strTransID = "TransID";
    const std::string m_strServerID = "ServerID:";
    const std::string m_strPlayerName = "PlayerName:";
    const std::string m_strDetail = "Detail:";

    bool EnableOAID = true;
    std::string ALi_APPID;
    std::string OAID;
    std::string CertString;
    std::string SavedCertString;
    bool CertStringLoaded = false;
    bool bInited = false;

    static std::filesystem::path ReceiptPath();
    static std::filesystem::path CertPath();

private:
    struct StaticHooks {
        ABCallBack ab;
        ABSucceedCallBack abSucceed;
        AppPaySucceedTouTiaoCallBack appPaySucceed;
        InitByteDanceAdsCallBack initByteDance;
        InitExceptionCallBack initException;
        ByteDanceAdsLoadRewardCallBack loadReward;
        // The desktop's store, given the order id and the order text.
        std::function<void(const std::string&, const std::string&)> localStore;
    };
    static StaticHooks& Hooks();
    // Replaces the file in one step (a temporary file renamed over it): a
    // failed write leaves the old file, never a cut one.
    static bool WriteReplacing(const std::filesystem::path& path, const std::string& text);
    // The id and the receipt of an "id Seperator receipt" text; false without
    // the marker.
    static bool SplitSeperator(const std::string& s, std::string& strID, std::string& strReceipt);
    void StoreOAID(const std::string& oaid);
    std::string CheckRestoreText(const std::string& strTail) const;
};

}  // namespace tolvane
