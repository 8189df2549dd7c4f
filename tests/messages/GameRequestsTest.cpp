/*
 * Pins the code and the exact JSON text of the game's requests. Each table row gives
 * test::ExpectRequests a code, a request and its text; Make sets fields through a lambda, while
 * Bare leaves the defaults, which shows what an untouched field sends. Further tests cover the
 * material slots, the cut of the error text, and repeated Init and WriteMsg calls. The last two
 * tests work on the shared NetworkMsg table, so they clear it, fill it with RegisterAllMessages
 * and clear it again at the end. GameRequestCodes repeats codes and class names for that check and
 * has to be kept in step with the rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/AdvertRequests.h"
#include "messages/BattleRequests.h"
#include "messages/HeroRequests.h"
#include "messages/ItemRequests.h"
#include "messages/MapElementRequests.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkMsg.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/SkillRequests.h"
#include "messages/TravelRequests.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/catalogue/MessageHarness.h"

// The game's requests: every one with its fields set gives its exact text.

namespace tolvane {
namespace {

// Joins count copies of entry with commas and puts none at the end, so the result can stand inside
// a JSON list: two copies of null give null,null and a count of 0 gives an empty text. It keeps
// the long padded lists below readable.
std::string Repeat(const std::string& entry, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + entry;
    return out;
}

// WriteMsg leaves its text in the message itself; this returns a copy of it, so a first result can
// be kept while the same message is written again.
std::string WriteText(MsgJason& m) {
    m.WriteMsg();
    return m.m_szJason;
}

TEST(GameRequests, HeroUnitRequests) {
    // Numbers and flags mostly travel as quoted texts, flags as "0" or "1". The first id is 2^53 +
    // 1, which would change if it passed through a double.
    test::ExpectRequests({
        {326, test::Make<Msg_C_S_ReqHeroLock>([](auto& m) { m.lHeroOnlyID = 9007199254740993LL; }),
         R"({"1HD":"9007199254740993"})"},
        {17, test::Make<Msg_C_S_ReqDeleteHero>([](auto& m) { m.m_lHeroOnlyID = 5; }), R"({"1HD":"5"})"},
        {39, test::Make<Msg_C_S_ReqChangeHeroState>([](auto& m) {
             m.m_lOnlyID = 6;
             // An enumerator goes out as its number, so reordering eHeroState would change the
             // text sent.
             m.m_eHeroState = eHeroState::eHS_WineHouse;
         }),
         R"({"1OD":"6","2HE":"2"})"},
        {21, test::Make<Msg_C_S_ReqHeroUpgrade>([](auto& m) {
             m.m_lHeroOnlyID = 1;
             // The list of ids is written as quoted texts, and the second id needs 64 bits. Left
             // alone, this list goes out as [] in the next row, where several other requests send
             // null.
             m.m_lstDelHeroOnlyID = {2, 30000000000LL};
         }),
         R"({"1HD":"1","2DD":["2","30000000000"]})"},
        {21, test::Bare<Msg_C_S_ReqHeroUpgrade>(), R"({"1HD":"0","2DD":[]})"},
        {20, test::Make<Msg_C_S_ReqHeroQuickLvUp>([](auto& m) {
             m.m_lHeroOnlyID = 3;
             m.m_nItemID = 2001;
             // A flag that is set becomes "1", not true.
             m.m_bUseAll = true;
         }),
         R"({"1HD":"3","2ID":"2001","3UL":"1"})"},
        // Numbers, not texts: 3 points on strength (entry 4) only.
        {22, test::Make<Msg_C_S_ReqAddHeroPoint>([](auto& m) {
             m.m_lHeroOnlyID = 4;
             // The eight places are there from the start; setting entry 4 fills the fifth number
             // and the others stay 0.
             m.m_vBaseAttr[4] = 3;
         }),
         R"({"1HD":"4","2BR":[0,0,0,0,3,0,0,0]})"},
        {23, test::Make<Msg_C_S_ReqResetHeroPoint>([](auto& m) { m.m_lHeroOnlyID = 4; }), R"({"1HD":"4"})"},
        {15, test::Make<Msg_C_S_ReqOpeHeroWuXing>([](auto& m) {
             m.m_lHeroOnlyID = 4;
             // The flag member is written under the second key; unset it would still be sent, as
             // "0".
             m.bWuXing = true;
         }),
         R"({"1HD":"4","2WG":"1"})"},
        {95, test::Make<Msg_C_S_ReqAddGrowPoint>([](auto& m) {
             // The id, the type, the item and the flag take the keys 1 to 4 in turn; the leading
             // digit of a key is its position in the text.
             m.lHeroOnlyID = 4;
             m.nType = 2;
             m.nItemID = 3005;
             m.bGrow = true;
         }),
         R"({"1HD":"4","2TE":"2","3ID":"3005","4GW":"1"})"},
        {96, test::Make<Msg_C_S_ReqResetGenius>([](auto& m) {
             m.lHeroOnlyID = 8;
             // Five places go out as bare numbers. Six ids lose the last, 16; in the next row a
             // single id 7 is followed by four zeros; and a list that was not filled is sent as
             // null, not as five zeros.
             m.lstLockID = {11, 12, 13, 14, 15, 16};
         }),
         R"({"1HD":"8","2LD":[11,12,13,14,15]})"},
        {96, test::Make<Msg_C_S_ReqResetGenius>([](auto& m) { m.lstLockID = {7}; }),
         R"({"1HD":"0","2LD":[7,0,0,0,0]})"},
        {96, test::Bare<Msg_C_S_ReqResetGenius>(), R"({"1HD":"0","2LD":null})"},
        {346, test::Make<Msg_C_S_ReqLockGenius>([](auto& m) {
             m.lHeroOnlyID = 8;
             m.nGeniusID = 12;
         }),
         R"({"1HD":"8","2GD":"12"})"},
        {24, test::Make<Msg_C_S_ReqTrySetCurXueWei>([](auto& m) {
             // The text has the id of the point before that of the line, "2XD" and then "3JD", as
             // the members are set here.
             m.m_lHeroOnlyID = 8;
             m.m_nXueWeiID = 3;
             m.m_nJingMaiID = 1;
         }),
         R"({"1HD":"8","2XD":"3","3JD":"1"})"},
        {25, test::Make<Msg_C_S_ReqTryAddXueWei>([](auto& m) {
             m.m_lHeroOnlyID = 8;
             // Just the flag is set besides the hero; its key "2TT" is sent for false as well.
             m.m_bTimeOut = true;
         }),
         R"({"1HD":"8","2TT":"1"})"},
        {97, test::Make<Msg_C_S_ReqCover>([](auto& m) {
             m.lHeroOnlyID = 8;
             m.nJingMaiID = 2;
         }),
         R"({"1HD":"8","2JD":"2"})"},
        {98, test::Make<Msg_C_S_ReqCoverEnd>([](auto& m) {
             // Same two fields as the row above, but this request has a flag of its own, "3TT",
             // which is written as "0" although it is not set here.
             m.lHeroOnlyID = 8;
             m.nJingMaiID = 2;
         }),
         R"({"1HD":"8","2JD":"2","3TT":"0"})"},
        {119, test::Make<Msg_C_S_ReqLearnJingMai>([](auto& m) {
             m.lHeroOnlyID = 8;
             m.nItemID = 5001;
         }),
         R"({"1HD":"8","2ID":"5001"})"},
        {32, test::Make<Msg_C_S_ReqTryUpdateHero>([](auto& m) { m.m_bMoney = true; }), R"({"1MY":"1"})"},
        {33, test::Make<Msg_C_S_ReqTryHeroRecruit>([](auto& m) { m.m_nIndex = 2; }), R"({"1IX":"2"})"},
        {339, test::Make<Msg_C_S_ReqTenConHero>([](auto& m) { m.nType = 2; }), R"({"1TE":"2"})"},
        {352, test::Make<Msg_C_S_ReqTenConFate>([](auto& m) { m.nType = 1; }), R"({"1TE":"1"})"},
        {349, test::Make<Msg_C_S_ReqEquipFate>([](auto& m) {
             m.lHeroOnlyID = 8;
             m.nIndex = 1;
             // The fate is named by its own 64-bit id and the place by its index, so the two must
             // not be swapped.
             m.lFateOnlyID = 77;
         }),
         R"({"1HD":"8","2IX":"1","3FD":"77"})"},
        {350, test::Make<Msg_C_S_ReqRemoveFate>([](auto& m) {
             m.lHeroOnlyID = 8;
             m.nIndex = 1;
         }),
         R"({"1HD":"8","2IX":"1"})"},
        {351, test::Make<Msg_C_S_ReqHeroFateLevelUp>([](auto& m) {
             m.lHeroOnlyID = 8;
             // Index 0 is a real place. It is written out like any other number and cannot be told
             // from an index that was not set.
             m.nIndex = 0;
             // Ids as quoted texts again. The bare row that follows shows this list as [] when
             // nothing is chosen.
             m.lstDelFate = {70, 71};
         }),
         R"({"1HD":"8","2IX":"0","3DE":["70","71"]})"},
        {351, test::Bare<Msg_C_S_ReqHeroFateLevelUp>(), R"({"1HD":"0","2IX":"0","3DE":[]})"},
    });
}

TEST(GameRequests, SkillRequests) {
    test::ExpectRequests({
        {28, test::Make<Msg_C_S_ReqLearnSkill>([](auto& m) {
             // Learning, levelling up and deleting a skill send the same two keys; on the wire
             // just the message code tells them apart.
             m.m_lHeroOnlyID = 1;
             m.m_nSkillID = 10001;
         }),
         R"({"1HD":"1","2SD":"10001"})"},
        {26, test::Make<Msg_C_S_ReqLevelUpSkill>([](auto& m) {
             m.m_lHeroOnlyID = 1;
             m.m_nSkillID = 10001;
         }),
         R"({"1HD":"1","2SD":"10001"})"},
        {27, test::Make<Msg_C_S_ReqSetHeroCurSkill>([](auto& m) {
             m.m_lHeroOnlyID = 1;
             m.m_nSkillID = 10001;
             // The cancel flag does not replace the skill: hero and skill are still named beside
             // it.
             m.bCancel = true;
         }),
         R"({"1HD":"1","2SD":"10001","3CL":"1"})"},
        {16, test::Make<Msg_C_S_ReqDeleteHeroSkill>([](auto& m) {
             m.m_lHeroOnlyID = 1;
             m.m_nSkillID = 10002;
         }),
         R"({"1HD":"1","2SD":"10002"})"},
        {91, test::Make<Msg_C_S_ReqTuPoSkillStart>([](auto& m) {
             // Start and end of this step are two requests with equal bodies, codes 91 and 92.
             m.lHeroOnlyID = 1;
             m.nSkillID = 10003;
         }),
         R"({"1HD":"1","2SD":"10003"})"},
        {92, test::Make<Msg_C_S_ReqTuPoSkillOver>([](auto& m) {
             m.lHeroOnlyID = 1;
             m.nSkillID = 10003;
         }),
         R"({"1HD":"1","2SD":"10003"})"},
        {221, test::Make<Msg_C_S_ReqSkillLvUpStar>([](auto& m) {
             m.lHeroOnlyID = 1;
             m.lSkillID = 10004;
             // SetMaterials brings the list to its four places: 501 and 502, then two zeros, as
             // quoted texts. When it is not called, the bare row shows null in place of the list.
             m.SetMaterials(std::vector<int64_t>{501, 502});
         }),
         R"({"1HD":"1","2SD":"10004","3ST":["501","502","0","0"]})"},
        {221, test::Bare<Msg_C_S_ReqSkillLvUpStar>(), R"({"1HD":"0","2SD":"0","3ST":null})"},
        {222, test::Make<Msg_C_S_ReqSkillQualityLvUp>([](auto& m) {
             // Ten places here. Three are given, and the expected text adds the other seven zeros
             // with Repeat.
             m.SetMaterials(std::vector<int64_t>{601, 602, 603});
             m.nReqType = 3;
         }),
         R"({"1ST":["601","602","603",)" + Repeat(R"("0")", 7) + R"(],"2RE":"3"})"},
        {222, test::Bare<Msg_C_S_ReqSkillQualityLvUp>(), R"({"1ST":null,"2RE":"0"})"},
        {306, test::Make<Msg_C_S_ReqEventSpeItemMake>([](auto& m) {
             m.nMakeItemID = 7001;
             // One material more than there are places: 1 to 10 are sent and 11 is left out.
             m.SetMaterials(std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
         }),
         R"({"1MD":"7001","2ID":["1","2","3","4","5","6","7","8","9","10"]})"},
        {60, test::Make<Msg_C_S_LearnTrick>([](auto& m) {
             m.lHeroOnlyID = 1;
             m.nSkillID = 20;
         }),
         R"({"1HD":"1","2SD":"20"})"},
        {65, test::Make<Msg_C_S_Req_CustomSkill>([](auto& m) {
             // The three ids are assigned straight to the member, without a SetMaterials call.
             // Without the assignment the key is sent as null.
             m.lMaterialOnlyID = {41, 42, 43};
             m.lHeroOnlyID = 9;
         }),
         R"({"1MD":["41","42","43"],"2HD":"9"})"},
        {65, test::Bare<Msg_C_S_Req_CustomSkill>(), R"({"1MD":null,"2HD":"0"})"},
        {66, test::Make<Msg_C_S_Req_SkillReName>([](auto& m) {
             m.lOnlyID = 41;
             m.strName = "独孤\"九剑\"";
         }),
         R"({"1OD":"41","2NE":"独孤\"九剑\""})"},
        {67, test::Make<Msg_C_S_Req_CustomTrick>([](auto& m) {
             // The skill is named by its own id; no hero is sent in this request.
             m.lSkillOnlyID = 41;
             m.nTrickLv = 3;
         }),
         R"({"1SD":"41","2TV":"3"})"},
        {68, test::Make<Msg_C_S_Req_CustomTrickActive>([](auto& m) {
             m.lOnlyID = 9;
             m.lSkillOnlyID = 41;
             m.nTrickLv = 3;
             // Here the hero's id comes first under "1OD" and the skill moves to "2SD", so the
             // keys differ from those of the request above.
             m.bActive = true;
         }),
         R"({"1OD":"9","2SD":"41","3TV":"3","4AE":"1"})"},
        {220, test::Make<Msg_C_S_ReqTenConSkill>([](auto& m) {
             m.nType = 1;
             // The guide flag is the second key and goes out as "1" when set.
             m.bGuideOneOpe = true;
         }),
         R"({"1TE":"1","2GE":"1"})"},
        {308, test::Make<Msg_C_S_ReqTenConSkillBox>([](auto& m) {
             m.nBoxID = 5;
             // The box and the way of showing it are two independent numbers; both are sent as
             // texts.
             m.nShowType = 2;
         }),
         R"({"1BD":"5","2SE":"2"})"},
    });
}

TEST(GameRequests, ItemRequests) {
    test::ExpectRequests({
        {18, test::Make<Msg_C_S_ReqAddHeroEquip>([](auto& m) {
             m.m_lHeroOnlyID = 1;
             // The part is given as a plain number here, while the next request takes an
             // enumPartId; both end up as a quoted number.
             m.m_ePartId = 2;
             m.m_lItemOnlyID = 300;
         }),
         R"({"1HD":"1","2PD":"2","3ID":"300"})"},
        {19, test::Make<Msg_C_S_ReqRemoveHeroEquip>([](auto& m) {
             m.m_lHeroOnlyID = 1;
             // erBangle is written as 5. The text depends on the enumerator's value, so inserting
             // an entry before it in the enum would change the message.
             m.m_ePartId = enumPartId::erBangle;
         }),
         R"({"1HD":"1","2PD":"5"})"},
        {34, test::Make<Msg_C_S_ReqItemSell>([](auto& m) {
             m.m_lOnlyID = 300;
             // The item is named by its own id and the count says how many of it are to go.
             m.m_nSellCount = 4;
         }),
         R"({"1OD":"300","2ST":"4"})"},
        {35, test::Make<Msg_C_S_ReqTryUseItem>([](auto& m) { m.m_lOnlyID = 300; }), R"({"1OD":"300"})"},
        {93, test::Make<Msg_C_S_ReqItemDestroy>([](auto& m) { m.m_lOnlyID = 300; }), R"({"1OD":"300"})"},
        {94, test::Make<Msg_C_S_ReqTryUseItemEx>([](auto& m) {
             m.lItemOnlyID = 300;
             // The item comes first and the hero second, the reverse of the equipment requests.
             m.lHeroOnlyID = 1;
             m.bUseAll = true;
         }),
         R"({"1ID":"300","2HD":"1","3UL":"1"})"},
        {36, test::Make<Msg_C_S_ReqIntensifyEquip>([](auto& m) {
             // Hero and item are both 64-bit ids in adjacent keys, so the distinct values 1 and
             // 300 make a mix-up visible.
             m.m_lOnlyHeroID = 1;
             m.m_lOnlyItemID = 300;
         }),
         R"({"1HD":"1","2ID":"300"})"},
        {37, test::Make<Msg_C_S_ReqMoveItemToBag>([](auto& m) {
             m.m_lOnlyItemID = 300;
             // Source and destination go out as the numbers of ePackType, 1 for the spoil bag and
             // 0 for the pack, with the source first.
             m.m_eSrcPackType = ePackType::eType_Spoil;
             m.m_eDesPackType = ePackType::eType_Pack;
         }),
         R"({"1OD":"300","2SE":"1","3DE":"0"})"},
        {325, test::Make<Msg_C_S_ReqQuickSellItem>([](auto& m) {
             // Six places of bare numbers, so three qualities are followed by three zeros. The
             // next row gives seven and loses the last, and an unset list is sent as null.
             m.lstQuility = {1, 2, 3};
             m.nItemType = 4;
         }),
         R"({"1QY":[1,2,3,0,0,0],"2IE":"4"})"},
        {325, test::Make<Msg_C_S_ReqQuickSellItem>([](auto& m) { m.lstQuility = {1, 2, 3, 4, 5, 6, 7}; }),
         R"({"1QY":[1,2,3,4,5,6],"2IE":"0"})"},
        {325, test::Bare<Msg_C_S_ReqQuickSellItem>(), R"({"1QY":null,"2IE":"0"})"},
        {347, test::Bare<Msg_C_S_ReqAddSpoilBagCount>(), "{}"},
        {58, test::Make<Msg_C_S_HeroWeapon>([](auto& m) {
             // Three different values in three adjacent keys, so that an exchanged pair would be
             // noticed.
             m.nWorkType = 1;
             m.lHeroOnlyID = 2;
             m.lItemOnlyID = 3;
         }),
         R"({"1WE":"1","2HD":"2","3ID":"3"})"},
        {99, test::Make<Msg_C_S_ReqMakeEquip>([](auto& m) {
             m.nNewEquipID = 8001;
             // Both places are present from the start, which is why the bare row writes two zeros
             // and not null. The second id, 4000000000, is above the signed 32-bit range. The
             // first key is not set in either row and stays "0".
             m.vSpeMaterial = {0, 4000000000LL};
         }),
         R"({"1ND":"0","2ND":"8001","3SL":["0","4000000000"]})"},
        {99, test::Bare<Msg_C_S_ReqMakeEquip>(), R"({"1ND":"0","2ND":"0","3SL":["0","0"]})"},
        {224, test::Make<Msg_C_S_ReqrResolveEquip>([](auto& m) {
             // The list has 500 places. The two ids are quoted texts and the other 498 places are
             // null, not "0" as in the material lists. With nothing selected, null stands for the
             // whole list.
             m.lstSelEquipOnlyID = {7, 8};
         }),
         R"({"1SD":["7","8",)" + Repeat("null", 498) + "]}"},
        {224, test::Bare<Msg_C_S_ReqrResolveEquip>(), R"({"1SD":null})"},
        {100, test::Make<Msg_C_S_ReqCompoundGem>([](auto& m) {
             m.nDstGemID = 4002;
             // The wanted gem and how many of it to make; the gems used up are not listed.
             m.nCount = 3;
         }),
         R"({"1DD":"4002","2CT":"3"})"},
        {101, test::Make<Msg_C_S_ReqInlayGem>([](auto& m) {
             m.lItemOnlyID = 300;
             m.lHeroOnlyID = 1;
             // All five sockets are sent as bare numbers, 0 for those without a gem.
             m.vGem = {4001, 4002, 0, 0, 0};
         }),
         R"({"1ID":"300","2HD":"1","3GM":[4001,4002,0,0,0]})"},
        {102, test::Make<Msg_C_S_ReqRemoveGem>([](auto& m) {
             m.lItemOnlyID = 300;
             m.lHeroOnlyID = 1;
             m.nIndex = 2;
             // The index is still sent when all gems are to be removed, so the text has both "3IX"
             // and "4RL".
             m.bRemoveAll = true;
         }),
         R"({"1ID":"300","2HD":"1","3IX":"2","4RL":"1"})"},
    });
}

TEST(GameRequests, BattleRequests) {
    test::ExpectRequests({
        {41, test::Make<Msg_C_S_ReqSetHeroFightAndPos>([](auto& m) {
             m.m_lOnlyID = 5;
             m.m_nPosIndex = 2;
             // Taking a hero out sends the position as well, next to the cancel flag.
             m.m_bCancle = true;
         }),
         R"({"1OD":"5","2PX":"2","3CE":"1"})"},
        {40, test::Make<Msg_C_S_ReqSetRestoreItemInBattle>([](auto& m) {
             m.m_nItemID = 3001;
             // The item is named by its kind, not by an own id, together with the index it is put
             // at.
             m.m_nIndex = 1;
         }),
         R"({"1ID":"3001","2IX":"1"})"},
        {53, test::Make<Msg_C_S_UseFightItem>([](auto& m) { m.nIndex = 1; }), R"({"1IX":"1"})"},
        {51, test::Make<Msg_C_S_ReqHeroDie>([](auto& m) { m.lOnlyID = 5; }), R"({"1OD":"5"})"},
        // Hit points in the order the hero units were added.
        {47, test::Make<Msg_C_S_ReqUpdateHP>([](auto& m) {
             m.dicHeroHP.Add(9, 120);
             // A hero with 0 hit points stays in the list. The dictionary becomes a list of
             // objects with id and hit points, and the second id shows that the keys are 64-bit.
             m.dicHeroHP.Add(5000000001LL, 0);
             m.nElementPointID = 33;
         }),
         R"({"1HP":[{"1OD":"9","2HP":"120"},{"1OD":"5000000001","2HP":"0"}],"2ED":"33"})"},
        // Two monsters 1001 and one 1002; nobody waiting for synchronisation.
        {42, test::Make<Msg_C_S_ReqBattleResult>([](auto& m) {
             m.bStartBoom = true;
             // A monster id is repeated once for each monster; the list is neither counted up nor
             // freed of duplicates, and its numbers are bare.
             m.lstMonsterIDs = {1001, 1001, 1002};
             m.nElementPointID = 12;
             // A negative number is written with its sign inside the quotes.
             m.nDiff = -1;
             m.lKey = 7000000000LL;
         }),
         R"({"1SM":"1","2CT":"0","3MS":[1001,1001,1002],"4ED":"12","5DF":"-1","6TR":"0","7NP":"0",)"
         R"("8KY":"7000000000","9HP":null})"},
        {42, test::Make<Msg_C_S_ReqBattleResult>([](auto& m) {
             m.bCityFight = true;
             m.nDiff = 4;
             // The counterpart of the row before: now the hit points are filled and the monsters
             // are not, so "3MS" becomes null. Either list is sent as null when it is empty.
             m.dicHeroHP.Add(3, 50);
         }),
         R"({"1SM":"0","2CT":"1","3MS":null,"4ED":"0","5DF":"4","6TR":"0","7NP":"0","8KY":"0",)"
         R"("9HP":[{"1OD":"3","2HP":"50"}]})"},
        {116, test::Make<Msg_C_S_ReqFightData>([](auto& m) {
             // Five different values in the order of the keys, so that no two fields can change
             // places unnoticed.
             m.nElementPointID = 1;
             m.nHardLv = 2;
             m.nMonsterID = 3;
             m.nNpcID = 4;
             m.nNpcType = 5;
         }),
         R"({"1ED":"1","2HV":"2","3MD":"3","4ND":"4","5NE":"5"})"},
        // The body of 116 under code 121, nothing of its own.
        {121, test::Make<Msg_C_S_ReqFightDataEx>([](auto& m) {
             m.nElementPointID = 1;
             m.nHardLv = 2;
             m.nMonsterID = 3;
             m.nNpcID = 4;
             m.nNpcType = 5;
         }),
         R"({"1ED":"1","2HV":"2","3MD":"3","4ND":"4","5NE":"5"})"},
        {117, test::Make<Msg_C_S_ReqFightResult>([](auto& m) {
             m.lKey = 99;
             // "2ED" was not set and goes out as "0" between the two fields that were.
             m.bWin = true;
         }),
         R"({"1KY":"99","2ED":"0","3WN":"1"})"},
    });
}

// Builds the element that the map rows send. The fractional x, the whole negative z and the
// untouched y cover three ways a coordinate is written; the caller chooses just tile and id. The
// remaining fields keep their defaults, among them the count that is written as "1".
S_SceneItemPoint ScenePoint(int32_t tile, int32_t id) {
    S_SceneItemPoint p;
    p.m_fPosX = 1.5f;
    p.m_fPosZ = -2.0f;
    p.m_iTileIndex = tile;
    p.m_itype = eMatchType_TreasureBoxBoss;
    p.m_iID = id;
    return p;
}

// Builds one box. The tile is used twice, as tile index and as point id, so "1TX" and "6PD" show
// the same number in the text.
SBossBoxPoint BossBox(int32_t tile, int32_t id) {
    SBossBoxPoint b;
    b.nTileIndex = tile;
    b.fPosX = 10.5f;
    b.fPosZ = 3.0f;
    b.nID = id;
    b.nPointID = tile;
    return b;
}

TEST(GameRequests, MapElementRequests) {
    // Written by hand for ScenePoint(7, 301); "5TE":"12" is the number of the enumerator set
    // there. If a default or a value in ScenePoint changes, this text has to change with it.
    const std::string point = R"({"1PX":"1.5","2PY":"0","3PZ":"-2","4TX":"7","5TE":"12","6SE":"0","7ID":"301",)"
                              R"("8CT":"1","9RE":"0"})";
    // The counterpart for BossBox(40001, 5001), tied to that helper in the same way. "3PY" and
    // "7IT" are left at 0 there.
    const std::string box = R"({"1TX":"40001","2PX":"10.5","3PY":"0","4PZ":"3","5ID":"5001","6PD":"40001","7IT":"0"})";
    test::ExpectRequests({
        {45, test::Make<Msg_C_S_ReqSaveMapElement>([](auto& m) {
             // The list is optional, and emplace makes it exist. That is the difference between
             // the next two rows: a list that exists but is empty is sent as [], one that does not
             // exist as null.
             m.vecElement.emplace();
             m.vecElement->push_back(ScenePoint(7, 301));
             // The same element twice on purpose: both copies must be sent.
             m.vecElement->push_back(ScenePoint(7, 301));
             m.nElementMaxCount = 40;
         }),
         R"({"1ET":[)" + point + "," + point + R"(],"2ET":"40"})"},
        {45, test::Make<Msg_C_S_ReqSaveMapElement>([](auto& m) { m.vecElement.emplace(); }), R"({"1ET":[],"2ET":"0"})"},
        {45, test::Bare<Msg_C_S_ReqSaveMapElement>(), R"({"1ET":null,"2ET":"0"})"},
        {125, test::Make<Msg_C_S_ReqSaveMapElementNpc>([](auto& m) { m.scenePoint = ScenePoint(7, 301); }),
         R"({"1PT":)" + point + "}"},
        {125, test::Bare<Msg_C_S_ReqSaveMapElementNpc>(), R"({"1PT":null})"},
        {204, test::Make<Msg_C_S_ReqSaveMapElementTaskNpc>([](auto& m) { m.scenePoint = ScenePoint(7, 301); }),
         R"({"1PT":)" + point + "}"},
        // Cancelling still names the element.
        {46, test::Make<Msg_C_S_ReqDelMapElement>([](auto& m) {
             m.lOnlyID = 8;
             m.nMapPointID = 0;
             // Point 0 together with the flag: the number is written as "0" and not dropped from
             // the text.
             m.bCancel = true;
         }),
         R"({"1OD":"8","2MD":"0","3CL":"1"})"},
        {112, test::Make<Msg_C_S_ReqUpdateMonster>([](auto& m) {
             // Ten places of bare numbers, 64-bit as the first id shows. Three ids are followed by
             // seven zeros.
             m.lstMonsterID = {5000000001LL, 2, 3};
         }),
         R"({"1MD":[5000000001,2,3,0,0,0,0,0,0,0]})"},
        {112, test::Make<Msg_C_S_ReqUpdateMonster>([](auto& m) {
             // Twelve ids for ten places: 11 and 12 are left out.
             m.lstMonsterID = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
         }),
         R"({"1MD":[1,2,3,4,5,6,7,8,9,10]})"},
        {49, test::Make<Msg_C_S_CreateBossBox>([](auto& m) { m.lstBoxInfo = {BossBox(40001, 5001)}; }),
         R"({"1BO":[)" + box + R"(],"2MD":"0"})"},
        {49, test::Bare<Msg_C_S_CreateBossBox>(), R"({"1BO":null,"2MD":"0"})"},
        {322, test::Make<Msg_C_S_ReqCheckBossBoxPos>([](auto& m) {
             // Equal boxes are both sent here too, so the receiver gets one entry for each box in
             // the list.
             m.m_vBossBoxs = {BossBox(40001, 5001), BossBox(40001, 5001)};
         }),
         R"({"1BB":[)" + box + "," + box + "]}"},
        {338, test::Make<Msg_C_S_ReqMapRewardBuff>([](auto& m) {
             m.nMapID = 101;
             // Map and buff are sent as two texts, the map first.
             m.nBuffID = 7;
         }),
         R"({"1MD":"101","2BD":"7"})"},
        {218, test::Make<Msg_C_S_ReqNpcOperation>([](auto& m) { m.nOpeID = 4; }), R"({"1OD":"4"})"},
        {219, test::Make<Msg_C_S_ReqGetWater>([](auto& m) { m.nCount = 2; }), R"({"1CT":"2"})"},
        {56, test::Make<Msg_C_S_TreasureReward>([](auto& m) { m.nPairID = 6; }), R"({"1PD":"6"})"},
    });
}

TEST(GameRequests, TravelRequests) {
    test::ExpectRequests({
        {43, test::Make<Msg_C_S_ReqFlyToMap>([](auto& m) {
             // Some travel requests name a map, others a station or an element point, so the first
             // key differs from row to row.
             m.nMapID = 101;
             m.bNewExploreMap = true;
         }),
         R"({"1MD":"101","2NP":"1"})"},
        {317, test::Make<Msg_C_S_ReqFlyToPeachMap>([](auto& m) { m.nMapID = 102; }), R"({"1MD":"102"})"},
        {354, test::Make<Msg_C_S_ReqFlyToFateMap>([](auto& m) { m.nElementPointID = 55; }), R"({"1ED":"55"})"},
        {353, test::Bare<Msg_C_S_ReqFlyToFateCopy>(), "{}"},
        {110, test::Make<Msg_C_S_ReqFlyToMapEx>([](auto& m) {
             m.nCurStationID = 3;
             // "1SN" is written as "1" although nothing here sets it: it is a default of the
             // request. Just the two stations are filled in.
             m.nDstStationID = 4;
         }),
         R"({"1SN":"1","2CD":"3","3DD":"4"})"},
        {111, test::Make<Msg_C_S_ReqBindRelive>([](auto& m) {
             m.nStationID = 3;
             // The station and a second id are sent under "1SD" and "2ID".
             m.nID = 9;
         }),
         R"({"1SD":"3","2ID":"9"})"},
        {115, test::Make<Msg_C_S_ReqEnterEctypeMap>([](auto& m) {
             m.nID = 2;
             // The id under "1ID" and the map are separate numbers; the map is the second key.
             m.nMapID = 201;
         }),
         R"({"1ID":"2","2MD":"201"})"},
        {44, test::Make<Msg_C_S_MapLoaded>([](auto& m) {
             m.nMapID = 101;
             m.fPosX = 12.5f;
             m.fPosY = -3.0f;
             // Floats are written in short form: 0.1f gives "0.1" and not the longer digits of its
             // binary value, and -3.0f gives "-3" without a decimal part.
             m.fPosZ = 0.1f;
         }),
         R"({"1MD":"101","2PX":"12.5","3PY":"-3","4PZ":"0.1"})"},
        {120, test::Make<Msg_C_S_ReqSynLastPos>([](auto& m) {
             m.fPosX = 1.0f;
             m.fPosY = 2.25f;
             // A large float switches to exponent form: ten million is sent as "1E+07", with a
             // capital E, a sign and two digits. Whatever reads these positions has to accept that
             // form.
             m.fPosZ = 1e7f;
         }),
         R"({"1PX":"1","2PY":"2.25","3PZ":"1E+07"})"},
        {113, test::Make<Msg_C_S_ReqSynPos>([](auto& m) {
             m.nMapID = 7;
             // Coordinates that were not set are still sent, as "0", so all three axes are in the
             // text.
             m.fPosX = 1.5f;
         }),
         R"({"1MD":"7","2PX":"1.5","3PY":"0","4PZ":"0"})"},
        {50, test::Make<Msg_C_S_ReturnMainCity>([](auto& m) {
             m.bDie = true;
             // The first and the last of four flags are set; the two between them go out as "0" in
             // their places.
             m.bAds = true;
         }),
         R"({"1DE":"1","2UR":"0","3SK":"0","4AS":"1"})"},
        {59, test::Make<Msg_C_S_Adventure>([](auto& m) { m.bMainCityEnter = true; }), R"({"1MR":"1"})"},
        {114, test::Make<Msg_C_S_ReqSleep>([](auto& m) { m.nEventID = 66; }), R"({"1ED":"66"})"},
    });
}

TEST(GameRequests, QuestRequests) {
    test::ExpectRequests({
        // Quest counter 5 set to 2.
        {48, test::Make<Msg_C_S_SetQuest>([](auto& m) {
             m.stType = 0;
             m.nTaskID = 5;
             m.lValue = 2;
         }),
         R"({"1TE":"0","2TD":"5","3VE":"2"})"},
        {48, test::Make<Msg_C_S_SetQuest>([](auto& m) {
             m.stType = 2;
             m.nTaskID = 48;
             // The value is 64-bit: a count of 2 and a thirteen-digit number share the same field,
             // and stType is sent along as the first key.
             m.lValue = 1700000000123LL;
         }),
         R"({"1TE":"2","2TD":"48","3VE":"1700000000123"})"},
        {55, test::Make<Msg_C_S_ResetTaskCount>([](auto& m) { m.nTaskID = 9; }), R"({"1TD":"9"})"},
        // A place at world (10, 3, 25): x and z go out.
        {105, test::Make<Msg_C_S_ReqCheckQuest>([](auto& m) {
             m.m_nReqType = 4;
             m.m_nTargetID = 1001;
             m.m_fPosX = 10.0f;
             // Despite its name m_fPosY takes the world's z, 25 in this example; the height of 3
             // has no key. The count was not set and is sent as "1", its default here.
             m.m_fPosY = 25.0f;
             m.m_bCheckAchieve = true;
         }),
         R"({"1RT":"4","2TD":"1001","3CT":"1","4PX":"10","5PY":"25","6CR":"0","7CA":"1"})"},
        {107, test::Make<Msg_C_S_ReqCheckRequire>([](auto& m) {
             m.m_nReqType = 2;
             m.m_nTargetID = 8;
             // The same first five keys as in the request above, here with a count that is set.
             // The two flags at the end, "6CR" and "7CA", belong to the other request alone.
             m.m_nCount = 3;
             m.m_fPosX = -1.5f;
         }),
         R"({"1RT":"2","2TD":"8","3CT":"3","4PX":"-1.5","5PY":"0"})"},
        {106, test::Make<Msg_C_S_ReqChangeQuest>([](auto& m) { m.m_nQuestID = 12; }), R"({"1QD":"12"})"},
        {108, test::Make<Msg_C_S_ReqQuestProcess>([](auto& m) { m.m_nID = 12; }), R"({"1ID":"12"})"},
        {109, test::Make<Msg_C_S_ReqAddQuest>([](auto& m) { m.m_nID = 13; }), R"({"1ID":"13"})"},
        {118, test::Make<Msg_C_S_ReqAreaCollider>([](auto& m) {
             m.nAreaEventID = 70;
             // The area and the kind of trigger are both sent as quoted numbers.
             m.nTriggerType = 1;
         }),
         R"({"1AD":"70","2TE":"1"})"},
        {31, test::Make<Msg_C_S_ReqDoneTask>([](auto& m) { m.m_nTaskIndex = 2; }), R"({"1TX":"2"})"},
        {341, test::Make<Msg_C_S_ReqTaskReward>([](auto& m) { m.nTaskID = 3; }), R"({"1TD":"3"})"},
        {342, test::Make<Msg_C_S_ReqTaskScoreReward>([](auto& m) { m.nID = 4; }), R"({"1ID":"4"})"},
        {348, test::Bare<Msg_C_S_ReqTaskRewardRef>(), "{}"},
        {38, test::Make<Msg_C_S_ReqDoneAchieve>([](auto& m) { m.m_nAchiID = 5; }), R"({"1AD":"5"})"},
        {336, test::Make<Msg_C_S_ReqAchLevelReward>([](auto& m) { m.nAchLevel = 6; }), R"({"1AL":"6"})"},
        {343, test::Make<Msg_C_S_ReqSignin>([](auto& m) { m.nID = 7; }), R"({"1ID":"7"})"},
        {318, test::Make<Msg_C_S_ReqCreateGift>([](auto& m) { m.nIndex = 1; }), R"({"1IX":"1"})"},
        {319, test::Make<Msg_C_S_ReqRewardCreateGift>([](auto& m) { m.nIndex = 1; }), R"({"1IX":"1"})"},
        {321, test::Bare<Msg_C_S_ReqSideBarReward>(), "{}"},
        {345, test::Make<Msg_C_S_ReqQiFuOpe>([](auto& m) { m.nOpeType = 2; }), R"({"1OE":"2"})"},
        {216, test::Make<Msg_C_S_ReqTuJian>([](auto& m) {
             m.nTuJianType = 1;
             // The type comes first and the reward id second; both keys are written in any case.
             m.nTujianRewardID = 9;
         }),
         R"({"1TE":"1","2TD":"9"})"},
    });
}

TEST(GameRequests, ShopArenaTowerAndCartRequests) {
    test::ExpectRequests({
        {30, test::Make<Msg_C_S_ReqTryByShopItem>([](auto& m) {
             m.m_nShopID = 3;
             // The count goes under "2BT", next to the shop entry's id.
             m.m_nByCount = 2;
         }),
         R"({"1SD":"3","2BT":"2"})"},
        {316, test::Make<Msg_C_S_ReqTryByShopItemEx>([](auto& m) {
             m.nShopID = 3;
             m.nBuyCount = 2;
             // The extended purchase keeps the two keys of the plain one and adds the shop type as
             // a third.
             m.nShopType = 4;
         }),
         R"({"1SD":"3","2BT":"2","3SE":"4"})"},
        {29, test::Make<Msg_C_S_ReqTryUpdateMarket>([](auto& m) { m.m_bMoney = true; }), R"({"1MY":"1"})"},
        {54, test::Make<Msg_C_S_ByMarketItem>([](auto& m) { m.nOnlyInt = 123456789012LL; }),
         R"({"1OT":"123456789012"})"},
        {103, test::Make<Msg_C_S_ReqNpcShopBy>([](auto& m) {
             m.nNpcID = 1;
             // Index and item are both sent, so the entry is named by its place as well as by what
             // is in it. The values 1 to 4 follow the key order.
             m.nIndex = 2;
             m.nItemID = 3;
             m.nCount = 4;
         }),
         R"({"1ND":"1","2IX":"2","3ID":"3","4CT":"4"})"},
        {104, test::Make<Msg_C_S_ReqPickBoxShop>([](auto& m) {
             m.nNpcID = 1;
             // No index in this one, so item and count move up to "2ID" and "3CT"; the keys of the
             // request above would be wrong here.
             m.nItemID = 3;
             m.nCount = 4;
         }),
         R"({"1ND":"1","2ID":"3","3CT":"4"})"},
        {89, test::Make<Msg_C_S_ReqCreateBoxShop>([](auto& m) { m.nNpcID = 1; }), R"({"1ND":"1"})"},
        {340, test::Make<Msg_C_S_ReqByGiftItem>([](auto& m) { m.nGiftID = 6; }), R"({"1GD":"6"})"},
        {337, test::Make<Msg_C_S_ReqArenaShopItem>([](auto& m) { m.nArenaShopID = 7; }), R"({"1AD":"7"})"},
        {77, test::Bare<Msg_C_S_ReqArenaData>(), "{}"},
        {78, test::Bare<Msg_C_S_ReqArenaReward>(), "{}"},
        {79, test::Bare<Msg_C_S_ReqArenaReplace>(), "{}"},
        {80, test::Bare<Msg_C_S_ReqArenaTopData>(), "{}"},
        {81, test::Make<Msg_C_S_ReqArenaFight>([](auto& m) {
             m.nDstRanking = 15;
             // The opponent is named twice, by rank and by a 64-bit id; 90000000001 does not fit
             // in 32 bits.
             m.nDstDBID = 90000000001LL;
         }),
         R"({"1DG":"15","2DD":"90000000001"})"},
        {69, test::Make<Msg_C_S_Req_PaTaFightWin>([](auto& m) { m.nLayer = 30; }), R"({"1LR":"30"})"},
        {70, test::Make<Msg_C_S_Req_SaoDang>([](auto& m) { m.nCurLayer = 29; }), R"({"1CR":"29"})"},
        {344, test::Bare<Msg_C_S_ReqPaTaGiftReward>(), "{}"},
        {310, test::Make<Msg_C_S_ReqCreateCart>([](auto& m) { m.nQuality = 3; }), R"({"1QY":"3"})"},
        {309, test::Make<Msg_C_S_ReqCartQuality>([](auto& m) { m.nType = 1; }), R"({"1TE":"1"})"},
        {311, test::Make<Msg_C_S_ReqCartData>([](auto& m) { m.bRefresh = true; }), R"({"1RH":"1"})"},
        {312, test::Make<Msg_C_S_ReqCartReward>([](auto& m) { m.nCartID = 8; }), R"({"1CD":"8"})"},
        {313, test::Make<Msg_C_S_ReqCartSpeed>([](auto& m) { m.nCartID = 8; }), R"({"1CD":"8"})"},
        {314, test::Bare<Msg_C_S_ReqCartList>(), "{}"},
        {315, test::Make<Msg_C_S_ReqCartFight>([](auto& m) {
             m.lDBID = 11;
             // Two ids close in value, 11 and 12, in the order in which they are written.
             m.lAccountID = 12;
         }),
         R"({"1DD":"11","2AD":"12"})"},
    });
}

TEST(GameRequests, AdvertRequests) {
    test::ExpectRequests({
        {62, test::Make<Msg_C_S_AdvertiseMoney>([](auto& m) { m.nAdvType = 1; }), R"({"1AE":"1"})"},
        {82, test::Bare<Msg_C_S_Req_AdsBuff>(), "{}"},
        {307, test::Make<Msg_C_S_ReqAdsBox>([](auto& m) { m.nItemID = 9001; }), R"({"1ID":"9001"})"},
        {145, test::Make<Msg_C_S_Adv_Log>([](auto& m) {
             m.szAccountName = "acc";
             m.nAdvType = 0;
             // A number, not a bool, although it is sent as "1" like a flag. The fields left alone
             // show both kinds of default: "0" for a number and an empty text, not null, for a
             // text.
             m.bNetAdv = 1;
             m.szGame = "com.example.game";
         }),
         R"({"1AE":"acc","2AE":"0","3NV":"1","4GE":"com.example.game","5EA":"0","6RD":""})"},
        {146, test::Make<Msg_C_S_Adv_ErrLog>([](auto& m) {
             m.szAccountName = "acc";
             m.nAdvType = 1;
             m.szGame = "g";
             m.nErrorCode = -3;
             // The error goes in through SetError and not through the member, because SetError is
             // what limits its length. A short text like this one passes unchanged.
             m.SetError("no fill");
         }),
         R"({"1AE":"acc","2AE":"1","3NV":"0","4GE":"g","5EE":"-3","6ER":"no fill","7RD":"0","8RD":""})"},
        {147, test::Make<Msg_C_S_Ads_ReqPlay>([](auto& m) {
             m.szGame = "g";
             m.szAccountName = "acc";
             // The four numbered keys at the end keep their zeros, so they are part of the text
             // although nothing sets them.
             m.nPlayCount = 3;
         }),
         R"({"1GE":"g","2AE":"acc","3PT":"3","4N1":"0","5N2":"0","6N3":"0","7N4":"0"})"},
        // The base's seven keys, then its own three.
        {148, test::Make<Msg_C_S_Ads_ReqPlay1>([](auto& m) {
             m.szGame = "g";
             m.szAccountName = "acc";
             m.nPlayCount = 4;
             // The derived request continues the numbering of its base, up to the two-digit
             // "10DA". The base's keys have to be written first for that order to come out.
             m.szType = "reward_video";
         }),
         R"({"1GE":"g","2AE":"acc","3PT":"4","4N1":"0","5N2":"0","6N3":"0","7N4":"0","8TE":"reward_video",)"
         R"("9DA":"","10DA":""})"},
        {152, test::Bare<Msg_C_S_ReqModifyConfig>(),
         R"({"1AS":"0","2CN":"0","3CX":"0","4MN":"0","5MX":"0","6MT":"0","7ME":"0","8RE":"0","9EE":"0",)"
         R"("10KY":null,"11SL":"2","12SE":"2","13SX":"2","14SL":"2","15ST":"20","16ME":"0","17RW":"1",)"
         R"("18RI":"20","19UP":"0","20MR":"10"})"},
        {152, test::Make<Msg_C_S_ReqModifyConfig>([](auto& m) {
             // The bare row above shows that many settings do not start at zero, so this row
             // changes some in both directions: AutoLoadAds goes from "0" to "1" and
             // ReLoadWhenFail from "1" to "0". The key text is null until it is set, unlike the
             // texts of the other advert requests, which start empty. All the rest must equal the
             // bare row.
             m.AutoLoadAds = true;
             m.CoolingTimeMax = 60;
             m.strKey = "k";
             m.ReLoadWhenFail = false;
         }),
         R"({"1AS":"1","2CN":"0","3CX":"60","4MN":"0","5MX":"0","6MT":"0","7ME":"0","8RE":"0","9EE":"0",)"
         R"("10KY":"k","11SL":"2","12SE":"2","13SX":"2","14SL":"2","15ST":"20","16ME":"0","17RW":"0",)"
         R"("18RI":"20","19UP":"0","20MR":"10"})"},
    });
}

TEST(GameRequests, AdvertErrorTextIsCutAt254Characters) {
    Msg_C_S_Adv_ErrLog m;
    // 300 letters of one byte each, well over the limit: the first 254 stay and the other 46 are
    // dropped.
    m.SetError(std::string(300, 'e'));
    EXPECT_EQ(m.szError, std::string(254, 'e'));

    // Characters, not bytes.
    std::string wide;
    // 255 characters of three bytes each in UTF-8, one more than fits. The result must be 254
    // characters or 762 bytes. A cut at byte 254 would fall inside the 85th character, since 84
    // characters take 252 bytes.
    for (int i = 0; i < 255; ++i) wide += "错";
    m.SetError(wide);
    EXPECT_EQ(m.szError, wide.substr(0, 254 * 3));

    // A later call replaces the earlier text completely, and one under the limit is kept as it is.
    m.SetError("short");
    EXPECT_EQ(m.szError, "short");
}

TEST(GameRequests, MaterialSlotsAreFilledToTheirFixedCount) {
    // The function behind the fixed lists: too few materials are filled up with zeros, down to the
    // case of none, and too many are cut from the end, so 9 is dropped from five.
    EXPECT_EQ(FillMaterialSlots(std::vector<int64_t>{}, 4), (std::vector<int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(FillMaterialSlots(std::vector<int64_t>{5, 6, 7, 8, 9}, 4), (std::vector<int64_t>{5, 6, 7, 8}));

    // The sender's four slots go out even when no material was chosen.
    Msg_C_S_ReqSkillLvUpStar star;
    star.Init(0);
    // Calling SetMaterials with nothing is different from not calling it: this gives four zeros,
    // while the bare request in the skill table sends null.
    star.SetMaterials({});
    EXPECT_EQ(WriteText(star), R"({"1HD":"0","2SD":"0","3ST":["0","0","0","0"]})");
}

TEST(GameRequests, ASecondInitKeepsTheMaterialList) {
    Msg_C_S_ReqSkillQualityLvUp m;
    m.Init(0);
    m.lstSkillMat = {1, 2};
    // Init sets the header but must leave a list that was filled before, so the order of filling
    // and a further Init does not matter for it.
    m.Init(0);
    EXPECT_EQ(m.lstSkillMat, (std::vector<int64_t>{1, 2}));
    // The code is still in the header after the second call.
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 222);
}

TEST(GameRequests, RequestsWrittenTwiceGiveTheSameText) {
    Msg_C_S_ReqrResolveEquip m;
    m.Init(0);
    // One more than the 500 places. Together with the two-item row in the item table this covers
    // both sides of the limit.
    m.lstSelEquipOnlyID.assign(501, 3);
    const std::string first = WriteText(m);
    EXPECT_EQ(first, R"({"1SD":[)" + Repeat(R"("3")", 500) + "]}") << "the 501st selection is left out";
    // Writing again must start a new text instead of adding to the old one, and must not alter the
    // selection in a way that changes the second result.
    EXPECT_EQ(WriteText(m), first);
}

// A code with the class name the registry is expected to know it by. The name points to a string
// literal, which lives as long as the program.
struct CodeName {
    int32_t code;
    const char* name;
};

const std::vector<CodeName>& GameRequestCodes() {
    // A function-local static, built on the first call and handed out by reference afterwards. The
    // order follows the tables above, which makes it easier to compare the two.
    static const std::vector<CodeName> codes = {
        {326, "Msg_C_S_ReqHeroLock"},
        {17, "Msg_C_S_ReqDeleteHero"},
        {39, "Msg_C_S_ReqChangeHeroState"},
        {21, "Msg_C_S_ReqHeroUpgrade"},
        {20, "Msg_C_S_ReqHeroQuickLvUp"},
        {22, "Msg_C_S_ReqAddHeroPoint"},
        {23, "Msg_C_S_ReqResetHeroPoint"},
        {15, "Msg_C_S_ReqOpeHeroWuXing"},
        {95, "Msg_C_S_ReqAddGrowPoint"},
        {96, "Msg_C_S_ReqResetGenius"},
        {346, "Msg_C_S_ReqLockGenius"},
        {24, "Msg_C_S_ReqTrySetCurXueWei"},
        {25, "Msg_C_S_ReqTryAddXueWei"},
        {97, "Msg_C_S_ReqCover"},
        {98, "Msg_C_S_ReqCoverEnd"},
        {119, "Msg_C_S_ReqLearnJingMai"},
        {32, "Msg_C_S_ReqTryUpdateHero"},
        {33, "Msg_C_S_ReqTryHeroRecruit"},
        {339, "Msg_C_S_ReqTenConHero"},
        {352, "Msg_C_S_ReqTenConFate"},
        {349, "Msg_C_S_ReqEquipFate"},
        {350, "Msg_C_S_ReqRemoveFate"},
        {351, "Msg_C_S_ReqHeroFateLevelUp"},
        {28, "Msg_C_S_ReqLearnSkill"},
        {26, "Msg_C_S_ReqLevelUpSkill"},
        {27, "Msg_C_S_ReqSetHeroCurSkill"},
        {16, "Msg_C_S_ReqDeleteHeroSkill"},
        {91, "Msg_C_S_ReqTuPoSkillStart"},
        {92, "Msg_C_S_ReqTuPoSkillOver"},
        {221, "Msg_C_S_ReqSkillLvUpStar"},
        {222, "Msg_C_S_ReqSkillQualityLvUp"},
        {306, "Msg_C_S_ReqEventSpeItemMake"},
        {60, "Msg_C_S_LearnTrick"},
        {65, "Msg_C_S_Req_CustomSkill"},
        {66, "Msg_C_S_Req_SkillReName"},
        {67, "Msg_C_S_Req_CustomTrick"},
        {68, "Msg_C_S_Req_CustomTrickActive"},
        {220, "Msg_C_S_ReqTenConSkill"},
        {308, "Msg_C_S_ReqTenConSkillBox"},
        {18, "Msg_C_S_ReqAddHeroEquip"},
        {19, "Msg_C_S_ReqRemoveHeroEquip"},
        {34, "Msg_C_S_ReqItemSell"},
        {35, "Msg_C_S_ReqTryUseItem"},
        {93, "Msg_C_S_ReqItemDestroy"},
        {94, "Msg_C_S_ReqTryUseItemEx"},
        {36, "Msg_C_S_ReqIntensifyEquip"},
        {37, "Msg_C_S_ReqMoveItemToBag"},
        {325, "Msg_C_S_ReqQuickSellItem"},
        {347, "Msg_C_S_ReqAddSpoilBagCount"},
        {58, "Msg_C_S_HeroWeapon"},
        {99, "Msg_C_S_ReqMakeEquip"},
        {224, "Msg_C_S_ReqrResolveEquip"},
        {100, "Msg_C_S_ReqCompoundGem"},
        {101, "Msg_C_S_ReqInlayGem"},
        {102, "Msg_C_S_ReqRemoveGem"},
        {41, "Msg_C_S_ReqSetHeroFightAndPos"},
        {40, "Msg_C_S_ReqSetRestoreItemInBattle"},
        {53, "Msg_C_S_UseFightItem"},
        {51, "Msg_C_S_ReqHeroDie"},
        {47, "Msg_C_S_ReqUpdateHP"},
        {42, "Msg_C_S_ReqBattleResult"},
        {116, "Msg_C_S_ReqFightData"},
        {121, "Msg_C_S_ReqFightDataEx"},
        {117, "Msg_C_S_ReqFightResult"},
        {45, "Msg_C_S_ReqSaveMapElement"},
        {125, "Msg_C_S_ReqSaveMapElementNpc"},
        {204, "Msg_C_S_ReqSaveMapElementTaskNpc"},
        {46, "Msg_C_S_ReqDelMapElement"},
        {112, "Msg_C_S_ReqUpdateMonster"},
        {49, "Msg_C_S_CreateBossBox"},
        {322, "Msg_C_S_ReqCheckBossBoxPos"},
        {338, "Msg_C_S_ReqMapRewardBuff"},
        {218, "Msg_C_S_ReqNpcOperation"},
        {219, "Msg_C_S_ReqGetWater"},
        {56, "Msg_C_S_TreasureReward"},
        {43, "Msg_C_S_ReqFlyToMap"},
        {317, "Msg_C_S_ReqFlyToPeachMap"},
        {354, "Msg_C_S_ReqFlyToFateMap"},
        {353, "Msg_C_S_ReqFlyToFateCopy"},
        {110, "Msg_C_S_ReqFlyToMapEx"},
        {111, "Msg_C_S_ReqBindRelive"},
        {115, "Msg_C_S_ReqEnterEctypeMap"},
        {44, "Msg_C_S_MapLoaded"},
        {120, "Msg_C_S_ReqSynLastPos"},
        {113, "Msg_C_S_ReqSynPos"},
        {50, "Msg_C_S_ReturnMainCity"},
        {59, "Msg_C_S_Adventure"},
        {114, "Msg_C_S_ReqSleep"},
        {48, "Msg_C_S_SetQuest"},
        {55, "Msg_C_S_ResetTaskCount"},
        {105, "Msg_C_S_ReqCheckQuest"},
        {107, "Msg_C_S_ReqCheckRequire"},
        {106, "Msg_C_S_ReqChangeQuest"},
        {108, "Msg_C_S_ReqQuestProcess"},
        {109, "Msg_C_S_ReqAddQuest"},
        {118, "Msg_C_S_ReqAreaCollider"},
        {31, "Msg_C_S_ReqDoneTask"},
        {341, "Msg_C_S_ReqTaskReward"},
        {342, "Msg_C_S_ReqTaskScoreReward"},
        {348, "Msg_C_S_ReqTaskRewardRef"},
        {38, "Msg_C_S_ReqDoneAchieve"},
        {336, "Msg_C_S_ReqAchLevelReward"},
        {343, "Msg_C_S_ReqSignin"},
        {318, "Msg_C_S_ReqCreateGift"},
        {319, "Msg_C_S_ReqRewardCreateGift"},
        {321, "Msg_C_S_ReqSideBarReward"},
        {345, "Msg_C_S_ReqQiFuOpe"},
        {216, "Msg_C_S_ReqTuJian"},
        {30, "Msg_C_S_ReqTryByShopItem"},
        {316, "Msg_C_S_ReqTryByShopItemEx"},
        {29, "Msg_C_S_ReqTryUpdateMarket"},
        {54, "Msg_C_S_ByMarketItem"},
        {103, "Msg_C_S_ReqNpcShopBy"},
        {104, "Msg_C_S_ReqPickBoxShop"},
        {89, "Msg_C_S_ReqCreateBoxShop"},
        {340, "Msg_C_S_ReqByGiftItem"},
        {337, "Msg_C_S_ReqArenaShopItem"},
        {77, "Msg_C_S_ReqArenaData"},
        {78, "Msg_C_S_ReqArenaReward"},
        {79, "Msg_C_S_ReqArenaReplace"},
        {80, "Msg_C_S_ReqArenaTopData"},
        {81, "Msg_C_S_ReqArenaFight"},
        {69, "Msg_C_S_Req_PaTaFightWin"},
        {70, "Msg_C_S_Req_SaoDang"},
        {344, "Msg_C_S_ReqPaTaGiftReward"},
        {310, "Msg_C_S_ReqCreateCart"},
        {309, "Msg_C_S_ReqCartQuality"},
        {311, "Msg_C_S_ReqCartData"},
        {312, "Msg_C_S_ReqCartReward"},
        {313, "Msg_C_S_ReqCartSpeed"},
        {314, "Msg_C_S_ReqCartList"},
        {315, "Msg_C_S_ReqCartFight"},
        {62, "Msg_C_S_AdvertiseMoney"},
        {82, "Msg_C_S_Req_AdsBuff"},
        {307, "Msg_C_S_ReqAdsBox"},
        {145, "Msg_C_S_Adv_Log"},
        {146, "Msg_C_S_Adv_ErrLog"},
        {147, "Msg_C_S_Ads_ReqPlay"},
        {148, "Msg_C_S_Ads_ReqPlay1"},
        {152, "Msg_C_S_ReqModifyConfig"},
    };
    return codes;
}

TEST(GameRequests, FactoryMakesEachRequestUnderItsCode) {
    // The table is shared by the whole test program, so what an earlier test registered is removed
    // before the messages are registered anew.
    NetworkMsg::Clear();
    RegisterAllMessages();
    for (const CodeName& c : GameRequestCodes()) {
        const NetworkMsg::Entry* entry = NetworkMsg::Find(c.code);
        // ASSERT ends the test here if a code is unknown; the lines after it read through the
        // pointer. The code is printed because the loop runs over many of them.
        ASSERT_NE(entry, nullptr) << c.code;
        // EXPECT_STREQ compares the characters; comparing the two pointers would test their
        // addresses.
        EXPECT_STREQ(entry->className, c.name);
        EXPECT_EQ(entry->process, nullptr) << "a request has no receive handler, code " << c.code;
        // Goes the second way through the registry: Find gave the description, this makes a
        // message object from the code.
        auto m = NetworkMsg::GetMsgByType(c.code);
        ASSERT_TRUE(m);
        // The header is read only after Init, which is the call that puts the code there. A class
        // registered under a code other than its own fails in the next line.
        m->Init(0);
        EXPECT_EQ(m->m_sMsgHead.m_stMsgType, c.code);
        // Without a handler there is nothing to run, and ProcessMsg still reports success.
        EXPECT_TRUE(m->ProcessMsg());
    }
    // Leaves the table empty for whichever test comes next.
    NetworkMsg::Clear();
}

// The console command exists only in builds with the developer tools; the
// server decides whether it may run.
TEST(GameRequests, ConsoleCommandOnlyInDeveloperBuilds) {
    // Registration is repeated from an empty table, so the answer for code 52 depends on this
    // build alone and not on tests that ran before.
    NetworkMsg::Clear();
    RegisterAllMessages();
#if defined(TOLVANE_DEV_TOOLS)
    // With TOLVANE_DEV_TOOLS defined, code 52 is in the table under its class name, and the text
    // it sends is checked like that of any other request.
    const NetworkMsg::Entry* entry = NetworkMsg::Find(52);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->className, "Msg_C_S_ChatCommon");
    test::ExpectRequests({
        {52, test::Make<Msg_C_S_ChatCommon>([](auto& m) {
             m.lOnlyID = 8;
             // The command line is sent word for word, with its # sign and spaces, as one text; it
             // is not split into parts here.
             m.strChatCommon = "#additem 1001 5";
         }),
         R"({"1OD":"8","2CN":"#additem 1001 5"})"},
    });
#else
    // The capture has to exist before the lookups, because it is to hold the line they log.
    test::CapturedLog log;
    EXPECT_EQ(NetworkMsg::Find(52), nullptr);
    // Asking the factory for an unregistered code gives null, and the log must then name the code
    // that was missing.
    EXPECT_EQ(NetworkMsg::GetMsgByType(52), nullptr);
    EXPECT_TRUE(log.Contains("not find msg,type=52"));
#endif
    // Runs in both kinds of build, as it stands after the #endif.
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
