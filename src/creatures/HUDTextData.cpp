/*
 * Ties a pooled floating text to a creature id and frees it again, keeping the id on its
 * UIHUDEffect component in step.
 */
#include "creatures/HUDTextData.h"

#include "creatures/UIHUDEffect.h"

namespace tolvane {

void HUDTextData::SetData(uint64_t uCreatureID, const std::shared_ptr<platform::GameObject>& widget) {
    m_uCreatureID = uCreatureID;
    m_HUDText = widget;
    if (widget)
        if (auto* layer = widget->GetComponent<UIHUDEffect>()) layer->m_targetID = uCreatureID;
}

void HUDTextData::SetHUDTextName(const std::string& name) {
    if (const auto object = m_HUDText.lock()) object->name = name;
}

void HUDTextData::clear() {
    m_uCreatureID = 0;
    if (const auto object = m_HUDText.lock()) {
        object->name = "0";
        if (auto* layer = object->GetComponent<UIHUDEffect>()) layer->m_targetID = 0;
    }
}

platform::UIFloatingText* HUDTextData::HUDText() const {
    // The lock ends with this call, so the returned pointer is good only while someone else keeps
    // the object alive.
    const auto object = m_HUDText.lock();
    return object ? object->GetComponent<platform::UIFloatingText>() : nullptr;
}

}  // namespace tolvane
