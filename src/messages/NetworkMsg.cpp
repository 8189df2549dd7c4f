/*
 * Keeps the table from message code to class and makes new message objects from it. Add fills the
 * table; GetMsgByType checks the code's range and ends in Make, which finds the entry and calls
 * its create function.
 */
#include "messages/NetworkMsg.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// Built on first use, so it is ready even when another static initialiser reaches it early.
DictionaryView<int32_t, NetworkMsg::Entry>& Table() {
    static DictionaryView<int32_t, NetworkMsg::Entry> table;
    return table;
}

std::unique_ptr<MsgBase> Make(int32_t code) {
    const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
    // An entry added without a create function counts as missing: it is logged and gives null.
    if (!entry || !entry->create) {
        DebugCustom::LogError("not find msg,type=" + IntToString(code));
        return nullptr;
    }
    return entry->create();
}

}  // namespace

void NetworkMsg::Add(int32_t code, const char* className, Factory create, Handler process, Direction direction) {
    // The entry keeps the name's pointer, not a copy, so the text must outlive the table, as a
    // string literal does.
    Table().Add(code, Entry{code, className ? className : "", create, process, direction});
}

std::unique_ptr<MsgBase> NetworkMsg::GetMsgByType(int32_t code) {
    if (code >= 2 && code <= 403) return GetClientMsg(code);
    if (code >= 1002 && code <= 2720) return GetServerMsg(code);
    // A code between the ranges, such as 500, gives null without a log line.
    return nullptr;
}

std::unique_ptr<MsgBase> NetworkMsg::GetClientMsg(int32_t code) { return Make(code); }

std::unique_ptr<MsgBase> NetworkMsg::GetServerMsg(int32_t code) { return Make(code); }

std::unique_ptr<MsgBase> NetworkMsg::GetPMMsg(int32_t) { return nullptr; }

const NetworkMsg::Entry* NetworkMsg::Find(int32_t code) { return Table().Find(code); }

const DictionaryView<int32_t, NetworkMsg::Entry>& NetworkMsg::Entries() { return Table(); }

void NetworkMsg::Clear() { Table().Clear(); }

namespace {
const bool kResetNetworkMsg = platform::RegisterProcessReset(&NetworkMsg::Clear);
}  // namespace

}  // namespace tolvane
