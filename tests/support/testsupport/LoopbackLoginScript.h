#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/LoopbackGameServer.h"

namespace tolvane::test {

// The game server's side of a login, from a script, for the loopback game
// server: it answers the verification step (3) with 1057 (and the login key
// 1229 first when one is set), the login (2) with 1272, the real-name state
// 1349 and the character snapshot cut into numbered chunks (1002, or 2120 in
// two parts), and echoes pings (4). Role creation (88) gets no answer unless
// a creation result is scripted; result 0 echoes the request's name, sex,
// genius and role id in 1183. A take-over (61) is answered with 1110 when
// scripted. The script may be changed between frames.
class LoopbackLoginScript {
public:
    int32_t nVerifyRet = 1;    // 1057 m_nRet
    bool bClientData = false;  // 1057 m_bClientData
    int64_t lVersifyRandKey = 0;
    int32_t nLoginRet = 0;        // 1272 m_nRet
    std::string strLoginErrText;  // 1272 m_szErrText (sent when not empty) and
    int64_t lLoginClearTime = 0;  // m_nClearTime: why and until when a login is refused
    bool bAnswerLogin = true;
    std::optional<int32_t> nIDCardStatus = 0;  // 1349 sent with bLogin; none: not sent
    std::string strSnapshot;                   // the whole snapshot's JSON; empty: no data
    int32_t nChunks = 3;
    // Only the first so many chunks go out (-1: all): a transfer cut short.
    int32_t nChunksSent = -1;
    // Sent as 2120: the first part (type 0) then the second (type 1).
    bool bSplit = false;
    std::string strSecondPart;
    std::optional<int32_t> nCreateResult;  // 1183 nResult for a creation request
    // With the verification answer, the server's content-mode switch of the
    // session (2674 with this work type; 0 turns the alternate content mode
    // on).
    std::optional<int16_t> nContentMode;
    // The required-update notice (1300) the server sends before the login
    // result. The results of an optional update (3, 6) are followed by the
    // real-name state and the data as an accepted login is, so that a
    // declined update can enter the world.
    struct MustUpdate {
        std::string strURL;
        std::string strText;
        bool bForceUpdate = false;
    };
    std::optional<MustUpdate> mustUpdate;
    // The answer (1110) to a take-over of another account's save (61); none:
    // the request goes unanswered.
    struct ChangeAccount {
        bool bSucceed = false;
        int64_t lOnlyID = 0;
        std::string strAccount;
        std::string strPassWord;
    };
    std::optional<ChangeAccount> changeAccount;

    LoopbackGameServer::Responder Responder();
    std::vector<std::vector<uint8_t>> Answer(const WireFrame& frame);

    // The JSON compressed as the server sends it (zlib).
    static std::vector<uint8_t> Compress(const std::string& text);
    // One chunk message: the 148-byte role head, the chunk's number, its
    // length and the total, then the 60,000-byte payload area (2120 puts the
    // part type before it all). Lengths are written as given, so a test can
    // make a chunk lie about them.
    static std::vector<uint8_t> ChunkFrame(int16_t code, int32_t index, uint32_t length, uint32_t total,
                                           const std::vector<uint8_t>& data, int32_t dataType = 0);
    // The content-mode switch (2674: work type, resource server off) and the
    // client parameter list (2720: the text in its 256-byte field; the client
    // takes it in the world, not on the login screen).
    static std::vector<uint8_t> ContentModeFrame(int16_t nWorkType);
    static std::vector<uint8_t> VerifyParameterFrame(const std::string& strPara);
    // The compressed text cut into `count` chunks.
    static std::vector<std::vector<uint8_t>> Chunks(int16_t code, const std::string& text, int32_t count,
                                                    int32_t dataType = 0);

private:
    std::mutex m_mutex;
};

}  // namespace tolvane::test
