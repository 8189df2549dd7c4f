#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

class CHero;
namespace platform {
class UISprite;
}

// What the hero cells share: their widgets are direct children found once
// by exact name and held weakly (a missing one skips every step that uses
// it), and head pictures come from the hero-head atlases.
namespace hero_cells {

using Ref = std::weak_ptr<platform::GameObject>;

// The direct child of that name; none when missing, and a miss is reported
// once (platform/WidgetLookup.h).
Ref Child(platform::GameObject& cell, std::string_view name);

// A part a cell's controller binds among the cell's direct children: its
// object name, the widget kind it reads there and the member that holds it.
// One list serves the binding and the cell's declaration, so a layout that
// declares the cell carries every part the controller reads.
template <class C>
struct CellPart {
    const char* name;
    UIWidgetKind kind;
    Ref C::*ref;
    bool active = true;
    // The part carries a UI effect, off until the cell plays it.
    bool effect = false;
};

// Binds every part (a missing one stays empty).
template <class C>
void BindParts(C& ctrl, platform::GameObject& cell, std::span<const CellPart<C>> parts) {
    for (const CellPart<C>& part : parts) ctrl.*part.ref = Child(cell, part.name);
}

// Declares a part under the cell at that path ("A" or "A/B"), unless the
// layout declares it there already.
void DeclarePart(std::vector<UIWidgetDecl>& widgets, const std::string& cell, const char* name, UIWidgetKind kind,
                 bool bActive = true, bool bEffect = false);
template <class C>
void DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell, std::span<const CellPart<C>> parts) {
    for (const CellPart<C>& part : parts) DeclarePart(widgets, cell, part.name, part.kind, part.active, part.effect);
}
// The nine star toggles of the star row at that path (they show the star
// level and take no click) and the row's caption.
void DeclareStarRow(std::vector<UIWidgetDecl>& widgets, const std::string& row);

template <class T>
T* Widget(const Ref& ref) {
    const auto obj = ref.lock();
    return obj ? obj->GetComponent<T>() : nullptr;
}

void SetShown(const Ref& ref, bool bShow);
bool IsShown(const Ref& ref);
void SetText(const Ref& ref, const std::string& text);
void SetSpriteName(const Ref& ref, const std::string& name);
// A label's text and tint.
void SetText(const Ref& ref, const std::string& text, const platform::Color& color);

// The tint of quality q (the configured colour 18 + q), and of a need met or
// not.
platform::Color QualityColor(int32_t nQuality);
platform::Color NeedColor(bool bMet);
// Switches an effect sprite's player off and, with bPlay, on again, so that
// it starts from its beginning; the player is added when missing.
void RestartEffect(platform::GameObject& obj, bool bPlay);
// Moves an effect sprite onto a world position at depth -10 (in front of the
// widgets it covers).
void PlaceEffect(platform::GameObject& obj, const platform::Vector3& pos);

// The head picture: the first hero-head atlas holding the sprite, handed to
// the alternate skin's atlas hook while that mode is on (bAtlasHook), then
// the sprite name.
void SetHeadSprite(platform::UISprite& sprite, const std::string& strIcon, bool bAtlasHook);

// A hero-state level with its unit word ("3" and the steps text).
std::string StepsText(int32_t nLevel);
// The badge of a cell: only a fighting unit has something to do (better
// equipment in the bag, points, skills), as the main home's genius switch
// lets it count.
bool HasSomethingToDo(CHero& hero);
// The lock marks under "obj_Lock": "Sprite_Lock" for a locked unit,
// "Sprite_UnLock" for the others.
void ShowLock(const Ref& objLock, bool bLock);
// The star row (a HeroStarCtrl, added when missing) on that object.
void SetStars(const Ref& row, int32_t nStar);
// A cell's click: refused with a tip while a custom skill is being composed
// (false); otherwise the highlight moves to the clicked object and the
// detail window opens on the unit, whose voice plays. True when the detail
// window took the unit.
bool OpenHeroDetail(platform::GameObject& clicked, int64_t lOnlyID);

}  // namespace hero_cells

}  // namespace tolvane
