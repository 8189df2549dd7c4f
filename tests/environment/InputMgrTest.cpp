/*
 * Feeds scripted keys, mouse buttons and wheel values into the input pump and checks which
 * registered bindings fire, and in what order. Bindings live in two registries with separate
 * handle counters, one for the mouse and one for keys, and one pump call walks the mouse registry
 * first. The recording helpers append a label per firing, so a single vector shows the order
 * across both. A test frame goes in a fixed order: NextFrame ends the old input frame, then the
 * input changes, then the pump runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestKit.h"
#include "core/CVrelGlobalCfg.h"
#include "core/SingletonManager.h"
#include "environment/HotKeyManager.h"
#include "environment/InputMgr.h"
#include "environment/MouseStateManager.h"
#include "world/GamePointMgr.h"

namespace tolvane::test {
namespace {

class InputMgrTest : public InputFixture {
protected:
    // Registers a key binding that records "<label>" each time it fires.
    uint32_t RecordKey(int32_t code, eInputKeyState state, const std::string& label, bool ctrl = false) {
        return HotKeyManager::GetInstance().AutoRegHotKey(
            ctrl, false, false, code, state,
            [this, label](HotKey&, float, float) {
                fired.push_back(label);
                return true;
            },
            label);
    }
    // The mouse counterpart of RecordKey. It also keeps the wheel value, one per mouse firing, and
    // tests that clear the labels between frames leave those values standing.
    uint32_t RecordMouse(bool left, bool right, bool zoom, eInputMouseState state, const std::string& label) {
        return MouseStateManager::GetInstance().AutoRegMouseState(
            left, right, zoom, state,
            [this, label](MouseState&, platform::Vector3, float fZoom, float, float) {
                fired.push_back(label);
                zooms.push_back(fZoom);
                return true;
            },
            label);
    }
    // The fixed step of 0.1 matches the default of NextFrame, so clock and pump advance alike.
    void Pump() { InputMgr::Update(Now(), 0.1f); }

    std::vector<std::string> fired;
    std::vector<float> zooms;
};

TEST_F(InputMgrTest, InitRegistersMouseKeysAndPointerInThatOrderAndOnlyThePointerTicksItself) {
    ASSERT_TRUE(InputMgr::Init());
    std::vector<std::string> names;
    for (const auto& entry : SingletonManager::GetInstance().Entries()) names.push_back(entry.Key);
    EXPECT_EQ(names, (std::vector<std::string>{"MouseMgr", "KeyMgr", "GamePointMgr"}));
    // The mouse and key registries are driven by the input pump. If they also ticked themselves, a
    // binding could run twice in a frame.
    EXPECT_FALSE(MouseStateManager::GetInstance().IsAutoUpdate());
    EXPECT_FALSE(HotKeyManager::GetInstance().IsAutoUpdate());
    EXPECT_TRUE(GamePointMgr::GetInstance().IsAutoUpdate());
}

TEST_F(InputMgrTest, HandlesStartAtOneAreCountedApartAndContinueAfterDestroy) {
    HotKeyManager& keys = HotKeyManager::GetInstance();
    MouseStateManager& mice = MouseStateManager::GetInstance();
    EXPECT_EQ(RecordKey(KeyCodes::W, eKS_Down, "a"), 1u);
    EXPECT_EQ(RecordKey(KeyCodes::W, eKS_Down, "b"), 2u);
    EXPECT_EQ(RecordMouse(true, false, false, eMS_Down, "m"), 1u);
    // Destroy empties a registry but leaves its counter alone, so a handle kept from before can
    // never mean a newer binding.
    keys.Destroy();
    mice.Destroy();
    EXPECT_EQ(keys.Count(), 0);
    EXPECT_EQ(mice.Count(), 0);
    EXPECT_EQ(RecordKey(KeyCodes::W, eKS_Down, "c"), 3u);
    EXPECT_EQ(RecordMouse(true, false, false, eMS_Down, "n"), 2u);
    EXPECT_EQ(mice.Find(2)->m_uData, 2u);
    // An unknown handle is ignored and the remaining binding stays.
    mice.UnRegMouseState(99);
    EXPECT_EQ(mice.Count(), 1);
}

TEST_F(InputMgrTest, KeyStateMapsToTheOtherHotKeyNumbering) {
    struct Case {
        eInputKeyState state;
        HotKeyType type;
    };
    // The two enumerations number their states differently, so a plain cast would mix them up. A
    // value outside the enumeration, here 7, maps to none.
    for (const Case c : {Case{eKS_None, HKT_none}, Case{eKS_Hold, HKT_hold}, Case{eKS_Down, HKT_down},
                         Case{eKS_Up, HKT_up}, Case{static_cast<eInputKeyState>(7), HKT_none}}) {
        const HotKey key(false, false, false, KeyCodes::W, c.state);
        EXPECT_EQ(key.IsHotKeyType(), c.type) << c.state;
    }
}

TEST_F(InputMgrTest, DownFiresOnThePressHoldEveryHeldFrameAndUpOnTheReleaseWhenNoKeyIsHeld) {
    RecordKey(KeyCodes::W, eKS_Down, "down");
    RecordKey(KeyCodes::W, eKS_Hold, "hold");
    RecordKey(KeyCodes::W, eKS_Up, "up");
    NextFrame();
    Key(KeyCodes::W, true);
    Pump();
    // A hold binding already fires on the frame of the press, unlike a mouse hold, which starts
    // one frame later.
    EXPECT_EQ(fired, (std::vector<std::string>{"down", "hold"}));
    fired.clear();
    NextFrame();
    Pump();
    EXPECT_EQ(fired, (std::vector<std::string>{"hold"}));
    fired.clear();
    // The release frame: no key is held, the waiting release still fires.
    NextFrame();
    Key(KeyCodes::W, false);
    ASSERT_FALSE(platform::Input::anyKey());
    Pump();
    EXPECT_EQ(fired, (std::vector<std::string>{"up"}));
    // The press had put the release binding on a waiting list; firing takes it off again.
    EXPECT_EQ(HotKeyManager::GetInstance().WaitingCount(), 0u);
}

TEST_F(InputMgrTest, ModifiersAreLeftHandOnlyAndUnflaggedBindingsIgnoreThem) {
    struct Case {
        const char* name;
        bool ctrlFlag;
        int32_t modifier;
        bool fires;
    };
    const Case cases[] = {
        {"plain W with Left Control held", false, KeyCodes::LeftControl, true},
        {"Ctrl+W with Left Control", true, KeyCodes::LeftControl, true},
        {"Ctrl+W with Right Control", true, KeyCodes::RightControl, false},
        {"Ctrl+W without a modifier", true, 0, false},
    };
    for (const Case& c : cases) {
        // The reset drops the bindings and held keys of the case before. Without it the unflagged
        // W binding of the first case would still fire in the later ones. The load flags are set
        // again afterwards, since the pump stays idle without them.
        platform::ResetProcessState();
        GlobleConfig::m_bInitCsvOk = GlobleConfig::m_bInitResOk = true;
        fired.clear();
        RecordKey(KeyCodes::W, eKS_Down, "w", c.ctrlFlag);
        // A modifier of 0 means that none is pressed.
        if (c.modifier) Key(c.modifier, true);
        Key(KeyCodes::W, true);
        Pump();
        EXPECT_EQ(!fired.empty(), c.fires) << c.name;
    }
}

TEST_F(InputMgrTest, PassSkipsKeysAndAWaitingReleaseFiresOnlyOnItsOwnReleaseFrame) {
    RecordKey(KeyCodes::W, eKS_Up, "up");
    Key(KeyCodes::W, true);
    // This pump sees the press and leaves the release binding waiting.
    Pump();
    HotKeyManager::GetInstance().PassKeyMessage(true);
    NextFrame();
    Key(KeyCodes::W, false);
    Pump();
    EXPECT_TRUE(fired.empty());
    // Key handling is back one frame after the release. The waiting binding looks for a release in
    // the current frame, finds none and stays silent, so a release missed while keys were passed
    // over is not made up for.
    HotKeyManager::GetInstance().PassKeyMessage(false);
    NextFrame();
    Pump();
    EXPECT_TRUE(fired.empty());
}

TEST_F(InputMgrTest, MouseLatchGoesDownHoldUpAndTheWheelArrivesNegated) {
    RecordMouse(true, false, false, eMS_Down, "down");
    RecordMouse(true, false, false, eMS_Hold, "hold");
    RecordMouse(true, false, false, eMS_Up, "up");
    NextFrame();
    Button(0, true);
    Wheel(0.1f);
    Pump();
    // Only the down binding fires on the first frame. The latch was still open, and hold needs it
    // closed by an earlier frame.
    EXPECT_EQ(fired, (std::vector<std::string>{"down"}));
    EXPECT_FLOAT_EQ(zooms.at(0), -0.1f);
    fired.clear();
    for (int frame = 0; frame < 2; ++frame) {
        NextFrame();
        Pump();
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"hold", "hold"}));
    fired.clear();
    NextFrame();
    Button(0, false);
    Pump();
    EXPECT_EQ(fired, (std::vector<std::string>{"up"}));
}

TEST_F(InputMgrTest, AZoomBindingNeedsWheelMovementAndKeepsItsLatchWithout) {
    const uint32_t handle = RecordMouse(true, false, true, eMS_Down, "zoom");
    NextFrame();
    Button(0, true);
    Pump();
    EXPECT_TRUE(fired.empty());
    // Without wheel movement the binding is skipped before its latch is touched. Had the latch
    // closed here, the next frame would count as a hold and the down binding could not fire any
    // more.
    EXPECT_FALSE(MouseStateManager::GetInstance().Find(handle)->m_bDown);
    // Still held, now with the wheel: the latch first sees the button here.
    NextFrame();
    Wheel(-0.2f);
    Pump();
    EXPECT_EQ(fired, (std::vector<std::string>{"zoom"}));
    EXPECT_FLOAT_EQ(zooms.at(0), 0.2f);
}

TEST_F(InputMgrTest, ACallbackThatChangesItsRegistryDoesNotBreakTheWalk) {
    HotKeyManager::GetInstance().AutoRegHotKey(
        false, false, false, KeyCodes::W, eKS_Down,
        [this](HotKey&, float, float) {
            fired.push_back("first");
            // Registers into the list that is being walked. The new binding counts at once, but it
            // first gets its turn in a later pump, so "added" is missing from the labels below.
            RecordKey(KeyCodes::W, eKS_Down, "added");
            return true;
        },
        "first");
    RecordKey(KeyCodes::W, eKS_Down, "second");
    // Captured by reference because the handle is known only once the registration has returned,
    // which is before the callback can run.
    uint32_t self = 0;
    self = MouseStateManager::GetInstance().AutoRegMouseState(
        true, false, false, eMS_Down,
        [&self, this](MouseState&, platform::Vector3, float, float, float) {
            fired.push_back("mouse");
            MouseStateManager::GetInstance().UnRegMouseState(self);
            return true;
        },
        "");
    RecordMouse(true, false, false, eMS_Down, "mouse2");
    Key(KeyCodes::W, true);
    Button(0, true);
    Pump();
    EXPECT_EQ(fired, (std::vector<std::string>{"mouse", "mouse2", "first", "second"}));
    // Three keys are the two registered at first and the one added by the callback. On the mouse
    // side the binding that removed itself is gone and the one behind it still had its turn.
    EXPECT_EQ(HotKeyManager::GetInstance().Count(), 3);
    EXPECT_EQ(MouseStateManager::GetInstance().Count(), 1);
}

TEST_F(InputMgrTest, TheMouseRegistryRunsBeforeTheKeyRegistry) {
    // The key is registered first on purpose, so the expected order cannot come from the order of
    // registration.
    RecordKey(KeyCodes::W, eKS_Down, "key");
    RecordMouse(true, false, false, eMS_Down, "mouse");
    Key(KeyCodes::W, true);
    Button(0, true);
    Pump();
    EXPECT_EQ(fired, (std::vector<std::string>{"mouse", "key"}));
}

TEST_F(InputMgrTest, NothingRunsWhileInputIsHeadedOffOrBeforeTheStartUpLoad) {
    struct Case {
        const char* name;
        bool csv;
        bool res;
        bool headoff;
    };
    const Case cases[] = {{"headed off", true, true, true},
                          {"tables loading", false, true, false},
                          {"resources loading", true, false, false}};
    for (const Case& c : cases) {
        platform::ResetProcessState();
        fired.clear();
        GlobleConfig::m_bInitCsvOk = c.csv;
        GlobleConfig::m_bInitResOk = c.res;
        CVrelGlobalCfg::bHeadoffInput = c.headoff;
        const uint32_t handle = RecordMouse(true, false, false, eMS_Down, "mouse");
        RecordKey(KeyCodes::W, eKS_Down, "key");
        Button(0, true);
        Key(KeyCodes::W, true);
        Pump();
        EXPECT_TRUE(fired.empty()) << c.name;
        // The latch has not moved either, so the registry was not walked at all. A button still
        // held when input comes back is then seen as a fresh press.
        EXPECT_FALSE(MouseStateManager::GetInstance().Find(handle)->m_bDown) << c.name;
    }
}

}  // namespace
}  // namespace tolvane::test
