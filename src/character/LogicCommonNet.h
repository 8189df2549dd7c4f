#pragma once

namespace tolvane {

// The common requests' error handling. So far the game-data error: the
// server found the client's data inconsistent.
class LogicCommonNet {
public:
    // Marks the game as stopped (LogicCommon::m_bNotGame), so that fights and
    // requests stop touching the data; bReLogin is kept for the message box
    // that offers the way out, which the window layer shows.
    static void GameError(bool bReLogin);
};

}  // namespace tolvane
