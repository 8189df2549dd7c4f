// Hero units the client builds from the hero table: reward and preview cards,
// the test console's unit and the monster hero units. They stay in the wine
// house and out of the roster; what the player really gets, the server says.
#include <limits>

#include "core/DebugCustom.h"
#include "core/UnManagedHelper.h"
#include "messages/eSelSkillType.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CSpecificHeroTable.h"

namespace tolvane {

namespace {

// Cap given to each skill from the row's defined list; the skills themselves start at level 1.
constexpr int32_t kDefineSkillMaxLv = 200;
constexpr int32_t kWeaponPart = 2;
constexpr int32_t kEditorSpecificHero = 999;

}  // namespace

// A null range counts as 0. Equal bounds are tested before bRoll, so a fixed 7 to 7 gives 7 even
// without rolling, while 5 to 8 gives 0 unrolled and rand(5, 9), thus 5 to 8, when rolled. An nMax
// at the int32_t limit is passed on without the +1, which would overflow.
int32_t GameHeroMgr::RandAttrValue(const SAttrProInfo* pRange, bool bRoll) {
    if (!pRange) return 0;
    if (pRange->nMin == pRange->nMax) return pRange->nMin;
    if (!bRoll) return 0;
    // The draw's upper bound is exclusive.
    const int32_t upper = pRange->nMax < std::numeric_limits<int32_t>::max() ? pRange->nMax + 1 : pRange->nMax;
    return UnManagedHelper::rand(pRange->nMin, upper);
}

int32_t GameHeroMgr::GetvAttr(const CHeroPair* pRow, int32_t nIndex) {
    return pRow ? RandAttrValue(pRow->GetAttribute(nIndex), true) : 0;
}

// Wipes the base attribute slots before filling the first-level ones, so RandWuXin has to run
// after this method or its value is lost.
void GameHeroMgr::SetInitFightLv1(CHero* pHero, const CHeroPair* pRow, bool bRoll) {
    if (!pHero || !pRow) return;
    HeroInfo& record = pHero->GetHeroInfo();
    for (int32_t i = 0; i < HeroInfo::kBaseAttrSlots; ++i) record.SetvBaseAttr(i, 0);
    record.m_cFightLV1.Clear();
    // Both ends are included, and the enum values between them serve as slot number and as index
    // into the row's ranges.
    for (int32_t i = eFightingLV1_GenGu; i <= eFightingLV1_JiMing; ++i)
        record.SetvBaseAttr(i, RandAttrValue(pRow->GetFightLv1(i), bRoll));
    pHero->ApplyBaseData(1);
}

// Only writes the slot and does not apply it; in FillFromRow the SetAttribute call that follows
// runs ApplyBaseData.
void GameHeroMgr::RandWuXin(CHero* pHero, const CHeroPair* pRow, bool bRoll) {
    if (!pHero || !pRow) return;
    pHero->GetHeroInfo().SetvBaseAttr(eFightingLV1_WuXin, RandAttrValue(&pRow->m_sWuXin, bRoll));
}

// Takes no value from the row: it clears the second-level values and applies the base data again,
// so the base slots must be filled first.
void GameHeroMgr::SetAttribute(CHero* pHero, const CHeroPair* pRow, bool bRoll) {
    (void)bRoll;
    if (!pHero || !pRow) return;
    pHero->GetHeroInfo().m_cFightLV2.Clear();
    pHero->ApplyBaseData(1);
}

void GameHeroMgr::SetInitGrowUp(CHero* pHero, const CHeroPair* pRow, bool bRoll) {
    (void)bRoll;
    if (!pHero || !pRow) return;
    pHero->ApplyBaseData(1);
}

namespace {

// The steps RandHero and CreateHeroPair share once the row is known.
void FillFromRow(GameHeroMgr& roster, CHero& hero, const CHeroPair& row, bool bRoll, bool bNewOnlyID) {
    HeroInfo& record = hero.GetHeroInfo();
    // Without a new only-id the unit keeps whatever Init left there.
    if (bNewOnlyID) hero.OnlyID(UnManagedHelper::CreateOnlyID());
    hero.ID(row.m_nID);
    hero.SetStarLevel(0);
    hero.SetStarExp(0);
    hero.SetLevel(row.m_nLevel);
    hero.SetExp(0);
    hero.m_eState = eHS_WineHouse;
    hero.SetAddPoint(0);
    hero.SetAddPointSum(0);
    // A fresh record has no genius slot, so this leaves the list empty.
    record.AddGeniusID(row.m_nInitGenius);

    // The defined skills must be learned before the SetSelSkill calls below, which can only select
    // a learned one.
    for (int32_t skillID : row.m_lstDefineSkill) {
        auto skill = std::make_shared<CCharSkill>();
        skill->SetSkillID(skillID);
        skill->SetSkillLv(1);
        skill->SetSkillMaxLv(kDefineSkillMaxLv);
        skill->SetSkillStar(0);
        record.m_lstSkillID.push_back(std::move(skill));
        hero.LearnTrick(skillID);
    }
    // A defined skill the unit has not learned leaves its slot empty.
    hero.SetSelSkill(eSel_WaiGong, row.m_nDefineWaiGong);
    hero.SetSelSkill(eSel_XinFa, row.m_nDefineXinFa);
    hero.SetSelSkill(eSel_ShenFa, row.m_nDefineShenFa);

    roster.SetInitFightLv1(&hero, &row, bRoll);
    roster.RandWuXin(&hero, &row, bRoll);
    roster.SetAttribute(&hero, &row, false);

    for (int32_t meridian : row.m_lstJingMai) record.AddJingMaiByID(meridian);

    if (row.m_nInitWeaponID > 0) hero.AddEquip(kWeaponPart, row.m_nInitWeaponID);
    // Quality and the final update come last, once attributes, meridians and weapon are in place.
    hero.CheckQuality();
    hero.Update();
}

}  // namespace

// The two money flags matter only for a negative id. Init runs before the row lookup, so a unit
// passed in is reset even when the result is false.
bool GameHeroMgr::RandHero(CHero* pHero, bool bByMoney, bool bBySilver, int32_t nHeroID) {
    if (!pHero) return false;
    pHero->Init();
    const CHeroTable* table = CHeroTable::Instance();
    if (!table) return false;
    const CHeroPair* row = nHeroID < 0 ? table->RandHero(bByMoney, bBySilver) : table->GetHeroPair(nHeroID);
    if (!row) return false;
    FillFromRow(*this, *pHero, *row, true, true);
    return true;
}

// Since nothing is rolled, a range of 10 to 20 shows as 0 on this unit, and only ranges with equal
// bounds carry their value.
bool GameHeroMgr::CreateHeroPair(CHero* pHero, int32_t nHeroID) {
    if (!pHero) return false;
    pHero->Init();
    const CHeroTable* table = CHeroTable::Instance();
    const CHeroPair* row = table ? table->GetHeroPair(nHeroID) : nullptr;
    if (!row) return false;
    FillFromRow(*this, *pHero, *row, false, false);
    return true;
}

GameHeroMgr::HeroPtr GameHeroMgr::GetSpecificHero(int32_t nSpecificID) {
    const CSpecificHeroTable* table = CSpecificHeroTable::Instance();
    const CSpecificHeroPair* row = table ? table->GetSpecificHeroPair(nSpecificID) : nullptr;
    if (!row) {
        DebugCustom::LogError("SetShopSpecificHero: nSpecificID error");
        return nullptr;
    }
    auto hero = std::make_shared<CHero>();
    hero->Init();
    // A failed draw still gives a unit: the specific row's values follow.
    RandHero(hero.get(), true, false, row->m_nHeroID);
    // With -1 the hero was drawn by weight, so the drawn id is kept.
    if (row->m_nHeroID != -1) hero->ID(row->m_nHeroID);
    // These replace the 0 stars and the table level set by RandHero, so the unit is updated a
    // second time afterwards.
    hero->SetStarLevel(row->m_nStarLv);
    hero->SetLevel(row->m_nLevel);
    hero->InitManulSkill();
    hero->Update();
    return hero;
}

// Does nothing when the specific row is absent. Each successful call appends one more unit, with
// its only-id and the unit pushed to their lists together.
void GameHeroMgr::LoadHeroIDByEditor() {
    const CSpecificHeroTable* table = CSpecificHeroTable::Instance();
    if (!table || !table->GetSpecificHeroPair(kEditorSpecificHero)) return;
    const HeroPtr hero = GetSpecificHero(kEditorSpecificHero);
    if (!hero) return;
    m_lstMonsterHeroOnlyID.push_back(static_cast<uint64_t>(hero->OnlyID()));
    m_lstMonsterHeroInfo.push_back(hero);
}

}  // namespace tolvane
