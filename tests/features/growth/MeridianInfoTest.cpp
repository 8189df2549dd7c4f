// The meridian bonus window: fifteen rows of bonuses of the selected hero
// unit, and what it does without one.

#include <gtest/gtest.h>

#include <string>

#include "GrowthFixture.h"
#include "features/growth/AddjingMainInfoLogic.h"
#include "features/hero/HeroData.h"

namespace tolvane {
namespace {

// Tests of the meridian bonus window, which draws its rows for the unit selected in HeroData. The
// fixture gives every string id a text made from the id itself, so the expected labels show which
// rows appear and in what order. A test must create and select the unit before making the window
// visible, since without a unit the window hides itself.
class MeridianInfoTest : public test::GrowthTest {
protected:
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        std::vector<std::pair<int32_t, std::string>> strings;
        // All fourteen value names are supplied, including the four the window leaves out. A row
        // drawn for 16, 25, 26 or 27 would therefore show a readable name and break the
        // comparison.
        for (int32_t id = 15; id <= 28; ++id) strings.emplace_back(id, "v" + std::to_string(id));
        for (int32_t id = 186; id <= 190; ++id) strings.emplace_back(id, "b" + std::to_string(id));
        return strings;
    }
    static AddjingMainInfoLogic& Meridians() { return *Window<AddjingMainInfoLogic>(); }
    // Builds one row without a bonus: the name in one colour, +0 in another, and a line break that
    // the last row has too.
    static std::string Row(const std::string& name) { return "[567474]" + name + "[-] [38382E]+0[-]\n"; }
};

TEST_F(MeridianInfoTest, WithoutBonusesEveryRowReadsNoughtAndTheFourUnlistedValuesNeverAppear) {
    Hero(500);
    HeroData::GetInstance().SelOnlyID(500);
    Meridians().SetVisible(true);
    EXPECT_TRUE(Meridians().IsShow());
    EXPECT_EQ(driver.LabelText("AddjingMainInfo/Label_AddJingMaiInfo"),
              Row("b186") + Row("b187") + Row("b188") + Row("b189") + Row("b190"));
    std::string lv2;
    // Five base rows and these ten values make the fifteen rows. The whole label is compared, so
    // order counts as well.
    for (const int32_t id : {15, 17, 18, 19, 20, 21, 22, 23, 24, 28}) lv2 += Row("v" + std::to_string(id));
    EXPECT_EQ(driver.LabelText("AddjingMainInfo/Label_AddJingMaiInfo1"), lv2);
}

TEST_F(MeridianInfoTest, WithoutAHeroUnitTheWindowHidesItself) {
    Hero(500);
    HeroData::GetInstance().SelOnlyID(500);
    Meridians().SetVisible(true);
    ASSERT_TRUE(Meridians().IsShow());
    // The selection still names 500 after the unit is gone. The window has to cope with an id that
    // finds nothing, both when it is redrawn and when it is shown again.
    GameHeroMgr::GetInstance().DeleteHero(500, false);
    Meridians().Refresh();
    EXPECT_FALSE(Meridians().IsShow());
    Meridians().SetVisible(true);
    EXPECT_FALSE(Meridians().IsShow());
}

}  // namespace
}  // namespace tolvane
