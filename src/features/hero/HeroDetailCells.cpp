/*
 * Turns hero, item and table data into the look of small reusable cells: fate slots, attribute
 * lines, meridian entries, acupoint buttons with their connecting lines, and skill material items.
 * A cell is obtained through its static Attach, which adds the component once and looks up its
 * child objects by name; the update methods then write to those children. The acupoint map also
 * creates objects: it instantiates buttons and lines and drives each button through InitXueWeiData
 * and then UpdateXueWeiData. Clicking a meridian entry stores the shown ids in the shared HeroData
 * before the HeroDetailLogic window is told to change.
 */
#include "features/hero/HeroDetailCells.h"

#include <string>

#include "character/HeroInfo.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "platform/UIWidgetTweens.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane {

using hero_cells::QualityColor;
using hero_cells::Ref;
using hero_cells::SetShown;
using hero_cells::SetSpriteName;
using hero_cells::SetText;
using hero_cells::Widget;

namespace {

constexpr int32_t kSkillLockLevelText = 1370;
constexpr int32_t kFateLevelText = 294;
// Offset from an attribute key to the text id of its name: key 1 reads text 15, key 3 reads text
// 17.
constexpr int32_t kAttrNameBase = 14;

// Null both when the table has no instance and when it gives no row for the id, so callers need a
// single check.
const CHero_XueWeiPair* AcupointRow(int32_t nID) {
    const CHero_XueWeiTable* table = CHero_XueWeiTable::Instance();
    return table ? table->GetHero_XueWeiPair(nID) : nullptr;
}

// The atlas is picked by icon name, so atlas and sprite name are written together. Without a
// ComAtlasLogic window the sprite keeps the atlas it had and only the name changes.
void SetIcon(const Ref& ref, const std::string& strIcon) {
    auto* icon = Widget<platform::UISprite>(ref);
    if (!icon) return;
    if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
        icon->atlas = atlases->GetItemAtlas(strIcon, eAtlasShowType::eShowType_Item);
    icon->spriteName = strIcon;
}

}  // namespace

// ---- FateItemCtrl ----

FateItemCtrl& FateItemCtrl::Attach(platform::GameObject& obj) {
    // A second call on the same object returns the component already there, so Bind runs once per
    // cell and the stored slot index survives.
    if (auto* cell = obj.GetComponent<FateItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<FateItemCtrl>();
    cell.Bind();
    return cell;
}

void FateItemCtrl::Bind() {
    platform::GameObject& cell = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(cell, "Item_Bg");
    m_Item_Quality = platform::FindDirectChildShared(cell, "Item_Quality");
    m_ItemAddBg = platform::FindDirectChildShared(cell, "ItemAddBg");
    m_Item_Icon = platform::FindDirectChildShared(cell, "Item_Icon");
    m_Item_SelectBg = platform::FindDirectChildShared(cell, "Item_SelectBg");
    m_Label_Level = platform::FindDirectChildShared(cell, "Label_Level");
    m_tishi = platform::FindDirectChildShared(cell, "tishi");
    m_Label_Lock = platform::FindDirectChildShared(cell, "Label_Lock");
    m_Sprite_Eff = platform::FindDirectChildShared(cell, "Sprite_Eff");
}

// Works out whether the slot is open, whether it holds a fate and whether that fate has an item
// row, then derives what is visible from these. An open slot shows either the quality frame or the
// add mark; a locked one shows neither.
void FateItemCtrl::UpdateData(const CFate* pFateInfo, int32_t nHeroLevel, int32_t nIndex, bool bSelect) {
    m_nIndex = nIndex;
    const int32_t nLockLevel = CommonXML::Instance().GetFateLockLevel(nIndex);
    // Reaching the lock level is enough: with a lock level of 30, a hero at 29 is locked out and
    // one at 30 is not. The first test keeps a hero level of 0 locked even if the lock level is 0
    // too.
    const bool bUnlocked = nHeroLevel > 0 && nHeroLevel >= nLockLevel;
    const bool bHasFate = pFateInfo && !pFateInfo->IsNull();
    SetShown(m_Label_Lock, !bUnlocked);
    if (!bUnlocked) SetText(m_Label_Lock, FormatComposite(common_net::Text(kSkillLockLevelText), {nLockLevel}));
    SetShown(m_tishi, false);
    int32_t nQuality = 1;
    int32_t nLevel = 0;
    const CItemPair* row = nullptr;
    if (pFateInfo) {
        const int32_t nFateID = pFateInfo->GetFateID();
        nLevel = pFateInfo->GetLevel();
        row = nFateID >= 1 ? ItemRow(nFateID) : nullptr;
        if (row) nQuality = row->GetFirstQuality();
    }
    // The block above reads from any non-null pointer, but a fate that reports IsNull is an empty
    // slot. Its quality and level are put back to the defaults here, which also hides the level
    // label below.
    if (!bHasFate) {
        nQuality = 1;
        nLevel = 0;
    }
    SetSpriteName(m_Item_Quality, UICommon::GetIconQualityName(nQuality));
    SetShown(m_Item_Quality, bUnlocked && bHasFate);
    SetShown(m_ItemAddBg, bUnlocked && !bHasFate);
    // A worn fate without an item row keeps its frame and level but shows no icon, since the icon
    // name comes from the row.
    const bool bIcon = bUnlocked && bHasFate && row;
    if (bIcon) SetIcon(m_Item_Icon, row->m_strIconFile);
    SetShown(m_Item_Icon, bIcon);
    if (const auto glow = m_Sprite_Eff.lock()) {
        const bool bGlow = nQuality >= CommonXML::Instance().m_nShowEffQuality;
        glow->SetActive(bGlow);
        UIEffectCtrl& effect = glow->GetOrAddComponent<UIEffectCtrl>();
        // The effect is touched only when its state differs from the wanted one, so refreshing a
        // slot that already glows leaves the running effect alone.
        if (bGlow != effect.IsEnabled()) {
            effect.SetEnabled(false);
            if (bGlow) effect.SetEnabled(true);
        }
    }
    SetShown(m_Item_SelectBg, bHasFate && bSelect);
    SetShown(m_Label_Level, nLevel > 0);
    if (nLevel > 0) SetText(m_Label_Level, FormatComposite(common_net::Text(kFateLevelText), {nLevel, std::string()}));
}

// Writes the mark directly, without looking at whether the slot holds a fate; the next UpdateData
// decides it again from its own arguments.
void FateItemCtrl::SetSelect(bool bSelect) { SetShown(m_Item_SelectBg, bSelect); }

// ---- FateProInfoCtrl ----

FateProInfoCtrl& FateProInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<FateProInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<FateProInfoCtrl>();
    cell.m_Label_ProName = platform::FindDirectChildShared(obj, "Label_ProName");
    cell.m_Label_ProValue = platform::FindDirectChildShared(obj, "Label_ProValue");
    return cell;
}

void FateProInfoCtrl::UpdateData(int32_t nKey, int32_t nValue) {
    // The name needs both a key and a value of at least 1, the number only the value. Key 3 with
    // value 0 leaves both labels blank, which is how an unused line is emptied.
    SetText(m_Label_ProName, nKey >= 1 && nValue >= 1 ? common_net::Text(nKey + kAttrNameBase) : std::string());
    SetText(m_Label_ProValue, nValue >= 1 ? IntToString(nValue) : std::string());
}

// ---- JingMaiCellCtrl ----

JingMaiCellCtrl& JingMaiCellCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<JingMaiCellCtrl>()) return *cell;
    auto& cell = obj.AddComponent<JingMaiCellCtrl>();
    cell.m_Sprite_Bg = platform::FindDirectChildShared(obj, "Sprite_Bg");
    cell.m_Sprite_Alert = platform::FindDirectChildShared(obj, "Sprite_Alert");
    cell.m_Sprite_Sel = platform::FindDirectChildShared(obj, "Sprite_Sel");
    cell.m_Label_Name = platform::FindDirectChildShared(obj, "Label_Name");
    return cell;
}

void JingMaiCellCtrl::UpdateData(int32_t nJingMaiID, bool bSelect) {
    // Id 0 means an empty entry and also resets the stored id. An id without a table row, handled
    // below, blanks the entry but keeps the id.
    if (nJingMaiID == 0) {
        ClearData(true);
        return;
    }
    m_nJingMaiID = nJingMaiID;
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    const CHero_JingMaiPair* row = table ? table->GetHero_JingMaiPair(nJingMaiID) : nullptr;
    if (!row) {
        ClearData(false);
        return;
    }
    SetText(m_Label_Name, row->m_strName);
    SetShown(m_Sprite_Sel, bSelect);
    SetShown(m_Sprite_Alert, false);
}

// With bClear false only the display is emptied and m_nJingMaiID stays, and that is the id a click
// on the entry would use.
void JingMaiCellCtrl::ClearData(bool bClear) {
    if (bClear) m_nJingMaiID = 0;
    SetText(m_Label_Name, std::string());
    SetShown(m_Sprite_Sel, false);
    SetShown(m_Sprite_Alert, false);
}

// Both ids are stored before the window is notified, so it finds the new meridian and acupoint in
// HeroData. Without a hero the acupoint id keeps its former value.
void JingMaiCellCtrl::JingMaiBtnOnClick(platform::GameObject& obj) {
    (void)obj;
    HeroData& data = HeroData::GetInstance();
    data.m_nShowJingMainID = m_nJingMaiID;
    if (const HeroData::HeroPtr hero = data.Hero()) data.m_nShowIDXueWei = hero->GetCanLearnXueWeiID(m_nJingMaiID);
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->OnChangeJingMai();
}

// ---- XueWeiBtnCtrl ----

XueWeiBtnCtrl& XueWeiBtnCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<XueWeiBtnCtrl>()) return *cell;
    auto& cell = obj.AddComponent<XueWeiBtnCtrl>();
    cell.m_Sprite_BtnBg = platform::FindDirectChildShared(obj, "Sprite_BtnBg");
    cell.m_Label_Name = platform::FindDirectChildShared(obj, "Label_Name");
    // Taken once, when the component is added. UpdateXueWeiData later paints the outline black on
    // disabled buttons, so reading it again on a reused button could store that black as the
    // normal colour.
    if (const auto* name = Widget<platform::UILabel>(cell.m_Label_Name)) cell.m_colorLine = name->effectColor;
    return cell;
}

// The button must already be at its final position, because the name is placed relative to it.
// Effects are switched off at the end, so UpdateXueWeiData has to follow to turn the needed ones
// on.
void XueWeiBtnCtrl::InitXueWeiData(int32_t nXueWeiID) {
    m_nXueWeiID = nXueWeiID;
    const CHero_XueWeiPair* row = AcupointRow(nXueWeiID);
    if (!row) return;
    SetText(m_Label_Name, row->m_strName);
    if (const auto name = m_Label_Name.lock()) {
        name->transform().position = gameObject().transform().position + row->GetXueWeiNameShowPos();
        // A name to the right of its button starts at its left edge, one to
        // the left ends at its right edge; above, below or on it, centred.
        using Pivot = platform::UIWidget::Pivot;
        if (auto* label = name->GetComponent<platform::UILabel>())
            label->pivot = row->m_nShowNamePos == 2   ? Pivot::Left
                           : row->m_nShowNamePos == 4 ? Pivot::Right
                                                      : Pivot::Center;
    }
    ShowEffectXueWei(false, false);
}

void XueWeiBtnCtrl::UpdateXueWeiData(bool bIsLearn, bool bCanLearn, bool bIsChongJi) {
    const bool bEnable = bIsLearn || bCanLearn || bIsChongJi;
    if (auto* button = gameObject().GetComponent<platform::UIButton>()) button->isEnabled = bEnable;
    // The background pulses for an acupoint that can be learnt but is not yet, and for one being
    // charged; only the charged one also changes size. One already learnt stays enabled but still.
    ShowEffectXueWei(bIsChongJi || (bCanLearn && !bIsLearn), bIsChongJi);
    if (auto* name = Widget<platform::UILabel>(m_Label_Name))
        name->effectColor = bEnable ? m_colorLine : platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
}

// Stopping a tween leaves the widget at whatever value it had reached, so switching an effect off
// also puts the scale or the alpha back to 1. The tween is disabled first, so it cannot overwrite
// that value.
void XueWeiBtnCtrl::ShowEffectXueWei(bool bShowEffect, bool bShowScale) {
    platform::GameObject& button = gameObject();
    if (auto* scale = button.GetComponent<platform::TweenScale>()) {
        scale->enabled = bShowScale;
        if (bShowScale) scale->PlayForward();
    }
    if (!bShowScale) button.transform().localScale = {1.0f, 1.0f, 1.0f};
    const auto bg = m_Sprite_BtnBg.lock();
    if (!bg) return;
    if (auto* alpha = bg->GetComponent<platform::TweenAlpha>()) {
        alpha->enabled = bShowEffect;
        if (bShowEffect) alpha->PlayForward();
    }
    if (!bShowEffect)
        if (auto* sprite = bg->GetComponent<platform::UISprite>()) sprite->color.a = 1.0f;
}

// ---- JingMaiInfoCtrl ----

JingMaiInfoCtrl& JingMaiInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<JingMaiInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<JingMaiInfoCtrl>();
    cell.m_Sprite_HeroJingMainPicBg = platform::FindDirectChildShared(obj, "Sprite_HeroJingMainPicBg");
    return cell;
}

// Walks the chain once, reusing the button and line at each position and creating those not there
// yet. A null row counts as an empty chain and hides everything; without a picture or a hero the
// map is left as it was.
void JingMaiInfoCtrl::UpdateJingMaiData(const CHero_JingMaiPair* pRow, CHero* pHero,
                                        const platform::GameObject* pBtnTemplate,
                                        const platform::GameObject* pLineTemplate) {
    const auto picture = m_Sprite_HeroJingMainPicBg.lock();
    if (!picture || !pHero) return;
    const size_t n = pRow ? pRow->m_lstXueWei.size() : 0;
    const bool bCovering = pRow && pHero->IsLevelUpXueWei(pRow->m_nID);
    // Asked for the hero's current meridian, not for pRow, so on the map of another meridian an
    // acupoint is marked learnable only if it is this very id.
    const int32_t nCanLearn = pHero->GetCanLearnXueWeiID(pHero->GetCurJingMaiID());
    HeroDetailLogic* detail = Window<HeroDetailLogic>();
    for (size_t i = 0; i < n; ++i) {
        const int32_t nXueWeiID = pRow->m_lstXueWei[i];
        const CHero_XueWeiPair* row = AcupointRow(nXueWeiID);
        if (!row) continue;
        const CHero_XueWeiPair* next = i + 1 < n ? AcupointRow(pRow->m_lstXueWei[i + 1]) : nullptr;
        std::shared_ptr<platform::GameObject> button;
        if (i < m_dicXueWeiBtn.size()) {
            button = m_dicXueWeiBtn[i];
        } else if (pBtnTemplate) {
            button = platform::GameObject::Instantiate(*pBtnTemplate);
            button->transform().SetParent(&picture->transform());
            XueWeiBtnCtrl::Attach(*button);
            // The click is registered only when the button is created; later refreshes reuse the
            // button with the registration it has.
            if (detail) detail->RegisterXueWeiBtnOnButtonClick(button.get());
            m_dicXueWeiBtn.push_back(button);
        }
        const platform::Vector3 pos{row->m_vecShowPos_x, row->m_vecShowPos_y, row->m_vecShowPos_z};
        const bool bLearn = pHero->IsLearnXueWeiByID(nXueWeiID);
        const bool bCanLearn = nCanLearn == nXueWeiID;
        // While the meridian is charging, the last acupoint of the chain is the one that shows it:
        // with 5 acupoints, index 4.
        const bool bCharging = bCovering && i + 1 == n;
        if (button) {
            button->SetActive(true);
            button->name = IntToString(nXueWeiID);
            button->transform().position = pos;
            XueWeiBtnCtrl& cell = XueWeiBtnCtrl::Attach(*button);
            cell.InitXueWeiData(nXueWeiID);
            cell.UpdateXueWeiData(bLearn, bCanLearn, bCharging);
        }
        std::shared_ptr<platform::GameObject> line;
        if (i < m_dicXueWeiLine.size()) {
            line = m_dicXueWeiLine[i];
            line->SetActive(true);
        } else if (next && pLineTemplate) {
            line = platform::GameObject::Instantiate(*pLineTemplate);
            line->transform().SetParent(&picture->transform());
            line->SetActive(true);
            m_dicXueWeiLine.push_back(line);
        }
        // A line starts at this acupoint and is named after the next one, where it ends. For the
        // chain 11, 12, 13 the lines are named 12 and 13, and SetLineActive finds them by these
        // names.
        if (line && next) {
            line->name = IntToString(next->m_nID);
            line->transform().position = pos;
            UICommon::UpdateLineAngle(
                line.get(), pos, platform::Vector3{next->m_vecShowPos_x, next->m_vecShowPos_y, next->m_vecShowPos_z});
        } else if (line) {
            // Left here by an earlier, longer meridian.
            line->SetActive(false);
        }
        // This lights the line that ends here, made or renamed in the previous pass. It therefore
        // has to run inside the loop, after the lines before it carry their new names.
        SetLineActive(nXueWeiID, bLearn || bCanLearn || bCharging);
    }
    for (size_t i = n; i < m_dicXueWeiBtn.size(); ++i) m_dicXueWeiBtn[i]->SetActive(false);
    for (size_t i = n; i < m_dicXueWeiLine.size(); ++i) m_dicXueWeiLine[i]->SetActive(false);
}

// Changes the first line with a matching name and does nothing if there is none.
void JingMaiInfoCtrl::SetLineActive(int32_t nXueWeiID, bool bActive) {
    const std::string name = IntToString(nXueWeiID);
    for (const auto& line : m_dicXueWeiLine) {
        if (line->name != name) continue;
        if (auto* sprite = line->GetComponent<platform::UISprite>())
            sprite->spriteName = bActive ? "Hero_MeridianPoint1a" : "Hero_MeridianPoint0a";
        return;
    }
}

// Compares the id stored by InitXueWeiData rather than the object name, and gives null when no
// button has it.
std::shared_ptr<platform::GameObject> JingMaiInfoCtrl::GetXueWeiObj(int32_t nXueWeiID) const {
    for (const auto& button : m_dicXueWeiBtn) {
        const auto* cell = button->GetComponent<XueWeiBtnCtrl>();
        if (cell && cell->m_nXueWeiID == nXueWeiID) return button;
    }
    return nullptr;
}

// ---- SelCustomSkillInfoCtrl ----

SelCustomSkillInfoCtrl& SelCustomSkillInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<SelCustomSkillInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<SelCustomSkillInfoCtrl>();
    cell.m_Item_Bg = platform::FindDirectChildShared(obj, "Item_Bg");
    cell.m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    cell.m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    cell.m_Item_SelectBg = platform::FindDirectChildShared(obj, "Item_SelectBg");
    cell.m_Label_Name = platform::FindDirectChildShared(obj, "Label_Name");
    cell.m_Label_Count = platform::FindDirectChildShared(obj, "Label_Count");
    return cell;
}

// A null item resets the cell to id 0, quality 1 and no icon or name, and its count of 0 hides the
// whole cell.
void SelCustomSkillInfoCtrl::UpdateData(const CCharItem* pItem, bool bSelect, int32_t nChosen) {
    m_lOnlyID = pItem ? pItem->nOnlyInt() : 0;
    const int32_t nQuality = pItem ? pItem->GetQuality() : 1;
    SetSpriteName(m_Item_Quality, UICommon::GetIconQualityName(nQuality));
    const CItemPair* row = pItem ? ItemRow(pItem->GetItemID()) : nullptr;
    SetIcon(m_Item_Icon, row ? UICommon::GetItemIconName(*row) : std::string());
    int32_t nCount = pItem ? pItem->GetItemCount() : 0;
    // Chosen pieces are taken off the stack: 5 held with 2 chosen shows 3. With 1 left the cell
    // stays but drops the number, and at 0 or below the cell is hidden.
    if (nChosen > 0) nCount -= nChosen;
    SetShown(m_Label_Count, nCount > 1);
    if (nCount > 1) SetText(m_Label_Count, IntToString(nCount));
    gameObject().SetActive(nCount > 0);
    SetText(m_Label_Name, row ? row->GetItemName() : std::string(), QualityColor(nQuality));
    SetShown(m_Item_SelectBg, bSelect);
}

void SelCustomSkillInfoCtrl::SetSelect(bool bSelect) { SetShown(m_Item_SelectBg, bSelect); }

}  // namespace tolvane
