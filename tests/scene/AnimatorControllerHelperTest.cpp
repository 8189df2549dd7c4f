/*
 * Feeds hand-written XML descriptions to AnimatorControllerHelper and checks both what it stores
 * and how it then drives an animator. The early tests read parameters, clips, states and
 * transitions back out of a parsed helper, then cover odd input, required attributes that must
 * throw, and memory use on a large document. Later tests hand the helper an animator built in code
 * and check which parameters it sets and when it plays a state directly. The last test goes
 * through the registry, which turns a loaded pack of texts into named, shared helpers. A helper
 * must be parsed before it can drive anything, and a log capture has to exist before the call
 * whose messages it checks.
 */
#include "scene/AnimatorControllerHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/XML.h"
#include "platform/Animator.h"
#include "platform/AssetBundle.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/EntityTestKit.h"
#include "testsupport/PeakHeap.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using platform::StringToHash;

// Parameters first, then clips, then states: a stand state, a base-layer
// attack reached from stand by conditions, a sub-state in "Combo", and a
// state left only by exit time.
constexpr const char* kDescription = R"(<AnimatorControls>
  <AnimatorParms>
    <ControlParam Name="iState" Type="Int"/>
    <ControlParam Name="iState" Type="Float"/>
    <ControlParam Name="fSpeed" Type="Float"/>
    <ControlParam Name="bRun" Type="Bool"/>
    <ControlParam Name="tHit" Type="Trigger"/>
    <ControlParam Name="odd" Type="Vector"/>
  </AnimatorParms>
  <AnimClips>
    <AnimParam ClipName="stand" ClipTime="1.5"/>
    <AnimParam ClipName="attack" ClipTime="0.8"/>
    <AnimParam ClipName="attack" ClipTime="9"/>
  </AnimClips>
  <States>
    <State StateName="stand" StateMachine="Base Layer">
      <StateInfo bBlendTree="false" BlendTreeType="0"><AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo>
    </State>
    <State StateName="attack" StateMachine="Base Layer">
      <StateInfo bBlendTree="TRUE" BlendTreeType="1" ControlParam0="fSpeed"><AnimClipNames><A ClipName="attack"/><B ClipName="stand"/></AnimClipNames></StateInfo>
      <StateTransitions>
        <T FromState="stand" TransitionDuration="0.25">
          <G>
            <C ConditionEvent="iState" ConditionData="2.9" ConditionMode="6" ExitTime="0"/>
            <C ConditionEvent="bRun" ConditionData="0" ConditionMode="2" ExitTime="0"/>
            <C ConditionEvent="" ConditionData="0" ConditionMode="5" ExitTime="0.9"/>
          </G>
        </T>
      </StateTransitions>
    </State>
    <State StateName="attack" StateMachine="Combo" PlaySubStateTime="2.5">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames/></StateInfo>
    </State>
    <State StateName="recover" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames/></StateInfo>
      <StateTransitions>
        <T FromState="attack"><G><C ConditionEvent="" ConditionData="0" ConditionMode="5" ExitTime="1"/></G></T>
      </StateTransitions>
    </State>
    <State StateName="ghost" StateMachine="Base Layer">
      <StateTransitions><T FromState="stand"><G><C ConditionEvent="bRun" ConditionData="0" ConditionMode="1" ExitTime="0"/></G></T></StateTransitions>
    </State>
  </States>
</AnimatorControls>)";

// The XML document dies when this returns while the helper lives on, so the tests also show that
// what the helper keeps doesn't depend on the document. The check on the result is non-fatal: if
// the parse reports false, the caller still gets a helper and its own expectations run.
std::shared_ptr<AnimatorControllerHelper> Parse(const std::string& xml) {
    auto helper = std::make_shared<AnimatorControllerHelper>();
    const auto document = XML::Read(xml);
    const XmlElement root = document.Root();
    EXPECT_TRUE(helper->ParseAnimControl(&root));
    return helper;
}

// An animator over a controller with the description's states.
std::unique_ptr<platform::Animator> AnimatorIn(const std::string& state) {
    // The controller must be complete and assigned before Play, because the state is looked up by
    // its full path, layer name included.
    auto animator = std::make_unique<platform::Animator>();
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    controller->name = "hero";
    // The third value marks fSpeed as driven by a curve and iState as not. The registry test
    // depends on this difference. The tests also set and read bRun by hash although it isn't
    // declared here.
    controller->parameters = {{"fSpeed", platform::AnimatorControllerParameterType::Float, true},
                              {"iState", platform::AnimatorControllerParameterType::Int, false}};
    for (const char* path : {"Base Layer.stand", "Base Layer.attack", "Base Layer.recover"})
        controller->states.push_back({path, 0, {}, 1.0f});
    animator->runtimeAnimatorController = controller;
    animator->Play(state);
    return animator;
}

class AnimatorControllerHelperTest : public ::testing::Test {
protected:
    // Process-wide state is reset on both sides of a test, so neither an earlier test elsewhere in
    // the binary nor a failed one in this fixture can colour the next result.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(AnimatorControllerHelperTest, ADescriptionIsReadIntoParametersClipsAndStates) {
    // Must come before Parse, since the message about the unknown type is written during the
    // parse.
    test::CapturedLog log;
    auto helper = Parse(kDescription);

    // The first declaration of a name wins; an unknown type is logged.
    ASSERT_NE(helper->GetStateParamByName("iState"), nullptr);
    // iState is declared as Int and then as Float. The second declaration neither replaces the
    // type nor adds a record that the lookup could find.
    EXPECT_EQ(helper->GetStateParamByName("iState")->m_iParamType, strAnimParmParamType::Int);
    EXPECT_EQ(helper->GetStateParamByName("iState")->m_iParamHashID, StringToHash("iState"));
    // A parameter of unknown type is still registered, with type None, so lookups by its name keep
    // working.
    EXPECT_EQ(helper->GetStateParamByName("odd")->m_iParamType, strAnimParmParamType::None);
    EXPECT_TRUE(log.Contains("not found right run time param type Vector"));
    // Comparing pointers shows that the lookup by hash and the lookup by name reach the same
    // record, so a flag set through one is seen through the other.
    EXPECT_EQ(helper->GetStateParamByHasID(StringToHash("bRun")), helper->GetStateParamByName("bRun"));
    EXPECT_EQ(helper->GetStateParamByHasID(12345), nullptr);

    // The clip "attack" appears with 0.8 and then with 9, and the first length stays. A clip that
    // isn't known gives -1, which can't be mistaken for a real length.
    EXPECT_FLOAT_EQ(helper->GetAnimClipLength("attack"), 0.8f);
    EXPECT_EQ(helper->GetAnimClipLength("nothing"), -1.0f);

    // Keys: the plain name on the base layer, name "|" machine elsewhere.
    std::vector<std::string> names;
    helper->GetAllStateNames(names);
    // Names come back in document order. The two states called "attack" stay apart because the one
    // in "Combo" carries its machine in the key, and "ghost" is absent for want of a StateInfo.
    EXPECT_EQ(names, (std::vector<std::string>{"stand", "attack", "attack|Combo", "recover"}));
    // This state lists no clips, so its length is the 2.5 from PlaySubStateTime. "stand" has no
    // such attribute and takes the 1.5 of its clip instead.
    EXPECT_FLOAT_EQ(helper->GetStateActionLength("attack|Combo"), 2.5f);
    EXPECT_FLOAT_EQ(helper->GetStateActionLength("stand"), 1.5f);  // a clip
    // Keys that can't be resolved give 0, unlike the -1 for an unknown clip. One key here has too
    // many separators, the other is well formed but names no state.
    EXPECT_EQ(helper->GetStateActionLength("a|b|c"), 0.0f);
    EXPECT_EQ(helper->GetStateActionLength("x|y"), 0.0f);

    const StateInfo& attack = helper->m_StatesInfo.Get("attack");
    // The text in the description is "TRUE", and other states use "false" and "False", so the case
    // of the letters must not matter.
    EXPECT_TRUE(attack.m_stateMotion.m_bBlendTree);
    EXPECT_EQ(attack.m_stateMotion.m_eBlendTreeType, RedfineBlendTreeType::SimpleDirectional2D);
    EXPECT_EQ(attack.m_stateMotion.m_strControlParam0, "fSpeed");
    // The clip elements are called A and B here and Clip elsewhere: the ClipName attribute counts,
    // not the tag. The order of the clips is kept.
    EXPECT_EQ(attack.m_stateMotion.m_strAnimClips, (std::vector<std::string>{"attack", "stand"}));
    ASSERT_EQ(attack.m_stateTranstions.m_transitions.size(), 1u);
    const TransitonInfo& fromStand = attack.m_stateTranstions.m_transitions[0];
    EXPECT_FLOAT_EQ(fromStand.m_fTransitionDuration, 0.25f);
    ASSERT_EQ(fromStand.m_Conditions.size(), 3u);
    // The condition's parameter name has been turned into its hash during the parse. That works
    // here because the parameters are declared ahead of the states.
    EXPECT_EQ(fromStand.m_Conditions[0].m_strConditionEventHashID, StringToHash("iState"));
    // The third condition has an empty event and stands for exit time alone. It doesn't spoil
    // playability, because the other two conditions test parameters that can be set.
    EXPECT_TRUE(attack.m_bCanBePlayedForClient);
    EXPECT_TRUE(helper->CanTransFromState("stand", "attack"));
    // The one transition into "attack" starts at "stand", so any other source state is refused.
    EXPECT_FALSE(helper->CanTransFromState("recover", "attack"));
    // A state without a StateInfo is not reachable.
    EXPECT_FALSE(helper->m_StatesInfo.ContainsKey("ghost"));
}

// The transition into "recover" holds a single condition with an empty event. Having a condition
// at all is enough for CanTransFromState, but with no parameter to set the state can't be reached
// by driving it, so the playable flag stays false. A transition with no condition at all is
// refused even by CanTransFromState, as the large document below shows.
TEST_F(AnimatorControllerHelperTest, ExitTimeOnlyTransitionsCountAsSetButNotAsPlayable) {
    auto helper = Parse(kDescription);
    const StateInfo& recover = helper->m_StatesInfo.Get("recover");
    EXPECT_TRUE(helper->CanTransFromState("attack", "recover"));
    EXPECT_FALSE(recover.m_stateTranstions.m_transitions[0].HasSetTransCondtion());
    EXPECT_FALSE(recover.m_bCanBePlayedForClient);
}

TEST_F(AnimatorControllerHelperTest, OddDocumentsAreLoggedOrLeftEmpty) {
    {
        test::CapturedLog log;
        // A root with another name is not a failure: Parse still expects true. Nothing is stored
        // and nothing is logged, and the clip queries must cope with clip records that were never
        // created.
        auto helper = Parse(R"(<Other><States/></Other>)");
        EXPECT_TRUE(helper->m_StatesInfo.Count() == 0);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(helper->GetAnimClipRecords(), nullptr);
        EXPECT_EQ(helper->GetAnimClipLength("stand"), -1.0f);
    }
    {
        // Sections without children and unknown sections; a condition whose
        // parameter is declared later keeps hash 0; a second registration of
        // a key keeps the first.
        test::CapturedLog log;
        // The order of the sections is the point here. States come before AnimatorParms, so "late"
        // is still unknown when the condition that tests it is read.
        auto helper = Parse(R"(<AnimatorControls><AnimClips/><Extra><x/></Extra>
          <States>
            <State StateName="a" StateMachine="Base Layer" PlaySubStateTime="1">
              <StateInfo bBlendTree="false" BlendTreeType="0"><AnimClipNames/></StateInfo>
              <StateTransitions><T FromState="b"><G><C ConditionEvent="late" ConditionData="1" ConditionMode="1" ExitTime="0"/></G></T></StateTransitions>
            </State>
            <State StateName="a" StateMachine="Base Layer" PlaySubStateTime="7">
              <StateInfo bBlendTree="false" BlendTreeType="0"><AnimClipNames/></StateInfo>
            </State>
          </States>
          <AnimatorParms><ControlParam Name="late" Type="Bool"/></AnimatorParms>
        </AnimatorControls>)");
        // The whole list is compared, so the order and number of messages matter too. An empty
        // known section and an unknown section are reported with the same wording.
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  (std::vector<std::string>{"already exist Name AnimClips", "already exist Name Extra",
                                            "late didn't find the right condition param has id "}));
        EXPECT_EQ(log.Texts(LogLevel::Message), (std::vector<std::string>{"aalready existed in Base Layer"}));
        // The hash isn't filled in afterwards, even though the parameter does get registered once
        // its section is reached.
        EXPECT_EQ(
            helper->m_StatesInfo.Get("a").m_stateTranstions.m_transitions[0].m_Conditions[0].m_strConditionEventHashID,
            0);
        // The second "a" carries 7. Seeing 1 proves that the first registration was kept whole and
        // not partly overwritten.
        EXPECT_EQ(helper->m_StatesInfo.Get("a").m_fStateDurationTime, 1.0f);
        EXPECT_TRUE(helper->HasAnimatorParam("late"));
    }
    AnimatorControllerHelper helper;
    // A null root is answered with false, not with an exception, so callers have two kinds of
    // failure to handle.
    EXPECT_FALSE(helper.ParseAnimControl(nullptr));
}

TEST_F(AnimatorControllerHelperTest, MissingOrMalformedRequiredAttributesStopTheParse) {
    // The cases cover a missing Name, ClipTime, StateMachine and ConditionEvent, and values that
    // can't be read: "long" as a number, "yes" as a bool, "one" as a mode. ConditionEvent may be
    // empty, as the last case and the main description show, but it may not be left out. The last
    // two states have no StateInfo and still throw, so transitions are read even for a state that
    // would not be registered.
    const char* cases[] = {
        R"(<AnimatorControls><AnimatorParms><ControlParam Type="Int"/></AnimatorParms></AnimatorControls>)",
        R"(<AnimatorControls><AnimClips><AnimParam ClipName="a"/></AnimClips></AnimatorControls>)",
        R"(<AnimatorControls><AnimClips><AnimParam ClipName="a" ClipTime="long"/></AnimClips></AnimatorControls>)",
        R"(<AnimatorControls><States><State StateName="a"><x/></State></States></AnimatorControls>)",
        R"(<AnimatorControls><States><State StateName="a" StateMachine="Base Layer"><StateInfo bBlendTree="yes" BlendTreeType="0"><x/></StateInfo></State></States></AnimatorControls>)",
        R"(<AnimatorControls><States><State StateName="a" StateMachine="Base Layer"><StateTransitions><T><G><C ConditionData="1" ConditionMode="1" ExitTime="0"/></G></T></StateTransitions></State></States></AnimatorControls>)",
        R"(<AnimatorControls><States><State StateName="a" StateMachine="Base Layer"><StateTransitions><T><G><C ConditionEvent="" ConditionData="1" ConditionMode="one" ExitTime="0"/></G></T></StateTransitions></State></States></AnimatorControls>)",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        // A fresh helper for each case keeps whatever was read before one throw from influencing
        // the next.
        AnimatorControllerHelper helper;
        const auto document = XML::Read(xml);
        const XmlElement root = document.Root();
        // Just the parse call sits inside the check, so an exception from reading the XML text
        // can't be taken for the expected one.
        EXPECT_THROW(helper.ParseAnimControl(&root), AnimatorDescriptionError);
    }
}

// Guards against storing a full record for each tiny element, where memory would grow far faster
// than the text. The content checks afterwards make sure that whatever is saved this way doesn't
// change the answers.
TEST_F(AnimatorControllerHelperTest, ManyTinyElementsStayWithinTheBudgetAndReadAsBefore) {
    // Bare transitions (each a record of its own if kept) and clip names
    // around the two transitions that count: the first from "stand", which
    // tests nothing, and a later one from it with a condition.
    std::string xml =
        R"(<AnimatorControls><AnimatorParms><ControlParam Name="bRun" Type="Bool"/></AnimatorParms><States>)"
        R"(<State StateName="run" StateMachine="Base Layer"><StateInfo bBlendTree="false" BlendTreeType="0"><AnimClipNames>)";
    // All the clip entries share one name, and the count checked below is still 50000: duplicates
    // are kept.
    for (int i = 0; i < 50000; ++i) xml += "<c ClipName=\"a\"/>";
    xml += R"(</AnimClipNames></StateInfo><StateTransitions><T FromState="stand"/>)";
    // These have neither a source state nor conditions. They lie between the two transitions from
    // "stand", so dropping or merging them must not disturb the order of those two.
    for (int i = 0; i < 200000; ++i) xml += "<T/>";
    xml +=
        R"(<T FromState="stand"><G><C ConditionEvent="bRun" ConditionData="0" ConditionMode="1" ExitTime="0"/></G></T>)"
        R"(</StateTransitions></State></States></AnimatorControls>)";
    // Created after the text has been built and before the parse. The limit is computed from the
    // size of the text, so changing the element counts moves the budget along with them.
    test::PeakHeap heap;
    std::shared_ptr<AnimatorControllerHelper> helper = Parse(xml);
    // The measurement isn't available in all builds. Without it the test still checks the parsed
    // content.
    if (test::PeakHeap::Available()) {
        EXPECT_LE(heap.Peak(), test::PeakHeap::Budget(xml.size()));
    }
    const StateInfo& run = helper->m_StatesInfo.Get("run");
    EXPECT_EQ(run.m_stateMotion.m_strAnimClips.size(), 50000u);
    // The first transition from "stand" has no condition, so this flag must come from the later
    // one.
    EXPECT_TRUE(run.m_bCanBePlayedForClient);
    EXPECT_FALSE(helper->CanTransFromState("stand", "run")) << "the first transition from stand answers";
    // The bare transitions have no source name, and an empty name in the query must not be
    // answered by them.
    EXPECT_FALSE(helper->CanTransFromState("", "run"));
    auto animator = AnimatorIn("Base Layer.stand");
    float duration = -1.0f;
    // The animator's controller has no "run" state, so this checks the return value and the
    // parameter, not a change of state. Mode 1 wants bRun to be true, and a new animator starts
    // with it false, so the value seen below was set by this call.
    EXPECT_TRUE(helper->UpdateStateParamByStateName("run", *animator, 0, 0, duration, false, 1.0f));
    EXPECT_TRUE(animator->GetBool(StringToHash("bRun"))) << "the later transition's condition still drives";
}

// Driving works backwards from the conditions: for the transition from the current state to the
// wanted one, each tested parameter is given a value that satisfies its condition, and the
// animator can then make the move by itself.
TEST_F(AnimatorControllerHelperTest, DrivingToAStateSetsTheParametersItsConditionsTest) {
    auto helper = Parse(kDescription);
    struct Case {
        const char* data;
        int32_t expect;
    };
    // Int thresholds are truncated toward zero.
    for (const Case& c : {Case{"2.9", 2}, Case{"-2.9", -2}, Case{"7", 7}}) {
        SCOPED_TRACE(c.data);
        // A small description with one state and one condition, built around the threshold, so the
        // value read back can have come from nowhere else.
        auto custom = Parse(
            std::string(R"(<AnimatorControls><AnimatorParms><ControlParam Name="iState" Type="Int"/></AnimatorParms>
          <States><State StateName="attack" StateMachine="Base Layer"><StateInfo bBlendTree="false" BlendTreeType="0"><x/></StateInfo>
          <StateTransitions><T FromState="stand" TransitionDuration="0.4"><G><C ConditionEvent="iState" ConditionData=")") +
            c.data +
            R"(" ConditionMode="6" ExitTime="0"/></G></T></StateTransitions></State></States></AnimatorControls>)");
        auto animator = AnimatorIn("Base Layer.stand");
        float duration = 0.0f;
        // Duration is an output as well. It starts at 0 and comes back as 0.4, the
        // TransitionDuration of the transition that was used.
        EXPECT_TRUE(custom->UpdateStateParamByStateName("attack", *animator, 0, 0, duration, true, 1.0f));
        EXPECT_EQ(animator->GetInteger(StringToHash("iState")), c.expect);
        EXPECT_FLOAT_EQ(duration, 0.4f);
    }

    // Idle in stand: the parameters are set and the animator's own
    // transition is left to do the move (no play), yet the answer is true.
    auto animator = AnimatorIn("Base Layer.stand");
    // Set to true first because false is the starting value. Otherwise the check that the call
    // cleared it would pass without the call doing anything.
    animator->SetBool(StringToHash("bRun"), true);
    // AnimatorIn has already called Play, so the checks compare against this count and not against
    // zero.
    const size_t playsBefore = animator->plays().size();
    float duration = 0.0f;
    EXPECT_TRUE(helper->UpdateStateParamByStateName("attack", *animator, 0, 0, duration, true, 1.5f));
    EXPECT_FALSE(animator->GetBool(StringToHash("bRun")));  // IfNot
    // The threshold in the description is 2.9, truncated to 2. The exit-time condition has no
    // parameter and sets nothing.
    EXPECT_EQ(animator->GetInteger(StringToHash("iState")), 2);
    EXPECT_EQ(animator->plays().size(), playsBefore);

    // Mid-transition the destination is played directly, from the start.
    animator->BeginTransition(0, "Base Layer.recover");
    // The same call as before, but with a transition to "recover" under way. Now exactly one play
    // is added, and the animator ends in "attack" and not in the state it was heading for.
    EXPECT_TRUE(helper->UpdateStateParamByStateName("attack", *animator, 0, 0, duration, true, 1.5f));
    ASSERT_EQ(animator->plays().size(), playsBefore + 1);
    EXPECT_EQ(animator->plays().back().normalizedTime, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    // The last argument of the call becomes the animator's speed.
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);

    test::CapturedLog log;
    // An unknown state gives false and one warning. The capture starts just above, so messages
    // from the earlier calls can't slip into the list.
    EXPECT_FALSE(helper->UpdateStateParamByStateName("fly", *animator, 0, 0, duration, true, 1.0f));
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"there's no anim transition for fly"}));
}

TEST_F(AnimatorControllerHelperTest, ResettingParametersSkipsCurveDrivenOnesAndDisabledAnimators) {
    auto helper = Parse(kDescription);
    auto animator = AnimatorIn("Base Layer.stand");
    // The registry normally sets this mark from an animator. This helper was parsed directly, so
    // the test sets it by hand on the helper's own record.
    helper->m_DicAnimParam.Find("fSpeed")->m_bControllerByCruve = true;
    animator->SetBool(StringToHash("bRun"), true);
    animator->SetFloat(StringToHash("fSpeed"), 3.0f);
    animator->enabled = false;
    // With the animator disabled the reset must leave it alone, so bRun keeps its true.
    helper->ResetAllParam(*animator);
    EXPECT_TRUE(animator->GetBool(StringToHash("bRun")));
    animator->enabled = true;
    helper->ResetAllParam(*animator);
    EXPECT_FALSE(animator->GetBool(StringToHash("bRun")));
    // Integers go back to -1, not 0, while booleans go back to false. The float keeps its 3
    // because its parameter is marked as curve-driven, and a reset would fight the curve.
    EXPECT_EQ(animator->GetInteger(StringToHash("iState")), -1);
    EXPECT_EQ(animator->GetFloat(StringToHash("fSpeed")), 3.0f);
}

// Builds loaded pack resources in memory, so that the registry's load callback can be called
// directly with chosen texts.
class AnimatorRegistryTest : public test::ResourceTest {
protected:
    // A pack resource whose object holds the given description texts.
    std::shared_ptr<Resource> Pack(const std::vector<std::shared_ptr<platform::TextAsset>>& texts) {
        auto object = platform::GameObject::Create("anim_ctrl_pack");
        object->AddComponent<AnimatorControllerHolder>().m_animatorCtrls = texts;
        auto res = std::make_shared<Resource>(test::MakeEntry(1, "anim_ctrl_pack", eRT_AnimatorControlHelper));
        // The asset and the loaded state are filled in by hand, in place of a real load. The
        // callback is given a resource that already looks finished.
        res->m_LoadedAsset = object;
        res->m_eCurState = eRS_Loaded;
        return res;
    }
    static std::shared_ptr<platform::TextAsset> Text(const std::string& name, const std::string& xml) {
        auto text = std::make_shared<platform::TextAsset>();
        text->name = name;
        // The bytes are exactly the characters of the text with no terminator, so an empty string
        // gives an asset with no bytes.
        text->bytes.assign(xml.begin(), xml.end());
        return text;
    }
};

// One pack mixes good and bad texts to show that a text which throws, is missing or can't be
// parsed is skipped while the loop goes on to those after it.
TEST_F(AnimatorRegistryTest, ABadDescriptionCostsOnlyItsOwnControllerAndTheLoadFinishes) {
    auto& registry = AnimatorControllerHelperManager::GetInstance();
    test::CapturedLog log;
    // Asking before anything is loaded is an error. After the load, a name that isn't there is
    // reported at Message level, as the end of this test shows.
    EXPECT_EQ(registry.GetAnimatorCtrlCfgByName("hero", nullptr), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);

    // Declares the same two parameters as the controller from AnimatorIn, one driven by a curve
    // and one not, so both outcomes of the marking can be checked.
    const std::string good = R"(<AnimatorControls><AnimatorParms><ControlParam Name="fSpeed" Type="Float"/>
        <ControlParam Name="iState" Type="Int"/></AnimatorParms></AnimatorControls>)";
    const std::string bad = R"(<AnimatorControls><AnimClips><AnimParam ClipName="a"/></AnimClips></AnimatorControls>)";
    log.Clear();
    // "hero" stands behind all the failing entries, so finding it proves the loop survived them.
    // The second "hero" is an empty description. It must not replace the first, whose parameters
    // are read below.
    registry.OnAnimatorCtrlCfgResLoaded(
        Pack({Text("monster", bad), nullptr, Text("empty", ""), Text("broken", "<AnimatorControls>"),
              Text("hero", good), Text("hero", "<AnimatorControls/>")}));
    EXPECT_TRUE(registry.m_bLoaded);
    // Six entries leave one helper. "broken" is not registered and adds no line at Error level,
    // which is why three errors are expected and not four.
    EXPECT_EQ(registry.m_DicAnimCtroHelper.Count(), 1);
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    // Compares the beginning of the message and leaves room for details after it. The message for
    // "empty" is compared in full.
    EXPECT_EQ(errors[0].rfind("monsterfailed to parse animator control cfg", 0), 0u);
    EXPECT_EQ(errors[1], "animator control cfg==NULL");
    EXPECT_EQ(errors[2], "emptyfailed to parse animator control cfg");

    // One shared description; the animator's curve-driven parameters are
    // marked on it.
    auto animator = AnimatorIn("Base Layer.stand");
    auto hero = registry.GetAnimatorCtrlCfgByName("hero", animator.get());
    ASSERT_NE(hero, nullptr);
    // The animator is optional. Without one the same shared object comes back, so marks made for
    // one animator are visible to all users of that description.
    EXPECT_EQ(hero, registry.GetAnimatorCtrlCfgByName("hero", nullptr));
    EXPECT_TRUE(hero->GetStateParamByName("fSpeed")->m_bControllerByCruve);
    EXPECT_FALSE(hero->GetStateParamByName("iState")->m_bControllerByCruve);

    log.Clear();
    // "monster" was in the pack but failed to parse, so it is now treated like a name that never
    // existed.
    EXPECT_EQ(registry.GetAnimatorCtrlCfgByName("monster", nullptr), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Message),
              (std::vector<std::string>{"monsteranimator control cfg not found int manager"}));
}

}  // namespace
}  // namespace tolvane
