#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CameraViews.h"
#include "platform/Input.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {
namespace {

// Writes every toolkit event its widget hears into a shared journal.
class Journal : public UIEventListener {
public:
    Journal(std::vector<std::string>& lines, std::string name) : m_lines(lines), m_name(std::move(name)) {}
    void OnPress(bool isDown) override { m_lines.push_back(m_name + (isDown ? " down" : " up")); }
    void OnClick() override { m_lines.push_back(m_name + " click"); }
    void OnDragStart() override { m_lines.push_back(m_name + " drag start"); }
    void OnDrag(Vector2 delta) override {
        m_lines.push_back(m_name + " drag " + std::to_string(static_cast<int>(delta.x)) + "," +
                          std::to_string(static_cast<int>(delta.y)));
    }
    void OnDragEnd() override { m_lines.push_back(m_name + " drag end"); }
    void OnDrop(GameObject& dragged) override { m_lines.push_back(m_name + " drop " + dragged.name); }

private:
    std::vector<std::string>& m_lines;
    std::string m_name;
};

class UITouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        root = GameObject::Create("UIRoot");
        SceneObjects::Add(root);
    }
    void TearDown() override { ResetProcessState(); }

    // A widget that takes touches: a sprite of that size centred at (x, y)
    // with a collider, under the parent (the root when none).
    GameObject& Button(const std::string& name, float x, float y, int32_t size, int32_t depth = 0,
                       GameObject* parent = nullptr) {
        auto obj = GameObject::Create(name);
        obj->transform().position = {x, y, 0.0f};
        auto& sprite = obj->AddComponent<UISprite>();
        sprite.width = sprite.height = size;
        sprite.depth = depth;
        obj->AddComponent<UICollider>();
        obj->AddComponent<Journal>(lines, name);
        obj->transform().SetParent(&(parent ? *parent : *root).transform());
        return *obj;
    }
    // One frame of the finger: the toolkit reads it, then the frame ends.
    void Finger(Vector2 at, TouchPhase phase) {
        Input::SetTouches({{1, at, phase}});
        UIEventSystem::ProcessTouches();
        Input::EndFrame();
    }
    std::string Under(float x, float y) {
        const auto hit = UIEventSystem::WidgetAt({x, y});
        return hit ? std::string(hit->name) : "";
    }

    std::shared_ptr<GameObject> root;
    std::vector<std::string> lines;
};

TEST_F(UITouchTest, TheTopmostShownWidgetThatTakesTouchesIsTheOneUnderThePoint) {
    Button("low", 100.0f, 100.0f, 100);
    Button("high", 120.0f, 100.0f, 100, 5);
    Button("later", 60.0f, 100.0f, 100);
    GameObject& hidden = Button("hidden", 120.0f, 100.0f, 100, 9);
    hidden.SetActive(false);
    GameObject& off = Button("off", 120.0f, 100.0f, 100, 9);
    off.GetComponent<UICollider>()->enabled = false;
    auto plain = GameObject::Create("picture");
    plain->AddComponent<UISprite>().depth = 20;
    plain->transform().SetParent(&root->transform());
    // A panel drawn above the rest, clipped to a 40-pixel square.
    auto panel = GameObject::Create("panel");
    panel->transform().position = {100.0f, 100.0f, 0.0f};
    UIPanel& clip = panel->AddComponent<UIPanel>();
    clip.depth = 1;
    clip.clipping = UIPanel::Clipping::SoftClip;
    clip.baseClipRegion = {0.0f, 0.0f, 40.0f, 40.0f};
    panel->transform().SetParent(&root->transform());
    Button("clipped", 100.0f, 100.0f, 200, 0, panel.get());

    struct Case {
        float x, y;
        const char* widget;
    };
    const Case cases[] = {
        {100.0f, 100.0f, "clipped"},  // the higher panel wins inside its region
        {150.0f, 100.0f, "high"},     // outside the clip region: the deeper widget
        {75.0f, 100.0f, "high"},      // depth before order
        {15.0f, 100.0f, "later"},     // equal depth: the one drawn later
        {55.0f, 100.0f, "later"},     // outside "high", inside "low" and "later"
        {300.0f, 100.0f, ""},         // nothing there: the world's
    };
    for (const Case& c : cases) EXPECT_EQ(Under(c.x, c.y), c.widget) << c.x << "," << c.y;
}

// A grid lays its cells out from its own place, three to a line, the hidden
// cell taking none; each cell's touch area and what it holds go with it, so
// a finger at a cell's centre reaches that cell.
TEST_F(UITouchTest, AGridLaysItsCellsOutAndATouchAtACellsCentrePicksIt) {
    struct Case {
        UIGrid::Arrangement arrangement;
        Vector2 centres[4];  // cells a, b, d and e (c is hidden)
    };
    const Case cases[] = {
        {UIGrid::Arrangement::Horizontal, {{100, 500}, {180, 500}, {260, 500}, {100, 440}}},
        {UIGrid::Arrangement::Vertical, {{100, 500}, {100, 440}, {100, 380}, {180, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrangement));
        ResetProcessState();
        root = GameObject::Create("UIRoot");
        SceneObjects::Add(root);
        auto gridObject = GameObject::Create("Grid");
        gridObject->transform().position = {100.0f, 500.0f, 0.0f};
        gridObject->transform().SetParent(&root->transform());
        UIGrid& grid = gridObject->AddComponent<UIGrid>();
        grid.arrangement = c.arrangement;
        grid.maxPerLine = 3;
        grid.cellWidth = 80.0f;
        grid.cellHeight = 60.0f;
        // Every cell made where the template stood, with its name label.
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            GameObject& cell = Button(name, 100.0f, 500.0f, 50, 0, gridObject.get());
            auto label = GameObject::Create("Label");
            label->transform().position = {100.0f, 480.0f, 0.0f};
            label->AddComponent<UILabel>();
            label->transform().SetParent(&cell.transform());
        }
        gridObject->transform().Find("c")->gameObject().SetActive(false);
        grid.Reposition();
        const char* shown[] = {"a", "b", "d", "e"};
        for (size_t i = 0; i < 4; ++i) {
            const Vector2 at = c.centres[i];
            EXPECT_EQ(Under(at.x, at.y), shown[i]) << at.x << "," << at.y;
            const Transform& cell = *gridObject->transform().Find(shown[i]);
            EXPECT_EQ(cell.Find("Label")->position, (Vector3{at.x, at.y - 20.0f, 0.0f})) << "its label goes with it";
        }
    }
}

TEST_F(UITouchTest, ATapPressesReleasesAndClicksTheWidgetItWentDownOn) {
    Button("ok", 100.0f, 100.0f, 80);
    Finger({100.0f, 100.0f}, TouchPhase::Began);
    // Held still: no second press.
    Finger({100.0f, 100.0f}, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the finger is the mouse's left button";
    Finger({104.0f, 100.0f}, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(lines, (std::vector<std::string>{"ok down", "ok drag start", "ok drag 4,0", "ok drag end", "ok up",
                                               "ok click"}));
}

TEST_F(UITouchTest, AFingerThatWandersOffDragsDropsAndDoesNotClick) {
    Button("cell", 100.0f, 100.0f, 80);
    Button("slot", 300.0f, 100.0f, 80);
    Finger({100.0f, 100.0f}, TouchPhase::Began);
    Finger({200.0f, 100.0f}, TouchPhase::Moved);
    Finger({300.0f, 110.0f}, TouchPhase::Moved);
    // The finger leaves the screen without an ended phase.
    Input::SetTouches({});
    UIEventSystem::ProcessTouches();
    EXPECT_EQ(lines, (std::vector<std::string>{"cell down", "cell drag start", "cell drag 100,0", "cell drag 100,10",
                                               "slot drop cell", "cell drag end", "cell up"}));
}

TEST_F(UITouchTest, AHandleDragsItsScrollViewAlongItsAxis) {
    auto view = GameObject::Create("view");
    UIScrollView& scroll = view->AddComponent<UIScrollView>();
    scroll.movement = UIScrollView::Movement::Horizontal;
    int nStarted = 0;
    int nFinished = 0;
    scroll.onDragStarted.push_back([&nStarted] { ++nStarted; });
    scroll.onDragFinished.push_back([&nFinished] { ++nFinished; });
    view->transform().SetParent(&root->transform());
    Button("surface", 500.0f, 500.0f, 1000, 0, view.get()).AddComponent<UIDragScrollView>();
    Finger({500.0f, 500.0f}, TouchPhase::Began);
    Finger({560.0f, 520.0f}, TouchPhase::Moved);
    Finger({600.0f, 520.0f}, TouchPhase::Ended);
    EXPECT_EQ(view->transform().position.x, 100.0f);
    EXPECT_EQ(view->transform().position.y, 0.0f);
    EXPECT_EQ(nStarted, 1);
    EXPECT_EQ(nFinished, 1);
}

// The boot UI camera (orthographic, size 1, at the origin) shows the layout
// at its own pixels; a screen narrower than the layout's 9:16 widens the
// camera's view, which shows the layout smaller about the screen's middle:
// the touch areas and a drag over a scroll view follow what it shows.
TEST_F(UITouchTest, TouchesReachTheLayoutThroughTheCurrentUICamera) {
    ASSERT_EQ(Screen::width, 1920);
    ASSERT_EQ(Screen::height, 1080);
    auto camera = std::make_shared<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.0f;
    UICamera::SetCurrent(camera);
    auto view = GameObject::Create("view");
    view->AddComponent<UIScrollView>().movement = UIScrollView::Movement::Horizontal;
    view->transform().SetParent(&root->transform());
    GameObject& handle = Button("handle", 1160.0f, 540.0f, 100, 0, view.get());
    handle.AddComponent<UIDragScrollView>();
    const struct {
        float fSize;
        Vector2 centre;
        float fWidth;
        float fDragged;
    } cases[] = {{1.0f, {1160.0f, 540.0f}, 100.0f, 100.0f}, {2.0f, {1060.0f, 540.0f}, 50.0f, 200.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fSize);
        camera->orthographicSize = c.fSize;
        view->transform().position = {};
        handle.transform().position = {1160.0f, 540.0f, 0.0f};
        const Rect area = UIEventSystem::ScreenArea(handle);
        EXPECT_FLOAT_EQ(area.center().x, c.centre.x);
        EXPECT_FLOAT_EQ(area.center().y, c.centre.y);
        EXPECT_FLOAT_EQ(area.width, c.fWidth);
        EXPECT_EQ(Under(c.centre.x, c.centre.y), "handle");
        EXPECT_EQ(Under(c.centre.x + c.fWidth * 0.6f, c.centre.y), "");
        Finger(c.centre, TouchPhase::Began);
        Finger({c.centre.x + 100.0f, c.centre.y}, TouchPhase::Ended);
        Input::SetTouches({});
        UIEventSystem::ProcessTouches();
        EXPECT_FLOAT_EQ(view->transform().position.x, c.fDragged);
    }
}

TEST_F(UITouchTest, AFingerThatCameDownOnNothingReachesNoWidget) {
    Button("ok", 100.0f, 100.0f, 80);
    Finger({400.0f, 400.0f}, TouchPhase::Began);
    Finger({100.0f, 100.0f}, TouchPhase::Ended);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace tolvane::platform
