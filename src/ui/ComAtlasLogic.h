#pragma once

#include <memory>
#include <string>

#include "platform/Routine.h"
#include "ui/ComAtlasUI.h"
#include "ui/Logic.h"

namespace tolvane {

namespace platform {
class UITexture;
}
class Resource;

// The hidden atlas window (id 12): tells which shared atlas of a kind holds
// a sprite, and loads the map-texture pack on demand. Only one texture
// request waits at a time; a later one replaces it.
class ComAtlasLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_ComAtlas;
    ComAtlasLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void InitData();
    void SetVisible(bool bShow) override { Logic::SetVisible(bShow); }
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    // The first atlas of the kind that holds a sprite of exactly that name;
    // none (without a log) when no atlas holds it.
    std::shared_ptr<platform::UIAtlas> GetItemAtlas(const std::string& strSpriteName, eAtlasShowType eShowType) const;
    std::shared_ptr<platform::UIAtlas> GetRandAtlas(int32_t nRand, eAtlasShowType eShowType) const;
    // True once the pack is loaded (the widget then shows the named texture,
    // or none); before, the request is remembered, the pack is requested
    // again and false returned.
    bool GetTexAtlas(platform::UITexture* texture, const std::string& strSpriteName);
    void OnLoadTextureResCallBack(Resource* res);
    bool IsHaveMapTexHolder() const;
    // Runs the routine over later frames when the view exists.
    void CreateSync(platform::Routine routine);

    ComAtlasUI* m_ComAtlasUI = nullptr;
    // The object of the texture widget waiting for a map texture.
    std::weak_ptr<platform::GameObject> m_pSelTexture;
    std::string m_strTexName;
};

}  // namespace tolvane
