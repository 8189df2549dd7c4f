/*
 * Walks the player through forgetting one skill: ShowDelSkill stores the id and opens the window,
 * RefreshInfo draws the cost against the bag, the button asks, and DeleteSkill hands the request
 * to DeleteSkillNet. m_nSelDeleteSkillID carries the choice through these steps, so it must be set
 * before the window is shown. Sending the request leaves the window open. It closes when
 * DeleteSkillNet reports success through StartDeleteSkill_Server or when the player closes it, and
 * both paths put the id back to 0.
 */
#include "features/skills/DeleteSkillLogic.h"

#include "character/CCustomSkillInfo.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/skills/DeleteSkillNet.h"
#include "frame/GameMain.h"
#include "messages/eSelSkillType.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Gives an empty string while the string table is absent, so callers can format or show the result
// without a null check.
std::string Text(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(nID) : std::string();
}

// The skill's name: a custom skill's own, a table skill's display name or,
// with bPlain, the row's plain name; empty when gone.
std::string SkillName(int64_t lSkillID, bool bPlain) {
    // The custom check has to come first: a custom skill is looked up by its full 64-bit id, while
    // the table lookup below narrows the id to 32 bits.
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(lSkillID)) {
        const CCustomSkill* custom = customs.GetCustomSkill(lSkillID);
        return custom ? custom->strSkillName : std::string();
    }
    const CSkillTable* table = CSkillTable::Instance();
    const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
    if (!row) return {};
    return bPlain ? row->m_strName : row->GetSkillName();
}

// The equip slot of the hero windows' current skill kind.
int32_t SelType() {
    switch (HeroData::GetInstance().m_eCurSelSkillType) {
        case eSkill_TypeScope::eType_XinFa: return eSel_XinFa;
        case eSkill_TypeScope::eType_ShenFa: return eSel_ShenFa;
        default: return eSel_WaiGong;
    }
}

}  // namespace

// Without a root object no view is built; m_DeleteSkillUI then stays null and RefreshInfo returns
// at once.
void DeleteSkillLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_DeleteSkillUI = std::make_unique<DeleteSkillUI>(*m_RootObj);
    // A widget the view lacks is skipped, so a layout may leave out a button or a cost slot.
    const auto wire = [this](const char* name, std::function<void()> action) {
        const auto obj = m_DeleteSkillUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Learn", [this] { Button_LearnOnButtonClick(); });
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    // Widget names count from 1 and slots from 0: obj_NeedItem2 opens the tip of slot 1, which is
    // m_nForgetItemID1.
    wire("obj_NeedItem1", [] { ShowCostItemTip(0); });
    wire("obj_NeedItem2", [] { ShowCostItemTip(1); });
    wire("obj_NeedItem3", [] { ShowCostItemTip(2); });
}

void DeleteSkillLogic::ShowCostItemTip(int32_t nSlot) {
    const CommonXML& xml = CommonXML::Instance();
    const int32_t kItems[] = {xml.m_nForgetItemID, xml.m_nForgetItemID1, xml.m_nForgetItemID2};
    const int32_t kCounts[] = {xml.m_nForgetItemCnt, xml.m_nForgetItemCnt1, xml.m_nForgetItemCnt2};
    // The arrays hold three entries, so this check must stay ahead of every use of nSlot as an
    // index.
    if (nSlot < 0 || nSlot > 2) return;
    ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
    if (!tips) return;
    // A record of the cost, not an owned item: no only id.
    auto item = std::make_shared<CCharItem>("", -1, nullptr);
    item->nOnlyInt(0);
    item->SetItemID(kItems[nSlot]);
    item->SetItemCount(kCounts[nSlot]);
    // The quality comes from the item's table row; without a row it is 0 and the tip still opens.
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(kItems[nSlot]) : nullptr;
    item->SetQuality(row ? row->GetFirstQuality() : 0);
    tips->ShowItemInfo(item, eType_ShowMax, nullptr, true, true, false);
}

// Redraws on every opening, because the bag may have changed since the window was last drawn.
void DeleteSkillLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) RefreshInfo();
}

// A skill the selected hero has not learnt changes nothing, not even the stored id. The id is set
// before SetVisible because showing the window draws the skill's name from it.
void DeleteSkillLogic::ShowDelSkill(int64_t lSkillID) {
    const auto hero = GameHeroMgr::GetInstance().FindHero(HeroData::GetInstance().SelOnlyID(), false);
    if (!hero || !hero->GetSkillByID(lSkillID)) return;
    m_nSelDeleteSkillID = lSkillID;
    SetVisible(true);
}

void DeleteSkillLogic::Refresh(bool bReset) {
    (void)bReset;
    RefreshInfo();
}

// Redraws the skill's name and the three cost slots from the present settings and bag. It reads
// m_nSelDeleteSkillID and changes no selection, so it can be called at any time.
void DeleteSkillLogic::RefreshInfo() {
    if (!m_DeleteSkillUI) return;
    const DeleteSkillUI& ui = *m_DeleteSkillUI;
    if (auto* desc = ui.Get<platform::UILabel>("Label_NeedDesc"))
        desc->text =
            FormatComposite(Text(eEnumType_DeleteSkillInfo), {FormatArg(SkillName(m_nSelDeleteSkillID, false))});
    const CommonXML& xml = CommonXML::Instance();
    const struct {
        int32_t nItemID;
        int32_t nCount;
    } kCosts[] = {{xml.m_nForgetItemID, xml.m_nForgetItemCnt},
                  {xml.m_nForgetItemID1, xml.m_nForgetItemCnt1},
                  {xml.m_nForgetItemID2, xml.m_nForgetItemCnt2}};
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const CItemTable* items = CItemTable::Instance();
    for (int32_t k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const auto slot = ui.Get("obj_NeedItem" + n);
        if (!slot) continue;
        const auto& cost = kCosts[k];
        // An item id of 0 or less means the slot has no cost. Its widget is hidden and the loop
        // goes on, so a gap in the middle does not stop a later slot from being drawn.
        slot->SetActive(cost.nItemID > 0);
        if (cost.nItemID <= 0) continue;
        if (const CItemPair* row = items ? items->GetItemPair(cost.nItemID) : nullptr)
            if (auto* icon = ui.Get<platform::UISprite>("Item_Icon" + n)) icon->spriteName = row->m_strIconFile;
        if (auto* count = ui.Get<platform::UILabel>("Label_NeedCount" + n)) {
            count->text = std::to_string(cost.nCount);
            // Without a bag the cost counts as not met. Owning exactly the cost is enough: with a
            // cost of 5, owning 5 gives the met colour and owning 4 the other one.
            const bool bEnough = bag && bag->GetItemCount(static_cast<uint16_t>(cost.nItemID)) >= cost.nCount;
            count->color = CColor_Configure::Instance().getColorex(bEnough ? CC_Meet_Color : CC_NotMeet_Color);
        }
    }
    // The grid is laid out after the loop, once it is settled which slots are active.
    if (auto* grid = ui.Get<platform::UIGrid>("Grid_NeedMat")) grid->Reposition();
}

// The question uses the skill's plain name, while the window's label uses the display name. The
// callback captures nothing and looks the window up again, so an answer that finds no window is
// dropped instead of reaching a stale pointer.
void DeleteSkillLogic::Button_LearnOnButtonClick() {
    MessageBoxLogic::Show(
        Text(eEnumType_WarmAlarm),
        FormatComposite(Text(eEnumType_ForgetSkillInfo), {FormatArg(SkillName(m_nSelDeleteSkillID, true))}),
        [](bool bYes) {
            if (DeleteSkillLogic* window = Window<DeleteSkillLogic>()) window->DeleteSkill(bYes);
        },
        eTypeYesNo, false, false, true, true);
}

// Acts on the id stored at the time of the answer. TryDelSkill gets the equip slot of the current
// skill kind and can refuse, in which case no request goes out. The skill itself stays with the
// hero here, since its removal waits for the server's answer.
void DeleteSkillLogic::DeleteSkill(bool bPressYes) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!bPressYes || !hero) return;
    if (!hero->TryDelSkill(m_nSelDeleteSkillID, SelType(), true)) return;
    DeleteSkillNet::Instance().ReqDeleteHeroSkill(hero->OnlyID(), m_nSelDeleteSkillID);
}

// Called by DeleteSkillNet after a successful answer. The skill to remove is the one named in the
// answer, not the one stored here, and the window closes whichever skill it was showing. pHero is
// used during the call and not kept.
void DeleteSkillLogic::StartDeleteSkill_Server(CHero* pHero, int64_t lSkillID) {
    if (!pHero || lSkillID <= 0) return;
    pHero->DelSkill(lSkillID);
    m_nSelDeleteSkillID = 0;
    SetVisible(false);
    // Asks for a redraw, so that other windows showing this hero's skills drop the removed one.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Gives up the choice without sending anything.
void DeleteSkillLogic::Button_CloseOnButtonClick() {
    m_nSelDeleteSkillID = 0;
    SetVisible(false);
}

}  // namespace tolvane
