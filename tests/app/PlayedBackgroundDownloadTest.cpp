// The client installed from the sample's first package, which leaves the
// main city's, the cave's and the room dungeon's files to the file server,
// launched from the sample's file server and played: entering the city
// fetches the city's files, the frame fetches the other scenes' files one by
// one in the background while the player is on a local network, a file the
// server fails is dropped and told on the next map, and on a mobile network
// the map-level window asks before it fetches a map's files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "platform/DeviceInfo.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "testsupport/LoopbackHttpServer.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;
using Script = LoopbackWorldScript;

const fs::path kFileServer = TOLVANE_SAMPLE_FILE_SERVER_DIR;
// The version folder of the client's platform below the server's root.
constexpr const char* kVersionRoot = "Tolvane/Android/V1/";

const std::vector<std::string> kCityFiles = {"cfg_scene1",           "city_buildings",       "city_buildings_time1",
                                             "city_buildings_time2", "city_buildings_time3", "city_buildings_time4"};

double GameTime() { return platform::Time::GetInstance().time; }

class PlayedBackgroundDownloadTest : public PlayedTourTest {
protected:
    PlayedBackgroundDownloadTest() {
        script.login.strSnapshot = Script::CitySnapshot();
        configure = [this](app::ClientOptions& opt) {
            opt.content = (kFileServer / "package").string();
            std::string base = files.BaseUrl();
            base.pop_back();  // the client adds its own "/"
            opt.fileServer = base;
            opt.downloadScene = true;
        };
    }

    int Hits(const std::string& file) const { return files.Hits(kVersionRoot + file); }
    // The downloaded-file record in the data folder, one name a line.
    std::vector<std::string> Record() const {
        std::ifstream in(data.Path() / "downloadfilelist.txt");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) names.push_back(line);
        return names;
    }
    bool Recorded(const std::string& name) const {
        const auto names = Record();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::string CacheIndex() const { return TextIn("downloadcache/index.txt"); }

    std::string TextIn(const fs::path& relative) const {
        std::ifstream in(data.Path() / relative);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The launch and the role's entry into the city: the configuration packs
    // come from the server (its patch is above the package's), the patch's
    // file is downloaded before the tables and the patch run is recorded as
    // finished at the server's versions; the city's files, which the first
    // package lacks, are recorded on entering and fetched from the server as
    // the city loads: its buildings stand on the main screen.
    std::vector<Step> IntoTheCity() {
        return {
            {"the launch from the file server",
             [this] {
                 for (const char* file :
                      {"config/versions.kestra", "config/patchfilelist.kestra", "config/filecfg.kestra",
                       "config/res.kestra", "config/csv.kestra", "config/xml.kestra"})
                     EXPECT_GE(Hits(file), 1) << file;
                 EXPECT_EQ(Hits("config/mainversion.kestra"), 0) << "the installed package's own";
                 EXPECT_EQ(Hits("res/fx_npc_select.kestra"), 1) << "the patch's file";
                 EXPECT_TRUE(Recorded("fx_npc_select"));
                 EXPECT_EQ(TextIn("MainVersion.txt"),
                           "MainVersion=1\nPatchVersion=1\nUtilitesPatchVersion=0\nPatchFinished=1\n");
                 EXPECT_FALSE(fs::exists(kFileServer / "package" / "res" / "cfg_scene1.kestra"));
                 return true;
             }},
            {"the city's files fetched as the role entered",
             [this] {
                 // All recorded; the scene and its block fetched, the light
                 // maps of other times of day wait until their time.
                 for (const std::string& name : kCityFiles) EXPECT_TRUE(Recorded(name)) << name;
                 for (const char* file : {"res/cfg_scene1.kestra", "res/city_buildings.kestra"})
                     EXPECT_EQ(Hits(file), 1) << file;
                 return driver.IsActive("GameMain/build4");
             }},
        };
    }

    LoopbackHttpServer files{kFileServer / "server"};
};

TEST_F(PlayedBackgroundDownloadTest, OnALocalNetworkTheFrameFetchesTheOtherScenesOneEveryTenSeconds) {
    double fCave = 0;
    std::vector<Step> steps = IntoTheCity();
    steps.push_back({"the cave's ground fetched in the background", [&, this] {
                         if (Hits("res/cave_ground.kestra") == 0) return false;
                         fCave = GameTime();
                         EXPECT_EQ(Hits("res/dungeon_ground.kestra"), 0) << "one at a time";
                         return true;
                     }});
    steps.push_back({"the room dungeon's ground ten seconds later", [&, this] {
                         if (Hits("res/dungeon_ground.kestra") == 0) return false;
                         EXPECT_GE(GameTime() - fCave, 10.0);
                         return true;
                     }});
    steps.push_back({"both recorded and kept in the download cache", [&, this] {
                         if (!Recorded("dungeon_ground")) return false;
                         EXPECT_TRUE(Recorded("cave_ground"));
                         const std::string index = CacheIndex();
                         for (const char* file : {"res/cave_ground.kestra", "res/dungeon_ground.kestra"})
                             EXPECT_NE(index.find(files.BaseUrl() + kVersionRoot + file), std::string::npos) << file;
                         EXPECT_TRUE(sink->Text().find("backdownload: Resource=" + files.BaseUrl() + kVersionRoot +
                                                       "res/cave_ground.kestra") != std::string::npos);
                         fCave = GameTime();
                         return true;
                     }});
    steps.push_back({"nothing more to fetch", [&, this] {
                         if (GameTime() - fCave < 30.0) return false;
                         EXPECT_EQ(Hits("res/cave_ground.kestra"), 1);
                         EXPECT_EQ(Hits("res/dungeon_ground.kestra"), 1);
                         EXPECT_EQ(Hits("res/field_ground.kestra"), 0) << "the first package's own files stay local";
                         return true;
                     }});
    Play(steps);
}

// A background file the server keeps failing is dropped for this run: the
// others are still fetched, nothing is recorded for it, and it is not asked
// for again. The next map the player enters says that a download failed.
TEST_F(PlayedBackgroundDownloadTest, AFileTheServerFailsIsDroppedAndTheNextMapSaysSo) {
    script.strHubSwitches = Script::TourSwitches();
    files.FailNext(std::string(kVersionRoot) + "res/cave_ground.kestra", 1000);
    double fDungeon = 0;
    int nCaveTries = 0;
    const std::string cell = "WorldPeachMap/" + std::to_string(Script::kPeachMap);
    std::vector<Step> steps = IntoTheCity();
    for (Step step : std::vector<Step>{
             {"the room dungeon's ground fetched after the failure",
              [&, this] {
                  if (!Recorded("dungeon_ground")) return false;
                  // The download's own retries are over by now.
                  nCaveTries = Hits("res/cave_ground.kestra");
                  EXPECT_GE(nCaveTries, 1);
                  EXPECT_NE(
                      sink->Text().find("down fail : " + files.BaseUrl() + kVersionRoot + "res/cave_ground.kestra"),
                      std::string::npos)
                      << "the log names the file that failed";
                  fDungeon = GameTime();
                  return true;
              }},
             {"half a minute later",
              [&, this] {
                  if (GameTime() - fDungeon < 30.0) return false;
                  EXPECT_EQ(Hits("res/cave_ground.kestra"), nCaveTries) << "not asked for again";
                  EXPECT_FALSE(Recorded("cave_ground"));
                  EXPECT_FALSE(WindowShown("MessageBox")) << "nothing shows while the player stays";
                  return true;
              }},
             {"the peach-blossom maps open",
              [] {
                  const CMainRole* role = GameMain::MainRole();
                  return role && role->IsOpenPeachMap();
              }},
             Click("GameMainHome/MainButton_JiangHu"),
             {"the JiangHu tab", [this] { return driver.IsActive("GameMain/Button_JiangHu"); }},
             Click("GameMain/Button_JiangHu"),
             Shown("WorldPeachMap"),
             {"the map's cell", [this, cell] { return driver.IsActive(cell + "/Button_City"); }},
             Click(cell + "/Button_City"),
             {"the failure told as the next map loads",
              [this] {
                  if (!WindowShown("MessageBox")) return false;
                  EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "温馨提示");
                  EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"),
                            "地图资源下载失败，请检查网络后重新进入。");
                  return true;
              }},
         })
        steps.push_back(step);
    Play(steps);
}

TEST_F(PlayedBackgroundDownloadTest, OnAMobileNetworkTheMapLevelWindowAsksBeforeItFetchesAMap) {
    platform::SetInternetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    double fInCity = 0;
    std::vector<Step> steps = IntoTheCity();
    steps.push_back({"half a minute in the city", [&] {
                         if (fInCity == 0) fInCity = GameTime();
                         return GameTime() - fInCity >= 30.0;
                     }});
    steps.push_back({"nothing fetched in the background", [this] {
                         EXPECT_EQ(Hits("res/cave_ground.kestra"), 0);
                         EXPECT_EQ(Hits("res/dungeon_ground.kestra"), 0);
                         return true;
                     }});
    const auto dungeonSize =
        static_cast<int32_t>(fs::file_size(kFileServer / "server" / kVersionRoot / "res" / "dungeon_ground.kestra"));
    for (Step step : {Click("GameMainHome/MainButton_JiangHu"),
                      Step{"the JiangHu tab", [this] { return driver.IsActive("GameMain/Button_WuLiang"); }},
                      Click("GameMain/Button_WuLiang"), Shown("MapLevel"),
                      // A new role has opened neither level: the last one is chosen.
                      Click("MapLevel/310/Button_EnterMap")})
        steps.push_back(step);
    steps.push_back({"the download offered", [this, dungeonSize] {
                         if (!WindowShown("MessageBox")) return false;
                         EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "温馨提示");
                         EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"),
                                   "当前不是WIFI网络，进入地图需要下载" + std::to_string(dungeonSize / 1024) +
                                       "KB资源，是否下载？");
                         EXPECT_FALSE(Recorded("dungeon_ground")) << "nothing before the player agrees";
                         return true;
                     }});
    steps.push_back(Click("MessageBox/Button_Yes"));
    steps.push_back({"the map's files recorded for the server", [this] {
                         if (!Recorded("dungeon_ground")) return false;
                         EXPECT_FALSE(Recorded("cave_ground")) << "another map's";
                         // The level before it is still to be passed.
                         const auto tips = MessageTipsLogic::Tips();
                         EXPECT_EQ(tips.empty() ? std::string() : tips.back(), "请先通关无量山一");
                         return true;
                     }});
    Play(steps);
}

}  // namespace
}  // namespace tolvane::test
