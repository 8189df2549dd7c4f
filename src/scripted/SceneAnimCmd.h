#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

namespace platform {
class GameObject;
}

enum eSceneAnimCmd : int32_t {
    SAC_NULL = 0,
    SAC_MoveCamera = 1,
    SAC_CreateCreature = 2,
    SAC_CreateCPlayer = 3,
    SAC_DestoryCreature = 4,
    SAC_PlayAnimation = 5,
    SAC_CreateBindEffect = 6,
    SAC_DestoryBindEffect = 7,
    SAC_CreateSceneEffect = 8,
    SAC_DestorySceneEffect = 9,
    SAC_CreatureMove = 10,
    SAC_CreatureTalk = 11,
    SAC_SceneFadeInout = 12,
    SAC_CreateSound = 13,
};

// One numbered step of a scene animation. Run performs it through the game
// side (SceneAnimCmdLogic); Skip undoes or cuts short what Run did, and is
// called for every command when its clip ends, whether it ran or not.
// Commands belong to their clip copy; a copy clones the template's commands.
class SceneAnimCmd {
public:
    SceneAnimCmd() = default;
    virtual ~SceneAnimCmd() = default;

    virtual void Run() {}
    virtual void Skip() {}
    virtual std::unique_ptr<SceneAnimCmd> Clone() const { return std::make_unique<SceneAnimCmd>(*this); }

    float getTime() const { return m_intervalTime; }
    eSceneAnimCmd getCmdType() const { return m_eCmdType; }
    int32_t getIndex() const { return m_index; }

    std::string m_name;
    // Seconds after this command before the next one runs, when linked.
    float m_intervalTime = 0.0f;
    int32_t m_index = 0;
    // False: the clip pauses after this command until the player goes on.
    bool m_isLink = false;
    // False: the name plate is hidden right after this command runs.
    bool m_showplate = false;
    bool m_showTalk = false;
    eSceneAnimCmd m_eCmdType = SAC_NULL;

    SceneAnimCmd(const SceneAnimCmd&) = default;
    SceneAnimCmd& operator=(const SceneAnimCmd&) = delete;
};

// Each kind fixes its type and clones as itself.
template <class T, eSceneAnimCmd kType>
class SceneAnimCmdOf : public SceneAnimCmd {
public:
    SceneAnimCmdOf() { m_eCmdType = kType; }
    SceneAnimCmdOf(const SceneAnimCmdOf&) = default;
    std::unique_ptr<SceneAnimCmd> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// The camera flies along the command's own authored clip while the camera
// controller stands aside; Skip hands the camera back to the controller.
class SceneAnimCmd_MoveCamera : public SceneAnimCmdOf<SceneAnimCmd_MoveCamera, SAC_MoveCamera> {
public:
    SceneAnimCmd_MoveCamera() = default;
    SceneAnimCmd_MoveCamera(const SceneAnimCmd_MoveCamera&) = default;
    void Run() override;
    void Skip() override;

    // The clip of the command's own animation player.
    std::string m_strClipName;
    float m_fClipLength = 0.0f;
    // The camera object whose animation player flies; held weakly, the
    // camera may go with its scene.
    std::weak_ptr<platform::GameObject> cameraAnimation;
};

// Numbers are 32-bit in the data and widened when they reach the game side.
class SceneAnimCmd_CreateCreature : public SceneAnimCmdOf<SceneAnimCmd_CreateCreature, SAC_CreateCreature> {
public:
    SceneAnimCmd_CreateCreature() = default;
    SceneAnimCmd_CreateCreature(const SceneAnimCmd_CreateCreature&) = default;
    void Run() override;
    void Skip() override;

    int32_t m_strBaseID = 0;
    int32_t m_strCretureID = 0;
    int32_t type = 0;
    platform::Vector3 m_vDisplayPos;
    // Euler angles in degrees.
    platform::Vector3 q;
    int32_t uSpeed = 600;
    bool m_bHide = false;
};

class SceneAnimCmd_CreatePlayer : public SceneAnimCmdOf<SceneAnimCmd_CreatePlayer, SAC_CreateCPlayer> {
public:
    SceneAnimCmd_CreatePlayer() = default;
    SceneAnimCmd_CreatePlayer(const SceneAnimCmd_CreatePlayer&) = default;
    void Run() override;
    void Skip() override;

    int32_t m_strCretureID = 0;
    platform::Vector2 m_vDisplayPos;
    platform::Vector3 q;
    bool m_bHide = false;
};

class SceneAnimCmd_DestoryCreature : public SceneAnimCmdOf<SceneAnimCmd_DestoryCreature, SAC_DestoryCreature> {
public:
    SceneAnimCmd_DestoryCreature() = default;
    SceneAnimCmd_DestoryCreature(const SceneAnimCmd_DestoryCreature&) = default;
    void Run() override;

    int32_t m_strCretureID = 0;
};

class SceneAnimCmd_PlayAnimation : public SceneAnimCmdOf<SceneAnimCmd_PlayAnimation, SAC_PlayAnimation> {
public:
    SceneAnimCmd_PlayAnimation() = default;
    SceneAnimCmd_PlayAnimation(const SceneAnimCmd_PlayAnimation&) = default;
    void Run() override;
    void Skip() override;

    int32_t m_strCretureID = 0;
    std::string m_strAnimationName;
    int32_t m_nPlayCnt = 1;
    int32_t m_nEffectID = -1;
};

// The effect commands keep the handles of the effects they made: the effect
// service knows an effect only by its handle, never by its table id.
class SceneAnimCmd_CreateBindEffect : public SceneAnimCmdOf<SceneAnimCmd_CreateBindEffect, SAC_CreateBindEffect> {
public:
    SceneAnimCmd_CreateBindEffect() = default;
    SceneAnimCmd_CreateBindEffect(const SceneAnimCmd_CreateBindEffect& other);
    void Run() override;
    void Skip() override;

    int32_t m_strCretureID = 0;
    int32_t m_nEffectID = 0;
    std::vector<uint32_t> m_lstEffectHandle;
};

// Kinds 7 and 9: kept in the data, they do nothing.
class SceneAnimCmd_DestoryEffect : public SceneAnimCmdOf<SceneAnimCmd_DestoryEffect, SAC_DestorySceneEffect> {
public:
    SceneAnimCmd_DestoryEffect() = default;
    SceneAnimCmd_DestoryEffect(const SceneAnimCmd_DestoryEffect&) = default;
};

class SceneAnimCmd_CreateSceneEffect : public SceneAnimCmdOf<SceneAnimCmd_CreateSceneEffect, SAC_CreateSceneEffect> {
public:
    SceneAnimCmd_CreateSceneEffect() = default;
    SceneAnimCmd_CreateSceneEffect(const SceneAnimCmd_CreateSceneEffect& other);
    void Run() override;
    void Skip() override;

    int32_t m_nEffectID = 0;
    platform::Vector3 m_vDisplayPos;
    std::vector<uint32_t> m_lstEffectHandle;
};

class SceneAnimCmd_CreatureMove : public SceneAnimCmdOf<SceneAnimCmd_CreatureMove, SAC_CreatureMove> {
public:
    SceneAnimCmd_CreatureMove() = default;
    SceneAnimCmd_CreatureMove(const SceneAnimCmd_CreatureMove&) = default;
    void Run() override;

    int32_t m_strCretureID = 0;
    platform::Vector2 m_vDestPos;
};

class SceneAnimCmd_CreatureTalk : public SceneAnimCmdOf<SceneAnimCmd_CreatureTalk, SAC_CreatureTalk> {
public:
    SceneAnimCmd_CreatureTalk() = default;
    SceneAnimCmd_CreatureTalk(const SceneAnimCmd_CreatureTalk&) = default;
    void Run() override;
    void Skip() override;

    int32_t m_strTalkID = 0;
};

class SceneAnimCmd_SceneFadeInout : public SceneAnimCmdOf<SceneAnimCmd_SceneFadeInout, SAC_SceneFadeInout> {
public:
    SceneAnimCmd_SceneFadeInout() = default;
    SceneAnimCmd_SceneFadeInout(const SceneAnimCmd_SceneFadeInout&) = default;
    void Run() override;

    float m_fSpeed = 3.0f;
};

class SceneAnimCmd_CreateSound : public SceneAnimCmdOf<SceneAnimCmd_CreateSound, SAC_CreateSound> {
public:
    SceneAnimCmd_CreateSound() = default;
    SceneAnimCmd_CreateSound(const SceneAnimCmd_CreateSound&) = default;
    void Run() override;

    std::string m_strSound;
};

// Its type stays SAC_NULL; it does nothing.
class SceneAnimCmd_RotationCamera : public SceneAnimCmdOf<SceneAnimCmd_RotationCamera, SAC_NULL> {
public:
    SceneAnimCmd_RotationCamera() = default;
    SceneAnimCmd_RotationCamera(const SceneAnimCmd_RotationCamera&) = default;
};

// Maps a kind number to a fresh command of its class, for the tools that
// build clips; kinds 7 and 9 both give the do-nothing effect command, any
// other number the base command (logged "空类型").
class SceneAnimCmdFactory {
public:
    static std::unique_ptr<SceneAnimCmd> GetClassType(int32_t eType);
};

}  // namespace tolvane
