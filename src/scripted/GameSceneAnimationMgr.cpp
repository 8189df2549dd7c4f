#include "scripted/GameSceneAnimationMgr.h"

#include <utility>

#include "character/BaseDataInfo.h"
#include "core/DebugCustom.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "resources/Resource.h"
#include "ui/AllUIDefines.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void GameSceneAnimationMgr::OnResourceLoaded(Resource& res) {
    if (res.m_LoadedAsset) LoadHolder(*res.m_LoadedAsset);
}

void GameSceneAnimationMgr::LoadHolder(const platform::GameObject& root) {
    // The templates stay the pack's: the copy only lends its list.
    const std::shared_ptr<platform::GameObject> copy = platform::GameObject::Instantiate(root);
    if (const SceneAnimationHolder* holder = copy->GetComponent<SceneAnimationHolder>())
        for (const auto& clip : holder->arrAnimationClips)
            if (clip) m_dicClips.Set(LowerAscii(clip->name), clip);
    platform::GameObject::Destroy(copy);
}

bool GameSceneAnimationMgr::HasClip(const std::string& strName) const {
    return m_dicClips.ContainsKey(LowerAscii(strName));
}

void GameSceneAnimationMgr::Play(const std::string& strName) {
    m_lstEnded.clear();
    if (strName.empty()) return;
    if (IsPlaying()) {
        DebugCustom::Log("Play error");
        return;
    }
    const std::string name = LowerAscii(strName);
    const std::shared_ptr<platform::GameObject>* templ = m_dicClips.Find(name);
    if (!templ || !*templ) return;
    if (!GameMain::MainRole()) {
        m_strUnDone = name;
        return;
    }
    // A clip still held (paused, or waiting on the player) has its commands
    // undone first, so its creatures, effects and camera do not stay behind.
    // Its end is not the world's, though: the windows, the hidden monsters,
    // the view and a first game's way into the main city wait for the end of
    // the clip that replaces it.
    const bool bReplacing = m_PlayingClip != nullptr;
    if (bReplacing) {
        SceneAnimationClip* held = m_PlayingClip;
        m_PlayingClip = nullptr;
        // The copy is inside its own end: it goes on the next entry.
        if (m_PlayingObject) m_lstEnded.push_back(std::move(m_PlayingObject));
        m_PlayingObject.reset();
        held->SkipAll();
    }
    m_strUnDone.clear();
    animName = name;
    std::shared_ptr<platform::GameObject> copy = platform::GameObject::Instantiate(**templ);
    SceneAnimationClip* clip = copy->GetComponent<SceneAnimationClip>();
    if (!clip) return;
    m_PlayingObject = std::move(copy);
    m_PlayingClip = clip;
    clip->m_name = name;
    clip->Prepare();
    clip->Play();
    clip->EndEvent.push_back([this](SceneAnimationClip& ended) { OnClipPlayEnd(ended); });
    if (const auto& windows = GameLogicManager::GetInstance().m_pAllUIDefines) windows->CloseAllUI();
    // The view of before the held clip stays the one to restore.
    if (const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera(); camera && !bReplacing)
        m_fViewDist = camera->fieldOfView;
    NextClip();
}

void GameSceneAnimationMgr::DialogClick(bool isContinue) {
    if (!m_PlayingClip) return;
    if (!isContinue) {
        m_PlayingClip->Pause();
        return;
    }
    m_PlayingClip->Continue();
    NextClip();
}

void GameSceneAnimationMgr::Skip() {
    if (m_PlayingClip) m_PlayingClip->Skip();
}

void GameSceneAnimationMgr::SkipAll() {
    if (!m_PlayingClip) return;
    const std::shared_ptr<platform::GameObject> keep = m_PlayingObject;
    m_PlayingClip->SkipAll();
    if (onend) onend(animName);
}

void GameSceneAnimationMgr::NextClip() {
    if (!m_PlayingClip) return;
    const std::shared_ptr<platform::GameObject> keep = m_PlayingObject;
    if (!m_PlayingClip->isEnded()) {
        m_PlayingClip->OnNextClip();
        return;
    }
    m_PlayingClip = nullptr;
    m_PlayingObject.reset();
}

void GameSceneAnimationMgr::SingletonUpdate(float fTime, float fDTime) {
    (void)fDTime;
    m_lstEnded.clear();
    if (!m_PlayingClip) return;
    const std::shared_ptr<platform::GameObject> keep = m_PlayingObject;
    m_PlayingClip->UpdateClip(fTime, platform::Time::GetInstance().unscaledDeltaTime);
}

void GameSceneAnimationMgr::OnClipPlayEnd(SceneAnimationClip& clip) {
    if (&clip != m_PlayingClip) return;
    CMainRole* role = GameMain::MainRole();
    const BaseDataInfo* base = role ? role->GetBaseInfo() : nullptr;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (base && base->m_bFirstGame) {
        hub.SetCurMapID(-1);
        GameMain::GetInstance().EnterMainCity(true, true);
    } else {
        hub.SwitchGameStateUI(GameMain::GetInstance().GetGameState(), false);
    }
    GameMonsterMgr::GetInstance().SetHide(false);
    GameNpcMgr::GetInstance().SetHide(false);
    if (platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera()) camera->fieldOfView = m_fViewDist;
    m_PlayingClip = nullptr;
    // The copy is inside its own end: it goes on the next entry.
    if (m_PlayingObject) m_lstEnded.push_back(std::move(m_PlayingObject));
    m_PlayingObject.reset();
    m_fViewDist = 0.0f;
}

template class StaticInstance<GameSceneAnimationMgr>;

}  // namespace tolvane
