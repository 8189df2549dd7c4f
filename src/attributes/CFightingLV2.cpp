/*
 * Holds 35 attributes as layered integers and ties each kind to its names and its scale through
 * one table. Writes go to layers; a float read first recomputes the final from them, so it needs
 * no earlier Updatefinal, while integer reads other than toughness just sum. The table also feeds
 * the static name maps, which LoadString must fill before GetType can find a name, and which a
 * process reset empties again.
 */
#include "attributes/CFightingLV2.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/ProcessState.h"

namespace tolvane {

using DataWeight::SStoreIntData;

namespace {

struct KindInfo {
    std::string_view name;   // English name: the member name without its prefix
    std::string_view label;  // Chinese label, the tables' column name
    bool perMille;           // read as final / 1000
};

// Kinds 1 to 35 in order. Some labels do not match the English name (2, 17,
// 18, 34); the tables use the labels as they stand.
constexpr std::array<KindInfo, CFightingLV2::kKinds> kKindInfo = {{
    {"HPMax", "生命上限", false},
    {"AddLiLiananEx", "法力上限", false},
    {"Attack", "攻击", false},
    {"Def", "防御", false},
    {"Dodge", "闪避", false},
    {"Hit", "命中", false},
    {"Crit", "暴击", false},
    {"CritDef", "抗暴", false},
    {"DamDeepen", "伤害加深", false},
    {"DamCut", "伤害减免", false},
    {"AddExpEx", "额外经验", false},
    {"AddMoneyEx", "额外银两", false},
    {"RestoreHPAfterBattle", "战后恢复", false},
    {"Speed", "速度", false},
    {"Damage", "伤害", false},
    {"HP", "生命", false},
    {"DamagePer", "法力", true},
    {"MoveSpeed", "暴击倍数", false},
    {"DodgePer", "闪避百分比", true},
    {"HPPer", "生命百分比", true},
    {"DefPer", "防御百分比", true},
    {"AttackPer", "攻击百分比", true},
    {"HitPer", "命中百分比", true},
    {"CritPer", "暴击百分比", true},
    {"SpeedPer", "速度百分比", true},
    {"HPMaxPer", "生命上限百分比", true},
    {"DamDeepenPer", "伤害加深百分比", true},
    {"DamCutPer", "伤害减免百分比", true},
    {"AbsorbHp", "吸血率", true},
    {"DamReflectPer", "伤害反弹%", true},
    {"StrickBack", "反击率", false},
    {"DoubleHit", "连击率", false},
    {"CritDefPer", "抗暴百分比", true},
    {"MoveSpeedPer", "绝技百分比", true},
    {"Toughness", "韧性", false},
}};

// The row is the kind minus one, with no range check: kind 0 would index far outside the table, so
// a caller must pass 1 to 35.
const KindInfo& Info(enumFightingLV2 eType) { return kKindInfo[static_cast<size_t>(eType - 1)]; }

// The scale is kept twice, in the table and in the mask that the inline GetFloatDataEx tests. This
// compares them at compile time, so a flag changed in one place alone stops the build.
constexpr bool PerMilleMaskMatches() {
    for (int32_t kind = 1; kind <= CFightingLV2::kKinds; ++kind)
        if (kKindInfo[static_cast<size_t>(kind - 1)].perMille != (((CFightingLV2::kPerMilleMask >> kind) & 1u) != 0))
            return false;
    // Bit 0 and the bits from 36 up belong to no kind and are not reached by the loop, so they are
    // checked here to be clear.
    return (CFightingLV2::kPerMilleMask & 1u) == 0 && (CFightingLV2::kPerMilleMask >> eFightingLV2_Max) == 0;
}
static_assert(PerMilleMaskMatches());

void LogUnknownKind(int32_t eType) {
    DebugCustom::LogError("严重错误!找不到当前类型 attrType=" + EnumFightingLV2Name(eType));
}

// The variable exists for its initialiser, which registers ResetNames during static
// initialisation.
const bool kNamesReset = platform::RegisterProcessReset(&CFightingLV2::ResetNames);

}  // namespace

std::string EnumFightingLV2Name(int32_t kind) {
    // None and Max have no row in the table, so they are named here before it is consulted.
    if (kind == eFightingLV2_None) return "eFightingLV2_None";
    if (kind == eFightingLV2_Max) return "eFightingLV2_Max";
    if (CFightingLV2::HasStorage(kind))
        return "eFightingLV2_" + std::string(Info(static_cast<enumFightingLV2>(kind)).name);
    return IntToString(kind);
}

DictionaryView<std::string, enumFightingLV2> CFightingLV2::m_dicName;
DictionaryView<std::string, enumFightingLV2> CFightingLV2::m_dicNameCN;
DictionaryView<int32_t, CsvEx::eTypes> CFightingLV2::m_dicType;

bool CFightingLV2::IsPerMille(enumFightingLV2 eType) { return HasStorage(eType) && Info(eType).perMille; }
std::string_view CFightingLV2::EnglishName(enumFightingLV2 eType) { return Info(eType).name; }
std::string_view CFightingLV2::ChineseName(enumFightingLV2 eType) { return Info(eType).label; }

// ---- Layers ----------------------------------------------------------------

void CFightingLV2::Clear() {
    for (int32_t layer = 0; layer < DataWeight::kLayerCount; ++layer) Clear(layer);
}

void CFightingLV2::Clear(int32_t layer) {
    if (!DataWeight::IsLayer(layer)) return;
    for (SStoreIntData& store : m_stores) store.Layer(layer) = 0;
}

void CFightingLV2::Updatefinal() {
    for (SStoreIntData& store : m_stores) store.UpdateFinal();
}

int32_t CFightingLV2::GetValue(const SStoreIntData& store, int32_t layer) {
    return DataWeight::IsLayer(layer) ? store.Layer(layer) : store.LayerSum();
}

int32_t CFightingLV2::GetData(enumFightingLV2 eType, int32_t layer) {
    if (!HasStorage(eType)) return 0;
    // Asking for toughness in the base layer alone still gives the whole final, and storing that
    // final is why this method is not const.
    if (eType == eFightingLV2_Toughness) return FreshFinal(eType);
    return GetValue(Store(eType), layer);
}

float CFightingLV2::GetFloatData(enumFightingLV2 eType) {
    if (!HasStorage(eType)) {
        LogUnknownKind(eType);
        return -1.0f;
    }
    // Gives the raw final: 150 in a per-mille kind comes back as 150, where GetFloatDataEx makes
    // it 0.15.
    return static_cast<float>(FreshFinal(eType));
}

float CFightingLV2::UnknownKind(int32_t eType) {
    LogUnknownKind(eType);
    return -1.0f;
}

void CFightingLV2::UpdateSingleData(enumFightingLV2 eType, DataWeight::SingleUnion value, int32_t layer, bool bReset) {
    if (!HasStorage(eType)) return;
    SStoreIntData& store = Store(eType);
    // Here bReset has no say: with a layer outside 0..5 the other layers go too, so the sum
    // becomes exactly the value.
    if (!DataWeight::IsLayer(layer)) {
        store.Clear();
        store.nbase = value._iVal();
        return;
    }
    int32_t& field = store.Layer(layer);
    // With 20 held, a value of 30 gives 30 on reset and 50 otherwise.
    field = bReset ? value._iVal() : WrapAdd(field, value._iVal());
}

CFightingLV2 operator*(const CFightingLV2& set, float f) {
    CFightingLV2 result(set);
    for (size_t i = 0; i < result.m_stores.size(); ++i) result.m_stores[i] = set.m_stores[i] * f;
    return result;
}

CFightingLV2 operator+(const CFightingLV2& a, const CFightingLV2& b) {
    CFightingLV2 result(a);
    for (size_t i = 0; i < result.m_stores.size(); ++i) result.m_stores[i] = a.m_stores[i] + b.m_stores[i];
    return result;
}

// ---- Names -----------------------------------------------------------------

void CFightingLV2::LoadString() {
    // One map stands for all three, since they are filled and emptied together.
    if (m_dicName.Count() > 0) return;
    for (int32_t kind = 1; kind <= kKinds; ++kind) {
        const auto eType = static_cast<enumFightingLV2>(kind);
        m_dicName.Add(std::string(Info(eType).name), eType);
        m_dicNameCN.Add(std::string(Info(eType).label), eType);
        m_dicType.Add(kind, CsvEx::TypeInt);
    }
}

enumFightingLV2 CFightingLV2::GetType(std::string_view name) {
    if (name.empty()) return eFightingLV2_None;
    const std::string key(name);
    if (const auto* kind = m_dicName.Find(key)) return *kind;
    if (const auto* kind = m_dicNameCN.Find(key)) return *kind;
    return eFightingLV2_None;
}

void CFightingLV2::GetType(std::string_view name, enumFightingLV2& eType, CsvEx::eTypes& type) {
    if (name.empty()) return;
    eType = GetType(name);
    // An unknown name gives kind 0, which has no entry in m_dicType, so the type becomes
    // TypeUnknown and both outputs are overwritten.
    type = GetDataType(eType);
}

CsvEx::eTypes CFightingLV2::GetDataType(int32_t eType) {
    const auto* type = m_dicType.Find(eType);
    return type ? *type : CsvEx::TypeUnknown;
}

void CFightingLV2::ResetNames() {
    m_dicName.Clear();
    m_dicNameCN.Clear();
    m_dicType.Clear();
}

}  // namespace tolvane
