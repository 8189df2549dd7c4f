#pragma once

#include <string>
#include <vector>

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The parts of an item slot as the item helpers and the item cell draw it:
// background, icon, quality frame, count, name, intensify level, lock and
// new marks, selection, red dot, glow and the other parts the item icon
// routines fill (the fragment badge, the lock text), all direct children of
// the slot; with bGems also three gem slots, each with its gem icon. A
// layout finds a parent by the first object of its name, so only the first
// slot of a window declares gems. The slot's own declaration may carry a
// mark (a slot that only shows an item takes no click).
inline void AddItemSlot(std::vector<UIWidgetDecl>& w, const UIWidgetDecl& slot, bool bGems = false) {
    w.push_back(slot);
    const std::string& name = slot.name;
    const auto part = [&](const char* child, UIWidgetKind childKind, bool childActive = true) {
        w.push_back({child, childKind, name, "", childActive});
    };
    part("Item_Bg", UIWidgetKind::Sprite);
    part("Item_Icon", UIWidgetKind::Sprite);
    part("Item_Quality", UIWidgetKind::Sprite);
    part("Label_Count", UIWidgetKind::Label);
    part("Item_name", UIWidgetKind::Label);
    part("Item_Intensify", UIWidgetKind::Label);
    part("Sprite_Sel", UIWidgetKind::Sprite, false);
    part("Sprite_Lock", UIWidgetKind::Sprite, false);
    part("Label_New", UIWidgetKind::Label, false);
    part("tishi", UIWidgetKind::Sprite, false);
    // The quality glow of the bag's cells.
    w.push_back(WithEffect({"Sprite_Effect", UIWidgetKind::Sprite, name, ""}));
    DeclareItemSlotParts(w, name);
    if (!bGems) return;
    for (const char* gem : {"item_gem1", "item_gem2", "item_gem3"}) {
        w.push_back({gem, UIWidgetKind::Object, name, "", false});
        w.push_back({"Item_Icon", UIWidgetKind::Sprite, gem, "", false});
    }
}

inline void AddItemSlot(std::vector<UIWidgetDecl>& w, const std::string& name, UIWidgetKind kind,
                        const std::string& parent, bool bGems = false, bool active = true) {
    AddItemSlot(w, UIWidgetDecl{name, kind, parent, "", active}, bGems);
}

}  // namespace tolvane
