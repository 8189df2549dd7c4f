#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class CHero;
class CPhotoMonster;
class CPhotoPlayer;

// One of the five line-up positions: the display model, name and level of
// the hero unit (or rival monster) standing there, the selection animation
// of an empty position, and the tint that marks empty and picked cells.
class HeroPosExCtrl : public platform::Behaviour {
public:
    // Binds its parts among the object's direct children.
    static HeroPosExCtrl& Attach(platform::GameObject& obj);
    ~HeroPosExCtrl() override;

    void UpdateData(int32_t nIndex, std::shared_ptr<CHero> pHero, const std::string& strHeroName);
    // A rival's monster at the position: name in its quality colour, level
    // and model (the arena shows its opponents this way).
    void UpdateDataMonster(int32_t nIndex, int32_t nMonsterID, int32_t nQuality, int32_t nLevel);
    void SetSelect(bool bSel);
    void SetHeroSelAnim(bool bSel);
    // Selects or un-selects the empty position (a cell with a unit stays
    // unselected) and retints it, then replays the selection animation's
    // position tween from its start.
    void PlayHeroPosAnim(bool bSel);
    // Also once per frame while the cell is active.
    void UpdateAnimPos();
    void Update() override { UpdateAnimPos(); }
    void UpdateButtonColor();
    void ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& obj,
                            const std::shared_ptr<platform::GameObject>& EffObj);
    // The cell shows one model at a time: each of these drops the other kind
    // first.
    void ShowMonsterPhotoModel(const std::shared_ptr<platform::GameObject>& obj,
                               const std::shared_ptr<platform::GameObject>& EffObj);
    void ResetPhotoModelAngle();
    // The hero model's special-weapon effect: redrawn only while the
    // feature is open, removable at any time.
    void UpdateHeroEffect();
    void DeleteSpeWeaponEffect();
    // The click wired by the older design: places the picked unit here, picks
    // this cell's unit, or drops the selection of an empty cell.
    void Button_HeroPosOnClick(platform::GameObject& obj);
    // The click the window wires: in the playing state, the window's
    // position click.
    void Button_CancelOnClick(platform::GameObject& obj);
    int32_t GetIndex() const { return m_nIndex; }
    const std::shared_ptr<CHero>& GetHero() const { return m_pHero; }
    std::shared_ptr<platform::GameObject> GetSprite_ModelBgObj() const;

    platform::GameObject* m_SelAnim = nullptr;
    platform::UISprite* m_Sprite_ModelBg = nullptr;
    platform::UILabel* m_Label_Name = nullptr;
    platform::UILabel* m_Label_Level = nullptr;
    int32_t m_nIndex = 0;
    std::shared_ptr<CPhotoPlayer> m_pHeroPhoto;
    // The roster owns the unit; the cell shows it until the next redraw.
    std::shared_ptr<CHero> m_pHero;
    bool m_bSelHero = false;
    int32_t m_nMonsterID = 0;
    int32_t m_nQuality = 0;
    int32_t m_nLevel = 0;
    // Owned by the cell alone: no manager keeps monster models.
    std::shared_ptr<CPhotoMonster> m_pMonsterPhoto;
    std::string m_strName;

    // The tint of an empty cell, and of the picked unit's cell.
    static constexpr float kEmptyGrey = 0.74f;

private:
    void RemoveHeroPhoto();
    void DestroyMonsterPhoto();
};

}  // namespace tolvane
