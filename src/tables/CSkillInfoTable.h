#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "tables/CsvTable.h"
#include "tables/HitPointFeedbackParam.h"

namespace tolvane {

enum eSkillInfo_costType : int32_t {
    ecostType_None = 0,
    ecostType_QiXue = 1,     // life
    ecostType_MoFa = 2,      // mana
    ecostType_NuQi = 3,      // rage
    ecostType_CaiLiao = 4,   // materials
    ecostType_TeShuLei = 5,  // special
    ecostType_Max = 6,
};

enum eSkillInfo_attackType : int32_t {
    eattackType_None = 0,
    eattackType_BangDingJiNeng = 1,  // bound to the target
    eattackType_FanWeiJiNeng = 2,    // area
    eattackType_ZiDan = 3,           // projectile
    eattackType_ZhaDan = 4,          // bomb
    eattackType_Max = 5,
};

enum eSkillInfo_miagcType : int32_t {
    emiagcType_None = 0,
    emiagcType_Dian = 1,      // point
    emiagcType_XianXing = 2,  // line
    emiagcType_ShanXing = 3,  // fan
    emiagcType_YuanXing = 4,  // circle
    emiagcType_Max = 5,
};

enum eSkillInfo_cameraEffectType : int32_t {
    ecameraEffectType_None = 0,
    ecameraEffectType_ZhengPin = 1,  // screen shake
    ecameraEffectType_BianAn = 2,    // darkening
    ecameraEffectType_SuoFang = 3,   // zoom
    ecameraEffectType_0 = 4,
    ecameraEffectType_Max = 5,
};

struct CurvePoint {
    float m_fTime = 0;
    float m_fValue = 0;
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

struct SkillCurvePoints {
    std::vector<CurvePoint> m_CurvePoints;
};

// The hit feedback of one combo step: the effect cast at the hit and the
// feedback of each animation event.
struct HitPointFeedback {
    std::string m_strClipName;
    int32_t m_iCastEffectID = -1;
    float m_fTimeEffectCastToMove = 1;
    std::string m_strPlayEffectEventName;
    float m_fMoveSpeed = 0.2f;
    std::vector<HitPointFeedbackParam> m_ListFeedbackParam;

    // Appends the event name of every feedback parameter, in order.
    void GetEventNameList(std::vector<std::string>& list) const;
};

// The presentation and timing of a skill as the creatures play it.
struct CSkillInfoPair {
    std::vector<SkillCurvePoints> m_listEffectCurvePoint;  // one per ':' segment
    // The body scale curve; its point list exists once a non-empty cell made it.
    std::optional<SkillCurvePoints> m_BodyScaleEffect;
    std::vector<HitPointFeedback> m_listHitPointReAction;  // one per well-formed feedback cell
    std::vector<float> lstHitTime;                         // never filled by the table
    eSkillInfo_costType m_eCostType = ecostType_None;
    eSkillInfo_attackType m_eAttackType = eattackType_None;
    eSkillInfo_miagcType m_eMiagcType = emiagcType_None;
    eSkillInfo_cameraEffectType m_eCameraEffectType = ecameraEffectType_None;

    int32_t m_nID = 0;
    std::string m_strtype;
    std::string m_strname;
    uint32_t m_ulevel = 0;
    std::string m_strcostType;
    uint32_t m_ucost = 0;
    std::string m_strtargetTpye;
    std::string m_strattackType;
    std::string m_strmiagcType;
    uint32_t m_uattackDistance = 0;
    uint32_t m_uattackRange = 0;
    uint32_t m_utargetCount = 0;
    float m_fguideTime = 0;
    float m_fcastTime = 0;
    float m_fhitTime = 0;
    bool m_bcanBreakguideTime = false;
    bool m_bcanBreakhitTime = false;
    uint32_t m_ucoolTime = 0;
    uint32_t m_uattackBuff = 0;
    uint32_t m_ustudyLevel = 0;
    uint32_t m_ustudyCost = 0;
    std::string m_strstudyMat;
    uint32_t m_upreSkill = 0;
    uint32_t m_uflySpeed = 0;
    int32_t m_nguideEffect = 0;
    float m_fguideEffectBeginTime = 0;
    float m_fguideEffectDuration = 0;
    int32_t m_ncastEffect = 0;
    float m_fcastEffectBeginTime = 0;
    float m_fcastEffectDuration = 0;
    uint32_t m_uflyEffect = 0;
    uint32_t m_ubeattackEffect = 0;
    float m_fbeattackEffectBeginTime = 0;
    float m_fbeattackEffectDuration = 0;
    std::string m_strguideAction;
    float m_fguideActionBeginTime = 0;
    float m_fguideActionDuration = 0;
    std::string m_strcastAction;
    float m_fcastActionBeginTime = 0;
    float m_fcastActionDuration = 0;
    std::string m_strbeattackAction;
    float m_fbeattackActionBeginTime = 0;
    float m_fbeattackActionDuration = 0;
    std::string m_strcameraEffectType;
    std::string m_strskillIcon;
    std::string m_strskillIntro;
    uint32_t m_uoriginalID = 0;
    uint32_t m_uShortcutkeyposition = 0;
    uint32_t m_unextskills = 0;
    std::string m_strmapLimit;
    std::string m_strEndAttackAction;
    float m_fEndAttackBeginTime = 0;
    float m_fEndAttackHoldTime = 0;
    uint32_t m_uAttackActionLoopCount = 0;
    std::string m_strHitPointFeedback0;
    std::string m_strHitPointFeedback1;
    std::string m_strHitPointFeedback2;
    std::string m_strHitPointFeedback3;  // written by the editor only
    std::string m_strHitPointFeedback4;
    uint32_t m_uCastRangeEffectID = 0;
    std::string m_strBodyScaleChange;
    std::string m_strEffectFlySpeedCurvePoint;
    std::string m_strFingerName;

    // The record of the combo step: iIndex wraps at the record count (the
    // wrapped value is written back); null for a step above the count, a
    // negative step or another play-effect event.
    const HitPointFeedback* FXStartFeedBackRecord(std::string_view strFuncName, int32_t& iIndex) const;
    bool HasActionNameRecord(std::string_view strPlayEffectEvent, int32_t& iCastEffectID, int32_t& iIndex) const;
    // The first feedback parameter of the step's record for that event.
    const HitPointFeedbackParam* HasHitPointFeedbackRecord(std::string_view strFuncName, int32_t iIndex) const;
    // The feedback cell of record i; empty for a record that does not exist.
    std::string ComposeHitPointData(int32_t i) const;

    void PareBodyScaleEffect();
    void ParseEffectFlySpeed();
    void ParseHitPointFeedBack(const std::string& strCell);

private:
    const HitPointFeedback* StepRecord(int32_t& iIndex) const;
};

class CSkillInfoTable : public CsvTable<CSkillInfoTable, CSkillInfoPair, &CSkillInfoPair::m_nID> {
public:
    enum eSkillInfoCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_type,
        eSki_name,
        eSki_level,
        eSki_costType,
        eSki_cost,
        eSki_targetTpye,
        eSki_attackType,
        eSki_miagcType,
        eSki_attackDistance,
        eSki_attackRange,
        eSki_targetCount,
        eSki_guideTime,
        eSki_castTime,
        eSki_hitTime,
        eSki_canBreakguideTime,
        eSki_canBreakhitTime,
        eSki_coolTime,
        eSki_attackBuff,
        eSki_studyLevel,
        eSki_studyCost,
        eSki_studyMat,
        eSki_preSkill,
        eSki_flySpeed,
        eSki_guideEffect,
        eSki_guideEffectBeginTime,
        eSki_guideEffectDuration,
        eSki_castEffect,
        eSki_castEffectBeginTime,
        eSki_castEffectDuration,
        eSki_flyEffect,
        eSki_beattackEffect,
        eSki_beattackEffectBeginTime,
        eSki_beattackEffectDuration,
        eSki_guideAction,
        eSki_guideActionBeginTime,
        eSki_guideActionDuration,
        eSki_castAction,
        eSki_castActionBeginTime,
        eSki_castActionDuration,
        eSki_beattackAction,
        eSki_beattackActionBeginTime,
        eSki_beattackActionDuration,
        eSki_cameraEffectType,
        eSki_skillIcon,
        eSki_skillIntro,
        eSki_originalID,
        eSki_Shortcutkeyposition,
        eSki_nextskills,
        eSki_mapLimit,
        eSki_EndAttackAction,
        eSki_EndAttackBeginTime,
        eSki_EndAttackHoldTime,
        eSki_AttackActionLoopCount,
        eSki_HitPointFeedback0,
        eSki_HitPointFeedback1,
        eSki_HitPointFeedback2,
        eSki_HitPointFeedback3,
        eSki_HitPointFeedback4,
        eSki_CastRangeEffectID,
        eSki_BodyScaleChange,
        eSki_EffectFlySpeedCurvePoint,
        eSki_FingerName,
        eSki_Count,
    };
    static_assert(eSki_FingerName == 62);

    static constexpr eAllTables kTableId = eTable_SkillInfo;
    static const std::vector<CTableColumn<CSkillInfoPair>>& Columns();

    const CSkillInfoPair* GetSkillInfoPair(int32_t nID) const { return GetPair(nID); }
    // The rows by id, for the skill editor to edit in place.
    DictionaryView<int32_t, CSkillInfoPair*>& GetMap() { return m_dic; }
    // The skill editor rebuilds the rows in place: it takes the listed rows,
    // lists them again in its own order, and retires the rows it drops. A
    // retired row is no longer listed or keyed, but it lives as long as the
    // table, since a creature in the middle of an attack may still read it.
    std::vector<std::unique_ptr<CSkillInfoPair>> TakeRowList() { return std::exchange(m_lst, {}); }
    void AppendRow(std::unique_ptr<CSkillInfoPair> pair) { m_lst.push_back(std::move(pair)); }
    void RetireRow(std::unique_ptr<CSkillInfoPair> pair) { m_retired.push_back(std::move(pair)); }

    static CEnumKeys& CostTypeKeys();
    static CEnumKeys& AttackTypeKeys();
    static CEnumKeys& MiagcTypeKeys();
    static CEnumKeys& CameraEffectTypeKeys();
    static int32_t GetcostType(NullableText str) { return CostTypeKeys().GetType(str); }
    static int32_t GetattackType(NullableText str) { return AttackTypeKeys().GetType(str); }
    static int32_t GetmiagcType(NullableText str) { return MiagcTypeKeys().GetType(str); }
    static int32_t GetcameraEffectType(NullableText str) { return CameraEffectTypeKeys().GetType(str); }
    static bool GetcostTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return CostTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetattackTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return AttackTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetmiagcTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return MiagcTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetcameraEffectTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return CameraEffectTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    // The first attack-kind key holding the value; empty without one.
    static std::string GetAttackTypeString(int32_t type);

    // Rewrites the five feedback cells of every row from its records.
    void ComposeAllHitPointData();

protected:
    void LoadPair(CSkillInfoPair& pair) override;

private:
    std::vector<std::unique_ptr<CSkillInfoPair>> m_retired;
};

}  // namespace tolvane
