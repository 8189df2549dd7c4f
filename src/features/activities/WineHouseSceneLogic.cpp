/*
 * Runs the hero-draw window: it declares the widgets, checks and sends a draw request, then
 * reveals the heroes of the answer step by step. ReqTenConHero tests cost and roster room and
 * hands over to HeroNet; AckTenConHero stores the returned ids and raises m_bShowAnim. UpdateUI
 * then adds up frame time and fills an icon when a step is over, while CheckHeroInfo sets the
 * length of the next step. m_nCurIndex counts from 0 and is shared with a second, tween-driven
 * path that starts in ShowHeroEffAnim. Until InitData has built m_WineHouseSceneUI, Get finds no
 * widget.
 */
#include "features/activities/WineHouseSceneLogic.h"

#include <string>

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/GuideData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroIconCtrl.h"
#include "features/hero/HeroNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/ShopLogic.h"
#include "frame/GameMain.h"
#include "platform/Animation.h"
#include "platform/UIWidgetTweens.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CShopTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

using K = UIWidgetKind;

constexpr int32_t kIcons = 10;
// The step lengths of the reveal, in seconds.
constexpr float kStep = 0.3f;
constexpr float kRareStep = 0.74f;
constexpr float kHold = 0.4f;

// Widget numbers start at 1 and m_nCurIndex at 0, so index 0 belongs to "Icon_Item1" and index 9
// to "Icon_Item10".
std::string Numbered(const char* stem, int32_t n) { return std::string(stem) + std::to_string(n); }

// A missing main role or an id below 1 counts as holding none, so callers can use the result
// without testing either.
int64_t Held(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    return role && nItemID > 0 ? role->GetItemCount(nItemID) : 0;
}

void Restart(platform::GameObject* obj) {
    if (!obj) return;
    if (auto* effect = obj->GetComponent<UIEffectCtrl>()) {
        // Going through false gives an already enabled controller a real change of state; setting
        // true alone would leave it as it was.
        effect->SetEnabled(false);
        effect->SetEnabled(true);
    }
}

// The parts of a hero icon cell, as the hero windows' icon draws them.
void DeclareHeroIcon(UIWindowLayout& layout, const std::string& icon) {
    HeroIconCtrl::DeclareParts(layout.widgets, icon);
}

HeroIconCtrl* IconCell(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<HeroIconCtrl>() : nullptr;
}

void StopEffect(platform::GameObject* obj) {
    if (!obj) return;
    if (auto* effect = obj->GetComponent<UIEffectCtrl>()) effect->SetEnabled(false);
}

}  // namespace

UIWindowLayout WineHouseSceneUI::Layout() {
    UIWindowLayout layout{"WineHouseScene", {}};
    // This refers to the vector itself, not to an element, so it stays valid while DeclareHeroIcon
    // appends to the same list.
    auto& w = layout.widgets;
    for (const char* name : {"Button_Close", "Button_Free", "Button_One", "Button_Ten", "Button_AddItem"})
        w.push_back({name, K::Button, "", ""});
    // Both alert sprites carry the same name and differ only by their parent button, which is why
    // RefreshInfo reaches them through the button and not by name.
    for (const char* name : {"Button_Free", "Button_Ten"})
        w.push_back({UICommon::s_strAlert, K::Sprite, name, "", false});
    for (const char* name : {"Label_OneNeed", "Label_OneTime", "Label_TenNeed", "Label_TenWarm", "Label_NeedItem"})
        w.push_back({name, K::Label, "", ""});
    // The reveal panel starts hidden; AckTenConHero turns it on, and the close button or the next
    // showing of the window turns it off.
    w.push_back({"Panel_HeroShowEff", K::Object, "", "", false});
    w.push_back({"Button_CloseEff", K::Button, "Panel_HeroShowEff", ""});
    w.push_back({"OneEffect", K::Sprite, "Panel_HeroShowEff", ""});
    w.push_back({"Sprite_OneEffect", K::Sprite, "OneEffect", ""});
    // The single draw's hero icon shows the hero; it takes no click.
    w.push_back(NoClick({"Icon_OneHero", K::Button, "OneEffect", ""}));
    DeclareHeroIcon(layout, "Icon_OneHero");
    w.push_back({"TenEffect", K::Object, "Panel_HeroShowEff", ""});
    for (int32_t i = 1; i <= kIcons; ++i) {
        // A revealed icon opens the unit's detail, so it takes clicks.
        w.push_back({Numbered("Icon_Item", i), K::Button, "TenEffect", ""});
        DeclareHeroIcon(layout, Numbered("Icon_Item", i));
        // The glows start inactive because CheckHeroInfo lights one only for a unit of quality 5
        // or more.
        w.push_back({Numbered("Sprite_TenEffect", i), K::Sprite, "TenEffect", "", false});
    }
    return layout;
}

std::shared_ptr<platform::GameObject> WineHouseSceneLogic::Get(const std::string& name) const {
    return m_WineHouseSceneUI ? m_WineHouseSceneUI->Get(name) : nullptr;
}

void WineHouseSceneLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void WineHouseSceneLogic::InitData() {
    if (!m_RootObj) return;
    m_WineHouseSceneUI = std::make_unique<WineHouseSceneUI>(*m_RootObj);
    // A name the window doesn't have is skipped, so one absent button doesn't stop the others from
    // being bound. The wrapper drops the clicked object, which these handlers don't need.
    const auto bind = [this](const std::string& name, std::function<void()> onClick) {
        if (const auto obj = Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Button_Free", [this] { ReqTenConHero(kFree); });
    bind("Button_One", [this] { ReqTenConHero(kOne); });
    bind("Button_Ten", [this] { ReqTenConHero(kTen); });
    bind("Button_AddItem", [this] { Button_AddItemOnButtonClick(); });
    bind("Button_CloseEff", [this] { Button_CloseEffOnButtonClick(); });
    // The reveal's glows restart through their effect controllers.
    for (std::string name : {std::string("Sprite_OneEffect")})
        if (const auto obj = Get(name); obj && !obj->GetComponent<UIEffectCtrl>()) obj->AddComponent<UIEffectCtrl>();
    // AckTenConHero and CheckHeroInfo drive the glows through this controller, so it has to be
    // there before the first answer. The test keeps an object from getting a second one.
    for (int32_t i = 1; i <= kIcons; ++i)
        if (const auto obj = Get(Numbered("Sprite_TenEffect", i)); obj && !obj->GetComponent<UIEffectCtrl>())
            obj->AddComponent<UIEffectCtrl>();
    const auto giveCell = [](const std::shared_ptr<platform::GameObject>& obj) {
        if (!obj || obj->GetComponent<HeroIconCtrl>()) return;
        obj->AddComponent<HeroIconCtrl>().Awake();
    };
    giveCell(Get("Icon_OneHero"));
    for (int32_t i = 1; i <= kIcons; ++i) {
        const auto icon = Get(Numbered("Icon_Item", i));
        // An icon that already has its cell was set up before; skipping it also avoids registering
        // the click a second time.
        if (!icon || icon->GetComponent<HeroIconCtrl>()) continue;
        giveCell(icon);
        RegisterButton(
            *icon,
            [](platform::GameObject& clicked) {
                const HeroIconCtrl* cell = clicked.GetComponent<HeroIconCtrl>();
                // A cell without a hero has no unit to open, so the click is ignored.
                if (!cell || cell->GetHeroOnlyID() <= 0) return;
                if (HeroDetailLogic* detail = Window<HeroDetailLogic>())
                    detail->ShowHeroInfo(cell->GetHeroOnlyID(), true, true, false);
            },
            *this);
    }
}

void WineHouseSceneLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // A reveal panel left open from an earlier visit must not cover the window when it is shown
    // again.
    if (const auto panel = Get("Panel_HeroShowEff")) panel->SetActive(false);
    // UpDateTime does nothing unless IsShow() holds, so the base SetVisible has to run before it.
    UpDateTime();
    RefreshInfo();
}

void WineHouseSceneLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // The shop is hidden only if its module exists and is showing; then the home screen is brought
    // back to its game page.
    if (const auto shop = hub.FindLogicModule(eAllUIs::eUI_Shop); shop && shop->IsShow()) shop->SetVisible(false);
    if (const auto home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_Game, true);
}

void WineHouseSceneLogic::Button_CloseEffOnButtonClick() {
    // The panel can't be closed while icons are still being revealed; EndReveal clears the flag
    // and lets the click through.
    if (m_bShowAnim) return;
    if (const auto panel = Get("Panel_HeroShowEff")) panel->SetActive(false);
    UpDateTime();
    RefreshInfo();
}

void WineHouseSceneLogic::Button_AddItemOnButtonClick() {
    const int32_t nItemID = CommonXML::Instance().m_nHeroTenNeedItemID;
    const CShopTable* shops = CShopTable::Instance();
    // The shop opens only for an item its table lists; otherwise the click has no effect and the
    // home screen stays as it is.
    if (nItemID <= 0 || !shops || !shops->GetShopPairByItemID(nItemID)) return;
    if (ShopLogic* shop = Window<ShopLogic>()) shop->TryShowByItem(nItemID, false);
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_GameMainHome, false);
}

void WineHouseSceneLogic::Refresh() {
    UpDateTime();
    RefreshInfo();
}

void WineHouseSceneLogic::UpDateTime() {
    if (!IsShow()) return;
    if (auto* label = m_WineHouseSceneUI ? m_WineHouseSceneUI->Get<platform::UILabel>("Label_OneTime") : nullptr)
        label->text = FormatComposite(Text(eEnumType_LeftTimeFreeInfo), {LogicCommon::Instance().GetLeftTime_22()});
}

void WineHouseSceneLogic::RefreshInfo() {
    if (!m_WineHouseSceneUI) return;
    const CommonXML& xml = CommonXML::Instance();
    const auto text = [this](const char* name, const std::string& strText) {
        if (auto* label = m_WineHouseSceneUI->Get<platform::UILabel>(name)) label->text = strText;
    };
    text("Label_NeedItem", std::to_string(Held(xml.m_nHeroTenNeedItemID)));
    // The free and the single-draw button exclude each other: once the free draw is used, the free
    // one goes and the paid one takes its place.
    const bool bUsed = LogicCommon::Instance().IsFinishFree();
    const auto free = Get("Button_Free");
    if (free) free->SetActive(!bUsed);
    UICommon::ShowAlert(free.get(), !bUsed);
    if (const auto one = Get("Button_One")) one->SetActive(bUsed);
    // One item pays for both the single and the ten draw; only the counts differ. Without a named
    // item row both cost labels are emptied, otherwise a count of 10 reads "x10".
    const CItemPair* item = activities::Item(xml.m_nHeroTenNeedItemID);
    const bool bName = item && !item->GetItemName().empty();
    text("Label_OneNeed", bName ? FormatComposite("x{0}", {xml.m_nHeroOneNeedCount}) : std::string());
    text("Label_TenNeed", bName ? FormatComposite("x{0}", {xml.m_nHeroTenNeedCount}) : std::string());
    text("Label_TenWarm", Text(eEnumType_TenWarm));
    UICommon::ShowAlert(Get("Button_Ten").get(), LogicCommon::Instance().IsHaveTen());
}

// The checks run in order: cost or free draw first, roster room last. A player short of both item
// and room therefore sees only the tip about the item.
void WineHouseSceneLogic::ReqTenConHero(int32_t nType) {
    const CommonXML& xml = CommonXML::Instance();
    int32_t nPlaces = 1;
    if (nType == kTen || nType == kOne) {
        const int32_t nNeed = nType == kTen ? xml.m_nHeroTenNeedCount : xml.m_nHeroOneNeedCount;
        const int32_t nItemID = xml.m_nHeroTenNeedItemID;
        if (nNeed < 1 || nItemID < 1) return;
        const int64_t nHeld = Held(nItemID);
        // With 10 needed and 7 held, the tip names the item with "*3" and no request goes out. If
        // the item has no row, the draw is still refused, but without a tip.
        if (nHeld < nNeed) {
            if (const CItemPair* item = activities::Item(nItemID))
                ShowTip(FormatComposite("{0}{1}*{2}", {Text(eEnumType_Missing), item->GetItemName(), nNeed - nHeld}));
            return;
        }
        if (nType == kTen) nPlaces = 10;
    } else if (nType == kFree) {
        if (LogicCommon::Instance().IsFinishFree()) {
            ShowTip(eEnumType_NoFreeCountByTenConSkill);
            return;
        }
    } else {
        return;
    }
    // A free or single draw needs one empty roster place and a ten draw ten, so with 9 places left
    // a ten draw is refused and a single one passes.
    if (GameHeroMgr::GetInstance().GetHeroNullBagCount() >= nPlaces)
        HeroNet::Instance().ReqTenConHero(static_cast<eTenConHeroOpeType>(nType));
    else ShowTip(eEnumType_NoEnoughtHeroCount);
}

void WineHouseSceneLogic::AckTenConHero(int32_t nOpeType, std::span<const int64_t> lstHero) {
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>(); tips && tips->IsShow()) tips->SetVisible(false);
    m_lstAckHeroID.clear();
    // Dropping ids below 1 closes the gaps: an answer of 5, 0, 9 is kept as 5, 9 and fills the
    // first two icons.
    for (const int64_t id : lstHero)
        if (id > 0) m_lstAckHeroID.push_back(id);
    if (const auto panel = Get("Panel_HeroShowEff")) panel->SetActive(true);
    // Types below kTen use the single part and kTen itself the ten part; a higher value hides both
    // and starts no reveal.
    const bool bSingle = nOpeType < kTen;
    if (const auto one = Get("OneEffect")) one->SetActive(bSingle);
    if (bSingle) {
        const auto glow = Get("Sprite_OneEffect");
        // The single reveal starts only if the glow has its effect controller. Without it
        // m_bShowAnim isn't raised here, and the close button isn't held back by this draw.
        if (glow && glow->GetComponent<UIEffectCtrl>()) {
            Restart(glow.get());
            if (const auto icon = Get("Icon_OneHero")) icon->SetActive(false);
            m_nCurIndex = 0;
            m_fCurShowTime = 0.0f;
            m_bShowEff = true;
            m_bShowAnim = true;
        }
    }
    const bool bTen = nOpeType == kTen;
    if (const auto ten = Get("TenEffect")) ten->SetActive(bTen);
    if (bTen) {
        // Icons and glows of an earlier ten draw may still be on, so all ten are cleared before
        // the first step is timed.
        for (int32_t i = 1; i <= kIcons; ++i) {
            if (const auto icon = Get(Numbered("Icon_Item", i))) icon->SetActive(false);
            if (const auto glow = Get(Numbered("Sprite_TenEffect", i))) {
                StopEffect(glow.get());
                glow->SetActive(false);
            }
        }
        m_nCurIndex = 0;
        m_bShowAnim = true;
        // This needs the filled id list and m_nCurIndex at 0, since it times the first step by the
        // first hero's quality.
        CheckHeroInfo();
    }
    // A guide through the first draws goes on over the reveal.
    if (GuideData& guide = GuideData::GetInstance(); bSingle && guide.IsGuiding()) guide.ShowGuideStep(false, false);
    UpDateTime();
    RefreshInfo();
}

// Sets how long UpdateUI waits before it shows the icon at m_nCurIndex. Quality 4 waits 0.3 s;
// quality 5 waits 0.74 s, lights the glow behind that icon and asks for an extra hold through
// m_bShowEff.
void WineHouseSceneLogic::CheckHeroInfo() {
    const size_t index = static_cast<size_t>(m_nCurIndex);
    if (m_nCurIndex >= 0 && index < m_lstAckHeroID.size() && m_lstAckHeroID[index] > 0) {
        const auto hero = GameHeroMgr::GetInstance().FindHero(m_lstAckHeroID[index], false);
        // A unit not yet in the roster keeps the timing as it was.
        if (!hero) return;
        const bool bRare = hero->GetQuality() >= 5;
        m_bShowEff = hero->GetQuality() > 4;
        m_fShowTotalTime = bRare ? kRareStep : kStep;
        if (bRare)
            if (const auto glow = Get(Numbered("Sprite_TenEffect", m_nCurIndex + 1))) {
                glow->SetActive(true);
                Restart(glow.get());
            }
    } else {
        // Past the end of the list there is no hero to time. After an empty ten answer, this 0.4 s
        // passes and UpdateUI then ends the reveal.
        m_bShowEff = false;
        m_fShowTotalTime = kHold;
    }
    m_fCurShowTime = 0.0f;
}

void WineHouseSceneLogic::EndReveal() {
    m_bShowEff = false;
    m_bShowAnim = false;
}

// The icon is switched on before the hero is looked up, so an id missing from the roster still
// shows a cell, cleared of its contents.
void WineHouseSceneLogic::ShowIcon(const std::shared_ptr<platform::GameObject>& icon, int64_t lHeroOnlyID) {
    if (!icon) return;
    icon->SetActive(true);
    HeroIconCtrl* cell = IconCell(icon);
    if (!cell) return;
    const auto hero = lHeroOnlyID > 0 ? GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false) : nullptr;
    cell->InitData(hero.get());
    if (!hero) cell->ClearCtrl();
}

// Plays the ten reveal again from the first icon with the ids already stored; unlike AckTenConHero
// it doesn't hide icons that are showing.
void WineHouseSceneLogic::StartShowTenAnim() {
    m_nCurIndex = 0;
    m_bShowAnim = true;
    CheckHeroInfo();
}

void WineHouseSceneLogic::PlayOneEffectCallBack() {
    if (!m_lstAckHeroID.empty()) ShowIcon(Get("Icon_OneHero"), m_lstAckHeroID.front());
}

void WineHouseSceneLogic::ShowOneEff() {
    if (const auto icon = Get("Icon_OneHero")) icon->SetActive(true);
}

// For a ten draw, obj only has to be non-null: the first icon's tween is started here and
// HeroIconTweenCallBack brings on the rest. Otherwise the first state of the object's own
// animation is played.
void WineHouseSceneLogic::ShowHeroEffAnim(platform::GameObject* obj, bool bTenConObj) {
    if (!obj) return;
    if (bTenConObj) {
        PrepareTenTween();
        m_nCurIndex = 0;
        ShowTenIcon(0, true);
        return;
    }
    if (auto* anim = obj->GetComponent<platform::Animation>()) {
        anim->enabled = true;
        if (!anim->states().empty()) anim->CrossFade(anim->states().front().name, 0.0f);
    }
}

void WineHouseSceneLogic::PrepareTenTween() {
    for (int32_t i = 1; i <= kIcons; ++i) {
        const auto icon = Get(Numbered("Icon_Item", i));
        // The loop ends at the first icon that is missing or has no cell, so later icons aren't
        // prepared either.
        if (!IconCell(icon)) break;
        auto* tween = icon->GetComponent<platform::TweenScale>();
        if (!tween) {
            tween = &icon->AddComponent<platform::TweenScale>();
            // Each icon shrinks from one and a half times its size to normal. These values are set
            // only when the tween is created, so a later change of m_fShowTime doesn't reach an
            // existing tween.
            tween->from = {1.5f, 1.5f, 1.0f};
            tween->to = {1.0f, 1.0f, 1.0f};
            tween->duration = m_fShowTime;
        }
        tween->ResetToBeginning();
        icon->SetActive(false);
    }
}

void WineHouseSceneLogic::ShowTenIcon(int32_t n, bool bTween) {
    if (n < 0 || n >= kIcons) return;
    const auto icon = Get(Numbered("Icon_Item", n + 1));
    if (!icon) return;
    icon->SetActive(true);
    auto* tween = icon->GetComponent<platform::TweenScale>();
    if (tween && bTween) {
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        // The tween is disabled before the scale is set, or a running one could overwrite the
        // normal size with its own value.
        if (tween) tween->enabled = false;
        icon->transform().localScale = {1.0f, 1.0f, 1.0f};
    }
    if (HeroIconCtrl* cell = IconCell(icon)) cell->ShowEffect();
}

void WineHouseSceneLogic::HeroIconTweenCallBack() {
    // A negative index means that no tween run is under way, so a late callback is ignored.
    if (m_nCurIndex < 0) return;
    ++m_nCurIndex;
    ShowTenIcon(m_nCurIndex, true);
    // At index 8 the callback moves to 9 and shows "Icon_Item10"; that was the last one, so the
    // run is closed with -1 and a running guide moves on.
    if (m_nCurIndex < kIcons - 1) return;
    m_nCurIndex = -1;
    if (GuideData& guide = GuideData::GetInstance(); guide.IsGuiding()) guide.ShowGuideStep(false, true);
}

// Jumps to the end of the tween run without playing it. At index 3 it shows "Icon_Item4" at normal
// size, then 5 to 10 in the loop, and leaves the index at -1.
void WineHouseSceneLogic::FinishAnim() {
    if (const auto one = Get("OneEffect"); one && one->activeInHierarchy()) {
        if (auto* anim = one->GetComponent<platform::Animation>()) anim->Stop();
        ShowOneEff();
    }
    if (m_nCurIndex >= 0 && m_nCurIndex < kIcons) ShowTenIcon(m_nCurIndex, false);
    while (m_nCurIndex >= 0 && m_nCurIndex < kIcons - 1) {
        ++m_nCurIndex;
        ShowTenIcon(m_nCurIndex, false);
    }
    m_nCurIndex = -1;
}

void WineHouseSceneLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!IsShow() || !m_bShowAnim) return;
    m_fCurShowTime += fDTime;
    if (m_fCurShowTime < m_fShowTotalTime) return;
    const size_t nCount = m_lstAckHeroID.size();
    // This ends a reveal that has no heroes, and also one whose index FinishAnim set to -1 while
    // m_bShowAnim was still on.
    if (m_nCurIndex < 0 || static_cast<size_t>(m_nCurIndex) >= nCount) {
        m_nCurIndex = 0;
        m_fCurShowTime = 0.0f;
        EndReveal();
        return;
    }
    // A list of one id goes to the single icon and is finished after one step.
    if (nCount == 1) {
        ShowIcon(Get("Icon_OneHero"), m_lstAckHeroID[0]);
        m_fCurShowTime = 0.0f;
        ++m_nCurIndex;
        EndReveal();
        return;
    }
    // There are only ten icons, so ids beyond the tenth aren't shown.
    if (m_nCurIndex >= kIcons) {
        EndReveal();
        return;
    }
    const auto icon = Get(Numbered("Icon_Item", m_nCurIndex + 1));
    ShowIcon(icon, m_lstAckHeroID[static_cast<size_t>(m_nCurIndex)]);
    if (HeroIconCtrl* cell = IconCell(icon)) cell->ShowEffect();
    // The index stays put here, so after the hold the same icon is drawn once more and, with the
    // flag now down, the reveal advances. A quality 5 unit thus takes about 0.74 + 0.4 = 1.14 s,
    // and ten units of quality 4 about 3 s together.
    if (m_bShowEff) {
        // A rare unit stays a moment before the next one.
        m_bShowEff = false;
        m_fShowTotalTime = kHold;
        m_fCurShowTime = 0.0f;
        return;
    }
    ++m_nCurIndex;
    if (static_cast<size_t>(m_nCurIndex) < nCount) {
        CheckHeroInfo();
    } else {
        // After the last hero the index and the timer go back to zero, and EndReveal lets the
        // panel be closed.
        m_nCurIndex = 0;
        m_fCurShowTime = 0.0f;
        EndReveal();
    }
}

}  // namespace tolvane
