/*
 * Fills one list button with a title and the id of the entry it stands for. Bind must run first,
 * as it finds the labels and sprites that the update methods write to. Each update method looks
 * its entry up in the quest or operation table and leaves the id in OpeID for whoever handles the
 * click.
 */
#include "features/exploration/AskInfoCtrl.h"

#include <string>

#include "character/LogicCommonNetSend.h"
#include "features/exploration/ExplorationWidgets.h"
#include "platform/WidgetLookup.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CQuestTable.h"

namespace tolvane {

using exploration::SetText;
using exploration::Show;

namespace {

const CNpcOperatePair* OperateRow(int32_t nID) {
    const CNpcOperateTable* table = CNpcOperateTable::Instance();
    return table ? table->GetNpcOperatePair(nID) : nullptr;
}

}  // namespace

void AskInfoCtrl::Bind() {
    platform::GameObject& cell = gameObject();
    m_Sprite_BtnBg = platform::FindDirectChildShared(cell, "Sprite_BtnBg");
    m_Label_Title = platform::FindDirectChildShared(cell, "Label_Title");
    m_Sprite_Quest = platform::FindDirectChildShared(cell, "Sprite_Quest");
}

// Keeps its own copy of the event, so pInfo need not outlive the call. Null leaves the button
// unchanged.
void AskInfoCtrl::UpdateData(const CNpcEventInfo* pInfo) {
    if (!pInfo) return;
    _pNpcEvent = *pInfo;
    OpeID = pInfo->m_nID;
    std::string strTitle;
    switch (pInfo->m_eType) {
        case eEventType_RandEventHero: strTitle = common_net::Text(eEnumType_GetHeroTitle); break;
        case eEventType_Operate:
            if (const CNpcOperatePair* row = OperateRow(pInfo->m_nID)) strTitle = row->m_strName;
            break;
        default: {
            const CQuestTable* quests = CQuestTable::Instance();
            if (const CQuestPair* row = quests ? quests->GetQuestPair(pInfo->m_nID) : nullptr)
                strTitle = row->m_strOptions;
            break;
        }
    }
    SetText(m_Label_Title, strTitle);
    // An operation keeps its button shown: hiding it would leave the
    // player no way to choose it.
    Show(m_Sprite_Quest, pInfo->m_eType == eEventType_Quest);
}

// Searches by quest id but stores the row's own id in OpeID. An unknown quest gives 0 and an empty
// title.
void AskInfoCtrl::UpdateData(int32_t nQuestID) {
    m_bIsNpcOpe = false;
    const CQuestTable* quests = CQuestTable::Instance();
    const CQuestPair* row = quests ? quests->GetQuestByQuestID(nQuestID) : nullptr;
    OpeID = row ? row->m_nID : 0;
    SetText(m_Label_Title, row ? row->m_strOptions : std::string());
}

// OpeID is set even without a row; the label then keeps its former title.
void AskInfoCtrl::UpdateTaskOpe(int32_t nOpeID) {
    m_bIsNpcOpe = true;
    OpeID = nOpeID;
    if (const CNpcOperatePair* row = OperateRow(nOpeID)) SetText(m_Label_Title, row->m_strName);
}

// Matches the extern template declaration in the header, so the template's code is generated once,
// here.
template class platform::CloneableComponent<AskInfoCtrl>;

}  // namespace tolvane
