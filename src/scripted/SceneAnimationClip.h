#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "scripted/SceneAnimCmd.h"

namespace tolvane {

class Resource;

enum eSceneAnimStatus : int32_t {
    eSAS_STOP = 0,
    eSAS_PLAY = 1,
    eSAS_PAUSE = 2,
};

// One scene animation: its command list walked in play order. A linked
// command moves the clip on by itself after its delay; an unlinked one (or a
// step that finds no command) pauses it until the player goes on. The
// template sits in the pack; each play works on a copy, which its end
// destroys. A copy clones the template's commands and starts with an empty
// list of related resources.
class SceneAnimationClip : public platform::Component {
public:
    using OnClipEnd = std::function<void(SceneAnimationClip&)>;

    SceneAnimationClip() = default;
    std::unique_ptr<platform::Component> Clone() const override;

    void Prepare();
    bool IsPrepared() const;
    void Play();
    void UpdateClip(float fTime, float fElapsed);
    void OnNextClip();
    void SkipAll();
    // False when no command ran yet.
    bool Skip();
    void Pause() { m_eStatus = eSAS_PAUSE; }
    void Continue() {
        if (m_eStatus == eSAS_PAUSE) m_eStatus = eSAS_PLAY;
    }
    // No command is left at or after the next index. A gap in the play order
    // is stepped over, so a clip never waits on an index nothing carries.
    bool IsTheEnd() const;
    bool isEnded() const { return m_eStatus == eSAS_STOP; }
    eSceneAnimStatus GetState() const { return m_eStatus; }
    void AddCommand(std::shared_ptr<SceneAnimCmd> cmd);
    void OnResourceLoaded(Resource& res) { (void)res; }
    void OnResourceCancel(Resource& res) { (void)res; }
    // SkipAll has run: the copy is to go.
    bool IsDestroyed() const { return m_bDestroyed; }

    std::string m_name;
    std::vector<uint32_t> m_lstRelatedResource;
    // In data order; empty entries are skipped with a warning.
    std::vector<std::shared_ptr<SceneAnimCmd>> m_arrCommand;
    bool isPlaying = false;
    int32_t index = 0;
    std::map<uint32_t, std::shared_ptr<Resource>> m_dicRes;
    float m_fPlayTime = 0.0f;
    eSceneAnimStatus m_eStatus = eSAS_STOP;
    // Play order -> command; the first command of an index wins.
    std::map<int32_t, std::shared_ptr<SceneAnimCmd>> m_dicNeedPlayComand;
    std::shared_ptr<SceneAnimCmd> sac;
    std::vector<OnClipEnd> EndEvent;

private:
    void ReleaseResources();
    bool m_bDestroyed = false;
};

// The pack's root component: the clip templates it ships.
class SceneAnimationHolder : public platform::CloneableComponent<SceneAnimationHolder> {
public:
    std::vector<std::shared_ptr<platform::GameObject>> arrAnimationClips;
};

extern template class platform::CloneableComponent<SceneAnimationHolder>;

}  // namespace tolvane
