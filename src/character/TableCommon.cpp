/*
 * Instantiates the singleton base here, matching the header's extern template declaration.
 */
#include "character/TableCommon.h"

namespace tolvane {

template class StaticInstance<TableCommon>;

}  // namespace tolvane
