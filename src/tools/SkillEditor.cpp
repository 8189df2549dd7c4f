/*
 * Edits skill rows in two dictionaries and casts them for trial. The working set is what the game
 * reads, the table's own map once PrepareSkillData has run; m_DicCopyAllSkill holds the values to
 * return to. Selecting or saving a skill overwrites the working set from the copy, while creating
 * or deleting one overwrites the copy from the working set. The dictionaries hold bare pointers,
 * with the rows owned by the table or by m_HeldRows. Update waits for the tables, runs InitLogic,
 * and from then on drives the automatic attack.
 */
#include "tools/SkillEditor.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/CsvManager.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/Application.h"
#include "platform/ProcessState.h"
#include "platform/SafePath.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "resources/ResInfo.h"
#include "resources/ResInfosResource.h"
#include "tables/CEffectTable.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameSkillMgr.h"

namespace tolvane {

namespace {

constexpr const char* kSeparator = "|";
// The entry the effect, monster and hero pick lists end with: "no choice".
constexpr const char* kNoChoice = " ";
constexpr int64_t kTestUnlockMutDamage = 100000;

template <class T>
T* RegisteredTable(eAllTables id) {
    // Gives null both for a missing table and for one registered under the id with another type,
    // so callers have to test the result.
    return dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(id));
}

// An entry of the monster or hero list: id and name, and the resource's
// name when the catalogue knows the resource.
template <class Pair>
std::string CreatureEntry(const Pair& row) {
    // Id 7 named "Wolf" with the resource "mdl_wolf" gives "7|Wolf|mdl_wolf"; without a known
    // resource the entry stays "7|Wolf".
    std::string entry = SkillEditor::ComposeEffectString(row.m_nID, row.m_strName);
    if (const auto res = ResInfosResource::GetResInfo(row.m_nResID))
        entry = SkillEditor::ComposeEffectString(entry, res->strName);
    return entry;
}

// bAutoAttack is static and so shared by all editors; the registered reset turns it off again.
const bool kResetSkillEditor = platform::RegisterProcessReset([] { SkillEditor::bAutoAttack = false; });

template <class Table>
void FillCreatureList(std::vector<std::string>& list, eAllTables id) {
    list.clear();
    if (const Table* table = RegisteredTable<Table>(id))
        for (const auto& row : table->GetList()) list.push_back(CreatureEntry(*row));
    list.emplace_back(kNoChoice);
}

}  // namespace

SkillEditor::SkillEditor() : DataFolder(platform::Application::dataPath()) {}

SkillEditor::~SkillEditor() = default;

CSkillInfoTable* SkillEditor::SkillInfoTable() { return RegisteredTable<CSkillInfoTable>(eTable_SkillInfo); }

// Ask for the dictionary each time instead of keeping the reference: the answer switches from
// m_DicOwnSkill to the table's map when PrepareSkillData runs.
SkillEditor::SkillDic& SkillEditor::GetSkillDic() {
    if (m_bWorkingSetIsTable)
        if (CSkillInfoTable* table = SkillInfoTable()) return table->GetMap();
    return m_DicOwnSkill;
}

// ---- the frame ----

void SkillEditor::Update() {
    // Covers both the time before the tables are ready and the time after loading. The code below
    // runs between the two and is retried on each Update until both tables it asks for exist.
    if (!GlobleConfig::m_bInitCsvOk || m_bLoadedRes) {
        TestAttack();
        return;
    }
    if (!RegisteredTable<CSkillTable>(eTable_Skill) || !CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Effect))
        return;
    if (const auto root = platform::SceneObjects::Find(kEditorObjectName)) {
        const auto editors = root->GetComponentsInChildren<SkillEditor>(false);
        if (!editors.empty()) editors.front()->InitLogic();
    }
    // Set even if no editor was found under the named object, so the search is not repeated.
    m_bLoadedRes = true;
}

void SkillEditor::TestAttack() {
    m_pPlayerRole = GameMain::m_GameMainPlayer;
    // Done before the auto-attack test, so the attribute is set with automatic attack off as well.
    if (CMainRole* role = GameMain::MainRole()) role->SetCharAttr(eCharAttr_UnLockMutDamage, kTestUnlockMutDamage);
    if (!bAutoAttack || !m_CurrentSkillInfo) return;
    const auto attacker = m_attacker.lock();
    if (!attacker) return;
    // A target that no longer exists locks to null. The attacker is then asked what target it has,
    // and without one nothing is cast.
    attacker->SetTarget(m_attTarget.lock());
    if (!attacker->GetTarget()) return;
    // While one of these states is on, no new cast is made; otherwise a running attack would be
    // given the skill again on each call.
    for (const StateID busy : {StateID_EndAttack, StateID_BattleIng, StateID_Guide, StateID_Attack})
        if (attacker->IsInState(busy)) return;
    attacker->UseSkill(m_CurrentSkillInfo->m_nID, 1);
}

// ---- loading and lists ----

void SkillEditor::InitLogic() {
    PrepareSkillData();
    GetAllEffectList();
    GetAllMonsterList();
    GetAllHeroList();
    GetAllMapNameList();
}

void SkillEditor::PrepareSkillData() {
    CSkillInfoTable* table = SkillInfoTable();
    if (!table) return;
    // Has to be set before GetSkillDic is called below, which from then on returns the table's
    // map.
    m_bWorkingSetIsTable = true;
    m_DicOwnSkill.Clear();
    // Takes the copy from the table as loaded, before an edit can change it.
    SyncSkillRecord(table->GetMap(), m_DicCopyAllSkill);
    const SkillDic& working = GetSkillDic();
    m_CurrentSkillInfo = working.Count() > 0 ? working.begin()->Value : nullptr;
}

const std::vector<std::string>& SkillEditor::GetAllEffectList() {
    m_EffectNameList.clear();
    m_DicEffecs.Clear();
    if (const CEffectTable* table = RegisteredTable<CEffectTable>(eTable_Effect)) {
        for (const auto& row : table->GetList()) {
            // The first row of a repeated id wins. An effect whose resource is unknown is left out
            // altogether, whereas a monster or hero in that case keeps its id and name.
            if (m_DicEffecs.ContainsKey(row->m_nID)) continue;
            const auto res = ResInfosResource::GetResInfo(row->m_nResID);
            if (!res) continue;
            m_DicEffecs.Add(row->m_nID, EffectRecord{row->m_nID, row->m_nResID, res->strName});
            m_EffectNameList.push_back(ComposeEffectString(row->m_nID, res->strName));
        }
    }
    m_EffectNameList.emplace_back(kNoChoice);
    return m_EffectNameList;
}

const std::vector<std::string>& SkillEditor::GetAllMonsterList() {
    FillCreatureList<CMonsterTable>(m_MonsterNameList, eTable_Monster);
    return m_MonsterNameList;
}

const std::vector<std::string>& SkillEditor::GetAllHeroList() {
    FillCreatureList<CHeroTable>(m_HeroNameList, eTable_Hero);
    return m_HeroNameList;
}

const std::vector<std::string>& SkillEditor::GetAllMapNameList() {
    // This list gets no closing blank entry, so a missing or empty table gives an empty list.
    m_mapName.clear();
    if (const CWorldMapCfgTable* table = RegisteredTable<CWorldMapCfgTable>(eTable_WorldMapCfg))
        for (const auto& row : table->GetList())
            m_mapName.push_back(ComposeEffectString(row->m_nMapId, row->m_strSceneName));
    return m_mapName;
}

std::string SkillEditor::ComposeEffectString(int32_t id, std::string_view name) {
    return ComposeEffectString(IntToString(id), name);
}

std::string SkillEditor::ComposeEffectString(std::string_view first, std::string_view second) {
    std::string text(first);
    text += kSeparator;
    text += second;
    return text;
}

// ---- editing ----

CSkillInfoPair* SkillEditor::AddRow(SkillDic& dic, int32_t id, std::unique_ptr<CSkillInfoPair> row) {
    // Read before the move below, which leaves row empty.
    CSkillInfoPair* added = row.get();
    // Comparing addresses tells whether dic is the table's own map. Its rows must belong to the
    // table; those of the other dictionaries are kept alive by m_HeldRows.
    if (CSkillInfoTable* table = SkillInfoTable(); table && &dic == &table->GetMap()) {
        table->AppendRow(std::move(row));
    } else {
        m_HeldRows.push_back(std::move(row));
    }
    dic.Add(id, added);
    return added;
}

// Frees each held row that neither editor dictionary lists and that is not the current skill. Call
// it only when the dictionaries are complete, since a row missing from them for a moment would be
// destroyed.
void SkillEditor::DropUnusedRows() {
    std::unordered_set<const CSkillInfoPair*> used;
    for (const auto& entry : m_DicOwnSkill) used.insert(entry.Value);
    for (const auto& entry : m_DicCopyAllSkill) used.insert(entry.Value);
    // Keeps the row behind m_CurrentSkillInfo alive even when its id has left both dictionaries.
    used.insert(m_CurrentSkillInfo);
    std::erase_if(m_HeldRows,
                  [&used](const std::unique_ptr<CSkillInfoPair>& row) { return !used.contains(row.get()); });
}

// Gives the destination the source's ids, values and order. With source ids 1, 3 and destination
// ids 1, 2, row 1 is overwritten at its old address, row 3 becomes a new copy and row 2 leaves the
// destination.
void SkillEditor::SyncSkillRecord(const SkillDic& source, SkillDic& destination) {
    // Copied out first because the destination is cleared before the entries are used; this also
    // covers a source that is the destination itself.
    std::vector<std::pair<int32_t, const CSkillInfoPair*>> entries;
    entries.reserve(static_cast<size_t>(source.Count()));
    for (const auto& entry : source) entries.emplace_back(entry.Key, entry.Value);

    // The destination's rows keep their addresses where an id stays: the
    // game may hold a working row across frames (an attack in progress), so
    // a row is overwritten with the source's values rather than replaced.
    CSkillInfoTable* table = SkillInfoTable();
    const bool intoTable = table && &destination == &table->GetMap();
    std::vector<std::unique_ptr<CSkillInfoPair>> owned;
    if (intoTable) {
        owned = table->TakeRowList();
    } else {
        // Takes just the held rows that the destination lists, so the other dictionary's rows stay
        // owned. The moved-out slots are null and are erased afterwards.
        std::unordered_set<const CSkillInfoPair*> mine;
        for (const auto& entry : destination) mine.insert(entry.Value);
        for (auto& row : m_HeldRows)
            if (mine.contains(row.get())) owned.push_back(std::move(row));
        std::erase(m_HeldRows, nullptr);
    }
    std::unordered_map<const CSkillInfoPair*, size_t> ownedAt;
    for (size_t i = 0; i < owned.size(); ++i) ownedAt.emplace(owned[i].get(), i);
    // Must be built before Clear, which loses the link between an id and its row. Together with
    // ownedAt it leads from an id to the owned row that had it.
    std::unordered_map<int32_t, const CSkillInfoPair*> previous;
    for (const auto& entry : destination) previous.emplace(entry.Key, entry.Value);

    destination.Clear();
    std::vector<std::unique_ptr<CSkillInfoPair>> rows;
    rows.reserve(entries.size());
    for (const auto& [id, from] : entries) {
        std::unique_ptr<CSkillInfoPair> row;
        // A row can be taken over once: its slot is null afterwards, so a second id that pointed
        // to the same row gets a copy of its own.
        if (const auto old = previous.find(id); old != previous.end())
            if (const auto at = ownedAt.find(old->second); at != ownedAt.end()) row = std::move(owned[at->second]);
        if (!row) {
            row = std::make_unique<CSkillInfoPair>(*from);
        } else if (row.get() != from) {
            *row = *from;
        }
        destination.Add(id, row.get());
        rows.push_back(std::move(row));
    }
    // The table's row list is the destination's rows in the source's order
    // when the destination is the working set; the copy's rows are the
    // editor's alone, since the list is rebuilt from the working set before
    // every save.
    for (auto& row : rows) {
        if (intoTable) {
            table->AppendRow(std::move(row));
        } else {
            m_HeldRows.push_back(std::move(row));
        }
    }
    // Rows still in owned were matched by no id of the source. The table receives its own through
    // RetireRow; the editor's are freed when the vector goes out of scope.
    for (auto& row : owned)
        if (row && intoTable) table->RetireRow(std::move(row));
    DropUnusedRows();
}

void SkillEditor::SetCurrentSkill(int32_t uSkillID) {
    // Discards working changes that were not written to the copy as well. It comes before the
    // lookup so that the row found already has the restored values.
    SyncSkillRecord(m_DicCopyAllSkill, GetSkillDic());
    if (CSkillInfoPair* const* row = GetSkillDic().Find(uSkillID)) {
        m_CurrentSkillInfo = *row;
        CastPlayerSkill();
    } else {
        DebugCustom::LogError("选中技能不存在! ID:" + IntToString(uSkillID));
    }
}

// Overwrites the working row. The flag decides whether the change lasts: without it the copy keeps
// the old values, and the next SetCurrentSkill or SaveSkillData puts them back.
void SkillEditor::ModifyCurSkill(int32_t uSkillID, const CSkillInfoPair& skillInfo, bool bModifyOriginal) {
    SkillDic& working = GetSkillDic();
    if (!working.ContainsKey(uSkillID)) {
        DebugCustom::LogError("技能不存在! ID:" + IntToString(uSkillID));
        return;
    }
    // In place, as every working row changes (see SyncSkillRecord).
    CSkillInfoPair* row = working.Get(uSkillID);
    *row = skillInfo;
    if (bModifyOriginal) {
        if (CSkillInfoPair* const* original = m_DicCopyAllSkill.Find(uSkillID)) {
            **original = skillInfo;
        } else {
            AddRow(m_DicCopyAllSkill, uSkillID, std::make_unique<CSkillInfoPair>(skillInfo));
        }
    }
    if (m_CurrentSkillInfo && m_CurrentSkillInfo->m_nID == uSkillID) m_CurrentSkillInfo = row;
}

void SkillEditor::CreateSkill(int32_t uSkillID) {
    SkillDic& working = GetSkillDic();
    if (working.ContainsKey(uSkillID)) {
        DebugCustom::LogError("新建技能已存在! ID:" + IntToString(uSkillID));
        return;
    }
    auto row = std::make_unique<CSkillInfoPair>();
    row->m_nID = uSkillID;
    row->m_strname = "新技能";
    AddRow(working, uSkillID, std::move(row));
    // Copies the entire working set, not just the new row, so changes made earlier without
    // bModifyOriginal become lasting here.
    SyncSkillRecord(working, m_DicCopyAllSkill);
}

void SkillEditor::DeleteSkill(int32_t uSkillID) {
    SkillDic& working = GetSkillDic();
    // Removes the id from the dictionary alone. With the table as working set, the row stays in
    // the table's row list until the next sync into it, on selecting or saving, retires it.
    if (!working.Remove(uSkillID)) {
        DebugCustom::LogError("技能不存在! ID:" + IntToString(uSkillID));
        return;
    }
    // As in CreateSkill, other pending changes reach the copy along with the deletion.
    SyncSkillRecord(working, m_DicCopyAllSkill);
}

std::string SkillEditor::SkillInfoSavePath() const {
    if (DataFolder.empty() || !platform::IsSafeRelativePath(SkillInfoFile)) {
        DebugCustom::LogError("SkillEditor: \"" + SkillInfoFile + "\" is not inside the data folder \"" + DataFolder +
                              "\"; refused");
        return {};
    }
    return DataFolder + "/" + SkillInfoFile;
}

void SkillEditor::SaveSkillData() {
    // The file receives the copy's content: changes that live in the working set alone are
    // overwritten here and not saved.
    SyncSkillRecord(m_DicCopyAllSkill, GetSkillDic());
    if (CSkillInfoTable* table = SkillInfoTable()) {
        // Has to follow the sync, which overwrites the rows' values, and to precede the save.
        table->ComposeAllHitPointData();
        const std::string path = SkillInfoSavePath();
        if (path.empty() || !table->Save(path, TextEncoding::Default, true, false))
            DebugCustom::LogError("保存技能信息表格出错!");
    }
    if (m_CurrentSkillInfo)
        if (CSkillInfoPair* const* row = GetSkillDic().Find(m_CurrentSkillInfo->m_nID)) m_CurrentSkillInfo = *row;
    DropUnusedRows();
}

// ---- test casting ----

void SkillEditor::CastPlayerSkill() {
    if (!m_CurrentSkillInfo) return;
    const int32_t id = m_CurrentSkillInfo->m_nID;
    auto element = std::make_shared<SkillElement>();
    element->ustSkillID = static_cast<uint16_t>(id);
    element->fCDTotalTime = 0.0f;
    element->fCDLeftTime = 0.0f;
    GameSkillMgr& skills = GameSkillMgr::GetInstance();
    // Registered before the role is looked up, so the skill is added even without a main role.
    // Both cooldown times are zero, so the trial cast has no waiting time of its own.
    skills.AddSkill(element);
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    skills.CastSkill(id, *role);
    role->PushCommand(StateID_BattleIng);
    const platform::Time& time = platform::Time::GetInstance();
    // Runs the role's state step here with the current frame's times, right after the command is
    // pushed.
    role->ProcessState(time.time, time.deltaTime);
}

void SkillEditor::SetAttackInfo(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target) {
    // Held weakly, so the editor does not keep a creature alive; TestAttack locks both again on
    // each call. A null attacker stops the automatic attack.
    m_attacker = attacker;
    m_attTarget = target;
    if (attacker) attacker->SetTarget(target);
}

void SkillEditor::SetMonsterSkillID(int32_t iMonsterID, int32_t iMonsterSkillID) {
    m_listMonsterCurSelectedSkillID.Set(iMonsterID, iMonsterSkillID);
}

int32_t SkillEditor::GetMonsterSkillID(int32_t iMonsterID) const {
    const int32_t* found = m_listMonsterCurSelectedSkillID.Find(iMonsterID);
    // 0 stands for a monster without a stored choice.
    return found ? *found : 0;
}

std::optional<std::vector<std::string>> SkillEditor::GetPlayerAnimNameList(int64_t lId) const {
    const auto creature = GameMain::FindBiology(static_cast<uint64_t>(lId));
    // No value means that the creature was not found; a creature without animations still gives
    // the one blank entry.
    if (!creature) return std::nullopt;
    std::vector<std::string> names = creature->GetAnimationNameList();
    names.emplace_back(kNoChoice);
    return names;
}

float SkillEditor::GetCasterActionDuration(const std::string& strActionName, int32_t nId) const {
    // A negative id is sign-extended: -1 becomes 0xFFFFFFFFFFFFFFFF, the same key that
    // GetPlayerAnimNameList forms from -1.
    const auto creature = GameMain::FindBiology(static_cast<uint64_t>(static_cast<int64_t>(nId)));
    // The text "NULL" counts as no action, just like an empty name, and gives a duration of 0.
    if (!creature || strActionName.empty() || strActionName == "NULL" || !GameMain::MainRole()) return 0.0f;
    return creature->GetAnimationClipLength(strActionName);
}

}  // namespace tolvane
