/*
 * Fills the cauldron's material slots and bag list cells from either bag items or tricks. Awake
 * looks up the child widgets and keeps weak references, so it has to run before a slot can switch
 * its icon, name or frame. A fill that finds its entry stores the id and leaves the drawing to
 * UICommon, which works on the cell's own object.
 */
#include "features/skills/SkillQualityCells.h"

#include "character/BagRecords.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "tables/CTrickTables.h"
#include "ui/UICommon.h"

namespace tolvane {

void SkillMatInfoCtrl::Awake() {
    if (!hasGameObject()) return;
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(obj, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Item_name = platform::FindDirectChildShared(obj, "Item_name");
}

// Hides the icon object itself, which is why both fills switch it on again before drawing. The
// slot's index is kept, so an emptied slot still knows its place.
void SkillMatInfoCtrl::Clear() {
    m_lOnlyID = 0;
    if (const auto icon = m_Item_Icon.lock()) icon->SetActive(false);
    if (const auto name = m_Item_name.lock())
        if (auto* label = name->GetComponent<platform::UILabel>()) label->text.clear();
    if (const auto frame = m_Item_Quality.lock())
        if (auto* sprite = frame->GetComponent<platform::UISprite>())
            sprite->spriteName = UICommon::GetIconQualityName(1);
}

void SkillMatInfoCtrl::InitData(int32_t nIndex, int64_t lOnlyID) {
    m_nIndex = nIndex;
    if (lOnlyID < 1) {
        Clear();
        return;
    }
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const auto item = bag ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
    // The index has already been stored here, while the id and the picture stay as they were.
    if (!item || item->GetItemID() <= 0) return;
    m_lOnlyID = lOnlyID;
    if (const auto icon = m_Item_Icon.lock()) icon->SetActive(true);
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(item->GetItemID()), item->GetQuality(), 1, false,
                              false, false, false, true);
}

void SkillMatInfoCtrl::InitData_Trick(int32_t nIndex, int64_t lTrickID) {
    m_nIndex = nIndex;
    const CTrickTable* table = CTrickTable::Instance();
    // An id below 1 skips the table and gives a null row, so an empty slot and an unknown trick
    // both end in Clear.
    const CTrickPair* row = table && lTrickID >= 1 ? table->GetTrickPair(static_cast<int32_t>(lTrickID)) : nullptr;
    if (!row) {
        Clear();
        return;
    }
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetTrickByID(static_cast<int32_t>(lTrickID))) return;
    m_lOnlyID = lTrickID;
    if (const auto icon = m_Item_Icon.lock()) icon->SetActive(true);
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(lTrickID), row->m_nQuality, 1, false, false, false,
                              false, true);
}

void SkillQualityLvUpCtrl::Awake() {
    if (!hasGameObject()) return;
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(obj, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Label_Count = platform::FindDirectChildShared(obj, "Label_Count");
    m_Item_name = platform::FindDirectChildShared(obj, "Item_name");
}

// nLeft is the held count minus the copies in the slots: 5 held with 3 in slots draws 2, while 3
// held with 3 in slots hides the cell. The cell must be switched on again here because an earlier
// draw may have hidden it.
void SkillQualityLvUpCtrl::Draw(int32_t nItemID, int32_t nQuality, int32_t nLeft) {
    if (nLeft <= 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(nItemID), nQuality, nLeft, false, false, false,
                              nLeft > 1, true);
}

void SkillQualityLvUpCtrl::InitData(const std::shared_ptr<CCharItem>& pItem, int32_t nInSlots) {
    if (!pItem || pItem->nOnlyInt() <= 0) {
        m_lOnlyID = 0;
        gameObject().SetActive(false);
        return;
    }
    // The id is set before Draw, so a cell hidden because all its copies are in slots still
    // reports its entry, unlike one without an entry, which reports 0.
    m_lOnlyID = pItem->nOnlyInt();
    Draw(pItem->GetItemID(), pItem->GetQuality(), pItem->GetItemCount() - nInSlots);
}

// The quality is handed in by the caller, while the id and the count are read from the trick
// record.
void SkillQualityLvUpCtrl::InitTrickData(const std::shared_ptr<CSkillSecret>& pTrick, int32_t nQuality,
                                         int32_t nInSlots) {
    if (!pTrick || pTrick->GetSkillSecretID() <= 0) {
        m_lOnlyID = 0;
        gameObject().SetActive(false);
        return;
    }
    m_lOnlyID = pTrick->GetSkillSecretID();
    Draw(pTrick->GetSkillSecretID(), nQuality, pTrick->GetCount() - nInSlots);
}

}  // namespace tolvane
