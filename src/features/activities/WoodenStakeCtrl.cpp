#include "features/activities/WoodenStakeCtrl.h"

#include <string>

#include "character/CWSInfo.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "ui/UICommon.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane {

namespace {

platform::GameObject* DirectChild(platform::GameObject& obj, const char* name) {
    platform::Transform* child = obj.transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

void SetActive(platform::GameObject* obj, bool bShow) {
    if (obj) obj->SetActive(bShow);
}

}  // namespace

WoodenStakeCtrl& WoodenStakeCtrl::Attach(platform::GameObject& obj) {
    WoodenStakeCtrl& ctrl = obj.AddComponent<WoodenStakeCtrl>();
    ctrl.Bind();
    return ctrl;
}

void WoodenStakeCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Button_WaitTeach = DirectChild(obj, "Button_WaitTeach");
    m_Label_WSLv = DirectChild(obj, "Label_WSLv");
    m_obj_model_hero = DirectChild(obj, "obj_model_hero");
    m_obj_model_wstake = DirectChild(obj, "obj_model_wstake");
    m_Sprite_BtnBg = DirectChild(obj, "Sprite_BtnBg");
    m_Sprite_WaitTeach = DirectChild(obj, "Sprite_WaitTeach");
    m_Label_Time = DirectChild(obj, "Label_Time");
    m_Button_Add = DirectChild(obj, "Button_Add");
}

void WoodenStakeCtrl::SetLevelText(int32_t nLevel, bool bTall) {
    if (!m_Label_WSLv) return;
    if (auto* label = m_Label_WSLv->GetComponent<platform::UILabel>())
        label->text = FormatComposite(common_net::Text(eEnumType_SpeWeaponNameInfo), {nLevel, std::string()});
    if (!m_bBig) m_Label_WSLv->transform().position.y = bTall ? 200.0f : 80.0f;
}

void WoodenStakeCtrl::ShowAdd(bool bShow) {
    if (!m_Button_Add) return;
    m_Button_Add->SetActive(bShow);
    if (!bShow) return;
    const CMainRole* role = GameMain::MainRole();
    const bool bUnlock = role && role->GetMainHero() &&
                         role->GetMainHero()->GetLevel() >= CommonXML::Instance().GetFightHeroLevel(m_nWSIndex + 1);
    UICommon::ShowAlert(m_Button_Add, bUnlock);
}

void WoodenStakeCtrl::InitWoodenStakeModel(int32_t nNumber, bool bBig) {
    m_bBig = bBig;
    m_nWSIndex = nNumber - 1;
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(m_nWSIndex);
    const bool bHero = slot && slot->n64HeroOnlyID > 0;
    SetLevelText(slot ? slot->nLevel : 1, bHero);
    if (bBig) SetActive(m_Button_Add, false);
    else ShowAdd(!bHero);
}

void WoodenStakeCtrl::UpdateData(int32_t nIndex, int32_t nLevel, int64_t lHeroOnlyID, bool bEnable, bool bBig) {
    m_bBig = bBig;
    m_nWSIndex = nIndex;
    SetActive(m_Label_WSLv, bEnable);
    if (!bBig && m_Label_WSLv) m_Label_WSLv->transform().position.y = bEnable ? 200.0f : 80.0f;
    if (!bEnable) {
        m_lHeroOnlyID = 0;
        SetActive(m_Button_WaitTeach, false);
        ShowAdd(true);
        SetActive(m_Sprite_WaitTeach, false);
        if (m_Label_Time)
            if (auto* label = m_Label_Time->GetComponent<platform::UILabel>()) label->text.clear();
        if (!bBig) UpdateWSPos(nIndex);
        return;
    }
    m_lHeroOnlyID = lHeroOnlyID;
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(nIndex);
    const bool bEmptySmall = !bBig && lHeroOnlyID <= 0;
    const int64_t now = CServerTime::Instance().GetNowTime();
    SetActive(m_Button_WaitTeach, slot && lHeroOnlyID > 0 && slot->bWaitTeach && !bBig);
    SetActive(m_Sprite_WaitTeach, slot && lHeroOnlyID > 0 && slot->nTeachTime > 0 && slot->nTeachTime > now);
    UpdateTeachTime();
    if (bEmptySmall) ShowAdd(true);
    else SetActive(m_Button_Add, false);
    SetLevelText(nLevel, !bEmptySmall);
    if (!bBig) UpdateWSPos(nIndex);
}

void WoodenStakeCtrl::UpdateWSPos(int32_t nIndex) {
    const auto marker = GameMain::GetInstance().GetHeroPosTitle(nIndex + 1);
    if (!marker) return;
    platform::Vector3 vPos = marker->transform().position;
    if (const auto* eff = marker->GetComponent<WoodEffCtrl>())
        if (const auto stand = eff->m_StandObj.lock()) vPos.x = stand->transform().position.x;
    if (GameData::GetInstance().GetGameMainUICamera())
        if (CMainRole* role = GameMain::MainRole()) vPos = role->WorldToUI(vPos);
    // Each stake's widget sits a little off its marker, clear of the model.
    static constexpr float kOffset[5][2] = {
        {30.0f, 10.0f}, {-30.0f, 10.0f}, {0.0f, 38.0f}, {50.0f, 38.0f}, {-50.0f, 38.0f}};
    if (nIndex >= 0 && nIndex < 5) {
        vPos.x += kOffset[nIndex][0];
        vPos.y += kOffset[nIndex][1];
    }
    gameObject().transform().position = vPos;
}

void WoodenStakeCtrl::UpdateTeachTime() {
    if (!m_Label_Time) return;
    auto* label = m_Label_Time->GetComponent<platform::UILabel>();
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(m_nWSIndex);
    const int64_t now = CServerTime::Instance().GetNowTime();
    if (m_lHeroOnlyID > 0 && slot && slot->nTeachTime > now) {
        if (label) label->text = FormatComposite("{0}秒", {slot->nTeachTime - now});
        return;
    }
    if (label) label->text.clear();
    SetActive(m_Sprite_WaitTeach, false);
}

}  // namespace tolvane
