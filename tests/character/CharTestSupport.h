#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/CharInfo.h"
#include "core/ByteStream.h"
#include "core/DataBlockFactoryManager.h"
#include "core/StreamWrapper.h"
#include "platform/Storage.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {

// Every character test starts from the start-up state with the block
// factories registered (as the game does at start) and the persistent data
// folder, where the save and the key file live, in a fresh temporary folder.
class CharDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldData = platform::GetPersistentDataPath();
        ResetProcessState();
        platform::SetPersistentDataPath(DataPath());
        std::filesystem::create_directories(DataPath());
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    }
    void TearDown() override {
        ResetProcessState();
        platform::SetPersistentDataPath(m_oldData);
    }

    std::filesystem::path DataPath() const { return m_temp.Path() / "tolvane"; }

    static std::vector<uint8_t> Write(CharInfo& info) {
        MemoryStream memory;
        StreamWrapper out(&memory);
        EXPECT_TRUE(info.WriteFile(out));
        return memory.ToArray();
    }
    static bool Read(CharInfo& info, std::vector<uint8_t> bytes) {
        StreamWrapper in{std::span<uint8_t>(bytes)};
        return info.Initialize(in);
    }
    static std::vector<uint8_t> Bytes(const std::function<void(StreamWrapper&)>& write) {
        MemoryStream memory;
        StreamWrapper out(&memory);
        write(out);
        return memory.ToArray();
    }
    static bool Contains(const std::vector<uint8_t>& bytes, const std::string& text) {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    }

private:
    TempFolder m_temp{"tolvane-char"};
    std::filesystem::path m_oldData;
};

}  // namespace tolvane::test
