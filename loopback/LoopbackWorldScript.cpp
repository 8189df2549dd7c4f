/*
 * Plays the server side of a game session from a script: each request frame goes in through
 * Answer, which returns the reply frames in sending order and, on demand, a log line. Login codes
 * go to the login part, while the rest run through AnswerWorld under m_mutex, on state that later
 * requests read back, such as the line-up, the fighters, the fight key and the filled skill slots.
 * For fight version 2 and up it also sends a verdict, simulated from the same random values and
 * monster the client receives. Verdict, SetVerdict, Hold and TakeHeld take the same mutex, so they
 * can be called while a client is being answered.
 */
#include "LoopbackWorldScript.h"

#include "LoopbackRoleParts.h"

#include <algorithm>
#include <ctime>

#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "messages/TravelRequests.h"
#include "net/JSON.h"

namespace tolvane::test {

namespace loopback {

namespace {

// The comma depends on the text so far, not on the index, so an empty list gives an empty text and
// "a", "b" gives "a,b". The callers put the brackets round it.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ',';
        text += part;
    }
    return text;
}

}  // namespace

// Numbers are written as quoted strings, and the attribute list is read by position, so its order
// must stay. A map 7 becomes {"1MD":"7","2UK":"1"}. The stacks and heroes must already be JSON
// objects: they are pasted in as they are, without escaping.
std::string RoleSnapshot(const RoleSnapshotParts& role) {
    std::vector<std::string> attrs;
    for (const int64_t lValue : role.lstAttr) attrs.push_back('"' + std::to_string(lValue) + '"');
    std::vector<std::string> maps;
    for (const int32_t nMapID : role.lstMap) maps.push_back(R"({"1MD":")" + std::to_string(nMapID) + R"(","2UK":"1"})");
    return R"({"1BO":{"1CR":[)" + Joined(attrs) + R"(],"4OD":"901","6AE":"runner01","10PX":"5","12PZ":"5"},"2IO":)" +
           R"({"1PK":{"1CE":"0","2PM":[)" + Joined(role.lstStack) + R"(]}},"3HO":{"1HO":[)" + Joined(role.lstHero) +
           R"(]},"4OO":{},"5WO":{"1MA":[)" + Joined(maps) + R"(]}})";
}

// BagStackRecord(12, 3, 1, 77) gives {"1ID":"12","2IT":"3","3QY":"1","7OT":"77"}. The last value
// is the only id by which later requests, such as a sale, name the stack.
std::string BagStackRecord(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
    return R"({"1ID":")" + std::to_string(nItemID) + R"(","2IT":")" + std::to_string(nCount) + R"(","3QY":")" +
           std::to_string(nQuality) + R"(","7OT":")" + std::to_string(lOnlyID) + R"("})";
}

std::string MainHeroRecord() {
    using Script = LoopbackWorldScript;
    // The skill appears twice, in the skill list and as the first of the five entries of "34SL".
    // The skill, the only id and the position come from the constants that RoleLineUp and the
    // skill slot answer also use, so the snapshot and the answers speak of the same hero.
    return R"({"1SD":[{"1SD":")" + std::to_string(Script::kHeroSkill) + R"(","2SV":"1"}],"10OD":")" +
           std::to_string(Script::kHeroOnlyID) + R"(","11ID":")" + std::to_string(Script::kHeroRow) +
           R"(","2EP":[null,null,{"1ID":")" + std::to_string(Script::kHeroWeapon) +
           R"(","2IT":"1","3QY":"3","7OT":"9101"}])" + R"(,"15LL":"1","26SE":"1","28ME":"1","31HP":"150","33PX":")" +
           std::to_string(Script::kHeroPosition) + R"(","34SL":[")" + std::to_string(Script::kHeroSkill) +
           R"(","0","0","0","0"]})";
}

}  // namespace loopback

namespace {

using namespace loopback;

// Parses the finished frames again to read their codes, so the log shows what really goes out: two
// frames 1304 and 1393 give "1304 1393".
std::string Codes(const std::vector<std::vector<uint8_t>>& frames) {
    std::string text;
    for (const auto& bytes : frames) {
        if (!text.empty()) text += ' ';
        text += std::to_string(ParseFrame(bytes).code);
    }
    return text;
}

// The random values of a version-2 fight: a fixed deck, so that two runs
// against this server play the same fight.
constexpr int32_t kRandValues[] = {5,  5,  50, 50, 5,  0,  50, 50, 96, 5,  10, 50, 50, 5, 5,
                                   50, 50, 5,  5,  50, 50, 5,  5,  50, 50, 5,  5,  50, 50};

// The server clock now, in the server's text ("Tue Dec 29 14:05:09 2026",
// read by the client at fixed places) and as seconds since 1970; the clock
// runs lShift seconds ahead of this machine's.
std::vector<uint8_t> ServerTimeFrame(int64_t lShift) {
    // The clock is read once, so the text and the seconds name the same moment. %d pads the day to
    // two digits, which keeps every later field at its fixed place on the first nine days of a
    // month too.
    const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(lShift);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &utc);
    Msg_S_C_ServerTime time;
    time.strTime = text;
    time.lServerTime = static_cast<int64_t>(now);
    return Frame(time);
}

// The map point's one monster.
SMonsterInfo Rival() {
    // Both the simulated fight and the monster frames take the monster from here. If the two
    // differed, the verdict would name a unit the client does not have.
    SMonsterInfo rival;
    rival.nOnlyID = LoopbackWorldScript::kRivalOnlyIDBase + 1;
    rival.nMonsterID = LoopbackWorldScript::kRival;
    rival.nPos = 1;
    return rival;
}

}  // namespace

// The snapshot has to be in place before a verdict is decided, because VerdictFor hands
// login.strSnapshot to the simulation. Below version 2 nothing is simulated here.
LoopbackWorldScript::LoopbackWorldScript(int32_t nFightVersion, std::filesystem::path content, Verdicts when)
    : m_nFightVersion(nFightVersion), m_content(std::move(content)), m_eVerdicts(when) {
    login.strSnapshot = Snapshot();
    login.nCreateResult = 0;
    for (const LoopbackFight::Hero& unit : RoleLineUp()) m_dicLineUp[unit.lOnlyID] = unit.nPosition;
    // Before any client runs beside it in this process.
    if (m_nFightVersion >= 2 && m_eVerdicts == Verdicts::UpFront) {
        std::lock_guard lock(m_mutex);
        // The reason is not reported at this point. If the simulation fails, VerdictFor keeps the
        // reason in m_strUndecided and the next start of a fight puts it into its log line.
        std::string why;
        VerdictFor(RoleLineUp(), why, true);
    }
}

// This must match the hero and position in MainHeroRecord. It is also the line-up decided up
// front, so a fight with any other one finds no stored verdict.
std::vector<LoopbackFight::Hero> LoopbackWorldScript::RoleLineUp() { return {{kHeroOnlyID, kHeroPosition}}; }

// Simulates only in OnDemand mode; otherwise it returns what was set or decided before, or
// nothing.
std::optional<SServerFightData_v2> LoopbackWorldScript::Verdict() {
    std::lock_guard lock(m_mutex);
    std::string why;
    return VerdictFor(RoleLineUp(), why, m_eVerdicts == Verdicts::OnDemand);
}

// The verdict set here wins over simulated ones for every line-up, and needs no content. Its key
// and element point are still replaced by those of the running fight when it is sent.
void LoopbackWorldScript::SetVerdict(const SServerFightData_v2& verdict) {
    std::lock_guard lock(m_mutex);
    m_forged = verdict;
}

// The caller must hold m_mutex. The order of the checks matters: a set verdict, then one already
// decided, and only then a new simulation, if there is content and bMayDecide allows it. On an
// empty result, why holds the reason.
std::optional<SServerFightData_v2> LoopbackWorldScript::VerdictFor(const std::vector<LoopbackFight::Hero>& lineUp,
                                                                   std::string& why, bool bMayDecide) {
    if (m_forged) return m_forged;
    // The line-up alone is the key, compared element by element: the same heroes in another order
    // or at another position count as a new line-up. A stored verdict is not decided again if
    // login.strSnapshot changes afterwards.
    for (const auto& [decided, verdict] : m_lstDecided)
        if (decided == lineUp) return verdict;
    if (m_content.empty()) {
        why = "no content to decide it on";
        return std::nullopt;
    }
    if (!bMayDecide) {
        // With no failed simulation on record, the line-up is simply not the one decided. That
        // happens, for example, after request 41 has moved the hero to another position.
        why = m_strUndecided.empty() ? "not the role's own line-up" : m_strUndecided;
        return std::nullopt;
    }
    LoopbackFight fight;
    fight.content = m_content;
    fight.strSnapshot = login.strSnapshot;
    fight.lstHero = lineUp;
    fight.lstMonster = {Rival()};
    // The same values go to the client in the verdict frame, so both sides must keep using this
    // one array.
    fight.lstRandValues.assign(std::begin(kRandValues), std::end(kRandValues));
    std::optional<SServerFightData_v2> verdict = DecideLoopbackFight(fight, why);
    if (!verdict) {
        // Only the reason is kept, not the line-up. A failed line-up is not stored as decided, so
        // a later call that may decide simulates it again.
        m_strUndecided = why;
        return std::nullopt;
    }
    m_lstDecided.emplace_back(lineUp, *verdict);
    return verdict;
}

// The constants used here are the ones the answers check against: the sale accepts only
// kBagItemOnlyID, and the monsters are placed on kFieldMap.
std::string LoopbackWorldScript::Snapshot() {
    RoleSnapshotParts role;
    role.lstAttr[4] = kFieldMap;
    role.lstHero = {MainHeroRecord()};
    role.lstStack = {BagStackRecord(kBagItem, kBagItemCount, 1, kBagItemOnlyID)};
    role.lstMap = {kFieldMap};
    return RoleSnapshot(role);
}

LoopbackGameServer::Responder LoopbackWorldScript::Responder(std::function<void(const std::string&)> log) {
    // The returned function keeps a pointer to this script, so the script must outlive the server
    // that calls it. The log runs after Answer has released m_mutex, so it may itself call Hold or
    // TakeHeld.
    return [this, log = std::move(log)](const WireFrame& frame) {
        std::string line;
        auto out = Answer(frame, &line);
        if (log) log(line);
        return out;
    };
}

void LoopbackWorldScript::Hold(int16_t nCode) {
    std::lock_guard lock(m_mutex);
    // The bare index is the whole work: it creates the entry that SendOrHold looks for. It covers
    // one frame only, and only codes sent through SendOrHold, which are 1304 and 1393.
    m_dicHold[nCode];
}

// Gives an empty frame while nothing has been kept back under this code. Taking it removes it, so
// a second call gets nothing.
std::vector<uint8_t> LoopbackWorldScript::TakeHeld(int16_t nCode) {
    std::lock_guard lock(m_mutex);
    const auto held = m_dicHeld.find(nCode);
    if (held == m_dicHeld.end()) return {};
    std::vector<uint8_t> frame = std::move(held->second);
    m_dicHeld.erase(held);
    return frame;
}

// Takes no lock itself, as it runs inside AnswerWorld with m_mutex held. The hold is used up by
// the first matching frame and the next one goes out normally. A kept frame that was not taken yet
// is replaced by a newer one of the same code.
void LoopbackWorldScript::SendOrHold(int16_t nCode, std::vector<uint8_t> frame,
                                     std::vector<std::vector<uint8_t>>& out) {
    if (const auto hold = m_dicHold.find(nCode); hold != m_dicHold.end()) {
        m_dicHold.erase(hold);
        m_dicHeld[nCode] = std::move(frame);
        return;
    }
    out.push_back(std::move(frame));
}

// line may be null. A map request that cannot be read logs "loopback: 44 map loaded (unreadable)
// -> no answer".
std::vector<std::vector<uint8_t>> LoopbackWorldScript::Answer(const WireFrame& frame, std::string* line) {
    std::string what;
    std::vector<std::vector<uint8_t>> out;
    switch (frame.code) {
        case 2:
        case 3:
        case 4:
        case 88:
            out = login.Answer(frame);
            what = frame.code == 2   ? "login"
                   : frame.code == 3 ? "verification"
                   : frame.code == 4 ? "ping"
                                     : "create role";
            // The server clock follows the login (and answers its
            // request): the client's once-a-second work, the auto-save
            // among it, runs on it.
            if (frame.code == 2 && !out.empty()) out.push_back(ServerTimeFrame(lClockShift));
            // Goes out after the login's own answer and the server time, and only if the login was
            // answered at all. Version 2 with end kind 0 gives the text "2|0|0|10".
            if (frame.code == 2 && m_nFightVersion >= 2 && !out.empty()) {
                // The fight setting follows the login: version, wait and end
                // kinds, double-hit rate.
                Msg_S_C_Control_ModelEX control;
                control.control = ControlEX{};
                control.control->m_nIndex = 1110;
                control.control->m_szPerate =
                    std::to_string(m_nFightVersion) + "|0|" + std::to_string(nOverType) + "|10";
                out.push_back(Frame(control));
            }
            break;
        case 90:
            what = "server time";
            out.push_back(ServerTimeFrame(lClockShift));
            break;
        default: {
            // Held for the whole answer, including a fight simulated on demand, so Verdict,
            // SetVerdict, Hold and TakeHeld wait until it is done.
            std::lock_guard lock(m_mutex);
            out = AnswerWorld(frame, what);
            break;
        }
    }
    if (line) {
        *line = "loopback: " + std::to_string(frame.code) + " " + (what.empty() ? "(unknown)" : what) + " -> " +
                (out.empty() ? "no answer" : Codes(out));
    }
    return out;
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerWorld(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    switch (frame.code) {
        case 44: {
            what = "map loaded";
            Msg_C_S_MapLoaded req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            // The map's elements: the sample maps keep theirs in the map-point
            // table, so the list is empty and the client spawns its own.
            m_setEntered.insert(req.nMapID);
            Msg_S_C_AckMapElement elements;
            elements.nMapID = req.nMapID;
            // Set to an empty list rather than left unset. FillGrownMap gets the message before it
            // is framed, so whatever it changes still goes out.
            elements.vecElement = std::vector<S_SceneItemPoint>{};
            FillGrownMap(elements);
            out.push_back(Frame(elements));
            if (!strHubSwitches.empty() && !m_bSwitchesSent) {
                // The flag limits the switches to one sending, with the first map loaded after
                // their text was set.
                m_bSwitchesSent = true;
                Msg_S_C_Control_ModelEX control;
                control.control = ControlEX{};
                control.control->m_nIndex = 1101;
                control.control->m_szPerate = strHubSwitches;
                out.push_back(Frame(control));
            }
            break;
        }
        case 49: {
            // A beaten boss's boxes: the server keeps the boxes the client
            // proposed, one of each drop.
            what = "boss boxes";
            Msg_C_S_CreateBossBox req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            Msg_S_C_AckBossBox ack;
            ack.lstBoxInfo = req.lstBoxInfo;
            // Raises a count below one and leaves the others: 0 becomes 1, 3 stays 3.
            for (SBossBoxPoint& box : ack.lstBoxInfo) box.nItemCnt = std::max(box.nItemCnt, 1);
            out.push_back(Frame(ack));
            break;
        }
        case 45: {
            what = "save map elements";
            RememberElements(frame);
            // Sent even if the elements could not be read; in that case nothing is remembered, and
            // a later pick of such a point finds no entry.
            out.push_back(Frame(Msg_S_C_AckSaveMapElement{}));
            break;
        }
        case 41: {
            what = "line-up";
            Msg_C_S_ReqSetHeroFightAndPos req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            Msg_S_C_AckSetHeroFightAndPos ack;
            if (req.m_bCancle) {
                ack.m_lCancleOnlyID = req.m_lOnlyID;
                m_dicLineUp.erase(req.m_lOnlyID);
            } else {
                ack.m_lFightOnlyID = req.m_lOnlyID;
                // The start of a fight reads the position from here, because its request names
                // only the heroes. Setting a hero again overwrites the old position.
                m_dicLineUp[req.m_lOnlyID] = req.m_nPosIndex;
            }
            ack.m_nFightIndex = req.m_nPosIndex;
            out.push_back(Frame(ack));
            break;
        }
        case 201: {
            what = "start fight";
            Msg_C_S_ReqStartFight req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            // Kept for the battle result, whose request may leave the point at 0.
            m_nElementPointID = req.nElementPointID;
            m_lstFighters.clear();
            std::vector<LoopbackFight::Hero> lineUp;
            for (const auto& hero : req.lstHeroProData) {
                m_lstFighters.push_back(hero.lHeroOnlyID);
                const auto at = m_dicLineUp.find(hero.lHeroOnlyID);
                // A hero that was never put into the line-up fights at position 0. The list keeps
                // the order of the request, and that order is part of what VerdictFor compares.
                lineUp.push_back({hero.lHeroOnlyID, at == m_dicLineUp.end() ? 0 : at->second});
            }
            Msg_S_C_Ack_StartFight start;
            // A new key for each fight. The verdict below carries the same number, so the key has
            // to be raised before the verdict is filled in.
            start.lFightKey = ++m_lFightKey;
            start.nResult = 0;
            out.push_back(Frame(start));
            SFightMonsterID lineUpOfPoint;
            lineUpOfPoint.nElementID = req.nElementPointID;
            lineUpOfPoint.nMapID = kFieldMap;
            lineUpOfPoint.nHardLv = req.nHardLv;
            lineUpOfPoint.lstMonster.push_back(Rival());
            // The monsters go out in one of two forms, but only the single one passes SendOrHold.
            // A hold on 1304 therefore has no effect while bSingleMonsterAnswer is off.
            if (bSingleMonsterAnswer) {
                Msg_S_C_FightMonsterID_Single monster;
                monster.sMonsterID = lineUpOfPoint;
                SendOrHold(1304, Frame(monster), out);
            } else {
                Msg_S_C_FightMonsterID monsters;
                monsters.dicMonsterID.Set(lineUpOfPoint.nElementID, lineUpOfPoint);
                out.push_back(Frame(monsters));
            }
            if (m_nFightVersion >= 2) {
                // The server decides: the verdict is the fight simulated
                // with the values it sends, for the units the request named.
                std::string why;
                if (const auto decided = VerdictFor(lineUp, why, m_eVerdicts == Verdicts::OnDemand)) {
                    Msg_S_C_Send_ServerFightResult verdict;
                    verdict.vFightRandMod.emplace();
                    // The 29 values of the deck fill the front and -1 stays in the places behind
                    // them. The target must hold at least as many values as kRandValues.
                    verdict.vFightRandMod->fill(-1);
                    std::copy(std::begin(kRandValues), std::end(kRandValues), verdict.vFightRandMod->begin());
                    verdict.sData = *decided;
                    // The key and the point are written into this frame's copy, so the stored
                    // verdict stays usable for the next fight with the same line-up.
                    verdict.sData->lKey = m_lFightKey;
                    verdict.sData->nElementPointID = req.nElementPointID;
                    SendOrHold(1393, Frame(verdict), out);
                } else {
                    // The client gets no verdict frame in this case; the reason shows only in the
                    // log line.
                    what += " (no verdict: " + why + ")";
                }
            }
            break;
        }
        case 223: {
            what = "fight record";
            // The record itself is not read; any request of this code gets the same default
            // acknowledgement.
            Msg_S_C_Ack_FightVerify ack;
            out.push_back(Frame(ack));
            break;
        }
        case 320: {
            what = "fight report";
            Msg_S_C_Ack_FightVerify1 ack;
            out.push_back(Frame(ack));
            break;
        }
        case 42: {
            what = "battle result";
            Msg_C_S_ReqBattleResult req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            MSG_S_C_AckBattleResult result;
            std::vector<CDoneBattleHeroLevelUp> exp;
            // These are the heroes named by the last start of a fight; each gets an entry of its
            // own with the full amount, not a share.
            for (const int64_t lOnlyID : m_lstFighters) {
                CDoneBattleHeroLevelUp entry;
                entry.m_lOnlyID = lOnlyID;
                entry.m_nAddExpValue = 20;  // Monster 5001's experience
                exp.push_back(entry);
            }
            result.sBattleHeroExp = exp;
            result.nMaterial = std::vector<int32_t>{0, 0, 0, 5};  // Monster 5001's training value
            // The point's drop goes into the bag first (the server sends the
            // stack's new total); the result names the stack by its only id.
            MSG_S_C_AckAddItem drop;
            drop.m_ePackType = ePackType::eType_Pack;
            drop.m_sItem = S_CharItem{};
            drop.m_sItem->ustItemID = static_cast<uint16_t>(kDropItem);
            // A running total, not the amount of this drop: the second win reports 2 for the same
            // stack. All drops share kDropOnlyID, so the client sees one stack grow.
            drop.m_sItem->ustItemCount = ++m_nDropsGiven;
            drop.m_sItem->nQuality = 1;
            drop.m_sItem->nOnlyInt = kDropOnlyID;
            out.push_back(Frame(drop));
            result.nDropItemID = std::array<int64_t, MSG_S_C_AckBattleResult::kDropSlots>{kDropOnlyID, 0, 0, 0, 0};
            // A point of 0 in the request falls back to the one remembered when the fight started.
            result.nElementPointID = req.nElementPointID ? req.nElementPointID : m_nElementPointID;
            out.push_back(Frame(result));
            break;
        }
        case 34: {
            what = "sell item";
            Msg_C_S_ReqItemSell req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            MSG_S_C_AckItemSell ack;
            ack.m_lOnlyID = req.m_lOnlyID;
            ack.m_nSelCnt = req.m_nSellCount;
            // Only the scripted stack can be sold, and only once: after the first sale the same
            // request gets result 6 and no money.
            if (req.m_lOnlyID != kBagItemOnlyID || m_bBagItemSold) {
                ack.m_nResult = 6;  // no such item
            } else {
                m_bBagItemSold = true;
                ack.m_nGetMoney = kBagItemPrice * req.m_nSellCount;
            }
            out.push_back(Frame(ack));
            break;
        }
        case 27: {
            what = "skill slot";
            Msg_C_S_ReqSetHeroCurSkill req;
            if (!req.DecodeJson(frame.BodyText())) {
                what += " (unreadable)";
                break;
            }
            MSG_S_C_AckSetHeroCurSkill ack;
            ack.m_lHeroOnlyID = req.m_lHeroOnlyID;
            ack.m_nSkillID = req.m_nSkillID;
            ack.bCancel = req.bCancel;
            // The search runs before the request is checked, so its result means something only in
            // the branches below the hero and skill test.
            const auto slot = std::find(m_lstSlots.begin(), m_lstSlots.end(), req.m_nSkillID);
            if (req.m_lHeroOnlyID != kHeroOnlyID || req.m_nSkillID != kHeroSkill) {
                ack.m_nResult = 1;  // the unit has no such skill
            } else if (req.bCancel) {
                // Taken out of the slot it was in.
                if (slot == m_lstSlots.end()) {
                    ack.m_nResult = 1;
                } else {
                    // The slot's index is its type: a skill found at index 2 is reported as type
                    // 2. The type must be taken from the index, which is why m_lstSlots has to
                    // keep the order of eSelSkillType.
                    ack.m_eSelType = static_cast<eSelSkillType>(slot - m_lstSlots.begin());
                    *slot = 0;
                }
            } else if (slot != m_lstSlots.end()) {
                ack.m_nResult = 1;  // already in a slot
            } else {
                // Skill 1 is an outer skill: the first free outer slot.
                ack.m_nResult = 1;
                // The result starts as a refusal and turns to 0 only when a free slot is found, so
                // three filled slots leave it at 1.
                for (const eSelSkillType outer : {eSel_WaiGong, eSel_WaiGong1, eSel_WaiGong2})
                    if (m_lstSlots[static_cast<size_t>(outer)] == 0) {
                        m_lstSlots[static_cast<size_t>(outer)] = req.m_nSkillID;
                        ack.m_eSelType = outer;
                        ack.m_nResult = 0;
                        break;
                    }
            }
            out.push_back(Frame(ack));
            break;
        }
        default:
            // The grown role's own answers come first: its roster and bag
            // are not the scripted ones the others answer for.
            if (m_pGrown) out = AnswerGrown(frame, what);
            // The first handler that returns a frame wins, so their order decides who answers a
            // code that two of them know. An empty result also covers a request that was
            // recognised but refused, and the next handlers are then still asked.
            if (out.empty()) out = AnswerHeroSide(frame, what);
            if (out.empty()) out = AnswerTour(frame, what);
            if (out.empty()) out = AnswerInn(frame, what);
            // Without a grown role this handler still gets its turn, but only after the scripted
            // ones; the check keeps it from being asked twice.
            if (out.empty() && !m_pGrown) out = AnswerGrown(frame, what);
            if (out.empty()) out = AnswerPick(frame, what);
            // The adverts and recharges come last. Some of their codes are only logged: they set
            // the text and return no frame, and no later handler can overwrite that text.
            if (out.empty()) out = AnswerShop(frame, what);
            break;
    }
    return out;
}

}  // namespace tolvane::test
