#include "environment/SceneTriggers.h"

#include <algorithm>
#include <cmath>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/TableCommon.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "environment/GameTime.h"
#include "features/exploration/GuideData.h"
#include "frame/GameMain.h"
#include "net/NetworkUtility.h"
#include "platform/BundleComponentKinds.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "tables/CStringTable.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const char* const kEnter = "进入碰撞";
const char* const kLeave = "离开碰撞";

const char* BoolText(bool b) { return b ? "True" : "False"; }

// The main screen window's logic exists (the city's triggers wait for it).
bool MainScreenExists() { return Window<GameMainLogic>() != nullptr; }

}  // namespace

bool IsMainRoleCollider(const platform::GameObject& other) {
    CMainRole* const role = GameMain::MainRole();
    return other.tag == "Player" && role && role->IsMainRoleObj(&other);
}

void LogTriggerLine(const platform::GameObject& other, const char* text, const platform::GameObject& trigger) {
    DebugCustom::Log(other.name + text + trigger.name);
}

// ---- TriggerController ----

bool TriggerController::Check(std::string& strDesc) const {
    if (m_fnCheck) return m_fnCheck(m_nMapColliderID, strDesc);
    return TableCommon::IsCanPassCollider(m_nMapColliderID, strDesc);
}

void TriggerController::Update() {
    if (m_bAutoHide && !m_bCanPass) {
        std::string ignored;
        m_bCanPass = Check(ignored);
    }
    CMainRole* const role = GameMain::MainRole();
    if (IsIn && role) {
        std::string strDesc;
        UIUpdate& ui = UIUpdate::Instance();
        if (m_bShowTips || ui.m_bNeedMapCollider) {
            m_bCanPass = Check(strDesc);
            ui.m_bNeedMapCollider = false;
        }
        if (!m_bCanPass && m_bShowTips) {
            MessageTipsLogic::ShowTips(strDesc);
            role->SetColliderStopMove(true);
            m_bShowTips = false;
        }
    }
    if (const auto barrier = Appliiance.lock()) barrier->SetActive(!m_bCanPass);
}

void TriggerController::OnTriggerEnter(platform::GameObject& other) {
    LogTriggerLine(other, kEnter, gameObject());
    if (!IsMainRoleCollider(other)) return;
    IsIn = true;
    m_bShowTips = true;
}

void TriggerController::OnTriggerExit(platform::GameObject& other) {
    LogTriggerLine(other, kLeave, gameObject());
    if (!IsMainRoleCollider(other)) return;
    IsIn = false;
    m_bShowTips = false;
}

// ---- BuildColliderCtrl ----

std::unique_ptr<platform::Component> BuildColliderCtrl::Clone() const {
    auto copy = std::make_unique<BuildColliderCtrl>();
    copy->enabled = enabled;
    copy->m_nBuildID = m_nBuildID;
    return copy;
}

void BuildColliderCtrl::Update() {
    if (!gameObject().activeInHierarchy()) return;
    if (CMainRole* const role = GameMain::MainRole()) role->AddBuildName(this);
}

void BuildColliderCtrl::OnTriggerEnter(platform::GameObject& other) { LogTriggerLine(other, kEnter, gameObject()); }

void BuildColliderCtrl::OnTriggerExit(platform::GameObject& other) { LogTriggerLine(other, kLeave, gameObject()); }

void RegisterBuildColliderBundleKind() {
    platform::RegisterBundleComponentKind({kBuildColliderBundleKind,
                                           [](platform::BundleReader& in, platform::GameObject& object) {
                                               object.AddComponent<BuildColliderCtrl>().m_nBuildID =
                                                   in.I32("building id");
                                           },
                                           [](const platform::GameObject& object, platform::BundleOut& out) {
                                               const auto* building = object.GetComponent<BuildColliderCtrl>();
                                               if (!building) return false;
                                               out.I32(building->m_nBuildID);
                                               return true;
                                           }});
}

// ---- FlyColliderCtrl ----

void FlyColliderCtrl::Update() {
    if (!gameObject().activeInHierarchy()) return;
    if (m_vecPos.y < kMinHeight) m_vecPos.y = kMinHeight;
    if (CMainRole* const role = GameMain::MainRole()) role->AddFlyName(this);
}

void FlyColliderCtrl::OnTriggerEnter(platform::GameObject& other) {
    LogTriggerLine(other, kEnter, gameObject());
    if (!MainScreenExists() || !IsMainRoleCollider(other)) return;
    CMainRole* const role = GameMain::MainRole();
    LogicCommonNet& net = LogicCommonNet::Instance();
    net.ReqChangeMainRolePos(std::string("FlyColliderCtrl-OnTriggerEnter-m_FlyMapID:") + IntToString(m_FlyMapID) +
                                 " m_bFlyStopMove:" + BoolText(role->FlyStopMove()) +
                                 " m_bIsLoadingMap:" + BoolText(role->IsLoadingMap()),
                             m_vecPos);
    if (!LogicCommon::NetIsOk() || !NetworkUtility::IsConnected(0)) {
        const CStringTable* strings = CStringTable::Instance();
        MessageTipsLogic::ShowTips(strings ? strings->GetString(eEnumType_NoNetConnected) : std::string());
        return;
    }
    if (role->TrigMonsterID() != 0) {
        DebugCustom::Log("FlyColliderCtrl-------TrigMonsterID > 0");
        return;
    }
    if (role->IsLoadingMap() || role->FlyStopMove()) return;
    GuideData& guide = GuideData::GetInstance();
    if (guide.IsGuiding()) guide.ClearGuild();
    net.ReqChangeMainRolePos("FlyColliderCtrl-OnTriggerEnter-EnterBuildID:" + IntToString(m_FlyMapID), m_vecPos);
}

void FlyColliderCtrl::OnTriggerExit(platform::GameObject& other) {
    LogTriggerLine(other, kLeave, gameObject());
    if (!MainScreenExists() || !IsMainRoleCollider(other)) return;
    GameTime::Instance().UpdateView();
}

// ---- markers ----

void FishColliderCtrl::OnTriggerEnter(platform::GameObject& other) { LogTriggerLine(other, kEnter, gameObject()); }
void FishColliderCtrl::OnTriggerExit(platform::GameObject& other) { LogTriggerLine(other, kLeave, gameObject()); }
void GrowColliderCtrl::OnTriggerEnter(platform::GameObject& other) { LogTriggerLine(other, kEnter, gameObject()); }
void GrowColliderCtrl::OnTriggerExit(platform::GameObject& other) { LogTriggerLine(other, kLeave, gameObject()); }

platform::GameObject* GrowColliderCtrl::GetChildObjByIndex(int32_t nIndex) const {
    if (!hasGameObject()) return nullptr;
    const platform::Transform& t = gameObject().transform();
    if (nIndex < 0 || nIndex >= t.childCount()) return nullptr;
    return &t.GetChild(nIndex).gameObject();
}

void FadeOut::Start() {
    m_cli = gameObject().GetComponent<platform::BoxColliderComponent>();
    if (auto* renderer = gameObject().GetComponent<platform::MeshRenderer>()) m_mat = &renderer->material();
}

void FadeOut::Update() {
    if (!m_cli || !m_mat) return;
    CMainRole* const role = GameMain::MainRole();
    const auto model = role ? role->GetModelObj() : nullptr;
    const auto camera = platform::Camera::main();
    if (!model || !camera) return;
    const platform::Vector3 from = model->transform().position;
    const platform::Vector3 direction = platform::Vector3::Normalize(camera->position - from);
    platform::BoxCollider box(m_cli->bounds().center, m_cli->bounds().size());
    platform::RaycastHit hit;
    const bool bOccluding = box.Raycast(platform::Ray(from, direction), 100.0f, hit);
    // While the object hides the role it fades to its see-through alpha,
    // afterwards back to solid, a full swing taking fTranTime seconds. A
    // material that never needed a fade is left as it was made.
    const auto found = m_mat->colors.find("_Color");
    platform::Color color = found != m_mat->colors.end() ? found->second : platform::Color::white;
    const float target = bOccluding ? fTransAlpha : fNormalAlpha;
    if (color.a == target) return;
    const float step = fTranTime > 0.0f
                           ? std::fabs(fNormalAlpha - fTransAlpha) / fTranTime * platform::Time::GetInstance().deltaTime
                           : std::fabs(target - color.a);
    color.a = color.a < target ? std::min(color.a + step, target) : std::max(color.a - step, target);
    m_mat->SetColor("_Color", color);
}

void BridgeController::IsOn() {
    platform::Transform& t = gameObject().transform();
    t.rotation = platform::Quaternion::Euler(0.0f, 0.0f, 0.0f);
    t.position = platform::Vector3{1.0f, 0.0f, 0.0f};
}

void BridgeController::IsOff() {
    platform::Transform& t = gameObject().transform();
    t.rotation = platform::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    t.position = platform::Vector3{1.98f, -0.83f, 0.0f};
}

}  // namespace tolvane
