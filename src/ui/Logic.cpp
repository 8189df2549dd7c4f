/*
 * Gives window controllers their shared behaviour: binding to a root object, opening and closing,
 * press sounds and the sideways slide. InitLogic has to succeed first, because the rest works on
 * m_RootObj; while it is null, IsShow answers false and SetVisible and PanleOffset do nothing.
 * SetVisible tells GameUIManager before it sets the root's active flag itself. RegisterButton
 * links a widget to UIMessageManager, whose press notifications come back through one of the press
 * handlers to PlayPressSound.
 */
#include "ui/Logic.h"

#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "frame/GameData.h"
#include "platform/SceneObjects.h"
#include "platform/Tween.h"
#include "platform/UIWidgets.h"
#include "tables/CSoundTable.h"
#include "ui/EventNotify.h"
#include "ui/GameMainQueries.h"
#include "ui/GameUIManager.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"

namespace tolvane {

// A name found in kAllUIWindows wins, then two further ids are matched by hand; an id known to
// neither comes back as its number, so 999 without a row gives "999".
std::string EnumName(eAllUIs id) {
    if (id == eAllUIs::eUI_None) return "eUI_None";
    for (const UIWindowName& window : kAllUIWindows)
        if (window.id == id) return "eUI_" + std::string(window.name);
    if (id == eAllUIs::eUI_CreateGift) return "eUI_CreateGift";
    if (id == eAllUIs::eUI_SideBarReward) return "eUI_SideBarReward";
    return std::to_string(static_cast<int32_t>(id));
}

namespace {

// The vertical place of a window root while the platform button is checked.
float CheckedRootY(eAllUIs id, float h) {
    // With h = 100 an achievement window lands at -35, the listed group at -50 and every other
    // window at 0.
    switch (id) {
        case eAllUIs::eUI_Achievement: return 15.0f - h * 0.5f;
        case eAllUIs::eUI_Shop:
        case eAllUIs::eUI_TaskPool:
        case eAllUIs::eUI_HeroBattle:
        case eAllUIs::eUI_ItemInfoTips:
        case eAllUIs::eUI_Equip:
        case eAllUIs::eUI_Store:
        case eAllUIs::eUI_HeroCommon:
        case eAllUIs::eUI_VPRc:
        case eAllUIs::eUI_LevelUpSkillQuality: return -h * 0.5f;
        default: return 0.0f;
    }
}

}  // namespace

void Logic::InitLogic(const std::string& rootName) {
    if (const auto& ui = GameData::GetInstance().GetGameMainUI(); ui && !ui->activeSelf()) ui->SetActive(true);
    // The name is stored before the lookup, so GetRootName answers even after a failed bind. The
    // failure is only logged, so derived controllers must test m_RootObj after calling this.
    m_strRootName = rootName;
    m_RootObj = platform::SceneObjects::Find(rootName);
    if (!m_RootObj) {
        DebugCustom::LogError("Did not find the root of the UI：" + rootName + " != " + EnumName(m_LogicType));
        return;
    }
    const LogicCommon& common = LogicCommon::Instance();
    if (common.m_bNeedCheckBtnPos)
        m_RootObj->transform().position.y = CheckedRootY(m_LogicType, common.m_vecCheckSize.y);
}

bool Logic::IsShow() { return m_RootObj && m_RootObj->activeSelf(); }

void Logic::ColseSubWidget() { DebugCustom::LogError("有子窗口必须继承这个方法"); }

void Logic::SetVisible(bool bShow) {
    if (!m_RootObj) return;
    GameUIManager& open = GameUIManager::GetInstance();
    if (bShow) {
        // A root scaled to zero would stay invisible though active; only x is tested.
        if (m_RootObj->transform().localScale.x == 0.0f)
            m_RootObj->transform().localScale = platform::Vector3{1.0f, 1.0f, 1.0f};
        // OpenUI is given a shared pointer, so a controller not owned by one skips this call but
        // is still shown below.
        if (auto self = weak_from_this().lock()) open.OpenUI(self);
    } else {
        open.CloseUI(this);
    }
    // A scene-placed guide hides while another window lies over it.
    if (const auto& shown = GameMainQueries::GetInstance().m_fnWindowShownOrHidden) shown(*this);
    // Opening by animation needs both components and an initialised game logic. The root is made
    // active before Play; every other case, hiding included, just sets the flag.
    if (bShow && GameLogicManager::GetInstance().m_bInited) {
        auto* animation = m_RootObj->GetComponent<platform::Animation>();
        auto* trigger = m_RootObj->GetComponent<platform::UIPlayAnimation>();
        if (animation && trigger) {
            m_RootObj->SetActive(true);
            animation->enabled = true;
            trigger->Play(platform::UIPlayAnimation::Direction::Forward);
            return;
        }
    }
    m_RootObj->SetActive(bShow);
}

void Logic::PlayPressSound(int32_t nSound, bool bIsPressDown) {
    if (bIsPressDown) GameLogicManager::GetInstance().PlaySound(nSound, {}, false, 1.0f);
}

void Logic::OnBtnPress(platform::GameObject& obj, bool bIsPressDown) {
    (void)obj;
    PlayPressSound(eDescType_DianJiAnNiu, bIsPressDown);
}
void Logic::OnBtnCloseWindowPress(platform::GameObject& obj, bool bIsPressDown) {
    (void)obj;
    PlayPressSound(eDescType_GuanBiChuangKou, bIsPressDown);
}
void Logic::OnBtnPress_ByItem(platform::GameObject& obj, bool bIsPressDown) {
    (void)obj;
    PlayPressSound(eDescType_GouMai, bIsPressDown);
}
void Logic::OnBtnPress_SellItem(platform::GameObject& obj, bool bIsPressDown) {
    (void)obj;
    PlayPressSound(eDescType_Chushou, bIsPressDown);
}
void Logic::OnBtnPress_SelectHero(platform::GameObject& obj, bool bIsPressDown) {
    (void)obj;
    PlayPressSound(eDescType_XuanZeYingXiong, bIsPressDown);
}
void Logic::OnBtnPress_ChickMapIcon(platform::GameObject& obj, bool bIsPressDown) {
    (void)obj;
    PlayPressSound(eDescType_DianJiDiTu, bIsPressDown);
}

void Logic::SetUiUpdateNotify(UIUpdateCallBack callback) {
    if (m_UiUpdateCallBack) {
        DebugCustom::LogError("already register the ui callback function");
        return;
    }
    m_UiUpdateCallBack = std::move(callback);
}

void Logic::RegisterEventClick(platform::GameObject& obj) {
    if (obj.GetComponent<platform::UIEventListener>()) return;
    obj.AddComponent<EventNotify>().BindInstanceID(obj.GetInstanceID());
}

// The press listener keeps a reference to logic, so the window must outlive its registration. The
// call through the member pointer is virtual: a window that overrides OnBtnPress gets its own
// version even with the default argument.
void RegisterButton(platform::GameObject& obj, std::function<void(platform::GameObject&)> onClick, Logic& logic,
                    ButtonPress onPress) {
    Logic::RegisterEventClick(obj);
    UIMessageManager& events = UIMessageManager::GetInstance();
    events.AddClickNotify(obj, std::move(onClick));
    events.AddPressNotify(obj, [&logic, onPress](platform::GameObject& o, bool bDown) { (logic.*onPress)(o, bDown); });
}

void Logic::PanleOffset(int32_t nOffset) {
    if (!m_RootObj) return;
    std::weak_ptr<platform::GameObject> root = m_RootObj;
    const float from = m_RootObj->transform().position.x;
    // The target is absolute, not a shift: nOffset = 300 ends at x = 150 wherever the root starts.
    const float to = static_cast<float>(nOffset) * 0.5f;
    // The step holds a weak pointer, so a running tween does not keep the root alive and does
    // nothing once it is gone.
    platform::Tweens::ValueTo(m_RootObj.get(), "PanleOffset", from, to, 1.0f, [root](float x) {
        if (const auto obj = root.lock()) obj->transform().position.x = x;
    });
}

}  // namespace tolvane
