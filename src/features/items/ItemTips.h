#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/CompositeFormat.h"

namespace tolvane::platform {
class GameObject;
}

namespace tolvane {

// The string-table texts the item windows and hubs show. A table text used
// as a format goes through the composite formatter only: the table is data.
namespace ItemTips {

// The text of a string id; empty without the table or the row.
std::string Text(int32_t nStringID);
// The text of a string id used as a composite format.
std::string Format(int32_t nStringID, std::initializer_list<FormatArg> args);
// The colour markup of a cost: the met colour when the player holds enough.
std::string CostColour(bool bMet);
// A floating tip, shown only when the text is not empty.
void Show(const std::string& strText);
void Show(int32_t nStringID);

}  // namespace ItemTips

}  // namespace tolvane
