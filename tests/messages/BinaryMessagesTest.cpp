/*
 * Checks the binary messages in both directions, from single field offsets up to the receive path.
 * The layout tests build slot tables, join them with Nest and RecordAt, and pass them to
 * CheckMessageLayout, which fills, reads, compares and writes back a body behind a 17-byte header.
 * Later tests make their own bytes: Written turns a message into bytes, Read turns a body into a
 * message, and ProcessMsg then acts on it. The switch, registry and hook state they touch belongs
 * to the whole process, so the tests reset or clear it around their work. The last part goes
 * through the message registry and the harness, with one list of codes serving both.
 */
#include "messages/BinaryMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "LayoutTables.h"
#include "core/CommonDefine.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/MsgPingMsg.h"
#include "messages/Msg_S_C_Ack_ServerList.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/catalogue/MessageHarness.h"

namespace tolvane::test {
namespace {

// ---- offset tables of this file's records ----

BinSlots<SRoleData> RoleDataTable() {
    using S = SRoleData;
    // The widths 8, 8, 4, 64 and 64 add up to 148, which is where LoadRoleDataTable puts its chunk
    // header. A changed width here therefore moves each table that nests this one.
    BinSlots<S> t;
    t += At(0, &S::n64AccountID);
    t += At(8, &S::n64CharacterID);
    t += At(16, &S::nVersion);
    t += AtText(20, 64, &S::strGameName);
    t += AtText(84, 64, &S::strPassWrold);
    return t;
}

BinSlots<SLoadRoleData> LoadRoleDataTable() {
    using S = SLoadRoleData;
    using C = SDBCharInfo;
    // The chunk header has offsets of its own, starting at 0; Nest moves them by 148, so its two
    // lengths land at body offsets 152 and 156.
    BinSlots<C> chunk;
    chunk += At(0, &C::m_nIndex);
    // The reader refuses a length above 60000 or a total above 4194304, so values hashed from the
    // offsets could make the whole read fail. 59999 is one below the limit and also shows that the
    // payload area does not shrink with the length.
    chunk += At(4, &C::m_nDataLength).With(59999);
    chunk += At(8, &C::m_nMAXDataLength).With(4194304);
    // The pick hands back the record itself as its SRoleData part, so the role table is reused at
    // offset 0 without listing its fields again.
    BinSlots<S> t = Nest<S>(0, RoleDataTable(), [](const S& r) -> const SRoleData& { return r; });
    t += Nest<S>(148, chunk, [](const S& r) -> const C& { return r.m_charData; });
    // The slot is compared with the entire vector, so the read must give exactly 60000 bytes
    // although the length field says 59999. 148 + 12 + 60000 = 60160.
    t += AtBytes(160, 60000, &S::m_nDataInfo);
    return t;
}

// A compressed block of `n` bytes at `offset`.
template <class M>
BinSlots<M> CompressAt(std::size_t offset, std::size_t n, SCompressData M::*member) {
    using C = SCompressData;
    // A block takes 8 + n bytes: two 4-byte lengths, then the data.
    BinSlots<C> block;
    // The count decides how many bytes the reader takes, so it has to be the real n. A hashed
    // count would ask for more than the body holds, or leave bytes unread and fail the Remaining
    // check.
    block += At(0, &C::nComLength).With(static_cast<int64_t>(n));
    block += At(4, &C::nDataLength);
    block += AtBytes(8, n, &C::m_nDataInfo);
    return Nest<M>(offset, block, [member](const M& m) -> const C& { return m.*member; });
}

template <class M, class R>
BinSlots<M> RecordAt(std::size_t offset, const BinSlots<R>& table, R M::*member) {
    // The pointer to member is captured by value and applied to the message when a slot is read,
    // so one record table serves any message that holds such a record.
    return Nest<M>(offset, table, [member](const M& m) -> const R& { return m.*member; });
}

TEST(BinaryMessages, SnapshotChunksAndTheLargestBodiesMatchTheirOffsetTables) {
    // The records are checked alone before they are checked inside messages, so a wrong offset in
    // a record shows without the header around it.
    CheckRecordLayout(RoleDataTable(), 148);
    CheckRecordLayout(LoadRoleDataTable(), 60160);

    CheckMessageLayout(RecordAt(0, LoadRoleDataTable(), &Msg_S_C_Ack_CharInfo::m_data), 60160);
    // The table sizes leave the header out. This line pins the full length, 17 + 60160 = 60177,
    // and with it the header size.
    EXPECT_EQ(MsgHeader::Size + 60160, 60177);

    using Pz = Msg_S_C_Ack_CharInfo_Pz;
    BinSlots<Pz> pz;
    pz += At(0, &Pz::nDataType);
    // The same chunk sits 4 bytes further on, behind nDataType, so the body grows from 60160 to
    // 60164.
    pz += RecordAt(4, LoadRoleDataTable(), &Pz::m_data);
    CheckMessageLayout(pz, 60164);
    EXPECT_EQ(MsgHeader::Size + 60164, 60181);

    using List = Msg_S_C_Ack_CartListEx;
    BinSlots<List> list;
    list += At(0, &List::m_nResult);
    list += At(4, &List::nDBID);
    // Entry i starts at 12 + i * 4926, so the tenth starts at 44346 and ends at 49272, the body
    // size. The at() call throws if the read left fewer than ten entries, so a short list cannot
    // pass unnoticed.
    list += NestEach<List>(12, 10, 4926, CartTable(),
                           [](const List& m, std::size_t i) -> const SCartDataServer& { return m.m_lstData.at(i); });
    CheckMessageLayout(list, 49272);
    EXPECT_EQ(MsgHeader::Size + 49272, 49289);

    using Fight = Msg_S_C_AckFightDataEx;
    BinSlots<Fight> fight;
    fight += At(0, &Fight::nResult);
    fight += RecordAt(4, ServerFightNoJsonTable(), &Fight::sFightData);
    CheckMessageLayout(fight, 37588);
    EXPECT_EQ(MsgHeader::Size + 37588, 37605);
}

TEST(BinaryMessages, FightCartAndTournamentBodiesMatchTheirOffsetTables) {
    using Solo = Msg_S_C_Ack_SoloArenaFightData;
    BinSlots<Solo> solo;
    solo += At(0, &Solo::nResult);
    solo += At(4, &Solo::nFightSoloID);
    solo += RecordAt(8, ArenaFightDataTable(), &Solo::sData);
    // AtEach takes the number of entries from the array's type. Should that number change, the
    // next slot no longer starts where this one ends, and CoversExactly reports the gap or
    // overlap.
    solo += AtEach(15629, &Solo::nMaterial);
    solo += AtEach(15649, &Solo::nDropItemID);
    CheckMessageLayout(solo, 15689);

    using CartFight = Msg_S_C_Ack_CartFightData;
    BinSlots<CartFight> cartFight;
    cartFight += At(0, &CartFight::nResult);
    cartFight += At(4, &CartFight::nDstDBID);
    // This body has the same shape as the one before, but the id ahead of the record is 8 bytes
    // wide instead of 4, so the record and both arrays sit 4 bytes later and the body ends at
    // 15693.
    cartFight += RecordAt(12, ArenaFightDataTable(), &CartFight::sData);
    cartFight += AtEach(15633, &CartFight::nMaterial);
    cartFight += AtEach(15653, &CartFight::nDropItemID);
    CheckMessageLayout(cartFight, 15693);

    using Tourn = Msg_S_C_Ack_TournFightData;
    BinSlots<Tourn> tourn;
    tourn += At(0, &Tourn::nResult);
    tourn += At(4, &Tourn::nDBID);
    tourn += At(12, &Tourn::nAccountID);
    tourn += At(20, &Tourn::nDstAccountID);
    tourn += At(28, &Tourn::nDstDBID);
    tourn += At(36, &Tourn::bBeFight);
    // The one-byte flag at 36 puts the record at 37. The layout is packed, with no padding to
    // align the wider fields, so neither this offset nor those after it may be rounded up.
    tourn += RecordAt(37, ArenaFightDataExTable(), &Tourn::sData);
    CheckMessageLayout(tourn, 18989);

    using Member = STournMemberInfo;
    BinSlots<Member> member;
    member += At(0, &Member::nDBID);
    member += At(8, &Member::nLevel);
    member += At(10, &Member::nCurWinning);
    member += At(12, &Member::nSumPrestige);
    member += At(16, &Member::byCamp);
    member += AtText(17, 33, &Member::szCharName);
    using TournData = Msg_S_C_Ack_TournData;
    BinSlots<TournData> tournData;
    tournData += At(0, &TournData::nResult);
    tournData += RecordAt(4, TournTable(), &TournData::sData);
    // The member table is 17 + 33 = 50 bytes long, so starting at 4984 it ends at 5034.
    tournData += RecordAt(4984, member, &TournData::sTopOne);
    CheckMessageLayout(tournData, 5034);

    using Cart = Msg_S_C_Ack_CartDataEx;
    BinSlots<Cart> cart;
    cart += At(0, &Cart::nResult);
    cart += RecordAt(4, CartTable(), &Cart::sCartData);
    // 4 + 4926 = 4930. The width of CartTable is also the step between entries in the cart list
    // test, so both places must follow a change to that record.
    cart += At(4930, &Cart::bIsMine);
    cart += At(4931, &Cart::sHisType);
    cart += At(4933, &Cart::nAddMoney);
    cart += At(4937, &Cart::lTargetDBID);
    CheckMessageLayout(cart, 4945);
}

TEST(BinaryMessages, CompressedPayloadBodiesMatchTheirOffsetTables) {
    using Update = MSG_S_C_AckTryUpdateHero;
    BinSlots<Update> update;
    update += At(0, &Update::m_nQuestCnt);
    update += At(4, &Update::m_nResult);
    update += AtEach(8, &Update::vDataIndex);
    // The count differs from one message to the next, which shows that the block's size follows
    // its count field. Here the body is 24 fixed bytes, 8 for the two lengths and 5 of data.
    update += CompressAt(24, 5, &Update::sData);
    CheckMessageLayout(update, 24 + 8 + 5);

    using Recruit = MSG_S_C_AckTryHeroRecruit;
    BinSlots<Recruit> recruit;
    recruit += At(0, &Recruit::m_nIndex);
    recruit += At(4, &Recruit::m_nResult);
    recruit += At(8, &Recruit::m_lOnlyID);
    recruit += CompressAt(16, 3, &Recruit::sData);
    CheckMessageLayout(recruit, 16 + 8 + 3);

    using Skill = Msg_S_C_AckCustomSkill;
    BinSlots<Skill> skill;
    skill += At(0, &Skill::m_nResult);
    skill += CompressAt(4, 9, &Skill::sData);
    CheckMessageLayout(skill, 4 + 8 + 9);

    // These messages hold nothing but the block, so the body is 8 + n bytes: a count of 4 gives
    // 12.
    CheckMessageLayout(CompressAt(0, 4, &MSG_S_C_AckAddHero::sData), 12);
    CheckMessageLayout(CompressAt(0, 1, &MSG_S_C_AckAddQuest::sData), 9);
    CheckMessageLayout(CompressAt(0, 2, &MSG_S_C_AckSetRequire::sData), 10);
    CheckMessageLayout(CompressAt(0, 6, &MSG_S_C_AckMapPointNpcShow::sData), 14);
}

TEST(BinaryMessages, SmallServerBodiesMatchTheirOffsetTables) {
    using Pos = Msg_S_C_VerifyMovePos;
    BinSlots<Pos> pos;
    pos += At(0, &Pos::fPosX);
    pos += At(4, &Pos::fPosY);
    pos += At(8, &Pos::fPosZ);
    CheckMessageLayout(pos, 12);

    BinSlots<Msg_S_C_Control_CDCode> code;
    code += At(0, &Msg_S_C_Control_CDCode::stWorkType);
    CheckMessageLayout(code, 2);
    BinSlots<Msg_S_C_Control_CDCodeEx> codeEx;
    codeEx += At(0, &Msg_S_C_Control_CDCodeEx::stWorkType);
    CheckMessageLayout(codeEx, 2);

    using Ex1 = Msg_S_C_Control_CDCodeEx1;
    BinSlots<Ex1> ex1;
    // A pointer to an inherited member has the base class in its type, and template deduction does
    // not convert it. The cast makes it a member of Ex1, so that the slot reads from an Ex1.
    ex1 += At<Ex1>(0, static_cast<int16_t Ex1::*>(&Msg_S_C_Control_CDCodeEx::stWorkType));
    ex1 += At(2, &Ex1::stOpenResServer);
    ex1 += At(4, &Ex1::nRand1);
    ex1 += At(8, &Ex1::bNotChinaIP);
    ex1 += At(9, &Ex1::bTmp1);
    ex1 += At(10, &Ex1::bTmp2);
    ex1 += At(11, &Ex1::bTmp3);
    // The width equals the length of the text that FillSlot derives from the offset, so the tail
    // holds no padding. A change to the offset may need a new width.
    ex1 += AtText(12, 3, &Ex1::strRand);  // "t12", the tail up to the end
    CheckMessageLayout(ex1, 15);

    using Version = Msg_S_C_Control_Version;
    BinSlots<Version> version;
    version += At(0, &Version::nVersion);
    version += At(4, &Version::nRand1);
    version += At(8, &Version::nRand2);
    // FillSlot writes only "t12" and leaves the rest of the 128 bytes zero. The typed value must
    // come back as "t12", so the reader has to drop the padding.
    version += AtText(12, 128, &Version::szNonch);
    version += AtText(140, 128, &Version::szRand);
    CheckMessageLayout(version, 268);

    using Ads = Msg_S_C_Ads_Parameter;
    using AdsEx = Msg_S_C_Ads_ParameterEx;
    BinSlots<Ads> ads;
    ads += AtText(0, 256, &Ads::szData);
    ads += At(256, &Ads::nRand1);
    ads += At(260, &Ads::nRand2);
    ads += AtText(264, 256, &Ads::szDataEx);
    CheckMessageLayout(ads, 520);
    // The extended message is used as its Ads part, so the first 520 bytes share one table; three
    // more texts of 256 bytes bring it to 1288.
    BinSlots<AdsEx> adsEx = Nest<AdsEx>(0, ads, [](const AdsEx& m) -> const Ads& { return m; });
    adsEx += AtText(520, 256, &AdsEx::szDataEx1);
    adsEx += AtText(776, 256, &AdsEx::szDataEx2);
    adsEx += AtText(1032, 256, &AdsEx::szDataEx3);
    CheckMessageLayout(adsEx, 1288);

    using Para = Msg_S_C_Versify_Parameter;
    BinSlots<Para> para;
    para += AtText(0, 256, &Para::szPara);
    para += AtText(256, 256, &Para::szSpare);
    para += At(512, &Para::nSpare1);
    para += At(516, &Para::nSpare2);
    para += At(520, &Para::nRand1);
    para += At(524, &Para::nRand2);
    para += AtText(528, 16, &Para::szRand);
    para += AtText(544, 4, &Para::strRand);  // "t544"
    CheckMessageLayout(para, 548);

    using List = Msg_S_C_Ack_ServerList;
    BinSlots<List> chunk;
    chunk += At(0, &List::nIndex);
    // The length has to match the 7 payload bytes that follow, as with the compressed blocks,
    // which gives a body of 12 + 7 = 19 bytes.
    chunk += At(4, &List::nDataLength).With(7);
    chunk += At(8, &List::nMAXDataLength);
    chunk += AtBytes(12, 7, &List::szDataInfo);
    CheckMessageLayout(chunk, 19);
}

TEST(BinaryMessages, ClientBodiesMatchTheirOffsetTables) {
    // Client messages are read here as well as written, so the same check covers both directions
    // for them.
    BinSlots<MsgPingMsg> ping;
    ping += At(0, &MsgPingMsg::dwTime);
    CheckMessageLayout(ping, 4);

    using Move = Msg_C_S_ReqMove;
    BinSlots<Move> move;
    move += At(0, &Move::nMapID);
    move += At(4, &Move::fPosX);
    move += At(8, &Move::fPosY);
    move += At(12, &Move::fPosZ);
    move += At(16, &Move::lServerTime);
    move += At(24, &Move::lClientTime);
    move += At(32, &Move::bMove);
    // fSpeed follows a one-byte flag and so starts at the odd offset 33, and the text after it at
    // 37.
    move += At(33, &Move::fSpeed);
    move += AtText(37, 64, &Move::m_szInfo);
    CheckMessageLayout(move, 101);

    using HW = Msg_C_S_HWP_ResultData;
    BinSlots<HW> hw;
    hw += AtText(0, 2048, &HW::m_szData);
    hw += AtText(2048, 1024, &HW::m_szSign);
    hw += AtText(3072, 64, &HW::m_szHWOrderID);
    hw += AtText(3136, 33, &HW::m_szAccountName);
    hw += At(3169, &HW::m_bBy);
    // The four fields from here on are 8 bytes each: 3170 + 4 * 8 = 3202.
    hw += At(3170, &HW::m_nTmp1);
    hw += At(3178, &HW::m_nTmp2);
    hw += At(3186, &HW::m_nTmp3);
    hw += At(3194, &HW::m_nTmp4);
    CheckMessageLayout(hw, 3202);

    using Ads = Msg_C_S_Send_AdsDataInfo;
    BinSlots<Ads> ads;
    ads += AtText(0, 64, &Ads::szGameName);
    ads += AtText(64, 2048, &Ads::szInfo);
    CheckMessageLayout(ads, 2112);

    using Steps = Msg_C_S_ComCore_StepsEx1;
    BinSlots<Steps> steps;
    steps += AtText(0, 64, &Steps::szSteps);
    steps += AtText(64, 3, &Steps::szRand);  // "t64"
    CheckMessageLayout(steps, 67);
}

// Gives the whole message, header included, so body offset n is found at index 17 + n. The buffer
// is cut at the cursor's final position, which makes the size of the result the number of bytes
// written.
std::vector<uint8_t> Written(MsgBase& m) {
    std::vector<uint8_t> out(NetworkBuffer::BufferLength, 0);
    NativeCursor w(out.data(), out.size());
    EXPECT_TRUE(m.Write(w));
    out.resize(static_cast<std::size_t>(w.pos - out.data()));
    return out;
}

TEST(BinaryMessages, AStepReportIsItsFixedTextAndItsFillerLetters) {
    Msg_C_S_ComCore_StepsEx1 m;
    // Init(0) puts the class's code into the header; the checks of bytes 9 and 10 below depend on
    // it.
    m.Init(0);
    m.szSteps = "mygame:step3";
    m.szRand = std::string(70, 'Q');
    const std::vector<uint8_t> bytes = Written(m);
    // 17 header bytes, 64 for the fixed text and 70 for the filler make 151. The filler has no
    // fixed width, so the message grows with it, and it starts at 17 + 64 = 81.
    EXPECT_EQ(bytes.size(), 151u);
    EXPECT_EQ(std::string(bytes.begin() + 17, bytes.begin() + 29), "mygame:step3");
    // The text has 12 letters, so index 17 + 12 = 29 is the first byte of its zero padding.
    EXPECT_EQ(bytes[29], 0);
    EXPECT_EQ(std::string(bytes.begin() + 81, bytes.end()), std::string(70, 'Q'));
    // The code is stored low byte first: 1632 is 0x0660, so 0x60 comes before 0x06.
    EXPECT_EQ(bytes[9], 0x60) << "code 1632";
    EXPECT_EQ(bytes[10], 0x06);
}

TEST(BinaryMessages, ATextOfExactlyItsWidthHasNoTerminator) {
    Msg_C_S_ReqMove m;
    m.Init(0);
    m.m_szInfo = std::string(64, 'x');
    const std::vector<uint8_t> bytes = Written(m);
    ASSERT_EQ(bytes.size(), 17u + 101u);
    // The text is the last field, at body offset 37, so all bytes from there to the end must be
    // letters; a forced zero terminator would replace one of them.
    EXPECT_EQ(std::string(bytes.begin() + 17 + 37, bytes.end()), std::string(64, 'x'));
    m.m_szInfo = std::string(70, 'y');
    EXPECT_EQ(Written(m).size(), 17u + 101u) << "a longer text is cut at its width";
}

// A fight record that marks which form was asked for.
class FakeFightData : public IVersifyFightData {
public:
    // The two forms differ in length as well as in letters, 4 bytes against 2, so the position of
    // the fields behind them also tells which form was written.
    void Write(NativeCursor& p) const override { Put(p, "FULL"); }
    void WriteEx(NativeCursor& p) const override { Put(p, "EX"); }

private:
    static void Put(NativeCursor& p, std::string_view text) {
        // Take moves the cursor and hands back the place to write to; when it gives null, nothing
        // is copied.
        if (uint8_t* at = p.Take(text.size())) std::memcpy(at, text.data(), text.size());
    }
};

TEST(BinaryMessages, FightChecksWriteTheFormOfTheirClass) {
    auto data = std::make_shared<FakeFightData>();
    const auto tail = [](const std::vector<uint8_t>& b, std::size_t from) {
        return std::string(b.begin() + static_cast<std::ptrdiff_t>(from), b.end());
    };

    Msg_C_S_ReqFightVersify full;
    full.Init(0);
    full.sData = data;
    EXPECT_EQ(tail(Written(full), 17), "FULL");

    Msg_C_S_ReqFightVersifyEx ex;
    ex.Init(0);
    ex.sData = data;
    // Four different byte values show the byte order: the low byte 0x04 must come first, at 17 + 4
    // = 21, and nFightTime follows at 25.
    ex.nFightRealTime = 0x01020304;
    ex.nFightTime = 5;
    std::vector<uint8_t> b = Written(ex);
    ASSERT_EQ(b.size(), 17u + 4 + 8);
    EXPECT_EQ(std::string(b.begin() + 17, b.begin() + 21), "FULL");
    EXPECT_EQ(b[21], 0x04);
    EXPECT_EQ(b[25], 5);

    Msg_C_S_ReqFightVersifyEx1 ex1;
    ex1.Init(0);
    ex1.sData = data;
    ex1.nFightRealTime = 7;
    ex1.nFightTime = 8;
    b = Written(ex1);
    // The compact form is 2 bytes long, so the two times move up to 19 and 23.
    ASSERT_EQ(b.size(), 17u + 2 + 8);
    EXPECT_EQ(b[9], 223);
    EXPECT_EQ(std::string(b.begin() + 17, b.begin() + 19), "EX");
    EXPECT_EQ(b[19], 7);
    EXPECT_EQ(b[23], 8);
    // Reading through the base reference proves that the field is the inherited one and not a
    // second field of the same name in the derived class.
    Msg_C_S_ReqFightVersifyEx& asBase = ex1;
    EXPECT_EQ(asBase.nFightTime, 8) << "223 is a 207 with the compact form";

    Msg_C_S_ReqFightVersifyEx1 none;
    none.Init(0);
    // The 64 bytes are more than the header and the two times need (17 + 8), so the false result
    // comes from the absent record and not from a full buffer.
    std::vector<uint8_t> out(64);
    NativeCursor w(out.data(), out.size());
    EXPECT_FALSE(none.Write(w)) << "no fight record, nothing to send";
}

// A received body: header of the class's code and the bytes.
template <class M>
std::unique_ptr<M> Read(const std::vector<uint8_t>& body, bool expectOk = true) {
    // Callers give offsets within the body, as the header is added here with the code of M.
    const std::vector<uint8_t> frame = MakeFrame(static_cast<int16_t>(M::kCode), body);
    std::vector<uint8_t> buffer = frame;
    // The buffer is gone once this function returns, so the tests rely on the message owning its
    // data rather than pointing into the frame.
    auto m = std::make_unique<M>();
    NativeCursor c(buffer.data(), buffer.size());
    EXPECT_EQ(m->Init(c), expectOk);
    return m;
}

template <class T>
void PutAt(std::vector<uint8_t>& bytes, std::size_t at, T value) {
    // The number of bytes written is the size of T, so the argument's type must match the field's
    // width. memcpy also allows odd offsets; the caller makes sure that the value fits.
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST(BinaryMessages, ChunkLengthsAreCheckedAsTheyAreRead) {
    struct Case {
        uint32_t length, total;
        bool ok;
    };
    // Each limit is tried at its last accepted value and one above. 0xFFFFFFFF would be -1 if the
    // lengths were compared as signed numbers and would then slip under an upper limit.
    for (const Case& c : {Case{60000, 4194304, true}, Case{60001, 4194304, false}, Case{60000, 4194305, false},
                          Case{0xFFFFFFFFu, 0xFFFFFFFFu, false}, Case{0, 1, true}}) {
        std::vector<uint8_t> body(60160, 0);
        PutAt(body, 152, c.length);
        PutAt(body, 156, c.total);
        auto m = Read<Msg_S_C_Ack_CharInfo>(body, c.ok);
        EXPECT_EQ(m->DecodeFailed(), !c.ok) << c.length << " " << c.total;
        // A refused message only has to report its failure; the values it holds afterwards are
        // left open.
        if (!c.ok) continue;
        EXPECT_EQ(m->m_data.m_charData.m_nDataLength, c.length);
        EXPECT_EQ(m->m_data.m_charData.m_nMAXDataLength, c.total);
        EXPECT_EQ(m->m_data.m_nDataInfo.size(), 60000u) << "the payload area is always whole";
    }
    // One byte less than the layout is enough to fail the read.
    auto cut = Read<Msg_S_C_Ack_CharInfo>(std::vector<uint8_t>(60159, 0), false);
    EXPECT_TRUE(cut->DecodeFailed());
    EXPECT_FALSE(cut->ProcessMsg()) << "a cut chunk is not routed";
    EXPECT_EQ(SLoadRoleData{}.m_nDataInfo.size(), 60000u);
}

TEST(BinaryMessages, CompressedCountsAreCheckedAgainstTheBytesLeft) {
    std::vector<uint8_t> body(8 + 3, 0);
    PutAt<int32_t>(body, 0, 3);
    // The second length is not compared with the 3 bytes present: 40 is accepted and kept as it
    // is.
    PutAt<int32_t>(body, 4, 40);
    body[8] = 0xAA;
    body[10] = 0xCC;
    auto ok = Read<MSG_S_C_AckAddHero>(body);
    EXPECT_EQ(ok->sData.m_nDataInfo, (std::vector<uint8_t>{0xAA, 0, 0xCC}));
    EXPECT_EQ(ok->sData.nDataLength, 40);

    PutAt<int32_t>(body, 0, 4);  // one byte more than the message holds
    auto over = Read<MSG_S_C_AckAddHero>(body, false);
    EXPECT_TRUE(over->DecodeFailed());
    EXPECT_TRUE(over->sData.m_nDataInfo.empty()) << "nothing is taken or allocated";

    // The largest count shows that the comparison with the bytes left does not overflow; adding
    // the 8 fixed bytes to it in 32 bits would.
    PutAt<int32_t>(body, 0, INT32_MAX);
    auto huge = Read<MSG_S_C_AckAddHero>(body, false);
    EXPECT_TRUE(huge->sData.m_nDataInfo.empty());

    PutAt<int32_t>(body, 0, -5);  // below 1: no bytes
    // Only the 8 fixed bytes are passed on. A negative count is taken as an empty block and not as
    // a decoding failure, unlike a count that is too large.
    auto none = Read<MSG_S_C_AckAddHero>(std::vector<uint8_t>(body.begin(), body.begin() + 8));
    EXPECT_TRUE(none->sData.m_nDataInfo.empty());
    EXPECT_FALSE(none->DecodeFailed());
}

TEST(BinaryMessages, TheSwitchWithAFillerReadsItsTailOnlyWhenThereIsOne) {
    std::vector<uint8_t> body(12, 0);
    PutAt<int16_t>(body, 0, 999);
    PutAt<int16_t>(body, 2, 1);
    body[8] = 1;
    auto fixedOnly = Read<Msg_S_C_Control_CDCodeEx1>(body);
    // 17 + 12 = 29: the length in the header covers the header itself, and one tail byte makes it
    // 30.
    EXPECT_EQ(fixedOnly->m_sMsgHead.m_nlength, 29);
    EXPECT_EQ(fixedOnly->stWorkType, 999);
    EXPECT_EQ(fixedOnly->stOpenResServer, 1);
    EXPECT_TRUE(fixedOnly->bNotChinaIP);
    EXPECT_EQ(fixedOnly->strRand, "");
    body.push_back('z');
    auto withTail = Read<Msg_S_C_Control_CDCodeEx1>(body);
    EXPECT_EQ(withTail->m_sMsgHead.m_nlength, 30);
    EXPECT_EQ(withTail->strRand, "z");
    // 11 bytes cut into the fixed part, which is a failure, whereas a missing tail is not.
    auto cut = Read<Msg_S_C_Control_CDCodeEx1>(std::vector<uint8_t>(11, 0), false);
    EXPECT_TRUE(cut->DecodeFailed());
}

class ControlSwitches : public ::testing::Test {
protected:
    void SetUp() override {
        // The switches change static state, so each test starts from a reset. The callback is
        // installed after it and records the mode as it stands at the moment of the call.
        test::ResetProcessState();
        MessagesHooks::Get().ComCoreCallback = [this] { callbacks.push_back(CommonDefine::m_bComCore); };
    }
    void TearDown() override { test::ResetProcessState(); }

    template <class M>
    bool Process(int16_t workType, int16_t openResServer = 0) {
        // The body has the exact fixed size of the class: 12 bytes for the switch with the
        // resource server, 2 for the others.
        std::vector<uint8_t> body(std::is_same_v<M, Msg_S_C_Control_CDCodeEx1> ? 12 : 2, 0);
        PutAt(body, 0, workType);
        // A two-byte body ends after the work type, so openResServer is dropped for those classes.
        if (body.size() > 2) PutAt(body, 2, openResServer);
        return Read<M>(body)->ProcessMsg();
    }

    std::vector<bool> callbacks;
};

TEST_F(ControlSwitches, TheFirstSwitchActsEveryTime) {
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCode>(1));
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_TRUE(callbacks.empty()) << "the callback runs only while the mode is on";
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCode>(0));
    // Work type 0 turned the mode on, and a following 1 does not turn it off. The callback
    // therefore runs for both messages, which gives the two true entries.
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCode>(1));
    EXPECT_TRUE(CommonDefine::m_bComCore);
    EXPECT_EQ(callbacks, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ControlMsgState::m_bRecvedLoginInfo);
}

TEST_F(ControlSwitches, TheOncePerRunSwitchActsOnlyTheFirstTime) {
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCodeEx>(1));
    EXPECT_TRUE(ControlMsgState::m_bRecvedLoginInfo);
    EXPECT_FALSE(CommonDefine::m_bComCore);
    // This switch calls the listener even with the mode off, whereas the first switch stays silent
    // then.
    EXPECT_EQ(callbacks, std::vector<bool>{false}) << "the listener hears that the mode is off";
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCodeEx>(0));
    EXPECT_FALSE(CommonDefine::m_bComCore) << "a second switch in the same run does nothing";
    EXPECT_EQ(callbacks.size(), 1u);
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCodeEx1>(0, 1));
    EXPECT_FALSE(CommonDefine::m_bComCore) << "nor does the other once-per-run switch";
    EXPECT_FALSE(ControlMsgState::m_bVerifyResource);

    // The reset starts a new run, so the switch can act again. The callback and the skin flag are
    // set after it, not before.
    test::ResetProcessState();
    MessagesHooks::Get().ComCoreCallback = [this] { callbacks.push_back(CommonDefine::m_bComCore); };
    ControlMsgState::bAlwaysSkin = true;
    EXPECT_TRUE(Process<Msg_S_C_Control_CDCodeEx>(1));
    EXPECT_TRUE(CommonDefine::m_bComCore) << "the forced skin turns the mode on";
}

TEST_F(ControlSwitches, TheSwitchWithTheResourceServer) {
    struct Case {
        int16_t workType, openResServer;
        bool alwaysSkin;
        bool comCore, testServer, verifyResource;
    };
    // 999 marks the test server; work type 0 or the forced skin turns the mode on; only an
    // openResServer of 1 asks for the resource check, as the case with 2 shows.
    for (const Case& c : {Case{999, 1, false, false, true, true}, Case{999, 0, true, true, true, false},
                          Case{0, 2, false, true, false, false}, Case{5, 1, false, false, false, true}}) {
        // The switch works once per run, so without a reset for each case only the first would
        // have an effect.
        test::ResetProcessState();
        ControlMsgState::bAlwaysSkin = c.alwaysSkin;
        EXPECT_TRUE(Process<Msg_S_C_Control_CDCodeEx1>(c.workType, c.openResServer));
        EXPECT_EQ(CommonDefine::m_bComCore, c.comCore) << c.workType;
        EXPECT_EQ(CommonDefine::m_bTestServer, c.testServer) << c.workType;
        EXPECT_EQ(ControlMsgState::m_bVerifyResource, c.verifyResource) << c.workType;
        EXPECT_TRUE(ControlMsgState::m_bRecvedLoginInfo);
    }
    test::ResetProcessState();
    auto cut = Read<Msg_S_C_Control_CDCodeEx>(std::vector<uint8_t>(1, 0), false);
    EXPECT_FALSE(cut->ProcessMsg());
    EXPECT_FALSE(ControlMsgState::m_bRecvedLoginInfo) << "a cut switch does not use up the run's one switch";
    EXPECT_FALSE(CommonDefine::m_bComCore);
}

TEST_F(ControlSwitches, ParametersReachTheirServices) {
    std::vector<std::string> ads, params;
    auto adsBody = [](std::size_t size) {
        std::vector<uint8_t> body(size, 0);
        std::memcpy(body.data(), "data", 4);
        // 264 is where szDataEx starts, after 256 bytes of text and two 4-byte numbers. The texts
        // from 520 on exist only in the longer message.
        std::memcpy(body.data() + 264, "ex", 2);
        if (size > 520) {
            std::memcpy(body.data() + 520, "ex1", 3);
            std::memcpy(body.data() + 776, "ex2", 3);
        }
        return body;
    };
    EXPECT_TRUE(Read<Msg_S_C_Ads_ParameterEx>(adsBody(1288))->ProcessMsg()) << "no handler: no effect";
    MessagesHooks::Get().ParsedAdsDataCallBack = [&](const std::string& a, const std::string& b, const std::string& c) {
        ads.push_back(a + "|" + b + "|" + c);
    };
    MessagesHooks::Get().InitVerifyParameter = [&](const std::string& p) { params.push_back(p); };
    EXPECT_TRUE(Read<Msg_S_C_Ads_Parameter>(adsBody(520))->ProcessMsg());
    EXPECT_TRUE(ads.empty()) << "2710 has no effect";
    EXPECT_TRUE(Read<Msg_S_C_Ads_ParameterEx>(adsBody(1288))->ProcessMsg());
    // The handler gets the first three texts. "ex2" is in the body too but is not passed on.
    EXPECT_EQ(ads, std::vector<std::string>{"data|ex|ex1"});

    std::vector<uint8_t> para(544, 0);
    std::memcpy(para.data(), "FCM=1;TD=2", 10);
    // The three letters go behind the 544 fixed bytes, so they are read as the tail.
    para.insert(para.end(), {'r', 'n', 'd'});
    auto p = Read<Msg_S_C_Versify_Parameter>(para);
    EXPECT_EQ(p->strRand, "rnd");
    EXPECT_TRUE(p->ProcessMsg());
    EXPECT_EQ(params, std::vector<std::string>{"FCM=1;TD=2"});
    EXPECT_TRUE(Read<Msg_S_C_Control_Version>(std::vector<uint8_t>(268, 0))->ProcessMsg());
}

// ---- the factory and the receive path ----

struct CodeCase {
    int32_t code;
    const char* className;
    std::size_t body;     // bytes of a received body (server classes)
    // A nullptr leaves the handler's name open: the receive test then accepts whatever route the
    // code has, or none. An empty string demands that nothing is routed.
    const char* handler;  // the route that gets it; "" when it acts itself or has no route
};

// The sizes are the shortest bodies that still read whole when filled with zeros: a zero count
// means an empty block and a tail may be absent. Code 1032, for example, needs 24 fixed bytes and
// 8 for the block's lengths, 32 in all.
const std::vector<CodeCase>& ServerCodes() {
    static const std::vector<CodeCase> cases = {
        {1002, "Msg_S_C_Ack_CharInfo", 60160, "LoginNet.ProcessMsg"},
        {2120, "Msg_S_C_Ack_CharInfo_Pz", 60164, "LoginNet.ProcessMsg"},
        {1032, "MSG_S_C_AckTryUpdateHero", 32, "WineHouseNet.ProcessMsg"},
        {1033, "MSG_S_C_AckTryHeroRecruit", 24, "WineHouseNet.ProcessMsg"},
        {1046, "MSG_S_C_AckAddHero", 8, nullptr},
        {1122, "Msg_S_C_AckCustomSkill", 12, "CustomSkillNet.ProcessMsg"},
        {1207, "MSG_S_C_AckAddQuest", 8, nullptr},
        {1208, "MSG_S_C_AckSetRequire", 8, nullptr},
        {1213, "MSG_S_C_AckMapPointNpcShow", 8, nullptr},
        {1233, "Msg_S_C_AckFightDataEx", 37588, nullptr},
        {1234, "Msg_S_C_VerifyMovePos", 12, "GameMainNet.ProcessMsg"},
        {1315, "Msg_S_C_Ack_SoloArenaFightData", 15689, nullptr},
        {1541, "Msg_S_C_Ack_TournData", 5034, nullptr},
        {1545, "Msg_S_C_Ack_TournFightData", 18989, nullptr},
        {2327, "Msg_S_C_Ack_CartDataEx", 4945, nullptr},
        {2330, "Msg_S_C_Ack_CartListEx", 49272, nullptr},
        {2331, "Msg_S_C_Ack_CartFightData", 15693, nullptr},
        {2642, "Msg_S_C_Control_CDCode", 2, ""},
        {2666, "Msg_S_C_Control_CDCodeEx", 2, ""},
        {2674, "Msg_S_C_Control_CDCodeEx1", 12, ""},
        {2677, "Msg_S_C_Control_Version", 268, ""},
        {2678, "Msg_S_C_Ack_ServerList", 12, "OnMsgNetServerList"},
        {2710, "Msg_S_C_Ads_Parameter", 520, ""},
        {2715, "Msg_S_C_Ads_ParameterEx", 1288, ""},
        {2720, "Msg_S_C_Versify_Parameter", 544, ""},
    };
    return cases;
}

TEST(BinaryMessages, TheFactoryMakesEveryClassForItsCode) {
    // The registry is shared by the process; it is emptied first so that the entries found come
    // from this registration, and again at the end.
    NetworkMsg::Clear();
    RegisterAllMessages();
    std::vector<std::pair<int32_t, const char*>> all = {
        {4, "MsgPingMsg"},
        {122, "Msg_C_S_ReqMove"},
        {155, "Msg_C_S_HWP_ResultData"},
        {202, "Msg_C_S_ReqFightVersify"},
        {207, "Msg_C_S_ReqFightVersifyEx"},
        {223, "Msg_C_S_ReqFightVersifyEx1"},
        {303, "Msg_C_S_Send_AdsDataInfo"},
        {1632, "Msg_C_S_ComCore_StepsEx1"},
    };
    for (const CodeCase& c : ServerCodes()) all.emplace_back(c.code, c.className);
    // The 8 client codes and the 25 server codes make 33. A new message has to be added to one of
    // the lists and to this number.
    EXPECT_EQ(all.size(), 33u);
    for (const auto& [code, name] : all) {
        const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_STREQ(entry->className, name);
        std::unique_ptr<MsgBase> made = NetworkMsg::GetMsgByType(code);
        ASSERT_NE(made, nullptr) << code;
        made->Init(0);
        EXPECT_EQ(made->m_sMsgHead.m_stMsgType, code) << name;
        EXPECT_FALSE(NetworkHelper::IsJasonMsg(code)) << code << " travels as binary";
        EXPECT_NE(dynamic_cast<BinaryMsgCore*>(made.get()), nullptr) << name;
        // The rule holds for the codes listed here: those from 1002 up come from the server, apart
        // from 1632. A further client code above 1002 needs an exception too. The ping, code 4, is
        // written by the client but also has a receive handler.
        const bool fromServer = code >= 1002 && code != 1632;
        EXPECT_EQ(entry->process != nullptr, fromServer || code == 4) << name << " receive handler";
    }
    NetworkMsg::Clear();
}

class BinaryReceive : public ::testing::Test {
protected:
    void Receive(int32_t code, const std::vector<uint8_t>& body) { harness.ReceiveBinary(code, body); }

    test::MessageHarness harness;
    // This is another name for the harness's list, so clearing it clears the harness's hits. It
    // must stay declared after harness, since members are initialised in the order of declaration.
    std::vector<test::MessageHarness::Hit>& routed = harness.hits;
};

TEST_F(BinaryReceive, EveryServerClassReachesTheRouteOfItsCode) {
    CapturedLog log;
    for (const CodeCase& c : ServerCodes()) {
        SCOPED_TRACE(c.className);
        // The hits of the previous code are dropped, so the size check below counts this message
        // alone.
        routed.clear();
        Receive(c.code, std::vector<uint8_t>(c.body, 0));
        const JasonMsgProcess::Route* route = JasonMsgProcess::FindRoute(c.code);
        if (c.handler && *c.handler == '\0') {
            EXPECT_TRUE(routed.empty()) << "acts itself";
        } else if (route) {
            // ASSERT rather than EXPECT: it leaves the test before routed[0] is read from an empty
            // list.
            ASSERT_EQ(routed.size(), 1u);
            EXPECT_EQ(routed[0].code, c.code);
            EXPECT_EQ(routed[0].handler, route->handler);
            if (c.handler) {
                EXPECT_EQ(routed[0].handler, c.handler);
            }
        } else {
            EXPECT_TRUE(routed.empty()) << "no feature takes it";
        }
    }
    EXPECT_TRUE(log.Contains("未处理的消息：1541")) << "the router logs what no feature takes";
}

TEST_F(BinaryReceive, ACutBodyIsLoggedAndNotRouted) {
    CapturedLog log;
    Receive(1234, std::vector<uint8_t>(11, 0));
    EXPECT_TRUE(routed.empty());
    EXPECT_TRUE(log.Contains("Msg_S_C_VerifyMovePos body could not be read whole"));
    // The same code with its full 12 bytes is routed, so the cut message did not block the receive
    // path for the next one.
    Receive(1234, std::vector<uint8_t>(12, 0));
    EXPECT_EQ(routed.size(), 1u);
}

TEST_F(BinaryReceive, TheOncePerRunSwitchThroughTheReceivePath) {
    int calls = 0;
    MessagesHooks::Get().ComCoreCallback = [&] { ++calls; };
    Receive(2666, std::vector<uint8_t>(2, 0));
    Receive(2666, std::vector<uint8_t>(2, 0));
    // A zero body means work type 0, which turns the mode on. The once-per-run switch calls back
    // for the first message only, then the plain switch calls back for both of its own: 1 + 2 = 3.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(CommonDefine::m_bComCore);
    Receive(2642, std::vector<uint8_t>(2, 0));
    Receive(2642, std::vector<uint8_t>(2, 0));
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace tolvane::test
