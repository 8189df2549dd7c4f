/*
 * Checks how a character snapshot is decoded, from single parts up to the envelopes that hold
 * them, and how the result reaches the character data. The first tests decode one part at a time
 * and pin flat pair lists, fixed-size arrays and key order. The envelope tests then join the part
 * texts into a whole snapshot or its two halves, which treat a missing part differently. The last
 * tests install hooks that count deliveries and check that refused input delivers nothing and logs
 * no field values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "messages/MessagesHooks.h"
#include "messages/SnapshotRecords.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::CapturedLog;
using test::KeysOf;
using test::PairsOf;
using test::RoundTrip;
using test::RunRoundTrips;

// Builds a JSON array of count consecutive integers starting at first, each in quotes when asText
// is set. NumberArray(3, 5) gives [5,6,7], and a count of 0 gives [].
std::string NumberArray(int count, int first, bool asText = false) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each number except the first, so no trailing comma can make the
        // JSON invalid.
        if (i) out += ",";
        const std::string n = IntToString(first + i);
        out += asText ? "\"" + n + "\"" : n;
    }
    return out + "]";
}

// Decodes text into a part on the heap. The check inside does not stop the test, so after a failed
// decode the caller still gets a part and goes on with whatever was filled in, while the decode
// error appears in the test output.
template <class R>
std::unique_ptr<R> DecodedPart(std::string_view text) {
    auto part = std::make_unique<R>();
    DecodeError error;
    EXPECT_TRUE(part->InitJson(text, &error)) << error.Text();
    return part;
}

// ---- Base, master and other parts ----

TEST(SnapshotRoleRecords, BasePartReadsEveryField) {
    // The attribute list is longer than the record's array, and the 5MT list has a null in the
    // middle, so this one text covers both cutting a list off and skipping an entry.
    const std::string text =
        R"({"1CR":)" + NumberArray(30, 100, true) +
        R"(,"2IA":"idfa","3DD":"dev","4OD":"880000000001",)"
        R"("5MT":[{"1MD":"11","2MD":"3001","3MT":"4"},null,{"1MD":"12","2MD":"3002","3MT":"5"}],)"
        R"("6AE":"acc","7PD":"secret-pw","8CE":"侠客","9SX":"1","10PX":"1.5","11PY":"2.5","12PZ":"3.5",)"
        R"("13LX":"4","14LY":"5","15LZ":"6","16SD":"12","17YG":"1","18BT":"2","19LX":"7","20LY":"8","21LZ":"9"})";
    const auto base = DecodedPart<SBaseDataInfo>(text);
    EXPECT_EQ(base->cCharAttr.nAttr[0], 100);
    EXPECT_EQ(base->cCharAttr.nAttr[eSCharAttr_FateMoney], 124) << "30 entries fill indexes 0 to 24";
    EXPECT_EQ(base->strIDFA, "idfa");
    EXPECT_EQ(base->strDeviceID, "dev");
    EXPECT_EQ(base->lOnlyID, 880000000001);
    // The null between the two 5MT entries leaves no key behind. The map is keyed by 1MD, not by
    // the position in the list.
    EXPECT_EQ(KeysOf(base->dicMat), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(base->dicMat.Get(12).nMatCnt, 5);
    EXPECT_EQ(base->strAccountName, "acc");
    EXPECT_EQ(base->strPassword, "secret-pw");
    EXPECT_EQ(base->strCharName, "侠客");
    EXPECT_EQ(base->nSex, 1);
    EXPECT_FLOAT_EQ(base->fPosZ, 3.5f);
    // Several keys share their letters, such as 13LX and 19LX, so only the leading number tells
    // the last position from the last exp position. Distinct values in the fixture expose a
    // mix-up.
    EXPECT_FLOAT_EQ(base->fLastPosX, 4.f) << "13LX";
    EXPECT_FLOAT_EQ(base->fLastExpPosX, 7.f) << "19LX";
    EXPECT_FLOAT_EQ(base->fLastExpPosZ, 9.f);
    EXPECT_EQ(base->nServerID, 12);
    EXPECT_EQ(base->nYoung, 1);
    EXPECT_EQ(base->nBindAccount, 2);

    const auto few = DecodedPart<SBaseDataInfo>(R"({"1CR":["1","2","3","4","5"]})");
    EXPECT_EQ(few->cCharAttr.nAttr[4], 5);
    // A list shorter than the array fills the front, here indexes 0 to 4, and the rest must read
    // as 0.
    for (std::size_t i = 5; i < S_CharAttr::kAttrCount; ++i) EXPECT_EQ(few->cCharAttr.nAttr[i], 0) << i;
    EXPECT_EQ(few->strPassword, "") << "texts of a missing key are empty";

    // An entry that is not a decimal integer reads as 0, like every other text of the snapshot.
    EXPECT_EQ(DecodedPart<SBaseDataInfo>(R"({"1CR":["7","x",null,"9"]})")->cCharAttr.nAttr,
              (std::array<int64_t, 25>{7, 0, 0, 9}));
}

TEST(SnapshotRoleRecords, MasterPartPairsListsAndClear) {
    // 14ME, 15TC and 43AS are flat lists in which a key is followed by its value. 14ME ends in a
    // lone 13 and 43AS in a lone 9, so both have an odd length.
    const auto master = DecodedPart<SMasterDataInfo>(
        R"({"13MS":[{"1SD":"501","2AE":"60","3RE":"1700000000"}],"14ME":["11","1700000123","12","5","13"],)"
        R"("15TC":["1001","0","1002","3"],"16MR":[{"1MD":"1201","2MR":[{"1OD":"7"}]}],)"
        R"("22AG":"3","23LT":"1700000000","24AT":"2","25AT":"1800000000","35AL":"4","36AP":"50","37AR":"3",)"
        R"("38WO":{"1MD":"30","2BF":[3,17]},"40WT":[1,2],"41MT":[3],"42RK":{"1TD":"301","2CT":"4"},)"
        R"("43AS":[7,2,9]})");
    EXPECT_EQ(master->dicMainRoleStatus.Get(501).nActualTime, 60);
    // The five texts give the pairs 11 to 1700000123 and 12 to 5. The trailing 13 has no value
    // after it and is dropped.
    EXPECT_EQ(PairsOf(master->dicMatRefTime), (std::vector<std::pair<int64_t, int64_t>>{{11, 1700000123}, {12, 5}}));
    // The second number of each pair becomes a flag: 0 reads as false and 3 as true.
    EXPECT_EQ(PairsOf(master->dicTaskNpc), (std::vector<std::pair<int64_t, bool>>{{1001, false}, {1002, true}}));
    EXPECT_EQ(master->dicMapMonster.Get(1201).dicMonster.Count(), 1);
    EXPECT_EQ(master->nActiveGiftID, 3);
    EXPECT_EQ(master->lLevelGiftTime, 1700000000);
    // 22AG, 24AT and 25AT are three separate fields: the active gift, its skill type and the ads
    // end time. The last two share their letters and differ in width, so a swap would show here.
    EXPECT_EQ(master->nActiveGiftSkillType, 2) << "24AT";
    EXPECT_EQ(master->lAdsDaysEndTime, 1800000000) << "25AT";
    EXPECT_EQ(master->nAchLevel, 4);
    EXPECT_EQ(master->nAchRewardLevel, 3);
    EXPECT_EQ(master->m_pWuLiangData.m_mapBuff.Get(3), 17);
    EXPECT_TRUE(master->lstDayGift.empty()) << "missing 39DT";
    EXPECT_EQ(master->lstWeekGift, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(master->m_pRewardTask.m_nTaskID, 301);
    EXPECT_EQ(PairsOf(master->m_mapArenaShop), (std::vector<std::pair<int32_t, int32_t>>{{7, 2}}));
    EXPECT_TRUE(master->lstQuestCollect.empty());

    // The fixture leaves this list empty, so it gets an entry first; otherwise the check after
    // Clear would pass without Clear touching it.
    master->lstQuestCollect = {1};
    master->Clear();
    // Counts cannot be negative, so a sum of 0 proves that each of these six maps is empty.
    EXPECT_EQ(master->dicMainRoleStatus.Count() + master->dicMatRefTime.Count() + master->dicTaskNpc.Count() +
                  master->dicMapMonster.Count() + master->m_mapArenaShop.Count() +
                  master->m_pWuLiangData.m_mapBuff.Count(),
              0);
    EXPECT_TRUE(master->lstQuestCollect.empty() && master->lstWeekGift.empty() && master->lstMonthGift.empty());
    EXPECT_EQ(master->nActiveGiftID + master->nActiveGiftSkillType, 0);
    EXPECT_EQ(master->lLevelGiftTime + master->lAdsDaysEndTime, 0);
    EXPECT_EQ(master->m_pRewardTask.m_nTaskID, 0);
    // Clear is not a full reset: the achievement level read from 35AL outlives it.
    EXPECT_EQ(master->nAchLevel, 4) << "achievements stay";

    const auto bare = DecodedPart<SMasterDataInfo>("{}");
    EXPECT_EQ(bare->nAchLevel + bare->nAchExp + bare->nAchRewardLevel, 0);
}

// The counter lists go into arrays of fixed size. A longer list is cut at the array's end and a
// shorter one leaves the remaining slots at 0, so the amount of data sent cannot change the size
// of the record.
TEST(SnapshotRoleRecords, OtherPartCountersAreCappedByTheirArrays) {
    const std::string text = R"({"1QT":[1,2],"3TE":["1700000000123","5"],"4TP":)" + NumberArray(1005, 1) +
                             R"(,"18AA":[5,4,3,2,1],"20MT":)" + NumberArray(12, 1) +
                             R"(,"11AN":[{"1TE":"2","3AE":[8,8]}],"12NP":[{"1ND":"60","2IA":[3001,2]}],)"
                             R"("13BP":[{"1ND":"61"}],"15GO":[{"1MD":"70000000001","3TE":"t"}],)"
                             R"("16TS":{"1TS":"9","2SR":[1]},"21CR":[4]})";
    const auto other = DecodedPart<SOtherDataInfo>(text);
    EXPECT_EQ(other->nData_Quest[1], 2);
    EXPECT_EQ(other->nData_Quest[2], 0);
    EXPECT_EQ(other->nData_Time[0], 1700000000123);
    // The list runs from 1 to 1005, so slot 999 holds 1000 and the values 1001 to 1005 are
    // dropped.
    EXPECT_EQ(other->nData_TaskPool[999], 1000) << "1000 of 1005 taken";
    EXPECT_EQ(other->nData_Arena, (std::array<int32_t, 5>{5, 4, 3, 2, 1}));
    EXPECT_EQ(other->nData_MapTips[9], 10) << "12 values fill the 10 slots";
    // The active list 3AE is made of pairs too: [8,8] stores 8 under key 8, inside the entry whose
    // 1TE is 2.
    EXPECT_EQ(other->m_dicActiveTuJian.Get(2).dicActive.Get(8), 8);
    EXPECT_EQ(other->m_dicNpcShop.Get(60).dicItemData.Get(3001), 2);
    EXPECT_TRUE(other->m_dicBoxShop.ContainsKey(61));
    EXPECT_EQ(other->mapGMailInfo.Get(70000000001).szTitle, "t");
    EXPECT_EQ(other->sTaskScore.nTaskScore, 9);
    EXPECT_EQ(other->sTaskScore.lstScoreReward, (std::array<int32_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(other->nData_CDKeyReward[0], 4);
}

TEST(SnapshotRoleRecords, PartsWriteTheirKeysInOrder) {
    // The input keys are shuffled on purpose, because the written order must follow the record and
    // not the text. The master case also shows that unsent fields are still written, numbers as
    // "0" and lists as null, and that a flag read from 3 comes back as "1".
    RunRoundTrips({
        {"S_MatInfo", &RoundTrip<S_MatInfo>, R"({"3MT":"4","1MD":"11","2MD":"3001"})",
         R"({"1MD":"11","2MD":"3001","3MT":"4"})"},
        {"SMasterDataInfo", &RoundTrip<SMasterDataInfo>,
         R"({"15TC":["1002","3"],"14ME":["11","5"],"43AS":[7,2],"39DT":[1],"35AL":"4"})",
         R"({"13MS":null,"14ME":["11","5"],"15TC":["1002","1"],"16MR":null,"22AG":"0","23LT":"0","24AT":"0",)"
         R"("25AT":"0","35AL":"4","36AP":"0","37AR":"0","38WO":{"1MD":"0","2BF":null},"39DT":[1],"40WT":null,)"
         R"("41MT":null,"42RK":{"1TD":"0","2CT":"0"},"43AS":[7,2]})"},
    });

    SBaseDataInfo base;
    base.cCharAttr.nAttr[1] = 5;
    const std::string baseText = base.ToJson();
    // The opening takes 8 characters and each of the 13 entries after it takes 4 with its comma,
    // which gives exactly 60. The 5 set at index 1 must appear as the second entry.
    EXPECT_EQ(baseText.substr(0, 60), R"({"1CR":["0","5","0","0","0","0","0","0","0","0","0","0","0",)");
    std::size_t last = 0;
    // Each key must lie further along the text than the one before it. Some entries include the
    // start of their value, which also pins an empty map being written as null.
    for (const char* key : {"\"1CR\"", "\"2IA\"", "\"4OD\"", "\"5MT\":null", "\"7PD\"", "\"9SX\"", "\"13LX\"",
                            "\"15LZ\"", "\"18BT\"", "\"19LX\"", "\"21LZ\""}) {
        const std::size_t at = baseText.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // Adding 1 lets a first key at position 0 pass against the initial last of 0. For later
        // keys it changes nothing, since two different keys cannot start at the same place.
        EXPECT_GT(at + 1, last) << key;
        last = at;
    }

    auto other = std::make_unique<SOtherDataInfo>();
    const std::string otherText = other->ToJson();
    // The search position goes back to 0 because a different text is scanned from here on.
    last = 0;
    for (const char* key : {"\"1QT\"", "\"3TE\":[\"0\"", "\"9SP\"", "\"10TS\"", "\"11AN\":null", "\"15GO\":null",
                            "\"16TS\":{", "\"17DL\"", "\"21CR\""}) {
        const std::size_t at = otherText.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at + 1, last) << key;
        last = at;
    }
}

// ---- The envelopes ----

constexpr const char* kBase = R"({"1CR":["0","1000"],"6AE":"acc","7PD":"secret-pw"})";
constexpr const char* kMaster = R"({"22AG":"3","25AT":"9","39DT":[5]})";
constexpr const char* kOther = R"({"1QT":[1]})";
// Some bags are left out and 7SM carries six ids, so this part also exercises missing bags and a
// list longer than its array.
constexpr const char* kItem = R"({"1PK":{"1CE":"0","2PM":[{"1ID":"3001","7OT":"55"}]},"2PK":{"1CE":"2"},)"
                              R"("4PK":{"1CE":"1"},"5TM":[0,3005],"6CL":[{"1OD":"9","3SE":"a"},{"1OD":"8"}],)"
                              R"("7SM":[1,2,3,4,5,6],"8SG":{"1PM":[{"1SD":"12","2CT":"3"}]},"9FG":{}})";
// The hero ids 31, 22 and 43 are not in ascending order, so sorting them would be noticed. 4WO has
// seven entries for five slots.
constexpr const char* kHero = R"({"1HO":[{"10OD":"31"},{"10OD":"22"},{"10OD":"43"}],)"
                              R"("4WO":[{"1LL":"1"},{"1LL":"2"},{"1LL":"3"},{"1LL":"4"},{"1LL":"5"},{"1LL":"6"},)"
                              R"({"1LL":"7"}]})";
constexpr const char* kFog = R"({"1MA":[{"1MD":"101","2UK":"1"},{"1MD":"102"}]})";
// Both lists use the same 4TX value 17 but different 7ID values, which shows whether the two maps
// are kept apart.
constexpr const char* kAuto = R"({"2ST":[{"4TX":"17","7ID":"5"}],"3ST":[{"4TX":"17","7ID":"6"}]})";

// Joins the part texts into one snapshot. The master part comes last and can be left out, which
// keeps the JSON valid either way.
std::string Whole(bool withMaster) {
    std::string text = std::string(R"({"1BO":)") + kBase + R"(,"2IO":)" + kItem + R"(,"3HO":)" + kHero + R"(,"4OO":)" +
                       kOther + R"(,"5WO":)" + kFog + R"(,"6AO":)" + kAuto;
    if (withMaster) text += std::string(R"(,"7MO":)") + kMaster;
    return text + "}";
}

TEST(SnapshotRecords, WholeSnapshotConvertsEveryPart) {
    const auto info = DecodedPart<SCharInfo>(Whole(true));
    // The parts are optional members that are dereferenced below, so the test has to stop here if
    // one is absent.
    ASSERT_TRUE(info->baseinfo && info->iteminfo && info->heroinfo && info->otherinfo && info->waroffoginfo &&
                info->autoSceneinfo && info->masterinfo);
    EXPECT_EQ(info->baseinfo->cCharAttr.nAttr[eSCharAttr_Money], 1000);
    EXPECT_EQ(info->masterinfo->lAdsDaysEndTime, 9);
    EXPECT_EQ(info->otherinfo->nData_Quest[0], 1);

    const SItemDataInfo& item = *info->iteminfo;
    // The bag is keyed by 7OT, here 55, while the item id 3001 is a value inside the entry.
    EXPECT_EQ(item.cItemBag.dicPackItem.Get(55).ustItemID, 3001);
    EXPECT_EQ(item.cShopBag.eCurPackType, ePackType::eType_Shop);
    EXPECT_EQ(item.cMarketBag.eCurPackType, ePackType::eType_Pack) << "a missing bag is empty, of pack type 0";
    EXPECT_EQ(item.cMarketBag.dicPackItem.Count(), 0);
    // The leading 0 in 5TM is kept, because the position in this array matters: 3005 must stay in
    // slot 1.
    EXPECT_EQ(item.lstTakeRestoreItem, (std::array<int32_t, 2>{0, 3005}));
    // The keys come back as 9 then 8, in the order sent and not sorted.
    EXPECT_EQ(KeysOf(item.mapCustomSkill), (std::vector<int64_t>{9, 8}));
    EXPECT_EQ(item.mapCustomSkill.Get(9).strSkillName, "a");
    // 7SM holds six ids for five slots, so the 6 is dropped.
    EXPECT_EQ(item.lstSearchItem, (std::array<int64_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(item.cSkillSecretBag.dicPackItem.Get(12).nCount, 3);

    const SHeroDataInfo& hero = *info->heroinfo;
    ASSERT_EQ(hero.lstHero.size(), 3u);
    EXPECT_EQ(hero.lstHero[0].dwOnlyID, 31) << "the server's order";
    EXPECT_EQ(hero.lstHero[2].dwOnlyID, 43);
    EXPECT_EQ(hero.m_vWsInfo[0].nLevel, 1);
    EXPECT_EQ(hero.m_vWsInfo[4].nLevel, 5) << "seven entries fill the five slots";

    EXPECT_EQ(KeysOf(info->waroffoginfo->dicMapData), (std::vector<int32_t>{101, 102}));
    EXPECT_TRUE(info->waroffoginfo->dicMapData.Get(101).bUnLock);
    EXPECT_EQ(info->autoSceneinfo->dicSceneItemPoint.Get(17).m_iID, 5);
    EXPECT_EQ(info->autoSceneinfo->dicSceneHideMapItemPoint.Get(17).m_iID, 6) << "same tile, other map";
}

// In the whole snapshot 6AO and 7MO may be missing and then stay without a value, while the other
// five parts are required and their absence refuses the snapshot.
TEST(SnapshotRecords, AbsentPartsOfTheWholeSnapshot) {
    const auto info = DecodedPart<SCharInfo>(Whole(false));
    EXPECT_FALSE(info->masterinfo.has_value()) << "without 7MO the master part stays absent";

    const std::string noAuto = std::string(R"({"1BO":{},"2IO":{},"3HO":{},"4OO":{},"5WO":{}})");
    EXPECT_FALSE(DecodedPart<SCharInfo>(noAuto)->autoSceneinfo.has_value());

    for (const char* key : {"1BO", "2IO", "3HO", "4OO", "5WO"}) {
        std::string text = R"({"1BO":{},"2IO":{},"3HO":{},"4OO":{},"5WO":{}})";
        const std::size_t at = text.find(std::string("\"") + key + "\":{}");
        // The quoted key and its colon take 6 characters, so this swaps the two characters of {}
        // for null. A null part counts as missing, whereas an empty object is accepted.
        text.replace(at + 6, 2, "null");
        SCharInfo info;
        DecodeError error;
        EXPECT_FALSE(info.InitJson(text, &error)) << key;
        EXPECT_EQ(error.Text(), std::string(key) + ": required member missing");
    }
    SCharInfo onlyBase;
    DecodeError error;
    EXPECT_FALSE(onlyBase.InitJson(R"({"1BO":{}})", &error));
    // Four required parts are absent here and the error names 2IO, the first of them, so decoding
    // stops at the first gap.
    EXPECT_EQ(error.Text(), "2IO: required member missing");
}

// The halves are more lenient than the whole snapshot: a part that is not sent is created empty.
// Code that receives a half therefore finds each of its parts present and cannot tell an empty
// part from one that was not sent.
TEST(SnapshotRecords, SplitHalvesCreateTheirMissingParts) {
    const auto first = DecodedPart<SCharInfo_First>(std::string(R"({"1BO":)") + kBase + R"(,"3OO":)" + kOther + "}");
    ASSERT_TRUE(first->masterinfo.has_value()) << "a half without 2MO gives an empty master part";
    EXPECT_EQ(first->masterinfo->dicMainRoleStatus.Count(), 0);
    EXPECT_TRUE(first->masterinfo->lstDayGift.empty());
    EXPECT_EQ(first->masterinfo->nActiveGiftID, 0);
    EXPECT_EQ(first->masterinfo->lAdsDaysEndTime, 0);
    EXPECT_EQ(first->baseinfo->strAccountName, "acc");

    const auto empty = DecodedPart<SCharInfo_First>("{}");
    // Even an empty object gives all three parts of the first half, including the base part that
    // the whole snapshot insists on.
    ASSERT_TRUE(empty->baseinfo && empty->masterinfo && empty->otherinfo);
    EXPECT_EQ(empty->baseinfo->strCharName, "");

    const auto second = DecodedPart<SCharInfo_Second>(std::string(R"({"1IO":{"1PK":{}},"2HO":)") + kHero + "}");
    ASSERT_TRUE(second->iteminfo && second->heroinfo && second->waroffoginfo && second->autoSceneinfo);
    EXPECT_EQ(second->iteminfo->cMarketBag.eCurPackType, ePackType::eType_Pack);
    EXPECT_EQ(second->heroinfo->lstHero.size(), 3u);
    EXPECT_EQ(second->waroffoginfo->dicMapData.Count(), 0);

    const auto twoStakes = DecodedPart<SCharInfo_Second>(R"({"2HO":{"4WO":[{"1LL":"1"},{"1LL":"2"}]}})");
    EXPECT_EQ(twoStakes->heroinfo->m_vWsInfo[1].nLevel, 2);
    EXPECT_EQ(twoStakes->heroinfo->m_vWsInfo[2].nLevel, 0) << "slots 2 to 4 stay empty";
    const auto oneRestore = DecodedPart<SCharInfo_Second>(R"({"1IO":{"5TM":[7]}})");
    // One value fills slot 0 and slot 1 stays 0, the same rule as for the other fixed arrays.
    EXPECT_EQ(oneRestore->iteminfo->lstTakeRestoreItem, (std::array<int32_t, 2>{7, 0}));
}

// ---- Handing over to the character data ----

struct RecordingSink {
    int whole = 0, first = 0, second = 0;
    int64_t money = 0;
    // Starts as true so that a later false can only come from a hook that ran and saw no master
    // part.
    bool masterPresent = true;

    // The hooks capture this, so they are valid only while the sink lives at this address. It must
    // not be copied or moved once constructed.
    RecordingSink() {
        auto& hooks = MessagesHooks::Get();
        hooks.SetServerCharData = [this](SCharInfo& info) {
            ++whole;
            // Dereferences the base part without a check, relying on the decoder having refused a
            // whole snapshot that lacks it.
            money = info.baseinfo->cCharAttr.nAttr[eSCharAttr_Money];
            masterPresent = info.masterinfo.has_value();
        };
        hooks.SetServerCharDataFirst = [this](SCharInfo_First&) { ++first; };
        hooks.SetServerCharDataSecond = [this](SCharInfo_Second&) { ++second; };
    }
    // Resets the process state before the sink goes away, so that later tests do not call hooks
    // pointing at a dead object.
    ~RecordingSink() { test::ResetProcessState(); }
};

TEST(SnapshotRecords, AConvertedSnapshotIsHandedToTheCharacterData) {
    RecordingSink sink;
    EXPECT_TRUE(ApplyCharInfo(Whole(false)));
    EXPECT_EQ(sink.whole, 1);
    EXPECT_EQ(sink.money, 1000);
    EXPECT_FALSE(sink.masterPresent) << "the character data keeps its master block";

    // The first argument selects the half: 0 goes to the first hook and 1 to the second. An empty
    // object is enough, since halves create their missing parts.
    EXPECT_TRUE(ApplyCharInfoPz(0, "{}"));
    EXPECT_TRUE(ApplyCharInfoPz(1, "{}"));
    EXPECT_EQ(sink.first, 1);
    EXPECT_EQ(sink.second, 1);
}

TEST(SnapshotRecords, ASnapshotLackingAPartIsRefusedBeforeAnythingIsCopied) {
    RecordingSink sink;
    // The log capture has to exist before the first refused call, or that call's line would be
    // missed and the count at the end would be wrong.
    CapturedLog log;
    const std::string noFog = std::string(R"({"1BO":)") + kBase + R"(,"2IO":{},"3HO":{},"4OO":{}})";
    EXPECT_FALSE(ApplyCharInfo(noFog));
    EXPECT_EQ(sink.whole, 0) << "nothing reaches the character data";
    EXPECT_TRUE(log.Contains("Msg Decode Error,Type = 1002,Key = 5WO,required member missing"));

    // A broken record deep inside: the line names the path, never a value.
    const std::string badMat =
        std::string(R"({"1BO":{"7PD":"secret-pw","6AE":"acc","5MT":{}},"2IO":{},)") + R"("3HO":{},"4OO":{},"5WO":{}})";
    EXPECT_FALSE(ApplyCharInfo(badMat));
    EXPECT_TRUE(log.Contains("Key = 1BO.5MT,not an array"));
    // This text breaks off after the password, so the decoder has met the secret by the time it
    // fails, and the log must still not show it.
    EXPECT_FALSE(ApplyCharInfo(R"({"1BO":{"7PD":"secret-pw")"));
    EXPECT_FALSE(ApplyCharInfoPz(0, R"({"1BO":{"7PD":"secret-pw","1CR":{}}})"));
    EXPECT_TRUE(log.Contains("Msg Decode Error,Type = 2120,Key = 1BO.1CR,not an array"));
    // Only 0 and 1 name a half, so 2 is refused even though its text would decode.
    EXPECT_FALSE(ApplyCharInfoPz(2, "{}"));
    EXPECT_EQ(sink.whole + sink.first + sink.second, 0);
    // Looks at every captured line for the password and the account name from the fixtures. The
    // search for acc matches inside longer words as well, so a log text containing such a word
    // would also fail.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("secret-pw"), std::string::npos) << line;
        EXPECT_EQ(line.find("acc"), std::string::npos) << line;
    }
    // Five calls were refused above and the log holds five lines in total, so a refusal neither
    // goes unreported nor adds extra lines.
    EXPECT_EQ(log.Texts().size(), 5u);
}

}  // namespace
}  // namespace tolvane
