#include "scripted/MapPlotMgr.h"

#include "ui/MessageTipsLogic.h"

namespace tolvane {

void MapPlotMgr::ShowOutPlot() {
    // Copied first: the tips may not change what is shown, and Clear drops
    // the list.
    const std::vector<std::string> texts = m_lstWinString;
    for (const std::string& text : texts) MessageTipsLogic::ShowTips(text);
    Clear();
}

}  // namespace tolvane
