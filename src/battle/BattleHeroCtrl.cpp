/*
 * Draws one hero cell by switching its child objects on and off and filling their widgets. Awake
 * binds the children as weak references, and the other methods go through SetShown and Widget,
 * which pass over a child that is gone. InitHeroData sets the whole cell from the unit, the lock
 * and the losses, while the smaller updates change single parts of what it drew. Awake has to run
 * first, or the drawing calls find no children.
 */
#include "battle/BattleHeroCtrl.h"

#include <string>

#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Gives nullptr both for a child that is gone and for one without the component, so each caller
// tests the result. The pointer does not keep the object alive and should not be stored.
template <class T>
T* Widget(const std::weak_ptr<platform::GameObject>& ref) {
    const auto obj = ref.lock();
    return obj ? obj->GetComponent<T>() : nullptr;
}

// The quality is added to the enum value of quality 0, so the quality colours must stay
// consecutive: quality 3 takes the entry three after CC_CHATCHN_HYPER_QUALITY_0.
platform::Color QualityColor(int32_t nQuality) {
    return CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + nQuality));
}

constexpr platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void BattleHeroCtrl::Awake() {
    if (!hasGameObject()) return;
    platform::GameObject& cell = gameObject();
    m_Sprite_BattleHeroLock = platform::FindDirectChildShared(cell, "Sprite_BattleHeroLock");
    m_Sprite_BattleHeroEmptyBg = platform::FindDirectChildShared(cell, "Sprite_BattleHeroEmptyBg");
    m_Sprite_HeroHeadIcon = platform::FindDirectChildShared(cell, "Sprite_HeroHeadIcon");
    m_Sprite_HeroBattleQuality = platform::FindDirectChildShared(cell, "Sprite_HeroBattleQuality");
    m_Slider_SoliderCount = platform::FindDirectChildShared(cell, "Slider_SoliderCount");
    m_Label_BattleHeroLevel = platform::FindDirectChildShared(cell, "Label_BattleHeroLevel");
    m_Label_Done = platform::FindDirectChildShared(cell, "Label_Done");
    m_Label_Dead = platform::FindDirectChildShared(cell, "Label_Dead");
    m_Sprite_BattleHeroLevelBg = platform::FindDirectChildShared(cell, "Sprite_BattleHeroLevelBg");
    m_Label_ShangZhen = platform::FindDirectChildShared(cell, "Label_ShangZhen");
    m_Label_Kaiqi = platform::FindDirectChildShared(cell, "Label_Kaiqi");
}

void BattleHeroCtrl::SetShown(const Ref& ref, bool bShow) {
    if (const auto obj = ref.lock()) obj->SetActive(bShow);
}

void BattleHeroCtrl::InitHeroData(bool bLock, const CHero* pHero, int32_t nCount, int32_t nMaxCount) {
    // Set before the early return below, so the cell already carries the new unit's id even when
    // its hero row is missing.
    m_lOnlyID = pHero ? static_cast<uint64_t>(pHero->OnlyID()) : 0;
    SetShown(m_Sprite_BattleHeroLock, bLock);
    SetShown(m_Sprite_BattleHeroEmptyBg, !pHero && !bLock);

    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = pHero && heroes ? heroes->GetHeroPair(pHero->ID()) : nullptr;
    // A unit whose hero row is missing leaves the rest of the cell as it was.
    if (pHero && !bLock && !row) return;
    // A lock wins over a unit: a locked cell is not filled, and its head, frame and level stay
    // hidden even when pHero is given.
    const bool bFilled = pHero && !bLock && row;
    const bool bDead = pHero && pHero->Die();
    // A dead unit's head and frame are tinted black with full alpha, so they remain visible as
    // dark shapes.
    const float fBright = bDead ? 0.0f : 1.0f;
    const platform::Color shade{fBright, fBright, fBright, 1.0f};

    SetShown(m_Sprite_HeroHeadIcon, bFilled);
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHeadIcon); head && bFilled) {
        if (const auto atlases = Window<ComAtlasLogic>())
            head->atlas = atlases->GetItemAtlas(row->m_strSmallIconName, eAtlasShowType::eShowType_HeroHead);
        // The callback receives the sprite after the atlas lookup and before the new sprite name
        // is set.
        if (CommonDefine::ComCore() && LogicCommon::Instance().m_CallbackUpdateSpriteAtlas)
            LogicCommon::Instance().m_CallbackUpdateSpriteAtlas(*head);
        head->spriteName = row->m_strSmallIconName;
        head->color = shade;
    }
    // Without a unit, quality 1 is the default, which the level background's colour below uses
    // even while it is hidden.
    const int32_t nQuality = pHero ? pHero->GetQuality() : 1;
    SetShown(m_Sprite_HeroBattleQuality, bFilled);
    if (auto* frame = Widget<platform::UISprite>(m_Sprite_HeroBattleQuality); frame && bFilled) {
        frame->spriteName = UICommon::GetIconQualityName(nQuality);
        frame->color = shade;
    }
    SetShown(m_Sprite_BattleHeroLevelBg, bFilled);
    if (auto* levelBg = Widget<platform::UISprite>(m_Sprite_BattleHeroLevelBg))
        levelBg->color = bDead ? kBlack : QualityColor(nQuality);
    SetShown(m_Label_BattleHeroLevel, bFilled);
    if (auto* level = Widget<platform::UILabel>(m_Label_BattleHeroLevel); level && bFilled)
        level->text = IntToString(pHero->GetLevel());

    // A count of 30 with a maximum of 120 gives 0.25 lost, so the slider stands at 0.75. A maximum
    // below 1 skips the division and leaves the slider full, and a negative count is treated as no
    // loss.
    float fLost = 0.0f;
    if (bFilled) {
        if (nMaxCount >= 1) fLost = static_cast<float>(nCount) / static_cast<float>(nMaxCount);
        if (fLost < 0.0f) fLost = 0.0f;
    }
    SetShown(m_Slider_SoliderCount, bFilled && !bDead);
    if (auto* slider = Widget<platform::UISlider>(m_Slider_SoliderCount); slider && bFilled)
        slider->value = 1.0f - fLost;
    // A unit that has lost its whole troop but is not dead shows the done label; death hides that
    // label and the slider.
    SetShown(m_Label_Done, bFilled && !bDead && fLost >= 1.0f);
    SetShown(m_Label_Dead, bDead);

    // The empty cells tell from which main-hero level they open.
    const auto& steps = CommonXML::Instance().m_dicMaxFightHero;
    // An index outside the table needs level 0, so such a cell counts as open.
    const int32_t nNeedLevel =
        m_nIndex >= 0 && static_cast<size_t>(m_nIndex) < steps.size() ? steps[static_cast<size_t>(m_nIndex)].nLevel : 0;
    const CMainRole* role = GameMain::MainRole();
    const auto& mainHero = role ? role->GetMainHero() : nullptr;
    // Without a main hero the level is 0, which keeps cells with a higher need closed.
    const int32_t nMainLevel = mainHero ? mainHero->GetLevel() : 0;
    const bool bReached = nMainLevel >= nNeedLevel;
    // For a cell that is not filled exactly one of the two labels shows: m_Label_ShangZhen once
    // the level is reached, m_Label_Kaiqi with the needed level before that.
    SetShown(m_Label_ShangZhen, !bFilled && bReached);
    if (bFilled || bReached) {
        SetShown(m_Label_Kaiqi, false);
    } else {
        SetShown(m_Label_Kaiqi, true);
        if (auto* opening = Widget<platform::UILabel>(m_Label_Kaiqi)) {
            const CStringTable* texts = CStringTable::Instance();
            opening->text =
                FormatComposite(texts ? texts->GetString(eEnumType_OpenLevel) : std::string(), {nNeedLevel});
        }
    }
}

// Changes the look of a cell already drawn, without showing or hiding its head and frame. A dead
// or absent unit gets the frame of quality 1.
void BattleHeroCtrl::ShowHeroDie(bool bDone, bool bDead, const CHero* pHero) {
    SetShown(m_Label_Done, bDone);
    SetShown(m_Label_Dead, bDead);
    const float fBright = bDead ? 0.0f : 1.0f;
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHeadIcon)) head->color = {fBright, fBright, fBright, 1.0f};
    const int32_t nQuality = pHero && !bDead ? pHero->GetQuality() : 1;
    if (auto* frame = Widget<platform::UISprite>(m_Sprite_HeroBattleQuality))
        frame->spriteName = UICommon::GetIconQualityName(nQuality);
    if (auto* levelBg = Widget<platform::UISprite>(m_Sprite_BattleHeroLevelBg))
        levelBg->color = bDead ? kBlack : QualityColor(nQuality);
    SetShown(m_Slider_SoliderCount, !bDead);
}

// Takes the share lost, not the share left: 0.25 puts the slider at 0.75. The value is not clamped
// here.
void BattleHeroCtrl::UpdateMainBattle(float fValue) {
    if (auto* slider = Widget<platform::UISlider>(m_Slider_SoliderCount)) slider->value = 1.0f - fValue;
}

// The division drops the remainder: 7199 shows as 1h, 3599 as 59m and 59 as the bare number. It
// writes to the same label as the unit's level, so InitHeroData must run again to bring the level
// back.
void BattleHeroCtrl::UpdateCountDown(int32_t nTime) {
    auto* level = Widget<platform::UILabel>(m_Label_BattleHeroLevel);
    if (!level) return;
    if (nTime > 3599) level->text = FormatComposite("{0}h", {nTime / 3600});
    else if (nTime > 59) level->text = FormatComposite("{0}m", {nTime / 60});
    else level->text = IntToString(nTime);
}

// An unknown item hides the head. A known one changes the sprite name and leaves the atlas and the
// tint as they were.
void BattleHeroCtrl::SetItemSprite(int32_t nItemID) {
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(nItemID) : nullptr;
    SetShown(m_Sprite_HeroHeadIcon, row != nullptr);
    if (!row) return;
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHeadIcon)) head->spriteName = row->m_strIconFile;
}

}  // namespace tolvane
