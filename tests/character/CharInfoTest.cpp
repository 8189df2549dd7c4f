/*
 * Checks how a character's data blocks are saved to and loaded from one file, and how a server
 * snapshot or a clear changes them. A file is a header, then blocks given as name, version and
 * body, closed by an "end" entry. No body length is stored, so a block must consume precisely its
 * own body for the next name to be found. Tests either build such bytes by hand or use Fill and
 * Write, then read them into a CharInfo. Saved scene layouts live in a static store outside
 * CharInfo, so tests that look for them after a read empty it first.
 */
#include <random>

#include "CharTestSupport.h"
#include "account/LoginNet.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

using CharInfoTest = CharDataTest;

// The first integer is the file type: 0 is accepted, and a 1 in its place makes the reader refuse
// the file. Hand-made files need this part ahead of their first block name.
void WriteHeader(StreamWrapper& out) {
    out.WriteInt(0);
    out.WriteString("");
    out.WriteInt(2);
    out.WriteBool(false);
}

// The base body of a fresh block in the given version's layout.
void WriteFreshBase(StreamWrapper& out, int version, const std::string& password = "") {
    out.WriteBool(true);
    // The nested forms are written by default-made objects, so this helper follows their layout
    // and spells out just the fields around them.
    CCharAttr().Write3(out);
    out.WriteString("");
    SAttrData().Write2(out);
    out.WriteString("");
    out.WriteString(password);
    out.WriteInt(0);
    out.WriteString("");
    out.WriteString("");
    out.WriteString("");
    out.WriteInt(0);
    for (int i = 0; i < 6; ++i) out.WriteFloat(0.0f);
    // Later versions append at the end: version 2 adds the register, young and server id integers,
    // version 3 the bind flag. A version 1 body is therefore 16 bytes shorter than a version 3
    // body, and a version 2 body 4 bytes shorter.
    if (version >= 2) {
        for (int i = 0; i < 3; ++i) out.WriteInt(0);
    }
    if (version >= 3) out.WriteInt(0);
}

TEST_F(CharInfoTest, AFreshCharacterIsTheGoldenFileAndReadsBackToTheSameBytes) {
    CharInfo info;
    // Block order and version numbers are part of what is pinned. Item, hero, charitem and master
    // consist of a name and a version with no body, so the next name follows at once.
    const std::vector<uint8_t> golden = Bytes([](StreamWrapper& out) {
        WriteHeader(out);
        out.WriteString("base");
        out.WriteUInt(3);
        WriteFreshBase(out, 3);
        out.WriteString("item");
        out.WriteUInt(1);
        out.WriteString("hero");
        out.WriteUInt(1);
        out.WriteString("other");
        out.WriteUInt(2);
        out.WriteInt(0);  // guides
        out.WriteInt(0);  // played scenes
        out.WriteString("waroffog");
        out.WriteUInt(2);
        out.WriteInt(0);
        out.WriteString("charitem");
        out.WriteUInt(1);
        out.WriteString("autoscene");
        out.WriteUInt(7);
        out.WriteInt(0);
        out.WriteString("master");
        out.WriteUInt(2);
        out.WriteString("end");
        out.WriteInt(0);
    });
    EXPECT_EQ(Write(info), golden);

    CharInfo back;
    ASSERT_TRUE(Read(back, golden));
    EXPECT_TRUE(back.IsGood());
    EXPECT_EQ(Write(back), golden);
}

TEST_F(CharInfoTest, EveryBlockIsMadeAndTypedAndAMissingFactoryLeavesItsSlotEmpty) {
    CharInfo info;
    EXPECT_NE(info.m_baseinfo, nullptr);
    EXPECT_NE(info.m_masterinfo, nullptr);
    EXPECT_NE(info.m_iteminfo, nullptr);
    EXPECT_NE(info.m_heroinfo, nullptr);
    EXPECT_NE(info.m_otherinfo, nullptr);
    EXPECT_NE(info.m_waroffoginfo, nullptr);
    EXPECT_NE(info.m_autoSceneinfo, nullptr);
    EXPECT_TRUE(info.CheckType(0));
    EXPECT_FALSE(info.CheckType(1));

    // The constructor makes the blocks from the registered factories, so removing these affects
    // objects built from here on. The fixture registers them again in the next SetUp.
    CharInfo::UnInitDataBlock(DataBlockFactoryManager::GetInstance());
    CapturedLog log;
    CharInfo bare;
    EXPECT_EQ(bare.m_baseinfo, nullptr);
    EXPECT_TRUE(log.Contains("9miss datablock"));
    EXPECT_TRUE(log.Contains("17miss datablock"));
}

TEST_F(CharInfoTest, AFirstBlockThatIsNotRegisteredStopsTheReadAfterTheHeader) {
    CharInfo info;
    info.m_baseinfo->m_strAccountName = "kept";
    const auto file = Bytes([](StreamWrapper& out) {
        WriteHeader(out);
        // The body behind this unknown name is a valid base body with an empty account name. Had
        // the reader handed it to the base block, "kept" would be lost. The result of the read is
        // left unchecked.
        out.WriteString("fightlv1");
        out.WriteUInt(1);
        WriteFreshBase(out, 3);
        out.WriteString("end");
        out.WriteInt(0);
    });
    Read(info, file);
    EXPECT_EQ(info.m_baseinfo->m_strAccountName, "kept");
}

TEST_F(CharInfoTest, AFileOfAnotherTypeIsRefusedAsAWhole) {
    CharInfo info;
    info.m_baseinfo->m_strAccountName = "kept";
    auto file = Write(info);
    // This is the lowest byte of the type integer, so 0 becomes 1. The file itself holds the name
    // "kept", and an empty name in the fresh object shows that no base data was taken from it.
    file[0] = 1;
    CharInfo other;
    EXPECT_FALSE(Read(other, file));
    EXPECT_EQ(other.m_baseinfo->m_strAccountName, "");
}

// A character with something in every block that carries a body.
void Fill(CharInfo& info) {
    info.m_baseinfo->m_strAccountName = "player";
    info.m_baseinfo->m_strPassword = "Secret#123";
    info.m_baseinfo->m_strVerifyMd5 = "0123456789abcdef0123456789abcdef";
    info.m_baseinfo->m_cCharAttr.SetCharAttr(eCharAttr_Money, 1234);
    info.m_baseinfo->SetSavePos(1.5f, 2.5f, 3.5f);
    info.m_otherinfo->m_dicGuide.Add(4, 2);
    info.m_otherinfo->m_TLPlayedAnims.push_back("intro");
    // The record is filed under its own map id, 3, which the snapshot test uses again to reach the
    // same record.
    auto map = std::make_shared<CMapInfo>();
    map->m_ustMapID = 3;
    map->m_byte = std::vector<uint8_t>{9, 8, 7};
    map->AddMask(11);
    map->m_lMapKey = 77;
    info.m_waroffoginfo->m_MapData.Add(3, map);
    // The new scene goes into AutoSceneDataInfo's static store and is not attached to info. Any
    // other CharInfo sees it as well, until the store is cleared.
    auto scene = AutoSceneDataInfo::CreateNewSceneData(12);
    scene->m_bHaveSaved = true;
    scene->m_nMapID = 12;
    scene->m_savedMapInfo->m_strAutoSceneCfgName = "cave";
    scene->m_savedMapInfo->m_map = std::make_shared<IntGrid>(2, 2, 1);
}

TEST_F(CharInfoTest, AFilledCharacterRoundTripsAndNeverHoldsThePasswordAsTyped) {
    CharInfo info;
    Fill(info);
    const auto file = Write(info);
    // Unprotected strings sit in the file as their own characters, so a search of the raw bytes
    // would find either value if it had been written as typed.
    EXPECT_FALSE(Contains(file, "Secret#123"));
    EXPECT_FALSE(Contains(file, "0123456789abcdef0123456789abcdef"));

    // Without this, the scene that Fill stored would satisfy the last check even if the read
    // restored nothing.
    AutoSceneDataInfo::ClearAllAutoMapData();
    CharInfo back;
    ASSERT_TRUE(Read(back, file));
    EXPECT_EQ(back.m_baseinfo->m_strAccountName, "player");
    EXPECT_EQ(back.m_baseinfo->m_strPassword, "Secret#123");
    EXPECT_EQ(back.m_baseinfo->m_strVerifyMd5, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(back.m_baseinfo->m_cCharAttr.GetCharAttr(eCharAttr_Money), 1234);
    EXPECT_EQ(back.m_baseinfo->m_vecPos.y, 2.5f);
    EXPECT_EQ(back.m_otherinfo->m_dicGuide.Get(4), 2);
    ASSERT_NE(back.m_waroffoginfo->GetMapInfoPair(3), nullptr);
    EXPECT_EQ(back.m_waroffoginfo->GetMapInfoPair(3)->m_lMapKey, 77);
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(12));
}

TEST_F(CharInfoTest, ALegacyPlainPasswordIsReadAndWrittenProtectedNextTime) {
    const auto file = Bytes([](StreamWrapper& out) {
        WriteHeader(out);
        out.WriteString("base");
        out.WriteUInt(3);
        // The password goes in as plain characters. The reader has to recognise that it is not in
        // the protected form and take it as it stands.
        WriteFreshBase(out, 3, "oldpass");
        out.WriteString("end");
        out.WriteInt(0);
    });
    CharInfo info;
    ASSERT_TRUE(Read(info, file));
    EXPECT_EQ(info.m_baseinfo->m_strPassword, "oldpass");
    const auto again = Write(info);
    EXPECT_FALSE(Contains(again, "oldpass"));
    CharInfo back;
    ASSERT_TRUE(Read(back, again));
    EXPECT_EQ(back.m_baseinfo->m_strPassword, "oldpass");
}

TEST_F(CharInfoTest, TruncatedAndRandomFilesNeverCrashAndKeepTheBlocksWhole) {
    CharInfo info;
    Fill(info);
    const auto file = Write(info);
    CapturedLog log;
    // Cuts at every length from 0 to one byte short of the whole. A read may succeed or fail, so
    // its result is ignored; the name must be either empty or complete.
    for (size_t cut = 0; cut < file.size(); ++cut) {
        CharInfo back;
        Read(back, std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)));
        // A base body cut short is not taken in part.
        const std::string& name = back.m_baseinfo->m_strAccountName;
        EXPECT_TRUE(name.empty() || name == "player") << cut;
    }
    // The fixed seed produces the same damage on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        auto noisy = file;
        // Up to four bytes change: a position may be drawn twice, and a drawn value may equal the
        // old one.
        for (int flips = 0; flips < 4; ++flips) noisy[random() % noisy.size()] = static_cast<uint8_t>(random());
        CharInfo back;
        Read(back, noisy);
        // Junk of 0 to 199 bytes goes into the object that has just read the damaged file, so the
        // second read starts from whatever state the first one left.
        std::vector<uint8_t> junk(random() % 200);
        for (auto& b : junk) b = static_cast<uint8_t>(random());
        Read(back, junk);
    }
}

TEST_F(CharInfoTest, AVersionOneBaseKeepsTheLaterFieldsAndIsWrittenAsVersionThree) {
    CharInfo info;
    // The reference is taken before the read and used after it, so the read has to fill the
    // existing block in place and not replace it.
    BaseDataInfo& base = *info.m_baseinfo;
    base.m_nRegister = 7;
    base.m_nYoung = 8;
    base.m_nServerID = 9;
    base.m_nBindAccount = 1;
    const auto file = Bytes([](StreamWrapper& out) {
        WriteHeader(out);
        out.WriteString("base");
        out.WriteUInt(1);
        WriteFreshBase(out, 1);
        out.WriteString("end");
        out.WriteInt(0);
    });
    // The version 1 body stops before these four integers, so the values set above must survive. A
    // reader that zeroed absent fields would fail here.
    ASSERT_TRUE(Read(info, file));
    EXPECT_EQ(base.m_nRegister, 7);
    EXPECT_EQ(base.m_nYoung, 8);
    EXPECT_EQ(base.m_nServerID, 9);
    EXPECT_EQ(base.m_nBindAccount, 1);
    // The block reports the version it writes, not the one it last read.
    EXPECT_EQ(base.GetVersion(), 3u);

    const auto body = Bytes([&](StreamWrapper& out) { base.WriteBlockData(out); });
    // The last 16 bytes are the four late integers in file order. The wrapper takes a mutable
    // span, so the const is cast away, although nothing is written through it.
    StreamWrapper tail{std::span<uint8_t>(const_cast<uint8_t*>(body.data()) + body.size() - 16, 16)};
    EXPECT_EQ(tail.ReadInt(), 7);
    EXPECT_EQ(tail.ReadInt(), 8);
    EXPECT_EQ(tail.ReadInt(), 9);
    EXPECT_EQ(tail.ReadInt(), 1);
}

TEST_F(CharInfoTest, AVersionTwoBaseReadsWithoutTheBindFlag) {
    CharInfo info;
    info.m_baseinfo->m_nBindAccount = 5;
    const auto file = Bytes([](StreamWrapper& out) {
        WriteHeader(out);
        out.WriteString("base");
        out.WriteUInt(2);
        WriteFreshBase(out, 2);
        out.WriteString("other");
        out.WriteUInt(2);
        // One guide entry, key 6 with value -1, then no played scenes. A base block that read the
        // bind flag as well would have swallowed four bytes of this block's name entry, and the
        // guide would not be found.
        out.WriteInt(1);
        out.WriteInt(6);
        out.WriteInt(-1);
        out.WriteInt(0);
        out.WriteString("end");
        out.WriteInt(0);
    });
    ASSERT_TRUE(Read(info, file));
    EXPECT_EQ(info.m_baseinfo->m_nBindAccount, 5);
    // The other block after it was reached: the base read exactly its body.
    EXPECT_EQ(info.m_otherinfo->m_dicGuide.Get(6), -1);
}

TEST_F(CharInfoTest, WithTheServerCopyInUseOnlyTheBaseIsTakenFromTheFile) {
    CharInfo info;
    Fill(info);
    const auto file = Write(info);
    AutoSceneDataInfo::ClearAllAutoMapData();
    // Set once the file has been written, so the file still carries guides, a map and a scene that
    // the read has to leave out.
    LoginNet::GetInstance().m_bUseServerData = true;
    CharInfo back;
    Read(back, file);
    EXPECT_EQ(back.m_baseinfo->m_strAccountName, "player");
    EXPECT_EQ(back.m_otherinfo->m_dicGuide.Count(), 0);
    EXPECT_EQ(back.m_waroffoginfo->m_MapData.Count(), 0);
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(12));
}

TEST_F(CharInfoTest, TheSnapshotPositionIsLiftedAboveTheGround) {
    struct Case {
        float y;
        float stored;
    };
    // Zero and below become 10 while 0.5 stays. The height is replaced, not added to: -3 gives 10,
    // not 7.
    for (const Case c : {Case{0.0f, 10.0f}, Case{-3.0f, 10.0f}, Case{0.5f, 0.5f}}) {
        SCharInfo snapshot;
        // The parts of a snapshot are optional, and one has to be created before its fields are
        // reached through the arrow.
        snapshot.baseinfo.emplace();
        snapshot.baseinfo->fPosX = 4.0f;
        snapshot.baseinfo->fPosY = c.y;
        snapshot.baseinfo->fPosZ = 6.0f;
        CharInfo info;
        info.SetServerCharData(snapshot);
        EXPECT_EQ(info.m_baseinfo->m_vecPos.x, 4.0f);
        EXPECT_EQ(info.m_baseinfo->m_vecPos.y, c.stored) << c.y;
        EXPECT_EQ(info.m_baseinfo->m_vecPos.z, 6.0f);
    }
}

TEST_F(CharInfoTest, TheSnapshotKeepsWhatOnlyTheClientHolds) {
    CharInfo info;
    Fill(info);
    SCharInfo snapshot;
    snapshot.baseinfo.emplace();
    snapshot.baseinfo->strAccountName = "server";
    snapshot.otherinfo.emplace();
    snapshot.otherinfo->nData_Quest[3] = 5;
    snapshot.waroffoginfo.emplace();
    S_MapInfo map;
    // Fill already holds a record for map 3, so the snapshot updates that one: the maximum count
    // comes from the server while the map bytes stay.
    map.ustMapID = 3;
    map.nMaxCount = 20;
    snapshot.waroffoginfo->dicMapData.Add(3, map);
    info.SetServerCharData(snapshot);
    EXPECT_EQ(info.m_baseinfo->m_strAccountName, "server");
    EXPECT_EQ(info.m_otherinfo->m_Data_Quest[3], 5);
    EXPECT_EQ(info.m_otherinfo->m_dicGuide.Get(4), 2);
    EXPECT_EQ(info.m_otherinfo->m_TLPlayedAnims, std::vector<std::string>{"intro"});
    const auto record = info.m_waroffoginfo->GetMapInfoPair(3);
    EXPECT_EQ(record->m_nMaxCount, 20);
    EXPECT_EQ(*record->m_byte, (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_TRUE(AutoSceneDataInfo::HasSavedSceneData(12));
}

TEST_F(CharInfoTest, ClearEmptiesTheBlocksAndSetsTheAchievementLevelsToOne) {
    CharInfo info;
    Fill(info);
    // Values other than 1, so the checks can tell a reset from a level left alone.
    info.m_masterinfo->SetAchLevel(5);
    info.m_masterinfo->SetAchRewardLevel(4);
    info.m_baseinfo->m_nServerID = 3;
    info.Clear();
    EXPECT_EQ(info.m_masterinfo->GetAchLevel(), 1);
    EXPECT_EQ(info.m_masterinfo->GetAchRewardLevel(), 1);
    EXPECT_TRUE(info.m_baseinfo->m_bFirstGame);
    EXPECT_EQ(info.m_baseinfo->m_strAccountName, "");
    EXPECT_EQ(info.m_baseinfo->m_strPassword, "");
    // Kept through a clear: the digest and the server id.
    EXPECT_EQ(info.m_baseinfo->m_strVerifyMd5, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(info.m_baseinfo->m_nServerID, 3);
    EXPECT_EQ(info.m_otherinfo->m_dicGuide.Count(), 0);
    EXPECT_EQ(info.m_waroffoginfo->m_MapData.Count(), 0);
    EXPECT_FALSE(AutoSceneDataInfo::HasSavedSceneData(12));
}

TEST_F(CharInfoTest, TheMasterBlockWritesNothingAfterItsHeader) {
    CharInfo info;
    MasterDataInfo& master = *info.m_masterinfo;
    master.SetAchLevel(3);
    master.AddMatRefTime(5, 99);
    master.SetTaskNpc(8, false);
    const auto body = Bytes([&](StreamWrapper& out) { master.WriteBlockData(out); });
    EXPECT_TRUE(body.empty());
    const auto file = Write(info);
    // Name length 6, "master", version 2, name length 3, "end" and a closing zero: 4 + 6 + 4 + 4 +
    // 3 + 4 = 25. The explicit length is needed because a string made from the bare literal would
    // end at its first zero byte.
    const std::string tail = std::string("\x06\0\0\0master\x02\0\0\0\x03\0\0\0end\0\0\0\0", 25);
    // Guards the iterator arithmetic below, which would step before the start of a shorter file.
    ASSERT_GE(file.size(), tail.size());
    EXPECT_EQ(std::string(file.end() - static_cast<std::ptrdiff_t>(tail.size()), file.end()), tail);
}

TEST_F(CharInfoTest, MasterLookupsAnswerAsTheGameExpects) {
    MasterDataInfo master("master", eDB_Master, nullptr);
    // An NPC without an entry counts as shown; hiding one takes an explicit false.
    EXPECT_TRUE(master.IsShowTaskNpc(42));
    master.SetTaskNpc(42, false);
    EXPECT_FALSE(master.IsShowTaskNpc(42));
    master.SetArenaBuyCount(0, 3);
    EXPECT_EQ(master.m_mapArenaShop.Count(), 0);
    // Unlike SetArenaBuyCount, this creates an entry for key 0. GetArenaBuyCount still answers 0
    // for that key although the map holds 3.
    master.AddArenaScore(0, 3);
    EXPECT_EQ(master.m_mapArenaShop.Get(0), 3);
    EXPECT_EQ(master.GetArenaBuyCount(0), 0);

    BaseDataInfo base("base", eDB_Base, nullptr);
    base.AddMat(1, 10, 2);
    // Repeating the same pair is ignored, so the count stays 2 and does not become 9 or 11. A
    // different second value, 11, under key 1 leaves no single answer, and GetMat then fails.
    base.AddMat(1, 10, 9);
    int32_t mat = 0, count = 0;
    ASSERT_TRUE(base.GetMat(1, mat, count));
    EXPECT_EQ(count, 2);
    base.AddMat(1, 11, 1);
    EXPECT_FALSE(base.GetMat(1, mat, count));
    S_SceneItemPoint point;
    // A point on tile 0 is not recorded.
    point.m_iTileIndex = 0;
    base.AddFateCopyMat(&point);
    EXPECT_EQ(base.m_dicFateCopyMat.Count(), 0);
}

}  // namespace
}  // namespace tolvane::test
