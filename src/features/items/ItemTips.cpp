/*
 * Fetches string-table texts by id and passes them on as plain text, composite formats or floating
 * tips. Without a table the text is empty, and Show drops empty texts, so such an id makes no tip.
 */
#include "features/items/ItemTips.h"

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "settings/CColor_Configure.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::ItemTips {

std::string CostColour(bool bMet) {
    return CColor_Configure::Instance().getColorString(bMet ? CC_CHATCHN_HYPER_QUALITY_2 : CC_NotMeet_Color);
}

std::string Text(int32_t nStringID) {
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nStringID) : std::string();
}

std::string Format(int32_t nStringID, std::initializer_list<FormatArg> args) {
    return FormatComposite(Text(nStringID), args);
}

void Show(const std::string& strText) {
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

void Show(int32_t nStringID) { Show(Text(nStringID)); }

}  // namespace tolvane::ItemTips
