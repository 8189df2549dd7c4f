#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "messages/ArenaRecords.h"
#include "messages/MiscRecords.h"
#include "messages/TournamentRecords.h"

namespace tolvane {

class CPhotoPlayer;
namespace platform {
class GameObject;
}

enum class eTournTimeType : int32_t {
    eTournT_normal = 0,
    eTournT_Join = 1,
    eTournT_Ready = 2,
    eTournT_Start = 3,
    eTournT_End = 4,
    eTournT_max = 5,
};

// The daily camp battle as the client knows it: the player's own record with
// its line-up, both camps ranked by prestige, the challenge list, the top one,
// the period of the day on the server clock and the rival of a running
// tournament fight.
class TournData : public StaticInstance<TournData> {
public:
    static TournData& Instance() { return GetInstance(); }

    // A tournament fight runs while the main role's tournament switch is on
    // and a rival is set.
    static bool IsTournFight();

    // ---- set by the battle result window when the player leaves a tournament
    // fight: the feature reopens its window ----
    bool m_bNeedShowTourn = false;
    bool IsNeedShow() const { return m_bNeedShowTourn; }
    void IsNeedShow(bool bShow) { m_bNeedShowTourn = bShow; }
    // The fight is over: no rival is set any more.
    void ClearFightData() { ClearTournFightData(); }
    void ClearTournFightData() { m_lTargetTournDBID = 0; }
    void SetTournTargetDBID(int64_t lDBID) { m_lTargetTournDBID = lDBID; }
    // The rival of the tournament fight being entered.
    int64_t m_lTargetTournDBID = 0;

    // ---- the period of the day (server clock, today's date at the set hour
    // and minute; every test false without a server time) ----
    bool IsInTournJoinTime() const;
    bool IsInRedayTime() const;
    bool IsInTournTime() const;
    eTournTimeType GetTournTimeType() const;
    // Stores the period when it changed (true); entering the joining period
    // empties the member lists.
    bool CheckTimeType();
    eTournTimeType GetCurTimeType() const { return m_eCurTournTimeType; }

    // ---- the camps ----
    // Null changes nothing; otherwise the lists are rebuilt in server order,
    // camp 1 red and every other camp blue, each ranked by prestige.
    void SetTeamList(const std::vector<STournMemberInfo>* pList);
    bool HasTeamList() const { return !m_lstMember.empty(); }
    const std::vector<STournMemberInfo>& GetRedList() const { return m_lstRed; }
    const std::vector<STournMemberInfo>& GetBlueList() const { return m_lstBlue; }
    // Descending by prestige; members of equal prestige keep their order.
    static void SortTournMemberRank(std::vector<STournMemberInfo>& list);
    void SetTopOneData(const std::optional<STournMemberInfo>& member) { m_sTopOneData = member; }
    // While joining the server's top one; otherwise the leading member when
    // it has any prestige.
    std::optional<STournMemberInfo> GetTopOneInfo() const;

    // The top one's model at the anchors: the hero table row is the top
    // one's level value; a model of another resource is replaced, none is
    // made without a top one or for a character id below 1.
    void ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& pAnchor,
                            const std::shared_ptr<platform::GameObject>& pEffect);
    void ResetPhotoModelAngle();
    // The top one's model, or null; the portrait registry owns it.
    std::shared_ptr<CPhotoPlayer> GetHeroPhoto() const { return m_pHeroPhoto.lock(); }

    // ---- challenges ----
    void SetChallList(const std::vector<STournMemberInfo>* pList);
    const std::vector<STournMemberInfo>& GetChallList() const { return m_lstChall; }
    bool CanReqChallLst() const;
    const STournMemberInfo* GetChallTargetData(int64_t lDBID) const;

    // ---- the player's own record (TournData.cpp) ----
    // A copy of the record; without one the stored record stays.
    void SetMyTournData(const STournDataServer* pData);
    // The stored record, or null before one arrived.
    const STournDataServer* GetMyTournData() const { return m_sMyData ? &*m_sMyData : nullptr; }
    // Whether a line-up snapshot of the own record is that hero unit's, and
    // the first such snapshot; both read the line-up whether or not the
    // player is signed up.
    bool IsFight(int64_t lOnlyID) const { return GetArenaHeroInfoByOnlyID(lOnlyID) != nullptr; }
    const SArenaHeroInfo* GetArenaHeroInfoByOnlyID(int64_t lOnlyID) const;
    // The own line-up's snapshots, in order, that stand somewhere or name a
    // unit; empty without a record.
    std::vector<SArenaHeroInfo> GetFightHeroLst() const;
    // Whether a signed-up own line-up fields that hero unit (id above 0).
    bool HasThisHero(int64_t lOnlyID) const;
    // Replaces the line-up's snapshots by the first (at most five) elements.
    void SetAllHeroPos(const ArenaHeroSlots* pArray);

    // ---- added for the battle set-up (TournDataFight.cpp) ----
    // The configured tournament fight time as the fight limit; 300 s when it
    // is below 1.
    static void FightLimitTime();

private:
    // The signed-up own record, or null.
    const STournDataServer* JoinedData() const;

    std::optional<STournDataServer> m_sMyData;
    std::optional<STournMemberInfo> m_sTopOneData;
    eTournTimeType m_eCurTournTimeType = eTournTimeType::eTournT_normal;
    std::vector<STournMemberInfo> m_lstMember;
    std::vector<STournMemberInfo> m_lstRed;
    std::vector<STournMemberInfo> m_lstBlue;
    std::vector<STournMemberInfo> m_lstChall;
    std::size_t m_nTopOneIndex = 0;
    std::weak_ptr<CPhotoPlayer> m_pHeroPhoto;
};

extern template class StaticInstance<TournData>;

}  // namespace tolvane
