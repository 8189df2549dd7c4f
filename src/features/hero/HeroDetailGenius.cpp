/*
 * Runs the genius tab: a fixed set of cells for the hero's genius ids, the text of the selected
 * one, the cost of a reset and the effects played on changed cells. InitGeniusObj collects the
 * cells and wires their clicks, and has to run before a refresh can find them. RefreshGeniusLv
 * fills the cells from the hero's id list, while RefreshGeniusOther draws what hangs on the
 * selected id in HeroData and on the hero's tier row. A cell's position in m_lstGeniusObj ties
 * together its id, its name and its effect.
 */
#include <map>
#include <string>

#include "character/HeroInfo.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroCellWidgets.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kGeniusCells = 10;
constexpr int32_t kGeniusInitText = 583;
constexpr int32_t kGeniusAfterText = 584;
constexpr const char* kDefaultResetIcon = "item34";

// The row is found by the value of a base attribute, not by an id. Null means no table or no
// matching row, and the refresh then falls back to blanks and zeros.
const CHero_ZiZhiPair* TierOf(const CHero& hero) {
    const CHero_ZiZhiTable* table = CHero_ZiZhiTable::Instance();
    return table ? table->GetHero_ZiZhiPairByValue(hero.GetBaseAttribute(eFightingLV1_ZiZhi)) : nullptr;
}

}  // namespace

void HeroDetailLogic::InitGeniusObj() {
    m_lstGeniusObj.clear();
    // The cells are fixed widgets: each gets its behaviour and its clicks
    // now, and the clicks read what the cell was last drawn with.
    for (int32_t i = 1; i <= kGeniusCells; ++i)
        if (const auto obj = Widget(W::GeniusSkill1, i - 1, 10)) {
            // The list holds weak references, so it does not keep the cells of a discarded view
            // alive; users lock an entry before touching it.
            m_lstGeniusObj.push_back(obj);
            GeniusCell(*obj);
        }
    if (const auto obj = Widget(W::Button_ResetGenius))
        RegisterButton(
            *obj, [](platform::GameObject&) { HeroData::GetInstance().ResetGenius(); }, *this);
}

// Both the set-up and each refresh come through here. An attached component is returned as it is,
// so the two clicks are registered once per object and not again at each redraw.
HeroDetailSkillInfoCtrl& HeroDetailLogic::GeniusCell(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<HeroDetailSkillInfoCtrl>()) return *cell;
    HeroDetailSkillInfoCtrl& cell = HeroDetailSkillInfoCtrl::Attach(obj);
    RegisterGeniusBtnOnClick(cell, &obj);
    // A cell without a lock button passes null, which the register method turns away.
    RegisterGeniusLockBtnOnClick(cell, cell.GetButton_LockObj().get());
    return cell;
}

void HeroDetailLogic::RegisterGeniusBtnOnClick(HeroDetailSkillInfoCtrl& cell, platform::GameObject* obj) {
    if (!obj) return;
    // The lambda holds the cell by reference, so the registration must not outlast the component.
    RegisterButton(
        *obj, [&cell](platform::GameObject& o) { cell.GeniusInfoOnClick(o); }, *this);
}

void HeroDetailLogic::RegisterGeniusLockBtnOnClick(HeroDetailSkillInfoCtrl& cell, platform::GameObject* obj) {
    if (!obj) return;
    RegisterButton(
        *obj, [&cell](platform::GameObject& o) { cell.LockGeniusOnClick(o); }, *this);
}

void HeroDetailLogic::RefreshGeniusLv(CHero& hero) {
    const std::vector<int32_t> ids = hero.GetHeroInfo().GetGeniusIDList();
    const int32_t nSelID = HeroData::GetInstance().m_nCurSelGeniusID;
    for (size_t i = 0; i < m_lstGeniusObj.size() && i < static_cast<size_t>(kGeniusCells); ++i) {
        const auto obj = m_lstGeniusObj[i].lock();
        if (!obj) continue;
        HeroDetailSkillInfoCtrl& cell = GeniusCell(*obj);
        // The click reads the index back from the name.
        obj->name = IntToString(static_cast<int64_t>(i));
        obj->SetActive(true);
        // Cells past the end of the list are drawn with id 0: with three ids, cells 3 to 9 get it.
        // Ids after the tenth have no cell.
        const int32_t nID = i < ids.size() ? ids[i] : 0;
        cell.UpdateGeniusData(nID, nID == nSelID, i == 0);
    }
}

// Without a tier row the tier name is blank, the cost is 0 and both the need label and the reset
// button are hidden. Without a row for the selected genius, its name and text are blank.
void HeroDetailLogic::RefreshGeniusOther(CHero& hero) {
    if (!m_HeroDetailUI) return;
    const HeroData& data = HeroData::GetInstance();
    const CHero_ZiZhiPair* tier = TierOf(hero);
    widget::SetLabel(Widget(W::Label_GeniusLv), tier ? tier->m_strName : std::string());
    const int32_t nSelID = data.m_nCurSelGeniusID;
    const CGeniusProTable* geniuses = CGeniusProTable::Instance();
    const CGeniusProPair* row = geniuses ? geniuses->GetGeniusProPair(nSelID) : nullptr;
    if (row) {
        const std::vector<int32_t> ids = hero.GetHeroInfo().GetGeniusIDList();
        // The heading depends on position: in the list 12, 40 the selected id 12 gets text 583 and
        // 40 gets text 584.
        const bool bFirst = !ids.empty() && ids.front() == nSelID;
        widget::SetLabel(
            Widget(W::Label_CurGeniusInfo),
            FormatComposite("[567474]{0}[-]", {common_net::Text(bFirst ? kGeniusInitText : kGeniusAfterText)}) + "\n" +
                row->m_strDescription);
    } else {
        widget::SetLabel(Widget(W::Label_CurGeniusInfo), std::string());
    }
    widget::SetLabel(Widget(W::Label_CurGeniusName), row ? row->m_strName : std::string());
    const int32_t nCount = tier ? tier->m_nGeniusCount : 0;
    const int64_t nCost = tier ? HeroData::ResetGeniusNeed(hero, tier->m_nResetNeedCount) : 0;
    const int32_t nResetItem = tier ? tier->m_nResetItemID : 0;
    if (const auto need = Widget(W::Label_ReGeniusNeed)) {
        need->SetActive(nCount > 0);
        if (auto* label = need->GetComponent<platform::UILabel>()) {
            CMainRole* role = GameMain::MainRole();
            label->text = IntToString(nCost);
            // Holding exactly the cost is enough; a missing role counts as not enough.
            label->color = hero_cells::NeedColor(role && role->GetItemCount(nResetItem) >= nCost);
        }
    }
    if (auto* icon = widget::Get<platform::UISprite>(Widget(W::Sprite_ReGeniusIcon))) {
        const CItemTable* items = CItemTable::Instance();
        const CItemPair* item = items && nResetItem >= 1 ? items->GetItemPair(nResetItem) : nullptr;
        // The atlas and the sprite name have to match, so both are taken from this one string, the
        // default included.
        const std::string strIcon = item ? item->m_strIconFile : std::string(kDefaultResetIcon);
        if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
            icon->atlas = atlases->GetItemAtlas(strIcon, eAtlasShowType::eShowType_Item);
        icon->spriteName = strIcon;
    }
    if (const auto reset = Widget(W::Button_ResetGenius)) reset->SetActive(nCount > 0);
}

// Takes pairs of cell index and genius id. A pair with a real, unlocked id plays the effect on its
// cell, while another pair, such as (2, 0), stops it. Cells not named in the list keep their
// state.
void HeroDetailLogic::PlayGeniusSkillEffect(const CHero& hero,
                                            const std::vector<std::pair<int32_t, int32_t>>& lstChanged) {
    (void)hero;
    const auto container = Widget(W::GeniusSkillEff);
    const auto templ = Widget(W::Sprite_GeniusEff);
    if (!container || !templ) return;
    templ->SetActive(false);
    const HeroData& data = HeroData::GetInstance();
    // Stopped in a second pass, so if one index comes both to play and to stop, stopping wins.
    std::vector<int32_t> hidden;
    for (const auto& [nIndex, nID] : lstChanged) {
        const auto cellObj = nIndex >= 0 && static_cast<size_t>(nIndex) < m_lstGeniusObj.size()
                                 ? m_lstGeniusObj[static_cast<size_t>(nIndex)].lock()
                                 : nullptr;
        std::shared_ptr<platform::GameObject> effect;
        platform::Vector3 pos;
        if (cellObj) {
            pos = cellObj->transform().position;
            // The lookup creates an empty entry on first use, which is then filled with a clone;
            // later plays of the same cell reuse it.
            auto& held = m_lstGeniusEffObj[nIndex];
            if (!held) {
                held = platform::GameObject::Instantiate(*templ);
                held->transform().SetParent(&container->transform());
                held->name = FormatComposite("{0}_{1}", {held->name.view(), nIndex});
            }
            effect = held;
        }
        if (effect && nID >= 1 && !data.IsLockGenius(nID)) {
            hero_cells::PlaceEffect(*effect, pos);
            effect->SetActive(true);
            hero_cells::RestartEffect(*effect, true);
        } else {
            hidden.push_back(nIndex);
        }
    }
    for (const int32_t nIndex : hidden) {
        const auto found = m_lstGeniusEffObj.find(nIndex);
        // An index without a cell never got a clone, so there is nothing to stop.
        if (found == m_lstGeniusEffObj.end() || !found->second) continue;
        found->second->SetActive(false);
        hero_cells::RestartEffect(*found->second, false);
    }
}

}  // namespace tolvane
