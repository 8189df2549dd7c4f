/*
 * Fills a name's sixteen raw bytes, keeping a short text inside them and a longer one in a heap
 * block, and prints names.
 */
#include "platform/ObjectName.h"

#include <ostream>

namespace tolvane::platform {

// Releases nothing first, so m_raw must not own a block yet.
void ObjectName::Take(std::string_view text) {
    if (text.size() <= kShortMax) {
        SetShortSize(text.size());
        if (!text.empty()) std::memcpy(m_raw, text.data(), text.size());
        return;
    }
    char* block = new char[text.size() + 1];
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    const uint64_t word = static_cast<uint64_t>(text.size()) | kLongMark;
    std::memcpy(m_raw, &block, sizeof block);
    std::memcpy(m_raw + 8, &word, sizeof word);
}

std::ostream& operator<<(std::ostream& out, const ObjectName& name) { return out << name.view(); }

}  // namespace tolvane::platform
