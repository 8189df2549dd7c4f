/*
 * Exercises UIUpdate, which runs jobs bound to windows in fixed, ordered lists. Raising
 * m_bNeedUpdateUI asks for one refresh pass in the next frame, while alerts, saves, earnings and
 * countdowns belong to a once-a-second step that the tests call directly or drive through the
 * server clock. Record binds jobs that append their window's id to one vector, which shows both
 * what ran and in which order. The save tests replace the wall clock and the data folder, so a
 * minute passes without waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/LoginNet.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "platform/Storage.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

using List = UIUpdate::eJobList;
using enum eAllUIs;

// The window table of the client's UI template, with rows bound to jobs
// that record which window ran, in order.
class RefreshPassTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUI();
        // While this is false, raised flags wait and no pass runs, so the refresh tests would find
        // nothing recorded.
        ASSERT_TRUE(Hub().m_bInited);
    }

    UIUpdate& Update() { return UIUpdate::Instance(); }
    // Fails if the list has no row for the window, and checks that a job receives its own window's
    // controller. The ASSERT leaves only this helper, not the test that called it.
    void Record(List eList, eAllUIs id) {
        ASSERT_TRUE(Update().Bind(eList, id, [this, id](Logic& logic) {
            EXPECT_EQ(logic.GetLogicType(), id);
            ran.push_back(id);
        }));
    }

    std::vector<eAllUIs> ran;
};

TEST_F(RefreshPassTest, TheListsAreFixedAndOrdered) {
    size_t n = 0;
    // Rows returns the start of the list and writes its length to n, so with 42 rows the last
    // index is 41.
    const eAllUIs* rows = UIUpdate::Rows(List::eRefresh, n);
    ASSERT_EQ(n, 42u);
    EXPECT_EQ(rows[0], eUI_CommonMoney);
    EXPECT_EQ(rows[12], eUI_SystemSetting);
    EXPECT_EQ(rows[41], eUI_FateLevelUp);
    rows = UIUpdate::Rows(List::eAlert, n);
    EXPECT_EQ(std::vector<eAllUIs>(rows, rows + n),
              (std::vector<eAllUIs>{eUI_GameMainHome, eUI_HeroDetail, eUI_MainProbe, eUI_VPRc}));
    rows = UIUpdate::Rows(List::eCountdown, n);
    ASSERT_EQ(n, 16u);
    EXPECT_EQ(rows[7], eUI_GameMain);
    EXPECT_EQ(rows[15], eUI_FateCopy);
    // A window without a row in a list cannot be bound there.
    EXPECT_FALSE(Update().Bind(List::eRefresh, eUI_MessageBox, [](Logic&) {}));
    // eUI_Store does have a refresh row, which shows that a row counts for its own list only.
    EXPECT_FALSE(Update().Bind(List::eAlert, eUI_Store, [](Logic&) {}));
}

TEST_F(RefreshPassTest, RaisesOfOneFrameMakeOnePassOverTheOpenWindowsInTheListsOrder) {
    for (eAllUIs id : {eUI_Shop, eUI_Store, eUI_CommonMoney, eUI_Hero}) Record(List::eRefresh, id);
    // Opened in another order than the list's; the hero list stays closed.
    for (eAllUIs id : {eUI_Shop, eUI_Store, eUI_CommonMoney}) driver.Open(id);

    for (int i = 0; i < 3; ++i) Update().m_bNeedUpdateUI = true;
    EXPECT_TRUE(ran.empty()) << "the pass waits for the next frame";
    driver.Frame();
    EXPECT_EQ(ran, (std::vector<eAllUIs>{eUI_CommonMoney, eUI_Store, eUI_Shop}));
    EXPECT_FALSE(Update().m_bNeedUpdateUI);
    driver.Frame();
    EXPECT_EQ(ran.size(), 3u) << "no raise, no pass";
}

TEST_F(RefreshPassTest, ARedrawThatRaisesTheFlagMakesExactlyOneMorePassOnTheNextFrame) {
    int passes = 0;
    Update().Bind(List::eRefresh, eUI_Store, [&](Logic&) {
        // Raises the flag only in the first pass, or every frame would bring another one. The
        // raise survives only if the pass clears the flag before it runs the jobs, not after them.
        if (++passes == 1) Update().m_bNeedUpdateUI = true;
    });
    driver.Open(eUI_Store);
    Update().m_bNeedUpdateUI = true;
    driver.Frame();
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(Update().m_bNeedUpdateUI);
    driver.Frame();
    EXPECT_EQ(passes, 2);
    driver.Frame();
    EXPECT_EQ(passes, 2);
}

TEST_F(RefreshPassTest, WithNoListedWindowOpenThePassOnlyClearsTheFlag) {
    Record(List::eRefresh, eUI_Store);
    Update().m_bNeedUpdateUI = true;
    driver.Frame();
    EXPECT_TRUE(ran.empty());
    // The flag is used up although no job ran; a raise is not kept for a window that opens later.
    EXPECT_FALSE(Update().m_bNeedUpdateUI);
}

TEST_F(RefreshPassTest, BeforeTheHubsSetUpRaisedFlagsWait) {
    Record(List::eRefresh, eUI_Store);
    driver.Open(eUI_Store);
    // Puts the hub back to its state before set-up. The flag is then left raised, so the frame
    // after m_bInited returns runs the pass without a new raise.
    Hub().m_bInited = false;
    Update().m_bNeedUpdateUI = true;
    driver.Frame();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(Update().m_bNeedUpdateUI);
    Hub().m_bInited = true;
    driver.Frame();
    EXPECT_EQ(ran, std::vector<eAllUIs>{eUI_Store});
}

// The settings window's class may be replaced by an extension; the row runs
// the replacing class's own redraw.
class SettingsLogic : public Logic {
public:
    SettingsLogic() : Logic(eUI_SystemSetting) {}
    // Has to be virtual: the bound job calls it through a SettingsLogic reference, and the
    // extension's version must be the one that runs.
    virtual void Refeash() { ++m_nBase; }
    int m_nBase = 0;
};
class SettingsLogicExtend : public SettingsLogic {
public:
    void Refeash() override { ++m_nExtend; }
    int m_nExtend = 0;
};

class SettingsRowTest : public UiTest {};

TEST_F(SettingsRowTest, TheSettingsRowCallsTheControllersOwnRedraw) {
    // Set before StartUI, so that the window's controller is made by this maker. That also makes
    // the static_cast in the job below valid.
    AllUIDefines::SetLogicMaker(eUI_SystemSetting, [] { return std::make_shared<SettingsLogicExtend>(); });
    StartUI();
    UIUpdate::Instance().Bind(List::eRefresh, eUI_SystemSetting,
                              [](Logic& logic) { static_cast<SettingsLogic&>(logic).Refeash(); });
    driver.Open(eUI_SystemSetting);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    driver.Frame();
    const auto settings = std::dynamic_pointer_cast<SettingsLogicExtend>(WindowAt(eUI_SystemSetting));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->m_nExtend, 1);
    // The override replaces the base redraw and does not add to it.
    EXPECT_EQ(settings->m_nBase, 0);
}

// ---- the once-a-second jobs ----

class OnceASecondTest : public RefreshPassTest {
protected:
    void SetUp() override {
        // Read before the path is changed, so that TearDown can put it back.
        m_saved = platform::GetPersistentDataPath();
        RefreshPassTest::SetUp();
        platform::SetPersistentDataPath(m_folder.Path());
        platform::SetWallClock(clock);
        // An instance made earlier would have taken its last save time from another clock. A new
        // one starts at kStart, so At(60'000) means exactly 60 s since the last save.
        UIUpdate::ResetInstance();
        Update();  // made now: its last save is the clock's now
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        RefreshPassTest::TearDown();
        platform::SetPersistentDataPath(m_saved);
    }
    // A role whose data is loaded and whose first game is over.
    CMainRole& Role(bool bFirstGame = false) {
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        GameMain::m_GameMainPlayer->GetCharInfo().m_baseinfo->m_bFirstGame = bFirstGame;
        LoginNet::GetInstance().m_bDataLoaded = true;
        return *GameMain::m_GameMainPlayer;
    }
    // Counts saves by the log line that starts one, so the tests depend on this exact text.
    int Saves() const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.text == "SaveData Start") ++n;
        return n;
    }
    // Sets the time as an offset from kStart, not as a step: At(59'999) followed by At(60'000)
    // moves the clock by 1 ms.
    void At(int64_t ms) { clock->Set(kStart + ms * platform::kTicksPerMillisecond); }

    // A fixed moment, one million seconds after the Unix epoch, so results do not depend on the
    // day the tests run.
    static constexpr int64_t kStart = platform::kUnixEpochTicks + 1'000'000 * platform::kTicksPerSecond;
    std::shared_ptr<platform::ManualWallClock> clock = std::make_shared<platform::ManualWallClock>(kStart);
    TempFolder m_folder;
    std::filesystem::path m_saved;
};

TEST_F(OnceASecondTest, AlertsRunOnEveryFifthTickAndAForcedOneDoesNotCount) {
    Role();
    Record(List::eAlert, eUI_HeroDetail);
    Record(List::eAlert, eUI_GameMainHome);
    Record(List::eAlert, eUI_VPRc);  // closed: never checked
    driver.Open(eUI_HeroDetail);
    driver.Open(eUI_GameMainHome);
    // Showing the tab bar asks for an immediate check; this test counts
    // the periodic ones from a quiet start.
    EXPECT_TRUE(Update().m_bNowUpdateAlert);
    Update().m_bNowUpdateAlert = false;

    // Each call counts as one tick, whatever the clock says. The fifth runs the jobs and sets
    // m_nCheckIndex back to 0.
    for (int tick = 1; tick <= 4; ++tick) Update().CheckAllAlert();
    EXPECT_TRUE(ran.empty());
    Update().CheckAllAlert();
    // The list's order again: the hero window was opened first, yet the tab bar is checked before
    // it.
    EXPECT_EQ(ran, (std::vector<eAllUIs>{eUI_GameMainHome, eUI_HeroDetail}));
    EXPECT_EQ(Update().m_nCheckIndex, 0);

    // Forced at tick 2: runs at once and leaves the count; the next
    // unforced check comes at tick 6.
    ran.clear();
    std::vector<int> runsAt;
    // The count goes 1 at tick 1, stays 1 at the forced tick 2, then reaches 5 at tick 6 and
    // starts over, which makes tick 11 the next.
    for (int tick = 1; tick <= 11; ++tick) {
        if (tick == 2) Update().m_bNowUpdateAlert = true;
        const size_t before = ran.size();
        Update().CheckAllAlert();
        if (ran.size() != before) runsAt.push_back(tick);
    }
    EXPECT_EQ(runsAt, (std::vector<int>{2, 6, 11}));
    EXPECT_FALSE(Update().m_bNowUpdateAlert);
}

TEST_F(OnceASecondTest, WithoutAMainRoleNeitherAlertsNorSavesRun) {
    Record(List::eAlert, eUI_HeroDetail);
    driver.Open(eUI_HeroDetail);
    Update().m_bNowUpdateAlert = true;
    Update().m_bNowSave = true;
    // Six ticks are more than the five of a periodic check, so only the missing role can explain
    // that nothing runs.
    for (int tick = 0; tick < 6; ++tick) {
        Update().CheckAllAlert();
        Update().CheckSave();
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Update().m_nCheckIndex, 0);
    EXPECT_TRUE(Update().m_bNowSave) << "the raised save waits for a role";
    Update().ExitSave();
    // The flag is taken back by the role's save. With no role to save, it must not be left raised.
    EXPECT_FALSE(Hub().m_bExitGameAutoSave);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(OnceASecondTest, TheAutoSaveComesAfterMoreThan59999Milliseconds) {
    Role();
    // The limit is strict: 59999 ms since the last save is not enough, 60000 ms is.
    At(59'999);
    Update().CheckSave();
    EXPECT_EQ(Saves(), 0);
    At(60'000);
    Update().CheckSave();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(Update().m_lLastSaveTime, UnManagedHelper::HQ_TimeGetTime());
    Update().CheckSave();
    EXPECT_EQ(Saves(), 1) << "the minute starts again";

    // A forced save goes at the next second whatever the time.
    At(60'001);
    Update().m_bNowSave = true;
    Update().CheckSave();
    EXPECT_EQ(Saves(), 2);
    EXPECT_FALSE(Update().m_bNowSave);
}

TEST_F(OnceASecondTest, AFirstGameRoleNeverSavesAndTheRaisedFlagWaits) {
    CMainRole& role = Role(true);
    Update().m_bNowSave = true;
    // Two minutes have passed and the flag is raised, so either reason alone would save; the first
    // game blocks both. The flag is not used up, and the save follows as soon as the first game is
    // over.
    At(120'000);
    Update().CheckSave();
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(Update().m_bNowSave);
    role.GetCharInfo().m_baseinfo->m_bFirstGame = false;
    Update().CheckSave();
    EXPECT_EQ(Saves(), 1);
    EXPECT_FALSE(Update().m_bNowSave);
}

TEST_F(OnceASecondTest, AMapChangePostponesTheSaveAFullMinute) {
    Role();
    At(59'000);
    // The minute now counts from 59'000: at 118'999 exactly 59999 ms have passed, which is still
    // too few, and at 119'000 it is 60000.
    Update().SetLastSaveTime();
    At(60'000);
    Update().CheckSave();
    At(118'999);
    Update().CheckSave();
    EXPECT_EQ(Saves(), 0);
    At(119'000);
    Update().CheckSave();
    EXPECT_EQ(Saves(), 1);
}

TEST_F(OnceASecondTest, TheQuitSaveSavesAtOnceAndStampsTheTime) {
    Role();
    Update().m_bNowSave = true;
    // Far less than a minute, so the save is the quit's own. It also settles the raised flag,
    // which would otherwise cause a second save at the next check.
    At(5'000);
    Update().ExitSave();
    EXPECT_EQ(Saves(), 1);
    EXPECT_FALSE(Update().m_bNowSave);
    EXPECT_EQ(Update().m_lLastSaveTime, UnManagedHelper::HQ_TimeGetTime());
    // The role's save took the quit flag (and wrote the explored map).
    EXPECT_FALSE(Hub().m_bExitGameAutoSave);
}

TEST_F(OnceASecondTest, TheServerClockDrivesTheJobsOnceASecond) {
    Role();
    // The market opens only while the server's switch for it is on.
    GameMain::MainRole()->SetIsOpenDuBoNPC(true);
    Record(List::eEarnings, eUI_HeroDetail);  // closed: still checked every second
    Record(List::eCountdown, eUI_Market);
    Record(List::eCountdown, eUI_Arena);  // closed: no countdown
    driver.Open(eUI_Market);

    // Set from the local time only: no countdowns, no earnings.
    CServerTime::Instance().SetServerTime_Local(GameDateTime{});
    driver.Frame(1.0f);
    EXPECT_TRUE(ran.empty());

    CServerTime::Instance().SetServerTime("Mon Jan 04 10:00:00 2021");
    ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
    // Four frames of 0.5 s make two seconds, hence two rounds. In each, the earnings job runs
    // before the countdown, and the closed arena adds nothing.
    for (int i = 0; i < 4; ++i) driver.Frame(0.5f);
    EXPECT_EQ(ran, (std::vector<eAllUIs>{eUI_HeroDetail, eUI_Market, eUI_HeroDetail, eUI_Market}));

    ran.clear();
    // Called directly with false, the step runs none of the bound jobs, although the market is
    // still open.
    Update().RefeashUI(false);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace tolvane::test
