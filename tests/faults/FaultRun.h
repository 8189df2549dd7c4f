#pragma once

// What every case of the fault tier checks after its fault, whatever the
// fault was: the save is whole, no temporary of a write is left, and a clean
// run on the same data folder plays the road through.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "core/HashHelper.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/game/LoopbackRunOptions.h"

namespace tolvane::test {

// Frames of a run: 180 s of game time, the budget of the played road.
inline constexpr int kFaultRunFrames = 5400;

inline std::vector<uint8_t> ReadFaultBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The save is a whole version-2 save: its digest matches its blocks.
inline ::testing::AssertionResult SaveIsWhole(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes = ReadFaultBytes(path);
    if (bytes.size() < 41) return ::testing::AssertionFailure() << path << " holds " << bytes.size() << " bytes";
    if (bytes[0] != 2 || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0)
        return ::testing::AssertionFailure() << path << " is no version-2 save";
    const uint8_t key = bytes[40];
    for (size_t i = 4; i < bytes.size(); ++i) bytes[i] ^= key;
    const std::string digest(bytes.begin() + 8, bytes.begin() + 40);
    const std::string actual = HashHelper::GetMD5(std::span<const uint8_t>(bytes).subspan(41));
    if (digest != actual)
        return ::testing::AssertionFailure() << path << ": digest " << digest << ", blocks " << actual;
    return ::testing::AssertionSuccess();
}

// No write of the client left its temporary under the folder (the atomic
// writer's ".tmp-" files, the key store's ".new-" ones).
inline void ExpectNoTemporaryLeft(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << entry.path() << " is left behind";
        EXPECT_EQ(name.find(".new-"), std::string::npos) << entry.path() << " is left behind";
    }
}

// The client in this process, with no fault, on the data folder a faulted
// run left: it plays the road and its fight through and comes back to the
// world, reading what the faulted run saved.
inline void ExpectCleanRunPlaysThrough(const std::filesystem::path& data) {
    LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
    LoopbackGameServer server(std::chrono::seconds(120));
    server.SetResponder(script.Responder());
    auto sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.string(), server.Port(), kFaultRunFrames, sink);
    opt.betweenFrames = [&] { server.CatchUp(); };
    opt.playFight = true;
    opt.stageOut = [&](const std::string& stage) { stages.push_back(stage); };
    const int code = app::RunClient(opt);
    EXPECT_EQ(code, app::kExitDone) << "the clean run after the fault\n" << sink->Text();
    EXPECT_FALSE(stages.empty() || stages.back() != "back in the world")
        << "the clean run after the fault ended at " << (stages.empty() ? "none" : stages.back());
    const std::filesystem::path save = data / "save" / "charinfo.bytes";
    EXPECT_TRUE(SaveIsWhole(save)) << "the clean run's save";
}

}  // namespace tolvane::test
