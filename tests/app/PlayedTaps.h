#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/WireLayout.h"
#include "net/IntptrToObject.h"
#include "platform/CameraViews.h"
#include "platform/Input.h"
#include "platform/UIEventSystem.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"

namespace tolvane::test {

// The player's finger on the screen, as the phone reports it: each step
// puts the finger where it is this frame and is done one frame later, when
// the client has seen it.
class PlayedTapsTest : public PlayedTourTest {
protected:
    using PlayedTourTest::PlayedTourTest;

    Step Finger(const std::string& what, platform::TouchPhase phase, std::function<platform::Vector2()> where) {
        auto bSet = std::make_shared<bool>(false);
        return {what, [bSet, phase, where = std::move(where)] {
                    if (*bSet) return true;
                    platform::Input::SetTouches({{0, where(), phase}});
                    *bSet = true;
                    return false;
                }};
    }
    Step Lifted() {
        return {"the finger gone", [] {
                    platform::Input::SetTouches({});
                    return true;
                }};
    }
    // The centre of the widget's touch area on the screen.
    std::function<platform::Vector2()> On(const std::string& path) {
        return [this, path] {
            const auto widget = driver.Find(path);
            return widget ? platform::UIEventSystem::ScreenArea(*widget).center() : platform::Vector2{};
        };
    }
    // A tap at the centre of the widget's touch area, as a finger presses a
    // control: the widget shown and on top there, the finger down and up on
    // it. Done once the finger is gone; the click is the client's to take.
    std::vector<Step> Tap(const std::string& path) {
        return {
            {"tap " + path + ": on top at its place",
             [this, path] {
                 const auto widget = driver.Find(path);
                 return widget && widget->activeInHierarchy() &&
                        platform::UIEventSystem::WidgetAt(On(path)()) == widget;
             }},
            Finger("tap " + path + ": the finger down", platform::TouchPhase::Began, On(path)),
            Finger("tap " + path + ": the finger lifts", platform::TouchPhase::Ended, On(path)),
            Lifted(),
        };
    }
    // The steps one after another.
    static std::vector<Step> Steps(std::initializer_list<std::vector<Step>> parts) {
        std::vector<Step> steps;
        for (const std::vector<Step>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
        return steps;
    }
    // The run's missing-widget warnings (as the tour's tear-down reads
    // them) over the windows named.
    std::string MissingWidgets(std::initializer_list<const char*> windows) const {
        std::string missing;
        std::istringstream lines(sink->PlayedMissingWidgets());
        for (std::string line; std::getline(lines, line);)
            for (const char* window : windows)
                if (line.find(std::string(" window ") + window + ",") != std::string::npos) missing += line + "\n";
        return missing;
    }
    static std::function<platform::Vector2()> At(float x, float y) {
        return [x, y] { return platform::Vector2{x, y}; };
    }
    // The ground's point on the screen, as the main camera shows it now.
    static std::function<platform::Vector2()> OnScreen(std::shared_ptr<platform::Vector3> ground) {
        return [ground] {
            const platform::Vector3 p =
                platform::CameraProjection::WorldToScreenPoint(*GameData::GetInstance().GetGameMainCamera(), *ground);
            return platform::Vector2{p.x, p.y};
        };
    }
    // A tap on the open ground this far from the role, under no widget.
    std::vector<Step> TapGroundBeside(std::shared_ptr<platform::Vector3> ground, platform::Vector3 away) {
        return TapGround(ground, [away] { return GameMain::MainRole()->GetPos() + away; });
    }
    // A tap on the open ground at the point (x and z; the ground gives its
    // height), under no widget.
    std::vector<Step> TapGroundAt(std::shared_ptr<platform::Vector3> ground, float x, float z) {
        return TapGround(ground, [x, z] { return platform::Vector3{x, 0.0f, z}; });
    }
    std::vector<Step> TapGround(std::shared_ptr<platform::Vector3> ground, std::function<platform::Vector3()> where) {
        return {
            {"open ground under no widget",
             [ground, where = std::move(where)] {
                 *ground = where();
                 ground->y = SceneManager::GetTerrainHeight(*ground);
                 return !platform::UIEventSystem::WidgetAt(OnScreen(ground)());
             }},
            Finger("the finger down on the ground", platform::TouchPhase::Began, OnScreen(ground)),
            Finger("the finger lifts", platform::TouchPhase::Ended, OnScreen(ground)),
            Lifted(),
        };
    }
    // The last move report the server received.
    std::optional<Msg_C_S_ReqMove> LastMoveReport() const {
        const auto frames = Received(static_cast<int16_t>(Msg_C_S_ReqMove::kCode));
        if (frames.empty()) return std::nullopt;
        std::vector<uint8_t> body(frames.back().Body().begin(), frames.back().Body().end());
        NativeCursor p(body.data(), body.size());
        Msg_C_S_ReqMove report;
        wire::ReadBinaryBody(p, report);
        if (!p.ok) return std::nullopt;
        return report;
    }
    // The centre of the half-unit ground cell the point lies in, where a
    // tap sends the role.
    static platform::Vector3 CellCentre(platform::Vector3 p) {
        const auto centre = [](float w) { return std::floor(2.0f * w) * 0.5f + 0.25f; };
        return {centre(p.x), 0.0f, centre(p.z)};
    }
    // The role's walk has ended on the tapped ground: it stands on the
    // centre of the tapped point's cell and no longer moves.
    static Step Arrived(std::shared_ptr<platform::Vector3> ground) {
        auto last = std::make_shared<platform::Vector3>();
        auto still = std::make_shared<int>(0);
        return {"the role on the tapped ground", [ground, last, still] {
                    const platform::Vector3 role = GameMain::MainRole()->GetPos();
                    *still = role == *last ? *still + 1 : 0;
                    *last = role;
                    if (*still < 30) return false;
                    const platform::Vector3 cell = CellCentre(*ground);
                    EXPECT_NEAR(role.x, cell.x, 1e-4f) << "the walk ended at " << role.x << ", " << role.z;
                    EXPECT_NEAR(role.z, cell.z, 1e-4f) << "the walk ended at " << role.x << ", " << role.z;
                    return true;
                }};
    }
};

}  // namespace tolvane::test
