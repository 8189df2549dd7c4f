#include "features/exploration/NpcChatDialogLogic.h"

#include <utility>

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "character/TableCommon.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/TaskPoolNet.h"
#include "features/exploration/AskInfoCtrl.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/items/StoreLogic.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "scripted/MapPlotMgr.h"
#include "settings/BaiJiaXingXML.h"
#include "tables/CHeroTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CTaskTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/HeroAnim.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UITypewriterEffect.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {

using exploration::CloneUnder;
using exploration::IsActive;
using exploration::ObjPtr;
using exploration::SetText;
using exploration::Show;

namespace {

const char* const kWindow = "NpcChatDialog";
// Marks used in the task table in place of a real speaker: RereshShowInfo replaces them with the
// player's or the current NPC's name. The NPC mark may also stand in the icon field.
const char* const kRole = "role";
const char* const kNpc = "npc";

// Null means that the line does not exist or that the table is not there. ShowTask treats both as
// the end of the plot.
const CTaskPair* Line(int32_t nTaskID, int32_t nIndex) {
    const CTaskTable* tasks = CTaskTable::Instance();
    return tasks ? tasks->GetTaskPair(nTaskID, nIndex) : nullptr;
}

// May give null, and callers rely on it: RereshShowInfo tries the NPC atlas first and falls back
// to a hero head when none comes back.
std::shared_ptr<platform::UIAtlas> AtlasOf(const std::string& strSprite, eAtlasShowType eType) {
    const ComAtlasLogic* atlases = Window<ComAtlasLogic>();
    return atlases ? atlases->GetItemAtlas(strSprite, eType) : nullptr;
}

void SetAtlasSprite(const ObjPtr& obj, const std::shared_ptr<platform::UIAtlas>& atlas, const std::string& name) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<platform::UISprite>()) {
        sprite->atlas = atlas;
        sprite->spriteName = name;
    }
}

// The interface root exists and is hidden: the dialogue waits for it.
bool GameUIHidden() {
    const auto& ui = GameData::GetInstance().GetGameMainUI();
    return ui && !ui->activeSelf();
}

// Not the opposite of GameUIHidden: without an interface root both are false, so no redraw is
// noted and none is carried out.
bool GameUIShown() {
    const auto& ui = GameData::GetInstance().GetGameMainUI();
    return ui && ui->activeSelf();
}

}  // namespace

// ---- the view ----

NpcChatDialogUI::NpcChatDialogUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

UIWindowLayout NpcChatDialogUI::Layout() {
    using K = UIWidgetKind;
    return {kWindow,
            {
                DeclWidget("NpcChatDialog", K::Object, ""),
                DeclWidget("Sprite_NpcChatDialogBg", K::Button, "NpcChatDialog"),
                DeclWidget("Sprite_NpcPic", K::Sprite, "NpcChatDialog"),
                DeclWidget("NpcChatInfo", K::Object, "NpcChatDialog"),
                DeclWidget("Sprite_NpcNameBg", K::Sprite, "NpcChatInfo"),
                DeclWidget("Label_NpcName", K::Label, "NpcChatInfo"),
                DeclWidget("Label_NpcDialogInfo", K::Label, "NpcChatInfo"),
                DeclWidget("Sprite_PlayerHeadPic", K::Sprite, "NpcChatInfo", false),
                DeclWidget("Sprite_NpcHeadPic", K::Sprite, "NpcChatInfo", false),
                DeclWidget("SelectList", K::Object, "NpcChatDialog", false),
                DeclWidget("ScrollView_Select", K::ScrollView, "SelectList"),
                DeclWidget("Grid_Select", K::Grid, "ScrollView_Select"),
                // The entry buttons' template: its clones get the clicks.
                NoClick(DeclWidget("AskInfo", K::Button, "Grid_Select")),
                DeclWidget("Sprite_BtnBg", K::Sprite, "AskInfo"),
                DeclWidget("Label_Title", K::Label, "AskInfo"),
                DeclWidget("Sprite_Quest", K::Sprite, "AskInfo"),
                DeclWidget("Button_Next", K::Button, "NpcChatDialog"),
            }};
}

// ---- the window ----

void NpcChatDialogLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_NpcChatDialogUI = std::make_unique<NpcChatDialogUI>(*m_RootObj);
    const NpcChatDialogUI& ui = *m_NpcChatDialogUI;
    if (const auto next = ui.Get("Button_Next"))
        RegisterButton(
            *next, [this](platform::GameObject& obj) { Button_NextOnButtonClick(obj); }, *this);
    if (const auto bg = ui.Get("Sprite_NpcChatDialogBg"))
        RegisterButton(
            *bg, [this](platform::GameObject& obj) { Sprite_NpcChatDialogBgOnButtonClick(obj); }, *this);
    // The portrait's laid-out place is the one used for the player. It must be read before the
    // first line is drawn, because RefreshShowPos moves the picture to the origin for other
    // speakers.
    if (const auto pic = ui.Get("Sprite_NpcPic")) m_vecPicRightPos = pic->transform().position;
    if (const auto talk = ui.Get("Label_NpcDialogInfo")) {
        // The label starts empty and without an effect; SetTalk adds a new typewriter for each
        // line that is typed.
        talk->RemoveComponents<UITypewriterEffect>();
        SetText(talk, "");
    }
    // The typewriter's end callback in SetTalk looks for this component on the root, so it has to
    // be there before a line is typed.
    if (!m_RootObj->GetComponent<HeroAnim>()) m_RootObj->AddComponent<HeroAnim>();
}

// A hide request is ignored while bInit is set. Code that really wants to close must clear bInit
// first, as Close and CallTaskLua do.
void NpcChatDialogLogic::SetVisible(bool bShow) {
    if (!bShow) {
        if (!bInit) Logic::SetVisible(false);
        return;
    }
    Logic::SetVisible(true);
    if (CMainRole* role = GameMain::MainRole()) role->SetColliderStopMove(true);
    m_bTalkEnd = false;
    if (StoreLogic* store = Window<StoreLogic>(); store && store->IsShow() && store->GetRootObj())
        store->Button_CloseOnButtonClick(*store->GetRootObj());
    GuideLogic* guide = Window<GuideLogic>();
    if (guide && guide->IsShow() && GuideData::GetInstance().m_bCheckDialog) guide->SetVisible(false);
    // With the interface root hidden, the line is first drawn with its whole text at once.
    // RefreshShow draws it again, typed, when the root is back.
    if (GameUIHidden()) m_bNeedRef = true;
    // A line set while the view was missing is drawn now that it is there.
    if (m_bIsRefShow && m_NpcChatDialogUI) ShowTask(m_nCurTaskID, m_nCurIndex, m_bIsDuBoTask, m_bIsTrickTask);
}

void NpcChatDialogLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (IsShow()) RefreshShow();
}

bool NpcChatDialogLogic::Suppressed() { return CommonDefine::ComCore() || LogicCommon::bAlwaysSkin; }

void NpcChatDialogLogic::ShowQuestTalk(int32_t nTaskID, const CQuestPair* pQuest, CALLBackQuest pCallQuest,
                                       CALLBackOver pCall) {
    m_pCallQuest = std::move(pCallQuest);
    m_pCall = std::move(pCall);
    m_pQuest = pQuest;
    if (Suppressed()) return;
    // Plot lines are counted from 1; ShowTask is called with rising indices until the table has no
    // such line.
    ShowTask(nTaskID, 1, false, false);
}

void NpcChatDialogLogic::ShowMapPlot(int32_t nTaskID, CALLBackOver pCall, bool bIsDuBoTask, bool bIsTrickTask) {
    m_pCall = std::move(pCall);
    if (Suppressed()) return;
    ShowTask(nTaskID, 1, bIsDuBoTask, bIsTrickTask);
}

// An id of zero or less opens nothing. The stored callbacks are not touched here.
void NpcChatDialogLogic::ShowLeaveTask(int32_t nLeaveTaskID) {
    if (nLeaveTaskID > 0) ShowTask(nLeaveTaskID, 1, false, false);
}

// The single step of a plot, used for its first line, each later line and its end. The position
// and flags are stored only when the line exists, so after the last line they still describe that
// line.
void NpcChatDialogLogic::ShowTask(int32_t nTaskID, int32_t nIndex, bool bIsDuBoTask, bool bIsTrickTask) {
    if (!IsShow()) {
        // From here on SetVisible(false) is refused until the plot ends or is closed.
        bInit = true;
        SetVisible(true);
    }
    // Repeated here because SetVisible(true) halts the role only when the window was not yet open;
    // a later line does not pass through it.
    if (CMainRole* role = GameMain::MainRole()) role->SetColliderStopMove(true);
    const CTaskPair* line = Line(nTaskID, nIndex);
    if (line) {
        // Kept for CallTaskLua, which gives the last line shown to the plot's end callback.
        m_pLastTaskPair = line;
        m_nCurTaskID = nTaskID;
        m_nCurIndex = nIndex;
        m_bIsDuBoTask = bIsDuBoTask;
        m_bIsTrickTask = bIsTrickTask;
        // Without a view the line is only remembered: m_bIsRefShow makes the next SetVisible(true)
        // draw it from the stored position and flags.
        if (m_NpcChatDialogUI) RereshShowInfo(*line);
        else m_bIsRefShow = true;
        return;
    }
    // The plot has run out of lines; the gambling flag of the last line
    // decides between its end and the wager.
    if (!m_bIsDuBoTask) {
        CallTaskLua(nTaskID);
        return;
    }
    // The window is hidden before the question appears, and bInit has to go first or the hide
    // would be refused. With an empty text no box is shown.
    bInit = false;
    SetVisible(false);
    const std::string strInfo = MapPlotMgr::GetInstance().GetDuBoNPCShowInfo();
    if (!strInfo.empty())
        MessageBoxLogic::Show(
            common_net::Text(eEnumType_WarmAlarm), strInfo, [this](bool bYes) { DuBoTaskCallBack(bYes); }, eTypeYesNo,
            false, false, true, true);
}

// Calls the base SetVisible directly, so it neither halts the role nor closes the store, and it
// leaves bInit alone. A window opened this way outside a plot can therefore be hidden normally.
void NpcChatDialogLogic::ShowDialog(const std::string& name, const std::string& dialogString) {
    if (!IsShow()) Logic::SetVisible(true);
    if (!m_NpcChatDialogUI) return;
    SetText(m_NpcChatDialogUI->Get("Label_NpcName"), name);
    SetTalk(dialogString, false);
}

void NpcChatDialogLogic::Close() {
    bInit = false;
    SetVisible(false);
}

// Both answers are passed on to MapPlotMgr; the dialogue itself is already hidden by then.
void NpcChatDialogLogic::DuBoTaskCallBack(bool bPressYes) {
    if (bPressYes) MapPlotMgr::GetInstance().ShowDuBoFinishMapPlotCallBack();
    else MapPlotMgr::GetInstance().ShowDuBoMapPlotCallBack();
}

void NpcChatDialogLogic::CallTaskLua(int32_t nTaskID) {
    (void)nTaskID;
    bInit = false;
    SetVisible(false);
    // Each callback is taken before it runs: it may open the next plot,
    // which stores callbacks of its own.
    if (CALLBackOver call = std::exchange(m_pCall, nullptr)) {
        // The quest is passed along but not cleared, since the quest callback below still has to
        // take it.
        const CTaskPair* last = std::exchange(m_pLastTaskPair, nullptr);
        call(last, m_pQuest);
    }
    if (CALLBackQuest call = std::exchange(m_pCallQuest, nullptr)) {
        const CQuestPair* quest = std::exchange(m_pQuest, nullptr);
        call(quest);
    }
    GuideData& guide = GuideData::GetInstance();
    // A pending check goes before a running guide, and just one of the two is served. The flag is
    // cleared before CheckGuide runs, so one request leads to one check.
    if (guide.m_bNeedCheck) {
        guide.m_bNeedCheck = false;
        guide.CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
    } else if (guide.IsGuiding()) {
        guide.CallTask();
    }
}

// ---- drawing a line ----

void NpcChatDialogLogic::RereshShowInfo(const CTaskPair& line) {
    // The caller must have made sure that the view exists. The waiting mark is dropped first, as
    // this call is the drawing it was waiting for.
    m_bIsRefShow = false;
    const NpcChatDialogUI& ui = *m_NpcChatDialogUI;
    const NpcAskLogic* ask = Window<NpcAskLogic>();
    const CNpcPair* npc = ask ? ask->CurNpc : nullptr;
    const std::string strNpcName = npc ? npc->m_strName : std::string();
    const std::string strNpcIcon = npc ? npc->m_strIcon : std::string();
    const CMainRole* role = GameMain::MainRole();
    const std::string& strSpeaker = line.m_strPlayerName;

    std::string strName = strSpeaker;
    if (strSpeaker == kRole) {
        std::string strRole = role ? role->Name() : std::string();
        // A role without a name, or no role at all, still gets a name to show.
        if (strRole.empty()) strRole = BaiJiaXingXML::GetBornName();
        // The brackets are the label's colour markup and its end: a role called Lin is set as
        // "[E9EDF0]Lin[-]".
        strName = FormatComposite("[E9EDF0]{0}[-]", {strRole});
    } else if (strSpeaker == kNpc) {
        strName = strNpcName;
    }
    SetText(ui.Get("Label_NpcName"), strName);

    const auto pic = ui.Get("Sprite_NpcPic");
    // Hidden until RefreshShowPos decides: it shows the picture again when no head is used. If
    // that method returns early for lack of a hero row, the picture stays hidden.
    Show(pic, false);
    bool bHead = false;
    std::shared_ptr<platform::UIAtlas> atlas;
    if (strSpeaker == kRole) {
        const CHero* hero = role ? role->GetMainHero().get() : nullptr;
        const CHeroTable* heroes = CHeroTable::Instance();
        if (const CHeroPair* row = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr) {
            atlas = AtlasOf(row->m_strSmallIconName, eAtlasShowType::eShowType_HeroHead);
            bHead = atlas != nullptr;
        }
    } else {
        // The icon has its own mark, tested apart from the speaker's, so a line with a written
        // name can still use the current NPC's picture.
        const std::string strIcon = line.m_strPlayerIcon == kNpc ? strNpcIcon : line.m_strPlayerIcon;
        if (const auto npcAtlas = AtlasOf(strIcon, eAtlasShowType::eShowType_NPC)) {
            SetAtlasSprite(pic, npcAtlas, strIcon);
            // The sprite takes the size of the picture it now shows; otherwise it would keep the
            // size of the one before.
            if (auto* sprite = pic ? pic->GetComponent<platform::UISprite>() : nullptr)
                if (const platform::UISpriteData* data = npcAtlas->GetSprite(strIcon)) {
                    sprite->width = data->width;
                    sprite->height = data->height;
                }
            atlas = npcAtlas;
        } else {
            // No full portrait was found, so the same icon name is looked up among the hero heads.
            // bHead then selects the narrower layout with a head beside the text.
            atlas = AtlasOf(strIcon, eAtlasShowType::eShowType_HeroHead);
            bHead = atlas != nullptr;
        }
    }
    RefreshShowPos(strSpeaker, bHead, line, atlas);
    RefreshOperate(line);
    SetTalk(TableCommon::Instance().GetTalk(&line), !m_bNeedRef);
}

// strName arrives as the table's speaker field, not as the name on the label. For the player it is
// replaced by the real name; afterwards only its being empty or not matters.
void NpcChatDialogLogic::RefreshShowPos(std::string strName, bool bHead, const CTaskPair& line,
                                        const std::shared_ptr<platform::UIAtlas>& atlas) {
    const CMainRole* role = GameMain::MainRole();
    const CHero* hero = role ? role->GetMainHero().get() : nullptr;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* heroRow = hero && heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    // Without the main hero's row none of the layout is changed, whoever is speaking.
    if (!heroRow) return;
    const NpcChatDialogUI& ui = *m_NpcChatDialogUI;
    const bool bRole = strName == kRole;
    if (bRole) {
        strName = role->Name();
        if (strName.empty()) strName = heroRow->GetHeroName();
    }
    if (const auto pic = ui.Get("Sprite_NpcPic")) {
        pic->SetActive(!bHead);
        if (!bHead) pic->transform().position = bRole ? m_vecPicRightPos : platform::Vector3{};
    }
    if (const auto name = ui.Get("Label_NpcName")) {
        // The role's name ends at the right, another speaker's starts at the left.
        if (auto* label = name->GetComponent<platform::UILabel>())
            label->pivot = bRole ? platform::UIWidget::Pivot::Right : platform::UIWidget::Pivot::Left;
        name->transform().position.x = bRole ? 431.0f : 38.0f;
    }
    if (const auto talk = ui.Get("Label_NpcDialogInfo")) {
        if (auto* label = talk->GetComponent<platform::UILabel>()) label->width = bHead ? 522 : 640;
        // The player's text starts at -88 with or without a head. Another speaker's starts at 38
        // beside a head and at -79 without one.
        talk->transform().position.x = bRole ? -88.0f : (bHead ? 38.0f : -79.0f);
        // With no speaker name the name plate is hidden and the text moves up to use its place: y
        // is 31 instead of -15.
        talk->transform().position.y = strName.empty() ? 31.0f : -15.0f;
    }
    if (const auto nameBg = ui.Get("Sprite_NpcNameBg")) {
        nameBg->SetActive(!strName.empty());
        if (!strName.empty()) {
            // The negative scale mirrors the one plate picture for the player's side.
            nameBg->transform().localScale.x = bRole ? -1.0f : 1.0f;
            nameBg->transform().position.x = bRole ? -84.0f : 30.0f;
            if (auto* sprite = nameBg->GetComponent<platform::UISprite>()) sprite->width = bHead ? 526 : 646;
        }
    }
    const auto playerHead = ui.Get("Sprite_PlayerHeadPic");
    Show(playerHead, bRole && bHead);
    if (bRole && bHead) SetAtlasSprite(playerHead, atlas, heroRow->m_strSmallIconName);
    const auto npcHead = ui.Get("Sprite_NpcHeadPic");
    Show(npcHead, !bRole && bHead);
    if (!bRole && bHead) {
        const NpcAskLogic* ask = Window<NpcAskLogic>();
        const CNpcPair* npc = ask ? ask->CurNpc : nullptr;
        std::string strIcon = line.m_strPlayerIcon;
        // The NPC mark is resolved again as in RereshShowInfo, so that the sprite name fits the
        // atlas chosen there.
        if (strIcon == kNpc && npc) strIcon = npc->m_strIcon;
        SetAtlasSprite(npcHead, atlas, strIcon);
    }
}

// Fills the choice list from a pool of buttons, quests first and operations after them. Buttons
// are cloned when the pool is too small and hidden when a line needs fewer. With two buttons in
// the pool and three choices, one is cloned; if the next line has one choice, the last two are
// hidden.
void NpcChatDialogLogic::RefreshOperate(const CTaskPair& line) {
    const NpcChatDialogUI& ui = *m_NpcChatDialogUI;
    const auto list = ui.Get("SelectList");
    if (line.m_lstQuest.empty() && line.m_lstOpeID.empty()) {
        Show(list, false);
        // Must be reset here, or a line without choices would still block the tap that leads on.
        m_bNeedOpe = false;
        return;
    }
    Show(list, true);
    const auto grid = ui.Get("Grid_Select");
    const auto templ = ui.Get("AskInfo");
    if (!grid || !templ) return;
    templ->SetActive(false);
    size_t k = 0;
    // Hands out the next pooled button and moves k past it, so right after the call the button is
    // m_lstObj[k - 1].
    auto next = [&]() -> AskInfoCtrl* {
        if (k >= m_lstObj.size()) {
            const auto button = CloneUnder(*templ, *grid);
            button->AddComponent<AskInfoCtrl>().Bind();
            // Registered once, when the button is made; reused buttons keep their handler.
            RegisterButton(
                *button, [this](platform::GameObject& obj) { AskInfoOnButtonClick(obj); }, *this);
            m_lstObj.push_back(button);
        }
        const auto& button = m_lstObj[k++];
        button->SetActive(true);
        return button->GetComponent<AskInfoCtrl>();
    };
    for (const int32_t nQuestID : line.m_lstQuest) {
        AskInfoCtrl* cell = next();
        m_lstObj[k - 1]->name = IntToString(nQuestID);
        if (cell) cell->UpdateData(nQuestID);
    }
    // Operations block Button_NextOnButtonClick through this flag; quests are handled there by
    // looking at the line itself.
    m_bNeedOpe = !line.m_lstOpeID.empty();
    for (const int32_t nOpeID : line.m_lstOpeID) {
        AskInfoCtrl* cell = next();
        m_lstObj[k - 1]->name = IntToString(nOpeID);
        if (cell) cell->UpdateTaskOpe(nOpeID);
    }
    for (size_t i = k; i < m_lstObj.size(); ++i) m_lstObj[i]->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    UICommon::SetScrollViewInitPos(grid.get(), false);
}

void NpcChatDialogLogic::RefreshShow() {
    if (!GameUIShown() || !m_bNeedRef) return;
    // Cleared before the redraw, because RereshShowInfo types the text only when this flag is off.
    m_bNeedRef = false;
    ShowTask(m_nCurTaskID, m_nCurIndex, m_bIsDuBoTask, false);
}

// ---- the typewriter ----

void NpcChatDialogLogic::SetTalk(const std::string& strText, bool bType) {
    const auto talk = m_NpcChatDialogUI ? m_NpcChatDialogUI->Get("Label_NpcDialogInfo") : nullptr;
    if (!talk) return;
    // The effect of the line before has to go first, since IsTyping would otherwise count it as
    // well.
    talk->RemoveComponents<UITypewriterEffect>();
    SetText(talk, strText);
    // Text that is not typed, or is empty, counts as finished at once.
    if (!bType || strText.empty()) {
        m_bTalkEnd = true;
        return;
    }
    m_bTalkEnd = false;
    auto& typewriter = talk->AddComponent<UITypewriterEffect>();
    // Held weakly, so the callback neither keeps the window's root alive nor uses it after it is
    // gone.
    std::weak_ptr<platform::GameObject> root = m_RootObj;
    typewriter.RegisterTypewriterEnd([root] {
        if (const auto obj = root.lock())
            if (HeroAnim* relay = obj->GetComponent<HeroAnim>()) relay->OnWriterEnd();
    });
    // Called last, when the text and the end callback are both in place.
    typewriter.Awake();
}

bool NpcChatDialogLogic::IsTyping() const {
    const auto talk = m_NpcChatDialogUI ? m_NpcChatDialogUI->Get("Label_NpcDialogInfo") : nullptr;
    bool bTyping = false;
    if (talk) talk->ForEachComponent<UITypewriterEffect>([&bTyping](UITypewriterEffect& t) { bTyping |= !t.ended(); });
    return bTyping;
}

void NpcChatDialogLogic::CompleteTalk() {
    const auto talk = m_NpcChatDialogUI ? m_NpcChatDialogUI->Get("Label_NpcDialogInfo") : nullptr;
    if (!talk) return;
    talk->ForEachComponent<UITypewriterEffect>([](UITypewriterEffect& t) {
        if (!t.ended()) t.EndTypewriterEffect();
    });
}

bool NpcChatDialogLogic::SelectListShown() const {
    return m_NpcChatDialogUI && IsActive(m_NpcChatDialogUI->Get("SelectList"));
}

// ---- taps ----

void NpcChatDialogLogic::Button_NextOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    // A line with operations is left only by choosing one, and taps are ignored while a quest
    // message is under way.
    if (m_bNeedOpe || GameQuestMgr::GetInstance().IsSendMsg()) return;
    const CTaskPair* line = Line(m_nCurTaskID, m_nCurIndex);
    // A line offering quests is not passed by tapping: the tap completes the typing, and while the
    // list is shown it does nothing more. Without a current line the tap closes the window, and
    // the plot's callbacks are not run.
    if (!line || !line->m_lstQuest.empty()) {
        if (IsTyping()) CompleteTalk();
        if (SelectListShown()) return;
        bInit = false;
        SetVisible(false);
        return;
    }
    if (m_nCurIndex == 2) LogicCommon::Instance().Info("yindao");
    // The first tap on a line being typed shows it whole; the second one moves on. On the last
    // line that second tap asks for an index that does not exist, which ends the plot in ShowTask.
    if (IsTyping()) {
        CompleteTalk();
        return;
    }
    ShowTask(m_nCurTaskID, m_nCurIndex + 1, m_bIsDuBoTask, false);
}

void NpcChatDialogLogic::AskInfoOnButtonClick(platform::GameObject& obj) {
    if (!obj.activeInHierarchy()) return;
    const auto* cell = obj.GetComponent<AskInfoCtrl>();
    if (!cell) return;
    // Copied before ShowTask runs: the next line may reuse this very button and give its cell
    // another id.
    const int32_t nID = cell->OpeID;
    if (cell->IsTaskOpe()) {
        CNpcEventInfo info;
        info.m_nID = nID;
        info.m_eType = eEventType_Operate;
        GameNpcMgr::GetInstance().CheckNpcAsk(info, 0, nullptr);
        m_bNeedOpe = false;
        // Read after the operation: it may have opened another plot.
        ShowTask(m_nCurTaskID, m_nCurIndex + 1, m_bIsDuBoTask, false);
        return;
    }
    // The dialogue moves on before the quest is requested, so the plot's end callbacks may already
    // have run by then. An id without a quest row sends nothing.
    ShowTask(m_nCurTaskID, m_nCurIndex + 1, m_bIsDuBoTask, false);
    const CQuestTable* quests = CQuestTable::Instance();
    if (const CQuestPair* quest = quests ? quests->GetQuestPair(nID) : nullptr)
        TaskPoolNet::GetInstance().ReqAddQuest(quest->m_nID);
}

}  // namespace tolvane
