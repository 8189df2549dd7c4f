#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/HeroRecords.h"
#include "messages/WireRecord.h"

// Other players' line-ups as the arena, cart-escort and tournament features
// receive them: one fight-ready hero unit (JSON and 657-byte binary form),
// the five-unit containers and the arena opponent. The client never sends
// these records.

namespace tolvane {

// One hero unit of a line-up the server sends. In JSON the rate arrays travel
// as integers in hundredths; in the binary form they are the floats as they
// are. Every array has its fixed size; a shorter wire array leaves the rest.
struct SArenaHeroInfo : WireRecord<SArenaHeroInfo> {
    int32_t nHeroID = -1;  // a unit made here, not received, has no hero
    int32_t nQuality = 0;
    int32_t nLevel = 0;
    int32_t nPosition = 0;
    std::array<int32_t, 36> vAttr{};  // by fight-attribute index; entry 0 is never read
    std::array<int64_t, 5> vSkillID{};
    int32_t nJiNengJiaCheng = 0;
    int32_t nHP = 0;
    int32_t nTempFightTime = 0;  // binary form only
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
    int32_t nCDTime = 0;
    bool bStrike = false;
    std::array<int32_t, 4> lstSkillXiuWei{};
    int32_t nNeiGongXiuWei = 0;
    int32_t nShenFaXiuWei = 0;
    int32_t nSkillIndex = 0;
    std::array<int32_t, 3> lstSkillGongFa{};
    int32_t nSkillIconID = 0;
    std::array<float, 3> nSkillDamRate{};
    std::array<int32_t, 3> nCount{};
    std::array<bool, 3> bHaveSkillWeapon{};
    bool bDoubleHit = false;
    int32_t nWeaponID = 0;
    int32_t nAttackSkillType = 0;
    int32_t nCurAttackType = 0;
    int32_t nPreAttackType = 0;
    int32_t nPreAttackAddValue = 0;
    std::array<int32_t, 3> lstSkillLvUpStarAddDam{};
    std::array<float, 3> lstSkillLvUpStarDamPer{};
    std::array<int32_t, 3> lstSpeAttrRate{};
    std::array<int32_t, 3> lstSpeAttrValue{};
    std::array<int32_t, 3> lstBeAttackedAddDamPer{};
    std::array<int32_t, 3> lstCurSpeAttrType{};
    int64_t nOnlyID = 0;
    std::array<int32_t, 3> vSkillTime{};
    std::array<int32_t, 10> vEquipSpeAttr{};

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
        using namespace wire;
        return Fields(
            Text("1HD", &S::nHeroID), Text("2QY", &S::nQuality), Text("3LL", &S::nLevel), Text("4PN", &S::nPosition),
            Numbers("5AR", &S::vAttr), Numbers("6SD", &S::vSkillID), Text("7JG", &S::nJiNengJiaCheng),
            Text("8HP", &S::nHP), Numbers("9ET", &S::nExtraAtt), Numbers("10ED", &S::nExtraAttPer).Scale(100),
            Numbers("11ED", &S::nExtraDef), Numbers("12EP", &S::nExtraDefPer).Scale(100),
            Numbers("13ED", &S::nExtraDamage), Numbers("14EP", &S::nExtraDamPer).Scale(100),
            Numbers("15EH", &S::nExtraHit), Numbers("16EP", &S::nExtraHitPer).Scale(100),
            Numbers("17EC", &S::nExtraCrit), Numbers("18EP", &S::nExtraCritPer).Scale(100),
            Numbers("19EW", &S::nExtraWard), Numbers("20EP", &S::nExtraWardPer).Scale(100),
            Numbers("21ED", &S::nExtraDamDeepen), Numbers("22EP", &S::nExtraDeepenPer).Scale(100),
            Numbers("23EM", &S::nExtraMiss), Numbers("24EP", &S::nExtraMissPer).Scale(100),
            Numbers("25ED", &S::nExtraCritDef), Numbers("26EP", &S::nExtraCritDefPer).Scale(100),
            Text("27CT", &S::nCDTime), Text("28SE", &S::bStrike), Numbers("29SW", &S::lstSkillXiuWei),
            Text("30NW", &S::nNeiGongXiuWei), Text("31SW", &S::nShenFaXiuWei), Text("32SX", &S::nSkillIndex),
            Numbers("33SF", &S::lstSkillGongFa), Text("34SD", &S::nSkillIconID),
            Numbers("35SE", &S::nSkillDamRate).Scale(100), Numbers("36CT", &S::nCount),
            Texts("37HN", &S::bHaveSkillWeapon), Text("38DT", &S::bDoubleHit), Text("39WD", &S::nWeaponID),
            Text("40AE", &S::nAttackSkillType), Text("44CE", &S::nCurAttackType), Text("45PE", &S::nPreAttackType),
            Text("46PE", &S::nPreAttackAddValue), Numbers("47SM", &S::lstSkillLvUpStarAddDam),
            Numbers("48SR", &S::lstSkillLvUpStarDamPer).Scale(100), Numbers("49SE", &S::lstSpeAttrRate),
            Numbers("50SE", &S::lstSpeAttrValue), Numbers("51BR", &S::lstBeAttackedAddDamPer),
            Numbers("52CE", &S::lstCurSpeAttrType), Text("55OD", &S::nOnlyID), Unused("56PD"),
            Numbers("57ST", &S::vSkillTime), Numbers("58ER", &S::vEquipSpeAttr));
    }

    static constexpr auto Binary() {
        using S = SArenaHeroInfo;
        using wire::bin::Field;
        return wire::bin::Layout(
            Field(&S::nHeroID), Field(&S::nQuality), Field(&S::nLevel), Field(&S::nPosition), Field(&S::vAttr),
            Field(&S::vSkillID), Field(&S::nJiNengJiaCheng), Field(&S::nHP), Field(&S::nTempFightTime),
            Field(&S::nExtraAtt), Field(&S::nExtraAttPer), Field(&S::nExtraDef), Field(&S::nExtraDefPer),
            Field(&S::nExtraDamage), Field(&S::nExtraDamPer), Field(&S::nExtraHit), Field(&S::nExtraHitPer),
            Field(&S::nExtraCrit), Field(&S::nExtraCritPer), Field(&S::nExtraWard), Field(&S::nExtraWardPer),
            Field(&S::nExtraDamDeepen), Field(&S::nExtraDeepenPer), Field(&S::nExtraMiss), Field(&S::nExtraMissPer),
            Field(&S::nExtraCritDef), Field(&S::nExtraCritDefPer), Field(&S::nCDTime), Field(&S::bStrike),
            Field(&S::lstSkillXiuWei), Field(&S::nNeiGongXiuWei), Field(&S::nShenFaXiuWei), Field(&S::nSkillIndex),
            Field(&S::lstSkillGongFa), Field(&S::nSkillIconID), Field(&S::nSkillDamRate), Field(&S::nCount),
            Field(&S::bHaveSkillWeapon), Field(&S::bDoubleHit), Field(&S::nWeaponID), Field(&S::nAttackSkillType),
            Field(&S::nCurAttackType), Field(&S::nPreAttackType), Field(&S::nPreAttackAddValue),
            Field(&S::lstSkillLvUpStarAddDam), Field(&S::lstSkillLvUpStarDamPer), Field(&S::lstSpeAttrRate),
            Field(&S::lstSpeAttrValue), Field(&S::lstBeAttackedAddDamPer), Field(&S::lstCurSpeAttrType),
            Field(&S::nOnlyID), Field(&S::vSkillTime), Field(&S::vEquipSpeAttr));
    }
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

    static constexpr auto Wire() {
        using S = SArenaDataServer;
        using namespace wire;
        return Fields(Record("1DE", &S::sDataBase), Record("2HS", &S::sHeros), Text("3MR", &S::bMonster));
    }
};

}  // namespace tolvane
