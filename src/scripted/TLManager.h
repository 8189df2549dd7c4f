#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace tolvane {

class TLDirector;

// The scene object under which the live cut copies sit, and the bridge
// through which the cut-scene manager plays and discards them: at its start
// it installs its Play and Destroy as the manager's callbacks.
class TLManager final : public platform::Behaviour {
public:
    enum eDirectorState : int32_t { ePlaying = 0, ePause = 1, eStoped = 2, eDirectorStateMax = 3 };

    ~TLManager() override;
    void Start() override;
    void Play(const std::string& strName);
    void Destroy(const std::string& strName);
    void SetCurPlayDirector() {}
    // The manager in the scene; without one, a bare object "TLManager" made
    // now, already started and put among the scene's roots.
    static TLManager& GetInstance();
    static TLManager* instance;

    std::vector<std::string> CutSceneNames;

private:
    TLDirector* FindDirector(const std::string& strName) const;
    void InstallCallbacks();

public:
    static void ResetInstanceForProcess();
};

}  // namespace tolvane
