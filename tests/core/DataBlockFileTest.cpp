#include "core/DataBlockFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/FileStream.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using Bytes = std::vector<uint8_t>;

// A block whose layout depends on its version: version 1 holds a number,
// later versions add a list of texts with its count.
class NumberBlock : public DataBlock {
public:
    NumberBlock(int32_t code, uint32_t version)
        : DataBlock(strDBType::Name(code), code, &DataBlockFactoryManager::GetInstance()) {
        m_uVersion = version;
    }

    bool ReadBlockData(StreamWrapper& stream) override {
        m_uVersionSeen = m_uVersion;
        ++m_nReads;
        m_nValue = stream.ReadInt();
        m_texts.clear();
        if (m_uVersion < 2) return true;
        int32_t count = 0;
        if (!ReadCount(stream, StreamWrapper::s_IntSize, count)) return false;
        for (int32_t i = 0; i < count; ++i) {
            std::optional<std::string> text;
            if (!stream.ReadString(text)) return false;
            m_texts.push_back(text.value_or(""));
        }
        return true;
    }
    bool WriteBlockData(StreamWrapper& stream) override {
        stream.WriteInt(m_nValue);
        if (m_uVersion >= 2) {
            stream.WriteInt(static_cast<int32_t>(m_texts.size()));
            for (const auto& t : m_texts) stream.WriteString(t);
        }
        return !m_bFailWrite;
    }

    int32_t m_nValue = 0;
    std::vector<std::string> m_texts;
    uint32_t m_uVersionSeen = 0;
    int32_t m_nReads = 0;
    bool m_bFailWrite = false;
};

// A character-data-like file: kind 0, file version 2, 19 codes.
class CharFile : public DataBlockFile {
public:
    explicit CharFile(std::initializer_list<int32_t> codes = {}) : DataBlockFile("", 0, eDB_MaxData, nullptr) {
        m_iFileVersion = 2;
        for (int32_t code : codes) CreateDataBlock(code, 0, 0);
    }
    bool CheckType(int32_t iType) override { return iType == 0; }
    NumberBlock* Block(int32_t code) const { return static_cast<NumberBlock*>(GetDataBlock(code)); }
};

class SceneFile : public DataBlockFile {
public:
    SceneFile() : DataBlockFile("scene", 2147483647, eDB_MaxData, nullptr) {}
    bool CheckType(int32_t iType) override { return iType == 2147483647; }
};

class DataBlockFileTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        test::ResetProcessState();
        auto& mgr = DataBlockFactoryManager::GetInstance();
        for (int32_t code : {9, 18, 10, 11, 12, 13, 16, 17})
            mgr.RegEntityFactory(strDBType::Name(code), code, [code, this](int32_t, int32_t) {
                return std::make_shared<NumberBlock>(code, m_uVersion);
            });
    }

    static Bytes Write(DataBlockFile& file) {
        MemoryStream stream;
        StreamWrapper sw(&stream);
        file.WriteFile(sw);
        return stream.ToArray();
    }
    static bool Read(DataBlockFile& file, Bytes bytes) {
        StreamWrapper sw{std::span<uint8_t>(bytes)};
        return file.Initialize(sw);
    }

    uint32_t m_uVersion = 1;
};

TEST_F(DataBlockFileTest, EmptyFileIsTwentyFourBytes) {
    CharFile file;
    const Bytes expected = {0, 0, 0, 0, 0,   0,   0,   0, 2, 0, 0, 0, 0,  // kind, name, version, flag
                            3, 0, 0, 0, 'e', 'n', 'd', 0, 0, 0, 0};
    EXPECT_EQ(Write(file), expected);
    EXPECT_EQ(expected.size(), 24u);
}

TEST_F(DataBlockFileTest, BlocksRoundTripInCodeOrder) {
    m_uVersion = 2;
    CharFile file({18, 9});
    file.Block(9)->m_nValue = 7;
    file.Block(18)->m_nValue = -3;
    file.Block(18)->m_texts = {"甲", ""};
    file.SetRecoverFromOptimizeScence(true);
    const Bytes bytes = Write(file);
    // "base" (9) is written before "master" (18) whatever the order made.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_LT(text.find("base"), text.find("master"));

    CharFile back({9, 18, 10});
    EXPECT_TRUE(Read(back, bytes));
    EXPECT_TRUE(back.IsGood());
    EXPECT_TRUE(back.IsRecoverFromOptiomizeScene());
    EXPECT_EQ(back.GetVersion(), 2);
    EXPECT_EQ(back.Block(9)->m_nValue, 7);
    EXPECT_EQ(back.Block(18)->m_nValue, -3);
    EXPECT_EQ(back.Block(18)->m_texts, (std::vector<std::string>{"甲", ""}));
    EXPECT_EQ(back.Block(10)->m_nReads, 0);  // not in the file: untouched
}

TEST_F(DataBlockFileTest, OlderBlockVersionIsReadWithItsOwnLayout) {
    CharFile old({9});
    old.Block(9)->m_nValue = 42;
    const Bytes bytes = Write(old);

    m_uVersion = 3;
    CharFile file({9});
    ASSERT_TRUE(Read(file, bytes));
    EXPECT_EQ(file.Block(9)->m_uVersionSeen, 1u);
    EXPECT_EQ(file.Block(9)->m_nValue, 42);
    EXPECT_EQ(file.Block(9)->GetVersion(), 3u);

    // A block whose own version is 0 keeps the stored one.
    m_uVersion = 0;
    CharFile unversioned({9});
    ASSERT_TRUE(Read(unversioned, bytes));
    EXPECT_EQ(unversioned.Block(9)->GetVersion(), 1u);
}

TEST_F(DataBlockFileTest, OtherFileKindIsRejectedUnread) {
    CharFile character({9});
    const Bytes bytes = Write(character);
    SceneFile scene;
    EXPECT_FALSE(Read(scene, bytes));
    EXPECT_FALSE(scene.IsGood());
    EXPECT_EQ(scene.GetName(), "scene");
}

TEST_F(DataBlockFileTest, ReadingStopsAtUnknownTypesAndMissingBlocksButStaysGood) {
    CharFile written({9, 10, 18});
    written.Block(9)->m_nValue = 1;
    written.Block(10)->m_nValue = 2;
    written.Block(18)->m_nValue = 3;
    const Bytes bytes = Write(written);

    // The file has no object for "item" (10): its data cannot be skipped.
    CharFile noItem({9, 18});
    EXPECT_TRUE(Read(noItem, bytes));
    EXPECT_TRUE(noItem.IsGood());
    EXPECT_EQ(noItem.Block(9)->m_nValue, 1);
    EXPECT_EQ(noItem.Block(18)->m_nReads, 0);

    // An unregistered name ends the reading the same way.
    DataBlockFactoryManager::GetInstance().UnRegAllEntityFactory();
    DataBlockFactoryManager::GetInstance().RegEntityFactory(
        "base", 9, [](int32_t, int32_t) { return std::make_shared<NumberBlock>(9, 1); });
    CharFile baseOnly({9});
    EXPECT_TRUE(Read(baseOnly, bytes));
    EXPECT_EQ(baseOnly.Block(9)->m_nValue, 1);
}

TEST_F(DataBlockFileTest, TruncatedOrDamagedFilesReportFailure) {
    m_uVersion = 2;
    CharFile written({9, 18});
    written.Block(9)->m_texts = {"abc", "defgh"};
    written.Block(18)->m_nValue = 5;
    const Bytes bytes = Write(written);

    // Every cut before the end marker is incomplete; only the final zero,
    // which readers never look at, may be missing.
    for (size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        test::CapturedLog log;
        CharFile file({9, 18});
        const bool ok = Read(file, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(ok, length >= bytes.size() - 4);
        EXPECT_EQ(file.IsGood(), ok);
    }

    // A header cut short changes nothing.
    test::CapturedLog log;
    CharFile header({9});
    EXPECT_FALSE(Read(header, Bytes{0, 0, 0, 0, 5, 0, 0, 0, 'a'}));
    EXPECT_EQ(header.GetVersion(), 2);

    // Zeros after a good header, a count beyond the bytes left, and random
    // bytes after the file kind.
    Bytes zeros(64, 0);
    Bytes hugeCount = bytes;
    hugeCount[13 + 4 + 4 + 4 + 4] = 0xFF;  // the text count inside "base"
    std::mt19937 random(7);
    std::vector<Bytes> damaged = {zeros, hugeCount};
    for (int i = 0; i < 200; ++i) {
        Bytes noise(4 + random() % 80);
        for (auto& b : noise) b = static_cast<uint8_t>(random());
        noise[0] = noise[1] = noise[2] = noise[3] = 0;
        damaged.push_back(noise);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        CharFile file({9, 18});
        EXPECT_FALSE(Read(file, damaged[i]));
        EXPECT_FALSE(file.IsGood());
    }
}

TEST_F(DataBlockFileTest, FailedBlockWriteSkipsTheRestButEndsTheFile) {
    CharFile file({9, 10, 18});
    file.Block(10)->m_bFailWrite = true;
    MemoryStream stream;
    StreamWrapper sw(&stream);
    EXPECT_FALSE(file.WriteFile(sw));
    const Bytes bytes = stream.ToArray();
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("item"), std::string::npos);
    EXPECT_EQ(text.find("master"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 11, 7), std::string("\x03\0\0\0end", 7));
}

TEST_F(DataBlockFileTest, WritingOverALongerFileTruncatesIt) {
    const test::TempFolder folder("tolvane_blocks");
    const auto& dir = folder.Path();
    const std::string path = (dir / "char.dat").string();
    std::ofstream(path, std::ios::binary) << std::string(500, 'x');

    CharFile file({9});
    file.Block(9)->m_nValue = 11;
    ASSERT_TRUE(file.WriteFile(path));
    EXPECT_EQ(std::filesystem::file_size(path), Write(file).size());

    auto in = FileStream::OpenRead(path);
    ASSERT_NE(in, nullptr);
    StreamWrapper sw(in.get());
    CharFile back({9});
    EXPECT_TRUE(back.Initialize(sw));
    EXPECT_EQ(back.Block(9)->m_nValue, 11);
    in.reset();

    EXPECT_FALSE(file.WriteFile((dir / "no" / "such" / "dir.dat").string()));
}

TEST_F(DataBlockFileTest, BlocksAreMadeByFactoryOrStoredDirectly) {
    CharFile file;
    test::CapturedLog log;
    EXPECT_EQ(file.CreateDataBlock(5, 0, 0), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"5miss datablock"});
    DataBlock* base = file.CreateDataBlock(9, 0, 0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(file.CreateDataBlock(9, 0, 0), base);
    EXPECT_EQ(base->GetBlockTypeName(), "base");

    auto replacement = std::make_shared<NumberBlock>(9, 4);
    file.CreateDataBlock(replacement);
    EXPECT_EQ(file.GetDataBlock(9), replacement.get());
    file.CreateDataBlock(std::shared_ptr<DataBlock>());
    file.DeleteDataBlock(9);
    EXPECT_EQ(file.GetDataBlock(9), nullptr);

    NumberBlock copy(10, 1);
    copy.CloneTo(replacement.get());
    EXPECT_EQ(copy.GetBlockType(), 9);
    EXPECT_EQ(copy.GetVersion(), 4u);
    copy.CloneTo(nullptr);
    EXPECT_EQ(copy.GetBlockType(), 9);
}

TEST(DataBlockFactoryManager, FirstEntryByNameAndByCodeStays) {
    auto& mgr = DataBlockFactoryManager::GetInstance();
    ASSERT_EQ(strDBType::ms_AllType.size(), 19u);
    EXPECT_EQ(strDBType::ms_AllType[7], "heightmesh");
    EXPECT_EQ(strDBType::ms_AllType[3], "entityList");
    EXPECT_FALSE(mgr.IsAutoUpdate());

    int32_t made = 0;
    auto factory = [&made](int32_t tag) {
        return CreateBlock([&made, tag](int32_t, int32_t) {
            made = tag;
            return std::make_shared<DataBlock>("x", 0, nullptr);
        });
    };
    mgr.RegEntityFactory("base", 9, factory(1));
    mgr.RegEntityFactory("base", 20, factory(2));  // name taken, code new
    mgr.RegEntityFactory("other", 9, factory(3));  // code taken, name new
    (*mgr.GetFactory("base"))(0, 0);
    EXPECT_EQ(made, 1);
    (*mgr.GetFactoryByType(20))(0, 0);
    EXPECT_EQ(made, 2);
    (*mgr.GetFactoryByType(9))(0, 0);
    EXPECT_EQ(made, 1);
    (*mgr.GetFactory("other"))(0, 0);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(mgr.GetTrueEnum("base"), 9);
    EXPECT_EQ(mgr.GetTrueEnum("nothing"), -1);

    mgr.UnRegEntityFactory("base", 9);
    EXPECT_EQ(mgr.GetFactory("base"), nullptr);
    EXPECT_EQ(mgr.GetFactoryByType(9), nullptr);
    EXPECT_EQ(mgr.GetTrueEnum("base"), 9);  // the code stays known
    mgr.UnRegEntityFactory("nothing", 20);
    EXPECT_NE(mgr.GetFactoryByType(20), nullptr);
    mgr.UnRegAllEntityFactory();
    EXPECT_EQ(mgr.GetAllFactory().Count() + mgr.GetAllIFactory().Count(), 0);
    EXPECT_EQ(mgr.GetTrueEnum("base"), -1);
    DataBlockFactoryManager::ResetInstance();
}

}  // namespace
}  // namespace tolvane
