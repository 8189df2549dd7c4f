/*
 * Passes game events to callbacks kept in one static slot set, which the setters in the header
 * fill. The events go through the lazily made instance, but the slots do not belong to it, so
 * callbacks can be installed before the first GetInstance.
 */
#include "account/DataAnalyst.h"

#include "platform/ProcessState.h"

namespace tolvane {

namespace {
// Initialised at load time just to register Reset; the value itself is not read.
const bool kResetDataAnalyst = platform::RegisterProcessReset(&DataAnalyst::Reset);
}  // namespace

// A function-local static is built on first use, so a setter called during another unit's static
// initialisation still finds it ready.
DataAnalyst::CallBacks& DataAnalyst::Slots() {
    static CallBacks slots;
    return slots;
}

std::unique_ptr<DataAnalyst>& DataAnalyst::m_dataAnalyst() {
    static std::unique_ptr<DataAnalyst> instance;
    return instance;
}

// Destroys the instance, so references from GetInstance or GetEventName must not be kept across a
// reset.
void DataAnalyst::Reset() {
    Slots() = CallBacks{};
    m_dataAnalyst().reset();
}

DataAnalyst::DataAnalyst()
    : m_customEvent{{e_BSucced, "BuySucceed"},
                    {e_Consume, "Consume"},
                    {e_ClickedB, "ClickedPay"},
                    {e_ClickedBSuc, "ClickedPaySuc"}} {}

DataAnalyst& DataAnalyst::GetInstance() {
    auto& instance = m_dataAnalyst();
    // Made with new because the constructor is private and std::make_unique could not reach it.
    if (!instance) instance.reset(new DataAnalyst());
    return *instance;
}

const std::string& DataAnalyst::GetEventName(eEvent e) const {
    // Static, so the reference returned for an unknown event stays valid.
    static const std::string kNone;
    const auto it = m_customEvent.find(e);
    return it != m_customEvent.end() ? it->second : kNone;
}

void DataAnalyst::GAOnGameEvent(const std::string& eventId, const std::string& label) {
    // The test is needed: calling an empty std::function throws. The other senders below follow
    // the same pattern.
    if (auto& cb = Slots().game) cb(eventId, label);
}

void DataAnalyst::GAOnGameEventAttribute(const std::string& eventId, const Attributes& attributes) {
    if (auto& cb = Slots().attr) cb(eventId, attributes);
}

void DataAnalyst::GAOnGameEventAttributeValue(const std::string& eventId, const Attributes& attributes, int32_t value) {
    if (auto& cb = Slots().attrValue) cb(eventId, attributes, value);
}

void DataAnalyst::GABEvent(double cash, int32_t PayChannel, const std::string& item, int32_t amount, double price) {
    if (auto& cb = Slots().buy) cb(cash, PayChannel, item, amount, price);
}

void DataAnalyst::GAUseEvent(const std::string& item, int32_t amount, double price) {
    if (auto& cb = Slots().use) cb(item, amount, price);
}

void DataAnalyst::GAProfileSignIn(const std::string& userId, const std::string& channel) {
    if (auto& cb = Slots().signIn) cb(userId, channel);
}

void DataAnalyst::GARewardEvent(const std::string& item, int32_t amount, double price, int32_t payChannel) {
    if (auto& cb = Slots().reward) cb(item, amount, price, payChannel);
}

}  // namespace tolvane
