#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/HeroRecords.h"
#include "core/DictionaryView.h"
#include "messages/CSkillProInfo.h"
#include "messages/CustomSkillRecords.h"

namespace tolvane {

// A skill the player composed, as the server made it: shown as a table skill
// (its icon skill) with its own values and tricks. Server data only; the
// character file never holds one.
class CCustomSkill {
public:
    // Copies the server's record; nothing without one.
    void SetServerData(const S_CustomSkill* data);
    // Copies another record; the tricks become copies of their own.
    void InitData(const CCustomSkill* other);

    // The first trick with that id; none when no trick has it.
    CCustomTrick* GetCustomTrick(int32_t nTrickID);
    // The sum of the values of the tricks of that attribute; 0 when none.
    int32_t GetCustomTrickValueByType(int32_t nType) const;
    // 0 when there is no trick.
    int32_t GetFirstTrickID() const { return vecTrick.empty() ? 0 : vecTrick.front().nTrickID; }
    int32_t GetLastTrickID() const { return vecTrick.empty() ? 0 : vecTrick.back().nTrickID; }
    void AddTrick(const CCustomTrick* pTrick) {
        if (pTrick) vecTrick.push_back(*pTrick);
    }
    // The last trick still waits to be activated.
    bool HaveNoActiveTrick() const { return !vecTrick.empty() && !vecTrick.back().bActive; }
    // Tricks are taken back newest first, so the last one goes whatever id
    // the caller names.
    void DelCustomTrick(int32_t nTrickID) {
        (void)nTrickID;
        if (!vecTrick.empty()) vecTrick.pop_back();
    }

    int64_t lOnlyID = 0;
    int32_t nQuality = 0;
    std::string strSkillName;
    bool bCanReName = false;
    int32_t nSkillIcon = 0;  // the table skill it is shown as
    int32_t nSkillType = 0;  // eSkill_Type
    int32_t nChildType = 0;  // eSkill_ChildType
    int32_t nNeedWeapon = 0;
    float fSpeed = 0.0f;  // interval, seconds
    bool bIsLongRange = false;
    int32_t nSkillObjectType = 0;
    int32_t nBufferType = 0;
    bool bOnlyMainLearn = false;
    float fWeiLiMod = 0.0f;
    float fChengZhangMod = 0.0f;
    float fNanDuMod = 0.0f;
    int32_t nExtraAtt = 0;
    int32_t nExtraDamage = 0;
    int32_t nExtraHit = 0;
    int32_t nExtraDamDeepen = 0;
    int32_t nExtraCrit = 0;
    int32_t nExtraMiss = 0;
    int32_t nExtraWard = 0;
    float fSkillPowerStartMod = 0.0f;
    float fSkillPowerUpMod = 0.0f;
    std::vector<int32_t> vecLearnNeedSkillID;
    std::vector<CSkillProInfo> lstAddPro;
    DictionaryView<int32_t, float> mapStrengthenSkill;  // strengthened skill id -> factor
    DictionaryView<int32_t, float> mapStrengthenMe;     // skill level from which -> factor
    std::vector<CCustomTrick> vecTrick;
    DictionaryView<int32_t, int32_t> mapSpeHeroPro;

private:
    template <class Source>
    void CopyScalars(const Source& src);
};

// The player's custom skills by only-id. The item block owns the one map; the
// custom-skill manager shares it, so a skill added on either side is seen on
// both.
using CustomSkillMap = DictionaryView<int64_t, std::shared_ptr<CCustomSkill>>;

}  // namespace tolvane
