/*
 * Finds shared atlases by sprite name or by number and supplies map textures from a pack that is
 * loaded on first need. The atlas lists and the loaded pack live in the ComAtlasUI view, which
 * InitData takes from the window's root object; without a view the lookups return nothing. A map
 * texture asked for before the pack is there is remembered in m_pSelTexture and m_strTexName, and
 * the load callback replays it through GetTexAtlas.
 */
#include "ui/ComAtlasLogic.h"

#include "core/DebugCustom.h"
#include "platform/AssetBundle.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/CachInfo.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr const char* kMapPack = "ltm_CityMapHolder";

}  // namespace

void ComAtlasLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void ComAtlasLogic::InitData() {
    if (m_RootObj) m_ComAtlasUI = m_RootObj->GetComponent<ComAtlasUI>();
}

// List order decides when two atlases hold the same sprite name, and empty slots are skipped.
std::shared_ptr<platform::UIAtlas> ComAtlasLogic::GetItemAtlas(const std::string& strSpriteName,
                                                               eAtlasShowType eShowType) const {
    if (!m_ComAtlasUI) return nullptr;
    const AtlasList* atlases = m_ComAtlasUI->AtlasesOf(eShowType);
    if (!atlases) return nullptr;
    for (const auto& atlas : *atlases)
        if (atlas && atlas->GetSprite(strSpriteName)) return atlas;
    return nullptr;
}

std::shared_ptr<platform::UIAtlas> ComAtlasLogic::GetRandAtlas(int32_t nRand, eAtlasShowType eShowType) const {
    if (!m_ComAtlasUI) return nullptr;
    // Only these three kinds can be drawn from; another kind gives null even if the view has
    // atlases for it.
    if (eShowType != eAtlasShowType::eShowType_HeroHead && eShowType != eAtlasShowType::eShowType_Material &&
        eShowType != eAtlasShowType::eShowType_Item)
        return nullptr;
    const AtlasList* atlases = m_ComAtlasUI->AtlasesOf(eShowType);
    if (!atlases || atlases->empty()) return nullptr;
    // The number is wrapped by the count: 7 with three atlases picks index 1.
    const int32_t count = static_cast<int32_t>(atlases->size());
    // Callers pass a non-negative number; a negative one takes the first.
    if (count > 1 && nRand >= 0) return (*atlases)[static_cast<size_t>(nRand % count)];
    return atlases->front();
}

bool ComAtlasLogic::GetTexAtlas(platform::UITexture* texture, const std::string& strSpriteName) {
    if (!m_ComAtlasUI) return false;
    // Held weakly, so a widget destroyed during the load is skipped by the callback. A null
    // texture leaves no one waiting but still gets the pack requested.
    m_pSelTexture = texture && texture->hasGameObject() ? texture->gameObject().weak_from_this()
                                                        : std::weak_ptr<platform::GameObject>{};
    m_strTexName = strSpriteName;
    if (!IsHaveMapTexHolder()) {
        if (const auto info = ResInfosResource::GetResInfo(kMapPack, false)) {
            // The window lives for the process; a load landing after a reset
            // finds no window and is dropped.
            ResourceManagerFactory::LoadResource(info, [](Resource& res) {
                if (const auto logic = Window<ComAtlasLogic>()) logic->OnLoadTextureResCallBack(&res);
            });
        } else {
            DebugCustom::LogError(std::string("Texture资源不存在，名字：") + kMapPack);
        }
        return false;
    }
    // With the pack present and no widget to fill, the call only reports that the pack is ready.
    if (!texture) return true;
    for (const auto& tex : m_ComAtlasUI->m_Tex_Map->texs) {
        if (tex && tex->name == strSpriteName) {
            texture->mainTexture = tex;
            return true;
        }
    }
    // No texture has that name, so the widget's previous picture is cleared rather than left
    // showing.
    texture->mainTexture.reset();
    return true;
}

void ComAtlasLogic::OnLoadTextureResCallBack(Resource* res) {
    if (!res || !m_ComAtlasUI) return;
    std::shared_ptr<platform::GameObject> pack = InstantiateResource(*res);
    if (!pack) return;
    auto* holder = pack->GetComponent<platform::Texture2DHolder>();
    if (!holder) return;
    // The view must own the instance, because m_Tex_Map is a plain pointer to a component on it;
    // the two are replaced together.
    m_ComAtlasUI->m_TexMapObj = std::move(pack);
    m_ComAtlasUI->m_Tex_Map = holder;
    const auto waiting = m_pSelTexture.lock();
    if (!waiting || m_strTexName.empty()) return;
    // The holder is set by now, so this call takes the lookup path and does not start another
    // load.
    if (auto* texture = waiting->GetComponent<platform::UITexture>()) GetTexAtlas(texture, m_strTexName);
    // Clearing the name keeps a further load callback from replaying a request already served.
    m_strTexName.clear();
}

bool ComAtlasLogic::IsHaveMapTexHolder() const { return m_ComAtlasUI && m_ComAtlasUI->m_Tex_Map; }

void ComAtlasLogic::CreateSync(platform::Routine routine) {
    if (!m_ComAtlasUI) return;
    platform::RoutineScheduler::GetInstance().Start(std::move(routine));
}

}  // namespace tolvane
