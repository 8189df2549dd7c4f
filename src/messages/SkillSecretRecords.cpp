/*
 * Merges one secret bag into another and instantiates the record templates.
 */
#include "messages/SkillSecretRecords.h"

namespace tolvane {

void S_SkillSecretPack::InitData(const S_SkillSecretPack* other) {
    if (!other) return;
    // Stacks under ids the other bag lacks stay.
    for (const auto& [id, stack] : other->dicPackItem) dicPackItem.Set(id, stack);
}

template class WireRecord<S_SkillSecret>;
template class WireRecord<S_SkillSecretPack>;
template class WireRecord<S_SecretActiveInfo>;

}  // namespace tolvane
