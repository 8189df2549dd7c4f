/*
 * Fills one list cell for an interaction target and hides the cell when no name is found. Attach
 * adds the component and looks up its widgets; one of the two InitData overloads then records the
 * target's id and kind and resolves its name from the string table, a creature or the NPC table.
 * Both overloads end in Show, which puts the name and the flags on screen.
 */
#include "ui/CollectInfoCtrl.h"

#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "tables/CNpcTable.h"
#include "tables/CStringTable.h"

namespace tolvane {

namespace {

std::string Text(int32_t eText) {
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(eText) : std::string();
}

}  // namespace

CollectInfoCtrl& CollectInfoCtrl::Attach(platform::GameObject& obj) {
    CollectInfoCtrl& ctrl = obj.AddComponent<CollectInfoCtrl>();
    ctrl.m_Sprite_BtnBg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_BtnBg");
    ctrl.m_Label_Name = platform::FindDirectChildComponent<platform::UILabel>(obj, "Label_Name");
    ctrl.m_Sprite_QuestBg = platform::FindDirectChildComponent<platform::UISprite>(obj, "Sprite_QuestBg");
    return ctrl;
}

void CollectInfoCtrl::InitData(uint64_t uId, bool bFish, bool bGrow, bool bHunt, bool bBuild, bool bBuildNpc) {
    m_uId = uId;
    m_bFish = bFish;
    m_bGrow = bGrow;
    m_bHunt = bHunt;
    m_bBuild = bBuild;
    m_bBuildNpc = bBuildNpc;
    m_bAreaSearch = false;
    std::string strName;
    if (bFish || bGrow || bHunt) {
        // When several spot flags are set, fishing wins over growing and growing over hunting.
        const int32_t eText = bFish ? eEnumType_FishTitle : bGrow ? eEnumType_GrowTitle : eEnumType_HuntTitle;
        // Id 0 leaves the name empty, so Show hides the cell.
        if (uId != 0) strName = Text(eText);
    } else if (!bBuildNpc) {
        // bBuild chooses no branch: a building that is not a building NPC is looked up here by id
        // like a creature.
        const auto creature = GameMain::FindBiology(uId);
        m_bNpc = creature && creature->IsNpc();
        m_bCollect = creature && creature->IsCollection();
        if (creature) strName = creature->GetName();
    } else if (uId != 0) {
        const CNpcTable* npcs = CNpcTable::Instance();
        // Building NPC ids are table ids; one beyond the int range names no row.
        const CNpcPair* row = npcs && uId <= INT32_MAX ? npcs->GetNpcPair(static_cast<int32_t>(uId)) : nullptr;
        if (row) strName = row->m_strName;
    }
    // The quest manager's quest-NPC test answers no for every target.
    m_bIsQuest = false;
    Show(strName);
}

void CollectInfoCtrl::InitData(const std::string& strName, int32_t nBuildID, bool bAreaSearch) {
    m_bFish = m_bGrow = m_bHunt = m_bBuild = m_bBuildNpc = m_bNpc = m_bCollect = m_bIsQuest = false;
    // A searched area whatever the caller's search kind.
    (void)bAreaSearch;
    m_bAreaSearch = true;
    // A negative id is sign-extended, so -1 is stored as 18446744073709551615.
    m_uId = static_cast<uint64_t>(static_cast<int64_t>(nBuildID));
    Show(strName);
}

void CollectInfoCtrl::Show(const std::string& strName) {
    if (m_Label_Name) m_Label_Name->text = strName;
    if (m_Sprite_QuestBg) m_Sprite_QuestBg->gameObject().SetActive(m_bIsQuest);
    // Runs last, after the label and the quest background are already set.
    if (strName.empty()) gameObject().SetActive(false);
}

}  // namespace tolvane
