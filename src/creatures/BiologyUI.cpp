/*
 * Declares the head-up window as a flat list of named widgets, completes the tree built from it
 * and binds the controllers of each copy. Layout gives names and parents; CompleteTemplate adds
 * controllers, fonts, animations, a collider and an atlas once to the template; Find locates the
 * controllers in a copy and wakes them, and the state controller's Awake then looks up its
 * widgets. These stages are joined only by the widget names, so renaming a widget in one place
 * breaks lookups elsewhere without a compile error.
 */
#include "creatures/BiologyUI.h"

#include <string_view>
#include <utility>

#include "creatures/UISceneCreatureNameCtrl.h"
#include "creatures/UISceneCreatureStateCtrl.h"
#include "platform/Animation.h"
#include "platform/UISpriteAnimation.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "ui/UILayout.h"

namespace tolvane {

using platform::GameObject;

void SetWidgetActive(const WidgetRef& ref, bool active) {
    if (const auto object = ref.lock()) object->SetActive(active);
}

bool IsWidgetActive(const WidgetRef& ref) {
    const auto object = ref.lock();
    // This is the object's own flag, not that of its parents; a destroyed or unset object counts
    // as inactive.
    return object && object->activeSelf();
}

WidgetRef FindWidget(GameObject& root, std::string_view name) {
    GameObject* hit = platform::FindDescendant(root, name);
    return hit ? hit->weak_from_this() : WidgetRef{};
}

void BiologyUI::Find(GameObject& root) {
    // The walk fills only empty slots, so without these resets a second Find on another root would
    // keep the controllers of the old one.
    m_uiCreatureNameCtrl.reset();
    m_uiCreatureStateCtrl.reset();
    root.ForEachInHierarchy([this](GameObject& object) {
        // The expired() test lets the first match in walk order win; later controllers of the same
        // type are ignored.
        if (m_uiCreatureNameCtrl.expired() && object.GetComponent<UISceneCreatureNameCtrl>())
            m_uiCreatureNameCtrl = object.weak_from_this();
        if (m_uiCreatureStateCtrl.expired() && object.GetComponent<UISceneCreatureStateCtrl>())
            m_uiCreatureStateCtrl = object.weak_from_this();
    });
    // Waking waits until the walk has ended, so both references are settled first. The IsAwake
    // test keeps a second Find from waking a controller again.
    if (auto* name = NameCtrl(); name && !name->IsAwake()) name->Awake();
    if (auto* state = StateCtrl(); state && !state->IsAwake()) state->Awake();
}

UISceneCreatureNameCtrl* BiologyUI::NameCtrl() const { return WidgetOf<UISceneCreatureNameCtrl>(m_uiCreatureNameCtrl); }

UISceneCreatureStateCtrl* BiologyUI::StateCtrl() const {
    return WidgetOf<UISceneCreatureStateCtrl>(m_uiCreatureStateCtrl);
}

namespace {

constexpr const char* kWindow = "BiologyHUD";

// Displays are scaled from the template's scale over this (SetScale): the
// template is drawn at it, so that a display at the camera's own distance
// has unit scale.
constexpr float kTemplateScale = 360.0f;

// The plate's pictures: the HP bar's backgrounds of the main player and of
// the others.
std::shared_ptr<platform::UIAtlas> HUDAtlas() {
    auto atlas = std::make_shared<platform::UIAtlas>("hud");
    auto add = [&atlas](const char* name, int32_t width, int32_t height) {
        platform::UISpriteData sprite;
        sprite.name = name;
        sprite.width = width;
        sprite.height = height;
        atlas->spriteList.push_back(std::move(sprite));
    };
    add("Battle_Blood1", 90, 12);
    add("Battle_Blood2", 80, 10);
    return atlas;
}

// Read twice: Text sizes the label boxes from it and CompleteTemplate sets the font sizes, so both
// stay in step. The names must match those in Layout.
constexpr std::pair<const char*, int32_t> kPlateFonts[] = {{"Name", 24}, {"MasterName", 20}, {"TitleText", 20}};

// A plate's line of text, sized for six characters of its font.
UIWidgetDecl Text(const char* name, const char* parent) {
    // The size for a name that is not in the table.
    int32_t nSize = 20;
    for (const auto& [font, size] : kPlateFonts)
        if (std::string_view(font) == name) nSize = size;
    UIWidgetDecl decl = DeclWidget(name, UIWidgetKind::Label, parent);
    // "Name" at 24 gets a box of 144 by 24; "MasterName" at 20 gets 120 by 20.
    decl.size = {static_cast<float>(nSize * 6), static_cast<float>(nSize)};
    return decl;
}

}  // namespace

UIWindowLayout BiologyUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow, {}};
    auto& w = layout.widgets;
    // Parents are named by string, and every parent is listed before its children; keep that order
    // when adding widgets.
    w.push_back(DeclWidget("CreatureName", K::Object, ""));
    w.push_back(DeclWidget("NameParent", K::Object, "CreatureName"));
    w.push_back(Text("Name", "NameParent"));
    w.push_back(Text("MasterName", "CreatureName"));
    w.push_back(DeclWidget("TitleFrame", K::Object, "CreatureName"));
    w.push_back(Text("TitleText", "TitleFrame"));
    w.push_back(DeclWidget("TitleTexture", K::Object, "TitleFrame"));
    w.push_back(DeclWidget("TitlePic", K::Sprite, "TitleFrame"));
    // Shown in battle only.
    w.push_back(DeclWidget("Battlefield", K::Sprite, "CreatureName", false));
    w.push_back(DeclWidget("StatusFrame", K::Object, "CreatureName"));
    w.push_back(DeclWidget("StatusEffFrame", K::Object, "CreatureName"));
    // Static, so the names are built once and outlive the returned layout whatever a declaration
    // keeps of them.
    static const std::string kStatus[kStatusSlots] = {"Status0", "Status1", "Status2", "Status3"};
    static const std::string kStatusEff[kStatusSlots] = {"StatusEff0", "StatusEff1", "StatusEff2", "StatusEff3"};
    for (int32_t i = 0; i < kStatusSlots; ++i) {
        w.push_back(UIWidgetDecl{kStatus[i], K::Sprite, "StatusFrame", ""});
        w.push_back(UIWidgetDecl{kStatusEff[i], K::Sprite, "StatusEffFrame", "", false});
    }
    w.push_back(DeclWidget("Item", K::Object, "CreatureName"));
    w.push_back(DeclWidget("CreatureState", K::Object, ""));
    w.push_back(DeclWidget("StatePanel", K::Object, "CreatureState"));
    UIWidgetDecl bar = DeclWidget("HpBar", K::Slider, "StatePanel");
    // The same size as "Battle_Blood1", the larger of the two backgrounds.
    bar.size = {90.0f, 12.0f};
    w.push_back(bar);
    w.push_back(DeclWidget("HpBarBg", K::Sprite, "StatePanel"));
    w.push_back(DeclWidget("StateBg", K::Sprite, "StatePanel"));
    // The state object: each display's copy takes its clicks
    // (RegisterAllEventNotify), the template none.
    w.push_back(NoClick(DeclWidget("State", K::Object, "StatePanel")));
    return layout;
}

void BiologyUI::CompleteTemplate(GameObject& root) {
    GameObject* plate = platform::FindDescendant(root, "CreatureName");
    GameObject* state = platform::FindDescendant(root, "CreatureState");
    // The controller doubles as the mark of a completed plate: when it is present the whole block
    // is skipped, and fonts set since then are kept. The state block below works the same way.
    if (plate && !plate->GetComponent<UISceneCreatureNameCtrl>()) {
        plate->AddComponent<UISceneCreatureNameCtrl>();
        // The name stands out from the master name and the title.
        for (const auto& [name, nSize] : kPlateFonts)
            if (GameObject* text = platform::FindDescendant(*plate, name))
                if (auto* label = text->GetComponent<platform::UILabel>()) label->fontSize = nSize;
        if (GameObject* texture = platform::FindDescendant(*plate, "TitleTexture"))
            texture->GetOrAddComponent<platform::UITextureAnimation>();
        if (GameObject* effects = platform::FindDescendant(*plate, "StatusEffFrame"))
            for (int32_t i = 0; i < effects->transform().childCount(); ++i) {
                // Goes by child position rather than by name, so it follows the number of slots
                // Layout declares.
                GameObject& effect = effects->transform().GetChild(i).gameObject();
                effect.GetOrAddComponent<platform::Animation>();
                effect.GetOrAddComponent<platform::UIPlayAnimation>();
            }
    }
    if (state && !state->GetComponent<UISceneCreatureStateCtrl>()) {
        state->AddComponent<UISceneCreatureStateCtrl>();
        // Template and new copies start with a full bar; CreateBiologyHUD refills it on reuse.
        if (GameObject* bar = platform::FindDescendant(*state, "HpBar"))
            if (auto* slider = bar->GetComponent<platform::UISlider>()) slider->value = 1.0f;
        if (GameObject* clickable = platform::FindDescendant(*state, "State"))
            clickable->GetOrAddComponent<platform::UICollider>();
    }
    // An x scale of exactly 1 is taken as never set. 360 here divided by 360 in SetScale gives
    // unit size, while a template that already has 720 keeps it and yields displays twice as
    // large.
    if (root.transform().localScale.x == 1.0f)
        root.transform().localScale = platform::Vector3{kTemplateScale, kTemplateScale, kTemplateScale};
    // One atlas is shared by all sprites that lack one; a sprite with its own atlas keeps it.
    // Inactive sprites are included, so pictures that start hidden can draw once they are shown.
    const auto atlas = HUDAtlas();
    for (platform::UISprite* sprite : root.GetComponentsInChildren<platform::UISprite>(true))
        if (!sprite->atlas) sprite->atlas = atlas;
}

// ---- the state panel ---------------------------------------------------------------------

std::unique_ptr<platform::Component> UISceneCreatureStateCtrl::Clone() const {
    // Returns a blank controller instead of copying the references, which point at the widgets of
    // the source object. Find then wakes the new one so that it binds to its own copy.
    return std::make_unique<UISceneCreatureStateCtrl>();
}

void UISceneCreatureStateCtrl::Awake() {
    m_bAwake = true;
    GameObject& self = gameObject();
    m_transPanel = FindWidget(self, "StatePanel");
    m_state = FindWidget(self, "State");
    // Both references name the same object: GetStateObject places it through m_state, and
    // RegisterAllEventNotify hooks clicks through m_StateObject. The lookup has to happen before
    // GetStateObject renames the object.
    m_StateObject = m_state;
    m_SliderHp = FindWidget(self, "HpBar");
    m_Sprite_StatePicBg = FindWidget(self, "HpBarBg");
    m_Sprite_StateBg = FindWidget(self, "StateBg");
}

}  // namespace tolvane
