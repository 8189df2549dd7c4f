#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

namespace platform {
class Texture2DHolder;
class UIAtlas;
}  // namespace platform

// The kinds of shared sprite atlases.
enum class eAtlasShowType : int32_t {
    eShowType_BigMap = 0,
    eShowType_Hero = 1,
    eShowType_Item = 2,
    eShowType_Material = 3,
    eShowType_Monster = 4,
    eShowType_ShopItem = 5,
    eShowType_HeroHead = 6,
    eShowType_StoryPic = 7,
    eShowType_BigMapIcon = 8,
    eShowType_BigMinimap = 9,
    eShowType_NPC = 10,
    eShowType_Max = 11,
};

using AtlasList = std::vector<std::shared_ptr<platform::UIAtlas>>;

// The atlas window's view: the shared atlases of each kind, set in the
// window's template, and the map-texture pack once it is loaded.
//
// The template ships in the package's "ui_ComAtlas" sub-window resource, the
// view as bundle component kind 80: for each kind with atlases here, in the
// order Hero, Item, Material, HeroHead, StoryPic, NPC, int32 n atlases, per
// atlas string name, int32 m sprites, per sprite string name, int32 width,
// int32 height (neither negative).
class ComAtlasUI : public platform::CloneableComponent<ComAtlasUI> {
public:
    static constexpr uint8_t kBundleKind = 80;
    // The kinds with atlases here, in their record's order.
    static constexpr eAtlasShowType kKinds[] = {eAtlasShowType::eShowType_Hero,     eAtlasShowType::eShowType_Item,
                                                eAtlasShowType::eShowType_Material, eAtlasShowType::eShowType_HeroHead,
                                                eAtlasShowType::eShowType_StoryPic, eAtlasShowType::eShowType_NPC};
    // Idempotent: the game registers it at start-up, the content tool before
    // it writes the package.
    static void RegisterBundleKind();

    AtlasList m_Atlas_Hero;
    AtlasList m_Atlas_Item;
    AtlasList m_Atlas_Material;
    AtlasList m_Atlas_HeroHead;
    AtlasList m_Atlas_StoryPic;
    AtlasList m_Atlas_NPC;
    // The pack's holder, on the pack instance kept beside it; none until the
    // pack is loaded.
    platform::Texture2DHolder* m_Tex_Map = nullptr;
    std::shared_ptr<platform::GameObject> m_TexMapObj;

    // The atlases of a kind; null for a kind without atlases here.
    const AtlasList* AtlasesOf(eAtlasShowType eShowType) const;
    AtlasList* AtlasesOf(eAtlasShowType eShowType);
};

extern template class platform::CloneableComponent<ComAtlasUI>;

}  // namespace tolvane
