/*
 * Instantiates the factory function that creates the equipment quality table.
 */
#include "tables/CEquipQualityTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

template std::unique_ptr<CsvExWrapper> CreateTableOf<CEquipQualityTable>();

}  // namespace tolvane
