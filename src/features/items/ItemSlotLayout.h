#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The parts of an item slot as the item helpers and the item cell draw it:
// background, icon, quality frame, count, name, intensify level, lock and
// new marks, selection, red dot, glow and the other parts the item icon
// routines fill (the fragment badge, the lock text), all direct children of
// the slot; with bGems also three gem slots, each with its gem icon. The
// slot's own declaration may carry a mark (a slot that only shows an item
// takes no click). AddItemSlotParts declares the parts of the slot at that
// path ("A" or "A/B"), each one the layout does not declare there yet, and
// its gem slots' icons at their own path, so every slot of a window gets
// them.
inline void AddItemSlotParts(std::vector<UIWidgetDecl>& w, const std::string& path, bool bGems = false) {
    const auto part = [&w](const std::string& parent, const char* child, UIWidgetKind childKind, bool childActive,
                           bool bEffect) {
        for (const UIWidgetDecl& decl : w)
            if (decl.parent == parent && decl.name == child) return;
        UIWidgetDecl decl{child, childKind, parent, "", childActive};
        decl.effect = bEffect;
        w.push_back(std::move(decl));
    };
    using K = UIWidgetKind;
    part(path, "Item_Bg", K::Sprite, true, false);
    part(path, "Item_Icon", K::Sprite, true, false);
    part(path, "Item_Quality", K::Sprite, true, false);
    part(path, "Label_Count", K::Label, true, false);
    part(path, "Item_name", K::Label, true, false);
    part(path, "Item_Intensify", K::Label, true, false);
    part(path, "Sprite_Sel", K::Sprite, false, false);
    part(path, "Sprite_Lock", K::Sprite, false, false);
    part(path, "Label_New", K::Label, false, false);
    part(path, "tishi", K::Sprite, false, false);
    // The quality glow of the bag's cells.
    part(path, "Sprite_Effect", K::Sprite, true, true);
    DeclareItemSlotParts(w, path);
    if (!bGems) return;
    for (const char* gem : {"item_gem1", "item_gem2", "item_gem3"}) {
        part(path, gem, K::Object, false, false);
        part(path + "/" + gem, "Item_Icon", K::Sprite, false, false);
    }
}

inline void AddItemSlot(std::vector<UIWidgetDecl>& w, const UIWidgetDecl& slot, bool bGems = false) {
    w.push_back(slot);
    AddItemSlotParts(w, slot.name, bGems);
}

inline void AddItemSlot(std::vector<UIWidgetDecl>& w, const std::string& name, UIWidgetKind kind,
                        const std::string& parent, bool bGems = false, bool active = true) {
    AddItemSlot(w, UIWidgetDecl{name, kind, parent, "", active}, bGems);
}

}  // namespace tolvane
