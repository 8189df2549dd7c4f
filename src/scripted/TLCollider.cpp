/*
 * Makes a scene trigger volume start a cut scene and, while that cut plays, finds its on-screen
 * objects and serves its jump button. Start registers a physics box whose enter callback leads
 * through the behaviour loop to OnTriggerEnter, which may load the cut. Update waits until the cut
 * is playing before InitCutSceneObject looks up the tagged objects. A click on the button then
 * moves the director's time to the next jump point. Scene objects are held weakly, so each use
 * locks them first and does nothing when they are gone.
 */
#include "scripted/TLCollider.h"

#include <algorithm>
#include <cmath>

#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/OtherDataInfo.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Timeline.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "scripted/CutSceneMgr.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "ui/EventNotify.h"
#include "ui/UIMessageManager.h"
#include "ui/UITypewriterEffect.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr int32_t kJumpPressSound = 7;

// Points into the main role's own data rather than a copy, so a push_back through it changes the
// role's list. Null when there is no role or no such data.
std::vector<std::string>* SeenCuts() {
    CMainRole* role = GameMain::MainRole();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    return other ? &other->m_TLPlayedAnims : nullptr;
}

// The guide counter: 0 while no guide has begun.
int32_t GuideCounter() {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nGuildQuestID, eQT_quest);
}

// Falls back to a fixed icon name when the hero, the table or the hero's row is missing.
std::string PortraitOf(const CMainRole& role) {
    const std::shared_ptr<CHero>& hero = role.GetMainHero();
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    return row ? row->m_strSmallIconName : std::string("hero0000");
}

}  // namespace

// The physics scene was handed the box as well, so dropping m_trigger alone would not take it out.
TLCollider::~TLCollider() {
    if (m_trigger) platform::Physics::RemoveCollider(m_trigger.get());
}

// Copies only the settings. The box, the button state and the found objects stay behind: with a
// shared m_trigger the copy's Start would return early, and its destructor would remove the
// original's box.
std::unique_ptr<platform::Component> TLCollider::Clone() const {
    auto copy = std::make_unique<TLCollider>();
    copy->enabled = enabled;
    copy->m_lstCutNextTime = m_lstCutNextTime;
    copy->m_strCutPlay = m_strCutPlay;
    return copy;
}

void TLCollider::Start() {
    const auto* box = gameObject().GetComponent<platform::BoxColliderComponent>();
    // The m_trigger test keeps a repeated Start from adding a second box.
    if (!box || !box->isTrigger || m_trigger) return;
    auto trigger = std::make_shared<platform::BoxCollider>();
    trigger->box = box->bounds();
    trigger->enabled = box->enabled;
    trigger->isTrigger = true;
    trigger->name = gameObject().name;
    trigger->tag = gameObject().tag;
    trigger->layer = gameObject().layer;
    trigger->gameObject = gameObject().weak_from_this();
    // Held weakly: the volume may go with its scene before the physics scene
    // lets its box go.
    const std::weak_ptr<platform::GameObject> self = gameObject().weak_from_this();
    trigger->onTriggerEnter = [self](platform::GameObject& entering) {
        if (const auto object = self.lock()) platform::BehaviourLoop::TriggerEnter(*object, entering);
    };
    // Stored before the move below, which leaves the local pointer empty.
    m_trigger = trigger;
    platform::Physics::AddCollider(std::move(trigger));
}

void TLCollider::OnTriggerEnter(platform::GameObject& other) {
    (void)other;
    if (!GameMain::MainRole()) return;
    // The default is written to the field, not just used here, because CutPlaying and
    // InitCutSceneObject compare against the same name later.
    if (m_strCutPlay.empty()) m_strCutPlay = kDefaultCut;
    std::vector<std::string>* seen = SeenCuts();
    if (seen && std::find(seen->begin(), seen->end(), m_strCutPlay) != seen->end()) return;
    // The cut is loaded only while the guide counter is 0. Otherwise it is marked as seen without
    // being played, and the next entry stops at the check above.
    if (GuideCounter() == 0) {
        CutSceneMgr::GetInstance().LoadCut(m_strCutPlay, true);
    } else if (seen) {
        seen->push_back(m_strCutPlay);
    }
}

bool TLCollider::CutPlaying() const {
    return !m_strCutPlay.empty() && GameMain::MainRole() && CutSceneMgr::GetInstance().IsPlaying(m_strCutPlay);
}

// Works in two modes. With m_bNeedCheckBtnPos set, it searches each frame of the playing cut until
// the button's handlers are registered. Otherwise it searches until the button is found, then
// hides it and mirrors its x position, with no handlers attached.
void TLCollider::Update() {
    if (LogicCommon::Instance().m_bNeedCheckBtnPos) {
        if (!m_bIsRegisterBtn && CutPlaying()) InitCutSceneObject(true);
        return;
    }
    // A live button ends the search, which also keeps the mirroring to one pass: a second would
    // turn 300, already flipped to -300, back into 300.
    if (m_Button_JumpBtn.lock() || !CutPlaying()) return;
    InitCutSceneObject(false);
    if (const auto button = m_Button_JumpBtn.lock()) {
        button->SetActive(false);
        button->transform().position.x = -button->transform().position.x;
    }
}

// May run on many frames before the button turns up. The button, bars and portrait are therefore
// taken only while their weak reference is empty, or the bars' tweens would restart on each pass;
// the director is simply assigned again.
void TLCollider::InitCutSceneObject(bool bRegister) {
    for (const auto& object : platform::SceneObjects::FindGameObjectsWithTag("CutScene")) {
        if (object->name == m_strCutPlay && object->GetComponent<platform::PlayableDirector>()) m_playDire = object;
        if (object->name == "Button_JumpBtn" && !m_Button_JumpBtn.lock() &&
            object->GetComponent<platform::UIButton>()) {
            m_Button_JumpBtn = object;
            if (bRegister) RegisterButtonOnButtonClick(*object);
        }
        for (auto* bar : {&m_SpriteTop, &m_SpriteBottom}) {
            const char* name = bar == &m_SpriteTop ? "SpriteTop" : "SpriteBottom";
            if (object->name != name || bar->lock()) continue;
            *bar = object;
            if (auto* tween = object->GetComponent<platform::TweenPosition>()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
        if (object->name == "Sprite_IconRole" && !m_Sprite_IconRole.lock())
            if (auto* sprite = object->GetComponent<platform::UISprite>()) {
                m_Sprite_IconRole = object;
                if (const CMainRole* role = GameMain::MainRole()) sprite->spriteName = PortraitOf(*role);
            }
    }
}

void TLCollider::RegisterButtonOnButtonClick(platform::GameObject& button) {
    if (m_bIsRegisterBtn) return;
    button.GetOrAddComponent<EventNotify>();
    UIMessageManager& messages = UIMessageManager::GetInstance();
    const std::weak_ptr<platform::GameObject> self = gameObject().weak_from_this();
    // The handlers may outlive this volume, so they capture a weak object and look the component
    // up on each call; a captured this could dangle.
    const auto volume = [self]() -> TLCollider* {
        const auto object = self.lock();
        return object ? object->GetComponent<TLCollider>() : nullptr;
    };
    messages.AddClickNotify(button, [volume](platform::GameObject& obj) {
        if (TLCollider* c = volume()) c->Button_JumpBtnOnButtonClick(obj);
    });
    messages.AddPressNotify(button, [volume](platform::GameObject& obj, bool bDown) {
        if (TLCollider* c = volume()) c->Button_JumpBtnOnBtnPress(obj, bDown);
    });
    m_bIsRegisterBtn = true;
}

void TLCollider::Button_JumpBtnOnBtnPress(platform::GameObject& button, bool bPressed) {
    (void)button;
    if (bPressed) GameLogicManager::GetInstance().PlaySound(kJumpPressSound, {}, false, 1.0f);
}

platform::PlayableDirector* TLCollider::PlayDirector() const {
    const auto object = m_playDire.lock();
    return object ? object->GetComponent<platform::PlayableDirector>() : nullptr;
}

// Returns the first entry in list order that lies after fCurTime, so the list must ascend for this
// to be the nearest. With points 5, 12 and 20, time 12 gives 20 because the comparison is strict,
// and time 20 gives nothing.
std::optional<TLCollider::CJumpInfo> TLCollider::GetNextTime(double fCurTime) const {
    if (std::isnan(fCurTime) || fCurTime < 0.0) return std::nullopt;
    for (const CJumpInfo& info : m_lstCutNextTime)
        if (info.m_fNextTime > 0.0 && info.m_fNextTime > fCurTime) return info;
    return std::nullopt;
}

// Index 3 looks for an object named "Label3". The first name match ends the search, even if it has
// no UILabel and the result is null.
platform::UILabel* TLCollider::GetCurShowLabel(int32_t nLabel) const {
    if (nLabel < 0) return nullptr;
    const std::string strName = FormatComposite("Label{0}", {nLabel});
    for (const auto& object : platform::SceneObjects::FindGameObjectsWithTag("CutScene"))
        if (object->name == strName) return object->GetComponent<platform::UILabel>();
    return nullptr;
}

// Without a director or a later jump point the click changes nothing. A missing label or
// typewriter skips only the text step, and the jump still happens.
void TLCollider::Button_JumpBtnOnButtonClick(platform::GameObject& button) {
    (void)button;
    platform::PlayableDirector* director = PlayDirector();
    if (!director) return;
    const std::optional<CJumpInfo> next = GetNextTime(director->time);
    if (!next) return;
    if (next->nIndex >= 0)
        if (platform::UILabel* label = GetCurShowLabel(next->nIndex); label && label->hasGameObject())
            if (auto* writer = label->gameObject().GetComponent<UITypewriterEffect>()) {
                const std::weak_ptr<platform::GameObject> self = gameObject().weak_from_this();
                // Registered before EndTypewriterEffect, so the callback is already in place when
                // the text is ended.
                writer->RegisterTypewriterEnd([self] {
                    if (const auto object = self.lock())
                        if (TLCollider* c = object->GetComponent<TLCollider>()) c->OnWriterEnd();
                });
                writer->EndTypewriterEffect();
            }
    director->time = next->m_fNextTime;
}

}  // namespace tolvane
