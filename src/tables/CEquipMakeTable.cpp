/*
 * Instantiates the factory function that creates a CEquipMakeTable.
 */
#include "tables/CEquipMakeTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

template std::unique_ptr<CsvExWrapper> CreateTableOf<CEquipMakeTable>();

}  // namespace tolvane
