/*
 * Turns hero unit rows into typed ranges, lists and maps, and answers weighted draws and
 * special-skill texts from them. LoadPair runs once the raw cells are filled: the row parses its
 * own cells, then the table adds it to the weight sums, the hero list and the skill index.
 * RandHero relies on the sums belonging to the loaded rows, so ClearData zeroes them as the rows
 * go. Qualities and text formats come from other tables at call time, with a fallback while such a
 * table has no instance.
 */
#include "tables/CHeroTable.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CStringTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The level-2 attribute kind each range column fills, in column order.
constexpr int32_t kAttrKeys[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
// The first level-1 attribute kind of the attribute ranges (GenGu).
constexpr int32_t kFirstFightLv1 = 3;
// Later lines of a special-skill text line up under the first one's text.
constexpr std::string_view kSpeSkillIndent = "             ";

float Hundredths(int32_t value) { return static_cast<float>(value) / GlobleConfig::m_fRate_Per_100; }

// The value is passed on in hundredths, undivided. A missing table and a missing row both give 1,
// so callers need no null check.
int32_t QualityOf(int32_t nWuXingValue) {
    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
    const CHero_WuXingPair* pair = table ? table->GetHero_WuXingPair(nWuXingValue) : nullptr;
    return pair ? pair->m_nQualityMax : 1;
}

}  // namespace

// ---- row -------------------------------------------------------------------

const std::string& CHeroPair::GetHeroName() const {
    // The reference points into the row and must not be kept past a ClearData.
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

void CHeroPair::SetIconData(const std::string& strData) {
    if (strData.empty()) return;
    const auto pieces = TableCell::Split(strData, '*');
    // The first piece is the small icon, the second the big one. With any other count both names
    // stay as they were, which is empty for a new row.
    if (pieces.size() != 2) return;
    m_strSmallIconName = std::string(pieces[0]);
    m_strBigIconName = std::string(pieces[1]);
}

void CHeroPair::ParseDefineSkill() {
    const auto skills = TableCell::IntList(m_strDefineSkill);
    // Appends without clearing, so a second run on the same row would list the skills twice.
    m_lstDefineSkill.insert(m_lstDefineSkill.end(), skills.begin(), skills.end());
}

void CHeroPair::ParseAttrInfo(SAttrProInfo& info, const std::string& strText) {
    if (const auto range = TableCell::Range(strText)) info = {range->nMin, range->nMax};
}

// Fills the comprehension range and one range for each attribute kind. The map is cleared first so
// that the kinds are not added a second time.
void CHeroPair::Init() {
    m_dicAttrPro.Clear();
    ParseAttrInfo(m_sWuXin, m_strWuXinRate);
    // Paired with kAttrKeys by position, so both arrays must keep the same length and order: the
    // second cell, attack, goes under kind 3 and the last, damage cut, under kind 10. Kind 2 has
    // no cell.
    const std::string* cells[] = {&m_strHPMax, &m_strAttack,  &m_strDef,       &m_strDodge, &m_strHit,
                                  &m_strCrit,  &m_strCritDef, &m_strDamDeepen, &m_strDamCut};
    for (std::size_t i = 0; i < std::size(kAttrKeys); ++i) {
        // A new range for each cell, so an empty one is stored as 0 to 0 instead of taking over
        // the previous cell's numbers.
        SAttrProInfo info;
        ParseAttrInfo(info, *cells[i]);
        m_dicAttrPro.Add(kAttrKeys[i], info);
    }
}

void CHeroPair::InitSpeWeaponProInfo() {
    CellOptions options;
    // An attribute named more than once in the cell gets the sum of its bonuses.
    options.eRepeated = CellOptions::eRepeatedKey::Sum;
    m_dicSpeWeaponPro = TableCell::IntMap(m_strSpeWeaponAddPro, options);
}

void CHeroPair::InitFightLv1Info() {
    m_dicFightLv1.Clear();
    const CellOptions options;
    int32_t key = kFirstFightLv1;
    for (std::string_view piece : TableCell::Pieces(m_strInitFightLv1, options.cPart, options)) {
        SAttrProInfo info;
        ParseAttrInfo(info, std::string(piece));
        // The kind follows from the position alone: the first piece is kind 3, the second kind 4.
        // The key moves on even when a piece left its range at 0 to 0, so later pieces keep their
        // kinds.
        m_dicFightLv1.Add(key++, info);
    }
}

void CHeroPair::ParseJingMai() {
    const auto meridians = TableCell::IntList(m_strJingMai);
    m_lstJingMai.insert(m_lstJingMai.end(), meridians.begin(), meridians.end());
}

// Uses the range type as a plain pair of numbers here. The result replaces the old list, unlike
// the skills and meridians, which append.
void CHeroPair::ParseFetters() {
    m_lstFetters = TableCell::Records<SAttrProInfo>(m_strFetters, {}, &SAttrProInfo::nMin, &SAttrProInfo::nMax);
}

void CHeroPair::ParseExpertWeapon() { m_lstExpertWeapon = TableCell::IntList(m_strExpertWeapon); }

void CHeroPair::ParseExpertSkill() { m_lstExpertSkill = TableCell::IntList(m_strExpertSkill); }

std::string CHeroPair::GetAttrString(int32_t nIndex) const {
    const SAttrProInfo* info = GetAttribute(nIndex);
    if (info && info->nMin == info->nMax) return IntToString(info->nMin);
    return "???";
}

bool CHeroPair::IsSameAttr(int32_t nIndex) const {
    const SAttrProInfo* info = GetAttribute(nIndex);
    return !info || info->nMin == info->nMax;
}

int32_t CHeroPair::GetQuality() const { return QualityOf(m_sWuXin.nMax); }

int32_t CHeroPair::GetMinQuality() const { return QualityOf(m_sWuXin.nMin); }

std::string CHeroPair::GetWuXing() const {
    if (m_sWuXin.nMin != m_sWuXin.nMax) return "???";
    return FloatToString(Hundredths(m_sWuXin.nMin));
}

// Gives the lower end of the range without drawing, so repeated calls agree: 150 to 200 gives 1.5.
// A lower end below 1 gives 0, where GetMinWuXing gives the text "1.0".
float CHeroPair::RandWuXing() const { return m_sWuXin.nMin >= 1 ? Hundredths(m_sWuXin.nMin) : 0.0f; }

std::string CHeroPair::GetMinWuXing() const {
    if (m_sWuXin.nMin < 1) return "1.0";
    return FloatToString(Hundredths(m_sWuXin.nMin));
}

int32_t CHeroPair::GetDefineSkillByIndex(int32_t nIndex) const {
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    // Outside the list the answer is 0.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(m_lstDefineSkill.size())) return 0;
    return m_lstDefineSkill[static_cast<std::size_t>(nIndex)];
}

int32_t CHeroPair::GetExpertSkillByIndex(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(m_lstExpertSkill.size())) return 0;
    return m_lstExpertSkill[static_cast<std::size_t>(nIndex)];
}

bool CHeroPair::IsExpertWeaponType(int32_t nWeaponKid) const {
    return std::find(m_lstExpertWeapon.begin(), m_lstExpertWeapon.end(), nWeaponKid) != m_lstExpertWeapon.end();
}

// The stored bonus is in hundredths, so 25 gives 0.25; a skill without an entry gives 0.
float CHeroPair::GetSpeSkillJiaCheng(int32_t nSkillID) const {
    const int32_t* bonus = m_dicSpeSkillPro.Find(nSkillID);
    return bonus ? static_cast<float>(*bonus) / GlobleConfig::m_fRate_Per_100 : 0.0f;
}

// ---- table -----------------------------------------------------------------

const std::vector<CTableColumn<CHeroPair>>& CHeroTable::Columns() {
    using C = CTableColumn<CHeroPair>;
    using P = CHeroPair;
    // Built once, on the first call. Packed cells are kept here as raw text, so a new column of
    // that sort also needs a parser call in LoadPair.
    static const std::vector<C> columns{
        C::Int(eHer_ID, &P::m_nID),
        C::Text(eHer_Name, &P::m_strName),
        C::Text(eHer_NameES, &P::m_strNameES),
        C::Text(eHer_Desc, &P::m_strDesc),
        C::Text(eHer_DescES, &P::m_strDescES),
        C::Text(eHer_IconFile, &P::m_strIconFile),
        C::Text(eHer_Title, &P::m_strTitle),
        C::Text(eHer_TitleES, &P::m_strTitleES),
        C::Int(eHer_ResID, &P::m_nResID),
        C::Float(eHer_BodyScaleRate, &P::m_fBodyScaleRate),
        C::Int(eHer_MoneyRate, &P::m_nMoneyRate),
        C::Int(eHer_SilverRate, &P::m_nSilverRate),
        C::Text(eHer_DefineSkill, &P::m_strDefineSkill),
        C::Int(eHer_DefineWaiGong, &P::m_nDefineWaiGong),
        C::Int(eHer_DefineXinFa, &P::m_nDefineXinFa),
        C::Int(eHer_DefineShenFa, &P::m_nDefineShenFa),
        C::Int(eHer_StrikeID, &P::m_nStrikeID),
        C::Int(eHer_Level, &P::m_nLevel),
        C::Int(eHer_Sex, &P::m_nSex),
        C::Int(eHer_Age, &P::m_nAge),
        C::Int(eHer_Sects, &P::m_nSects),
        C::Int(eHer_InitGenius, &P::m_nInitGenius),
        C::Text(eHer_WuXinRate, &P::m_strWuXinRate),
        C::Text(eHer_InitFightLv1, &P::m_strInitFightLv1),
        C::Text(eHer_HPMax, &P::m_strHPMax),
        C::Text(eHer_Attack, &P::m_strAttack),
        C::Text(eHer_Def, &P::m_strDef),
        C::Text(eHer_Dodge, &P::m_strDodge),
        C::Text(eHer_Hit, &P::m_strHit),
        C::Text(eHer_Crit, &P::m_strCrit),
        C::Text(eHer_CritDef, &P::m_strCritDef),
        C::Text(eHer_DamDeepen, &P::m_strDamDeepen),
        C::Text(eHer_DamCut, &P::m_strDamCut),
        C::Int(eHer_SoundID, &P::m_nSoundID),
        C::Int(eHer_SpeWeaponID, &P::m_nSpeWeaponID),
        C::Text(eHer_SpeWeaponAddPro, &P::m_strSpeWeaponAddPro),
        C::Text(eHer_JingMai, &P::m_strJingMai),
        C::Int(eHer_InitWeaponID, &P::m_nInitWeaponID),
        C::Text(eHer_ExpertWeapon, &P::m_strExpertWeapon),
        C::Text(eHer_ExpertSkill, &P::m_strExpertSkill),
        C::Float(eHer_ExpertSkillRate, &P::m_fExpertSkillRate),
        C::Text(eHer_Fetters, &P::m_strFetters),
        C::Float(eHer_Speed, &P::m_fSpeed),
        C::Text(eHer_InitItem, &P::m_strInitItem),
        C::Bool(eHer_IsBattle, &P::m_bIsBattle),
        C::Int(eHer_GoodHeroIndex, &P::m_nGoodHeroIndex),
        C::Int(eHer_QualityRate, &P::m_nQualityRate),
        C::Int(eHer_ZiZhi, &P::m_nZiZhi),
    };
    return columns;
}

void CHeroTable::LoadPair(CHeroPair& pair) {
    pair.SetIconData(pair.m_strIconFile);
    pair.ParseDefineSkill();
    pair.Init();
    pair.InitSpeWeaponProInfo();
    pair.InitFightLv1Info();
    pair.ParseJingMai();
    pair.ParseFetters();
    pair.ParseExpertWeapon();
    pair.ParseExpertSkill();
    // Wrapping sums, as the draw has always added its weights.
    m_nMoneySumRate =
        static_cast<int32_t>(static_cast<uint32_t>(m_nMoneySumRate) + static_cast<uint32_t>(pair.m_nMoneyRate));
    m_nSliverSumRate =
        static_cast<int32_t>(static_cast<uint32_t>(m_nSliverSumRate) + static_cast<uint32_t>(pair.m_nSilverRate));
    for (const auto& entry : pair.m_dicSpeSkillPro) {
        // The inner map must exist before the next line, which uses the result of Find without a
        // null check.
        if (!m_dicSpeSkillHero.ContainsKey(entry.Key)) m_dicSpeSkillHero.Add(entry.Key, {});
        m_dicSpeSkillHero.Find(entry.Key)->Set(pair.m_nID, entry.Value);
    }
    // The rows are held by pointer in the base table, so this address stays valid while more rows
    // load.
    m_lstHero.push_back(&pair);
    // First means file order, not lowest id: with non-battle heroes 3, 8 and 7 in that order, 8 is
    // taken.
    if (!pair.m_bIsBattle && pair.m_nID >= 6 && m_nStateLvUpHeroID <= 0) m_nStateLvUpHeroID = pair.m_nID;
}

// The rows, the hero-unit list and the weight sums go; the special-skill
// bonuses and the state hero stay until a load replaces them.
void CHeroTable::ClearData() {
    CsvTable::ClearData();
    // These pointers do not own their rows and would dangle once the rows are gone.
    m_lstHero.clear();
    // LoadPair adds to the sums, so without the reset a reload would count the weights on top of
    // the old ones.
    m_nMoneySumRate = 0;
    m_nSliverSumRate = 0;
}

const CHeroPair* CHeroTable::RandHero(bool bMoney, bool bSliver) const {
    (void)bMoney;
    const int32_t total = bSliver ? m_nSliverSumRate : m_nMoneySumRate;
    if (total == 0) return nullptr;
    const int32_t r = UnManagedHelper::rand(total);
    // Wider than the weights, so that the running sum cannot overflow while it is compared.
    int64_t sum = 0;
    for (const auto& pair : m_lst) {
        sum += bSliver ? pair->m_nSilverRate : pair->m_nMoneyRate;
        // With weights 10, 0 and 30, a draw of 9 takes the first row and 10 the third; the strict
        // comparison passes over the row of weight 0.
        if (r < sum) return pair.get();
    }
    return nullptr;
}

// Joins one line per hero: the title stands before the first, the indent before later ones if
// bBlanks is set. Two known heroes without bFirstShow give title, line, newline, indent, line;
// bFirstShow adds a newline after the last too.
std::string CHeroTable::SpeSkillLines(const DictionaryView<int32_t, int32_t>& dicHero, bool bFirstShow,
                                      bool bBlanks) const {
    const CStringTable* strings = CStringTable::Instance();
    const std::string empty;
    const std::string& title = strings ? strings->GetString(eEnumType_HeroSpeSkillTitle) : empty;
    const std::string& format = strings ? strings->GetString(eEnumType_HeroSpeSkillInfo) : empty;
    std::string text;
    int32_t i = 0;
    bool first = true;
    for (const auto& entry : dicHero) {
        const CHeroPair* hero = GetHeroPair(entry.Key);
        // Ids without a row are skipped before the first flag changes, so the title still lands on
        // the first line written.
        if (!hero) continue;
        if (first) text += title;
        else if (bBlanks) text += kSpeSkillIndent;
        text += FormatComposite(format, {hero->GetHeroName(), entry.Value});
        ++i;
        if (bFirstShow || i != dicHero.Count()) text += '\n';
        first = false;
    }
    return text;
}

std::string CHeroTable::GetHeroSpeSkillInfo(int32_t nSpeSkillID, bool bFirstShow, bool bComTips) const {
    const auto* dicHero = m_dicSpeSkillHero.Find(nSpeSkillID);
    if (!dicHero || dicHero->Count() == 0) return {};
    // The flag is inverted: common tips get no indent on later lines.
    return SpeSkillLines(*dicHero, bFirstShow, !bComTips);
}

// Takes the caller's own hero to bonus map instead of the skill index. Null or empty gives an
// empty text, and later lines are indented.
std::string CHeroTable::GetHeroSpeSkillInfo_Custom(const DictionaryView<int32_t, int32_t>* dicHero,
                                                   bool bFirstShow) const {
    if (!dicHero || dicHero->Count() == 0) return {};
    return SpeSkillLines(*dicHero, bFirstShow, true);
}

// Instantiates the factory function for this table here, where the row type is complete.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CHeroTable>();

}  // namespace tolvane
