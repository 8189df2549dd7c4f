/*
 * Runs the window that spends experience items on the hero held by HeroData. Refresh draws the
 * hero's level and bars with a preview of the gain, then fills one cell per experience item.
 * Clicking a cell stores its item in HeroQuickLvUpData, which both the preview and the use button
 * read. TryUseAddExpItem checks item, count and level before a request goes out through
 * HeroQuickLvUpNet.
 */
#include "features/growth/HeroQuickLvUpLogic.h"

#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "features/growth/HeroQuickLvUpData.h"
#include "features/growth/HeroQuickLvUpNet.h"
#include "features/growth/LvUpItemCtrl.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/MainBag.h"
#include "settings/CColor_Configure.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "tables/TableRows.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

// Null means either no table or no such row; callers asking for the next level treat both as the
// level cap.
const CExp_HeroPair* LevelRow(int32_t nLevel) {
    const CExp_HeroTable* table = CExp_HeroTable::Instance();
    return table ? table->GetExp_HeroPair(nLevel) : nullptr;
}

// A bar's fill: a need of 0 or less counts as a full bar.
float Fill(int64_t lHave, int64_t lNeed) {
    // Have 30 and need 120 gives 0.25. The result isn't clamped: 150 of 120 gives 1.25.
    return lNeed > 0 ? static_cast<float>(lHave) / static_cast<float>(lNeed) : 1.0f;
}

// A missing object and a missing component both give null, which lets the setters below skip
// absent widgets.
template <class T>
T* Part(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

void SetText(const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
    if (auto* label = Part<platform::UILabel>(obj)) label->text = text;
}

void SetValue(const std::shared_ptr<platform::GameObject>& obj, float fValue) {
    if (auto* slider = Part<platform::UISlider>(obj)) slider->value = fValue;
}

int32_t MainHeroLevel() {
    const CMainRole* role = GameMain::MainRole();
    // The conditional makes a temporary, and binding it to a const reference keeps it alive until
    // the function returns.
    const auto& main = role ? role->GetMainHero() : nullptr;
    return main ? main->GetLevel() : 1;
}

}  // namespace

std::shared_ptr<platform::GameObject> HeroQuickLvUpLogic::Widget(std::string_view name) const {
    return m_HeroQuickLvUpUI ? m_HeroQuickLvUpUI->Get(name) : nullptr;
}

void HeroQuickLvUpLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void HeroQuickLvUpLogic::InitData() {
    if (!m_RootObj) return;
    m_HeroQuickLvUpUI = std::make_unique<HeroQuickLvUpUI>(*m_RootObj);
    const auto wire = [this](const char* name, std::function<void(platform::GameObject&)> onClick) {
        const auto obj = Widget(name);
        if (!obj) return;
        RegisterButton(*obj, std::move(onClick), *this);
    };
    // The template's own click does nothing; RefreshLvItem hides it and gives each clone a real
    // handler.
    wire("LvUpItem", [](platform::GameObject&) {});
    wire("Button_Close", [this](platform::GameObject&) { SetVisible(false); });
    wire("Button_Use", [this](platform::GameObject&) { TryUseAddExpItem(); });
    // Refresh is enough here because the preview reads the toggle through UseAll.
    wire("Toggle_SelAll", [this](platform::GameObject&) { Refresh(); });
    SetSelAll(false);
}

void HeroQuickLvUpLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Cleared before Refresh, which would otherwise preview the whole stack from the last
    // opening's choice.
    SetSelAll(false);
    Refresh();
}

void HeroQuickLvUpLogic::SetSelAll(bool bSelAll) {
    if (auto* toggle = Part<platform::UIToggle>(Widget("Toggle_SelAll"))) toggle->value = bSelAll;
}

bool HeroQuickLvUpLogic::UseAll() const {
    const auto* toggle = Part<platform::UIToggle>(Widget("Toggle_SelAll"));
    // A missing toggle counts as off, so only a single item is used.
    return toggle && toggle->value;
}

void HeroQuickLvUpLogic::Refresh() {
    const auto hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    RefreshBaseInfo(*hero);
    RefreshLvItem();
}

void HeroQuickLvUpLogic::RefreshBaseInfo(CHero& hero) {
    if (const auto head = Widget("CurHeroHead")) {
        // The controller is added and awakened on the first refresh, then reused.
        HeroHeadCtrl* ctrl = head->GetComponent<HeroHeadCtrl>();
        if (!ctrl) {
            ctrl = &head->AddComponent<HeroHeadCtrl>();
            ctrl->Awake();
        }
        ctrl->InitHeroHead(&hero);
    }
    const CItemPair* row = ItemRow(HeroQuickLvUpData::Instance().CurSelItemID());
    int64_t lAdd = 0;
    int32_t nLevels = 0;
    bool bPreview = false;
    if (row) {
        const int64_t lCount = MainBagCount(row->m_nID);
        // Widened to 64 bits before multiplying. An item worth 100 with 5 in the bag adds 500 with
        // the toggle on and 100 with it off. With the toggle on and none held the sum is 0, so no
        // preview is shown.
        lAdd = static_cast<int64_t>(row->m_nAddExp) * (UseAll() ? lCount : 1);
        if (lAdd >= 1) {
            bPreview = true;
            int32_t nReached = 0;
            nLevels = TableCommon::Instance().GetCanAddHeroLevel(&hero, lAdd, nReached);
        }
    }
    const int32_t nLevel = hero.GetLevel();
    SetText(Widget("Label_HeroLvInfo"),
            nLevels < 1
                ? FormatComposite("Lv.{0}", {nLevel})
                : FormatComposite(
                      "Lv.{0} {1}+{2}[-]",
                      {nLevel, CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2), nLevels}));
    // The need for leaving a level is stored in the next level's row: a hero at level 7 reads row
    // 8.
    const CExp_HeroPair* next = LevelRow(nLevel + 1);
    const int64_t lExp = hero.GetExp();
    const CQualityTable* qualities = CQualityTable::Instance();
    // The bar is full at the quality's highest level or when no next row exists. Without a quality
    // row the slider keeps its previous value.
    if (const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero.GetQuality()) : nullptr)
        SetValue(Widget("Slider_Exp"), nLevel == quality->m_nHeroMaxLv || !next ? 1.0f : Fill(lExp, next->m_lNeedExp));
    if (!next) SetText(Widget("Label_ExpValue"), "MAX");
    else if (!bPreview) SetText(Widget("Label_ExpValue"), FormatComposite("{0}/{1}", {lExp, next->m_lNeedExp}));
    else SetText(Widget("Label_ExpValue"), FormatComposite("{0}+{1}/{2}", {lExp, lAdd, next->m_lNeedExp}));
    // With 30 experience, 100 to add and a need of 200, the text reads 30+100/200 and this bar
    // stands at 0.65.
    SetValue(Widget("Slider_TempExp"), next ? Fill(lExp + lAdd, next->m_lNeedExp) : 1.0f);
    // Only a chosen item is required. An empty stack leaves the button enabled, and the click then
    // explains itself with a tip.
    if (auto* button = Part<platform::UIButton>(Widget("Button_Use"))) button->isEnabled = row != nullptr;
}

void HeroQuickLvUpLogic::RefreshLvItem() {
    const CItemTable* table = CItemTable::Instance();
    const auto grid = Widget("Grid_LvUp");
    const auto templ = Widget("LvUpItem");
    if (!table || !grid || !templ) return;
    // The template stays hidden, so each cell is activated on its own below.
    templ->SetActive(false);
    const int32_t nChosen = HeroQuickLvUpData::Instance().CurSelItemID();
    for (const auto& entry : table->GetAddExpItems()) {
        const int32_t nItemID = entry.Key;
        std::shared_ptr<platform::GameObject> cell;
        // The map holds weak references: a cell that has been destroyed fails to lock and is built
        // again, while a living one is reused, so refreshing adds no duplicates.
        if (const auto found = m_dicAddExpItem.find(nItemID); found != m_dicAddExpItem.end())
            cell = found->second.lock();
        if (!cell) {
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            LvUpItemCtrl::Attach(*cell);
            RegisterButton(
                *cell, [this](platform::GameObject& o) { AddExpItemOnButtonClick(o); }, *this);
            m_dicAddExpItem[nItemID] = cell;
        }
        cell->SetActive(true);
        cell->name = FormatComposite("{0}_{1}", {templ->name.view(), nItemID});
        LvUpItemCtrl::Attach(*cell).UpdateData(entry.Value, nItemID == nChosen);
        if (nItemID == nChosen) m_pCurSelObj = cell;
    }
}

void HeroQuickLvUpLogic::AddExpItemOnButtonClick(platform::GameObject& obj) {
    // Clicking the cell already selected changes nothing.
    if (m_pCurSelObj.lock().get() == &obj) return;
    if (const auto last = m_pCurSelObj.lock())
        if (auto* cell = last->GetComponent<LvUpItemCtrl>()) cell->SetSel(false);
    m_pCurSelObj = obj.shared_from_this();
    auto* cell = obj.GetComponent<LvUpItemCtrl>();
    if (!cell) return;
    cell->SetSel(true);
    // Stored before Refresh, since the preview and the cell marks are both drawn from it.
    HeroQuickLvUpData::Instance().CurSelItemID(cell->GetSelItemID());
    Refresh();
}

void HeroQuickLvUpLogic::TryUseAddExpItem() {
    const int32_t nItemID = HeroQuickLvUpData::Instance().CurSelItemID();
    const CItemPair* row = ItemRow(nItemID);
    if (!row) {
        ItemTips::Show(230);
        return;
    }
    CMainRole* role = GameMain::MainRole();
    const auto hero = HeroData::GetInstance().Hero();
    if (!role || !role->GetBag() || !hero) return;
    const int32_t nCount = MainBagCount(nItemID);
    if (nCount <= 0) {
        ItemTips::Show(229);
        return;
    }
    const int32_t nMainLevel = MainHeroLevel();
    // A hero level with the main hero may still gain experience until the next level's need is
    // met. With both at 20 and row 21 needing 1000, a hero holding 1000 is refused and one holding
    // 999 passes.
    if (hero->GetLevel() == nMainLevel) {
        const CExp_HeroPair* next = LevelRow(nMainLevel + 1);
        if (!next) {
            ItemTips::Show(177);
            return;
        }
        if (hero->GetExp() >= next->m_lNeedExp) {
            ItemTips::Show(231);
            return;
        }
    }
    if (!UseAll()) {
        HeroQuickLvUpNet::Instance().ReqHeroQuickLvUp(hero->OnlyID(), nItemID, false);
        return;
    }
    int32_t nReached = 0;
    // The whole stack is valued here, and nReached receives the level it would lead to.
    TableCommon::Instance().GetCanAddHeroLevel(hero.get(), static_cast<int64_t>(nCount) * row->m_nAddExp, nReached);
    if (nReached < 1) return;
    // Passing the main hero's level needs a confirmation: with the main hero at 20, reaching 23
    // opens the box, while reaching 20 sends at once.
    if (nReached > nMainLevel) {
        MessageBoxLogic::Show(
            ItemTips::Text(74), ItemTips::Text(1401), [this](bool bYes) { UseAllItemCallBack(bYes); }, eTypeYesNo,
            false, false, true, true);
        return;
    }
    HeroQuickLvUpNet::Instance().ReqHeroQuickLvUp(hero->OnlyID(), nItemID, true);
}

// The hero and item are fetched again instead of being carried over from the click, as either may
// have changed by the time the box is answered.
void HeroQuickLvUpLogic::UseAllItemCallBack(bool bPressYes) {
    const auto hero = HeroData::GetInstance().Hero();
    if (!bPressYes || !hero) return;
    const int32_t nItemID = HeroQuickLvUpData::Instance().CurSelItemID();
    if (ItemRow(nItemID)) HeroQuickLvUpNet::Instance().ReqHeroQuickLvUp(hero->OnlyID(), nItemID, true);
    else ItemTips::Show(230);
}

void HeroQuickLvUpLogic::ShowLvUpEffect(bool bShow) {
    const auto obj = Widget("Sprite_LvUpEffect");
    if (!obj) return;
    obj->SetActive(bShow);
    if (auto* effect = obj->GetComponent<UIEffectCtrl>()) {
        // Switched off first so that showing an effect that is already enabled starts it afresh.
        effect->SetEnabled(false);
        if (bShow) effect->SetEnabled(true);
    }
}

void HeroQuickLvUpLogic::RefeshBtn(bool bIsLock) {
    // Unlocking enables the button without looking at the chosen item; TryUseAddExpItem makes that
    // check itself.
    if (auto* button = Part<platform::UIButton>(Widget("Button_Use"))) button->isEnabled = !bIsLock;
}

}  // namespace tolvane
