/*
 * Shows floating fight numbers, word sprites and texts for creatures, found by unique id. A fight
 * number's kind is turned into a list of sprite names, which goes to a UIHUDEffect layer that is
 * found or made for the creature. m_dicAllHUD keeps one layer per creature, while m_dicAllHUDEx
 * keeps a list from which the first layer not on show is taken, so that several numbers can stand
 * side by side. Texts use a separate list of entries in which id 0 marks a spare. Create has to
 * run before getSingleton returns an instance.
 */
#include "creatures/GameHUDMgr.h"

#include <array>
#include <cmath>

#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "creatures/UIHUDEffect.h"
#include "fight/AttackResult.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/CameraViews.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/Screen.h"
#include "platform/UIFloatingText.h"
#include "player/CMainRole.h"

namespace tolvane {

using platform::GameObject;
using platform::Vector3;

namespace {

// The fight atlas's sprite sizes: words and digits.
constexpr int32_t kWordWidth = 40;
constexpr int32_t kDigitWidth = 20;
// FightAtlas gives this height to the word sprites as well as to the digits.
constexpr int32_t kDigitHeight = 20;

const Vector3 kUnitScale{1.0f, 1.0f, 1.0f};
// The scene layer that the UI cameras draw.
constexpr int32_t kLayerUI = 20;
// Positioned numbers of the fight map.
constexpr int32_t kLayerFightNumbers = 26;
// The head of a creature above its position, where extra layers start.
constexpr float kHeadRise = 1.8f;

// Result flags read here.
constexpr int32_t kFlagMiss = 2;
constexpr int32_t kFlagCrit = 16;
constexpr int32_t kFlagParry = 256;
constexpr int32_t kFlagImmunity = 1024;
constexpr int32_t kFlagImmunity2 = 2048;
constexpr int32_t kFlagStatus = 4096;

// Asks for every bit of the flag, so other bits in the status don't matter: 18 is 16 + 2 and has
// both the crit and the miss flag.
bool HasFlag(int32_t flags, int32_t flag) { return (flags & flag) == flag; }

// One kind's look: the word sprite put first, the text put before each digit to name its sprite,
// and whether the number is large. An empty operation means no word. The table is indexed by the
// enum's value, so a new kind needs its row at the matching place.
struct KindRow {
    const char* operation;
    const char* prefix;
    bool large;
};

// By kind value, 0 to 17.
constexpr std::array<KindRow, 18> kKinds{{
    {"", "player_vs_monster0", false},
    {"", "player_vs_monster0", false},
    {"", "player_vs_monster0", false},
    {"player_vs_ward", "player_vs_monster0", false},
    {"player_vs_critical", "player_vs_monster", true},
    {"player_vs_miss", "", false},
    {"restore_hp", "restore_hp", false},
    {"", "player_vs_monster0", false},
    {"player_vs_critical", "player_vs_monster0", true},
    {"", "player_vs_monster0", false},
    {"player_vs_critical", "player_vs_monster0", true},
    {"", "player_vs_monster0", false},
    {"player_vs_critical", "player_vs_monster0", true},
    {"", "player_vs_monster0", false},
    {"", "poison", false},
    {"player_vs_combo", "player_vs_monster0", false},
    {"player_vs_cnt", "player_vs_monster0", false},
    {"player_vs_zd", "player_vs_monster0", false},
}};

// Gives null for a negative kind or one past the table, such as 18. The callers turn that into an
// empty name or false, so an unknown kind draws no word sprite.
const KindRow* Row(FightNumberType eType) {
    const auto index = static_cast<size_t>(eType);
    return eType >= 0 && index < kKinds.size() ? &kKinds[index] : nullptr;
}

// Create stores the owning reference in created, and Awake stores a weak one in singleton. Lookups
// go through the weak one, so they find nothing once the object has gone.
struct Holder {
    std::shared_ptr<GameObject> created;
    std::weak_ptr<GameObject> singleton;
};

// The static is built on first use, so it can be reached whatever the order in which other static
// objects are set up.
Holder& Held() {
    static Holder holder;
    return holder;
}

// The variable exists so that the registration runs during static initialisation; its value is not
// read here.
const bool kResetGameHUDMgr = platform::RegisterProcessReset(&GameHUDMgr::Reset);

// Accepts an empty pointer and gives null for it, as it does for an object without the component,
// so callers need a single test.
UIHUDEffect* LayerOf(const std::shared_ptr<GameObject>& object) {
    return object ? object->GetComponent<UIHUDEffect>() : nullptr;
}

// The UI camera the layers are placed for; null when the game has none.
const platform::Camera* UICamera() { return GameData::GetInstance().GetGameMainUICamera(); }

// Having no UI camera counts as flat. Layers then hang under the manager with unit scale and do
// not go through PlaceForPerspective.
bool UICameraIsFlat() {
    const platform::Camera* camera = UICamera();
    return !camera || camera->orthographic;
}

// Divides screen pixels by the screen size, so x = 960 on a screen 1920 wide becomes 0.5. The
// depth in z is passed on unchanged, because ViewportToWorld needs it for the way back. A screen
// size of zero gives 0 and avoids the division.
Vector3 WorldToViewport(const platform::Camera& camera, Vector3 world) {
    const Vector3 screen = platform::CameraProjection::WorldToScreenPoint(camera, world);
    const float width = static_cast<float>(platform::Screen::width);
    const float height = static_cast<float>(platform::Screen::height);
    return {width > 0.0f ? screen.x / width : 0.0f, height > 0.0f ? screen.y / height : 0.0f, screen.z};
}

// Undoes the scaling of WorldToViewport, but possibly with another camera: a point seen by the
// main camera can be placed in front of the UI camera this way.
Vector3 ViewportToWorld(const platform::Camera& camera, Vector3 viewport) {
    return platform::CameraProjection::ScreenToWorldPoint(
        camera, {viewport.x * static_cast<float>(platform::Screen::width),
                 viewport.y * static_cast<float>(platform::Screen::height), viewport.z});
}

}  // namespace

// ---- the instance ---------------------------------------------------------------------------

GameHUDMgr* GameHUDMgr::getSingleton() {
    // The lock keeps the object alive during the lookup only. The raw pointer returned holds no
    // ownership and must not be kept across a Reset.
    const auto object = Held().singleton.lock();
    return object ? object->GetComponent<GameHUDMgr>() : nullptr;
}

// Makes 55 entries: 11 words, and for each of the 4 prefixes one symbol and ten digits. The names
// must match what kKinds and the number builders put together, so a new word or prefix there has
// to be added here too.
std::shared_ptr<platform::UIAtlas> GameHUDMgr::FightAtlas() {
    auto atlas = std::make_shared<platform::UIAtlas>("fight");
    auto add = [&atlas](const std::string& name, int32_t width) {
        platform::UISpriteData sprite;
        sprite.name = name;
        sprite.width = width;
        sprite.height = kDigitHeight;
        atlas->spriteList.push_back(std::move(sprite));
    };
    for (const char* name :
         {"player_vs_ward", "player_vs_critical", "player_vs_miss", "restore_hp", "player_vs_combo", "player_vs_cnt",
          "player_vs_zd", "levelup", "piaozi_zi_00", "piaozi_zi_01", "piaozi_zi_02"})
        add(name, kWordWidth);
    for (const char* prefix : {"player_vs_monster0", "player_vs_monster", "restore_hp", "poison"}) {
        add(GetNumberSymbol(prefix), kDigitWidth);
        for (int32_t d = 0; d <= 9; ++d) add(prefix + std::to_string(d), kDigitWidth);
    }
    return atlas;
}

void GameHUDMgr::Create() {
    // A second call leaves the living instance and its layers as they are.
    if (getSingleton()) return;
    auto object = GameObject::Create("GameHUDMgr");
    GameHUDMgr& hud = object->AddComponent<GameHUDMgr>();
    // The display settings the game scene gives it: every number and word
    // sprite of the fight atlas.
    const std::shared_ptr<platform::UIAtlas> atlas = FightAtlas();
    // The three configs share one atlas and are filled before Awake runs.
    hud.m_defaultConfig.spriteAltas = atlas;
    hud.m_LevelupTextConfig.spriteAltas = atlas;
    hud.m_FightAttackConfig.spriteAltas = atlas;
    hud.Awake();
    // In the scene, so that the frame runs its layers' late updates.
    platform::SceneObjects::Add(object);
    Held().created = std::move(object);
}

void GameHUDMgr::Reset() {
    // The scene is given the raw pointer, so the removal has to come before created is released.
    if (Held().created) platform::SceneObjects::Remove(Held().created.get());
    Held().created.reset();
    Held().singleton.reset();
}

void GameHUDMgr::Awake() {
    // From here on getSingleton finds this instance, even before Create has stored its owning
    // reference.
    Held().singleton = gameObject().weak_from_this();
    // Fills the list with spare entries under id 0, which AddTextHUD later hands to creatures.
    // Each one gets its m_nTextCount empty lines now.
    for (int32_t i = 0; i < m_nHUDTextCount; ++i) {
        _CreateNewTextHUD(0);
        // _CreateNewTextHUD adds nothing when the prefab or the parent is missing, so the list can
        // be shorter than i + 1 and the index below would run past its end.
        if (i >= static_cast<int32_t>(m_dicAllHUDText.size())) continue;
        if (platform::UIFloatingText* text = m_dicAllHUDText[static_cast<size_t>(i)].HUDText())
            for (int32_t line = 0; line < m_nTextCount; ++line)
                text->Add("", platform::Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f);
    }
}

// Each layer in m_dicAllHUD is emptied before its object is destroyed, and the map is cleared
// after the loop so that the walk runs over an unchanged map.
void GameHUDMgr::OnApplicationQuit() {
    for (const auto& [uId, object] : m_dicAllHUD) {
        (void)uId;
        if (UIHUDEffect* layer = LayerOf(object)) layer->DeleteAll();
        GameObject::Destroy(object);
    }
    m_dicAllHUD.Clear();
}

// ---- kinds -------------------------------------------------------------------------------------

FightNumberType GameHUDMgr::GetFightNumberType(int32_t skillStateFlags) {
    // Crit is tested before miss, so flags of 18 (16 + 2) give FNT_Crit.
    if (HasFlag(skillStateFlags, kFlagCrit)) return FNT_Crit;
    if (HasFlag(skillStateFlags, kFlagMiss)) return FNT_Miss;
    return FNT_NormalAttack;
}

// The first match wins, so the order of the tests is the order of importance. A status of 1280
// (256 + 1024) is a parry and not an immunity, and a crit with a negative number stays a crit.
FightNumberType GameHUDMgr::GetFightNumberType(const CAttTargetResult& result) {
    // Keeps the low 16 bits, which is enough for the flags read here, the highest being 4096.
    const int32_t flags = static_cast<uint16_t>(result.ucStatus);
    if (HasFlag(flags, kFlagCrit)) return FNT_Crit;
    if (HasFlag(flags, kFlagMiss)) return FNT_Miss;
    if (HasFlag(flags, kFlagParry)) return FNT_ParryAttack;
    if (HasFlag(flags, kFlagImmunity) || HasFlag(flags, kFlagImmunity2)) return FNT_Immunity;
    // A negative amount counts as healing, but only when none of the flags above is set. It also
    // comes before the status flag, so a negative amount with 4096 gives FNT_Restore.
    if (result.stTagNum < 0 || result.stSrcNum < 0) return FNT_Restore;
    if (HasFlag(flags, kFlagStatus)) return FNT_Status;
    return FNT_NormalAttack;
}

std::string GameHUDMgr::_GetFightOperationStr(FightNumberType eType) {
    const KindRow* row = Row(eType);
    return row ? row->operation : "";
}

std::string GameHUDMgr::_GetFightNumberPrefix(FightNumberType eType) {
    const KindRow* row = Row(eType);
    return row ? row->prefix : "";
}

bool GameHUDMgr::_GetIsCritAttack(FightNumberType eType) {
    const KindRow* row = Row(eType);
    return row && row->large;
}

// ---- showing -----------------------------------------------------------------------------------

void GameHUDMgr::ShowFightNumber(uint64_t uId, uint64_t uAttackerId, FightNumberType eType, int32_t nNumber, float r,
                                 float g, float b, float a, int32_t nPosition) {
    (void)uAttackerId;
    (void)r;
    (void)g;
    (void)b;
    (void)a;
    if (GlobleConfig::m_bCloseHUD) return;
    // Numbers below 1 have no digits to show. A double hit or FNT_FanJi still shows its word
    // alone, a miss goes on to its own row, and other kinds are shown as a miss.
    if (nNumber < 1 && eType != FNT_Miss) {
        if (eType == FNT_DoubleHit || eType == FNT_FanJi) {
            nNumber = 0;
        } else {
            AddSpriteNumber(uId, "player_vs_miss", "", 0, 0.0f, false, nPosition);
            return;
        }
    }
    AddSpriteNumber(uId, _GetFightOperationStr(eType), _GetFightNumberPrefix(eType), nNumber, 0.0f,
                    _GetIsCritAttack(eType), nPosition);
}

void GameHUDMgr::ShowFightNumberEx(uint64_t uId, uint64_t uAttackerId, const std::string& strTitlePrefix,
                                   FightNumberType eType, int32_t nNumber, Vector3 vWorld, float fHeight) {
    (void)uAttackerId;
    if (GlobleConfig::m_bCloseHUD) return;
    AddSpriteNumberEx(uId, strTitlePrefix, _GetFightOperationStr(eType), _GetFightNumberPrefix(eType), nNumber, 0.0f,
                      _GetIsCritAttack(eType), vWorld, fHeight);
}

void GameHUDMgr::ShowFightEffectSprite(uint64_t uId, int32_t nKind) {
    // The kinds 1, 2 and 3 take the sprites 01, 00 and 02, so the number in the name does not
    // follow the kind. Kinds outside 1 to 3 are dropped before the array is indexed.
    static const char* const kSprites[] = {"piaozi_zi_01", "piaozi_zi_00", "piaozi_zi_02"};
    if (nKind < 1 || nKind > 3) return;
    AddSpriteHUDEffect(uId, kSprites[nKind - 1], 0.0f, m_FightAttackConfig);
}

void GameHUDMgr::ShowLevelupSprite(uint64_t uId) { AddSpriteHUDEffect(uId, "levelup", 0.0f, m_LevelupTextConfig); }

void GameHUDMgr::AddSpriteHUDEffect(uint64_t uId, const std::string& strSprite, float fStay,
                                    const UIHUDConfig& config) {
    // Reuses the creature's layer when there is one. The new layer can be null if the UI camera is
    // in perspective and the creature is not found, and then nothing is shown.
    UIHUDEffect* layer = FindHUD(uId);
    if (!layer) layer = LayerOf(_CreateNewHUDEffect(uId));
    if (layer) layer->AddSprite(strSprite, fStay, config);
}

// Names the sprites from left to right. A crit of 305 gives player_vs_critical,
// player_vs_monster3, player_vs_monster0 and player_vs_monster5. A number below 1 adds no digits,
// so the list is empty if there is no word either.
std::vector<std::string> GameHUDMgr::NumberSprites(const std::string& strOperation, const std::string& strPrefix,
                                                   int32_t nNumber) const {
    std::vector<std::string> names;
    if (!strOperation.empty()) names.push_back(strOperation);
    if (nNumber >= 1)
        for (const char digit : std::to_string(nNumber)) names.push_back(strPrefix + digit);
    return names;
}

void GameHUDMgr::AddSpriteNumber(uint64_t uId, const std::string& strOperation, const std::string& strPrefix,
                                 int32_t nNumber, float fStay, bool bLarge, int32_t nPosition) {
    const std::vector<std::string> names = NumberSprites(strOperation, strPrefix, nNumber);
    // Leaving before the lookup avoids making a layer that would have nothing to show.
    if (names.empty()) return;
    UIHUDEffect* layer = FindHUD(uId);
    if (!layer) layer = LayerOf(_CreateNewHUDEffect(uId));
    if (layer) layer->AddSprite(names, fStay, m_defaultConfig, bLarge, nPosition);
}

void GameHUDMgr::AddSpriteNumber(uint64_t uId, const std::string& strOperation, const std::string& strPrefix,
                                 int32_t nNumber, float fStay, bool bLarge, Vector3 vWorld, float fHeight) {
    const std::vector<std::string> names = NumberSprites(strOperation, strPrefix, nNumber);
    if (names.empty()) return;
    UIHUDEffect* layer = FindHUD(uId);
    // An existing layer is moved to the new point, and since a creature has one layer in this map,
    // whatever that layer still shows moves along with it.
    if (layer) UpdateHUDEffectPos(uId, vWorld, fHeight);
    else layer = LayerOf(_CreateNewHUDEffectEx(uId, vWorld, fHeight));
    if (layer) layer->AddSprite(names, fStay, m_defaultConfig, bLarge, 0);
}

void GameHUDMgr::AddSpriteNumberEx(uint64_t uId, const std::string& strTitlePrefix, const std::string& strOperation,
                                   const std::string& strPrefix, int32_t nNumber, float fStay, bool bLarge,
                                   Vector3 vWorld, float fHeight) {
    std::vector<std::string> names;
    if (!strTitlePrefix.empty()) names.push_back(strTitlePrefix);
    if (!strOperation.empty()) names.push_back(strOperation);
    if (nNumber >= 1) {
        // Unlike NumberSprites, this puts the prefix's symbol between the words and the digits, so
        // 42 takes three sprites after any title and operation.
        names.push_back(GetNumberSymbol(strPrefix));
        for (const char digit : std::to_string(nNumber)) names.push_back(strPrefix + digit);
    }
    if (names.empty()) return;
    // Takes a layer that is not on show, so numbers still visible keep their place. When all are
    // busy, or there are none yet, TryGetHUDEffect makes another.
    UIHUDEffect* layer = GetHUDEffect(uId);
    if (layer) UpdateHUDEffectPosEx(uId, vWorld, fHeight);
    else layer = TryGetHUDEffect(uId, vWorld, fHeight);
    if (layer) layer->AddSprite(names, fStay, m_defaultConfig, bLarge, 0);
}

// ---- layers --------------------------------------------------------------------------------------

UIHUDEffect* GameHUDMgr::FindHUD(uint64_t uId) const {
    const auto* object = m_dicAllHUD.Find(uId);
    return object ? LayerOf(*object) : nullptr;
}

// Entries without a layer are left out, so the result can be shorter than the stored list.
std::vector<UIHUDEffect*> GameHUDMgr::FindHUDEx(uint64_t uId) const {
    std::vector<UIHUDEffect*> layers;
    if (const auto* list = m_dicAllHUDEx.Find(uId))
        for (const auto& object : *list)
            if (UIHUDEffect* layer = LayerOf(object)) layers.push_back(layer);
    return layers;
}

UIHUDEffect* GameHUDMgr::GetHUDEffect(uint64_t uId) const {
    for (UIHUDEffect* layer : FindHUDEx(uId))
        if (!layer->m_bShow) return layer;
    return nullptr;
}

UIHUDEffect* GameHUDMgr::TryGetHUDEffect(uint64_t uId, Vector3 vWorld, float fHeight) {
    if (UIHUDEffect* layer = GetHUDEffect(uId)) return layer;
    return LayerOf(_CreateHUDEffectEx(uId, vWorld, fHeight));
}

// The creature's list is made with its first extra layer. Later layers go to the end, which keeps
// the position of each earlier one, and with it its slot in the grid.
void GameHUDMgr::InsertHUDEffect(uint64_t uId, std::shared_ptr<GameObject> layer) {
    if (auto* list = m_dicAllHUDEx.Find(uId)) {
        list->push_back(std::move(layer));
        return;
    }
    m_dicAllHUDEx.Add(uId, {std::move(layer)});
}

// Prepares a layer for a perspective UI camera: it hangs on the creature's body, if that has an
// object, and is scaled by distance. Returns false only when the creature is not found, and then
// the layer has not been touched.
bool GameHUDMgr::PlaceForPerspective(uint64_t uId, GameObject& layer) {
    const auto creature = GameMain::FindBiology(uId);
    if (!creature) return false;
    const auto mainCamera = platform::Camera::main();
    // The reference distance, from the main camera to the main role, is taken once, when both
    // first exist. It stays fixed as long as it is not 0, so all later scales are measured against
    // the same value.
    if (m_Fomat == 0.0f && mainCamera && GameMain::MainRole())
        m_Fomat = Vector3::Distance(mainCamera->position, GameMain::MainRole()->GetPos());
    if (DynamicEntity* body = creature->GetEntity(); body && body->GetObject())
        layer.transform().SetParent(&body->GetObject()->transform());
    // The scale grows with distance to offset the shrinking of perspective. With a reference of 10
    // and a creature 20 away, newFomat is 0.5 and the scale is twice m_fUIScale; at 5 away it is
    // half of it.
    const float fDistance = mainCamera ? Vector3::Distance(mainCamera->position, creature->GetPos()) : 0.0f;
    newFomat = fDistance > 0.0f ? m_Fomat / fDistance : 0.0f;
    // A creature at the camera, or a distance never measured, keeps the plain
    // UI scale rather than a division by zero.
    const float fScale = newFomat > 0.0f && std::isfinite(newFomat) ? m_fUIScale / newFomat : m_fUIScale;
    layer.transform().localScale = kUnitScale * fScale;
    return true;
}

std::shared_ptr<GameObject> GameHUDMgr::_CreateNewHUDEffect(uint64_t uId) {
    auto object = GameObject::Create(std::to_string(uId));
    object->transform().position = Vector3{};
    if (UICameraIsFlat()) {
        object->transform().SetParent(&gameObject().transform());
        object->layer = kLayerUI;
        object->transform().localScale = kUnitScale;
    } else if (!PlaceForPerspective(uId, *object)) {
        return nullptr;
    }
    object->AddComponent<UIHUDEffect>().m_targetID = uId;
    // The layer is registered only after it has been placed, so a failed placement leaves no entry
    // in the map.
    m_dicAllHUD.Set(uId, object);
    return object;
}

std::shared_ptr<GameObject> GameHUDMgr::_CreateNewHUDEffectEx(uint64_t uId, Vector3 vWorld, float fHeight) {
    auto object = GameObject::Create(std::to_string(uId));
    object->transform().position = vWorld;
    if (UICameraIsFlat()) {
        object->transform().SetParent(&gameObject().transform());
        object->transform().localScale = kUnitScale;
    } else if (!PlaceForPerspective(uId, *object)) {
        return nullptr;
    }
    // The height is added after the parent is set, and a flat and a perspective camera share this
    // step.
    if (fHeight != 0.0f) object->transform().position.y += fHeight;
    object->layer = kLayerFightNumbers;
    UIHUDEffect& layer = object->AddComponent<UIHUDEffect>();
    // Switched off for layers that are given a point of their own; _CreateNewHUDEffect leaves the
    // member at its default.
    layer.m_bUsePlayerPos = false;
    layer.m_targetID = uId;
    m_dicAllHUD.Set(uId, object);
    return object;
}

// Does nothing for a creature without a layer in m_dicAllHUD. The point replaces the old position
// and the height is added to it afresh, so repeated calls do not pile up.
void GameHUDMgr::UpdateHUDEffectPos(uint64_t uId, Vector3 vWorld, float fHeight) {
    const auto* object = m_dicAllHUD.Find(uId);
    if (!object || !*object) return;
    Vector3& position = (*object)->transform().position;
    position = vWorld;
    if (fHeight != 0.0f) position.y += fHeight;
}

// Starts from the creature's own position and not from the point given to the caller. Without a
// creature or a main camera it returns false and leaves v unwritten, so v may be used only after
// true.
bool GameHUDMgr::ScreenPointOver(uint64_t uId, float fHeight, bool bCreating, Vector3& v) const {
    const auto creature = GameMain::FindBiology(uId);
    const auto mainCamera = platform::Camera::main();
    if (!creature || !mainCamera) return false;
    v = WorldToViewport(*mainCamera, creature->GetPos() + Vector3{0.0f, kHeadRise, 0.0f});
    v.y += fHeight;
    RandHUDPos(uId, bCreating, v);
    return true;
}

std::shared_ptr<GameObject> GameHUDMgr::_CreateHUDEffectEx(uint64_t uId, Vector3 vWorld, float fHeight) {
    auto object = GameObject::Create(std::to_string(uId));
    object->transform().position = vWorld;
    if (UICameraIsFlat()) {
        object->transform().SetParent(&gameObject().transform());
        object->layer = kLayerUI;
        object->transform().localScale = kUnitScale;
        if (fHeight != 0.0f) {
            Vector3 v;
            // The new layer is not in the list yet, so the list's size is the slot it is about to
            // take. Inserting it before this call would shift it by one cell.
            if (!ScreenPointOver(uId, fHeight, true, v)) {
                GameObject::Destroy(object);
                return nullptr;
            }
            if (const platform::Camera* camera = UICamera()) object->transform().position = ViewportToWorld(*camera, v);
            // The layer's own position is the offset point itself.
            object->transform().position = v;
        }
    } else if (!PlaceForPerspective(uId, *object)) {
        return nullptr;
    }
    UIHUDEffect& layer = object->AddComponent<UIHUDEffect>();
    layer.m_bUsePlayerPos = false;
    layer.m_targetID = uId;
    InsertHUDEffect(uId, object);
    return object;
}

// Moves the first layer not on show, the same one AddSpriteNumberEx has just found. It therefore
// has to run before that layer is marked as shown, or another layer would be moved.
void GameHUDMgr::UpdateHUDEffectPosEx(uint64_t uId, Vector3 vWorld, float fHeight) {
    UIHUDEffect* layer = GetHUDEffect(uId);
    if (!layer) return;
    platform::Transform& transform = layer->gameObject().transform();
    transform.position = vWorld;
    Vector3 v;
    // With no height, or no point to be had, the layer simply stays at vWorld.
    if (fHeight == 0.0f || !ScreenPointOver(uId, fHeight, false, v)) return;
    if (const platform::Camera* camera = UICamera()) transform.position = ViewportToWorld(*camera, v);
    transform.position = v;
}

// Shifts v by the grid cell of the layer's slot. A new layer takes the next slot, a reused one the
// slot of the first layer not on show. A creature's very first layer finds no list and is not
// shifted, which is the same as slot 0 at the centre.
void GameHUDMgr::RandHUDPos(uint64_t uId, bool bCreating, Vector3& v) const {
    const auto* list = m_dicAllHUDEx.Find(uId);
    if (!list) return;
    int32_t slot = static_cast<int32_t>(list->size());
    if (!bCreating) {
        const std::vector<UIHUDEffect*> layers = FindHUDEx(uId);
        for (size_t i = 0; i < layers.size(); ++i)
            if (!layers[i]->m_bShow) {
                slot = static_cast<int32_t>(i);
                break;
            }
    }
    float x = 0.0f;
    float y = 0.0f;
    GetNinePos(x, y, slot);
    v.x += x;
    v.y += y;
}

void GameHUDMgr::GetNinePos(float& x, float& y, int32_t nSlot) {
    // The cells of a 3 x 3 grid, centre first, then round it.
    static constexpr std::array<int32_t, 9> kCells{4, 8, 0, 6, 2, 7, 5, 1, 3};
    // Slots 9 to 17 go round the grid a second time, so slot 9 is the centre again. Any other slot
    // outside 0 to 8 falls to cell 0, the place of slot 2.
    if (nSlot >= 9 && nSlot <= 17) nSlot -= 9;
    const int32_t cell = nSlot >= 0 && nSlot <= 8 ? kCells[static_cast<size_t>(nSlot)] : 0;
    // The column is cell / 3 and the row cell % 3, with steps of 80 and 40. Slot 0 is cell 4 and
    // gives (0, 0); slot 1 is cell 8 and gives (80, 40); slot 2 is cell 0 and gives (-80, -40).
    x = static_cast<float>(80 * (cell / 3) - 80);
    y = static_cast<float>(40 * (cell % 3) - 40);
}

// Releases a creature's layers from both maps; an id found in neither is ignored. The HUD text
// entries are not touched.
void GameHUDMgr::DeleteHUDEffect(uint64_t uId) {
    if (const auto* object = m_dicAllHUD.Find(uId)) {
        // The copy keeps the object alive on its own until the map entry has been removed.
        const auto held = *object;
        if (UIHUDEffect* layer = LayerOf(held)) layer->DeleteAll();
        if (held) GameObject::Destroy(held);
        m_dicAllHUD.Remove(uId);
    }
    if (auto* list = m_dicAllHUDEx.Find(uId)) {
        // The list is moved out first, so the loop runs over a local one that changes to the map
        // cannot disturb.
        const auto extras = std::move(*list);
        for (const auto& object : extras) {
            if (UIHUDEffect* layer = LayerOf(object)) layer->DeleteAll();
            if (object) GameObject::Destroy(object);
        }
        m_dicAllHUDEx.Remove(uId);
    }
}

// ---- HUD texts ----------------------------------------------------------------------------------

HUDTextData* GameHUDMgr::_CreateNewTextHUD(uint64_t uId) {
    // The parent is held weakly, so it may have gone. In that case, or without a prefab, no entry
    // is made and the caller gets null.
    const auto parent = m_HUDParent.lock();
    if (!m_HUDTextPrefab || !parent) return nullptr;
    auto copy = GameObject::Instantiate(*m_HUDTextPrefab);
    copy->transform().SetParent(&parent->transform());
    copy->name = std::to_string(uId);
    copy->GetOrAddComponent<UIHUDEffect>().m_targetID = uId;
    HUDTextData data;
    data.m_uCreatureID = uId;
    data.m_HUDText = copy;
    m_dicAllHUDText.push_back(std::move(data));
    // Points into m_dicAllHUDText itself, so the entry belongs to the list and not to the caller.
    return &m_dicAllHUDText.back();
}

HUDTextData* GameHUDMgr::GetHUDTextByID(uint64_t uId, bool bCreate) {
    (void)bCreate;
    // Returns the first match. Several spares share id 0, so asking for 0 gives the first spare
    // left.
    for (HUDTextData& data : m_dicAllHUDText)
        if (data.m_uCreatureID == uId) return &data;
    return nullptr;
}

void GameHUDMgr::AddTextHUD(uint64_t uId, uint64_t uAttackerId, const std::string& strText, float r, float g, float b,
                            float a) {
    (void)uAttackerId;
    // Looks for the creature's own entry first, then for a spare, and makes a new one only when
    // both fail.
    HUDTextData* data = GetHUDTextByID(uId, false);
    if (!data) {
        // The spare keeps its text object and takes over the creature's id, so it no longer counts
        // as spare and the next call for this creature finds it directly.
        if ((data = GetHUDTextByID(0, false))) data->SetData(uId, data->HUDObject());
    }
    if (!data) data = _CreateNewTextHUD(uId);
    if (!data) return;
    // A spare was named "0" when it was made, so the name has to follow the new id.
    data->SetHUDTextName(std::to_string(uId));
    if (platform::UIFloatingText* text = data->HUDText()) text->Add(strText, platform::Color{r, g, b, a}, 0.0f);
}

}  // namespace tolvane
