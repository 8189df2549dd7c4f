#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "creatures/CPhotoPlayer.h"
#include "platform/GameObject.h"
#include "tables/eString_EnumType.h"
#include "ui/Logic.h"

namespace tolvane {

// The role-creation window (7): four role looks (two of them with two
// fighting styles), the chosen hero as a showcase model, a typed or drawn
// name, and Enter, which asks the server to create the role. The server's
// acceptance sets up the main hero from the hero table and enters the world.
class CreateLogic : public Logic {
public:
    enum eRoleShowType : int32_t {
        eRS_ShuSheng = 0,
        eRS_HeShang = 1,
        eRS_DaXiaoJie = 2,
        eRS_NvXia = 3,
        eRS_max = 4,
    };

    static constexpr int32_t kMaxNameUnits = 14;  // UTF-16 units
    static constexpr int32_t kSkillMaxLevel = 200;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Create;

    CreateLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    // Redraws the model and the widgets (the refresh pass while shown).
    void Refresh();
    void AckCreate(const std::string& strName, int32_t nSex, int32_t nGeniusID, int32_t nHeroID);

    void Button_Role_ShuShengOnButtonClick() { PickLook(eRS_ShuSheng, 0); }
    void Button_Role_HeShangOnButtonClick() { PickLook(eRS_HeShang, 1); }
    void Button_Role_DaXiaoJieOnButtonClick() { PickLook(eRS_DaXiaoJie, 3); }
    void Button_Role_NvXiaOnButtonClick() { PickLook(eRS_NvXia, 4); }
    void Button_job1OnButtonClick() { PickStyle(1, 4); }
    void Button_job2OnButtonClick() { PickStyle(2, 5); }
    void Button_RandNameOnButtonClick();
    void Button_EnterOnButtonClick();

    // True for an accepted name; a refused one names its string in eError
    // (eEnumType_None for an empty name, which is refused silently).
    static bool CheckNameOnButton(const std::string& strName, eString_EnumType& eError);
    // A space, an ideographic space, an ASCII digit or letter: refused.
    static bool CheckName(const std::string& strName);
    static std::string GetJobIconName(int32_t nType, bool bSelect);

    int32_t m_nHeroID = 0;
    int32_t m_nSex = 0;
    int32_t m_nGenius = 0;
    eRoleShowType m_eShowRole = eRS_ShuSheng;
    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;

private:
    void PickLook(eRoleShowType eLook, int32_t nHeroID);
    void PickStyle(int32_t nHeShangHero, int32_t nNvXiaHero);
    void UpdateJobData();
    void ShowShopHeroModel();
    void RefreshOther();
    static int32_t StyleType(int32_t nHeroID);
    static std::string StyleText(int32_t nType);

    std::shared_ptr<platform::GameObject> Widget(const char* name) const;
};

}  // namespace tolvane
