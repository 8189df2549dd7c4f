#pragma once

namespace tolvane {

// Every game folder's module, in one list: each declares its windows'
// layouts and makers, its refresh bindings and its message handlers. Called
// once the catalogue and the transport are set up, before the UI template is
// built.
void InstallGameModules();

// The window part of every module (layouts, makers, refresh bindings), in
// the same order: what a window table needs before it is made.
void RegisterGameWindows();

}  // namespace tolvane
