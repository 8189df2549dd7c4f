#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Routine.h"

namespace tolvane::platform {

// The store of a desktop build: it takes an order the game server made, lets
// the "payment" run for a set length of game time, then reports how it
// ended: paid, with a receipt of its own, or refused or cancelled when the
// switch says so. One payment runs at a time. It stands where a phone's
// store or payment library would; the game installs it on its payment road.
class LocalStore {
public:
    enum class Outcome { Pay, Refuse, Cancel };

    // How a payment ended: the order, and for a paid one the store's
    // receipt; for another the store's reason.
    struct Ending {
        std::string strOrderID;
        Outcome eOutcome = Outcome::Pay;
        std::string strReceipt;
        std::string strReason;
    };

    static LocalStore& GetInstance();
    static void ResetInstance();

    // Game seconds a payment takes.
    float fPaySeconds = 1.0f;
    // How every payment ends.
    Outcome eOutcome = Outcome::Pay;
    static constexpr const char* kRefusedText = "the store refused the payment";
    static constexpr const char* kCancelledText = "the payment was cancelled";
    // The receipts this store writes start so: "LSR1|" order "|" product.
    static constexpr std::string_view kReceiptMark = "LSR1|";
    // Told at the end of every payment, on the frame's routines.
    std::function<void(const Ending&)> onEnded;

    // Starts paying the order; its text names the product ("ItemName=").
    // False (nothing starts) for an empty order id, or while another
    // payment runs.
    bool Pay(const std::string& strOrderID, const std::string& strOrderInfo);
    bool IsPaying() const;
    // The order being paid (empty when none is).
    const std::string& PayingOrder() const { return m_strOrderID; }

    // The receipt this store gives for a paid order of the product.
    static std::string Receipt(std::string_view strOrderID, std::string_view strProduct);
    // The value of one "Name=value" pair of an order text joined by "&";
    // empty when the text has no such pair.
    static std::string OrderValue(std::string_view strOrderInfo, std::string_view strName);

    ~LocalStore();

private:
    void End();
    RoutineHandle m_pay;
    // The scheduler the payment runs on; it may go first at a process reset.
    std::weak_ptr<RoutineScheduler* const> m_scheduler;
    std::string m_strOrderID;
    std::string m_strProduct;
};

}  // namespace tolvane::platform
