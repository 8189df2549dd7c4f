#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "messages/WireMessage.h"

// The requests about the martial skills of hero units: learning, levelling,
// setting and forgetting skills, breakthrough, skill stars, quality, special
// event items, tricks, custom skills and skill draws.
//
// The material lists (221, 222, 306, 65) go out as one decimal text per entry
// and as null while empty. The lists live as long as their message, so a
// second Init keeps what they hold.

namespace tolvane {

// The first `count` ids of `ids`, then 0 for each missing one: the server
// reads the material slots of the quality and star windows by position.
std::vector<int64_t> FillMaterialSlots(std::span<const int64_t> ids, std::size_t count);

// Teaches a hero unit a skill.
class Msg_C_S_ReqLearnSkill : public ClientJsonMsg<Msg_C_S_ReqLearnSkill, 28> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLearnSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID));
    }
};

// Levels up a skill of a hero unit.
class Msg_C_S_ReqLevelUpSkill : public ClientJsonMsg<Msg_C_S_ReqLevelUpSkill, 26> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLevelUpSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID));
    }
};

// Sets (bCancel false) or clears (true) the active skill of a hero unit.
class Msg_C_S_ReqSetHeroCurSkill : public ClientJsonMsg<Msg_C_S_ReqSetHeroCurSkill, 27> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;
    bool bCancel = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSetHeroCurSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID), Text("3CL", &S::bCancel));
    }
};

// Makes a hero unit forget a skill.
class Msg_C_S_ReqDeleteHeroSkill : public ClientJsonMsg<Msg_C_S_ReqDeleteHeroSkill, 16> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDeleteHeroSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID));
    }
};

// Starts the breakthrough of a skill.
class Msg_C_S_ReqTuPoSkillStart : public ClientJsonMsg<Msg_C_S_ReqTuPoSkillStart, 91> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTuPoSkillStart;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID));
    }
};

// Finishes the breakthrough of a skill.
class Msg_C_S_ReqTuPoSkillOver : public ClientJsonMsg<Msg_C_S_ReqTuPoSkillOver, 92> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTuPoSkillOver;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID));
    }
};

// Raises the star level of a skill with material skills.
class Msg_C_S_ReqSkillLvUpStar : public ClientJsonMsg<Msg_C_S_ReqSkillLvUpStar, 221> {
public:
    static constexpr std::size_t kMaterialSlots = 4;

    int64_t lHeroOnlyID = 0;
    int64_t lSkillID = 0;
    std::vector<int64_t> lstSkillMat;

    // Exactly four entries: the first four material skills, then 0s.
    void SetMaterials(std::span<const int64_t> materialOnlyIDs) {
        lstSkillMat = FillMaterialSlots(materialOnlyIDs, kMaterialSlots);
    }

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSkillLvUpStar;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::lSkillID), Texts("3ST", &S::lstSkillMat));
    }
};

// Raises the quality of a skill or trick with material items; nReqType is the
// page of the quality window: 1 skill, 2 special event item, 3 trick.
class Msg_C_S_ReqSkillQualityLvUp : public ClientJsonMsg<Msg_C_S_ReqSkillQualityLvUp, 222> {
public:
    static constexpr std::size_t kMaterialSlots = 10;

    std::vector<int64_t> lstSkillMat;
    int32_t nReqType = 0;

    // Exactly ten entries: the first ten materials, then 0s.
    void SetMaterials(std::span<const int64_t> materialOnlyIDs) {
        lstSkillMat = FillMaterialSlots(materialOnlyIDs, kMaterialSlots);
    }

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSkillQualityLvUp;
        using namespace wire;
        return Fields(Texts("1ST", &S::lstSkillMat), Text("2RE", &S::nReqType));
    }
};

// Makes a special event item from material items. Not sent for an item id
// below 1 or without materials.
class Msg_C_S_ReqEventSpeItemMake : public ClientJsonMsg<Msg_C_S_ReqEventSpeItemMake, 306> {
public:
    static constexpr std::size_t kMaterialSlots = 10;

    int32_t nMakeItemID = 0;
    std::vector<int64_t> lstItemOnlyID;

    // Exactly ten entries: the first ten materials, then 0s.
    void SetMaterials(std::span<const int64_t> materialOnlyIDs) {
        lstItemOnlyID = FillMaterialSlots(materialOnlyIDs, kMaterialSlots);
    }

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqEventSpeItemMake;
        using namespace wire;
        return Fields(Text("1MD", &S::nMakeItemID), Texts("2ID", &S::lstItemOnlyID));
    }
};

// Teaches a hero unit a trick of a skill (developer message test only).
class Msg_C_S_LearnTrick : public ClientJsonMsg<Msg_C_S_LearnTrick, 60> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nSkillID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_LearnTrick;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID));
    }
};

// Creates a custom skill from material skill items, one entry per material.
// lHeroOnlyID is 0 from the custom-skill window.
class Msg_C_S_Req_CustomSkill : public ClientJsonMsg<Msg_C_S_Req_CustomSkill, 65> {
public:
    std::vector<int64_t> lMaterialOnlyID;
    int64_t lHeroOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_CustomSkill;
        using namespace wire;
        return Fields(Texts("1MD", &S::lMaterialOnlyID), Text("2HD", &S::lHeroOnlyID));
    }
};

// Renames a custom skill.
class Msg_C_S_Req_SkillReName : public ClientJsonMsg<Msg_C_S_Req_SkillReName, 66> {
public:
    int64_t lOnlyID = 0;
    std::string strName;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_SkillReName;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2NE", &S::strName));
    }
};

// Creates a trick of a custom skill at a trick level.
class Msg_C_S_Req_CustomTrick : public ClientJsonMsg<Msg_C_S_Req_CustomTrick, 67> {
public:
    int64_t lSkillOnlyID = 0;
    int32_t nTrickLv = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_CustomTrick;
        using namespace wire;
        return Fields(Text("1SD", &S::lSkillOnlyID), Text("2TV", &S::nTrickLv));
    }
};

// Activates or deactivates a trick of a custom skill; lOnlyID is the hero
// unit that owns the skill.
class Msg_C_S_Req_CustomTrickActive : public ClientJsonMsg<Msg_C_S_Req_CustomTrickActive, 68> {
public:
    int64_t lOnlyID = 0;
    int64_t lSkillOnlyID = 0;
    int32_t nTrickLv = 0;
    bool bActive = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_CustomTrickActive;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2SD", &S::lSkillOnlyID), Text("3TV", &S::nTrickLv),
                      Text("4AE", &S::bActive));
    }
};

// Draws skills: draw type and a tutorial one-step flag. No feature sends it.
class Msg_C_S_ReqTenConSkill : public ClientJsonMsg<Msg_C_S_ReqTenConSkill, 220> {
public:
    int32_t nType = 0;
    bool bGuideOneOpe = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTenConSkill;
        using namespace wire;
        return Fields(Text("1TE", &S::nType), Text("2GE", &S::bGuideOneOpe));
    }
};

// Opens a skill draw box: box id and show type. No feature sends it.
class Msg_C_S_ReqTenConSkillBox : public ClientJsonMsg<Msg_C_S_ReqTenConSkillBox, 308> {
public:
    int32_t nBoxID = 0;
    int32_t nShowType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTenConSkillBox;
        using namespace wire;
        return Fields(Text("1BD", &S::nBoxID), Text("2SE", &S::nShowType));
    }
};

void RegisterSkillRequests();

extern template class JsonMsg<Msg_C_S_ReqLearnSkill, 28>;
extern template class JsonMsg<Msg_C_S_ReqLevelUpSkill, 26>;
extern template class JsonMsg<Msg_C_S_ReqSetHeroCurSkill, 27>;
extern template class JsonMsg<Msg_C_S_ReqDeleteHeroSkill, 16>;
extern template class JsonMsg<Msg_C_S_ReqTuPoSkillStart, 91>;
extern template class JsonMsg<Msg_C_S_ReqTuPoSkillOver, 92>;
extern template class JsonMsg<Msg_C_S_ReqSkillLvUpStar, 221>;
extern template class JsonMsg<Msg_C_S_ReqSkillQualityLvUp, 222>;
extern template class JsonMsg<Msg_C_S_ReqEventSpeItemMake, 306>;
extern template class JsonMsg<Msg_C_S_LearnTrick, 60>;
extern template class JsonMsg<Msg_C_S_Req_CustomSkill, 65>;
extern template class JsonMsg<Msg_C_S_Req_SkillReName, 66>;
extern template class JsonMsg<Msg_C_S_Req_CustomTrick, 67>;
extern template class JsonMsg<Msg_C_S_Req_CustomTrickActive, 68>;
extern template class JsonMsg<Msg_C_S_ReqTenConSkill, 220>;
extern template class JsonMsg<Msg_C_S_ReqTenConSkillBox, 308>;

}  // namespace tolvane
