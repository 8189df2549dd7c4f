/*
 * Fills and places the widgets above a creature: its name, its master's name, a title, status
 * pictures and status effects. Awake looks the widgets up by name below this object and keeps weak
 * references, and the other methods lock these at each use and skip what is gone. The name object
 * is the anchor, since the title is placed from its position. Colours given as strings are markup
 * put in front of the text and closed with "[-]". The font size stored by SetNameScale is shared
 * state that the next name or master name puts back.
 */
#include "creatures/UISceneCreatureNameCtrl.h"

#include "platform/Animation.h"
#include "platform/UISpriteAnimation.h"
#include "platform/UIWidgets.h"

namespace tolvane {

using platform::GameObject;
using platform::UILabel;
using platform::UISprite;
using platform::Vector3;

namespace {

const Vector3 kUnitScale{1.0f, 1.0f, 1.0f};

// Puts the object under the parent (when not there yet) with unit scale.
void PlaceUnder(const WidgetRef& object, const WidgetRef& parent) {
    // An object already under the parent is not attached again, but its scale is reset either way.
    // Without a parent the object stays where it is.
    const auto child = object.lock();
    const auto holder = parent.lock();
    if (!child) return;
    if (holder && child->transform().parent() != &holder->transform())
        child->transform().SetParent(&holder->transform());
    child->transform().localScale = kUnitScale;
}

// The references keep the order of the children, so the index taken by SetStatusPic is the child's
// place in the frame. A missing frame gives an empty list.
std::vector<WidgetRef> ChildrenOf(const WidgetRef& frame) {
    std::vector<WidgetRef> children;
    if (const auto object = frame.lock())
        for (int32_t i = 0; i < object->transform().childCount(); ++i)
            children.push_back(object->transform().GetChild(i).gameObject().weak_from_this());
    return children;
}

}  // namespace

// Copies the two title offsets and no widget references, which would point into the source object.
// Awake fills those from the object the copy belongs to.
std::unique_ptr<platform::Component> UISceneCreatureNameCtrl::Clone() const {
    auto copy = std::make_unique<UISceneCreatureNameCtrl>();
    copy->offset = offset;
    copy->offset1 = offset1;
    return copy;
}

void UISceneCreatureNameCtrl::Awake() {
    m_bAwake = true;
    GameObject& self = gameObject();
    m_nameParent = FindWidget(self, "NameParent");
    // The name label has no lookup name of its own: it is the first child of NameParent, so the
    // order of the children matters here.
    if (const auto parent = m_nameParent.lock(); parent && parent->transform().childCount() > 0)
        m_nameGO = parent->transform().GetChild(0).gameObject().weak_from_this();
    m_masterName = FindWidget(self, "MasterName");
    m_frame_repute = FindWidget(self, "TitleFrame");
    m_text_repute = FindWidget(self, "TitleText");
    m_texture_repute = FindWidget(self, "TitleTexture");
    m_pic_repute = FindWidget(self, "TitlePic");
    m_pic_battlefield = FindWidget(self, "Battlefield");
    m_frame_status = FindWidget(self, "StatusFrame");
    m_pic_status = ChildrenOf(m_frame_status);
    m_frame_statusEff = FindWidget(self, "StatusEffFrame");
    m_pic_statusEff = ChildrenOf(m_frame_statusEff);
    item = FindWidget(self, "Item");
    if (const auto name = m_nameGO.lock()) {
        name->name = self.name;
        PlaceUnder(m_nameGO, m_nameParent);
        // Object and label are the same widget. Without it m_nameText is not set here, and the
        // methods that write the name skip a missing label.
        m_nameText = m_nameGO;
    }
}

void UISceneCreatureNameCtrl::Reuse() {
    for (const WidgetRef* widget : {&m_nameGO, &m_masterName, &item, &m_text_repute, &m_texture_repute, &m_pic_repute,
                                    &m_pic_battlefield, &m_frame_status, &m_frame_statusEff})
        SetWidgetActive(*widget, false);
    // Hiding the frame does not change the slots' own active flags. SetStatusEffPic looks for a
    // slot whose flag is off, so each one is switched off here to count as free again.
    for (const WidgetRef& effect : m_pic_statusEff) SetWidgetActive(effect, false);
}

// Stores the name and colour for later changes and shows the name at pos. A colour of "[ff0000]"
// and the name Wolf give the label "[ff0000]Wolf[-]". An empty name moves the object but leaves
// the label's text and the stored colour as they were.
void UISceneCreatureNameCtrl::CreateCreatureName(const std::string& name, const std::string& color, Vector3 pos) {
    CreatureName = name;
    const auto nameObject = m_nameGO.lock();
    if (nameObject) nameObject->SetActive(true);
    UILabel* label = WidgetOf<UILabel>(m_nameText);
    if (!name.empty()) {
        if (nameObject) {
            nameObject->name = name;
            nameObject->transform().position = pos;
        }
        if (label) label->text = color + name + "[-]";
        m_nameColor = color;
    } else if (nameObject) {
        nameObject->transform().position = pos;
    }
    // A size changed for a moment (SetNameScale) goes back for the new name.
    if (tmpscale > 0 && label) label->fontSize = tmpscale;
}

// Keeps the colour of the last stored name, so the caller passes the bare name without markup.
void UISceneCreatureNameCtrl::ChangeCreatureName(const std::string& name) {
    if (UILabel* label = WidgetOf<UILabel>(m_nameText)) label->text = m_nameColor + name + "[-]";
}

void UISceneCreatureNameCtrl::ChangeCreatureName(const std::string& name, const std::string& color) {
    // Stored first, because the other overload builds the text from it.
    m_nameColor = color;
    ChangeCreatureName(name);
}

// Recolours the stored name without storing the colour, so the next ChangeCreatureName with a name
// alone goes back to m_nameColor.
void UISceneCreatureNameCtrl::SetNameColor(const std::string& color) {
    if (UILabel* label = WidgetOf<UILabel>(m_nameText)) label->text = color + CreatureName + "[-]";
}

// Tints the label itself and leaves its text, with the markup in it, untouched.
void UISceneCreatureNameCtrl::SetNameColor(float r, float g, float b, float a) {
    if (UILabel* label = WidgetOf<UILabel>(m_nameText)) label->color = platform::Color{r, g, b, a};
}

void UISceneCreatureNameCtrl::SetNameScale(int32_t size) {
    UILabel* label = WidgetOf<UILabel>(m_nameText);
    if (!label) return;
    // The old size has to be saved before it is overwritten. Going from 20 to 30 keeps 20 here for
    // CreateCreatureName or CreateMasterName to restore.
    tmpscale = label->fontSize;
    label->fontSize = size;
}

// Shows the name in round brackets under the same parent as the creature's name. An empty name
// clears the label but leaves the object active.
void UISceneCreatureNameCtrl::CreateMasterName(const std::string& name, const std::string& color, Vector3 pos) {
    const auto master = m_masterName.lock();
    if (!master) return;
    master->SetActive(true);
    UILabel* label = master->GetComponent<UILabel>();
    if (name.empty()) {
        if (label) label->text.clear();
    } else {
        PlaceUnder(m_masterName, m_nameParent);
        master->transform().position = pos;
        if (label) label->text = color + "(" + name + ")[-]";
    }
    if (UILabel* nameLabel = WidgetOf<UILabel>(m_nameText); nameLabel && tmpscale > 0) nameLabel->fontSize = tmpscale;
}

// The title is a resource name, a sprite name or plain text, depending on the flags, and bTexture
// wins over bPic. The three matching widgets are switched so that one of them at most is active.
void UISceneCreatureNameCtrl::CreateTitle(const std::string& title, bool bPic, bool bInBattle, bool bTexture) {
    if (bTexture) {
        if (auto* texture = WidgetOf<platform::UITextureAnimation>(m_texture_repute)) texture->strResName = title;
        PlaceUnder(m_texture_repute, m_frame_repute);
    } else if (bPic) {
        if (UISprite* sprite = WidgetOf<UISprite>(m_pic_repute)) sprite->spriteName = title;
    } else {
        if (UILabel* label = WidgetOf<UILabel>(m_text_repute)) label->text = title;
        PlaceUnder(m_text_repute, m_frame_repute);
    }
    SetWidgetActive(m_text_repute, !bPic && !bTexture);
    SetWidgetActive(m_pic_repute, bPic && !bTexture);
    SetWidgetActive(m_texture_repute, bTexture);
    if (auto* texture = WidgetOf<platform::UITextureAnimation>(m_texture_repute)) texture->enabled = bTexture;
    if (bInBattle) {
        if (UISprite* battle = WidgetOf<UISprite>(m_pic_battlefield)) battle->spriteName = title;
        SetWidgetActive(m_pic_battlefield, true);
    }
    // Has to follow the switching above, because it places the first title widget that is active.
    UpdateTitlePos();
}

void UISceneCreatureNameCtrl::UpdateTitlePos() {
    const auto nameObject = m_nameGO.lock();
    const UILabel* titleLabel = WidgetOf<UILabel>(m_text_repute);
    if (!nameObject) return;
    const Vector3 p = nameObject->transform().position;
    // The text label's font size is added for the picture kinds too. With the name at y = 10, an
    // offset of 5 and a font size of 20, the title stands at 35. Without a text label the size
    // counts as 0.
    const float h = titleLabel ? static_cast<float>(titleLabel->fontSize) : 0.0f;
    const WidgetRef* order[] = {&m_text_repute, &m_pic_repute, &m_texture_repute, &m_pic_battlefield};
    for (const WidgetRef* widget : order) {
        const auto shown = widget->lock();
        if (!shown || !shown->activeSelf()) continue;
        const int32_t rise = widget == &m_text_repute ? offset : offset1;
        shown->transform().position = Vector3{p.x, p.y + static_cast<float>(rise) + h, p.z};
        return;
    }
}

// An index outside the frame's children is ignored. The sprite name is written even when the slot
// is being hidden.
void UISceneCreatureNameCtrl::SetStatusPic(int32_t index, const std::string& spriteName, bool visible) {
    if (index < 0 || index >= static_cast<int32_t>(m_pic_status.size())) return;
    const WidgetRef& slot = m_pic_status[static_cast<size_t>(index)];
    if (UISprite* sprite = WidgetOf<UISprite>(slot)) sprite->spriteName = spriteName;
    SetWidgetActive(slot, visible);
}

// Puts the effect into the first inactive slot and starts its animation. An empty name changes
// nothing, while a name the atlas does not know leaves the frame switched on and the slots as they
// were.
void UISceneCreatureNameCtrl::SetStatusEffPic(const std::string& spriteName) {
    if (spriteName.empty()) return;
    SetWidgetActive(m_frame_statusEff, true);
    const WidgetRef* chosen = nullptr;
    for (const WidgetRef& slot : m_pic_statusEff)
        if (const auto object = slot.lock(); object && !object->activeSelf()) {
            chosen = &slot;
            break;
        }
    // Every slot in use: the first one shows the newest effect.
    if (!chosen && !m_pic_statusEff.empty()) chosen = &m_pic_statusEff.front();
    if (!chosen) return;
    const auto object = chosen->lock();
    UISprite* sprite = object ? object->GetComponent<UISprite>() : nullptr;
    if (!sprite || !sprite->atlas) return;
    const platform::UISpriteData* data = sprite->atlas->GetSprite(spriteName);
    if (!data) return;
    sprite->spriteName = spriteName;
    // The slot may still have the size of an earlier effect, so width and height come from the new
    // sprite's data.
    sprite->width = data->width;
    sprite->height = data->height;
    // From here the slot comes back on only if it has an Animation that is not playing; without
    // one it stays hidden.
    object->SetActive(false);
    auto* animation = object->GetComponent<platform::Animation>();
    if (animation && !animation->isPlaying()) {
        animation->enabled = true;
        if (auto* trigger = object->GetComponent<platform::UIPlayAnimation>())
            trigger->Play(platform::UIPlayAnimation::Direction::Forward);
        object->SetActive(true);
    }
}

// Hiding the slots also frees them for SetStatusEffPic; the frame around them stays as it is.
void UISceneCreatureNameCtrl::ClearStateEffect() {
    for (const WidgetRef& slot : m_pic_statusEff) SetWidgetActive(slot, false);
}

// Switches the shared parent, so the name and master name below it keep their own active flags for
// when it is shown again.
void UISceneCreatureNameCtrl::IsShowName(bool show) { SetWidgetActive(m_nameParent, show); }

bool UISceneCreatureNameCtrl::NameParentShown() const { return IsWidgetActive(m_nameParent); }

// Works on the object passed in and on no member, and writes the text as given, without colour
// markup.
void UISceneCreatureNameCtrl::UpdatePlayerNameInfo(GameObject& obj, const std::string& text) {
    if (UILabel* label = obj.GetComponent<UILabel>()) label->text = text;
}

}  // namespace tolvane
