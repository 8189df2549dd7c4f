#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/hero/HeroCellWidgets.h"
#include "platform/Color.h"

namespace tolvane {

class CCharItem;
class CFate;
class CHero;
struct CHero_JingMaiPair;

// A fate slot of the fate tab: locked below its open level, the worn fate's
// icon, frame, level and glow, or the add mark of an open empty slot.
class FateItemCtrl : public platform::Component {
public:
    static FateItemCtrl& Attach(platform::GameObject& obj);
    void UpdateData(const CFate* pFateInfo, int32_t nHeroLevel, int32_t nIndex, bool bSelect);
    void SetSelect(bool bSelect);
    int32_t GetIndex() const { return m_nIndex; }

    int32_t m_nIndex = -1;

private:
    void Bind();
    hero_cells::Ref m_Item_Bg;
    hero_cells::Ref m_Item_Quality;
    hero_cells::Ref m_ItemAddBg;
    hero_cells::Ref m_Item_Icon;
    hero_cells::Ref m_Item_SelectBg;
    hero_cells::Ref m_Label_Level;
    hero_cells::Ref m_tishi;
    hero_cells::Ref m_Label_Lock;
    hero_cells::Ref m_Sprite_Eff;
};

// One summed attribute of the worn fates: its name and value.
class FateProInfoCtrl : public platform::Component {
public:
    static FateProInfoCtrl& Attach(platform::GameObject& obj);
    void UpdateData(int32_t nKey, int32_t nValue);

private:
    hero_cells::Ref m_Label_ProName;
    hero_cells::Ref m_Label_ProValue;
};

// A learnt meridian of the meridian list; its click shows that meridian.
class JingMaiCellCtrl : public platform::Component {
public:
    static JingMaiCellCtrl& Attach(platform::GameObject& obj);
    void UpdateData(int32_t nJingMaiID, bool bSelect);
    void ClearData(bool bClear);
    void JingMaiBtnOnClick(platform::GameObject& obj);

    int32_t m_nJingMaiID = 0;

private:
    hero_cells::Ref m_Sprite_Bg;
    hero_cells::Ref m_Sprite_Alert;
    hero_cells::Ref m_Sprite_Sel;
    hero_cells::Ref m_Label_Name;
};

// One acupoint button of the acupoint map.
class XueWeiBtnCtrl : public platform::Component {
public:
    static XueWeiBtnCtrl& Attach(platform::GameObject& obj);
    void InitXueWeiData(int32_t nXueWeiID);
    void UpdateXueWeiData(bool bIsLearn, bool bCanLearn, bool bIsChongJi);
    void ShowEffectXueWei(bool bShowEffect, bool bShowScale);
    int32_t GetXueWeiID() const { return m_nXueWeiID; }

    int32_t m_nXueWeiID = 0;
    // The name's outline while the button can be used, as the template has
    // it.
    platform::Color m_colorLine{0.0f, 0.0f, 0.0f, 1.0f};

private:
    hero_cells::Ref m_Sprite_BtnBg;
    hero_cells::Ref m_Label_Name;
};

// The acupoint map of the shown meridian. Its buttons and lines are made
// from the templates on demand and kept by position for the picture's life;
// a shorter meridian hides what lies beyond its chain.
class JingMaiInfoCtrl : public platform::Component {
public:
    static JingMaiInfoCtrl& Attach(platform::GameObject& obj);
    void UpdateJingMaiData(const CHero_JingMaiPair* pRow, CHero* pHero, const platform::GameObject* pBtnTemplate,
                           const platform::GameObject* pLineTemplate);
    // The line ending at the acupoint lit or dimmed.
    void SetLineActive(int32_t nXueWeiID, bool bActive);
    std::shared_ptr<platform::GameObject> GetXueWeiObj(int32_t nXueWeiID) const;
    const std::vector<std::shared_ptr<platform::GameObject>>& GetXueWeiListObj() const { return m_dicXueWeiBtn; }
    const std::vector<std::shared_ptr<platform::GameObject>>& GetXueWeiLineObj() const { return m_dicXueWeiLine; }

private:
    hero_cells::Ref m_Sprite_HeroJingMainPicBg;
    std::vector<std::shared_ptr<platform::GameObject>> m_dicXueWeiBtn;
    std::vector<std::shared_ptr<platform::GameObject>> m_dicXueWeiLine;
};

// A bag item offered as custom-skill material, with the count still free;
// it hides once every piece is chosen.
class SelCustomSkillInfoCtrl : public platform::Component {
public:
    static SelCustomSkillInfoCtrl& Attach(platform::GameObject& obj);
    void UpdateData(const CCharItem* pItem, bool bSelect, int32_t nChosen);
    void SetSelect(bool bSelect);
    int64_t GetOnlyID() const { return m_lOnlyID; }

    int64_t m_lOnlyID = 0;

private:
    hero_cells::Ref m_Item_Bg;
    hero_cells::Ref m_Item_Icon;
    hero_cells::Ref m_Item_Quality;
    hero_cells::Ref m_Item_SelectBg;
    hero_cells::Ref m_Label_Name;
    hero_cells::Ref m_Label_Count;
};

}  // namespace tolvane
