#pragma once

#include <cstdint>
#include <memory>

#include "core/DictionaryView.h"
#include "net/MsgBase.h"

namespace tolvane {

// The message factory: one entry per message code, naming the class that a
// message of that code is made as. The catalogue's feature files add their
// classes at start-up (RegisterAllMessages); the transport reaches the factory
// through the callback it is given (GetMsgByType).
//
// An entry may also carry the receive handler for its class (the decoder that
// the handler registry runs for a received message of the code); the codes
// with a handler are the ones the receive side registers.
class NetworkMsg {
public:
    using Factory = std::unique_ptr<MsgBase> (*)();
    // Decodes the received message at the start of `buffer` as the entry's
    // class and processes it; the buffer holds one whole message.
    using Handler = bool (*)(uint8_t* buffer, int32_t code);

    // Which way the class travels, as its catalogue base says (a class made
    // outside the catalogue's bases is Unknown).
    enum class Direction : uint8_t { Unknown, ClientToServer, ServerToClient };

    struct Entry {
        int32_t code = 0;
        const char* className = "";
        Factory create = nullptr;
        Handler process = nullptr;
        Direction direction = Direction::Unknown;
    };

    // Adds the class for a code; a code that already has a class keeps it.
    static void Add(int32_t code, const char* className, Factory create, Handler process = nullptr,
                    Direction direction = Direction::Unknown);
    template <class T>
    static void Add(int32_t code, const char* className, Handler process = nullptr) {
        Direction direction = Direction::Unknown;
        if constexpr (requires { T::kFromServer; })
            direction = T::kFromServer ? Direction::ServerToClient : Direction::ClientToServer;
        Add(
            code, className, [] { return std::unique_ptr<MsgBase>(new T()); }, process, direction);
    }

    // Codes 2 to 403 are client messages, 1002 to 2720 server messages; any
    // other code makes nothing. A code of either range without a class logs
    // "not find msg,type=" and the code. The object is new and unstamped.
    static std::unique_ptr<MsgBase> GetMsgByType(int32_t code);
    static std::unique_ptr<MsgBase> GetClientMsg(int32_t code);
    static std::unique_ptr<MsgBase> GetServerMsg(int32_t code);
    // The payment side has no messages of its own.
    static std::unique_ptr<MsgBase> GetPMMsg(int32_t code);

    static const Entry* Find(int32_t code);
    // Every entry, in the order the classes were added.
    static const DictionaryView<int32_t, Entry>& Entries();
    // Forgets every class (tests and shutdown).
    static void Clear();
};

}  // namespace tolvane
