/*
 * Chooses the next tutorial guide for a trigger, walks the player through its steps and records
 * the progress in the role's guide map. CheckGuide picks a guide, ShowNextStepGuide moves the
 * index on, and ShowGuideStep finds the step's widget and hands it to the overlay, or replays the
 * player's click on it and goes on. The current guide row and step index are the shared state; a
 * null row means no guide is running. A quest counter holds the ID of the latest guide, or -1 once
 * the guides are finished.
 */
#include "features/exploration/GuideData.h"

#include <algorithm>
#include <cctype>

#include "battle/HeroBattleLogic.h"
#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/StringHelper.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/MapLevelLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/growth/HeroEquipLogic.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTaskTable.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using Finish = eGuide_FinishTypeScope;
using StepFinish = eGuideStepCfg_FinishTypeScope;

// In the guide map this value marks a finished guide, while 0 and up is the step reached. A guide
// without an entry was never started.
constexpr int32_t kDone = -1;
// Collectables' unique ids lie above their row ids by this much.
constexpr int32_t kCollectOnlyIDBase = 150000;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // UTF-8 bytes above 0x7F are wherever char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// IDs below 1 stand for no step, so callers can pass on whatever GetGuideStep answers and test
// just the pointer.
const CGuideStepCfgPair* StepRow(int32_t nStepID) {
    const CGuideStepCfgTable* steps = CGuideStepCfgTable::Instance();
    return steps && nStepID >= 1 ? steps->GetGuideStepCfgPair(nStepID) : nullptr;
}

int32_t FightingHeroes() { return GameHeroMgr::GetInstance().GetHeroListCount(eHS_Fight); }

// The guide's goal is reached: it counts as done without being shown.
bool FinishHolds(const CGuidePair& guide) {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    const CHero* hero = role->GetMainHero().get();
    // The count is a threshold for most goals, but for the map goal it is the ID of the map.
    const int32_t n = guide.m_nFinishCount;
    switch (CGuideTable::GetFinishType(NullableText(guide.m_strFinishType))) {
        case Finish::eFinishType_UseSkill: return hero && hero->GetWaiGongSelSkillCount() >= n;
        case Finish::eFinishType_Map: {
            const auto info = role->GetMapInfoByID(n);
            // Some exploration is enough. The flag keeps the goal reached even if the current
            // exploration value is back at 0.
            return info && (info->GetExplore() > 0.0f || info->m_bDoneFirstFullExplore);
        }
        case Finish::eFinishType_AddEquip: return hero && hero->GetEquipPartCount() >= n;
        case Finish::eFinishType_SkillLevelUp: {
            const int32_t nMax = hero ? hero->GetSelSkillMaxLevel() : 0;
            // The extra test for 1 keeps a count of 0 from holding while the hero has no levelled
            // skill selected.
            return nMax >= 1 && nMax >= n;
        }
        case Finish::eFinishType_ZhaoMu: return n >= 1 && GameHeroMgr::GetInstance().GetHeroCount() >= n;
        case Finish::eFinishType_LianWu: {
            int32_t nHeld = 0;
            // Five slots are looked at, and one is held if a hero's unique ID is in it. At least
            // one must be held, even when the count is 0.
            for (int32_t i = 0; i < 5; ++i) {
                const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(i);
                if (slot && slot->n64HeroOnlyID >= 1) ++nHeld;
            }
            return nHeld >= 1 && nHeld >= n;
        }
        case Finish::eFinishType_BattleHero: return FightingHeroes() >= n;
        case Finish::eFinishType_MainLevel: return hero && hero->GetLevel() >= n;
        // A goal of an unknown type is never reached here, so such a guide can end only by way of
        // its steps.
        default: return false;
    }
}

// The step is passed at once: by its task list, or by the fighting units.
bool StepSkipped(const CGuideStepCfgPair& step) {
    // A step with tasks has already had its turn in the dialog, so it needs no overlay. Of the two
    // hero types, one is passed with a single fighting unit and the other needs two.
    if (!step.m_lstQuestID.empty()) return true;
    switch (CGuideStepCfgTable::GetFinishType(NullableText(step.m_strFinishType))) {
        case StepFinish::eFinishType_Hero: return FightingHeroes() >= 1;
        case StepFinish::eFinishType_HeroEx: return FightingHeroes() > 1;
        default: return false;
    }
}

// The plot of the task is one that offers operations.
bool IsOpeTask(int32_t nTaskID) {
    const CTaskTable* tasks = CTaskTable::Instance();
    return tasks && tasks->GetOpeTaskPair(nTaskID) != nullptr;
}

void ShowTaskDialog(int32_t nTaskID) {
    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->ShowTask(nTaskID, 1, false, false);
}

}  // namespace

// The pointer leads into the role's own data, so writes through it change the progress directly.
// It is null without a role, and callers treat that as having no progress to read or write.
DictionaryView<int32_t, int32_t>* GuideData::GuideMap() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return nullptr;
    OtherDataInfo* other = role->GetCharInfo().m_otherinfo;
    return other ? &other->m_dicGuide : nullptr;
}

// While the index is still -1, between choosing a guide and its first step, this relies on StepRow
// to turn an ID below 1 into null.
const CGuideStepCfgPair* GuideData::CurStep() const {
    return m_pCurGuildPair ? StepRow(m_pCurGuildPair->GetGuideStep(m_nCurStepIndex)) : nullptr;
}

const CGuideStepCfgPair* GuideData::NextStep() const {
    return m_pCurGuildPair ? StepRow(m_pCurGuildPair->GetGuideStep(m_nCurStepIndex + 1)) : nullptr;
}

std::string GuideData::CtrlName(const CGuideStepCfgPair& step) { return Lower(step.m_strCtrlName); }

// ---- the counter and the map ----

int32_t GuideData::GetGuildQuestID() const {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nGuildQuestID, eQT_quest);
}

void GuideData::SetGuildQuestID(int32_t nGuideID) {
    // An unchanged value sends no request and asks for no save.
    if (GetGuildQuestID() == nGuideID) return;
    LogicCommonNet::Instance().ReqSetQuest(eQT_quest, CommonXML::Instance().m_nGuildQuestID, nGuideID);
    UIUpdate::Instance().m_bNowSave = true;
}

// A counter of 0 means no guide was ever recorded, so leftover entries are dropped. False means
// there is no map at all; having nothing to clear still counts as success.
bool GuideData::CheckCurGuideData() {
    DictionaryView<int32_t, int32_t>* map = GuideMap();
    if (!map) return false;
    if (GetGuildQuestID() == 0) map->Clear();
    return true;
}

int32_t GuideData::GetGuideStepIndex(int32_t nGuideID) const {
    const DictionaryView<int32_t, int32_t>* map = GuideMap();
    const int32_t* value = map ? map->Find(nGuideID) : nullptr;
    // Three answers must be told apart: with the single entry 7 = 2, asking for 7 gives 2, asking
    // for 8 gives -2 for no entry, and asking for -1 gives -1.
    if (value) return *value;
    return map && nGuideID == -1 ? -1 : -2;
}

void GuideData::SetGuideStepIndex(int32_t nGuideID, int32_t nSteps) {
    DictionaryView<int32_t, int32_t>* map = GuideMap();
    // Changes an existing entry and adds none, so a guide must have been entered before its steps
    // can be recorded. SaveGuideStepIndex is the way to write without that condition.
    if (int32_t* value = map ? map->Find(nGuideID) : nullptr) *value = nSteps;
}

void GuideData::SaveGuideStepIndex(int32_t nGuideID, int32_t nSteps) {
    if (DictionaryView<int32_t, int32_t>* map = GuideMap()) map->Set(nGuideID, nSteps);
}

void GuideData::FinishGuideStep(int32_t nGuideID, int32_t nStepIndex) {
    SetGuildQuestID(nGuideID);
    const int32_t nSaved = GetGuideStepIndex(nGuideID);
    // Progress moves forward only: a saved 2 becomes 3, a saved 3 isn't set back to 2. A finished
    // guide (-1) and an unknown one (-2) are both negative and stay as they are.
    if (nSaved >= 0 && nSaved < nStepIndex) SetGuideStepIndex(nGuideID, nStepIndex);
}

void GuideData::FinishQuest() {
    if (m_pCurGuildPair) SaveGuideStepIndex(m_pCurGuildPair->m_nID, kDone);
}

bool GuideData::IsFinishGuildByID(int32_t nQuestID) const {
    const DictionaryView<int32_t, int32_t>* map = GuideMap();
    const int32_t* value = map ? map->Find(nQuestID) : nullptr;
    return value && *value == kDone;
}

bool GuideData::SetFinishGuildID(int32_t nQuestID, int32_t nIndex) {
    (void)nIndex;
    // This must come before the increment, which would turn a finished -1 into 0 and open the
    // guide again.
    if (IsFinishGuildByID(nQuestID)) return true;
    DictionaryView<int32_t, int32_t>* map = GuideMap();
    if (!map) return false;
    if (int32_t* value = map->Find(nQuestID)) ++*value;
    else map->Add(nQuestID, 1);
    return true;
}

bool GuideData::SetGuideFinish(int32_t nQuestID) {
    // Marking a finished guide again succeeds without a write. False is left for the case that
    // there is no map.
    if (IsFinishGuildByID(nQuestID)) return true;
    if (!GuideMap()) return false;
    SaveGuideStepIndex(nQuestID, kDone);
    return true;
}

const CGuidePair* GuideData::GetCreateHeroGuide() const {
    // ShowGuideStep sets this row just for the length of a simulated click, so that code run by
    // the click gets the guide even if it is already marked done.
    if (m_pGuideHeroPair) return m_pGuideHeroPair;
    const CGuideTable* guides = CGuideTable::Instance();
    if (!guides) return nullptr;
    for (const auto& ptr : guides->GetList()) {
        if (!ptr) continue;
        const CGuidePair& row = *ptr;
        if (CGuideTable::GetFinishType(NullableText(row.m_strFinishType)) != Finish::eFinishType_ZhaoMu ||
            row.m_nFinishCount < 1)
            continue;
        // The first recruiting guide with a count of 1 or more decides. If it is done the answer
        // is null, and later rows aren't tried.
        return IsFinishGuildByID(row.m_nID) ? nullptr : &row;
    }
    return nullptr;
}

// ---- choosing a guide ----

bool GuideData::IsGuiding() const { return m_pCurGuildPair && m_nCurStepIndex < m_pCurGuildPair->GetTotalSteps(); }

// Tests the guide's type, the main hero's level and, for the skill guide, the bag. Prerequisite
// and progress are left to CheckGuide.
bool GuideData::IsCanGuide(const CGuidePair* pair) const {
    const CMainRole* role = GameMain::MainRole();
    const CHero* hero = role ? role->GetMainHero().get() : nullptr;
    if (!pair || !hero) return false;
    if (CGuideTable::GetType(NullableText(pair->m_strType)) != eGuide_TypeScope::eType_Level) return false;
    if (hero->GetLevel() < pair->m_nLevel) return false;
    if (CGuideTable::GetFinishType(NullableText(pair->m_strFinishType)) != Finish::eFinishType_UseSkill) return true;
    // An external-skill book in the bag lets the skill guide start.
    CMainRole* owner = GameMain::MainRole();
    const CPack* bag = owner ? owner->GetBag() : nullptr;
    const auto books = bag ? bag->getItemListByType(eType_JiNeng) : std::nullopt;
    if (!books) return false;
    const CSkillTable* skills = CSkillTable::Instance();
    for (const auto& item : *books) {
        const int32_t nID = item ? item->GetItemID() : 0;
        // The item's ID also serves as the key into the skill table, so a book counts when a skill
        // row has the same ID and is of the external type.
        const CSkillPair* skill = nID >= 1 && skills ? skills->GetSkillPair(nID) : nullptr;
        if (skill && skill->m_eSkillType == eSkill_TypeScope::eType_WaiGong) return true;
    }
    return false;
}

// Ends whatever guide is current and starts the first suitable one of the given type. The old
// guide is dropped even when no new one is found, but its entry in the map remains.
void GuideData::CheckGuide(int32_t eType) {
    // A running show time belongs to a step already clicked. It is zeroed and the overlay hidden,
    // because ShowNextStepGuide refuses to advance while the overlay is up.
    if (GuideLogic* overlay = Window<GuideLogic>(); overlay && overlay->m_fTotalTime > 0.0f) {
        overlay->m_fTotalTime = 0.0f;
        overlay->SetVisible(false);
    }
    m_pCurGuildPair = nullptr;
    m_eCurGuideType = static_cast<eGuide_GuideType>(eType);
    // A counter of -1 says that the guides are finished, which saves going through the tables.
    if (GetGuildQuestID() == -1) return;
    DictionaryView<int32_t, int32_t>* map = GuideMap();
    if (!map) return;
    // Once the counter and the number of entries are found to differ, the check runs a single time
    // until ClearAll resets the flag. The map is fetched again afterwards, as it may just have
    // been emptied.
    if (!m_bChecked && GetGuildQuestID() != map->Count()) {
        m_bChecked = true;
        if (!CheckCurGuideData() || !(map = GuideMap())) return;
    }
    const CGuideTable* guides = CGuideTable::Instance();
    if (!guides) return;
    int32_t nDone = 0;
    for (const auto& entry : *map)
        if (entry.Value == kDone) ++nDone;
    // Finished entries are counted across guide types and compared with the whole table, not with
    // the list of this type.
    if (nDone >= guides->GetGuideCount()) {
        SetGuildQuestID(-1);
        return;
    }
    const CGuideTable::RowList* list = guides->GetGuideList(m_eCurGuideType);
    if (!list) return;
    const CGuidePair* chosen = nullptr;
    for (const CGuidePair* guide : *list) {
        if (!guide) continue;
        const bool bCan = IsCanGuide(guide);
        // The goal is looked at first: a guide whose goal is reached closes
        // even before the player could start it.
        if (FinishHolds(*guide)) {
            // The new mark counts at once: if guide 3 requires guide 2 and follows it in the list,
            // closing 2 here lets 3 be chosen in the same pass.
            map->Set(guide->m_nID, kDone);
            continue;
        }
        if (!bCan) continue;
        // A prerequisite below 1 means none. Otherwise it must be finished; having been started
        // isn't enough.
        if (guide->m_nNeedPreID >= 1) {
            const int32_t* pre = map->Find(guide->m_nNeedPreID);
            if (!pre || *pre != kDone) continue;
        }
        const int32_t* own = map->Find(guide->m_nID);
        if (own && *own == kDone) continue;
        // The entry has to exist from here on, since SetGuideStepIndex ignores guides that have
        // none.
        if (!own) map->Add(guide->m_nID, 0);
        chosen = guide;
        break;
    }
    if (!chosen) return;
    m_pCurGuildPair = chosen;
    SetGuildQuestID(chosen->m_nID);
    m_bHeroLvUp = false;
    // ShowNextStepGuide adds 1 first, so -1 leads to step 0. The saved step isn't read: an
    // interrupted guide starts from its beginning.
    m_nCurStepIndex = -1;
    ShowNextStepGuide();
}

// Restarts the current guide at its first step without choosing anew, and does nothing if there is
// none.
void GuideData::StartShowGuide() {
    if (!m_pCurGuildPair) return;
    m_bHeroLvUp = false;
    m_nCurStepIndex = -1;
    ShowNextStepGuide();
}

// ---- walking the steps ----

void GuideData::ShowNextStepGuide() {
    GuideLogic* overlay = Window<GuideLogic>();
    // Tested before the index moves, so repeated calls while a step is on screen don't skip steps.
    if (!m_pCurGuildPair || (overlay && overlay->IsShow())) return;
    ++m_nCurStepIndex;
    const int32_t nSteps = m_pCurGuildPair->GetTotalSteps();
    if (m_nCurStepIndex >= nSteps) {
        // With 3 steps the index arrives here as 3, and the step just finished is 2. A guide
        // without steps arrives with 0 and has no last step to look at.
        if (m_nCurStepIndex > 0) {
            const CGuideStepCfgPair* last = StepRow(m_pCurGuildPair->GetGuideStep(m_nCurStepIndex - 1));
            const int32_t nTask = last ? last->GetQuestID(0) : 0;
            // The last step's operation task is still open: the guide waits.
            if (nTask >= 1 && IsOpeTask(nTask)) return;
        }
        // The guide must be marked done before CheckGuide runs, or the same guide could be chosen
        // again.
        SetGuideStepIndex(m_pCurGuildPair->m_nID, kDone);
        CheckGuide(m_eCurGuideType);
        return;
    }
    const CGuideStepCfgPair* step = CurStep();
    if (!step) return;
    const int32_t nTask = step->GetQuestID(0);
    // A step with a task opens the dialog instead of the overlay; CallTask is the entry that then
    // carries the guide on.
    if (nTask < 1) ShowGuideStep(false, true);
    else ShowTaskDialog(nTask);
}

std::shared_ptr<platform::GameObject> GuideData::KeywordTarget(const CGuideStepCfgPair& step) const {
    // These names are keywords for objects a window works out at run time, not names of widgets.
    // Lower case makes the table's spelling of them irrelevant. When the window is absent or has
    // no such object, null sends the caller on to the search by name.
    const std::string name = Lower(step.m_strCtrlName);
    if (name == "showmapenterbtn") {
        const MapLevelLogic* levels = Window<MapLevelLogic>();
        return levels ? levels->ShowMapEnterBtn(step.m_nSelIndex) : nullptr;
    }
    if (name == "showbuild") {
        const GameMainLogic* main = Window<GameMainLogic>();
        return main ? main->GetBuildObject(step.m_nSelIndex) : nullptr;
    }
    if (name == "getcanfighthero") {
        HeroBattleLogic* lineUp = Window<HeroBattleLogic>();
        return lineUp ? lineUp->GetCanFightHero(step.m_nSelIndex) : nullptr;
    }
    if (name == "getemptyheropos") {
        HeroBattleLogic* lineUp = Window<HeroBattleLogic>();
        return lineUp ? lineUp->GetEmptyHeroPos() : nullptr;
    }
    if (name == "getfirstequip") {
        const HeroEquipLogic* equip = Window<HeroEquipLogic>();
        platform::GameObject* cell = equip ? equip->GetFirstEquip() : nullptr;
        // The window hands out a raw pointer, so a shared one is taken from the object itself to
        // keep it alive for the caller.
        return cell ? cell->shared_from_this() : nullptr;
    }
    return nullptr;
}

std::shared_ptr<platform::GameObject> GuideData::FindTarget(const CGuideStepCfgPair& step, eAllUIs& eType) const {
    // A keyword hit leaves eType as the caller set it; only the search by name fills in the
    // window.
    if (auto target = KeywordTarget(step)) return target;
    return GetObjByTypeAndName(step.m_strUIName, step.m_strCtrlName, eType, step.m_nSelIndex, step.m_nSelListIndex);
}

// Serves two cases. Without bClick it shows the current step. With bClick it first presses the
// step's real target on the player's behalf, moves the index on, and then falls through to show
// the step that follows.
void GuideData::ShowGuideStep(bool bClick, bool bCheckShow) {
    GuideLogic* overlay = Window<GuideLogic>();
    if (!m_pCurGuildPair) return;
    if (bCheckShow && overlay && overlay->IsShow()) return;
    if (m_pCurGuildPair->GetGuideStep(m_nCurStepIndex) < 1) return;
    if (bClick) {
        const CGuideStepCfgPair* step = CurStep();
        if (!step) return;
        eAllUIs eType = static_cast<eAllUIs>(0);
        const auto target = FindTarget(*step, eType);
        if (!target) return;
        const CGuidePair* guide = m_pCurGuildPair;
        // A step may finish the guide before its last step. The remaining steps are still shown,
        // but leaving early no longer brings the guide back.
        if (step->m_bIsFinish) SetGuideStepIndex(guide->m_nID, kDone);
        if (CGuideTable::GetFinishType(NullableText(guide->m_strFinishType)) == Finish::eFinishType_ZhaoMu &&
            guide->m_nFinishCount >= 1)
            m_pGuideHeroPair = guide;
        // With 3 steps, index 2 is the last, as 2 + 1 >= 3.
        const bool bLast = m_nCurStepIndex + 1 >= guide->GetTotalSteps();
        if (bLast) {
            // The guide is let go before the click is replayed, so code the click sets off already
            // finds no guide running. The local pointer keeps the row usable.
            m_pCurGuildPair = nullptr;
            ClearGuideCollider();
        }
        GameMain::GetInstance().m_bIsCheckGuide = bLast;
        GameLogicManager::GetInstance().SimulationButtonEvent(target.get(), "Click", false);
        m_pGuideHeroPair = nullptr;
        if (bLast) return;
        ++m_nCurStepIndex;
        // This still refers to the step just clicked, although the index has moved. With a show
        // time set, the next step isn't shown now; the overlay gets the time instead.
        if (step->m_nShowTime >= 1) {
            if (overlay) overlay->SetShowTime(step->m_nShowTime);
            return;
        }
    }
    // Code run by the simulated click could have ended or changed the guide, so the member is
    // tested again.
    if (!m_pCurGuildPair) return;
    const int32_t nSteps = m_pCurGuildPair->GetTotalSteps();
    if (nSteps == 0 || m_nCurStepIndex >= nSteps) return;
    const CGuideStepCfgPair* step = CurStep();
    if (!step) return;
    const int32_t nGuideID = m_pCurGuildPair->m_nID;
    // A guide already marked done keeps that mark while its remaining steps run.
    if (GetGuideStepIndex(nGuideID) != kDone) SetGuideStepIndex(nGuideID, m_nCurStepIndex);
    if (StepSkipped(*step)) {
        // ShowNextStepGuide adds 1 again, so the total jump is m_nStepIndex: from index 2 with a
        // value of 3, 2 + 3 - 1 = 4 and then 5. A value of 1 goes to the next step.
        m_nCurStepIndex += step->m_nStepIndex - 1;
        ShowNextStepGuide();
        return;
    }
    const AllUIDefines* table = GameLogicManager::GetInstance().m_pAllUIDefines.get();
    const eAllUIs eWindow = table ? table->GetType(step->m_strUIName) : static_cast<eAllUIs>(0);
    std::shared_ptr<platform::GameObject> target = KeywordTarget(*step);
    // A step that names no known window but has an NPC gets no overlay. The guide stays current
    // and its step is already recorded.
    if (static_cast<int32_t>(eWindow) == 0 && step->m_nNpcID >= 1) return;
    if (!target) {
        eAllUIs eType = static_cast<eAllUIs>(0);
        target = GetObjByTypeAndName(step->m_strUIName, step->m_strCtrlName, eType, step->m_nSelIndex,
                                     step->m_nSelListIndex);
    }
    if (!target) {
        // The guide is dropped, not done: a later check starts it again.
        if (const int32_t nTask = step->GetQuestID(0); nTask >= 1) ShowTaskDialog(nTask);
        m_pCurGuildPair = nullptr;
        return;
    }
    if (!overlay) return;
    // The row's separate x, y and z fields are gathered into vectors, so the overlay needs no
    // knowledge of the table.
    GuideLogic::GroupInfo info;
    info.nGuildIndex = step->m_nGuideID;
    info.strEffectName = step->m_strGuideEffName;
    info.nShowType = step->m_nShowGuild;
    info.strTips = step->m_strTips;
    info.vecSize = {step->m_vecSize_x, step->m_vecSize_y, step->m_vecSize_z};
    info.vecGuidPos = {step->m_vecPos_x, step->m_vecPos_y, step->m_vecPos_z};
    info.vecGuidPosEx = {step->m_vecPosEx_x, step->m_vecPosEx_y, step->m_vecPosEx_z};
    info.fEffScale = step->m_fEffScale;
    info.fRadius = step->m_fRadius;
    info.bShowBg = step->m_bShowBg;
    info.vecDragSize = {step->m_vecDragSize_x, step->m_vecDragSize_y, step->m_vecDragSize_z};
    info.fDragRadius = step->m_fDragRadius;
    overlay->ShowGroup(target, info);
}

std::shared_ptr<platform::GameObject> GuideData::GetObjByTypeAndName(const std::string& strLogic,
                                                                     const std::string& strCtrlName,
                                                                     eAllUIs& eLogicType, int32_t nChildIndex,
                                                                     int32_t nChildIndexEx) const {
    eLogicType = static_cast<eAllUIs>(0);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const AllUIDefines* table = hub.m_pAllUIDefines.get();
    if (!table) return nullptr;
    eLogicType = table->GetType(strLogic);
    if (static_cast<int32_t>(eLogicType) == 0) return nullptr;
    const auto logic = hub.FindLogicModule(eLogicType);
    const auto& root = logic ? logic->GetRootObj() : nullptr;
    if (!root) return nullptr;
    std::shared_ptr<platform::GameObject> hit;
    root->ForEachInHierarchy([&](platform::GameObject& obj) {
        // Sharing the root's tag marks an object as a widget of this window. The first match in
        // walking order wins, and the name is compared with its case, unlike the keywords.
        if (!hit && obj.tag == root->tag && obj.name == strCtrlName) hit = obj.shared_from_this();
    });
    if (!hit) return nullptr;
    platform::Transform& t = hit->transform();
    // An index out of range falls back one level instead of failing: if child 2 has 3 children and
    // the inner index is 5, child 2 itself is the answer, and an unusable outer index gives the
    // named widget.
    if (nChildIndex >= 0 && nChildIndex < t.childCount()) {
        platform::Transform& child = t.GetChild(nChildIndex);
        if (nChildIndexEx >= 0 && nChildIndexEx < child.childCount())
            return child.GetChild(nChildIndexEx).gameObject().shared_from_this();
        return child.gameObject().shared_from_this();
    }
    return hit;
}

std::shared_ptr<platform::GameObject> GuideData::ShowUIByName(const std::string& strLogic,
                                                              const std::string& strCtrlName) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const AllUIDefines* table = hub.m_pAllUIDefines.get();
    if (!table) return nullptr;
    const eAllUIs eType = table->GetType(strLogic);
    const auto logic = static_cast<int32_t>(eType) != 0 ? hub.FindLogicModule(eType) : nullptr;
    if (!logic) return nullptr;
    // The window is shown before the search and stays visible even if the control isn't found.
    logic->SetVisible(true);
    const auto& root = logic->GetRootObj();
    if (!root) return nullptr;
    std::shared_ptr<platform::GameObject> hit;
    root->ForEachInHierarchy([&](platform::GameObject& obj) {
        if (!hit && obj.tag == root->tag && obj.name == strCtrlName) hit = obj.shared_from_this();
    });
    return hit;
}

// Carries the guide on after a step's task. The finishing mark is written first, because
// ShowNextStepGuide may move on to another guide.
void GuideData::CallTask() {
    if (!m_pCurGuildPair) return;
    if (const CGuideStepCfgPair* step = CurStep(); step && step->m_bIsFinish)
        SetGuideStepIndex(m_pCurGuildPair->m_nID, kDone);
    ShowNextStepGuide();
}

// Stops the guide in memory only; the progress map keeps its entries.
void GuideData::ClearGuild() {
    m_pCurGuildPair = nullptr;
    ClearGuideCollider();
}

// Resets the state tied to the role, including m_bChecked, so that the next role's counter and map
// are compared again. The list of collect IDs stays, as it comes from the tables.
void GuideData::ClearAll() {
    ClearGuild();
    m_nCurStepIndex = -1;
    m_eCurGuideType = eGuide_GuideTypeScope::eGuideType_GameMain;
    m_nMainCityQueatID = 0;
    m_nUnLockMapID = 0;
    m_pGuideHeroPair = nullptr;
    m_bNeedCheck = false;
    m_nNeedCollectID = 0;
    m_bCheckDialog = false;
    m_bHeroLvUp = false;
    m_nGuideBuildHeroID = 0;
    m_bChecked = false;
}

// ---- collect and move steps ----

void GuideData::InitGuideCollectInfo() {
    // Emptied first, so that a second call doesn't double the entries.
    m_lstNeedGuideCollectID.clear();
    const CGuideStepCfgTable* steps = CGuideStepCfgTable::Instance();
    if (!steps) return;
    const CMapPointTable* points = CMapPointTable::Instance();
    for (const auto& ptr : steps->GetList()) {
        if (!ptr) continue;
        const CGuideStepCfgPair& step = *ptr;
        const std::string name = Lower(step.m_strCtrlName);
        if (name == "shownpc") {
            // For an NPC step the selection index is the NPC's ID, which is translated to the ID
            // of its map point.
            if (const CMapPointPair* point = points ? points->GetMapPointPairByNpcID(step.m_nSelIndex) : nullptr)
                m_lstNeedGuideCollectID.push_back(point->m_nID);
        } else if (name == "showcollect") {
            for (const int32_t nID : step.m_lstCollectIDs)
                if (nID >= 1) m_lstNeedGuideCollectID.push_back(nID + kCollectOnlyIDBase);
        }
    }
}

void GuideData::CheckGuideCollect(int32_t nCollectID) {
    if (nCollectID < 1 || IsGuideOver()) return;
    if (std::find(m_lstNeedGuideCollectID.begin(), m_lstNeedGuideCollectID.end(), nCollectID) ==
        m_lstNeedGuideCollectID.end())
        return;
    // Stored before the check, so that it is already in place when CheckGuide shows a step.
    m_nNeedCollectID = nCollectID;
    CheckGuide(eGuide_GuideTypeScope::eGuideType_GameMain);
}

void GuideData::ClearGuideCollect() {
    // Without a pending collectable the overlay isn't touched, since it may belong to another
    // step.
    if (m_nNeedCollectID <= 0) return;
    m_nNeedCollectID = 0;
    if (GuideLogic* overlay = Window<GuideLogic>()) overlay->SetVisible(false);
}

void GuideData::StartGuideCollider(const std::shared_ptr<platform::GameObject>& obj, int32_t nStepID) {
    // The step ID is just tested for a row; the object alone is remembered, and weakly, so the
    // guide doesn't keep it alive.
    if (StepRow(nStepID)) m_pGuideColliderObj = obj;
}

// True when the given object is the very one being watched, compared by address, and a guide is
// running. bClear ends the watch on a hit, so the same object isn't reported twice.
bool GuideData::IsGuideMove(const platform::GameObject* obj, bool bClear) {
    const auto target = m_pGuideColliderObj.lock();
    if (!IsGuiding() || !target) return false;
    if (obj != target.get()) return false;
    if (bClear) ClearGuideCollider();
    return true;
}

void GuideData::ClearGuideCollider() {
    m_pGuideColliderObj.reset();
    // Passing null takes the arrow off the main screen together with the watched object.
    if (const GameMainLogic* main = Window<GameMainLogic>()) main->ShowGuildArrowObj(nullptr);
}

void GuideData::ContineMove() {
    if (!IsGuiding() || !m_pGuideColliderObj.lock()) return;
    const GameMainLogic* main = Window<GameMainLogic>();
    if (!main) return;
    // The distance check runs before the arrow is tested, because it may change whether the arrow
    // is shown.
    main->CheckDistance(false);
    if (!main->IsShowGuildArrow()) return;
    const CGuideStepCfgPair* step = CurStep();
    const std::string name = step ? Lower(step->m_strCtrlName) : std::string();
    // The object is locked again, as it could have been released during the distance check. Only
    // the two movement keywords bring their step back up.
    if ((name == "guidemove" || name == "guidemovefly") && m_pGuideColliderObj.lock()) ShowGuideStep(false, true);
}

// Instantiates the singleton holder for GuideData in this source file.
template class StaticInstance<GuideData>;

}  // namespace tolvane
