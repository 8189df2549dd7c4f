#include "ui/UIGameMainUI.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "frame/GameData.h"
#include "frame/GameLaunch.h"
#include "platform/SceneComponents.h"
#include "platform/UIWidgets.h"
#include "resources/ResInfosResource.h"
#include "resources/ResText.h"
#include "resources/ResourceManagerFactory.h"
#include "ui/UIDefines.h"
#include "ui/UILayout.h"

namespace tolvane {

namespace {

// The index name of the sub-window resource a window ships as.
std::string SubWindowResName(const std::string& window) { return "ui_" + restext::ToLower(window); }

std::string WithoutUIPrefix(std::string name) {
    for (size_t at; (at = name.find("ui_")) != std::string::npos;) name.erase(at, 3);
    return name;
}

// Where each window of the declared template sits; every other window goes
// into the module region.
struct RegionOf {
    eAllUIs id;
    CustomUIMain UIGameMainUI::*region;
};
constexpr RegionOf kRegions[] = {
    {eAllUIs::eUI_GameMain, &UIGameMainUI::m_MainUI},          {eAllUIs::eUI_GameMainHome, &UIGameMainUI::m_BottomUI},
    {eAllUIs::eUI_CommonMoney, &UIGameMainUI::m_TopUI},        {eAllUIs::eUI_BiologyHUD, &UIGameMainUI::m_MainUI},
    {eAllUIs::eUI_MessageTips, &UIGameMainUI::m_AllTipsUI},    {eAllUIs::eUI_MessageBox, &UIGameMainUI::m_CenterUI},
    {eAllUIs::eUI_InputMessageBox, &UIGameMainUI::m_CenterUI}, {eAllUIs::eUI_Waiting, &UIGameMainUI::m_CenterUI},
    {eAllUIs::eUI_LoadingMap, &UIGameMainUI::m_CenterUI},      {eAllUIs::eUI_Guide, &UIGameMainUI::m_AllTipsUI},
};

constexpr const char* kRegionNames[] = {"ModuleUI", "RightBottomUI", "LeftBottomUI", "LeftTopUI", "RightTopUI",
                                        "BottomUI", "TopUI",         "AllTipsUI",    "MainUI",    "CenterUI"};

}  // namespace

UIGameMainUI::~UIGameMainUI() {
    StopFightCoroutine();
    if (m_ReportRoutine) platform::RoutineScheduler::GetInstance().Stop(m_ReportRoutine);
}

UIGameMainUI& UIGameMainUI::Attach(platform::GameObject& mainUI) {
    if (UIGameMainUI* view = mainUI.GetComponent<UIGameMainUI>()) return *view;
    UIGameMainUI& view = mainUI.AddComponent<UIGameMainUI>();
    // The template's root is the toolkit's UI root, laid out for the design
    // height: the screen-fit widgets and the city's view scale by it.
    if (!mainUI.GetComponent<platform::UIRoot>()) mainUI.AddComponent<platform::UIRoot>();
    if (mainUI.transform().childCount() == 0) view.DeclareRegions();
    view.Awake();
    return view;
}

std::vector<CustomUIMain*> UIGameMainUI::Regions() {
    return {&m_ModuleUI, &m_RightBottomUI, &m_LeftBottomUI, &m_LeftTopUI, &m_RightTopUI,
            &m_BottomUI, &m_TopUI,         &m_AllTipsUI,    &m_MainUI,    &m_CenterUI};
}

void UIGameMainUI::DeclareRegions() {
    const std::vector<CustomUIMain*> regions = Regions();
    for (size_t i = 0; i < regions.size(); ++i) {
        auto parent = platform::GameObject::Create(kRegionNames[i]);
        parent->transform().SetParent(&gameObject().transform());
        regions[i]->m_ParentObj = std::move(parent);
    }
    for (const UIWindowName& window : kAllUIWindows) {
        CustomUIMain* region = &m_ModuleUI;
        for (const RegionOf& r : kRegions)
            if (r.id == window.id) region = &(this->*r.region);
        // A window the package ships as a sub-window resource is loaded from
        // it, with what its template sets on the root; the others are built
        // from their declared layouts at once.
        const std::string name(window.name);
        const bool bShipped = ResInfosResource::GetResInfo(SubWindowResName(name), true) != nullptr;
        region->m_ChildUI.push_back({bShipped ? nullptr : UILayouts::Build(name), name});
    }
}

void UIGameMainUI::Awake() {
    GameData::GetInstance().UpdateCameraOrthographicSize();
    if (hasGameObject())
        if (platform::Transform* parent = gameObject().transform().parent())
            parent->gameObject().RemoveComponents<platform::Rigidbody>();
    for (CustomUIMain* region : Regions()) InitData(region);
    LoadSubUIs();
    // With nothing to load no arrival will report; the report comes on the
    // next frame, as it would after the quickest load, so the launch sees
    // the main UI loaded before it sees it complete.
    if (waittingLoadUIs.empty() && !m_bReported)
        m_ReportRoutine = platform::RoutineScheduler::GetInstance().Start(ReportNextFrame(this));
}

platform::Routine UIGameMainUI::ReportNextFrame(UIGameMainUI* view) {
    co_await platform::NextFrame{};
    view->m_ReportRoutine = {};
    view->CheckComplete();
}

void UIGameMainUI::InitData(CustomUIMain* region) {
    TempChildUI.reset();
    if (!region || !region->m_ParentObj || region->m_ChildUI.empty()) return;
    for (const CustomUIObject& child : region->m_ChildUI) {
        if (child.ObjPrefab) {
            TempChildUI = platform::GameObject::Instantiate(*child.ObjPrefab);
            TempChildUI->name = child.ObjName;
            TempChildUI->transform().position = child.ObjPrefab->transform().position;
            TempChildUI->transform().SetParent(&region->m_ParentObj->transform());
            continue;
        }
        if (!ResInfosResource::GetResInfo(SubWindowResName(child.ObjName), false)) continue;
        if (std::find(waittingLoadUIs.begin(), waittingLoadUIs.end(), child.ObjName) == waittingLoadUIs.end())
            waittingLoadUIs.push_back(child.ObjName);
    }
}

void UIGameMainUI::LoadSubUIs() {
    const std::vector<std::string> queued = waittingLoadUIs;
    std::weak_ptr<platform::GameObject> self =
        hasGameObject() ? gameObject().weak_from_this() : std::weak_ptr<platform::GameObject>{};
    for (const std::string& name : queued) {
        const auto info = ResInfosResource::GetResInfo(SubWindowResName(name), true);
        if (!info) continue;
        // The component lives on the main UI for the whole run; a load that
        // lands after the main UI is gone finds nothing to fill.
        ResourceManagerFactory::LoadResource(info, [self](Resource& res) {
            if (const auto ui = self.lock())
                if (UIGameMainUI* view = ui->GetComponent<UIGameMainUI>()) view->OnSubUILoaded(&res);
        });
    }
}

void UIGameMainUI::OnSubUILoaded(Resource* res) {
    if (!res) return;
    const std::string indexName = res->m_resInfo ? res->m_resInfo->strName : std::string();
    std::shared_ptr<platform::GameObject> prefab = res->m_LoadedAsset ? res->m_LoadedAsset : res->GetAsset_NoPack();
    if (prefab) {
        InitData(prefab);
        res->UnloadAssetBundle();
    } else {
        DebugCustom::LogError("UI sub-window failed to load: " + indexName);
    }
    const auto it = std::find_if(waittingLoadUIs.begin(), waittingLoadUIs.end(),
                                 [&indexName](const std::string& name) { return SubWindowResName(name) == indexName; });
    if (it != waittingLoadUIs.end()) waittingLoadUIs.erase(it);
    CheckComplete();
}

void UIGameMainUI::InitData(const std::shared_ptr<platform::GameObject>& prefab) {
    for (CustomUIMain* region : Regions())
        if (AddChild(region, prefab)) return;
    DebugCustom::LogError("没找到节点");
}

bool UIGameMainUI::AddChild(CustomUIMain* region, const std::shared_ptr<platform::GameObject>& prefab) {
    if (!region || !region->m_ParentObj || region->m_ChildUI.empty() || !prefab) return false;
    const std::string name = WithoutUIPrefix(prefab->name);
    for (CustomUIObject& child : region->m_ChildUI) {
        if (child.ObjPrefab || child.ObjName != name) continue;
        child.ObjPrefab = prefab;
        auto copy = platform::GameObject::Instantiate(*prefab);
        copy->name = child.ObjName;
        copy->transform().position = prefab->transform().position;
        // A sub-window resource carries its root; its widgets are the
        // window's declared ones.
        if (copy->transform().childCount() == 0) UILayouts::Fill(*copy, child.ObjName);
        copy->SetActive(false);
        copy->transform().SetParent(&region->m_ParentObj->transform());
        m_WaitingChildren.push_back(copy);
        return true;
    }
    return false;
}

void UIGameMainUI::CheckComplete() {
    if (waittingLoadUIs.empty() && !m_bReported) ActiveAllUI();
}

void UIGameMainUI::ActiveAllUI() {
    for (const auto& weak : m_WaitingChildren)
        if (const auto child = weak.lock()) child->SetActive(true);
    m_bReported = true;
    GameLaunch::GetInstance().OnUIInstantiateComplete();
}

void UIGameMainUI::CreateFightCoroutine(platform::Routine routine) {
    StopFightCoroutine();
    m_FightRoutine = platform::RoutineScheduler::GetInstance().Start(std::move(routine));
}

void UIGameMainUI::StopFightCoroutine() {
    if (m_FightRoutine) platform::RoutineScheduler::GetInstance().Stop(m_FightRoutine);
    m_FightRoutine = {};
}

}  // namespace tolvane
