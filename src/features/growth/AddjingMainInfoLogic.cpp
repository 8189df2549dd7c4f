/*
 * Fills two labels with one text row for each listed bonus the hero unit's meridians give.
 * InitLogic binds the view; after that, showing the window calls Refresh, which fetches the hero
 * again and rebuilds both texts whole. When there is no hero, either half hides the window through
 * SetVisible(false), which skips the redraw and so cannot recurse.
 */
#include "features/growth/AddjingMainInfoLogic.h"

#include "core/CompositeFormat.h"
#include "core/DictionaryView.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemTips.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"

namespace tolvane {

namespace {

constexpr const char* kRow = "[567474]{0}[-] [38382E]+{1}[-]";

// The fight values the meridians never feed are left out of the list.
bool ListedLv2(int32_t nKey) { return nKey != 2 && nKey != 11 && nKey != 12 && nKey != 13; }

std::string Row(int32_t nStringID, const DictionaryView<int32_t, int32_t>& bonus, int32_t nKey) {
    int32_t nValue = 0;
    bonus.TryGetValue(nKey, nValue);
    return FormatComposite(kRow, {ItemTips::Text(nStringID), nValue}) + "\n";
}

}  // namespace

void AddjingMainInfoLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// The view is stored only once its close button is found; while the member is null, both label
// refreshes return early.
void AddjingMainInfoLogic::InitData() {
    if (!m_RootObj) return;
    auto view = std::make_unique<AddjingMainInfoUI>(*m_RootObj);
    const auto close = view->Get("Button_Close");
    if (!close) return;
    m_AddjingMainInfoUI = std::move(view);
    RegisterButton(
        *close, [this](platform::GameObject& o) { Button_CloseOnButtonClick(o); }, *this);
}

void AddjingMainInfoLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh();
}

void AddjingMainInfoLogic::Refresh() {
    RefreshLv1();
    RefreshLv2();
}

void AddjingMainInfoLogic::RefreshLv1() {
    const auto hero = HeroData::GetInstance().Hero();
    if (!hero) {
        SetVisible(false);
        return;
    }
    const auto obj = m_AddjingMainInfoUI ? m_AddjingMainInfoUI->Get("Label_AddJingMaiInfo") : nullptr;
    auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr;
    if (!label) return;
    const DictionaryView<int32_t, int32_t> bonus = hero->GetAddJingMaiLv1();
    std::string text;
    // String ids run 183 above the keys: key 3 takes text 186 and key 7 takes 190.
    for (int32_t nKey = 3; nKey <= 7; ++nKey) text += Row(183 + nKey, bonus, nKey);
    label->text = text;
}

void AddjingMainInfoLogic::RefreshLv2() {
    const auto hero = HeroData::GetInstance().Hero();
    if (!hero) {
        SetVisible(false);
        return;
    }
    const auto obj = m_AddjingMainInfoUI ? m_AddjingMainInfoUI->Get("Label_AddJingMaiInfo1") : nullptr;
    auto* label = obj ? obj->GetComponent<platform::UILabel>() : nullptr;
    if (!label) return;
    const DictionaryView<int32_t, int32_t> bonus = hero->GetAddJingMaiPro();
    std::string text;
    // Keys are the string ids less 14, so ids 15 to 28 give keys 1 to 14; ListedLv2 drops four of
    // them, leaving ten rows.
    for (int32_t nStringID = 15; nStringID <= 28; ++nStringID)
        if (ListedLv2(nStringID - 14)) text += Row(nStringID, bonus, nStringID - 14);
    label->text = text;
}

}  // namespace tolvane
