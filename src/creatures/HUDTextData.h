#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIFloatingText.h"

namespace tolvane {

// One floating text of the pool: the creature it serves (0 while free) and
// the object carrying its floating-text widget.
class HUDTextData {
public:
    // Points the text, and its effect layer when it has one, at the id.
    void SetData(uint64_t uCreatureID, const std::shared_ptr<platform::GameObject>& widget);
    void SetHUDTextName(const std::string& name);
    // Free again: id 0, named "0".
    void clear();
    // The widget; null once its object is gone.
    platform::UIFloatingText* HUDText() const;
    std::shared_ptr<platform::GameObject> HUDObject() const { return m_HUDText.lock(); }

    uint64_t m_uCreatureID = 0;
    std::weak_ptr<platform::GameObject> m_HUDText;
};

}  // namespace tolvane
