#pragma once

#include <string>

namespace tolvane {

// The loading-map window's logic: while a map loads it shows the load step's
// text and the bar. It exists only while the window is open.
class LoadingMapLogic {
public:
    // The open window, or none.
    static LoadingMapLogic* GetInstance();
    static void Open();
    static void Close();

    void SetLoadingInfo(const std::string& strInfo, float fPercent) {
        m_strInfo = strInfo;
        m_fPercent = fPercent;
    }
    const std::string& Info() const { return m_strInfo; }
    float Percent() const { return m_fPercent; }

private:
    std::string m_strInfo;
    float m_fPercent = 0.0f;
};

}  // namespace tolvane
