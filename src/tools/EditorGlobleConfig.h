#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace tolvane {

// The editor's values on the boot object: every frame it carries the console
// command and the two time-manager switches into the global configuration,
// so that the console runs what the developer typed in the editor. An empty
// command leaves the last one in place.
class EditorGlobleConfig : public platform::Behaviour {
public:
    std::string m_strCommand = "/addmoney 10000";
    bool m_bOpenTimeManger = false;
    bool m_bOpenTimeManger_Hero = false;
    // Set in the editor; nothing reads it.
    bool m_bUseFightInEditorModel = false;

    const std::string& StrCommand() const { return m_strCommand; }
    void StrCommand(std::string value) { m_strCommand = std::move(value); }
    bool OpenTimeManger() const { return m_bOpenTimeManger; }
    void OpenTimeManger(bool value) { m_bOpenTimeManger = value; }
    bool OpenTimeManger_Hero() const { return m_bOpenTimeManger_Hero; }
    void OpenTimeManger_Hero(bool value) { m_bOpenTimeManger_Hero = value; }
    bool UseFightInEditorModel() const { return m_bUseFightInEditorModel; }
    void UseFightInEditorModel(bool value) { m_bUseFightInEditorModel = value; }

    void Update() override;

    // The boot object's wake-up step: adds the component unless the object
    // carries one already.
    static void AddTo(platform::GameObject& bootObject);
};

}  // namespace tolvane
