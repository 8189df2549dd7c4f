/*
 * Parses the text cells of skill secret rows into per-level lists and answers questions about a
 * level from them, as numbers, attribute maps or display text. InitData has to run before the
 * getters, because they read the parsed lists and the two level counts it works out, one for the
 * normal bonuses and one for the extra ones. A list whose length disagrees with its count is
 * logged but kept, and lookups past its end give 0. The table half describes the CSV columns,
 * supplies the keys of the enum columns and selects rows by skill type.
 */
#include "tables/CSkillSecretTable.h"

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The caption of attribute kind k is the message of id k + 14.
constexpr int32_t kCaptionOffset = 14;
// Opens a colour span in the text; the [-] at the end of the gain format closes it.
constexpr char kGainColour[] = "[0FFF28]";

// A level list: the positive values of the pieces, in order.
void ParseLevels(std::string_view cell, std::vector<int32_t>& list) {
    list.clear();
    CellOptions options;
    // Dropped pieces leave no gap: 5, 0, 8 become 5, 8, and level 2 then reads 8. A cell of zeros
    // gives an empty list, which InitData treats like a missing one.
    options.nKeepFrom = 1;
    TableCell::IntList(cell, list, options);
}

// Levels count from 1 and list positions from 0. The test for levels below 1 keeps level 0 from
// wrapping round to a huge index. Parsed values are positive, so a result of 0 means there is no
// value for the level.
int32_t AtLevel(const std::vector<int32_t>& list, int32_t nLevel) {
    if (nLevel < 1 || static_cast<std::size_t>(nLevel) > list.size()) return 0;
    return list[static_cast<std::size_t>(nLevel) - 1];
}

// Cells hold whole hundredths: a stored 250 comes back as 2.5.
float HundredthsAt(const std::vector<int32_t>& list, int32_t nLevel) {
    const int32_t value = AtLevel(list, nLevel);
    return value > 0 ? static_cast<float>(value) / 100.0f : 0.0f;
}

}  // namespace

// One bonus attribute: its list, its cell and the label its report names.
struct CSkillSecretPair::SProList {
    // Pointers to members let one static array serve all rows; a row reaches its own list and cell
    // through this->*.
    std::vector<int32_t> CSkillSecretPair::*list;
    std::string CSkillSecretPair::*cell;
    enumFightingLV2 kind;
    // Carries its own leading spaces and colon, since Report joins the parts without adding any.
    std::string_view label;
};

using P = CSkillSecretPair;

// HP has to stay first: InitData exempts index 0 from the length check. The order is also the one
// in which Pro adds the attributes to its map.
const P::SProList P::kNormal[P::kBonusKinds] = {
    {&P::m_lstHP, &P::m_strHP, eFightingLV2_HPMax, "  HP:"},
    {&P::m_lstAttack, &P::m_strAttack, eFightingLV2_Attack, "  Attack:"},
    {&P::m_lstDef, &P::m_strDef, eFightingLV2_Def, "  Def:"},
    {&P::m_lstDodge, &P::m_strDodge, eFightingLV2_Dodge, "  Dodge:"},
    {&P::m_lstHit, &P::m_strHit, eFightingLV2_Hit, "  Hit:"},
    {&P::m_lstCrit, &P::m_strCrit, eFightingLV2_Crit, "  Crit:"},
    {&P::m_lstCritDef, &P::m_strCritDef, eFightingLV2_CritDef, "  CritDef:"},
    {&P::m_lstDamDeepen, &P::m_strDamDeepen, eFightingLV2_DamDeepen, "  DamDeepen:"},
    {&P::m_lstDamCut, &P::m_strDamCut, eFightingLV2_DamCut, "  DamCut:"},
    {&P::m_lstSpeed, &P::m_strSpeed, eFightingLV2_Speed, "  Speed:"},
};

// Same order and labels as kNormal, so in a log line the cell text is what tells the two sets
// apart.
const P::SProList P::kExtra[P::kBonusKinds] = {
    {&P::m_lstExtraHP, &P::m_strExtraHP, eFightingLV2_HPMax, "  HP:"},
    {&P::m_lstExtraAttack, &P::m_strExtraAttack, eFightingLV2_Attack, "  Attack:"},
    {&P::m_lstExtraDef, &P::m_strExtraDef, eFightingLV2_Def, "  Def:"},
    {&P::m_lstExtraDodge, &P::m_strExtraDodge, eFightingLV2_Dodge, "  Dodge:"},
    {&P::m_lstExtraHit, &P::m_strExtraHit, eFightingLV2_Hit, "  Hit:"},
    {&P::m_lstExtraCrit, &P::m_strExtraCrit, eFightingLV2_Crit, "  Crit:"},
    {&P::m_lstExtraCritDef, &P::m_strExtraCritDef, eFightingLV2_CritDef, "  CritDef:"},
    {&P::m_lstExtraDamDeepen, &P::m_strExtraDamDeepen, eFightingLV2_DamDeepen, "  DamDeepen:"},
    {&P::m_lstExtraDamCut, &P::m_strExtraDamCut, eFightingLV2_DamCut, "  DamCut:"},
    {&P::m_lstExtraSpeed, &P::m_strExtraSpeed, eFightingLV2_Speed, "  Speed:"},
};

// ---- row -------------------------------------------------------------------

void CSkillSecretPair::Report(std::string_view label, const std::string& cell) const {
    // Row 12 with the label "  Def:" and the cell 30 logs "SkillSecret.csv ID:12  Def:30
    // Error!!!!". Nothing is thrown, so loading goes on with the row as parsed.
    std::string line = "SkillSecret.csv ID:" + IntToString(m_nID);
    line += label;
    line += cell;
    line += " Error!!!!";
    DebugCustom::LogError(line);
}

// An empty list counts as an attribute the row does not have and is not reported. With nLevels at
// 0 there is no count to compare with, so any length passes.
void CSkillSecretPair::ParseChecked(const std::string& cell, std::vector<int32_t>& list, int32_t nLevels,
                                    std::string_view label) const {
    ParseLevels(cell, list);
    if (nLevels > 0 && !list.empty() && list.size() != static_cast<std::size_t>(nLevels)) Report(label, cell);
}

// The order of the steps matters: descriptions and bonus lists settle the level count, and the
// lists after them are compared with it.
void CSkillSecretPair::InitData() {
    m_lstProDesc.clear();
    if (!m_strDesc.empty())
        for (std::string_view piece : TableCell::Split(m_strDesc, GlobleConfig::m_cSplitSymbol_Part))
            m_lstProDesc.emplace_back(piece);
    // Descriptions have the first say: three of them fix the count at 3, and the bonus lists are
    // then measured against 3. The extra bonuses keep a separate count that descriptions do not
    // touch.
    if (m_nMaxProValue == 0 && !m_lstProDesc.empty()) m_nMaxProValue = static_cast<int32_t>(m_lstProDesc.size());

    // The first non-empty list fixes a level count; the later ones are
    // checked against it. The life list only ever fixes it.
    const auto levelLists = [this](const SProList* lists, int32_t& nMax) {
        for (std::size_t i = 0; i < kBonusKinds; ++i) {
            const SProList& pro = lists[i];
            std::vector<int32_t>& list = this->*pro.list;
            ParseLevels(this->*pro.cell, list);
            // Skipped before the count is looked at, so an absent attribute neither fixes the
            // count at 0 nor gets reported.
            if (list.empty()) continue;
            // With the count already 3 from the descriptions, an HP list of two values passes
            // silently, while an Attack list of two is logged.
            if (nMax == 0) nMax = static_cast<int32_t>(list.size());
            else if (i > 0 && list.size() != static_cast<std::size_t>(nMax)) Report(pro.label, this->*pro.cell);
        }
    };
    // Has to run before the ParseChecked calls below, which take m_nMaxProValue as it stands at
    // that moment. Those calls check against the count but never set it.
    levelLists(kNormal, m_nMaxProValue);
    levelLists(kExtra, m_nMaxSpeProValue);

    ParseChecked(m_strEffect, m_lstEffect, m_nMaxProValue, "  Effect:");
    ParseChecked(m_strNeedCount, m_lstNeedCount, m_nMaxProValue, "  NeedCount:");
    ParseChecked(m_strAddWeiLi, m_lstAddWeiLi, m_nMaxProValue, "  AddWeiLi:");
    ParseChecked(m_strDecSkillExp, m_lstDecSkillExp, m_nMaxProValue, "  DecSkillExp:");
    ParseChecked(m_strDecSpeed, m_lstDecSpeed, m_nMaxProValue, "  DecSpeed:");

    // Cleared here because the list is parsed only when the cell has two parts; otherwise values
    // of an earlier call would remain.
    m_lstAddFightPro.clear();
    if (!m_strAddFightPro.empty()) {
        const auto parts = TableCell::Split(m_strAddFightPro, GlobleConfig::m_cSplitSymbol_VarLink);
        // The part before the link symbol is the attribute index, the part after it the level
        // list. A cell with any other number of parts leaves the list empty and is not logged.
        if (parts.size() == 2) {
            m_nAddFightProIndex = TableCell::ParseInt(parts[0]);
            ParseLevels(parts[1], m_lstAddFightPro);
        }
    }
    // ParseChecked does not fit here: the list comes from the second part alone, while the report
    // shows the whole cell.
    if (m_nMaxProValue > 0 && !m_lstAddFightPro.empty() &&
        m_lstAddFightPro.size() != static_cast<std::size_t>(m_nMaxProValue))
        Report("  AddFightPro:", m_strAddFightPro);

    ParseChecked(m_strCancleProCount, m_lstCancleProCount, m_nMaxProValue, "  CancleProCount:");
    // Not compared with the level count, so this list may have a length of its own;
    // GetClearStateID gives 0 past its end.
    ParseLevels(m_strClearStateID, m_lstClearStateID);
}

std::string CSkillSecretPair::GetSecretDesc(int32_t nLevel) const {
    // Levels 0 and 1 both show the first description, so a secret without a level yet still has a
    // text. A level past the last description gives an empty string.
    const std::size_t index = nLevel < 1 ? 0 : static_cast<std::size_t>(nLevel) - 1;
    return index < m_lstProDesc.size() ? m_lstProDesc[index] : std::string();
}

CSkillSecretPair::ProMap CSkillSecretPair::Pro(const SProList* lists, int32_t nMax, int32_t nLevel) const {
    ProMap pro;
    // The count is the limit, not the list length: with nMax at 3, the fourth value of a longer
    // list never shows up. ProDesc relies on the empty map for the level after the last.
    if (nLevel < 1 || nLevel > nMax) return pro;
    for (std::size_t i = 0; i < kBonusKinds; ++i) {
        const int32_t value = AtLevel(this->*lists[i].list, nLevel);
        // Attributes without a value are left out, so the map's count is the number of lines to
        // print. The kinds within one array are distinct, so no key is added twice.
        if (value > 0) pro.Add(lists[i].kind, value);
    }
    return pro;
}

CSkillSecretPair::ProMap CSkillSecretPair::GetSecretPro(int32_t nLevel) const {
    return Pro(kNormal, m_nMaxProValue, nLevel);
}

// Bounded by the extra bonuses' own count, so these can end at a different level than the normal
// ones.
CSkillSecretPair::ProMap CSkillSecretPair::GetSecretExtraPro(int32_t nLevel) const {
    return Pro(kExtra, m_nMaxSpeProValue, nLevel);
}

std::string CSkillSecretPair::ProDesc(const SProList* lists, int32_t nMax, int32_t nLevel, bool bShowNext,
                                      bool bOneLine) const {
    // Level 0 is let through, unlike in Pro, because it previews level 1.
    if (nLevel < 0 || nLevel > nMax) return {};
    const ProMap cur = Pro(lists, nMax, nLevel);
    ProMap next;
    // At the top level this asks for nMax + 1 and gets an empty map, so no gains are printed
    // there.
    if (nLevel == 0 || bShowNext) next = Pro(lists, nMax, nLevel + 1);

    const CStringTable* strings = CStringTable::Instance();
    const auto caption = [strings](enumFightingLV2 kind) -> std::string {
        // Without a string table the caption is empty, but the value is still printed.
        return strings ? strings->GetString(static_cast<int32_t>(kind) + kCaptionOffset) : std::string();
    };
    const char* separator = bOneLine ? "   " : "\n";
    const auto entries = [&](const ProMap& pro, bool bGains) {
        std::string text;
        // Counts down the entries so that the separator goes between them and not after the last.
        int32_t left = pro.Count();
        for (const auto& entry : pro) {
            text += FormatComposite("{0} +{1}", {caption(entry.Key), entry.Value});
            // With 100 now and 150 at the next level the entry reads "+100[0FFF28](+50)[-]" after
            // its caption. An attribute that starts only at the next level is not listed, since
            // the loop runs over the current ones.
            if (bGains)
                if (const int32_t* gain = next.Find(entry.Key))
                    text += FormatComposite("{0}(+{1})[-]", {kGainColour, *gain - entry.Value});
            if (--left > 0) text += separator;
        }
        return text;
    };

    // At level 0 the current map is empty, so a secret with nothing at level 1 either ends here
    // with an empty string.
    if (nLevel != 0 || next.Count() == 0) return entries(cur, bShowNext);
    // The level 1 values are printed plain; with gains on, they would be compared with themselves
    // and show +0.
    return entries(next, false);
}

std::string CSkillSecretPair::GetSecretProDesc(int32_t nLevel, bool bShowNext, bool bOneLine) const {
    return ProDesc(kNormal, m_nMaxProValue, nLevel, bShowNext, bOneLine);
}

std::string CSkillSecretPair::GetSecretExtraProDesc(int32_t nLevel, bool bShowNext, bool bOneLine) const {
    return ProDesc(kExtra, m_nMaxSpeProValue, nLevel, bShowNext, bOneLine);
}

// Unlike AtLevel this does not shift the level, so level 0 reads the first entry. With 5, 10, 20
// in the list, level 0 gives 5, level 2 gives 20 and level 3 gives 0.
int32_t CSkillSecretPair::GetNeedCount(int32_t nLevel) const {
    if (nLevel < 0 || static_cast<std::size_t>(nLevel) >= m_lstNeedCount.size()) return 0;
    return m_lstNeedCount[static_cast<std::size_t>(nLevel)];
}

float CSkillSecretPair::GetSecretAddWeiLi(int32_t nLevel) const { return HundredthsAt(m_lstAddWeiLi, nLevel); }
float CSkillSecretPair::GetDecSkillExp(int32_t nLevel) const { return HundredthsAt(m_lstDecSkillExp, nLevel); }
float CSkillSecretPair::GetDecSpeed(int32_t nLevel) const { return HundredthsAt(m_lstDecSpeed, nLevel); }

// Reads m_nMaxSpeed, a single figure for all levels, in hundredths: 80 gives 0.8, and anything
// below 1 gives 0.
float CSkillSecretPair::GetMinSpeed() const {
    return m_nMaxSpeed < 1 ? 0.0f : static_cast<float>(m_nMaxSpeed) / 100.0f;
}

// The amount belongs to the attribute in m_nAddFightProIndex, which InitData reads from the same
// cell.
int32_t CSkillSecretPair::GetSecretAddFightPro(int32_t nLevel) const { return AtLevel(m_lstAddFightPro, nLevel); }
int32_t CSkillSecretPair::GetSecretEffectID(int32_t nLevel) const { return AtLevel(m_lstEffect, nLevel); }
int32_t CSkillSecretPair::GetClearStateID(int32_t nLevel) const { return AtLevel(m_lstClearStateID, nLevel); }

// ---- table -----------------------------------------------------------------

CEnumKeys& CSkillSecretTable::SkillTypeKeys() {
    // A function-local static is built on first use, so Columns can take a reference to it
    // regardless of the order in which other static objects are set up. The other key functions
    // work the same way.
    static CEnumKeys keys("eSkillType_", {"WaiGong", "NeiGong", "QingGong"});
    return keys;
}

CEnumKeys& CSkillSecretTable::ChildTypeKeys() {
    static CEnumKeys keys("eChildType_", {"DaoFa", "JianFa", "GunFa", "QuanFa"});
    return keys;
}

CEnumKeys& CSkillSecretTable::ActiveTypeKeys() {
    // Each key stands beside its enum value, so the pairing does not rest on the order of the
    // entries.
    static CEnumKeys keys("eActiveType_", eActiveType_Max,
                          {{eActiveType_UseSkill, "UseSkill"},
                           {eActiveType_TargetDie, "TargetDie"},
                           {eActiveType_TeamBeAttack, "TeamBeAttack"},
                           {eActiveType_HeroHP, "HeroHP"},
                           {eActiveType_StartFight, "StartFight"},
                           {eActiveType_BeCrit, "BeCrit"},
                           {eActiveType_KillMonseter, "KillMonseter"},
                           {eActiveType_BeAttack, "BeAttack"},
                           {eActiveType_TeamDie, "TeamDie"}});
    return keys;
}

CEnumKeys& CSkillSecretTable::ActDoubleTypeKeys() {
    static CEnumKeys keys("eActDoubleType_", eActDoubleType_Max,
                          {{eActDoubleType_TargetState, "TargetState"},
                           {eActDoubleType_Crit, "Crit"},
                           {eActDoubleType_SkillAct, "SkillAct"},
                           EnumMember::Unkeyed(eActDoubleType_State, "State")});
    return keys;
}

CEnumKeys& CSkillSecretTable::ClearTypeKeys() {
    static CEnumKeys keys("eClearType_", eClearType_Max,
                          {{eClearType_Attack, "Attack"},
                           {eClearType_BeAttack, "BeAttack"},
                           {eClearType_Crit, "Crit"},
                           {eClearType_Miss, "Miss"},
                           {eClearType_GeDang, "GeDang"}});
    return keys;
}

const std::vector<CTableColumn<CSkillSecretPair>>& CSkillSecretTable::Columns() {
    using C = CTableColumn<CSkillSecretPair>;
    // The level lists are read as plain text here and become numbers in InitData. Building this
    // array calls the key functions, so the keys exist before the columns that refer to them.
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Text(eSki_Name, &P::m_strName),
        C::Text(eSki_NameEs, &P::m_strNameEs),
        C::Int(eSki_Quality, &P::m_nQuality),
        C::Text(eSki_Desc, &P::m_strDesc),
        C::Text(eSki_SkillIcon, &P::m_strSkillIcon),
        C::EnumKey(eSki_SkillType, &P::m_strSkillType, SkillTypeKeys()),
        C::Text(eSki_SkillShow, &P::m_strSkillShow),
        C::Text(eSki_SkillShowES, &P::m_strSkillShowES),
        C::EnumKey(eSki_ChildType, &P::m_strChildType, ChildTypeKeys()),
        C::Text(eSki_HP, &P::m_strHP),
        C::Text(eSki_Attack, &P::m_strAttack),
        C::Text(eSki_Def, &P::m_strDef),
        C::Text(eSki_Dodge, &P::m_strDodge),
        C::Text(eSki_Hit, &P::m_strHit),
        C::Text(eSki_Crit, &P::m_strCrit),
        C::Text(eSki_CritDef, &P::m_strCritDef),
        C::Text(eSki_DamDeepen, &P::m_strDamDeepen),
        C::Text(eSki_DamCut, &P::m_strDamCut),
        C::Text(eSki_Speed, &P::m_strSpeed),
        C::Text(eSki_ExtraHP, &P::m_strExtraHP),
        C::Text(eSki_ExtraAttack, &P::m_strExtraAttack),
        C::Text(eSki_ExtraDef, &P::m_strExtraDef),
        C::Text(eSki_ExtraDodge, &P::m_strExtraDodge),
        C::Text(eSki_ExtraHit, &P::m_strExtraHit),
        C::Text(eSki_ExtraCrit, &P::m_strExtraCrit),
        C::Text(eSki_ExtraCritDef, &P::m_strExtraCritDef),
        C::Text(eSki_ExtraDamDeepen, &P::m_strExtraDamDeepen),
        C::Text(eSki_ExtraDamCut, &P::m_strExtraDamCut),
        C::Text(eSki_ExtraSpeed, &P::m_strExtraSpeed),
        C::Text(eSki_Effect, &P::m_strEffect),
        C::Text(eSki_NeedCount, &P::m_strNeedCount),
        C::Int(eSki_Price, &P::m_nPrice),
        C::Text(eSki_AddWeiLi, &P::m_strAddWeiLi),
        C::Text(eSki_DecSkillExp, &P::m_strDecSkillExp),
        C::Text(eSki_DecSpeed, &P::m_strDecSpeed),
        C::Int(eSki_MaxSpeed, &P::m_nMaxSpeed),
        C::Text(eSki_AddFightPro, &P::m_strAddFightPro),
        C::Int(eSki_AddProGongFa, &P::m_nAddProGongFa),
        C::EnumKey(eSki_ActiveType, &P::m_strActiveType, ActiveTypeKeys()),
        C::Int(eSki_ActNeedCount, &P::m_nActNeedCount),
        C::EnumKey(eSki_ActDoubleType, &P::m_strActDoubleType, ActDoubleTypeKeys()),
        C::Int(eSki_ActDoubleValue, &P::m_nActDoubleValue),
        C::Text(eSki_CancleProCount, &P::m_strCancleProCount),
        C::Int(eSki_CancleCount, &P::m_nCancleCount),
        C::EnumKey(eSki_ClearType, &P::m_strClearType, ClearTypeKeys()),
        C::Text(eSki_ClearStateID, &P::m_strClearStateID),
        C::Bool(eSki_IsTargetState, &P::m_bIsTargetState),
        C::Bool(eSki_IsRepeat, &P::m_bIsRepeat),
    };
    return columns;
}

// Converts the type text of each row on every call and keeps the table's row order. The pointers
// are borrowed from m_lst and last only as long as the table holds those rows.
std::vector<const CSkillSecretPair*> CSkillSecretTable::GetSecretListByType(int32_t type) const {
    std::vector<const CSkillSecretPair*> list;
    for (const auto& pair : m_lst)
        if (GetSkillType(pair->m_strSkillType) == type) list.push_back(pair.get());
    return list;
}

// Skills and secrets have separate child type enums, so values are translated by name instead of
// cast: BoJi becomes QuanFa and GunBang becomes GunFa. Kinds without a counterpart give 0.
int32_t CSkillSecretTable::GetSecretChildType(int32_t nSkillChildType) {
    switch (nSkillChildType) {
        case eSkill_ChildType::eChildType_BoJi: return eSkillSecret_ChildType::eChildType_QuanFa;
        case eSkill_ChildType::eChildType_DaoFa: return eSkillSecret_ChildType::eChildType_DaoFa;
        case eSkill_ChildType::eChildType_GunBang: return eSkillSecret_ChildType::eChildType_GunFa;
        case eSkill_ChildType::eChildType_JianFa: return eSkillSecret_ChildType::eChildType_JianFa;
        default: return 0;
    }
}

// Explicit instantiation emits the factory function in this unit, so code elsewhere can link to it
// without instantiating it again.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillSecretTable>();

}  // namespace tolvane
