// The sample's guide as a new player meets it: on the role's first entry into
// the city the main screen's guide points at the hero tab, then at the city
// tab; the player taps each highlight and the guide ends, its progress kept
// by the server. (The guide holds back the world's cut scenes while it runs,
// so the field map's road has none.)

#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "features/exploration/GuideData.h"
#include "messages/QuestRequests.h"
#include "settings/CommonXML.h"

namespace tolvane::test {
namespace {

class PlayedTourGuideTest : public PlayedTourTest {
protected:
    // A new role standing in the city.
    PlayedTourGuideTest() { script.login.strSnapshot = LoopbackWorldScript::CitySnapshot(); }

    // The values the guide counter was asked to take, oldest first. A value
    // asked for again before the server's answer to the first ask came (the
    // client compares with the count the server last confirmed) counts once:
    // how many frames that answer takes is the machine's, not the guide's.
    std::vector<int64_t> CounterValues() const {
        std::vector<int64_t> values;
        for (const WireFrame& frame : Received(Msg_C_S_SetQuest::kCode)) {
            Msg_C_S_SetQuest req;
            if (req.DecodeJson(frame.BodyText()) && req.nTaskID == CommonXML::Instance().m_nGuildQuestID &&
                (values.empty() || values.back() != req.lValue))
                values.push_back(req.lValue);
        }
        return values;
    }
    // The overlay shows its tip at the control the step points at.
    Step Pointing(const std::string& tip) {
        return {"the guide points: " + tip, [this, tip] {
                    return WindowShown("Guide") && driver.IsActive("Guide/Sprite_GuildCutOutBg") &&
                           driver.LabelText("Guide/Label_GuildDesc").find(tip) != std::string::npos;
                }};
    }
};

TEST_F(PlayedTourGuideTest, ANewRoleIsLedThroughTheGuideOnItsFirstEntry) {
    Play({
        Pointing("查看侠客"),
        {"the guide begun on the wire", [this] { return !CounterValues().empty() && CounterValues().front() == 1; }},
        Click("Guide/Sprite_GuildCutOutBg"),
        Shown("Hero"),
        Pointing("点这里回城"),
        Click("Guide/Sprite_GuildCutOutBg"),
        {"back on the city's screen, the guide over",
         [this] {
             if (WindowShown("Hero") || !OnMainScreen() || !GuideData::GetInstance().IsGuideOver()) return false;
             EXPECT_FALSE(WindowShown("Guide"));
             EXPECT_EQ(CounterValues(), (std::vector<int64_t>{1, -1}));
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
