#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

struct CWorldMapExporeCfgPair;

// One peach-blossom map of the list: picture, name, lock, progress or pass
// mark, the level that opens it and its first three rewards.
class Icon_PeachMapItemCtrl : public platform::CloneableComponent<Icon_PeachMapItemCtrl> {
public:
    // Binds the cell's direct children by name.
    void Bind();
    // A row whose map has no world-map row hides the cell.
    void InitData(const CWorldMapExporeCfgPair* pExpPair, bool bTiShi);
    // A placeholder row (negative map id).
    void InitDataEx();

    int32_t GetExportMapID() const { return m_nExpMapID; }
    std::shared_ptr<platform::GameObject> GetButton_Citybject() const { return m_Button_City.lock(); }
    std::shared_ptr<platform::GameObject> GetIcon_Item1bject() const { return m_Icon_Item[0].lock(); }
    std::shared_ptr<platform::GameObject> GetIcon_Item2bject() const { return m_Icon_Item[1].lock(); }
    std::shared_ptr<platform::GameObject> GetIcon_Item3bject() const { return m_Icon_Item[2].lock(); }

    // The row's map id; -1 for a placeholder, 0 for an empty cell.
    int32_t m_nExpMapID = 0;

private:
    std::weak_ptr<platform::GameObject> m_Button_City;
    std::weak_ptr<platform::GameObject> m_Sprite_CityBg;
    std::weak_ptr<platform::GameObject> m_Sprite_CityBg1;
    std::weak_ptr<platform::GameObject> m_Sprite_CityLock;
    std::weak_ptr<platform::GameObject> m_Label_Pass;
    std::weak_ptr<platform::GameObject> m_Label_Name;
    std::weak_ptr<platform::GameObject> m_Label_Progress;
    std::weak_ptr<platform::GameObject> m_Label_UnLockLevel;
    std::weak_ptr<platform::GameObject> m_Icon_Item[3];
    std::weak_ptr<platform::GameObject> m_tishi;
};

// A cell of a list of explore maps of other kinds (export and season maps).
// No window of the client lists them yet.
class ExportMapPointCtrl : public platform::CloneableComponent<ExportMapPointCtrl> {
public:
    void Bind();
    void InitData(const CWorldMapExporeCfgPair* pExpPair);
    void InitDataEx();
    int32_t GetExportMapID() const { return m_nExpMapID; }
    std::shared_ptr<platform::GameObject> GetButton_Citybject() const { return m_Button_City.lock(); }

    int32_t m_nExpMapID = 0;

private:
    std::weak_ptr<platform::GameObject> m_Label_Name;
    std::weak_ptr<platform::GameObject> m_Sprite_CityBg;
    std::weak_ptr<platform::GameObject> m_Button_City;
    std::weak_ptr<platform::GameObject> m_Sprite_CityLock;
    std::weak_ptr<platform::GameObject> m_Label_Pass;
};

// The peach-blossom window's widgets.
class WorldPeachMapUI {
public:
    explicit WorldPeachMapUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetButton_PeachMapHelpObject() const { return m_Button_PeachMapHelp.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_ZhenRongObject() const { return m_Button_ZhenRong.lock(); }
    std::shared_ptr<platform::GameObject> GetScrollView_WorldPeachMapObject() const {
        return m_ScrollView_WorldPeachMap.lock();
    }
    std::shared_ptr<platform::GameObject> GetGrid_WorldExportMapObject() const { return m_Grid_WorldExportMap.lock(); }
    std::shared_ptr<platform::GameObject> GetIcon_PeachMapItemObject() const { return m_Icon_PeachMapItem.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_ExpMapCountObject() const { return m_Label_ExpMapCount.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_ExpMapTitleObject() const { return m_Label_ExpMapTitle.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_WorldPeachMap;
    std::weak_ptr<platform::GameObject> m_Button_PeachMapHelp;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_ZhenRong;
    std::weak_ptr<platform::GameObject> m_ScrollView_WorldPeachMap;
    std::weak_ptr<platform::GameObject> m_Grid_WorldExportMap;
    std::weak_ptr<platform::GameObject> m_Icon_PeachMapItem;
    std::weak_ptr<platform::GameObject> m_Label_ExpMapCount;
    std::weak_ptr<platform::GameObject> m_Label_ExpMapTitle;
};

// The peach-blossom maps (window 53), entered from the main screen: today's
// entries left (free ones, else the item price of the next), one cell per
// map, and the entry request after the window's own checks. The daily limit
// and the entry item are the server's to enforce.
class WorldPeachMapLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_WorldPeachMap;

    WorldPeachMapLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing computes the count and the list afresh.
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void RefreshPeachExpCount();
    void RefreshExportMapList(bool bReset);
    void InitPeachMapData() {}

    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void Button_PeachMapHelpOnButtonClick(platform::GameObject& obj);
    void Button_ZhenRongOnButtonClick(platform::GameObject& obj);
    void PeachMapPointOnButtonClickEx(platform::GameObject& obj);
    void PeachMapItemClickCallBack(bool bPressYes);
    // Reward icon nIndex (0 to 2) of a cell: the read-only tip of that reward.
    void Icon_ItemOnButtonClick(platform::GameObject& obj, int32_t nIndex);
    void ShowExpMapItem(int32_t nExpMapID, int32_t nIndex);
    void ShowPeachMapHelp();

    WorldPeachMapUI* GetUI() const { return m_WorldPeachMapUI.get(); }

    // The map waiting for the player's confirmation; 0 when none.
    int32_t m_nPeachMapID = 0;

private:
    std::unique_ptr<WorldPeachMapUI> m_WorldPeachMapUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstExpMapObj;
};

extern template class platform::CloneableComponent<Icon_PeachMapItemCtrl>;
extern template class platform::CloneableComponent<ExportMapPointCtrl>;

}  // namespace tolvane
