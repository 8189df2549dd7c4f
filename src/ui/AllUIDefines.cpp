#include "ui/AllUIDefines.h"

#include <array>

#include "battle/BoomBirthTipsLogic.h"
#include "battle/DoneBattleLogic.h"
#include "battle/HeroBattleLogic.h"
#include "battle/MainBattleLogic.h"
#include "creatures/BiologyHUDLogic.h"
#include "platform/ProcessState.h"
#include "ui/ComAtlasLogic.h"
#include "ui/CommonMoneyLogic.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainLogic.h"
#include "ui/HelpLogic.h"
#include "ui/InputMessageBoxLogic.h"
#include "ui/LoadingMapLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/WaitingLogic.h"

namespace tolvane {

namespace {

std::array<AllUIDefines::LogicMaker, static_cast<size_t>(eAllUIs::eUI_Max)>& Makers() {
    static std::array<AllUIDefines::LogicMaker, static_cast<size_t>(eAllUIs::eUI_Max)> makers;
    return makers;
}

const bool kReset = platform::RegisterProcessReset(&AllUIDefines::ResetLogicMakers);

bool InRange(eAllUIs id) {
    return static_cast<int32_t>(id) > 0 && static_cast<int32_t>(id) < static_cast<int32_t>(eAllUIs::eUI_Max);
}

}  // namespace

std::shared_ptr<Logic> AllUIDefines::CreateLogic(eAllUIs id) {
    if (InRange(id))
        if (const LogicMaker& maker = Makers()[static_cast<size_t>(id)]) return maker();
    // The window classes join here as they come; until then a window is the
    // plain base bound to its root.
    switch (id) {
        case eAllUIs::eUI_Help: return std::make_shared<HelpLogic>();
        case eAllUIs::eUI_Waiting: return std::make_shared<WaitingLogic>();
        case eAllUIs::eUI_MessageTips: return std::make_shared<MessageTipsLogic>();
        case eAllUIs::eUI_LoadingMap: return std::make_shared<LoadingMapLogic>();
        case eAllUIs::eUI_MessageBox: return std::make_shared<MessageBoxLogic>();
        case eAllUIs::eUI_InputMessageBox: return std::make_shared<InputMessageBoxLogic>();
        case eAllUIs::eUI_GameMainHome: return std::make_shared<GameMainHomeLogic>();
        case eAllUIs::eUI_BiologyHUD: return BiologyHUDLogic::CreateLogicModule();
        case eAllUIs::eUI_GameMain: return std::make_shared<GameMainLogic>();
        case eAllUIs::eUI_CommonMoney: return std::make_shared<CommonMoneyLogic>();
        case eAllUIs::eUI_ComAtlas: return std::make_shared<ComAtlasLogic>();
        case eAllUIs::eUI_MainBattle: return std::make_shared<MainBattleLogic>();
        case eAllUIs::eUI_HeroBattle: return std::make_shared<HeroBattleLogic>();
        case eAllUIs::eUI_DoneBattle: return DoneBattleLogic::Shared();
        case eAllUIs::eUI_BoomBirthTips: return std::make_shared<BoomBirthTipsLogic>();
        default: return std::make_shared<Logic>(id);
    }
}

void AllUIDefines::SetLogicMaker(eAllUIs id, LogicMaker maker) {
    if (InRange(id)) Makers()[static_cast<size_t>(id)] = std::move(maker);
}

void AllUIDefines::ResetLogicMakers() {
    for (LogicMaker& maker : Makers()) maker = nullptr;
}

AllUIDefines::AllUIDefines() {
    for (const UIWindowName& window : kAllUIWindows) m_dic.Add(window.id, std::string(window.name));
    RegisterAllLogics();
    CloseAllUI();
}

void AllUIDefines::RegisterAllLogics() {
    for (const UIWindowName& window : kAllUIWindows) {
        if (m_dicLogics.ContainsKey(window.id)) continue;
        std::shared_ptr<Logic> logic = CreateLogic(window.id);
        if (!logic) continue;
        logic->InitLogic(std::string(window.name));
        m_dicLogics.Add(window.id, std::move(logic));
    }
}

std::shared_ptr<Logic> AllUIDefines::GetLogic(eAllUIs id) const {
    const auto* logic = m_dicLogics.Find(id);
    return logic ? *logic : nullptr;
}

std::string AllUIDefines::GetName(eAllUIs id) const {
    const auto* name = m_dic.Find(id);
    return name ? *name : std::string();
}

eAllUIs AllUIDefines::GetType(const std::string& name) const {
    if (name.empty()) return eAllUIs::eUI_None;
    for (const auto& entry : m_dic)
        if (entry.Value == name) return entry.Key;
    return eAllUIs::eUI_None;
}

bool AllUIDefines::ChangeTo(eAllUIs src, eAllUIs target) {
    const auto from = GetLogic(src);
    const auto to = GetLogic(target);
    if (!from || !to) return false;
    from->SetVisible(false);
    to->SetVisible(true);
    return true;
}

// Nothing adds to or removes from the table after it is made, so the walks
// below run in place even when a controller reaches back into the table.
void AllUIDefines::CloseAllUI() {
    for (const auto& entry : m_dicLogics) entry.Value->SetVisible(false);
}

void AllUIDefines::Update(float fTime, float fDTime) {
    for (const auto& entry : m_dicLogics) entry.Value->UpdateUI(fTime, fDTime);
}

void AllUIDefines::ClearUIData() {
    for (const auto& entry : m_dicLogics) entry.Value->ClearUIData();
}

}  // namespace tolvane
