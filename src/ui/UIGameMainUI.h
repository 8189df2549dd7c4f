#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace tolvane {

class Resource;

// One child window of a region: its template when it is part of the UI
// template, else none (it is loaded as the resource "ui_" + its name).
struct CustomUIObject {
    std::shared_ptr<platform::GameObject> ObjPrefab;
    std::string ObjName;
};

// A screen region: the object its children go under and its children.
struct CustomUIMain {
    std::shared_ptr<platform::GameObject> m_ParentObj;
    std::vector<CustomUIObject> m_ChildUI;
};

// The main UI root's component: fills the ten regions with their child
// windows and reports the UI complete to the launch chain. Templated
// children are active at once; the separately loaded ones stay inactive
// until the last has arrived, then all activate together with the report.
//
// The report comes once. With nothing to load it comes on the next frame;
// a child whose load fails (or brings no object) is logged and leaves the
// queue, so it cannot hold the launch back.
class UIGameMainUI : public platform::Component {
public:
    ~UIGameMainUI() override;

    // Puts the component on the main UI object (once): a main UI without
    // regions of its own gets the declared ones; then the set-up runs.
    static UIGameMainUI& Attach(platform::GameObject& mainUI);
    // The declared regions and their windows, under this component's object.
    void DeclareRegions();

    // The set-up: camera sizes, the parent's physics body, the regions, the
    // loads.
    void Awake();
    void InitData(CustomUIMain* region);
    void LoadSubUIs();
    void OnSubUILoaded(Resource* res);
    // Offers a loaded template to the regions in their fixed order.
    void InitData(const std::shared_ptr<platform::GameObject>& prefab);
    bool AddChild(CustomUIMain* region, const std::shared_ptr<platform::GameObject>& prefab);
    void ActiveAllUI();

    // Holds the routine and starts it on this component; a routine still
    // held is stopped first, so one never runs twice.
    void CreateFightCoroutine(platform::Routine routine);
    void StopFightCoroutine();
    bool HasFightCoroutine() const { return static_cast<bool>(m_FightRoutine); }

    // The regions, in their fixed order.
    std::vector<CustomUIMain*> Regions();

    CustomUIMain m_ModuleUI;
    CustomUIMain m_RightBottomUI;
    CustomUIMain m_LeftBottomUI;
    CustomUIMain m_LeftTopUI;
    CustomUIMain m_RightTopUI;
    CustomUIMain m_BottomUI;
    CustomUIMain m_TopUI;
    CustomUIMain m_AllTipsUI;
    CustomUIMain m_MainUI;
    CustomUIMain m_CenterUI;

    std::shared_ptr<platform::GameObject> TempChildUI;
    std::vector<std::string> waittingLoadUIs;
    std::vector<std::weak_ptr<platform::GameObject>> m_WaitingChildren;

private:
    void CheckComplete();
    static platform::Routine ReportNextFrame(UIGameMainUI* view);

    platform::RoutineHandle m_FightRoutine;
    platform::RoutineHandle m_ReportRoutine;
    bool m_bReported = false;
};

}  // namespace tolvane
