/*
 * Declares the window's close button and two labels under one window name, which the constructor
 * also hands to the base so that lookup and layout agree.
 */
#include "features/growth/AddjingMainInfoUI.h"

#include <string>
#include <vector>

namespace tolvane {

namespace {

constexpr const char* kWindow = "AddjingMainInfo";

}  // namespace

AddjingMainInfoUI::AddjingMainInfoUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout AddjingMainInfoUI::Layout() {
    using K = UIWidgetKind;
    return {kWindow,
            {DeclWidget("Button_Close", K::Button, ""), DeclWidget("Label_AddJingMaiInfo", K::Label, ""),
             DeclWidget("Label_AddJingMaiInfo1", K::Label, "")}};
}

}  // namespace tolvane
