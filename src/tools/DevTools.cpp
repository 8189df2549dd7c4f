/*
 * Keeps a table that maps a component name to a function adding that component, so a caller can
 * attach a developer tool knowing only its name. RegisterDevTools fills the table, installs the
 * chat commands and sets the frame hook for the editor globals. AddTo then searches the table, and
 * finds nothing while it is empty.
 */
#include "tools/DevTools.h"

#include <utility>

#include "environment/PlayerCamera.h"
#include "frame/FrameHooks.h"
#include "platform/ProcessState.h"
#include "tools/AloneLightRoundPlayer.h"
#include "tools/AloneRoamCameraCtrl.h"
#include "tools/AloneRoamMainPlayerAI.h"
#include "tools/AloneRoamMapMarkCtrl.h"
#include "tools/ChatCommand.h"
#include "tools/ET_CreateGrid.h"
#include "tools/EditorGlobleConfig.h"
#include "tools/HCMapPoint.h"
#include "tools/MapGenerateCfg.h"
#include "tools/MyMapGenerator.h"
#include "tools/SkillEditor.h"

namespace tolvane {

namespace {

struct Entry {
    std::string name;
    EditorComponents::AddFn add;
};

// A function-local static is built on first use, so the table exists even for a caller that runs
// during static initialisation.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

const bool kResetDevTools = platform::RegisterProcessReset(&EditorComponents::Reset);

// The lambda fixes T at compile time, which lets components of different types share one AddFn
// signature.
template <class T>
void RegisterComponent(const char* name) {
    EditorComponents::Register(
        name, [](platform::GameObject& object) -> platform::Component& { return object.AddComponent<T>(); });
}

}  // namespace

void EditorComponents::Register(std::string name, AddFn add) {
    // This also makes a repeated RegisterDevTools harmless to the table: no name is listed twice
    // and the order stays.
    for (const auto& entry : Entries())
        if (entry.name == name) return;
    Entries().push_back({std::move(name), std::move(add)});
}

platform::Component* EditorComponents::AddTo(std::string_view name, platform::GameObject& object) {
    for (const auto& entry : Entries())
        if (entry.name == name) return &entry.add(object);
    return nullptr;
}

std::vector<std::string> EditorComponents::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Entries()) names.push_back(entry.name);
    return names;
}

// Only the table is emptied; the frame hook stays set. RegisterDevTools has to run again before
// AddTo finds its tools.
void EditorComponents::Reset() { Entries().clear(); }

void RegisterDevTools() {
    RegisterComponent<MapGenerateCfg>("MapGenerateCfg");
    RegisterComponent<MyMapGenerator>("MyMapGenerator");
    RegisterComponent<AloneRoamCameraCtrl>("AloneRoamCameraCtrl");
    RegisterComponent<AloneRoamMainPlayerAI>("AloneRoamMainPlayerAI");
    RegisterComponent<AloneRoamMapMarkCtrl>("AloneRoamMapMarkCtrl");
    RegisterComponent<AloneLightRoundPlayer>("AloneLightRoundPlayer");
    ChatCommand::Install();
    RegisterComponent<EditorGlobleConfig>("EditorGlobleConfig");
    RegisterComponent<HCMapPoint>("HCMapPoint");
    RegisterComponent<ET_CreateGrid>("ET_CreateGrid");
    RegisterComponent<SkillEditor>("SkillEditor");
    // The camera capture: the game starts none, the editor puts it on a
    // camera and starts it.
    RegisterComponent<RadiaBlur>("RadiaBlur");
    FrameHooks::Get().AddEditorGlobals = &EditorGlobleConfig::AddTo;
}

}  // namespace tolvane
