/*
 * Declares one callback type, one setter and one sending method for each kind of event. The
 * setters are static and write the shared slots, while the sending methods are called on the
 * instance and forward their arguments unchanged to the matching slot. Reset returns both the
 * slots and the instance to their initial state.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {

// The analytics bridge: game events by name, handed to the callbacks an
// outside analytics component installs. A missing callback drops its events.
class DataAnalyst {
public:
    // The values are the keys of m_customEvent; a new event also needs a name in the constructor,
    // or GetEventName returns an empty string for it.
    enum eEvent : int32_t { e_BSucced = 0, e_Consume = 1, e_ClickedB = 2, e_ClickedBSuc = 3 };

    // Event attributes in the order they were added.
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    using OnGameEvent = std::function<void(const std::string& eventId, const std::string& label)>;
    using OnGameEventAttribute = std::function<void(const std::string& eventId, const Attributes& attributes)>;
    using OnGameEventAttributeValue =
        std::function<void(const std::string& eventId, const Attributes& attributes, int32_t value)>;
    using BEvent =
        std::function<void(double cash, int32_t PayChannel, const std::string& item, int32_t amount, double price)>;
    using UseEvent = std::function<void(const std::string& item, int32_t amount, double price)>;
    using ProfileSignIn = std::function<void(const std::string& userId, const std::string& channel)>;
    using RewardEvent = std::function<void(const std::string& item, int32_t amount, double price, int32_t payChannel)>;

    // The reference holds until Reset; the next call after that makes a new instance.
    static DataAnalyst& GetInstance();
    const std::string& GetEventName(eEvent e) const;

    // Each setter replaces the previous callback, so one kind of event has one receiver at a time.
    // Passing an empty function switches that kind off again.
    static void SetGameEventCallBack(OnGameEvent cb) { Slots().game = std::move(cb); }
    static void SetGameAttrEventCallBack(OnGameEventAttribute cb) { Slots().attr = std::move(cb); }
    static void SetGameAttrValueEventCallBack(OnGameEventAttributeValue cb) { Slots().attrValue = std::move(cb); }
    static void SetBEventCallBack(BEvent cb) { Slots().buy = std::move(cb); }
    static void SetUseEventCallBack(UseEvent cb) { Slots().use = std::move(cb); }
    static void SetLoginEventCallBack(ProfileSignIn cb) { Slots().signIn = std::move(cb); }
    static void SetRewardEventCallBack(RewardEvent cb) { Slots().reward = std::move(cb); }

    void GAOnGameEvent(const std::string& eventId, const std::string& label);
    void GAOnGameEventAttribute(const std::string& eventId, const Attributes& attributes);
    void GAOnGameEventAttributeValue(const std::string& eventId, const Attributes& attributes, int32_t value);
    void GABEvent(double cash, int32_t PayChannel, const std::string& item, int32_t amount, double price);
    void GAUseEvent(const std::string& item, int32_t amount, double price);
    void GAProfileSignIn(const std::string& userId, const std::string& channel);
    void GARewardEvent(const std::string& item, int32_t amount, double price, int32_t payChannel);

    // Static because it is registered as a process-reset function and has to work when no instance
    // exists.
    static void Reset();

private:
    // A default-constructed set has all slots empty, which is how Reset uninstalls the callbacks.
    struct CallBacks {
        OnGameEvent game;
        OnGameEventAttribute attr;
        OnGameEventAttributeValue attrValue;
        BEvent buy;
        UseEvent use;
        ProfileSignIn signIn;
        RewardEvent reward;
    };
    static CallBacks& Slots();
    // Returns the owning pointer by reference, so GetInstance can fill it and Reset can empty it.
    static std::unique_ptr<DataAnalyst>& m_dataAnalyst();

    DataAnalyst();
    std::map<eEvent, std::string> m_customEvent;
};

}  // namespace tolvane
