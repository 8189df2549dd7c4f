#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The floating tips: short texts that rise over the screen and fade. The
// window draws them in the order they were queued; until it exists the queue
// is what callers (and tests) read.
class MessageTipsLogic : public StaticInstance<MessageTipsLogic> {
public:
    static MessageTipsLogic& Instance() { return GetInstance(); }

    // Queues one tip.
    void ShowTips(const std::string& strText) { m_lstTips.push_back(strText); }

    const std::vector<std::string>& Tips() const { return m_lstTips; }
    // The last queued tip; empty when none was shown.
    std::string LastTips() const { return m_lstTips.empty() ? std::string() : m_lstTips.back(); }
    void Clear() { m_lstTips.clear(); }

private:
    std::vector<std::string> m_lstTips;
};

}  // namespace tolvane
