// The skill questions of the skill, learning and hero windows: property
// texts, level and breakthrough costs, and whether a genius's or a fetter's
// heroes all fight.
#include <cmath>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "fight/CFormula.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"

namespace tolvane {

namespace {

constexpr int32_t kTextProTitle = 238;
constexpr int32_t kTextExtraAtt = 201;
constexpr int32_t kTextExtraHit = 203;
constexpr int32_t kTextExtraDamDeep = 205;
constexpr int32_t kTextExtraCrit = 204;
constexpr int32_t kTextProNameBase = 14;    // + the property index
constexpr int32_t kTextStrengthen = 236;    // in a bag tip
constexpr int32_t kTextStrengthenEx = 999;  // elsewhere
constexpr int32_t kTextCounter = 237;       // in a bag tip
constexpr int32_t kTextCounterEx = 1000;    // elsewhere
constexpr int32_t kWeaponPart = 2;
constexpr const char* kIndent = "         ";
constexpr const char* kNameColour = "[567474]";
constexpr const char* kValueColour = "[38382E]";
// The single-precision values nearest 1.2 and 2.74, as the stored costs were
// computed with them.
constexpr double kNeedExpPowA = 1.2000000476837158;
constexpr double kNeedExpPowB = 2.740000009536743;

const std::string& Text(int32_t nID) {
    static const std::string empty;
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(nID) : empty;
}

// The ID is cut to 32 bits for the table. A custom skill's 64-bit ID would not survive that, so
// callers that may hold one ask GameCustomSkillMgr first.
const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

// Indexes 19 to 34 are tenths of a percent, but for absorb, strike back and
// double hit.
bool IsPercentIndex(int32_t nIndex) {
    return nIndex >= 19 && nIndex <= 34 && nIndex != 29 && nIndex != 31 && nIndex != 32;
}

// A property "A" of 5 percent reads "A +5%", or "[567474]A[-][38382E] +5%[-]" in colour. The value
// arrives as the number to print; nothing is scaled here.
std::string ValueText(const std::string& strName, int32_t nValue, bool bPercent, bool bColour) {
    if (bColour)
        return FormatComposite(bPercent ? "{0}{1}[-]{2} +{3}%[-]" : "{0}{1}[-]{2} +{3}[-]",
                               {kNameColour, strName, kValueColour, nValue});
    return FormatComposite(bPercent ? "{0} +{1}%" : "{0} +{1}", {strName, nValue});
}

// Level 1 costs nNeedExp alone, as both powers of 0 are 0. With nNeedExp 100 and a modifier of 10,
// level 2 costs 10 + 100 + 10 = 120 and level 3 about 23 + 100 + 66.8, near 189.8 before the
// conversion. nLevel must be at least 1: a negative base with a fractional exponent makes pow
// return NaN.
int32_t NeedExp(int32_t nLevel, int32_t nNeedExp, float fNanDuMod) {
    const double steps = static_cast<double>(nLevel - 1);
    const double mod = static_cast<double>(fNanDuMod);
    return SaturatingFloatToInt32(std::pow(steps, kNeedExpPowA) * mod + nNeedExp + std::pow(steps, kNeedExpPowB) * mod);
}

// How many of the bound heroes are in the line-up; true when all of at least one.
bool AllFighting(const std::vector<int32_t>& lstHeroID, const std::vector<GameHeroMgr::HeroPtr>& fighting) {
    int32_t count = 0;
    for (int32_t heroID : lstHeroID) {
        for (const auto& hero : fighting) {
            // Heroes are matched by table ID, not by their unique ID. The break lets each bound
            // entry count once, even if two units in the line-up share that ID.
            if (hero && hero->ID() == heroID) {
                ++count;
                break;
            }
        }
    }
    // An empty list never counts as complete; without the first test 0 == 0 would switch on an
    // entry that binds nobody. For bound heroes 3 and 7 with just 3 fighting, the count is 1
    // against 2, so the answer is false.
    return count >= 1 && count == static_cast<int32_t>(lstHeroID.size());
}

// "name +15%" entries, separated but after the last.
std::string FactorList(const DictionaryView<int32_t, float>& factors, const char* format, const std::string& sep) {
    std::string text;
    int32_t written = 0;
    for (const auto& [id, factor] : factors) {
        const CSkillPair* row = SkillRow(id);
        if (!row) continue;
        text += FormatComposite(format, {row->GetSkillName(), FloatToString(factor * 100.0f)});
        ++written;
        if (written < factors.Count()) text += sep;
    }
    return text;
}

}  // namespace

// Properties and extra values form one numbered run of lines. nStartIndex is how many lines to
// pass over and nMaxPro how many to write, with 0 for no limit: of five lines, a start of 2 and a
// maximum of 2 give the third and fourth. A caller can thus spread one skill over several text
// blocks.
std::string GameHeroMgr::GetSkillAddProInfoText(bool bShowTitle, bool bOneLine, int32_t nMaxPro, int32_t nStartIndex,
                                                int32_t nExtraAtt, int32_t nExtraDamage, int32_t nExtraHit,
                                                float fGrowthMod, int32_t nExtraDamDeepen, int32_t nExtraCrit,
                                                const std::vector<CSkillProInfo>& lstPro, bool bShowColor) const {
    (void)nExtraDamage;  // not shown
    std::string text;
    int32_t counted = 0;
    int32_t shown = 0;
    // Each call counts a line, so it must run exactly once for each line that has a value, and
    // only after the zero entries are ruled out. Calling it for an empty entry would shift the
    // window that nStartIndex and nMaxPro describe.
    const auto showNext = [&] {
        ++counted;
        return counted > nStartIndex && (nMaxPro == 0 || shown < nMaxPro);
    };
    const auto indent = [&] {
        // This goes by the line's place in the whole run, not in the part shown: with a start
        // index of 1, the first line written is already number 2 and is indented.
        if (bShowTitle && counted > 1) text += kIndent;
    };
    if (bShowTitle) {
        text += bShowColor ? FormatComposite("{0}{1}[-]", {kNameColour, Text(kTextProTitle)}) : Text(kTextProTitle);
        if (!bOneLine) text += "\n";
    }
    for (std::size_t i = 0; i < lstPro.size(); ++i) {
        const CSkillProInfo& pro = lstPro[i];
        // Entries without an index or a positive value are unused slots; they take no number in
        // the run.
        if (pro.m_nProIndex <= 0 || pro.m_nProValue <= 0) continue;
        if (!showNext()) continue;
        ++shown;
        indent();
        const float value = CFormula::Formular_SkillProAdd(pro.m_nProValue, 1, fGrowthMod, pro.m_nProIndex, 0, 0.0f);
        text += ValueText(Text(kTextProNameBase + pro.m_nProIndex), SaturatingFloatToInt32(value),
                          IsPercentIndex(pro.m_nProIndex), bShowColor);
        if (bOneLine) text += "  ";
        else if (i + 1 < lstPro.size()) text += "\n";
    }
    // The extras go on with the counters of the loop above, so they fill whatever room the
    // properties left under nMaxPro. Their order here is the order on screen.
    const std::pair<int32_t, int32_t> extras[] = {{kTextExtraAtt, nExtraAtt},
                                                  {kTextExtraHit, nExtraHit},
                                                  {kTextExtraDamDeep, nExtraDamDeepen},
                                                  {kTextExtraCrit, nExtraCrit}};
    for (const auto& [textID, value] : extras) {
        // The value test must stay first: the short circuit keeps absent extras from being counted
        // by showNext.
        if (value <= 0 || !showNext()) continue;
        ++shown;
        indent();
        text += ValueText(Text(textID), value, false, bShowColor);
        text += bOneLine ? "  " : "\n";
    }
    return text;
}

// lItemOnlyID may be the unique ID of an item in the bag or a plain item ID. If the bag holds no
// such item, the number itself is taken as the item ID, so windows can also describe items the
// player does not own. An unknown item gives an empty text.
std::string GameHeroMgr::GetSkillAddProInfo(int64_t lItemOnlyID, bool bShowTitle, int32_t nMaxPro, int32_t nStartIndex,
                                            bool bOneLine, bool bShowColor) const {
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const auto item = bag ? bag->GetItemByOnlyeID(lItemOnlyID) : nullptr;
    const int32_t itemID = item ? item->GetItemID() : static_cast<int32_t>(lItemOnlyID);
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* itemRow = items ? items->GetItemPair(itemID) : nullptr;
    if (!itemRow) return {};
    // The custom route needs a real bag item, since custom skills are looked up by the item's
    // unique ID and a bare table ID would not find one.
    if (item && CItemTable::GetType(itemRow->m_strType) == eType_ZCWuXue)
        return GetSkillAddProInfo_Custom(lItemOnlyID, bShowTitle, bOneLine, nMaxPro, nStartIndex, bShowColor);
    // A skill's item and its row in the skill table share one ID.
    const CSkillPair* row = SkillRow(itemRow->m_nID);
    if (!row) return {};
    return GetSkillAddProInfoText(bShowTitle, bOneLine, nMaxPro, nStartIndex, row->m_nExtraAtt, row->m_nExtraDamage,
                                  row->m_nExtraHit, row->m_fChengZhangMod, row->m_nExtraDamDeepen, row->m_nExtraCrit,
                                  row->m_lstAddPro, bShowColor);
}

// Here bOneLine comes before the two numbers, while GetSkillAddProInfo takes it after them. Bools
// and ints convert silently, so a mixed-up call still compiles.
std::string GameHeroMgr::GetSkillAddProInfo_Custom(int64_t lCustomOnlyID, bool bShowTitle, bool bOneLine,
                                                   int32_t nMaxPro, int32_t nStartIndex, bool bShowColor) const {
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(lCustomOnlyID);
    if (!skill) return {};
    return GetSkillAddProInfoText(bShowTitle, bOneLine, nMaxPro, nStartIndex, skill->nExtraAtt, skill->nExtraDamage,
                                  skill->nExtraHit, skill->fChengZhangMod, skill->nExtraDamDeepen, skill->nExtraCrit,
                                  skill->lstAddPro, bShowColor);
}

// Gives one factor for each strengthened skill. A custom skill's map is returned as it is and may
// be empty, whereas a table skill without entries gives nullopt, so callers have to test both the
// optional and its count.
std::optional<DictionaryView<int32_t, float>> GameHeroMgr::GetStrengthenSkillList(int64_t lSkillID) const {
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID);
        if (!custom) return std::nullopt;
        return custom->mapStrengthenSkill;
    }
    const CSkillPair* row = SkillRow(lSkillID);
    if (!row || row->m_dicStrengthenSkill.Count() == 0) return std::nullopt;
    DictionaryView<int32_t, float> out;
    for (const auto& [id, factors] : row->m_dicStrengthenSkill) {
        // The table keeps several keyed factors for a skill; the loop takes the first in iteration
        // order and stops. A skill whose inner list is empty is left out of the result.
        for (const auto& [key, factor] : factors) {
            out.Set(id, factor);
            break;
        }
    }
    return out;
}

// Custom and table skills go through the same formula and differ only in where the base, the
// modifier and the strengthening entries come from. An ID that is neither gives 0, and then the
// trick bonus is not added either.
int32_t GameHeroMgr::GetHeroSkillValue(int64_t lSkillID, int32_t nSkillLevel,
                                       const DictionaryView<int32_t, int32_t>* dicTrickValue,
                                       int32_t /*nIndex*/) const {
    int32_t nValue = 0;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID)) {
        nValue =
            LogicCommon::GetExtraAtt(nSkillLevel, custom->nExtraAtt, custom->fWeiLiMod, 0, &custom->mapStrengthenMe);
    } else if (const CSkillPair* row = SkillRow(lSkillID)) {
        nValue = LogicCommon::GetExtraAtt(nSkillLevel, row->m_nExtraAtt, row->m_fWeiLiMod, 0, &row->m_dicStrengthenMe);
    } else {
        return 0;
    }
    if (dicTrickValue) {
        // Key -1 holds the bonus that is read here; entries under other keys are ignored. The sum
        // is done unsigned because signed overflow would be undefined, so a total past the 32-bit
        // range wraps.
        if (const int32_t* bonus = dicTrickValue->Find(-1))
            nValue = static_cast<int32_t>(static_cast<uint32_t>(nValue) + static_cast<uint32_t>(*bonus));
    }
    return nValue;
}

// Builds up to two sections, what the skill strengthens and what it counters, each wrapped in its
// own title format if bShowTitle is set. bBagInfo only picks between the two title texts, and
// bComTip only matters when bOneLine is off.
std::string GameHeroMgr::GetSkillKeZhiInfo(bool bOneLine, int64_t lSkillID, bool bComTip, bool bBagInfo,
                                           bool bShowTitle, bool bWithStrengthen, bool bWithCounter) const {
    std::string text;
    const std::string sep = bOneLine ? "  " : (bComTip ? "\n" : "\n             ");
    bool strengthened = false;
    if (bWithStrengthen) {
        const auto factors = GetStrengthenSkillList(lSkillID);
        if (factors && factors->Count() > 0) {
            std::string list = FactorList(*factors, "{0} +{1}%", sep);
            if (bShowTitle) list = FormatComposite(Text(bBagInfo ? kTextStrengthen : kTextStrengthenEx), {list});
            text += list;
            strengthened = true;
        }
    }
    int64_t shownAs = lSkillID;
    // A custom skill has no counter list of its own in use here: its icon number is read as a
    // table skill ID, and that skill's counters are shown. The strengthening section above still
    // went by the custom skill itself.
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID))
        shownAs = custom->nSkillIcon;
    const CSkillPair* row = SkillRow(shownAs);
    if (bWithCounter && row && row->m_dicKeZhiSkill.Count() > 0) {
        std::string list = FactorList(row->m_dicKeZhiSkill, "{0} -{1}%", sep);
        // The line break between the sections is written even with bOneLine, which only joins the
        // entries inside a section.
        if (strengthened) text += "\n";
        if (bShowTitle) list = FormatComposite(Text(bBagInfo ? kTextCounter : kTextCounterEx), {list});
        text += list;
    }
    return text;
}

// Writes to bPercent and nDamage only if the equipped weapon is the one the skill's row names;
// otherwise both keep what the caller put in, so set them before the call. Custom skills get no
// such bonus.
void GameHeroMgr::UpdateSpeWeaponAddDam(int64_t lOnlyID, int64_t lSkillID, bool& bPercent, int32_t& nDamage) const {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenSpeWeapon() || GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) return;
    const HeroPtr hero = FindHero(lOnlyID, true);
    const CCharItem* weapon = hero ? hero->GetEquip(kWeaponPart) : nullptr;
    // Without a weapon the row is left null, so the single test below covers an unknown unit, an
    // empty slot and an unknown skill, and the weapon is not read in those cases.
    const CSkillPair* row = weapon ? SkillRow(lSkillID) : nullptr;
    if (!row || row->m_nEquipID <= 0 || row->m_nEquipID != weapon->GetItemID()) return;
    bPercent = row->m_bAddDamPer;
    nDamage = row->m_nAddDam;
}

// Returns -1 if the unit or the skill is missing. Test for that before comparing with the player's
// points, because any balance would seem to cover a cost of -1. The unit only has to exist; its
// own data does not change the cost.
int32_t GameHeroMgr::GetLevelUpNeedExpEx(const CHero* pHero, int32_t nLevel, int64_t lSkillID, bool bShow,
                                         int32_t nSecretID, int32_t nSecretLevel) const {
    (void)bShow;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID))
        return GetLevelUpNeedExpEx_Custom(pHero, nLevel, custom, nSecretID, nSecretLevel);
    const CSkillPair* row = SkillRow(lSkillID);
    if (!pHero || !row) return -1;
    return NeedExp(nLevel, row->m_nNeedExp, row->m_fNanDuMod);
}

int32_t GameHeroMgr::GetLevelUpNeedExpEx_Custom(const CHero* pHero, int32_t nLevel, const CCustomSkill* pSkill,
                                                int32_t nSecretID, int32_t nSecretLevel) const {
    (void)nSecretID;
    (void)nSecretLevel;
    if (!pHero || !pSkill) return -1;
    // Custom skills share one base cost from the common settings, and only the difficulty modifier
    // is their own.
    return NeedExp(nLevel, CommonXML::Instance().m_nCustomLearnLiLian, pSkill->fNanDuMod);
}

// The breakthrough time in seconds, or -1 without a unit or skill. For quality 2, level 5, a
// quality modifier of 1 and no genius bonus: the big level is 1, so (2^1.6 + 1 * (1 + 1)) * 60 is
// about 301.9. Each block of ten levels shares one time, as only the big level enters.
int32_t GameHeroMgr::GetTuPoTime(const CHero* pHero, int32_t nLevel, int64_t lSkillID) const {
    if (!pHero) return -1;
    int32_t quality = 0;
    int32_t childType = 0;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID)) {
        quality = custom->nQuality;
        childType = custom->nChildType;
    } else if (const CSkillPair* row = SkillRow(lSkillID)) {
        quality = row->m_nQuality;
        childType = CSkillTable::GetChildType(row->m_strChildType);
    } else {
        return -1;
    }
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* qualityRow = qualities ? qualities->GetQualityPair(quality) : nullptr;
    // A quality without a row drops the second term and leaves the time to the power of quality
    // and big level.
    const double mod = qualityRow ? static_cast<double>(qualityRow->m_fSkillMod) : 0.0;
    const double big = GetBigLv(nLevel);
    // The genius bonus is a fraction taken off: 0.25 leaves three quarters of the time.
    const float keep = 1.0f - pHero->GetGeniusTuPoCDPer(childType);
    const double seconds =
        (std::pow(quality * big, 1.6) + mod * (std::pow(big, 1.2) + 1.0)) * 60.0 * static_cast<double>(keep);
    return SaturatingFloatToInt32(seconds);
}

// Levels go in blocks of ten: 1 to 10 give 1, 11 to 20 give 2, and 21 gives 3. Anything below 1
// also gives 1.
int32_t GameHeroMgr::GetBigLv(int32_t nLevel) { return nLevel < 11 ? 1 : (nLevel + 9) / 10; }

// The place within the block, from 1 to 10: 11 gives 1 and 20 gives 10, not 0. Together with
// GetBigLv, (big - 1) * 10 + little gives the level back.
int32_t GameHeroMgr::GetLittleLv(int32_t nLevel) {
    if (nLevel < 11) return nLevel;
    const int32_t small = nLevel % 10;
    return small == 0 ? 10 : small;
}

// Tells whether the genius would work now, not whether the unit has it; the ID is not checked
// against the unit's own list.
bool GameHeroMgr::IsActive(const CHero* pHero, int32_t nGeniusID) const {
    if (!pHero || pHero->State() != eHS_Fight) return false;
    const CGeniusProTable* table = CGeniusProTable::Instance();
    const CGeniusProPair* row = table ? table->GetGeniusProPair(nGeniusID) : nullptr;
    if (!row) return false;
    return AllFighting(row->m_lstFetters, GetHeroListByState(eHS_Fight));
}

bool GameHeroMgr::IsActiveFetter(const CHero* pHero, int32_t nFetterID) const {
    if (!pHero || pHero->State() != eHS_Fight) return false;
    const CFettersProTable* table = CFettersProTable::Instance();
    const CFettersProPair* row = table ? table->GetFettersProPair(nFetterID) : nullptr;
    if (!row) return false;
    return AllFighting(row->m_lstFettersHero, GetHeroListByState(eHS_Fight));
}

// Adds the values of the unit's geniuses to its fight data, in the order of its genius list. That
// order matters: if the second of three is incomplete, only the first one's values are added, even
// if the third is complete. IDs without a row are passed over and do not end the walk.
void GameHeroMgr::ApplyFetters(CHero* pHero) const {
    const CGeniusProTable* table = CGeniusProTable::Instance();
    if (!pHero || !table) return;
    HeroInfo& record = pHero->GetHeroInfo();
    const auto fighting = GetHeroListByState(eHS_Fight);
    for (int32_t id : record.GetGeniusIDList()) {
        const CGeniusProPair* row = table->GetGeniusProPair(id);
        if (!row) continue;
        // Stopping here rather than skipping keeps the values the server's
        // own walk gives the unit.
        if (!AllFighting(row->m_lstFetters, fighting)) return;
        // The first-level values are filed under the auras flag and both second-level lists under
        // the skill flag, so whatever reads or clears them by flag has to use the same pair.
        for (const auto& [kind, value] : row->m_dicFightLv1)
            record.m_cFightLV1.UpdateSingleData(static_cast<enumFightingLV1>(kind),
                                                DataWeight::SingleUnion::FromInt(value), DataWeight::DataFlag_auras,
                                                false);
        for (const auto* dic : {&row->m_dicFightLv2, &row->m_dicFightLv2Per})
            for (const auto& [kind, value] : *dic)
                record.m_cFightLV2.UpdateSingleData(static_cast<enumFightingLV2>(kind),
                                                    DataWeight::SingleUnion::FromInt(value), DataWeight::DataFlag_skill,
                                                    false);
    }
}

// Collects skill books first and custom arts second. The ID in an entry is a table skill ID for a
// book but the item's unique ID for an art. Nothing merges entries, so two separate books of one
// skill appear twice.
std::vector<CCanLearnSkill> GameHeroMgr::GetCanLearnSkill(const CHero* pHero) const {
    std::vector<CCanLearnSkill> out;
    CMainRole* const role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!pHero || !bag) return out;
    if (const auto books = bag->getItemListByType(eType_JiNeng)) {
        for (const auto& item : *books) {
            const CSkillPair* row = item ? SkillRow(item->GetItemID()) : nullptr;
            if (!row || !row->m_bCanLearn || pHero->HaveThisSkill(row->m_nID)) continue;
            // A skill kept for the main hero is still open to another unit that the row lists by
            // ID; an empty list opens it to nobody else.
            if (row->m_bOnlyMainLearn && !pHero->IsMainHero() &&
                (row->m_lstHeros.empty() || !row->CanLearnHeros(pHero->ID())))
                continue;
            // The outcome of the learning check is stored in the entry rather than used as a
            // filter, so a skill that fails it is still listed.
            out.push_back({row->m_nID, pHero->IsCanLearnSkill(row->m_nID, true), row->m_nQuality,
                           CSkillTable::GetChildType(row->m_strChildType)});
        }
    }
    if (const auto arts = bag->getItemListByType(eType_ZCWuXue)) {
        for (const auto& item : *arts) {
            if (!item) continue;
            const int64_t onlyID = item->nOnlyInt();
            const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(onlyID);
            // An art with bCanReName set stays off the list, as does one the unit already knows.
            if (!custom || pHero->HaveThisCustomSkill(onlyID) || custom->bCanReName) continue;
            out.push_back(
                {onlyID, pHero->IsCanLearnCustomSkill(pHero, onlyID, true), custom->nQuality, custom->nChildType});
        }
    }
    return out;
}

}  // namespace tolvane
