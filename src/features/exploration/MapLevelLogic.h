#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

struct CWorldMapExporeCfgPair;

// A drop icon's widgets. The map-level drops are filled by the item slot
// filler and carry no such component.
class DropItemCtrl : public platform::CloneableComponent<DropItemCtrl> {
public:
    void Bind();

    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Sprite_Sel;
    std::weak_ptr<platform::GameObject> m_Item_Intensify;
    std::weak_ptr<platform::GameObject> m_Item_SuiPianIcon;
};

// One WuLiang level of the list: its name and pass mark, and once opened
// its description, possible drops and the enter button.
class MapLevelInfoCtrl : public platform::CloneableComponent<MapLevelInfoCtrl> {
public:
    // Binds the row's widgets by name.
    void Bind();
    // No explore row empties and hides the row.
    void InitData(const CWorldMapExporeCfgPair* pExpPair, bool bSelect);
    void SetSelect(bool bSelect, const CWorldMapExporeCfgPair* pExpPair, bool bReset);
    // The drop icons are built once per row, then only laid out again.
    void RefreshDropItem(const std::vector<int32_t>& lstItems, bool bReset);

    int32_t GetStartMapID() const { return m_nStartMapID; }
    std::shared_ptr<platform::GameObject> GetButton_OpenObject() const { return m_Button_Open.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_EnterMapObject() const { return m_Button_EnterMap.lock(); }

    // The level's map id; 0 for an empty row.
    int32_t m_nStartMapID = 0;
    bool m_bInitDrop = false;
    // Registers a built drop icon's click (set by the window).
    std::function<void(platform::GameObject&)> m_RegisterDrop;

private:
    std::weak_ptr<platform::GameObject> m_Sprite_Bg;
    std::weak_ptr<platform::GameObject> m_Sprite_SelBg;
    std::weak_ptr<platform::GameObject> m_Label_Name;
    std::weak_ptr<platform::GameObject> m_Sprite_Pass;
    std::weak_ptr<platform::GameObject> m_Button_Open;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Sprite_DetailBg;
    std::weak_ptr<platform::GameObject> m_Label_MapDesc;
    std::weak_ptr<platform::GameObject> m_Button_EnterMap;
    std::weak_ptr<platform::GameObject> m_ScrollView_DropItem;
    std::weak_ptr<platform::GameObject> m_Grid_DropItem;
    std::weak_ptr<platform::GameObject> m_Icon_DropItem;
};

// The map-level window's widgets.
class MapLevelUI {
public:
    explicit MapLevelUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetMapLevelInfoObject() const { return m_MapLevelInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_ZhenRongObject() const { return m_Button_ZhenRong.lock(); }
    std::shared_ptr<platform::GameObject> GetScrollView_MapLevelObject() const { return m_ScrollView_MapLevel.lock(); }
    std::shared_ptr<platform::GameObject> GetTable_MapLevelObject() const { return m_Table_MapLevel.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_ExpMapCountObject() const { return m_Label_ExpMapCount.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_ExpMapTimeObject() const { return m_Label_ExpMapTime.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_MapLevel;
    std::weak_ptr<platform::GameObject> m_MapLevelInfo;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_ZhenRong;
    std::weak_ptr<platform::GameObject> m_ScrollView_MapLevel;
    std::weak_ptr<platform::GameObject> m_Table_MapLevel;
    std::weak_ptr<platform::GameObject> m_Label_ExpMapCount;
    std::weak_ptr<platform::GameObject> m_Label_ExpMapTime;
};

// The WuLiang levels (window 75), opened from the main city's home bar: the
// entries left of today's allowance and the time to the daily reset, one row
// per level that opens once the level before is cleared, and the entry
// through the level's NPC operation. A level whose scene is still to be
// downloaded asks first when the device is off Wi-Fi.
class MapLevelLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MapLevel;

    MapLevelLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing selects afresh: the first open, uncleared level, else the last.
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void RefreshInfo();
    // The time to the daily reset, once a second while shown.
    void UpDateTime();
    void RefreshMapLevelList(bool bReset);
    void RefreshMapLevelSelect();
    // The enter button of the row at that position, or none.
    std::shared_ptr<platform::GameObject> ShowMapEnterBtn(int32_t nIndex) const;
    void StartFightMapLevel();
    void CallBackClickMapBtn(bool bPress);
    void ResetTable();

    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void Button_ZhenRongOnButtonClick(platform::GameObject& obj);
    void Button_OpenOnButtonClick(platform::GameObject& obj);
    void Button_RowCloseOnButtonClick(platform::GameObject& obj);
    void Button_EnterMapOnButtonClick(platform::GameObject& obj);
    void MapLevelInfoOnButtonClick(platform::GameObject& obj);

    int32_t CurSelWorldMapID() const { return m_nCurSelWorldMapID; }
    MapLevelUI* GetUI() const { return m_MapLevelUI.get(); }

    int32_t m_nCurSelWorldMapID = -1;
    int32_t m_nTempSelMap = 0;
    bool m_bTempDownload = false;

private:
    std::unique_ptr<MapLevelUI> m_MapLevelUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstBigMapInfo;
};

extern template class platform::CloneableComponent<DropItemCtrl>;
extern template class platform::CloneableComponent<MapLevelInfoCtrl>;

}  // namespace tolvane
