/*
 * Runs the entrance window of the fate dungeon: it shows whether an entry is free or costs an
 * item, and sends the travel request. InitLogic builds the view and binds the buttons; SetVisible
 * then fills the labels through Refresh and UpDateTime. Refresh and TryChallegeFateCopy work from
 * the same two counts, entries made today and entry items held, so a change to the entry rule has
 * to be made in both. The counts are not cached here but read again at each call.
 */
#include "features/growth/FateCopyLogic.h"

#include "battle/HeroBattleData.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/WorldMapNet.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/HelpLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

int32_t EnteredToday() { return GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_FateCopyEnterCount); }

// Gives 0 both without a role and when no entry item is configured (an id below 1), so callers can
// compare the result without checking either case first.
int64_t HeldEntryItems() {
    const int32_t nItemID = CommonXML::Instance().m_nFateCopyNeedItemID;
    CMainRole* role = GameMain::MainRole();
    return role && nItemID >= 1 ? role->GetItemCount(nItemID, false, false) : 0;
}

}  // namespace

UIWindowLayout FateCopyUI::Layout() {
    UIWindowLayout layout{"FateCopy", {}};
    auto& w = layout.widgets;
    for (const char* name : {"Button_Help", "Button_Close", "Button_ZhenRong", "Button_Challenge"})
        w.push_back({name, K::Button, "", ""});
    for (const char* name : {"Label_Desc", "Label_MarketTime", "Label_Free", "Label_NeedCount"})
        w.push_back({name, K::Label, "", ""});
    for (const char* name : {"Sprite_CopyEff", "Sprite_NeedIcon"}) w.push_back({name, K::Sprite, "", ""});
    return layout;
}

std::shared_ptr<platform::GameObject> FateCopyLogic::Get(const std::string& name) const {
    return m_FateCopyUI ? m_FateCopyUI->Get(name) : nullptr;
}

void FateCopyLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    // The view has to exist before the binds below, because bind finds its buttons through Get.
    m_FateCopyUI = std::make_unique<FateCopyUI>(*m_RootObj);
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Help", [this] { ShowFateCopyHelp(); });
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Button_ZhenRong", [this] { Button_ZhenRongOnButtonClick(); });
    bind("Button_Challenge", [this] { TryChallegeFateCopy(); });
    // The controller is added only when the sprite has none, and starts disabled; SetVisible
    // enables it once the window stays open.
    if (const auto obj = Get("Sprite_CopyEff"); obj && !obj->GetComponent<UIEffectCtrl>())
        obj->AddComponent<UIEffectCtrl>().SetEnabled(false);
}

void FateCopyLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    const CMainRole* role = GameMain::MainRole();
    // The base call above has already shown the window, so a role without fates has it hidden
    // again through the base class, before any label is filled.
    if (!role || !role->IsOpenFate()) {
        Logic::SetVisible(false);
        return;
    }
    Refresh();
    UpDateTime();
    if (const auto obj = Get("Sprite_CopyEff"))
        if (auto* effect = obj->GetComponent<UIEffectCtrl>()) effect->SetEnabled(true);
}

void FateCopyLogic::Refresh() {
    const CommonXML& xml = CommonXML::Instance();
    if (auto* desc = m_FateCopyUI ? m_FateCopyUI->Get<platform::UILabel>("Label_Desc") : nullptr)
        desc->text = ItemTips::Text(1428);
    const int32_t nEntered = EnteredToday();
    // With 2 free entries and 1 made, the label ends in *1; after the second entry bFree turns
    // false and the label is hidden, so a count of 0 or less is not seen.
    const bool bFree = xml.m_nFateCopyFree > nEntered;
    if (const auto obj = Get("Label_Free")) {
        obj->SetActive(bFree);
        if (auto* label = obj->GetComponent<platform::UILabel>())
            label->text = FormatComposite("{0}*{1}", {ItemTips::Text(1193), xml.m_nFateCopyFree - nEntered});
    }
    const int64_t lHeld = HeldEntryItems();
    if (const auto obj = Get("Label_NeedCount")) {
        // The price appears only once the free entries are used up and an item is configured.
        // Holding 3 gives 3/1 in the met colour, holding none gives 0/1 in the other.
        const bool bShown = !bFree && xml.m_nFateCopyNeedItemID > 0;
        obj->SetActive(bShown);
        if (auto* label = obj->GetComponent<platform::UILabel>()) {
            label->text = bShown ? FormatComposite("{0}/{1}", {lHeld, 1}) : std::string();
            label->color =
                CColor_Configure::Instance().getColorex(bShown && lHeld >= 1 ? CC_Meet_Color : CC_NotMeet_Color);
        }
    }
    if (const auto obj = Get("Sprite_NeedIcon")) {
        const CItemPair* row = ItemRow(xml.m_nFateCopyNeedItemID);
        obj->SetActive(row != nullptr);
        if (auto* sprite = obj->GetComponent<platform::UISprite>(); sprite && row)
            sprite->spriteName = row->m_strIconFile;
    }
    // lHeld is 0 when no item is configured, so this agrees with the entry test in
    // TryChallegeFateCopy.
    if (const auto obj = Get("Button_Challenge"))
        if (auto* button = obj->GetComponent<platform::UIButton>()) button->isEnabled = bFree || lHeld > 0;
}

// UpdateUI does nothing in this window, so the time shown stays as it is until this or ShowTime is
// called again.
void FateCopyLogic::UpDateTime() {
    if (!IsShow()) return;
    ShowTime(LogicCommon::Instance().GetLeftTime_22());
}

void FateCopyLogic::ShowTime(const std::string& strNextTime) {
    if (auto* label = m_FateCopyUI ? m_FateCopyUI->Get<platform::UILabel>("Label_MarketTime") : nullptr)
        label->text = strNextTime;
}

void FateCopyLogic::TryChallegeFateCopy() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const CommonXML& xml = CommonXML::Instance();
    if (!role->IsOpenFate()) {
        ItemTips::Show(693);
        return;
    }
    // Without a main hero the level test is skipped rather than failed.
    if (const auto& hero = role->GetMainHero(); hero && hero->GetLevel(false) < xml.m_nHeroFateOpenLv) {
        ItemTips::Show(ItemTips::Format(284, {xml.m_nHeroFateOpenLv}));
        return;
    }
    // A free entry goes first and needs no item. With 2 free and 2 made, one held item is enough;
    // it is only counted here, not taken away.
    if (EnteredToday() < xml.m_nFateCopyFree || (xml.m_nFateCopyNeedItemID > 0 && HeldEntryItems() >= 1)) {
        WorldMapNet::Instance().ReqFlyToFateCopy();
        return;
    }
    const CItemPair* row = ItemRow(xml.m_nFateCopyNeedItemID);
    ItemTips::Show(FormatComposite("{0}{1}*{2}", {ItemTips::Text(12), row ? row->GetItemName() : std::string(), 1}));
}

void FateCopyLogic::ShowFateCopyHelp() {
    const std::string strText = ItemTips::Text(1427);
    if (strText.empty()) return;
    if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(ItemTips::Text(1426), strText);
}

void FateCopyLogic::Button_CloseOnButtonClick() {
    if (!GameLogicManager::GetInstance().m_pAllUIDefines) return;
    SetVisible(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_JiangHu, true);
}

void FateCopyLogic::Button_ZhenRongOnButtonClick() {
    HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromJiangHu);
}

}  // namespace tolvane
