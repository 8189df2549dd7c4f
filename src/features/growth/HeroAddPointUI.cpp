/*
 * Declares the widgets of the attribute point window from the row tables and ties them to the
 * window's name. The constructor and Layout() share one name constant, so the view and its layout
 * cannot drift apart.
 */
#include "features/growth/HeroAddPointUI.h"

#include <vector>

#include "features/growth/HeroAddPointRows.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "HeroAddPoint";

// Gives 90 declarations: 6 for the panel, 5 x 6 for the attributes, 13 x 3 for the fight values, 7
// x 2 for the cultivation values and 1 closing effect.
std::vector<UIWidgetDecl> Declared() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    // Widgets start active unless the last argument says otherwise; the "tishi" sprites and the
    // effects start hidden.
    const auto add = [&w](const std::string& name, K kind, const std::string& parent, bool active = true) {
        w.push_back({name, kind, parent, "", active});
    };
    add("Button_ClosePoint", K::Button, "");
    add("Button_AddPoint", K::Button, "");
    add("tishi", K::Sprite, "Button_AddPoint", false);
    add("Button_ResetAllPoint", K::Button, "");
    add("Label_CurPoint", K::Label, "");
    add("Label_ResetPoint", K::Label, "");
    for (const auto& row : HeroAddPointRows::kAttrs) {
        add(row.add, K::Button, "");
        // This name occurs six times in the list, so the parent is what tells one from another.
        add("tishi", K::Sprite, row.add, false);
        add(row.sub, K::Button, "");
        add(row.name, K::Button, "");
        add(row.value, K::Label, "");
        add(row.effect, K::Sprite, "", false);
    }
    for (const auto& row : HeroAddPointRows::kLv2) {
        add(row.value, K::Label, "");
        add(row.gain, K::Label, "");
        add(row.tip, K::Button, "");
    }
    for (const auto& row : HeroAddPointRows::kXiuWei) {
        add(row.value, K::Label, "");
        add(row.tip, K::Button, "");
    }
    add("Sprite_JingMaiEff", K::Sprite, "", false);
    return w;
}

}  // namespace

HeroAddPointUI::HeroAddPointUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout HeroAddPointUI::Layout() { return {kWindow, Declared()}; }

}  // namespace tolvane
