// The hero unit records are declarations only; this unit checks that the
// header stands on its own.
#include "messages/HeroRecords.h"

namespace tolvane {

template class WireRecord<S_SkillTrick, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<S_CharSkill>;
template class WireRecord<S_CharJingMai, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<S_Hero>;

}  // namespace tolvane
