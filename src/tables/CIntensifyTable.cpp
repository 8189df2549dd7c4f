/*
 * Instantiates the factory that creates the intensify table.
 */
#include "tables/CIntensifyTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

template std::unique_ptr<CsvExWrapper> CreateTableOf<CIntensifyTable>();

}  // namespace tolvane
