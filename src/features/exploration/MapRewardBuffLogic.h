#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

// One offered buff: its icon, quality frame, name and description, and the
// button that chooses it.
class MapRewardBuffCtrl : public platform::CloneableComponent<MapRewardBuffCtrl> {
public:
    // Binds the cell's direct children by name.
    void Bind();
    // A buff id without an altar buff row leaves the cell as it was.
    void InitBuffData(int32_t nBuffID);
    void ClearBuff();
    std::shared_ptr<platform::GameObject> GetButton_SelectObject() const { return m_Button_Select.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Item_name;
    std::weak_ptr<platform::GameObject> m_Label_Desc;
    std::weak_ptr<platform::GameObject> m_Button_Select;
};

// The map reward buff window's widgets.
class MapRewardBuffUI {
public:
    explicit MapRewardBuffUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetMapRewardBuffObject() const { return m_MapRewardBuff.lock(); }
    // The cell of buff 1, 2 or 3.
    std::shared_ptr<platform::GameObject> GetIcon_ItemBuffObject(int32_t nIndex) const;

private:
    std::weak_ptr<platform::GameObject> m_MapRewardBuff;
    std::weak_ptr<platform::GameObject> m_Icon_ItemBuff[3];
};

// The choice of one of three reward buffs the server offers for a WuLiang
// map (window 76). The offer comes through the common request hub (1556);
// the chosen buff goes back as 338 and takes effect only with the server's
// confirmation (1557, applied by the hub). With the server's WuLiang-buff
// switch off the window never shows.
class MapRewardBuffLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MapRewardBuff;

    MapRewardBuffLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // An offer waiting while the client was elsewhere shows on the first
    // frame of the field-map state (a state switch closes every window).
    void UpdateUI(float fTime, float fDTime) override;
    // Log-out forgets the offer.
    void ClearUIData() override;

    void ShowMapRewardBuff(int32_t nMapID, int32_t nRewardBuff1, int32_t nRewardBuff2, int32_t nRewardBuff3);
    void Refresh();
    void ReqSetMapRewardBuff(int32_t nBuffID);
    void Icon_ItemBuff1OnButtonClick(platform::GameObject& obj);
    void Icon_ItemBuff2OnButtonClick(platform::GameObject& obj);
    void Icon_ItemBuff3OnButtonClick(platform::GameObject& obj);

    MapRewardBuffUI* GetUI() const { return m_MapRewardBuffUI.get(); }

    int32_t m_nMapID = 0;
    int32_t m_nRewardBuff1 = 0;
    int32_t m_nRewardBuff2 = 0;
    int32_t m_nRewardBuff3 = 0;
    bool m_bShowRewardBuff = false;

private:
    // The cell's behaviour (1-3), added with its select button's click when
    // the cell has none yet; none without the cell.
    MapRewardBuffCtrl* BuffCell(int32_t nIndex);

    std::unique_ptr<MapRewardBuffUI> m_MapRewardBuffUI;
};

extern template class platform::CloneableComponent<MapRewardBuffCtrl>;

}  // namespace tolvane
