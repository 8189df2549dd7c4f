#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TableCommonFixture.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "player/CServerTime.h"
#include "tables/CStringTable.h"

namespace tolvane::test {

// The common logic's services over a main role with the shared tables: a
// few item rows (ids by column: id 0, type 4), the texts the services
// show, and a server clock set as the server sets it.
class LogicServiceFixture : public TableCommonFixture {
protected:
    static constexpr int32_t kHerb = 1001;
    static constexpr int32_t kOre = 1002;
    static constexpr int32_t kSword = 2001;
    static constexpr const char* kDayWord = "天";
    static constexpr const char* kNoMoney = "元宝不足，还差";
    static constexpr const char* kNoSilver = "银两不足，还差";
    static constexpr const char* kTenThousand = "万";

    void SetUp() override {
        TableCommonFixture::SetUp();
        CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(items, nullptr);
        ASSERT_TRUE(TableText(49)
                        .Row({{0, "1001"}, {4, "Material"}})
                        .Row({{0, "1002"}, {4, "Material"}})
                        .Row({{0, "2001"}, {4, "Equip"}, {9, "Weapon"}})
                        .LoadInto(*items));
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "10"}, {2, kNoMoney}})
                                     .Row({{0, "11"}, {2, kNoSilver}})
                                     .Row({{0, "167"}, {2, kTenThousand}})
                                     .Row({{0, "1152"}, {2, kDayWord}}));
    }

    // The server's time text, e.g. "Mon Dec 28 23:59:30 2026" (UTC+8).
    static void SetServerClock(const std::string& strTime) {
        CServerTime::Instance().SetServerTime(strTime);
        ASSERT_TRUE(CServerTime::Instance().IsInitedTime()) << strTime;
    }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(); }

    // The character record as the save file holds it.
    std::vector<uint8_t> Saved() {
        MemoryStream memory;
        StreamWrapper out(&memory);
        EXPECT_TRUE(role->GetCharInfo().WriteFile(out));
        return memory.ToArray();
    }

    static LogicCommon& Logic() { return LogicCommon::Instance(); }
};

}  // namespace tolvane::test
