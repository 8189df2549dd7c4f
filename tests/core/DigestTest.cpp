/*
 * Checks digests, CRC-32 and block compression against known values. The same short inputs are
 * sent through the raw digest functions, the text, stream and file helpers and the appending
 * variant, so a mismatch in just one of them points at how that layer prepares its input and not
 * at the algorithm. Failures are expected in three forms: an exception for bad arguments, empty
 * text for files that can't be read, and an empty optional for compression.
 */
#include "core/HashHelper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CMD5DLL.h"
#include "core/Crc32.h"
#include "core/Digest.h"
#include "core/Errors.h"
#include "testsupport/Bytes.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

TEST(Digest, StandardVectors) {
    const std::string abc = "abc";
    // 56 characters long: with the padding byte and the eight-byte length that makes 65, one more
    // than a 64-byte block, so a second block is needed.
    const std::string two = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(ToHexLower(Digest::Md5(TextBytes(abc))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHexLower(Digest::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHexLower(Digest::Sha1(TextBytes(abc))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHexLower(Digest::Sha1(TextBytes(two))), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(ToHexLower(Digest::Sha256(TextBytes(abc))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHexLower(Digest::Sha256(TextBytes(two))),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(ToHexLower(Digest::Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(HashHelper, TextDigests) {
    EXPECT_EQ(HashHelper::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The text overload answers empty text with empty text, while the byte overload on the next
    // line gives the real digest of no data.
    EXPECT_EQ(HashHelper::GetMD5(""), "");
    EXPECT_EQ(HashHelper::GetMD5(test::BytesOf("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashHelper::GetMD5("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    // The middle 16 of the 32 digits, in upper case: the first eight, 90015098, and the last
    // eight, 28e17f72, are dropped.
    EXPECT_EQ(HashHelper::GetMD5_16("abc"), "3CD24FB0D6963F7D");

    EXPECT_EQ(HashHelper::GetMD5_32("abc", "UTF-8"), "900150983cd24fb0d6963f7d28e17f72");
    // Here "unicode" means little-endian UTF-16, so the same three letters are hashed as six bytes
    // and the digest differs from the UTF-8 one.
    EXPECT_EQ(HashHelper::GetMD5_32("abc", "unicode"), "ce1473cf80c6b3fda8e3dfc006adc315");
    EXPECT_EQ(HashHelper::GetMD5_32("abc", "utf-16BE"), "fc48464a2559ee604be70382c39c6687");
    EXPECT_EQ(HashHelper::GetMD5_32("中文", "ascii"), HashHelper::GetMD5("??"));
    EXPECT_THROW(HashHelper::GetMD5_32("abc", "klingon"), ArgumentError);

    std::istringstream stream("xxabc");
    // Hashing starts at the current position of the stream and not at its beginning, so the two
    // leading letters are left out.
    stream.seekg(2);
    EXPECT_EQ(HashHelper::GetMD5(stream), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crc32, CheckValueAndIncrementalUse) {
    const std::vector<uint8_t> check = test::BytesOf("123456789");
    EXPECT_EQ(Crc32::Compute(check), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultSeed, check), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute(std::vector<uint8_t>{}), 0u);

    Crc32 crc;
    // Fed as four bytes and then five, the nine bytes must give the same sum as in one piece. The
    // second and third arguments are offset and count.
    crc.HashCore(check, 0, 4);
    crc.HashCore(check, 4, 5);
    EXPECT_EQ(crc.HashFinal(), (std::array<uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
    // Needed before the object is used for a new sum; the equal result shows that nothing of the
    // first one is carried over.
    crc.Initialize();
    crc.HashCore(check, 0, 9);
    EXPECT_EQ(crc.HashFinal(), (std::array<uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
    // Offset 5 plus count 5 reaches 10, past the nine bytes given.
    EXPECT_THROW(crc.HashCore(check, 5, 5), ArgumentError);

    // Another polynomial goes through its own table: CRC-32C's check value.
    EXPECT_EQ(Crc32::Compute(0x82F63B78u, 0xFFFFFFFFu, check), 0xE3069283u);
    Crc32 castagnoli(0x82F63B78u, 0xFFFFFFFFu);
    castagnoli.HashCore(check, 0, 9);
    EXPECT_EQ(castagnoli.HashFinal(), Crc32::UInt32ToBigEndianBytes(0xE3069283u));

    const auto table = Crc32::InitializeTable(Crc32::DefaultPolynomial);
    EXPECT_EQ(table[1], 0x77073096u);
    EXPECT_EQ(table[255], 0x2D02EF8Du);
    // CalculateHash returns the running value without the final inversion, so the caller inverts
    // it to get the check value.
    EXPECT_EQ(~Crc32::CalculateHash(table, 0xFFFFFFFFu, check, 0, 9), 0xCBF43926u);
}

// Gives each test a temporary folder of its own. The reference dir points into folder and so has
// to be declared after it.
class FileDigests : public ::testing::Test {
protected:
    test::TempFolder folder{"tolvane_digest"};
    const fs::path& dir = folder.Path();
    fs::path Write(const char* name, std::string_view content) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        return p;
    }
};

TEST_F(FileDigests, FilesHashAndMissingFilesGiveEmptyText) {
    const fs::path check = Write("check.txt", "123456789");
    EXPECT_EQ(HashHelper::ComputeCRC32(check), "cbf43926");
    // Also creates the file that the SHA-1 line below reads, so the two must stay in this order.
    EXPECT_EQ(HashHelper::ComputeMD5(Write("abc.txt", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashHelper::ComputeSHA1(dir / "abc.txt"), "a9993e364706816aba3e25717850c26c9cd0d89d");

    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    // No digest is written down for this content; the file path is held against the in-memory one
    // on the same 300000 bytes.
    EXPECT_EQ(HashHelper::ComputeMD5(Write("big.bin", big)), HashHelper::GetMD5(big));

    EXPECT_EQ(HashHelper::ComputeMD5(dir / "missing"), "");
    EXPECT_EQ(HashHelper::ComputeSHA1(dir / "missing"), "");
    EXPECT_EQ(HashHelper::ComputeCRC32(dir / "missing"), "");
    EXPECT_EQ(HashHelper::ComputeMD5(dir), "");  // a folder is not a file
}

TEST(CMD5DLL, Md5IsAppendedAndLongInputIsReported) {
    std::string text = "prefix:";
    CMD5DLL::GetMD5(test::BytesOf("abc"), text);
    EXPECT_EQ(text, "prefix:900150983cd24fb0d6963f7d28e17f72");

    test::CapturedLog log;
    std::string big;
    // One byte over the limit is only reported, and the digest is still produced; 65535 bytes pass
    // without a message. The log is not cleared in between, so the final count of 1 is still this
    // first message.
    CMD5DLL::GetMD5(std::vector<uint8_t>(65536, 1), big);
    EXPECT_EQ(big.size(), 32u);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"srcbyte.Length is too big"});
    std::string edge;
    CMD5DLL::GetMD5(std::vector<uint8_t>(65535, 1), edge);
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST(CMD5DLL, BlockCompressionRoundTripsWithinTheLimit) {
    std::string snapshot;
    for (int i = 0; i < 3000; ++i) snapshot += "{\"1OD\":\"" + std::to_string(i) + "\"},";
    const auto packed = CMD5DLL::Compress(test::BytesOf(snapshot), 4194304);
    // Must stop the test on failure, as the lines below dereference the result.
    ASSERT_TRUE(packed);
    EXPECT_LT(packed->size(), snapshot.size() / 4);
    EXPECT_EQ((*packed)[0], 0x78);  // the zlib format
    const auto back = CMD5DLL::UnCompress(*packed, 4194304);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, test::BytesOf(snapshot));

    // The limit is one byte less than the unpacked text needs; the call gives no result at all
    // rather than a shortened one.
    EXPECT_FALSE(CMD5DLL::UnCompress(*packed, static_cast<int32_t>(snapshot.size()) - 1));  // does not fit
    EXPECT_FALSE(CMD5DLL::Compress(test::BytesOf(snapshot), 8));
    EXPECT_FALSE(CMD5DLL::UnCompress(test::BytesOf("garbage that is not zlib"), 4096));
    // The last four bytes are the checksum that ends a zlib stream; without them the data counts
    // as incomplete.
    EXPECT_FALSE(CMD5DLL::UnCompress(std::vector<uint8_t>(packed->begin(), packed->end() - 4), 4194304));
    // Compressing nothing works, or value() would throw here. Unpacking it again yields zero
    // bytes, which is reported as no result.
    EXPECT_FALSE(CMD5DLL::UnCompress(CMD5DLL::Compress({}, 64).value(), 64));  // empty result
    EXPECT_FALSE(CMD5DLL::Compress(test::BytesOf("x"), 0));
}

}  // namespace
}  // namespace tolvane
