/*
 * Holds the state of one hero and fills it by two routes: SetServerData takes a server message,
 * and InitData takes another HeroInfo. Equipment, fates, attributes and selected skills sit in
 * fixed slots that are reused in place, while skills, meridians, pills and geniuses are lists.
 * SetServerData empties the lists it refills, but InitData appends to them, so a reused record
 * needs Clear first. Indexed accessors check their range and answer a bad index with null, zero or
 * no change. Meridian progress is not stored as a count but worked out from the table row of the
 * meridian.
 */
#include "character/HeroInfo.h"

#include <algorithm>
#include <string>

#include "core/DebugCustom.h"
#include "player/CServerTime.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

// Start times stamped in this file all come from this one clock, so they can be compared with each
// other.
int64_t NowSeconds() { return CServerTime::Instance().GetNowTime(false); }

// The index guard for the slot accessors below: with 5 slots, 0 to 4 pass, while -1 and 5 fail.
bool InRange(int32_t nIndex, std::size_t nSize) { return nIndex >= 0 && static_cast<std::size_t>(nIndex) < nSize; }

// The server's arrays must fit the record's fixed slots; extra entries are
// dropped with a warning rather than written past the slots.
std::size_t FitSlots(std::size_t nWire, std::size_t nSlots, const char* what) {
    if (nWire <= nSlots) return nWire;
    DebugCustom::LogWarning(std::string("HeroInfo.SetServerData: ") + what + " has " + std::to_string(nWire) +
                            " entries, only " + std::to_string(nSlots) + " slots kept");
    return nSlots;
}

}  // namespace

// ---- CCharJingMai ----

const std::vector<int32_t>* CCharJingMai::Row() const {
    // Null when the table is not loaded or has no row for this meridian; every caller tests for
    // that. The pointer leads into the table's own row, so it is for reading on the spot and not
    // for keeping.
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    const auto* pair = table ? table->GetPair(m_nJingMaiID) : nullptr;
    return pair ? &pair->m_lstXueWei : nullptr;
}

// The row lists the acupoints in learning order, so the place of the current one, counted from 1,
// is the number learned. With row {11, 12, 13} and current 12 the result is 2. A current id that
// is not in the row, as before the first acupoint, gives 0.
int32_t CCharJingMai::GetCurXueWeiCount() const {
    const auto* row = Row();
    if (!row) return 0;
    const auto hit = std::find(row->begin(), row->end(), m_nXueWeiID);
    return hit == row->end() ? 0 : static_cast<int32_t>(hit - row->begin()) + 1;
}

// The count doubles as the index of the next acupoint, because it is one ahead of the current
// index. With row {11, 12, 13}, current 12 gives count 2 and so 13; nothing learned gives 11. When
// the meridian is complete the index is held at the last entry, so 13 comes back again and the
// result alone does not tell that the row is finished.
int32_t CCharJingMai::GetCanLearnXueWeiID() const {
    const auto* row = Row();
    if (!row || row->empty()) return 0;
    const int32_t count = GetCurXueWeiCount();
    const int32_t last = static_cast<int32_t>(row->size()) - 1;
    const int32_t at = count < 1 ? 0 : std::min(count, last);
    return (*row)[static_cast<std::size_t>(at)];
}

bool CCharJingMai::IsLearnXueWeiByID(int32_t nXueWeiID) const {
    const auto* row = Row();
    if (!row) return false;
    // Searches from the back and yields -1 for an id not in the row. While the current acupoint is
    // not in the row, its -1 lies below every real index, so no acupoint of the row counts as
    // learned.
    auto lastIndex = [row](int32_t id) {
        for (int32_t i = static_cast<int32_t>(row->size()) - 1; i >= 0; --i)
            if ((*row)[static_cast<std::size_t>(i)] == id) return i;
        return -1;
    };
    return lastIndex(m_nXueWeiID) >= lastIndex(nXueWeiID);
}

void CCharJingMai::SetServerData(const S_CharJingMai* data) {
    if (!data) return;
    m_nJingMaiID = data->nJingMaiID;
    m_nXueWeiID = data->nXueWeiID;
    m_bCover = data->bCover;
}

// ---- HeroInfo ----

HeroInfo::HeroInfo()
    : DataBlock("", -1, nullptr), m_cFightLV1("fightlv1", 14, nullptr), m_cFightLV2("fightlv2", 15, nullptr) {
    Init();
}

// Gives every equipment and fate slot an object of its own. The fill methods write into these
// objects and skip a null slot, so this has to run before any of them. A second call swaps the
// objects, and pointers taken earlier then no longer belong to this hero.
void HeroInfo::Init() {
    for (auto& slot : m_vecEquip) slot = std::make_shared<CCharItem>();
    for (auto& slot : m_vecFate) slot = std::make_shared<CFate>();
}

// Limits from above only: with a table maximum of 9, 12 becomes 9 and 4 stays 4. Without the table
// the value passes unchanged, so a level set before the table is loaded is not limited afterwards
// by itself.
int32_t HeroInfo::CapStateLevel(int32_t n) {
    const CHeroStateTable* table = CHeroStateTable::Instance();
    return table ? std::min(n, table->GetMaxStateLevel()) : n;
}

void HeroInfo::SetStateLevel(int32_t n, bool bCheck) { m_nStateLevel.SetData(CapStateLevel(n), bCheck); }

// Points at the slot itself, so a write through it changes the hero. The value getter below copies
// instead, and its 0 may mean either a bad index or a real zero.
SAttrData* HeroInfo::GetvBaseAttr(int32_t nIndex) {
    return InRange(nIndex, m_vBaseAttr.size()) ? &m_vBaseAttr[static_cast<std::size_t>(nIndex)] : nullptr;
}
int32_t HeroInfo::GetvBaseAttrValue(int32_t nIndex) const {
    return InRange(nIndex, m_vBaseAttr.size()) ? Int(m_vBaseAttr[static_cast<std::size_t>(nIndex)], false) : 0;
}
// Takes over the value only; the slot keeps no link to pData.
void HeroInfo::SetvBaseAttr(int32_t nIndex, const SAttrData* pData) {
    if (pData && InRange(nIndex, m_vBaseAttr.size()))
        m_vBaseAttr[static_cast<std::size_t>(nIndex)].SetData(pData->GetData());
}
void HeroInfo::SetvBaseAttr(int32_t nIndex, int32_t nValue) {
    if (InRange(nIndex, m_vBaseAttr.size())) m_vBaseAttr[static_cast<std::size_t>(nIndex)].SetData(nValue);
}
SAttrData* HeroInfo::GetXiuWei(int32_t nIndex) {
    return InRange(nIndex, m_vSkillXiuWei.size()) ? &m_vSkillXiuWei[static_cast<std::size_t>(nIndex)] : nullptr;
}
int32_t HeroInfo::GetXiuWeiValue(int32_t nIndex) const {
    return InRange(nIndex, m_vSkillXiuWei.size()) ? Int(m_vSkillXiuWei[static_cast<std::size_t>(nIndex)], false) : 0;
}
void HeroInfo::SetXiuWei(int32_t nIndex, const SAttrData* pData) {
    if (pData && InRange(nIndex, m_vSkillXiuWei.size()))
        m_vSkillXiuWei[static_cast<std::size_t>(nIndex)].SetData(pData->GetData());
}
void HeroInfo::SetXiuWei(int32_t nIndex, int32_t nValue) {
    if (InRange(nIndex, m_vSkillXiuWei.size())) m_vSkillXiuWei[static_cast<std::size_t>(nIndex)].SetData(nValue);
}
void HeroInfo::ClearBaseAttr() {
    for (auto& v : m_vBaseAttr) v.SetData(0);
}
void HeroInfo::ClearSkillXiuWei() {
    for (auto& v : m_vSkillXiuWei) v.SetData(0);
}

// eType_None selects the full list, which is never null. Other types give null until a skill of
// that type has been inserted. The pointer leads into this record, so clearing or refilling the
// record ends its use.
const HeroInfo::SkillList* HeroInfo::GetSkillLstByType(eSkill_Type eType) const {
    if (eType == eSkill_Type::eType_None) return &m_lstSkillID;
    return m_dicSkillList.Find(eType);
}

void HeroInfo::InsertTypeSkill(eSkill_Type eType, SkillPtr pSkill) {
    if (!pSkill) return;
    if (SkillList* list = m_dicSkillList.Find(eType)) {
        list->push_back(std::move(pSkill));
        return;
    }
    // First skill of this type: the list is created with it already inside.
    m_dicSkillList.Set(eType, SkillList{std::move(pSkill)});
}

void HeroInfo::DeleteTypeSkill(eSkill_Type eType, const SkillPtr& pSkill) {
    if (!pSkill) return;
    SkillList* list = m_dicSkillList.Find(eType);
    if (!list) return;
    // Compares pointers, not skill ids: only the very object that was inserted is found, and a
    // copy of the same skill is not. One entry goes per call, and a list that becomes empty stays
    // registered under its type.
    const auto hit = std::find(list->begin(), list->end(), pSkill);
    if (hit != list->end()) list->erase(hit);
}

// Steps through the manual skills as a ring. With {10, 20, 30}, 10 gives 20, and 30 is at index 2,
// so (2 + 1) % 3 leads back to 10. The search runs from the back, so for a duplicated id the last
// occurrence counts. An unknown id gives -1, and so does an empty list, which therefore never
// reaches the modulo.
int64_t HeroInfo::GetNextManulSkillID(int64_t lCurID) const {
    const auto hit = std::find(m_lstManulSkillID.rbegin(), m_lstManulSkillID.rend(), lCurID);
    if (hit == m_lstManulSkillID.rend()) return -1;
    const std::size_t at = static_cast<std::size_t>(m_lstManulSkillID.rend() - hit - 1);
    return m_lstManulSkillID[(at + 1) % m_lstManulSkillID.size()];
}

// Slots always exist after Init, so an empty one is recognised by its item being null in the game
// sense, not by its pointer alone.
int32_t HeroInfo::GetEquipPartCount() const {
    return static_cast<int32_t>(
        std::count_if(m_vecEquip.begin(), m_vecEquip.end(), [](const auto& item) { return item && !item->IsNull(); }));
}

// Reads each entry without a null test, so the list must not hold null pointers; the methods here
// add only newly made objects.
CCharJingMai* HeroInfo::GetJingMaiByID(int32_t nJingMaiID) {
    for (const auto& jm : m_lstJingMai)
        if (jm->m_nJingMaiID == nJingMaiID) return jm.get();
    return nullptr;
}

// False means the meridian was already there and nothing changed, which keeps the ids unique for
// the lookup above.
bool HeroInfo::AddJingMaiByID(int32_t nJingMaiID) {
    if (GetJingMaiByID(nJingMaiID)) return false;
    auto jm = std::make_shared<CCharJingMai>();
    jm->m_nJingMaiID = nJingMaiID;
    m_lstJingMai.push_back(std::move(jm));
    return true;
}

// A meridian not yet held is opened first, so callers need not call AddJingMaiByID. It stays
// opened even if the acupoint is then refused.
bool HeroInfo::AddXueWei(int32_t nJingMaiID, int32_t nXueWeiID) {
    if (!GetJingMaiByID(nJingMaiID)) AddJingMaiByID(nJingMaiID);
    CCharJingMai* jm = GetJingMaiByID(nJingMaiID);
    return jm && jm->AddXueWei(nXueWeiID);
}

void HeroInfo::SetLevelUpXueWeiID(int32_t nXueWeiID) { SetLevelUpXueWei(nXueWeiID, NowSeconds()); }

void HeroInfo::SetLevelUpXueWei(int32_t nXueWeiID, int64_t lTime) {
    m_nCurLevelUpXueWeiID = nXueWeiID;
    m_lLevelUpXueWeiTime = lTime;
    // The meridian windows show the running acupoint's count-down.
    UIUpdate::Instance().m_bNowUpdateAlert = true;
}

void HeroInfo::SaveXueWeiTime() { m_lLevelUpXueWeiTime = NowSeconds(); }

// Keeps the positions: an empty slot is reported as 0, so an index into the result is also a slot
// index. For slots {5, 0, 7} this gives {5, 0, 7}, while GetGeniusList gives {5, 7}.
std::vector<int32_t> HeroInfo::GetGeniusIDList() const {
    std::vector<int32_t> out;
    for (const auto& g : m_lstGeniusID) out.push_back(g ? g->nGeniusID : 0);
    return out;
}

std::vector<int32_t> HeroInfo::GetGeniusList() const {
    std::vector<int32_t> out;
    for (const auto& g : m_lstGeniusID)
        if (g && g->nGeniusID > 0) out.push_back(g->nGeniusID);
    return out;
}

std::vector<int32_t> HeroInfo::GetGeniusLockList() const {
    std::vector<int32_t> out;
    for (const auto& g : m_lstGeniusID)
        if (g && g->nGeniusID > 0 && g->bLock) out.push_back(g->nGeniusID);
    return out;
}

// Fills the first empty slot, unlocked: {5, 0, 7} with 9 becomes {5, 9, 7}. The list never grows
// here, so with no empty slot the id is dropped without notice.
void HeroInfo::AddGeniusID(int32_t nID) {
    for (auto& g : m_lstGeniusID) {
        if (!g || g->nGeniusID < 1) {
            g = std::make_shared<CGeniusInfo>(nID, false);
            return;
        }
    }
}

void HeroInfo::SetGeniusID(int32_t nIndex, int32_t nID, bool bLock) {
    if (InRange(nIndex, m_lstGeniusID.size()))
        m_lstGeniusID[static_cast<std::size_t>(nIndex)] = std::make_shared<CGeniusInfo>(nID, bLock);
}

int32_t HeroInfo::GetGeniusID(int32_t nIndex) const {
    if (!InRange(nIndex, m_lstGeniusID.size())) return 0;
    const auto& g = m_lstGeniusID[static_cast<std::size_t>(nIndex)];
    return g ? g->nGeniusID : 0;
}

// Changes the lock by genius id instead of by slot. The loop starts at 1, so slot 0 keeps its lock
// even when it holds the id; every later slot with the id is changed.
void HeroInfo::SetGeniusID(int32_t nID, bool bLock) {
    for (std::size_t i = 1; i < m_lstGeniusID.size(); ++i)
        if (m_lstGeniusID[i] && m_lstGeniusID[i]->nGeniusID == nID) m_lstGeniusID[i]->bLock = bLock;
}

// Works like AddGeniusID: the first entry below 1 is taken, and a full or empty list is left as it
// is.
void HeroInfo::AddFetterID(int32_t nID) {
    for (int32_t& f : m_lstFetterID) {
        if (f < 1) {
            f = nID;
            return;
        }
    }
}

void HeroInfo::SetFetterID(int32_t nIndex, int32_t nID) {
    if (InRange(nIndex, m_lstFetterID.size())) m_lstFetterID[static_cast<std::size_t>(nIndex)] = nID;
}

void HeroInfo::SaveTuPoTime() { m_lTuPoTime = NowSeconds(); }
// Restarts the time with every call, even for the same skill. SetServerData therefore writes both
// fields directly, which keeps the server's start time.
void HeroInfo::SetTuPoSkillID(int64_t lSkillID) {
    m_nTuPoSkillID = lSkillID;
    SaveTuPoTime();
}
void HeroInfo::SaveExperienceStartTime() { m_lStartExperienceTime = NowSeconds(); }
void HeroInfo::SaveEndExperienceTime() { m_lEndExperienceTime = NowSeconds(); }

void HeroInfo::ClearFate() {
    for (auto& fate : m_vecFate)
        if (fate) fate->Clear();
}

DataWeight::SStoreIntData HeroInfo::GetAttr(int32_t nAttrIndex) const {
    // The check has to come before the cast, since only an index with storage may be used to read
    // the table; others get a default value.
    if (!CFightingLV2::HasStorage(nAttrIndex)) return {};
    return m_cFightLV2.Store(static_cast<enumFightingLV2>(nAttrIndex));
}

// A shorter array overwrites only the leading slots; the later ones keep their earlier skill ids.
void HeroInfo::SetSelSkills(std::span<const int64_t> lstWire) {
    const std::size_t n = FitSlots(lstWire.size(), m_vSelSkill.size(), "vSelSkill");
    std::copy_n(lstWire.begin(), n, m_vSelSkill.begin());
}

// A null message changes nothing. The lists by type, the manual ids and the passive ids are
// emptied but not refilled here, so they have to be built again from m_lstSkillID afterwards. The
// two fight value tables are not touched.
void HeroInfo::SetServerData(const S_Hero* data) {
    if (!data) return;
    m_dicSkillList.Clear();
    m_lstManulSkillID.clear();
    m_lstPassiveSkillID.clear();
    m_lstSkillID.clear();
    for (const S_CharSkill& wire : data->lstSkillID) {
        auto skill = std::make_shared<CCharSkill>();
        skill->SetServerData(&wire);
        m_lstSkillID.push_back(std::move(skill));
    }
    const std::size_t equips = FitSlots(data->vecEquip.size(), m_vecEquip.size(), "vecEquip");
    // An entry absent from the message leaves its slot as it was rather than emptying it.
    for (std::size_t i = 0; i < equips; ++i)
        if (data->vecEquip[i] && m_vecEquip[i]) m_vecEquip[i]->SetServerData(*data->vecEquip[i]);
    // Runs to the shorter of the two sizes: surplus values are ignored without a warning, and
    // slots beyond the message keep their old values.
    for (std::size_t i = 0; i < data->vBaseAttr.size() && i < m_vBaseAttr.size(); ++i)
        m_vBaseAttr[i].SetData(data->vBaseAttr[i]);
    for (std::size_t i = 0; i < data->vSkillXiuWei.size() && i < m_vSkillXiuWei.size(); ++i)
        m_vSkillXiuWei[i].SetData(data->vSkillXiuWei[i]);
    m_lstGeniusID.clear();
    if (data->vGenius) {
        for (const auto& wire : *data->vGenius) {
            auto genius = std::make_shared<CGeniusInfo>();
            // An absent entry still adds an empty genius, so that slot numbers stay the same as
            // the server's.
            if (wire) genius->SetServerData(&*wire);
            m_lstGeniusID.push_back(std::move(genius));
        }
    }
    m_dwOnlyID = data->dwOnlyID;
    m_nID = data->nID;
    SetQuality(data->nQuality);
    SetStarLevel(data->nStarLevel);
    SetStarExp(data->nStarExp);
    SetLevel(data->ustLevel);
    SetExp(data->nExp);
    SetAddPoint(data->nAddPoint);
    SetAddPointSum(data->nAddPointSum);
    m_bState = data->bState;
    m_bLock = data->bLock;
    m_bMainRole = data->bMainRole;
    m_bDie = data->bDie;
    m_nLvPoint = 0;
    m_nHP = data->nHP;
    m_nMP = data->nMP;
    m_nPosIndex = data->nPosIndex;
    SetSelSkills(data->vSelSkill);
    m_lstJingMai.clear();
    for (const S_CharJingMai& wire : data->lstJingMai) {
        auto jm = std::make_shared<CCharJingMai>();
        jm->SetServerData(&wire);
        m_lstJingMai.push_back(std::move(jm));
    }
    // Assigned directly instead of through SetLevelUpXueWei, so no alert update is requested here.
    m_nCurLevelUpXueWeiID = data->nCurLevelUpXueWeiID;
    m_lLevelUpXueWeiTime = data->lLevelUpXueWeiTime;
    m_lStartExperienceTime = data->lStartExperienceTime;
    m_lEndExperienceTime = data->lEndExperienceTime;
    m_nTuPoSkillID = data->nTuPoSkillID;
    m_lTuPoTime = data->lTuPoTime;
    // Both halves of a pill entry are stored as SAttrData, so the map becomes a plain list of
    // pairs. It is emptied first, because emplace_back would otherwise repeat the ids of the
    // previous message.
    auto fillPills = [](PillMap& pills, const DictionaryView<int32_t, int32_t>& wire) {
        pills.clear();
        for (const auto& [id, count] : wire) {
            SAttrData key;
            SAttrData value;
            key.SetData(id);
            value.SetData(count);
            pills.emplace_back(key, value);
        }
    };
    fillPills(m_dicDanYaoProLv1, data->dicDanYaoProLv1);
    fillPills(m_dicDanYaoProLv2, data->dicDanYaoProLv2);
    // The length taken over here, empty entries included, is the room that AddFetterID can fill
    // later.
    m_lstFetterID = data->lstFetter;
    SetStateLevel(data->nStateLevel);
    const std::size_t fates = FitSlots(data->vecFate.size(), m_vecFate.size(), "vecFate");
    for (std::size_t i = 0; i < fates; ++i)
        if (data->vecFate[i] && m_vecFate[i]) m_vecFate[i]->SetServerData(&*data->vecFate[i]);
}

// Appends to the skill, genius, meridian and pill lists and overwrites the single values. On a
// record that already has content the lists would grow, so call it on a new or cleared one.
// Skills, equipment, meridians and fates get objects of their own, so later changes to them do not
// reach the source.
void HeroInfo::InitData(const HeroInfo* other) {
    if (!other) return;
    for (const auto& src : other->m_lstSkillID) {
        auto skill = std::make_shared<CCharSkill>();
        skill->InitData(src.get());
        m_lstSkillID.push_back(std::move(skill));
    }
    m_lstManulSkillID.insert(m_lstManulSkillID.end(), other->m_lstManulSkillID.begin(), other->m_lstManulSkillID.end());
    m_lstPassiveSkillID.insert(m_lstPassiveSkillID.end(), other->m_lstPassiveSkillID.begin(),
                               other->m_lstPassiveSkillID.end());
    for (const auto& [type, list] : other->m_dicSkillList) {
        SkillList copy;
        for (const auto& src : list) {
            // These are new objects, separate from the copies put into m_lstSkillID above, even
            // where the source shared one object between both lists. A pointer from one list is
            // therefore not found by DeleteTypeSkill in the other. A null source entry becomes a
            // default skill, which keeps the positions.
            auto skill = std::make_shared<CCharSkill>();
            if (src) {
                skill->SetSkillID(src->sSkillID.GetData());
                skill->SetSkillLv(src->GetSkillLv());
                skill->SetSkillMaxLv(src->GetSkillMaxLv());
                skill->SetSkillStar(src->GetSkillStar());
                for (int32_t t = 0; t < CCharSkill::kTrickSlots; ++t) {
                    const auto& trick = src->vTrickData[static_cast<std::size_t>(t)];
                    // A missing trick is written as id 0, level 0, so every trick slot is set.
                    skill->SetTrickData(t, trick ? trick->GetTrickID() : 0, trick ? trick->GetTrickLv() : 0);
                }
            }
            copy.push_back(std::move(skill));
        }
        m_dicSkillList.Set(type, std::move(copy));
    }
    for (std::size_t i = 0; i < m_vecEquip.size(); ++i)
        if (m_vecEquip[i] && other->m_vecEquip[i]) m_vecEquip[i]->InitData(other->m_vecEquip[i].get());
    m_vBaseAttr = other->m_vBaseAttr;
    m_vSkillXiuWei = other->m_vSkillXiuWei;
    for (const auto& src : other->m_lstGeniusID) {
        auto genius = std::make_shared<CGeniusInfo>();
        genius->InitData(src.get());
        m_lstGeniusID.push_back(std::move(genius));
    }
    m_vSelSkill = other->m_vSelSkill;
    // Added, not assigned: values already in this record go into the result, another reason to
    // start from a cleared one.
    m_cFightLV1 = m_cFightLV1 + other->m_cFightLV1;
    m_cFightLV2 = m_cFightLV2 + other->m_cFightLV2;
    m_dwOnlyID = other->m_dwOnlyID;
    m_nID = other->m_nID;
    m_nQuality.SetData(other->m_nQuality);
    m_nStarLevel.SetData(other->m_nStarLevel);
    m_nStarExp.SetData(other->m_nStarExp);
    m_ustLevel.SetData(other->m_ustLevel);
    m_nExp.SetData(other->m_nExp);
    m_nAddPoint.SetData(other->m_nAddPoint);
    m_nAddPointSum.SetData(other->m_nAddPointSum);
    m_bState = other->m_bState;
    m_bLock = other->m_bLock;
    m_bMainRole = other->m_bMainRole;
    m_bDie = other->m_bDie;
    m_nHP = other->m_nHP;
    m_nMP = other->m_nMP;
    m_nLvPoint = other->m_nLvPoint;
    m_nPosIndex = other->m_nPosIndex;
    for (const auto& src : other->m_lstJingMai) {
        // The meridian is copied as a whole, and src must not be null.
        auto jm = std::make_shared<CCharJingMai>(*src);
        m_lstJingMai.push_back(std::move(jm));
    }
    m_nCurLevelUpXueWeiID = other->m_nCurLevelUpXueWeiID;
    m_lLevelUpXueWeiTime = other->m_lLevelUpXueWeiTime;
    m_lStartExperienceTime = other->m_lStartExperienceTime;
    m_lEndExperienceTime = other->m_lEndExperienceTime;
    m_nTuPoSkillID = other->m_nTuPoSkillID;
    m_lTuPoTime = other->m_lTuPoTime;
    m_dicDanYaoProLv1.insert(m_dicDanYaoProLv1.end(), other->m_dicDanYaoProLv1.begin(), other->m_dicDanYaoProLv1.end());
    m_dicDanYaoProLv2.insert(m_dicDanYaoProLv2.end(), other->m_dicDanYaoProLv2.begin(), other->m_dicDanYaoProLv2.end());
    // Passes through the setter, so the copied level is limited by the table again.
    SetStateLevel(other->GetStateLevel());
    for (std::size_t i = 0; i < m_vecFate.size(); ++i)
        if (m_vecFate[i] && other->m_vecFate[i]) m_vecFate[i]->InitData(other->m_vecFate[i].get());
}

// Empties the record for reuse. Equipment and fate objects are cleared in place and stay in their
// slots, so pointers to them remain valid and the fill methods still find something to write into.
void HeroInfo::Clear() {
    m_dicSkillList.Clear();
    m_lstManulSkillID.clear();
    m_lstPassiveSkillID.clear();
    m_lstSkillID.clear();
    for (auto& item : m_vecEquip)
        if (item) item->Clear();
    ClearBaseAttr();
    ClearSkillXiuWei();
    ClearGenius();
    m_vSelSkill.fill(0);
    m_cFightLV1.Clear();
    m_cFightLV2.Clear();
    m_dwOnlyID = 0;
    m_nID = 0;
    // Quality and level start from 1, not 0.
    SetQuality(1);
    SetStarLevel(0);
    SetStarExp(0);
    SetLevel(1);
    SetExp(0);
    m_nHP = 0;
    m_nMP = 0;
    m_nLvPoint = 0;
    m_nPosIndex = 0;
    m_bState = eHS_Normal;
    m_bLock = false;
    m_bMainRole = false;
    m_bDie = false;
    m_lstJingMai.clear();
    m_nCurLevelUpXueWeiID = 0;
    m_lLevelUpXueWeiTime = 0;
    m_lStartExperienceTime = 0;
    m_lEndExperienceTime = 0;
    m_nTuPoSkillID = 0;
    m_lTuPoTime = 0;
    m_dicDanYaoProLv1.clear();
    m_dicDanYaoProLv2.clear();
    m_lstFetterID.clear();
    // Zero needs no upper limit, so the value is written without SetStateLevel and the table is
    // not consulted.
    m_nStateLevel.SetData(0);
    ClearFate();
}

}  // namespace tolvane
