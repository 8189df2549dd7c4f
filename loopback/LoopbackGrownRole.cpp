// The grown role of the loopback server: an account past the package's level
// gates, with a roster, materials, tricks and fates to raise, built from the
// package's own rows so that it follows the package.

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "LoopbackFightVerdict.h"
#include "LoopbackGrownRole.h"
#include "LoopbackWorldScript.h"
#include "frame/GameMain.h"
#include "messages/SnapshotRecords.h"
#include "settings/CommonXML.h"
#include "tables/CEquipMakeTable.h"
#include "tables/CEquipTable.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CFateTables.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/TableCell.h"

namespace tolvane::test {

namespace {

// The field map's born point (the new role's snapshot stands there).
constexpr float kFieldBornX = 5.0f;
constexpr float kFieldBornZ = 5.0f;

// Only ids of what the grown role holds, above those of the new role's.
constexpr int64_t kFirstUnitOnlyID = 100;
constexpr int64_t kFirstStackOnlyID = 20001;
constexpr int64_t kFirstStoredOnlyID = 30001;
constexpr int64_t kFirstFateOnlyID = 40001;

S_CharItem Stack(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
    S_CharItem item;
    item.ustItemID = static_cast<uint16_t>(nItemID);
    item.ustItemCount = nCount;
    item.nQuality = static_cast<uint16_t>(nQuality);
    item.nOnlyInt = lOnlyID;
    return item;
}

// What a grown account holds: materials of every kind the windows take.
bool IsGrownMaterial(const CItemPair& row) { return row.IsMaterial() || row.IsEquipment(); }

// A skill item: a skill book the skill table has a skill of the same id for
// (what the cauldron's skill page takes).
bool IsSkillItem(const CItemPair& row) {
    const CSkillTable* skills = CSkillTable::Instance();
    return row.IsSkill() && skills && skills->GetSkillPair(row.m_nID);
}

// Fills the grown role from the rows of the booted package, and what the
// server keeps of it.
void Grow(SCharInfo& info, loopback::GrownRole& kept) {
    const CQualityTable* qualities = CQualityTable::Instance();
    const CHeroTable* heroes = CHeroTable::Instance();
    const CItemTable* items = CItemTable::Instance();
    const CTrickTable* tricks = CTrickTable::Instance();
    const CFateTable* fates = CFateTable::Instance();

    // The top quality a unit can have, and the level it lets a unit reach:
    // the role's main unit stands there, past the level gates of the
    // settings below it.
    const CQualityPair* top = nullptr;
    if (qualities)
        for (const auto& row : qualities->GetList())
            if (!top || row->m_nQuality > top->m_nQuality) top = row.get();
    const int32_t nTopQuality = top ? top->m_nQuality : 1;
    const int32_t nTopLevel = top ? top->m_nHeroMaxLv : 1;

    // The character values by the server's attribute list: money 1, silver
    // 2, training 3.
    auto& attr = info.baseinfo->cCharAttr.nAttr;
    attr[1] = 1000000;
    attr[2] = 100000;
    attr[3] = 1000000;
    kept.lMoney = attr[1];
    kept.lSilver = attr[2];

    // The roster: the main unit grown to the top, every other unit the
    // package has (not the fight-only ones) at its first level with two
    // stars, outside the line-up, so that it can be levelled, starred up
    // or fed to another one.
    std::vector<S_Hero>& roster = info.heroinfo->lstHero;
    for (S_Hero& unit : roster)
        if (unit.bMainRole) {
            unit.nQuality = static_cast<uint16_t>(nTopQuality);
            unit.ustLevel = static_cast<uint16_t>(nTopLevel);
            unit.nStarLevel = 2;
            unit.vBaseAttr = {0, top ? top->m_nWuXinMax : 150, 100, 20, 20, 20, 20, 20};
            unit.nAddPoint = unit.nAddPointSum = 10;
            kept.nMainLevel = unit.ustLevel;
            // The first meridian of every chain learnt, none of its
            // acupoints open yet: the meridian tab has one to charge.
            if (const CHero_JingMaiTable* meridians = CHero_JingMaiTable::Instance())
                for (const auto& row : meridians->GetList())
                    if (row->m_nPreID == 0) {
                        S_CharJingMai learnt;
                        learnt.nJingMaiID = row->m_nID;
                        unit.lstJingMai.push_back(learnt);
                        kept.dicReached[row->m_nID] = 0;
                    }
            for (const S_CharSkill& skill : unit.lstSkillID) {
                const CSkillTable* skills = CSkillTable::Instance();
                const CSkillPair* row = skills ? skills->GetSkillPair(skill.nSkillID) : nullptr;
                kept.dicSkillSlots[skill.nSkillID] = row ? std::max(row->m_nTrickCount, 1) : 1;
            }
        }
    int64_t lUnitOnlyID = kFirstUnitOnlyID;
    if (heroes)
        for (const auto& row : heroes->GetList()) {
            if (row->m_bIsBattle || row->m_nID == LoopbackWorldScript::kHeroRow) continue;
            // Two of each: one with a star, to raise or to give up for
            // another one, and one with two.
            for (int copy = 0; copy < 2; ++copy) {
                S_Hero unit;
                unit.dwOnlyID = lUnitOnlyID++;
                unit.nID = row->m_nID;
                unit.nQuality = static_cast<uint16_t>(std::min(nTopQuality, 3));
                unit.nStarLevel = static_cast<uint16_t>(copy + 1);
                unit.ustLevel = 1;
                unit.vBaseAttr = {0, 150, 100, 20, 20, 20, 20, 20};
                unit.nHP = 150;
                roster.push_back(unit);
            }
        }

    // The main unit stands at the first state, and for every unit a state's
    // raising takes the roster holds one of the quality and state it asks
    // for.
    const CHeroStateTable* states = CHeroStateTable::Instance();
    const auto given = heroes
                           ? std::find_if(heroes->GetList().begin(), heroes->GetList().end(),
                                          [](const auto& hero) {
                                              return !hero->m_bIsBattle && hero->m_nID != LoopbackWorldScript::kHeroRow;
                                          })
                           : std::vector<std::unique_ptr<CHeroPair>>::const_iterator{};
    if (heroes && states && !states->GetList().empty() && given != heroes->GetList().end()) {
        for (S_Hero& unit : roster)
            if (unit.bMainRole) unit.nStateLevel = static_cast<uint16_t>(states->GetList().front()->m_nID);
        for (const auto& row : states->GetList())
            for (const CHeroStateMaterial& need : row->m_lstMaterial) {
                S_Hero unit;
                unit.dwOnlyID = lUnitOnlyID++;
                unit.nID = (*given)->m_nID;
                unit.nQuality = static_cast<uint16_t>(need.nHeroQuality);
                unit.nStateLevel = static_cast<uint16_t>(need.nHeroState);
                // A star, as a recruited unit has: a unit without one has no
                // row in the star table, which hides it from the pickers.
                unit.nStarLevel = 1;
                unit.ustLevel = 1;
                unit.vBaseAttr = {0, 150, 100, 20, 20, 20, 20, 20};
                unit.nHP = 150;
                roster.push_back(unit);
            }
    }
    if (states) {
        kept.nMaxState = states->GetMaxStateLevel();
        for (const auto& row : states->GetList()) {
            loopback::GrownRole::StateRow& stateRow = kept.dicState[row->m_nID];
            stateRow.nNeedMoney = row->m_nNeedMoney;
            for (const CHeroStateMaterial& need : row->m_lstMaterial)
                stateRow.lstMaterial.emplace_back(need.nHeroQuality, need.nHeroState);
        }
    }

    // The bag and the warehouse: a full stack of every material kind in the
    // bag, one stack of each in the warehouse.
    S_Pack& bag = info.iteminfo->cItemBag;
    S_Pack& store = info.iteminfo->cSpoilBag;
    store.eCurPackType = ePackType::eType_Spoil;
    int64_t lStackOnlyID = kFirstStackOnlyID;
    int64_t lStoredOnlyID = kFirstStoredOnlyID;
    if (items)
        for (const auto& row : items->GetList()) {
            if (!IsGrownMaterial(*row)) continue;
            const int32_t nCount = std::clamp(row->m_nBagCount, 1, 99);
            const int32_t nQuality = row->GetFirstQuality();
            // Equipment materials do not stack: two single ones.
            const int nStacks = row->IsEquipment() ? 2 : 1;
            for (int i = 0; i < nStacks; ++i) {
                const S_CharItem stack = Stack(row->m_nID, row->IsEquipment() ? 1 : nCount, nQuality, lStackOnlyID++);
                bag.dicPackItem.Set(stack.nOnlyInt, stack);
                kept.dicBag[stack.nOnlyInt] = {row->m_nID, stack.ustItemCount, nQuality};
            }
            const S_CharItem stored = Stack(row->m_nID, 1, nQuality, lStoredOnlyID++);
            store.dicPackItem.Set(stored.nOnlyInt, stored);
        }
    // A full stack of every experience item, and of every skill item as many
    // single copies as the cauldron takes for one raising.
    const int32_t nBatch = CommonXML::Instance().m_nSkillQualityNeedMatCount;
    if (items)
        for (const auto& row : items->GetList()) {
            const bool bSkill = IsSkillItem(*row);
            if (row->m_nAddExp <= 0 && !bSkill) continue;
            const int32_t nQuality = row->GetFirstQuality();
            const int32_t nStacks = bSkill ? std::max(nBatch, 1) : 1;
            const int32_t nCount = bSkill ? 1 : std::clamp(row->m_nBagCount, 1, 99);
            for (int32_t i = 0; i < nStacks; ++i) {
                const S_CharItem stack = Stack(row->m_nID, nCount, nQuality, lStackOnlyID++);
                bag.dicPackItem.Set(stack.nOnlyInt, stack);
                kept.dicBag[stack.nOnlyInt] = {row->m_nID, nCount, nQuality};
            }
            if (bSkill) kept.lstSkillItem.push_back(row->m_nID);
            if (row->m_nAddExp > 0) kept.dicAddExp[row->m_nID] = row->m_nAddExp;
        }
    if (items)
        for (const auto& row : items->GetList())
            if ((row->IsEquip() && !row->IsSuit()) || row->IsSkill())
                kept.dicQuickSellType[row->m_nID] = CItemTable::GetType(row->m_strType);
    if (const CExp_HeroTable* levels = CExp_HeroTable::Instance())
        for (const auto& row : levels->GetList()) kept.dicLevelExp[row->m_nLevel] = row->m_lNeedExp;
    // Three of every trick, two of every fate.
    if (tricks)
        for (const auto& row : tricks->GetList()) {
            S_SkillSecret trick;
            trick.nSkillSecretID = row->m_nID;
            trick.nCount = 3;
            info.iteminfo->cSkillSecretBag.dicPackItem.Set(trick.nSkillSecretID, trick);
            kept.dicTricks[trick.nSkillSecretID] = trick.nCount;
            kept.lstTrickQuality.emplace_back(row->m_nID, row->m_nQuality);
            kept.dicTrickType[row->m_nID] = row->m_nTrickType;
        }
    if (const CTrickLvTable* levels = CTrickLvTable::Instance()) {
        for (const auto& row : levels->GetList())
            kept.dicTrickLevel.try_emplace(
                {row->m_nQuality, row->m_nLevel},
                loopback::GrownRole::TrickLevelRow{row->m_nNeedMoney, row->m_lstMaterialQuality});
        kept.nMaxTrickLevel = levels->GetMaxTrickLv();
    }
    if (qualities)
        for (const auto& row : qualities->GetList()) {
            kept.dicTrickCost[row->m_nQuality] = {row->m_nTrickMoney, row->m_nTrickSliver};
            kept.dicSkillCost[row->m_nQuality] = {row->m_nSkillMoney, row->m_nSkillSliver};
        }
    if (const CFateLevelTable* levels = CFateLevelTable::Instance()) {
        for (const auto& row : levels->GetList()) kept.dicFateLevelExp[row->m_nLevel] = row->m_nExp;
        kept.nFateMaxLevel = levels->m_nMaxLevel;
    }
    kept.fFateExpScale = CommonXML::Instance().m_fFateLevelExpScale;
    kept.nQualityBatch = CommonXML::Instance().m_nSkillQualityNeedMatCount;
    kept.nTopQuality = CommonXML::Instance().m_nBigQuality;
    int64_t lFateOnlyID = kFirstFateOnlyID;
    if (fates)
        for (const auto& row : fates->GetList())
            for (int copy = 0; copy < 2; ++copy) {
                S_Fate fate;
                fate.nOnlyID = lFateOnlyID++;
                fate.nFateID = row->m_nID;
                fate.nLevel = 1;
                info.iteminfo->cFateBag.dicPackItem.Set(fate.nOnlyID, fate);
                kept.dicFateBag[fate.nOnlyID] = {fate.nFateID, row->m_nKind, fate.nLevel, fate.nExp};
                kept.dicFateExp[fate.nFateID] = row->m_nExp;
            }
    for (const S_Hero& unit : roster)
        kept.dicUnit[unit.dwOnlyID] = {unit.nQuality,    unit.nStarLevel, unit.nStarExp, unit.bMainRole,
                                       unit.nStateLevel, unit.ustLevel,   unit.nExp,     unit.vBaseAttr[2]};
    if (const CHero_ZiZhiTable* bands = CHero_ZiZhiTable::Instance()) {
        for (const auto& row : bands->GetList())
            kept.lstZiZhi.push_back({row->m_nZiZhiValue, row->m_nZiZhiEndValue, row->m_nNeedID, row->m_nNeedCount});
        kept.nMaxZiZhi = bands->m_nMaxZiZhiValue;
    }
    if (const CExp_HeroStarTable* stars = CExp_HeroStarTable::Instance())
        for (const auto& row : stars->GetList())
            kept.dicStar.try_emplace({row->m_nQuality, row->m_nStar},
                                     loopback::GrownRole::StarRow{row->m_nNeedExp, row->m_nGetExp});
    // Resolving: "item*count" pairs split by "|".
    if (const CEquipTable* equipment = CEquipTable::Instance())
        for (const auto& row : equipment->GetList())
            for (const std::string_view pair : TableCell::Split(row->m_strResolveItem, '|')) {
                const std::vector<std::string_view> parts = TableCell::Split(pair, '*');
                const int32_t nItemID = parts.empty() ? 0 : TableCell::ParseInt(parts[0]);
                const int32_t nCount = parts.size() > 1 ? TableCell::ParseInt(parts[1]) : 0;
                if (nItemID > 0 && nCount > 0) kept.dicResolve[row->m_nID].emplace_back(nItemID, nCount);
            }
    if (const CEquipMakeTable* recipes = CEquipMakeTable::Instance())
        for (const auto& row : recipes->GetList())
            kept.lstRecipe.push_back({row->m_nNeedMat1, row->m_nNeedMat2, row->m_nEquipID, row->m_nNeedItemID,
                                      row->m_nNeedItemCount, row->m_nNeedMoney});
    if (const CHero_JingMaiTable* meridians = CHero_JingMaiTable::Instance())
        for (const auto& row : meridians->GetList())
            kept.dicMeridian[row->m_nID] = {row->m_lstXueWei, row->m_nNeedLevel};
    if (const CHero_XueWeiTable* acupoints = CHero_XueWeiTable::Instance())
        for (const auto& row : acupoints->GetList()) {
            loopback::GrownRole::Acupoint& acupoint = kept.dicAcupoint[row->m_nID];
            acupoint.nMeridianID = row->m_nJIngMainID;
            for (const auto& [nItemID, nCount] : row->m_dicNeedItem) acupoint.lstNeedItem.emplace_back(nItemID, nCount);
        }
    // One point of each material a generated explore map's scene-point row
    // lists (the world-map row names it), with the row's least count.
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CSceneMapPointTable* fillings = CSceneMapPointTable::Instance();
    if (maps && fillings)
        for (const auto& row : maps->GetList()) {
            const CSceneMapPointPair* filling = fillings->GetSceneMapPointPair(row->m_nRandMonsterMaxLevel);
            if (!filling || !row->IsExploreMap() || !GameMain::IsAutoGenMap(row->m_nMapId)) continue;
            std::vector<loopback::GrownRole::Filled>& points = kept.dicFilling[row->m_nMapId];
            for (const int32_t nItemID : filling->m_lstMaterialID)
                points.push_back(
                    {static_cast<int32_t>(points.size()) + 1, nItemID, std::max(filling->m_nMaterialCountMin, 1)});
        }
    kept.lNextOnlyID = lStackOnlyID;
}

}  // namespace

std::optional<std::string> LoopbackWorldScript::GrownSnapshot(const std::filesystem::path& content, int32_t nMapID,
                                                              std::string& why) {
    loopback::GrownRole kept;
    return GrownSnapshot(content, nMapID, why, kept);
}

std::optional<std::string> LoopbackWorldScript::GrownSnapshot(const std::filesystem::path& content, int32_t nMapID,
                                                              std::string& why, loopback::GrownRole& kept) {
    SCharInfo info;
    if (!info.InitJson(CitySnapshot())) {
        why = "the city role's snapshot does not read";
        return std::nullopt;
    }
    info.baseinfo->cCharAttr.nAttr[4] = nMapID;
    if (nMapID == kFieldMap) {
        info.baseinfo->fPosX = kFieldBornX;
        info.baseinfo->fPosZ = kFieldBornZ;
    }
    if (!AtPackageLoginScreen(
            content, [&] { Grow(info, kept); }, why))
        return std::nullopt;
    return info.ToJson();
}

std::string LoopbackWorldScript::GrownSwitches() {
    // Every feature of the hub's switch list that a grown account has open:
    // 2 forgetting skills, 3 the boss, 4 the market, 5 the altar, 9
    // adventures, 10 special weapons, 11 custom skills, 12 the tower, 13 the
    // arena, 16 the ranks, 20 gems, 22 the solo arena, 23 the practice
    // room's cauldron, 24 its event items, 26 and 27 NPC visits, 29 the
    // cart, 30 the peach-blossom maps, 33 skill secrets, 35 the treasure
    // house, 36 the tournament, 37 pets, 38 the boundless buff, 39 gift
    // codes, 40 the month's sign-in, 41 the prayer terrace, 42 fates. The
    // switches of the adverts, the server-run fights and monsters, the
    // position log and the account binding stay off: they change the road,
    // not what the role may open.
    return "2*1|3*1|4*1|5*1|9*1|10*1|11*1|12*1|13*1|16*1|20*1|22*1|23*1|24*1|26*1|27*1|29*1|30*1|33*1|35*1|36*1|"
           "37*1|38*1|39*1|40*1|41*1|42*1";
}

bool LoopbackWorldScript::UseRole(Role role, std::string& why, int32_t nMapID) {
    if (role == Role::New) {
        login.strSnapshot = Snapshot();
        strHubSwitches.clear();
        m_pGrown.reset();
        return true;
    }
    // The package boots in this process to be read: before any client runs
    // beside the script.
    auto kept = std::make_shared<loopback::GrownRole>();
    const std::optional<std::string> grown = GrownSnapshot(m_content, nMapID, why, *kept);
    if (!grown) return false;
    login.strSnapshot = *grown;
    strHubSwitches = GrownSwitches();
    // The verdicts stand on the role's units: decided again for this one.
    std::lock_guard lock(m_mutex);
    m_pGrown = std::move(kept);
    m_lstDecided.clear();
    m_strUndecided.clear();
    if (m_nFightVersion >= 2 && m_eVerdicts == Verdicts::UpFront) VerdictFor(RoleLineUp(), why, true);
    return true;
}

}  // namespace tolvane::test
