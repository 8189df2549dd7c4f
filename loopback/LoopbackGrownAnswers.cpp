// The server's answers to the grown role's windows: what the server changes
// of the role comes first (the bag, the money, the trick bag), the answer to
// the request last, as the server sends them.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <tuple>

#include "LoopbackGrownRole.h"
#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "messages/CultivationMessages.h"
#include "messages/GeniusFateRecords.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapMessages.h"
#include "messages/QuestRequests.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "messages/WorldRecords.h"

namespace tolvane::test {

namespace {

using loopback::Frame;
using loopback::GrownRole;
using loopback::ReadRequest;

// Takes that many of the stack out of the bag (the whole stack when it runs
// out), as the server tells the client.
std::vector<uint8_t> Take(GrownRole& role, int64_t lOnlyID, int32_t nCount) {
    GrownRole::Stack& stack = role.dicBag[lOnlyID];
    MSG_S_C_AckRemoveItem removed;
    // A stack named by its only id goes whole; part of one is named by its
    // item.
    removed.m_lOnlyID = nCount < stack.nCount ? 0 : lOnlyID;
    removed.m_nItemID = stack.nItemID;
    removed.m_nItemCnt = nCount;
    removed.m_ePackType = ePackType::eType_Pack;
    stack.nCount -= nCount;
    if (stack.nCount <= 0) role.dicBag.erase(lOnlyID);
    return Frame(removed);
}

// A bag stack of the item holding at least that many; 0 when none does.
int64_t StackOf(const GrownRole& role, int32_t nItemID, int32_t nCount) {
    for (const auto& [lOnlyID, stack] : role.dicBag)
        if (stack.nItemID == nItemID && stack.nCount >= nCount) return lOnlyID;
    return 0;
}

// Making an item at the forge (99): the two materials pick the recipe; the
// recipe's extra item and money go with them, the made item comes into the
// bag and the answer names it (1201).
std::vector<std::vector<uint8_t>> MakeEquip(GrownRole& role, const Msg_C_S_ReqMakeEquip& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_AckMakeEquip ack;
    const auto held = [&role](int64_t lOnlyID) {
        const auto at = role.dicBag.find(lOnlyID);
        return at == role.dicBag.end() ? 0 : at->second.nItemID;
    };
    const int32_t nMat1 = held(req.vSpeMaterial[0]);
    const int32_t nMat2 = held(req.vSpeMaterial[1]);
    const auto recipe = std::find_if(role.lstRecipe.begin(), role.lstRecipe.end(), [&](const GrownRole::Recipe& r) {
        return r.nEquipID == req.nNewEquipID &&
               ((r.nMat1 == nMat1 && r.nMat2 == nMat2) || (r.nMat1 == nMat2 && r.nMat2 == nMat1));
    });
    const int64_t lExtra = recipe == role.lstRecipe.end() || recipe->nNeedItemID <= 0
                               ? 0
                               : StackOf(role, recipe->nNeedItemID, recipe->nNeedItemCount);
    if (recipe == role.lstRecipe.end() || req.vSpeMaterial[0] == req.vSpeMaterial[1]) {
        ack.nResult = 1;  // no such recipe of these materials
    } else if (recipe->nNeedItemID > 0 && lExtra == 0) {
        ack.nResult = 4;  // the extra item is short
    } else if (role.lMoney < recipe->nNeedMoney) {
        ack.nResult = 14;  // too little money
    } else {
        out.push_back(Take(role, req.vSpeMaterial[0], 1));
        out.push_back(Take(role, req.vSpeMaterial[1], 1));
        if (lExtra) out.push_back(Take(role, lExtra, recipe->nNeedItemCount));
        role.lMoney -= recipe->nNeedMoney;
        out.push_back(loopback::MoneyFrame(EMatType_Enum::eMatT_Money, -recipe->nNeedMoney, role.lMoney));
        MSG_S_C_AckAddItem made;
        made.m_ePackType = ePackType::eType_Pack;
        made.m_sItem = S_CharItem{};
        made.m_sItem->ustItemID = static_cast<uint16_t>(recipe->nEquipID);
        made.m_sItem->ustItemCount = 1;
        made.m_sItem->nQuality = 2;
        made.m_sItem->nOnlyInt = role.lNextOnlyID++;
        role.dicBag[made.m_sItem->nOnlyInt] = {recipe->nEquipID, 1, made.m_sItem->nQuality};
        out.push_back(Frame(made));
        ack.lItemOnlyID = made.m_sItem->nOnlyInt;
    }
    out.push_back(Frame(ack));
    return out;
}

// Resolving equipment at the forge (224): each listed piece the bag holds
// and the equipment table gives something for leaves the bag (1047), what
// it gives comes in (1044), and the answer lists both (1283).
std::vector<std::vector<uint8_t>> ResolveEquip(GrownRole& role, const Msg_C_S_ReqrResolveEquip& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_AckResolveEquip ack;
    ack.lstSelEquipOnlyID.emplace();
    ack.lstGetItem.emplace();
    for (const int64_t lOnlyID : req.lstSelEquipOnlyID) {
        const auto stack = role.dicBag.find(lOnlyID);
        const auto gives =
            stack == role.dicBag.end() ? role.dicResolve.end() : role.dicResolve.find(stack->second.nItemID);
        if (gives == role.dicResolve.end()) continue;
        out.push_back(Take(role, lOnlyID, stack->second.nCount));
        ack.lstSelEquipOnlyID->push_back(lOnlyID);
        for (const auto& [nItemID, nCount] : gives->second) {
            MSG_S_C_AckAddItem given;
            given.m_ePackType = ePackType::eType_Pack;
            given.m_sItem = S_CharItem{};
            given.m_sItem->ustItemID = static_cast<uint16_t>(nItemID);
            given.m_sItem->ustItemCount = static_cast<uint16_t>(nCount);
            given.m_sItem->nQuality = 1;
            given.m_sItem->nOnlyInt = role.lNextOnlyID++;
            role.dicBag[given.m_sItem->nOnlyInt] = {nItemID, nCount, 1};
            out.push_back(Frame(given));
            ack.lstGetItem->push_back({nItemID, nCount, 1});
        }
    }
    if (ack.lstSelEquipOnlyID->empty()) ack.nResult = 1;  // nothing to resolve among them
    out.push_back(Frame(ack));
    return out;
}

// Putting an owned trick into an empty slot of a skill of the main unit
// (329): the trick leaves the trick bag (1523), the slot holds it at level
// 1 (1521).
std::vector<std::vector<uint8_t>> EquipTrick(GrownRole& role, const Msg_C_S_ReqEquipSkillTrick& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_AckUpdateSkillTrick ack;
    ack.lHeroOnlyID = req.lHeroOnlyID;
    ack.nSkillID = req.nSkillID;
    ack.nIndex = req.nIndex;
    const auto skill = role.dicSkillSlots.find(req.nSkillID);
    const auto owned = role.dicTricks.find(req.nTrickID);
    const auto slot = std::make_tuple(req.lHeroOnlyID, req.nSkillID, req.nIndex);
    const bool bOnSkill = std::any_of(role.dicSlotTrick.begin(), role.dicSlotTrick.end(), [&](const auto& entry) {
        return std::get<0>(entry.first) == req.lHeroOnlyID && std::get<1>(entry.first) == req.nSkillID &&
               entry.second == req.nTrickID;
    });
    if (req.lHeroOnlyID != LoopbackWorldScript::kHeroOnlyID || skill == role.dicSkillSlots.end() || req.nIndex < 0 ||
        req.nIndex >= skill->second) {
        ack.nResult = 3;  // no such skill or slot
    } else if (owned == role.dicTricks.end() || owned->second < 1) {
        ack.nResult = 4;  // no such trick in the bag
    } else if (role.dicSlotTrick.contains(slot)) {
        ack.nResult = 7;  // the slot holds a trick
    } else if (bOnSkill) {
        ack.nResult = 8;  // the skill holds that trick already
    } else {
        --owned->second;
        role.dicSlotTrick[slot] = req.nTrickID;
        Msg_S_C_DeleteTrickItem taken;
        taken.nTrickID = req.nTrickID;
        taken.nSubCnt = 1;
        taken.nNewCnt = owned->second;
        out.push_back(Frame(taken));
        ack.nTrickID = req.nTrickID;
        ack.nTrickLv = 1;
    }
    out.push_back(Frame(ack));
    return out;
}

// Levelling the trick in a skill's slot (331): the level row of the trick's
// quality and level asks money and, for each of its material qualities, an
// owned trick of that quality and of the trick's type; they leave the trick
// bag (1523), the money goes, and the slot's trick climbs a level (1521).
std::vector<std::vector<uint8_t>> LevelUpTrick(GrownRole& role, const Msg_C_S_ReqLevelUpSkillTrick& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_AckUpdateSkillTrick ack;
    ack.lHeroOnlyID = req.lHeroOnlyID;
    ack.nSkillID = req.nSkillID;
    ack.nIndex = req.nIndex;
    const auto slot = std::make_tuple(req.lHeroOnlyID, req.nSkillID, req.nIndex);
    const auto held = role.dicSlotTrick.find(slot);
    const int32_t nLevel = role.dicSlotTrickLv.contains(slot) ? role.dicSlotTrickLv[slot] : 1;
    const auto quality = std::find_if(role.lstTrickQuality.begin(), role.lstTrickQuality.end(),
                                      [&req](const auto& trick) { return trick.first == req.nTrickID; });
    const auto row = quality == role.lstTrickQuality.end() ? role.dicTrickLevel.end()
                                                           : role.dicTrickLevel.find({quality->second, nLevel});
    // The materials the row asks for, slot by slot; each an owned trick of
    // the quality asked and of the levelled trick's type.
    std::map<int32_t, int32_t> dicUsed;  // trick id -> copies used
    bool bMaterials = row != role.dicTrickLevel.end();
    for (size_t i = 0; bMaterials && i < row->second.lstMaterialQuality.size(); ++i) {
        const int32_t nMaterial = i < req.lstMaterialID.size() ? req.lstMaterialID[i] : 0;
        const auto material = std::find_if(role.lstTrickQuality.begin(), role.lstTrickQuality.end(),
                                           [nMaterial](const auto& trick) { return trick.first == nMaterial; });
        bMaterials = material != role.lstTrickQuality.end() && material->second == row->second.lstMaterialQuality[i] &&
                     role.dicTrickType[nMaterial] == role.dicTrickType[req.nTrickID] &&
                     role.dicTricks[nMaterial] > dicUsed[nMaterial]++;
    }
    if (held == role.dicSlotTrick.end() || held->second != req.nTrickID) {
        ack.nResult = 32;  // no such trick in the slot
    } else if (nLevel >= role.nMaxTrickLevel || row == role.dicTrickLevel.end()) {
        ack.nResult = 8;  // at its top level
    } else if (role.lMoney < row->second.nNeedMoney) {
        ack.nResult = 14;  // too little money
    } else if (!bMaterials) {
        ack.nResult = 3;  // the materials are not the ones asked for
    } else {
        for (const auto& [nTrickID, nUsed] : dicUsed) {
            Msg_S_C_DeleteTrickItem taken;
            taken.nTrickID = nTrickID;
            taken.nSubCnt = nUsed;
            taken.nNewCnt = role.dicTricks[nTrickID] -= nUsed;
            out.push_back(Frame(taken));
        }
        if (row->second.nNeedMoney > 0) {
            role.lMoney -= row->second.nNeedMoney;
            out.push_back(loopback::MoneyFrame(EMatType_Enum::eMatT_Money, -row->second.nNeedMoney, role.lMoney));
        }
        ack.nTrickID = req.nTrickID;
        ack.nTrickLv = role.dicSlotTrickLv[slot] = nLevel + 1;
    }
    out.push_back(Frame(ack));
    return out;
}

// Charging the next acupoint of a meridian of the main unit (24): its items
// leave the bag, the charge starts (1024) and, as the package's acupoints
// take no time, the acupoint opens with it (1025).
std::vector<std::vector<uint8_t>> ChargeAcupoint(GrownRole& role, const Msg_C_S_ReqTrySetCurXueWei& req) {
    std::vector<std::vector<uint8_t>> out;
    MSG_S_C_AckTrySetCurXueWei ack;
    ack.m_lHeroOnlyID = req.m_lHeroOnlyID;
    ack.m_nXueWeiID = req.m_nXueWeiID;
    const auto acupoint = role.dicAcupoint.find(req.m_nXueWeiID);
    const auto meridian = role.dicMeridian.find(req.m_nJingMaiID);
    const auto reached = role.dicReached.find(req.m_nJingMaiID);
    std::vector<int64_t> lstStack;
    bool bShort = false;
    if (acupoint != role.dicAcupoint.end())
        for (const auto& [nItemID, nCount] : acupoint->second.lstNeedItem) {
            lstStack.push_back(StackOf(role, nItemID, nCount));
            bShort = bShort || lstStack.back() == 0;
        }
    // The acupoint after the last one opened.
    int32_t nNext = 0;
    if (meridian != role.dicMeridian.end() && reached != role.dicReached.end()) {
        const std::vector<int32_t>& chain = meridian->second.lstAcupoint;
        const auto at = std::find(chain.begin(), chain.end(), reached->second);
        nNext = reached->second == 0                         ? (chain.empty() ? 0 : chain.front())
                : at == chain.end() || at + 1 == chain.end() ? 0
                                                             : *(at + 1);
    }
    if (req.m_lHeroOnlyID != LoopbackWorldScript::kHeroOnlyID || acupoint == role.dicAcupoint.end()) {
        ack.m_nResult = 1;  // no such acupoint
    } else if (meridian == role.dicMeridian.end() || reached == role.dicReached.end() ||
               acupoint->second.nMeridianID != req.m_nJingMaiID) {
        ack.m_nResult = 2;  // no such meridian learnt
    } else if (role.nMainLevel < meridian->second.nNeedLevel) {
        ack.m_nResult = 13;  // the unit's level is short
    } else if (req.m_nXueWeiID != nNext) {
        ack.m_nResult = 12;  // open already, or not the next one
    } else if (bShort) {
        ack.m_nResult = 3;  // the items are short
    } else {
        for (std::size_t i = 0; i < lstStack.size(); ++i)
            out.push_back(Take(role, lstStack[i], acupoint->second.lstNeedItem[i].second));
        role.dicReached[req.m_nJingMaiID] = req.m_nXueWeiID;
        ack.m_lStartTime = static_cast<int64_t>(std::time(nullptr));
    }
    out.push_back(Frame(ack));
    if (ack.m_nResult == 0) {
        MSG_S_C_AckTryAddXueWei opened;
        opened.m_lHeroOnlyID = req.m_lHeroOnlyID;
        opened.m_nXueWeiID = req.m_nXueWeiID;
        opened.m_nJingMaiID = req.m_nJingMaiID;
        out.push_back(Frame(opened));
    }
    return out;
}

// Raising a unit's star by consuming other units (21): each gives the star
// experience of its quality and star; the unit climbs the stars of its
// quality while the experience reaches the next one's need (1021).
std::vector<std::vector<uint8_t>> UpgradeStar(GrownRole& role, const Msg_C_S_ReqHeroUpgrade& req) {
    MSG_S_C_AckHeroUpgrade ack;
    ack.m_lHeroOnlyID = req.m_lHeroOnlyID;
    const auto raised = role.dicUnit.find(req.m_lHeroOnlyID);
    int32_t nGain = 0;
    bool bFit = raised != role.dicUnit.end();
    for (std::size_t i = 0; bFit && i < req.m_lstDelHeroOnlyID.size(); ++i) {
        const int64_t lOnlyID = req.m_lstDelHeroOnlyID[i];
        const auto unit = role.dicUnit.find(lOnlyID);
        const bool bTwice =
            std::find(req.m_lstDelHeroOnlyID.begin(), req.m_lstDelHeroOnlyID.begin() + static_cast<std::ptrdiff_t>(i),
                      lOnlyID) != req.m_lstDelHeroOnlyID.begin() + static_cast<std::ptrdiff_t>(i);
        bFit = unit != role.dicUnit.end() && unit != raised && !unit->second.bMain && !bTwice;
        if (!bFit) break;
        const auto row = role.dicStar.find({unit->second.nQuality, unit->second.nStar});
        if (row != role.dicStar.end()) nGain += row->second.nGetExp;
    }
    const auto next =
        bFit ? role.dicStar.find({raised->second.nQuality, raised->second.nStar + 1}) : role.dicStar.end();
    if (req.m_lstDelHeroOnlyID.empty()) {
        ack.m_nResult = 38;  // no unit chosen
    } else if (!bFit || next == role.dicStar.end()) {
        ack.m_nResult = 5;  // not a unit to consume, or no star above
    } else {
        GrownRole::Unit& unit = raised->second;
        unit.nStarExp += nGain;
        for (auto row = next; row != role.dicStar.end() && unit.nStarExp >= row->second.nNeedExp;
             row = role.dicStar.find({unit.nQuality, unit.nStar + 1})) {
            unit.nStarExp -= row->second.nNeedExp;
            ++unit.nStar;
        }
        for (const int64_t lOnlyID : req.m_lstDelHeroOnlyID) role.dicUnit.erase(lOnlyID);
        ack.m_nStarLevel = unit.nStar;
        ack.m_nStarExp = unit.nStarExp;
        ack.m_lstDelHeroOnlyID = req.m_lstDelHeroOnlyID;
    }
    return {Frame(ack)};
}

// Why the cauldron refuses a batch (0: it does not): the materials held,
// their count against the batch the cauldron takes, one quality below the
// top with one above it to raise to, and the cost of that quality.
int32_t QualityRaiseRefusal(const GrownRole& role, bool bHeld, int32_t nCount, bool bOneQuality, int32_t nQuality,
                            bool bAbove, const GrownRole::Cost& cost) {
    if (!bHeld || nQuality == 0) return 4;                          // the materials are not held
    if (nCount < role.nQualityBatch) return 10;                     // too few put in
    if (nCount > role.nQualityBatch) return 12;                     // too many put in
    if (!bOneQuality) return 11;                                    // qualities mixed
    if (nQuality >= role.nTopQuality || !bAbove) return 8;          // no quality above to raise it to
    if (role.lMoney < cost.nMoney) return 14;                       // too little money
    if (cost.nMoney < 1 && role.lSilver < cost.nSilver) return 15;  // too little silver
    return 0;
}

// The cost of a raising, taken: money when the quality costs money, else
// silver.
void PayQualityRaise(GrownRole& role, const GrownRole::Cost& cost, std::vector<std::vector<uint8_t>>& out) {
    if (cost.nMoney > 0) {
        role.lMoney -= cost.nMoney;
        out.push_back(loopback::MoneyFrame(EMatType_Enum::eMatT_Money, -cost.nMoney, role.lMoney));
    } else if (cost.nSilver > 0) {
        role.lSilver -= cost.nSilver;
        out.push_back(loopback::MoneyFrame(EMatType_Enum::eMatT_Sliver, -cost.nSilver, role.lSilver));
    }
}

// Raising tricks in the cauldron (222, the trick page 3): a batch of owned
// tricks of one quality below the top leaves the trick bag (1523) with the
// quality's cost, and the first trick of the quality above comes in (1522);
// the answer names it (2315).
std::vector<std::vector<uint8_t>> RaiseTrickQuality(GrownRole& role, const Msg_C_S_ReqSkillQualityLvUp& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_Ack_SkillQualityLvUp ack;
    ack.nReqType = req.nReqType;
    const auto quality = [&role](int64_t lTrickID) {
        const auto row = std::find_if(role.lstTrickQuality.begin(), role.lstTrickQuality.end(),
                                      [lTrickID](const auto& trick) { return trick.first == lTrickID; });
        return row == role.lstTrickQuality.end() ? 0 : row->second;
    };
    std::map<int32_t, int32_t> dicBatch;  // trick id -> copies put in
    int32_t nCount = 0;
    for (const int64_t lTrickID : req.lstSkillMat)
        if (lTrickID > 0) {
            ++dicBatch[static_cast<int32_t>(lTrickID)];
            ++nCount;
        }
    const int32_t nQuality = dicBatch.empty() ? 0 : quality(dicBatch.begin()->first);
    const bool bOneQuality = std::all_of(dicBatch.begin(), dicBatch.end(),
                                         [&](const auto& entry) { return quality(entry.first) == nQuality; });
    const bool bOwned = std::all_of(dicBatch.begin(), dicBatch.end(), [&role](const auto& entry) {
        const auto owned = role.dicTricks.find(entry.first);
        return owned != role.dicTricks.end() && owned->second >= entry.second;
    });
    const auto made = std::find_if(role.lstTrickQuality.begin(), role.lstTrickQuality.end(),
                                   [nQuality](const auto& trick) { return trick.second == nQuality + 1; });
    const GrownRole::Cost cost = role.dicTrickCost[nQuality];
    // Other pages than the two (the special items') hold nothing the server
    // takes.
    constexpr int32_t kTrickPage = 3;
    ack.nResult = QualityRaiseRefusal(role, req.nReqType == kTrickPage && bOwned, nCount, bOneQuality, nQuality,
                                      made != role.lstTrickQuality.end(), cost);
    if (ack.nResult == 0) {
        for (const auto& [nTrickID, nUsed] : dicBatch) {
            Msg_S_C_DeleteTrickItem taken;
            taken.nTrickID = nTrickID;
            taken.nSubCnt = nUsed;
            taken.nNewCnt = role.dicTricks[nTrickID] -= nUsed;
            out.push_back(Frame(taken));
        }
        PayQualityRaise(role, cost, out);
        Msg_S_C_AddTrickItem given;
        given.nTrickID = made->first;
        given.nAddCnt = 1;
        given.nNewCnt = ++role.dicTricks[made->first];
        out.push_back(Frame(given));
        ack.lSkillOnlyID = made->first;
    }
    out.push_back(Frame(ack));
    return out;
}

// Raising skill items in the cauldron (222, the skill page 1): a batch of
// bag skill items (by only id) of one quality below the top leaves the bag
// (1047) with the quality's cost, and the first one's skill comes back one
// quality higher (1044); the answer names the new item's only id (2315).
std::vector<std::vector<uint8_t>> RaiseSkillQuality(GrownRole& role, const Msg_C_S_ReqSkillQualityLvUp& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_Ack_SkillQualityLvUp ack;
    ack.nReqType = req.nReqType;
    std::map<int64_t, int32_t> dicBatch;  // only id -> copies put in
    std::vector<int64_t> lstOrder;        // the only ids in slot order
    int32_t nCount = 0;
    for (const int64_t lOnlyID : req.lstSkillMat)
        if (lOnlyID > 0) {
            if (++dicBatch[lOnlyID] == 1) lstOrder.push_back(lOnlyID);
            ++nCount;
        }
    const auto skill = [&role](int64_t lOnlyID) -> const GrownRole::Stack* {
        const auto at = role.dicBag.find(lOnlyID);
        if (at == role.dicBag.end()) return nullptr;
        const bool bSkill = std::find(role.lstSkillItem.begin(), role.lstSkillItem.end(), at->second.nItemID) !=
                            role.lstSkillItem.end();
        return bSkill ? &at->second : nullptr;
    };
    const bool bHeld = std::all_of(dicBatch.begin(), dicBatch.end(), [&skill](const auto& entry) {
        const GrownRole::Stack* stack = skill(entry.first);
        return stack && stack->nCount >= entry.second;
    });
    const GrownRole::Stack* first = lstOrder.empty() ? nullptr : skill(lstOrder.front());
    const int32_t nQuality = first && bHeld ? first->nQuality : 0;
    const bool bOneQuality = std::all_of(dicBatch.begin(), dicBatch.end(), [&](const auto& entry) {
        const GrownRole::Stack* stack = skill(entry.first);
        return stack && stack->nQuality == nQuality;
    });
    const GrownRole::Cost cost = role.dicSkillCost[nQuality];
    ack.nResult = QualityRaiseRefusal(role, bHeld, nCount, bOneQuality, nQuality, true, cost);
    if (ack.nResult == 0) {
        const int32_t nMadeID = first->nItemID;
        for (const int64_t lOnlyID : lstOrder) out.push_back(Take(role, lOnlyID, dicBatch[lOnlyID]));
        PayQualityRaise(role, cost, out);
        MSG_S_C_AckAddItem made;
        made.m_ePackType = ePackType::eType_Pack;
        made.m_sItem = S_CharItem{};
        made.m_sItem->ustItemID = static_cast<uint16_t>(nMadeID);
        made.m_sItem->ustItemCount = 1;
        made.m_sItem->nQuality = static_cast<uint16_t>(nQuality + 1);
        made.m_sItem->nOnlyInt = role.lNextOnlyID++;
        role.dicBag[made.m_sItem->nOnlyInt] = {nMadeID, 1, nQuality + 1};
        out.push_back(Frame(made));
        ack.lSkillOnlyID = made.m_sItem->nOnlyInt;
    }
    out.push_back(Frame(ack));
    return out;
}

// Selling in bulk (325): every bag stack of the item type whose quality is
// one of those ticked leaves the bag (1047), and the answer names them
// (1516). The grown role's stacks carry no price: the sale brings no money.
std::vector<std::vector<uint8_t>> QuickSell(GrownRole& role, const Msg_C_S_ReqQuickSellItem& req) {
    constexpr int32_t kEquipment = 10, kSkillItems = 11;
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_Ack_QuickSellItem ack;
    ack.lstSellEquipID.emplace();
    std::vector<int64_t> lstSold;
    for (const auto& [lOnlyID, stack] : role.dicBag) {
        const auto type = role.dicQuickSellType.find(stack.nItemID);
        if (type != role.dicQuickSellType.end() && type->second == req.nItemType && stack.nQuality > 0 &&
            std::find(req.lstQuility.begin(), req.lstQuility.end(), stack.nQuality) != req.lstQuility.end())
            lstSold.push_back(lOnlyID);
    }
    if (req.nItemType != kEquipment && req.nItemType != kSkillItems) {
        ack.nResult = 2;  // not a kind sold so
    } else if (std::none_of(req.lstQuility.begin(), req.lstQuility.end(), [](int32_t q) { return q > 0; })) {
        ack.nResult = 1;  // no quality ticked
    } else if (lstSold.empty()) {
        ack.nResult = 3;  // nothing of those qualities
    } else {
        for (const int64_t lOnlyID : lstSold) out.push_back(Take(role, lOnlyID, role.dicBag[lOnlyID].nCount));
        *ack.lstSellEquipID = lstSold;
    }
    out.push_back(Frame(ack));
    return out;
}

// Cultivating a unit's aptitude (15, aptitude): the band holding its value
// takes its material from the bag, and the aptitude rises a step, at most
// to the table's top (1016). The comprehension's steps are the table's
// every value, which the package's rows do not hold: refused as at the top.
std::vector<std::vector<uint8_t>> CultivateUnit(GrownRole& role, const Msg_C_S_ReqOpeHeroWuXing& req) {
    constexpr int32_t kZiZhiStep = 10;
    std::vector<std::vector<uint8_t>> out;
    MSG_S_C_AckOpeHeroWuXing ack;
    ack.m_lOnlyID = req.m_lHeroOnlyID;
    ack.bWuXing = req.bWuXing;
    const auto unit = role.dicUnit.find(req.m_lHeroOnlyID);
    const auto band = unit == role.dicUnit.end()
                          ? role.lstZiZhi.end()
                          : std::find_if(role.lstZiZhi.begin(), role.lstZiZhi.end(), [&unit](const auto& row) {
                                return unit->second.nZiZhi >= row.nFrom && unit->second.nZiZhi <= row.nTo;
                            });
    const int64_t lStack = band == role.lstZiZhi.end() ? 0 : StackOf(role, band->nNeedID, band->nNeedCount);
    if (unit == role.dicUnit.end()) {
        ack.m_nResult = 17;  // no such unit
    } else if (req.bWuXing || band == role.lstZiZhi.end() || unit->second.nZiZhi >= role.nMaxZiZhi) {
        ack.m_nResult = 20;  // at the top
    } else if (lStack == 0) {
        ack.m_nResult = 2;  // the material is short
    } else {
        out.push_back(Take(role, lStack, band->nNeedCount));
        unit->second.nZiZhi = std::min(unit->second.nZiZhi + kZiZhiStep, role.nMaxZiZhi);
    }
    if (unit != role.dicUnit.end()) {
        ack.m_nZiZhiValue = unit->second.nZiZhi;
        ack.m_nQuality = unit->second.nQuality;
    }
    out.push_back(Frame(ack));
    return out;
}

// Levelling a unit with experience items (20): one copy, or every copy the
// bag holds, leaves the bag; the unit climbs the levels its experience
// fills, up to the main unit's level, where its bar fills and stops (1020).
std::vector<std::vector<uint8_t>> QuickLevelUp(GrownRole& role, const Msg_C_S_ReqHeroQuickLvUp& req) {
    std::vector<std::vector<uint8_t>> out;
    MSG_S_C_AckAddHeroExp ack;
    ack.m_lHeroOnlyID = req.m_lHeroOnlyID;
    const auto unit = role.dicUnit.find(req.m_lHeroOnlyID);
    const auto item = role.dicAddExp.find(req.m_nItemID);
    std::vector<int64_t> lstStack;
    int32_t nHeld = 0;
    for (const auto& [lOnlyID, stack] : role.dicBag)
        if (stack.nItemID == req.m_nItemID) {
            lstStack.push_back(lOnlyID);
            nHeld += stack.nCount;
        }
    const auto next =
        unit == role.dicUnit.end() ? role.dicLevelExp.end() : role.dicLevelExp.find(unit->second.nLevel + 1);
    if (unit == role.dicUnit.end()) {
        ack.m_nResult = 2;  // no such unit
    } else if (item == role.dicAddExp.end() || nHeld < 1) {
        ack.m_nResult = 1;  // no such item held
    } else if (next == role.dicLevelExp.end()) {
        ack.m_nResult = 8;  // at the top of the level table
    } else if (unit->second.nLevel >= role.nMainLevel && unit->second.lExp >= next->second) {
        ack.m_nResult = 9;  // at the main unit's level, its bar full
    } else {
        const int32_t nUsed = req.m_bUseAll ? nHeld : 1;
        int32_t nLeft = nUsed;
        for (const int64_t lOnlyID : lstStack) {
            const int32_t nTaken = std::min(nLeft, role.dicBag[lOnlyID].nCount);
            out.push_back(Take(role, lOnlyID, nTaken));
            nLeft -= nTaken;
            if (nLeft == 0) break;
        }
        GrownRole::Unit& raised = unit->second;
        const int64_t lGain = static_cast<int64_t>(item->second) * nUsed;
        raised.lExp += lGain;
        for (auto need = role.dicLevelExp.find(raised.nLevel + 1);
             need != role.dicLevelExp.end() && raised.nLevel < role.nMainLevel && raised.lExp >= need->second;
             need = role.dicLevelExp.find(raised.nLevel + 1)) {
            raised.lExp -= need->second;
            ++raised.nLevel;
        }
        if (const auto need = role.dicLevelExp.find(raised.nLevel + 1);
            raised.nLevel >= role.nMainLevel && need != role.dicLevelExp.end())
            raised.lExp = std::min(raised.lExp, need->second);
        ack.m_nGetExp = lGain;
        ack.m_bShowTips = true;
    }
    if (unit != role.dicUnit.end()) {
        ack.m_nLevel = unit->second.nLevel;
        ack.m_nExp = unit->second.lExp;
    }
    out.push_back(Frame(ack));
    return out;
}

// The six fate slots of a unit.
constexpr int32_t kFateSlots = 6;

// Wearing a fate of the bag in a slot of a unit (349), one of a kind per
// unit: it leaves the bag for the slot, and the fate the slot held, if any,
// goes back to the bag: a swap (1572).
std::vector<std::vector<uint8_t>> WearFate(GrownRole& role, const Msg_C_S_ReqEquipFate& req) {
    Msg_S_C_Ack_EquipFate ack;
    ack.lHeroOnlyID = req.lHeroOnlyID;
    ack.nIndex = req.nIndex;
    ack.lFateOnlyID = req.lFateOnlyID;
    const auto fate = role.dicFateBag.find(req.lFateOnlyID);
    // The slot's own fate does not count: wearing in its place swaps it.
    const bool bSameKind = fate != role.dicFateBag.end() &&
                           std::any_of(role.dicWornFate.begin(), role.dicWornFate.end(), [&](const auto& worn) {
                               return worn.first.first == req.lHeroOnlyID && worn.first.second != req.nIndex &&
                                      role.dicWorn[worn.second].nKind == fate->second.nKind;
                           });
    if (!role.dicUnit.contains(req.lHeroOnlyID) || req.nIndex < 0 || req.nIndex >= kFateSlots) {
        ack.nResult = 7;  // no such unit or slot
    } else if (fate == role.dicFateBag.end()) {
        ack.nResult = 6;  // no such fate in the bag
    } else if (bSameKind) {
        ack.nResult = 3;  // the unit wears one of that kind in another slot
    } else {
        if (const auto held = role.dicWornFate.find({req.lHeroOnlyID, req.nIndex}); held != role.dicWornFate.end()) {
            role.dicFateBag[held->second] = role.dicWorn[held->second];
            role.dicWorn.erase(held->second);
        }
        role.dicWornFate[{req.lHeroOnlyID, req.nIndex}] = req.lFateOnlyID;
        role.dicWorn[req.lFateOnlyID] = fate->second;
        role.dicFateBag.erase(fate);
    }
    return {Frame(ack)};
}

// Taking a worn fate off into the bag (350; 1573).
std::vector<std::vector<uint8_t>> RemoveFate(GrownRole& role, const Msg_C_S_ReqRemoveFate& req) {
    Msg_S_C_Ack_RemoveFate ack;
    ack.m_lHeroOnlyID = req.lHeroOnlyID;
    ack.m_nIndex = req.nIndex;
    const auto slot = role.dicWornFate.find({req.lHeroOnlyID, req.nIndex});
    if (slot == role.dicWornFate.end()) {
        ack.m_nResult = 5;  // nothing worn there
    } else {
        role.dicFateBag[slot->second] = role.dicWorn[slot->second];
        role.dicWorn.erase(slot->second);
        role.dicWornFate.erase(slot);
    }
    return {Frame(ack)};
}

// What feeding a fate gives: its id's experience, and above its first level
// or with experience of its own, what it gathered, scaled.
int32_t FedExp(const GrownRole& role, const GrownRole::Fate& fed) {
    const auto base = role.dicFateExp.find(fed.nFateID);
    const int32_t nBase = base == role.dicFateExp.end() ? 0 : std::max(base->second, 0);
    if (fed.nLevel <= 1 && fed.nExp < 1) return nBase;
    int64_t lGathered = fed.nExp;
    for (int32_t nLevel = 1; nLevel < fed.nLevel && nLevel <= role.nFateMaxLevel; ++nLevel) {
        const auto need = role.dicFateLevelExp.find(nLevel);
        if (need != role.dicFateLevelExp.end()) lGathered += std::max(need->second, 0);
    }
    return nBase + static_cast<int32_t>(std::lround(static_cast<double>(lGathered) * role.fFateExpScale));
}

// Feeding bag fates to a worn one (351): the fed ones leave the bag, the worn
// one gathers their experience and climbs the levels it fills (1574).
std::vector<std::vector<uint8_t>> FeedFate(GrownRole& role, const Msg_C_S_ReqHeroFateLevelUp& req) {
    Msg_S_C_Ack_HeroFateLevelUp ack;
    ack.m_lHeroOnlyID = req.lHeroOnlyID;
    ack.m_nIndex = req.nIndex;
    const auto slot = role.dicWornFate.find({req.lHeroOnlyID, req.nIndex});
    std::vector<int64_t> lstFed;
    for (const int64_t lOnlyID : req.lstDelFate)
        if (role.dicFateBag.contains(lOnlyID) && std::find(lstFed.begin(), lstFed.end(), lOnlyID) == lstFed.end())
            lstFed.push_back(lOnlyID);
    if (slot == role.dicWornFate.end()) {
        ack.m_nResult = 5;  // nothing worn there
    } else if (lstFed.empty() || lstFed.size() != req.lstDelFate.size()) {
        ack.m_nResult = 1;  // the fed fates are not in the bag
    } else if (role.dicWorn[slot->second].nLevel >= role.nFateMaxLevel) {
        ack.m_nResult = 38;  // at the top level
    } else {
        GrownRole::Fate& worn = role.dicWorn[slot->second];
        for (const int64_t lOnlyID : lstFed) {
            worn.nExp += FedExp(role, role.dicFateBag[lOnlyID]);
            role.dicFateBag.erase(lOnlyID);
        }
        for (auto need = role.dicFateLevelExp.find(worn.nLevel);
             worn.nLevel < role.nFateMaxLevel && need != role.dicFateLevelExp.end() && worn.nExp >= need->second;
             need = role.dicFateLevelExp.find(worn.nLevel)) {
            worn.nExp -= need->second;
            ++worn.nLevel;
        }
        ack.sFateData = S_Fate{};
        ack.sFateData->nOnlyID = slot->second;
        ack.sFateData->nFateID = worn.nFateID;
        ack.sFateData->nLevel = worn.nLevel;
        ack.sFateData->nExp = worn.nExp;
        ack.m_lstDelFate = lstFed;
    }
    return {Frame(ack)};
}

// Raising a unit's state (328): its state row's money, and for each unit the
// row asks for, a unit of the roster of that quality and state, given up
// (1520).
std::vector<std::vector<uint8_t>> RaiseState(GrownRole& role, const Msg_C_S_ReqLvUpState& req) {
    std::vector<std::vector<uint8_t>> out;
    Msg_S_C_Ack_LvUpState ack;
    ack.lOnlyID = req.lOnlyID;
    const auto unit = role.dicUnit.find(req.lOnlyID);
    const auto row = unit == role.dicUnit.end() ? role.dicState.end() : role.dicState.find(unit->second.nState);
    bool bGiven = row != role.dicState.end() && req.lstMaterialOnlyID.size() >= row->second.lstMaterial.size();
    for (std::size_t i = 0; bGiven && i < row->second.lstMaterial.size(); ++i) {
        const auto given = role.dicUnit.find(req.lstMaterialOnlyID[i]);
        bGiven = given != role.dicUnit.end() && given != unit && !given->second.bMain &&
                 std::make_pair(given->second.nQuality, given->second.nState) == row->second.lstMaterial[i] &&
                 std::count(req.lstMaterialOnlyID.begin(), req.lstMaterialOnlyID.end(), given->first) == 1;
    }
    if (unit == role.dicUnit.end() || row == role.dicState.end()) {
        ack.nResult = 3;  // no such unit
    } else if (unit->second.nState >= role.nMaxState) {
        ack.nResult = 33;  // at the top state
    } else if (!bGiven) {
        ack.nResult = 3;  // the units given are not the ones asked for
    } else if (role.lMoney < row->second.nNeedMoney) {
        ack.nResult = 14;  // too little money
    } else {
        for (std::size_t i = 0; i < row->second.lstMaterial.size(); ++i) role.dicUnit.erase(req.lstMaterialOnlyID[i]);
        if (row->second.nNeedMoney > 0) {
            role.lMoney -= row->second.nNeedMoney;
            out.push_back(loopback::MoneyFrame(EMatType_Enum::eMatT_Money, -row->second.nNeedMoney, role.lMoney));
        }
        ack.nStateLv = ++unit->second.nState;
    }
    out.push_back(Frame(ack));
    return out;
}

}  // namespace

bool LoopbackWorldScript::FillGrownMap(Msg_S_C_AckMapElement& elements) {
    if (!m_pGrown) return false;
    const auto filling = m_pGrown->dicFilling.find(elements.nMapID);
    if (filling == m_pGrown->dicFilling.end()) return false;
    // The server's stored layout of the map: points without a place yet,
    // which the client places and saves back (45).
    elements.bRecover = true;
    elements.vecElement.emplace();
    for (const GrownRole::Filled& filled : filling->second) {
        S_SceneItemPoint point;
        point.m_iTileIndex = filled.nTileIndex;
        point.m_itype = eMatchType_Material;
        point.m_iID = filled.nItemID;
        point.m_nCnt = filled.nCount;
        elements.vecElement->push_back(point);
    }
    elements.nElementMaxCount = static_cast<int32_t>(filling->second.size());
    m_pGrown->dicFilling.erase(filling);
    return true;
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerGrown(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    if (frame.code == 48) {
        // A counter the client asks to set (the guide's progress among
        // them): the server sets it and tells the client so.
        what = "set counter";
        if (const auto req = ReadRequest<Msg_C_S_SetQuest>(frame, what)) {
            Msg_S_C_AckQuest counter;
            counter.stType = req->stType;
            counter.nTaskID = req->nTaskID;
            counter.lValue = req->lValue;
            out.push_back(Frame(counter));
        }
        return out;
    }
    if (!m_pGrown) return out;
    switch (frame.code) {
        case 21: {
            what = "star up";
            if (const auto req = ReadRequest<Msg_C_S_ReqHeroUpgrade>(frame, what)) out = UpgradeStar(*m_pGrown, *req);
            break;
        }
        case 24: {
            what = "charge acupoint";
            if (const auto req = ReadRequest<Msg_C_S_ReqTrySetCurXueWei>(frame, what))
                out = ChargeAcupoint(*m_pGrown, *req);
            break;
        }
        case 99: {
            what = "make equipment";
            if (const auto req = ReadRequest<Msg_C_S_ReqMakeEquip>(frame, what)) out = MakeEquip(*m_pGrown, *req);
            break;
        }
        case 15: {
            what = "cultivate";
            if (const auto req = ReadRequest<Msg_C_S_ReqOpeHeroWuXing>(frame, what))
                out = CultivateUnit(*m_pGrown, *req);
            break;
        }
        case 20: {
            what = "quick level-up";
            if (const auto req = ReadRequest<Msg_C_S_ReqHeroQuickLvUp>(frame, what))
                out = QuickLevelUp(*m_pGrown, *req);
            break;
        }
        case 224: {
            what = "resolve equipment";
            if (const auto req = ReadRequest<Msg_C_S_ReqrResolveEquip>(frame, what))
                out = ResolveEquip(*m_pGrown, *req);
            break;
        }
        case 325: {
            what = "quick sell";
            if (const auto req = ReadRequest<Msg_C_S_ReqQuickSellItem>(frame, what)) out = QuickSell(*m_pGrown, *req);
            break;
        }
        case 222: {
            // The cauldron's pages: skill items (1) and tricks (3).
            constexpr int32_t kSkillPage = 1;
            what = "raise quality";
            if (const auto req = ReadRequest<Msg_C_S_ReqSkillQualityLvUp>(frame, what))
                out = req->nReqType == kSkillPage ? RaiseSkillQuality(*m_pGrown, *req)
                                                  : RaiseTrickQuality(*m_pGrown, *req);
            break;
        }
        case 349: {
            what = "wear fate";
            if (const auto req = ReadRequest<Msg_C_S_ReqEquipFate>(frame, what)) out = WearFate(*m_pGrown, *req);
            break;
        }
        case 350: {
            what = "remove fate";
            if (const auto req = ReadRequest<Msg_C_S_ReqRemoveFate>(frame, what)) out = RemoveFate(*m_pGrown, *req);
            break;
        }
        case 351: {
            what = "feed fate";
            if (const auto req = ReadRequest<Msg_C_S_ReqHeroFateLevelUp>(frame, what)) out = FeedFate(*m_pGrown, *req);
            break;
        }
        case 328: {
            what = "raise state";
            if (const auto req = ReadRequest<Msg_C_S_ReqLvUpState>(frame, what)) out = RaiseState(*m_pGrown, *req);
            break;
        }
        case 331: {
            what = "level up trick";
            if (const auto req = ReadRequest<Msg_C_S_ReqLevelUpSkillTrick>(frame, what))
                out = LevelUpTrick(*m_pGrown, *req);
            break;
        }
        case 329: {
            what = "equip trick";
            if (const auto req = ReadRequest<Msg_C_S_ReqEquipSkillTrick>(frame, what))
                out = EquipTrick(*m_pGrown, *req);
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace tolvane::test
