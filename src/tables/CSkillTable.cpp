/*
 * Loads the skill rows and answers what a skill does to fighting attributes, which animator states
 * and transitions it uses, how its level reads and which skill a random draw yields. LoadPair
 * drives each row's setup: the raw cells become lists and maps, the draw weights are added to the
 * table's sums, the child type's caption is kept and the last combo states are hashed from the
 * parsed actions. RandSkillItem relies on those sums matching the loaded rows, so ClearData resets
 * both together. Both ApplyToLV2 functions go through ParseBuffer, which turns an attribute name
 * and a number into a typed value.
 */
#include "tables/CSkillTable.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "platform/Animator.h"
#include "tables/CStringTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The weapon types whose last combo state the attack state checks, in the
// order their hashes are filled.
constexpr int32_t kHashedWeapons[] = {eWeaponType_Jian, eWeaponType_Dao, eWeaponType_QuanTao, eWeaponType_GunZhang};

// The number a transition text stands for plus the weapon's scale, wrapped
// to 32 bits as the animator parameter always has been; 0 when the text is
// no int32.
bool TransitionValue(const std::string& text, int32_t weaponType, int32_t& value) {
    // On failure the caller's value is left as it was; the callers supply their own fallback.
    int32_t number = 0;
    if (!TryParseInt32(text, number)) return false;
    // The sum is taken in 64 bits because a signed overflow in 32 would be undefined. The casts
    // through unsigned then keep the low 32 bits, so 4294967301 becomes 5.
    const int64_t sum = static_cast<int64_t>(number) +
                        static_cast<int64_t>(weaponType) * static_cast<int64_t>(GlobleConfig::TransScaler);
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sum)));
    return true;
}

}  // namespace

// ---- row -------------------------------------------------------------------

const std::string& CSkillPair::GetSkillName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

// Looks the type up from the cell text and not from m_eSkillType, so the answer does not depend on
// Init() having run.
bool CSkillPair::IsDamageSkill() const { return CSkillTable::GetType(m_strType) == eSkill_Type::eType_WaiGong; }

bool CSkillPair::IsMutBufferType(int32_t& nCount) const {
    // A single buffer element does not count as several, and nCount is then left untouched.
    if (m_dicElement.Count() < 2) return false;
    nCount = m_dicElement.Count();
    return true;
}

bool CSkillPair::CanLearnHeros(int32_t nHeroID) const {
    // An empty list sets no limit: every hero can learn the skill.
    return m_lstHeros.empty() || std::find(m_lstHeros.begin(), m_lstHeros.end(), nHeroID) != m_lstHeros.end();
}

bool CSkillPair::IsHaveTrick(int32_t nTrickID, const std::vector<int32_t>* lstTrickID) {
    return lstTrickID && std::find(lstTrickID->begin(), lstTrickID->end(), nTrickID) != lstTrickID->end();
}

float CSkillPair::GetSkillTypeDamPer(int32_t nSkillTypeID) const {
    return nSkillTypeID == m_nSkillTypeID ? m_fSkillTypeDamPer : 0.0f;
}

// The sex cells serve two purposes, told apart by m_bIsMySelf: when set, the bonus depends on the
// skill user's own sex and is returned here; otherwise GetTargetSexDamPer collects it by the
// target's sex.
float CSkillPair::GetMySelfSexDamPer(int32_t nSex) const { return m_bIsMySelf && nSex == m_nSex ? m_fSexPer : 0.0f; }

void CSkillPair::GetRaceDamPer(DictionaryView<int32_t, float>& dic) const {
    if (m_nRace < 1) return;
    // Adds to what the map already holds, so one map can gather the bonuses of several skills: 0.1
    // and then 0.2 for the same race end as 0.3. A race missing from the map starts at 0.
    const float* sum = dic.Find(m_nRace);
    dic.Set(m_nRace, (sum ? *sum : 0.0f) + m_fMonsterPer);
}

void CSkillPair::GetTargetSexDamPer(DictionaryView<int32_t, float>& dic) const {
    // A sex of -1 adds nothing, while 0 is a key like the others.
    if (m_bIsMySelf || m_nSex == -1) return;
    const float* sum = dic.Find(m_nSex);
    dic.Set(m_nSex, (sum ? *sum : 0.0f) + m_fSexPer);
}

std::string CSkillPair::GetActionsString() const {
    if (m_lstAction.empty()) {
        DebugCustom::LogError(StringHelper::StringFormat("解析动作转换值有误,请检查 ：", m_strName));
        return {};
    }
    std::string text;
    // The action numbers are joined without a separator, so actions 1, 2 and 3 give "123". The
    // state names and transition numbers below are built on this text.
    for (int32_t action : m_lstAction) text += IntToString(action);
    return text;
}

std::string CSkillPair::GetCombActionSuffix() const {
    // Tested here because GetActionsString would log an error for a skill without actions.
    if (m_lstAction.empty()) return {};
    return GetActionsString() + "_" + IntToString(GetFirstActID());
}

std::string_view CSkillPair::GetWeaponTypeSuffix(int32_t type) {
    switch (type) {
        case eWeaponType_QuanTao: return "_glove";
        case eWeaponType_Dao: return "_knife";
        case eWeaponType_Jian: return "_sword";
        case eWeaponType_GunZhang: return "_stick";
        case eWeaponType_Bian: return "_whip";
        default: return {};
    }
}

std::string CSkillPair::GetLastActStateName(int32_t weaponType) const {
    if (m_lstAction.empty()) return {};
    // The last part is the number of actions, which is the step that ends the combo: actions 1, 2
    // and 3 with eWeaponType_Jian give "attack_sword_comb_123_3". A weapon without a suffix gives
    // "attack_comb_123_3".
    return "attack" + std::string(GetWeaponTypeSuffix(weaponType)) + "_comb_" + GetActionsString() + "_" +
           IntToString(static_cast<int64_t>(m_lstAction.size()));
}

void CSkillPair::CalcLastActStateHash() {
    // StateHash is indexed by the weapon type's own value, not by its position in kHashedWeapons.
    // The names are made from m_lstAction, so this has to run after Init() has filled it.
    for (int32_t weapon : kHashedWeapons)
        StateHash[static_cast<std::size_t>(weapon)] = platform::StringToHash(GetLastActStateName(weapon));
}

bool CSkillPair::isLastStateHash(int32_t hash) const {
    // The caller passes no weapon, so the hash is compared with the last state of each weapon in
    // kHashedWeapons, and one match is enough.
    for (int32_t weapon : kHashedWeapons)
        if (StateHash[static_cast<std::size_t>(weapon)] == hash) return true;
    return false;
}

int32_t CSkillPair::CalcTransitionValue(int32_t weaponType) const {
    int32_t value = 0;
    // Actions 1, 2 and 3 give the text "1231", hence 1231 plus the weapon's scale. A text too
    // large for an int32 gives 0.
    return TransitionValue(GetActionsString() + "1", weaponType, value) ? value : 0;
}

int32_t CSkillPair::CalcTransitionValue(const CSkillPair* fromSkill, const CSkillPair* toSkill, int32_t weaponType) {
    // -1 means that there is no transition between the two skills, as opposed to the 0 returned
    // after a logged parse error.
    if (!fromSkill || !toSkill) return -1;
    const int32_t childType = CSkillTable::GetChildType(toSkill->m_strChildType);
    // Only the skill being entered is tested: one of these two child types has no transition into
    // it, whatever the first skill is.
    if (childType == eSkill_ChildType::eChildType_ShenFa || childType == eSkill_ChildType::eChildType_XinFa) return -1;
    const std::string from = fromSkill->GetActionsString();
    const std::string to = toSkill->GetActionsString();
    if (from.empty() || to.empty()) return -1;
    int32_t value = 0;
    // The text is the first skill's actions, their count, the second skill's actions and a closing
    // 1. From actions 1, 2 to actions 3, 4 it reads "12" "2" "34" "1", so the number is 122341
    // before the weapon's scale. Long combos can outgrow an int32, which ends in the error below.
    if (TransitionValue(from + IntToString(static_cast<int64_t>(fromSkill->m_lstAction.size())) + to + "1", weaponType,
                        value))
        return value;
    DebugCustom::LogError("技能之间动作转换值解析有误");
    return 0;
}

void CSkillPair::ApplyToLV2(int32_t nGetValue, CFightingLV2* sLv2, CFightingLV2* tLv2, bool bResetData,
                            int32_t nIndex) const {
    if (!sLv2 || !tLv2) return;
    // The row's first buffer name applies unless the skill has at least two elements and nIndex
    // finds one of them. An index without an element therefore falls back to the first name.
    std::string_view name = m_strBufferType;
    if (m_dicElement.Count() >= 2)
        if (const CSingleElement* element = m_dicElement.Find(nIndex)) name = element->m_strBufferType;
    // The target kind of the skill decides which of the two sets is changed; the other is left
    // alone, also by the reset below.
    CFightingLV2* set = CSkillTable::IsAvail(CSkillTable::GetSkilObjectType(m_strSkilObjectType)) ? sLv2 : tLv2;
    if (bResetData) set->Clear_skill_extra();
    // Given a start value because ParseBuffer writes the kind only when it knows the name.
    enumFightingLV2 kind = eFightingLV2_None;
    DataWeight::SingleUnion data;
    CSkillTable::ParseBuffer(nGetValue, kind, data, name);
    set->UpdateSingleData(kind, data, DataWeight::DataFlag_skill, bResetData);
}

void CSkillPair::ParseBufferTypeEx() {
    const std::string* names[] = {&m_strBufferType, &m_strBufferType2};
    // Elements are numbered from 1, and this is the number ApplyToLV2 takes as nIndex. With only
    // the second cell filled, the element still gets the number 2 and the count is 1, so
    // IsMutBufferType answers false.
    for (int32_t index = 1; index <= 2; ++index) {
        const std::string& name = *names[index - 1];
        if (name.empty()) continue;
        // An element already in the map only gets the new name, so its other fields survive and
        // the key is not added twice.
        if (CSingleElement* element = m_dicElement.Find(index)) element->m_strBufferType = name;
        else m_dicElement.Add(index, CSingleElement{{}, name, 0});
    }
}

void CSkillPair::Init() {
    m_eSkillType = static_cast<eSkill_Type>(CSkillTable::GetType(m_strType));
    const CellOptions options;
    // A cell that yields no pair leaves the id and the rate as they were; the same holds for the
    // target's pair below.
    if (const auto status = TableCell::Pair(m_strAddStatuMe, options)) {
        m_nAddStatuID_Me = status->first;
        m_nAddStatuRate_Me = status->second;
    }
    if (const auto status = TableCell::Pair(m_strAddStatuTarget, options)) {
        m_nAddStatuID_Target = status->first;
        m_nAddStatuRate_Target = status->second;
    }
    m_lstLearnNeedSkill = TableCell::IntList(m_strLearnNeedSkillID, options);
    m_dicKeZhiSkill = TableCell::IntFloatMap(m_strKeZhiSkill, options);
    m_lstAddPro = TableCell::Records<CSkillProInfo>(m_strAddPro, options, &CSkillProInfo::m_nProIndex,
                                                    &CSkillProInfo::m_nProValue);

    // key#sub~factor*sub~factor, one key per piece.
    m_dicStrengthenSkill.Clear();
    // The inner list needs separators of its own: the outer field sign now parts its entries, and
    // ~ stands between sub key and factor. The piece 12#3~0.5*4~1.5 gives key 12 with the map {3:
    // 0.5, 4: 1.5}.
    CellOptions factors;
    factors.cPart = options.cField;
    factors.cField = '~';
    for (std::string_view piece : TableCell::Pieces(m_strStrengthenSkill, options.cPart, options)) {
        const auto halves = TableCell::Split(piece, options.cVar);
        // A piece without exactly one key and one list is left out, and the rest of the cell still
        // loads.
        if (halves.size() != 2) continue;
        const int32_t key = TableCell::ParseInt(halves[0]);
        // A repeated key is an error of the cell, raised before Add, so that neither of the two
        // lists is silently preferred.
        if (m_dicStrengthenSkill.ContainsKey(key)) throw TableCellError("key " + IntToString(key) + " is repeated");
        m_dicStrengthenSkill.Add(key, TableCell::IntFloatMap(halves[1], factors));
    }

    m_dicStudyNeedPro1 = TableCell::IntMap(m_strLearnNeedPro1, options);
    m_dicStudyNeedPro2 = TableCell::IntMap(m_strLearnNeedPro2, options);
    m_dicStrengthenMe = TableCell::IntFloatMap(m_strStrengthenMe, options);
    m_lstTrickIDs = TableCell::IntList(m_strTrick, options);
    // Reset first, because a cell without a triple skips the block below and must not keep an
    // earlier bonus.
    m_nEquipID = 0;
    m_nAddDam = 0;
    m_bAddDamPer = false;
    if (const auto bonus = TableCell::Tuple<3>(m_strSpeWeaponAddDam, options)) {
        // The flag stands in the middle of the triple: 101, 1, 20 gives m_nEquipID 101,
        // m_bAddDamPer true and m_nAddDam 20.
        m_nEquipID = (*bonus)[0];
        m_bAddDamPer = (*bonus)[1] != 0;
        m_nAddDam = (*bonus)[2];
    }
    m_lstHeros = TableCell::IntList(m_strCanLearnHeros, options);
    // The animation names, hashes and transition numbers all come from this list.
    m_lstAction = TableCell::IntList(m_strAction, options);
}

// ---- table -----------------------------------------------------------------

CEnumKeys& CSkillTable::TypeKeys() {
    static CEnumKeys keys("eType_", eSkill_Type::eType_Max,
                          {{eSkill_Type::eType_WaiGong, "WaiGong"},
                           {eSkill_Type::eType_XinFa, "XinFa"},
                           {eSkill_Type::eType_ShenFa, "ShenFa"},
                           EnumMember::Unkeyed(eSkill_Type::eType_JueJi, "JueJi")});
    return keys;
}

CEnumKeys& CSkillTable::ChildTypeKeys() {
    static CEnumKeys keys("eChildType_", eSkill_ChildType::eChildType_Max,
                          {{eSkill_ChildType::eChildType_DaoFa, "DaoFa"},
                           {eSkill_ChildType::eChildType_JianFa, "JianFa"},
                           {eSkill_ChildType::eChildType_BoJi, "BoJi"},
                           {eSkill_ChildType::eChildType_GunBang, "GunBang"},
                           {eSkill_ChildType::eChildType_BianFa, "BianFa"},
                           {eSkill_ChildType::eChildType_XinFa, "XinFa"},
                           {eSkill_ChildType::eChildType_ShenFa, "ShenFa"},
                           EnumMember::Unkeyed(eSkill_ChildType::eChildType_YiLiao, "YiLiao"),
                           EnumMember::Unkeyed(eSkill_ChildType::eChildType_QiangFa, "QiangFa"),
                           EnumMember::Unkeyed(eSkill_ChildType::eChildType_QuanZhang, "QuanZhang"),
                           EnumMember::Unkeyed(eSkill_ChildType::eChildType_ZhiFa, "ZhiFa")});
    return keys;
}

CEnumKeys& CSkillTable::SkilObjectTypeKeys() {
    static CEnumKeys keys("eSkilObjectType_", eSkilObjectType_Max,
                          {{eSkilObjectType_DiFangDanTi, "DiFangDanTi"},
                           {eSkilObjectType_DiFangQuanTi, "DiFangQuanTi"},
                           {eSkilObjectType_WoFangDanTi, "WoFangDanTi"},
                           EnumMember::Unkeyed(eSkilObjectType_WoFangQuanTi, "WoFangQuanTi")});
    return keys;
}

CEnumKeys& CSkillTable::BufferTypeKeys() {
    static CEnumKeys keys(
        "eBufferType_", eBufferType_Max,
        {{eBufferType_ShangHai, "ShangHai", "Damage"}, EnumMember::Unkeyed(eBufferType_ShengMing, "ShengMing")});
    return keys;
}

const std::vector<CTableColumn<CSkillPair>>& CSkillTable::Columns() {
    using C = CTableColumn<CSkillPair>;
    using P = CSkillPair;
    // Built once, on the first call. The key sets are function statics too, so they exist when a
    // column refers to them, whatever the order in which files are initialised.
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Text(eSki_Name, &P::m_strName),
        C::Text(eSki_NameES, &P::m_strNameES),
        C::Text(eSki_SkillIcon, &P::m_strSkillIcon),
        C::EnumKey(eSki_Type, &P::m_strType, TypeKeys()),
        C::Text(eSki_SkillShow, &P::m_strSkillShow),
        C::Text(eSki_SkillShowES, &P::m_strSkillShowES),
        C::EnumKey(eSki_ChildType, &P::m_strChildType, ChildTypeKeys()),
        C::Text(eSki_ChildShow, &P::m_strChildShow),
        C::Text(eSki_ChildShowES, &P::m_strChildShowES),
        C::Int(eSki_NeedWeapon, &P::m_nNeedWeapon),
        C::Int(eSki_Quality, &P::m_nQuality),
        C::Text(eSki_From, &P::m_strFrom),
        C::Text(eSki_Desc, &P::m_strDesc),
        C::Text(eSki_DescES, &P::m_strDescES),
        C::Float(eSki_Speed, &P::m_fSpeed),
        C::Bool(eSki_IsLongRange, &P::m_bIsLongRange),
        C::EnumKey(eSki_SkilObjectType, &P::m_strSkilObjectType, SkilObjectTypeKeys()),
        C::EnumKey(eSki_BufferType, &P::m_strBufferType, BufferTypeKeys()),
        C::Text(eSki_BufferType2, &P::m_strBufferType2),
        C::Text(eSki_AddStatuMe, &P::m_strAddStatuMe),
        C::Text(eSki_AddStatuTarget, &P::m_strAddStatuTarget),
        C::Int(eSki_SpecialPassiveID, &P::m_nSpecialPassiveID),
        C::Int(eSki_NeedExp, &P::m_nNeedExp),
        C::Text(eSki_LearnNeedSkillID, &P::m_strLearnNeedSkillID),
        C::Bool(eSki_CanLearn, &P::m_bCanLearn),
        C::Bool(eSki_OnlyMainLearn, &P::m_bOnlyMainLearn),
        C::Text(eSki_LearnNeedPro1, &P::m_strLearnNeedPro1),
        C::Int(eSki_NeedXiuWei, &P::m_nNeedXiuWei),
        C::Text(eSki_LearnNeedPro2, &P::m_strLearnNeedPro2),
        C::Bool(eSki_LimitLvMax, &P::m_bLimitLvMax),
        C::Text(eSki_KeZhiSkill, &P::m_strKeZhiSkill),
        C::Int(eSki_ExtraAtt, &P::m_nExtraAtt),
        C::Int(eSki_ExtraDamage, &P::m_nExtraDamage),
        C::Int(eSki_ExtraHit, &P::m_nExtraHit),
        C::Int(eSki_ExtraDamDeepen, &P::m_nExtraDamDeepen),
        C::Int(eSki_ExtraCrit, &P::m_nExtraCrit),
        C::Int(eSki_ExtraMiss, &P::m_nExtraMiss),
        C::Int(eSki_ExtraWard, &P::m_nExtraWard),
        C::Float(eSki_WeiLiMod, &P::m_fWeiLiMod),
        C::Float(eSki_ChengZhangMod, &P::m_fChengZhangMod),
        C::Float(eSki_NanDuMod, &P::m_fNanDuMod),
        C::Text(eSki_AddPro, &P::m_strAddPro),
        C::Text(eSki_AddStatus, &P::m_strAddStatus),
        C::Text(eSki_StrengthenSkill, &P::m_strStrengthenSkill),
        C::Text(eSki_StrengthenMe, &P::m_strStrengthenMe),
        C::Int(eSki_MoneyRate, &P::m_nMoneyRate),
        C::Int(eSki_SilverRate, &P::m_nSilverRate),
        C::Text(eSki_Trick, &P::m_strTrick),
        C::Text(eSki_SpeWeaponAddDam, &P::m_strSpeWeaponAddDam),
        C::Int(eSki_NeedSex, &P::m_nNeedSex),
        C::Int(eSki_NeedPrestige, &P::m_nNeedPrestige),
        C::Int(eSki_SkillTypeID, &P::m_nSkillTypeID),
        C::Float(eSki_SkillTypeDamPer, &P::m_fSkillTypeDamPer),
        C::Int(eSki_Race, &P::m_nRace),
        C::Float(eSki_MonsterPer, &P::m_fMonsterPer),
        C::Bool(eSki_IsMySelf, &P::m_bIsMySelf),
        C::Int(eSki_Sex, &P::m_nSex),
        C::Float(eSki_SexPer, &P::m_fSexPer),
        C::Text(eSki_CanLearnHeros, &P::m_strCanLearnHeros),
        C::Text(eSki_Action, &P::m_strAction),
        C::Int(eSki_NextActID, &P::m_nNextActID),
        C::Int(eSki_SpeAttrID, &P::m_nSpeAttrID),
        C::Float(eSki_SkillPowerStartNum, &P::m_fSkillPowerStartNum),
        C::Float(eSki_SkillPowerUpNum, &P::m_fSkillPowerUpNum),
        C::Int(eSki_OtherPowerAttr, &P::m_nOtherPowerAttr),
        C::Int(eSki_OtherPower, &P::m_nOtherPower),
        C::Float(eSki_OtherPowerScale, &P::m_fOtherPowerScale),
        C::Int(eSki_AddPointAttr, &P::m_nAddPointAttr),
        C::Int(eSki_AddPointValue, &P::m_nAddPointValue),
        C::Float(eSki_AddPointScale, &P::m_fAddPointScale),
        C::Int(eSki_AddPointLv2Attr, &P::m_nAddPointLv2Attr),
        C::Int(eSki_TrickCount, &P::m_nTrickCount),
        C::Int(eSki_ActionIndex, &P::m_nActionIndex),
    };
    return columns;
}

const CSkillPair* CSkillTable::GetSkillPairByName(std::string_view strName) const {
    // Compares m_strName even while the other name is on display, and the first row in list order
    // wins when several share the name.
    for (const auto& pair : m_lst)
        if (pair->m_strName == strName) return pair.get();
    return nullptr;
}

bool CSkillTable::CheckSameSkillName(std::string_view strName) const {
    // Unlike GetSkillPairByName this compares the name on display, so the answer can change with
    // the IsShowOldName setting.
    for (const auto& pair : m_lst)
        if (pair->GetSkillName() == strName) return true;
    return false;
}

bool CSkillTable::IsAvail(int64_t nSkillID) const {
    // Only the low 32 bits of the id are used for the lookup: 4294967301 finds row 5. An id
    // without a row counts as not available.
    const CSkillPair* pair = GetPair(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(nSkillID))));
    return pair && IsAvail(GetSkilObjectType(pair->m_strSkilObjectType));
}

std::string CSkillTable::GetSkillBufferTypeString(int32_t nType) {
    // Walks the key map backwards, from value to key; a value that has no key gives an empty
    // string.
    for (const auto& entry : BufferTypeKeys().Dictionary())
        if (entry.Value == nType) return entry.Key;
    return {};
}

std::string CSkillTable::GetChildTypeShow(int32_t nChildType) const {
    // The captions are collected by LoadPair, so a child type that no loaded row has used gives an
    // empty text.
    const std::string* caption = m_dicChildTypeName.Find(nChildType);
    return caption ? *caption : std::string();
}

std::string_view CSkillTable::GetChildTypeBgString(int32_t nType) {
    switch (nType) {
        case 1: return "skill5qj";
        case 2: return "skill4df";
        case 3: return "skill2gb";
        case 4: return "Skill1jf";
        case 5: return "skill6qg";
        case 6: return "skill7ng";
        case 7: return "skill3qm";
        default: return {};
    }
}

void CSkillTable::GetSkillLevel(int32_t nValue, int32_t& nBig, int32_t& nSmall) {
    // Ten small levels make one big level, and the tenth still belongs to the level it completes:
    // 10 gives 1 and 10, 11 gives 2 and 1, 20 gives 2 and 10, 25 gives 3 and 5. The plain
    // remainder would be 0 at 20, hence the case for it. Values of 0 or below fall to the other
    // branch and come back unchanged as the small level.
    if (nValue > 10) {
        nBig = nValue / 10 + (nValue % 10 != 0 ? 1 : 0);
        nSmall = nValue % 10 == 0 ? 10 : nValue % 10;
    } else {
        nBig = 1;
        nSmall = nValue;
    }
}

std::string CSkillTable::GetSkillLevelString(int32_t nValue, bool bIsJueJi) {
    int32_t big = 0;
    int32_t small = 0;
    GetSkillLevel(nValue, big, small);
    const CStringTable* strings = CStringTable::Instance();
    if (!strings) return {};
    // The JueJi format is given the big level alone, so value 25 passes 3 here, and 3 and 5 to the
    // ordinary format.
    if (bIsJueJi) return FormatComposite(strings->GetString(eEnumType_JueJiLevel), {big});
    return FormatComposite(strings->GetString(eEnumType_SkillLevel), {big, small});
}

int32_t CSkillTable::RandSkillItem(bool bMoney) const {
    // The sums are built by LoadPair, one for money and one for silver. A sum of 0 means there is
    // nothing to draw, and the result 0 stands for no skill.
    const int32_t total = bMoney ? m_nMoneySumRate : m_nSliverSumRate;
    if (total == 0) return 0;
    const int32_t r = UnManagedHelper::rand(total);
    int64_t sum = 0;
    for (const auto& pair : m_lst) {
        // Must match the condition under which LoadPair adds a weight; otherwise the running sum
        // and the total would not cover the same rows.
        if (!pair->m_bCanLearn) continue;
        const int32_t weight = bMoney ? pair->m_nMoneyRate : pair->m_nSilverRate;
        sum += weight;
        // Each row owns a stretch of numbers as long as its weight. With weights 10, 0 and 30, an
        // r of 9 picks the first row and an r of 10 the third; the row of weight 0 is passed over.
        if (weight > 0 && r < sum) return pair->m_nID;
    }
    return 0;
}

void CSkillTable::ParseBuffer(int32_t nGetValue, enumFightingLV2& lv2type, DataWeight::SingleUnion& data,
                              std::string_view strType) {
    // An empty or unknown name returns without touching lv2type or data, so callers have to
    // initialise both.
    if (strType.empty()) return;
    const std::string name(strType);
    // The names in m_dicNameCN take precedence; m_dicName is asked only when they have no match.
    const enumFightingLV2* kind = CFightingLV2::m_dicNameCN.Find(name);
    if (!kind) kind = CFightingLV2::m_dicName.Find(name);
    if (!kind) return;
    // Set before the type is looked up, so an attribute without a type entry still reports its
    // kind, with data unchanged.
    lv2type = *kind;
    const CsvEx::eTypes* type = CFightingLV2::m_dicType.Find(*kind);
    if (!type) return;
    // The attribute's declared type selects the union member to write, so that the value is stored
    // in the form that type calls for.
    switch (*type) {
        case CsvEx::Typefloat: data.Set_fVal(static_cast<float>(nGetValue)); break;
        // Only the low byte is kept: 1 stays 1, 256 becomes 0 and 255 becomes -1.
        case CsvEx::TypeBool: data.Set_sbVal(static_cast<int8_t>(static_cast<uint8_t>(nGetValue & 0xFF))); break;
        case CsvEx::TypeInt: data.Set_iVal(nGetValue); break;
        default: break;
    }
}

void CSkillTable::ApplyToLV2(std::string_view strBufferType, int32_t nGetValue, CFightingLV2* lv2, bool bResetData,
                             int32_t dataFlag) {
    if (!lv2) return;
    // Clears what the set holds under this flag before the new value goes in, so the order of the
    // two steps matters.
    if (bResetData) lv2->Clear(dataFlag);
    enumFightingLV2 kind = eFightingLV2_None;
    DataWeight::SingleUnion data;
    ParseBuffer(nGetValue, kind, data, strBufferType);
    lv2->UpdateSingleData(kind, data, dataFlag, true);
}

void CSkillTable::LoadPair(CSkillPair& pair) {
    // Runs before the rest of the setup and needs only the two buffer name cells, not the lists
    // that Init() makes.
    pair.ParseBufferTypeEx();
    pair.Init();
    // Skills that cannot be learnt stay out of the sums because RandSkillItem skips them too.
    if (pair.m_bCanLearn) {
        // Wrapping sums, as the draw has always added its weights.
        m_nMoneySumRate =
            static_cast<int32_t>(static_cast<uint32_t>(m_nMoneySumRate) + static_cast<uint32_t>(pair.m_nMoneyRate));
        m_nSliverSumRate =
            static_cast<int32_t>(static_cast<uint32_t>(m_nSliverSumRate) + static_cast<uint32_t>(pair.m_nSilverRate));
    }
    const int32_t childType = GetChildType(pair.m_strChildType);
    // The first row of a child type supplies its caption; later rows with another text do not
    // replace it.
    if (!m_dicChildTypeName.ContainsKey(childType)) m_dicChildTypeName.Add(childType, pair.m_strChildShow);
    pair.CalcLastActStateHash();
}

// The rows and their weight sums go; the captions stay (a reload sets a
// caption again only where its row gives one).
void CSkillTable::ClearData() {
    CsvTable::ClearData();
    // Without this a reload would add the weights on top of the old ones: a total of 40 would
    // become 80, and draws from 40 up would find no row and return 0.
    m_nMoneySumRate = 0;
    m_nSliverSumRate = 0;
}

// Instantiates the factory function for this table here, where the class is complete.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillTable>();

}  // namespace tolvane
