#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/HeroRecords.h"
#include "messages/WireBlock.h"
#include "messages/WireRecord.h"
#include "platform/SeldomBlock.h"

// Other players' line-ups as the arena, cart-escort and tournament features
// receive them: one fight-ready hero unit (JSON and 657-byte binary form),
// the five-unit containers and the arena opponent. The client never sends
// these records.

namespace tolvane {

// The fixed arrays of a hero unit. A line-up often sends units that hold
// little more than their hero, so the arrays live in one block, made when
// the first value other than zero is stored; until then every unit reads
// one all-zero block.
struct SArenaHeroArrays {
    std::array<int32_t, 36> vAttr{};  // by fight-attribute index; entry 0 is never read
    std::array<int64_t, 5> vSkillID{};
    std::array<int32_t, 3> nExtraAtt{};
    std::array<float, 3> nExtraAttPer{};
    std::array<int32_t, 3> nExtraDef{};
    std::array<float, 3> nExtraDefPer{};
    std::array<int32_t, 3> nExtraDamage{};
    std::array<float, 3> nExtraDamPer{};
    std::array<int32_t, 3> nExtraHit{};
    std::array<float, 3> nExtraHitPer{};
    std::array<int32_t, 3> nExtraCrit{};
    std::array<float, 3> nExtraCritPer{};
    std::array<int32_t, 3> nExtraWard{};
    std::array<float, 3> nExtraWardPer{};
    std::array<int32_t, 3> nExtraDamDeepen{};
    std::array<float, 3> nExtraDeepenPer{};
    std::array<int32_t, 3> nExtraMiss{};
    std::array<float, 3> nExtraMissPer{};
    std::array<int32_t, 3> nExtraCritDef{};
    std::array<float, 3> nExtraCritDefPer{};
    std::array<int32_t, 4> lstSkillXiuWei{};
    std::array<int32_t, 3> lstSkillGongFa{};
    std::array<float, 3> nSkillDamRate{};
    std::array<int32_t, 3> nCount{};
    std::array<bool, 3> bHaveSkillWeapon{};
    std::array<int32_t, 3> lstSkillLvUpStarAddDam{};
    std::array<float, 3> lstSkillLvUpStarDamPer{};
    std::array<int32_t, 3> lstSpeAttrRate{};
    std::array<int32_t, 3> lstSpeAttrValue{};
    std::array<int32_t, 3> lstBeAttackedAddDamPer{};
    std::array<int32_t, 3> lstCurSpeAttrType{};
    std::array<int32_t, 3> vSkillTime{};
    std::array<int32_t, 10> vEquipSpeAttr{};
};

// One hero unit of a line-up the server sends. In JSON the rate arrays travel
// as integers in hundredths; in the binary form they are the floats as they
// are. Every array has its fixed size; a shorter wire array leaves the rest.
struct SArenaHeroInfo : WireRecord<SArenaHeroInfo> {
    int32_t nHeroID = -1;  // a unit made here, not received, has no hero
    int32_t nQuality = 0;
    int32_t nLevel = 0;
    int32_t nPosition = 0;
    int32_t nJiNengJiaCheng = 0;
    int32_t nHP = 0;
    int32_t nTempFightTime = 0;  // binary form only
    int32_t nCDTime = 0;
    int32_t nNeiGongXiuWei = 0;
    int32_t nShenFaXiuWei = 0;
    int32_t nSkillIndex = 0;
    int32_t nSkillIconID = 0;
    int32_t nWeaponID = 0;
    int32_t nAttackSkillType = 0;
    int32_t nCurAttackType = 0;
    int32_t nPreAttackType = 0;
    int32_t nPreAttackAddValue = 0;
    bool bStrike = false;
    bool bDoubleHit = false;
    int64_t nOnlyID = 0;

    // The arrays, read: all zeros while none was stored (reading never makes the block).
    const SArenaHeroArrays& Arrays() const { return m_arrays.Read(); }
    // The arrays, to be changed: the unit's own block, made now when it has none.
    SArenaHeroArrays& EditArrays() { return m_arrays.Get(); }

    // Attribute n for 1..35; 0 for any other index.
    int32_t GetvAttr(int32_t n) const;
    // The skill of slot n for 0..4; 0 otherwise.
    int64_t GetSkillID(int32_t n) const;
    // A new map from equipment part to model resource id: the weapon's model
    // when the unit has a weapon whose table entry has a model
    // (MessagesHooks::FindEquipResID), else empty.
    DictionaryView<enumPartId, int32_t> GetHeroEquipResInfo() const;
    bool IsDie() const { return nHP < 1; }

    // A line-up may arrive as hundreds of empty objects: they read one record.
    static constexpr bool kWireSharesEmpty = true;

    static constexpr auto Wire() {
        using S = SArenaHeroInfo;
        using A = SArenaHeroArrays;
        using namespace wire;
        constexpr auto In = [](auto property) { return InBlock(&S::m_arrays, property); };
        return Fields(
            Text("1HD", &S::nHeroID), Text("2QY", &S::nQuality), Text("3LL", &S::nLevel), Text("4PN", &S::nPosition),
            In(Numbers("5AR", &A::vAttr)), In(Numbers("6SD", &A::vSkillID)), Text("7JG", &S::nJiNengJiaCheng),
            Text("8HP", &S::nHP), In(Numbers("9ET", &A::nExtraAtt)), In(Numbers("10ED", &A::nExtraAttPer).Scale(100)),
            In(Numbers("11ED", &A::nExtraDef)), In(Numbers("12EP", &A::nExtraDefPer).Scale(100)),
            In(Numbers("13ED", &A::nExtraDamage)), In(Numbers("14EP", &A::nExtraDamPer).Scale(100)),
            In(Numbers("15EH", &A::nExtraHit)), In(Numbers("16EP", &A::nExtraHitPer).Scale(100)),
            In(Numbers("17EC", &A::nExtraCrit)), In(Numbers("18EP", &A::nExtraCritPer).Scale(100)),
            In(Numbers("19EW", &A::nExtraWard)), In(Numbers("20EP", &A::nExtraWardPer).Scale(100)),
            In(Numbers("21ED", &A::nExtraDamDeepen)), In(Numbers("22EP", &A::nExtraDeepenPer).Scale(100)),
            In(Numbers("23EM", &A::nExtraMiss)), In(Numbers("24EP", &A::nExtraMissPer).Scale(100)),
            In(Numbers("25ED", &A::nExtraCritDef)), In(Numbers("26EP", &A::nExtraCritDefPer).Scale(100)),
            Text("27CT", &S::nCDTime), Text("28SE", &S::bStrike), In(Numbers("29SW", &A::lstSkillXiuWei)),
            Text("30NW", &S::nNeiGongXiuWei), Text("31SW", &S::nShenFaXiuWei), Text("32SX", &S::nSkillIndex),
            In(Numbers("33SF", &A::lstSkillGongFa)), Text("34SD", &S::nSkillIconID),
            In(Numbers("35SE", &A::nSkillDamRate).Scale(100)), In(Numbers("36CT", &A::nCount)),
            In(Texts("37HN", &A::bHaveSkillWeapon)), Text("38DT", &S::bDoubleHit), Text("39WD", &S::nWeaponID),
            Text("40AE", &S::nAttackSkillType), Text("44CE", &S::nCurAttackType), Text("45PE", &S::nPreAttackType),
            Text("46PE", &S::nPreAttackAddValue), In(Numbers("47SM", &A::lstSkillLvUpStarAddDam)),
            In(Numbers("48SR", &A::lstSkillLvUpStarDamPer).Scale(100)), In(Numbers("49SE", &A::lstSpeAttrRate)),
            In(Numbers("50SE", &A::lstSpeAttrValue)), In(Numbers("51BR", &A::lstBeAttackedAddDamPer)),
            In(Numbers("52CE", &A::lstCurSpeAttrType)), Text("55OD", &S::nOnlyID), Unused("56PD"),
            In(Numbers("57ST", &A::vSkillTime)), In(Numbers("58ER", &A::vEquipSpeAttr)));
    }

    static constexpr auto Binary() {
        using S = SArenaHeroInfo;
        using A = SArenaHeroArrays;
        using wire::bin::Field;
        constexpr auto In = [](auto item) { return wire::bin::InBlock(&S::m_arrays, item); };
        return wire::bin::Layout(
            Field(&S::nHeroID), Field(&S::nQuality), Field(&S::nLevel), Field(&S::nPosition), In(Field(&A::vAttr)),
            In(Field(&A::vSkillID)), Field(&S::nJiNengJiaCheng), Field(&S::nHP), Field(&S::nTempFightTime),
            In(Field(&A::nExtraAtt)), In(Field(&A::nExtraAttPer)), In(Field(&A::nExtraDef)),
            In(Field(&A::nExtraDefPer)), In(Field(&A::nExtraDamage)), In(Field(&A::nExtraDamPer)),
            In(Field(&A::nExtraHit)), In(Field(&A::nExtraHitPer)), In(Field(&A::nExtraCrit)),
            In(Field(&A::nExtraCritPer)), In(Field(&A::nExtraWard)), In(Field(&A::nExtraWardPer)),
            In(Field(&A::nExtraDamDeepen)), In(Field(&A::nExtraDeepenPer)), In(Field(&A::nExtraMiss)),
            In(Field(&A::nExtraMissPer)), In(Field(&A::nExtraCritDef)), In(Field(&A::nExtraCritDefPer)),
            Field(&S::nCDTime), Field(&S::bStrike), In(Field(&A::lstSkillXiuWei)), Field(&S::nNeiGongXiuWei),
            Field(&S::nShenFaXiuWei), Field(&S::nSkillIndex), In(Field(&A::lstSkillGongFa)), Field(&S::nSkillIconID),
            In(Field(&A::nSkillDamRate)), In(Field(&A::nCount)), In(Field(&A::bHaveSkillWeapon)), Field(&S::bDoubleHit),
            Field(&S::nWeaponID), Field(&S::nAttackSkillType), Field(&S::nCurAttackType), Field(&S::nPreAttackType),
            Field(&S::nPreAttackAddValue), In(Field(&A::lstSkillLvUpStarAddDam)), In(Field(&A::lstSkillLvUpStarDamPer)),
            In(Field(&A::lstSpeAttrRate)), In(Field(&A::lstSpeAttrValue)), In(Field(&A::lstBeAttackedAddDamPer)),
            In(Field(&A::lstCurSpeAttrType)), Field(&S::nOnlyID), In(Field(&A::vSkillTime)),
            In(Field(&A::vEquipSpeAttr)));
    }

private:
    platform::SeldomBlock<SArenaHeroArrays> m_arrays;
};
static_assert(wire::BinarySize<SArenaHeroInfo>() == 657);

// Five slots of hero units. A slot the server sent as null stays empty; a
// line-up the server did not send is five empty slots; a received array is
// taken whatever its length. The binary form is always five units.
using ArenaHeroSlots = RecordSlots<SArenaHeroInfo>;

// The five hero units of an arena opponent.
struct SArenaHeros : WireRecord<SArenaHeros> {
    ArenaHeroSlots sHeroData = ArenaHeroSlots(5);

    static constexpr auto Wire() {
        using S = SArenaHeros;
        return wire::Fields(wire::Records("1HA", &S::sHeroData).CreateWhenAbsent(5));
    }
    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Array<5>(&SArenaHeros::sHeroData)); }
};
static_assert(wire::BinarySize<SArenaHeros>() == 3285);

// The five hero units guarding an escort cart.
struct SCartHeros : WireRecord<SCartHeros> {
    ArenaHeroSlots sHeroData = ArenaHeroSlots(5);

    static constexpr auto Wire() {
        using S = SCartHeros;
        return wire::Fields(wire::Records("1HA", &S::sHeroData).CreateWhenAbsent(5));
    }
    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Array<5>(&SCartHeros::sHeroData)); }
};
static_assert(wire::BinarySize<SCartHeros>() == 3285);

// Head of an arena opponent.
struct SArenaDataBase : WireRecord<SArenaDataBase> {
    int32_t nRanking = 0;
    int64_t nDBID = 0;
    std::string szCharName;
    int32_t nLevel = 0;

    static constexpr auto Wire() {
        using S = SArenaDataBase;
        using namespace wire;
        return Fields(Text("1RG", &S::nRanking), Text("2DD", &S::nDBID), Text("3CE", &S::szCharName),
                      Text("4LL", &S::nLevel));
    }
};

// One arena opponent: head, line-up, and whether the computer plays it.
struct SArenaDataServer : WireRecord<SArenaDataServer> {
    SArenaDataBase sDataBase;
    SArenaHeros sHeros;
    bool bMonster = false;

    // A list may arrive as hundreds of empty opponents: they read one record.
    static constexpr bool kWireSharesEmpty = true;

    static constexpr auto Wire() {
        using S = SArenaDataServer;
        using namespace wire;
        return Fields(Record("1DE", &S::sDataBase), Record("2HS", &S::sHeros), Text("3MR", &S::bMonster));
    }
};

extern template class WireRecord<SArenaHeroInfo>;
extern template class WireRecord<SArenaHeros>;
extern template class WireRecord<SCartHeros>;
extern template class WireRecord<SArenaDataBase>;
extern template class WireRecord<SArenaDataServer>;

}  // namespace tolvane
