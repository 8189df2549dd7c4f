// Received frames in the world: the game's own network start-up (the
// catalogue, the state filter reading the game driver's state, every feature
// module's routes), a main role, and the game in the main city, where the
// filter lets every code through. Each input is a message code (int16,
// little-endian) and the body; a code the client does not receive stands for
// the received code at its place modulo their number, so that every input
// reaches a class's decode and its handler. The process starts afresh
// for each input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "character/CharInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/NetworkMsg.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "player/CMainRole.h"
#include "tables/AllTableDefines.h"

namespace {

using namespace tolvane;

void PutLE(uint8_t* at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void StartWorld() {
    GameMain::m_GameMainPlayer.reset();
    platform::ResetProcessState();
    DebugCustom::EnableLog = false;
    AllTableDefines::RegisteAllTables();
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    GameData::GetInstance().InitNetWork();
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>(7);
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
}

// The codes the client receives (those whose class has a receive handler),
// in catalogue order.
const std::vector<int16_t>& ReceivedCodes() {
    static const std::vector<int16_t> codes = [] {
        std::vector<int16_t> found;
        for (const auto& entry : NetworkMsg::Entries())
            if (entry.Value.process) found.push_back(static_cast<int16_t>(entry.Key));
        return found;
    }();
    return codes;
}

int16_t CatalogueCode(int16_t code) {
    const auto& codes = ReceivedCodes();
    if (codes.empty() || std::find(codes.begin(), codes.end(), code) != codes.end()) return code;
    return codes[static_cast<uint16_t>(code) % codes.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    StartWorld();
    const auto code = CatalogueCode(static_cast<int16_t>(data[0] | data[1] << 8));
    // The header as the server writes it: length, flag, id, code, resend
    // index, server id; then the body.
    constexpr size_t kHead = 17;
    uint8_t* buffer = NetworkBuffer::RecvBuffer();
    const auto capacity = static_cast<size_t>(NetworkBuffer::BufferLength);
    const size_t body = std::min(size - 2, capacity - kHead);
    std::memset(buffer, 0, capacity);
    PutLE(buffer, kHead + body, 4);
    PutLE(buffer + 5, 0xFFFFFFFFu, 4);
    PutLE(buffer + 9, static_cast<uint16_t>(code), 2);
    PutLE(buffer + 13, 0xFFFFFFFFu, 4);
    std::memcpy(buffer + kHead, data + 2, body);
    NetworkUtility::ProcessMsg(buffer);
    GameMain::m_GameMainPlayer.reset();
    platform::ResetProcessState();
    return 0;
}
