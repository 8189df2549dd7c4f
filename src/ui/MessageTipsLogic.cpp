/*
 * Shows short texts one after another as copies of a template object. ShowTips logs a text and
 * queues it in the window if there is one; UpdateUI, driven by frame time, releases one text per
 * hold interval to StarShowTips, which clones the template into the panel and plays its animation.
 * The log, the queue of waiting texts and the list of copies are independent of each other.
 */
#include "ui/MessageTipsLogic.h"

#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "MessageTips";
constexpr size_t kLogSize = 64;

std::vector<std::string>& RequestLog() {
    static std::vector<std::string> log;
    return log;
}

const bool kResetMessageTipsLogic = platform::RegisterProcessReset([] { RequestLog().clear(); });

}  // namespace

MessageTipsUI::MessageTipsUI(platform::GameObject& root)
    : m_MessageTips(UIView::FindTagged(root, kWindow, "MessageTips")),
      m_Panel_MessageTips(UIView::FindTagged(root, kWindow, "Panel_MessageTips")),
      m_Animation(UIView::FindTagged(root, kWindow, "Animation")) {}

UIWindowLayout MessageTipsUI::Layout() {
    return {kWindow,
            {
                {"Panel_MessageTips", UIWidgetKind::Panel, "", ""},
                {"Animation", UIWidgetKind::Animated, "", ""},
                {"Label_Tips", UIWidgetKind::Label, "Animation", ""},
            }};
}

void MessageTipsLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void MessageTipsLogic::InitData() {
    if (!m_RootObj) return;
    m_MessageTipsUI = std::make_unique<MessageTipsUI>(*m_RootObj);
    // The Animation object, with Label_Tips beneath it, serves only as the template, so it stays
    // hidden while its copies are switched on one by one.
    if (const auto tip = m_MessageTipsUI->GetAnimationObject()) tip->SetActive(false);
}

// Requests to hide are ignored, so the window cannot be closed through this method.
void MessageTipsLogic::SetVisible(bool bShow) {
    if (bShow) Logic::SetVisible(true);
}

void MessageTipsLogic::ShowTips(const std::string& strText) {
    std::vector<std::string>& log = RequestLog();
    // A full log drops its oldest text first: the 65th pushes out the 1st.
    if (log.size() == kLogSize) log.erase(log.begin());
    log.push_back(strText);
    if (MessageTipsLogic* window = Window<MessageTipsLogic>()) window->QueueTips(strText);
}

void MessageTipsLogic::QueueTips(const std::string& strText) {
    // A text queued into an empty queue goes out at the next tick, however
    // recently the last tip was shown.
    if (m_lstTipsInfo.empty()) m_fCurShowHoldTime = m_fHoldShowTime;
    m_lstTipsInfo.push_back(strText);
    if (!IsShow()) SetVisible(true);
}

void MessageTipsLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    m_fCurShowHoldTime += fDTime;
    // The factor scales the wait directly: a hold of 2 with m_fShowSpeed at 0.5 releases a text
    // after 1, so a smaller factor means faster tips.
    if (m_lstTipsInfo.empty() || m_fCurShowHoldTime < m_fHoldShowTime * m_fShowSpeed) return;
    const std::string text = std::move(m_lstTipsInfo.front());
    m_lstTipsInfo.pop_front();
    // The timer restarts even if StarShowTips then discards the text, so a lost text still uses up
    // its turn.
    m_fCurShowHoldTime = 0.0f;
    StarShowTips(text);
}

void MessageTipsLogic::StarShowTips(const std::string& strText) {
    // Texts released while a scene loads are lost: nothing would see them.
    if (GameMain::GetInstance().GetGameState() == eGameState::eLoading || strText.empty()) return;
    if (!m_MessageTipsUI) return;
    const auto panel = m_MessageTipsUI->GetPanel_MessageTipsObject();
    const auto tip = m_MessageTipsUI->GetAnimationObject();
    if (!panel || !tip) return;
    // Copies already destroyed are removed first, so the limit counts only living ones and the
    // front is the oldest of them.
    std::erase_if(m_lstItem, [](const std::weak_ptr<platform::GameObject>& item) { return item.expired(); });
    if (m_lstItem.size() >= kMaxItems) {
        platform::GameObject::Destroy(m_lstItem.front().lock());
        m_lstItem.erase(m_lstItem.begin());
    }
    auto copy = platform::GameObject::Instantiate(*tip);
    if (!copy) return;
    copy->layer = panel->layer;
    copy->transform().position = platform::Vector3{};
    copy->transform().rotation = platform::Quaternion::identity;
    copy->transform().localScale = platform::Vector3{1.0f, 1.0f, 1.0f};
    copy->transform().SetParent(&panel->transform());
    copy->SetActive(true);
    const auto labels = copy->GetComponentsInChildren<platform::UILabel>(true);
    // A copy without a label cannot carry the text, so it is destroyed before it is tracked.
    if (labels.empty()) {
        platform::GameObject::Destroy(copy);
        return;
    }
    labels.front()->text = strText;
    auto* animation = copy->GetComponent<platform::Animation>();
    auto* trigger = copy->GetComponent<platform::UIPlayAnimation>();
    // Without both components the tip still appears, only unanimated.
    if (animation && trigger) {
        animation->enabled = true;
        trigger->Play(platform::UIPlayAnimation::Direction::Forward);
    }
    // The list holds weak pointers, so it does not keep a copy alive.
    m_lstItem.push_back(copy);
}

std::vector<std::shared_ptr<platform::GameObject>> MessageTipsLogic::Items() const {
    std::vector<std::shared_ptr<platform::GameObject>> items;
    for (const auto& item : m_lstItem)
        if (auto obj = item.lock()) items.push_back(std::move(obj));
    return items;
}

const std::vector<std::string>& MessageTipsLogic::Tips() { return RequestLog(); }

// Returns a copy, which stays valid after Clear, unlike the reference from Tips.
std::string MessageTipsLogic::LastTips() { return RequestLog().empty() ? std::string() : RequestLog().back(); }

void MessageTipsLogic::Clear() { RequestLog().clear(); }

}  // namespace tolvane
