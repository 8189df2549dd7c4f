#pragma once

#include <memory>
#include <string>

#include "messages/WireMessage.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "tables/eString_EnumType.h"

// What the common request hub's files share: making and queueing a request,
// the string-table texts of its tips and boxes.

namespace tolvane {

class CMainRole;
struct S_SceneItemPoint;
struct SceneItemPoint;

namespace common_net {

// A new request of that class (its own code); null, logged, when the
// catalogue does not have it.
template <class T>
std::shared_ptr<T> Create() {
    return NetworkUtility::CreateMsg<T>(T::kCode);
}

template <class T>
void Send(const std::shared_ptr<T>& msg) {
    if (msg) MsgMgr::InsertMsg(msg, 0, true);
}

// The string table's text; empty without the table or the row.
const std::string& Text(int32_t nID);
// A floating tip; an empty text shows nothing.
void ShowTip(const std::string& strText);
void ShowTip(int32_t nID);
// A confirm-only box titled with the warning title that its buttons do not
// close.
void ShowFatalBox(const std::string& strText);
// Asks every shown window to refresh.
void NeedUpdateUI();
// The wire record of a map point.
S_SceneItemPoint MakeRecord(const SceneItemPoint& point);
// A point the server placed, added to the current map's points unless its
// tile has one; the spawner makes its creature when the role comes near.
void AddServerPoint(const S_SceneItemPoint& record);

}  // namespace common_net

}  // namespace tolvane
