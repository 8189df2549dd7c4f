/*
 * Exercises the `widget` helpers that write one value into a component of a game object and read
 * it back. Each test builds its own objects, keeps references to the components it adds, calls the
 * helpers through the object and then looks at the components directly. The cases run from a
 * single button, through one object carrying several widgets, to a null object and one without
 * components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "ui/WidgetValues.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// The two ways windows disable a button: the flag alone keeps the collider
// taking touches, the pair makes the button deaf to them.
TEST(WidgetValuesTest, ButtonEnablingSwitchesTheColliderOnlyWhenAsked) {
    struct Case {
        // Streamed into each expectation, because both rows run the same assertions and a failure
        // would not otherwise tell which function it came from.
        const char* name;
        void (*enable)(widget::Ref, bool);
        bool bColliderFollows;
    };
    const Case cases[] = {
        {"EnableButton", &widget::EnableButton, false},
        {"EnableButtonAndCollider", &widget::EnableButtonAndCollider, true},
    };
    for (const Case& c : cases) {
        const auto obj = GameObject::Create("Button_Start");
        auto& button = obj->AddComponent<platform::UIButton>();
        auto& collider = obj->AddComponent<platform::UICollider>();
        c.enable(obj, false);
        EXPECT_FALSE(button.isEnabled) << c.name;
        // The flag-only row expects `!false`, a collider still on; the paired row expects `!true`,
        // a collider switched off.
        EXPECT_EQ(collider.enabled, !c.bColliderFollows) << c.name;
        c.enable(obj, true);
        EXPECT_TRUE(button.isEnabled) << c.name;
        EXPECT_TRUE(collider.enabled) << c.name;
    }
}

TEST(WidgetValuesTest, SettersWriteTheirComponentAndATogglesListenersStayQuiet) {
    const auto obj = GameObject::Create("Widget");
    auto& label = obj->AddComponent<platform::UILabel>();
    auto& sprite = obj->AddComponent<platform::UISprite>();
    auto& toggle = obj->AddComponent<platform::UIToggle>();
    obj->AddComponent<platform::UIInput>();
    int32_t nNotified = 0;
    // The listener writes to a local through a reference, so the toggle must not fire once this
    // body has ended.
    toggle.onChange.push_back([&nNotified](bool) { ++nNotified; });

    widget::SetLabel(obj, "text");
    widget::SetSprite(obj, "icon");
    widget::SetToggle(obj, true);
    widget::SetInputText(obj, "typed");
    // Hidden before the checks, so the reads below also show that an inactive object still gives
    // up its text and components.
    widget::SetActive(obj.get(), false);

    EXPECT_EQ(label.text, "text");
    EXPECT_EQ(sprite.spriteName, "icon");
    EXPECT_TRUE(toggle.value);
    EXPECT_EQ(nNotified, 0);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(widget::InputText(obj), "typed");
    EXPECT_EQ(widget::Get<platform::UILabel>(obj), &label);
}

// A layout without an optional part hands the window no object, or one
// without the component: every setter lets it be.
TEST(WidgetValuesTest, SettersPassOverAMissingObjectOrComponent) {
    const std::shared_ptr<GameObject> none;
    const auto bare = GameObject::Create("Bare");
    for (const auto& obj : {none, bare}) {
        widget::SetLabel(obj, "text");
        widget::SetSprite(obj, "icon");
        widget::SetToggle(obj, true);
        widget::SetInputText(obj, "typed");
        widget::EnableButton(obj, false);
        widget::EnableButtonAndCollider(obj, false);
        EXPECT_EQ(widget::Get<platform::UILabel>(obj), nullptr);
        EXPECT_EQ(widget::InputText(obj), "");
    }
    // Only the null object is tried: a bare one still has an active state of its own to change.
    widget::SetActive(none, false);
}

}  // namespace
}  // namespace tolvane::test
