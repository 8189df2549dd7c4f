#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "net/NetworkHooks.h"
#include "platform/GameObject.h"

namespace tolvane {

// The map-change record: where the next map change goes and how the client
// loads. The boot object builds the start-up record.
struct stChangeLandInfo {
    uint32_t m_uSceneID = 0;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_iMoveSpeed = 0;
    int32_t m_iLV = 0;
    int32_t m_iProfessional = 0;
    int32_t m_iSex = 0;
    bool m_bLocalVersion = false;
    bool m_bLoadRawResource = false;
    bool m_bLoadLocalBundle = false;
    bool m_bDebugMoney = false;
    std::string m_strPlatformLoadPath;
    bool m_bLogState = false;
    bool m_bLogAction = false;
    bool m_bShowFPS = false;
    bool m_bLogFile = false;
    bool m_bLogLua = false;
};

// The game main driver: the game state and the map-change record. The states
// and map changes grow here; so far the driver holds the state, the record
// and the boot object's SDK object, and has no world to load or clean.
class GameMain : public Singleton, public StaticInstance<GameMain> {
public:
    eGameState GetGameState() const { return m_eGameState; }
    void SetGameState(eGameState eState) { m_eGameState = eState; }

    // Stores the record and sets the global raw-resource, local-package,
    // platform-load-path and debug-money switches from it.
    void SetChangeLandInfo(const stChangeLandInfo& info);
    const stChangeLandInfo& GetChangeLandInfo() const { return m_stChangeLandInfo; }

    // The scene object that carries the channel SDK's callbacks.
    void UseChannelSDK_SetMainOBJ(std::shared_ptr<platform::GameObject> obj) { m_ChannelSDKObject = std::move(obj); }
    const std::shared_ptr<platform::GameObject>& GetChannelSDKObject() const { return m_ChannelSDKObject; }

    // A loaded world is complete; there is no world yet.
    bool IsWorldLoadComplete() const { return false; }
    // Removes the main role and the creatures; there are none yet.
    void Clean(bool bNative) { (void)bNative; }

private:
    friend class StaticInstance<GameMain>;
    GameMain() : Singleton(true) {}

    eGameState m_eGameState = eGameState::eLoadGameFirstData;
    stChangeLandInfo m_stChangeLandInfo;
    std::shared_ptr<platform::GameObject> m_ChannelSDKObject;
};

}  // namespace tolvane
