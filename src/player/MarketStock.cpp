/*
 * Rolls a market's offers in two stages: choose item rows, then turn each row into a priced item
 * in the bag. Rows are normally drawn by the weights for the refresh count; if that list is
 * missing or has the wrong length, they come from the whole item table. Either stage can fall
 * short, so the bag may gain fewer than six offers.
 */
#include "player/MarketStock.h"

#include <numeric>
#include <vector>

#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "core/CRandom.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

constexpr int32_t kOffers = 6;
constexpr size_t kMarketKinds = eMT_Max;
// The fallback pick retries a missing row, but never without end.
constexpr int32_t kFallbackAttempts = kOffers * 16;

// An empty list stands for a missing table or row and sends the caller to the fallback.
std::vector<int32_t> Weights(const MarketRollInput& input) {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    const CRefreshConsumePair* row = table ? table->GetRefreshConsumePairEx(input.nRefreshCount) : nullptr;
    if (!row) return {};
    return input.bIsMoney ? row->m_lstMarketMoneyRate : row->m_lstMarketSliverRate;
}

std::vector<CItemPair*> DrawByWeights(const std::vector<int32_t>& weights, const MarketRollInput& input) {
    std::vector<CItemPair*> chosen;
    int64_t total = 0;
    for (const int32_t weight : weights) total += weight;
    // The sum is kept in 64 bits so that it can be tested before it is narrowed for the deck.
    if (total <= 0 || total > INT32_MAX) {
        // No deck can be dealt from these weights.
        DebugCustom::LogError("refreshconsume.csv shoprate error");
        return chosen;
    }
    CRandom deck(static_cast<int32_t>(total));
    for (int32_t draw = 0; draw < kOffers; ++draw) {
        // With weights 0, 30 and 70, a draw of 29 lands on kind 1 and a draw of 30 on kind 2. If
        // kind 1 has no row to offer, kind 2 is asked next; the search never turns back to earlier
        // kinds, so a draw can end without an offer.
        const int32_t r = deck.GetRandom();
        int64_t sum = 0;
        bool bReached = false;
        for (size_t kind = 0; kind < weights.size(); ++kind) {
            if (weights[kind] <= 0) continue;
            sum += weights[kind];
            // From the first kind that covers r on, the next kinds are asked
            // in turn until one offers a row.
            if (!bReached && sum <= r) continue;
            bReached = true;
            if (CItemPair* row = TableCommon::Instance().RandMarketItem(static_cast<eMarketType>(kind), input.bIsMoney,
                                                                        input.nMainHeroLevel)) {
                chosen.push_back(row);
                break;
            }
        }
    }
    return chosen;
}

std::vector<CItemPair*> DrawAnyRows() {
    std::vector<CItemPair*> chosen;
    CItemTable* items = CItemTable::Instance();
    // At most 96 attempts, 6 times 16, are made for six rows.
    for (int32_t attempt = 0; items && attempt < kFallbackAttempts && chosen.size() < kOffers; ++attempt) {
        if (items->GetCanRandList().empty()) break;
        if (CItemPair* row = items->RandItem()) chosen.push_back(row);
    }
    if (chosen.size() < kOffers)
        DebugCustom::LogError("market roll: the item table offered " +
                              IntToString(static_cast<int64_t>(chosen.size())) + " of " + IntToString(kOffers) +
                              " rows");
    return chosen;
}

void Offer(CPack& marketBag, const CItemPair& row, bool bIsMoney) {
    const auto item = LogicCommon::Instance().CreateItem(row.m_nID, row.m_nShopShowCount, 7, nullptr, false);
    if (!item) return;
    const bool bEquip = row.IsEquip();
    // Equipment brings its own currency. Other goods cost money if they have no diamond price, or
    // if they have a gold price and this is the money market. A row with diamond 20 and gold 300
    // therefore costs 300 money there and 20 in the silver market.
    bool bMoney = false;
    if (bEquip) bMoney = item->GetIsMoney();
    else if (row.m_nUseDiamond < 1) bMoney = true;
    else bMoney = bIsMoney && row.m_nUseGold > 0;
    // Read before the quality is bounded, because the silver price below needs the original value.
    // With a diamond price of 50, a piece made at quality 5 and lowered to 4 still costs 250.
    const int32_t nQuality = item->GetQuality();
    if (bEquip) {
        const CommonXML& common = CommonXML::Instance();
        const int32_t lowest = bIsMoney ? common.m_nMarketMoneyQuality : common.m_nMarketQuality;
        const int32_t highest = bIsMoney ? common.m_nMoneyQuality : common.m_nSliverQuality;
        int32_t bounded = nQuality;
        if (bounded < lowest) bounded = lowest;
        if (bounded > highest) bounded = highest;
        if (bounded != nQuality) LogicCommon::Instance().SetItemQuality(item.get(), bounded, false);
    }
    int32_t nPrice = 0;
    // Money-priced equipment asks the item for its price only now, after any change of quality.
    if (bMoney) nPrice = bEquip ? WrapMul(item->GetPrice(), 4) : row.m_nUseGold;
    // A piece priced in silver keeps the price of the quality it was made at.
    else nPrice = bEquip ? WrapMul(row.m_nUseDiamond, nQuality) : row.m_nUseDiamond;
    item->SetPrice(nPrice);
    item->SetIsMoney(bMoney);
    item->SetItemCount(static_cast<uint16_t>(row.m_nShopShowCount));
    marketBag.PushItem(item);
}

}  // namespace

// The clearing has to come first, since RandMarketPackItem only appends.
void ResetMarketPack(CPack& marketBag, const MarketRollInput& input) {
    marketBag.Clear();
    RandMarketPackItem(marketBag, input);
}

void RandMarketPackItem(CPack& marketBag, const MarketRollInput& input) {
    const std::vector<int32_t> weights = Weights(input);
    std::vector<CItemPair*> chosen;
    // The length must match because each index is used as a market kind.
    if (weights.size() == kMarketKinds) {
        chosen = DrawByWeights(weights, input);
    } else {
        DebugCustom::LogError("refreshconsume.csv shoprate error");
        chosen = DrawAnyRows();
    }
    for (const CItemPair* row : chosen) Offer(marketBag, *row, input.bIsMoney);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace tolvane
