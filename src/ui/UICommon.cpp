/*
 * Fills item, shop, custom-skill and fate slots, and holds helpers for buttons, lists, scroll
 * views and lines. A slot is an object whose direct children are found by fixed names; a fill
 * looks up its table row, then sets each child that carries the expected widget, so a slot without
 * some of them still gets the rest. Slots are reused, which is why fills also hide what they do
 * not show. The row last looked up stays in a static pointer until another lookup or Reset
 * replaces it.
 */
#include "ui/UICommon.h"

#include <algorithm>
#include <cmath>

#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/MathEx.h"
#include "core/Rounding.h"
#include "frame/GameMain.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"
#include "platform/TransformPlacement.h"
#include "platform/UISpringPanel.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/TableRows.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ParticleSystemClipper.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane {

// Plain pointers to the last table row looked up, or for s_transTemp the last alert child. They
// are null when that lookup found nothing, so a reader has to test them.
const CItemPair* UICommon::s_pItemCom = nullptr;
platform::GameObject* UICommon::s_transTemp = nullptr;
const CShopPair* UICommon::s_pShopItemCom = nullptr;
const CCartShopPair* UICommon::s_pCartShopItemCom = nullptr;
const CSecretShopPair* UICommon::s_pSecretShopItemCom = nullptr;
const CTournShopPair* UICommon::s_pTournShopItemCom = nullptr;

namespace {

using platform::GameObject;
using platform::UILabel;
using platform::UISprite;

// The constant exists for its initialiser, which registers Reset during static initialisation.
const bool kResetUICommon = platform::RegisterProcessReset(&UICommon::Reset);

// The grey tint is opaque black in value, not a middle grey; white stands for the normal state.
constexpr platform::Color kGrey{0.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};

platform::Color Tint(bool bGrey) { return bGrey ? kGrey : kNormal; }
platform::Color ColourOf(ColorConfigure id) { return CColor_Configure::Instance().getColorex(id); }
std::string Num(int64_t n) { return FormatComposite("{0}", {n}); }

template <class T>
T* WidgetOf(GameObject* child) {
    // A null child gives a null widget, so callers test once for a missing child and a missing
    // component alike.
    return child ? child->GetComponent<T>() : nullptr;
}

void Show(GameObject* obj, bool bShow) {
    if (obj) obj->SetActive(bShow);
}

std::shared_ptr<platform::UIAtlas> AtlasFor(const std::string& strSpriteName, eAtlasShowType eKind) {
    const auto logic = Window<ComAtlasLogic>();
    // The result is null too while the atlas window does not exist.
    return logic ? logic->GetItemAtlas(strSpriteName, eKind) : nullptr;
}

// The icon sprite takes the atlas the kind has for it (none when no atlas
// holds it, so nothing is drawn) and the name.
void PutIcon(UISprite& icon, const std::string& strName, eAtlasShowType eKind, bool bGrey) {
    icon.atlas = AtlasFor(strName, eKind);
    icon.spriteName = strName;
    // ClearItemIcon hides the icon and an earlier fill may have greyed it, so both states are set
    // again on every fill.
    icon.gameObject().SetActive(true);
    icon.color = Tint(bGrey);
}

// The quality frame: shown with the frame of the quality when bShow,
// otherwise without a sprite and hidden.
void PutFrame(UISprite& frame, int32_t nQuality, bool bShow) {
    // Quality 3 gives "Icon_quality3". The frame's colour is left alone here; a caller that wants
    // it grey tints it afterwards.
    frame.spriteName = bShow ? UICommon::GetIconQualityName(nQuality, false) : std::string();
    frame.gameObject().SetActive(bShow);
}

// The fragment badge of an item row.
void PutBadge(GameObject& slot, const CItemPair& row, bool bGrey) {
    GameObject* child = platform::FindDirectChild(slot, UICommon::s_strSuiPianIcon);
    UISprite* badge = WidgetOf<UISprite>(child);
    if (!badge) {
        Show(child, false);
        return;
    }
    // Without this a reused slot would go on showing the badge of the item it held before.
    if (row.m_strSuiPianIcon.empty()) {
        child->SetActive(false);
        return;
    }
    badge->spriteName = row.m_strSuiPianIcon;
    child->SetActive(true);
    // The badge takes the size stored for its sprite; when the atlas does not have the sprite, the
    // old size stays.
    if (badge->atlas)
        if (const platform::UISpriteData* data = badge->atlas->GetSprite(row.m_strSuiPianIcon)) {
            badge->width = data->width;
            badge->height = data->height;
        }
    badge->color = Tint(bGrey);
}

// The glow: activated and enabled, or deactivated and disabled (which
// releases it).
void PutEffect(GameObject& slot, bool bIsEffectEnable) {
    GameObject* child = platform::FindDirectChild(slot, UICommon::s_strTextureEffect);
    if (!child) return;
    UIEffectCtrl* effect = child->GetComponent<UIEffectCtrl>();
    // A glow child without its controller cannot be switched through it, so the object itself is
    // hidden.
    if (!effect) {
        child->SetActive(false);
        return;
    }
    child->SetActive(bIsEffectEnable);
    effect->SetEnabled(bIsEffectEnable);
}

void HideLabel(GameObject& slot, const char* name) {
    GameObject* child = platform::FindDirectChild(slot, name);
    // A child of that name that carries no label is left as it is.
    if (WidgetOf<UILabel>(child)) child->SetActive(false);
}

// A count label of the icon-name and shop fills: a positive count shown
// when asked, with "+" when asked; else the minus switch decides.
void PutPlainCount(UILabel& label, int32_t nCount, bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol) {
    // A count of 5 reads "+5" or "5". A count of 0 or -3, or a positive one that is not to be
    // shown, falls through to the minus switch, which prints the number in the "not met" colour;
    // without that switch the label is hidden. The plain "5" keeps whatever colour the label had.
    if (nCount > 0 && bIsShowCount) {
        if (bShowPlusSymbol) {
            label.color = ColourOf(CC_CHATCHN_HYPER_QUALITY_2);
            label.text = "+" + Num(nCount);
        } else {
            label.text = Num(nCount);
        }
        label.gameObject().SetActive(true);
        return;
    }
    if (bShowMinusNumber) {
        label.color = ColourOf(CC_NotMeet_Color);
        label.text = Num(nCount);
        label.gameObject().SetActive(true);
        return;
    }
    label.gameObject().SetActive(false);
}

// The shared shop fill over a shelf table's row.
template <class Pair>
void FillShopSlot(GameObject* slot, const Pair* row, const char* warning, int32_t nShopID, int32_t nQuality,
                  int32_t nCount, bool bShowGray, bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol) {
    // An unknown row leaves the slot exactly as it was. The slot itself is dereferenced below
    // without a test, so callers must have ruled out null.
    if (!row) {
        DebugCustom::LogWarning(FormatComposite(warning, {nShopID}));
        return;
    }
    // Shop frames start at quality 2, while the item fill starts at 1. A child without the
    // expected widget is hidden here, where the item fill leaves it alone.
    GameObject* frameObj = platform::FindDirectChild(*slot, UICommon::s_strGround);
    if (UISprite* frame = WidgetOf<UISprite>(frameObj)) PutFrame(*frame, nQuality, nQuality > 1);
    else Show(frameObj, false);
    GameObject* iconObj = platform::FindDirectChild(*slot, UICommon::s_strIcon);
    if (UISprite* icon = WidgetOf<UISprite>(iconObj))
        PutIcon(*icon, row->m_strIconFile, eAtlasShowType::eShowType_Item, bShowGray);
    else Show(iconObj, false);
    GameObject* countObj = platform::FindDirectChild(*slot, UICommon::s_strCount);
    if (UILabel* label = WidgetOf<UILabel>(countObj))
        PutPlainCount(*label, nCount, bIsShowCount, bShowMinusNumber, bShowPlusSymbol);
    else Show(countObj, false);
}

// Such a row never takes the normal count branch of the item fill, and its name is shown whatever
// bShowItemName says.
bool IsExclusiveEquip(const CItemPair& row) { return row.IsExclusive() && row.IsEquip(); }

}  // namespace

void UICommon::Reset() {
    // Nothing is freed, as none of these pointers owns its target.
    s_pItemCom = nullptr;
    s_transTemp = nullptr;
    s_pShopItemCom = nullptr;
    s_pCartShopItemCom = nullptr;
    s_pSecretShopItemCom = nullptr;
    s_pTournShopItemCom = nullptr;
}

std::string UICommon::GetIconQualityName(int32_t nQuality, bool bCircle) {
    // The quality goes into the name without a range check, so the caller must pass one that has a
    // sprite. Quality 4 gives "Skill_quality4" for a circle and "Icon_quality4" otherwise.
    return FormatComposite(bCircle ? "Skill_quality{0}" : "Icon_quality{0}", {nQuality});
}

std::string UICommon::GetItemIconName(const CItemPair& row) {
    // A skill item may leave its own icon empty and take the one of the skill with the same id. If
    // the skill table or its row is missing, the empty name is returned.
    if (row.IsSkill() && row.m_strIconFile.empty())
        if (const CSkillTable* skills = CSkillTable::Instance())
            if (const CSkillPair* skill = skills->GetSkillPair(row.m_nID)) return skill->m_strSkillIcon;
    return row.m_strIconFile;
}

// The general item fill, where the overload for a held item ends as well. Each child is handled
// independently, so the order of the blocks matters little, except that the quality must be
// settled first. An unknown id leaves the slot unchanged and s_pItemCom null.
void UICommon::SetItemBaseIcon(Slot slot, uint16_t ustItemID, int32_t nQuality, int32_t nCount, bool bIsEffectEnable,
                               bool bShowGray, bool bShowBagCount, bool bIsShowCount, bool bShowItemName,
                               bool bShowMinusNumber, bool bShowPlusSymbol, bool bShowQiangHua) {
    if (!slot) return;
    s_pItemCom = ItemRow(ustItemID);
    if (!s_pItemCom) {
        DebugCustom::LogWarning(FormatComposite("error itemid : {0}", {ustItemID}));
        return;
    }
    const CItemPair& row = *s_pItemCom;
    // Zero asks for the row's own first quality. A negative quality is kept, and hides the frame
    // below.
    if (nQuality == 0) nQuality = row.GetFirstQuality();

    GameObject* intensify = platform::FindDirectChild(*slot, s_strIntensify);
    // Only the visibility is set. The text is written by the overload for a held item before it
    // calls this one.
    if (WidgetOf<UILabel>(intensify)) intensify->SetActive(bShowQiangHua);

    if (UISprite* frame = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strGround))) {
        PutFrame(*frame, nQuality, nQuality >= 1);
        // The tint is set only for a frame that shows; a hidden one keeps its old colour.
        if (nQuality >= 1) frame->color = Tint(bShowGray);
    }

    if (UISprite* icon = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strIcon)))
        PutIcon(*icon, GetItemIconName(row),
                row.IsHuoBi() ? eAtlasShowType::eShowType_Material : eAtlasShowType::eShowType_Item, bShowGray);

    PutBadge(*slot, row, bShowGray);

    if (UILabel* label = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strCount))) {
        // The minus switch overrides all three reasons for having no count: it prints the number
        // even for an exclusive piece of equipment.
        if (nCount < 1 || !bIsShowCount || IsExclusiveEquip(row)) {
            if (bShowMinusNumber) {
                label->color = ColourOf(CC_NotMeet_Color);
                label->text = Num(nCount);
                label->gameObject().SetActive(true);
            } else {
                label->gameObject().SetActive(false);
            }
        } else {
            // Stays 0 without a main role or a bag; the label then keeps its colour unless the
            // plus switch sets it.
            int64_t owned = 0;
            CMainRole* role = GameMain::MainRole();
            if (bShowBagCount && role && role->GetBag()) {
                owned = row.IsHuoBi() ? role->GetMaterial(ustItemID, false)
                                      : role->GetBag()->GetItemCount(ustItemID, false);
                // With 10 needed, owning 4 gives "4/10" in the "not met" colour, and owning 10 or
                // more gives the other one.
                label->color = ColourOf(owned < nCount ? CC_NotMeet_Color : CC_CHATCHN_HYPER_QUALITY_2);
            }
            // The plus switch wins over the bag count: the text is "+10" and the colour chosen
            // above is replaced.
            if (bShowPlusSymbol) {
                label->color = ColourOf(CC_CHATCHN_HYPER_QUALITY_2);
                label->text = "+" + Num(nCount);
            } else if (bShowBagCount) {
                label->text = FormatComposite("{0}/{1}", {owned, nCount});
            } else {
                label->text = Num(nCount);
            }
            label->gameObject().SetActive(true);
        }
    }

    if (UILabel* name = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strName))) {
        const bool bShowName = IsExclusiveEquip(row) || bShowItemName;
        // A grey slot asks for the name in quality 0, so the name loses the item's quality colour
        // too.
        if (bShowName) name->text = LogicCommon::GetItemColorName(ustItemID, bShowGray ? 0 : nQuality);
        name->gameObject().SetActive(bShowName);
    }

    PutEffect(*slot, bIsEffectEnable);
    HideLabel(*slot, s_strLock);
}

// Takes count, quality and level from a held item, writes the level label, then passes the rest on
// to the general fill or, for a custom skill, to SetItemBaseIcon_Custom.
void UICommon::SetItemBaseIcon(Slot slot, uint16_t ustItemID, const CCharItem* pCharItem, bool bIsEffectEnable,
                               bool bShowItemName, bool bShowQiangHua, bool bNextQiangHua, bool bShowItemCount,
                               bool bNextUpgrade) {
    if (!slot) return;
    s_pItemCom = ItemRow(ustItemID);
    if (!s_pItemCom) {
        DebugCustom::LogError("error itemid : " + Num(ustItemID));
        return;
    }
    // A null pointer and an item that reports itself as null count the same: count 0, quality 1,
    // level 0.
    const bool bHaveItem = pCharItem && !pCharItem->IsNull();
    const int32_t nCount = bHaveItem ? pCharItem->GetItemCount() : 0;
    const int32_t nQuality = bHaveItem ? pCharItem->GetQuality() : 1;
    const int32_t nLevel = bHaveItem ? pCharItem->GetQiangHuaLevel() : 0;
    const int32_t nMax = CommonXML::Instance().m_sEquipIntensify.nMaxLevel;

    bool bShowLevel = false;
    std::string strLevel;
    // The preview shows the level after this one. With a maximum of 15, level 5 reads "+6" and
    // level 15 shows nothing, because 16 is out of range. Without the preview, level 0 is hidden
    // and level 5 reads "+5".
    if (bShowQiangHua && bNextQiangHua) {
        bShowLevel = nLevel + 1 <= nMax;
        if (bShowLevel) strLevel = FormatComposite("+{0}", {nLevel + 1});
    } else if (bShowQiangHua) {
        bShowLevel = nLevel > 0;
        if (bShowLevel) strLevel = FormatComposite("+{0}", {nLevel});
    }
    if (UILabel* label = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strIntensify))) {
        // The text is left alone when hidden. For a custom skill this is the last word on the
        // label, as that fill does not touch it.
        if (bShowLevel) label->text = strLevel;
        label->gameObject().SetActive(bShowLevel);
    }

    // A custom skill is found by the id of the held item, so without an item only the level label
    // has been set when this returns.
    if (s_pItemCom->IsCustomSkill()) {
        if (bHaveItem)
            SetItemBaseIcon_Custom(slot, pCharItem->nOnlyInt(), ustItemID, bIsEffectEnable, bShowItemName, false);
        return;
    }
    // The upgrade preview raises the quality by one, so a held item of quality 3 gets the frame
    // "Icon_quality4". Passing bShowLevel keeps the general fill from undoing the visibility set
    // above.
    SetItemBaseIcon(slot, ustItemID, bNextUpgrade ? nQuality + 1 : nQuality, nCount, bIsEffectEnable, false, false,
                    bShowItemCount, bShowItemName, false, false, bShowLevel);
}

// Needs no table row: the caller names the sprite and the kind of atlas. An id is never looked up,
// so s_pItemCom keeps the row of an earlier call.
void UICommon::SetItemBaseIcon(Slot slot, const std::string& strIconName, int32_t nQuality,
                               eAtlasShowType eShowAtlasType, int32_t nCount, bool bIsEffectEnable, bool bShowGray,
                               bool bIsShowCount, bool bShowMinusNumber, bool bShowPlusSymbol,
                               const std::string& strItemName) {
    if (!slot) return;
    if (UISprite* frame = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strGround)))
        PutFrame(*frame, nQuality, nQuality >= 1);
    if (UILabel* name = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strName))) {
        // The label is shown even for an empty name, which then draws no text.
        name->text = strItemName;
        name->gameObject().SetActive(true);
    }
    if (UISprite* icon = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strIcon)))
        PutIcon(*icon, strIconName, eShowAtlasType, bShowGray);
    if (UILabel* label = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strCount)))
        PutPlainCount(*label, nCount, bIsShowCount, bShowMinusNumber, bShowPlusSymbol);
    // Differs from PutEffect: when the glow is off, its object stays active and only the effect is
    // released.
    if (GameObject* child = platform::FindDirectChild(*slot, s_strTextureEffect)) {
        if (UIEffectCtrl* effect = child->GetComponent<UIEffectCtrl>()) {
            child->SetActive(true);
            if (bIsEffectEnable) effect->SetEnabled(true);
            else effect->ReleaseEffect();
        } else {
            child->SetActive(false);
        }
    }
    // There is no row to take a lock, level or badge from, so what an earlier item fill left there
    // is hidden.
    HideLabel(*slot, s_strLock);
    HideLabel(*slot, s_strIntensify);
    Show(platform::FindDirectChild(*slot, s_strSuiPianIcon), false);
}

void UICommon::SetItemBaseIcon_Custom(Slot slot, int64_t lOnlyID, int32_t nDefItemID, bool bIsEffectEnable,
                                      bool bShowItemName, bool bShowGray) {
    if (!slot) return;
    // The skill is looked up before the item row, and an unknown one returns without a log line
    // and without touching s_pItemCom.
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
    if (!skill) return;
    s_pItemCom = ItemRow(nDefItemID);
    if (!s_pItemCom) {
        DebugCustom::LogError("error itemid : " + Num(nDefItemID));
        return;
    }
    const CItemPair& row = *s_pItemCom;
    // The frame follows the skill's quality, not the row's, and appears from quality 2 upwards.
    if (UISprite* frame = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strGround)))
        PutFrame(*frame, skill->nQuality, skill->nQuality > 1);
    if (UISprite* icon = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strIcon)))
        if (const CItemPair* iconRow = ItemRow(skill->nSkillIcon))
            PutIcon(*icon, GetItemIconName(*iconRow), eAtlasShowType::eShowType_Item, bShowGray);
    PutBadge(*slot, row, bShowGray);
    HideLabel(*slot, s_strCount);
    if (UILabel* name = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strName))) {
        const bool bShowName = IsExclusiveEquip(row) || bShowItemName;
        // The text is built from the skill's own name and quality; the default row only helps to
        // decide whether it shows.
        if (bShowName) name->text = LogicCommon::GetItemColorName(skill->strSkillName, skill->nQuality);
        name->gameObject().SetActive(bShowName);
    }
    PutEffect(*slot, bIsEffectEnable);
    HideLabel(*slot, s_strLock);
}

// The four shop fills differ in their table, their remembered pointer and their warning text. What
// a shop slot looks like is decided in FillShopSlot, so a change there reaches all four.
void UICommon::SetShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                   bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber, bool bShowPlusSymbol) {
    (void)bShowItemName;
    if (!slot) return;
    const CShopTable* table = CShopTable::Instance();
    // A table that is not loaded is treated like an unknown id: FillShopSlot gets null, logs the
    // id and leaves the slot alone.
    s_pShopItemCom = table ? table->GetShopPair(nShopID) : nullptr;
    FillShopSlot(slot, s_pShopItemCom, "error Shopitemid : {0}", nShopID, nQuality, nCount, bShowGray, bIsShowCount,
                 bShowMinusNumber, bShowPlusSymbol);
}

void UICommon::SetCartShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                       bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber,
                                       bool bShowPlusSymbol) {
    (void)bShowItemName;
    if (!slot) return;
    const CCartShopTable* table = CCartShopTable::Instance();
    // The id is looked up in this shop's own table, so it is a shelf row number and not an item
    // id.
    s_pCartShopItemCom = table ? table->GetCartShopPair(nShopID) : nullptr;
    FillShopSlot(slot, s_pCartShopItemCom, "error CartShopitemid : {0}", nShopID, nQuality, nCount, bShowGray,
                 bIsShowCount, bShowMinusNumber, bShowPlusSymbol);
}

void UICommon::SetSecretShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                         bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber,
                                         bool bShowPlusSymbol) {
    (void)bShowItemName;
    if (!slot) return;
    const CSecretShopTable* table = CSecretShopTable::Instance();
    s_pSecretShopItemCom = table ? table->GetSecretShopPair(nShopID) : nullptr;
    FillShopSlot(slot, s_pSecretShopItemCom, "error SecretShopitemid : {0}", nShopID, nQuality, nCount, bShowGray,
                 bIsShowCount, bShowMinusNumber, bShowPlusSymbol);
}

void UICommon::SetTournShopItemBaseIcon(Slot slot, int32_t nShopID, int32_t nQuality, int32_t nCount, bool bShowGray,
                                        bool bIsShowCount, bool bShowItemName, bool bShowMinusNumber,
                                        bool bShowPlusSymbol) {
    (void)bShowItemName;
    if (!slot) return;
    const CTournShopTable* table = CTournShopTable::Instance();
    s_pTournShopItemCom = table ? table->GetTournShopPair(nShopID) : nullptr;
    FillShopSlot(slot, s_pTournShopItemCom, "error TournShopitemid : {0}", nShopID, nQuality, nCount, bShowGray,
                 bIsShowCount, bShowMinusNumber, bShowPlusSymbol);
}

void UICommon::SetFateBaseIcon(Slot slot, int32_t nFateID, int32_t nLevel) {
    if (!slot) return;
    s_pItemCom = ItemRow(nFateID);
    if (!s_pItemCom) {
        DebugCustom::LogWarning(FormatComposite("error FateID : {0}", {nFateID}));
        return;
    }
    const CItemPair& row = *s_pItemCom;
    // A fate slot has no quality argument; the row's first quality decides both the frame and the
    // colour of the name.
    const int32_t nQuality = row.GetFirstQuality();
    HideLabel(*slot, s_strIntensify);
    if (UISprite* frame = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strGround)))
        PutFrame(*frame, nQuality, nQuality >= 1);
    if (UISprite* icon = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strIcon))) {
        icon->atlas = AtlasFor(row.m_strIconFile, eAtlasShowType::eShowType_Item);
        icon->spriteName = row.m_strIconFile;
        icon->gameObject().SetActive(true);
    }
    Show(platform::FindDirectChild(*slot, s_strSuiPianIcon), false);
    if (UILabel* label = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strCount))) {
        // The level is put into a format from the string table. If the table is not loaded the
        // format is empty, and so is the text.
        const CStringTable* strings = CStringTable::Instance();
        const std::string format = strings ? strings->GetString(eEnumType_SpeWeaponNameInfo) : std::string();
        label->text = FormatComposite(format, {nLevel, std::string()});
        // Level 0 and below hide the label, although its text has been written already.
        label->gameObject().SetActive(nLevel > 0);
    }
    if (UILabel* name = WidgetOf<UILabel>(platform::FindDirectChild(*slot, s_strName))) {
        name->text = LogicCommon::GetItemColorName(row.GetItemName(), nQuality);
        name->gameObject().SetActive(true);
    }
    PutEffect(*slot, false);
    HideLabel(*slot, s_strLock);
}

void UICommon::SetUISpriteIcon(platform::UISprite* sprite, uint16_t ustItemID, const std::string& strSpriteObjName,
                               bool bSetAtlas) {
    (void)strSpriteObjName;
    if (!sprite) return;
    s_pItemCom = ItemRow(ustItemID);
    if (!s_pItemCom) {
        DebugCustom::LogWarning(FormatComposite("error itemid : {0}", {ustItemID}));
        return;
    }
    // With bSetAtlas false the sprite keeps its atlas, which must then hold the icon. The name
    // comes straight from the row, without the skill fallback of GetItemIconName, and neither
    // colour nor visibility changes.
    if (bSetAtlas) sprite->atlas = AtlasFor(s_pItemCom->m_strIconFile, eAtlasShowType::eShowType_Item);
    sprite->spriteName = s_pItemCom->m_strIconFile;
}

void UICommon::SetIconEnable(Slot slot, bool bEnable, bool bOnlyIcon) {
    if (!slot) return;
    if (UISprite* frame = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strGround)))
        frame->color = Tint(!(bEnable || bOnlyIcon));
    if (UISprite* icon = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strIcon))) icon->color = Tint(!bEnable);
}

void UICommon::ClearItemIcon(Slot slot, bool bShowQuality, bool bUnLock) {
    if (!slot) return;
    // An empty slot has no row, so a caller that reads the pointer after clearing finds null.
    s_pItemCom = nullptr;
    if (UISprite* frame = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strGround)))
        PutFrame(*frame, 1, bShowQuality);
    if (UISprite* icon = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strIcon))) {
        // Atlas and name go as well as the visibility, so the old picture cannot return if the
        // object is activated again.
        icon->atlas.reset();
        icon->spriteName.clear();
        icon->gameObject().SetActive(false);
    }
    if (UISprite* badge = WidgetOf<UISprite>(platform::FindDirectChild(*slot, s_strSuiPianIcon))) {
        badge->spriteName.clear();
        badge->gameObject().SetActive(false);
    }
    HideLabel(*slot, s_strCount);
    for (const char* lockName : {s_strName, s_strLock}) {
        if (UILabel* label = WidgetOf<UILabel>(platform::FindDirectChild(*slot, lockName))) {
            if (bUnLock) label->text = "???";
            label->gameObject().SetActive(bUnLock);
        }
    }
    if (GameObject* child = platform::FindDirectChild(*slot, s_strTextureEffect)) {
        // The effect is released as well as hidden, so it does not linger in an empty slot.
        if (UIEffectCtrl* effect = child->GetComponent<UIEffectCtrl>()) effect->ReleaseEffect();
        child->SetActive(false);
    }
    HideLabel(*slot, s_strIntensify);
}

void UICommon::ClearItemIconEffect(Slot slot) {
    if (!slot) return;
    // Only the effect goes: the child stays active and the rest of the slot is untouched.
    if (UIEffectCtrl* effect = WidgetOf<UIEffectCtrl>(platform::FindDirectChild(*slot, s_strTextureEffect)))
        effect->ReleaseEffect();
}

void UICommon::ShowAlert(platform::GameObject* obj, bool bShow) {
    if (!obj) return;
    s_transTemp = platform::FindDirectChild(*obj, s_strAlert);
    // The state is compared first, so a call repeated every frame does not set the same value
    // again. Without an alert child s_transTemp becomes null and nothing happens.
    if (s_transTemp && s_transTemp->activeSelf() != bShow) s_transTemp->SetActive(bShow);
}

void UICommon::ShowListNum(platform::GameObject* parent, int32_t num) {
    if (!parent) return;
    const platform::Transform& t = parent->transform();
    // With fewer children than asked for, nothing changes at all. With five children, num 3 shows
    // the first three and hides the last two, and num 0 hides all five.
    if (t.childCount() < num) return;
    for (int32_t i = 0; i < t.childCount(); ++i) t.GetChild(i).gameObject().SetActive(i < num);
}

std::string UICommon::GetItemListDesc(const DictionaryView<int32_t, int32_t>* items) {
    if (!items || items->Count() == 0) return {};
    std::string out;
    // The separator depends on what has been written, not on the position in the list, because
    // entries may be skipped. Counts of 2, 0 and 5 for items A, B and C give "A * 2" and "C * 5"
    // with one line break between them.
    bool bFirst = true;
    for (const auto& entry : *items) {
        // Ids and counts below 1 are passed over, and so are ids without a table row, with no log
        // line.
        if (entry.Key < 1 || entry.Value < 1) continue;
        const CItemPair* row = ItemRow(entry.Key);
        if (!row) continue;
        if (!bFirst) out += "\n";
        out += FormatComposite("{0} * {1}", {row->GetItemName(), entry.Value});
        bFirst = false;
    }
    return out;
}

void UICommon::SetButtonColor(platform::GameObject* obj, bool bIsEnable, eButtonColorType eBtnType) {
    if (!obj) return;
    const auto labels = obj->GetComponentsInChildren<UILabel>(false);
    if (labels.empty()) return;
    // Only the first label found is coloured; others under the same object keep their look.
    UILabel& label = *labels.front();
    const auto colour = [bIsEnable](ColorConfigure on, ColorConfigure off) { return ColourOf(bIsEnable ? on : off); };
    switch (eBtnType) {
        case eButtonColorType::eType_SubPageBtn1:
            label.applyGradient = true;
            // The first argument is the colour for an enabled button. So, against what the names
            // suggest, the DISENABLE entries belong to the enabled state and the NODISENABLE ones
            // to the disabled state.
            label.gradientTop = colour(CC_TEXT_SUBPAGEBTN1_DISENABLE_START, CC_TEXT_SUBPAGEBTN1_NODISENABLE_START);
            label.gradientBottom = colour(CC_TEXT_SUBPAGEBTN1_DISENABLE_END, CC_TEXT_SUBPAGEBTN1_NODISENABLE_END);
            break;
        case eButtonColorType::eType_GrayBtn: label.color = colour(CC_TEXT_DEFAULT, CC_TEXT_GRAYCOLOR); break;
        case eButtonColorType::eType_ToggleBtn:
            label.color = colour(CC_BUTTON_TOGGLESELECT, CC_BUTTON_TOGGLENORMAL);
            break;
        case eButtonColorType::eType_ToggleBtnEx: label.color = colour(CC_SUBPAGE_TUJIANSEL, CC_SUBPAGE_TUJIAN); break;
        case eButtonColorType::eType_VPRc:
            label.color = colour(CC_Type_VIPReSel, CC_Type_VIPReNormal);
            // This type has an outline colour for each state, which must change together with the
            // text colour.
            label.effectColor = colour(CC_Type_VIPReSelOutLine, CC_Type_VIPReNormalOutLine);
            break;
        case eButtonColorType::eType_EquipBtn: label.color = colour(CC_TOGGLE_EQUIPPAGESEL, CC_TOGGLE_EQUIPPAGE); break;
        default: break;
    }
}

// Takes the content object; the panel is expected on its parent. Without a parent or a panel
// nothing moves.
void UICommon::SetScrollViewInitPos(platform::GameObject* objParent, bool bResetZ) {
    if (!objParent || !objParent->transform().parent()) return;
    GameObject& panelObj = objParent->transform().parent()->gameObject();
    auto* panel = panelObj.GetComponent<platform::UIPanel>();
    if (!panel) return;
    // Back to its parent's origin: a panel's place is relative to the window
    // part that holds it.
    const float z = platform::TransformPlacement::LocalPosition(panelObj.transform()).z;
    platform::TransformPlacement::SetLocalPosition(panelObj.transform(), {0.0f, 0.0f, bResetZ ? 0.0f : z});
    // Position and clip offset belong together: resetting only one would leave the clip window
    // shifted against the list. The spring's target is cleared as well, so that it does not lead
    // back to the old place.
    panel->clipOffset = {0.0f, 0.0f};
    if (auto* spring = panelObj.GetComponent<platform::SpringPanel>()) spring->target = {};
}

// Scrolls the panel above the grid so that cell nIndex can be seen. The panel moves one way and
// its clip offset the other by the same amount, so the window stays in place while the content
// slides under it.
void UICommon::SetScrollViewPos(platform::UIGrid* grid, int32_t nIndex, eGridShowPosType ePosType, int32_t nMaxCount) {
    if (!grid || !grid->hasGameObject() || !grid->gameObject().transform().parent()) return;
    GameObject& panelObj = grid->gameObject().transform().parent()->gameObject();
    auto* panel = panelObj.GetComponent<platform::UIPanel>();
    auto* scrollView = panelObj.GetComponent<platform::UIScrollView>();
    if (!panel || !scrollView) return;
    const platform::Vector3 p = panelObj.transform().position;
    platform::Vector3 position = p;
    platform::Vector2 clip{0.0f, 0.0f};
    const int32_t nLine = grid->maxPerLine > 1 ? nIndex / grid->maxPerLine : nIndex;
    if (ePosType == eGridShowPosType::ePosType_Height) {
        // A cell without height shows no rows to scroll to.
        if (grid->cellHeight == 0.0f) return;
        const int32_t nVisible = SaturatingFloatToInt32(panel->baseClipRegion.w / grid->cellHeight);
        // A line on the first page needs no scrolling, so the list returns to the top.
        if (nLine < nVisible) {
            position = {p.x, 0.0f, p.z};
        } else {
            int32_t nTotal = MathEx::RoundToInt((scrollView->bounds.size().y + 4.0f) / grid->cellHeight);
            // A positive nMaxCount replaces the number of lines measured from the content's
            // bounds.
            if (nMaxCount > 0)
                nTotal = MathEx::RoundToInt(static_cast<float>(nMaxCount) / static_cast<float>(grid->maxPerLine));
            const int32_t nLast = nTotal - std::max(nVisible, 0) + 1;
            const float y = grid->cellHeight * static_cast<float>(std::min(nLine, nLast) - 1);
            // Happens when the list is shorter than the view: 2 lines with 4 visible give nLast =
            // -1 and y = -200 for cells 100 high. The list then goes to the top.
            if (y < 0.0f) {
                position = {0.0f, 0.0f, p.z};
            } else {
                position = {0.0f, y, p.z};
                clip = {0.0f, -y};
            }
        }
    } else {
        // A cell without width would divide by zero.
        if (grid->cellWidth == 0.0f) return;
        const int32_t nVisible = SaturatingFloatToInt32(panel->baseClipRegion.z / grid->cellWidth);
        if (nLine >= nVisible) {
            const float x = grid->cellWidth * static_cast<float>(nLine - nVisible + 1);
            position = {-x, 0.0f, p.z};
            clip = {x, 0.0f};
        }
    }
    panelObj.transform().position = position;
    panel->clipOffset = clip;
    if (auto* spring = panelObj.GetComponent<platform::SpringPanel>()) {
        // A spring still running would pull the panel away from the position just set.
        spring->enabled = false;
        spring->target = {};
    }
}

void UICommon::ResetScrollViewPos(platform::UIScrollView* scrollView) {
    if (scrollView) scrollView->ResetPosition();
}

void UICommon::ResetScrollViewPosByGrid(platform::UIGrid* grid) {
    if (!grid || !grid->hasGameObject() || !grid->gameObject().transform().parent()) return;
    // The scroll view is expected on the grid's parent; if there is none, the null is passed on
    // and ignored.
    ResetScrollViewPos(grid->gameObject().transform().parent()->gameObject().GetComponent<platform::UIScrollView>());
}

void UICommon::InitClip(platform::UIScrollView* scrollView) {
    if (!scrollView || !scrollView->hasGameObject()) return;
    // Repeated calls reuse the same clipper, whose inited flag keeps the effects from being scaled
    // again. Passing true measures the clip area anew, as the panel may have moved or changed
    // size.
    scrollView->gameObject().GetOrAddComponent<ParticleSystemClipper>().ExecuteClip(true);
}

// Turns a sprite into a line between two points by setting its width and its angle; where the line
// starts is left to the caller. The z values of the points play no part.
void UICommon::UpdateLineAngle(platform::GameObject* obj, platform::Vector3 vecStartPos, platform::Vector3 vecEndPos) {
    if (!obj) return;
    auto* sprite = obj->GetComponent<UISprite>();
    if (!sprite) return;
    const float dx = vecEndPos.x - vecStartPos.x;
    const float dy = vecEndPos.y - vecStartPos.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // From (0, 0) to (30, 40) the length is 50 and the width 51; the extra pixel keeps the width
    // at 1 when both points are the same.
    sprite->width = SaturatingFloatToInt32(len) + 1;
    int32_t angle = 0;
    // A vertical line needs no arc cosine, and two equal points end here as well, with 90 degrees,
    // before a division by a zero length.
    if (dx == 0.0f) {
        angle = dy < 0.0f ? -90 : 90;
    } else {
        // The angle to the horizontal, between 0 and 90 degrees; the signs of dx and dy then
        // choose the quadrant. For 30 and 40 it is 53, so (30, -40) gives -53, (-30, 40) gives 127
        // and (-30, -40) gives -127.
        const int32_t t = SaturatingFloatToInt32(std::acos(std::fabs(dx) / len) * platform::Mathf::Rad2Deg);
        if (dx > 0.0f && dy < 0.0f) angle = -t;
        else if (dx < 0.0f && dy > 0.0f) angle = 180 - t;
        else if (dx < 0.0f && dy <= 0.0f) angle = t - 180;
        else angle = t;
    }
    obj->transform().rotation = platform::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(angle));
}

}  // namespace tolvane
