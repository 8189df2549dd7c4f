#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

class UIHUDConfig;

// A layer of short-lived sprites, numbers or texts floating over one
// creature. Each addition is an entry with its own panel that scales in,
// holds for its stay, then rises, drifts and fades along the configuration's
// curves and is hidden when they are over. The layer follows its creature
// on screen (looked up by id every frame) or stays where its owner put it.
class UIHUDEffect : public platform::Behaviour {
public:
    enum HUDType : int32_t {
        HUDT_NULL = 0,
        HUDT_TEXT = 1,
        HUDT_TEXTURE = 2,
        HUDT_SPRITE = 3,
        HUDT_MULTI_SPRITE = 4,
    };

    struct Entry {
        HUDType eType = HUDT_NULL;
        // Real time since start-up when made or refreshed.
        float time = 0.0f;
        float stay = 0.0f;
        platform::Vector2 offset;
        float val = 0.0f;
        std::shared_ptr<platform::GameObject> widgetPanel;
        platform::Vector2 nDisplaySize{1.0f, 1.0f};
        platform::AnimationCurve x_offsetCurve;
        platform::AnimationCurve y_offsetCurve;
        platform::AnimationCurve alphaCurve;
        platform::AnimationCurve scaleCurve;

        float movementStart() const { return time + stay; }
    };

    // Earliest movement start first.
    static int32_t Comparison(const Entry& a, const Entry& b);

    // A new entry of the kind with its own panel; none for an unknown kind.
    Entry* Create(HUDType eType, const UIHUDConfig& config, int32_t width, int32_t height, bool bCrit);
    // One sprite of the configuration's atlas.
    void AddSprite(const std::string& spriteName, float stay, const UIHUDConfig& config);
    // A row of sprites (a number: one sprite per digit) laid out around the
    // layer's centre; the position moves rows that would reach too far left.
    void AddSprite(const std::vector<std::string>& spriteNames, float stay, const UIHUDConfig& config, bool bCrit,
                   int32_t position);
    void AddText(const std::string& text, platform::Color color, float stay, const UIHUDConfig& config);
    void AddTexture(std::shared_ptr<platform::Texture2D> texture, float stay, const UIHUDConfig& config);
    // Hides the entry. A finished single sprite leaves the list; the other
    // kinds stay for reuse.
    void Delete(Entry& entry);
    void DeleteAll();
    void SetVisible(bool visible);
    // The component was switched off: every entry is hidden.
    void OnDisable();

    void Start() override;
    // Curves, placement and following, after the scene's update.
    void LateUpdate() override;

    std::vector<std::unique_ptr<Entry>> m_LstEntry;
    int32_t m_nCounter = 0;
    bool m_IsVisible = true;
    platform::Vector3 m_fOffsetFromTarget{0.0f, 1.8f, 0.0f};
    uint64_t m_targetID = 0;
    bool m_bUsePlayerPos = true;
    // Taken when the layer starts, if not set: the main camera and the
    // game's UI camera.
    std::shared_ptr<platform::Camera> m_gameCamera;
    std::shared_ptr<platform::Camera> m_uiCamera;
    int32_t m_nShowCount = 1;
    bool m_bShow = false;

private:
    void Sort();
    void RemoveEntry(const Entry& entry);
    // The UI camera to place by: the one set, else the game's.
    const platform::Camera* UICameraInUse() const;
};

}  // namespace tolvane
