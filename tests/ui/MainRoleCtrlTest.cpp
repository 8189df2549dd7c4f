/*
 * Ticks MainRoleCtrl components through UIEventSystem and checks what they write into the label or
 * sprite on their own object. Each object is registered in SceneObjects, and the one test takes
 * the static main role through three states: none, named and nameless. The steps depend on their
 * order, since later expectations build on the text left by earlier ticks.
 */
#include <gtest/gtest.h>

#include "character/CharInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "testsupport/ProcessReset.h"
#include "ui/MainRoleCtrl.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

class MainRoleCtrlTest : public ProcessStateTest {
protected:
    void TearDown() override {
        // The role is held by a static pointer, so it is released here before the base class tears
        // down.
        GameMain::m_GameMainPlayer.reset();
        ProcessStateTest::TearDown();
    }
    std::shared_ptr<GameObject> Widget(const std::string& name, bool label, bool sprite) {
        auto obj = GameObject::Create(name);
        // "old" and "old_icon" are markers: finding them after a tick proves that the component
        // wrote nothing there.
        if (label) obj->AddComponent<platform::UILabel>().text = "old";
        if (sprite) obj->AddComponent<platform::UISprite>().spriteName = "old_icon";
        obj->AddComponent<MainRoleCtrl>();
        platform::SceneObjects::Add(obj);
        return obj;
    }
};

// A label takes precedence over a sprite on the same object, which is why "Both" keeps its icon
// while "Icon" loses it.
TEST_F(MainRoleCtrlTest, ALabelShowsTheRoleAndASpriteBesideItIsLeftAlone) {
    auto both = Widget("Both", true, true);
    auto icon = Widget("Icon", false, true);
    auto hidden = Widget("Hidden", true, false);
    hidden->SetActive(false);

    platform::UIEventSystem::Tick(0.1f);
    EXPECT_EQ(both->GetComponent<platform::UILabel>()->text, "old") << "no main role: nothing changes";

    // The role's name lives in its base record, made by the block factories.
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    GameMain::m_GameMainPlayer->SetName("柳青");
    platform::UIEventSystem::Tick(0.1f);
    EXPECT_EQ(both->GetComponent<platform::UILabel>()->text, "柳青");
    EXPECT_EQ(both->GetComponent<platform::UISprite>()->spriteName, "old_icon");
    EXPECT_EQ(icon->GetComponent<platform::UISprite>()->spriteName, "") << "no main hero: no icon";
    EXPECT_EQ(hidden->GetComponent<platform::UILabel>()->text, "old") << "an inactive object is not updated";

    // Without a name the main hero's name is shown; without a main hero the
    // label empties.
    GameMain::m_GameMainPlayer->SetName("");
    platform::UIEventSystem::Tick(0.1f);
    EXPECT_EQ(both->GetComponent<platform::UILabel>()->text, "");
}

}  // namespace
}  // namespace tolvane::test
