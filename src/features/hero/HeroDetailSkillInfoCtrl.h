#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/HeroCellWidgets.h"
#include "platform/Vector3.h"
#include "ui/UILayout.h"

namespace tolvane {

class CCharSkill;
class CHero;
class CSkillTrick;

// One cell of the hero detail window and the skill windows: a skill (table
// or custom), a trick, a genius slot or a fetter line, with its icon,
// quality frame, name, level, stars and marks. The cell keeps the id it
// shows (a custom skill by its only-id; tables read the low 32 bits) so
// that the windows find it again and its clicks know what they act on.
class HeroDetailSkillInfoCtrl : public platform::Component {
public:
    static constexpr int32_t kStars = 12;

    // Adds the cell to obj (or gives the one it has) and finds its widgets.
    static HeroDetailSkillInfoCtrl& Attach(platform::GameObject& obj);
    // Declares the cell's parts (all but the genius lock button) under the
    // declared cell, as the standard layouts carry them.
    static void DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell);

    // A learnt skill of a list; lstSelSkill are the equipped ones.
    void InitSkillData(const CCharSkill* pSkill, const std::vector<int64_t>* lstSelSkill, bool bShowChange,
                       bool bSelect, bool bCanLvlUp, int32_t nNextActID, int32_t childType);
    // An equipped skill slot; lSelSkillID is the skill the in-use mark
    // stands for.
    void InitSkillDataEx(const CCharSkill* pSkill, int64_t lSelSkillID, bool bShowChange, bool bSelect, bool bCanLvlUp,
                         bool bCircle);
    void UpdateTrickData(const CSkillTrick* pTrick, bool bSelect);
    void UpdateTrickData(int32_t nTrickID, int32_t nTrickLv, bool bSelect);
    // An owned trick with its count; an id missing from the trick table
    // changes only the id.
    void InitTrickData(int32_t nTrickID, int32_t nSelTrickID, int32_t nCount);
    // A trick material slot: the chosen trick, or an empty frame of the
    // quality it needs.
    void InitTrickNeed(int32_t nTrickID, int32_t nNeedQuality);
    // A teaching item with its count.
    void InitWSTrickData(int32_t nItemID, int32_t nCount, int32_t nSelID);
    // A genius slot; the innate one (bInit) has no lock.
    void UpdateGeniusData(int32_t nGeniusID, bool bSelect, bool bInit);
    // A genius fetter line of the selected unit.
    void UpdateGeniusData(int32_t nGeniusID, int32_t nFetterIndex);
    void UpdateFetterData(const CHero* pHero, int32_t nNeedStar, int32_t nFetterID, int32_t nIndex);
    void ClearData(bool bClear, bool bCircle, bool bSelect);
    void SetSelect(bool bSelect);
    void SetSkillStar(int32_t nStar);

    // An empty slot names the aptitude tier that unlocks it (its index is
    // the clicked object's name); a filled one becomes the selected genius.
    void GeniusInfoOnClick(platform::GameObject& obj);
    // Toggles the lock on the server; at most five geniuses are locked at
    // a time.
    void LockGeniusOnClick(platform::GameObject& obj);

    int64_t GetSkillID() const { return m_ustSkillID; }
    int32_t GetCount() const { return m_ustCount; }
    // The world position of the cell's background; zero without one.
    platform::Vector3 GetIconPos() const;
    std::shared_ptr<platform::GameObject> GetButton_LockObj() const { return m_Button_Lock.lock(); }

    int64_t m_ustSkillID = 0;
    int32_t m_ustCount = 0;

private:
    void Bind();
    // The icon, frame and coloured name of a table or custom skill; false
    // (the cell cleared, its id kept) when the record or row is missing.
    bool DrawSkillPicture(int64_t lSkillID, bool bCircle, int32_t* pSkillType, const void** pRow);
    void DrawItemIcon(const std::string& strIcon, int32_t nQuality);
    void DrawFetterLines(bool bHasRow, const std::string& strName, const std::string& strDesc,
                         const std::vector<int32_t>& lstMembers, bool bActive, int32_t nStar, int32_t nNeed,
                         int32_t nIndex, bool bMainHero);

    hero_cells::Ref m_Item_Bg;
    hero_cells::Ref m_Item_Icon;
    hero_cells::Ref m_Item_Quality;
    hero_cells::Ref m_Item_CanChange;
    hero_cells::Ref m_Item_UseBg;
    hero_cells::Ref m_Item_SelectBg;
    hero_cells::Ref m_tishi;
    hero_cells::Ref m_Item_Lock;
    hero_cells::Ref m_Item_NoLock;
    hero_cells::Ref m_Item_Init;
    hero_cells::Ref m_Label_Name;
    hero_cells::Ref m_Label_Level;
    hero_cells::Ref m_Label_TuPoing;
    hero_cells::Ref m_Label_Desc;
    hero_cells::Ref m_Label_NoActive;
    hero_cells::Ref m_Button_Lock;
    hero_cells::Ref m_Sprite_NextBg;
    hero_cells::Ref m_Sprite_Add;
    std::array<hero_cells::Ref, kStars> m_Sprite_Star;
};

}  // namespace tolvane
