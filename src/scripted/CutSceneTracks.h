#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Timeline.h"
#include "platform/Vector3.h"

namespace tolvane {

// The program's own cut-scene tracks. Each kind is a track (naming its class
// as its type and making its mixer), a clip (holding `template`, the
// behaviour every play copies, and the scene references written into that
// copy), the clip's behaviour, and the track's mixer.

// A clip of kind B: each play gets its own copy of the template, with the
// references the clip resolves.
template <class B>
class CutSceneClipOf : public platform::ClipAsset {
public:
    std::shared_ptr<platform::PlayableBehaviour> CreatePlayable(platform::PlayableDirector& director,
                                                                platform::GameObject& owner) override {
        auto copy = std::make_shared<B>(templ);
        Resolve(*copy, director, owner);
        return copy;
    }
    // `template` of the authored clip.
    B templ;

protected:
    virtual void Resolve(B& copy, platform::PlayableDirector& director, platform::GameObject& owner) {
        (void)copy, (void)director, (void)owner;
    }
};

template <class Mixer>
class CutSceneTrackOf : public platform::TrackAsset {
public:
    explicit CutSceneTrackOf(std::string strType) { m_strTypeName = std::move(strType); }
    std::unique_ptr<platform::MixerBehaviour> CreateTrackMixer(int32_t nInputCount) override {
        (void)nInputCount;
        return std::make_unique<Mixer>();
    }
};

// The mixers that walk their inputs and change nothing.
class PassMixerBehaviour : public platform::MixerBehaviour {};

// ---- Dialog: a line of text over a background while the clip plays ----
class DialogControlBehaviour : public platform::PlayableBehaviour {
public:
    void OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) override;
    void OnBehaviourPause(platform::PlayableDirector& director, const platform::FrameData& info) override;
    std::weak_ptr<platform::GameObject> BackgroundUI;
    // The object carrying the label widget.
    std::weak_ptr<platform::GameObject> Label;
    std::string PlayerName;
    std::string DialogText;
};
class DialogControlMixerBehaviour : public PassMixerBehaviour {};
class DialogcontrolClip : public CutSceneClipOf<DialogControlBehaviour> {
public:
    // The names of the cut's objects the clip refers to.
    std::string BackgroundUI;
    std::string Label;

protected:
    void Resolve(DialogControlBehaviour& copy, platform::PlayableDirector& director,
                 platform::GameObject& owner) override;
};
class DialogTrack : public CutSceneTrackOf<DialogControlMixerBehaviour> {
public:
    DialogTrack() : CutSceneTrackOf("DialogTrack") {}
};

// ---- GameConfig: game switches at the clip's start ----
class GameConfigTrackBehaviour : public platform::PlayableBehaviour {
public:
    struct ControlPair {
        bool Enable = false;
        bool TRUE = false;
    };
    void OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) override;
    ControlPair RoleCanMove;
    ControlPair CloseGameMainUI;
    ControlPair CloseRoleShadow;
    ControlPair ReqTask;
    ControlPair PauseFight;
    ControlPair OpenDoneBattle;
};
class GameConfigTrackMixerBehaviour : public PassMixerBehaviour {};
class GameConfigTrackClip : public CutSceneClipOf<GameConfigTrackBehaviour> {};
class GameConfigTrack : public CutSceneTrackOf<GameConfigTrackMixerBehaviour> {
public:
    GameConfigTrack() : CutSceneTrackOf("GameConfigTrack") {}
};

// ---- MainRoleMove: the main role walks to a place ----
class MainRoleMoveBehaviour : public platform::PlayableBehaviour {
public:
    void OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) override;
    platform::Vector3 MoveTo;
};
class MainRoleMoveMixerBehaviour : public PassMixerBehaviour {};
class MainRoleMoveClip : public CutSceneClipOf<MainRoleMoveBehaviour> {
public:
    std::string MoveTo;

protected:
    void Resolve(MainRoleMoveBehaviour& copy, platform::PlayableDirector& director,
                 platform::GameObject& owner) override;
};
class MainRoleMoveTrack : public CutSceneTrackOf<MainRoleMoveMixerBehaviour> {
public:
    MainRoleMoveTrack() : CutSceneTrackOf("MainRoleMoveTrack") {}
};

// ---- MoveToRole: the bound agent goes in front of or behind the role ----
class MoveToRoleBehaviour : public platform::PlayableBehaviour {
public:
    enum eMoveAroundTpe : int32_t { eFront = 0, eBack = 1 };
    bool destinationSet = false;
    eMoveAroundTpe MoveType = eFront;
    float Distance = 5.0f;
};
class MoveToRoleMixerBehaviour : public platform::MixerBehaviour {
public:
    void ProcessFrame(platform::PlayableDirector& director, const platform::FrameData& info,
                      const std::vector<platform::MixerInput>& inputs, platform::GameObject* bound) override;
};
class MoveToRoleClip : public CutSceneClipOf<MoveToRoleBehaviour> {};
class MoveToRoleTrack : public CutSceneTrackOf<MoveToRoleMixerBehaviour> {
public:
    MoveToRoleTrack() : CutSceneTrackOf("MoveToRoleTrack") {}
};

// ---- RotateControl: the role, or the bound object, turns to a target ----
class RotateControlBehaviour : public platform::PlayableBehaviour {
public:
    void OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) override;
    // Every frame the clip is active: one turning step.
    void Turn(platform::GameObject* bound, float fDt);
    bool IsMainRole = false;
    bool FaceToMainRole = false;
    float RotateSpeed = 0.2f;
    platform::Vector3 FaceToTarget;
    platform::Quaternion rotateTo = platform::Quaternion::identity;
    bool bSetRotateTo = false;
    float m_fRotAngleSpeed = 0.0f;
};
class RotateControlMixerBehaviour : public platform::MixerBehaviour {
public:
    void ProcessFrame(platform::PlayableDirector& director, const platform::FrameData& info,
                      const std::vector<platform::MixerInput>& inputs, platform::GameObject* bound) override;
};
class RotateControlClip : public CutSceneClipOf<RotateControlBehaviour> {
public:
    std::string FaceToTarget;

protected:
    void Resolve(RotateControlBehaviour& copy, platform::PlayableDirector& director,
                 platform::GameObject& owner) override;
};
class RotateControlTrack : public CutSceneTrackOf<RotateControlMixerBehaviour> {
public:
    RotateControlTrack() : CutSceneTrackOf("RotateControlTrack") {}
};

// ---- SurroundMainRole: the bound formation gathers around the role ----
class SurroundMainRoleBehaviour : public platform::PlayableBehaviour {
public:
    float DistanceToRole = 0.0f;
    float Angel = 0.0f;
    float RotateSpeed = 0.4f;
    bool Circle = false;
};
class SurroundMainRoleMixerBehaviour : public platform::MixerBehaviour {
public:
    void OnBehaviourPlay(platform::PlayableDirector& director) override {
        (void)director;
        newStart = true;
    }
    void ProcessFrame(platform::PlayableDirector& director, const platform::FrameData& info,
                      const std::vector<platform::MixerInput>& inputs, platform::GameObject* bound) override;
    bool newStart = false;
};
class SurroundMainRoleClip : public CutSceneClipOf<SurroundMainRoleBehaviour> {};
class SurroundMainRoleTrack : public CutSceneTrackOf<SurroundMainRoleMixerBehaviour> {
public:
    SurroundMainRoleTrack() : CutSceneTrackOf("SurroundMainRoleTrack") {}
};

// ---- WeatherControl: the weather changes at the clip's start ----
class WeatherControlBehaviour : public platform::PlayableBehaviour {
public:
    void OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) override;
    bool SetTime = false;
    float Time = 12.0f;
    bool UseLerpTime = false;
    float LerpToTime = 0.0f;
    float TimeLerpTime = 4.0f;
    bool SetRain = false;
    float LerpToRainLevel = 0.0f;
    float RainLerpTime = 3.0f;
    bool SetWind = false;
    float LerpToWindLevel = 0.0f;
    float WindLerpTime = 3.0f;
    bool SetLighting = false;
    float Lighting = 0.0f;
};
class WeatherControlMixerBehaviour : public PassMixerBehaviour {};
class WeatherControlClip : public CutSceneClipOf<WeatherControlBehaviour> {};
class WeatherControlTrack : public CutSceneTrackOf<WeatherControlMixerBehaviour> {
public:
    WeatherControlTrack() : CutSceneTrackOf("WeatherControlTrack") {}
};

}  // namespace tolvane
