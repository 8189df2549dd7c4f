/*
 * Draws one grid cell and plays its highlight. Init has to run first, because it finds the child
 * objects the other methods work on; a child that is missing is skipped. UpdateInfo then gives the
 * cell its index, picture and highlight time and puts the decoy back to a plain state, which
 * UpdateSpriteColor scatters again. ShowSelectPlay and SetSelect share the selection mark, so
 * starting or ending a highlight also hides the mark of a traced cell.
 */
#include "account/VerifyBoxItemCtrl.h"

#include "platform/UITweens.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "ui/ComAtlasLogic.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr const char* kDecoySprites[16] = {"Com_TipsBg", "ComHelpBg", "ComHelpBg1", "Del",        "gem0", "gem1",
                                           "jingmai",    "NextBg",    "PageBg",     "Remove",     "Star", "StarBg",
                                           "Up",         "Down",      "Jing_line",  "CommonSelBg"};

platform::UISprite* SpriteOf(platform::GameObject* obj) {
    return obj ? obj->GetComponent<platform::UISprite>() : nullptr;
}

void FullSize(platform::GameObject* obj) {
    if (obj) obj->transform().localScale = platform::Vector3{1.0f, 1.0f, 1.0f};
}

}  // namespace

const char* VerifyBoxItemCtrl::DecoySprite(int32_t nValue) {
    // The remainder takes the sign of the value: 35 gives entry 3, "Del", while -3 gives -3 and so
    // falls back to entry 0.
    const int32_t nRemainder = nValue % 16;
    return kDecoySprites[nRemainder < 0 ? 0 : nRemainder];
}

void VerifyBoxItemCtrl::Init() {
    platform::GameObject& obj = gameObject();
    m_Sprite_Bg = platform::FindDirectChild(obj, "Sprite_Bg");
    m_Sprite_Icon = platform::FindDirectChild(obj, "Sprite_Icon");
    m_Sprite_Select = platform::FindDirectChild(obj, "Sprite_Select");
    m_Sprite_IconTip = platform::FindDirectChild(obj, "Sprite_IconTip");
    m_Sprite_Single = platform::FindDirectChild(obj, "Sprite_Single");
}

void VerifyBoxItemCtrl::UpdateInfo(int32_t nIndex, const std::string& strIconName, eAtlasShowType atlasType,
                                   bool bIsRight, float fShowTime, int32_t nShowColorType) {
    m_nIndex = nIndex;
    m_fShowTime = fShowTime;
    m_bIsRight = bIsRight;
    std::shared_ptr<platform::UIAtlas> atlas;
    if (auto atlases = Window<ComAtlasLogic>()) atlas = atlases->GetItemAtlas(strIconName, atlasType);
    for (platform::GameObject* picture : {m_Sprite_Icon, m_Sprite_IconTip})
        if (platform::UISprite* sprite = SpriteOf(picture)) {
            sprite->atlas = atlas;
            sprite->spriteName = strIconName;
        }
    if (m_Sprite_IconTip) m_Sprite_IconTip->SetActive(false);
    // Resets the decoy to white, the first picture and offset (-45, -45); the zero alpha leaves
    // its transparency as it was.
    UpdateSpriteColor(255, 255, 255, 0, 0, 0, 0.0f);
    ShowSelectPlay(false);
    if (m_Sprite_Single) m_Sprite_Single->SetActive(nShowColorType == 0);
}

void VerifyBoxItemCtrl::UpdateSpriteColor(int32_t nRedColor, int32_t nGreenColor, int32_t nBlueColor, int32_t nRandX,
                                          int32_t nRandY, int32_t nRandIndex, float fSpriteAlpha) {
    if (!m_Sprite_Single) return;
    if (platform::UISprite* sprite = SpriteOf(m_Sprite_Single)) {
        // An alpha of zero or less means "keep the current one", so this method cannot make the
        // decoy fully transparent.
        const float fAlpha = fSpriteAlpha > 0.0f ? fSpriteAlpha : sprite->color.a;
        sprite->color =
            platform::Color{static_cast<float>(nRedColor) / 255.0f, static_cast<float>(nGreenColor) / 255.0f,
                            static_cast<float>(nBlueColor) / 255.0f, fAlpha};
        sprite->spriteName = DecoySprite(nRandIndex);
    }
    platform::Vector3 pos = m_Sprite_Single->transform().position;
    // For values from zero up the offset runs from -45 to 54; 1234, for example, gives 34 - 45 =
    // -11.
    pos.x = static_cast<float>(nRandX % 100 - 45);
    pos.y = static_cast<float>(nRandY % 100 - 45);
    m_Sprite_Single->transform().position = pos;
}

void VerifyBoxItemCtrl::ShowSelectPlay(bool bPlay) {
    if (!m_Sprite_Select) return;
    m_Sprite_Select->SetActive(false);
    if (!bPlay || !m_Sprite_IconTip) return;
    m_Sprite_IconTip->SetActive(true);
    // The tip copy grows from half size to full size over the highlight
    // time, restarted from half size at every highlight.
    m_Sprite_IconTip->transform().localScale = platform::Vector3{0.5f, 0.5f, 0.5f};
    // The tween may finish after the cell is gone, so the callback holds a weak pointer and looks
    // the component up again instead of capturing this.
    std::weak_ptr<platform::GameObject> cell = gameObject().shared_from_this();
    platform::UITweens::ScaleTo(*m_Sprite_IconTip, platform::Vector3{1.0f, 1.0f, 1.0f}, m_fShowTime, [cell] {
        if (auto obj = cell.lock())
            if (auto* ctrl = obj->GetComponent<VerifyBoxItemCtrl>()) ctrl->SelectPlayCallBack();
    });
}

void VerifyBoxItemCtrl::SetSelect(bool bSel) {
    if (m_Sprite_Select) m_Sprite_Select->SetActive(bSel);
}

void VerifyBoxItemCtrl::ShowScale(bool bShow) {
    m_bScalePulse = bShow;
    // Turning the pulse on only records the flag; turning it off also restores the scale, so no
    // half-grown cell stays behind.
    if (!bShow) FullSize(&gameObject());
}

void VerifyBoxItemCtrl::SelectPlayCallBack() {
    FullSize(m_Sprite_Icon);
    FullSize(m_Sprite_IconTip);
}

}  // namespace tolvane
