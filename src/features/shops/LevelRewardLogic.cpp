#include "features/shops/LevelRewardLogic.h"

#include <string>

#include "core/NumberText.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/ShowItemCtrl.h"
#include "features/shops/VPRcLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/CDiamondTable.h"
#include "world/Window.h"

namespace tolvane {

LevelRewardLogic::~LevelRewardLogic() = default;

void LevelRewardLogic::ShowLevelReward(bool bShowUI) {
    LevelRewardLogic* window = Window<LevelRewardLogic>();
    if (window && window->IsShow() != bShowUI) window->SetVisible(bShowUI);
}

void LevelRewardLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_LevelRewardUI = std::make_unique<LevelRewardUI>(*m_RootObj);
    LevelRewardUI& ui = *m_LevelRewardUI;
    if (platform::GameObject* buy = ui.Get("Button_Buy"))
        RegisterButton(
            *buy, [this](platform::GameObject&) { TryByLevelGift(); }, *this);
    if (platform::GameObject* close = ui.Get("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { SetVisible(false); }, *this);
    if (platform::GameObject* templ = ui.Get("ShowItem")) {
        RegisterButton(
            *templ, [](platform::GameObject&) {}, *this);
        templ->SetActive(false);
    }
}

void LevelRewardLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh();
}

void LevelRewardLogic::ClearUIData() { LevelRewardData::GetInstance().ClearGiftData(true); }

void LevelRewardLogic::Refresh() {
    const LevelRewardData& data = LevelRewardData::GetInstance();
    const CLevelGiftInfo* gift = data.GetLevelGiftInfo();
    if (!data.IsOnOffer() || data.IsDoneLevelGift()) {
        if (IsShow()) SetVisible(false);
        return;
    }
    if (!m_LevelRewardUI) return;
    LevelRewardUI& ui = *m_LevelRewardUI;
    ShopTexts::SetLabel(ui.Get("Label_Name"), gift->m_strName);
    RefreshRewardItem();
    RefreshTime();
    const CDiamondTable* table = CDiamondTable::Instance();
    if (const CDiamondPair* pack = table ? table->GetDiamondPair(gift->m_nDiamondID) : nullptr)
        ShopTexts::SetLabel(ui.Get("Label_Silver"), pack->m_strRMB);
    ShopTexts::SetLabel(ui.Get("Label_Desc"), gift->m_strDesc);
}

void LevelRewardLogic::RefreshTime() {
    platform::GameObject* label = m_LevelRewardUI ? m_LevelRewardUI->Get("Label_Time") : nullptr;
    if (!IsShow() || !label) return;
    const std::string strTime = LevelRewardData::GetInstance().GetLevelRewardTime();
    label->SetActive(!strTime.empty());
    if (!strTime.empty()) ShopTexts::SetLabel(label, strTime);
}

void LevelRewardLogic::RefreshRewardItem() {
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    platform::GameObject* grid = m_LevelRewardUI->Get("Grid_Show");
    platform::GameObject* templ = m_LevelRewardUI->Get("ShowItem");
    if (!gift || !grid || !templ) return;
    templ->SetActive(false);
    const auto makeCell = [&](void (LevelRewardLogic::*onClick)(platform::GameObject&)) {
        std::shared_ptr<platform::GameObject> obj = platform::GameObject::Instantiate(*templ);
        obj->transform().SetParent(&grid->transform());
        obj->AddComponent<ShowItemCtrl>();
        RegisterButton(
            *obj, [this, onClick](platform::GameObject& clicked) { (this->*onClick)(clicked); }, *this);
        return obj;
    };
    std::shared_ptr<platform::GameObject> hero = m_pShowHeroObj.lock();
    if (!hero) {
        hero = makeCell(&LevelRewardLogic::Button_ShowHeroOnButtonClick);
        m_pShowHeroObj = hero;
    }
    hero->name = IntToString(gift->m_nHeroID);
    hero->SetActive(gift->m_nHeroID > 0);
    if (gift->m_nHeroID > 0)
        if (auto* cell = hero->GetComponent<ShowItemCtrl>()) cell->UpdateHeroData(gift->m_nHeroID);
    size_t nUsed = 0;
    if (const auto* rewards = gift->GetRewardItems())
        for (const auto& entry : *rewards) {
            std::shared_ptr<platform::GameObject> obj =
                nUsed < m_lstShowItemObj.size() ? m_lstShowItemObj[nUsed].lock() : nullptr;
            if (!obj) {
                obj = makeCell(&LevelRewardLogic::Button_ShowItemOnButtonClick);
                if (nUsed < m_lstShowItemObj.size()) m_lstShowItemObj[nUsed] = obj;
                else m_lstShowItemObj.push_back(obj);
            }
            obj->SetActive(true);
            obj->name = IntToString(entry.Key);
            if (auto* cell = obj->GetComponent<ShowItemCtrl>()) cell->UpdateData(entry.Key, entry.Value);
            ++nUsed;
        }
    for (size_t i = nUsed; i < m_lstShowItemObj.size(); ++i)
        if (const auto obj = m_lstShowItemObj[i].lock()) {
            if (auto* cell = obj->GetComponent<ShowItemCtrl>()) cell->ClearShowItem();
            else obj->SetActive(false);
        }
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void LevelRewardLogic::Button_ShowItemOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<ShowItemCtrl>();
    if (!cell || cell->m_nItemID <= 0) return;
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(static_cast<uint16_t>(cell->m_nItemID), cell->m_nItemCnt, eType_SpoilPack, nullptr, true,
                           true, true, false, false, 1);
}

void LevelRewardLogic::Button_ShowHeroOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<ShowItemCtrl>();
    if (cell && cell->m_nItemID >= 1) ShowRewardHero(cell->m_nItemID);
}

void LevelRewardLogic::TryByLevelGift() {
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    if (gift && gift->m_nDiamondID > 0) {
        const auto* rewards = gift->GetRewardItems();
        CMainRole* role = GameMain::MainRole();
        if (!rewards || rewards->Count() == 0 || (role && role->HaveNullBagCount(rewards))) {
            if (VPRcLogic* recharge = Window<VPRcLogic>()) recharge->ByVPItemByID(gift->m_nDiamondID);
            return;
        }
    }
    if (IsShow()) SetVisible(false);
}

}  // namespace tolvane
