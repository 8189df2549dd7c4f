/*
 * Builds the widget declarations of the star-up window and ties the view to its window name.
 * Layout() pairs that name with the list from Declared(), and the constructor hands the same name
 * to WindowWidgets with the root object. Order counts while the list is built, because noClick is
 * set through back() on the entry added last.
 */
#include "features/growth/HeroUpStarLvUI.h"

#include <string>
#include <vector>

#include "features/hero/HeroHeadCtrl.h"
#include "features/hero/HeroInfoBigCtrl.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "HeroUpStarLv";

std::vector<UIWidgetDecl> Declared() {
    using K = UIWidgetKind;
    std::vector<UIWidgetDecl> w;
    const auto add = [&w](const std::string& name, K kind, const std::string& parent, bool active = true) {
        w.push_back({name, kind, parent, "", active});
    };
    add("Button_Close", K::Button, "");
    add("Icon_HeroHead", K::Object, "");
    HeroHeadCtrl::DeclareParts(w, "Icon_HeroHead");
    add("Grid_Star", K::Grid, "");
    // The stars show the star level and take no click.
    for (int32_t i = 1; i <= 9; ++i) {
        add("Star" + std::to_string(i), K::Toggle, "Grid_Star");
        // back() is the toggle added one line up, so the flag has to be set before the next add().
        w.back().noClick = true;
    }
    for (const char* label : {"Label_UpgradeValue", "Label_Star_Attack", "Label_Star_HP", "Label_Star_DF",
                              "Label_NextStar_Attack", "Label_NextStar_HP", "Label_NextStar_DF", "Label_WarmTips"})
        add(label, K::Label, "");
    add("Slider_HeroUpgrade", K::Slider, "");
    add("Slider_HeroWait", K::Slider, "");
    add("Button_HeroUpStarLvOK", K::Button, "");
    add("Button_QuickSel", K::Button, "");
    add("Grid_HeroInfo", K::Grid, "");
    // The material card template, copied for every listed hero unit.
    add("HeroInfo", K::Button, "Grid_HeroInfo", false);
    // Has to come before DeclareParts is given the list: back() must still be the HeroInfo entry
    // here, not one of the card's own parts.
    w.back().noClick = true;  // the material cells' template
    HeroInfoBigCtrl::DeclareParts(w, "Grid_HeroInfo/HeroInfo");
    add("Panel_SelectObj", K::Object, "");
    for (int32_t q = 1; q <= 6; ++q) add("Button_Quality" + std::to_string(q), K::Toggle, "Panel_SelectObj");
    add("Label_SelAddExp", K::Label, "Panel_SelectObj");
    add("Button_SelectOK", K::Button, "Panel_SelectObj");
    add("Button_SelectCancel", K::Button, "Panel_SelectObj");
    return w;
}

}  // namespace

HeroUpStarLvUI::HeroUpStarLvUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout HeroUpStarLvUI::Layout() { return {kWindow, Declared()}; }

}  // namespace tolvane
