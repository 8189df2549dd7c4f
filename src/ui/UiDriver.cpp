/*
 * Operates the UI from code: it opens windows, sends input to widgets and reads back what they
 * show. Widgets are named by paths that Find resolves afresh on each call, so no widget is
 * remembered between calls. Input goes mostly through UIEventSystem, while the readers look at the
 * components directly. Time moves only through Frame and Seconds, so effects that need a later
 * frame show up only after one of these has run.
 */
#include "ui/UiDriver.h"

#include <functional>
#include <vector>

#include "core/DebugCustom.h"
#include "core/SingletonManager.h"
#include "frame/GameData.h"
#include "frame/GameFrame.h"
#include "platform/EngineFrame.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "ui/AllUIDefines.h"
#include "ui/UIGameMainUI.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

std::shared_ptr<Logic> FindWindow(eAllUIs id) { return GameLogicManager::GetInstance().FindLogicModule(id); }

// Names are resolved through the window table, so before that table exists every name gives null.
std::shared_ptr<Logic> FindWindow(const std::string& name) {
    const auto& table = GameLogicManager::GetInstance().m_pAllUIDefines;
    return table ? table->GetLogic(table->GetType(name)) : nullptr;
}

// The root itself is excluded, so a path step always moves down. Depth does not matter: a step may
// skip levels, and the first match in visiting order wins.
platform::GameObject* FindBelow(platform::GameObject& root, const std::string& name) {
    platform::GameObject* hit = nullptr;
    root.ForEachInHierarchy([&hit, &name, &root](platform::GameObject& obj) {
        if (!hit && &obj != &root && obj.name == name) hit = &obj;
    });
    return hit;
}

// Returns false so that callers can log and fail in one statement; those with another return type
// drop it with the comma operator.
bool Missing(const std::string& path) {
    DebugCustom::LogError("UiDriver: no widget " + path);
    return false;
}

}  // namespace

void UiDriver::StartUI() {
    GameData& data = GameData::GetInstance();
    // An existing main UI object is reused, so a repeated start does not create a second one.
    if (!data.GetGameMainUI()) {
        auto ui = platform::GameObject::Create("ui_game_main(Clone)");
        data.SetGameMainUI(ui);
        platform::SceneObjects::Add(ui);
    }
    SingletonManager::GetInstance().AddSingleton("LogicMgr", &GameLogicManager::GetInstance());
    // Frames are run until the window table appears, ten at most. The table can still be null
    // afterwards, and nothing is reported in that case.
    UIGameMainUI::Attach(*data.GetGameMainUI());
    // The template reports complete on a later frame.
    for (int i = 0; i < 10 && !GameLogicManager::GetInstance().m_pAllUIDefines; ++i) Frame();
}

// True means that a controller was found and told to show itself, not that the window is visible
// already.
bool UiDriver::Open(eAllUIs id) {
    const auto logic = FindWindow(id);
    if (!logic) return false;
    logic->SetVisible(true);
    return true;
}

bool UiDriver::Open(const std::string& window) {
    const auto logic = FindWindow(window);
    if (!logic) return false;
    logic->SetVisible(true);
    return true;
}

bool UiDriver::Close(eAllUIs id) {
    const auto logic = FindWindow(id);
    if (!logic) return false;
    logic->SetVisible(false);
    return true;
}

bool UiDriver::Close(const std::string& window) {
    const auto logic = FindWindow(window);
    if (!logic) return false;
    logic->SetVisible(false);
    return true;
}

// For "Bag/List/Icon" the head is "Bag" and the loop then looks for "List" and "Icon", each below
// the last hit. A path without a slash gives the window's root object. There is no backtracking:
// if the first "List" holds no "Icon", a second "List" is not tried.
std::shared_ptr<platform::GameObject> UiDriver::Find(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    const auto logic = FindWindow(head);
    platform::GameObject* at = logic ? logic->GetRootObj().get() : nullptr;
    // A head that is no known window is looked up as an object below the main UI. A known window
    // without a root object does not fall back to this and gives null.
    if (!logic) {
        const auto& ui = GameData::GetInstance().GetGameMainUI();
        at = ui ? FindBelow(*ui, head) : nullptr;
    }
    if (!at) return nullptr;
    for (size_t from = slash; from != std::string::npos && at;) {
        const size_t next = path.find('/', from + 1);
        // The length leaves out both slashes: in "Bag/List/Icon" from is 3 and next is 8, so 4
        // characters starting at 4 give "List".
        at = FindBelow(*at, path.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1));
        from = next;
    }
    return at ? at->shared_from_this() : nullptr;
}

bool UiDriver::Click(const std::string& path) {
    const auto widget = Find(path);
    if (!widget) return Missing(path);
    // A refused press ends the click here, with no release or click event and no log entry; only
    // an unresolved path is logged.
    if (!platform::UIEventSystem::Press(*widget, true)) return false;
    platform::UIEventSystem::Press(*widget, false);
    platform::UIEventSystem::Click(*widget);
    return true;
}

bool UiDriver::Press(const std::string& path, float fSeconds) {
    const auto widget = Find(path);
    if (!widget) return Missing(path);
    if (!platform::UIEventSystem::Press(*widget, true)) return false;
    // Whole frames run while the widget is held down, so per-frame code sees the press. The shared
    // pointer keeps the object alive for the release even if those frames drop it from the scene.
    Seconds(fSeconds);
    platform::UIEventSystem::Press(*widget, false);
    platform::UIEventSystem::Click(*widget);
    return true;
}

// Both paths are resolved before either is checked; if both fail, only the dragged one is logged.
// The event goes to the target, with the dragged object as its argument.
bool UiDriver::Drop(const std::string& dragged, const std::string& target) {
    const auto from = Find(dragged);
    const auto to = Find(target);
    if (!from) return Missing(dragged);
    if (!to) return Missing(target);
    return platform::UIEventSystem::Drop(*to, *from);
}

bool UiDriver::DragScrollView(const std::string& path, float fDeltaX, float fDeltaY) {
    const auto widget = Find(path);
    if (!widget) return Missing(path);
    // The scroll view must sit on the widget itself; parents are not searched.
    auto* view = widget->GetComponent<platform::UIScrollView>();
    if (!view) return false;
    // Over copies: a listener may change the lists.
    for (const auto& started : std::vector<std::function<void()>>(view->onDragStarted)) started();
    view->MoveRelative({fDeltaX, fDeltaY, 0.0f});
    platform::UIEventSystem::Drag(*widget, {fDeltaX, fDeltaY});
    for (const auto& finished : std::vector<std::function<void()>>(view->onDragFinished)) finished();
    return true;
}

bool UiDriver::Type(const std::string& path, const std::string& text) {
    const auto widget = Find(path);
    if (!widget) return Missing(path);
    return platform::UIEventSystem::Input(*widget, text);
}

bool UiDriver::SetToggle(const std::string& path, bool bValue) {
    const auto widget = Find(path);
    if (!widget) return Missing(path);
    auto* toggle = widget->GetComponent<platform::UIToggle>();
    // Set is called on the component directly, so whether the widget takes input has to be asked
    // here first.
    if (!toggle || !platform::UIEventSystem::Accepts(*widget)) return false;
    toggle->Set(bValue, true);
    return true;
}

std::string UiDriver::LabelText(const std::string& path) {
    const auto widget = Find(path);
    const auto* label = widget ? widget->GetComponent<platform::UILabel>() : nullptr;
    // An unresolved path and a widget without a label are logged alike and give an empty string,
    // which a caller cannot tell from an empty label.
    if (!label) return Missing(path), std::string();
    return label->text;
}

platform::Color UiDriver::LabelColor(const std::string& path) {
    const auto widget = Find(path);
    const auto* label = widget ? widget->GetComponent<platform::UILabel>() : nullptr;
    if (!label) return Missing(path), platform::Color{};
    return label->color;
}

std::string UiDriver::SpriteName(const std::string& path) {
    const auto widget = Find(path);
    const auto* sprite = widget ? widget->GetComponent<platform::UISprite>() : nullptr;
    if (!sprite) return Missing(path), std::string();
    return sprite->spriteName;
}

// False may also mean that no toggle was found; only the log tells the two apart.
bool UiDriver::ToggleValue(const std::string& path) {
    const auto widget = Find(path);
    const auto* toggle = widget ? widget->GetComponent<platform::UIToggle>() : nullptr;
    if (!toggle) return Missing(path);
    return toggle->value;
}

std::string UiDriver::InputText(const std::string& path) {
    const auto widget = Find(path);
    const auto* input = widget ? widget->GetComponent<platform::UIInput>() : nullptr;
    if (!input) return Missing(path), std::string();
    return input->value;
}

// Does not log an unresolved path, so it can be used to ask whether a widget exists at all.
bool UiDriver::IsActive(const std::string& path) {
    const auto widget = Find(path);
    return widget && widget->activeInHierarchy();
}

bool UiDriver::IsEnabled(const std::string& path) {
    const auto widget = Find(path);
    if (!widget) return Missing(path);
    const auto* button = widget->GetComponent<platform::UIButton>();
    // A widget without a button counts as enabled.
    return !button || button->isEnabled;
}

int32_t UiDriver::ChildCount(const std::string& path) {
    const auto widget = Find(path);
    // -1 keeps an unresolved path apart from a widget with 0 children.
    if (!widget) return Missing(path), -1;
    return widget->transform().childCount();
}

float UiDriver::SliderValue(const std::string& path) {
    const auto widget = Find(path);
    if (!widget) return Missing(path), -1.0f;
    const auto* slider = widget->GetComponent<platform::UISlider>();
    // A widget without a slider gives -1 too, but without a log entry.
    return slider ? slider->value : -1.0f;
}

void UiDriver::Frame() { Frame(m_fStep); }

void UiDriver::Frame(float fDelta) {
    // The game's own tick runs inside the engine frame and gets the unscaled delta, so a changed
    // time scale does not alter its step.
    platform::RunEngineFrame(fDelta, [] {
        const platform::Time& time = platform::Time::GetInstance();
        GameFrame::GetInstance().Update(time.unscaledDeltaTime, static_cast<float>(time.realtimeSinceStartup));
    });
}

// With a step of 0.25, 0.6 seconds run as frames of 0.25, 0.25 and 0.1. The small tolerance keeps
// a float remainder from adding another frame, and zero or less runs none. The step must be above
// zero for the loop to end.
void UiDriver::Seconds(float fSeconds) {
    // Whole steps until the time is spent, the last one covering the rest.
    for (float left = fSeconds; left > 1e-6f; left -= m_fStep) Frame(left < m_fStep ? left : m_fStep);
}

}  // namespace tolvane
