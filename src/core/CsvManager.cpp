/*
 * Holds the explicit instantiation of StaticInstance<CsvManager> that the header declares extern.
 */
#include "core/CsvManager.h"

namespace tolvane {

template class StaticInstance<CsvManager>;

}  // namespace tolvane
