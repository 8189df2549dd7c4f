#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/BaseDataInfo.h"
#include "frame/GameData.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "scripted/SceneAnimCmd.h"
#include "scripted/SceneAnimCmdLogic.h"
#include "scripted/SceneAnimationClip.h"
#include "testsupport/FakeClock.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane::test {

// The game side as a clip meets it: each call written down in order, as
// "Name arg arg". The effect operations hand out handles from 101 on.
class RecordingSceneLogic final : public SceneAnimCmdLogic {
public:
    void CreateCreature(uint64_t uID, uint32_t uBaseID, int32_t type, platform::Vector3 vPosition, platform::Quaternion,
                        uint32_t uSpeed, bool bHide) override {
        Add("CreateCreature " + N(uID) + " " + N(uBaseID) + " " + N(type) + " " + F(vPosition.x) + "," +
            F(vPosition.z) + " " + N(uSpeed) + (bHide ? " hidden" : ""));
    }
    void CreatePlayerSelf(uint64_t uID, platform::Vector2, platform::Quaternion, bool) override {
        Add("CreatePlayerSelf " + N(uID));
    }
    void DestoryCreature(uint64_t uID) override { Add("DestoryCreature " + N(uID)); }
    void PlayAnimation(uint64_t uID, const std::string& strName, int32_t nCnt, int32_t nEffect) override {
        Add("PlayAnimation " + N(uID) + " " + strName + " " + N(nCnt) + " " + N(nEffect));
    }
    void MoveTo(uint64_t uID, platform::Vector2 vPos) override {
        Add("MoveTo " + N(uID) + " " + F(vPos.x) + "," + F(vPos.y));
    }
    uint32_t CreateBindEffect(uint64_t uID, int32_t nEffectID) override {
        Add("CreateBindEffect " + N(uID) + " " + N(nEffectID));
        return m_uNextHandle++;
    }
    uint32_t CreateSceneEffect(int32_t nEffect, platform::Vector3) override {
        Add("CreateSceneEffect " + N(nEffect));
        return m_uNextHandle++;
    }
    void StartTalk(int32_t nTalkID) override { Add("StartTalk " + N(nTalkID)); }
    void DestoryEffect(uint32_t nEffect) override { Add("DestoryEffect " + N(nEffect)); }
    void EndTalk() override { Add("EndTalk"); }
    void StopAnimation(uint64_t uID) override { Add("StopAnimation " + N(uID)); }
    void ShowNamePlate(uint64_t uID) override { Add("ShowNamePlate " + N(uID)); }
    void HideNamePlate() override { ++m_nHides; }
    void SceneFadeInout(float fSpeed) override { Add("SceneFadeInout " + F(fSpeed)); }
    void CreateSound(const std::string& strSound) override { Add("CreateSound " + strSound); }

    std::vector<std::string> calls;
    // The plate is hidden after every command without the plate flag.
    int32_t m_nHides = 0;

private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
    template <class T>
    static std::string N(T value) {
        return std::to_string(value);
    }
    static std::string F(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }
    uint32_t m_uNextHandle = 101;
};

// A talk command: its Run and Skip show in the record as StartTalk n and
// EndTalk, so a clip of talks tells what ran and what was skipped.
inline std::shared_ptr<SceneAnimCmd> Talk(int32_t nIndex, int32_t nTalk, bool bLink, float fInterval = 0.0f) {
    auto cmd = std::make_shared<SceneAnimCmd_CreatureTalk>();
    cmd->m_index = nIndex;
    cmd->m_strTalkID = nTalk;
    cmd->m_isLink = bLink;
    cmd->m_intervalTime = fInterval;
    return cmd;
}

// A clip template named as the pack names it.
inline std::shared_ptr<platform::GameObject> ClipTemplate(const std::string& strName,
                                                          std::vector<std::shared_ptr<SceneAnimCmd>> commands) {
    auto object = platform::GameObject::Create(strName);
    object->AddComponent<SceneAnimationClip>().m_arrCommand = std::move(commands);
    return object;
}

// A world with a main role past its first game, the main camera, a recording
// game side and the manager holding the clips a test loads. Frames step the
// engine's time and the manager's update tick.
class SceneAnimationTest : public GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        role->GetBaseInfo()->m_bFirstGame = false;
        auto logic = std::make_shared<RecordingSceneLogic>();
        fake = logic.get();
        SceneAnimCmdLogic::Install(logic);
        cameraObject = platform::GameObject::Create("GameMainCamera");
        camera = &cameraObject->AddComponent<platform::SceneCamera>();
        camera->fieldOfView = 40.0f;
        GameData::GetInstance().SetGameMainCamera(camera);
    }

    static GameSceneAnimationMgr& Mgr() { return GameSceneAnimationMgr::Instance(); }

    // Loads a pack whose holder ships these templates, in order.
    static void LoadPack(const std::vector<std::shared_ptr<platform::GameObject>>& templates) {
        auto root = platform::GameObject::Create("san_package");
        root->AddComponent<SceneAnimationHolder>().arrAnimationClips = templates;
        Mgr().LoadHolder(*root);
    }
    void Frame(float fSeconds) {
        clock.Step(fSeconds);
        Mgr().SingletonUpdate(platform::Time::GetInstance().time, fSeconds);
    }
    void Frames(int32_t nCount, float fSeconds) {
        for (int32_t i = 0; i < nCount; ++i) Frame(fSeconds);
    }

    FakeClock clock;
    RecordingSceneLogic* fake = nullptr;
    std::shared_ptr<platform::GameObject> cameraObject;
    platform::SceneCamera* camera = nullptr;
};

}  // namespace tolvane::test
