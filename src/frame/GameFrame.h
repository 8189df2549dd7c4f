#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class stChangeLandInfo;

// The frame driver: the start-up steps that configure servers, quality, the
// main light and the physics layers, the three per-frame ticks over the
// singleton registry and the few managers ticked outside it, and the quit
// sequence. Created on first use and kept for the whole run.
class GameFrame : public StaticInstance<GameFrame> {
public:
    // Servers, quality, main light, physics layers and the map-change record.
    void InitGameMain(int32_t nPlatform, const std::string& strLoginServer, int32_t nLoginPort,
                      const std::string& strFileServer, const std::string& strFileServerIP,
                      const std::string& strFileServerPort, const std::string& strProjectName,
                      const stChangeLandInfo& info, bool bLoadUI, bool bNewNetwork, bool bResServerUseURL,
                      bool bDownloadScene, bool bUseFakeURL, const std::string& strFakeMainVerURL);
    // Sets every module up; true.
    bool InitGameNecessaryData();

    // fElapseTime: real seconds since the previous frame; fCurTime: real
    // seconds since start. Every callee of the ticks takes them the other
    // way round: current time first, elapsed time second.
    void Update(float fElapseTime, float fCurTime);
    void SingletonBeforeUpdate(float fElapseTime, float fCurTime);
    void SingletonUpdate(float fElapseTime, float fCurTime);
    void SingletonAfterUpdate(float fElapseTime, float fCurTime);
    // Paced frames: waits for the next frame's time. Once the game main's
    // tick is registered, each message of the game server that arrives
    // meanwhile goes to its handler at once, through the receive pump that
    // tick runs after the update, so that an answer does not wait for the
    // next frame; the frames keep their times.
    void WaitForNextFrame(std::chrono::steady_clock::time_point due);

    void OnApplicationQuit();
    // Stores the main role's map and position and saves the character.
    void SendExitMsg();
    // Releases the world, the input managers and every resource.
    void ReleaseResource();
    void OnApplicationFocus(bool bFocus) { (void)bFocus; }
    void OnApplicationPause(bool bPause);
    bool isLandLoadCompleted() const;
    void ReadServerAddress() {}

    // Gate operations; nothing in the client calls them.
    bool StartConnectToGate(const std::string& strIP, int32_t nPort);
    bool login2LoginServer(const std::string& strUserName, const std::string& strPassword, bool bSoftKeyboard);
    void ConnectGateServer(int32_t nServerID, const std::string& strIP, int32_t nPort, int32_t nIndex);
    const std::string& GetUseName() const { return m_szUserName; }
    void SetUseName(std::string strName) { m_szUserName = std::move(strName); }
    const std::string& PassWord() const { return m_szPassword; }
    const std::string& GateIPaddr() const { return m_szGateIPaddr; }
    int32_t GatePort() const { return m_dwGatePort; }
    int32_t GateIP() const { return m_dwGateIP; }

    int32_t FrameCount() const { return m_nFrames; }

private:
    void InitServerInfo(int32_t nPlatform, const std::string& strLoginServer, int32_t nLoginPort,
                        const std::string& strFileServer, const std::string& strFileServerIP,
                        const std::string& strFileServerPort, const std::string& strProjectName, bool bResServerUseURL,
                        bool bUseFakeURL, const std::string& strFakeMainVerURL);
    void InitGameSetting();
    void InitGameMainObject();
    void InitPhysic();
    void InitOthers(const stChangeLandInfo& info);

    std::string m_szDstIP;
    int32_t m_iPort = 0;
    std::string m_szUserName;
    std::string m_szPassword;
    std::string m_szGateIPaddr;
    int32_t m_dwGatePort = 0;
    int32_t m_dwGateIP = 0;  // the gate server's id
    int32_t m_nFrames = 0;
};

extern template class StaticInstance<GameFrame>;

}  // namespace tolvane
