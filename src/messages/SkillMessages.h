#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/WireMessage.h"
#include "messages/eSelSkillType.h"

// A hero unit's martial skills: learning, levelling, forgetting and slotting
// them, the timed breakthrough and its speed-up, star level and quality, the
// special event item, tricks and trick items, custom skills, and the answers
// of the skill draw, the secret-manual bag and the life skill. Four requests
// of the hero hub; the router hands the answers to the skill hubs, except six
// it does not list (1193, 1335, 2324, 2335, 2336, 2337), which it logs as
// unhandled. A result code is 0 for success; a hero only-id is the 64-bit
// unique id of one of the player's hero units.

namespace tolvane {

// Asks to shorten a running skill breakthrough with an item.
class Msg_C_S_ReqHeroTuPoSpeed : public ClientJsonMsg<Msg_C_S_ReqHeroTuPoSpeed, 123> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int32_t nItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqHeroTuPoSpeed;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID), Text("3ID", &S::nItemID));
    }
};

// Asks to put a trick into a slot of a skill.
class Msg_C_S_ReqEquipSkillTrick : public ClientJsonMsg<Msg_C_S_ReqEquipSkillTrick, 329> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int32_t nIndex = 0;
    int32_t nTrickID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqEquipSkillTrick;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID), Text("3IX", &S::nIndex),
                      Text("4TD", &S::nTrickID));
    }
};

// Asks to remove or replace the trick in a slot of a skill.
class Msg_C_S_ReqDeleteSkillTrick : public ClientJsonMsg<Msg_C_S_ReqDeleteSkillTrick, 330> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int32_t nIndex = 0;
    int32_t nTrickID = 0;
    int32_t nNewTrickID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDeleteSkillTrick;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID), Text("3IX", &S::nIndex),
                      Text("4TD", &S::nTrickID), Text("5ND", &S::nNewTrickID));
    }
};

// Asks to level up the trick in a slot by consuming materials; the material
// ids travel as JSON numbers, an empty list as [].
class Msg_C_S_ReqLevelUpSkillTrick : public ClientJsonMsg<Msg_C_S_ReqLevelUpSkillTrick, 331> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int32_t nIndex = 0;
    int32_t nTrickID = 0;
    std::vector<int32_t> lstMaterialID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLevelUpSkillTrick;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID), Text("3IX", &S::nIndex),
                      Text("4TD", &S::nTrickID), Numbers("5MD", &S::lstMaterialID).WriteEmpty());
    }
};

// Result of forgetting a skill.
class MSG_S_C_AckDeleteHeroSkill : public ServerJsonMsg<MSG_S_C_AckDeleteHeroSkill, 1015> {
public:
    int64_t m_lOnlyID = 0;
    int64_t m_nSkillID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckDeleteHeroSkill;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2SD", &S::m_nSkillID), Text("3RT", &S::m_nResult));
    }
};

// Result of levelling up a skill.
class MSG_S_C_AckLevelUpSkill : public ServerJsonMsg<MSG_S_C_AckLevelUpSkill, 1026> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;
    int32_t m_nSkillLv = 0;
    int32_t m_nResult = 0;
    int32_t nLearnTrickID = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckLevelUpSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID), Text("3SV", &S::m_nSkillLv),
                      Text("4RT", &S::m_nResult), Text("5LT", &S::nLearnTrickID));
    }
};

// Result of putting a skill into, or taking it out of, a skill slot.
class MSG_S_C_AckSetHeroCurSkill : public ServerJsonMsg<MSG_S_C_AckSetHeroCurSkill, 1027> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;
    eSelSkillType m_eSelType = eSel_WaiGong;  // stored as it comes
    int32_t m_nResult = 0;
    bool bCancel = false;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckSetHeroCurSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID), Text("3SE", &S::m_eSelType),
                      Text("4RT", &S::m_nResult), Text("5CL", &S::bCancel));
    }
};

// Result of learning a skill.
class MSG_S_C_AckLearnSkill : public ServerJsonMsg<MSG_S_C_AckLearnSkill, 1028> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;
    int32_t m_nResult = 0;
    int32_t m_nSkillMaxLv = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckLearnSkill;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2SD", &S::m_nSkillID), Text("3RT", &S::m_nResult),
                      Text("4SV", &S::m_nSkillMaxLv));
    }
};

// A hero unit learned a trick (the skill id is 32-bit here).
class Msg_S_C_LearnTrick : public ServerJsonMsg<Msg_S_C_LearnTrick, 1106> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nSkillID = 0;
    int32_t nTrickID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_LearnTrick;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2SD", &S::nSkillID), Text("3TD", &S::nTrickID));
    }
};

// Result of renaming a custom skill.
class Msg_S_C_Ack_SkillReName : public ServerJsonMsg<Msg_S_C_Ack_SkillReName, 1123> {
public:
    int32_t nResult = 0;
    int64_t lOnlyID = 0;
    std::string strName;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SkillReName;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OD", &S::lOnlyID), Text("3NE", &S::strName));
    }
};

// Result of creating a trick of a custom skill.
class Msg_S_C_Ack_CustomTrick : public ServerJsonMsg<Msg_S_C_Ack_CustomTrick, 1124> {
public:
    int32_t nResult = 0;
    int64_t lSkillOnlyID = 0;
    int32_t nTrickLv = 0;
    int32_t nAttrID = 0;
    int32_t nAttrValue = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CustomTrick;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SD", &S::lSkillOnlyID), Text("3TV", &S::nTrickLv),
                      Text("4AD", &S::nAttrID), Text("5AE", &S::nAttrValue));
    }
};

// Result of activating or deactivating a trick of a custom skill.
class Msg_S_C_Ack_CustomTrickActive : public ServerJsonMsg<Msg_S_C_Ack_CustomTrickActive, 1126> {
public:
    int32_t nResult = 0;
    int64_t lOnlyID = 0;
    int64_t lSkillOnlyID = 0;
    int32_t nTrickLv = 0;
    bool bActive = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_CustomTrickActive;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OD", &S::lOnlyID), Text("3SD", &S::lSkillOnlyID),
                      Text("4TV", &S::nTrickLv), Text("5AE", &S::bActive));
    }
};

// Result of starting a skill breakthrough.
class Msg_S_C_Ack_TuPoSkillStart : public ServerJsonMsg<Msg_S_C_Ack_TuPoSkillStart, 1188> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int64_t lTuPoTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TuPoSkillStart;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3SD", &S::nSkillID),
                      Text("4TE", &S::lTuPoTime));
    }
};

// Result of finishing a skill breakthrough.
class Msg_S_C_Ack_TuPoSkillOver : public ServerJsonMsg<Msg_S_C_Ack_TuPoSkillOver, 1189> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int32_t nSkillLv = 0;
    int32_t nAddXiuWei = 0;
    int32_t nTotalXiuWei = 0;
    int32_t nLearnTrickID = 0;
    int64_t lTuPoSkill = 0;
    int64_t lTuPoTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TuPoSkillOver;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3SD", &S::nSkillID),
                      Text("4SV", &S::nSkillLv), Text("5AI", &S::nAddXiuWei), Text("6TI", &S::nTotalXiuWei),
                      Text("7LD", &S::nLearnTrickID), Text("8TL", &S::lTuPoSkill), Text("9TE", &S::lTuPoTime));
    }
};

// Result of a life-skill action; no hub takes it.
class Msg_S_C_AckLiveSkillGet : public ServerJsonMsg<Msg_S_C_AckLiveSkillGet, 1193> {
public:
    int32_t nResult = 0;
    int32_t nLiveType = 0;
    int32_t nLiveSkillID = 0;
    int32_t nIntervalTime = 0;
    int32_t nGetExp = 0;
    int32_t nCurExp = 0;
    int32_t nLevel = 0;
    int32_t nProgress = 0;
    int64_t lRefreshTime = 0;
    bool bNeedFight = false;
    bool bShowTips = false;
    bool bTreasure = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckLiveSkillGet;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2LE", &S::nLiveType), Text("3LD", &S::nLiveSkillID),
                      Text("4IE", &S::nIntervalTime), Text("5GP", &S::nGetExp), Text("6CP", &S::nCurExp),
                      Text("7LL", &S::nLevel), Text("8PS", &S::nProgress), Text("9RE", &S::lRefreshTime),
                      Text("10NT", &S::bNeedFight), Text("11ST", &S::bShowTips), Text("12IT", &S::bTreasure));
    }
};

// Result of the breakthrough speed-up.
class MSG_S_C_AckHeroTuPoSpeed : public ServerJsonMsg<MSG_S_C_AckHeroTuPoSpeed, 1236> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckHeroTuPoSpeed;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID), Text("3SD", &S::m_nSkillID));
    }
};

// Result of a skill draw; no hub takes it. The first ten ids, zeros where
// fewer came; one without a body has no slots.
class Msg_S_C_Ack_TenConSkill : public ServerJsonMsg<Msg_S_C_Ack_TenConSkill, 1335> {
public:
    int32_t nResult = 0;
    int32_t nOpeType = 0;
    std::optional<std::array<int32_t, 10>> lstSkill;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TenConSkill;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OT", &S::nOpeType),
                      Texts("3SL", &S::lstSkill).CreateWhenAbsent());
    }
};

// Result of raising a skill's star level.
class Msg_S_C_Ack_SkillLvUpStar : public ServerJsonMsg<Msg_S_C_Ack_SkillLvUpStar, 1336> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int64_t lSkillID = 0;
    int32_t nSkillStar = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SkillLvUpStar;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3SD", &S::lSkillID),
                      Text("4SR", &S::nSkillStar));
    }
};

// The new state of a trick slot of a skill.
class Msg_S_C_AckUpdateSkillTrick : public ServerJsonMsg<Msg_S_C_AckUpdateSkillTrick, 1521> {
public:
    int32_t nResult = 0;
    int64_t lHeroOnlyID = 0;
    int64_t nSkillID = 0;
    int32_t nIndex = 0;
    int32_t nTrickID = 0;
    int32_t nTrickLv = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckUpdateSkillTrick;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2HD", &S::lHeroOnlyID), Text("3SD", &S::nSkillID),
                      Text("4IX", &S::nIndex), Text("5TD", &S::nTrickID), Text("6TV", &S::nTrickLv));
    }
};

// Trick items added to the player.
class Msg_S_C_AddTrickItem : public ServerJsonMsg<Msg_S_C_AddTrickItem, 1522> {
public:
    int32_t nTrickID = 0;
    int32_t nAddCnt = 0;
    int32_t nNewCnt = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AddTrickItem;
        using namespace wire;
        return Fields(Text("1TD", &S::nTrickID), Text("2AT", &S::nAddCnt), Text("3NT", &S::nNewCnt));
    }
};

// Trick items taken from the player.
class Msg_S_C_DeleteTrickItem : public ServerJsonMsg<Msg_S_C_DeleteTrickItem, 1523> {
public:
    int32_t nTrickID = 0;
    int32_t nSubCnt = 0;
    int32_t nNewCnt = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_DeleteTrickItem;
        using namespace wire;
        return Fields(Text("1TD", &S::nTrickID), Text("2ST", &S::nSubCnt), Text("3NT", &S::nNewCnt));
    }
};

// Result of raising a skill's quality.
class Msg_S_C_Ack_SkillQualityLvUp : public ServerJsonMsg<Msg_S_C_Ack_SkillQualityLvUp, 2315> {
public:
    int32_t nResult = 0;
    int64_t lSkillOnlyID = 0;
    int32_t nReqType = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SkillQualityLvUp;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SD", &S::lSkillOnlyID), Text("3RE", &S::nReqType));
    }
};

// Result of making a special event item.
class Msg_S_C_Ack_EventSpeItemMake : public ServerJsonMsg<Msg_S_C_Ack_EventSpeItemMake, 2319> {
public:
    int32_t nResult = 0;
    int32_t nMatItemID = 0;
    int64_t lAddOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_EventSpeItemMake;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2MD", &S::nMatItemID), Text("3AD", &S::lAddOnlyID));
    }
};

// Result of opening a skill draw box; no hub takes it.
class Msg_S_C_Ack_TenConSkillBox : public ServerJsonMsg<Msg_S_C_Ack_TenConSkillBox, 2324> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TenConSkillBox;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

// Result of a secret-manual draw, alike the skill draw; no hub takes it.
class Msg_S_C_Ack_SecretTenConSkill : public ServerJsonMsg<Msg_S_C_Ack_SecretTenConSkill, 2335> {
public:
    int32_t nResult = 0;
    int32_t nOpeType = 0;
    std::optional<std::array<int32_t, 10>> lstSkill;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SecretTenConSkill;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OT", &S::nOpeType),
                      Texts("3SL", &S::lstSkill).CreateWhenAbsent());
    }
};

// Result of selling secret manuals; no hub takes it.
class Msg_S_C_Ack_SellSecret : public ServerJsonMsg<Msg_S_C_Ack_SellSecret, 2336> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SellSecret;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Result of the secret-manual bag's delete-all-max operation; no hub takes it.
class Msg_S_C_Ack_DeleteAllMaxSecretBag : public ServerJsonMsg<Msg_S_C_Ack_DeleteAllMaxSecretBag, 2337> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_DeleteAllMaxSecretBag;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

void RegisterSkillMessages();

extern template class JsonMsg<Msg_C_S_ReqHeroTuPoSpeed, 123>;
extern template class JsonMsg<Msg_C_S_ReqEquipSkillTrick, 329>;
extern template class JsonMsg<Msg_C_S_ReqDeleteSkillTrick, 330>;
extern template class JsonMsg<Msg_C_S_ReqLevelUpSkillTrick, 331>;
extern template class JsonMsg<MSG_S_C_AckDeleteHeroSkill, 1015>;
extern template class JsonMsg<MSG_S_C_AckLevelUpSkill, 1026>;
extern template class JsonMsg<MSG_S_C_AckSetHeroCurSkill, 1027>;
extern template class JsonMsg<MSG_S_C_AckLearnSkill, 1028>;
extern template class JsonMsg<Msg_S_C_LearnTrick, 1106>;
extern template class JsonMsg<Msg_S_C_Ack_SkillReName, 1123>;
extern template class JsonMsg<Msg_S_C_Ack_CustomTrick, 1124>;
extern template class JsonMsg<Msg_S_C_Ack_CustomTrickActive, 1126>;
extern template class JsonMsg<Msg_S_C_Ack_TuPoSkillStart, 1188>;
extern template class JsonMsg<Msg_S_C_Ack_TuPoSkillOver, 1189>;
extern template class JsonMsg<Msg_S_C_AckLiveSkillGet, 1193>;
extern template class JsonMsg<MSG_S_C_AckHeroTuPoSpeed, 1236>;
extern template class JsonMsg<Msg_S_C_Ack_TenConSkill, 1335>;
extern template class JsonMsg<Msg_S_C_Ack_SkillLvUpStar, 1336>;
extern template class JsonMsg<Msg_S_C_AckUpdateSkillTrick, 1521>;
extern template class JsonMsg<Msg_S_C_AddTrickItem, 1522>;
extern template class JsonMsg<Msg_S_C_DeleteTrickItem, 1523>;
extern template class JsonMsg<Msg_S_C_Ack_SkillQualityLvUp, 2315>;
extern template class JsonMsg<Msg_S_C_Ack_EventSpeItemMake, 2319>;
extern template class JsonMsg<Msg_S_C_Ack_TenConSkillBox, 2324>;
extern template class JsonMsg<Msg_S_C_Ack_SecretTenConSkill, 2335>;
extern template class JsonMsg<Msg_S_C_Ack_SellSecret, 2336>;
extern template class JsonMsg<Msg_S_C_Ack_DeleteAllMaxSecretBag, 2337>;

}  // namespace tolvane
