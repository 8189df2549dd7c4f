/*
 * Shows a hero's current and next state level with their bonuses, cost and material heroes, and
 * takes the player through raising that level. The Refresh methods only draw, from the hero and
 * its table row. A click on a material icon opens the picker, SetMaterialHero stores an id in
 * m_vStateHeroMaterial, and ReqTryLvUpState checks the stored ids before ReqLvUpStateCallBack
 * sends the request. One index from 0 to 2 ties together an icon, a stored id and an entry of the
 * row's m_lstMaterial, so the three must keep the same order.
 */
#include <string>
#include <vector>

#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "environment/GameTime.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroIconCtrl.h"
#include "features/hero/HeroNet.h"
#include "features/hero/HeroStateSelectLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CHeroStateTable.h"
#include "ui/MessageBoxLogic.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr const char* kMaterialIcons[] = {"Icon_HeroStateMaterial1", "Icon_HeroStateMaterial2",
                                          "Icon_HeroStateMaterial3"};

// The row of nLevel describes that level's bonuses and also the money and materials for leaving
// it. Callers treat null as nothing to draw or request.
const CHeroStatePair* StateRow(int32_t nLevel) {
    const CHeroStateTable* table = CHeroStateTable::Instance();
    return table ? table->GetHeroStatePair(nLevel) : nullptr;
}

// Without the table the maximum is 1, so a hero at level 1 or above counts as finished and no
// level-up is offered.
int32_t MaxState() {
    const CHeroStateTable* table = CHeroStateTable::Instance();
    return table ? table->m_nMaxState : 1;
}

// Tenths of a percent, as the table keeps them: 25 reads "2.5%".
std::string TenthsPercent(int32_t nTenths) { return FloatToString(static_cast<float>(nTenths) / 10.0f) + "%"; }

}  // namespace

void HeroDetailLogic::WireStateControls() {
    const auto click = [this](const char* name, std::function<void()> action) {
        // A widget that isn't found is skipped, so a layout lacking one of these buttons still
        // gets the others wired.
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    click("Button_LvUpState", [this] { ReqTryLvUpState(); });
    // k is captured by value because the click comes long after the loop has ended, and each icon
    // must keep its own index.
    for (int32_t k = 0; k < 3; ++k) click(kMaterialIcons[k], [this, k] { ClickSelectStateMaterial(k); });
}

// A missing row returns before anything is written, so the labels keep their former text.
void HeroDetailLogic::RefreshStateProInfo(const CHero* pHero) {
    if (!pHero || !m_HeroDetailUI) return;
    const int32_t nState = pHero->GetStateLevel();
    const CHeroStatePair* row = StateRow(nState);
    if (!row) return;
    // The name label and the first of the five value labels of a column.
    const auto draw = [this](W eName, W eFirstPro, const CHeroStatePair* pair, int32_t nLevel) {
        const auto label = [](const std::shared_ptr<platform::GameObject>& widget, const std::string& text) {
            if (auto* part = widget ? widget->GetComponent<platform::UILabel>() : nullptr) part->text = text;
        };
        // A null pair writes empty strings instead of skipping the labels, which clears the values
        // a previously shown hero left in the column.
        label(Widget(eName), pair ? GameTime::GetSingleNumberString(nLevel) + Text(eEnumType_steps) : std::string());
        label(Widget(eFirstPro, 0, 5), pair ? IntToString(pair->m_nAddAttackPer) : std::string());
        label(Widget(eFirstPro, 1, 5), pair ? IntToString(pair->m_nAddDefPer) : std::string());
        label(Widget(eFirstPro, 2, 5), pair ? IntToString(pair->m_nAddHpPer) : std::string());
        // These last two values are kept in tenths of a percent, unlike the three plain numbers
        // above.
        label(Widget(eFirstPro, 3, 5), pair ? TenthsPercent(pair->m_nAddDamPer) : std::string());
        label(Widget(eFirstPro, 4, 5), pair ? TenthsPercent(pair->m_nAddPilingExpPer) : std::string());
    };
    draw(W::Label_CurStateName, W::Label_CurStatrPro1, row, nState);
    // At the maximum there is no next row: with a maximum of 10, a hero at 9 gets row 10 here, and
    // a hero at 10 gets null and an empty column.
    const CHeroStatePair* next = nState < MaxState() ? StateRow(nState + 1) : nullptr;
    draw(W::Label_NextStateName, W::Label_NextStatrPro1, next, nState + 1);
}

void HeroDetailLogic::RefreshStateOther(const CHero* pHero) {
    if (!pHero || !m_HeroDetailUI) return;
    const CHeroStatePair* row = StateRow(pHero->GetStateLevel());
    if (!row) return;
    // This one flag switches the page: below the maximum the button and the price show, at the
    // maximum the notice replaces them.
    const bool bBelow = pHero->GetStateLevel() < MaxState();
    if (const auto button = Widget(W::Button_LvUpState)) button->SetActive(bBelow);
    if (const auto money = Widget(W::Label_UpStateNeedMoney)) {
        money->SetActive(bBelow);
        if (auto* label = money->GetComponent<platform::UILabel>()) {
            label->text = IntToString(row->m_nNeedMoney);
            const CMainRole* role = GameMain::MainRole();
            // Holding exactly the price is enough. Without a main role the price is drawn as not
            // met.
            const bool bShort = !role || role->GetMoney() < row->m_nNeedMoney;
            label->color = CColor_Configure::Instance().getColorex(bShort ? CC_NotMeet_Color : CC_Meet_Color);
        }
    }
    if (const auto max = Widget(W::Label_MaxUpdateLv)) {
        max->SetActive(!bBelow);
        if (auto* label = max->GetComponent<platform::UILabel>(); label && !bBelow)
            label->text = Text(eEnumType_MaxHeroState);
    }
    for (size_t k = 0; k < 3; ++k) {
        const auto icon = Widget(W::Icon_HeroStateMaterial1, static_cast<int32_t>(k), 3);
        if (!icon) continue;
        // The row decides how many icons show: with two materials, icons 0 and 1 are drawn and
        // icon 2 is hidden.
        const bool bShow = row->m_lstMaterial.size() > k;
        icon->SetActive(bShow);
        if (!bShow) continue;
        HeroIconCtrl* ctrl = icon->GetComponent<HeroIconCtrl>();
        // The controller is added on the first refresh and reused afterwards, so Awake is called
        // here once, before the first InitStateNeed.
        if (!ctrl) {
            ctrl = &icon->AddComponent<HeroIconCtrl>();
            ctrl->Awake();
        }
        ctrl->InitStateNeed(m_vStateHeroMaterial[k], row->m_lstMaterial[k].nHeroQuality,
                            row->m_lstMaterial[k].nHeroState);
    }
    // Laid out last, once it is settled which icons are active.
    if (const auto grid = Widget(W::Grid_StateMat))
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void HeroDetailLogic::ClickSelectStateMaterial(int32_t nIndex) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const int32_t nState = hero->GetStateLevel();
    if (nState >= MaxState()) {
        ShowTip(eEnumType_MaxHeroState);
        return;
    }
    const CHeroStatePair* row = StateRow(nState);
    // An icon may have no entry in this level's row, so the index is checked against the list
    // before it is used.
    if (!row || nIndex < 0 || static_cast<size_t>(nIndex) >= row->m_lstMaterial.size()) return;
    const CHeroStateMaterial& need = row->m_lstMaterial[static_cast<size_t>(nIndex)];
    if (HeroStateSelectLogic* picker = Window<HeroStateSelectLogic>())
        picker->ShowStateHeroList(nIndex, hero->OnlyID(), need.nHeroQuality, need.nHeroState);
}

// Stores the id without checking it against the row; ReqTryLvUpState does that. The redraw is
// skipped while m_bIsShowComDetail is set, and having no current hero is harmless because
// RefreshStateOther returns on null.
void HeroDetailLogic::SetMaterialHero(int32_t nIndex, int64_t lOnlyID) {
    if (nIndex < 0 || nIndex >= 3) return;
    m_vStateHeroMaterial[static_cast<size_t>(nIndex)] = lOnlyID;
    HeroData& data = HeroData::GetInstance();
    if (!data.m_bIsShowComDetail) RefreshStateOther(data.Hero().get());
}

// Checks run in a fixed order: open level, maximum, each material, bag room, money. The first
// failure ends the attempt, so at most one tip is shown and nothing is sent.
void HeroDetailLogic::ReqTryLvUpState() {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    const CommonXML& xml = CommonXML::Instance();
    if (hero->GetLevel() < xml.m_nHeroStateOpenLv) {
        ShowTip(FormatComposite(Text(eEnumType_NoLevelForHeroState), {xml.m_nHeroStateOpenLv}));
        // Sets the show type again to the one HeroData holds as current.
        SetCurShowType(data.m_eCurShowHeroDetalState);
        return;
    }
    const int32_t nState = hero->GetStateLevel();
    if (nState >= MaxState()) {
        ShowTip(eEnumType_MaxHeroState);
        return;
    }
    const CHeroStatePair* row = StateRow(nState);
    if (!row) return;
    CMainRole* role = GameMain::MainRole();
    int32_t nEquipCount = 0;
    bool bWarn = false;
    for (size_t k = 0; k < 3 && k < row->m_lstMaterial.size(); ++k) {
        const CHeroStateMaterial& need = row->m_lstMaterial[k];
        const HeroData::HeroPtr material = GameHeroMgr::GetInstance().FindHero(m_vStateHeroMaterial[k], true);
        if (!material) {
            ShowTip(eEnumType_NoStateLvUpHero);
            return;
        }
        // Both values must match exactly; a material of higher quality or state is refused as
        // well.
        if (material->GetQuality() != need.nHeroQuality || material->GetStateLevel() != need.nHeroState) {
            ShowTip(eEnumType_NoStateHero);
            return;
        }
        if (role && role->IsWsWoodHero(material->OnlyID())) {
            ShowTip(eEnumType_HeroLianWu);
            return;
        }
        // Worn equipment is summed over all materials: heroes wearing 2, 0 and 3 parts make the
        // bag check below ask for 5 free places.
        nEquipCount += material->GetEquipPartCount();
        // One valuable material is enough to ask first. Level 10 without stars and below the alert
        // quality passes silently; level 11 or a single star does not.
        bWarn = bWarn || material->GetLevel() > 10 || material->GetStarLevel() > 0 ||
                material->GetQuality() >= xml.m_nAlertQuality;
    }
    if (!role || !role->HaveNullBagCount(nEquipCount)) return;
    const int64_t lHeld = role->GetMoney();
    if (lHeld < row->m_nNeedMoney) {
        // The tip names the shortfall, not the price: a cost of 500 with 320 held reads 180.
        ShowTip(FormatComposite(Text(eEnumType_notmoney), {IntToString(row->m_nNeedMoney - lHeld)}));
        return;
    }
    if (!bWarn) {
        ReqLvUpStateCallBack(true);
        return;
    }
    MessageBoxLogic::Show(
        Text(eEnumType_WarmAlarm), Text(eEnumType_HeroUpgradeStarTips),
        [](bool bYes) {
            // The window is looked up again when the answer arrives instead of capturing this,
            // since it may be gone by then; in that case nothing is sent.
            if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->ReqLvUpStateCallBack(bYes);
        },
        eTypeYesNo);
}

// Also called directly with true when no warning is needed. The hero and materials are read here,
// not passed in, so the request carries what is current at the moment of the answer.
void HeroDetailLogic::ReqLvUpStateCallBack(bool bPressYes) {
    if (!bPressYes) return;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const std::vector<int64_t> materials = GetStateMaterialLst();
    HeroNet::Instance().ReqLvUpState(hero->OnlyID(), materials);
}

}  // namespace tolvane
