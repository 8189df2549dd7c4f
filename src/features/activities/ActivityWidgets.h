#pragma once

#include <cstdint>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "tables/CItemTable.h"

// The few widget and table steps the activity cells and windows repeat;
// each skips a widget or a table that is not there.
namespace tolvane::activities {

inline void SetText(platform::GameObject* obj, const std::string& strText) {
    if (auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr) label->text = strText;
}

inline void SetText(platform::UILabel* label, const std::string& strText) {
    if (label) label->text = strText;
}

inline void SetActive(platform::GameObject* obj, bool bShow) {
    if (obj) obj->SetActive(bShow);
}

// The window body that plays the open and close clip: the first object of
// that name at or under the root that carries a play-animation (the root
// itself shares the body's name).
inline platform::GameObject* AnimatedBody(platform::GameObject& root, const std::string& name) {
    platform::GameObject* hit = nullptr;
    root.ForEachInHierarchy([&](platform::GameObject& obj) {
        if (!hit && obj.name == name && obj.GetComponent<platform::UIPlayAnimation>()) hit = &obj;
    });
    return hit;
}

// The item's row, or none.
inline const CItemPair* Item(int32_t nItemID) {
    const CItemTable* items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

}  // namespace tolvane::activities
