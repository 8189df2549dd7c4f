/*
 * Shows one NPC's panel and answers clicks on it. The ShowInfo overloads store what to show in the
 * members, then SetVisible(true) redraws from them through Refresh, so the members must be set
 * before the panel opens. The talk is typed out by a typewriter component, and a click on an entry
 * goes to GameNpcMgr. The dice part waits for two events that may come in either order: the end of
 * the roll, through the HeroAnim relay, and the outcome, through SetFinishDuBo. Whichever comes
 * second draws the final faces.
 */
#include "features/exploration/NpcAskLogic.h"

#include <algorithm>

#include "character/LogicCommonNetSend.h"
#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "creatures/CNpc.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "frame/GameMain.h"
#include "platform/Animation.h"
#include "platform/Random.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CStationBuildTables.h"
#include "tables/CTaskTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/HeroAnim.h"
#include "ui/UICommon.h"
#include "ui/UITypewriterEffect.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {

using exploration::CloneUnder;
using exploration::IsActive;
using exploration::ObjPtr;
using exploration::SetSprite;
using exploration::SetText;
using exploration::Show;

namespace {

const char* const kWindow = "NpcAsk";
// Indexed by die, 0 to 2. The names must match the sprites declared under ShanZi in Layout, since
// SetFace looks the widgets up by them.
const char* const kFaces[NpcAskLogic::kDuBoShaiZiCount] = {"Sprite_ShanZi1", "Sprite_ShanZi2", "Sprite_ShanZi3"};
// The background's height with and without the dice area.
constexpr int32_t kBgHeightDice = 464;
constexpr int32_t kBgHeightPlain = 284;

// Null when the table is not loaded as well as when the id has no row, so callers need one check
// for both.
const CNpcOperatePair* OperateRow(int32_t nID) {
    const CNpcOperateTable* table = CNpcOperateTable::Instance();
    return table ? table->GetNpcOperatePair(nID) : nullptr;
}

// The operation type of an entry, or none for an entry that is not an
// operation with a row.
CNpcOperateTable::eNpcOperate_OperateType EntryOperateType(const CNpcEventInfo& info) {
    if (info.m_eType != eEventType_Operate) return CNpcOperateTable::eOperateType_None;
    const CNpcOperatePair* row = OperateRow(info.m_nID);
    return row ? CNpcOperateTable::GetOperateType(NullableText(row->m_strOperateType))
               : CNpcOperateTable::eOperateType_None;
}

void SetHeight(const ObjPtr& obj, int32_t nHeight) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<platform::UISprite>()) sprite->height = nHeight;
}

// While this is true, Button_Next and the entry buttons ignore clicks, so an entry is not handed
// on twice while a quest message is out. The background click does not ask.
bool QuestMsgPending() { return GameQuestMgr::GetInstance().IsSendMsg(); }

}  // namespace

// ---- the view ----

NpcAskUI::NpcAskUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}

// Each entry gives the widget's name, its kind and its parent's name. The code finds widgets by
// these names, so renaming one here means changing the matching Get calls and kFaces too. AskInfo
// is the template that RefreshList clones for the entry buttons.
UIWindowLayout NpcAskUI::Layout() {
    using K = UIWidgetKind;
    return {kWindow,
            {
                DeclWidget("NpcAsk", K::Object, ""),
                DeclWidget("Sprite_NpcAckBg", K::Button, "NpcAsk"),
                DeclWidget("NpcAskInfo", K::Object, "NpcAsk"),
                DeclWidget("Sprite_NpcHeadPic", K::Sprite, "NpcAskInfo"),
                DeclWidget("Sprite_NpcHeadQuality", K::Sprite, "NpcAskInfo"),
                DeclWidget("Label_NpcName", K::Label, "NpcAskInfo"),
                DeclWidget("Label_NpcDialogInfo", K::Label, "NpcAskInfo"),
                DeclWidget("SectInfo", K::Object, "NpcAsk", false),
                DeclWidget("Label_CurSectCount", K::Label, "SectInfo"),
                DeclWidget("Label_NextSectCount", K::Label, "SectInfo"),
                DeclWidget("DuBoAnim", K::Animated, "NpcAsk"),
                DeclWidget("ShanZi", K::Object, "DuBoAnim"),
                DeclWidget("Sprite_ShanZi1", K::Sprite, "ShanZi"),
                DeclWidget("Sprite_ShanZi2", K::Sprite, "ShanZi"),
                DeclWidget("Sprite_ShanZi3", K::Sprite, "ShanZi"),
                DeclWidget("ShanZiMove", K::Object, "DuBoAnim", false),
                DeclWidget("ScrollView_Ask", K::ScrollView, "NpcAsk"),
                DeclWidget("Grid_Ask", K::Grid, "ScrollView_Ask"),
                DeclWidget("AskInfo", K::Button, "Grid_Ask"),
                DeclWidget("Sprite_BtnBg", K::Sprite, "AskInfo"),
                DeclWidget("Label_Title", K::Label, "AskInfo"),
                DeclWidget("Sprite_Quest", K::Sprite, "AskInfo"),
                DeclWidget("Button_Next", K::Button, "NpcAsk"),
            }};
}

// ---- the window ----

void NpcAskLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_NpcAskUI = std::make_unique<NpcAskUI>(*m_RootObj);
    NpcAskUI& ui = *m_NpcAskUI;
    if (const auto next = ui.Get("Button_Next"))
        RegisterButton(
            *next, [this](platform::GameObject& obj) { Button_NextOnButtonClick(obj); }, *this);
    if (const auto templ = ui.Get("AskInfo"))
        RegisterButton(
            *templ, [this](platform::GameObject& obj) { AskInfoOnButtonClick(obj); }, *this);
    if (const auto bg = ui.Get("Sprite_NpcAckBg"))
        RegisterButton(
            *bg, [this](platform::GameObject& obj) { Sprite_NpcAckBgOnButtonClick(obj); }, *this);
    // The label and m_strTalk are emptied together because SetTalk compares new text with
    // m_strTalk. If only the label were cleared, the same talk would count as already shown and
    // the label would stay blank.
    SetText(ui.Get("Label_NpcDialogInfo"), "");
    m_strTalk.clear();
    if (!m_RootObj->GetComponent<HeroAnim>()) m_RootObj->AddComponent<HeroAnim>();
    if (const auto dice = ui.Get("DuBoAnim")) {
        m_pHeroAnim = dice->GetComponent<HeroAnim>();
        if (!m_pHeroAnim) m_pHeroAnim = &dice->AddComponent<HeroAnim>();
        if (auto* anim = dice->GetComponent<platform::Animation>()) anim->enabled = true;
        if (auto* play = dice->GetComponent<platform::UIPlayAnimation>()) {
            // An earlier hook of this name is removed first, so running InitLogic again on the
            // same object leaves one hook and the end of a roll is reported once.
            std::erase_if(play->onFinished, [](const auto& hook) { return hook.first == "OnDuBoAnim_End"; });
            // The relay is a component of the dice object, which holds the
            // hook: both go together.
            HeroAnim* relay = m_pHeroAnim;
            play->onFinished.emplace_back("OnDuBoAnim_End", [relay] { relay->OnDuBoAnim_End(); });
        }
        // The dice stay hidden until RefreshList meets a bet among the entries, or TestDuBoAnim
        // shows them.
        dice->SetActive(false);
    }
}

void NpcAskLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    m_bTalkEnd = false;
    if (CMainRole* role = GameMain::MainRole()) role->SetColliderStopMove(true);
    // Refresh comes before ClearDuBo, and neither runs on hiding. Each opening, even of a panel
    // already on screen, therefore redraws it and drops a dice outcome still waiting to be drawn.
    Refresh();
    ClearDuBo();
    GuideLogic* guide = Window<GuideLogic>();
    if (guide && guide->IsShow() && GuideData::GetInstance().m_bCheckDialog) guide->SetVisible(false);
}

void NpcAskLogic::ShowInfo(int32_t nNpcID, const std::shared_ptr<CNpc>& pSelNpc) {
    m_pSelNpc = pSelNpc;
    const CNpcTable* npcs = CNpcTable::Instance();
    CurNpc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    m_nNeedSliver = 0;
    m_bSliver = false;
    m_bShowSectsPoint = false;
    m_lstEvent.clear();
    // NPCs hand out no event list of their own: the lookup answers none, so
    // this way of opening shows the panel only once such a list exists.
    (void)TableCommon::GetNpcQuest(nNpcID);
    if (!m_lstEvent.empty()) SetVisible(true);
}

// The row itself is not read: the cost and the talk come in as separate arguments. The entry list
// is emptied, so this panel shows no entry buttons and a background click can close it once the
// talk is typed. SetVisible comes last because it draws from the fields set above it.
void NpcAskLogic::ShowInfo(const CNpcOperatePair* pair, int32_t nNpcID, int32_t nDefineTaskID, int32_t nValue,
                           bool bIsSliver, bool bShowSectsPoint) {
    (void)pair;
    const CNpcTable* npcs = CNpcTable::Instance();
    CurNpc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
    m_nDefineTaskID = nDefineTaskID;
    m_nNeedSliver = nValue;
    m_bSliver = bIsSliver;
    m_bShowSectsPoint = bShowSectsPoint;
    m_lstEvent.clear();
    SetVisible(true);
}

// The building's NPC stands in for a clicked one, so m_pSelNpc is cleared by the null passed on.
// An unknown building leaves m_pBuildPair null and the panel as it was.
void NpcAskLogic::ShowBuildInfo(int32_t nBuildID) {
    const CBuildTable* builds = CBuildTable::Instance();
    m_pBuildPair = builds ? builds->GetBuildPair(nBuildID) : nullptr;
    if (m_pBuildPair) ShowInfo(m_pBuildPair->m_nBingNpcID, nullptr);
}

// Removes nothing and reports nothing back; it just warns. If a row needs 3 of one item and 5 of
// another and the bags hold 2 and 1, the loop stops at the first and one tip appears, not two.
void NpcAskLogic::TrySlider(const CNpcOperatePair* pPair) {
    if (!pPair || pPair->m_dicRemoveItem.Count() == 0) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    for (const auto& need : pPair->m_dicRemoveItem) {
        // Item ids of the bags are 16 bits wide.
        if (role->GetItemCount(need.Key & 0xFFFF) < need.Value) {
            common_net::ShowTip(pPair->m_strNeedWarning);
            return;
        }
    }
}

std::shared_ptr<platform::GameObject> NpcAskLogic::GetNpcOperationObj(int32_t nNpcOpeID) const {
    for (const auto& obj : m_lstObj) {
        const auto* cell = obj ? obj->GetComponent<AskInfoCtrl>() : nullptr;
        if (cell && cell->GetNpcEventID() == nNpcOpeID) return obj;
    }
    return nullptr;
}

void NpcAskLogic::Refresh() {
    if (!m_NpcAskUI) return;
    RefreshNpc();
    RefreshList();
}

void NpcAskLogic::RefreshNpc() {
    if (!CurNpc) return;
    const NpcAskUI& ui = *m_NpcAskUI;
    const CNpcPair& npc = *CurNpc;
    std::shared_ptr<platform::UIAtlas> atlas;
    // Without an atlas for the icon the panel switches to its headless form: head and quality
    // frame hidden, the talk label wider (666 instead of 435) and the info block moved slightly
    // left.
    if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
        atlas = atlases->GetItemAtlas(npc.m_strIcon, eAtlasShowType::eShowType_HeroHead);
    const bool bHead = atlas != nullptr;
    if (const auto head = ui.Get("Sprite_NpcHeadPic")) {
        if (auto* sprite = head->GetComponent<platform::UISprite>(); sprite && bHead) {
            sprite->atlas = atlas;
            sprite->spriteName = npc.m_strIcon;
        }
        head->SetActive(bHead);
    }
    Show(ui.Get("Sprite_NpcHeadQuality"), bHead);
    SetText(ui.Get("Label_NpcName"), npc.m_strName);

    // A talk id given by ShowInfo goes before the NPC's own. Once its line is found the id is
    // reset to 0, so it serves a single redraw and the next Refresh falls back to the NPC's
    // default talk. An id without a row is kept.
    if (m_nDefineTaskID < 1) m_nDefineTaskID = npc.m_nDefineTaskID;
    std::string strTalk;
    const CTaskTable* tasks = CTaskTable::Instance();
    if (const CTaskPair* line = tasks ? tasks->GetTaskPair(m_nDefineTaskID, 1) : nullptr) {
        strTalk = TableCommon::Instance().GetTalk(line);
        m_nDefineTaskID = 0;
    }
    // The cost is added to the talk before SetTalk, so it is typed as part of the same text, and a
    // changed cost makes the typing start over. A cost of 0 or less adds nothing.
    if (m_nNeedSliver > 0)
        strTalk += FormatComposite(common_net::Text(m_bSliver ? eEnumType_FightNeedSliver : eEnumType_FightNeedMoney),
                                   {m_nNeedSliver});

    const auto talk = ui.Get("Label_NpcDialogInfo");
    if (talk) {
        if (auto* label = talk->GetComponent<platform::UILabel>()) label->width = bHead ? 435 : 666;
        // An NPC without a name leaves its label empty, so the talk moves up from 125 to 140.
        talk->transform().position.y = npc.m_strName.empty() ? 140.0f : 125.0f;
    }
    if (const auto info = ui.Get("NpcAskInfo")) info->transform().position.x = bHead ? -291.0f : -314.0f;
    SetTalk(strTalk);

    if (const auto sect = ui.Get("SectInfo")) sect->SetActive(m_bShowSectsPoint);
    const CMainRole* role = GameMain::MainRole();
    const int32_t nPoints = role && role->GetMainHero() ? role->GetSumPoints() : 0;
    const auto cur = ui.Get("Label_CurSectCount");
    SetText(cur, IntToString(nPoints));
    Show(cur, nPoints >= 0);
    const auto next = ui.Get("Label_NextSectCount");
    SetText(next, "0");
    Show(next, false);
}

void NpcAskLogic::SetTalk(const std::string& strText) {
    const auto talk = m_NpcAskUI ? m_NpcAskUI->Get("Label_NpcDialogInfo") : nullptr;
    if (!talk || strText == m_strTalk) return;
    m_strTalk = strText;
    // The previous typewriter goes before the new text is set; otherwise two of them could write
    // to one label and the old one could report its end for the new talk.
    talk->RemoveComponents<UITypewriterEffect>();
    if (auto* label = talk->GetComponent<platform::UILabel>()) label->text = strText;
    if (strText.empty()) {
        m_bTalkEnd = true;
        return;
    }
    m_bTalkEnd = false;
    auto& typewriter = talk->AddComponent<UITypewriterEffect>();
    // The callback holds the root weakly, so the typewriter does not keep the panel alive, and an
    // end that arrives after the root is gone does nothing. It is registered before Awake so that
    // the end cannot come unheard.
    std::weak_ptr<platform::GameObject> root = m_RootObj;
    typewriter.RegisterTypewriterEnd([root] {
        if (const auto obj = root.lock())
            if (HeroAnim* relay = obj->GetComponent<HeroAnim>()) relay->OnNpcAsk_End();
    });
    typewriter.Awake();
}

// Ends each typewriter still running on the label. The result tells the background click whether
// it was used up by finishing the text.
bool NpcAskLogic::CompleteTalk() {
    const auto talk = m_NpcAskUI ? m_NpcAskUI->Get("Label_NpcDialogInfo") : nullptr;
    bool bTyping = false;
    if (talk)
        talk->ForEachComponent<UITypewriterEffect>([&bTyping](UITypewriterEffect& t) {
            if (!t.ended()) {
                bTyping = true;
                t.EndTypewriterEffect();
            }
        });
    return bTyping;
}

// Buttons are pooled in m_lstObj, where index i belongs to entry i. The pool grows when there are
// more entries than buttons and never shrinks: going from five entries to two reuses the first two
// buttons and hides the other three.
void NpcAskLogic::RefreshList() {
    const NpcAskUI& ui = *m_NpcAskUI;
    const auto grid = ui.Get("Grid_Ask");
    const auto templ = ui.Get("AskInfo");
    if (!grid || !templ) return;
    templ->SetActive(false);
    bool bDice = false;
    bool bNext = true;
    for (size_t i = 0; i < m_lstEvent.size(); ++i) {
        const CNpcEventInfo& info = m_lstEvent[i];
        if (i >= m_lstObj.size()) {
            const auto button = CloneUnder(*templ, *grid);
            auto& cell = button->AddComponent<AskInfoCtrl>();
            cell.Bind();
            RegisterButton(
                *button, [this](platform::GameObject& obj) { AskInfoOnButtonClick(obj); }, *this);
            m_lstObj.push_back(button);
        }
        const auto& button = m_lstObj[i];
        button->SetActive(true);
        // The object is named after the entry's id, so a button can be found by that id in the
        // widget tree.
        button->name = IntToString(info.m_nID);
        if (auto* cell = button->GetComponent<AskInfoCtrl>()) cell->UpdateData(&info);
        // Entries after the first dice operation are not looked at: an
        // added item before it keeps the player from leaving with "Next".
        if (bDice) continue;
        const auto eType = EntryOperateType(info);
        if (eType == CNpcOperateTable::eOperateType_DuBoBig || eType == CNpcOperateTable::eOperateType_DuBoSmall)
            bDice = true;
        else if (eType == CNpcOperateTable::eOperateType_AddItem) bNext = false;
    }
    for (size_t i = m_lstEvent.size(); i < m_lstObj.size(); ++i) m_lstObj[i]->SetActive(false);
    // The grid is laid out after the surplus buttons are hidden, and the scroll view is reset
    // after that, so both work on the final set of buttons.
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    UICommon::SetScrollViewInitPos(grid.get(), false);
    // Also run without a bet, since it hides the dice left from an earlier list and shrinks the
    // background again. With entries "add item, bet" the dice show and Next is disabled; with
    // "bet, add item" the dice show and Next stays enabled.
    ShowDuBoAnim(bDice);
    if (const auto next = ui.Get("Button_Next"))
        if (auto* button = next->GetComponent<platform::UIButton>()) button->isEnabled = bNext;
}

void NpcAskLogic::Sprite_NpcAckBgOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    // The first click while text is typing just completes it; closing takes another click. With
    // entry buttons on screen the background never closes the panel. RefreshList fills the pool
    // from the front, so the first button alone tells whether the list is shown.
    if (CompleteTalk()) return;
    const bool bListShown = !m_lstObj.empty() && m_lstObj.front()->activeSelf();
    if (!bListShown) SetVisible(false);
}

void NpcAskLogic::Button_NextOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    if (QuestMsgPending()) return;
    SetVisible(false);
}

void NpcAskLogic::AskInfoOnButtonClick(platform::GameObject& obj) {
    if (!obj.activeInHierarchy() || QuestMsgPending()) return;
    const auto* cell = obj.GetComponent<AskInfoCtrl>();
    const CNpcEventInfo* info = cell ? cell->GetNpcEvent() : nullptr;
    if (!info) return;
    // Taken as a copy because hiding the panel or the manager's handling may change m_lstEvent,
    // while the entry is still needed for the last call.
    const CNpcEventInfo entry = *info;
    const auto dice = m_NpcAskUI ? m_NpcAskUI->Get("DuBoAnim") : nullptr;
    // With dice on screen the panel stays open, because the roll is drawn in it. The exception is
    // a bet the role cannot pay: needing 500 silver and having 320, the panel closes, the tip ends
    // in X180 and nothing reaches the manager. Without a role the silver counts as 0.
    if (IsActive(dice)) {
        const CNpcOperatePair* row =
            entry.m_eType == eEventType_Operate && entry.m_nID > 0 ? OperateRow(entry.m_nID) : nullptr;
        const CMainRole* role = GameMain::MainRole();
        const int32_t nHave = role ? role->GetSliver() : 0;
        if (row && row->m_nNeedSliver > 0 && nHave < row->m_nNeedSliver) {
            SetVisible(false);
            common_net::ShowTip(
                FormatComposite("{0}X{1}", {common_net::Text(eEnumType_notsliver), row->m_nNeedSliver - nHave}));
            return;
        }
    } else {
        // Hidden before the manager is called, so a panel that the manager opens in response is
        // not closed again by this click.
        SetVisible(false);
    }
    GameNpcMgr::GetInstance().CheckNpcAsk(entry, CurNpc ? CurNpc->m_nID : 0, m_pSelNpc.lock());
}

// ---- the dice ----

void NpcAskLogic::SetFace(int32_t nIndex, int32_t nFace) {
    // nIndex must be 0 to 2, as it is not checked here. Face 6 gives the sprite name "1-6".
    if (m_NpcAskUI) SetSprite(m_NpcAskUI->Get(kFaces[nIndex]), "1-" + IntToString(nFace));
}

void NpcAskLogic::ShowStillDice(bool bStill) {
    if (!m_NpcAskUI) return;
    Show(m_NpcAskUI->Get("ShanZi"), bStill);
    Show(m_NpcAskUI->Get("ShanZiMove"), !bStill);
}

void NpcAskLogic::ShowDuBoAnim(bool bShow) {
    if (!m_NpcAskUI) return;
    Show(m_NpcAskUI->Get("DuBoAnim"), bShow);
    SetHeight(m_NpcAskUI->Get("Sprite_NpcAckBg"), bShow ? kBgHeightDice : kBgHeightPlain);
    // Showing the dice puts them back to sixes at rest, so faces from an earlier bet do not
    // linger. Hiding leaves them alone.
    if (bShow) InitDuBoNum();
}

void NpcAskLogic::InitDuBoNum() {
    for (int32_t i = 0; i < kDuBoShaiZiCount; ++i) SetFace(i, 6);
    ShowStillDice(true);
}

void NpcAskLogic::ShowHeroAnim() {
    const auto dice = m_NpcAskUI ? m_NpcAskUI->Get("DuBoAnim") : nullptr;
    if (!m_pHeroAnim || !dice) return;
    // A new roll waits for its own outcome.
    ClearDuBo();
    if (auto* anim = dice->GetComponent<platform::Animation>()) anim->enabled = true;
    if (auto* play = dice->GetComponent<platform::UIPlayAnimation>())
        play->Play(platform::UIPlayAnimation::Direction::Forward);
}

void NpcAskLogic::DuBoAnimCallBack() {
    m_bIsFinishAnim = true;
    // If the outcome came during the roll, it was stored and is drawn now. If not, the set flag
    // lets SetFinishDuBo draw it on arrival.
    if (NpcAskNet::GetInstance().IsFinishDuBo()) SetFinishDuBo(m_bDuBoSucc, m_bDuBoBig);
}

void NpcAskLogic::SetFinishDuBo(bool bSucc, bool bBig) {
    NpcAskNet::GetInstance().IsFinishDuBo(true);
    m_bDuBoSucc = bSucc;
    m_bDuBoBig = bBig;
    if (m_bIsFinishAnim) PlayFinishDuBoAnim(bSucc, bBig);
}

void NpcAskLogic::PlayFinishDuBoAnim(bool bSucc, bool bBig) {
    if (!m_bIsFinishAnim) return;
    if (m_NpcAskUI) SetHeight(m_NpcAskUI->Get("Sprite_NpcAckBg"), kBgHeightDice);
    // Range leaves out its upper bound, so the totals are 10 to 18 or 3 to 9. A bet lost on small
    // has both flags false; they are equal, so a big total is drawn.
    platform::IRandomSource& random = platform::GetRandomSource();
    // Won on big and lost on small are a big total.
    const int32_t nTotal = bSucc == bBig ? random.Range(10, 19) : random.Range(3, 10);
    std::array<int32_t, kDuBoShaiZiCount> faces{6, 6, 6};
    // A total of 18 has one split, the three sixes already in place.
    if (nTotal != 18) {
        // Each face leaves the others a remainder they can still show.
        int32_t r = nTotal;
        // The other two dice can show 2 to 12, which bounds the first. For a total of 17 the first
        // is 5 or 6. If it is 5, 12 remain, the second can only be 6 and the third gets 6. For a
        // total of 3 the bounds leave 1, 1 and 1.
        faces[0] = random.Range(std::max(r - 12, 1), std::min(r - 2, 6) + 1);
        r -= faces[0];
        faces[1] = random.Range(std::max(r - 6, 1), std::min(r - 1, 6) + 1);
        faces[2] = r - faces[1];
    }
    for (int32_t i = 0; i < kDuBoShaiZiCount; ++i) SetFace(i, std::clamp(faces[static_cast<size_t>(i)], 1, 6));
    ShowStillDice(true);
}

// The order matters. SetVisible redraws the list, which hides the dice if no bet is listed, so
// they are shown after it. ShowHeroAnim clears the outcome, so the given one is set last; it is
// then drawn when the roll's end is reported.
void NpcAskLogic::TestDuBoAnim(bool bSucc, bool bBig) {
    ClearDuBo();
    SetVisible(true);
    const auto dice = m_NpcAskUI ? m_NpcAskUI->Get("DuBoAnim") : nullptr;
    Show(dice, true);
    ShowStillDice(false);
    if (dice) ShowHeroAnim();
    SetFinishDuBo(bSucc, bBig);
}

}  // namespace tolvane
