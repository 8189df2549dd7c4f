/*
 * Raises touch events on widgets and checks which registered callbacks run, in what order and with
 * which arguments. Registering with the UIMessageManager singleton attaches a listener to the
 * widget, and an event raised through UIEventSystem travels by way of that listener to the
 * callbacks, which write into one shared log. The registry also remembers the last hovered object,
 * so a press on one widget can end the hover of another. Holds depend on time as well, so their
 * tests step frames of a fixed length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CVrelGlobalCfg.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/EventNotify.h"
#include "ui/UIMessageManager.h"

namespace tolvane::test {
namespace {

using platform::GameObject;
using platform::UIEventSystem;

// Widgets that take touches (a collider each), under one scene root, with a
// log of what reached their callbacks.
class EventRoutingTest : public UiTest {
protected:
    // Widgets are placed below this root, so adding it to the scene brings them in with it.
    void SetUp() override {
        UiTest::SetUp();
        root = GameObject::Create("Root");
        platform::SceneObjects::Add(root);
    }

    // The collider is what makes the object touchable; a plain object without one gets no events.
    // A test may move the widget to another parent afterwards.
    std::shared_ptr<GameObject> Widget(const std::string& name) {
        auto obj = GameObject::Create(name);
        obj->AddComponent<platform::UICollider>();
        obj->transform().SetParent(&root->transform());
        return obj;
    }
    static UIMessageManager& Registry() { return UIMessageManager::GetInstance(); }
    // Serves the kinds of event that carry a flag. Record("press") on a widget named Plus logs
    // "press Plus true" when the press goes down. The tag is copied into the callback, but the log
    // is reached through the fixture, so the callback must not run after the fixture is gone.
    UIMessageManager::UIMsgPress Record(const std::string& tag) {
        return
            [this, tag](GameObject& obj, bool b) { calls.push_back(tag + " " + obj.name + (b ? " true" : " false")); };
    }
    // The same for events without a flag: RecordClick("a") on Btn logs "a Btn".
    UIMessageManager::UIMsgClickNotify RecordClick(const std::string& tag) {
        return [this, tag](GameObject& obj) { calls.push_back(tag + " " + obj.name); };
    }
    std::shared_ptr<GameObject> root;
    // One list for all kinds of event, so a comparison also checks the order between kinds, such
    // as a press before its hold.
    std::vector<std::string> calls;
};

TEST_F(EventRoutingTest, ClickCallbacksRunInRegistrationOrderAndTwiceWhenAddedTwice) {
    auto button = Widget("Btn");
    // Kept in a variable so that the very same callback can be registered twice. The registry does
    // not merge the two, and the later entry keeps its own place behind b.
    const auto a = RecordClick("a");
    Registry().AddClickNotify(*button, a);
    Registry().AddClickNotify(*button, RecordClick("b"));
    Registry().AddClickNotify(*button, a);
    EXPECT_TRUE(button->GetComponent<EventNotify>()) << "registering attaches the listener";
    UIEventSystem::Click(*button);
    EXPECT_EQ(calls, (std::vector<std::string>{"a Btn", "b Btn", "a Btn"}));
}

TEST_F(EventRoutingTest, AWidgetThatCannotBeTouchedGetsNoEvents) {
    auto inactive = Widget("Inactive");
    inactive->SetActive(false);
    auto bare = GameObject::Create("Bare");
    bare->transform().SetParent(&root->transform());
    auto disabled = Widget("Disabled");
    // The collider is present and on here; the disabled button alone must block the touch.
    disabled->AddComponent<platform::UIButton>().isEnabled = false;
    auto offCollider = Widget("OffCollider");
    offCollider->GetComponent<platform::UICollider>()->enabled = false;
    auto under = Widget("UnderHidden");
    auto hidden = GameObject::Create("Hidden");
    hidden->transform().SetParent(&root->transform());
    hidden->SetActive(false);
    // Moves the widget from the root to a hidden parent. It stays active itself, so only the state
    // of its ancestor can block it.
    under->transform().SetParent(&hidden->transform());
    // Callbacks are registered on every one of them, so an empty log means that the event was
    // stopped and not that nobody was listening.
    for (const auto& w : {inactive, bare, disabled, offCollider, under}) {
        Registry().AddClickNotify(*w, RecordClick("click"));
        Registry().AddPressNotify(*w, Record("press"));
        EXPECT_FALSE(UIEventSystem::Click(*w)) << w->name;
        EXPECT_FALSE(UIEventSystem::Press(*w, true)) << w->name;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventRoutingTest, AHoldIsReportedOncePastTheThresholdAndEndsAfterThePressUp) {
    auto plus = Widget("Plus");
    Registry().AddPressNotify(*plus, Record("press"));
    std::vector<float> holdTimes;
    Registry().AddHoldNotify(*plus, [this, &holdTimes](GameObject& obj, bool held) {
        calls.push_back(std::string("hold ") + obj.name + (held ? " true" : " false"));
        // Reads the timer inside the callback, to have the value at the moment the hold is
        // reported.
        holdTimes.push_back(obj.GetComponent<EventNotify>()->m_fHoldTime);
    });
    // An eighth of a second has no rounding error in binary. Six frames give 0.75 and seven give
    // 0.875, on either side of the threshold.
    UiDriver eighths(0.125f);
    StartUI();

    UIEventSystem::Press(*plus, true);
    for (int i = 0; i < 6; ++i) eighths.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"press Plus true"})) << "0.75 s is not yet a hold";
    eighths.Frame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "hold Plus true");
    EXPECT_GT(holdTimes[0], 0.8f);
    // One more frame past the threshold must not report the hold again; the full log below would
    // show a second entry.
    eighths.Frame();
    UIEventSystem::Press(*plus, false);
    // Letting go reports the end of the press first and the end of the hold after it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"press Plus true", "hold Plus true", "press Plus false", "hold Plus false"}));

    calls.clear();
    UIEventSystem::Press(*plus, true);
    // Four frames are 0.5 s, short of a hold, so the release reports no end of a hold either. The
    // ten frames after it add 1.25 s and would pass the threshold if the timer still ran.
    for (int i = 0; i < 4; ++i) eighths.Frame();
    UIEventSystem::Press(*plus, false);
    for (int i = 0; i < 10; ++i) eighths.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"press Plus true", "press Plus false"}));
}

TEST_F(EventRoutingTest, AnInactiveWidgetsHoldTimerStands) {
    auto plus = Widget("Plus");
    Registry().AddHoldNotify(*plus, Record("hold"));
    UiDriver eighths(0.125f);
    StartUI();
    UIEventSystem::Press(*plus, true);
    // The press is still down when the widget is hidden. The 20 frames that follow are 2.5 s, far
    // beyond the threshold, yet none of them counts.
    plus->SetActive(false);
    for (int i = 0; i < 20; ++i) eighths.Frame();
    EXPECT_TRUE(calls.empty());
    plus->SetActive(true);
    // The timer goes on from zero under the old press: 0.75 s after being shown is not enough, and
    // the seventh frame at 0.875 s reports the hold.
    for (int i = 0; i < 6; ++i) eighths.Frame();
    EXPECT_TRUE(calls.empty());
    eighths.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"hold Plus true"}));
}

TEST_F(EventRoutingTest, TheGlobalSwitchSilencesEveryKindAndTheHoverCleanUp) {
    auto a = Widget("A");
    auto b = Widget("B");
    // Leaves a as the last hovered object before the switch goes on, so the test can tell whether
    // a later press still clears it.
    Registry().AddHoverTipsNotify(*a, Record("tips"));
    UIEventSystem::Hover(*a, true);
    ASSERT_EQ(Registry().LastObj(), a);
    calls.clear();

    CVrelGlobalCfg::bHeadoffUIKit = true;
    // Registering goes on while the switch is set, so what is silenced is the delivery of events
    // to callbacks that do exist.
    Registry().AddClickNotify(*b, RecordClick("click"));
    Registry().AddPressNotify(*b, Record("press"));
    Registry().AddDragBeginNotify(*b, [this](GameObject&, platform::Vector2) { calls.push_back("drag"); });
    Registry().AddDragEndNotify(*b, [this](GameObject&, GameObject&) { calls.push_back("drop"); });
    Registry().AddTooltipNotify(*b, Record("tooltip"));
    Registry().AddSelectNotify(*b, Record("select"));
    Registry().AddDoubleClickNotify(*b, RecordClick("double"));
    Registry().AddInputNotify(*b, [this](GameObject&, const std::string&) { calls.push_back("input"); });
    Registry().AddScrollNotify(*b, [this](GameObject&, float) { calls.push_back("scroll"); });
    Registry().AddHoldNotify(*b, Record("hold"));
    Registry().AddHoverNotify(*b, Record("hover"));
    UIEventSystem::Click(*b);
    UIEventSystem::Press(*b, true);
    UIEventSystem::Drag(*b, {1.0f, 2.0f});
    UIEventSystem::Drop(*b, *a);
    UIEventSystem::Tooltip(*b, true);
    UIEventSystem::Select(*b, true);
    UIEventSystem::DoubleClick(*b);
    UIEventSystem::Input(*b, "x");
    UIEventSystem::Scroll(*b, 0.5f);
    UIEventSystem::Hover(*b, true);
    // Called on the registry directly, since a hold would otherwise need frames to build up.
    Registry().OnHold(*b, true);
    EXPECT_TRUE(calls.empty());
    // Without the switch, the press on b would have ended the hover of a and emptied LastObj.
    EXPECT_EQ(Registry().LastObj(), a) << "the press did not clean the hover up either";
}

TEST_F(EventRoutingTest, HoverCallbacksKeepLastObjAndHoverTipsEndAtTheNextPress) {
    auto hover = Widget("Hover");
    auto tips = Widget("Tips");
    auto other = Widget("Other");
    Registry().AddHoverNotify(*hover, Record("hover"));
    // The plain hover callback on the same widget takes precedence, so this one must not run; its
    // tag would show up in the log.
    Registry().AddHoverTipsNotify(*hover, Record("never"));
    Registry().AddHoverTipsNotify(*tips, Record("tips"));
    Registry().AddPressNotify(*other, Record("press"));

    UIEventSystem::Hover(*hover, true);
    // A hover handled by a plain hover callback is not remembered as the last object.
    EXPECT_FALSE(Registry().LastObj());
    UIEventSystem::Hover(*tips, true);
    EXPECT_EQ(Registry().LastObj(), tips);
    // The press lands on another widget, but it first ends the tips with a false call, empties
    // LastObj and only then runs its own callback.
    UIEventSystem::Press(*other, true);
    EXPECT_FALSE(Registry().LastObj());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hover Hover true", "tips Tips true", "tips Tips false", "press Other true"}));
    // A widget without any hover callback still becomes the last one.
    UIEventSystem::Hover(*other, true);
    EXPECT_EQ(Registry().LastObj(), other);
}

TEST_F(EventRoutingTest, ADropReachesTheTargetsCallbacksWithTheDraggedFirst) {
    auto piece = Widget("Piece");
    auto slot = Widget("Slot");
    Registry().AddDragEndNotify(*slot, [this](GameObject& dragged, GameObject& target) {
        calls.push_back("drop " + dragged.name + " on " + target.name);
    });
    // The dragged piece has a drop callback too, which must stay silent: a drop belongs to the
    // widget it lands on.
    Registry().AddDragEndNotify(*piece, [this](GameObject&, GameObject&) { calls.push_back("wrong"); });
    std::vector<float> moves;
    // Despite its name, this callback runs for every drag event and not only the first: two drags
    // of 1 and 3 are both recorded.
    Registry().AddDragBeginNotify(*piece, [&moves](GameObject&, platform::Vector2 d) { moves.push_back(d.x); });
    UIEventSystem::Drag(*piece, {1.0f, 0.0f});
    UIEventSystem::Drag(*piece, {3.0f, 0.0f});
    // Drop takes the target first and the dragged object second, while the callback receives them
    // the other way round.
    UIEventSystem::Drop(*slot, *piece);
    EXPECT_EQ(calls, (std::vector<std::string>{"drop Piece on Slot"}));
    EXPECT_EQ(moves, (std::vector<float>{1.0f, 3.0f}));
}

TEST_F(EventRoutingTest, RemovingOneKindKeepsTheOthers) {
    auto button = Widget("Btn");
    Registry().AddClickNotify(*button, RecordClick("click"));
    Registry().AddPressNotify(*button, Record("press"));
    Registry().AddPressNotify(*button, Record("press2"));
    // Removes both press callbacks in one call; there is no removal of a single one here. The
    // click callback stays.
    Registry().RemovePressNotify(*button);
    Registry().RemovePressNotify(*button);  // nothing left: nothing happens
    UIEventSystem::Press(*button, true);
    UIEventSystem::Click(*button);
    EXPECT_EQ(calls, (std::vector<std::string>{"click Btn"}));
}

TEST_F(EventRoutingTest, ACallbackThatChangesItsOwnListLetsTheRestOfTheWalkRun) {
    auto button = Widget("Btn");
    Registry().AddClickNotify(*button, [this](GameObject& obj) {
        calls.push_back("first");
        // Empties and refills the list while a click is walking it. The walk keeps to the
        // callbacks it began with, so "second" still runs and "added" waits for the next click.
        // This callback also goes on using its captures after its own removal, so the running
        // function must outlive its entry in the registry.
        Registry().RemoveClickNotify(obj);
        Registry().AddClickNotify(obj, RecordClick("added"));
    });
    Registry().AddClickNotify(*button, RecordClick("second"));
    UIEventSystem::Click(*button);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second Btn"}));
    calls.clear();
    UIEventSystem::Click(*button);
    EXPECT_EQ(calls, (std::vector<std::string>{"added Btn"}));
}

TEST_F(EventRoutingTest, ADestroyedWidgetTakesItsCallbacksAlong) {
    auto button = Widget("Btn");
    // Each callback holds a token: while the registry keeps an entry for
    // the widget, the token has a second owner.
    auto token = std::make_shared<int>(0);
    Registry().AddClickNotify(*button, [token](GameObject&) { ++*token; });
    Registry().AddHoldNotify(*button, [token](GameObject&, bool) { ++*token; });
    Registry().AddHoverTipsNotify(*button, [token](GameObject&, bool) { ++*token; });
    UIEventSystem::Hover(*button, true);
    // One owner is the test's own pointer and three are the callbacks. The hover has also run the
    // tips callback, which raised the number inside the token to 1.
    EXPECT_EQ(token.use_count(), 4);
    GameObject::Destroy(button);
    // Drops the test's own reference as well, before the owners of the token are counted.
    button.reset();
    EXPECT_EQ(token.use_count(), 1) << "no callback of the gone widget is left for a later owner of its id";
    EXPECT_FALSE(Registry().LastObj());
    auto fresh = Widget("Fresh");
    // A press ends a remembered hover, so a tips entry left behind by the gone widget would run
    // here and raise the token to 2.
    UIEventSystem::Press(*fresh, true);
    EXPECT_EQ(*token, 1) << "only the hover ran";
}

TEST_F(EventRoutingTest, EveryOtherKindIsForwardedWithItsArguments) {
    auto w = Widget("W");
    Registry().AddTooltipNotify(*w, Record("tooltip"));
    Registry().AddSelectNotify(*w, Record("select"));
    Registry().AddDoubleClickNotify(*w, RecordClick("double"));
    Registry().AddInputNotify(
        *w, [this](GameObject& obj, const std::string& text) { calls.push_back("input " + obj.name + " " + text); });
    Registry().AddScrollNotify(
        *w, [this](GameObject& obj, float d) { calls.push_back("scroll " + obj.name + (d < 0.0f ? " down" : " up")); });
    UIEventSystem::Tooltip(*w, true);
    // Passes false where the tooltip passes true, so a flag fixed to one value on the way would
    // show up.
    UIEventSystem::Select(*w, false);
    UIEventSystem::DoubleClick(*w);
    UIEventSystem::Input(*w, "abc");
    UIEventSystem::Scroll(*w, -1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"tooltip W true", "select W false", "double W", "input W abc",
                                               "scroll W down"}));
}

}  // namespace
}  // namespace tolvane::test
