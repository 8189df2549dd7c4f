// The world records are declarations only; this unit checks that the header
// stands on its own.
#include "messages/WorldRecords.h"

namespace tolvane {

template class WireRecord<S_ExperienceReward>;
template class WireRecord<S_HeroExperience>;
template class WireRecord<S_HeroFrontExpEvent>;
template class WireRecord<S_TaskInfo>;
template class WireRecord<S_MapInfo>;
template class WireRecord<S_SceneItemPoint, void, wire::BaseRead::Convert, wire::PlainRoot>;

}  // namespace tolvane
