#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "scripted/SceneAnimationClip.h"

namespace tolvane {

class Resource;

// Plays the scene animations of the pack: starts a clip by name on a copy of
// its template, steps the one copy it plays each frame with the frame's real
// time step, and restores the game when the clip ends. Names compare after
// ASCII lower-casing.
class GameSceneAnimationMgr : public Singleton, public StaticInstance<GameSceneAnimationMgr> {
public:
    using SceneAnimationCallback = std::function<void(const std::string&)>;

    GameSceneAnimationMgr() : Singleton(true) {}
    static GameSceneAnimationMgr& Instance() { return GetInstance(); }

    // The pack arrived: every template of its holder is kept under its
    // lower-cased name (a later one of the same name wins).
    void OnResourceLoaded(Resource& res);
    // Takes the templates of a pack root.
    void LoadHolder(const platform::GameObject& root);
    void Play(const std::string& strName);
    // A linked delay is counting.
    bool IsPlaying() const { return m_PlayingClip && m_PlayingClip->isPlaying; }
    bool GetState() const { return m_PlayingClip && m_PlayingClip->GetState() == eSAS_PLAY; }
    bool IsTheEnd() const { return m_PlayingClip && m_PlayingClip->IsTheEnd(); }
    // false pauses the clip; true continues it and runs its next command now.
    void DialogClick(bool isContinue);
    void Skip();
    void SkipAll();
    void NextClip();

    void SingletonUpdate(float fTime, float fDTime) override;

    // The clip copy being played; null when none.
    SceneAnimationClip* PlayingClip() const { return m_PlayingClip; }
    bool HasClip(const std::string& strName) const;

    DictionaryView<std::string, std::shared_ptr<platform::GameObject>> m_dicClips;
    std::string animName;
    // A clip asked for while no main role was in the world.
    std::string m_strUnDone;
    float m_fViewDist = 0.0f;
    SceneAnimationCallback onend;

private:
    void OnClipPlayEnd(SceneAnimationClip& clip);

    SceneAnimationClip* m_PlayingClip = nullptr;
    std::shared_ptr<platform::GameObject> m_PlayingObject;
    // Copies that ended inside one of their own calls; let go on the next
    // entry, when nothing of theirs runs any more.
    std::vector<std::shared_ptr<platform::GameObject>> m_lstEnded;
};

extern template class StaticInstance<GameSceneAnimationMgr>;

}  // namespace tolvane
