// The genius and fate records are declarations only; this unit checks that
// the header stands on its own.
#include "messages/GeniusFateRecords.h"

namespace tolvane {

template class WireRecord<S_GeniusInfo>;
template class WireRecord<S_Fate, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<S_FatePack>;
template class WireRecord<S_HeroProData>;

}  // namespace tolvane
