#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// The string-table texts the main role shows, by their table id. The table's
// own id enumeration shares member names with record enumerations the main
// role's files need, so the role names the few it uses here; the .cpp checks
// them against the table's numbering.
enum class eRoleText : int32_t {
    notsliver = 11,
    Missing = 12,
    WarmAlarm = 74,
    GameDataError1 = 127,
    WarnSilverTooMuch = 163,
    AddItemInfo = 272,
    GetBuffer = 273,
    NoItem = 309,
    PackIsFull = 140,
    AddSectPoints = 640,
    AddPrestige = 641,
    AddBagCount = 754,
    AddTP = 784,
    RateLuck = 828,
    RateCharm = 829,
    RateSpirit = 830,
    RateKnowledge = 831,
    RateWisdom = 832,
    RateWine = 833,
    NoWater = 914,
    VipAddSpeedDesc = 987,
    SaveFileError = 995,
    SaveFileErrorCode1 = 996,
    SaveFileErrorCode2 = 997,
    SaveFileErrorCode3 = 998,
    CartMoneyName = 1062,
    SecretMoneyName = 1119,
    AddCangKuCount = 1397,
    NoOpenFunction = 693,
    NoMail = 694,
    AdsDaysInfo = 751,
    AdsDaysAll = 752,
    Solo_Lost1 = 810,
    Solo_Lost2 = 811,
    Solo_Lost3 = 812,
    Solo_MaxTime = 814,
    NoPreMapPass = 1382,
    FatePackIsFull = 1423,
};

// The text of the string table; empty without the table or the row.
const std::string& RoleText(eRoleText eID);

}  // namespace tolvane
