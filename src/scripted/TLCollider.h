#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace tolvane {

namespace platform {
class Collider;
class GameObject;
class PlayableDirector;
class UILabel;
}  // namespace platform

// A trigger volume of a scene that starts its cut scene once per character,
// and while the cut plays drives its on-screen parts: the letterbox bars
// slide in, the portrait shows the main hero, and the skip button jumps the
// sequence to its next authored jump point, completing the text that was
// being typed. Once the guide has begun the volume only marks its cut seen.
class TLCollider final : public platform::Behaviour {
public:
    struct CJumpInfo {
        // The text label shown up to this point; -1 for none.
        int32_t nIndex = -1;
        // Seconds on the sequence.
        double m_fNextTime = 0.0;
    };

    TLCollider() = default;
    ~TLCollider() override;
    TLCollider(const TLCollider&) = delete;
    TLCollider& operator=(const TLCollider&) = delete;
    // A copy carries the authored cut and jump points; what it found and
    // registered is its own.
    std::unique_ptr<platform::Component> Clone() const override;

    // The volume's box (the object's trigger box collider) joins the physics
    // scene, so a main role walking into it is announced.
    void Start() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void Update() override;

    const std::string& GetCutPlayName() const { return m_strCutPlay; }
    void UpdatePlayName() { m_strCutPlay = kDefaultCut; }
    // The first jump point after the time (points at 0 or less are never
    // chosen); none for a negative time.
    std::optional<CJumpInfo> GetNextTime(double fCurTime) const;
    platform::UILabel* GetCurShowLabel(int32_t nLabel) const;
    void Button_JumpBtnOnButtonClick(platform::GameObject& button);
    void Button_JumpBtnOnBtnPress(platform::GameObject& button, bool bPressed);
    void RegisterButtonOnButtonClick(platform::GameObject& button);
    void InitCutSceneObject(bool bRegister);
    void OnWriterEnd() {}

    static inline const std::string kDefaultCut = "CutScene_400_CreateRole";

    std::vector<CJumpInfo> m_lstCutNextTime;
    std::string m_strCutPlay;
    bool m_bIsRegisterBtn = false;

    // The parts found, held weakly: they belong to the cut copy.
    platform::PlayableDirector* PlayDirector() const;
    std::shared_ptr<platform::GameObject> JumpButton() const { return m_Button_JumpBtn.lock(); }
    std::shared_ptr<platform::GameObject> IconRole() const { return m_Sprite_IconRole.lock(); }

private:
    bool CutPlaying() const;

    std::weak_ptr<platform::GameObject> m_playDire;
    std::weak_ptr<platform::GameObject> m_Button_JumpBtn;
    std::weak_ptr<platform::GameObject> m_SpriteTop;
    std::weak_ptr<platform::GameObject> m_SpriteBottom;
    std::weak_ptr<platform::GameObject> m_Sprite_IconRole;
    std::shared_ptr<platform::Collider> m_trigger;
};

}  // namespace tolvane
