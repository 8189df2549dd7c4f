/*
 * Plays the server's half of a login: Answer picks the reply frames for a received message code
 * from the public script fields, and Responder wraps it for LoopbackGameServer. Short replies are
 * JSON text put together by hand and framed by MakeTextFrame. The snapshot is packed by Compress,
 * cut by Chunks and laid out at a fixed size by ChunkFrame. The order of the returned list
 * matters, as a login puts its update notice first, then the result, then the state and data that
 * depend on it.
 */
#include "testsupport/LoopbackLoginScript.h"

#include <algorithm>

#include "platform/Compression.h"

namespace tolvane::test {

namespace {

constexpr uint32_t kChunkArea = 60000;
constexpr size_t kRoleHead = 148;

// Appends the low `bytes` bytes, lowest first: 60000 (0xEA60) in 4 bytes becomes 60 EA 00 00.
void PutLE(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::string Flag(bool b) { return b ? "1" : "0"; }

// The text value of a key of a flat JSON object, escapes kept as sent.
std::string Field(const std::string& body, const std::string& key) {
    // Matches only when no space stands between key, colon and opening quote; a missing key gives
    // an empty string.
    const std::string open = "\"" + key + "\":\"";
    const size_t at = body.find(open);
    if (at == std::string::npos) return {};
    std::string value;
    for (size_t i = at + open.size(); i < body.size() && body[i] != '"'; ++i) {
        value.push_back(body[i]);
        // The character after a backslash is taken along unchecked, so an escaped quote does not
        // end the value, and the result can go into another JSON text as it is.
        if (body[i] == '\\' && i + 1 < body.size()) value.push_back(body[++i]);
    }
    return value;
}

}  // namespace

std::vector<uint8_t> LoopbackLoginScript::Compress(const std::string& text) {
    // Room for data that grows when packed: 1000 bytes of text get a buffer of 1164.
    std::vector<uint8_t> out(text.size() + text.size() / 10 + 64);
    // Holds the buffer's capacity going in and the packed size coming out, to which the buffer is
    // then cut.
    uint64_t length = out.size();
    platform::CompressBlock(out.data(), &length, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    out.resize(static_cast<size_t>(length));
    return out;
}

// The body has the same size whatever the data: 148 + 12 + 60000 = 60160 bytes, or 60164 for 2120
// with its leading type.
std::vector<uint8_t> LoopbackLoginScript::ChunkFrame(int16_t code, int32_t index, uint32_t length, uint32_t total,
                                                     const std::vector<uint8_t>& data, int32_t dataType) {
    std::vector<uint8_t> body;
    body.reserve(4 + kRoleHead + 12 + kChunkArea);
    if (code == 2120) PutLE(body, static_cast<uint32_t>(dataType), 4);
    body.resize(body.size() + kRoleHead, 0);
    PutLE(body, static_cast<uint32_t>(index), 4);
    PutLE(body, length, 4);
    PutLE(body, total, 4);
    const size_t at = body.size();
    body.resize(at + kChunkArea, 0);
    // Shorter data leaves zeros behind it, longer data is cut at the area's end; the length field
    // written above does not follow either.
    std::copy_n(data.begin(), std::min<size_t>(data.size(), kChunkArea), body.begin() + static_cast<ptrdiff_t>(at));
    return MakeFrame(code, body);
}

// Needs a count of at least 1, as it divides by it. Each chunk carries its own length and the
// packed size of the whole text as total.
std::vector<std::vector<uint8_t>> LoopbackLoginScript::Chunks(int16_t code, const std::string& text, int32_t count,
                                                              int32_t dataType) {
    const std::vector<uint8_t> packed = Compress(text);
    // Rounded up so that the last chunk takes the rest: 10 packed bytes in 3 chunks give 4, 4 and
    // 2. With 5 bytes in 4 chunks the parts are 2, 2, 1 and 0, the clamps below keeping the empty
    // one in range.
    const size_t per = (packed.size() + static_cast<size_t>(count) - 1) / static_cast<size_t>(count);
    std::vector<std::vector<uint8_t>> frames;
    for (int32_t i = 0; i < count; ++i) {
        const size_t from = std::min(packed.size(), per * static_cast<size_t>(i));
        const size_t to = std::min(packed.size(), from + per);
        const std::vector<uint8_t> part(packed.begin() + static_cast<ptrdiff_t>(from),
                                        packed.begin() + static_cast<ptrdiff_t>(to));
        frames.push_back(ChunkFrame(code, i, static_cast<uint32_t>(part.size()), static_cast<uint32_t>(packed.size()),
                                    part, dataType));
    }
    return frames;
}

std::vector<uint8_t> LoopbackLoginScript::ContentModeFrame(int16_t nWorkType) {
    // Work type, resource server (0: off), a random int32, four flags.
    std::vector<uint8_t> body(12, 0);
    // Low byte first, so 258 is written as 02 01; the other fields stay zero.
    body[0] = static_cast<uint8_t>(nWorkType & 0xFF);
    body[1] = static_cast<uint8_t>((nWorkType >> 8) & 0xFF);
    return MakeFrame(2674, body);
}

std::vector<uint8_t> LoopbackLoginScript::VerifyParameterFrame(const std::string& strPara) {
    // The parameter text and a spare text (256 bytes each, zero-padded), four
    // int32 and a 16-byte random text.
    std::vector<uint8_t> body(256 + 256 + 16 + 16, 0);
    // At most 255 bytes are copied, so the 256-byte field always ends in a zero.
    std::copy_n(strPara.begin(), std::min<size_t>(strPara.size(), 255), body.begin());
    return MakeFrame(2720, body);
}

// The returned function holds a plain pointer to the script, which must outlive the server using
// it.
LoopbackGameServer::Responder LoopbackLoginScript::Responder() {
    return [this](const WireFrame& frame) { return Answer(frame); };
}

std::vector<std::vector<uint8_t>> LoopbackLoginScript::Answer(const WireFrame& frame) {
    std::lock_guard lock(m_mutex);
    std::vector<std::vector<uint8_t>> out;
    switch (frame.code) {
        // The ping goes back byte for byte, with the header it came with.
        case 4: out.push_back(frame.bytes); break;
        case 3:
            if (lVersifyRandKey != 0)
                out.push_back(MakeTextFrame(1229, R"({"1VY":")" + std::to_string(lVersifyRandKey) + R"("})"));
            out.push_back(MakeTextFrame(
                1057, R"({"1RT":")" + std::to_string(nVerifyRet) + R"(","2CA":")" + Flag(bClientData) + R"("})"));
            if (nContentMode) out.push_back(ContentModeFrame(*nContentMode));
            break;
        case 2: {
            if (!bAnswerLogin) break;
            if (mustUpdate)
                out.push_back(MakeTextFrame(1300, R"({"1UL":")" + mustUpdate->strURL + R"(","2TT":")" +
                                                      mustUpdate->strText + R"(","3FE":")" +
                                                      Flag(mustUpdate->bForceUpdate) + R"("})"));
            // The object stays open until the closing brace is added below, so the error fields
            // can be left out. Script texts go in unescaped and must already be valid inside a
            // JSON string.
            std::string ack = R"({"2RT":")" + std::to_string(nLoginRet) + "\"";
            if (!strLoginErrText.empty())
                ack += R"(,"6ET":")" + strLoginErrText + R"(","7CE":")" + std::to_string(lLoginClearTime) + "\"";
            out.push_back(MakeTextFrame(1272, ack + "}"));
            // Any other result ends the exchange here: with 1, the client gets the 1272 but
            // neither 1349 nor a snapshot.
            if (nLoginRet != 0 && nLoginRet != 3 && nLoginRet != 6) break;
            if (nIDCardStatus)
                out.push_back(MakeTextFrame(1349, R"({"1IS":")" + std::to_string(*nIDCardStatus) + R"(","2LN":"1"})"));
            if (strSnapshot.empty()) break;
            if (!bSplit) {
                auto chunks = Chunks(1002, strSnapshot, nChunks);
                // With nChunks 3 and nChunksSent 1 only chunk 0 goes out, still announcing the
                // full total. The limit does not apply to a split snapshot.
                if (nChunksSent >= 0 && static_cast<size_t>(nChunksSent) < chunks.size())
                    chunks.resize(static_cast<size_t>(nChunksSent));
                for (auto& chunk : chunks) out.push_back(std::move(chunk));
            } else {
                for (auto& chunk : Chunks(2120, strSnapshot, nChunks, 0)) out.push_back(std::move(chunk));
                // The second part is packed on its own, so its single chunk starts again at index
                // 0 with its own total.
                for (auto& chunk : Chunks(2120, strSecondPart, 1, 1)) out.push_back(std::move(chunk));
            }
            break;
        }
        case 61:
            if (changeAccount)
                out.push_back(MakeTextFrame(1110, R"({"1OD":")" + std::to_string(changeAccount->lOnlyID) +
                                                      R"(","2SD":")" + Flag(changeAccount->bSucceed) + R"(","3AT":")" +
                                                      changeAccount->strAccount + R"(","4PD":")" +
                                                      changeAccount->strPassWord + R"("})"));
            break;
        case 88: {
            if (!nCreateResult) break;
            // An accepted creation echoes the request's name, sex, genius and
            // role id, as the server does.
            const std::string body(frame.BodyText());
            std::string answer = R"({"1RT":")" + std::to_string(*nCreateResult) + "\"";
            // The keys shift between request and answer: 1NE returns as 2NE, 2SX as 3SX and 3GD as
            // 4GD, while 5RD keeps its name.
            if (*nCreateResult == 0)
                answer += R"(,"2NE":")" + Field(body, "1NE") + R"(","3SX":")" + Field(body, "2SX") + R"(","4GD":")" +
                          Field(body, "3GD") + R"(","5RD":")" + Field(body, "5RD") + "\"";
            out.push_back(MakeTextFrame(1183, answer + "}"));
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace tolvane::test
