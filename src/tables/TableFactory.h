#pragma once

#include <memory>

#include "core/CsvExWrapper.h"

namespace tolvane {

// Makes a new table of class T for the registry. The registration list
// (AllTableDefines.cpp) names the 93 table classes by this factory without
// including their headers; each registered table's own .cpp instantiates it,
//     template std::unique_ptr<CsvExWrapper> CreateTableOf<CFooTable>();
// so that the loading code of every table is compiled once, beside it.
template <class T>
std::unique_ptr<CsvExWrapper> CreateTableOf() {
    return std::make_unique<T>();
}

}  // namespace tolvane
