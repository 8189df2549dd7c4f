#pragma once

#include <initializer_list>
#include <string>

#include "core/CompositeFormat.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {

// The floating tips of the hero unit's rules: a string-table text, filled
// with its arguments; a text the table lacks shows nothing.
inline void ShowHeroTip(eString_EnumType eText, std::initializer_list<FormatArg> args = {}) {
    const CStringTable* table = CStringTable::Instance();
    if (!table) return;
    const std::string& format = table->GetString(eText);
    if (format.empty()) return;
    MessageTipsLogic::ShowTips(args.size() == 0 ? format : FormatComposite(format, args));
}

}  // namespace tolvane
