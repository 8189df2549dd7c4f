// The roster's skill queries that the hero units ask: skill levels, the
// experience of a level, the breakthrough time, the strengthened skills and
// the special weapon's damage bonus.

#include <cmath>

#include "core/Rounding.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CQualityTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"

namespace tolvane {

namespace {

// Null stands for a missing table as well as a missing row. The callers turn it into their own
// failure value, such as -1 or nullopt.
const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

// The exponents are the single-precision values nearest 1.2 and 2.74, as
// the experience curve was tuned with them.
constexpr double kExpLow = 1.2000000476837158;
constexpr double kExpHigh = 2.740000009536743;

// The cost is the base plus the difficulty times the sum of two powers of the level less one. At
// level 1 both powers are 0 and only the base is left. At level 2 both are 1, so a base of 100 and
// a difficulty of 50 give 200.
int32_t NeedExp(int32_t nLevel, double dNeedExp, double dNanDuMod) {
    const double n = static_cast<double>(nLevel) - 1.0;
    return SaturatingFloatToInt32(std::pow(n, kExpLow) * dNanDuMod + dNeedExp + std::pow(n, kExpHigh) * dNanDuMod);
}

}  // namespace

// Groups levels by ten with the tenth level closing its group: 11 gives 20 / 10 = 2, 20 gives 29 /
// 10 = 2 and 21 gives 3. Levels below 11, zero included, give 1.
int32_t GameHeroMgr::GetBigLv(int32_t nLevel) { return nLevel < 11 ? 1 : (nLevel + 9) / 10; }

// The place within the group, from 1 to 10 for positive levels: 11 gives 1 and 20 gives 10, not 0.
// Together with GetBigLv the level is (big - 1) * 10 + little. A level of 0 comes back as 0.
int32_t GameHeroMgr::GetLittleLv(int32_t nLevel) {
    if (nLevel < 11) return nLevel;
    const int32_t little = nLevel % 10;
    return little == 0 ? 10 : little;
}

int32_t GameHeroMgr::GetLevelUpNeedExpEx(const CHero* pHero, int32_t nLevel, int64_t lSkillID, bool bShow,
                                         int32_t nSecretID, int32_t nSecretLv) const {
    (void)bShow;
    // The custom record decides first; the table is asked only for an ID without one.
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID))
        return GetLevelUpNeedExpEx_Custom(pHero, nLevel, custom, nSecretID, nSecretLv);
    const CSkillPair* row = SkillRow(lSkillID);
    // The failure value -1 is below 1, which callers read as free of charge. They must make sure
    // that the row exists before they trust the amount.
    if (!pHero || !row) return -1;
    return NeedExp(nLevel, row->m_nNeedExp, row->m_fNanDuMod);
}

int32_t GameHeroMgr::GetLevelUpNeedExpEx_Custom(const CHero* pHero, int32_t nLevel, const CCustomSkill* pSkill,
                                                int32_t nSecretID, int32_t nSecretLv) const {
    (void)nSecretID;
    (void)nSecretLv;
    if (!pHero || !pSkill) return -1;
    // Custom skills share one base cost from the settings, and only the difficulty comes from
    // their own record.
    return NeedExp(nLevel, CommonXML::Instance().m_nCustomLearnLiLian, pSkill->fNanDuMod);
}

// The result is in seconds, since CHero::CheckTime_TuPo adds it to the start time as such. It is
// -1 without a hero or when nothing describes the skill.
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
    // Without a quality row the second term of the formula drops out and the time rests on quality
    // and big level alone.
    const double mod = qualityRow ? qualityRow->m_fSkillMod : 0.0;
    const double big = GetBigLv(nLevel);
    // The hero's genius cuts the time for this child type by a share: 0.25 leaves three quarters
    // of it.
    const float keep = 1.0f - pHero->GetGeniusTuPoCDPer(childType);
    // Quality 1 at level 10 has big level 1. With a modifier of 2 this gives (1 + 2 * (1 + 1)) *
    // 60 = 300 seconds, and a genius cut of 0.25 leaves 225.
    const double t = (std::pow(quality * big, 1.6) + mod * (std::pow(big, 1.2) + 1.0)) * 60.0 * keep;
    return SaturatingFloatToInt32(t);
}

// Nullopt means that the skill strengthens nothing or is unknown, but an empty dictionary is
// possible too: a custom record's map is returned even when empty. Callers have to handle both.
std::optional<DictionaryView<int32_t, float>> GameHeroMgr::GetStrengthenSkillList(int64_t lSkillID) const {
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID);
        // An ID that counts as custom but has no record ends here and is not looked up in the
        // table.
        if (!custom) return std::nullopt;
        return custom->mapStrengthenSkill;
    }
    const CSkillPair* row = SkillRow(lSkillID);
    if (!row || row->m_dicStrengthenSkill.Count() == 0) return std::nullopt;
    DictionaryView<int32_t, float> out;
    for (const auto& [id, factors] : row->m_dicStrengthenSkill) {
        if (factors.Count() == 0) continue;
        // Only the first factor of each strengthened skill is taken, and a skill without factors
        // is left out.
        out.Set(id, factors.begin()->Value);
    }
    return out;
}

// Both output parameters are written only when the weapon matches. Every earlier return leaves
// them untouched, so the caller must set them to its defaults before the call.
void GameHeroMgr::UpdateSpeWeaponAddDam(int64_t lOnlyID, int64_t lSkillID, bool& bAddDamPer, int32_t& nAddDam) const {
    const auto& role = GameMain::m_GameMainPlayer;
    if (!role || !role->IsOpenSpeWeapon()) return;
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) return;
    const HeroPtr hero = FindHero(lOnlyID, true);
    if (!hero) return;
    const CCharItem* weapon = hero->GetEquip(eWeaponItemPart);
    const CSkillPair* row = SkillRow(lSkillID);
    if (!weapon || !row) return;
    // The test for a positive ID keeps a row that names no weapon from matching by chance.
    if (row->m_nEquipID > 0 && row->m_nEquipID == weapon->GetItemID()) {
        bAddDamPer = row->m_bAddDamPer;
        nAddDam = row->m_nAddDam;
    }
}

// Collects candidates from skill books first and custom skill items second. The list is also empty
// without a main role, bag or hero.
std::vector<CCanLearnSkill> GameHeroMgr::GetCanLearnSkill(const CHero* pHero) const {
    std::vector<CCanLearnSkill> out;
    const auto& role = GameMain::m_GameMainPlayer;
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!pHero || !bag) return out;
    if (const auto books = bag->getItemListByType(eType_JiNeng)) {
        for (const auto& item : *books) {
            // A book has the same ID as the skill it teaches, so the item ID leads straight to the
            // skill row.
            const CSkillPair* row = item ? SkillRow(item->GetItemID()) : nullptr;
            if (!row || !row->m_bCanLearn || pHero->HaveThisSkill(row->m_nID)) continue;
            // A skill reserved for the main hero is still open to another hero whom its row lists
            // by ID.
            if (row->m_bOnlyMainLearn && !pHero->IsMainHero() &&
                (row->m_lstHeros.empty() || !row->CanLearnHeros(pHero->ID())))
                continue;
            // The skill is listed even if the hero cannot learn it now; the second value carries
            // that answer, which IsHaveLearnSkill filters on.
            out.push_back({row->m_nID, pHero->IsCanLearnSkill(row->m_nID, true), row->m_nQuality,
                           CSkillTable::GetChildType(row->m_strChildType)});
        }
    }
    if (const auto arts = bag->getItemListByType(eType_ZCWuXue)) {
        for (const auto& item : *arts) {
            if (!item) continue;
            // A custom skill is tied to one particular item, so the item's unique ID serves as the
            // skill ID, not its item ID.
            const int64_t onlyID = item->nOnlyInt();
            const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(onlyID);
            if (!custom || pHero->HaveThisCustomSkill(onlyID) || custom->bCanReName) continue;
            out.push_back({onlyID, pHero->IsCanLearnCustomSkill(pHero, onlyID, true), custom->nQuality,
                           custom->nChildType});
        }
    }
    return out;
}

}  // namespace tolvane
