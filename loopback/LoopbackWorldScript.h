#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LoopbackFightVerdict.h"
#include "messages/FightRecords.h"
#include "messages/eMapPoint_MatchType.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/LoopbackLoginScript.h"

namespace tolvane {
class Msg_S_C_AckMapElement;
}

namespace tolvane::test {

namespace loopback {
struct GrownRole;
}

// The game server's side of a whole short session, for the loopback game
// server: the login road and role creation (LoopbackLoginScript), the
// server clock after the login and on request (90 -> 1003), a role
// whose snapshot stands it on the sample content's field map with one hero
// unit in the line-up, the line-up (41 -> 1049), the encounter of a map
// point (201 -> 1252 and the point's monsters 1303; with fight version 2 also
// the random values and the verdict 1393, decided by the client's own
// simulation of the fight, DecideLoopbackFight), the fight records (223 -> 1253,
// 320 -> 1394) and the battle result with experience and the point's drop
// (42 -> 1047 1050: the drop goes into the bag, then the result names it),
// the boxes of a beaten boss, kept as the client proposed them (49 -> 1081),
// the sale of a bag stack (34 -> 1034) and putting a skill into or out of a
// slot (27 -> 1027). For the grown role of HeroSideSnapshot it also answers
// the hero side of play (LoopbackWorldScriptHeroSide.cpp): learning the skill
// book (28 -> 1048 1028), confirming attribute points (22 -> 1022), starring
// a hero unit up (21 -> 1021), using the training scroll (94 -> 1048 1044
// 1035), buying from the shop (316 -> 1044 1047 2333), wearing the boots
// (18 -> 1018) and the daily sign-in (343 -> 1044 1080 1080 1563), taking
// the main hero's weapon off (19 -> 1019), and the features of the played
// tour's world side (AnswerTour), the return to the city among them (50 ->
// 1084), a flight to a map (43 -> 1076) and entering one through a map
// operation (115 -> 1223), and the rest at an inn (114 -> 1222). Pings are
// echoed; every other request is left unanswered.
//
// It is a fake of the server's wire, no game server: it checks nothing the
// client sends and decides nothing the client does not also compute.
class LoopbackWorldScript {
public:
    // The sample content's rows the answers stand on (content/sample/csv).
    static constexpr int32_t kFieldMap = 2;       // WorldMapCfg: 青竹林, an exploration map
    static constexpr int32_t kMapPoint = 1;       // MapPoint: 山贼营地 on map 2
    static constexpr int32_t kRival = 5001;       // Monster: 山贼
    static constexpr int32_t kDropItem = 101;     // DropItem 1 / Item: 铁矿
    static constexpr int64_t kDropOnlyID = 9201;  // the dropped stack's only id in the bag
    static constexpr int32_t kHeroRow = 1;        // Hero: 林远
    static constexpr int32_t kHeroSkill = 1;      // Skill: 青锋剑法
    static constexpr int32_t kHeroWeapon = 9001;  // Item: 游侠剑, in the unit's weapon slot
    static constexpr int64_t kHeroOnlyID = 7;     // the role's main hero unit
    static constexpr int32_t kHeroPosition = 1;   // the unit's line-up position in the snapshot
    static constexpr int32_t kBagItem = 102;      // Item: 玄铁, a stack in the bag that sells to a shop
    static constexpr int32_t kBagItemCount = 3;
    static constexpr int64_t kBagItemOnlyID = 9301;
    static constexpr int32_t kBagItemPrice = 0;  // Item 102's shop price (UseGold)
    static constexpr int64_t kFirstFightKey = 5001;
    static constexpr int32_t kRivalOnlyIDBase = 40;

    // The hero side's grown role (HeroSideSnapshot): the role above with
    // money, training, two more hero units and two more bag stacks.
    static constexpr int32_t kCityMap = 1;        // WorldMapCfg: 临安城, the city
    static constexpr int32_t kRoleMoney = 100;    // Item 1: 银两
    static constexpr int32_t kRoleSilver = 1000;  // the shop's currency
    static constexpr int64_t kRoleLiLian = 2000;  // Item 3: 历练
    static constexpr int32_t kSkillBook = 11;     // Item 11: 流云步秘籍, the book of Skill 11 流云步
    static constexpr int64_t kSkillBookOnlyID = 9401;
    static constexpr int32_t kSkillBookMaxLv = 10;  // the learned skill's maximum level
    static constexpr int32_t kScroll = 202;         // Item 202: 历练卷, used for 500 training
    static constexpr int64_t kScrollOnlyID = 9402;
    static constexpr int32_t kScrollLiLian = 500;
    static constexpr int32_t kBoots = 9002;  // Item 9002: 游侠靴, shoes without an equipment row
    static constexpr int64_t kBootsOnlyID = 9403;
    static constexpr int64_t kGrowHeroOnlyID = 8;  // Hero 6: 铁山, quality 3, star 1, level 5
    static constexpr int32_t kGrowHeroRow = 6;
    static constexpr int32_t kGrowHeroQuality = 3;
    static constexpr int32_t kGrowHeroPoints = 8;  // its unspent attribute points
    static constexpr int64_t kStarMatOnlyID = 9;   // Hero 2: 苏晴, quality 3, star 1, not in the line-up
    static constexpr int32_t kStarMatRow = 2;
    static constexpr int32_t kStarMatExp = 100;      // Exp_HeroStar 5: what a quality-3 star-1 unit gives
    static constexpr int32_t kStarTwoNeedExp = 100;  // Exp_HeroStar 6: quality 3, star 2
    static constexpr int32_t kShopGoods = 2;         // Shop 2: 铁矿 x5 for 20 silver
    static constexpr int32_t kShopGoodsPrice = 20;
    static constexpr int32_t kShopGoodsCount = 5;
    static constexpr int64_t kBoughtOnlyID = 9501;     // the bought stack's only id in the bag
    static constexpr int64_t kFirstPickOnlyID = 9601;  // the first picked-up stack's only id in the bag
    static constexpr int32_t kSigninQuest = 61;        // common.xml SigninDay quest7: the days signed
    static constexpr int32_t kSigninTimeSlot = 48;     // the role's time slot of the last sign-in
    // The rows the world side of the played tour stands on
    // (LoopbackWorldTour.cpp).
    static constexpr int32_t kPeachMap = 4;            // WorldMapExporeCfg: 桃花林, a peach-blossom map
    static constexpr int32_t kMainLevelCounter = 42;   // the quest counter of the main hero's level (common.xml)
    static constexpr int32_t kDayTask = 5;             // TaskPoolEx: 练武, a daily task
    static constexpr int32_t kDayTaskProgress = 3;     // its progress, day counter 3 (done once)
    static constexpr int32_t kDayTaskClaim = 4;        // its claim mark, day counter 4
    static constexpr int32_t kAchievement = 1;         // Achievement: 初出茅庐
    static constexpr int32_t kAchievementCounter = 1;  // its progress counter (at its target, 10)
    static constexpr int32_t kAchievementClaim = 101;  // its claim mark
    static constexpr int32_t kFate = 8001;             // Fate and Item: 青锋命格, what the fate house gives
    static constexpr int64_t kFirstFateOnlyID = 9401;  // the first drawn fate's only id
    static constexpr int32_t kFreeFateCounter = 54;    // the daily counter of free fate draws
    static constexpr int32_t kTowerLayerCounter = 5;   // the quest counter of the tower layer (common.xml)
    static constexpr int32_t kTalkQuest = 1;  // Quest: 初入江湖, offered in the peach-blossom map's arrival talk
    static constexpr std::string_view kGiftCode = "TOLVANE2026";  // the one activity code this server knows
    static constexpr std::string_view kGiftReward = "银两*1000";  // what it gives, as the server names it
    static constexpr int32_t kAdvertReward = 5;                   // the silver a watched advert earns
    // The sample's month card (Diamond 2, 月卡, card 1) and what a paid one
    // grants: its silver, its purchase counter set to once, and the end of
    // its 30 days in the role's time slot of card 1.
    static constexpr int32_t kMonthCardPack = 2;
    static constexpr std::string_view kMonthCardProduct = "tolvane.dia.2";
    static constexpr int32_t kMonthCardSilver = 300;
    static constexpr int32_t kMonthCardQuest = 2;
    static constexpr int32_t kMonthCardTimeSlot = 10;
    static constexpr int32_t kMonthCardDays = 30;
    static constexpr int64_t kFirstOrderID = 880001;  // the orders this server opens are numbered from it

    // The map that allows monster bursts (WorldMapCfg 7, 乱石坡: every
    // 4-unit step bursts once the role has left its arrival point) and
    // where the burst role stands on it, away from the map's born point
    // (5, 5) and from the bandits' camp.
    static constexpr int32_t kBurstMap = 7;
    static constexpr float kBurstMapX = 4.0f;
    static constexpr float kBurstMapZ = 20.0f;
    static constexpr int32_t kBurstEncounter = 10;   // the map's burst encounter (SceneMapPoint 10)
    static constexpr int32_t kBurstMapStamina = 10;  // the role's stamina; the encounter costs 1
    // The snapshot's role last stood on the burst map, at the point above.
    static std::string BurstMapSnapshot();

    // The riverside inn (WorldMapCfg 8): its arrival talk, the innkeeper's
    // (plot 7004), offers the rest (NpcOperate 5, 10 money); the rest lasts
    // until 6 in the morning (game time 2100).
    static constexpr int32_t kInnMap = 8;
    static constexpr int32_t kRestOperation = 5;
    static constexpr int32_t kRestPrice = 10;
    static constexpr int32_t kRestGameTime = 2100;
    // The hero side's grown role standing on the inn's map, which it has
    // opened and not entered yet.
    static std::string InnSnapshot();

    // The tour's role: the snapshot's role standing at the main city's born
    // point, its daily task done once today and its first achievement
    // reached (neither claimed), the field map explored through, the
    // peach-blossom map open and not yet entered.
    static std::string CitySnapshot();
    // The server's feature switches that open the tour's features (the
    // tower, the peach-blossom maps, gift codes, prayer, fates), as the hub's switch
    // list (control text 1101).
    static std::string TourSwitches();
    // The roles this server can serve, as a game server has accounts at
    // several stages. New: the nameless role of Snapshot, on the field map,
    // one level-1 unit, no switches. Grown: an account past the package's
    // level gates (its main unit at the level the package's top quality
    // allows), every other hero of the package twice in the roster, a full
    // stack of every material kind in the bag and one of each in the
    // warehouse, every trick and every fate of the package, plenty of money,
    // silver and training, and the feature switches on (GrownSwitches); it
    // stands on `nMapID` (the city's tour of CitySnapshot done the same way).
    enum class Role { New, Grown };
    // Serves that role from the next login on. The grown role is read from
    // the script's package, which boots in this process for it: call it
    // before a client runs beside the script. False, with the reason in
    // `why`, when the package cannot give it (the role stays as it was).
    bool UseRole(Role role, std::string& why, int32_t nMapID = kFieldMap);
    static std::optional<std::string> GrownSnapshot(const std::filesystem::path& content, int32_t nMapID,
                                                    std::string& why);
    // The same, with what the server keeps of the role to answer its windows.
    static std::optional<std::string> GrownSnapshot(const std::filesystem::path& content, int32_t nMapID,
                                                    std::string& why, loopback::GrownRole& kept);
    static std::string GrownSwitches();

    // The server takes store receipts (6) without answering them, as one
    // that went down before it could.
    bool bReceiptsUnanswered = false;

    // Seconds the server's clock runs ahead of this machine's: its time
    // answers (1003, after the login and to a time request) say so.
    int64_t lClockShift = 0;

    // The hub's switch list; when set, the server sends it with its answer
    // to the first map-loaded report, once the role stands in the world.
    std::string strHubSwitches;

    // Where the verdicts of version-2 fights are worked out. The simulation
    // runs in the process's game state, so it cannot run while a client
    // runs in the same process.
    enum class Verdicts {
        // When each fight starts, for the units it names: the server is a
        // process of its own.
        OnDemand,
        // Once, when the script is made, for the role's own line-up: a
        // client will run beside the server in this process. A fight of
        // another line-up gets no verdict.
        UpFront,
    };

    // The over type of the server's fight setting (index 1110) for version
    // 2: 0 normal, 1 wait ten seconds, 2 the local result stands without a
    // verdict.
    int32_t nOverType = 0;
    // The next answer of that code to a start request (the verdict 1393,
    // the point's monsters 1304) is kept back; TakeHeld hands it out once
    // (empty before it was made), for a test to send it late.
    void Hold(int16_t nCode);
    std::vector<uint8_t> TakeHeld(int16_t nCode);
    // A start request is answered with the point's monsters as one entry
    // (1304) instead of the whole table (1303).
    bool bSingleMonsterAnswer = false;

    // Fight version 1: the client verifies its own fight; 2: the server
    // switches the version on after the login and decides each fight on the
    // rows of `content`, the package the client plays (without one, no
    // verdict is sent).
    explicit LoopbackWorldScript(int32_t nFightVersion = 1, std::filesystem::path content = {},
                                 Verdicts when = Verdicts::OnDemand);

    LoopbackLoginScript login;

    // The answer frames of one received frame; `line` (when given) gets a
    // line naming the request and what answered it.
    std::vector<std::vector<uint8_t>> Answer(const WireFrame& frame, std::string* line = nullptr);
    // Answers every frame; each answer's line goes to the log function.
    LoopbackGameServer::Responder Responder(std::function<void(const std::string&)> log = {});

    // The snapshot of a nameless role on the field map.
    static std::string Snapshot();
    // The hero side's grown role on the map (the field map or the city).
    static std::string HeroSideSnapshot(int32_t nMapID = kFieldMap);

    int32_t FightVersion() const { return m_nFightVersion; }

    // The role's own line-up: the snapshot's hero unit at its position.
    static std::vector<LoopbackFight::Hero> RoleLineUp();

    // The verdict this server states for a version-2 fight of the role's own
    // line-up (its key and map point are each fight's own); nothing when it
    // cannot be decided. A test may state another one before the server
    // runs, to see the client check it and follow it: it then holds for
    // every fight.
    std::optional<SServerFightData_v2> Verdict();
    void SetVerdict(const SServerFightData_v2& verdict);

private:
    std::vector<std::vector<uint8_t>> AnswerWorld(const WireFrame& frame, std::string& what);
    // The hero side's requests (the lock held); nothing for any other code.
    std::vector<std::vector<uint8_t>> AnswerHeroSide(const WireFrame& frame, std::string& what);
    // The tour's features: gift codes (9 -> 1278), the task pool and the
    // achievements (31 -> 1080 1031, 38 -> 1080 1038), fate draws (352 ->
    // 1080 1571 1575), peach-blossom travel (317 -> 2334 1076), the tower
    // (69 -> 1080 1127), a quest taken in a talk (109 -> 1080 1207), a
    // flight to a map (43 -> 1076) and entering one (115 -> 1223);
    // nothing for any other request.
    std::vector<std::vector<uint8_t>> AnswerTour(const WireFrame& frame, std::string& what);
    // The rest at an inn (114 -> 1222); nothing for any other request.
    std::vector<std::vector<uint8_t>> AnswerInn(const WireFrame& frame, std::string& what);
    // A counter set at the client's asking, the guide's progress among them
    // (48 -> 1080), for any role; and the grown role's windows
    // (LoopbackGrownAnswers.cpp): making an item at the forge (99 -> 1048
    // 1048 1048 1044 1047 1201), putting a trick into a skill (329 -> 1523
    // 1521); nothing for any other request, nor without the grown role.
    std::vector<std::vector<uint8_t>> AnswerGrown(const WireFrame& frame, std::string& what);
    // What the server keeps of the grown role; none for the new one.
    std::shared_ptr<loopback::GrownRole> m_pGrown;
    // The grown role's first entry into a generated map the server fills:
    // its materials go into the map's elements (1077), to be placed by the
    // client (LoopbackGrownAnswers.cpp); false, and nothing changed, for
    // any other entry.
    bool FillGrownMap(Msg_S_C_AckMapElement& elements);
    // The element points the client saved (45), kept to answer a pick-up;
    // taking one (46 -> 1047 1079: an item or a box puts what it held into
    // the bag) (LoopbackWorldPicks.cpp); nothing for any other request.
    void RememberElements(const WireFrame& frame);
    std::vector<std::vector<uint8_t>> AnswerPick(const WireFrame& frame, std::string& what);
    // Rewarded adverts and recharges (LoopbackShopAnswers.cpp): the play
    // order (148 -> 2714), the advert logs (145, 146), the advert reward (62
    // -> 1044 of kAdvertReward silver); an order (13 -> 1008, a WeChat-kind
    // channel), a store receipt checked against the open orders (6 -> for
    // the month card's order 1080 1080 1044 1091 1010, for another 1010
    // unpaid) and the order's end (7, logged); nothing for any other request.
    std::vector<std::vector<uint8_t>> AnswerShop(const WireFrame& frame, std::string& what);
    std::vector<std::vector<uint8_t>> AnswerReceipt(const WireFrame& frame, std::string& what);
    int64_t SnapshotSilver() const;
    struct ShopSide {
        int32_t nAdvertsWatched = 0;
        int32_t nAdvertsRewarded = 0;
        int64_t lSilverGiven = 0;  // the silver granted so far, above the snapshot's
        int64_t lLastOrderID = kFirstOrderID - 1;
        std::map<int64_t, std::string> dicOpenOrders;  // order id -> product, until paid
    } m_shop;
    // The verdict for a line-up (the lock held): forged, decided before, or
    // decided now when that may be done; the reason in `why` when none.
    std::optional<SServerFightData_v2> VerdictFor(const std::vector<LoopbackFight::Hero>& lineUp, std::string& why,
                                                  bool bMayDecide);

    mutable std::mutex m_mutex;
    int32_t m_nFightVersion;
    std::filesystem::path m_content;
    Verdicts m_eVerdicts;
    // The verdicts decided so far, by line-up, and why the last one could not be.
    std::vector<std::pair<std::vector<LoopbackFight::Hero>, SServerFightData_v2>> m_lstDecided;
    std::string m_strUndecided;
    std::optional<SServerFightData_v2> m_forged;
    // The line-up positions of the role's units, as the line-up requests set them.
    std::map<int64_t, int32_t> m_dicLineUp;
    int64_t m_lFightKey = kFirstFightKey - 1;
    int32_t m_nElementPointID = 0;
    // Start answers to keep back (code, frame; an empty frame until made).
    std::map<int16_t, std::vector<uint8_t>> m_dicHold;
    std::map<int16_t, std::vector<uint8_t>> m_dicHeld;
    // The frame goes out, unless an answer of its code is to be kept back.
    void SendOrHold(int16_t nCode, std::vector<uint8_t> frame, std::vector<std::vector<uint8_t>>& out);
    std::vector<int64_t> m_lstFighters;  // only ids of the hero units of the last start request
    int32_t m_nDropsGiven = 0;           // the dropped stack's count in the bag
    // The main hero unit's skill slots (eSelSkillType order), as the slot
    // requests set them; the snapshot has its skill in the first outer slot.
    std::array<int64_t, 5> m_lstSlots{kHeroSkill, 0, 0, 0, 0};
    bool m_bBagItemSold = false;
    // What the hero side's answers changed of the grown role.
    struct HeroSide {
        bool bBookRead = false;
        bool bScrollUsed = false;
        int32_t nUnspentPoints = kGrowHeroPoints;
        int32_t nStar = 1;
        int32_t nStarExp = 0;
        bool bMatConsumed = false;
        int64_t lLiLian = kRoleLiLian;
        int32_t nSilver = kRoleSilver;
        int32_t nMoney = kRoleMoney;
        int32_t nBought = 0;  // the bought stack's count in the bag
        int32_t nSigned = 0;  // the days signed
        int64_t lLastSignin = 0;
        bool bWeaponOff = false;  // the main hero's weapon taken off
        bool bBootsWorn = false;
    } m_heroSide;
    struct SavedElement {
        eMapPoint_MatchType eType = eMatchType_None;
        int32_t nID = 0;
        int32_t nCount = 0;
    };
    std::map<int32_t, SavedElement> m_dicElements;  // by element point
    int64_t m_lNextPickOnlyID = kFirstPickOnlyID;
    // The maps the role has stood on since the login (their map-loaded
    // reports): a flight back to one of them is no new exploration.
    std::set<int32_t> m_setEntered;
    bool m_bSwitchesSent = false;
    bool m_bGiftCodeUsed = false;
    bool m_bDayTaskClaimed = false;
    bool m_bAchievementClaimed = false;
    bool m_bTalkQuestTaken = false;
    int32_t m_nFreeFates = 0;  // free draws today
    int64_t m_lNextFateOnlyID = kFirstFateOnlyID;
    int32_t m_nTowerLayer = 0;
    // The gym's five wooden stakes: the hero unit training on each (0 for
    // none) and when it started, in server seconds.
    std::array<int64_t, 5> m_lstStakeHeroes{};
    std::array<int64_t, 5> m_lstStakeStarts{};
};

}  // namespace tolvane::test
