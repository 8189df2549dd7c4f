/*
 * Checks the holders that keep a number as encrypted text, together with the SFightCom functions
 * that make and read such texts. A value goes in through SetData and out through one of the forms:
 * form 1 is eight raw bytes, form 2 is the text, a check text and a copy of the text. Read takes
 * the older texts and converts them. A blank holder is not the same as one holding 0, though
 * GetData answers 0 for both, and a read that fails must leave the holder as it was.
 */
#include "attributes/SAttrData.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "attributes/SFightCom.h"
#include "core/AESHelper.h"
#include "core/Errors.h"
#include "platform/ProcessState.h"
#include "testsupport/Bytes.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using test::Bytes;
using test::Emit;

// The strings of a text form, in order.
std::vector<std::optional<std::string>> Strings(Bytes bytes, int n) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.Write(bytes);
    sw.Seek(0);
    std::vector<std::optional<std::string>> out(n);
    // A null string stays an empty optional, so callers can tell it from a text of length zero.
    for (auto& s : out) sw.ReadString(s);
    return out;
}

class SAttrDataTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(SAttrDataTest, ValueTextsHaveTheirFixedLengthsAndRoundTrip) {
    struct Case {
        int64_t value;
        size_t length;
    };
    // The length depends on the number of digits. Up to 15 characters fit one padded 16-byte
    // block, which is 24 characters of base64; a 16th needs a second block, and 32 bytes make 44
    // characters.
    const Case cases[] = {{0, 24},
                          {-1, 24},
                          {999999999999999, 24},   // 15 characters
                          {1000000000000000, 44},  // 16
                          {std::numeric_limits<int64_t>::max(), 44},
                          {std::numeric_limits<int64_t>::min(), 44}};  // 20 characters
    for (const Case& c : cases) {
        const std::string text = SFightCom::Encrypt(c.value);
        EXPECT_EQ(text.size(), c.length) << c.value;
        // Other tests compare whole texts and whole streams, which only works if equal values give
        // equal texts.
        EXPECT_EQ(text, SFightCom::Encrypt(c.value));  // deterministic
        EXPECT_EQ(SFightCom::Decrypt(text), c.value);
        EXPECT_EQ(SFightCom::Decrypt_old(SFightCom::Encrypt_old(c.value)), c.value);
        // Converting an old text must give exactly what encrypting the number afresh would give.
        EXPECT_EQ(SFightCom::TransitionData(SFightCom::Encrypt_old(c.value)), text);
    }
    EXPECT_EQ(SFightCom::Encrypt(0), AESHelper::AESEncrypt("0", false));
    // An empty text counts as 0 and does not raise an error.
    EXPECT_EQ(SFightCom::Decrypt(""), 0);
    EXPECT_EQ(SFightCom::Decrypt_old(""), 0);
}

TEST_F(SAttrDataTest, UnreadableValueTextsFail) {
    EXPECT_THROW(SFightCom::Decrypt("not base64!"), FormatError);
    // This text decrypts without trouble, but its content isn't a number, which is reported as a
    // format error.
    EXPECT_THROW(SFightCom::Decrypt(AESHelper::AESEncrypt("12x", false)), FormatError);
    // The replaced ending is still valid base64 but now decodes to 18 bytes instead of 16. That is
    // no whole number of blocks, so decryption itself fails.
    EXPECT_THROW(SFightCom::Decrypt(SFightCom::Encrypt(5).substr(0, 20) + "AAAA"), CryptographicError);
    // The Try variants report the same kinds of failure as an empty result instead of throwing.
    EXPECT_FALSE(SFightCom::TryDecrypt("####").has_value());
    EXPECT_FALSE(SFightCom::TryDecrypt_old("abc").has_value());
}

TEST_F(SAttrDataTest, FormTwoOfAHeldZeroIsThreeFullStrings) {
    SAttrData holder;
    // Starts non-empty, to show that a successful SetData clears the message.
    std::string error = "x";
    holder.SetData(0, error);
    EXPECT_EQ(error, "");
    const Bytes form2 = Emit([&](StreamWrapper& sw) { holder.Write2(sw); });
    const auto strings = Strings(form2, 3);
    ASSERT_TRUE(strings[0] && strings[1] && strings[2]);
    EXPECT_EQ(strings[0]->size(), 24u);
    EXPECT_EQ(strings[1]->size(), 32u);
    EXPECT_EQ(strings[2]->size(), 24u);
    EXPECT_EQ(*strings[0], SFightCom::Encrypt(0));
    EXPECT_EQ(*strings[1], SFightCom::CheckText(*strings[0]));
    EXPECT_EQ(*strings[2], *strings[0]);
    // Every string carries a four-byte length in front, so the whole form takes 92 bytes.
    EXPECT_EQ(form2.size(), 4u + 24 + 4 + 32 + 4 + 24);
    // The legacy writer emits exactly form 2.
    EXPECT_EQ(Emit([&](StreamWrapper& sw) { holder.Write(sw); }), form2);
}

TEST_F(SAttrDataTest, ABlankHolderStaysBlankThroughFormTwo) {
    SAttrData blank;
    const Bytes form2 = Emit([&](StreamWrapper& sw) { blank.Write2(sw); });
    // Three null strings, each only a zero length.
    EXPECT_EQ(form2, Bytes(12, 0));

    SAttrData back;
    // The holder starts with a value, so the read has to erase it and not merely leave a blank
    // holder blank.
    back.SetData(42);
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.Write(form2);
    sw.Seek(0);
    ASSERT_TRUE(back.Read2(sw));
    EXPECT_TRUE(back.IsBlank());
    EXPECT_EQ(back.GetData(), 0);

    SAttrData copy;
    copy.SetData(7);
    // Copying from another holder carries its blankness over; going through GetData would have
    // turned it into a held 0.
    copy.SetData(blank);
    EXPECT_TRUE(copy.IsBlank());
}

TEST_F(SAttrDataTest, ExtremeValuesSurviveFormsOneAndTwo) {
    for (int64_t v : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t{-1}}) {
        SAttrData holder;
        holder.SetData(v);
        const Bytes form1 = Emit([&](StreamWrapper& sw) { holder.Write1(sw); });
        ASSERT_EQ(form1.size(), 8u);
        EXPECT_EQ(form1[0], static_cast<uint8_t>(v & 0xFF));  // little-endian

        const Bytes form2 = Emit([&](StreamWrapper& sw) { holder.Write2(sw); });
        // The two extremes need 44 characters for the text and again for its copy. For -1 both
        // shrink to 24, which saves 2 * 20 = 40 bytes.
        EXPECT_EQ(form2.size(), 4u + 44 + 4 + 32 + 4 + 44 - (v == -1 ? 40 : 0));

        for (const Bytes* form : {&form1, &form2}) {
            MemoryStream stream;
            StreamWrapper sw(&stream);
            sw.Write(*form);
            sw.Seek(0);
            SAttrData back;
            ASSERT_TRUE(form == &form1 ? back.Read1(sw) : back.Read2(sw));
            EXPECT_EQ(back.GetData(), v);
            EXPECT_FALSE(back.IsBlank());
        }
    }
}

TEST_F(SAttrDataTest, FormTwoTakesTheFirstStringAlone) {
    // The check text is missing and the copy holds a different number, 9. Read2 still succeeds
    // with 1234, so it relies on neither of them.
    const Bytes bytes = Emit([](StreamWrapper& sw) {
        sw.WriteString(SFightCom::Encrypt(1234));
        sw.WriteString(nullptr);
        sw.WriteString(SFightCom::Encrypt(9));
    });
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.Write(bytes);
    sw.Seek(0);
    SAttrData holder;
    ASSERT_TRUE(holder.Read2(sw));
    EXPECT_EQ(holder.GetData(), 1234);
}

TEST_F(SAttrDataTest, AFailedReadKeepsTheOldValueAndLogs) {
    test::CapturedLog log;
    const Bytes damaged = Emit([](StreamWrapper& sw) {
        sw.WriteString("garbage");
        sw.WriteString(nullptr);
        sw.WriteString(nullptr);
    });
    // The length promises eight characters but only one follows.
    const Bytes cut = Bytes{8, 0, 0, 0, 'a'};  // count beyond the data
    // Form 1 needs eight bytes, so three make Read1 fail.
    const Bytes shortLong = Bytes{1, 2, 3};
    for (const Bytes* bytes : {&damaged, &cut}) {
        MemoryStream stream;
        StreamWrapper sw(&stream);
        sw.Write(*bytes);
        sw.Seek(0);
        SAttrData holder;
        holder.SetData(5);
        // The holder may change only once the whole read has worked, so the earlier 5 is still
        // there after either kind of bad data.
        EXPECT_FALSE(holder.Read2(sw));
        EXPECT_EQ(holder.GetData(), 5);
    }
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.Write(shortLong);
    sw.Seek(0);
    SAttrData holder;
    holder.SetData(5);
    EXPECT_FALSE(holder.Read1(sw));
    EXPECT_EQ(holder.GetData(), 5);
    EXPECT_TRUE(log.Contains("SAttrData.Read2: unreadable value text"));
}

TEST_F(SAttrDataTest, TheLegacyFormReadsAsTheSameValue) {
    const Bytes legacy = Emit([](StreamWrapper& sw) {
        sw.WriteString(SFightCom::Encrypt_old(-77));
        // This is no real check text for the value; the legacy read accepts it all the same.
        sw.WriteString("md5");
        sw.WriteString(nullptr);
    });
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.Write(legacy);
    sw.Seek(0);
    SAttrData holder;
    ASSERT_TRUE(holder.Read(sw));
    EXPECT_EQ(holder.GetData(), -77);
    SAttrData expected;
    expected.SetData(-77);
    // Equal bytes show that the old text was converted on reading, so a later save uses the
    // current text format.
    EXPECT_EQ(Emit([&](StreamWrapper& w) { holder.Write2(w); }), Emit([&](StreamWrapper& w) { expected.Write2(w); }));

    // An empty legacy text is a held 0, not a blank.
    MemoryStream empty;
    StreamWrapper esw(&empty);
    // Read2 turns these same twelve zero bytes into a blank, so the meaning depends on which
    // reader is called.
    esw.Write(Bytes(12, 0));
    esw.Seek(0);
    SAttrData zero;
    ASSERT_TRUE(zero.Read(esw));
    EXPECT_FALSE(zero.IsBlank());
}

TEST_F(SAttrDataTest, TheItemFormCarriesItsTextsAsTheyStand) {
    SAttrData_Item item;
    std::string error;
    item.SetData(300, error);
    // An arbitrary text: the item form neither checks nor recomputes it, only passes it on.
    item.strMD5 = "abc";
    const Bytes bytes = Emit([&](StreamWrapper& sw) { item.Write(sw); });
    // Eight raw bytes for the number, 4 + 3 for the text and 4 for the null string, 19 in all.
    EXPECT_EQ(bytes.size(), 8u + 4 + 3 + 4);
    MemoryStream stream;
    StreamWrapper sw(&stream);
    sw.Write(bytes);
    sw.Seek(0);
    SAttrData_Item back;
    ASSERT_TRUE(back.Read(sw));
    EXPECT_EQ(back.GetData(), 300);
    EXPECT_EQ(back.strMD5, "abc");
    // The null string comes back as null and not as an empty text.
    EXPECT_FALSE(back.strBackData.has_value());
}

}  // namespace
}  // namespace tolvane
