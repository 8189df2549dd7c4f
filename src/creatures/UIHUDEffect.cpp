/*
 * Keeps a layer of floating entries, each a panel with its own set of curves, and animates them
 * frame by frame. The Add methods get an entry from Create, or refresh a held row, then fill in
 * the stay and the content and sort the list by the moment movement starts. LateUpdate samples the
 * curves, passes finished entries to Delete and then moves the layer to its creature's place on
 * the screen. The list owns the entries through pointers, so an Entry* survives sorting and growth
 * of the list, but not RemoveEntry.
 */
#include "creatures/UIHUDEffect.h"

#include <algorithm>

#include "creatures/CBiology.h"
#include "creatures/UIHUDConfig.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/CameraViews.h"
#include "platform/SceneComponents.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"

namespace tolvane {

using platform::GameObject;
using platform::UIPanel;
using platform::UISprite;
using platform::Vector2;
using platform::Vector3;

namespace {

const Vector3 kUnitScale{1.0f, 1.0f, 1.0f};
const Vector3 kEntryStartScale{0.01f, 0.01f, 0.01f};
// Floating entries draw above the world's transparent objects.
constexpr int32_t kEntryRenderQueue = 2850;
constexpr int32_t kRowDepth = 100;

float Now() { return platform::Time::GetInstance().realtimeSinceStartup; }

// Takes the last key as the latest, so the keys have to be in time order. A curve without keys
// counts as ending at 0.
float LastKeyTime(const platform::AnimationCurve& curve) { return curve.keys.empty() ? 0.0f : curve.keys.back().time; }

// In automatic mode the panel would choose its own queue, so the mode and the number are set
// together.
void DrawFrom2850(GameObject& panel) {
    UIPanel& widget = panel.GetOrAddComponent<UIPanel>();
    widget.renderQueue = UIPanel::RenderQueue::StartAt;
    widget.startingRenderQueue = kEntryRenderQueue;
}

// With gravity on, the body would pull the panel down between the positions LateUpdate writes.
void FloatFree(GameObject& panel) { panel.GetOrAddComponent<platform::Rigidbody>().useGravity = false; }

void TakeCurves(UIHUDEffect::Entry& entry, const UIHUDConfig& config) {
    entry.x_offsetCurve = config.x_offsetCurve;
    entry.y_offsetCurve = config.y_offsetCurve;
    entry.alphaCurve = config.alphaCurve;
    entry.scaleCurve = config.scaleCurve;
}

// The scale is set after the parenting, so the child ends at unit scale whatever SetParent does to
// it. Callers that drop the returned pointer rely on the parent to keep the child alive.
std::shared_ptr<GameObject> AddChild(GameObject& parent, const std::string& name) {
    auto child = GameObject::Create(name);
    child->transform().SetParent(&parent.transform());
    child->transform().localScale = kUnitScale;
    return child;
}

// The viewport point of a world point: 0..1 across the screen, the depth
// as z.
Vector3 WorldToViewport(const platform::Camera& camera, Vector3 world) {
    // A screen of zero width or height gives 0 for that coordinate instead of a division by zero.
    const Vector3 screen = platform::CameraProjection::WorldToScreenPoint(camera, world);
    const float width = static_cast<float>(platform::Screen::width);
    const float height = static_cast<float>(platform::Screen::height);
    return {width > 0.0f ? screen.x / width : 0.0f, height > 0.0f ? screen.y / height : 0.0f, screen.z};
}

// The inverse of WorldToViewport, used with the UI camera: x = 0.5 on a screen 1920 wide becomes
// pixel 960, and z passes through as the depth.
Vector3 ViewportToWorld(const platform::Camera& camera, Vector3 viewport) {
    return platform::CameraProjection::ScreenToWorldPoint(
        camera, {viewport.x * static_cast<float>(platform::Screen::width),
                 viewport.y * static_cast<float>(platform::Screen::height), viewport.z});
}

}  // namespace

// Three-way result for Sort. An entry made at 10 s with a stay of 2 moves from 12 s, so it comes
// after one made at 11 s with no stay.
int32_t UIHUDEffect::Comparison(const Entry& a, const Entry& b) {
    const float ma = a.movementStart();
    const float mb = b.movementStart();
    return ma < mb ? -1 : (ma > mb ? 1 : 0);
}

// Reorders the pointers and not the entries, so an Entry* held by an Add method stays valid across
// the call.
void UIHUDEffect::Sort() {
    // Stable, so entries that start moving together keep the order made.
    std::stable_sort(m_LstEntry.begin(), m_LstEntry.end(),
                     [](const auto& a, const auto& b) { return Comparison(*a, *b) < 0; });
}

// Builds the panel and the child its kind needs, then appends the entry unsorted; the caller sets
// the stay and calls Sort. The returned pointer belongs to the list. The Add methods pass valid
// kinds, which is why they use the result without a null test.
UIHUDEffect::Entry* UIHUDEffect::Create(HUDType eType, const UIHUDConfig& config, int32_t width, int32_t height,
                                        bool bCrit) {
    if (eType < HUDT_TEXT || eType > HUDT_MULTI_SPRITE) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->eType = eType;
    entry->time = Now();
    entry->widgetPanel = AddChild(gameObject(), {});
    GameObject& panel = *entry->widgetPanel;
    panel.AddComponent<UIPanel>();
    switch (eType) {
        case HUDT_TEXT: {
            // AddText finds this label again as child 0, so it has to stay the panel's first
            // child. The sprite kind below follows the same rule.
            auto& label = AddChild(panel, "label")->AddComponent<platform::UILabel>();
            label.font = config.font;
            label.effectStyle = config.effect;
            label.color = config.fontColor;
            label.fontSize = config.nSize;
            label.width = width;
            label.height = height;
            DrawFrom2850(panel);
            entry->nDisplaySize = {1.0f, 1.0f};
            break;
        }
        case HUDT_TEXTURE: {
            const float size = static_cast<float>(config.nSize);
            panel.transform().localScale = Vector3{size, size, 0.0f};
            // This is the size that lasts: LateUpdate multiplies it by the scale curve, so an
            // nSize of 20 and a curve value of 0.5 give a panel scale of 10.
            entry->nDisplaySize = {size, size};
            DrawFrom2850(panel);
            break;
        }
        case HUDT_SPRITE: {
            FloatFree(panel);
            AddChild(panel, "sprite")->AddComponent<UISprite>().atlas = config.spriteAltas;
            DrawFrom2850(panel);
            entry->nDisplaySize = {1.0f, 1.0f};
            break;
        }
        case HUDT_MULTI_SPRITE: {
            panel.transform().localScale = kUnitScale;
            panel.GetComponent<UIPanel>()->depth = kRowDepth;
            const float size = bCrit ? config.m_ScaleCrit : 1.0f;
            entry->nDisplaySize = {size, size};
            FloatFree(panel);
            break;
        }
        default: break;
    }
    panel.name = std::to_string(m_nCounter);
    TakeCurves(*entry, config);
    // Replaces the scale set for the kind above, so the entry is tiny until LateUpdate first
    // writes one from the curve.
    panel.transform().localScale = kEntryStartScale;
    m_LstEntry.push_back(std::move(entry));
    m_nCounter += 1;
    return m_LstEntry.back().get();
}

// The name is looked up before Create runs, so an unknown sprite leaves no empty entry in the
// list.
void UIHUDEffect::AddSprite(const std::string& spriteName, float stay, const UIHUDConfig& config) {
    if (!enabled || !config.spriteAltas || !config.spriteAltas->GetSprite(spriteName)) return;
    Entry* entry = Create(HUDT_SPRITE, config, 0, 0, false);
    entry->stay = stay;
    entry->val = 0.0f;
    entry->nDisplaySize = {1.0f, 1.0f};
    if (UISprite* sprite = entry->widgetPanel->transform().GetChild(0).gameObject().GetComponent<UISprite>()) {
        sprite->spriteName = spriteName;
        sprite->MakePixelPerfect();
    }
    Sort();
    m_bShow = true;
}

// Makes a new row while fewer than m_nShowCount exist and refreshes the held ones after that. With
// the default of 1, the first number creates the row and each later one restarts it, even while it
// is still on screen.
void UIHUDEffect::AddSprite(const std::vector<std::string>& spriteNames, float stay, const UIHUDConfig& config,
                            bool bCrit, int32_t position) {
    if (!enabled || !config.spriteAltas) return;
    // Rows reuse row entries only: single sprites and texts in the list are
    // not part of the row.
    std::vector<Entry*> rows;
    for (const auto& held : m_LstEntry)
        if (held->eType == HUDT_MULTI_SPRITE) rows.push_back(held.get());

    Entry* entry = nullptr;
    if (static_cast<int32_t>(rows.size()) < m_nShowCount) {
        entry = Create(HUDT_MULTI_SPRITE, config, 0, 0, bCrit);
        entry->widgetPanel->SetActive(true);
    } else {
        // A count below 1 ends here, so no row is shown at all.
        if (m_nShowCount < 1 || rows.empty()) return;
        // The rows move one place toward the front; the last is the new one.
        for (size_t k = 0; k < rows.size(); ++k) {
            Entry& row = *rows[k];
            row.widgetPanel->SetActive(true);
            if (k + 1 < rows.size()) {
                const Entry& next = *rows[k + 1];
                row.time = next.time;
                row.widgetPanel->transform().localScale = next.widgetPanel->transform().localScale;
                row.nDisplaySize = next.nDisplaySize;
                row.widgetPanel->name = next.widgetPanel->name;
                row.x_offsetCurve = next.x_offsetCurve;
                row.y_offsetCurve = next.y_offsetCurve;
                row.alphaCurve = next.alphaCurve;
                row.scaleCurve = next.scaleCurve;
                continue;
            }
            // A fresh time, the start scale and newly taken curves make the reused panel scale in
            // again like a new one.
            row.time = Now();
            const float size = bCrit ? config.m_ScaleCrit : 1.0f;
            row.nDisplaySize = {size, size};
            row.widgetPanel->name = std::to_string(m_nCounter);
            TakeCurves(row, config);
            row.widgetPanel->transform().localScale = kEntryStartScale;
            m_nCounter += 1;
        }
        entry = rows.back();
    }
    entry->stay = stay;
    entry->val = 0.0f;

    platform::UIAtlas& atlas = *config.spriteAltas;
    // The total width has to be known before the first sprite can be placed, so the names are
    // walked twice. Both passes apply the same atlas test, which keeps slot in step with found.
    int32_t w = 0;
    int32_t found = 0;
    for (const std::string& name : spriteNames)
        if (const platform::UISpriteData* data = atlas.GetSprite(name)) {
            w += data->width;
            ++found;
        }
    // The sprites already under the panel are reused in order; a missing
    // name takes none, so no stale digit stays behind.
    GameObject& panel = *entry->widgetPanel;
    // Surplus sprites go from the end, so the others keep their slots. The loop ends only if
    // Destroy lowers childCount before the next test.
    while (panel.transform().childCount() > found)
        GameObject::Destroy(
            panel.transform().GetChild(panel.transform().childCount() - 1).gameObject().shared_from_this());

    // The left edge of the row. A width of 90 gives 30 - 45 = -15. A width of 400 gives -170,
    // which positions 3 to 5 limit to -150 and positions 13 to 15 turn into -190, counting the
    // overshoot of 20 twice.
    int32_t x = 30 - w / 2;
    if (position >= 3 && position <= 5 && x < -150) x = -150;
    if (position >= 13 && position <= 15 && x < -150) x = x + (x + 150);
    int32_t slot = 0;
    for (const std::string& name : spriteNames) {
        if (!atlas.GetSprite(name)) continue;
        GameObject& object = slot < panel.transform().childCount() ? panel.transform().GetChild(slot).gameObject()
                                                                   : *AddChild(panel, "sprite");
        ++slot;
        UISprite& sprite = object.GetOrAddComponent<UISprite>();
        // Atlas and name come before MakePixelPerfect, which sizes the widget from its sprite. The
        // width it leaves is the step to the next sprite, and the left pivot makes x the sprite's
        // left edge.
        sprite.atlas = config.spriteAltas;
        sprite.spriteName = name;
        sprite.pivot = UISprite::Pivot::BottomLeft;
        sprite.MakePixelPerfect();
        object.transform().position = Vector3{static_cast<float>(x), 0.0f, 0.0f};
        x += sprite.width;
    }
    Sort();
    m_bShow = true;
}

// The label gets a box of 200 by 100, and the colour given here replaces the font colour Create
// took from the configuration.
void UIHUDEffect::AddText(const std::string& text, platform::Color color, float stay, const UIHUDConfig& config) {
    if (!enabled) return;
    Entry* entry = Create(HUDT_TEXT, config, 200, 100, false);
    entry->stay = stay;
    entry->val = 0.0f;
    if (auto* label = entry->widgetPanel->transform().GetChild(0).gameObject().GetComponent<platform::UILabel>()) {
        label->color = color;
        label->text = text;
    }
    Sort();
}

void UIHUDEffect::AddTexture(std::shared_ptr<platform::Texture2D> texture, float stay, const UIHUDConfig& config) {
    if (!enabled) return;
    Entry* entry = Create(HUDT_TEXTURE, config, 0, 0, false);
    entry->stay = stay;
    entry->val = 0.0f;
    // The texture kind builds no widget of its own: the panel carries one.
    entry->widgetPanel->GetOrAddComponent<platform::UITexture>().mainTexture = std::move(texture);
    Sort();
}

// Matches by address, not by content. Erasing frees the entry, so the reference passed in is dead
// on return.
void UIHUDEffect::RemoveEntry(const Entry& entry) {
    const auto it =
        std::find_if(m_LstEntry.begin(), m_LstEntry.end(), [&entry](const auto& held) { return held.get() == &entry; });
    if (it == m_LstEntry.end()) return;
    if ((*it)->widgetPanel) GameObject::Destroy((*it)->widgetPanel);
    m_LstEntry.erase(it);
}

// A single sprite's entry no longer exists when this returns, so the caller must not touch it
// afterwards.
void UIHUDEffect::Delete(Entry& entry) {
    if (entry.widgetPanel) entry.widgetPanel->SetActive(false);
    m_bShow = false;
    // A single sprite is never reused: kept, every level-up or attack sprite
    // would grow the list for the layer's whole life.
    if (entry.eType == HUDT_SPRITE) RemoveEntry(entry);
}

// Runs from back to front because Delete may erase element i, which leaves the lower indices
// unchanged.
void UIHUDEffect::DeleteAll() {
    for (size_t i = m_LstEntry.size(); i-- > 0;)
        if (i < m_LstEntry.size() && m_LstEntry[i]->widgetPanel) Delete(*m_LstEntry[i]);
}

// Hides the panels directly instead of through Delete, so single sprites stay in the list here.
void UIHUDEffect::OnDisable() {
    for (size_t i = m_LstEntry.size(); i-- > 0;)
        if (i < m_LstEntry.size() && m_LstEntry[i]->widgetPanel) m_LstEntry[i]->widgetPanel->SetActive(false);
    m_bShow = false;
}

// Switches the layer's children and leaves its own object active. LateUpdate compares with
// m_IsVisible first, so it calls this on a change and not in every frame.
void UIHUDEffect::SetVisible(bool visible) {
    m_IsVisible = visible;
    platform::Transform& self = gameObject().transform();
    for (int32_t i = 0; i < self.childCount(); ++i) self.GetChild(i).gameObject().SetActive(visible);
}

void UIHUDEffect::Start() {
    if (!m_gameCamera) m_gameCamera = platform::Camera::main();
}

// The game's camera is asked for at each call instead of being stored, and LateUpdate handles a
// null result.
const platform::Camera* UIHUDEffect::UICameraInUse() const {
    if (m_uiCamera) return m_uiCamera.get();
    return GameData::GetInstance().GetGameMainUICamera();
}

void UIHUDEffect::LateUpdate() {
    // Real time, so a paused or slowed game clock does not hold the entries.
    const float now = Now();
    for (size_t i = m_LstEntry.size(); i-- > 0;) {
        Entry& entry = *m_LstEntry[i];
        if (!entry.widgetPanel) continue;
        // Negative during the stay and zero when movement starts. An entry made at 10 s with a
        // stay of 1 has t = -0.5 at 10.5 s. With the default curves, whose latest key is at 3 s,
        // it is finished once the clock passes 14 s.
        const float t = now - (entry.time + entry.stay);
        entry.offset = Vector2{entry.x_offsetCurve.Evaluate(t), entry.y_offsetCurve.Evaluate(t)};
        UIPanel& panel = entry.widgetPanel->GetOrAddComponent<UIPanel>();
        panel.alpha = entry.alphaCurve.Evaluate(t);
        // The scale runs on the age since creation, so it plays during the stay. The floor keeps
        // it above zero where the curve starts at 0.
        const float s = std::max(entry.scaleCurve.Evaluate(now - entry.time), 0.001f);
        entry.widgetPanel->transform().localScale = Vector3{s * entry.nDisplaySize.x, s * entry.nDisplaySize.y, s};
        const float end = std::max({LastKeyTime(entry.x_offsetCurve), LastKeyTime(entry.y_offsetCurve),
                                    LastKeyTime(entry.alphaCurve), LastKeyTime(entry.scaleCurve)});
        // Delete may free the entry and its panel, so neither is touched after it in this pass.
        // Going backwards keeps the remaining indices valid.
        if (t > end) Delete(entry);  // may leave the list
        else panel.enabled = true;
    }
    for (const auto& entry : m_LstEntry) {
        if (!entry->widgetPanel) continue;
        Vector3& position = entry->widgetPanel->transform().position;
        position = Vector3{entry->offset.x, entry->offset.y, position.z};
    }

    if (!m_bUsePlayerPos || !m_gameCamera) return;
    const auto creature = GameMain::FindBiology(m_targetID);
    const platform::Camera* uiCamera = UICameraInUse();
    // With its creature gone or no UI camera, the layer keeps its last place and visibility.
    if (!creature || !uiCamera) return;
    const Vector3 v = WorldToViewport(*m_gameCamera, creature->GetPos() + m_fOffsetFromTarget);
    bool visible = true;
    // With an orthographic UI camera the point has to lie strictly inside the screen and in front
    // of the game camera, though an orthographic game camera is excused from the depth test. With
    // any other UI camera the layer counts as visible.
    if (uiCamera->orthographic)
        visible = v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && (v.z > 0.0f || m_gameCamera->orthographic);
    if (visible != m_IsVisible) SetVisible(visible);
    if (!visible) return;
    Vector3 placed = ViewportToWorld(*uiCamera, v);
    // The depth in v was measured from the game camera, so the result is put back on the plane z =
    // 0.
    placed.z = 0.0f;
    gameObject().transform().position = placed;
}

}  // namespace tolvane
