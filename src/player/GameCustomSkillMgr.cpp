/*
 * Keeps the custom skills in two maps under the same only-id: the records, and who holds each
 * skill at which level. The record map begins as a private one, and InitCustomSkill replaces it
 * with the main role's own, so that changes made here and in the item block are then the same
 * changes. InitCustomSkillLv rebuilds the level map from GameHeroMgr's roster and the bag, so both
 * must be filled before it runs. The queries read one map or join the two by id.
 */
#include "player/GameCustomSkillMgr.h"

#include "character/ItemDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"

namespace tolvane {

namespace {

constexpr int32_t kTextQunTi = 326;    // a skill that hits a group
constexpr int32_t kTextDanTi = 327;    // a skill that hits one
constexpr int32_t kTextBeiDong = 328;  // a passive skill; the weapon names follow it

// Returns a reference, so the empty answer needs a static string to refer to while the string
// table does not exist.
const std::string& Text(int32_t nID) {
    static const std::string empty;
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(nID) : empty;
}

}  // namespace

void GameCustomSkillMgr::ClearAll() {
    m_mapCustomSkill->Clear();
    m_mapCustomSkillLv.Clear();
}

void GameCustomSkillMgr::InitCustomSkill() {
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetItemInfo()) return;
    // Shares the pointer and copies nothing. Records added to the private map before this are not
    // carried over.
    m_mapCustomSkill = role->GetItemInfo()->m_mapCustomSkill;
}

void GameCustomSkillMgr::InitCustomSkillLv() {
    // The assignment drops the former levels, and the roster goes in before the bag so that the
    // test below can tell which ids already have a holder. Without a bag the learned skills are
    // the whole list.
    m_mapCustomSkillLv = GameHeroMgr::GetInstance().GetAllCustomSkillLevel();
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (!bag) return;
    const auto items = bag->getItemListByType(eType_ZCWuXue);
    if (!items) return;
    // A bag item under the only-id of a learned skill would be a second
    // holder; the learner is what the skill windows need, so it stays.
    for (const auto& item : *items)
        if (item && !m_mapCustomSkillLv.ContainsKey(item->nOnlyInt()))
            m_mapCustomSkillLv.Set(item->nOnlyInt(), SSkillLevel{0, 1});
}

void GameCustomSkillMgr::AddCustomSkill(const S_CustomSkill* data) {
    if (!data) return;
    CMainRole* role = GameMain::MainRole();
    // Equal pointers mean that InitCustomSkill has attached the role's map. The item block then
    // does the adding, and the record shows up here through the shared map; otherwise the private
    // map is filled directly.
    if (role && role->GetItemInfo() && role->GetItemInfo()->m_mapCustomSkill == m_mapCustomSkill) {
        role->GetItemInfo()->AddCustomSkill(data);
    } else if (!m_mapCustomSkill->ContainsKey(data->lOnlyID)) {
        auto skill = std::make_shared<CCustomSkill>();
        skill->SetServerData(data);
        m_mapCustomSkill->Set(data->lOnlyID, std::move(skill));
    }
    // A skill sent again keeps its holder and level.
    if (!m_mapCustomSkillLv.ContainsKey(data->lOnlyID)) m_mapCustomSkillLv.Set(data->lOnlyID, SSkillLevel{0, 1});
}

// Unlike the overload for server data, this one does not look for a record already under the id,
// and it writes no level entry: GetCustomSkillLv answers 0 unless the id was listed in another
// way.
void GameCustomSkillMgr::AddCustomSkill(const CCustomSkill& skill) {
    auto copy = std::make_shared<CCustomSkill>();
    copy->InitData(&skill);
    m_mapCustomSkill->Set(skill.lOnlyID, std::move(copy));
}

// Both maps have to lose the id together. A level entry left alone would still answer the level
// and holder queries for a skill without a record.
void GameCustomSkillMgr::DeleteCustomSkill(int64_t lOnlyID) {
    m_mapCustomSkill->Remove(lOnlyID);
    m_mapCustomSkillLv.Remove(lOnlyID);
}

// The record belongs to the map, so the raw pointer must not be kept across DeleteCustomSkill or
// ClearAll.
CCustomSkill* GameCustomSkillMgr::GetCustomSkill(int64_t lSkillID) const {
    const SkillPtr* hit = m_mapCustomSkill->Find(lSkillID);
    return hit ? hit->get() : nullptr;
}

std::optional<std::vector<GameCustomSkillMgr::SkillPtr>> GameCustomSkillMgr::GetCustomSkillList(bool bAll,
                                                                                                bool bLearned) const {
    // The level map decides even for bAll: records without a single level entry still give none.
    if (m_mapCustomSkillLv.Count() == 0) return std::nullopt;
    std::vector<SkillPtr> out;
    if (bAll) {
        for (const auto& [id, skill] : *m_mapCustomSkill) out.push_back(skill);
        return out;
    }
    for (const auto& [id, level] : m_mapCustomSkillLv) {
        // A holder id above 0 means learned. With bLearned false, the entries with holder 0 pass,
        // which are the skills in the bag. An entry whose record is missing is left out below.
        if ((level.lHeroOnlyID > 0) != bLearned) continue;
        if (const SkillPtr* skill = m_mapCustomSkill->Find(id)) out.push_back(*skill);
    }
    return out;
}

int32_t GameCustomSkillMgr::GetCustomSkillLv(int64_t lSkillID) const {
    const SSkillLevel* entry = m_mapCustomSkillLv.Find(lSkillID);
    return entry ? entry->nSkillLv : 0;
}

int64_t GameCustomSkillMgr::GetCustomSkillHeroOnlyID(int64_t lSkillID) const {
    const SSkillLevel* entry = m_mapCustomSkillLv.Find(lSkillID);
    return entry ? entry->lHeroOnlyID : 0;
}

void GameCustomSkillMgr::ChangeCustomSkill_LevelUp(int64_t lSkillID, int32_t nLevel) {
    // Find points into the map, so the entry changes in place and its holder stays as it was.
    if (SSkillLevel* entry = m_mapCustomSkillLv.Find(lSkillID)) entry->nSkillLv = nLevel;
}

void GameCustomSkillMgr::ChangeCustomSkill_Learn(int64_t lSkillID, int64_t lHeroOnlyID) {
    if (SSkillLevel* entry = m_mapCustomSkillLv.Find(lSkillID)) entry->lHeroOnlyID = lHeroOnlyID;
}

bool GameCustomSkillMgr::CheckSameSkillName(const std::string& strName) const {
    for (const auto& [id, skill] : *m_mapCustomSkill)
        if (skill && skill->strSkillName == strName) return true;
    return false;
}

int64_t GameCustomSkillMgr::CheckCustomSkillReName() const {
    for (const auto& [id, skill] : *m_mapCustomSkill)
        if (skill && skill->bCanReName) return skill->lOnlyID;
    return 0;
}

int64_t GameCustomSkillMgr::CheckCustomSkillTrickNeedActive() const {
    for (const auto& [id, skill] : *m_mapCustomSkill)
        if (skill && skill->HaveNoActiveTrick()) return skill->lOnlyID;
    return 0;
}

std::string GameCustomSkillMgr::GetCustomSkillDesc(int64_t lOnlyID, const std::string& strColour,
                                                   bool bWithColour) const {
    const CCustomSkill* skill = GetCustomSkill(lOnlyID);
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(CommonXML::Instance().m_nCustomItemID) : nullptr;
    if (!skill || !row) return {};
    std::string text = bWithColour ? strColour : std::string();
    text += row->strDesc();
    // Type 1 names its targets, with object types 2 and 4 read as a group, and then the weapon.
    // Other types get the passive text.
    if (skill->nSkillType == 1) {
        const bool group = skill->nSkillObjectType == 4 || skill->nSkillObjectType == 2;
        text += FormatComposite(Text(group ? kTextQunTi : kTextDanTi), {skill->nQuality, strColour});
        // The weapon texts follow the passive one: weapon 1 reads text 329, weapon 2 text 330.
        text += Text(kTextBeiDong + skill->nNeedWeapon);
    } else {
        text += FormatComposite(Text(kTextBeiDong), {skill->nQuality, strColour});
    }
    if (skill->bOnlyMainLearn) DebugCustom::LogWarning("bOnlyMainLearn == true");
    // Ends the colour opened at the front of the text, hence the same condition.
    if (bWithColour) text += "[-]";
    return text;
}

template class StaticInstance<GameCustomSkillMgr>;

}  // namespace tolvane
