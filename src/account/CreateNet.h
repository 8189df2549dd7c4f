#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_Ack_Create;

// The role-creation request hub: the creation request (88) and its answer
// (1183). It neither tests nor takes the common request lock: two quick
// presses send two requests and the server's answers decide. Once an answer
// has created the role, later answers (a repeated one) change nothing until
// the next request.
class CreateNet : public StaticInstance<CreateNet> {
public:
    // The router hands 1183 to ProcessMsg.
    static void InstallMsgHandlers();

    void ReqCreate(const std::string& strName, int32_t nSex, int32_t nGeniusID, int32_t nRoleID);
    // True for every message it is given.
    bool ProcessMsg(MsgBase* msg);
    void OnMsgAckCreate(const Msg_S_C_Ack_Create& msg);

    // The result of the last answer to a request (none before one came).
    std::optional<int32_t> m_nLastCreateRet;

private:
    bool m_bCreated = false;
};

extern template class StaticInstance<CreateNet>;

}  // namespace tolvane
