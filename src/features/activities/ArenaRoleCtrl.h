#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace tolvane {

class CPhotoCommon;
struct SArenaDataServer;

// One card of the arena window: an opponent that may be challenged or one of
// the top three. It shows the entry's ranking, its medal, name, level and a
// live portrait of its leading unit, and remembers the ranking and character
// id the window takes as the fight target. The entry itself stays with the
// arena data; the card copies what it shows.
class ArenaRoleCtrl : public platform::Behaviour {
public:
    static constexpr const char* kTopPic = "pk_top";

    // Binds its parts among the object's direct children.
    static ArenaRoleCtrl& Attach(platform::GameObject& obj);
    ~ArenaRoleCtrl() override;

    void InitArenaRoleInfo(int32_t nIndex, const SArenaDataServer* pData, bool bCanFight);
    // Reads the entry into the card and gives the unit to portray (0 for
    // none).
    int32_t CheckResData(const SArenaDataServer* pData);
    // Keeps the portrait while the model resource stays, replaces it when
    // the resource changes and drops it for none.
    void ShowPhotoModel(int32_t nID, int32_t nResID, float fScale, int32_t nWeaponResID);
    void Clear();
    // The portrait follows its anchor's drawing layer.
    void Update() override;

    platform::GameObject* GetFightButton_Obj() const { return m_Button_Fight; }
    platform::GameObject* GetLookButton_Obj() const { return m_Button_Look; }
    platform::GameObject* GetButton_ClickObj() const { return &gameObject(); }
    int32_t GetRanking() const { return m_nRanking; }
    int64_t GetDBID() const { return m_lDBID; }
    bool IsMonster() const { return m_bMonster; }
    // The portrait, held by the portrait registry; none once it is dropped.
    std::shared_ptr<CPhotoCommon> GetPhoto() const { return m_pPhoto.lock(); }

private:
    void DropPhoto();

    platform::GameObject* m_Sprite_Sel = nullptr;
    platform::GameObject* m_Sprite_Pic = nullptr;
    platform::GameObject* m_Sprite_Rank = nullptr;
    platform::GameObject* m_Label_Name = nullptr;
    platform::GameObject* m_Label_Lv = nullptr;
    platform::GameObject* m_Label_Rank = nullptr;
    platform::GameObject* m_Button_Fight = nullptr;
    platform::GameObject* m_Button_Look = nullptr;
    std::weak_ptr<CPhotoCommon> m_pPhoto;
    int32_t m_nResID = 0;
    int32_t m_nModelResID = 0;
    int32_t m_nIndex = 0;
    int32_t m_nRanking = 0;
    int64_t m_lDBID = 0;
    float m_fModelScale = 1.0f;
    int32_t m_nLevel = 0;
    std::string m_strName;
    bool m_bCanFight = false;
    bool m_bMonster = false;
    int32_t m_nWeaponResID = 0;
};

}  // namespace tolvane
