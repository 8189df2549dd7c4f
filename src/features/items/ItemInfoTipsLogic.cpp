/*
 * Builds the text of an equipment suit from the suit, item and string tables, either with colour
 * tags or plain. GetSuitString writes the bonus block first, then the suit's name line, then hands
 * each of the six piece ids to GetSuitPartString and joins what comes back. BonusText turns one
 * bonus entry into words, and the hero, when given, decides which bonuses and pieces take the
 * highlighted colour. The public methods are static and keep no state, so they need the table
 * singletons but no window.
 */
#include "features/items/ItemInfoTipsLogic.h"

#include <vector>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "tables/CSuitTable.h"

namespace tolvane {

namespace {

// Label markup: the suit title's colour and the plain piece and name colour.
constexpr const char* kTitleColour = "[6B4C30]";
constexpr const char* kPlainColour = "[323325]";

// String ids: the suit title, the gods' prefix, the trick and skill kind
// names (base plus kind), the attribute names (base plus attribute), the
// skill-kind and final damage bonuses, the activation line.
constexpr int32_t kSuitTitle = 79;
constexpr int32_t kGods = 128;
// Kinds run from 1 to 11, so these names occupy string ids 723 to 733.
constexpr int32_t kKindNameBase = 722;
// Attributes run from 1 to 35, so these names occupy string ids 15 to 49.
constexpr int32_t kAttrNameBase = 14;
constexpr int32_t kSuitSkillDam = 765;
constexpr int32_t kSuitFinalDam = 766;
constexpr int32_t kSuitActInfo = 800;

std::string StringOf(int32_t nID) {
    // Without the string table every label becomes empty text, and callers go on formatting with
    // it.
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : std::string();
}

// The bonus text of one entry; empty for a kind the suit texts do not show.
std::string BonusText(const CSuitActive& entry, const std::string& colour, bool bShowColor) {
    std::string text;
    // The entry's kind decides which fields count: 4 uses only the value, while 3 and 2 also need
    // m_nProType inside their range. Anything else yields empty text, which makes the caller leave
    // out the activation line too.
    if (entry.m_nAttrType == 4) {
        text = FormatComposite(StringOf(kSuitFinalDam), {entry.m_nProValue});
    } else if (entry.m_nAttrType == 3 && entry.m_nProType >= 1 && entry.m_nProType <= 11) {
        text =
            FormatComposite(StringOf(kSuitSkillDam), {StringOf(kKindNameBase + entry.m_nProType), entry.m_nProValue});
    } else if (entry.m_nAttrType == 2 && entry.m_nProType >= 1 && entry.m_nProType <= 35) {
        const std::string name = StringOf(kAttrNameBase + entry.m_nProType);
        // Decides whether the value is followed by a percent sign: a value of 10 reads +10% for a
        // percentage attribute and +10 otherwise.
        const bool per = LogicCommon::IsAttrPer(entry.m_nProType);
        if (bShowColor)
            return FormatComposite(per ? "{0}{1}+{2}%[-]" : "{0}{1}+{2}[-]", {colour, name, entry.m_nProValue});
        return FormatComposite(per ? "{0}+{1}%" : "{0}+{1}", {name, entry.m_nProValue});
    } else {
        return {};
    }
    return bShowColor ? FormatComposite("{0}{1}[-]", {colour, text}) : text;
}

}  // namespace

std::string ItemInfoTipsLogic::GetSuitString(int32_t nSuitID, bool bShowSuitAttr, const CHero* pHero, bool bOneLine,
                                             bool bShowTitle, bool bShowColor, bool bTuJian) {
    const CSuitTable* table = CSuitTable::Instance();
    const CSuitPair* row = nSuitID > 0 && table ? table->GetSuitPair(nSuitID) : nullptr;
    if (!row) return {};
    std::string text;
    if (bShowSuitAttr && !row->lstSuitProperty.empty()) {
        if (bShowTitle)
            text += bShowColor ? FormatComposite("\n{0}{1}[-] ", {kTitleColour, StringOf(kSuitTitle)})
                               : FormatComposite("\n{0} ", {StringOf(kSuitTitle)});
        const std::vector<bool> active = pHero ? pHero->GetSuitActiveList(nSuitID) : std::vector<bool>{};
        const CColor_Configure& colours = CColor_Configure::Instance();
        const std::size_t count = row->lstSuitProperty.size();
        for (std::size_t i = 0; i < count; ++i) {
            const CSuitActive& entry = row->lstSuitProperty[i];
            // The active list is empty without a hero and may be shorter than the property list,
            // so the bounds test comes first and a missing position reads as not met.
            const bool met = i < active.size() && active[i];
            const std::string colour = colours.getColorString(met ? CC_Meet_Color : CC_NotMeet_Color);
            const std::string bonus = BonusText(entry, colour, bShowColor);
            if (!bonus.empty()) {
                text += bonus;
                const std::string act =
                    FormatComposite(StringOf(kSuitActInfo), {entry.m_nCount, entry.m_nLevel, entry.m_nQuality});
                text += bShowColor ? FormatComposite("{0}{1}[-]", {colour, act}) : act;
            }
            // Separators stand only between entries, so three entries get two of them; the newline
            // after the loop closes the block.
            if (i + 1 < count) text += bOneLine ? "  " : (bTuJian ? "\n" : "\n         ");
        }
        text += "\n";
    }
    text += bShowColor ? FormatComposite("{0}--{1}--[-]\n", {kPlainColour, row->m_strName})
                       : FormatComposite("--{0}--\n", {row->m_strName});
    // The pieces keep the row's order, and an id without an item row adds nothing. Passing false
    // for bIsGods means a worn piece of any quality is highlighted here.
    for (int32_t part :
         {row->m_nEquipID1, row->m_nEquipID2, row->m_nEquipID3, row->m_nEquipID4, row->m_nEquipID5, row->m_nEquipID6})
        text += GetSuitPartString(part, pHero, false, bOneLine, bShowColor);
    return text;
}

std::string ItemInfoTipsLogic::GetSuitPartString(int32_t nPartID, const CHero* pHero, bool bIsGods, bool bOneLine,
                                                 bool bShowColor) {
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(nPartID) : nullptr;
    if (!row) return {};
    std::string colour = kPlainColour;
    if (pHero) {
        // Only the slot that matches the piece's own equipment type is looked at. IsNull is tested
        // before the id, because a slot can hold an empty record.
        const CCharItem* worn = pHero->GetEquip(CItemTable::GetEquipPartType(row->m_strEquipType));
        if (worn && !worn->IsNull() && worn->GetItemID() == nPartID && (!bIsGods || worn->GetQuality() >= 6))
            colour = CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2);
    }
    const std::string& name = row->GetItemName();
    // The gods' form puts the prefix before the name and asks for more than wearing the item: a
    // worn piece of quality 5 keeps the plain colour, one of quality 6 is highlighted.
    if (bIsGods) {
        const std::string gods = StringOf(kGods);
        if (bOneLine)
            return bShowColor ? FormatComposite("{0}{1}{2}[-]  ", {colour, gods, name})
                              : FormatComposite("{0}{1}  ", {gods, name});
        return bShowColor ? FormatComposite("{0}{1}{2}\n", {colour, gods, name})
                          : FormatComposite("{0}{1}\n", {gods, name});
    }
    if (bOneLine) return bShowColor ? FormatComposite("{0}{1}[-]  ", {colour, name}) : name;
    return bShowColor ? FormatComposite("{0}{1}\n", {colour, name}) : FormatComposite("{0}\n", {name});
}

}  // namespace tolvane
