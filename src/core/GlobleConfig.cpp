/*
 * Defines the process-wide settings and the two tables that turn an action name into an animation
 * code and a code into a controller state. The settings' definitions and their reset both expand
 * from the lists in the header, so the two cannot drift apart. The name table is filled during
 * static initialization, while the state table stays empty until Init derives it from the name
 * table. Lookups by name therefore work before Init, but lookups by code do not. A reset returns
 * both tables to that first stage, so Init has to run again afterwards.
 */
#include "core/GlobleConfig.h"

#include <utility>

#include "core/CoreHooks.h"
#include "platform/Animator.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

// One row of the table below. A string_view keeps the row usable in a constexpr array, and the
// text it points to is a constant that lives as long as the process.
struct ActionName {
    std::string_view text;
    eAnimStateType code;
};

// The order of g_DicState, and so of g_DicStateDetail once built.
constexpr ActionName kActionNames[] = {
    {GlobleConfig::s_strBorn, eAnimStateType_Born},
    {GlobleConfig::s_strStand, eAnimStateType_Stand},
    {GlobleConfig::s_stand_knife, eAnimStateType_Stand_knife},
    {GlobleConfig::s_stand_sword, eAnimStateType_Stand_sword},
    {GlobleConfig::s_stand_stick, eAnimStateType_Stand_stick},
    {GlobleConfig::s_stand_whip, eAnimStateType_Stand_whip},
    {GlobleConfig::s_stand_glove, eAnimStateType_Stand_glove},
    {GlobleConfig::s_strIdle, eAnimStateType_StandBy},
    {GlobleConfig::s_strSpecialStand, eAnimStateType_SpecialStand},
    {GlobleConfig::s_strRun, eAnimStateType_Move},
    {GlobleConfig::s_strHoldRun, eAnimStateType_Warn},
    {GlobleConfig::s_strHoldRun_weapons, eAnimStateType_Warn_weapons},
    {GlobleConfig::s_strHoldRun_weaponl, eAnimStateType_Warn_weaponl},
    {GlobleConfig::s_strDodge, eAnimStateType_Dodge},
    {GlobleConfig::s_strDie, eAnimStateType_Die},
    {GlobleConfig::s_strWeaponStart, eAnimStateType_SwordStart},
    {GlobleConfig::s_strWeaponSwarn, eAnimStateType_SwordEnd},
    {GlobleConfig::s_strHoldStand, eAnimStateType_Battling},
    {GlobleConfig::s_strStrike, eAnimStateType_Striked},
    {GlobleConfig::s_Strike_knife, eAnimStateType_Striked_knife},
    {GlobleConfig::s_Strike_sword, eAnimStateType_Striked_sword},
    {GlobleConfig::s_Strike_stick, eAnimStateType_Striked_stick},
    {GlobleConfig::s_Strike_whip, eAnimStateType_Striked_whip},
    {GlobleConfig::s_Strike_glove, eAnimStateType_Striked_glove},
    {GlobleConfig::s_Strike_train, eAnimStateType_Train},
    {GlobleConfig::s_strRelive, eAnimStateType_Up},
    {GlobleConfig::s_strSit, eAnimStateType_Sit},
    {GlobleConfig::s_strDig, eAnimStateType_dig},
    {GlobleConfig::s_strDown, eAnimStateType_Down},
    {GlobleConfig::g_strRoll, eAnimStateType_Roll},
    {GlobleConfig::g_strAssault, eAnimStateType_Assault},
    {GlobleConfig::g_strAttack01, eAnimStateType_Attack1},
    {GlobleConfig::g_strAttack02, eAnimStateType_Attack2},
    {GlobleConfig::g_strAttack03, eAnimStateType_Attack3},
    {GlobleConfig::g_strSkill01, eAnimStateType_Skill1},
    {GlobleConfig::g_strSkill02, eAnimStateType_Skill2},
    {GlobleConfig::g_strSkill03, eAnimStateType_Skill3},
    {GlobleConfig::g_strSkill04, eAnimStateType_Skill4},
    {GlobleConfig::g_strSkill05, eAnimStateType_Skill5},
    {GlobleConfig::g_strSkill06, eAnimStateType_Skill6},
    {GlobleConfig::g_strSkill07, eAnimStateType_Skill7},
    {GlobleConfig::g_strSkill08, eAnimStateType_Skill8},
    {GlobleConfig::g_strSkill09, eAnimStateType_Skill9},
    {GlobleConfig::g_strSkill10, eAnimStateType_Skill10},
    {GlobleConfig::g_strSuperSkill, eAnimStateType_SuperSkill},
    {GlobleConfig::g_strStun, eAnimStateType_Stun},
    {GlobleConfig::g_strAttack, eAnimStateType_Attack},
    {GlobleConfig::g_strAttack_knife, eAnimStateType_Attack_knife},
    {GlobleConfig::g_strAttack_sword, eAnimStateType_Attack_sword},
    {GlobleConfig::g_strAttack_stick, eAnimStateType_Attack_stick},
    {GlobleConfig::g_strAttack_whip, eAnimStateType_Attack_whip},
    {GlobleConfig::g_strAttack_glove, eAnimStateType_Attack_glove},
    {GlobleConfig::g_strAttack_comb, eAnimStateType_Attack_comb},
    {GlobleConfig::g_strAttack_knife_comb, eAnimStateType_Attack_knife_comb},
    {GlobleConfig::g_strAttack_sword_comb, eAnimStateType_Attack_sword_comb},
    {GlobleConfig::g_strAttack_stick_comb, eAnimStateType_Attack_stick_comb},
    {GlobleConfig::g_strAttack_whip_comb, eAnimStateType_Attack_whip_comb},
    {GlobleConfig::g_strHitAway, eAnimStateType_HitAway},
    {GlobleConfig::g_strHitFly, eAnimStateType_HitFly},
    {GlobleConfig::s_strMiss, eAnimStateType_Miss},
    {GlobleConfig::s_Miss_knife, eAnimStateType_Miss_knife},
    {GlobleConfig::s_Miss_sword, eAnimStateType_Miss_sword},
    {GlobleConfig::s_Miss_stick, eAnimStateType_Miss_stick},
    {GlobleConfig::s_Miss_whip, eAnimStateType_Miss_whip},
    {GlobleConfig::s_strSpecialMiss, eAnimStateType_SpecialMiss},
    {GlobleConfig::s_SpecialMiss_knife, eAnimStateType_SpecialMiss_knife},
    {GlobleConfig::s_SpecialMiss_sword, eAnimStateType_SpecialMiss_sword},
    {GlobleConfig::s_SpecialMiss_stick, eAnimStateType_SpecialMiss_stick},
    {GlobleConfig::s_SpecialMiss_whip, eAnimStateType_SpecialMiss_whip},
    {GlobleConfig::s_strBlock, eAnimStateType_Block},
    {GlobleConfig::s_Block_knife, eAnimStateType_Block_knife},
    {GlobleConfig::s_Block_sword, eAnimStateType_Block_sword},
    {GlobleConfig::s_Block_stick, eAnimStateType_Block_stick},
    {GlobleConfig::s_Block_whip, eAnimStateType_Block_whip},
    {GlobleConfig::s_strSpecialBlock, eAnimStateType_SpecialBlock},
    {GlobleConfig::s_SpecialBlock_knife, eAnimStateType_SpecialBlock_knife},
    {GlobleConfig::s_SpecialBlock_sword, eAnimStateType_SpecialBlock_sword},
    {GlobleConfig::s_SpecialBlock_stick, eAnimStateType_SpecialBlock_stick},
    {GlobleConfig::s_SpecialBlock_whip, eAnimStateType_SpecialBlock_whip},
    {GlobleConfig::s_warn_knife, eAnimStateType_Warn_knife},
    {GlobleConfig::s_warn_sword, eAnimStateType_Warn_sword},
    {GlobleConfig::s_warn_stick, eAnimStateType_Warn_stick},
    {GlobleConfig::s_warn_whip, eAnimStateType_Warn_whip},
    {GlobleConfig::s_warn_glove, eAnimStateType_Warn_glove},
    {GlobleConfig::g_strAttack_knife1, eAnimStateType_Attack_knife1},
    {GlobleConfig::g_strAttack_sword1, eAnimStateType_Attack_sword1},
    {GlobleConfig::g_strAttack_stick1, eAnimStateType_Attack_stick1},
    {GlobleConfig::g_strAttack_whip1, eAnimStateType_Attack_whip1},
    {GlobleConfig::g_strAttack_glove1, eAnimStateType_Attack_glove1},
    {GlobleConfig::g_strAttack_knife2, eAnimStateType_Attack_knife2},
    {GlobleConfig::g_strAttack_sword2, eAnimStateType_Attack_sword2},
    {GlobleConfig::g_strAttack_stick2, eAnimStateType_Attack_stick2},
    {GlobleConfig::g_strAttack_whip2, eAnimStateType_Attack_whip2},
    {GlobleConfig::g_strAttack_glove2, eAnimStateType_Attack_glove2},
    {GlobleConfig::g_strAttack_knife3, eAnimStateType_Attack_knife3},
    {GlobleConfig::g_strAttack_sword3, eAnimStateType_Attack_sword3},
    {GlobleConfig::g_strAttack_stick3, eAnimStateType_Attack_stick3},
    {GlobleConfig::g_strAttack_whip3, eAnimStateType_Attack_whip3},
    {GlobleConfig::g_strAttack_glove3, eAnimStateType_Attack_glove3},
    {GlobleConfig::g_strAttack_knife4, eAnimStateType_Attack_knife4},
    {GlobleConfig::g_strAttack_sword4, eAnimStateType_Attack_sword4},
    {GlobleConfig::g_strAttack_stick4, eAnimStateType_Attack_stick4},
    {GlobleConfig::g_strAttack_whip4, eAnimStateType_Attack_whip4},
    {GlobleConfig::g_strAttack_glove4, eAnimStateType_Attack_glove4},
    {GlobleConfig::g_strAttack_knife5, eAnimStateType_Attack_knife5},
    {GlobleConfig::g_strAttack_sword5, eAnimStateType_Attack_sword5},
    {GlobleConfig::g_strAttack_stick5, eAnimStateType_Attack_stick5},
    {GlobleConfig::g_strAttack_whip5, eAnimStateType_Attack_whip5},
    {GlobleConfig::g_strAttack_glove5, eAnimStateType_Attack_glove5},
};

// Copies each name into an owned string key, in table order. Static initialization and
// ResetToDefaults share this function, so a reset rebuilds the same table. It reads only constexpr
// data and so does not depend on any other static object being ready.
DictionaryView<std::string, eAnimStateType> MakeDicState() {
    DictionaryView<std::string, eAnimStateType> dic;
    for (const ActionName& name : kActionNames) dic.Add(std::string(name.text), name.code);
    return dic;
}

}  // namespace

// Filled by a dynamic initializer. Static initializers in other source files may run earlier, so
// they cannot count on finding names here.
DictionaryView<std::string, eAnimStateType> GlobleConfig::g_DicState = MakeDicState();
// Keyed by code and filled from g_DicState, so a code without an action name has no record here.
DictionaryView<eAnimStateType, GlobleConfig::stAnimStateInfo> GlobleConfig::g_DicStateDetail;

// Expands each list entry to one definition: X(bool, m_bLogAction, false) becomes "bool
// GlobleConfig::m_bLogAction = false;". A setting added to a header list needs no further line
// here.
#define TOLVANE_GLOBLECONFIG_DEFINE(type, name, value) type GlobleConfig::name = value;
TOLVANE_GLOBLECONFIG_SETTINGS(TOLVANE_GLOBLECONFIG_DEFINE)
#undef TOLVANE_GLOBLECONFIG_DEFINE

void GlobleConfig::ResetToDefaults() {
// Turns the same entries into plain assignments, such as "m_bLogAction = false;". They write the
// fields directly, so the setters' side effects, such as the call into CoreHooks, do not happen
// during a reset.
#define TOLVANE_GLOBLECONFIG_RESET(type, name, value) name = value;
    TOLVANE_GLOBLECONFIG_SETTINGS(TOLVANE_GLOBLECONFIG_RESET)
#undef TOLVANE_GLOBLECONFIG_RESET
    g_DicState = MakeDicState();
    // The details stay empty until the next Init; until then GetStateInfo answers with its default
    // record for all codes.
    g_DicStateDetail.Clear();
}

namespace {
// The constant exists so that its initializer performs the registration during static
// initialization, with no explicit call at start-up.
const bool kResetGlobleConfig = platform::RegisterProcessReset(&GlobleConfig::ResetToDefaults);
}  // namespace

// Keeps the target lock in step with the mode. The defaults already agree: normal mode with lock
// 0. Code that writes m_eVrelOperationMode directly leaves the lock as it was.
void GlobleConfig::SetVrelOperationMode(eVrelOperationMode mode) {
    m_eVrelOperationMode = mode;
    if (mode == eVrelOperation_Touch) {
        if (m_eAutoBattleLockTarget != 3) m_eAutoBattleLockTarget = 3;
    } else if (mode == eVrelOperation_Normal) {
        // Reached only for normal mode. eVrelOperation_Max matches neither branch, so it is stored
        // while the lock keeps its last value.
        if (m_eAutoBattleLockTarget != 0) m_eAutoBattleLockTarget = 0;
    }
}

void GlobleConfig::SetLoadRawResource(bool value) {
    // Runs before the flag changes, so parallel downloads are told to stop while the old load mode
    // is still in force. Passing false only clears the flag; nothing here turns parallel downloads
    // back on.
    if (value) CoreHooks::DisableMultiDownloads();
    m_bLoadRawResource = value;
}

void GlobleConfig::DownLoadFailed(bool bCheck) {
    // Both conditions are needed to ignore a failure: an unchecked one during the launcher phase
    // is recorded, and so is a checked one after it. This method never lowers the flag;
    // ResetToDefaults does.
    if (m_bLauncher && bCheck) return;
    m_bDownLoadFailed = true;
}

int32_t GlobleConfig::GetCurRenderTimes() { return platform::Time::GetInstance().frameCount; }

// Derives one controller state per action name, reading g_DicState and writing only
// g_DicStateDetail, so the loop never changes the table it walks. The layer test uses one unsigned
// comparison for a range: codes 17, 18 and 19 give 0, 1 and 2 and pass, while 16 gives -1, which
// wraps to 4294967295 and fails.
void GlobleConfig::Init() {
    for (const auto& [text, code] : g_DicState) {
        // Only the three combo attacks (17 to 19) sit on their own layer.
        const bool combo = static_cast<uint32_t>(code - eAnimStateType_Attack1) <= 2u;
        stAnimStateInfo info;
        info.type = code;
        // Reserves for the longer layer name (12 characters against 10) plus the dot, so the
        // appends below do not need to grow the string for either layer.
        info.m_strFullStateName.reserve(g_strComboAttack1LayerName.size() + 1 + text.size());
        info.m_strFullStateName += combo ? g_strComboAttack1LayerName : g_strBaseLayerName;
        info.m_strFullStateName += '.';
        info.m_strFullStateName += text;
        // Hashed only once the name is complete, since the layer is part of it: "attack01" is
        // hashed as "ComboAttack1.attack01" and "stand" as "Base Layer.stand".
        info.m_iStateHashID = platform::StringToHash(info.m_strFullStateName);
        // The info is moved into the table and must not be read after this line.
        g_DicStateDetail.Add(code, std::move(info));
    }
}

// Case matters because the names mix styles: "SpecialStand" is found, but "specialstand" yields
// eAnimStateType_Max. Needs only g_DicState, so it works before Init.
GlobleConfig::eAnimStateType GlobleConfig::GetActionParam(const std::string& strAction) {
    const eAnimStateType* code = g_DicState.Find(strAction);
    return code ? *code : eAnimStateType_Max;
}

// Returns a copy, so the caller's record stays valid when a reset clears the table. Test
// m_iStateHashID against -1 to detect a miss; the type cannot show it, because the default record
// carries eAnimStateType_Born, which is also a real code.
GlobleConfig::stAnimStateInfo GlobleConfig::GetStateInfo(eAnimStateType type) {
    const stAnimStateInfo* info = g_DicStateDetail.Find(type);
    return info ? *info : stAnimStateInfo{};
}

}  // namespace tolvane
