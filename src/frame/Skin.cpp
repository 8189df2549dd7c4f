/*
 * Switches the main UI between its normal look and a replacement skin, and back. Awake leaves a
 * callback with GameLaunch; when that runs, Init hooks the skin into the game's other parts and
 * applies the starting state. From then on ChangeSkin does the switching, with ChangedSkin as the
 * state that the other callbacks consult. Switching on stores what it replaces (visibility, clips,
 * model parents) in the configured lists, and switching off reads it from there. Replacement
 * models load asynchronously and are fitted in by OnModelPairLoaded. LoadingSkin is a separate,
 * one-way change for the loading screen.
 */
#include "frame/Skin.h"

#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/Bounds.h"
#include "platform/ProcessState.h"
#include "platform/Quaternion.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "resources/ResInfosResource.h"
#include "scene/Entity.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityManager.h"
#include "scene/SoundManager.h"
#include "tables/CSoundTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/GameMainLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

// bIgnoreSkin wins over bAlwaysFake: Init and ChangeSkin both test it first.
bool Skin::bIgnoreSkin = false;
bool Skin::bAlwaysFake = false;

void Skin::Reset() {
    bIgnoreSkin = false;
    bAlwaysFake = false;
}

namespace {

// Exists for its initialiser, which registers Reset at program start so that a process reset puts
// both static flags back to false.
const bool kResetSkin = platform::RegisterProcessReset(&Skin::Reset);

void Show(const std::shared_ptr<platform::GameObject>& go, bool bVisible) {
    if (go) go->SetActive(bVisible);
}

// The child objects under root (root included), inactive ones too.
template <class Fn>
void ForEachObject(platform::GameObject& root, Fn&& fn) {
    root.ForEachInHierarchy([&](platform::GameObject& go) { fn(go); });
}

}  // namespace

// Searches by name at each call and gives null when the main UI is not there; callers then leave
// out their UI pass.
std::shared_ptr<platform::GameObject> Skin::MainUI() { return platform::SceneObjects::Find(kMainUIName); }

// The callbacks capture this, so they have to be cleared before the object goes. Awake and Init
// are tracked separately because a skin can be destroyed after Awake without Init having run.
// HasInstance is asked first so that teardown does not call on a singleton that is not there.
Skin::~Skin() {
    if (m_bAwake && GameLaunch::HasInstance()) GameLaunch::GetInstance().SetCallbackSkin(nullptr);
    if (!m_bInited) return;
    if (LogicCommon::HasInstance()) {
        LogicCommon::Instance().m_CallbackUpdateSpriteAtlas = nullptr;
        LogicCommon::Instance().m_CallbackComCore = nullptr;
    }
    if (GameLogicManager::HasInstance())
        if (const auto main = Window<GameMainLogic>()) {
            main->SetCallbackVersionByServerControl(nullptr);
            main->SetCallbackCallbackUIVisible(nullptr);
        }
    if (GameMain::HasInstance()) GameMain::GetInstance().m_CallbackAfterChangeLand = nullptr;
}

void Skin::Awake() {
    m_bAwake = true;
    GameLaunch::GetInstance().SetCallbackSkin([this] { Init(); });
}

void Skin::Init() {
    m_bInited = true;
    // Read before any switch below can change the setting; ChangeMusic(false) gives this value
    // back.
    if (SoundManager::HasInstance()) m_music.CloseMusicOrig = SoundManager::GetInstance().IsCloseBgMusic();
    LogicCommon& logic = LogicCommon::Instance();
    logic.m_CallbackUpdateSpriteAtlas = [this](platform::UISprite& sprite) { UpdateSpriteAtlas(sprite); };
    logic.m_CallbackComCore = [this](bool bFake) { ChangeSkin(bFake); };
    if (const auto main = Window<GameMainLogic>()) {
        main->SetCallbackVersionByServerControl([this](const std::shared_ptr<platform::GameObject>& go, bool bVisible) {
            SyncObjectVisible(go, bVisible);
        });
        main->SetCallbackCallbackUIVisible([this] { SyncModelTransform(); });
    }
    GameMain::GetInstance().m_CallbackAfterChangeLand = [this] { SyncAfterChangeLand(); };
    // The replacement objects start hidden, even when bIgnoreSkin then ends the set-up.
    OpenFakeUI(false);
    if (bIgnoreSkin) return;
    // A full switch comes first. Otherwise m_bAlwaysSkinAtlas changes just the main background and
    // the atlases, and leaves ChangedSkin as it was.
    if (bAlwaysFake || CommonDefine::m_bComCore) {
        ChangeSkin(true);
    } else if (LogicCommon::m_bAlwaysSkinAtlas) {
        ChangeMainBg(true);
        ChangeAtlas(true);
    }
}

// Applies or removes the whole skin; it is also the LogicCommon callback.
void Skin::ChangeSkin(bool bFake) {
    if (bIgnoreSkin) return;
    if (bAlwaysFake) {
        ChangedSkin = true;
    } else {
        // A repeated request must stop here. ChangeMenu and ChangeMainMenu store the present
        // visibility as the original, so a second switch on would store the hidden state and
        // switching off would then show nothing.
        if (bFake == ChangedSkin) return;
        ChangedSkin = bFake;
    }
    OpenFakeUI(bFake);
    LogicCommon::Instance().Info(std::string("===") + (ChangedSkin ? "New" : "Old"));
    // The parts follow the skin now applied, so that a forced switch (always
    // fake) applies everything.
    const bool on = ChangedSkin;
    ChangeMainBg(on);
    ChangeAtlas(on);
    ChangeUIColor(on);
    ChangeMenu(on);
    ChangeUIAnimations(on);
    ChangeMainMenu(on);
    ChangeMusic(on);
    ChangeFont(on);
    ChangeUI(bFake);
}

void Skin::OpenFakeUI(bool bFake) {
    for (const auto& go : FakeUI) Show(go, bFake);
    // The currency bar's and the exploration HUD's positions do not move
    // with the skin in this client.
}

void Skin::ChangeMainBg(bool bFake) {
    if (bFake) {
        if (FakeMainBgGo) {
            FakeMainBgGo->SetActive(true);
            if (auto* texture = FakeMainBgGo->GetComponent<platform::UITexture>()) texture->mainTexture = MainBg;
        }
        Show(MainBgGo, false);
    } else {
        Show(MainBgGo, true);
        Show(FakeMainBgGo, false);
    }
}

void Skin::ChangeAtlas(bool bFake) {
    const auto ui = MainUI();
    for (const AtlasSprite& pair : Atlas) {
        // A pair with one atlas missing cannot be switched in both directions, so it is skipped.
        if (!pair.OldAtlas || !pair.NewAtlas) continue;
        if (bFake) {
            // The new sprites keep the old ones' slicing, so that layouts
            // made for the old atlas still fit.
            for (platform::UISpriteData& sprite : pair.NewAtlas->spriteList) {
                const platform::UISpriteData* old = pair.OldAtlas->GetSprite(sprite.name);
                if (!old) continue;
                sprite.borderLeft = old->borderLeft;
                sprite.borderBottom = old->borderBottom;
                sprite.borderRight = old->borderRight;
                sprite.borderTop = old->borderTop;
                sprite.paddingLeft = old->paddingLeft;
                sprite.paddingBottom = old->paddingBottom;
                sprite.paddingRight = old->paddingRight;
                sprite.paddingTop = old->paddingTop;
            }
        }
        // The slicing above is written into the new atlas itself and needs no UI; only the sprite
        // pass below does.
        if (!ui) continue;
        for (platform::UISprite* sprite : ui->GetComponentsInChildren<platform::UISprite>(true)) {
            // A sprite moves only if the target atlas has a picture of the same name; otherwise it
            // stays on its atlas and keeps its picture. Inactive sprites are included, so windows
            // that are closed now open in the right look.
            if (bFake && sprite->atlas == pair.OldAtlas && pair.NewAtlas->GetSprite(sprite->spriteName)) {
                sprite->atlas = pair.NewAtlas;
            } else if (!bFake && sprite->atlas == pair.NewAtlas && pair.OldAtlas->GetSprite(sprite->spriteName)) {
                sprite->atlas = pair.OldAtlas;
            }
        }
    }
}

// Tints everything below the skin's own object; the main UI is only required to exist. Single
// colours are not remembered: switching back gives UIColorTintOrig to every texture and sprite.
void Skin::ChangeUIColor(bool bFake) {
    if (!MainUI() || !hasGameObject()) return;
    const platform::Color tint = bFake ? UIColorTint : UIColorTintOrig;
    for (platform::UITexture* texture : gameObject().GetComponentsInChildren<platform::UITexture>(true))
        texture->color = tint;
    for (platform::UISprite* sprite : gameObject().GetComponentsInChildren<platform::UISprite>(true))
        sprite->color = tint;
}

// Hides the listed menus while the skin is on and stops the scroll view. Entries with Open set are
// left alone in both directions.
void Skin::ChangeMenu(bool bFake) {
    if (ScrollView) ScrollView->enabled = !bFake;
    for (MenuHide& menu : HideMenus) {
        if (menu.Open || !menu.go) continue;
        if (bFake) {
            // Stored before hiding, so a menu that was already closed stays closed after the
            // switch back.
            menu.OpenOrig = menu.go->activeSelf();
            menu.go->SetActive(false);
        } else {
            menu.go->SetActive(menu.OpenOrig);
        }
    }
}

// Swaps clips by name on every animation below the main UI, inactive ones included.
void Skin::ChangeUIAnimations(bool bFake) {
    if (UIAnimations.empty()) return;
    const auto ui = MainUI();
    if (!ui) return;
    for (platform::Animation* animation : ui->GetComponentsInChildren<platform::Animation>(true)) {
        for (AnimationPair& pair : UIAnimations) {
            // Read again for each pair, since an earlier pair may just have replaced the clip.
            const std::shared_ptr<platform::AnimationClip>& clip = animation->clip();
            if (!clip) continue;
            if (bFake && clip->name == pair.OrigAnimationName) {
                // The clip found here is the one that switching back puts in again, so it is
                // stored before the swap.
                pair.AnimationOrig = clip;
                animation->setClip(pair.NewAnimation);
            } else if (!bFake && pair.NewAnimation && clip->name == pair.NewAnimation->name) {
                animation->setClip(pair.AnimationOrig);
            }
        }
    }
}

// Treats a main menu in one of two ways. With Open false it is hidden and later gets its stored
// visibility back, its models untouched. With Open true it stays, and its models are exchanged by
// the pairs in ModelPairs.
void Skin::ChangeMainMenu(bool bFake) {
    for (MainMenu& menu : MainMenus) {
        if (!menu.go) continue;
        if (bFake) {
            menu.OpenOrig = menu.go->activeSelf();
            if (!bShowTitle)
                for (platform::UILabel* label : menu.go->GetComponentsInChildren<platform::UILabel>(false))
                    if (label->gameObject().name == "Label_BtnTitle") label->gameObject().SetActive(false);
            if (!menu.Open) {
                menu.go->SetActive(false);
                continue;
            }
        } else if (!menu.Open) {
            menu.go->SetActive(menu.OpenOrig);
            continue;
        }
        // Inactive meshes have to be included: switching on deactivates the originals, and
        // switching off must find them again.
        for (platform::SkinnedMeshRenderer* mesh :
             menu.go->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true)) {
            platform::GameObject& meshGo = mesh->gameObject();
            for (ModelPair& pair : ModelPairs) {
                if (meshGo.name != pair.OrigModelName) continue;
                if (bFake) {
                    if (bShowModel) {
                        // The new model arrives later through the callback, so its place is stored
                        // in the pair for OnModelPairLoaded to use.
                        pair.Parent = meshGo.transform().parent();
                        pair.ParentTransform = &meshGo.transform();
                        if (const auto info = ResInfosResource::GetResInfo(pair.NewModelName, true)) {
                            auto entityInfo = std::make_shared<EntityBaseInfo>();
                            entityInfo->m_nResID = info->nResID;
                            EntityManager::CreateEntity(
                                eBoneEntity,
                                [this](Entity& entity, const std::any& user) { OnModelPairLoaded(entity, user); },
                                entityInfo);
                        } else {
                            DebugCustom::LogError("skin model not in the resource index: " + pair.NewModelName);
                        }
                    }
                    // The original is hidden in any case, so with bShowModel false nothing takes
                    // its place.
                    meshGo.SetActive(false);
                } else {
                    Show(pair.NewGo, false);
                    meshGo.SetActive(true);
                }
            }
        }
    }
}

void Skin::ChangeMusic(bool bFake) {
    SoundManager* sounds = SoundManager::HasInstance() ? &SoundManager::GetInstance() : nullptr;
    if (bFake) {
        Show(m_music.musicGo, false);
        if (sounds) {
            sounds->IsCloseBgMusic(m_music.CloseMusic);
            sounds->IsCloseSoundEffect(m_music.CloseMusic);
        }
        LogicCommon::m_skinBgMusic = m_music.sound;
        // The skin's own music plays in place of every background music.
        const CSoundTable* table = CSoundTable::Instance();
        const CSoundPair* row = table ? table->GetSoundPair(m_music.sound) : nullptr;
        // The configured sound is translated into a resource id. Without a table, a row or a
        // positive id, the previous m_iSkinBgMusicID stays.
        if (row && row->m_nResourceID > 0) SoundManager::m_iSkinBgMusicID = row->m_nResourceID;
    } else {
        Show(m_music.musicGo, true);
        if (sounds) {
            sounds->IsCloseBgMusic(m_music.CloseMusicOrig);
            sounds->IsCloseSoundEffect(m_music.CloseMusic);
        }
    }
}

// Exchanges fonts only on labels that use exactly the font being replaced; labels with a third
// font keep it.
void Skin::ChangeFont(bool bFake) {
    const auto ui = MainUI();
    if (!ui) return;
    for (platform::UILabel* label : ui->GetComponentsInChildren<platform::UILabel>(true)) {
        // Without the test for a set OldFont, labels that have no font would match an unset one.
        if (bFake && fonts.OldFont && label->font == fonts.OldFont) {
            label->font = fonts.NewFont;
        } else if (!bFake && fonts.NewFont && label->font == fonts.NewFont) {
            label->font = fonts.OldFont;
        }
    }
}

// Passes the switch on to two windows that may not exist yet. The pack button and the big minimap
// are hidden while the skin is on.
void Skin::ChangeUI(bool bFake) {
    MainProbeLogic* probe = Window<MainProbeLogic>();
    if (probe) probe->SwitchSkin(bFake);
    if (probe && probe->GetMainProbeUI()) Show(probe->GetMainProbeUI()->GetButton_PackObject(), !bFake);
    if (BigMinimapLogic* minimap = Window<BigMinimapLogic>(); minimap && minimap->GetUI())
        Show(minimap->GetUI()->GetBigMinimapObject(), !bFake);
}

// Callback for a single sprite: puts it on the atlas that fits ChangedSkin, so that sprites
// handled after a switch match those ChangeAtlas has already moved.
void Skin::UpdateSpriteAtlas(platform::UISprite& sprite) {
    for (const AtlasSprite& pair : Atlas) {
        if (ChangedSkin && sprite.atlas == pair.OldAtlas) {
            sprite.atlas = pair.NewAtlas;
        } else if (!ChangedSkin && sprite.atlas == pair.NewAtlas) {
            sprite.atlas = pair.OldAtlas;
        }
    }
}

// Callback for when the game shows or hides an object the skin may control. The game's wish is
// stored for the switch back, while an active skin holds the object at its configured state. With
// Open false, a request to show stores true in OpenOrig but keeps the object hidden; switching off
// then shows it.
void Skin::SyncObjectVisible(const std::shared_ptr<platform::GameObject>& go, bool bVisible) {
    if (!go) return;
    for (auto* list : {&MainMenus, &HideMenus}) {
        for (MenuHide& menu : *list) {
            if (menu.go != go) continue;
            menu.OpenOrig = bVisible;
            if (ChangedSkin) go->SetActive(menu.Open);
        }
    }
}

// Lets the replacement models follow the originals' position and rotation. Pairs whose model has
// not loaded yet are skipped.
void Skin::SyncModelTransform() {
    if (!ChangedSkin) return;
    for (ModelPair& pair : ModelPairs) {
        if (!pair.NewGo || !pair.ParentTransform) continue;
        pair.NewGo->transform().position = pair.ParentTransform->position;
        pair.NewGo->transform().rotation = pair.ParentTransform->rotation;
    }
}

void Skin::OnModelPairLoaded(Entity& entity, const std::any& userObject) {
    (void)userObject;
    OnModelPairLoaded(entity.GetObject());
}

// Fits a loaded model into the place of the mesh it replaces, for every pair whose model name
// matches.
void Skin::OnModelPairLoaded(const std::shared_ptr<platform::GameObject>& go) {
    if (!go) return;
    for (ModelPair& pair : ModelPairs) {
        // The name only has to contain NewModelName, so "hero(Clone)" matches "hero". An empty
        // name is contained in every string and would match any model, hence the first test.
        if (pair.NewModelName.empty() || go->name.find(pair.NewModelName) == std::string::npos) continue;
        go->transform().SetParent(pair.Parent);
        if (pair.ParentTransform) {
            go->transform().position = pair.ParentTransform->position;
            go->transform().rotation = pair.ParentTransform->rotation;
            go->transform().localScale = pair.ParentTransform->localScale * 0.5f;
            go->layer = pair.ParentTransform->gameObject().layer;
        }
        // Scale multiplies whatever was set before, so this has to come after the block above. An
        // original at scale 2 gives 2 * 0.5 = 1, and a Scale of 1.5 then makes it 1.5. Without a
        // ParentTransform the model's own scale is multiplied.
        go->transform().localScale = go->transform().localScale * pair.Scale;
        pair.NewGo = go;
        if (auto* controller = go->GetComponent<platform::CharacterController>()) controller->enabled = false;
        // The skin may have been switched off while the model was loading; the model then stays
        // hidden.
        go->SetActive(ChangedSkin);
    }
    if (ModelShader.empty()) return;
    if (auto* mesh = go->GetComponent<platform::SkinnedMeshRenderer>()) {
        platform::Material& material = mesh->material();
        material.shaderName = ModelShader;
        if (material.colors.contains("_TintColor")) material.colors["_TintColor"] = ModelShaderColor;
    }
}

// Runs after a map change and, with the skin on, turns the terrain of a fight map about its
// centre. Other maps, and maps without a table row, are left as they are.
void Skin::SyncAfterChangeLand() {
    if (!ChangedSkin) return;
    const int32_t mapId = GameLogicManager::GetInstance().m_nCurMapID;
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = table ? table->GetWorldMapCfgPair(mapId) : nullptr;
    if (!row || !row->IsFightMap()) return;
    const auto terrain = platform::SceneObjects::Find("terrain");
    if (!terrain) return;
    // The box starts as a point at the terrain and grows by the renderers' positions, not their
    // sizes. With the terrain at x 0 and renderers at 20 and 60, the centre lies at 30.
    platform::Bounds box(terrain->transform().position, platform::Vector3{});
    for (platform::MeshRenderer* renderer : terrain->GetComponentsInChildren<platform::MeshRenderer>(false))
        box.Encapsulate(renderer->gameObject().transform().position);
    if (platform::Transform* parent = terrain->transform().parent()) {
        const platform::Quaternion turn =
            platform::Quaternion::AngleAxis(static_cast<float>(RotateDegree), platform::Vector3{0.0f, 1.0f, 0.0f});
        // The parent is moved as well as turned; rotation alone would swing the terrain about the
        // parent's own origin. For a half turn about (10, 0, 10), a parent at the origin has the
        // offset (-10, 0, -10), which becomes (10, 0, 10) and puts it at (20, 0, 20).
        parent->position = box.center + turn * (parent->position - box.center);
        parent->rotation = turn * parent->rotation;
    }
    // This happens even when the terrain has no parent to turn, but not when no terrain was found.
    if (const auto scene = platform::SceneObjects::Find("mdl_" + row->m_strSceneName))
        if (platform::Transform* fight = scene->transform().Find("zhandou")) fight->gameObject().SetActive(false);
}

// Works in one direction only: false changes nothing and brings no earlier picture or colour back.
void LoadingSkin::ChangeSkin(bool bUse) {
    if (!bUse) return;
    const std::pair<const std::shared_ptr<platform::GameObject>*, const std::shared_ptr<platform::Texture2D>*>
        pictures[] = {{&LogoGo, &Logo}, {&LoadingBGGO, &LoadingBG}, {&LoadingPreBGGO, &LoadingPreBG}};
    for (const auto& [go, texture] : pictures)
        if (*go)
            if (auto* widget = (*go)->GetComponent<platform::UITexture>()) widget->mainTexture = *texture;
    // The pictures above are set even without an own object; only the tint needs one.
    if (!hasGameObject()) return;
    for (platform::UITexture* texture : gameObject().GetComponentsInChildren<platform::UITexture>(true))
        texture->color = UIColorTint;
    for (platform::UISprite* sprite : gameObject().GetComponentsInChildren<platform::UISprite>(true))
        sprite->color = UIColorTint;
}

}  // namespace tolvane
