/*
 * Shared helpers with which hero cells declare, bind and draw their widgets. The declare functions
 * add missing parts to a layout list, while the drawing helpers take weak references and quietly
 * do nothing once the object or its component is gone. Larger steps, such as the badge test and
 * the click that opens the detail window, also consult the main role, HeroData and open windows.
 * Nothing is cached here, so each call looks its widgets up afresh.
 */
#include "features/hero/HeroCellWidgets.h"

#include <optional>
#include <string>

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroStarCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane::hero_cells {

Ref Child(platform::GameObject& cell, std::string_view name) { return platform::FindDirectChildShared(cell, name); }

void DeclarePart(std::vector<UIWidgetDecl>& widgets, const std::string& cell, const char* name, UIWidgetKind kind,
                 bool bActive, bool bEffect) {
    // Parent path and name together identify a part, so the same name may occur under two cells.
    // An existing declaration wins, even if its kind or active flag differs from the one asked
    // for.
    for (const UIWidgetDecl& decl : widgets)
        if (decl.parent == cell && decl.name == name) return;
    UIWidgetDecl part{name, kind, cell, "", bActive};
    part.effect = bEffect;
    widgets.push_back(std::move(part));
}

void DeclareStarRow(std::vector<UIWidgetDecl>& widgets, const std::string& row) {
    // Names run from "Star1" to "Star9". Each star is checked by itself, so a row that already
    // declares some of them gets just the rest, appended at the end of the list.
    for (int32_t k = 1; k <= 9; ++k) {
        const std::string star = "Star" + std::to_string(k);
        bool bDeclared = false;
        for (const UIWidgetDecl& decl : widgets) bDeclared = bDeclared || (decl.parent == row && decl.name == star);
        if (!bDeclared) widgets.push_back(NoClick(UIWidgetDecl{star, UIWidgetKind::Toggle, row, ""}));
    }
    // The row's star controller also keeps its caption.
    DeclarePart(widgets, row, "Label_text", UIWidgetKind::Label);
}

void SetShown(const Ref& ref, bool bShow) {
    if (const auto obj = ref.lock()) obj->SetActive(bShow);
}

bool IsShown(const Ref& ref) {
    const auto obj = ref.lock();
    // A destroyed or unbound object counts as not shown.
    return obj && obj->activeSelf();
}

void SetText(const Ref& ref, const std::string& text) {
    if (auto* label = Widget<platform::UILabel>(ref)) label->text = text;
}

void SetSpriteName(const Ref& ref, const std::string& name) {
    if (auto* sprite = Widget<platform::UISprite>(ref)) sprite->spriteName = name;
}

void SetText(const Ref& ref, const std::string& text, const platform::Color& color) {
    if (auto* label = Widget<platform::UILabel>(ref)) {
        label->text = text;
        label->color = color;
    }
}

platform::Color QualityColor(int32_t nQuality) {
    return CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + nQuality));
}

platform::Color NeedColor(bool bMet) {
    return CColor_Configure::Instance().getColorex(bMet ? CC_Meet_Color : CC_NotMeet_Color);
}

void RestartEffect(platform::GameObject& obj, bool bPlay) {
    UIEffectCtrl& effect = obj.GetOrAddComponent<UIEffectCtrl>();
    // Switching off first matters when the player is already enabled: enabling it again would
    // change nothing, and the effect would not start over. Without bPlay the player is left off.
    effect.SetEnabled(false);
    if (bPlay) effect.SetEnabled(true);
}

void PlaceEffect(platform::GameObject& obj, const platform::Vector3& pos) {
    obj.transform().position = pos;
    // Replaces whatever depth came with pos: (2, 5, 3) ends up at (2, 5, -10).
    obj.transform().position.z = -10.0f;
}

void SetHeadSprite(platform::UISprite& sprite, const std::string& strIcon, bool bAtlasHook) {
    // Without the atlas window the sprite keeps its present atlas, and the name set at the end is
    // looked up there.
    if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
        sprite.atlas = atlases->GetItemAtlas(strIcon, eAtlasShowType::eShowType_HeroHead);
    // The hook runs after the normal atlas is set, so it can replace that choice. It is called
    // only if one is installed.
    if (bAtlasHook && CommonDefine::ComCore() && LogicCommon::Instance().m_CallbackUpdateSpriteAtlas)
        LogicCommon::Instance().m_CallbackUpdateSpriteAtlas(sprite);
    sprite.spriteName = strIcon;
}

std::string StepsText(int32_t nLevel) {
    const CStringTable* strings = CStringTable::Instance();
    // If the string table isn't loaded, the bare number is returned.
    return FormatComposite("{0}{1}", {nLevel, strings ? strings->GetString(eEnumType_steps) : std::string()});
}

bool HasSomethingToDo(CHero& hero) {
    if (hero.State() != eHS_Fight) return false;
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    // The list must stay in this local until the end of the function, because IsCanShowTips
    // receives a pointer into it. No bag or no list is passed on as null.
    const std::optional<CPack::ItemList> equip = bag ? bag->getItemListByType(eType_ZhuangBei) : std::nullopt;
    const GameMainHomeLogic* home = Window<GameMainHomeLogic>();
    // The second argument is false only while the home window exists and its m_bHeroGenius is set;
    // a missing window gives true.
    return hero.IsCanShowTips(equip ? &*equip : nullptr, !(home && home->m_bHeroGenius));
}

void ShowLock(const Ref& objLock, bool bLock) {
    const auto holder = objLock.lock();
    if (!holder) return;
    SetShown(Child(*holder, "Sprite_Lock"), bLock);
    SetShown(Child(*holder, "Sprite_UnLock"), !bLock);
}

void SetStars(const Ref& row, int32_t nStar) {
    const auto obj = row.lock();
    if (!obj) return;
    HeroStarCtrl* stars = obj->GetComponent<HeroStarCtrl>();
    if (!stars) {
        stars = &obj->AddComponent<HeroStarCtrl>();
        // Awake is called by hand on a newly added controller, and before UpDateStar, so the row
        // is set up by the time stars are drawn. Later calls find the component and skip this.
        stars->Awake();
    }
    stars->UpDateStar(nStar);
}

bool OpenHeroDetail(platform::GameObject& clicked, int64_t lOnlyID) {
    HeroData& data = HeroData::GetInstance();
    if (data.GetCustomMatCount() > 0) {
        common_net::ShowTip(eEnumType_NoCanChangeWin);
        return false;
    }
    // Recorded before the detail window is asked for, so the selection moves even if that window
    // is missing or turns the unit down. The clicked object must be owned by a shared_ptr for
    // shared_from_this to work.
    data.SetCurSelObj(clicked.shared_from_this());
    HeroDetailLogic* detail = Window<HeroDetailLogic>();
    const bool bShown = detail && detail->ShowHeroInfo(lOnlyID, false, true, false);
    // The voice doesn't depend on bShown; it is requested even when false is returned.
    data.PlayHeroSound(lOnlyID);
    return bShown;
}

}  // namespace tolvane::hero_cells
