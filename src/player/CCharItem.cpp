/*
 * Holds the state of an item: its plain fields, its base, random and special property lists and
 * its holes, all owned by the item. It resets, copies and queries that state and builds the
 * display texts for it. The text functions walk the lists, take names from the string table
 * through ProName and write optional titles, colours and line breaks. For base properties
 * NextBaseValue can swap the stored value for a previewed one from the equipment tables. Tables
 * are reached through Instance and tested for null, so a missing table leaves a default or a
 * stored value in place.
 */
#include "player/CCharItem.h"

#include <algorithm>
#include <cmath>

#include "character/LogicCommon.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "tables/CEquipTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStringTable.h"
#include "tables/CSuitEquipTable.h"

namespace tolvane {

namespace {

// An ID that means "no item". Clear writes it, and IsNull accepts it as well as IDs below 1.
constexpr int32_t kNoItem = 65535;

// Section titles of the property texts.
constexpr int32_t kTitleBasePro = 170;
constexpr int32_t kTitleRandPro = 171;
constexpr int32_t kTitleGemPro = 407;
constexpr int32_t kTitleSpePro = 1333;

// The markup colours of the texts.
constexpr const char* kTitleColour = "[6B4C30]";
// GetItemProInfo wraps name and value together in this one colour; the base, random, special and
// equipment texts colour them apart with the two below.
constexpr const char* kProInfoValueColour = "[323325]";
constexpr const char* kNameColour = "[567474]";
constexpr const char* kValueColour = "[38382E]";
// Ends a colour span, so each opened colour needs exactly one of these.
constexpr const char* kEndColour = "[-]";

const std::string kIndentedBreak = "\n          ";      // ten spaces
const std::string kShortIndentedBreak = "\n         ";  // nine spaces

const std::string& StringOf(int32_t nID) {
    // Returned when there is no string table. Being static, it can be handed out by reference like
    // the table's own strings.
    static const std::string kNone;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : kNone;
}

// The name of an attribute type.
const std::string& ProName(int32_t nType) { return StringOf(nType + 14); }

// A value as shown: whole, or for a percentage attribute in percent with the
// decimals it needs.
std::string ShownValue(int32_t nType, int32_t nValue, bool& bPercent) {
    // Set on every call, so the caller can rely on it to decide whether to add the percent sign.
    // Percentage values are held in tenths: 125 is shown as 12.5.
    bPercent = LogicCommon::IsAttrPer(nType);
    return bPercent ? FloatToString(static_cast<float>(nValue) / 10.0f) : IntToString(nValue);
}

// Makes an independent property with the same type, value and maximum, so two items never share
// one.
std::unique_ptr<CItemProperty> CopyOf(const CItemProperty& source) {
    auto copy = std::make_unique<CItemProperty>();
    copy->SetPro(&source);
    return copy;
}

}  // namespace

// ---- CItemProperty ----------------------------------------------------------

void CItemProperty::SetPro(const CItemProperty* other) {
    // A null source leaves the property as it is.
    if (!other) return;
    SetPro(other->GetProType(), other->GetProValue(), other->GetProValueMax());
}

void CItemProperty::SetPro(int32_t nProType, int32_t nValue, int32_t nValueMax) {
    SetProType(nProType);
    SetProValue(nValue);
    SetProValueMax(nValueMax);
}

void CItemProperty::Clear() {
    // Resets type and value; the maximum is not touched here.
    SetProType(0);
    SetProValue(0);
}

void CItemProperty::Write(StreamWrapper& sw) const {
    // Type first, then value: the readers below take them in the same order. The maximum is not
    // part of the stream.
    strProType.Write2(sw);
    strProValue.Write2(sw);
}

// The three readers differ in how the two fields are stored: this one is the counterpart of Write,
// the next uses the fields' Read1, and the last reads both as SAttrData_Item. A failed type read
// stops before the value.
bool CItemProperty::Read3(StreamWrapper& sw) { return strProType.Read2(sw) && strProValue.Read2(sw); }

bool CItemProperty::Read2(StreamWrapper& sw) { return strProType.Read1(sw) && strProValue.Read1(sw); }

bool CItemProperty::Read1(StreamWrapper& sw) {
    // Both are read into temporaries first, so a failure part-way leaves the property unchanged.
    SAttrData_Item type;
    SAttrData_Item value;
    if (!type.Read(sw) || !value.Read(sw)) return false;
    strProType.SetData(type.GetData());
    strProValue.SetData(value.GetData());
    return true;
}

// ---- CCharItem: whole instance ----------------------------------------------

namespace {
const std::string& CharItemTypeName() {
    // Init comes before Name. Wrapping the pair in a function lets the default constructor use it
    // as an argument while delegating.
    strDBType::Init();
    return strDBType::Name(eDB_CharItem);
}
}  // namespace

CCharItem::CCharItem() : CCharItem(CharItemTypeName(), eDB_CharItem, nullptr) {}

CCharItem::CCharItem(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {
    // A new item starts with ID 0 and level 0, whereas Clear gives 65535 and level 1; both IDs
    // count as no item.
    for (SAttrData* holder : {&strItemID, &strItemCount, &strQuality, &strQiangHuaLevel, &strSuitID, &strPrice,
                              &strIsMoney, &strDegree, &strItemLevel})
        holder->SetData(0);
    m_uVersion = kCurVersion;
}

void CCharItem::Clear() {
    SetItemID(kNoItem);
    SetItemCount(0);
    SetQuality(0);
    SetQiangHuaLevel(0);
    SetSuitID(0);
    SetPrice(0);
    SetIsMoney(false);
    SetDegree(0);
    SetLevel(1);
    strOnlyInt = 0;
    // Clearing the lists destroys the properties, so pointers obtained earlier from
    // GetRandProByType end here.
    lstBasePro.clear();
    lstRandPro.clear();
    lstSpePro.clear();
    lstHole.clear();
    strIsTempItem = false;
    bLock = false;
}

bool CCharItem::IsNull() const {
    const int32_t id = GetItemID();
    return id == kNoItem || id < 1;
}

void CCharItem::InitData(const CCharItem* other) {
    // A null source leaves the item unchanged.
    if (!other) return;
    strItemID.SetData(other->strItemID);
    strItemCount.SetData(other->strItemCount);
    strQuality.SetData(other->strQuality);
    strQiangHuaLevel.SetData(other->strQiangHuaLevel);
    strSuitID.SetData(other->strSuitID);
    strPrice.SetData(other->strPrice);
    strIsMoney.SetData(other->strIsMoney);
    strDegree.SetData(other->strDegree);
    strItemLevel.SetData(other->strItemLevel);
    strOnlyInt = other->strOnlyInt;
    // A list is replaced only when the source has entries in it. With an empty source list the
    // item keeps its own entries, so callers that want an exact copy start from a cleared item.
    // The other lists below follow the same rule.
    if (!other->lstBasePro.empty()) {
        lstBasePro.clear();
        // Each property is copied into a new object, so later changes to either item do not reach
        // the other.
        for (const auto& pro : other->lstBasePro) lstBasePro.push_back(CopyOf(*pro));
    }
    if (!other->lstRandPro.empty()) {
        lstRandPro.clear();
        for (const auto& pro : other->lstRandPro) lstRandPro.push_back(CopyOf(*pro));
    }
    if (!other->lstHole.empty()) {
        lstHole.clear();
        for (const auto& hole : other->lstHole) lstHole.push_back(std::make_unique<SAttrData>(*hole));
    }
    strIsTempItem = other->strIsTempItem;
    bLock = other->bLock;
    if (!other->lstSpePro.empty()) {
        lstSpePro.clear();
        for (const auto& pro : other->lstSpePro) lstSpePro.push_back(CopyOf(*pro));
    }
}

bool CCharItem::IsMakeEquip() const {
    // One base property with a maximum above zero is enough; an item without base properties is
    // not one. NextBaseValue uses this to choose between scaling the item's own maximum and
    // reading the equipment table.
    return std::any_of(lstBasePro.begin(), lstBasePro.end(), [](const auto& pro) { return pro->GetProValueMax() > 0; });
}

int32_t CCharItem::GetItemBaseProValue(const CItemProperty* pro, int32_t nQiangHuaLv) {
    if (!pro) return 0;
    // Stays at 1 when there is no table or no row for this level, which gives the plain maximum.
    float scale = 1.0f;
    if (const CIntensifyTable* table = CIntensifyTable::Instance())
        if (const CIntensifyPair* row = table->GetIntensifyPair(nQiangHuaLv))
            scale = row->GetIntensifyScale(pro->GetProType());
    // Written as a negated comparison so that a NaN also ends up as 1. A scale can therefore raise
    // the value but not lower it.
    if (!(scale > 1.0f)) scale = 1.0f;
    // The ceiling is taken on the single-precision product: 7 x 1.5 is 11.
    const float value = static_cast<float>(pro->GetProValueMax()) * scale;
    // Rounding the product to float before the ceiling changes results: 100 x 1.1 gives exactly
    // 110 in single precision, while the same factors multiplied in double lie just above 110 and
    // would give 111.
    return SaturatingFloatToInt32(static_cast<double>(std::ceil(value)));
}

// ---- property lists ---------------------------------------------------------

void CCharItem::AddBasePro(std::unique_ptr<CItemProperty> pro) {
    // Takes ownership and drops a null, as the three functions after it do. The loops over the
    // lists depend on this, since they dereference entries without a test.
    if (pro) lstBasePro.push_back(std::move(pro));
}
void CCharItem::AddRandPro(std::unique_ptr<CItemProperty> pro) {
    if (pro) lstRandPro.push_back(std::move(pro));
}
void CCharItem::AddSpePro(std::unique_ptr<CItemProperty> pro) {
    if (pro) lstSpePro.push_back(std::move(pro));
}
void CCharItem::AddHole(std::unique_ptr<SAttrData> hole) {
    if (hole) lstHole.push_back(std::move(hole));
}

CItemProperty* CCharItem::GetRandProByType(int32_t nProType, int32_t nIndex) const {
    // Counts only entries of the wanted type, so nIndex is a position among those and not in the
    // list. With types 3, 5, 3 the call (3, 1) finds the third entry. An index that is negative or
    // too high gives null; the item keeps ownership of what is returned.
    int32_t seen = 0;
    for (const auto& pro : lstRandPro) {
        if (pro->GetProType() != nProType) continue;
        if (seen++ == nIndex) return pro.get();
    }
    return nullptr;
}

int32_t CCharItem::GetRandProCnt(int32_t nProType) const {
    // The valid indexes for GetRandProByType with this type run from 0 to one below this count.
    return static_cast<int32_t>(std::count_if(lstRandPro.begin(), lstRandPro.end(),
                                              [&](const auto& pro) { return pro->GetProType() == nProType; }));
}

// ---- holes and gems ---------------------------------------------------------

std::vector<int32_t> CCharItem::GetHoleList() const {
    // A hole holds a gem's ID, or 0 when it is empty. Negative entries are left out here, so
    // positions in the result can differ from the indexes that GetHoleIDByIndex and SetHoleGem
    // use.
    std::vector<int32_t> holes;
    for (const auto& hole : lstHole)
        if (hole->GetData() >= 0) holes.push_back(static_cast<int32_t>(hole->GetData()));
    return holes;
}

std::vector<int32_t> CCharItem::GetHoleGemList() const {
    // Leaves out the empty holes too: entries of 0, 12 and -1 give only 12 here, but 0 and 12 from
    // GetHoleList.
    std::vector<int32_t> gems;
    for (const auto& hole : lstHole)
        if (hole->GetData() > 0) gems.push_back(static_cast<int32_t>(hole->GetData()));
    return gems;
}

bool CCharItem::HaveHoleGem() const {
    return std::any_of(lstHole.begin(), lstHole.end(), [](const auto& hole) { return hole->GetData() > 0; });
}

int32_t CCharItem::GetHoleIDByIndex(int32_t nIndex) const {
    // Answers -1 outside the list, which differs from the 0 of an existing empty hole.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(lstHole.size())) return -1;
    return static_cast<int32_t>(lstHole[static_cast<size_t>(nIndex)]->GetData());
}

void CCharItem::SetHoleGem(int32_t nIndex, int32_t nGemID) {
    // Changes existing holes only; an index outside the list is ignored and adds none.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(lstHole.size())) return;
    lstHole[static_cast<size_t>(nIndex)]->SetData(nGemID);
}

void CCharItem::RemoveAllGem() {
    // Empties the holes but keeps them, so their number and order stay the same.
    for (auto& hole : lstHole) hole->SetData(0);
}

int32_t CCharItem::GetHoleGemPrice() const {
    const CItemTable* table = CItemTable::Instance();
    int32_t price = 0;
    // Without an item table the price is 0.
    if (!table) return price;
    for (const int32_t gem : GetHoleGemList()) {
        const CItemPair* row = table->GetItemPair(gem);
        // Gems without a row and rows with a negative price add nothing. The sum goes through
        // WrapAdd because overflow of a plain signed addition is undefined in C++.
        if (row && row->m_nUseGold >= 0) price = WrapAdd(price, row->m_nUseGold);
    }
    return price;
}

// ---- property texts ---------------------------------------------------------

int32_t CCharItem::NextBaseValue(int32_t i, int32_t nValue, bool bShowNextIntensify, bool bShowNextSuit,
                                 bool bShowNextUpgrade, bool bCraftedOwnValue) const {
    // The previews below run in a fixed order and each overwrites the one before, so the last one
    // that finds a row decides. Where no row is found, nValue stays as it was.
    const bool suit = GetSuitID() >= 1;
    const CSuitEquipTable* suits = CSuitEquipTable::Instance();
    if (bShowNextIntensify) {
        // A suit item looks only in the suit table: if its row is missing, the value is kept and
        // the equipment table is not asked.
        if (suit) {
            if (const CSuitEquipPair* row = suits ? suits->GetSuitEquipPairByLevel(GetItemID(), GetLevel()) : nullptr)
                nValue = row->GetBaseValue(i, GetQuality(), GetQiangHuaLevel() + 1);
        } else if (bCraftedOwnValue && IsMakeEquip()) {
            // Scales the item's own maximum for the next level. GetItemProInfo allows this branch,
            // while GetItemBaseProInfo passes false and reads the equipment table for the same
            // item.
            nValue = GetItemBaseProValue(GetBaseProByIndex(i), GetQiangHuaLevel() + 1);
        } else if (const CEquipTable* equips = CEquipTable::Instance()) {
            if (const CEquipPair* row = equips->GetEquipPair(GetItemID()))
                nValue = row->GetBaseValue(i, GetQuality(), GetQiangHuaLevel() + 1);
        }
    }
    // Takes the row of the next suit level but keeps the present quality and strengthening level.
    if (bShowNextSuit && suit && suits) {
        // Required by the call; the returned pointer alone decides whether the value changes.
        bool bHave = false;
        if (const CSuitEquipPair* row = suits->GetNextSuitEquipPairByLevel(GetItemID(), GetLevel(), bHave))
            nValue = row->GetBaseValue(i, GetQuality(), GetQiangHuaLevel());
    }
    if (bShowNextUpgrade && suit && suits) {
        // Uses the row of the present level with a quality one higher. If the strengthening
        // preview is also on, its result is replaced by this one, which is computed at the present
        // strengthening level.
        if (const CSuitEquipPair* row = suits->GetSuitEquipPairByLevel(GetItemID(), GetLevel()))
            nValue = row->GetBaseValue(i, GetQuality() + 1, GetQiangHuaLevel());
    }
    return nValue;
}

std::string CCharItem::GetItemProInfo(bool bShowBase, bool bShowRand, bool bShowTitle, bool bOneLine,
                                      bool bShowNextIntensify, bool bAddColor, bool bShowGem, bool bShowSuit,
                                      bool bShowSuitAttr, const CHero* pHero, bool bShowNextSuit,
                                      bool bShowNextUpgrade) const {
    std::string text;
    // Writes a section title and one space, whether coloured or not.
    const auto title = [&](int32_t nTitle) {
        if (bAddColor) text += kTitleColour + StringOf(nTitle) + kEndColour + " ";
        else text += StringOf(nTitle) + " ";
    };
    // Writes the value as a whole number for all types, without the percent form that ShownValue
    // gives in the other texts.
    const auto line = [&](int32_t nType, int32_t nValue) {
        if (bAddColor) text += kProInfoValueColour + ProName(nType) + "+" + IntToString(nValue) + kEndColour;
        else text += ProName(nType) + "+" + IntToString(nValue);
    };

    if (bShowBase && !lstBasePro.empty()) {
        const int32_t count = GetBaseProCount();
        for (int32_t i = 0; i < count; ++i) {
            const CItemProperty& pro = *lstBasePro[static_cast<size_t>(i)];
            // The title belongs to the first line only, so that an empty list shows none.
            if (i == 0 && bShowTitle) title(kTitleBasePro);
            line(pro.GetProType(),
                 NextBaseValue(i, pro.GetProValue(), bShowNextIntensify, bShowNextSuit, bShowNextUpgrade, true));
            // Breaks go between entries and not after the last. With a title the break is indented
            // by nine spaces.
            if (i + 1 < count) text += bOneLine ? "  " : (bShowTitle ? kShortIndentedBreak : std::string("\n"));
        }
    }
    if (bShowRand && !lstRandPro.empty()) {
        // Depends on the flag and not on the list, so an item without base properties still gets
        // this line break.
        if (bShowBase) text += "\n";
        if (bShowTitle) {
            title(kTitleRandPro);
            if (!bOneLine) text += "\n";
        }
        const int32_t length = GetRandLength();
        int32_t written = 0;
        // Types 1 to 13 in ascending order; the rest are not shown here.
        for (int32_t nType = 1; nType <= 13; ++nType) {
            // One pass over the list for each type: entries of the same type keep their list
            // order, and values of zero or less are skipped.
            for (const auto& pro : lstRandPro) {
                if (pro->GetProType() != nType || pro->GetProValue() <= 0) continue;
                line(nType, pro->GetProValue());
                // In the one-line form an entry is followed by one space, and by a second one
                // while written is below length.
                if (bOneLine) text += " ";
                ++written;
                if (written < length) text += bOneLine ? " " : "\n";
            }
        }
    }
    if (bShowGem && !GetHoleList().empty()) {
        if (bShowBase || bShowRand) text += "\n";
        if (bShowTitle) title(kTitleGemPro);
    }
    // Suit IDs start at 1; lower ones mean the item belongs to no suit.
    if (bShowSuit && GetSuitID() >= 1)
        text +=
            ItemInfoTipsLogic::GetSuitString(GetSuitID(), bShowSuitAttr, pHero, bOneLine, bShowTitle, bAddColor, false);
    return text;
}

std::string CCharItem::GetSuitProInfo(bool bShowTitle, bool bOneLine, bool bShowSuitAttr, const CHero* pHero,
                                      bool bShowColor, bool bTuJian) const {
    // An item outside any suit gives an empty text. Otherwise this is the suit part of
    // GetItemProInfo on its own, with bTuJian passed through instead of fixed to false.
    if (GetSuitID() < 1) return {};
    return ItemInfoTipsLogic::GetSuitString(GetSuitID(), bShowSuitAttr, pHero, bOneLine, bShowTitle, bShowColor,
                                            bTuJian);
}

std::string CCharItem::GetItemBaseProInfo(bool bShowTitle, bool bOneLine, bool bFrontRow, bool bAddColor,
                                          bool bShowNextIntensify, bool bShowNextSuit, bool bShowNextUpgrade) const {
    if (lstBasePro.empty()) return {};
    std::string text;
    if (bShowTitle) {
        text += StringOf(kTitleBasePro) + "  ";
        // Entries start at the beginning of the line with bFrontRow and are indented by ten spaces
        // without it. The breaks between entries follow the same choice, so both places have to
        // change together.
        if (!bOneLine) text += bFrontRow ? std::string("\n") : kIndentedBreak;
    }
    const int32_t count = GetBaseProCount();
    for (int32_t i = 0; i < count; ++i) {
        const CItemProperty& pro = *lstBasePro[static_cast<size_t>(i)];
        // Replaced by a preview before formatting, so the percent form applies to previewed values
        // as well.
        const int32_t nValue =
            NextBaseValue(i, pro.GetProValue(), bShowNextIntensify, bShowNextSuit, bShowNextUpgrade, false);
        bool bPercent = false;
        const std::string shown = ShownValue(pro.GetProType(), nValue, bPercent);
        const char* percent = bPercent ? "%" : "";
        if (bAddColor)
            text += kNameColour + ProName(pro.GetProType()) + kEndColour + kValueColour + " +" + shown + percent +
                    kEndColour;
        else text += ProName(pro.GetProType()) + " +" + shown + percent;
        // Without a title the entries are not indented, whatever bFrontRow says.
        if (i + 1 < count)
            text += bOneLine ? std::string("  ") : ((bFrontRow || !bShowTitle) ? std::string("\n") : kIndentedBreak);
    }
    return text;
}

std::string CCharItem::GetItemRandProInfo(bool bShowTitle, bool bOneLine, bool bFrontRow, bool bAddColor) const {
    // Tested before the title is written, so an item without random properties gets no lone
    // heading.
    if (lstRandPro.empty()) return {};
    std::string text;
    if (bShowTitle) {
        text += StringOf(kTitleRandPro) + "  ";
        if (!bOneLine) text += bFrontRow ? std::string("\n") : kIndentedBreak;
    }
    const int32_t length = GetRandLength();
    int32_t written = 0;
    // Keeps the list order and shows all types, where GetItemProInfo sorts by type and stops at
    // 13.
    for (const auto& pro : lstRandPro) {
        if (pro->GetProValue() <= 0) continue;
        bool bPercent = false;
        const std::string shown = ShownValue(pro->GetProType(), pro->GetProValue(), bPercent);
        const char* percent = bPercent ? "%" : "";
        const std::string& name = ProName(pro->GetProType());
        // In the one-line form each entry carries its own two trailing spaces, the last one
        // included, so the break handling below is skipped.
        if (bOneLine) {
            if (bAddColor)
                text +=
                    kNameColour + name + kEndColour + " " + kValueColour + "+" + shown + percent + kEndColour + "  ";
            else text += name + "+" + shown + percent + "  ";
            ++written;
            continue;
        }
        // The coloured form has a space before the plus on every line. The plain form leaves it
        // out on the first line: "A+5", then "B +7".
        if (bAddColor) text += kNameColour + name + kEndColour + kValueColour + " +" + shown + percent + kEndColour;
        else text += name + (written == 0 ? "+" : " +") + shown + percent;
        ++written;
        // Compares after counting the present entry, so no break follows once length entries are
        // written.
        if (written < length) text += (bFrontRow || !bShowTitle) ? std::string("\n") : kIndentedBreak;
    }
    return text;
}

std::string CCharItem::GetItemSpeProInfo(bool bShowTitle, bool bOneLine, bool bFrontRow, bool bAddColor) const {
    if (lstSpePro.empty()) return {};
    std::string text;
    if (bShowTitle) {
        text += StringOf(kTitleSpePro) + "  ";
        if (!bOneLine) text += bFrontRow ? std::string("\n") : kIndentedBreak;
    }
    const CSpecialProTable* table = CSpecialProTable::Instance();
    const int32_t length = GetSpeProLength();
    int32_t counted = 0;
    bool bFirstLine = true;
    for (const auto& pro : lstSpePro) {
        if (pro->GetProValue() <= 0) continue;
        // Counted before the table lookup, so a property without a row still moves the count
        // towards length although it writes nothing.
        ++counted;
        const CSpecialProPair* row =
            table && pro->GetProType() > 0 ? table->GetSpecialProPair(pro->GetProType()) : nullptr;
        if (!row) continue;
        // Without a bound attribute or a positive value the row is shown by its description. An
        // empty description skips the entry together with its break.
        if (row->m_nBindFightLv2ID < 1 || row->m_nValue < 1) {
            const std::string desc = row->GetDesc();
            if (desc.empty()) continue;
            text += desc;
        } else {
            bool bPercent = false;
            // Type and number come from the table row; the property's own value only decided
            // whether the entry is shown at all.
            const std::string shown = ShownValue(row->m_nBindFightLv2ID, row->m_nValue, bPercent);
            const char* percent = bPercent ? "%" : "";
            const std::string& name = ProName(row->m_nBindFightLv2ID);
            if (bOneLine && bAddColor)
                text +=
                    kNameColour + name + kEndColour + " " + kValueColour + "+" + shown + percent + kEndColour + "  ";
            else if (bAddColor)
                text += kNameColour + name + kEndColour + kValueColour + " +" + shown + percent + kEndColour + "  ";
            else text += name + (bOneLine || bFirstLine ? "+" : " +") + shown + percent + "  ";
            // Cleared only after an attribute line, so description lines before it do not count as
            // the first.
            bFirstLine = false;
        }
        if (counted < length) {
            // A row with a bound buff ends its line even in the one-line form; other rows are set
            // apart by two spaces.
            if (bOneLine) text += row->m_nBindBuffID > 0 ? std::string("\n") : std::string("  ");
            else text += (bFrontRow || !bShowTitle) ? std::string("\n") : kIndentedBreak;
        }
    }
    return text;
}

std::string CCharItem::GetEquipmentProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    std::string text;
    const int32_t count = GetBaseProCount();
    // Shows the stored values as whole numbers, with neither previews nor the percent form. An
    // empty list never enters the loop and gives an empty text, title included.
    for (int32_t i = 0; i < count; ++i) {
        const CItemProperty& pro = *lstBasePro[static_cast<size_t>(i)];
        if (i == 0 && bShowTitle) text += StringOf(kTitleBasePro) + "  ";
        const std::string& name = ProName(pro.GetProType());
        const std::string value = IntToString(pro.GetProValue());
        if (bAddColor) text += kNameColour + name + kEndColour + kValueColour + " +" + value + kEndColour;
        else text += name + " +" + value;
        if (i + 1 < count) text += bOneLine ? std::string("  ") : (bShowTitle ? kIndentedBreak : std::string("\n"));
    }
    return text;
}

}  // namespace tolvane
