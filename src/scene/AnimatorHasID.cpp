/*
 * Computes the hashes that animator state and parameter names are compared by, so that other code
 * can test a state with an integer comparison. The single hashes are constants set during static
 * initialisation. The five per-weapon arrays stay zero until Init fills them, and Reset,
 * registered as a process reset callback, zeroes them again. After a reset, Init has to run once
 * more before the arrays are read.
 */
#include "scene/AnimatorHasID.h"

#include <string>

#include "core/GlobleConfig.h"
#include "platform/Animator.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// State hashes are taken over the layer-qualified name, so "stand_knife" is hashed as "Base
// Layer.stand_knife". Hashing the bare name would give a different value.
int32_t BaseLayer(std::string_view state) { return platform::StringToHash("Base Layer." + std::string(state)); }

// The bool exists so that its initialiser makes the registration call during start-up.
const bool kResetAnimatorHasID = platform::RegisterProcessReset(&AnimatorHasID::Reset);

}  // namespace

// Parameters belong to no layer, so these two names are hashed without the "Base Layer." prefix.
const int32_t AnimatorHasID::g_strComboxParmHashID = platform::StringToHash("bComBox");
const int32_t AnimatorHasID::g_iStateHashID = platform::StringToHash("iState");
const int32_t AnimatorHasID::g_iStandHashID = platform::StringToHash("Base Layer.stand");
// These initialisers run at start-up, in order within this file only. A static initialiser in
// another source file must not rely on them being set.
const int32_t AnimatorHasID::g_iStandKnifeHashID = BaseLayer("stand_knife");
const int32_t AnimatorHasID::g_iStandswordHashID = BaseLayer("stand_sword");
const int32_t AnimatorHasID::g_iStandstickHashID = BaseLayer("stand_stick");
const int32_t AnimatorHasID::g_iStandWhipHashID = BaseLayer("stand_whip");
const int32_t AnimatorHasID::g_iStandgloveHashID = BaseLayer("stand_glove");
const int32_t AnimatorHasID::g_iAttack_combHashID = BaseLayer("attack_comb");
const int32_t AnimatorHasID::g_iAttack_knife_combHashID = BaseLayer("attack_knife_comb");
const int32_t AnimatorHasID::g_iAttack_sword_combHashID = BaseLayer("attack_sword_comb");
const int32_t AnimatorHasID::g_iAttack_stick_combHashID = BaseLayer("attack_stick_comb");
const int32_t AnimatorHasID::g_iAttack_whip_combHashID = BaseLayer("attack_whip_comb");
const int32_t AnimatorHasID::g_iAttack_com1bHashID = BaseLayer("attack1");
// Hashes the same string that Init builds for digit 1, so it equals g_iAttack_knife_HashIDs[1]
// once Init has run; the sword, stick and whip lines below pair up likewise.
const int32_t AnimatorHasID::g_iAttack_knife_comb1HashID = BaseLayer("attack_knife1");
const int32_t AnimatorHasID::g_iAttack_sword_comb1HashID = BaseLayer("attack_sword1");
const int32_t AnimatorHasID::g_iAttack_stick_comb1HashID = BaseLayer("attack_stick1");
const int32_t AnimatorHasID::g_iAttack_whip_comb1HashID = BaseLayer("attack_whip1");
const int32_t AnimatorHasID::g_iAttackByHashID = platform::StringToHash("Base Layer.attackby");
const int32_t AnimatorHasID::g_iAttackHashID = BaseLayer("attack");
const int32_t AnimatorHasID::g_iAttack_knife_HashID = BaseLayer("attack_knife");
const int32_t AnimatorHasID::g_iAttack_sword_HashID = BaseLayer("attack_sword");
const int32_t AnimatorHasID::g_iAttack_stick_HashID = BaseLayer("attack_stick");
const int32_t AnimatorHasID::g_iAttack_whip_HashID = BaseLayer("attack_whip");
const int32_t AnimatorHasID::g_iWarn_HashID = BaseLayer("warn");
const int32_t AnimatorHasID::g_iWarn_s_HashID = BaseLayer("warn_weapons");
const int32_t AnimatorHasID::g_iWarn_l_HashID = BaseLayer("warn_weaponl");

AnimatorHasID::AttackHashes AnimatorHasID::g_iAttack_knife_HashIDs{};
AnimatorHasID::AttackHashes AnimatorHasID::g_iAttack_sword_HashIDs{};
AnimatorHasID::AttackHashes AnimatorHasID::g_iAttack_stick_HashIDs{};
AnimatorHasID::AttackHashes AnimatorHasID::g_iAttack_whip_HashIDs{};
AnimatorHasID::AttackHashes AnimatorHasID::g_iAttack_glove_HashIDs{};

void AnimatorHasID::Init() {
    GlobleConfig::Init();
    // Pointers let the loop write into the static arrays themselves instead of copies.
    const std::pair<AttackHashes*, std::string_view> weapons[] = {{&g_iAttack_knife_HashIDs, "attack_knife"},
                                                                  {&g_iAttack_sword_HashIDs, "attack_sword"},
                                                                  {&g_iAttack_stick_HashIDs, "attack_stick"},
                                                                  {&g_iAttack_whip_HashIDs, "attack_whip"},
                                                                  {&g_iAttack_glove_HashIDs, "attack_glove"}};
    // The array index doubles as the name's last character: i = 3 for the sword hashes "Base
    // Layer.attack_sword3". Adding to '0' gives one digit, so this holds only while
    // ATTACK_TYPE_COUNT is at most 10.
    for (int32_t i = 0; i < ATTACK_TYPE_COUNT; ++i)
        for (const auto& [hashes, name] : weapons)
            (*hashes)[static_cast<size_t>(i)] = BaseLayer(std::string(name) + static_cast<char>('0' + i));
}

// Only the arrays change at run time; the single hashes are const and keep their values.
void AnimatorHasID::Reset() {
    for (AttackHashes* hashes : {&g_iAttack_knife_HashIDs, &g_iAttack_sword_HashIDs, &g_iAttack_stick_HashIDs,
                                 &g_iAttack_whip_HashIDs, &g_iAttack_glove_HashIDs})
        hashes->fill(0);
}

}  // namespace tolvane
