// The main-city screen over the 3D city: the floating building buttons, the
// lookups the guide points with, and the drag view that moves the main role
// over the city plane so that the camera pans.
#include <string>

#include "core/NumberText.h"
#include "environment/SceneTriggers.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CGuideTables.h"
#include "tables/CStationBuildTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/ButtonBuildCtrl.h"
#include "ui/GameMainLogic.h"
#include "ui/GameMainQueries.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Null stands for both a missing table and a missing row, and callers read it differently:
// AddBuildName accepts a building without a row, while OpeBuildUI and GetBuildObject give up on
// it.
const CBuildPair* BuildRow(int32_t nBuildID) {
    const CBuildTable* table = CBuildTable::Instance();
    return table ? table->GetBuildPair(nBuildID) : nullptr;
}

const CWorldMapCfgPair* CityRow() {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(1) : nullptr;
}

int32_t CurMapID() { return GameLogicManager::GetInstance().CurMapID(); }

bool MainUIActive() {
    const auto& mainUI = GameData::GetInstance().GetGameMainUI();
    return mainUI && mainUI->activeInHierarchy();
}

// The horizontal scale of the first UI root under the main UI, 0 without one.
float UIRootScale() {
    const auto& mainUI = GameData::GetInstance().GetGameMainUI();
    if (!mainUI) return 0.0f;
    float fScale = 0.0f;
    bool bFound = false;
    // The walk has no early exit here, so bFound keeps the first root's scale from being
    // overwritten by a later one.
    mainUI->ForEachInHierarchy([&](platform::GameObject& obj) {
        if (!bFound && obj.GetComponent<platform::UIRoot>()) {
            bFound = true;
            fScale = obj.transform().localScale.x;
        }
    });
    return fScale;
}

bool WindowShown(eAllUIs id) {
    const auto logic = GameLogicManager::GetInstance().FindLogicModule(id);
    return logic && logic->IsShow();
}

}  // namespace

// ---- building buttons --------------------------------------------------------------------

void GameMainLogic::AddBuildName(const BuildColliderCtrl& trigger) {
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame || !IsShow() || !MainUIActive()) return;
    const int32_t nBuildID = trigger.m_nBuildID;
    if (nBuildID < 1) return;
    // Only a row that names another map rejects the trigger; a building with no row at all still
    // passes.
    if (const CBuildPair* row = BuildRow(nBuildID); row && row->m_nMapID != CurMapID()) return;
    std::weak_ptr<platform::GameObject> held = trigger.gameObject().weak_from_this();
    // A live entry needs nothing but a new button position, which keeps the every-frame report
    // cheap. A new or replaced trigger also goes through RefreshBuildList. If the button panel is
    // inactive at that moment no button is made, but the entry stays, and a later
    // RefreshBuildList(0) picks it up.
    if (auto* known = m_dicBuildObj.Find(nBuildID)) {
        if (!known->expired()) {
            UpdateBuildBtnPos(trigger);
            return;
        }
        // The old trigger went with its scene: this one takes its place.
        *known = std::move(held);
    } else {
        m_dicBuildObj.Add(nBuildID, std::move(held));
    }
    // The button must exist before it can be placed: UpdateBuildBtnPos does nothing for an id
    // without an active button.
    RefreshBuildList(nBuildID);
    UpdateBuildBtnPos(trigger);
}

// An id of 0 or less refreshes every reported building; a positive id refreshes that one, and only
// if its trigger has been reported. Nothing happens while the button panel is switched off.
void GameMainLogic::RefreshBuildList(int32_t nBuildID) {
    if (!m_GameMainUI) return;
    const auto panel = m_GameMainUI->Get("Panel_BuildBtn");
    const auto templ = m_GameMainUI->Get("Button_Build");
    if (!panel || !panel->activeSelf() || !templ) return;
    templ->SetActive(false);
    if (!m_mapBuildBtnObj) m_mapBuildBtnObj.emplace();
    const auto fill = [&](int32_t nID) {
        std::shared_ptr<platform::GameObject> button;
        // Buttons are kept by building id, so a building whose trigger was replaced gets its old
        // button back, already named and registered. The click handler is therefore registered
        // once per button, in the branch that creates it.
        if (const auto* known = m_mapBuildBtnObj->Find(nID)) {
            button = known->lock();
            if (button) button->SetActive(true);
        } else {
            button = platform::GameObject::Instantiate(*templ);
            button->transform().SetParent(&panel->transform());
            button->name = "build" + IntToString(nID);
            button->SetActive(true);
            RegisterBuildButtonOnClick(ButtonBuildCtrl::Attach(*button));
            m_mapBuildBtnObj->Add(nID, button);
        }
        // Runs for reused buttons as well as new ones, so each refresh sets the button's data
        // again.
        if (button)
            if (auto* ctrl = button->GetComponent<ButtonBuildCtrl>()) ctrl->InitBuildData(nID);
    };
    if (nBuildID <= 0) {
        for (const auto& entry : m_dicBuildObj) fill(entry.Key);
    } else if (m_dicBuildObj.ContainsKey(nBuildID)) {
        fill(nBuildID);
    }
    const CBuildTable* table = CBuildTable::Instance();
    // Fires once, when there are as many buttons as the table has buildings for the current map:
    // with 10 in the table, the tenth button sets the flag. The test for more than 0 keeps a map
    // without buildings from matching as 0 == 0. The flag is set whether or not a guide is
    // running.
    if (m_mapBuildBtnObj->Count() > 0 && !m_bInitBuild && table &&
        m_mapBuildBtnObj->Count() == table->GetBuildCountByMap(CurMapID())) {
        m_bInitBuild = true;
        // A guide that waited for the buttons looks again now they exist.
        const GameMainQueries& guide = GameMainQueries::GetInstance();
        if (guide.IsGuiding()) guide.RestartGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    }
}

void GameMainLogic::UpdateBuildBtnPos(const BuildColliderCtrl& trigger) {
    if (!m_mapBuildBtnObj) return;
    const auto* known = m_mapBuildBtnObj->Find(trigger.m_nBuildID);
    const auto button = known ? known->lock() : nullptr;
    if (!button || !button->activeSelf()) return;
    UpdateObjPos(button, trigger.gameObject().transform().position);
}

void GameMainLogic::UpdateObjPos(const std::shared_ptr<platform::GameObject>& obj, platform::Vector3 vPos) {
    if (!obj) return;
    const platform::SceneCamera* uiCamera = GameData::GetInstance().GetGameMainUICamera();
    // With an orthographic UI camera the world position is converted through the main role;
    // otherwise, or with no role, the object is put at the raw position.
    if (uiCamera && uiCamera->orthographic)
        if (CMainRole* role = GameMain::MainRole()) vPos = role->WorldToUI(vPos);
    obj->transform().position = vPos;
}

void GameMainLogic::RegisterBuildButtonOnClick(ButtonBuildCtrl& button) {
    platform::GameObject& obj = button.gameObject();
    // The handler holds a plain pointer to the component, so it must not be called after the
    // button object is destroyed.
    ButtonBuildCtrl* ctrl = &button;
    RegisterButton(
        obj, [ctrl](platform::GameObject& clicked) { ctrl->OnBuildButtonClick(clicked); }, *this);
}

// Opens a building's window through the matching centre button handler, passing the screen's root
// as the clicked object. The choice rests on the building type alone, with no check of the current
// map; a type without a case does nothing.
void GameMainLogic::OpeBuildUI(int32_t nBuildID) {
    if (nBuildID < 1 || !m_RootObj) return;
    const CBuildPair* row = BuildRow(nBuildID);
    if (!row) return;
    platform::GameObject& obj = *m_RootObj;
    switch (row->m_eBuildType) {
        case eBuild_BuildTypeScope::eBuildType_LianWu: CenterButton_LianWuChangOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_ShuFang: CenterButton_ShuFangOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_WineHouse: CenterButton_WineHouseOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_XuanShang: CenterButton_XuanShangOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_DuanZao: CenterButton_DuanZaoOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_ShenMiShop: CenterButton_MarketOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_LianGong: CenterButton_LianGongFangOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_QiFu: CenterButton_QiFuOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_CangKu: CenterButton_CangKuOnButtonClick(obj); break;
        case eBuild_BuildTypeScope::eBuildType_FateHouse: CenterButton_FateHouseOnButtonClick(obj); break;
        default: break;
    }
}

// ---- guide lookups ---------------------------------------------------------------------

std::shared_ptr<platform::GameObject> GameMainLogic::GetBuildObject(int32_t nBuildID) const {
    if (!m_mapBuildBtnObj || m_mapBuildBtnObj->Count() == 0) return nullptr;
    const auto* known = m_mapBuildBtnObj->Find(nBuildID);
    auto button = known ? known->lock() : nullptr;
    const CBuildPair* row = BuildRow(nBuildID);
    // Buttons stay in the map when the player changes maps, so the row's map must match the
    // current one before a button is handed out.
    if (!button || !row || row->m_nMapID != CurMapID()) return nullptr;
    return button;
}

std::shared_ptr<platform::GameObject> GameMainLogic::GetEnterBuildObject(int32_t nFlyID) const {
    const auto* known = m_mapFlyBtnObj.Find(nFlyID);
    return known ? known->lock() : nullptr;
}

std::shared_ptr<platform::GameObject> GameMainLogic::GetGuideArrowObject() const {
    const auto holder = m_GuildArrow.lock();
    const auto& sprite = GameMainQueries::GetInstance().m_fnGuideArrowSprite;
    return holder && sprite ? sprite(*holder) : nullptr;
}

bool GameMainLogic::ShowGuildArrowObj(const std::shared_ptr<platform::GameObject>& target) const {
    const auto holder = m_GuildArrow.lock();
    const auto& point = GameMainQueries::GetInstance().m_fnPointGuideArrow;
    if (holder && point) point(*holder, target);
    return false;
}

// The result is a plain pointer, and the shared reference to its object ends with this call. Use
// it at once and don't store it, since the trigger can go with its scene.
BuildColliderCtrl* GameMainLogic::GetBuildColliderCtrl(int32_t nBuildID) const {
    const auto obj = GetBuildColliderObj(nBuildID);
    return obj ? obj->GetComponent<BuildColliderCtrl>() : nullptr;
}

std::shared_ptr<platform::GameObject> GameMainLogic::GetBuildColliderObj(int32_t nBuildID) const {
    if (nBuildID <= 0) return nullptr;
    const auto* known = m_dicBuildObj.Find(nBuildID);
    return known ? known->lock() : nullptr;
}

std::shared_ptr<platform::GameObject> GameMainLogic::GetFlyColliderObj(int32_t nFlyID) const {
    if (nFlyID <= 0) return nullptr;
    const auto* known = m_dicFlyObj.Find(nFlyID);
    return known ? known->lock() : nullptr;
}

// Not a pure query: it also updates m_nRoomMapID. If map 5 is a fly-to map, being there stores 5
// and answers true; moving on to a map 6 that is not one answers false but leaves 5 stored. The
// test above 0 keeps map id 0 from matching the cleared value.
bool GameMainLogic::IsRoomMap() {
    const int32_t nMapID = CurMapID();
    if (nMapID == 1) m_nRoomMapID = 0;
    if (const CBuildTable* table = CBuildTable::Instance(); table && table->IsFlyToMap(nMapID)) m_nRoomMapID = nMapID;
    return nMapID == m_nRoomMapID && m_nRoomMapID > 0;
}

// ---- drag view ---------------------------------------------------------------------------

void GameMainLogic::InitPos() {
    const float fScale = UIRootScale();
    // A UI root scaled below the threshold adds an offset: a scale of 0.00125 gives 0.0015625 /
    // 0.00125 = 1.25. At or above the threshold it is 0, and the test above 0 avoids dividing by
    // zero when there is no UI root.
    const float r = fScale < kScaleThreshold && fScale > 0.0f ? kScaleThreshold / fScale : 0.0f;
    if (const CWorldMapCfgPair* city = CityRow()) {
        m_vecBornMainCityPos.x = city->m_fBronPointX;
        // This vector is a point on the city plane: its y holds the world z, and the height comes
        // from kCityHeight.
        m_vecBornMainCityPos.y = r + city->m_fBronPointY;
    }
    // Copied afresh on each call, so the offset added next does not pile up when InitPos runs
    // again.
    m_vecWSPos = CommonXML::Instance().m_vecWSPlayerPos;
    m_vecWSPos.z += r * 0.5f;
}

void GameMainLogic::UpdateMainRolePos() {
    CMainRole* role = GameMain::MainRole();
    if (!role || CurMapID() >= 2 || !CityRow()) return;
    // While the gym window is open the role is held at m_vecWSPos on each update and the drag is
    // ignored.
    if (WindowShown(eAllUIs::eUI_Gym)) {
        ResetMainRolePos(false);
        UpdateLianWuExPos();
        return;
    }
    if (const auto drag = m_GameMainUI ? m_GameMainUI->Get("ScrollView_DragMove") : nullptr) {
        const platform::Vector3 d = drag->transform().position;
        const platform::Vector3 pos = role->GetPos();
        const platform::Vector3 moved = d - m_vecOldScrollViewPos;
        const bool bStill = moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < 1e-10f;
        // Placing is skipped only when the role is at city height, the view is still and the role
        // is off the origin. A role left at another height is thus put back even without a drag.
        // The old view position is stored only on placing, so tiny movements add up until they
        // pass the limit.
        if (!(pos.y == kCityHeight && bStill && (pos.x != 0.0f || pos.z != 0.0f))) {
            m_vecOldScrollViewPos = d;
            // The role moves against the drag, and the view's y drives the world z. With a scale
            // of 0.03, a view at x 10 puts the role 0.3 below the start x.
            role->SetPos(platform::Vector3{m_vecBornMainCityPos.x - d.x * m_fMoveScale, kCityHeight,
                                           m_vecBornMainCityPos.y - d.y * m_fMoveScale});
        }
    }
    UpdateLianWuExPos();
}

void GameMainLogic::ResetMainRolePos(bool bMainCity) {
    // The drag view back at its start, its depth too: its spring has
    // nowhere left to pull it.
    if (const auto sprite = m_GameMainUI ? m_GameMainUI->Get("Sprite_DragMove") : nullptr)
        UICommon::SetScrollViewInitPos(sprite.get(), true);
    // The drag view above is reset even when there is no main role. Both target positions come
    // from InitPos, which has to run first.
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (bMainCity) role->SetPos(platform::Vector3{m_vecBornMainCityPos.x, kCityHeight, m_vecBornMainCityPos.y});
    else role->SetPos(m_vecWSPos);
    // The stakes' widgets stand over the view the role now stands in.
    GameMainQueries::GetInstance().UpdateGymPos();
}

void GameMainLogic::UpdateLianWuExPos() {
    // The gym shortcut floats over the title of formation position 3.
    const auto button = m_GameMainUI ? m_GameMainUI->Get("Button_LianWuEx") : nullptr;
    const auto title = button ? GameMain::GetInstance().GetHeroPosTitle(3) : nullptr;
    if (!title) return;
    platform::Vector3 vPos = title->transform().position;
    // Without a UI camera or a main role the button takes the title's world position unchanged.
    if (GameData::GetInstance().GetGameMainUICamera())
        if (CMainRole* role = GameMain::MainRole()) vPos = role->WorldToUI(vPos);
    button->transform().position = vPos;
}

}  // namespace tolvane
