// The exploration screen's head-up display: hero, explored share, full
// explore rewards, map tip, banner, level gift and the buttons that leave it.

#include "features/exploration/MainProbeLogic.h"

#include <algorithm>

#include "battle/HeroBattleData.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/MainProbeData.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgetTweens.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CMapColliderTipsTables.h"
#include "tables/CQualityTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/TableRows.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Text;
using exploration::IsActive;
using exploration::SetBar;
using exploration::SetColor;
using exploration::SetSprite;
using exploration::SetText;
using exploration::Show;

namespace {

// Null stands for a table that isn't loaded as well as for an id without a row, so callers need a
// single test.
const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

// The role's progress on that map. Callers write the done flags through this pointer, so it isn't
// just for reading.
std::shared_ptr<CMapInfo> Record(int32_t nMapID) {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

// A window whose logic can't be found counts as not shown.
bool Shown(eAllUIs id) {
    const auto logic = GameLogicManager::GetInstance().FindLogicModule(id);
    return logic && logic->IsShow();
}

// A reward pair as the tips and labels write it: name "+" count.
std::string Reward(const CItemPair& item, int32_t nCount) { return item.GetItemName() + "+" + IntToString(nCount); }

}  // namespace

// A widget missing from the layout is skipped, so its button is simply dead. The stored callback
// captures this, so it must not run after this object is gone.
void MainProbeLogic::Register(const char* name, void (MainProbeLogic::*handler)(platform::GameObject&)) {
    const auto obj = m_MainProbeUI ? m_MainProbeUI->Get(name) : nullptr;
    if (!obj) return;
    RegisterButton(
        *obj, [this, handler](platform::GameObject& clicked) { (this->*handler)(clicked); }, *this);
}

void MainProbeLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root no view is built, which is why many methods below test m_MainProbeUI first.
    if (!m_RootObj) return;
    // Has to come before the Register calls, which look their buttons up through the view.
    m_MainProbeUI = std::make_unique<MainProbeUI>(*m_RootObj);
    Register("Button_MainHead", &MainProbeLogic::Button_MainHeadOnButtonClick);
    Register("Button_Hero", &MainProbeLogic::Button_HeroOnButtonClick);
    Register("Button_Pack", &MainProbeLogic::Button_PackOnButtonClick);
    Register("Button_ZhenRong", &MainProbeLogic::Button_ZhenRongOnButtonClick);
    Register("Button_Mail", &MainProbeLogic::Button_MailOnButtonClick);
    Register("Button_LevelReward", &MainProbeLogic::Button_LevelRewardOnButtonClick);
    Register("Btn_buffLiLian", &MainProbeLogic::Btn_buffLiLianOnButtonClick);
    Register("Button_Return", &MainProbeLogic::Button_ReturnOnButtonClick);
    Register("Button_ReturnClose", &MainProbeLogic::Button_ReturnCloseOnButtonClick);
    Register("Button_RerurnOK", &MainProbeLogic::Button_RerurnOKOnButtonClick);
    Register("ProbeNeedItem", &MainProbeLogic::ProbeNeedItemOnButtonClick);
    Register("Button_Skill", &MainProbeLogic::Button_SkillOnButtonClick);
    // Hidden until something asks for them: RefreshBtn brings back Button_LevelReward when a gift
    // is on offer, and a click on Button_Return opens Panel_ReturnCityInfo.
    for (const char* hidden :
         {"Btn_buff", "Button_Skill", "Button_LevelReward", "Btn_buffLiLian", "Panel_ReturnCityInfo"})
        Show(m_MainProbeUI->Get(hidden), false);
}

// The base call comes first because UpdateMapTips and UpdateLvGiftTime do nothing while IsShow()
// is false. Hiding stops right after it; the refresh, dialog, banner and guide check belong to
// showing.
void MainProbeLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Refeash may return early when the map has no row; hiding the tip here keeps an old one from
    // staying up in that case.
    if (m_MainProbeUI) Show(m_MainProbeUI->Get("MapTipsInfo"), false);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const CMainRole* role = GameMain::MainRole();
    // During the first game, or before the role's base info exists, the money window and the
    // minimap are left as they are.
    if (role && role->GetBaseInfo() && !role->GetBaseInfo()->m_bFirstGame) {
        hub.SetUIVisable(eAllUIs::eUI_CommonMoney, false);
        const CWorldMapCfgPair* row = MapRow(hub.m_nCurMapID);
        // The minimap is opened on ordinary maps only; on a fate map it isn't touched.
        if (BigMinimapLogic* minimap = Window<BigMinimapLogic>(); row && minimap && !row->IsFateMap())
            minimap->SetVisible(true);
    }
    Refeash();
    FirstEnterDialog();
    ShowMapTips();
    ChangeAlert();
    GameMain& main = GameMain::GetInstance();
    GuideData& guide = GuideData::GetInstance();
    // Another part of the game can clear m_bIsCheckGuide to skip the check for one showing; the
    // next line arms it again. A guide already running isn't checked anew.
    if (main.m_bIsCheckGuide && !guide.IsGuiding()) guide.CheckGuide(2);
    main.m_bIsCheckGuide = true;
}

// Redraws the screen for the current map. It is the gate for the Refresh methods below that use
// m_MainProbeUI untested, so call those only once the view exists.
void MainProbeLogic::Refeash() {
    if (!m_MainProbeUI) return;
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgPair* row = MapRow(hub.m_nCurMapID);
    if (!row) return;
    const bool bFate = row->IsFateMap();
    // An id of 1 or more means a random adventure is running, during which the map's own buttons
    // and labels are hidden.
    const bool bCanShow = hub.m_nCurRandAdventureID < 1;
    const auto explore = m_MainProbeUI->Get("Label_ExploreNum");
    Show(explore, bCanShow && !bFate);
    if (bCanShow && !bFate)
        if (const auto record = Record(hub.m_nCurMapID)) Refeash_Explore(static_cast<int32_t>(record->GetExplore()));
    // Takes turns with the explored share: a fate map shows its name, another map its percentage.
    const auto name = m_MainProbeUI->Get("Label_MapName");
    Show(name, bFate);
    if (bFate) SetText(name, row->m_strMapName);
    RefreshMainHero();
    RefreshBtn(bCanShow);
    RefreshFullExplore(row, bCanShow);
    RefreshBuffer(bCanShow);
    UpdateLvGiftTime();
    UpdateMapTips();
}

// Only the upper end is capped: 104 is written as "100%", 57 as "57%".
void MainProbeLogic::Refeash_Explore(int32_t nValue) {
    if (!m_MainProbeUI) return;
    SetText(m_MainProbeUI->Get("Label_ExploreNum"), IntToString(std::min(nValue, 100)) + "%");
}

void MainProbeLogic::RefreshMainHero() {
    const CMainRole* role = GameMain::MainRole();
    const auto hero = role ? role->GetMainHero() : nullptr;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    // Without a hero or its table row the whole panel keeps what it showed before.
    if (!row) return;
    const auto name = m_MainProbeUI->Get("Label_Name");
    // A role that has no name yet is shown under its hero's name.
    SetText(name, role->Name().empty() ? row->GetHeroName() : role->Name());
    // The quality is shifted by 18 into ColorConfigure, so quality 3 takes entry 21. Renumbering
    // that enum would recolour the name.
    SetColor(name, CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(hero->GetQuality(true) + 18)));
    const int32_t nLevel = hero->GetLevel(true);
    SetText(m_MainProbeUI->Get("Label_Level"), "Lv" + IntToString(nLevel));
    SetSprite(m_MainProbeUI->Get("Sprite_HeroHead"), row->m_strBigIconName);
    const CQualityTable* qualities = CQualityTable::Instance();
    if (const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero->GetQuality(true)) : nullptr) {
        const CExp_HeroTable* exps = CExp_HeroTable::Instance();
        const CExp_HeroPair* next = exps ? exps->GetExp_HeroPair(nLevel + 1) : nullptr;
        // Starts full and stays so at the quality's highest level, without a row for the next
        // level, or when that row needs 0, which also avoids dividing by zero. Otherwise 50 of 200
        // gives 0.25.
        float fExp = 1.0f;
        if (quality->m_nHeroMaxLv != nLevel && next && next->m_lNeedExp != 0)
            fExp = static_cast<float>(hero->GetExp(true)) / static_cast<float>(next->m_lNeedExp);
        SetBar(m_MainProbeUI->Get("Slider_Exp"), fExp);
    }
    // The number is blanked; the bar alone shows the progress.
    SetText(m_MainProbeUI->Get("Exp_Value"), "");
    const int32_t nTP = role->GetTP();
    const int32_t nMax = CommonXML::Instance().m_nTPVar;
    SetBar(m_MainProbeUI->Get("Slider_JingLi"),
           nTP >= 1 && nMax >= 1 ? static_cast<float>(nTP) / static_cast<float>(nMax) : 1.0f);
    SetText(m_MainProbeUI->Get("JingLi_Value"), "");
}

void MainProbeLogic::RefreshBtn(bool bCanShow) {
    for (const char* button : {"Button_Pack", "Button_ZhenRong", "Button_Return", "Button_Hero"})
        Show(m_MainProbeUI->Get(button), bCanShow);
    // Only closes the money window; nothing here opens it again after the adventure.
    if (!bCanShow && Shown(eAllUIs::eUI_CommonMoney))
        GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_CommonMoney, false);
    const CMainRole* role = GameMain::MainRole();
    // Mail follows the role's state alone, so it can stay visible during a random adventure.
    Show(m_MainProbeUI->Get("Button_Mail"), role && role->HaveGMail());
    const auto gift = m_MainProbeUI->Get("Button_LevelReward");
    // The gift needs both the feature switch and a running offer; bCanShow has no say in it.
    const bool bGift = LogicCommon::IsOpenRc() && LevelRewardData::GetInstance().IsOnOffer();
    Show(gift, bGift);
    const auto icon = m_MainProbeUI->Get("Sprite_LvGiftIcon");
    UIEffectCtrl* effect = icon ? icon->GetComponent<UIEffectCtrl>() : nullptr;
    if (bGift && gift) {
        const CWorldMapCfgPair* row = MapRow(GameLogicManager::GetInstance().m_nCurMapID);
        // Only y changes: -120 on a fate map, -280 elsewhere, including when the map has no row.
        gift->transform().position.y = row && row->IsFateMap() ? -120.0f : -280.0f;
        if (effect) effect->SetEnabled(true);
        // Fills in the time at once instead of at the next tick. It must follow Show(gift),
        // because the update returns while the button is inactive.
        UpdateLvGiftTime();
    } else if (effect) {
        effect->SetEnabled(false);
    }
    // The alternate skin only hides here: showing the buttons again would
    // undo the random adventure's hiding above.
    if (CommonDefine::ComCore()) SwitchSkin(true);
}

void MainProbeLogic::UpDateTime() { UpdateLvGiftTime(); }

void MainProbeLogic::UpdateLvGiftTime() {
    // The button's state is tested, not the label's, so a label hidden for an empty time can come
    // back later.
    if (!m_MainProbeUI || !IsShow() || !IsActive(m_MainProbeUI->Get("Button_LevelReward"))) return;
    const auto label = m_MainProbeUI->Get("Label_LvGiftName");
    if (!label) return;
    const std::string strTime = LevelRewardData::GetInstance().GetLevelRewardTime();
    SetText(label, strTime);
    // An empty time text hides the label rather than leaving a blank one.
    label->SetActive(!strTime.empty());
}

// Writes the first-time reward and the repeatable rewards, each coloured by whether it has been
// reached.
void MainProbeLogic::RefreshFullExplore(const CWorldMapCfgPair* pRow, bool bCanShow) {
    // Returns before touching either label, so under ComCore they keep their present state.
    if (!pRow || CommonDefine::ComCore()) return;
    const auto record = Record(GameLogicManager::GetInstance().m_nCurMapID);
    if (!record) return;
    const int32_t nExplore = static_cast<int32_t>(record->GetExplore());
    const auto first = m_MainProbeUI->Get("Labeel_FirstFull");
    const auto full = m_MainProbeUI->Get("Labeel_Full");
    Show(first, bCanShow && pRow->m_cFirstFullExplore.nItemID > 0);
    Show(full, bCanShow && !pRow->m_lstFullExplore.empty());
    const CColor_Configure& colours = CColor_Configure::Instance();
    const std::string strMet = colours.getColorString(CC_Meet_Color);
    const std::string strGrey = colours.getColorString(CC_TEXT_GRAYCOLOR);
    // The first reward counts as met once its flag is set, even if the share reads lower; the
    // other line goes by the share alone. With the flag set and a share of 60, the first line has
    // the met colour and the second is grey.
    const std::string strFirstColour = record->m_bDoneFirstFullExplore || nExplore > 99 ? strMet : strGrey;
    const std::string strFullColour = nExplore > 99 ? strMet : strGrey;
    if (bCanShow && pRow->m_cFirstFullExplore.nItemID > 0)
        if (const CItemPair* item = ItemRow(pRow->m_cFirstFullExplore.nItemID)) {
            // The colour code leads the string so that it tints all that follows. An item called A
            // with a count of 3 ends up as "A+3".
            std::string strText =
                strFirstColour + Text(eEnumType_FistFullExplore) + Reward(*item, pRow->m_cFirstFullExplore.nCnt);
            // The done mark follows the flag, not the share, so a share of 100 alone doesn't add
            // it.
            if (record->m_bDoneFirstFullExplore) strText += Text(eEnumType_Done);
            SetText(first, strText);
        }
    if (pRow->m_lstFullExplore.empty() || !bCanShow) {
        Show(full, false);
        return;
    }
    std::string strText = Text(eEnumType_FullExplore);
    const size_t nCount = pRow->m_lstFullExplore.size();
    for (size_t i = 0; i < nCount; ++i) {
        const FullExplore& entry = pRow->m_lstFullExplore[i];
        // Entries with an id or count below 1, or whose item has no row, are left out of the text.
        const CItemPair* item = entry.nItemID > 0 && entry.nCnt > 0 ? ItemRow(entry.nItemID) : nullptr;
        if (!item) continue;
        strText += Reward(*item, entry.nCnt);
        // The separator follows every kept entry but the list's last one,
        // even when that last one is left out.
        if (i + 1 != nCount) strText += "、";
    }
    // The colour and the done mark come from different sources, share and flag, and so can
    // disagree for a while.
    SetText(full, strFullColour + strText + (record->m_bDoneFullExplore ? Text(eEnumType_Done) : std::string()));
}

// Marks a map as fully explored and queues its reward tips. The share isn't tested here, so the
// caller must make sure the map is complete. A second call queues nothing new, since both flags
// are then set.
void MainProbeLogic::CheckFullExplore(int32_t nMapID) {
    const CWorldMapCfgPair* row = MapRow(nMapID);
    const auto record = Record(nMapID);
    if (!row || !record) return;
    if (!record->m_bDoneFirstFullExplore) {
        // Set even when there is no reward to announce, so the map isn't considered again.
        record->m_bDoneFirstFullExplore = true;
        if (row->m_cFirstFullExplore.nItemID > 0)
            if (const CItemPair* item = ItemRow(row->m_cFirstFullExplore.nItemID))
                m_lstWaitStringTips.push_back(Text(eEnumType_FistFullExplore) +
                                              Reward(*item, row->m_cFirstFullExplore.nCnt));
    }
    if (!record->m_bDoneFullExplore) {
        record->m_bDoneFullExplore = true;
        // One tip per valid entry, unlike the label, which joins them into one line.
        for (const FullExplore& entry : row->m_lstFullExplore) {
            const CItemPair* item = entry.nItemID > 0 && entry.nCnt > 0 ? ItemRow(entry.nItemID) : nullptr;
            if (item) m_lstWaitStringTips.push_back(Text(eEnumType_FullExplore) + Reward(*item, entry.nCnt));
        }
    }
    // While the screen is hidden the tips stay queued until a later ShowFullExploreTips call.
    if (IsShow()) ShowFullExploreTips();
}

void MainProbeLogic::ShowFullExploreTips() {
    for (const std::string& tip : m_lstWaitStringTips) MessageTipsLogic::ShowTips(tip);
    // Emptied after showing, or the next call would repeat the same tips.
    m_lstWaitStringTips.clear();
}

// Picks the first row in table order that is unused and whose condition holds, so the order of
// rows is their priority. The pointer belongs to the table and must not be deleted.
const CMapTipsPair* MainProbeLogic::GetShowMapTips() const {
    const int32_t nQuest = CommonXML::Instance().m_nQuestMapTips;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // One quest switches the whole feature: an id below 1 turns tips off, and finishing the quest
    // ends them.
    if (nQuest < 1 || quests.IsDone(nQuest, eQT_quest)) return nullptr;
    const CMapTipsTable* tips = CMapTipsTable::Instance();
    if (!tips) return nullptr;
    const CMainRole* role = GameMain::MainRole();
    const auto hero = role ? role->GetMainHero() : nullptr;
    for (const auto& row : tips->GetList()) {
        // A row with a count of 1 or more has been used and gives way to the next.
        if (quests.GetQuestCount(row->m_nID, eQT_MapTips) >= 1) continue;
        switch (CMapTipsTable::GetActiveType(row->m_strActiveType)) {
            case eMapTips_ActiveTypeScope::eActiveType_DoneMap:
                // For this type m_nLevel holds a map id, not a level.
                if (const auto record = Record(row->m_nLevel); record && record->m_bDoneFirstFullExplore)
                    return row.get();
                break;
            case eMapTips_ActiveTypeScope::eActiveType_Level:
                // The level itself qualifies: a row asking for 10 matches a hero at 10.
                if (hero && hero->GetLevel() >= row->m_nLevel) return row.get();
                break;
            default: break;
        }
    }
    return nullptr;
}

// Does nothing while hidden, so a change made meanwhile appears when SetVisible next refreshes the
// screen.
void MainProbeLogic::UpdateMapTips() {
    if (!m_MainProbeUI || !IsShow()) return;
    const CMapTipsPair* row = GetShowMapTips();
    Show(m_MainProbeUI->Get("MapTipsInfo"), row != nullptr);
    if (!row) return;
    const auto desc = m_MainProbeUI->Get("Label_MapTips");
    Show(desc, true);
    SetText(desc, row->m_strDesc);
    SetSprite(m_MainProbeUI->Get("Sprite_NpcHead"), row->m_strNpcIcon);
    SetText(m_MainProbeUI->Get("Label_NpcName"), row->m_strNpcName);
}

// Plays the map-entry banner once per permission held in MainProbeData. If the label is missing,
// it returns early and the permission is kept for a later showing.
void MainProbeLogic::ShowMapTips() {
    const auto label = m_MainProbeUI ? m_MainProbeUI->Get("Label_EnterMapInfo") : nullptr;
    MainProbeData& data = MainProbeData::GetInstance();
    if (!label || !data.IsCanShowTips()) return;
    // Given up before the text is built, so a map without a row or with an empty text uses it up
    // too.
    data.IsCanShowTips(false);
    const CWorldMapCfgPair* row = MapRow(GameLogicManager::GetInstance().m_nCurMapID);
    const std::string strText = row ? FormatComposite(Text(eEnumType_EnterMapTipsInfo), {row->m_strMapName}) : "";
    if (strText.empty()) return;
    SetText(label, strText);
    label->SetActive(true);
    if (auto* tween = label->GetComponent<platform::TweenAlpha>()) {
        // Rewound first; a tween that had already finished would otherwise stay at its end and the
        // banner would not fade again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Opens a map's first story dialog, at most once per record although SetVisible calls this at each
// showing. Maps with a task id of 0 or less have none.
void MainProbeLogic::FirstEnterDialog() {
    const CWorldMapCfgPair* row = MapRow(GameLogicManager::GetInstance().m_nCurMapID);
    if (!row || row->m_nFirstTaskID <= 0) return;
    const auto record = Record(row->m_nMapId);
    if (!record || record->m_bDoneFirstTask) return;
    // Set before the dialog opens, so a refresh caused by the dialog can't start it twice.
    record->m_bDoneFirstTask = true;
    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->ShowMapPlot(row->m_nFirstTaskID, nullptr);
}

void MainProbeLogic::ChangeAlert() {
    if (!GameMain::MainRole() || !m_MainProbeUI) return;
    GameMainHomeLogic* home = Window<GameMainHomeLogic>();
    // Without the home window this part of the alert counts as false, and the other conditions
    // still apply.
    const bool bGenius = home && home->GetHeroGenius();
    const HeroData& heroes = HeroData::GetInstance();
    // Either a hero or a skill that can be worked on lights the alert; the result is also kept in
    // the member.
    m_bShowHero = heroes.IsHaveOpeHero(bGenius) || heroes.IsHaveOpeSkill();
    UICommon::ShowAlert(m_MainProbeUI->Get("Button_Hero").get(), m_bShowHero);
}

void MainProbeLogic::SwitchSkin(bool bChange) {
    if (!m_MainProbeUI) return;
    // Button_Return isn't in this list, so it stays as RefreshBtn left it and the way out remains
    // available.
    for (const char* button : {"Button_Pack", "Button_ZhenRong", "Button_Hero"})
        Show(m_MainProbeUI->Get(button), !bChange);
}

// Hides this screen together with the windows that accompany it; the big minimap stays if the
// caller passes false.
void MainProbeLogic::CloseAllMainProbe(bool bCloseBigMap) {
    SetVisible(false);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (bCloseBigMap) hub.SetUIVisable(eAllUIs::eUI_BigMinimap, false);
    hub.SetUIVisable(eAllUIs::eUI_CommonMoney, false);
}

// ---- the buttons that leave the screen ----

void MainProbeLogic::Button_MainHeadOnButtonClick(platform::GameObject& obj) {
    // Cleared before the shared handler runs, because that handler opens the hero window.
    HeroData::GetInstance().m_lSelOnlyID = 0;
    Button_HeroOnButtonClick(obj);
}

void MainProbeLogic::Button_HeroOnButtonClick(platform::GameObject&) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Tested before anything closes; otherwise the player could lose this screen with no window to
    // replace it.
    if (!hub.m_pAllUIDefines) return;
    // The hero window opens on its base page, its portrait facing front.
    HeroData& heroes = HeroData::GetInstance();
    // Must be set before ChangeTo, so that the window finds the page choice when it opens.
    heroes.m_eCurShowHeroDetalState = eShowType_BaseProperty;
    hub.m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_Hero);
    CloseAllMainProbe(true);
    heroes.ResetPhotoModelAngle();
    // The detail view left open on another hero or tab starts over.
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->Button_CloseOnButtonClick();
}

// Opens the hero window on its skill page without closing this screen, unlike Button_Hero. The
// page is chosen before the window is shown.
void MainProbeLogic::Button_SkillOnButtonClick(platform::GameObject&) {
    HeroData::GetInstance().m_eCurShowHeroDetalState = eShowType_Skill;
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_Hero, true);
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->Button_CloseOnButtonClick();
}

void MainProbeLogic::Button_PackOnButtonClick(platform::GameObject&) {
    LogicCommon::Instance().Info("shangdian");
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (!hub.m_pAllUIDefines) return;
    // Here this screen closes before the change of window, the reverse of the order used for the
    // hero window.
    CloseAllMainProbe(true);
    hub.m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_Store);
}

// Closes the screen and its companions first, then hands over eType_FromProbe as the place the
// line-up was opened from.
void MainProbeLogic::Button_ZhenRongOnButtonClick(platform::GameObject&) {
    CloseAllMainProbe(true);
    HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromProbe);
}

void MainProbeLogic::Button_MailOnButtonClick(platform::GameObject&) {
    // Before a role exists the click is ignored.
    if (const CMainRole* role = GameMain::MainRole()) role->ClickGMail();
}

void MainProbeLogic::Button_LevelRewardOnButtonClick(platform::GameObject&) { LevelRewardLogic::ShowLevelReward(true); }

void MainProbeLogic::Btn_buffLiLianOnButtonClick(platform::GameObject&) {
    // The panel belongs to the main window, so without that window the click has no effect.
    if (GameMainLogic* main = Window<GameMainLogic>()) main->ShowLiLianScaleInfo();
}

// Only opens the panel; this click alone doesn't leave the map.
void MainProbeLogic::Button_ReturnOnButtonClick(platform::GameObject&) { SetReturnCityInfoVisable(true); }

void MainProbeLogic::Button_ReturnCloseOnButtonClick(platform::GameObject&) { SetReturnCityInfoVisable(false); }

}  // namespace tolvane
