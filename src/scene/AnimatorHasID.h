#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The animator parameter names, and the hashes of the parameter and state
// names that entities and creature states compare against.
class AnimatorHasID {
public:
    static constexpr int32_t ATTACK_TYPE_COUNT = 5;
    using AttackHashes = std::array<int32_t, ATTACK_TYPE_COUNT>;

    static constexpr std::string_view g_strComboxParm = "bComBox";
    static constexpr std::string_view g_strComboxTriggerParm = "bCombTrigger";
    static constexpr std::string_view g_strOnceTrigger = "OnceTrigger";
    static constexpr std::string_view g_strState = "iState";

    static const int32_t g_strComboxParmHashID;
    static const int32_t g_iStateHashID;
    static const int32_t g_iStandHashID;
    static const int32_t g_iStandKnifeHashID;
    static const int32_t g_iStandswordHashID;
    static const int32_t g_iStandstickHashID;
    static const int32_t g_iStandWhipHashID;
    static const int32_t g_iStandgloveHashID;
    static const int32_t g_iAttack_combHashID;
    static const int32_t g_iAttack_knife_combHashID;
    static const int32_t g_iAttack_sword_combHashID;
    static const int32_t g_iAttack_stick_combHashID;
    static const int32_t g_iAttack_whip_combHashID;
    static const int32_t g_iAttack_com1bHashID;
    static const int32_t g_iAttack_knife_comb1HashID;
    static const int32_t g_iAttack_sword_comb1HashID;
    static const int32_t g_iAttack_stick_comb1HashID;
    static const int32_t g_iAttack_whip_comb1HashID;
    static const int32_t g_iAttackByHashID;
    static const int32_t g_iAttackHashID;
    static const int32_t g_iAttack_knife_HashID;
    static const int32_t g_iAttack_sword_HashID;
    static const int32_t g_iAttack_stick_HashID;
    static const int32_t g_iAttack_whip_HashID;
    static const int32_t g_iWarn_HashID;
    static const int32_t g_iWarn_s_HashID;
    static const int32_t g_iWarn_l_HashID;

    // Filled by Init (zero before).
    static AttackHashes g_iAttack_knife_HashIDs;
    static AttackHashes g_iAttack_sword_HashIDs;
    static AttackHashes g_iAttack_stick_HashIDs;
    static AttackHashes g_iAttack_whip_HashIDs;
    static AttackHashes g_iAttack_glove_HashIDs;

    // Runs GlobleConfig::Init, then fills the five arrays with the hashes of
    // "Base Layer." + the weapon's attack name + the digit 0 to 4.
    static void Init();
    static void ResetAllParam() {}
    static void Reset();
};

}  // namespace tolvane
