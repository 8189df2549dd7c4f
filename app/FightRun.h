#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "AnswerWait.h"

namespace tolvane::app {

// One fight from the world and back, played as a player would once the
// login run is in the world: on the field map the role walks up to the
// nearest map-point monster, the encounter starts the fight, the line-up
// window's start is pressed when it asks, the creatures play the fight, the
// result window's confirm is pressed once the server's result has come, and
// the role is back on the field map (after a lost fight, wherever the game
// sends the beaten role). Each stage reached is reported once, in
// order: "fight started", "fight result N" (1 won, 0 lost), "rewards",
// "saved" (a character save completed after the rewards), "back in the
// world". The walk fails, naming the cause, when the connection is lost,
// when the server does not decide the fight, when its battle result does
// not come, or when the game stops.
class FightWalk {
public:
    using StageOut = std::function<void(const std::string&)>;

    // How long a request the fight waits on may go unanswered, in seconds
    // (AnswerWait).
    static constexpr float kAnswerBound = 20.0f;
    // How long a fight may take before its result, in seconds of the frame
    // clock (a played one takes a few).
    static constexpr float kFightBound = 60.0f;

    FightWalk(std::filesystem::path dataFolder, StageOut stageOut);

    // After every frame of the client, once the login run is in the world.
    void Frame();
    bool Done() const { return m_bBack; }
    // The walk cannot go on (the reason names it).
    bool Failed() const { return !m_strFailure.empty(); }
    const std::string& Failure() const { return m_strFailure; }
    const std::string& LastStage() const { return m_strLastStage; }

private:
    void Stage(const std::string& strStage);
    void WalkToTheEncounter();
    void Fail(const std::string& strCause);
    // The monster row of the fight's rival.
    int32_t RivalRow() const;

    std::filesystem::path m_dataFolder;
    StageOut m_stageOut;
    std::string m_strLastStage = "in the world";
    std::string m_strFailure;
    uint32_t m_uFieldScene = 0;
    uint64_t m_uTarget = 0;
    int m_nFramesInFight = 0;
    bool m_bStarted = false;
    bool m_bResult = false;
    bool m_bWon = false;
    bool m_bRewards = false;
    bool m_bConfirmed = false;
    bool m_bSaved = false;
    bool m_bBack = false;
    // Saves completed when the rewards came.
    uint64_t m_nSavesBefore = 0;
    // From when the field map stood loaded (its monsters come with the
    // map-loaded request's answer) and from when the start-fight request
    // went.
    AnswerWait m_mapAnswer;
    AnswerWait m_startAnswer;
    // From when the start-fight answer came.
    AnswerWait m_layOut;
    // When the fight started and when its result came; the monster row of
    // the map creature walked to and of the fight's rival.
    float m_fStartedAt = -1.0f;
    float m_fResultAt = -1.0f;
    int32_t m_nTargetRow = 0;
    int32_t m_nRivalRow = 0;
    // Why the connection last closed itself when the walk began: a newer
    // cause is a loss even when the client has connected again since.
    std::optional<std::string> m_strCloseAtStart;
};

}  // namespace tolvane::app
