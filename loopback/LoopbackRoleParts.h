#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/JSON.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane {
enum class EMatType_Enum : int32_t;
enum eQuestType : int32_t;
}  // namespace tolvane

// What the loopback server's script files share: the answer frame of a
// message, the request of a frame and the pieces of a role's snapshot.
namespace tolvane::test::loopback {

template <class T>
std::vector<uint8_t> Frame(const T& msg) {
    return MakeTextFrame(static_cast<int16_t>(T::kCode), JSON::stringify(msg));
}

// The request in the frame; none, and `what` says so, when it cannot be read.
template <class Req>
std::optional<Req> ReadRequest(const WireFrame& frame, std::string& what) {
    Req req;
    if (req.DecodeJson(frame.BodyText())) return req;
    what += " (unreadable)";
    return std::nullopt;
}

// The parts of a role's snapshot the scripts vary.
struct RoleSnapshotParts {
    // The character values by the server's attribute list: money 1, silver
    // 2, training 3, the current map 4.
    std::array<int64_t, 25> lstAttr{};
    std::vector<std::string> lstHero;   // hero unit records
    std::vector<std::string> lstStack;  // main-bag stacks
    std::vector<int32_t> lstMap;        // the maps the role has opened
};

// The role stands at its map's born point.
std::string RoleSnapshot(const RoleSnapshotParts& role);
std::string BagStackRecord(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID);
// A currency's new total after a change by nValue (the server shows the
// change as a tip).
std::vector<uint8_t> MoneyFrame(EMatType_Enum eType, int32_t nValue, int64_t lTotal);
// A counter of the character set by the server.
std::vector<uint8_t> CounterFrame(eQuestType eKind, int32_t nID, int64_t lValue);
// The role's main hero unit: its skill in the first outer slot, its weapon
// in the weapon slot, in the line-up.
std::string MainHeroRecord();

}  // namespace tolvane::test::loopback
