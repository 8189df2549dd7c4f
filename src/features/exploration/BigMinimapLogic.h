#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "features/exploration/BigMinimapUI.h"
#include "features/exploration/CMapPointElement.h"
#include "platform/GameObject.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "ui/Logic.h"

namespace tolvane {

namespace platform {
class UIAtlas;
class Material;
}  // namespace platform

// The minimap (window 21) of the field maps: a small map that follows the
// main role and a big one the player pans, each with the fog-of-war mask, a
// marker per map point and one for the role, and on generated maps a dotted
// border. Markers are rebuilt only when a map or its points change; a done
// point's marker hides at once.
class BigMinimapLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_BigMinimap;

    BigMinimapLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing starts on the small map; hiding asks for the border anew.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;
    // Log-out drops the map selection the minimap shares.
    void ClearUIData() override;

    BigMinimapUI* GetUI() const { return m_BigMinimapUI.get(); }

    void SetMinimapScale(bool bBigMap);
    void RefeashBigMinimapPic();
    void AdJustMainRolePos();
    void AdjustMapBgPos();
    void AdJustMapInfoScale(bool bBigMap);
    // Rebuilds the elements and their markers from the current map.
    void InitWeightInfo();
    void InitBigMiniMapWeightInfo();
    void ChangeBigMiniMap();
    void ClearBigMiniMap();
    void Clear(bool bChangeMap);
    void CheckTreasureHouseBtnShow(bool bBigMap);
    void CheckTHouseSound();
    bool IsCloseTHouseSound() const { return m_bIsCloseSound; }
    // The big map is up while the enlarge button is hidden.
    bool IsShowBigMap() const;
    void UpdateMainRoleGameObject(int64_t lID, float x, float y, float z);
    // The map point was done: its marker hides.
    void ProcessMapPoint(int64_t lPointID);
    // The fog of war's picture of the explored area; the material is not used.
    void ChangeMask(std::shared_ptr<platform::Texture2D> mask, std::shared_ptr<platform::Material> material = nullptr);
    void BuildBorder();
    // The picture position of a world position; nothing written without a
    // usable scene rectangle.
    void UpdatePos(float fX, float fY, float& fMapX, float& fMapY) const;

    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void Button_MinimapOnButtonClick(platform::GameObject& obj);
    void Button_SoundTHouseOnButtonClick(platform::GameObject& obj);

    bool m_bFristShowMap = true;
    bool m_bCanAdjuMainRolePos = false;
    bool m_bIsCloseSound = false;
    bool NeedReBuildBorder = true;
    platform::Vector2 m_vecRect{1.0f, 1.0f};
    platform::Vector3 vecPos;

private:
    void InitData();
    void AddElement(CMapPointElement element, float fX, float fY);

    std::unique_ptr<BigMinimapUI> m_BigMinimapUI;
    DictionaryView<int64_t, std::shared_ptr<platform::GameObject>> m_mapMapPointWeight;
    DictionaryView<int64_t, CMapPointElement> m_mapElement;
    DictionaryView<int32_t, std::shared_ptr<platform::GameObject>> m_dicbianInfo;
    std::shared_ptr<platform::UIAtlas> m_pCurBigMiniMap;
};

}  // namespace tolvane
