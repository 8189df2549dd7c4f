#pragma once

#include <deque>
#include <string>

namespace tolvane {

// The developer console's command entry in a run of the client: one command
// a line, read without waiting from a file descriptor (the run's standard
// input). Lines wait until the main role is in the world, then each goes the
// way the editor's console sends one: it becomes the default command (the
// editor globals' command too, so that their next frame keeps it) and the
// main role's SendCommand hands it to the chat commands, which act only on
// the desktop editor platform.
class DevConsole {
public:
    explicit DevConsole(int fd);

    // Once a frame: takes what has arrived and, with the role in the world,
    // runs every whole line that waits, in order. Empty lines are skipped.
    void Frame();
    // Runs one command now; false when there is no main role to send it, or
    // when the run is not on the desktop editor platform (the chat commands
    // then refuse it).
    static bool Run(const std::string& strCommand);

    bool AtEnd() const { return m_bEnd; }
    std::size_t Waiting() const { return m_lines.size(); }

private:
    void Read();

    int m_fd;
    bool m_bEnd = false;
    std::string m_partial;
    std::deque<std::string> m_lines;
};

}  // namespace tolvane
