#pragma once

#include <cstdint>

namespace tolvane {

// The ids of the message texts of the text table "csv/String". Code fetches a
// text by member (CStringTable::GetString) or by a number computed from one,
// so every value is binding: the quality abbreviations are 127 plus the
// quality, the two operation labels 124 and 125, and so on.
enum eString_EnumType : int32_t {
    eEnumType_None = 0,
#define TOLVANE_STRING_ID(value, name) eEnumType_##name = value,
#include "tables/eString_EnumTypeList.h"
#undef TOLVANE_STRING_ID
    eEnumType_Max = 1429,
};

}  // namespace tolvane
