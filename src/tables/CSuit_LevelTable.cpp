/*
 * Instantiates the factory for the suit quality table, whose code is otherwise inline.
 */
#include "tables/CSuit_LevelTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSuit_LevelTable>();

}  // namespace tolvane
