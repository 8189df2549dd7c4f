// The item records are declarations only; this unit checks that the header
// stands on its own.
#include "messages/ItemRecords.h"

namespace tolvane {

template class WireRecord<S_ItemProperty, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<S_CharItem, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<S_Pack>;
template class WireRecord<S_ItemValue>;

}  // namespace tolvane
