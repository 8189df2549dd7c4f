/*
 * Simulates a payment with a timer on the routine scheduler. Pay stores the order and its product
 * and schedules End, which reads eOutcome only then, so a change during the payment still counts.
 * End passes a receipt or a reason to onEnded. The single instance is created on demand and
 * dropped at a process reset.
 */
#include "platform/LocalStore.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::unique_ptr<LocalStore>& Slot() {
    static std::unique_ptr<LocalStore> instance;
    return instance;
}

const bool kResetLocalStore = RegisterProcessReset(&LocalStore::ResetInstance);

}  // namespace

LocalStore& LocalStore::GetInstance() {
    if (!Slot()) Slot() = std::make_unique<LocalStore>();
    return *Slot();
}

void LocalStore::ResetInstance() { Slot().reset(); }

LocalStore::~LocalStore() {
    // Stops the pending callback, which captures this, unless the scheduler has already gone.
    if (const auto scheduler = m_scheduler.lock(); scheduler && m_pay) (*scheduler)->Stop(m_pay);
}

std::string LocalStore::Receipt(std::string_view strOrderID, std::string_view strProduct) {
    std::string receipt(kReceiptMark);
    receipt.append(strOrderID).append("|").append(strProduct);
    return receipt;
}

// The first match wins, and the name must be followed directly by '='. For "ID=7&ItemName=gem" and
// "ItemName", the pair "ID=7" is too short, from becomes 5, and the next pair gives "gem". An
// empty value looks the same as a missing pair.
std::string LocalStore::OrderValue(std::string_view strOrderInfo, std::string_view strName) {
    size_t from = 0;
    while (from <= strOrderInfo.size()) {
        // Without a further '&', find returns npos; the clamp makes the last pair end at the
        // text's end, and from then passes the size and ends the loop.
        const size_t end = std::min(strOrderInfo.find('&', from), strOrderInfo.size());
        const std::string_view pair = strOrderInfo.substr(from, end - from);
        if (pair.size() > strName.size() && pair.substr(0, strName.size()) == strName && pair[strName.size()] == '=')
            return std::string(pair.substr(strName.size() + 1));
        from = end + 1;
    }
    return {};
}

bool LocalStore::Pay(const std::string& strOrderID, const std::string& strOrderInfo) {
    if (strOrderID.empty() || IsPaying()) return false;
    m_strOrderID = strOrderID;
    m_strProduct = OrderValue(strOrderInfo, "ItemName");
    RoutineScheduler& scheduler = RoutineScheduler::GetInstance();
    m_scheduler = scheduler.WeakRef();
    m_pay = scheduler.InvokeRepeating([this] { End(); }, fPaySeconds, 0.0);
    return true;
}

bool LocalStore::IsPaying() const {
    const auto scheduler = m_scheduler.lock();
    return scheduler && m_pay && (*scheduler)->IsRunning(m_pay);
}

void LocalStore::End() {
    m_pay = {};
    Ending ending;
    // Emptied before onEnded runs, so the callback can start another payment without its order
    // being overwritten here.
    ending.strOrderID = std::exchange(m_strOrderID, std::string());
    ending.eOutcome = eOutcome;
    const std::string strProduct = std::exchange(m_strProduct, std::string());
    switch (eOutcome) {
        case Outcome::Pay: ending.strReceipt = Receipt(ending.strOrderID, strProduct); break;
        case Outcome::Refuse: ending.strReason = kRefusedText; break;
        case Outcome::Cancel: ending.strReason = kCancelledText; break;
    }
    if (onEnded) onEnded(ending);
}

}  // namespace tolvane::platform
