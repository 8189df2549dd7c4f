#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "creatures/BiologyUI.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "ui/Logic.h"

namespace tolvane {

// A creature's head-up display: a copy of the head-up window's template
// (window 41, never shown itself) with the creature's name plate and state
// panel. Displays come from a pool: a creature takes one when it builds its
// name module and gives it back when it is destroyed; a later creature
// reuses it under its old copy name.
class BiologyHUDLogic : public Logic {
public:
    BiologyHUDLogic();

    // ---- life of a display ---------------------------------------------------------

    // A display from the pool, else a new copy of the template; none
    // without the head-up window or its root.
    static std::shared_ptr<BiologyHUDLogic> CreateBiologyHUD();
    // Resets the display and returns it to the pool; clears the reference.
    // Nothing for none.
    static void Remove(std::shared_ptr<BiologyHUDLogic>& hud);
    // The window table's factory.
    static std::shared_ptr<Logic> CreateLogicModule();
    // The base initialisation; the window's root, the template, gets what
    // its declared tree lacks (BiologyUI::CompleteTemplate).
    void InitLogic(const std::string& rootName) override;
    // Destroys every pooled display and empties the pool.
    void UnInitLogic() override;
    static int32_t PooledCount();
    static void Reset();

    // ---- name and title --------------------------------------------------------------

    void CreateCreatureName(const std::string& name, const std::string& color, platform::Vector3 pos);
    void ChangeCreatureName(const std::string& name);
    void ChangeCreatureName(const std::string& name, const std::string& color);
    void SetNameColor(const std::string& color);
    void SetNameColor(float r, float g, float b, float a);
    void SetNameScale(int32_t size);
    void CreateMasterName(const std::string& name, const std::string& color, platform::Vector3 pos);
    void CreateTitle(const std::string& title, bool bPic, bool bInBattle, bool bTexture);
    void UpdateTitlePos();
    void HideTitle(bool hide);
    void HideStatus(bool hide);
    bool IsShowStatus() const;
    void SetStatusPic(int32_t index, const std::string& spriteName, bool visible);
    void ShowStatusEff(bool show);
    void SetStatusEffPic(const std::string& spriteName);
    void ClearStateEffect();
    void SetBattleIcon(bool visible);
    // A setter despite its name: the name line shows or hides.
    void IsShowName(bool show);
    // Whether the name line shows.
    bool NameShown() const;

    // ---- visibility and layout ----------------------------------------------------------

    // The whole display shows or hides.
    void SetNameVisible(bool visible);
    bool IsNameVisible() const { return bVisible; }
    // The state panel, only while HP bars are switched on for the process.
    void ShowState(bool show);
    bool IsShowState() const;
    void SetMainPlayerStatePicBg(bool bMainPlayer, bool bMonster);
    // Hands out the state object under the state panel at that position.
    platform::Transform* GetStateObject(const std::string& name, platform::Vector3 pos);
    void UpdateStatePos(platform::Vector3 pos);
    // The HP bar (0..1); nothing before GetStateObject. Wakan is not shown.
    void UpdateHPInfo(float hp, float wakan);
    void InverseSilder(bool bChange, bool bLeftRight);
    void UpdateShowPos();
    // Far displays shrink: the creature passes its distance ratio.
    void SetScale(float factor);

    // ---- menus, tips and task marks ------------------------------------------------------

    void SetSlaveMenu(int32_t kind, uint32_t slaveID, uint32_t masterID);
    void SetPetMenu(int32_t kind, uint64_t petID);
    // Kept for callers; the display shows none of these.
    void CreateCreatureDyText() {}
    void SetTips(int32_t nType, platform::Vector3 vPos) {
        (void)nType;
        (void)vPos;
    }
    void HideTips(int32_t nType) { (void)nType; }
    void UpdateTips() {}
    void RegisterSlaveBtn() {}
    void HideSlaveMenu() {}
    void RemoveSlaveBtn() {}
    void RegisterPetHomeBtn() {}
    void HidePetMenu() {}
    void RemovePetHomeBtn() {}
    void RegisterPetHomeInteractionBtn() {}
    void RemovePetHomeInteractionBtn() {}
    void OnBtnClick() {}
    void OnRansomOkClick() {}
    void OnPressOkClick() {}
    void OnRc() {}
    void SetTaskFlagVisible(bool bVisible) { (void)bVisible; }
    void CreateNPCTaskShow() {}
    void UpdateNpcTaskShow() {}
    void RemoveNPCTaskShow() {}
    void SetCreatureChat(const std::string& strMsg) { (void)strMsg; }
    void SetChatPos(platform::Vector3 pos) { (void)pos; }
    // Clicks on the state object log the clicked object's name.
    void RegisterAllEventNotify();
    static void EventNotify_StateClick(platform::GameObject& obj);

    // The display's copy, for the creature's per-frame placement.
    using Logic::m_RootObj;

    BiologyUI m_BiologyUI;
    WidgetRef m_stateTrans;
    bool bVisible = true;
    uint32_t m_slaveID = 0;
    uint32_t m_masterID = 0;
    uint64_t m_petID = 0;
    int32_t m_handle = -1;
    bool m_bIsFirstSetting = true;
    bool bHideAll = false;
    platform::Vector3 m_vecScale;

    static int32_t s_handle;
};

}  // namespace tolvane
