#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/GeniusFateRecords.h"
#include "messages/ItemRecords.h"
#include "messages/WireRecord.h"
#include "messages/enumPartId.h"

// One hero unit of the player as the server sends it (in the snapshot's
// hero part, and as the whole text of an added hero unit), with its skills
// and their tricks and its meridians. The client only receives these.

namespace tolvane {

enum eHeroState : int32_t {
    eHS_Normal = 0,
    eHS_Fight = 1,
    eHS_WineHouse = 2,
    eHS_Dead = 3,
    eHS_Experience = 4,
    eHS_ExperienceDead = 5,
    eHS_WaitPickUp = 6,
    eHS_max = 7,  // only a bound
};

// One trick of a skill; a skill holds ten, so without a table of virtual
// functions (as the other small records a snapshot holds by the thousand).
struct S_SkillTrick : PlainWireRecord<S_SkillTrick> {
    int32_t nTrickID = 0;
    int32_t nTrickLv = 0;

    static constexpr auto Wire() {
        using S = S_SkillTrick;
        using namespace wire;
        return Fields(Text("1TD", &S::nTrickID), Text("2TV", &S::nTrickLv));
    }
};

// One skill of a hero unit. Its ten trick slots travel as (trick id, level)
// pairs; slots past the pairs sent are empty.
struct S_CharSkill : WireRecord<S_CharSkill> {
    static constexpr std::size_t kTrickSlots = 10;

    int32_t nSkillID = 0;
    int32_t nSkillLv = 0;
    bool bCustomSkill = false;  // a custom skill of the player
    int64_t n64SkillOnlyID = 0;
    uint16_t nSkillMaxLv = 0;
    uint16_t nSkillStar = 0;
    int32_t nSecretID = 0;  // skill secret id
    std::array<S_SkillTrick, kTrickSlots> vTrickData{};

    static constexpr auto Wire() {
        using S = S_CharSkill;
        using namespace wire;
        return Fields(
            Text("1SD", &S::nSkillID), Text("2SV", &S::nSkillLv), Text("3CL", &S::bCustomSkill),
            Text("4SD", &S::n64SkillOnlyID), Text("5SV", &S::nSkillMaxLv), Text("6SS", &S::nSkillStar),
            Text("7SD", &S::nSecretID),
            NumberPairs("8TA", &S::vTrickData).Into(&S_SkillTrick::nTrickID, &S_SkillTrick::nTrickLv).Fresh());
    }
};

// The state of one meridian of a hero unit.
struct S_CharJingMai : PlainWireRecord<S_CharJingMai> {
    int32_t nJingMaiID = 0;
    int32_t nXueWeiID = 0;  // acupoint reached on the meridian
    bool bCover = false;

    static constexpr auto Wire() {
        using S = S_CharJingMai;
        using namespace wire;
        return Fields(Text("1JD", &S::nJingMaiID), Text("2XD", &S::nXueWeiID), Text("3CR", &S::bCover));
    }
};

// One hero unit.
//
// The equipment (entry i is the item of slot enumPartId i), the fates and the
// talents are slots (RecordSlots): a null the server sends leaves its slot
// empty and every later entry keeps its index; written back, the null stands
// in its place. The equipment and the fates are read as at most six slots,
// none when the server sends none, so the six slots of the hero data are never
// overrun. The talent slots are ten empty ones when the server sends none
// (vGenius is always set after a decode). Skills and meridians are plain
// lists without slots: a null among them is dropped and the list closes up.
struct S_Hero : WireRecord<S_Hero> {
    static constexpr std::size_t kEquipSlots = eMaxPart;
    static constexpr std::size_t kFateSlots = 6;
    static constexpr std::size_t kGeniusSlots = 10;
    static constexpr std::size_t kBaseAttrCount = 8;     // by first-level fight attribute; 0 unused
    static constexpr std::size_t kSkillChildTypes = 12;  // by skill sub-type
    static constexpr std::size_t kSelSkillSlots = 5;     // slots 0 to 2 hold outer skills

    std::vector<S_CharSkill> lstSkillID;
    RecordSlots<S_CharItem> vecEquip;
    std::array<int32_t, kBaseAttrCount> vBaseAttr{};
    std::array<int32_t, kSkillChildTypes> vSkillXiuWei{};  // cultivation per skill sub-type
    std::optional<RecordSlots<S_GeniusInfo>> vGenius = RecordSlots<S_GeniusInfo>(kGeniusSlots);
    int64_t dwOnlyID = 0;
    int32_t nID = 0;  // hero id in the hero table
    uint16_t nQuality = 0;
    uint16_t nStarLevel = 0;
    int32_t nStarExp = 0;
    uint16_t ustLevel = 0;
    int64_t nExp = 0;
    uint16_t nAddPoint = 0;     // attribute points not yet assigned
    uint16_t nAddPointSum = 0;  // attribute points gained in total
    eHeroState bState = eHS_Normal;
    bool bLock = false;
    bool bMainRole = false;  // the main role's own hero unit
    bool bDie = false;
    int32_t nHP = 0;
    int32_t nMP = 0;
    int32_t nPosIndex = 0;                            // line-up position 1 to 5; 0 when not in the line-up
    std::array<int64_t, kSelSkillSlots> vSelSkill{};  // skill ids; 0 is an empty slot
    std::vector<S_CharJingMai> lstJingMai;
    int32_t nCurLevelUpXueWeiID = 0;  // acupoint being raised; 0 when none
    int64_t lLevelUpXueWeiTime = 0;
    int64_t lStartExperienceTime = 0;
    int64_t lEndExperienceTime = 0;
    int64_t nTuPoSkillID = 0;  // skill whose breakthrough is running; 0 when none
    int64_t lTuPoTime = 0;
    // Pill item id -> count taken; a pill id the server repeats keeps its
    // later count, as every other dictionary of the snapshot does.
    DictionaryView<int32_t, int32_t> dicDanYaoProLv1;
    DictionaryView<int32_t, int32_t> dicDanYaoProLv2;
    std::vector<int32_t> lstFetter;  // bond ids
    uint16_t nStateLevel = 0;
    RecordSlots<S_Fate> vecFate;

    static constexpr auto Wire() {
        using S = S_Hero;
        using namespace wire;
        return Fields(Records("1SD", &S::lstSkillID), Records("2EP", &S::vecEquip).Cap(kEquipSlots),
                      Numbers("3BR", &S::vBaseAttr), Numbers("5SI", &S::vSkillXiuWei),
                      Records("9GS", &S::vGenius).CreateWhenAbsent(kGeniusSlots), Text("10OD", &S::dwOnlyID),
                      Text("11ID", &S::nID), Text("12QY", &S::nQuality), Text("13SL", &S::nStarLevel),
                      Text("14SP", &S::nStarExp), Text("15LL", &S::ustLevel), Text("16EP", &S::nExp),
                      Text("23AT", &S::nAddPoint), Text("24AM", &S::nAddPointSum), Text("26SE", &S::bState),
                      Text("27LK", &S::bLock), Text("28ME", &S::bMainRole), Text("30DE", &S::bDie),
                      Text("31HP", &S::nHP), Text("32MP", &S::nMP), Text("33PX", &S::nPosIndex),
                      Texts("34SL", &S::vSelSkill), Records("35JI", &S::lstJingMai),
                      Text("36CD", &S::nCurLevelUpXueWeiID), Text("37LE", &S::lLevelUpXueWeiTime),
                      Text("38SE", &S::lStartExperienceTime), Text("39EE", &S::lEndExperienceTime),
                      Text("40TD", &S::nTuPoSkillID), Text("41TE", &S::lTuPoTime),
                      NumberPairs("48DV", &S::dicDanYaoProLv1).OnRepeatedKey(RepeatedKey::KeepLast),
                      NumberPairs("49DV", &S::dicDanYaoProLv2).OnRepeatedKey(RepeatedKey::KeepLast),
                      Numbers("50FR", &S::lstFetter), Text("51SL", &S::nStateLevel),
                      Records("52FE", &S::vecFate).Cap(kFateSlots));
    }
};

extern template class WireRecord<S_SkillTrick, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<S_CharSkill>;
extern template class WireRecord<S_CharJingMai, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<S_Hero>;

}  // namespace tolvane
