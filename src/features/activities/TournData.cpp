/*
 * Keeps the client's copy of the tournament: the player's own entry, the member and challenge
 * lists, the leading member and the phase of the day. Setters copy the server's data in, and the
 * queries read those copies. Phases are worked out from the server clock and the configured times,
 * but the list queries go by the stored m_eCurTournTimeType, which CheckTimeType brings up to
 * date; it has to be called as time passes for them to follow the clock. ShowHeroPhotoModel keeps
 * one photo model in step with the leader.
 */
#include "features/activities/TournData.h"

#include <algorithm>

#include "creatures/CPhotoPlayer.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane {

void TournData::SetMyTournData(const STournDataServer* pData) {
    // Null keeps the data already held instead of clearing it.
    if (pData) m_sMyData = *pData;
}

const SArenaHeroInfo* TournData::GetArenaHeroInfoByOnlyID(int64_t lOnlyID) const {
    // The result points into m_sMyData, so it must not be kept across SetMyTournData or
    // SetAllHeroPos.
    if (!m_sMyData) return nullptr;
    // An empty slot holds no snapshot to match; a snapshot without a unit
    // (only id 0) matches 0 like any other id.
    for (const auto& slot : m_sMyData->sHeros.sHeroData)
        if (slot && slot->nOnlyID == lOnlyID) return &*slot;
    return nullptr;
}

std::vector<SArenaHeroInfo> TournData::GetFightHeroLst() const {
    std::vector<SArenaHeroInfo> list;
    if (!m_sMyData) return list;
    // Either a position or a unit ID above 0 is enough to be listed. The list holds copies, which
    // stay valid when the data is replaced.
    for (const auto& slot : m_sMyData->sHeros.sHeroData)
        if (slot && (slot->nPosition > 0 || slot->nOnlyID > 0)) list.push_back(*slot);
    return list;
}

}  // namespace tolvane

namespace tolvane {

namespace {

// Today's date on the server clock at the hour and minute, second 0.
std::optional<GameDateTime> Today(const GameDateTime& now, int32_t nHour, int32_t nMinute) {
    GameDateTime at;
    // Parts that FromParts rejects give no time, and each phase test built on this then answers
    // false.
    if (!GameDateTime::FromParts(now.Year(), now.Month(), now.Day(), nHour, nMinute, 0, at)) return std::nullopt;
    return at;
}

// now lies in [today at the first time, today at the second time).
bool InRange(int32_t nFromHour, int32_t nFromMinute, int32_t nToHour, int32_t nToMinute) {
    const GameDateTime now = CServerTime::Instance().GetServerTime();
    const auto from = Today(now, nFromHour, nFromMinute);
    const auto to = Today(now, nToHour, nToMinute);
    // The end is excluded: from 20:00 to 21:00, 20:00:00 is inside and 21:00:00 is not, so
    // neighbouring phases do not overlap. A range that ends at or before its start contains no
    // time.
    return from && to && *from <= now && now < *to;
}

}  // namespace

bool TournData::IsTournFight() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenTourn() && GetInstance().m_lTargetTournDBID > 0;
}

bool TournData::IsInTournJoinTime() const {
    const STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    const GameDateTime now = CServerTime::Instance().GetServerTime();
    const auto start = Today(now, cfg.nJoinStartHour, cfg.nJoinStartMinute);
    const auto end = Today(now, cfg.nJoinEndHour, cfg.nJoinEndMinute);
    // With a start of 22:00 and an end of 20:00, the test below shuts out only the gap between
    // them: 21:00 is outside, while 23:00 and 03:00 are inside.
    if (!start || !end) return false;
    // A join start later in the day than its end runs through midnight.
    return !(*end <= now && now < *start);
}

bool TournData::IsInRedayTime() const {
    const STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    return InRange(cfg.nJoinEndHour, cfg.nJoinEndMinute, cfg.nStartHour, cfg.nStartMinute);
}

bool TournData::IsInTournTime() const {
    const STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    return InRange(cfg.nStartHour, cfg.nStartMinute, cfg.nEndHour, cfg.nEndMinute);
}

eTournTimeType TournData::GetTournTimeType() const {
    // Joining is tested first and wins wherever ranges overlap. A time in none of the three ranges
    // is the end phase.
    if (IsInTournJoinTime()) return eTournTimeType::eTournT_Join;
    if (IsInRedayTime()) return eTournTimeType::eTournT_Ready;
    if (IsInTournTime()) return eTournTimeType::eTournT_Start;
    return eTournTimeType::eTournT_End;
}

bool TournData::CheckTimeType() {
    const eTournTimeType eType = GetTournTimeType();
    // True is returned only on a change, so a caller can poll this and react once per phase.
    if (eType == m_eCurTournTimeType) return false;
    m_eCurTournTimeType = eType;
    // A new joining phase starts without the members of the round before.
    if (eType == eTournTimeType::eTournT_Join) {
        m_lstMember.clear();
        m_lstRed.clear();
        m_lstBlue.clear();
    }
    return true;
}

void TournData::SetTeamList(const std::vector<STournMemberInfo>* pList) {
    // Null keeps the old lists, whereas an empty list clears them.
    if (!pList) return;
    m_lstMember = *pList;
    m_lstRed.clear();
    m_lstBlue.clear();
    // The index counts in m_lstMember, which keeps the order received. The camp lists are copies,
    // so sorting them does not shift it.
    m_nTopOneIndex = 0;
    for (std::size_t i = 0; i < m_lstMember.size(); ++i) {
        const STournMemberInfo& member = m_lstMember[i];
        (member.byCamp == 1 ? m_lstRed : m_lstBlue).push_back(member);
        // Strictly greater keeps the first of equals: prestige 5, 9, 9 gives index 1.
        if (i > 0 && member.nSumPrestige > m_lstMember[m_nTopOneIndex].nSumPrestige) m_nTopOneIndex = i;
    }
    SortTournMemberRank(m_lstRed);
    SortTournMemberRank(m_lstBlue);
}

void TournData::SortTournMemberRank(std::vector<STournMemberInfo>& list) {
    // Puts the highest prestige first. Writing i + 1 < size avoids size - 1, which would wrap
    // around on an empty list. Equal members may change places: 5a, 5b, 9 becomes 9, 5b, 5a.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (list[j].nSumPrestige > list[i].nSumPrestige) std::swap(list[i], list[j]);
}

std::optional<STournMemberInfo> TournData::GetTopOneInfo() const {
    // CheckTimeType empties the member list for this phase, so the separately kept leader answers
    // instead.
    if (m_eCurTournTimeType == eTournTimeType::eTournT_Join) return m_sTopOneData;
    // The bounds test covers an empty list, and a leader with no prestige yet does not count as
    // one.
    if (m_nTopOneIndex < m_lstMember.size() && m_lstMember[m_nTopOneIndex].nSumPrestige > 0)
        return m_lstMember[m_nTopOneIndex];
    return std::nullopt;
}

void TournData::ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& pAnchor,
                                   const std::shared_ptr<platform::GameObject>& pEffect) {
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    std::shared_ptr<CPhotoPlayer> photo = m_pHeroPhoto.lock();
    const std::optional<STournMemberInfo> top = GetTopOneInfo();
    if (!top) {
        if (photo) photos.RemovePhoto(photo);
        m_pHeroPhoto.reset();
        return;
    }
    const int32_t nHeroID = top->nLevel;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    // The model stays as long as its resource fits. Heroes that share a resource reuse it, which
    // is why m_nHeroID is written again below; a hero without a table row drops it.
    if (photo && (!row || photo->HeroResID() != row->m_nResID)) {
        photos.RemovePhoto(photo);
        photo.reset();
        m_pHeroPhoto.reset();
    }
    if (photo) {
        photo->m_nHeroID = nHeroID;
        return;
    }
    if (top->nDBID >= 1) m_pHeroPhoto = photos.CreatePhoto(nHeroID, pAnchor, pEffect, top->nDBID, false, true, false);
}

void TournData::ResetPhotoModelAngle() {
    if (auto photo = m_pHeroPhoto.lock()) photo->ClearModelAngles();
}

void TournData::SetChallList(const std::vector<STournMemberInfo>* pList) {
    // Unlike SetTeamList, null empties the list here.
    m_lstChall.clear();
    if (pList) m_lstChall = *pList;
}

const STournDataServer* TournData::JoinedData() const {
    // An entry that has not joined is treated like no entry at all.
    return m_sMyData && m_sMyData->sDataBase.bJoin ? &*m_sMyData : nullptr;
}

bool TournData::CanReqChallLst() const {
    const STournDataServer* mine = JoinedData();
    if (m_lstMember.empty() || !mine || m_eCurTournTimeType != eTournTimeType::eTournT_Start) return false;
    // The opponents are the other camp: camp 1 looks at blue, any other camp at red. One opponent
    // with prestige above 0 is enough.
    const auto& others = mine->sDataBase.byCamp == 1 ? m_lstBlue : m_lstRed;
    return std::any_of(others.begin(), others.end(), [](const STournMemberInfo& m) { return m.nSumPrestige > 0; });
}

const STournMemberInfo* TournData::GetChallTargetData(int64_t lDBID) const {
    if (m_lstChall.empty() || !JoinedData() || m_eCurTournTimeType != eTournTimeType::eTournT_Start) return nullptr;
    // The result points into m_lstChall and is valid until the next SetChallList.
    for (const auto& member : m_lstChall)
        if (member.nDBID == lDBID) return &member;
    return nullptr;
}

bool TournData::HasThisHero(int64_t lOnlyID) const {
    const STournDataServer* mine = JoinedData();
    if (lOnlyID <= 0 || !mine) return false;
    const auto& slots = mine->sHeros.sHeroData;
    // Only the first five slots count, the same five that SetAllHeroPos writes.
    for (std::size_t i = 0; i < slots.size() && i < 5; ++i)
        if (slots[i] && slots[i]->nOnlyID == lOnlyID) return true;
    return false;
}

void TournData::SetAllHeroPos(const ArenaHeroSlots* pArray) {
    if (!pArray || !m_sMyData || pArray->empty()) return;
    auto& slots = m_sMyData->sHeros.sHeroData;
    // A shorter array leaves the remaining slots as they were: 3 entries replace slots 0 to 2 and
    // keep 3 and 4. An empty entry is copied too and so clears its slot.
    for (std::size_t i = 0; i < 5 && i < pArray->size(); ++i) {
        if (i >= slots.size()) slots.resize(i + 1);
        slots[i] = (*pArray)[i];
    }
}

template class StaticInstance<TournData>;

}  // namespace tolvane
