/*
 * Runs the window in which the player spends an item to shorten a hero's running breakthrough.
 * ShowTuPoSpeed stores the hero id and skill id, and Refresh then draws the skill and fills a grid
 * of item cells. A click on a cell makes it the selection that TryUseTuPoSpeed checks and sends
 * through HeroNet, and AckHeroTuPoInfo later redraws the window or closes it. Hero, skill and cell
 * are not held as owning pointers: SelHero, SelSkill and SelCtrl look them up on each use and give
 * null once they are gone.
 */
#include "features/skills/HeroTuPoSpeedLogic.h"

#include "character/CCharSkill.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

std::string Text(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(nID) : std::string();
}

}  // namespace

// Bind runs only when the component is first added, so RefreshItemList can call this on each pass
// for the same cell without a second component or lookup.
TuPoSpeedItemCtrl& TuPoSpeedItemCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<TuPoSpeedItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<TuPoSpeedItemCtrl>();
    cell.Bind();
    return cell;
}

void TuPoSpeedItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Label_Count = platform::FindDirectChildShared(obj, "Label_Count");
    m_Sprite_Sel = platform::FindDirectChildShared(obj, "Sprite_Sel");
    m_Item_name = platform::FindDirectChildShared(obj, "Item_name");
}

void TuPoSpeedItemCtrl::UpdateInfo(int32_t nItemID, int32_t nTime, bool bSel) {
    m_nItemID = nItemID;
    m_nTime = nTime;
    const CItemTable* items = CItemTable::Instance();
    // An item without a table row is still drawn, with quality 1.
    const CItemPair* row = items ? items->GetItemPair(nItemID) : nullptr;
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(nItemID), row ? row->GetFirstQuality() : 1, 1, false,
                              false, true, true, true);
    SetSelect(bSel);
}

void TuPoSpeedItemCtrl::SetSelect(bool bSel) {
    if (const auto mark = m_Sprite_Sel.lock()) mark->SetActive(bSel);
}

void HeroTuPoSpeedLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root object no view is made, which is why the later methods test m_HeroTuPoSpeedUI
    // for null.
    if (!m_RootObj) return;
    m_HeroTuPoSpeedUI = std::make_unique<HeroTuPoSpeedUI>(*m_RootObj);
    const auto wire = [this](const char* name, std::function<void()> action) {
        const auto obj = m_HeroTuPoSpeedUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Use", [this] { TryUseTuPoSpeed(); });
    // The template cell itself does nothing when clicked; the clones made from it get their own
    // handler in RefreshItemList.
    wire("TuPoSpeedItem", [] {});
    wire("Button_Close", [this] { SetVisible(false); });
}

std::shared_ptr<CHero> HeroTuPoSpeedLogic::SelHero() const {
    return m_lHeroOnlyID != 0 ? GameHeroMgr::GetInstance().FindHero(m_lHeroOnlyID, false) : nullptr;
}

// The caller does not own the returned pointer, so it should be used at once and looked up again
// later, not stored.
CCharSkill* HeroTuPoSpeedLogic::SelSkill() const {
    const auto hero = SelHero();
    return hero && m_nSkillID != 0 ? hero->GetSkillByID(m_nSkillID) : nullptr;
}

TuPoSpeedItemCtrl* HeroTuPoSpeedLogic::SelCtrl() const {
    const auto obj = m_pCurSelCtrl.lock();
    return obj ? obj->GetComponent<TuPoSpeedItemCtrl>() : nullptr;
}

// The ids are stored before any check because Refresh reads the hero and skill back through them.
// If the skill is not in breakthrough the window is hidden, but the new ids remain.
void HeroTuPoSpeedLogic::ShowTuPoSpeed(const CHero* pSelHero, const CCharSkill* pSelSkillItem, bool bReset) {
    (void)bReset;
    m_lHeroOnlyID = pSelHero ? pSelHero->OnlyID() : 0;
    m_nSkillID = pSelSkillItem ? pSelSkillItem->GetSkillID() : 0;
    const CSkillTable* table = CSkillTable::Instance();
    // A custom skill is accepted by its flag alone; another skill needs a row in the skill table.
    const bool bKnown = pSelSkillItem && (pSelSkillItem->bCustomSkill ||
                                          (table && table->GetSkillPair(static_cast<int32_t>(m_nSkillID))));
    if (pSelHero && bKnown && pSelHero->IsTuPo(m_nSkillID)) {
        if (!IsShow()) SetVisible(true);
        if (m_HeroTuPoSpeedUI)
            if (auto* button = m_HeroTuPoSpeedUI->Get<platform::UIButton>("Button_Use")) button->isEnabled = true;
        Refresh();
    } else if (IsShow()) {
        SetVisible(false);
    }
}

void HeroTuPoSpeedLogic::Refresh() {
    if (!m_HeroTuPoSpeedUI) return;
    const CCharSkill* skill = SelSkill();
    if (const auto slot = m_HeroTuPoSpeedUI->Get("CurSelSkillInfo"); slot && skill) {
        // A custom skill's icon takes the full 64-bit id plus a shared item id, while a table
        // skill's id is cut to 16 bits and takes its quality from the row, or 1 without one.
        if (skill->bCustomSkill) {
            UICommon::SetItemBaseIcon_Custom(slot.get(), m_nSkillID, CommonXML::Instance().m_nCustomItemID, false,
                                             false, false);
        } else {
            const CSkillTable* table = CSkillTable::Instance();
            const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(m_nSkillID)) : nullptr;
            UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(m_nSkillID), row ? row->m_nQuality : 1, 0,
                                      false, false, false, false, false);
        }
    }
    RefreshItemList();
}

// Cells are kept between calls and made only when the id list outgrows them. With 3 ids the first
// call clones 3 cells; a later call with 4 ids refills those 3 and clones one more.
void HeroTuPoSpeedLogic::RefreshItemList() {
    const auto gridObj = m_HeroTuPoSpeedUI ? m_HeroTuPoSpeedUI->Get("Grid_TuPoSpeed") : nullptr;
    const auto templateObj = m_HeroTuPoSpeedUI ? m_HeroTuPoSpeedUI->Get("TuPoSpeedItem") : nullptr;
    if (!gridObj || !templateObj) return;
    // Clones are made from a hidden template, so each cell has to be switched on in the loop
    // below.
    templateObj->SetActive(false);
    const CommonXML& xml = CommonXML::Instance();
    const std::vector<int32_t> ids = xml.GetTuPoItemIDs().value_or(std::vector<int32_t>{});
    // The lock keeps the selected cell alive during the loop. The selection belongs to the cell
    // and not to the item, so the second cell stays selected even if its item id changes.
    const auto selected = m_pCurSelCtrl.lock();
    platform::GameObject* reselect = nullptr;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i >= m_lstTuPoObj.size()) {
            auto cell = platform::GameObject::Instantiate(*templateObj);
            cell->transform().SetParent(&gridObj->transform());
            TuPoSpeedItemCtrl::Attach(*cell);
            RegisterButton(
                *cell, [this](platform::GameObject& o) { TuPoItemOnButtonClick(&o); }, *this);
            m_lstTuPoObj.push_back(cell);
        }
        platform::GameObject& cell = *m_lstTuPoObj[i];
        cell.SetActive(true);
        cell.name = FormatComposite("{0}", {FormatArg(ids[i])});
        const bool bSel = selected && selected.get() == &cell;
        TuPoSpeedItemCtrl::Attach(cell).UpdateInfo(ids[i], xml.GetTuPoTime(ids[i]), bSel);
        if (bSel) reselect = &cell;
    }
    // With nothing selected the first cell is taken. The loop has made at least one cell whenever
    // ids is not empty, so front() is valid here.
    if (!reselect && !ids.empty()) reselect = m_lstTuPoObj.front().get();
    // Going through the click handler sets the mark, m_pCurSelCtrl and the time label together,
    // just as a real click does.
    if (reselect) TuPoItemOnButtonClick(reselect);
    if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
}

void HeroTuPoSpeedLogic::TuPoItemOnButtonClick(platform::GameObject* obj) {
    if (!obj) return;
    // The old mark is cleared before the new one is set, so clicking the selected cell again
    // leaves it marked.
    if (TuPoSpeedItemCtrl* old = SelCtrl()) old->SetSelect(false);
    TuPoSpeedItemCtrl* cell = obj->GetComponent<TuPoSpeedItemCtrl>();
    if (!cell) return;
    m_pCurSelCtrl = obj->weak_from_this();
    cell->SetSelect(true);
    // A time of 0 or less leaves the label's previous text in place.
    if (cell->GetTime() > 0) RefreshTuPoDecTime(cell->GetTime());
}

void HeroTuPoSpeedLogic::RefreshTuPoDecTime(int32_t nTime) {
    if (auto* label = m_HeroTuPoSpeedUI ? m_HeroTuPoSpeedUI->Get<platform::UILabel>("Label_SpeedTime") : nullptr)
        label->text = FormatComposite(Text(eEnumType_DecTuPoTimeInfo), {FormatArg(nTime)});
}

// The label is visible only while the stored skill is in breakthrough; otherwise it is hidden and
// its text is left alone.
void HeroTuPoSpeedLogic::RefreshTuPoTime(const std::string& strFinishTime) {
    const auto obj = m_HeroTuPoSpeedUI ? m_HeroTuPoSpeedUI->Get("Label_Time") : nullptr;
    if (!obj) return;
    const auto hero = SelHero();
    const bool bRunning = m_nSkillID > 0 && hero && hero->IsTuPo(m_nSkillID);
    if (bRunning)
        if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strFinishTime;
    obj->SetActive(bRunning);
}

// The checks run from hero to skill, cell, item id and bag, and the first one that fails gives the
// tip and ends the call. Nothing is taken from the bag here; the method only sends the request.
void HeroTuPoSpeedLogic::TryUseTuPoSpeed() {
    const auto hero = SelHero();
    if (!hero) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NoSelTuPoSpeedHero));
        return;
    }
    const CCharSkill* skill = SelSkill();
    if (!skill || skill->GetSkillID() <= 0) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NoSelTuPoSpeedHeroSkill));
        return;
    }
    const TuPoSpeedItemCtrl* cell = SelCtrl();
    if (!cell) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NoSelTuPoItem));
        return;
    }
    if (cell->GetItemID() < 1) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NoSelItem));
        return;
    }
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!bag || bag->GetItemCount(static_cast<uint16_t>(cell->GetItemID())) < 1) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NoNeedItemInBag));
        return;
    }
    HeroNet::Instance().ReqHeroTuPoSpeed(hero->OnlyID(), skill->GetSkillID(), cell->GetItemID());
}

// An answer for a hero other than the shown one is ignored. A breakthrough skill id below 1 means
// none is running, so the window closes; otherwise it is shown again with the stored skill, and
// nSkillID is not used.
void HeroTuPoSpeedLogic::AckHeroTuPoInfo(int64_t lHeroOnlyID, int64_t nSkillID) {
    const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
    if (!hero || hero->OnlyID() != m_lHeroOnlyID) return;
    if (hero->GetTuPoSkillID() < 1) CloseTuPoSpeed(nSkillID);
    else ShowTuPoSpeed(hero.get(), SelSkill(), false);
}

void HeroTuPoSpeedLogic::CloseTuPoSpeed(int64_t nSkillID) {
    // Only the skill the window was opened for may close it. As the ids are zeroed below, a
    // repeated call stops here.
    if (m_nSkillID == 0 || m_nSkillID != nSkillID) return;
    m_lHeroOnlyID = 0;
    m_nSkillID = 0;
    m_pCurSelCtrl.reset();
    SetVisible(false);
    // The breakthrough is over: the detail tab has nothing left to speed up.
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->HideTuPoSpeed();
}

}  // namespace tolvane
