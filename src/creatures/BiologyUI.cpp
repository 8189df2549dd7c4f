#include "creatures/BiologyUI.h"

#include "creatures/UISceneCreatureNameCtrl.h"
#include "creatures/UISceneCreatureStateCtrl.h"
#include "platform/Animation.h"
#include "platform/UISpriteAnimation.h"

namespace tolvane {

using platform::GameObject;

void SetWidgetActive(const WidgetRef& ref, bool active) {
    if (const auto object = ref.lock()) object->SetActive(active);
}

bool IsWidgetActive(const WidgetRef& ref) {
    const auto object = ref.lock();
    return object && object->activeSelf();
}

WidgetRef FindWidget(GameObject& root, std::string_view name) {
    platform::Transform& transform = root.transform();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        GameObject& child = transform.GetChild(i).gameObject();
        if (child.name == name) return child.weak_from_this();
        if (WidgetRef below = FindWidget(child, name); !below.expired()) return below;
    }
    return {};
}

void BiologyUI::Find(GameObject& root) {
    m_uiCreatureNameCtrl.reset();
    m_uiCreatureStateCtrl.reset();
    root.ForEachInHierarchy([this](GameObject& object) {
        if (m_uiCreatureNameCtrl.expired() && object.GetComponent<UISceneCreatureNameCtrl>())
            m_uiCreatureNameCtrl = object.weak_from_this();
        if (m_uiCreatureStateCtrl.expired() && object.GetComponent<UISceneCreatureStateCtrl>())
            m_uiCreatureStateCtrl = object.weak_from_this();
    });
    if (auto* name = NameCtrl(); name && !name->IsAwake()) name->Awake();
    if (auto* state = StateCtrl(); state && !state->IsAwake()) state->Awake();
}

UISceneCreatureNameCtrl* BiologyUI::NameCtrl() const { return WidgetOf<UISceneCreatureNameCtrl>(m_uiCreatureNameCtrl); }

UISceneCreatureStateCtrl* BiologyUI::StateCtrl() const {
    return WidgetOf<UISceneCreatureStateCtrl>(m_uiCreatureStateCtrl);
}

namespace {

std::shared_ptr<GameObject> Child(GameObject& parent, const std::string& name) {
    auto child = GameObject::Create(name);
    child->transform().SetParent(&parent.transform());
    return child;
}

platform::UISprite& AddSprite(GameObject& object, const std::shared_ptr<platform::UIAtlas>& atlas) {
    auto& sprite = object.AddComponent<platform::UISprite>();
    sprite.atlas = atlas;
    return sprite;
}

}  // namespace

std::shared_ptr<GameObject> BiologyUI::CreateTemplate(const std::string& rootName,
                                                      std::shared_ptr<platform::UIAtlas> atlas, int32_t nStatusSlots) {
    auto root = GameObject::Create(rootName);

    auto plate = Child(*root, "CreatureName");
    plate->AddComponent<UISceneCreatureNameCtrl>();
    auto nameParent = Child(*plate, "NameParent");
    Child(*nameParent, "Name")->AddComponent<platform::UILabel>().fontSize = 24;
    Child(*plate, "MasterName")->AddComponent<platform::UILabel>().fontSize = 20;
    auto titles = Child(*plate, "TitleFrame");
    Child(*titles, "TitleText")->AddComponent<platform::UILabel>().fontSize = 20;
    Child(*titles, "TitleTexture")->AddComponent<platform::UITextureAnimation>();
    AddSprite(*Child(*titles, "TitlePic"), atlas);
    auto battlefield = Child(*plate, "Battlefield");
    AddSprite(*battlefield, atlas);
    battlefield->SetActive(false);  // shown in battle only
    auto statuses = Child(*plate, "StatusFrame");
    auto effects = Child(*plate, "StatusEffFrame");
    for (int32_t i = 0; i < nStatusSlots; ++i) {
        AddSprite(*Child(*statuses, "Status" + std::to_string(i)), atlas);
        auto effect = Child(*effects, "StatusEff" + std::to_string(i));
        AddSprite(*effect, atlas);
        effect->AddComponent<platform::Animation>();
        effect->AddComponent<platform::UIPlayAnimation>();
        effect->SetActive(false);
    }
    Child(*plate, "Item");

    auto stateCtrl = Child(*root, "CreatureState");
    stateCtrl->AddComponent<UISceneCreatureStateCtrl>();
    auto panel = Child(*stateCtrl, "StatePanel");
    Child(*panel, "HpBar")->AddComponent<platform::UISlider>().value = 1.0f;
    AddSprite(*Child(*panel, "HpBarBg"), atlas);
    AddSprite(*Child(*panel, "StateBg"), atlas);
    Child(*panel, "State")->AddComponent<platform::UICollider>();
    return root;
}

// ---- the state panel ---------------------------------------------------------------------

std::unique_ptr<platform::Component> UISceneCreatureStateCtrl::Clone() const {
    return std::make_unique<UISceneCreatureStateCtrl>();
}

void UISceneCreatureStateCtrl::Awake() {
    m_bAwake = true;
    GameObject& self = gameObject();
    m_transPanel = FindWidget(self, "StatePanel");
    m_state = FindWidget(self, "State");
    m_StateObject = m_state;
    m_SliderHp = FindWidget(self, "HpBar");
    m_Sprite_StatePicBg = FindWidget(self, "HpBarBg");
    m_Sprite_StateBg = FindWidget(self, "StateBg");
}

}  // namespace tolvane
