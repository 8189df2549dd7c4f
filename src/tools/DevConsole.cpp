/*
 * Turns bytes from a file descriptor into console commands and sends them through the main role.
 * Each Frame first lets Read gather bytes in m_partial and move finished lines to m_lines, then
 * empties that queue through Run once the role is on a loaded map. Run is static and uses neither
 * the queue nor the map check, so a direct call needs only a main role.
 */
#include "tools/DevConsole.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "frame/GameMain.h"
#include "platform/Application.h"
#include "platform/SceneObjects.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "tools/ChatCommand.h"
#include "tools/EditorGlobleConfig.h"

namespace tolvane {

namespace {

// A line longer than this is no command: it is dropped whole.
constexpr std::size_t kMaxLine = 4096;

bool InTheWorld() {
    const eGameState state = GameMain::GetInstance().GetGameState();
    const bool bOnAMap = state == eGameState::eProbe || state == eGameState::eGame;
    return GameMain::MainRole() && bOnAMap && SceneManager::GetInstance().IsLoaded();
}

}  // namespace

DevConsole::DevConsole(int fd) : m_fd(fd) {}

void DevConsole::Read() {
    while (!m_bEnd) {
        pollfd ready{m_fd, POLLIN, 0};
        // A zero timeout makes poll return at once, so a quiet input never holds up the frame.
        const int n = ::poll(&ready, 1, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        char buffer[512];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
        // Zero bytes mean the end of input, and other errors are treated alike. A last line
        // without a newline is still queued.
        if (got <= 0) {
            m_bEnd = true;
            if (!m_partial.empty()) m_lines.push_back(std::move(m_partial));
            m_partial.clear();
            return;
        }
        for (ssize_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                if (!m_partial.empty() && m_partial.back() == '\r') m_partial.pop_back();
                // m_partial stops growing at 4097 bytes, one over the limit. A line of 5000
                // letters is therefore still recognised as too long at its newline, without being
                // stored whole.
                if (m_partial.size() <= kMaxLine) {
                    m_lines.push_back(std::move(m_partial));
                } else {
                    DebugCustom::LogWarning("tolvane: console: a line of more than 4096 bytes was dropped");
                }
                // Needed on both paths: a dropped line is still in the string, and a moved-from
                // string has an unspecified value.
                m_partial.clear();
            } else if (m_partial.size() <= kMaxLine) {
                m_partial.push_back(c);
            }
        }
    }
}

void DevConsole::Frame() {
    Read();
    if (m_lines.empty() || !InTheWorld()) return;
    while (!m_lines.empty()) {
        const std::string line = std::move(m_lines.front());
        m_lines.pop_front();
        if (!line.empty()) Run(line);
    }
}

bool DevConsole::Run(const std::string& strCommand) {
    // Frame checks for a role only before its loop, so this covers a role that goes away between
    // two queued lines.
    CMainRole* role = GameMain::MainRole();
    if (!role) {
        DebugCustom::LogWarning("tolvane: console: no main role for " + strCommand);
        return false;
    }
    // The editor's globals carry their command into the default every frame:
    // they carry this one from now on.
    for (const auto& root : platform::SceneObjects::Roots())
        if (EditorGlobleConfig* globals = root->GetComponent<EditorGlobleConfig>()) globals->StrCommand(strCommand);
    GlobleConfig::m_strCommond_Default = strCommand;
    DebugCustom::Log("tolvane: console: " + strCommand);
    // SendCommand reports nothing back: whether the command acts is the
    // platform's to say.
    role->SendCommand();
    // Tested after the send, so a refused command still stays behind as the default command.
    if (platform::Application::platform != platform::RuntimePlatform::WindowsEditor) {
        DebugCustom::LogWarning("tolvane: console: refused, not the desktop editor platform (--editor)");
        return false;
    }
    return true;
}

}  // namespace tolvane
