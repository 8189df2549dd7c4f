/*
 * Merges pet bags and holds the pet records' single explicit template instantiation.
 */
#include "messages/PetRecords.h"

namespace tolvane {

void S_PetPack::InitData(const S_PetPack* other) {
    // Self-merging would write into the dictionary being walked.
    if (!other || other == this) return;
    Init();
    for (const auto& entry : other->dicPackItem) {
        S_Pet pet;
        pet.InitData(entry.Value);
        dicPackItem.Set(entry.Key, std::move(pet));
    }
}

template class WireRecord<S_Pet>;
template class WireRecord<S_PetPack>;

}  // namespace tolvane
