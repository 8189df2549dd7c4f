/*
 * Draws the current map with its point markers, the main role and a dotted border, in a small and
 * an enlarged form. InitWeightInfo collects the points as elements, and InitBigMiniMapWeightInfo
 * turns them into marker objects under the same ids. SetMinimapScale switches between the two
 * forms, setting picture scale, clip region, buttons and marker size, and builds the border when
 * that is due. Role movement arrives through UpdateMainRoleGameObject, which moves the role's
 * marker and scrolls the picture to it.
 */
#include "features/exploration/BigMinimapLogic.h"

#include <algorithm>

#include "character/BaseDataInfo.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/SBianLine.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "mapgen/DungeonMap.h"
#include "platform/Camera.h"
#include "platform/CameraViews.h"
#include "platform/Material.h"
#include "platform/UITexture.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "scene/GeneratedMapDecorations.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane {

using exploration::CloneUnder;
using exploration::SetText;
using exploration::Show;

namespace {

// Border dots of a room dungeon are this far apart along each segment.
constexpr float kBorderLineLength = 3.0f;

const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

// The marker sprite of a point kind; false for a kind without one.
bool MarkerSprite(const CMapPointElement& element, std::string& strName) {
    switch (element.m_eType) {
        case eMatchType_None: strName = "17"; return true;
        case eMatchType_NavPoint:
        case eMatchType_Transport:
        case eMatchType_HideMap:
        case eMatchType_FateTransport: strName = "15"; return true;
        case eMatchType_Stronghold:
        case eMatchType_NPC:
        case eMatchType_EventNPC:
        case eMatchType_ExpNpc: strName = "18"; return true;
        case eMatchType_Monster:
        case eMatchType_FateMonster: strName = "16"; return true;
        // Items and materials use their own item id as sprite name: id 1203 asks for the sprite
        // "1203".
        case eMatchType_PickItem:
        case eMatchType_Material: strName = UIntToString(element.m_shItemID); return true;
        case eMatchType_TreasureBox:
        case eMatchType_EventTreasureBox: strName = "14"; return true;
        case eMatchType_BOSS: strName = "8"; return true;
        // The point's item id is read as an NPC id here, and the NPC's type chooses between two
        // sprites. An NPC without a row gets "3".
        case eMatchType_SpecialNPC: {
            const CNpcTable* npcs = CNpcTable::Instance();
            const CNpcPair* npc = npcs ? npcs->GetNpcPair(element.m_shItemID) : nullptr;
            const bool bAltar = npc && CNpcTable::GetNPCType(npc->m_strNPCType) == CNpcTable::eNPCType_JiTan;
            strName = bAltar ? "4" : "3";
            return true;
        }
        case eMatchType_TreasureBoxBoss: strName = "12"; return true;
        case eMatchType_Adventure: strName = "5"; return true;
        default: return false;
    }
}

// Falls back to 1 without a current camera, so the sizes multiplied by it keep their plain values.
float UiCameraSize() {
    if (const auto camera = platform::UICamera::current()) return camera->orthographicSize;
    return 1.0f;
}

}  // namespace

void BigMinimapLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// Needs the root object. The widgets are wrapped first, because the lookups and button
// registrations below go through them.
void BigMinimapLogic::InitData() {
    if (!m_RootObj) return;
    m_BigMinimapUI = std::make_unique<BigMinimapUI>(*m_RootObj);
    if (const auto close = m_BigMinimapUI->Get("Button_Close")) {
        RegisterButton(
            *close, [this](platform::GameObject& obj) { Button_CloseOnButtonClick(obj); }, *this,
            &Logic::OnBtnCloseWindowPress);
    }
    if (const auto enlarge = m_BigMinimapUI->Get("Button_Minimap"))
        RegisterButton(
            *enlarge, [this](platform::GameObject& obj) { Button_MinimapOnButtonClick(obj); }, *this);
    if (const auto sound = m_BigMinimapUI->Get("Button_SoundTHouse")) {
        RegisterButton(
            *sound, [this](platform::GameObject& obj) { Button_SoundTHouseOnButtonClick(obj); }, *this);
        sound->SetActive(false);
    }
    // Remembers the laid-out clip size as that of the small map. It has to be read before the
    // first SetMinimapScale, which overwrites the clip region.
    if (const auto scroll = m_BigMinimapUI->Get("ScrollView_BigMinimap"))
        if (const auto* panel = scroll->GetComponent<platform::UIPanel>())
            m_vecRect = {panel->baseClipRegion.z, panel->baseClipRegion.w};
    // MapPointWeight is the template the markers are cloned from, so it stays hidden itself.
    Show(m_BigMinimapUI->Get("MapPointWeight"), false);
    CheckTHouseSound();
}

void BigMinimapLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) {
        // Hiding marks the border as out of date, so the next opening builds it again.
        NeedReBuildBorder = true;
        return;
    }
    // The order matters: the scale sets the clip region, the picture refresh creates the elements
    // on first show, and the centring at the end needs both.
    SetMinimapScale(false);
    RefeashBigMinimapPic();
    AdJustMainRolePos();
}

void BigMinimapLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (IsShow()) AdjustMapBgPos();
}

void BigMinimapLogic::ClearUIData() { BigMapData::GetInstance().ClearData(); }

void BigMinimapLogic::RefeashBigMinimapPic() {
    if (!m_BigMinimapUI) return;
    // The elements and markers are built once, while the flag is set; later calls only renew the
    // names.
    if (m_BigMinimapUI->Get("Sprite_BigMinimap") && m_bFristShowMap) {
        InitWeightInfo();
        m_bFristShowMap = false;
    }
    std::string strName;
    // The name comes from the role's record of the current map; without a record or a table row
    // both labels are emptied.
    const CMainRole* role = GameMain::MainRole();
    if (const auto record = role ? role->GetMapInfoByID(GameLogicManager::GetInstance().m_nCurMapID) : nullptr)
        if (const CWorldMapCfgPair* row = MapRow(record->m_ustMapID)) strName = row->m_strMapName;
    SetText(m_BigMinimapUI->Get("Label_MapName"), strName);
    SetText(m_BigMinimapUI->Get("Label_BigMapName"), strName);
}

// Applies the small or the large form to the whole window. It may run again for the form already
// shown, as happens after the markers are built.
void BigMinimapLogic::SetMinimapScale(bool bBigMap) {
    if (!m_BigMinimapUI) return;
    CheckTreasureHouseBtnShow(bBigMap);
    Show(m_BigMinimapUI->Get("Label_MapName"), !bBigMap);
    Show(m_BigMinimapUI->Get("Label_BigMapName"), bBigMap);
    Show(m_BigMinimapUI->Get("Sprite_MapBg"), bBigMap);
    // Allows one centring on the role after each change of form, even on the large map.
    m_bCanAdjuMainRolePos = true;
    const CMainRole* role = GameMain::MainRole();
    // The probe window gives way to the large map and returns with the small one. Comparing IsShow
    // with bBigMap lets the call through only when its visibility really has to change.
    if (role && role->GetBaseInfo() && !role->GetBaseInfo()->m_bFirstGame &&
        GameMain::GetInstance().GetGameState() == eGameState::eProbe)
        if (MainProbeLogic* hud = Window<MainProbeLogic>(); hud && hud->IsShow() == bBigMap)
            GameLogicManager::GetInstance().SetUIVisable(MainProbeLogic::kWindowID, !bBigMap);
    const auto picture = m_BigMinimapUI->Get("Sprite_BigMinimap");
    if (!picture) return;
    const float s = bBigMap ? 0.5f : CommonXML::Instance().m_fBigMapScale;
    picture->transform().localScale = {s, s, s};
    const float g = UiCameraSize();
    const auto scroll = m_BigMinimapUI->Get("ScrollView_BigMinimap");
    auto* panel = scroll ? scroll->GetComponent<platform::UIPanel>() : nullptr;
    if (panel) {
        const auto bg = m_BigMinimapUI->Get("Sprite_BigMapBg");
        Show(bg, bBigMap);
        float w = m_vecRect.x;
        float h = m_vecRect.y;
        // The large clip region is the background less a margin: 700 by 1000 gives 630 by 960.
        // Without a background sprite it is a square, bounded by the scaled picture and the
        // screen: a picture 1024 high at scale 0.5 and camera size 1 gives min(512, 700) = 512.
        if (bBigMap) {
            const auto* bgSprite = bg ? bg->GetComponent<platform::UISprite>() : nullptr;
            if (bgSprite) {
                w = static_cast<float>(bgSprite->width) - 70.0f;
                h = static_cast<float>(bgSprite->height) - 40.0f;
            } else {
                const auto* pic = picture->GetComponent<platform::UISprite>();
                const float fPicture = s * static_cast<float>(pic ? pic->height : 0);
                w = h = std::min(fPicture, g * 720.0f - 20.0f);
            }
        }
        panel->baseClipRegion = {0.0f, 0.0f, w, h};
    }
    float fCloseX = -340.0f;
    platform::Transform* parent = scroll ? scroll->transform().parent() : nullptr;
    // The parent is moved by the negative of vecPos. A small map of 300 by 200 gives vecPos (170,
    // 164) and so puts the parent at (-170, -164).
    if (scroll && parent) {
        vecPos = bBigMap ? platform::Vector3{360.0f * g, 640.0f * g, 0.0f}
                         : platform::Vector3{m_vecRect.x / 2.0f + 20.0f, m_vecRect.y / 2.0f + 64.0f, 0.0f};
        parent->position = {-vecPos.x, -vecPos.y, -0.0f};
        // At camera size 1 the large form gives 640 - 360 - 340 = -60 for the close button; the
        // value is used in the large form alone.
        fCloseX = vecPos.y - vecPos.x - 340.0f;
    }
    // IsShowBigMap reads the form back from this button's active state, so hiding it is also what
    // records that the map is large.
    Show(m_BigMinimapUI->Get("Button_Minimap"), !bBigMap);
    const auto close = m_BigMinimapUI->Get("Button_Close");
    Show(close, bBigMap);
    if (bBigMap && close) close->transform().position.x = fCloseX;
    AdJustMapInfoScale(bBigMap);
    // Costs little when the border is up to date, since BuildBorder then returns at once.
    BuildBorder();
    AdjustMapBgPos();
}

// Markers are children of the picture and shrink or grow with it; each form therefore sets its own
// marker scale.
void BigMinimapLogic::AdJustMapInfoScale(bool bBigMap) {
    const CommonXML& xml = CommonXML::Instance();
    const float k = bBigMap ? xml.m_fBigMapBtnScale : xml.m_fMapBtnScale;
    for (const auto& entry : m_mapMapPointWeight) entry.Value->transform().localScale = {k, k, k};
}

// Scrolls the picture so that the role stands in the middle, stopping at the picture's edges. It
// needs the window shown and the role's element present, else nothing moves.
void BigMinimapLogic::AdJustMainRolePos() {
    if (!m_BigMinimapUI || !IsShow()) return;
    const auto scroll = m_BigMinimapUI->Get("ScrollView_BigMinimap");
    const auto picture = m_BigMinimapUI->Get("Sprite_BigMinimap");
    auto* panel = scroll ? scroll->GetComponent<platform::UIPanel>() : nullptr;
    auto* view = scroll ? scroll->GetComponent<platform::UIScrollView>() : nullptr;
    const auto* sprite = picture ? picture->GetComponent<platform::UISprite>() : nullptr;
    CMainRole* role = GameMain::MainRole();
    CMapPointElement* element = role ? m_mapElement.Find(role->OnlyID()) : nullptr;
    if (!panel || !view || !sprite || !element) return;
    const platform::Vector3 pos = role->GetPos();
    // World x and z form the map plane; UpdatePos turns them into picture coordinates in m_fX and
    // m_fY.
    element->UpdatePos(pos.x, pos.z);
    const float s = picture->transform().localScale.x;
    // Half of what the scaled picture exceeds the clip region by is the furthest scroll. A width
    // of 1000 at scale 0.5 in a region of 300 gives 100, so a role at picture x 260, scaled to
    // 130, is held at 100.
    const float dx = (s * static_cast<float>(sprite->width) - panel->baseClipRegion.z) / 2.0f;
    const float dy = (s * static_cast<float>(sprite->height) - panel->baseClipRegion.w) / 2.0f;
    const float cx = std::max(std::min(s * element->m_fX, dx), -dx);
    const float cy = std::max(std::min(s * element->m_fY, dy), -dy);
    // The clip offset and the scroll position move by opposite amounts, so the visible window
    // stays in place while the picture slides beneath it.
    panel->clipOffset = {cx, cy};
    scroll->transform().position = {-cx, -cy, 0.0f};
    view->UpdateScrollbars(true);
}

void BigMinimapLogic::AdjustMapBgPos() {
    if (!m_BigMinimapUI) return;
    const auto bg = m_BigMinimapUI->Get("Sprite_BigMapBg");
    const auto bgEx = m_BigMinimapUI->Get("Sprite_BigMapBgEx");
    // The background follows its anchor while it is shown; UpdateUI repeats this each frame that
    // the window is open.
    if (bg && bg->activeSelf() && bgEx) bg->transform().position = bgEx->transform().position;
    // Cancels the parent's x, which SetMinimapScale shifts, so this object stays horizontally
    // where it was.
    if (const auto pos = m_BigMinimapUI->Get("BigMinMapPos"))
        if (platform::Transform* parent = pos->transform().parent()) pos->transform().position.x = -parent->position.x;
}

// Without a map change there is nothing to drop. The marker objects are destroyed before their
// table is emptied, as the table is what names them.
void BigMinimapLogic::Clear(bool bChangeMap) {
    if (!bChangeMap) return;
    m_mapElement.Clear();
    for (const auto& entry : m_mapMapPointWeight) platform::GameObject::Destroy(entry.Value);
    m_mapMapPointWeight.Clear();
}

// The first element of an id wins and a duplicate is ignored. Positions come in as world
// coordinates and are converted before storing.
void BigMinimapLogic::AddElement(CMapPointElement element, float fX, float fY) {
    if (m_mapElement.ContainsKey(element.m_nID)) return;
    element.UpdatePos(fX, fY);
    m_mapElement.Add(element.m_nID, std::move(element));
}

// Rebuilds everything for the current map: old markers out, elements in, then the marker objects,
// which are made from the elements and so must come after them.
void BigMinimapLogic::InitWeightInfo() {
    Clear(true);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // The role is added first under its unique id, which is how the movement and centring methods
    // find it.
    if (CMainRole* role = GameMain::MainRole()) {
        const platform::Vector3 pos = role->GetPos();
        AddElement({role->OnlyID(), eMatchType_None, IntToString(role->OnlyID()), false, 0, eNpcTips_None}, pos.x,
                   pos.z);
    }
    // A generated map takes its points from the scene items at their tile centres; any other map
    // takes them from the point table.
    if (GameMain::IsAutoGenMap(hub.m_nCurMapID)) {
        if (hub.m_DicSceneItemPoint)
            for (const auto& entry : *hub.m_DicSceneItemPoint) {
                const SceneItemPoint& point = *entry.Value;
                AddElement({entry.Key, point.m_type, IntToString(point.m_iID), false,
                            static_cast<uint16_t>(point.m_iID), eNpcTips_None},
                           point.m_vTileCenter.x, point.m_vTileCenter.z);
            }
    } else if (const auto points = TableCommon::Instance().GetListMapPoint(hub.m_nCurMapID, true)) {
        for (const CMapPointPair* point : *points)
            AddElement({point->m_nID, CMapPointTable::GetMatchType(point->m_strMatchType), IntToString(point->m_nID),
                        false, static_cast<uint16_t>(point->m_nID), eNpcTips_None},
                       point->m_fX, point->m_fY);
    }
    InitBigMiniMapWeightInfo();
    if (m_BigMinimapUI) Show(m_BigMinimapUI->GetBigMinimapObject(), !CommonDefine::ComCore());
    // Map ids below 1 have no row to look up and end with the picture's atlas cleared, as do the
    // kinds not named in the test below.
    const CWorldMapCfgPair* row = hub.m_nCurMapID >= 1 ? MapRow(hub.m_nCurMapID) : nullptr;
    if (row && (row->IsExploreMapEx() || row->IsTournMap() || row->IsPetSearchMap())) ChangeBigMiniMap();
    else ClearBigMiniMap();
}

// Gives each element a marker, reusing the one already held for its id so that a repeated call
// makes no second copy.
void BigMinimapLogic::InitBigMiniMapWeightInfo() {
    if (!m_BigMinimapUI) return;
    const auto templ = m_BigMinimapUI->Get("MapPointWeight");
    const auto picture = m_BigMinimapUI->Get("Sprite_BigMinimap");
    if (!templ || !picture) return;
    for (const auto& entry : m_mapElement) {
        const CMapPointElement& element = entry.Value;
        std::shared_ptr<platform::GameObject> marker;
        if (const auto* held = m_mapMapPointWeight.Find(entry.Key)) {
            marker = *held;
        } else {
            marker = CloneUnder(*templ, *picture);
            m_mapMapPointWeight.Add(entry.Key, marker);
        }
        marker->SetActive(true);
        marker->name = element.m_strName;
        marker->transform().position = {element.m_fX, element.m_fY, 0.0f};
        const auto spriteObj = platform::FindDirectChildShared(*marker, "Sprite");
        auto* sprite = spriteObj ? spriteObj->GetComponent<platform::UISprite>() : nullptr;
        std::string strSprite;
        // A kind without a sprite is logged and keeps the template's look; the loop goes on with
        // the other markers.
        if (!MarkerSprite(element, strSprite)) {
            DebugCustom::LogError("错误的MapPoint类型!");
            continue;
        }
        if (!sprite || strSprite.empty()) continue;
        sprite->spriteName = strSprite;
        // The widget takes the sprite's own size from the atlas; otherwise each icon would be
        // stretched to the template's size.
        if (sprite->atlas)
            if (const platform::UISpriteData* data = sprite->atlas->GetSprite(strSprite)) {
                sprite->width = data->width;
                sprite->height = data->height;
            }
    }
    // New clones still have the template's scale, so the current form is applied once more to size
    // them.
    SetMinimapScale(IsShowBigMap());
}

// Shows the scene's own map texture through an atlas built at run time, since the picture widget
// draws atlas sprites and not plain textures.
void BigMinimapLogic::ChangeBigMiniMap() {
    const auto picture = m_BigMinimapUI ? m_BigMinimapUI->Get("Sprite_BigMinimap") : nullptr;
    auto* sprite = picture ? picture->GetComponent<platform::UISprite>() : nullptr;
    if (!sprite) return;
    SceneManager& scenes = SceneManager::GetInstance();
    const uint32_t uScene = scenes.GetCurSceneID();
    // The atlas and its material are made once and reused; a later scene exchanges only the
    // texture and the sprite entry.
    if (!m_pCurBigMiniMap) {
        m_pCurBigMiniMap = std::make_shared<platform::UIAtlas>("Scene-" + UIntToString(uScene) + "_Atlas");
        m_pCurBigMiniMap->spriteMaterial = std::make_shared<platform::Material>();
        m_pCurBigMiniMap->spriteMaterial->shaderName = "Unlit/Transparent Colored";
    }
    if (const Scene* scene = scenes.GetCurScene()) {
        if (const auto& texture = scene->GetBigMiniMap()) {
            m_pCurBigMiniMap->spriteMaterial->setMainTexture(texture);
            // Emptied first, so the atlas holds a single sprite that spans the whole texture of
            // the current scene.
            m_pCurBigMiniMap->spriteList.clear();
            platform::UISpriteData data;
            data.name = texture->name;
            data.width = texture->width();
            data.height = texture->height();
            m_pCurBigMiniMap->spriteList.push_back(data);
            DebugCustom::LogWarning("The BigMiniMap Name=" + texture->name);
        } else {
            // Takes the former scene's texture away so it is not shown for this one. A scene
            // marked as generating its map may lack a texture, so that case is not logged as an
            // error.
            m_pCurBigMiniMap->spriteMaterial->setMainTexture(nullptr);
            const auto& data = scene->GetSceneData();
            if (!data || !data->m_bAutoGenerateMap) DebugCustom::LogError("The Scene Texture No Find");
        }
    } else {
        DebugCustom::LogError("The Scene no Find Id=" + UIntToString(uScene));
    }
    sprite->atlas = m_pCurBigMiniMap;
    const CWorldMapCfgPair* row = MapRow(GameLogicManager::GetInstance().m_nCurMapID);
    // Maps for which IsExploreMapEx holds name their sprite in the table row; the others use the
    // scene id as text, so scene 12 asks for "12".
    sprite->spriteName = row && row->IsExploreMapEx() ? row->m_strMapSpriteName : UIntToString(uScene);
}

// Takes the atlas off the widget but keeps m_pCurBigMiniMap for the next ChangeBigMiniMap.
void BigMinimapLogic::ClearBigMiniMap() {
    const auto picture = m_BigMinimapUI ? m_BigMinimapUI->Get("Sprite_BigMinimap") : nullptr;
    if (auto* sprite = picture ? picture->GetComponent<platform::UISprite>() : nullptr) sprite->atlas = nullptr;
}

void BigMinimapLogic::CheckTreasureHouseBtnShow(bool bBigMap) {
    const CMainRole* role = GameMain::MainRole();
    // The sound button needs the small form and a role for which IsInTHouseMap holds, so enlarging
    // the map hides it.
    if (m_BigMinimapUI) Show(m_BigMinimapUI->Get("Button_SoundTHouse"), !bBigMap && role && role->IsInTHouseMap());
}

void BigMinimapLogic::CheckTHouseSound() {
    const auto toggleObj = m_BigMinimapUI ? m_BigMinimapUI->Get("Button_SoundTHouse") : nullptr;
    auto* toggle = toggleObj ? toggleObj->GetComponent<platform::UIToggle>() : nullptr;
    if (!toggle) return;
    // The toggle starts from the sound manager's state, and the member is read back from it so
    // that the two agree.
    toggle->Set(SoundManager::GetInstance().IsCloseSoundEffect(), false);
    m_bIsCloseSound = toggle->value;
}

void BigMinimapLogic::Button_SoundTHouseOnButtonClick(platform::GameObject& obj) {
    if (const auto* toggle = obj.GetComponent<platform::UIToggle>()) m_bIsCloseSound = toggle->value;
}

void BigMinimapLogic::Button_CloseOnButtonClick(platform::GameObject&) { SetMinimapScale(false); }

void BigMinimapLogic::Button_MinimapOnButtonClick(platform::GameObject&) { SetMinimapScale(true); }

// There is no separate flag for the form: a hidden enlarge button means large. Before the widgets
// exist, or without that button, the answer is small.
bool BigMinimapLogic::IsShowBigMap() const {
    const auto enlarge = m_BigMinimapUI ? m_BigMinimapUI->Get("Button_Minimap") : nullptr;
    return enlarge && !enlarge->activeSelf();
}

// Does nothing until both the element and the marker of the id exist. The height y plays no part
// on the map.
void BigMinimapLogic::UpdateMainRoleGameObject(int64_t lID, float x, float y, float z) {
    (void)y;
    CMapPointElement* element = m_mapElement.Find(lID);
    const auto* marker = m_mapMapPointWeight.Find(lID);
    if (!element || !marker) return;
    element->UpdatePos(x, z);
    (*marker)->transform().position = {element->m_fX, element->m_fY, 0.0f};
    // The small map follows the role on each update. The large one centres once after a change of
    // form and then stays put, so that the player's own scrolling is not undone.
    if (!IsShowBigMap() || m_bCanAdjuMainRolePos) {
        m_bCanAdjuMainRolePos = false;
        AdJustMainRolePos();
    }
}

// Hides the point but keeps its element, so a later AddElement of the same id is still ignored. An
// unknown id changes nothing.
void BigMinimapLogic::ProcessMapPoint(int64_t lPointID) {
    if (CMapPointElement* element = m_mapElement.Find(lPointID)) element->m_bHide = true;
    if (const auto* marker = m_mapMapPointWeight.Find(lPointID))
        if ((*marker)->activeSelf()) (*marker)->SetActive(false);
}

void BigMinimapLogic::ChangeMask(std::shared_ptr<platform::Texture2D> mask, std::shared_ptr<platform::Material>) {
    const auto maskObj = m_BigMinimapUI ? m_BigMinimapUI->Get("Texture_Mask") : nullptr;
    if (!maskObj) return;
    const CMainRole* role = GameMain::MainRole();
    // The mask is hidden while IsInTHouseMap holds, yet its texture is still assigned below, so it
    // is current when shown again. The material argument is not used.
    maskObj->SetActive(!(role && role->IsInTHouseMap()));
    if (auto* texture = maskObj->GetComponent<platform::UITexture>()) texture->mainTexture = std::move(mask);
}

void BigMinimapLogic::UpdatePos(float fX, float fY, float& fMapX, float& fMapY) const {
    CMapPointElement::MapToPicture(fX, fY, fMapX, fMapY);
}

// Replaces the dotted border of the current scene. It runs only while marked as due, which spares
// destroying and cloning the dots at each change of form.
void BigMinimapLogic::BuildBorder() {
    if (!NeedReBuildBorder || !m_BigMinimapUI) return;
    const auto parent = m_BigMinimapUI->Get("Sprite_Bian");
    const auto templ = m_BigMinimapUI->Get("Sprite_Line");
    if (!parent || !templ) return;
    templ->SetActive(false);
    SceneManager& scenes = SceneManager::GetInstance();
    std::vector<SBianLine> lines;
    // Turns a world point into picture coordinates and notes it; the dots themselves are made
    // further down, after the old ones are gone.
    const auto border = [&lines](float x, float z) {
        SBianLine line;
        float fX = 0.0f;
        float fY = 0.0f;
        CMapPointElement::MapToPicture(x, z, fX, fY);
        line.vecStartPos = {fX, fY, 0.0f};
        lines.push_back(line);
    };
    const Scene* scene = scenes.GetCurScene();
    const auto& data = scene ? scene->GetSceneData() : nullptr;
    // Only a 2D map whose generator is a DungeonMap yields points here. They are shifted by
    // MapMovedToCenter to match the world positions of the moved map.
    if (data && SceneInfo::Is2DMap(*data)) {
        if (const auto* dungeon = dynamic_cast<const DungeonMap*>(scenes.GetAutoMapGenerator2D()))
            for (const platform::Vector3& p : dungeon->GetBorderPoints(kBorderLineLength))
                border(p.x + dungeon->MapMovedToCenter.x, p.z + dungeon->MapMovedToCenter.z);
        NeedReBuildBorder = false;
    } else {
        // The mark stays set until all border resources have loaded, so a border built too early
        // is built again at the next change of form.
        if (scenes.IsAllBorderResLoaded()) NeedReBuildBorder = false;
        // Each border object of the cave gives one dot at its position, except the ground pieces,
        // which do not belong to the outline.
        if (const ICaveMapDecorations* cave = scenes.GetMeshGenerator())
            if (const auto objects = cave->GetBorderGameObjects())
                for (const auto& obj : *objects)
                    if (obj && obj->m_GameObjType != BorderObjType::BorderObjType_Ground)
                        border(obj->m_vPos.x, obj->m_vPos.z);
    }
    // The old dots go before the new ones are added; otherwise a repeated build would double them,
    // and the keys, which restart at 0, would clash.
    for (const auto& entry : m_dicbianInfo) platform::GameObject::Destroy(entry.Value);
    m_dicbianInfo.Clear();
    for (const SBianLine& line : lines) {
        const auto dot = CloneUnder(*templ, *parent);
        dot->transform().position = line.vecStartPos;
        dot->transform().localScale = templ->transform().localScale;
        // The count before adding serves as the key, so the dots are numbered 0, 1, 2 and so on
        // without gaps.
        m_dicbianInfo.Add(m_dicbianInfo.Count(), dot);
    }
}

}  // namespace tolvane
