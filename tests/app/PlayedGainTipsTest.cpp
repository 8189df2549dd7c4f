// The floating tips a player reads when the server's answers change what
// the role holds: the goods a purchase brings, the training a used scroll
// gives. Each tip is read from the tip window's own items, the labels the
// player sees rise over the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "ui/MessageTipsLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The texts of the tips on screen, oldest first.
std::vector<std::string> TipsOnScreen() {
    std::vector<std::string> texts;
    const MessageTipsLogic* tips = Window<MessageTipsLogic>();
    if (!tips) return texts;
    for (const auto& item : tips->Items()) {
        const auto labels = item->GetComponentsInChildren<platform::UILabel>(true);
        if (!labels.empty()) texts.push_back(labels.front()->text);
    }
    return texts;
}

class PlayedGainTipsTest : public PlayedTourTest {
public:
    // The role of the hero side, standing on the map.
    void GrownRole(int32_t nMapID) { script.login.strSnapshot = Script::HeroSideSnapshot(nMapID); }

    // The goods bought once from the city's shop.
    std::vector<Step> BuyTheGoods() {
        const std::string cell = "Shop/" + std::to_string(Script::kShopGoods);
        return {Click("GameMainHome/MainButton_Shop"),
                Shown("Shop"),
                {"the goods' cell", [this, cell] { return driver.IsActive(cell); }},
                Click(cell + "/Button_ShopBuy"),
                {"the buy panel", [this] { return driver.IsActive("Shop/Panel_Buy"); }},
                Click("Shop/BuyItemInfo/Button_ShopBuy")};
    }

    // The training scroll used from the bag.
    std::vector<Step> UseTheScroll() {
        const std::string cell = "Store/" + std::to_string(Script::kScrollOnlyID);
        return {Click("MainProbe/Button_Pack"),
                Shown("Store"),
                {"the scroll's cell", [this, cell] { return driver.IsActive(cell); }},
                Click(cell),
                Shown("ItemInfoTips"),
                {"the use button", [this] { return driver.IsActive("ItemInfoTips/Button_Use"); }},
                Click("ItemInfoTips/Button_Use")};
    }
};

// Each case: where the role stands, what the player does, and the tip the
// server's answer raises, as the label reads.
TEST_F(PlayedGainTipsTest, WhatTheServersAnswerGaveRisesAsATip) {
    struct Case {
        const char* what;
        int32_t nMapID;
        std::vector<Step> (PlayedGainTipsTest::*play)();
        std::string tip;
    };
    // Bought goods: the gain format with the item named in its first
    // quality's colour (quality 1, green) and the count. Training, one of
    // the role's own values: its name and the signed amount.
    for (const Case& c : {Case{"a purchase", Script::kCityMap, &PlayedGainTipsTest::BuyTheGoods,
                               "获得[00FF00]铁矿[-]，经验+" + std::to_string(Script::kShopGoodsCount)},
                          Case{"a used scroll", Script::kFieldMap, &PlayedGainTipsTest::UseTheScroll,
                               "历练+" + std::to_string(Script::kScrollLiLian)}}) {
        SCOPED_TRACE(c.what);
        GrownRole(c.nMapID);
        std::vector<Step> steps = (this->*c.play)();
        steps.push_back({"the tip on screen", [&c] {
                             const std::vector<std::string> shown = TipsOnScreen();
                             return std::find(shown.begin(), shown.end(), c.tip) != shown.end();
                         }});
        Play(steps);
    }
}

}  // namespace
}  // namespace tolvane::test
