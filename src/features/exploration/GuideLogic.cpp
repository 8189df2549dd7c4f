/*
 * Draws the guide overlay around a target object and turns the player's tap, finished drag or
 * elapsed wait into a request for GuideData to move on. ShowGroup stores the step's target,
 * offset, sizes and radii, lays the tap button over the target and then cuts the holes, which take
 * their place from the button and the drag frame. UpdateUI afterwards keeps button, tip and hole
 * on a moving target and runs the countdown. The target and the drag source are held weakly, so
 * each use has to cope with them being gone. Scene targets take a separate path: no dark layer, no
 * tap box, and a visibility flag that follows whether another window is open.
 */
#include "features/exploration/GuideLogic.h"

#include <cmath>
#include <memory>

#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/GuideData.h"
#include "frame/GameMain.h"
#include "platform/Material.h"
#include "platform/UIWidgets.h"
#include "platform/Vector4.h"
#include "tables/CGuideTables.h"
#include "ui/GameMainLogic.h"
#include "ui/GameUIManager.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIMessageManager.h"
#include "world/Window.h"

namespace tolvane {

using exploration::CloneUnder;
using exploration::ObjPtr;
using exploration::Show;

namespace {

// Names the window both for its widgets and for its layout, so the two cannot drift apart.
const char* const kWindow = "Guide";
// The tap box over the hole (or the drag frame): its size, and a trigger.
void SizeCollider(const ObjPtr& obj, const platform::Vector3& size) {
    if (!obj) return;
    if (auto* collider = obj->GetComponent<platform::UICollider>()) {
        collider->size = size;
        collider->isTrigger = true;
    }
}

// The casts cut off fractions: a size of 80.9 by 40.5 gives a sprite of 80 by 40, while
// SizeCollider keeps the exact size.
void SizeSprite(const ObjPtr& obj, const platform::Vector3& size) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<platform::UISprite>()) {
        sprite->width = static_cast<int32_t>(size.x);
        sprite->height = static_cast<int32_t>(size.y);
    }
}

// Off and on again, so that the widgets under it redraw.
void Redraw(const ObjPtr& obj) {
    // The object ends up active whatever it was before, so a caller that wants it hidden must
    // return before coming here.
    if (!obj) return;
    obj->SetActive(false);
    obj->SetActive(true);
}

}  // namespace

// ---- the view ----

GuideUI::GuideUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {
    // The layers cut their holes through their own material.
    for (const char* layer : {"2DSprite_Guide", "2DSprite_GuideEx"})
        if (const auto obj = Get(layer))
            if (auto* sprite = obj->GetComponent<platform::UISprite>(); sprite && !sprite->material)
                sprite->material = std::make_shared<platform::Material>();
}

UIWindowLayout GuideUI::Layout() {
    using K = UIWidgetKind;
    // The third argument names the parent. The tip's frame and label hang under GuildInfo and so
    // move with it when CheckButtonPos moves the tip.
    return {kWindow,
            {
                DeclWidget("Guide", K::Object, ""),
                DeclWidget("Sprite_GuideMaskBg", K::Sprite, "Guide"),
                DeclWidget("2DSprite_Guide", K::Sprite, "Guide"),
                DeclWidget("Sprite_GuidePos", K::Sprite, "Guide"),
                DeclWidget("Sprite_GuildCutOutBg", K::Button, "Guide"),
                DeclWidget("GuildInfo", K::Object, "Guide"),
                DeclWidget("Sprite_GuildBg", K::Sprite, "GuildInfo"),
                DeclWidget("Label_GuildDesc", K::Label, "GuildInfo"),
                WithEffect(DeclWidget("Texture_GuildEffect", K::Object, "Guide")),
                DeclWidget("2DSprite_GuideEx", K::Sprite, "Guide", false),
                // The drag frame holds a copy of the drag source; it takes no click.
                NoClick(DeclWidget("Sprite_GuideDragBg", K::Button, "Guide")),
                DeclWidget("Sprite_GuidePosEx", K::Sprite, "Guide"),
            }};
}

// ---- the window ----

void GuideLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root no view is built and m_GuildUI stays null, which is why the other methods
    // test it before use.
    if (!m_RootObj) return;
    m_GuildUI = std::make_unique<GuideUI>(*m_RootObj);
    if (const auto button = m_GuildUI->GetSprite_GuildCutOutBgObject()) {
        RegisterButton(
            *button, [this](platform::GameObject& obj) { Sprite_GuildCutOutBgOnButtonClick(obj); }, *this);
        // A drag that ends on the button counts as doing the step, just as a tap does.
        UIMessageManager::GetInstance().AddDragEndNotify(
            *button, [this](platform::GameObject& src, platform::GameObject& dst) { OnDragItemToGuide(&src, &dst); });
    }
    GuideData::GetInstance().InitGuideCollectInfo();
}

// The countdown fires once: with 0.05 left and a step of 0.1 it falls to -0.05 and asks for the
// step, and the test above zero then keeps it quiet until a new time is set. The false tells
// GuideData that no click caused it.
void GuideLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    UpdateGuideVisable();
    CheckButtonPos();
    if (m_fTotalTime > 0.0f) {
        m_fTotalTime -= fDTime;
        if (m_fTotalTime <= 0.0f) GuideData::GetInstance().ShowGuideStep(false, true);
    }
}

// The order matters: the button and drag frame must be in place before the holes are cut, and
// everything must be filled in before the window is shown.
void GuideLogic::ShowGroup(const std::shared_ptr<platform::GameObject>& target, const GroupInfo& info) {
    m_bScenePos = info.bScenePos;
    m_bShowGuide = true;
    m_objDragBegin = info.objDragBegin;
    m_vecDragSize = info.vecDragSize;
    m_fDragRadius = info.fDragRadius;
    // Without a target the previous target, size and radius stay, although the scene flag and drag
    // data above are already the new ones.
    if (!target || !m_GuildUI) return;
    m_fRadius = info.fRadius;
    m_vecGuideSize = info.vecSize;
    m_vecPosEx = info.vecGuidPosEx;
    m_pTargetTsf = target;
    const GuideUI& ui = *m_GuildUI;
    const platform::Vector3 at = target->transform().position;
    const auto button = ui.GetSprite_GuildCutOutBgObject();
    if (button) {
        SizeCollider(button, info.vecSize);
        // The offset shifts the button from the target in x and y, but its z is taken as an
        // absolute depth. CheckButtonPos uses the same sums to detect movement.
        button->transform().position = {at.x + m_vecPosEx.x, at.y + m_vecPosEx.y, m_vecPosEx.z};
        SizeSprite(button, info.vecSize);
    }
    if (const auto drag = ui.GetSprite_GuideDragBgObject()) {
        platform::Transform& frame = drag->transform();
        while (frame.childCount() > 0) platform::GameObject::Destroy(frame.GetChild(0).gameObject().shared_from_this());
        // The frame was emptied just above, so a step without a drag source leaves no copy from
        // the step before.
        if (info.objDragBegin) {
            SizeCollider(drag, info.vecDragSize);
            const platform::Vector3 from = info.objDragBegin->transform().position;
            frame.position = {from.x, from.y, 0.0f};
            // A copy that cannot be tapped or dragged.
            const auto copy = CloneUnder(*info.objDragBegin, *drag);
            copy->transform().position = frame.position;
            copy->RemoveComponents<platform::UICollider>();
            if (auto* copyButton = copy->GetComponent<platform::UIButton>()) copyButton->isEnabled = false;
        }
        SizeSprite(drag, info.vecDragSize);
    }
    UpdateGuidePos();
    UpdateGuideExPos();
    if (button) {
        if (auto* collider = button->GetComponent<platform::UICollider>()) {
            // With a scene target the button's own tap box is off, so the button does not catch
            // the tap.
            collider->enabled = !m_bScenePos;
            if (collider->enabled) collider->isTrigger = true;
        }
        Redraw(button);
    }
    if (const auto effect = ui.GetTexture_GuildEffectObject()) {
        if (auto* ctrl = effect->GetComponent<UIEffectCtrl>()) {
            // The effect is off while its scale and resource name change, so that it is switched
            // on with both already set.
            ctrl->SetEnabled(false);
            ctrl->UIEffectScale = {info.fEffScale, info.fEffScale, info.fEffScale};
            ctrl->strResName = info.strEffectName;
            ctrl->SetEnabled(true);
        }
    }
    m_vecGuidePos = info.vecGuidPos;
    if (const auto tip = ui.GetGuildInfoObject()) tip->transform().position = {at.x, at.y, 0.0f};
    if (const auto frame = ui.GetSprite_GuildBgObject()) {
        platform::Vector3& scale = frame->transform().localScale;
        // The last digit picks how the tip's frame is mirrored and the tens pick the text layout.
        // Type 11 flips the frame in x and writes from the left at width 220; type 3 flips both
        // axes and centres the text at width 340. Other last digits keep the scale of the step
        // before.
        switch (info.nShowType % 10) {
            case 1: scale = {-1.0f, 1.0f, scale.z}; break;
            case 3: scale = {-1.0f, -1.0f, scale.z}; break;
            case 2:
            case 4: scale = {1.0f, 1.0f, scale.z}; break;
            default: break;
        }
    }
    if (const auto label = ui.GetLabel_GuildDescObject()) {
        // Steps of show type 10 and above write their tip from its left edge.
        if (auto* text = label->GetComponent<platform::UILabel>()) {
            const bool bCentred = info.nShowType < 10;
            text->pivot = bCentred ? platform::UIWidget::Pivot::Center : platform::UIWidget::Pivot::Left;
            text->width = bCentred ? 340 : 220;
            text->text = info.strTips;
        }
        label->transform().position = m_vecGuidePos;
    }
    Show(ui.GetSprite_GuideMaskBgObject(), info.bShowBg);
    // This is a request to the server, so the counter may still hold the old value in the lines
    // below.
    if (info.bIsSaveGuildIndex) GuideData::GetInstance().SetGuildQuestID(info.nGuildIndex);
    // A scene target lies under any open window, so the overlay stays hidden and the skip check
    // below is not run.
    if (m_bScenePos && GameUIManager::GetInstance().IsOpenOtherUI(this)) {
        m_bShowGuide = false;
        SetVisible(false);
        return;
    }
    m_bShowGuide = true;
    SetVisible(true);
    // Called for its side effect, with the result unused: a last step that points at the guide
    // arrow is marked done as soon as it is shown. This can start another guide from inside the
    // call, so code added after it could act on a newer step.
    CheckGuideIsCanNext();
}

// Cuts one hole at the button's position, round when the radius is above zero and otherwise a
// rectangle given by its two corners. A button at (100, 50) with size 80 by 40 gives (60, 30, 140,
// 70); the round hole has its centre 5 above the button. If a piece is missing the old hole stays,
// but the layer is still redrawn.
void GuideLogic::PlaceHole(const std::shared_ptr<platform::GameObject>& layer,
                           const std::shared_ptr<platform::GameObject>& button,
                           const std::shared_ptr<platform::GameObject>& pointer, float fRadius,
                           const platform::Vector3& size) {
    auto* sprite = layer ? layer->GetComponent<platform::UISprite>() : nullptr;
    platform::Material* material = sprite ? sprite->material.get() : nullptr;
    if (material && button && pointer) {
        const platform::Vector3 at = button->transform().position;
        pointer->transform().position.x = at.x;
        pointer->transform().position.y = at.y;
        if (fRadius > 0.0f) {
            material->SetFloat("_MaskType", 0.0f);
            material->SetVector("_Origin", platform::Vector4{at.x, at.y + 5.0f, fRadius, 0.0f});
        } else {
            material->SetFloat("_MaskType", 1.0f);
            material->SetVector("_Origin", platform::Vector4{at.x - size.x / 2.0f, at.y - size.y / 2.0f,
                                                             at.x + size.x / 2.0f, at.y + size.y / 2.0f});
        }
    }
    Redraw(layer);
}

void GuideLogic::UpdateGuidePos() {
    if (!m_GuildUI) return;
    const auto layer = m_GuildUI->Get2DSprite_GuideObject();
    Show(layer, !m_bScenePos);
    // PlaceHole ends by switching its layer on, so going on here would bring back the layer just
    // hidden. UpdateGuideExPos returns early for the same reason.
    if (m_bScenePos) return;
    PlaceHole(layer, m_GuildUI->GetSprite_GuildCutOutBgObject(), m_GuildUI->GetSprite_GuidePosObject(), m_fRadius,
              m_vecGuideSize);
}

void GuideLogic::UpdateGuideExPos() {
    if (!m_GuildUI) return;
    const auto layer = m_GuildUI->Get2DSprite_GuideExObject();
    // A drag source destroyed in the meantime counts as no drag, and the second layer goes off.
    const bool bDrag = m_objDragBegin.lock() != nullptr;
    Show(layer, bDrag);
    if (!bDrag) return;
    PlaceHole(layer, m_GuildUI->GetSprite_GuideDragBgObject(), m_GuildUI->GetSprite_GuidePosExObject(), m_fDragRadius,
              m_vecDragSize);
}

void GuideLogic::CheckButtonPos() {
    if (!IsShow() || !m_GuildUI) return;
    const auto button = m_GuildUI->GetSprite_GuildCutOutBgObject();
    const auto target = m_pTargetTsf.lock();
    if (!button || !target) return;
    GuideData::GetInstance().UpdateGuideColliderPos();
    const platform::Vector3 at = target->transform().position;
    platform::Vector3& pos = button->transform().position;
    // The exact comparison of floats works because the position was stored from the same sum, so a
    // resting target costs no redraw. With offset 10, a target moving from x 200 to 260 takes the
    // button from 210 to 270.
    if (pos.x == at.x + m_vecPosEx.x && pos.y == at.y + m_vecPosEx.y) return;
    pos = {at.x + m_vecPosEx.x, at.y + m_vecPosEx.y, m_vecPosEx.z};
    if (const auto tip = m_GuildUI->GetGuildInfoObject()) tip->transform().position = pos;
    UpdateGuidePos();
}

// More than a question: on the last step it marks the guide done and looks for the next one before
// returning true. Otherwise it tells whether the building of the next step already lies under the
// button.
bool GuideLogic::CheckGuideIsCanNext() {
    GuideData& guide = GuideData::GetInstance();
    const auto target = m_pTargetTsf.lock();
    if (!GameMain::MainRole() || !guide.m_pCurGuildPair || !target) return false;
    // Only a step pointing at the main screen's guide arrow may skip ahead.
    const GameMainLogic* main = Window<GameMainLogic>();
    const auto arrow = main ? main->GetGuideArrowObject() : nullptr;
    if (!arrow || arrow != target) return false;
    const CGuidePair* pair = guide.m_pCurGuildPair;
    // The index counts from zero: in a guide of three steps, index 2 is the last.
    if (guide.m_nCurStepIndex + 1 >= pair->GetTotalSteps()) {
        guide.SetGuideStepIndex(pair->m_nID, -1);
        guide.CheckGuide(guide.m_eCurGuideType);
        return true;
    }
    const CGuideStepCfgPair* next = guide.NextStep();
    if (!next) return false;
    const std::string name = GuideData::CtrlName(*next);
    std::shared_ptr<platform::GameObject> building;
    // Other control names leave the building empty, and the answer is then no.
    if (name == "enterbuild") building = main->GetEnterBuildObject(next->m_nSelIndex);
    else if (name == "showbuild") building = main->GetBuildObject(next->m_nSelIndex);
    const auto button = m_GuildUI ? m_GuildUI->GetSprite_GuildCutOutBgObject() : nullptr;
    if (!building || !button) return false;
    const platform::Vector3 at = button->transform().position;
    const platform::Vector3 to = building->transform().position;
    // Both distances must fit. A button at (100, 100) matches a building at (140, 170), being 40
    // and 70 away, but not one at (160, 100).
    return std::fabs(at.x - to.x) <= 50.0f && std::fabs(at.y - to.y) <= 80.0f;
}

void GuideLogic::Sprite_GuildCutOutBgOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    // Hidden first, because the calls below may show the next step, and hiding after them would
    // take that one away.
    SetVisible(false);
    GuideData& guide = GuideData::GetInstance();
    if (CheckGuideIsCanNext()) guide.ShowNextStepGuide();
    else guide.ShowGuideStep(true, true);
}

void GuideLogic::OnDragItemToGuide(platform::GameObject* src, platform::GameObject* target) {
    if (!src || !target) return;
    SetVisible(false);
    GuideData::GetInstance().ShowGuideStep(true, true);
}

void GuideLogic::UpdateGuideVisable() {
    // Runs on each update, but ShowGuideScenePos touches an object only when its state differs
    // from the flag.
    if (m_bScenePos) ShowGuideScenePos(m_bShowGuide);
}

void GuideLogic::UpdateGuideShow() {
    if (!m_bScenePos || GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    // Only the flag changes here; the next UpdateUI applies it to the button and tip.
    m_bShowGuide = !GameUIManager::GetInstance().IsOpenOtherUI(this);
}

void GuideLogic::ShowGuideScenePos(bool bShow) {
    if (!m_GuildUI) return;
    if (const auto button = m_GuildUI->GetSprite_GuildCutOutBgObject(); button && button->activeSelf() != bShow) {
        button->SetActive(bShow);
        // The effect is restarted when the button comes back, not on each update.
        if (bShow) ShowGuideEffet();
    }
    if (const auto tip = m_GuildUI->GetGuildInfoObject(); tip && tip->activeSelf() != bShow) tip->SetActive(bShow);
}

void GuideLogic::ShowGuideEffet() {
    const auto object = m_GuildUI ? m_GuildUI->GetTexture_GuildEffectObject() : nullptr;
    // An effect under a hidden parent, or one without a resource name, is left alone.
    if (!object || !object->activeInHierarchy()) return;
    UIEffectCtrl* effect = object->GetComponent<UIEffectCtrl>();
    if (!effect || effect->strResName.empty()) return;
    effect->SetEnabled(false);
    effect->SetEnabled(true);
}

// Stops the countdown along with hiding the window, or UpdateUI could still ask for a step later.
// The stored target is kept.
void GuideLogic::ClearUIData() {
    m_fTotalTime = 0.0f;
    SetVisible(false);
}

void GuideLogic::ClearShowTime() {
    // Hides the window only while a countdown is running; a step that waits for a tap stays on
    // screen.
    if (m_fTotalTime <= 0.0f) return;
    m_fTotalTime = 0.0f;
    SetVisible(false);
}

}  // namespace tolvane
