/*
 * Fills the item tips window from an item id or from an item instance. Both ways look up the
 * item's table row first and hide the window when there is none; otherwise they show it, draw the
 * head, then fill the description rows and the skill speed line. The rows are clones of one
 * template, kept through weak pointers and reused from item to item. InitLogic has to run before
 * anything is shown, since it creates the view; without a view the drawing methods return at once.
 */
#include "features/items/ItemCommonTipsLogic.h"

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/items/ItemDescCtrl.h"
#include "features/items/ItemTips.h"
#include "platform/UISpringPanel.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/TableRows.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

// Null when the skill table has no instance; callers test the result before they read it.
const CSkillPair* SkillRow(int32_t nID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(nID) : nullptr;
}

// Passes a missing widget through as null, so callers need a single test for both a missing object
// and a missing label.
platform::UILabel* LabelOf(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<platform::UILabel>() : nullptr;
}

// The kind caption of a row: equipment its equipment caption, gear its
// child caption, anything else its own.
const std::string& KindCaption(const CItemPair& row) {
    // IsEquip is asked first, so a row for which both tests hold gets its equipment caption. The
    // result refers into the row and is valid only as long as the row is.
    if (row.IsEquip()) return row.m_strEquipShow;
    if (row.IsEquipment()) return row.m_strChildShow;
    return row.m_strShow;
}

}  // namespace

// The base call comes first; InitData does nothing if m_RootObj is still null after it.
void ItemCommonTipsLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void ItemCommonTipsLogic::InitData() {
    if (!m_RootObj) return;
    m_ItemCommonTipsUI = std::make_unique<ItemCommonTipsUI>(*m_RootObj);
    WindowWidgets::LocaliseLabels(*m_RootObj);
    // A button the layout lacks arrives as null and is skipped.
    const auto wire = [this](const std::shared_ptr<platform::GameObject>& button,
                             std::function<void(platform::GameObject&)> onClick) {
        if (button) RegisterButton(*button, std::move(onClick), *this);
    };
    // The handler captures this, so it must not run after this object is gone.
    wire(m_ItemCommonTipsUI->GetButton_CloseObject(),
         [this](platform::GameObject& obj) { Button_CloseOnButtonClick(obj); });
    // The sale and count buttons are part of the layout but have no action.
    for (const auto& button :
         {m_ItemCommonTipsUI->GetButton_SellObject(), m_ItemCommonTipsUI->GetButton_AddCountObject(),
          m_ItemCommonTipsUI->GetButton_SubCountObject()})
        wire(button, [](platform::GameObject&) {});
}

void ItemCommonTipsLogic::Button_CloseOnButtonClick(platform::GameObject&) { SetVisible(false); }

// Builds a temporary item for the id, so that the description code, which reads an item instance,
// also serves items nobody owns. The item may go at the end of the call because the rows copy
// their texts.
void ItemCommonTipsLogic::ShowItemDetail(int32_t nItemID, int32_t nItemQuality, int32_t nItemCount) {
    const CItemPair* row = ItemRow(nItemID);
    if (!row) {
        if (IsShow()) SetVisible(false);
        return;
    }
    if (!IsShow()) SetVisible(true);
    // Quality 0 stands for the row's first quality: (id, 0, 5) shows five of the item in that
    // quality, while (id, 3, 5) keeps 3.
    const int32_t nQuality = nItemQuality == 0 ? row->GetFirstQuality() : nItemQuality;
    const std::shared_ptr<CCharItem> item = LogicCommon::Instance().CreateItem_TuJian(nItemID, nItemCount, nQuality);
    ShowItemHead(nItemID, nQuality, nItemCount);
    RefeshItemInfoList(item.get());
    // RefeshItemInfoList sets the speed line too, but from the item, and not when it returns early
    // for want of a table or template. This call settles the line by the requested id in those
    // cases as well.
    RefreshSkillSpeed(nItemID);
}

void ItemCommonTipsLogic::ShowItemDetailEx(const CCharItem* pItem) {
    // A null pointer, an empty item and an id without a row all end up as a null row, so one test
    // covers them.
    const CItemPair* row = pItem && !pItem->IsNull() ? ItemRow(pItem->GetItemID()) : nullptr;
    if (!row) {
        if (IsShow()) SetVisible(false);
        return;
    }
    if (!IsShow()) SetVisible(true);
    // The slot is drawn with a count of 1 whatever the instance holds, and its quality is used as
    // it is, without the fallback for 0.
    ShowItemHead(pItem->GetItemID(), pItem->GetQuality(), 1);
    RefeshItemInfoList(pItem);
}

// The slot, the kind caption, no origin line, and the description list
// scrolled back to its top.
void ItemCommonTipsLogic::ShowItemHead(int32_t nItemID, int32_t nQuality, int32_t nCount) {
    if (!m_ItemCommonTipsUI) return;
    const CItemPair* row = ItemRow(nItemID);
    // The icon call takes a 16-bit id, so nItemID has to fit in 0 to 65535.
    if (const auto slot = m_ItemCommonTipsUI->GetItemInfoObject())
        UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(nItemID), nQuality, nCount, false, false, false,
                                  false, true, false, false, false);
    // Without a row the caption is emptied, so the previous item's kind does not stay.
    if (platform::UILabel* label = LabelOf(m_ItemCommonTipsUI->GetLabel_ItemTypeObject()))
        label->text = row ? KindCaption(*row) : std::string();
    if (const auto from = m_ItemCommonTipsUI->GetLabel_ItemFromObject()) {
        if (platform::UILabel* label = from->GetComponent<platform::UILabel>()) label->text.clear();
        from->SetActive(false);
    }
    // The spring target goes back to zero, or a scroll still in motion would carry on to its old
    // target. Of the clip region only y and w are set; x and z keep their values.
    if (const auto scroll = m_ItemCommonTipsUI->GetScrollView_EquipDetailInfoObject()) {
        if (auto* spring = scroll->GetComponent<platform::SpringPanel>()) spring->target = {};
        if (auto* panel = scroll->GetComponent<platform::UIPanel>()) {
            panel->baseClipRegion.y = -33.0f;
            panel->baseClipRegion.w = 444.0f;
        }
    }
}

// Shows the speed only for a skill of type eType_WaiGong with a speed above 0. In the other cases
// the line is emptied and hidden, so the speed of an earlier item cannot remain.
void ItemCommonTipsLogic::RefreshSkillSpeed(int32_t nItemID) {
    if (!m_ItemCommonTipsUI) return;
    const auto obj = m_ItemCommonTipsUI->GetLabel_SkillSpeedObject();
    if (!obj) return;
    platform::UILabel* label = obj->GetComponent<platform::UILabel>();
    // The item id doubles as the skill id. Ids below 1 skip the table, which covers the 0 passed
    // for a missing item.
    const CSkillPair* skill = nItemID >= 1 ? SkillRow(nItemID) : nullptr;
    if (skill && skill->m_eSkillType == eSkill_Type::eType_WaiGong && skill->m_fSpeed > 0.0f) {
        std::string text;
        // One decimal place: 1.5 gives "1.5" and 2 gives "2.0".
        FormatValue(FormatArg(skill->m_fSpeed), "F1", text);
        if (label) label->text = text;
        obj->SetActive(true);
        return;
    }
    if (label) label->text.clear();
    obj->SetActive(false);
}

// Matches row i of the pool with entry i: existing rows are refilled, missing ones cloned, and
// surplus ones hidden rather than destroyed. A null item gives no entries and so hides all rows.
void ItemCommonTipsLogic::RefeshItemInfoList(const CCharItem* pItem) {
    if (!m_ItemCommonTipsUI) return;
    const auto tableObj = m_ItemCommonTipsUI->GetTable_ItemDescObject();
    const auto templateObj = m_ItemCommonTipsUI->GetItemDescObject();
    if (!tableObj || !templateObj) return;
    // The template itself sits under the table, so it is hidden to keep it from showing as a blank
    // row; each row in use is activated below.
    templateObj->SetActive(false);
    const std::vector<DescEntry> entries = GetEquipDetailInfo(pItem, nullptr, true);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The lock fails for a row whose object has been destroyed; it is then cloned anew into
        // the same place. With three live rows and four entries, rows 0 to 2 are reused and the
        // fourth is cloned and appended.
        std::shared_ptr<platform::GameObject> row = i < m_lstItemDescObj.size() ? m_lstItemDescObj[i].lock() : nullptr;
        if (!row) {
            row = platform::GameObject::Instantiate(*templateObj);
            row->transform().SetParent(&tableObj->transform());
            // Needed once per clone, before InitData: it binds the labels that InitData writes to.
            ItemDescCtrl::Attach(*row);
            if (i < m_lstItemDescObj.size()) m_lstItemDescObj[i] = row;
            else m_lstItemDescObj.push_back(row);
        }
        row->SetActive(true);
        if (auto* desc = row->GetComponent<ItemDescCtrl>()) desc->InitData(entries[i].first, entries[i].second);
    }
    // With five pooled rows and two entries, rows 2 to 4 are hidden.
    for (size_t i = entries.size(); i < m_lstItemDescObj.size(); ++i)
        if (const auto row = m_lstItemDescObj[i].lock()) row->SetActive(false);
    UICommon::SetScrollViewInitPos(tableObj.get(), false);
    // Laid out only now, when the rows have their texts and the surplus ones are hidden.
    if (auto* table = tableObj->GetComponent<platform::UITable>()) table->Reposition();
    RefreshSkillSpeed(pItem ? pItem->GetItemID() : 0);
}

// Collects the entries by kind of item: the plain description if asked for, then the details for
// equipment, custom skills or other skills. An item of another kind has its description at most.
std::vector<ItemCommonTipsLogic::DescEntry> ItemCommonTipsLogic::GetEquipDetailInfo(const CCharItem* pItem,
                                                                                    const CHero* pHero,
                                                                                    bool bShowDesc) {
    (void)pHero;
    std::vector<DescEntry> entries;
    const CItemPair* row = pItem ? ItemRow(pItem->GetItemID()) : nullptr;
    if (!row) return entries;
    // Both title and text must be non-empty, so the code below can add the result of a query
    // without testing it.
    const auto add = [&entries](int32_t nTitle, const std::string& strText) {
        std::string strTitle = ItemTips::Text(nTitle);
        if (!strTitle.empty() && !strText.empty()) entries.emplace_back(std::move(strTitle), strText);
    };
    // The title depends on the kind, with skills asked first: 534 for a skill, 535 for equipment,
    // 533 for the rest.
    if (bShowDesc) add(row->IsSkill() ? 534 : row->IsEquip() ? 535 : 533, row->m_strDesc);
    if (row->IsEquip()) {
        add(170, pItem->GetItemBaseProInfo(false, false, false, false, false, false, false));
        const std::string strRand = pItem->GetItemRandProInfo(false, false, false, false);
        add(171, strRand.empty() ? std::string("???") : strRand);
        add(79, pItem->GetSuitProInfo(false, false, true, nullptr, false, true));
    } else if (row->IsCustomSkill()) {
        // Tested before IsSkill, so a row that is both takes its text from the custom skills.
        add(238, GameCustomSkillMgr::GetInstance().GetCustomSkillDesc(row->m_nID, "", false));
    } else if (row->IsSkill()) {
        // A skill item without a skill row keeps only its description entry.
        if (const CSkillPair* skill = SkillRow(row->m_nID)) {
            if (skill->m_eSkillType == eSkill_Type::eType_WaiGong)
                add(973, LogicCommon::GetSkillSpeProInfo(skill, 1, true));
            const GameHeroMgr& heroes = GameHeroMgr::GetInstance();
            add(238, heroes.GetSkillAddProInfo(row->m_nID, false, 0, 0, false, false));
            // The same query twice with the last two flags swapped gives the two separate texts
            // under titles 1001 and 1002.
            add(1001, heroes.GetSkillKeZhiInfo(false, row->m_nID, false, true, false, true, false));
            add(1002, heroes.GetSkillKeZhiInfo(false, row->m_nID, false, true, false, false, true));
        }
    }
    return entries;
}

}  // namespace tolvane
