/*
 * Draws one reusable icon cell that can stand for a skill, a trick, an item, a genius or a fetter,
 * and answers the clicks on genius cells. Attach adds the component once and binds the child
 * widgets by name; after that a fill method sets the parts it needs, and ClearData gives the empty
 * look. m_ustSkillID holds the id of whatever was drawn, so its meaning depends on the fill method
 * used, and the click handlers read it back. Parts that a fill method does not touch keep their
 * earlier state, which matters when a cell changes its use.
 */
#include "features/hero/HeroDetailSkillInfoCtrl.h"

#include <algorithm>
#include <string>

#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroNet.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "tables/TableRows.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "ui/WindowWidgets.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;
using hero_cells::NeedColor;
using hero_cells::QualityColor;
using hero_cells::Ref;
using hero_cells::SetShown;
using hero_cells::SetSpriteName;
using hero_cells::SetText;
using hero_cells::Widget;

namespace {

constexpr int32_t kTrickLevelText = 294;
constexpr int32_t kUnlockGeniusTip = 538;
constexpr int32_t kGeniusLockTip = 570;
constexpr int32_t kMaxLockedGenius = 4;
constexpr int32_t kActiveInfo = 291;
constexpr int32_t kNoActiveInfo = 292;
constexpr int32_t kBuildNone = 67;
constexpr int32_t kFettersActive = 825;
constexpr int32_t kFettersActiveAttr = 826;
constexpr int32_t kFettersActiveName = 969;

// Uses the low 32 bits of the id, so DrawSkillPicture asks IsCustomSkill first and comes here with
// an ordinary id or with the icon id of a custom skill.
const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(static_cast<uint32_t>(lID))) : nullptr;
}

// Null stands for a table that is not there as well as for an unknown id, and the callers treat
// both alike.
const CTrickPair* TrickRow(int32_t nID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nID) : nullptr;
}

const CGeniusProPair* GeniusRow(int32_t nID) {
    const CGeniusProTable* table = CGeniusProTable::Instance();
    return table ? table->GetGeniusProPair(nID) : nullptr;
}

platform::Color White() { return platform::Color{1.0f, 1.0f, 1.0f, 1.0f}; }

// "[rrggbb]" of a configured colour.
std::string ColorMarkup(ColorConfigure eColor) {
    const platform::Color c = CColor_Configure::Instance().getColorex(eColor);
    // Clamps to 0 to 1, scales and rounds by adding 0.5: 0.5 gives 127.5 + 0.5 = 128, and 1.0
    // gives 255.5, cut to 255. The clamp keeps the result within two hex digits, and so within
    // kHex.
    const auto byte = [](float f) { return static_cast<int32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "[";
    for (const int32_t v : {byte(c.r), byte(c.g), byte(c.b)}) {
        // High half first: 128 >> 4 is 8 and 128 & 15 is 0, which writes 80. Alpha is not part of
        // the markup.
        out += kHex[v >> 4];
        out += kHex[v & 15];
    }
    return out + "]";
}

}  // namespace

// Returns the component the object already has, or adds one and binds it. It can thus be called on
// each refresh, and the child lookup in Bind runs just the first time. The object owns the
// component.
HeroDetailSkillInfoCtrl& HeroDetailSkillInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<HeroDetailSkillInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<HeroDetailSkillInfoCtrl>();
    cell.Bind();
    return cell;
}

// Declares the child widgets of a cell under the parent name given. Bind looks the parts up by
// these names, so a name changed here must be changed there too.
void HeroDetailSkillInfoCtrl::DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell) {
    using K = UIWidgetKind;
    for (const char* part : {"Item_Bg", "Item_Icon", "Item_Quality", "Item_CanChange", "Item_UseBg", "Item_SelectBg",
                             "Item_Lock", "Item_NoLock", "Item_Init", "Sprite_NextBg", "Sprite_Add"})
        widgets.push_back({part, K::Sprite, cell, ""});
    for (const char* part : {"Label_Name", "Label_Level", "Label_TuPoing", "Label_Desc", "Label_NoActive"})
        widgets.push_back({part, K::Label, cell, ""});
    for (int32_t k = 1; k <= kStars; ++k) widgets.push_back({"Sprite_Star" + IntToString(k), K::Sprite, cell, ""});
    // The upgrade hint; the lock button, which only the genius cells show
    // and wire.
    widgets.push_back({UICommon::s_strAlert, K::Sprite, cell, "", false});
    widgets.push_back(NoClick({"Button_Lock", K::Button, cell, "", false}));
    DeclareItemSlotParts(widgets, cell);
}

// Searches the direct children only, so a part nested deeper is not found. The references are
// weak, and a part that is absent leaves its reference empty.
void HeroDetailSkillInfoCtrl::Bind() {
    platform::GameObject& cell = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(cell, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(cell, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(cell, "Item_Quality");
    m_Item_CanChange = platform::FindDirectChildShared(cell, "Item_CanChange");
    m_Item_UseBg = platform::FindDirectChildShared(cell, "Item_UseBg");
    m_Item_SelectBg = platform::FindDirectChildShared(cell, "Item_SelectBg");
    m_tishi = platform::FindDirectChildShared(cell, "tishi");
    m_Item_Lock = platform::FindDirectChildShared(cell, "Item_Lock");
    m_Item_NoLock = platform::FindDirectChildShared(cell, "Item_NoLock");
    m_Item_Init = platform::FindDirectChildShared(cell, "Item_Init");
    m_Label_Name = platform::FindDirectChildShared(cell, "Label_Name");
    m_Label_Level = platform::FindDirectChildShared(cell, "Label_Level");
    m_Label_TuPoing = platform::FindDirectChildShared(cell, "Label_TuPoing");
    m_Label_Desc = platform::FindDirectChildShared(cell, "Label_Desc");
    m_Label_NoActive = platform::FindDirectChildShared(cell, "Label_NoActive");
    m_Button_Lock = platform::FindDirectChildShared(cell, "Button_Lock");
    m_Sprite_NextBg = platform::FindDirectChildShared(cell, "Sprite_NextBg");
    m_Sprite_Add = platform::FindDirectChildShared(cell, "Sprite_Add");
    // The array counts from 0 and the names from 1: m_Sprite_Star[0] holds Sprite_Star1.
    for (int32_t k = 0; k < kStars; ++k)
        m_Sprite_Star[k] = platform::FindDirectChildShared(cell, "Sprite_Star" + IntToString(k + 1));
}

// Position of the background, used to place the level-up effect. It is the zero vector if the
// background is gone.
platform::Vector3 HeroDetailSkillInfoCtrl::GetIconPos() const {
    const auto bg = m_Item_Bg.lock();
    return bg ? bg->transform().position : platform::Vector3{};
}

// Gives the cell its empty look. bClear decides whether the stored id goes too: fill methods that
// have already stored a new id pass false, so it survives a failed drawing. bCircle picks the
// round quality frame.
void HeroDetailSkillInfoCtrl::ClearData(bool bClear, bool bCircle, bool bSelect) {
    if (bClear) m_ustSkillID = 0;
    if (auto* icon = Widget<platform::UISprite>(m_Item_Icon)) {
        icon->atlas.reset();
        icon->spriteName.clear();
    }
    SetSpriteName(m_Item_Quality, UICommon::GetIconQualityName(1, bCircle));
    SetShown(m_Item_SelectBg, bSelect);
    for (const Ref* hidden : {&m_Item_UseBg, &m_Item_CanChange, &m_tishi, &m_Item_Lock, &m_Item_Init, &m_Sprite_NextBg,
                              &m_Label_Level, &m_Label_Name, &m_Label_TuPoing, &m_Button_Lock, &m_Item_NoLock})
        SetShown(*hidden, false);
    // The plus sign and the inactive label mark an empty cell, so a method that fills it has to
    // hide them again.
    SetShown(m_Sprite_Add, true);
    SetShown(m_Label_NoActive, true);
    SetSkillStar(0);
}

void HeroDetailSkillInfoCtrl::SetSelect(bool bSelect) { SetShown(m_Item_SelectBg, bSelect); }

// Shows the first nStar stars: 3 turns on stars 1 to 3 and turns off the rest, 0 turns all off.
void HeroDetailSkillInfoCtrl::SetSkillStar(int32_t nStar) {
    for (int32_t k = 0; k < kStars; ++k) SetShown(m_Sprite_Star[k], nStar >= k + 1);
}

// Draws icon, frame and name for an ordinary or a custom skill. On failure the cell is cleared,
// its id kept, and false returned, so the caller must stop there. Both out parameters may be null
// and are written on success only. pRow gives back a CSkillPair as an untyped pointer, which the
// caller casts.
bool HeroDetailSkillInfoCtrl::DrawSkillPicture(int64_t lSkillID, bool bCircle, int32_t* pSkillType, const void** pRow) {
    std::string strIcon;
    std::string strName;
    int32_t nQuality = 1;
    const CSkillPair* row = nullptr;
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(lSkillID)) {
        const CCustomSkill* custom = customs.GetCustomSkill(lSkillID);
        // A custom skill has no icon of its own: nSkillIcon names the ordinary skill whose icon it
        // borrows, while name and quality come from the custom skill.
        const CSkillPair* shown = custom ? SkillRow(custom->nSkillIcon) : nullptr;
        if (!shown) {
            ClearData(false, bCircle, false);
            return false;
        }
        strIcon = shown->m_strSkillIcon;
        nQuality = custom->nQuality;
        strName = custom->strSkillName;
    } else {
        row = SkillRow(lSkillID);
        if (!row) {
            ClearData(false, bCircle, false);
            return false;
        }
        strIcon = row->m_strSkillIcon;
        nQuality = row->m_nQuality;
        strName = row->GetSkillName();
    }
    if (auto* icon = Widget<platform::UISprite>(m_Item_Icon)) {
        // Without the atlas window the icon keeps its former atlas and just the sprite name
        // changes.
        if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
            icon->atlas = atlases->GetItemAtlas(strIcon, eAtlasShowType::eShowType_Item);
        icon->spriteName = strIcon;
    }
    SetShown(m_Item_Icon, true);
    SetSpriteName(m_Item_Quality, UICommon::GetIconQualityName(nQuality, bCircle));
    SetShown(m_Sprite_Add, false);
    SetShown(m_Label_NoActive, false);
    SetText(m_Label_Name, strName, QualityColor(nQuality));
    // For a custom skill row is still null, so the type is reported as 0 and the row as null.
    if (pSkillType) *pSkillType = row ? static_cast<int32_t>(row->m_eSkillType) : 0;
    if (pRow) *pRow = row;
    return true;
}

// Fills a cell of a skill list, where several skills may be in use: lstSelSkill names them, and a
// null list means none. A null skill empties the cell but keeps the highlight asked for.
void HeroDetailSkillInfoCtrl::InitSkillData(const CCharSkill* pSkill, const std::vector<int64_t>* lstSelSkill,
                                            bool bShowChange, bool bSelect, bool bCanLvlUp, int32_t nNextActID,
                                            int32_t childType) {
    if (!pSkill) {
        ClearData(true, false, bSelect);
        return;
    }
    m_ustSkillID = pSkill->GetSkillID();
    const bool bContains =
        lstSelSkill && std::find(lstSelSkill->begin(), lstSelSkill->end(), m_ustSkillID) != lstSelSkill->end();
    int32_t eSkillType = 0;
    const void* rowPtr = nullptr;
    if (!DrawSkillPicture(m_ustSkillID, false, &eSkillType, &rowPtr)) return;
    const auto* row = static_cast<const CSkillPair*>(rowPtr);
    // The tests run from left to right, so row is known to be set before it is read. The hint goes
    // to WaiGong skills that are not in use, have the wanted child type and can follow nNextActID.
    // Custom skills drop out because they have no row.
    const bool bNext = nNextActID >= 1 && !bContains && row && eSkillType == eSkill_TypeScope::eType_WaiGong &&
                       CSkillTable::GetChildType(row->m_strChildType) == childType && row->IsNextActID(nNextActID);
    SetShown(m_Sprite_NextBg, bNext);
    // In change mode each skill not in use is offered for exchange and gets the highlight as well;
    // one already in use gets the in-use mark instead.
    const bool bChange = bShowChange && !bContains;
    SetShown(m_Item_UseBg, bContains);
    SetShown(m_Item_CanChange, bChange);
    SetShown(m_Item_SelectBg, bSelect || bChange);
    SetShown(m_tishi, bCanLvlUp);
    SetText(m_Label_Level, IntToString(pSkill->GetSkillLv()));
    // The running TuPo is asked of the hero selected in HeroData, not of pSkill, so the cell
    // should show a skill of that hero.
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    SetShown(m_Label_TuPoing, hero && hero->IsTuPo(m_ustSkillID));
    SetSkillStar(pSkill->GetSkillStar());
}

// Fills one of the slots on the skill tab. It differs from InitSkillData in that one selected id
// takes the place of the list, the frame can be round, and there is no follow-up hint.
void HeroDetailSkillInfoCtrl::InitSkillDataEx(const CCharSkill* pSkill, int64_t lSelSkillID, bool bShowChange,
                                              bool bSelect, bool bCanLvlUp, bool bCircle) {
    if (!pSkill) {
        // Always the round frame without highlight, whatever was asked for. The id drops to 0, so
        // a search for a skill id does not hit this cell.
        ClearData(true, true, false);
        return;
    }
    m_ustSkillID = pSkill->GetSkillID();
    if (!DrawSkillPicture(m_ustSkillID, bCircle, nullptr, nullptr)) return;
    SetShown(m_Sprite_NextBg, false);
    const bool bUse = lSelSkillID == m_ustSkillID;
    const bool bChange = bShowChange && !bUse;
    SetShown(m_Item_UseBg, bUse);
    SetShown(m_Item_CanChange, bChange);
    SetShown(m_Item_SelectBg, bSelect || bChange);
    SetShown(m_tishi, bCanLvlUp);
    SetText(m_Label_Level, IntToString(pSkill->GetSkillLv()));
    // ClearData hides name and level, so both must be switched on again when an empty slot
    // receives a skill.
    SetShown(m_Label_Name, true);
    SetShown(m_Label_Level, true);
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    SetShown(m_Label_TuPoing, hero && hero->IsTuPo(m_ustSkillID));
    SetSkillStar(pSkill->GetSkillStar());
}

// Draws picture and frame through the shared item icon code, which works on the whole cell object;
// hence the check that the component still has one.
void HeroDetailSkillInfoCtrl::DrawItemIcon(const std::string& strIcon, int32_t nQuality) {
    if (!hasGameObject()) return;
    UICommon::SetItemBaseIcon(&gameObject(), strIcon, nQuality, eAtlasShowType::eShowType_Item, 0, false, false, false,
                              false, false, std::string());
}

// Accepts null and unknown tricks and turns them into an empty cell that can still be highlighted.
// The stored id is not reset in that case.
void HeroDetailSkillInfoCtrl::UpdateTrickData(const CSkillTrick* pTrick, bool bSelect) {
    const CTrickPair* row = pTrick ? TrickRow(pTrick->GetTrickID()) : nullptr;
    if (!row) {
        ClearData(false, false, bSelect);
        return;
    }
    UpdateTrickData(pTrick->GetTrickID(), pTrick->GetTrickLv(), bSelect);
}

void HeroDetailSkillInfoCtrl::UpdateTrickData(int32_t nTrickID, int32_t nTrickLv, bool bSelect) {
    const CTrickPair* row = nTrickID > 0 ? TrickRow(nTrickID) : nullptr;
    if (!row) {
        ClearData(false, false, bSelect);
        return;
    }
    // Stored after the row was found, unlike in the skill methods, so an unknown trick leaves the
    // former id in place.
    m_ustSkillID = nTrickID;
    SetShown(m_Sprite_Add, false);
    DrawItemIcon(row->m_strSkillIcon, row->m_nQuality);
    SetShown(m_Item_SelectBg, bSelect);
    SetText(m_Label_Level, FormatComposite(Text(kTrickLevelText), {nTrickLv, std::string()}));
    SetShown(m_Label_Level, true);
}

// Cell in a list of tricks. The level label carries the count here, not the trick level.
void HeroDetailSkillInfoCtrl::InitTrickData(int32_t nTrickID, int32_t nSelTrickID, int32_t nCount) {
    if (nTrickID < 1) ClearData(false, false, false);
    m_ustSkillID = nTrickID;
    const CTrickPair* row = TrickRow(nTrickID);
    if (!row) return;
    SetShown(m_Sprite_Add, false);
    DrawItemIcon(row->m_strSkillIcon, row->m_nQuality);
    SetShown(m_Item_SelectBg, nTrickID == nSelTrickID);
    SetText(m_Label_Level, IntToString(nCount));
    SetShown(m_Label_Level, true);
}

// Cell for a trick that is required. With a trick chosen it is drawn with a count of 1 and no
// highlight, since the selected id 0 cannot equal an id above 0. Otherwise it shows a plus in the
// frame of the quality needed.
void HeroDetailSkillInfoCtrl::InitTrickNeed(int32_t nTrickID, int32_t nNeedQuality) {
    if (nTrickID > 0) {
        InitTrickData(nTrickID, 0, 1);
        return;
    }
    m_ustSkillID = nTrickID;
    if (auto* icon = Widget<platform::UISprite>(m_Item_Icon)) {
        icon->atlas.reset();
        icon->spriteName.clear();
    }
    SetSpriteName(m_Item_Quality, UICommon::GetIconQualityName(nNeedQuality));
    SetShown(m_Item_SelectBg, false);
    SetShown(m_Label_Level, false);
    SetShown(m_Label_Name, false);
    SetShown(m_Sprite_Add, true);
}

// Here m_ustSkillID takes an item id, and m_ustCount keeps the number that goes into the level
// label.
void HeroDetailSkillInfoCtrl::InitWSTrickData(int32_t nItemID, int32_t nCount, int32_t nSelID) {
    if (nItemID < 1) ClearData(false, false, false);
    m_ustSkillID = nItemID;
    m_ustCount = nCount;
    const CItemPair* row = ItemRow(nItemID);
    if (!row) return;
    SetShown(m_Sprite_Add, false);
    DrawItemIcon(row->m_strIconFile, row->GetFirstQuality());
    SetShown(m_Item_SelectBg, nItemID == nSelID);
    SetText(m_Label_Level, IntToString(nCount));
}

// Genius cell with its lock state. With bInit set the lock button and both lock pictures are
// hidden and Item_Init is shown; otherwise exactly one of Item_Lock and Item_NoLock is asked for.
void HeroDetailSkillInfoCtrl::UpdateGeniusData(int32_t nGeniusID, bool bSelect, bool bInit) {
    // Stored before the lookup so that a cell without a genius also holds its id:
    // GeniusInfoOnClick relies on a value below 1 to recognise an empty cell.
    m_ustSkillID = nGeniusID;
    const CGeniusProPair* row = GeniusRow(nGeniusID);
    if (!row) {
        ClearData(false, false, false);
        return;
    }
    SetShown(m_Sprite_Add, false);
    DrawItemIcon(row->m_strIcon, row->m_nQuality);
    SetShown(m_Item_SelectBg, bSelect);
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    const bool bLocked = hero && hero->IsLockGenius(nGeniusID);
    SetShown(m_Button_Lock, !bInit);
    SetShown(m_Item_Lock, bLocked && !bInit);
    SetShown(m_Item_NoLock, !bLocked && !bInit);
    SetShown(m_Item_Init, bInit);
    SetShown(m_Label_NoActive, false);
    SetSkillStar(0);
}

// A filled cell becomes the selection in HeroData. An empty one shows a tip with the tier that
// opens it.
void HeroDetailSkillInfoCtrl::GeniusInfoOnClick(platform::GameObject& obj) {
    if (m_ustSkillID < 1) {
        const CHero_ZiZhiTable* tiers = CHero_ZiZhiTable::Instance();
        // The object's name is read as a number: a cell named 3 asks for the tier with a count of
        // 3. Renaming these objects would change the tip.
        const CHero_ZiZhiPair* tier = tiers ? tiers->GetHero_ZiZhiPairByCount(ParseInt32OrZero(obj.name)) : nullptr;
        if (tier) ShowTip(FormatComposite(Text(kUnlockGeniusTip), {tier->m_strName}));
        return;
    }
    HeroData::GetInstance().m_nCurSelGeniusID = static_cast<int32_t>(m_ustSkillID);
    // Redrawing is left to the update flag, so the cell does not have to know which windows show
    // the selection.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Locks and unlocks with the same request. The lock pictures are not changed here; they follow
// when UpdateGeniusData asks the hero again.
void HeroDetailSkillInfoCtrl::LockGeniusOnClick(platform::GameObject& obj) {
    (void)obj;
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    const auto nGeniusID = static_cast<int32_t>(m_ustSkillID);
    // The limit applies to new locks only, so unlocking stays possible when it is reached. The
    // comparison is "greater than": with 4 locked a fifth is accepted, with 5 the tip appears.
    if (!data.IsLockGenius(nGeniusID) && hero->GetLockGeniusCount() > kMaxLockedGenius) {
        ShowTip(kGeniusLockTip);
        return;
    }
    HeroNet::Instance().ReqLockGenius(hero->OnlyID(), nGeniusID);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Draws a genius as a fetter line. Index 1 and 2 have their own star requirement from the
// settings, and any other index uses the third.
void HeroDetailSkillInfoCtrl::UpdateGeniusData(int32_t nGeniusID, int32_t nFetterIndex) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    m_ustSkillID = nGeniusID;
    const CGeniusProPair* row = GeniusRow(nGeniusID);
    const CommonXML& xml = CommonXML::Instance();
    const int32_t nNeed = nFetterIndex == 1   ? xml.m_nFetterlv1
                          : nFetterIndex == 2 ? xml.m_nFetterlv2
                                              : xml.m_nFetterlv3;
    const bool bActive = GameHeroMgr::GetInstance().IsActive(hero.get(), nGeniusID);
    // Static, so that a cell without a row can refer to an empty list that outlives the call.
    static const std::vector<int32_t> kNone;
    DrawFetterLines(row != nullptr, row ? row->m_strName : std::string(), row ? row->m_strDescription : std::string(),
                    row ? row->m_lstFetters : kNone, bActive, hero->GetStarLevel(), nNeed, nFetterIndex,
                    hero->IsMainHero());
    const bool bLow = hero->GetStarLevel() < nNeed;
    // For index 0 the lock button is left as it was.
    if (nFetterIndex != 0) SetShown(m_Button_Lock, bLow || nGeniusID < 1);
    SetShown(m_Item_NoLock, bActive && (nGeniusID < 1 || bLow));
}

// Like the genius variant, but the caller supplies the star requirement and the row comes from the
// fetter table. The lock button is set for every index: it shows while stars are lacking or no
// fetter is given.
void HeroDetailSkillInfoCtrl::UpdateFetterData(const CHero* pHero, int32_t nNeedStar, int32_t nFetterID,
                                               int32_t nIndex) {
    if (!pHero) return;
    m_ustSkillID = nFetterID;
    const CFettersProTable* table = CFettersProTable::Instance();
    const CFettersProPair* row = table ? table->GetFettersProPair(nFetterID) : nullptr;
    const bool bActive = GameHeroMgr::GetInstance().IsActiveFetter(pHero, nFetterID);
    static const std::vector<int32_t> kNone;
    DrawFetterLines(row != nullptr, row ? row->m_strName : std::string(), row ? row->m_strDescription : std::string(),
                    row ? row->m_lstFettersHero : kNone, bActive, pHero->GetStarLevel(), nNeedStar, nIndex,
                    pHero->IsMainHero());
    SetShown(m_Button_Lock, pHero->GetStarLevel() < nNeedStar || nFetterID < 1);
}

// Writes caption and description for both fetter variants. m_ustSkillID must be set before the
// call, because the lock picture at the end depends on it.
void HeroDetailSkillInfoCtrl::DrawFetterLines(bool bHasRow, const std::string& strName, const std::string& strDesc,
                                              const std::vector<int32_t>& lstMembers, bool bActive, int32_t nStar,
                                              int32_t nNeed, int32_t nIndex, bool bMainHero) {
    // Lacking stars come first, even for an active entry: with 2 stars and a need of 3 the caption
    // names the requirement. Only from 3 stars on does it tell active from inactive.
    if (nStar < nNeed) {
        SetText(m_Label_Name,
                bHasRow ? FormatComposite(Text(kFettersActiveName), {strName, nNeed})
                        : FormatComposite(Text(kFettersActive), {nIndex, nNeed}),
                White());
    } else if (bActive) {
        SetText(m_Label_Name, strName + Text(kActiveInfo), NeedColor(true));
    } else {
        SetText(m_Label_Name, strName + Text(kNoActiveInfo), White());
    }
    if (bHasRow) {
        const CHeroTable* heroes = CHeroTable::Instance();
        const GameHeroMgr& roster = GameHeroMgr::GetInstance();
        std::string strMembers;
        for (size_t i = 0; i < lstMembers.size(); ++i) {
            const CHeroPair* member = heroes ? heroes->GetHeroPair(lstMembers[i]) : nullptr;
            if (!member) continue;
            // The separator goes before every member but the list's first
            // position, also when that first member has no row.
            if (i > 0) strMembers += "、";
            const auto unit = roster.GetHeroByHeroID(lstMembers[i]);
            // A member counts as met while its state is fighting or dead, so a fallen hero does
            // not turn the name back to "not met". A member absent from the roster is not met.
            const bool bMet = unit && (unit->State() == eHS_Fight || unit->State() == eHS_Dead);
            // Each name carries its own colour and closes it with [-], so the separator and the
            // text that follows are not tinted.
            strMembers +=
                FormatComposite("{0}{1}[-]", {ColorMarkup(bMet ? CC_Meet_Color : CC_NotMeet_Color), member->strName()});
        }
        SetText(m_Label_Desc, FormatComposite(Text(kFettersActiveAttr), {strMembers, strDesc}));
    } else {
        // Without a row the description falls back to a fixed text, one for the main hero and
        // another for the rest.
        SetText(m_Label_Desc, Text(bMainHero ? kNoActiveInfo : kBuildNone));
    }
    // Needs all three: an active entry, a real id and enough stars.
    SetShown(m_Item_Lock, bActive && m_ustSkillID > 0 && nStar >= nNeed);
    SetSkillStar(0);
}

}  // namespace tolvane
