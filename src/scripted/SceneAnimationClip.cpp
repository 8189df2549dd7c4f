/*
 * Plays a scene animation as a state machine over numbered commands. Play files the commands by
 * index once the resources are in; OnNextClip runs the next one and settles whether the clip
 * pauses, and UpdateClip calls it when a linked command's delay is over. When no command is left,
 * the same step ends the clip through SkipAll, which skips the commands, calls the EndEvent
 * handlers and marks the copy destroyed. Play must come first: on an empty command map, OnNextClip
 * ends the clip at once.
 */
#include "scripted/SceneAnimationClip.h"

#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "resources/ResInfosResource.h"
#include "resources/Resource.h"
#include "resources/ResourceManagerFactory.h"
#include "scripted/SceneAnimCmdLogic.h"

namespace tolvane {

std::unique_ptr<platform::Component> SceneAnimationClip::Clone() const {
    auto copy = std::make_unique<SceneAnimationClip>();
    copy->m_name = m_name;
    // A copy is enabled as it is made, which starts it with no related
    // resources.
    copy->m_arrCommand.reserve(m_arrCommand.size());
    // Null entries stay null, so positions match the template; Play and SkipAll warn about them.
    for (const auto& cmd : m_arrCommand) copy->m_arrCommand.push_back(cmd ? cmd->Clone() : nullptr);
    return copy;
}

void SceneAnimationClip::Prepare() {
    for (const uint32_t uResID : m_lstRelatedResource) {
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(static_cast<int64_t>(uResID));
        // A missing resource never enters m_dicRes, so IsPrepared does not wait for it.
        if (!info) {
            DebugCustom::LogError("动画资源不存在，ID：" + UIntToString(uResID));
            continue;
        }
        // The callback holds nothing: a resource that arrives after the copy
        // went finds nothing to call.
        m_dicRes[uResID] = ResourceManagerFactory::LoadResource(info, [](Resource&) {});
    }
}

bool SceneAnimationClip::IsPrepared() const {
    for (const auto& [uResID, res] : m_dicRes)
        if (res && !res->IsLoaded()) return false;
    return true;
}

void SceneAnimationClip::Play() {
    if (!IsPrepared() || m_eStatus != eSAS_STOP) return;
    m_fPlayTime = 0.0f;
    for (const auto& cmd : m_arrCommand) {
        if (!cmd) {
            DebugCustom::LogWarning("SceneAnimCommand cmd null----");
            continue;
        }
        m_dicNeedPlayComand.try_emplace(cmd->getIndex(), cmd);
    }
    m_eStatus = eSAS_PLAY;
}

void SceneAnimationClip::ReleaseResources() {
    const auto held = std::move(m_dicRes);
    m_dicRes.clear();
    for (const auto& [uResID, res] : held)
        if (res) ResourceManagerFactory::UnLoadResource(res);
}

bool SceneAnimationClip::IsTheEnd() const {
    return m_dicNeedPlayComand.lower_bound(index) == m_dicNeedPlayComand.end();
}

void SceneAnimationClip::OnNextClip() {
    // The end is tested before the status, so a step on a clip paused after its last command still
    // ends it; with commands left, a paused clip ignores the step until Continue.
    if (IsTheEnd()) {
        SkipAll();
        return;
    }
    if (m_eStatus != eSAS_PLAY) return;
    ReleaseResources();
    sac = nullptr;
    // The next present index: a gap is stepped over.
    if (const auto next = m_dicNeedPlayComand.lower_bound(index); next != m_dicNeedPlayComand.end()) {
        sac = next->second;
        index = next->first + 1;
        // Held for the call: a command may end the clip it belongs to.
        const std::shared_ptr<SceneAnimCmd> cmd = sac;
        cmd->Run();
        if (!cmd->m_showplate)
            if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->HideNamePlate();
    }
    if (!sac || !sac->m_isLink) m_eStatus = eSAS_PAUSE;
}

void SceneAnimationClip::UpdateClip(float fTime, float fElapsed) {
    (void)fTime;
    if (!sac || !sac->m_isLink || m_bDestroyed) return;
    isPlaying = true;
    m_fPlayTime += fElapsed;
    // The surplus is dropped and one update runs at most one command: with an interval of 0.5 and
    // updates of 0.2, the third (0.6) steps and counting restarts at 0.
    if (m_fPlayTime >= sac->m_intervalTime) {
        m_fPlayTime = 0.0f;
        isPlaying = false;
        OnNextClip();
    }
}

void SceneAnimationClip::SkipAll() {
    if (m_bDestroyed) return;
    ReleaseResources();
    // Commands and handlers are walked as copies, so a call that changes either list cannot upset
    // the loop.
    const auto commands = m_arrCommand;
    for (const auto& cmd : commands) {
        if (!cmd) {
            DebugCustom::LogWarning("SkipAll cmd null----");
            continue;
        }
        cmd->Skip();
    }
    m_dicNeedPlayComand.clear();
    const std::vector<OnClipEnd> handlers = EndEvent;
    for (const OnClipEnd& handler : handlers)
        if (handler) handler(*this);
    index = 0;
    m_eStatus = eSAS_STOP;
    isPlaying = false;
    m_bDestroyed = true;
}

bool SceneAnimationClip::Skip() {
    if (!sac) return false;
    const std::shared_ptr<SceneAnimCmd> cmd = sac;
    cmd->Skip();
    return true;
}

// Play has filed the list by the time it runs, so a command added later is skipped at the end but
// not run.
void SceneAnimationClip::AddCommand(std::shared_ptr<SceneAnimCmd> cmd) {
    std::vector<std::shared_ptr<SceneAnimCmd>> commands = m_arrCommand;
    commands.push_back(std::move(cmd));
    m_arrCommand = std::move(commands);
}

template class platform::CloneableComponent<SceneAnimationHolder>;

}  // namespace tolvane
