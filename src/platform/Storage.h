#pragma once

#include <filesystem>
#include <string>

namespace tolvane::platform {

// The engine's persistent-data folder: where the client keeps its save file,
// caches and downloaded content. Set once at start-up (the app's --data option,
// else TOLVANE_DATA_DIR, else ~/.local/share/tolvane); tests point it at a
// temporary folder.
const std::filesystem::path& GetPersistentDataPath();
void SetPersistentDataPath(std::filesystem::path path);

// The application's own data folder: the client's project files, which a
// development build in raw-resource mode reads loose instead of from packs.
// Set once at start-up; the current folder until then.
const std::filesystem::path& GetApplicationDataPath();
void SetApplicationDataPath(std::filesystem::path path);

// The folder of files shipped with the installed package (the local
// package's bundles). Empty until start-up sets it: relative reads then
// resolve against the working folder.
const std::filesystem::path& GetStreamingAssetsPath();
void SetStreamingAssetsPath(std::filesystem::path path);

// The system clipboard's text; a headless run keeps it in the process.
const std::string& GetClipboardText();
void SetClipboardText(std::string text);

}  // namespace tolvane::platform
