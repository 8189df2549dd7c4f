#include <gtest/gtest.h>
#include "tables/CFormularTable.h"
TEST(Smoke, Builds) { EXPECT_EQ(tolvane::CFormularTable::kTableId, 26u); }
