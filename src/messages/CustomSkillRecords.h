#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/CSkillProInfo.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// A custom skill is a martial skill the player composes: its whole definition
// travels in the player's data, in the item part of the snapshot and as the
// top-level object of the custom-skill answer's compressed block. The client
// never sends one; WriteJson mirrors the reading.

namespace tolvane {

// One trick of a custom skill.
struct S_CustomTrick : WireRecord<S_CustomTrick> {
    int32_t nTrickID = 0;
    int32_t nAttrID = 0;
    int32_t nAttrValue = 0;
    bool bActive = false;
    int32_t nTrickActlv = 0;  // level at which the trick becomes active
    int32_t nTrickAttrType = 0;

    static constexpr auto Wire() {
        using S = S_CustomTrick;
        using namespace wire;
        return Fields(Text("1TD", &S::nTrickID), Text("2AD", &S::nAttrID), Text("3AE", &S::nAttrValue),
                      Text("4AE", &S::bActive), Text("5TV", &S::nTrickActlv), Text("6TT", &S::nTrickAttrType));
    }

    // From the local CCustomTrick; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nTrickID = local->nTrickID;
        nAttrID = local->nAttrID;
        nAttrValue = local->nAttrValue;
        bActive = local->bActive;
        nTrickActlv = local->nTrickActLv;
        nTrickAttrType = local->nTrickAttrType;
    }
};

// One custom skill. The two strengthening dictionaries travel as factor x 100,
// truncated; the added properties as at most four (index, value) pairs in an
// array sized for all of them.
struct S_CustomSkill : WireRecord<S_CustomSkill> {
    static constexpr std::size_t kWrittenProperties = 4;

    int64_t lOnlyID = 0;
    int32_t nQuality = 0;
    std::string strSkillName;  // given by the player
    bool bCanReName = false;
    int32_t nSkillIcon = 0;
    int32_t nSkillType = 0;   // eSkill_Type
    int32_t nChildType = 0;   // eSkill_ChildType
    int32_t nNeedWeapon = 0;  // weapon kind the skill needs
    float fSpeed = 0;
    bool bIsLongRange = false;
    int32_t nSkillObjectType = 0;  // eSkill_SkilObjectType
    int32_t nBufferType = 0;       // eSkill_BufferType
    bool bOnlyMainLearn = false;
    float fWeiLiMod = 0;       // power
    float fChengZhangMod = 0;  // growth
    float fNanDuMod = 0;       // difficulty
    int32_t nExtraAtt = 0;
    int32_t nExtraDamage = 0;
    int32_t nExtraHit = 0;
    int32_t nExtraDamDeepen = 0;
    int32_t nExtraCrit = 0;
    std::vector<int32_t> vecLearnNeedSkillID;           // skills needed before this one
    std::vector<CSkillProInfo> lstAddPro;               // added properties
    DictionaryView<int32_t, float> mapStrengthenSkill;  // strengthened skill id -> factor
    DictionaryView<int32_t, float> mapStrengthenMe;     // skill level from which -> factor
    std::vector<S_CustomTrick> vecTrick;
    DictionaryView<int32_t, int32_t> mapSpeHeroPro;  // special hero property key -> value
    float fSkillPowerStartMod = 0;
    float fSkillPowerUpMod = 0;
    int32_t nExtraMiss = 0;
    int32_t nExtraWard = 0;

    static constexpr auto Wire() {
        using S = S_CustomSkill;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2QY", &S::nQuality), Text("3SE", &S::strSkillName),
                      Text("4CE", &S::bCanReName), Text("5SN", &S::nSkillIcon), Text("6SE", &S::nSkillType),
                      Text("7CE", &S::nChildType), Text("8NN", &S::nNeedWeapon), Text("9SD", &S::fSpeed),
                      Text("10LE", &S::bIsLongRange), Text("11SE", &S::nSkillObjectType), Text("12BE", &S::nBufferType),
                      Text("13ON", &S::bOnlyMainLearn), Text("14WD", &S::fWeiLiMod), Text("15CD", &S::fChengZhangMod),
                      Text("16ND", &S::fNanDuMod), Text("17ET", &S::nExtraAtt), Text("18EE", &S::nExtraDamage),
                      Text("19ET", &S::nExtraHit), Text("20EN", &S::nExtraDamDeepen), Text("21ET", &S::nExtraCrit),
                      Numbers("22LD", &S::vecLearnNeedSkillID),
                      NumberPairs("23AO", &S::lstAddPro)
                          .Into(&CSkillProInfo::m_nProIndex, &CSkillProInfo::m_nProValue)
                          .WriteZerosFrom(kWrittenProperties),
                      NumberPairs("24SL", &S::mapStrengthenSkill).Scale(100).OnRepeatedKey(RepeatedKey::KeepLast),
                      NumberPairs("25SE", &S::mapStrengthenMe).Scale(100).OnRepeatedKey(RepeatedKey::KeepLast),
                      Records("26TK", &S::vecTrick),
                      NumberPairs("27SP", &S::mapSpeHeroPro).OnRepeatedKey(RepeatedKey::KeepLast),
                      Text("28SD", &S::fSkillPowerStartMod), Text("29SD", &S::fSkillPowerUpMod),
                      Text("30ES", &S::nExtraMiss), Text("31ED", &S::nExtraWard));
    }

    // From the local CCustomSkill, whose fields bear the same names; its
    // tricks are CCustomTrick (an absent one gives a trick of zeros), an absent
    // property entry is left out. Nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        lOnlyID = local->lOnlyID;
        nQuality = local->nQuality;
        strSkillName = local->strSkillName;
        bCanReName = local->bCanReName;
        nSkillIcon = local->nSkillIcon;
        nSkillType = local->nSkillType;
        nChildType = local->nChildType;
        nNeedWeapon = local->nNeedWeapon;
        fSpeed = local->fSpeed;
        bIsLongRange = local->bIsLongRange;
        nSkillObjectType = local->nSkillObjectType;
        nBufferType = local->nBufferType;
        bOnlyMainLearn = local->bOnlyMainLearn;
        fWeiLiMod = local->fWeiLiMod;
        fChengZhangMod = local->fChengZhangMod;
        fNanDuMod = local->fNanDuMod;
        nExtraAtt = local->nExtraAtt;
        nExtraDamage = local->nExtraDamage;
        nExtraHit = local->nExtraHit;
        nExtraDamDeepen = local->nExtraDamDeepen;
        nExtraCrit = local->nExtraCrit;

        vecLearnNeedSkillID.assign(std::begin(local->vecLearnNeedSkillID), std::end(local->vecLearnNeedSkillID));
        lstAddPro.clear();
        for (const auto& entry : local->lstAddPro) {
            if (const auto* pro = wire::LocalEntry(entry)) lstAddPro.push_back({pro->m_nProIndex, pro->m_nProValue});
        }
        mapStrengthenSkill.Clear();
        for (const auto& [id, factor] : local->mapStrengthenSkill) mapStrengthenSkill.Set(id, factor);
        mapStrengthenMe.Clear();
        for (const auto& [level, factor] : local->mapStrengthenMe) mapStrengthenMe.Set(level, factor);
        vecTrick.clear();
        for (const auto& entry : local->vecTrick) vecTrick.emplace_back().InitLocalData(wire::LocalEntry(entry));
        mapSpeHeroPro.Clear();
        for (const auto& [key, value] : local->mapSpeHeroPro) mapSpeHeroPro.Set(key, value);

        fSkillPowerStartMod = local->fSkillPowerStartMod;
        fSkillPowerUpMod = local->fSkillPowerUpMod;
        nExtraMiss = local->nExtraMiss;
        nExtraWard = local->nExtraWard;
    }
};

extern template class WireRecord<S_CustomTrick>;
extern template class WireRecord<S_CustomSkill>;

}  // namespace tolvane
