/*
 * Fills a level gift from the server's offer or from another gift, and turns the offer's reward
 * text into pairs of item id and count. The text is parsed first and the diamond pack added
 * afterwards, so both end up in one dictionary and diamonds from either source share one entry.
 * With "2*50|7*3" and a pack of 100 diamonds, item 2 ends at 150 and item 7 at 3. The dictionary
 * is optional: filling, copying or adding diamonds creates it, and Clear empties it without
 * removing it.
 */
#include "character/CLevelGiftInfo.h"

#include <string_view>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "tables/CDiamondTable.h"

namespace tolvane {

namespace {
// Every piece between separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    // The pieces are views into text, so they are valid only while the caller's string lives. An
    // empty text gives one empty piece, not none.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is a piece too: "a|" gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}
}  // namespace

void CLevelGiftInfo::SetServerData(const S_LevelGiftInfo* data) {
    if (!data) return;
    m_nID = data->nID;
    m_strName = data->strName;
    m_nLevel = data->nlevel;
    m_strIcon = data->strIcon;
    m_nDiamondID = data->nDiamondID;
    m_strDesc = data->strDesc;
    // Starts from a fresh dictionary, so an offer without reward text leaves an empty one and not
    // the previous offer's pairs.
    m_dicRewardItem.emplace();
    if (!data->strRewardItem.empty()) {
        for (std::string_view part : SplitAt(data->strRewardItem, GlobleConfig::m_cSplitSymbol_Part)) {
            const std::vector<std::string_view> pieces = SplitAt(part, GlobleConfig::m_cSplitSymbol_VarLink);
            // A malformed part is logged and skipped, and the parts after it still count.
            if (pieces.size() != 2) {
                DebugCustom::LogError("CLevelGiftInfo.SetServerData: bad reward \"" + std::string(part) + "\"");
                continue;
            }
            int32_t nItemID = 0;
            int32_t nCount = 0;
            if (!TryParseInt32(pieces[0], nItemID) || !TryParseInt32(pieces[1], nCount)) {
                DebugCustom::LogError("CLevelGiftInfo.SetServerData: bad reward \"" + std::string(part) + "\"");
                continue;
            }
            // An item named twice gets both counts.
            int32_t* held = m_dicRewardItem->Find(nItemID);
            // Added as unsigned because signed overflow is undefined in C++; a sum past 2^31 - 1
            // wraps to a negative count.
            if (held) *held = static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nCount));
            else m_dicRewardItem->Set(nItemID, nCount);
        }
    }
    if (m_nDiamondID > 0) {
        // A missing table, an unknown pack or a pack without diamonds adds no entry.
        const CDiamondTable* table = CDiamondTable::Instance();
        const CDiamondPair* pack = table ? table->GetDiamondPair(m_nDiamondID) : nullptr;
        if (pack && pack->m_nGetDiamond > 0) AddDiamondInfo(pack->m_nGetDiamond);
    }
    m_nNeedTime = data->nNeedTime;
    m_nQuestID = data->nQuestID;
    m_nHeroID = data->nHeroID;
}

void CLevelGiftInfo::AddDiamondInfo(int32_t nAddValue) {
    if (!m_dicRewardItem) m_dicRewardItem.emplace();
    int32_t* held = m_dicRewardItem->Find(kDiamondItemID);
    if (held) *held = static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nAddValue));
    else m_dicRewardItem->Set(kDiamondItemID, nAddValue);
}

void CLevelGiftInfo::SetLocalData(const CLevelGiftInfo* other) {
    // A self-copy has to leave early, since the emplace below would destroy the very pairs the
    // loop is to copy.
    if (!other || other == this) return;
    m_nID = other->m_nID;
    m_strName = other->m_strName;
    m_nLevel = other->m_nLevel;
    m_strIcon = other->m_strIcon;
    m_nDiamondID = other->m_nDiamondID;
    m_strDesc = other->m_strDesc;
    m_nNeedTime = other->m_nNeedTime;
    m_nQuestID = other->m_nQuestID;
    m_nHeroID = other->m_nHeroID;
    // Copying fills the gift: its rewards exist afterwards, empty when the
    // other has none.
    m_dicRewardItem.emplace();
    if (other->m_dicRewardItem)
        for (const auto& [nItemID, nCount] : *other->m_dicRewardItem) m_dicRewardItem->Set(nItemID, nCount);
}

void CLevelGiftInfo::Clear() {
    m_nID = 0;
    m_nLevel = 0;
    m_nDiamondID = 0;
    m_nNeedTime = 0;
    m_nQuestID = 0;
    m_nHeroID = 0;
    m_strName.clear();
    m_strIcon.clear();
    m_strDesc.clear();
    if (m_dicRewardItem) m_dicRewardItem->Clear();
}

}  // namespace tolvane
