/*
 * Holds the explicit instantiations that the header declares extern.
 */
#include "messages/CustomSkillRecords.h"

namespace tolvane {

template class WireRecord<S_CustomTrick>;
template class WireRecord<S_CustomSkill>;

}  // namespace tolvane
