/*
 * Wraps two root objects as loaded packs, passes both through the launch callback and checks that
 * the scene animations and the cuts each arrive at their own manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/GameLaunch.h"
#include "platform/GameObject.h"
#include "resources/ResInfo.h"
#include "resources/Resource.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "scripted/SceneAnimationClip.h"
#include "scripted/TLDirector.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

// A loaded pack of that name whose root object is given.
std::shared_ptr<Resource> Pack(const std::string& strName, std::shared_ptr<platform::GameObject> root) {
    // The name is given on the resource's info, separately from the root object's own name, so
    // callers pass the same name to both.
    auto info = std::make_shared<ResInfo>();
    info->strName = strName;
    auto res = std::make_shared<Resource>(info);
    res->m_LoadedAsset = std::move(root);
    return res;
}

class PackHandOverTest : public test::ProcessStateTest {};

TEST_F(PackHandOverTest, TheLaunchHandsBothPacksToTheirManagers) {
    auto scenes = platform::GameObject::Create("san_package");
    auto clip = platform::GameObject::Create("Opening");
    clip->AddComponent<SceneAnimationClip>();
    scenes->AddComponent<SceneAnimationHolder>().arrAnimationClips = {clip};
    auto cuts = platform::GameObject::Create("cut_package");
    // The holder lists the cut objects themselves, and the manager keys them by object name, which
    // is why this name is looked up below.
    cuts->AddComponent<CutSceneHolder>().CutScenes = {platform::GameObject::Create("CutScene_1_Gate")};

    GameLaunch::GetInstance().OnFirstResLoadCallBack(*Pack("san_package", scenes));
    GameLaunch::GetInstance().OnFirstResLoadCallBack(*Pack("cut_package", cuts));
    // The clip object is named "Opening" but is found as "opening", so the case of the name does
    // not matter for clips. The cut below is looked up by its exact name.
    EXPECT_TRUE(GameSceneAnimationMgr::Instance().HasClip("opening"));
    EXPECT_TRUE(CutSceneMgr::Instance().AllCuts.ContainsKey("CutScene_1_Gate"));
    EXPECT_TRUE(CutSceneMgr::Instance().LoadCut("CutScene_1_Gate", false));
}

}  // namespace
}  // namespace tolvane
