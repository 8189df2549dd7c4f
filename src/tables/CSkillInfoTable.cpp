/*
 * Reads the skill file into rows and turns their packed text cells into curves, hit feedback
 * records and enum values. Columns binds the cells to fields; LoadPair then parses the curve and
 * feedback cells and resolves the type keys. During play, a combo step index selects a feedback
 * record through StepRecord, which the lookup methods share. ComposeAllHitPointData goes the other
 * way and writes the records back into cell text, so its format must stay in step with
 * ParseHitPointFeedBack.
 */
#include "tables/CSkillInfoTable.h"

#include "core/NumberText.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The separators of the curve and feedback cells, fixed by the skill editor
// that writes them.
constexpr char kCellPart = ':';
// The separators nest: ':' divides a cell, '|' divides the items of a part, '/' the fields of an
// item and '*' the forces inside one field.
constexpr char kItem = '|';
constexpr char kField = '/';
constexpr char kForce = '*';

// Accepts exactly two fields: "0.5/1.2" is time 0.5 and value 1.2, while "0.5" or "0.5/1/2" gives
// nothing and the callers skip that point.
std::optional<CurvePoint> Point(std::string_view item) {
    const auto fields = TableCell::Split(item, kField);
    if (fields.size() != 2) return std::nullopt;
    return CurvePoint{TableCell::ParseFloat(fields[0]), TableCell::ParseFloat(fields[1])};
}

// Fields are read by position and may be missing from the end; a missing field keeps the default
// of HitPointFeedbackParam. "hit/3" sets only the event name and the effect id.
HitPointFeedbackParam FeedbackParam(std::string_view item) {
    HitPointFeedbackParam param;
    const auto fields = TableCell::Split(item, kField);
    const std::size_t count = fields.size();
    if (count > 0) param.m_strEventName = std::string(fields[0]);
    if (count > 1) param.m_iFeedbackHitEffectID = TableCell::ParseInt(fields[1]);
    if (count > 2) param.m_strFeedbackActionName = std::string(fields[2]);
    if (count > 3) {
        const auto forces = TableCell::Split(fields[3], kForce);
        // The three forces are taken together or not at all: "1*2" leaves all of them at their
        // defaults, and a fourth number is ignored.
        if (forces.size() >= 3) {
            param.m_fForcePush = TableCell::ParseFloat(forces[0]);
            param.m_fForceUp = TableCell::ParseFloat(forces[1]);
            param.m_fCriticalForce = TableCell::ParseFloat(forces[2]);
        }
    }
    if (count > 4) param.m_fTranslate = TableCell::ParseFloat(fields[4]);
    if (count > 5) param.m_iCastType = TableCell::ParseInt(fields[5]);
    return param;
}

}  // namespace

void HitPointFeedback::GetEventNameList(std::vector<std::string>& list) const {
    for (const auto& param : m_ListFeedbackParam) list.push_back(param.m_strEventName);
}

// ---- row -------------------------------------------------------------------

const HitPointFeedback* CSkillInfoPair::StepRecord(int32_t& iIndex) const {
    const auto count = static_cast<int32_t>(m_listHitPointReAction.size());
    // An index equal to the count is accepted, so a caller that just stepped past the last record
    // wraps to the first. With 3 records, index 3 becomes 0, while 4 and -1 give null. The check
    // for an empty list also keeps the modulo below from dividing by zero.
    if (count == 0 || iIndex < 0 || iIndex > count) return nullptr;
    iIndex %= count;
    return &m_listHitPointReAction[static_cast<std::size_t>(iIndex)];
}

const HitPointFeedback* CSkillInfoPair::FXStartFeedBackRecord(std::string_view strFuncName, int32_t& iIndex) const {
    // The index is wrapped before the event name is compared, so the caller's value may change
    // even when the result is null.
    const HitPointFeedback* record = StepRecord(iIndex);
    return record && record->m_strPlayEffectEventName == strFuncName ? record : nullptr;
}

bool CSkillInfoPair::HasActionNameRecord(std::string_view strPlayEffectEvent, int32_t& iCastEffectID,
                                         int32_t& iIndex) const {
    // On a false result iCastEffectID keeps the caller's value, though iIndex may already have
    // wrapped.
    const HitPointFeedback* record = FXStartFeedBackRecord(strPlayEffectEvent, iIndex);
    if (!record) return false;
    iCastEffectID = record->m_iCastEffectID;
    return true;
}

const HitPointFeedbackParam* CSkillInfoPair::HasHitPointFeedbackRecord(std::string_view strFuncName,
                                                                       int32_t iIndex) const {
    // The index is a by-value copy here, so the wrap stays inside this call. Unlike
    // FXStartFeedBackRecord, the record's own play-effect event is not compared, only the events
    // of its parameters.
    const HitPointFeedback* record = StepRecord(iIndex);
    if (!record) return nullptr;
    for (const auto& param : record->m_ListFeedbackParam)
        if (param.m_strEventName == strFuncName) return &param;
    return nullptr;
}

// Writes the six parts in the order ParseHitPointFeedBack reads them: clip, effect id, event,
// parameters, move speed, cast-to-move time. A change to the order or the separators has to be
// made in both.
std::string CSkillInfoPair::ComposeHitPointData(int32_t i) const {
    if (i < 0 || i >= static_cast<int32_t>(m_listHitPointReAction.size())) return {};
    const HitPointFeedback& record = m_listHitPointReAction[static_cast<std::size_t>(i)];
    std::string text =
        record.m_strClipName + ":" + IntToString(record.m_iCastEffectID) + ":" + record.m_strPlayEffectEventName + ":";
    // A record without parameters leaves the fourth part empty, which the parser reads back as no
    // parameters.
    for (std::size_t n = 0; n < record.m_ListFeedbackParam.size(); ++n) {
        const HitPointFeedbackParam& param = record.m_ListFeedbackParam[n];
        if (n > 0) text += kItem;
        // Each field is written even when it holds a default, because FeedbackParam finds fields
        // by position and a gap would shift the later ones.
        text += param.m_strEventName + "/" + IntToString(param.m_iFeedbackHitEffectID) + "/" +
                param.m_strFeedbackActionName + "/" + FloatToString(param.m_fForcePush) + "*" +
                FloatToString(param.m_fForceUp) + "*" + FloatToString(param.m_fCriticalForce) + "/" +
                FloatToString(param.m_fTranslate) + "/" + IntToString(param.m_iCastType);
    }
    return text + ":" + FloatToString(record.m_fMoveSpeed) + ":" + FloatToString(record.m_fTimeEffectCastToMove);
}

void CSkillInfoPair::PareBodyScaleEffect() {
    // An empty cell leaves the optional unset, so readers must test it before use. A cell whose
    // points are all malformed still sets it, with an empty point list.
    if (m_strBodyScaleChange.empty()) return;
    if (!m_BodyScaleEffect) m_BodyScaleEffect.emplace();
    // Reads "0/1|0.5/2||1/3" as two points, (0, 1) and (0.5, 2), because the empty item stops the
    // loop. A malformed item is only skipped.
    for (std::string_view item : TableCell::Split(m_strBodyScaleChange, kItem)) {
        if (item.empty()) break;  // the rest of the cell is not read
        if (const auto point = Point(item)) m_BodyScaleEffect->m_CurvePoints.push_back(*point);
    }
}

void CSkillInfoPair::ParseEffectFlySpeed() {
    if (m_strEffectFlySpeedCurvePoint.empty()) return;
    // Each segment becomes one curve, so "0/1|1/2:0/3" gives a curve of two points and a curve of
    // one.
    for (std::string_view segment : TableCell::Split(m_strEffectFlySpeedCurvePoint, kCellPart)) {
        SkillCurvePoints curve;
        for (std::string_view item : TableCell::Split(segment, kItem)) {
            // Curves finished in earlier segments stay: "0/1:0/2|:0/3" keeps only the first, since
            // the trailing '|' of the second segment makes an empty item.
            if (item.empty()) return;  // ends the whole cell, this curve dropped
            if (const auto point = Point(item)) curve.m_CurvePoints.push_back(*point);
        }
        // Added even when every point was malformed, so the position of a curve still matches that
        // of its segment.
        m_listEffectCurvePoint.push_back(std::move(curve));
    }
}

// Turns one feedback cell into one record. "slash:12:cast:hit/3/back:0.5:2" gives clip slash,
// effect 12, play event cast, one parameter for event hit, move speed 0.5 and cast-to-move time 2.
void CSkillInfoPair::ParseHitPointFeedBack(const std::string& strCell) {
    const auto fields = TableCell::Split(strCell, kCellPart);
    // A cell with fewer than four parts adds no record, so later cells move up: if the second cell
    // is empty, the third one becomes record 1. Combo steps count records, not cells.
    if (fields.size() < 4) return;
    HitPointFeedback record;
    record.m_strClipName = std::string(fields[0]);
    record.m_iCastEffectID = TableCell::ParseInt(fields[1]);
    record.m_strPlayEffectEventName = std::string(fields[2]);
    // The last two parts are optional; a cell of four parts keeps the record's defaults, speed 0.2
    // and time 1.
    if (fields.size() > 4) record.m_fMoveSpeed = TableCell::ParseFloat(fields[4]);
    if (fields.size() > 5) record.m_fTimeEffectCastToMove = TableCell::ParseFloat(fields[5]);
    // An empty item is passed over and reading goes on, unlike in the curve cells, where it ends
    // the parse.
    for (std::string_view item : TableCell::Split(fields[3], kItem))
        if (!item.empty()) record.m_ListFeedbackParam.push_back(FeedbackParam(item));
    m_listHitPointReAction.push_back(std::move(record));
}

// ---- table -----------------------------------------------------------------

CEnumKeys& CSkillInfoTable::CostTypeKeys() {
    // The names carry no numbers, so their order is what ties them to eSkillInfo_costType, whose
    // values run from 1 to 5 in the same order. A new kind has to go into the same place in both.
    // The attack and shape keys below follow this pattern.
    static CEnumKeys keys("ecostType_", {"QiXue", "MoFa", "NuQi", "CaiLiao", "TeShuLei"});
    return keys;
}

CEnumKeys& CSkillInfoTable::AttackTypeKeys() {
    static CEnumKeys keys("eattackType_", {"BangDingJiNeng", "FanWeiJiNeng", "ZiDan", "ZhaDan"});
    return keys;
}

CEnumKeys& CSkillInfoTable::MiagcTypeKeys() {
    static CEnumKeys keys("emiagcType_", {"Dian", "XianXing", "ShanXing", "YuanXing"});
    return keys;
}

CEnumKeys& CSkillInfoTable::CameraEffectTypeKeys() {
    // Values are spelled out here because one member, ecameraEffectType_0, is registered as
    // unkeyed beside the three keyed ones.
    static CEnumKeys keys("ecameraEffectType_", ecameraEffectType_Max,
                          {{ecameraEffectType_ZhengPin, "ZhengPin"},
                           {ecameraEffectType_BianAn, "BianAn"},
                           {ecameraEffectType_SuoFang, "SuoFang"},
                           EnumMember::Unkeyed(ecameraEffectType_0, "0")});
    return keys;
}

const std::vector<CTableColumn<CSkillInfoPair>>& CSkillInfoTable::Columns() {
    using C = CTableColumn<CSkillInfoPair>;
    using P = CSkillInfoPair;
    // Built once, on the first call, which also builds the four key sets. Each entry names its own
    // file column, so a new column needs an enum entry, a row field and a line here.
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Text(eSki_type, &P::m_strtype),
        C::Text(eSki_name, &P::m_strname),
        C::UInt(eSki_level, &P::m_ulevel),
        C::EnumKey(eSki_costType, &P::m_strcostType, CostTypeKeys()),
        C::UInt(eSki_cost, &P::m_ucost),
        C::Text(eSki_targetTpye, &P::m_strtargetTpye),
        C::EnumKey(eSki_attackType, &P::m_strattackType, AttackTypeKeys()),
        C::EnumKey(eSki_miagcType, &P::m_strmiagcType, MiagcTypeKeys()),
        C::UInt(eSki_attackDistance, &P::m_uattackDistance),
        C::UInt(eSki_attackRange, &P::m_uattackRange),
        C::UInt(eSki_targetCount, &P::m_utargetCount),
        C::Float(eSki_guideTime, &P::m_fguideTime),
        C::Float(eSki_castTime, &P::m_fcastTime),
        C::Float(eSki_hitTime, &P::m_fhitTime),
        C::Bool(eSki_canBreakguideTime, &P::m_bcanBreakguideTime),
        C::Bool(eSki_canBreakhitTime, &P::m_bcanBreakhitTime),
        C::UInt(eSki_coolTime, &P::m_ucoolTime),
        C::UInt(eSki_attackBuff, &P::m_uattackBuff),
        C::UInt(eSki_studyLevel, &P::m_ustudyLevel),
        C::UInt(eSki_studyCost, &P::m_ustudyCost),
        C::Text(eSki_studyMat, &P::m_strstudyMat),
        C::UInt(eSki_preSkill, &P::m_upreSkill),
        C::UInt(eSki_flySpeed, &P::m_uflySpeed),
        C::Int(eSki_guideEffect, &P::m_nguideEffect),
        C::Float(eSki_guideEffectBeginTime, &P::m_fguideEffectBeginTime),
        C::Float(eSki_guideEffectDuration, &P::m_fguideEffectDuration),
        C::Int(eSki_castEffect, &P::m_ncastEffect),
        C::Float(eSki_castEffectBeginTime, &P::m_fcastEffectBeginTime),
        C::Float(eSki_castEffectDuration, &P::m_fcastEffectDuration),
        C::UInt(eSki_flyEffect, &P::m_uflyEffect),
        C::UInt(eSki_beattackEffect, &P::m_ubeattackEffect),
        C::Float(eSki_beattackEffectBeginTime, &P::m_fbeattackEffectBeginTime),
        C::Float(eSki_beattackEffectDuration, &P::m_fbeattackEffectDuration),
        C::Text(eSki_guideAction, &P::m_strguideAction),
        C::Float(eSki_guideActionBeginTime, &P::m_fguideActionBeginTime),
        C::Float(eSki_guideActionDuration, &P::m_fguideActionDuration),
        C::Text(eSki_castAction, &P::m_strcastAction),
        C::Float(eSki_castActionBeginTime, &P::m_fcastActionBeginTime),
        C::Float(eSki_castActionDuration, &P::m_fcastActionDuration),
        C::Text(eSki_beattackAction, &P::m_strbeattackAction),
        C::Float(eSki_beattackActionBeginTime, &P::m_fbeattackActionBeginTime),
        C::Float(eSki_beattackActionDuration, &P::m_fbeattackActionDuration),
        C::EnumKey(eSki_cameraEffectType, &P::m_strcameraEffectType, CameraEffectTypeKeys()),
        C::Text(eSki_skillIcon, &P::m_strskillIcon),
        C::Text(eSki_skillIntro, &P::m_strskillIntro),
        C::UInt(eSki_originalID, &P::m_uoriginalID),
        C::UInt(eSki_Shortcutkeyposition, &P::m_uShortcutkeyposition),
        C::UInt(eSki_nextskills, &P::m_unextskills),
        C::Text(eSki_mapLimit, &P::m_strmapLimit),
        C::Text(eSki_EndAttackAction, &P::m_strEndAttackAction),
        C::Float(eSki_EndAttackBeginTime, &P::m_fEndAttackBeginTime),
        C::Float(eSki_EndAttackHoldTime, &P::m_fEndAttackHoldTime),
        C::UInt(eSki_AttackActionLoopCount, &P::m_uAttackActionLoopCount),
        C::Text(eSki_HitPointFeedback0, &P::m_strHitPointFeedback0),
        C::Text(eSki_HitPointFeedback1, &P::m_strHitPointFeedback1),
        C::Text(eSki_HitPointFeedback2, &P::m_strHitPointFeedback2),
        C::Text(eSki_HitPointFeedback3, &P::m_strHitPointFeedback3),
        C::Text(eSki_HitPointFeedback4, &P::m_strHitPointFeedback4),
        C::UInt(eSki_CastRangeEffectID, &P::m_uCastRangeEffectID),
        C::Text(eSki_BodyScaleChange, &P::m_strBodyScaleChange),
        C::Text(eSki_EffectFlySpeedCurvePoint, &P::m_strEffectFlySpeedCurvePoint),
        C::Text(eSki_FingerName, &P::m_strFingerName),
    };
    return columns;
}

std::string CSkillInfoTable::GetAttackTypeString(int32_t type) {
    // Goes through the keys one by one, since the dictionary is keyed by text and the search is by
    // number.
    for (const auto& entry : AttackTypeKeys().Dictionary())
        if (entry.Value == type) return entry.Key;
    return {};
}

void CSkillInfoTable::ComposeAllHitPointData() {
    for (const auto& pair : m_lst) {
        std::string* cells[] = {&pair->m_strHitPointFeedback0, &pair->m_strHitPointFeedback1,
                                &pair->m_strHitPointFeedback2, &pair->m_strHitPointFeedback3,
                                &pair->m_strHitPointFeedback4};
        // Cell i receives record i, and a cell beyond the last record becomes empty. Since records
        // close up over skipped cells, text may land in an earlier cell than the one it was read
        // from.
        for (int32_t i = 0; i < 5; ++i) *cells[i] = pair->ComposeHitPointData(i);
    }
}

// Needs the text fields already filled from the file. The parsers append to their lists, so
// running this twice on one row would double its curves and records.
void CSkillInfoTable::LoadPair(CSkillInfoPair& pair) {
    pair.PareBodyScaleEffect();
    pair.ParseEffectFlySpeed();
    // These calls set the record order, which is the order of the combo steps. Cells 3 and 4 are
    // kept as text and are not parsed here.
    pair.ParseHitPointFeedBack(pair.m_strHitPointFeedback0);
    pair.ParseHitPointFeedBack(pair.m_strHitPointFeedback1);
    pair.ParseHitPointFeedBack(pair.m_strHitPointFeedback2);
    // The enum fields are taken from the key text once, at load; changing the text later does not
    // update them.
    pair.m_eCostType = static_cast<eSkillInfo_costType>(GetcostType(pair.m_strcostType));
    pair.m_eAttackType = static_cast<eSkillInfo_attackType>(GetattackType(pair.m_strattackType));
    pair.m_eMiagcType = static_cast<eSkillInfo_miagcType>(GetmiagcType(pair.m_strmiagcType));
    pair.m_eCameraEffectType =
        static_cast<eSkillInfo_cameraEffectType>(GetcameraEffectType(pair.m_strcameraEffectType));
}

// Instantiates the table's factory function in this source file, so that code elsewhere can link
// to it.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillInfoTable>();

}  // namespace tolvane
