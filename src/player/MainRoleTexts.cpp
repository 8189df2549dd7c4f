/*
 * Looks up the main role's texts in the string table and proves at compile time that the role's
 * ids agree with the table's own. The checks produce no code at run time.
 */
#include "player/MainRoleTexts.h"

#include "tables/CStringTable.h"

namespace tolvane {

namespace {

// Compares one member with its eEnumType_ namesake, so renumbering either side stops the build
// instead of showing the wrong text. A member added to eRoleText needs its own line below; nothing
// else would notice that it is missing.
#define TOLVANE_ROLE_TEXT_IS(name) \
    static_assert(static_cast<int32_t>(eRoleText::name) == static_cast<int32_t>(eEnumType_##name))
TOLVANE_ROLE_TEXT_IS(notsliver);
TOLVANE_ROLE_TEXT_IS(Missing);
TOLVANE_ROLE_TEXT_IS(WarmAlarm);
TOLVANE_ROLE_TEXT_IS(GameDataError1);
TOLVANE_ROLE_TEXT_IS(WarnSilverTooMuch);
TOLVANE_ROLE_TEXT_IS(AddItemInfo);
TOLVANE_ROLE_TEXT_IS(AddSectPoints);
TOLVANE_ROLE_TEXT_IS(AddPrestige);
TOLVANE_ROLE_TEXT_IS(RateLuck);
TOLVANE_ROLE_TEXT_IS(RateCharm);
TOLVANE_ROLE_TEXT_IS(RateSpirit);
TOLVANE_ROLE_TEXT_IS(RateKnowledge);
TOLVANE_ROLE_TEXT_IS(RateWisdom);
TOLVANE_ROLE_TEXT_IS(RateWine);
TOLVANE_ROLE_TEXT_IS(SaveFileError);
TOLVANE_ROLE_TEXT_IS(SaveFileErrorCode1);
TOLVANE_ROLE_TEXT_IS(SaveFileErrorCode2);
TOLVANE_ROLE_TEXT_IS(SaveFileErrorCode3);
TOLVANE_ROLE_TEXT_IS(CartMoneyName);
TOLVANE_ROLE_TEXT_IS(SecretMoneyName);
TOLVANE_ROLE_TEXT_IS(GetBuffer);
TOLVANE_ROLE_TEXT_IS(NoItem);
TOLVANE_ROLE_TEXT_IS(AddBagCount);
TOLVANE_ROLE_TEXT_IS(AddTP);
TOLVANE_ROLE_TEXT_IS(NoWater);
TOLVANE_ROLE_TEXT_IS(VipAddSpeedDesc);
TOLVANE_ROLE_TEXT_IS(AddCangKuCount);
TOLVANE_ROLE_TEXT_IS(NoOpenFunction);
TOLVANE_ROLE_TEXT_IS(NoMail);
TOLVANE_ROLE_TEXT_IS(AdsDaysInfo);
TOLVANE_ROLE_TEXT_IS(FatePackIsFull);
TOLVANE_ROLE_TEXT_IS(PackIsFull);
TOLVANE_ROLE_TEXT_IS(AdsDaysAll);
TOLVANE_ROLE_TEXT_IS(Solo_Lost1);
TOLVANE_ROLE_TEXT_IS(Solo_Lost2);
TOLVANE_ROLE_TEXT_IS(Solo_Lost3);
TOLVANE_ROLE_TEXT_IS(Solo_MaxTime);
TOLVANE_ROLE_TEXT_IS(NoPreMapPass);
#undef TOLVANE_ROLE_TEXT_IS

}  // namespace

// The empty fallback is static because the function returns a reference, which would dangle if it
// named a local string.
const std::string& RoleText(eRoleText eID) {
    static const std::string kEmpty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(static_cast<int32_t>(eID)) : kEmpty;
}

}  // namespace tolvane
