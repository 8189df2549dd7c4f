// A device whose platform lays a button over the screen: the hero list keeps
// its close button clear of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayedTour.h"
#include "character/LogicCommon.h"
#include "features/hero/HeroLogic.h"
#include "frame/GameData.h"
#include "platform/GameObject.h"
#include "platform/TransformPlacement.h"
#include "platform/UIWidgets.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

platform::Vector3 Local(const platform::GameObject& obj) {
    return platform::TransformPlacement::LocalPosition(obj.transform());
}

TEST_F(PlayedTourTest, TheHeroListsCloseButtonStandsLeftOfThePlatformsButton) {
    // On a field map, where the list shows its close button.
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    std::shared_ptr<platform::GameObject> button;
    std::shared_ptr<platform::GameObject> close;
    platform::Vector3 before;
    Play({
        {"the platform reports its button",
         [&] {
             // What the device's platform layer does once the screen is up:
             // its button is a widget of the UI, 80 by 40.
             const auto& ui = GameData::GetInstance().GetGameMainUI();
             if (!ui) return false;
             button = platform::GameObject::Create("PlatformButton");
             button->transform().SetParent(&ui->transform());
             platform::TransformPlacement::SetLocalPosition(button->transform(), {300.0f, 200.0f, 0.0f});
             LogicCommon::Instance().SetBtnCheckPos(300.0f, 200.0f, 0.0f, 80.0f, 40.0f, button);
             return true;
         }},
        Click("MainProbe/Button_Hero"),
        Shown("Hero"),
        {"the close button kept clear",
         [&] {
             const auto& table = GameLogicManager::GetInstance().m_pAllUIDefines;
             const auto hero = std::dynamic_pointer_cast<HeroLogic>(table->GetLogic(eAllUIs::eUI_Hero));
             close = hero ? hero->GetButton_CloseObject() : nullptr;
             if (!close || !driver.IsActive("Hero/Button_Close")) return false;
             before = Local(*close);
             hero->CheckPos();
             // The start-up's UI camera places the button on the screen.
             EXPECT_TRUE(GameData::GetInstance().GetGameMainUICamera());
             // Half the button's width, 10 and half its own touch box to
             // its left, at the button's height above it, on the window's
             // plane.
             const platform::Vector3 pos = close->transform().position;
             const float fHalfClose = close->GetComponent<platform::UICollider>()->size.x * 0.5f;
             EXPECT_GT(fHalfClose, 0.0f) << "the close button has no touch box";
             EXPECT_FLOAT_EQ(pos.x, button->transform().position.x - 50.0f - fHalfClose);
             EXPECT_FLOAT_EQ(Local(*close).y, before.y);
             EXPECT_EQ(Local(*close).z, 0.0f);
             return true;
         }},
        {"it stays there while the frames run",
         [&] {
             EXPECT_FLOAT_EQ(
                 close->transform().position.x,
                 button->transform().position.x - 50.0f - close->GetComponent<platform::UICollider>()->size.x * 0.5f);
             return true;
         }},
        Click("Hero/Button_Close"),
        {"the list closed by it", [] { return !WindowShown("Hero"); }},
    });
}

}  // namespace
}  // namespace tolvane::test
