// The item operations of the common logic: making item and fate instances,
// their quality, base properties, holes and price, coloured names, the gain
// and loss tips and the bag capacities.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "core/CRandom.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipQualityTable.h"
#include "tables/CEquipTable.h"
#include "tables/CFateTables.h"
#include "tables/CHeroTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "tables/CSuitEquipTable.h"
#include "tables/TableRows.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

constexpr int32_t kBaseBagCount = 300;
constexpr int32_t kHighestQuality = 7;

// Null both when the table is not there and when it has no such row, so callers need a single
// check.
const CEquipPair* EquipRow(int32_t nItemID) {
    const CEquipTable* table = CEquipTable::Instance();
    return table ? table->GetEquipPair(nItemID) : nullptr;
}

// The base properties of types 1 to 13 of an equipment or suit row.
template <class Row>
void AppendBasePro(CCharItem& item, const Row& row) {
    // Properties are added to those the item already has. A caller that wants to replace them must
    // clear them first.
    for (int32_t i = 0; i < row.GetBaseProCount(); ++i) {
        int32_t nType = 0;
        int32_t nValue = 0;
        row.GetBasePro(i, nType, nValue);
        if (nType < 1 || nType > 13) continue;
        auto pro = std::make_unique<CItemProperty>();
        // The value is looked up by the position in the row, not by the type, and depends on the
        // item's quality and QiangHua level. Both must be set before this runs.
        pro->SetPro(nType, row.GetBaseValue(i, item.GetQuality(), item.GetQiangHuaLevel()), 0);
        item.AddBasePro(std::move(pro));
    }
}

// The colour opener "[RRGGBB]" of a quality.
std::string QualityOpener(int32_t nQuality) {
    // Relies on the quality colours following each other in the enumeration: quality 3 takes the
    // third entry after CC_CHATCHN_HYPER_QUALITY_0.
    return CColor_Configure::Instance().getColorString(
        static_cast<ColorConfigure>(static_cast<int32_t>(CC_CHATCHN_HYPER_QUALITY_0) + nQuality));
}

const std::string& StringText(int32_t nID) {
    static const std::string empty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : empty;
}

const std::string& RoleName() {
    static const std::string empty;
    const CMainRole* role = GameMain::MainRole();
    return role ? role->Name() : empty;
}

// The hero of that only-id coloured by its quality, the main hero by the
// role's name; empty when the roster or the hero table does not know it.
std::string HeroPrefix(int64_t lHeroOnlyID) {
    if (lHeroOnlyID < 1) return {};
    const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
    if (!hero) return {};
    return LogicCommon::GetHeroColorName(hero->ID(), hero->GetQuality(), hero->IsMainHero());
}

// Widened to 64 bits before the sign is dropped, because the magnitude of the lowest int32 value,
// 2147483648, does not fit into 32 bits.
int64_t Magnitude(int32_t n) { return std::llabs(static_cast<int64_t>(n)); }

}  // namespace

// 18, 31 and 32 lie in the gaps and give false, so the tests cannot be merged into one range.
bool LogicCommon::IsAttrPer(int32_t nAttr) {
    return nAttr == 17 || (nAttr >= 19 && nAttr <= 30) || nAttr == 33 || nAttr == 34;
}

std::shared_ptr<CCharItem> LogicCommon::CreateItem(int32_t nItemID, int32_t nCount, int32_t nMaxQuality,
                                                   const std::vector<int32_t>* lstSpeMaterialIDs, bool bNpcShop) {
    (void)nMaxQuality;
    const CItemPair* row = ItemRow(nItemID);
    // An id the item table does not know gives null, so callers have to check the result.
    if (!row) return nullptr;
    auto item = std::make_shared<CCharItem>();
    item->SetItemID(static_cast<uint16_t>(nItemID));
    // Exclusive items do not stack: whatever count is asked for, one is made.
    item->SetItemCount(row->IsExclusive() ? 1 : static_cast<uint16_t>(nCount));
    // Suit id 0 makes SetBasePro read the plain equipment row and not the suit table.
    item->SetSuitID(0);
    item->nOnlyInt(UnManagedHelper::CreateOnlyID());
    item->SetQiangHuaLevel(0);
    // This roll is the starting quality. For equipment, the materials and then the shop may
    // replace it below.
    item->SetQuality(static_cast<uint16_t>(RandItemQuality(nItemID, kHighestQuality)));
    item->SetPrice(0);
    if (row->IsEquip()) {
        if (const CEquipPair* equip = EquipRow(nItemID)) {
            // Special weapons start at level 1, whatever level their row gives.
            item->SetLevel(equip->m_bIsSpeWeapon ? 1 : equip->m_nlevel);
            if (lstSpeMaterialIDs) {
                // Only ids above 0 count as materials: {12, 0, 7} counts as 2, and that number
                // goes into the row's own roll. A result below 1 keeps the quality rolled earlier.
                const auto count = std::count_if(lstSpeMaterialIDs->begin(), lstSpeMaterialIDs->end(),
                                                 [](int32_t id) { return id > 0; });
                const int32_t quality = equip->RandQuality(static_cast<int32_t>(count));
                if (quality >= 1) item->SetQuality(quality);
            }
            // Comes after both rolls, so the fixed quality of the shop has the last word.
            if (bNpcShop) item->SetQuality(equip->m_nQualityNpcShop);
        }
        // Must follow the level and quality settings, since the base properties and the price are
        // worked out from them. The item is new, so there is nothing to reset.
        SetBasePro(item.get(), false);
        UpdateItemPrice(item.get());
    }
    // Skill items do not pass through the equipment branch and its UpdateItemPrice, so their price
    // is set directly.
    if (row->IsSkill()) item->SetPrice(row->m_nUseGold);
    return item;
}

std::shared_ptr<CCharItem> LogicCommon::CreateItem(const CCharItem* pItem) {
    if (!pItem || !ItemRow(pItem->GetItemID())) return nullptr;
    auto item = std::make_shared<CCharItem>();
    // The new item gets its state from the source through InitData. No quality is rolled and no
    // new only-id is drawn here, unlike in the overload that takes an item id.
    item->InitData(pItem);
    return item;
}

int32_t LogicCommon::RandItemQuality(int32_t nItemID, int32_t nMaxQuality) {
    CRandom deck(100);
    const int32_t roll = deck.GetRandom();
    const CItemPair* row = ItemRow(nItemID);
    // An item without a row gets quality 1, or the maximum if that is lower.
    if (!row) return std::min(nMaxQuality, 1);
    return std::min(row->RandQuality(roll), nMaxQuality);
}

void LogicCommon::SetBasePro(CCharItem* pItem, bool bResetPro) {
    if (!pItem) return;
    const CEquipQualityTable* qualities = CEquipQualityTable::Instance();
    // Every lookup is done before the clearing below, so that a quality or item without a row
    // leaves the existing properties in place even when a reset was asked for.
    if (!qualities || !qualities->GetEquipQualityPair(pItem->GetQuality())) return;
    if (pItem->GetSuitID() < 1) {
        const CEquipPair* row = EquipRow(pItem->GetItemID());
        if (!row) return;
        // Without the reset the row's properties are added once more, so a second call on the same
        // item must pass true.
        if (bResetPro) pItem->ClearBasePro();
        AppendBasePro(*pItem, *row);
        return;
    }
    const CSuitEquipTable* suits = CSuitEquipTable::Instance();
    // Suit pieces have one row per item and level, so the item's level must be right before this
    // call.
    const CSuitEquipPair* row = suits ? suits->GetSuitEquipPairByLevel(pItem->GetItemID(), pItem->GetLevel()) : nullptr;
    if (!row || row->GetBaseProCount() < 1) return;
    if (bResetPro) pItem->ClearBasePro();
    AppendBasePro(*pItem, *row);
}

void LogicCommon::UpdateItemPrice(CCharItem* pItem) {
    if (!pItem) return;
    const CItemPair* row = ItemRow(pItem->GetItemID());
    if (!row) return;
    // Three cases: a skill costs its row's full gold, other items that are not equipment cost 0,
    // and equipment is calculated below.
    if (row->IsSkill()) {
        pItem->SetPrice(row->m_nUseGold);
        return;
    }
    if (!row->IsEquip()) {
        pItem->SetPrice(0);
        return;
    }
    const int32_t nQuality = pItem->GetQuality();
    const int32_t nLevel = pItem->GetQiangHuaLevel();
    const auto& intensify = CommonXML::Instance().m_sEquipIntensify;
    // Qualities from 6 upwards have a level limit of their own. At or above the limit the method
    // returns and the item keeps the price it had.
    const int32_t nMaxLevel = nQuality >= 6 ? intensify.nMaxLevelEx : intensify.nMaxLevel;
    if (nLevel >= nMaxLevel) return;
    // A level without a row in the intensify table adds nothing, and the rest of the price still
    // counts.
    int32_t nPriceAdd = 0;
    if (const CIntensifyTable* table = CIntensifyTable::Instance())
        if (const CIntensifyPair* levelRow = table->GetIntensifyPair(nLevel)) nPriceAdd = levelRow->m_nPriceAdd;
    // With a gold value of 1000 and quality 3, this part is 3000 * 0.6 = 1800. A level surcharge
    // of 50 and gems worth 200 then make the price 2050.
    const int32_t nGold = SaturatingFloatToInt32(static_cast<double>(WrapMul(row->m_nUseGold, nQuality)) * 0.6);
    pItem->SetPrice(WrapAdd(WrapAdd(nPriceAdd, pItem->GetHoleGemPrice()), nGold));
}

void LogicCommon::SetItemQuality(CCharItem* pItem, int32_t nQuality, bool bCheckPrice) {
    if (!pItem) return;
    // The quality is set before the price is worked out, because UpdateItemPrice reads it from the
    // item. SetBasePro is not called here, so a caller that needs the base properties of the new
    // quality has to call it.
    pItem->SetQuality(static_cast<uint16_t>(nQuality));
    pItem->ClearPro();
    if (bCheckPrice) UpdateItemPrice(pItem);
}

// Builds an item with exactly the quality asked for: nothing is rolled, and the only-id is 0 where
// CreateItem draws a fresh one.
std::shared_ptr<CCharItem> LogicCommon::CreateItem_TuJian(int32_t nItemID, int32_t nCount, int32_t nQuality) {
    const CItemPair* row = ItemRow(nItemID);
    if (!row) return nullptr;
    auto item = std::make_shared<CCharItem>();
    item->SetItemID(static_cast<uint16_t>(nItemID));
    item->SetItemCount(row->IsExclusive() ? 1 : static_cast<uint16_t>(nCount));
    // The suit id comes from the row and must be set before SetBasePro, which uses it to choose
    // between the suit table and the equipment table.
    item->SetSuitID(row->m_nSuitID);
    item->nOnlyInt(0);
    item->SetQiangHuaLevel(0);
    item->SetQuality(static_cast<uint16_t>(nQuality));
    item->SetPrice(0);
    if (row->IsEquip()) {
        if (const CEquipPair* equip = EquipRow(nItemID)) item->SetLevel(equip->m_bIsSpeWeapon ? 1 : equip->m_nlevel);
        SetBasePro(item.get(), false);
        UpdateItemPrice(item.get());
    }
    if (row->IsSkill()) item->SetPrice(row->m_nUseGold);
    return item;
}

void LogicCommon::InitHole(CCharItem* pItem) {
    if (!pItem) return;
    // Old holes go first, so an item whose quality allows no gems ends up with none.
    pItem->ClearHole();
    const CEquipQualityTable* qualities = CEquipQualityTable::Instance();
    const CEquipQualityPair* row = qualities ? qualities->GetEquipQualityPair(pItem->GetQuality()) : nullptr;
    if (!row || row->m_nGemMaxCount < 1) return;
    // The draw starts at 0, so an item may get no hole although its quality allows some. Each hole
    // begins with default attribute data.
    const int32_t nHoles = UnManagedHelper::rand(0, row->m_nGemMaxCount);
    for (int32_t i = 0; i < nHoles; ++i) pItem->AddHole(std::make_unique<SAttrData>());
}

std::shared_ptr<CFate> LogicCommon::CreateFate(int32_t nFateID) {
    // Fates are items too: the id must be in the item table. The fate table is not consulted until
    // GetFateAttr.
    if (!ItemRow(nFateID)) return nullptr;
    auto fate = std::make_shared<CFate>();
    fate->SetFateID(nFateID, true);
    fate->SetLevel(1, true);
    fate->SetExp(0, true);
    fate->m_nOnlyInt = UnManagedHelper::CreateOnlyID();
    return fate;
}

std::shared_ptr<CFate> LogicCommon::CreateFate(const CFate* pFate) {
    if (!pFate || !ItemRow(pFate->GetFateID())) return nullptr;
    auto fate = std::make_shared<CFate>();
    // The state comes from the source through InitData, and no new only-id is drawn here.
    fate->InitData(pFate);
    return fate;
}

// Returns the attributes of the fate's row scaled for its level. The result is empty for a null
// fate, for one that reports IsNull and for an id without a row.
DictionaryView<int32_t, int32_t> LogicCommon::GetFateAttr(const CFate* pFate) const {
    DictionaryView<int32_t, int32_t> attrs;
    if (!pFate || pFate->IsNull()) return attrs;
    const CFateTable* fates = CFateTable::Instance();
    const CFatePair* row = fates ? fates->GetFatePair(pFate->GetFateID()) : nullptr;
    if (!row) return attrs;
    // Stays at 1 when the level is below 1 or has no row, so the attributes then keep their table
    // values.
    float fScale = 1.0f;
    if (pFate->GetLevel() >= 1) {
        const CFateLevelTable* levels = CFateLevelTable::Instance();
        if (const CFateLevelPair* level = levels ? levels->GetFateLevelPair(pFate->GetLevel()) : nullptr)
            fScale = level->m_fScale;
    }
    // A table value of 100 at a scale of 1.5 becomes 150.
    for (const auto& entry : row->m_dicPro)
        attrs.Set(entry.Key, RoundToIntPlusHalf(fScale * static_cast<float>(entry.Value)));
    return attrs;
}

std::string LogicCommon::GetItemColorName(int32_t nItemID, int32_t nQuality) {
    const CItemPair* row = ItemRow(nItemID);
    // An unknown item gives an empty string and not a colour opener around nothing. The "[-]" in
    // the format closes the colour again.
    if (!row) return {};
    return FormatComposite("{0}{1}[-]", {QualityOpener(nQuality), row->GetItemName()});
}

std::string LogicCommon::GetItemColorName(const std::string& strName, int32_t nQuality) {
    if (strName.empty()) return {};
    return FormatComposite("{0}{1}[-]", {QualityOpener(nQuality), strName});
}

std::string LogicCommon::GetItemColorNameEx(int32_t nItemID) {
    const CItemPair* row = ItemRow(nItemID);
    // Takes the first quality of the item's row, for callers that have no quality at hand.
    return row ? GetItemColorName(nItemID, row->GetFirstQuality()) : std::string();
}

std::string LogicCommon::GetHeroColorName(int32_t nHeroID, int32_t nQuality, bool bMainHero) {
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    if (!row) return {};
    const std::string& strRole = RoleName();
    // Heroes with ids up to 5 and the main hero carry the role's name. Without a role, or while
    // its name is empty, the name from the hero table is used.
    const std::string& strName = (nHeroID <= 5 || bMainHero) && !strRole.empty() ? strRole : row->GetHeroName();
    return QualityOpener(nQuality) + strName + "[-]";
}

std::string LogicCommon::GetHeroColorQuality(int32_t nQuality, int32_t nStar) {
    // The colour and the text are both chosen by offset from the quality, and this range keeps the
    // text ids between 128 and 134. Quality 3 takes text 130, followed by the star number.
    if (nQuality < 1 || nQuality > 7) return {};
    return QualityOpener(nQuality) + "( " + StringText(127 + nQuality) + IntToString(nStar) +
           StringText(eEnumType_steps) + ")";
}

std::string LogicCommon::GET_SHOW_INT(int32_t n) {
    if (n > 0) return "+" + IntToString(n);
    // The number brings its own minus sign, so only positive values need one added: 5 gives "+5",
    // -5 gives "-5" and 0 gives an empty string.
    if (n < 0) return IntToString(n);
    return {};
}

std::string LogicCommon::GET_SHOW_INTPER(int32_t n) {
    // Zero is shown here, unlike in GET_SHOW_INT, and with a plus sign.
    if (n == 0) return "+0%";
    return (n > 0 ? "+" : "") + IntToString(n) + "%";
}

std::string LogicCommon::GET_SHOW_FLOATPER(float f) {
    if (f > 0.0f) return FormatComposite("+{0}%", {f});
    if (f < 0.0f) return FormatComposite("{0}%", {f});
    // Reached by zero and also by NaN, for which both comparisons above are false.
    return "-0%";
}

void LogicCommon::ShowGetItem(int32_t nItemID, int32_t nAmount, bool bRefresh, int64_t lHeroOnlyID, int32_t nQuality) {
    const CItemPair* row = ItemRow(nItemID);
    if (!row) return;
    // This flag decides about the tip only. The UI is marked for an update either way, as long as
    // the item is known.
    if (bRefresh) {
        std::string strText;
        // Ids below 5, apart from 4, show the bare name with a signed amount, such as the name
        // followed by "+50". An amount of 0 leaves the name alone.
        if (nItemID < 5 && nItemID != 4) {
            strText = row->GetItemName() + GET_SHOW_INT(nAmount);
        } else {
            // The text says whether something was gained or lost, so the amount goes in without
            // its sign: -3 uses the removal text with 3. An amount of 0 also takes the removal
            // text.
            const std::string& strFormat = StringText(nAmount >= 1 ? eEnumType_AddItemInfo : eEnumType_RemoveItemInfo);
            if (nItemID == 4) {
                const std::string strPrefix = HeroPrefix(lHeroOnlyID);
                // Item 4 goes to a hero. If that hero is not known, the text stays empty and no
                // tip is shown.
                if (!strPrefix.empty())
                    strText = strPrefix + FormatComposite(strFormat, {GetItemColorName(nItemID, row->GetFirstQuality()),
                                                                      Magnitude(nAmount)});
            } else {
                // A quality below 1 means that none was given, and the first quality of the row
                // colours the name.
                const int32_t nShown = nQuality < 1 ? row->GetFirstQuality() : nQuality;
                strText = FormatComposite(strFormat, {GetItemColorName(nItemID, nShown), Magnitude(nAmount)});
            }
        }
        if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void LogicCommon::ShowGetItem_Quality(int32_t nItemID, int32_t nAmount, bool bRefresh, int64_t lHeroOnlyID,
                                      int32_t nQuality) {
    const CItemPair* row = ItemRow(nItemID);
    if (!row) return;
    if (bRefresh) {
        std::string strText;
        // Differs from ShowGetItem in using the gain text for every amount, with the amount passed
        // on as it is, sign included.
        const std::string& strFormat = StringText(eEnumType_AddItemInfo);
        if (nItemID < 5 && nItemID != 4) {
            // The low ids are coloured by their first quality here, where ShowGetItem leaves them
            // plain.
            strText = FormatComposite(
                "{0}{1}[-]{2}", {QualityOpener(row->GetFirstQuality()), row->GetItemName(), GET_SHOW_INT(nAmount)});
        } else if (nItemID == 4) {
            const std::string strPrefix = HeroPrefix(lHeroOnlyID);
            if (!strPrefix.empty())
                strText = strPrefix +
                          FormatComposite(strFormat, {GetItemColorName(nItemID, row->GetFirstQuality()), nAmount});
        } else {
            const int32_t nShown = nQuality < 1 ? row->GetFirstQuality() : nQuality;
            strText = FormatComposite(strFormat, {GetItemColorName(nItemID, nShown), nAmount});
        }
        if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

int32_t LogicCommon::GetBagCount() {
    // The main hero's genius places count as the server counts them.
    const CMainRole* role = GameMain::MainRole();
    return GetBagCount(role ? role->GetBagCount() : 0, GameHeroMgr::GetInstance().GetGeniusBagCount());
}

int32_t LogicCommon::GetBagCount(int64_t lExtendCount, int32_t nGeniusBagCount) {
    const CommonXML& common = CommonXML::Instance();
    // A negative extension counts as 0, and a configured limit of 0 or less means no limit. An
    // extension of 500 under a limit of 200 counts as 200; with 300 base places and 10 genius
    // places that makes 510, and a total limit of 400 then cuts it to 400.
    int64_t extend = std::max<int64_t>(lExtendCount, 0);
    if (common.m_nMaxItemBagCount > 0) extend = std::min<int64_t>(extend, common.m_nMaxItemBagCount);
    // The genius places are added after the extension limit, so only the total limit can cut them.
    // The sum is kept in 64 bits until the final clamp.
    int64_t count = kBaseBagCount + extend + nGeniusBagCount;
    if (common.m_nBagMaxCount > 0) count = std::min<int64_t>(count, common.m_nBagMaxCount);
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

int32_t LogicCommon::GetSpoilBagCount() {
    const CMainRole* role = GameMain::MainRole();
    return GetSpoilBagCount(role ? role->GetSpoilBagCount() : 0);
}

int32_t LogicCommon::GetSpoilBagCount(int64_t lExtendCount) {
    const CommonXML& common = CommonXML::Instance();
    // Both parts are raised to at least 0, so the sum cannot be negative and only the upper bound
    // is needed at the end. With 50 configured places, an extension of -3 still gives 50.
    int64_t count = std::max(common.m_nSpoilBagCount, 0) + std::max<int64_t>(lExtendCount, 0);
    if (common.m_nSpoilBagMaxCount > 0) count = std::min<int64_t>(count, common.m_nSpoilBagMaxCount);
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

}  // namespace tolvane
