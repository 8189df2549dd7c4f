/*
 * Checks that scene-animation clips and cut scenes survive being written to an asset bundle and
 * loaded again. Builders fill templates with telling values, the fixture writes the bundle to disk
 * and loads it through the resource managers, and the launch handler passes it to the scene or cut
 * manager, where the tests read the fields back. Builders and expectations therefore have to
 * change together. Two more tests feed the reader shortened bundles and handwritten bad records
 * and expect a refusal with a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/GameLaunch.h"
#include "platform/AssetBundle.h"
#include "platform/BundleComponentKinds.h"
#include "platform/Routine.h"
#include "platform/SceneComponents.h"
#include "platform/Storage.h"
#include "platform/Timeline.h"
#include "resources/AssetResources.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/ResourceManagerFactory.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/CutSceneTracks.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "scripted/SceneAnimCmd.h"
#include "scripted/SceneAnimationClip.h"
#include "scripted/ScriptedBundleKinds.h"
#include "scripted/SurroundMainRole.h"
#include "scripted/TLCollider.h"
#include "scripted/TLDirector.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// Derives the common fields from the index so that the reading test can work them out again. Index
// 3 gives "step3", 0.75 s, not linked, plate shown, no talk; index 4 gives 1.0 s, linked, no
// plate, talk. The three flags follow different patterns, so a mix-up between them shows.
template <class T>
std::shared_ptr<T> Cmd(int32_t nIndex) {
    auto cmd = std::make_shared<T>();
    cmd->m_index = nIndex;
    cmd->m_name = "step" + std::to_string(nIndex);
    cmd->m_intervalTime = 0.25f * static_cast<float>(nIndex);
    cmd->m_isLink = nIndex % 2 == 0;
    cmd->m_showplate = nIndex % 3 == 0;
    cmd->m_showTalk = nIndex % 4 == 0;
    return cmd;
}

// A clip of one command of every kind, each with its own values.
std::shared_ptr<GameObject> StoryClip() {
    // The index given to Cmd is also the command's place in m_arrCommand, and the test relies on
    // that. A new command goes at the end with the next number, together with its entry in the
    // test's table of kinds and the expected count of 14.
    auto clip = GameObject::Create("Opening");
    auto& player = clip->AddComponent<SceneAnimationClip>();
    player.m_lstRelatedResource = {7, 9};
    // Each command sets its own fields to values that differ from its neighbours', such as
    // creature ids 900 to 905, so a field read into the wrong command or in the wrong order is
    // noticed.
    auto camera = Cmd<SceneAnimCmd_MoveCamera>(1);
    camera->m_strClipName = "fly_gate";
    camera->m_fClipLength = 2.5f;
    auto creature = Cmd<SceneAnimCmd_CreateCreature>(2);
    creature->m_strBaseID = 1;
    creature->m_strCretureID = 900;
    creature->type = 3;
    creature->m_vDisplayPos = {1.0f, 2.0f, 3.0f};
    creature->q = {0.0f, 90.0f, 0.0f};
    creature->uSpeed = 450;
    creature->m_bHide = true;
    auto self = Cmd<SceneAnimCmd_CreatePlayer>(3);
    self->m_strCretureID = 901;
    self->m_vDisplayPos = {4.0f, 5.0f};
    self->q = {0.0f, 45.0f, 0.0f};
    self->m_bHide = true;
    auto removal = Cmd<SceneAnimCmd_DestoryCreature>(4);
    removal->m_strCretureID = 902;
    auto animation = Cmd<SceneAnimCmd_PlayAnimation>(5);
    animation->m_strCretureID = 903;
    animation->m_strAnimationName = "wave";
    animation->m_nPlayCnt = 3;
    animation->m_nEffectID = 77;
    auto bound = Cmd<SceneAnimCmd_CreateBindEffect>(6);
    bound->m_strCretureID = 904;
    bound->m_nEffectID = 7201;
    auto boundOff = Cmd<SceneAnimCmd_DestoryEffect>(7);
    // Command 9 leaves its type at the default, while this one asks for the bind variant. The
    // difference does not survive the bundle: after loading, both report SAC_DestorySceneEffect.
    boundOff->m_eCmdType = SAC_DestoryBindEffect;
    auto scene = Cmd<SceneAnimCmd_CreateSceneEffect>(8);
    scene->m_nEffectID = 7202;
    scene->m_vDisplayPos = {6.0f, 7.0f, 8.0f};
    auto sceneOff = Cmd<SceneAnimCmd_DestoryEffect>(9);
    auto move = Cmd<SceneAnimCmd_CreatureMove>(10);
    move->m_strCretureID = 905;
    move->m_vDestPos = {9.5f, -3.5f};
    auto talk = Cmd<SceneAnimCmd_CreatureTalk>(11);
    talk->m_strTalkID = 12;
    auto fade = Cmd<SceneAnimCmd_SceneFadeInout>(12);
    fade->m_fSpeed = 1.5f;
    auto sound = Cmd<SceneAnimCmd_CreateSound>(13);
    sound->m_strSound = "snd_gate";
    // Listed in index order, 0 to 13. The camera rotation at the front has no fields of its own
    // and reports SAC_NULL once loaded.
    player.m_arrCommand = {Cmd<SceneAnimCmd_RotationCamera>(0),
                           camera,
                           creature,
                           self,
                           removal,
                           animation,
                           bound,
                           boundOff,
                           scene,
                           sceneOff,
                           move,
                           talk,
                           fade,
                           sound};
    return clip;
}

// Names the clip after its start time cut to a whole number, so a start of 1.0 gives "clip1". The
// asset type is deduced from the pointer; a clip without an asset passes nullptr and has to name
// the type itself.
template <class Clip>
platform::TimelineClip ClipOf(double fStart, double fEnd, std::shared_ptr<Clip> asset) {
    return {fStart, fEnd, "clip" + std::to_string(static_cast<int>(fStart)), std::move(asset)};
}

// A cut with a track of each engine and program kind, a bind with every clip
// entry class, a formation of two agents and a trigger volume.
std::shared_ptr<GameObject> GateCut() {
    auto cut = GameObject::Create("CutScene_9_Gate");
    cut->tag = "CutScene";
    auto timeline = std::make_shared<platform::TimelineAsset>();
    // Adds one track holding one clip. The binding is derived from the name ("Camera" gives
    // "Camera_object"), which lets the test check it for every track without a table. The order of
    // the calls below is the order the test's list of type names expects.
    const auto track = [&](std::shared_ptr<platform::TrackAsset> t, const std::string& strName,
                           platform::TimelineClip clip) {
        t->name = strName;
        t->authoredBinding = strName + "_object";
        t->clips.push_back(std::move(clip));
        timeline->tracks.push_back(std::move(t));
    };
    auto camera = std::make_shared<platform::TrackAsset>();
    // Engine tracks are plain TrackAsset objects told apart by this type name, whereas the
    // program's own tracks are separate classes and need no name set here.
    camera->m_strTypeName = "CinemachineTrack";
    // A camera clip without an asset; the test expects the null to come back as null.
    track(camera, "Camera", ClipOf<platform::ClipAsset>(0.0, 4.0, nullptr));
    auto control = std::make_shared<platform::TrackAsset>();
    control->m_strTypeName = "ControlTrack";
    auto props = std::make_shared<platform::ControlPlayableAsset>();
    props->sourceGameObject = "props_slot";
    track(control, "Props", ClipOf(1.0, 2.0, props));
    auto dialog = std::make_shared<DialogcontrolClip>();
    dialog->BackgroundUI = "dialog_bg";
    dialog->Label = "dialog_label";
    dialog->templ.PlayerName = "樵夫";
    dialog->templ.DialogText = "山里最近不太平。";
    track(std::make_shared<DialogTrack>(), "Dialog", ClipOf(0.0, 3.0, dialog));
    auto config = std::make_shared<GameConfigTrackClip>();
    // Each pair is Enable, then TRUE. The six settings cover all four combinations, including TRUE
    // set while Enable is off, so neither flag can be dropped or worked out from the other.
    config->templ.RoleCanMove = {true, false};
    config->templ.CloseGameMainUI = {true, true};
    config->templ.CloseRoleShadow = {false, true};
    config->templ.ReqTask = {true, true};
    config->templ.PauseFight = {false, false};
    config->templ.OpenDoneBattle = {true, false};
    track(std::make_shared<GameConfigTrack>(), "Config", ClipOf(0.0, 0.5, config));
    auto walk = std::make_shared<MainRoleMoveClip>();
    walk->MoveTo = "gate_spot";
    track(std::make_shared<MainRoleMoveTrack>(), "Walk", ClipOf(2.0, 3.0, walk));
    auto guard = std::make_shared<MoveToRoleClip>();
    guard->templ.MoveType = MoveToRoleBehaviour::eBack;
    guard->templ.Distance = 2.5f;
    track(std::make_shared<MoveToRoleTrack>(), "Guard", ClipOf(0.0, 1.0, guard));
    auto turn = std::make_shared<RotateControlClip>();
    turn->FaceToTarget = "gate_spot";
    turn->templ.IsMainRole = true;
    turn->templ.FaceToMainRole = true;
    turn->templ.RotateSpeed = 0.7f;
    track(std::make_shared<RotateControlTrack>(), "Turn", ClipOf(3.0, 4.0, turn));
    auto ring = std::make_shared<SurroundMainRoleClip>();
    ring->templ.DistanceToRole = 3.0f;
    ring->templ.Angel = 30.0f;
    ring->templ.RotateSpeed = 0.9f;
    ring->templ.Circle = true;
    track(std::make_shared<SurroundMainRoleTrack>(), "Ring", ClipOf(1.0, 4.0, ring));
    auto weather = std::make_shared<WeatherControlClip>();
    // A reference into the clip's own data, so the values below land in the asset that the track
    // receives. The numbers all differ, which makes swapped fields visible.
    auto& w = weather->templ;
    w.SetTime = true;
    w.Time = 18.0f;
    w.UseLerpTime = true;
    w.LerpToTime = 20.0f;
    w.TimeLerpTime = 5.0f;
    w.SetRain = true;
    w.LerpToRainLevel = 0.8f;
    w.RainLerpTime = 2.0f;
    w.SetWind = true;
    w.LerpToWindLevel = 0.4f;
    w.WindLerpTime = 6.0f;
    w.SetLighting = true;
    w.Lighting = 0.3f;
    track(std::make_shared<WeatherControlTrack>(), "Weather", ClipOf(0.0, 4.0, weather));
    auto& player = cut->AddComponent<platform::PlayableDirector>();
    player.playOnAwake = false;
    player.playableAsset = timeline;

    auto& director = cut->AddComponent<TLDirector>();
    director.CutSceneName = "gate";
    TLDirector::GameResBind bind;
    bind.TrackName = "Props";
    bind.TrackType = TLDirector::eControlTrack;
    bind.SourceResName = "npc_woodcutter";
    bind.Pos = {1.0f, 0.0f, 2.0f};
    // Not of unit length (about 0.71). The test expects 0.5 back, so the rotation has to be
    // carried as written and not normalised.
    bind.Rot = {0.0f, 0.5f, 0.0f, 0.5f};
    bind.Scale = {2.0f, 2.0f, 2.0f};
    auto plain = std::make_shared<TLDirector::IClipResInfo>();
    plain->BindName = "fx_sword_qi";
    plain->Pos = {3.0f, 0.0f, 3.0f};
    auto shot = std::make_shared<TLDirector::CameraClipInfo>();
    shot->BindName = "GameObjs_MainRole";
    auto prop = std::make_shared<TLDirector::ControlClipInfo>();
    prop->BindName = "monster_bandit";
    prop->ResName = "props_slot";
    prop->Scale = {0.5f, 0.5f, 0.5f};
    // One entry of each class behind the same base pointer. The bundle has to record which class
    // an entry is, or the camera and control entries would come back as plain ones.
    bind.BindClipsInfo = {plain, shot, prop};
    // A second bind that sets just the track name and type, leaving the rest at defaults and its
    // list of clip entries empty.
    TLDirector::GameResBind shotBind;
    shotBind.TrackName = "Camera";
    shotBind.TrackType = TLDirector::eCinema;
    director.ResBinds = {bind, shotBind};

    auto extras = GameObject::Create("extras");
    extras->AddComponent<SurroundMainRole>();
    for (const char* name : {"extra_a", "extra_b"}) {
        auto agent = GameObject::Create(name);
        auto& nav = agent->AddComponent<platform::NavMeshAgent>();
        nav.speed = 4.5f;
        nav.radius = 0.25f;
        nav.stoppingDistance = 0.75f;
        // The local pointer ends with the loop round, so from here on the parent's hierarchy keeps
        // the agent alive.
        agent->transform().SetParent(&extras->transform());
    }
    extras->transform().SetParent(&cut->transform());

    auto volume = GameObject::Create("gate_volume");
    volume->transform().position = {10.0f, 0.0f, 12.0f};
    auto& box = volume->AddComponent<platform::BoxColliderComponent>();
    box.isTrigger = true;
    box.center = {0.0f, 1.0f, 0.0f};
    box.size = {4.0f, 2.0f, 6.0f};
    auto& trigger = volume->AddComponent<TLCollider>();
    trigger.m_strCutPlay = "CutScene_9_Gate";
    // Pairs of index and time. The -1 makes sure the index is carried as a signed number.
    trigger.m_lstCutNextTime = {{-1, 3.0}, {2, 7.5}};
    volume->transform().SetParent(&cut->transform());
    return cut;
}

// A bundle of one object whose one component record is written by hand.
std::vector<uint8_t> OneRecord(uint8_t kind, const std::function<void(platform::BundleOut&)>& record) {
    // Writes by hand the bytes that come before and after a single component record. As all of
    // this is well formed, a refusal can be put down to the record. The writer appends to this
    // vector, and the calls must keep the order in which the reader takes the fields.
    std::vector<uint8_t> bytes{'T', 'V', 'A', 'B'};
    platform::BundleOut out(bytes);
    out.U32(1);         // format
    out.I32(1);         // one asset
    out.U8(1);          // an object
    out.String("bad");  // asset name
    out.String("bad");  // object name
    out.U8(1);          // active
    out.I32(1);         // one component
    out.U8(kind);
    record(out);
    // These four bytes follow the record. A record that ends too early is therefore not at the end
    // of the data: the reader would run into this count.
    out.I32(0);  // no children
    return bytes;
}

// Loads bundles from real files through the resource managers, with time moved on by hand. Ship
// writes a file, LoadPack requests it and hands the result to the launch handler, and Frame does
// the ticking in between.
class ScriptedBundleTest : public ResourceTest {
protected:
    // The base set-up comes first, since the folder used below is its own. The component kinds,
    // the frame ticks and a manager for either resource type are registered before a test asks for
    // a load, because LoadResource works through them.
    void SetUp() override {
        ResourceTest::SetUp();
        ScriptedBundleKinds::Register();
        ResourceManagerFactory::InstallFrameTicks();
        DownLoadHelperManager::Register();
        GlobleConfig::SetPlatformLoadPath("file://package/");
        // Points streaming assets at the test's folder, the one under which Ship writes its files.
        platform::SetStreamingAssetsPath(m_dir);
        ResourceManagerFactory::RegManager(eRT_SceneAnim, scenes);
        ResourceManagerFactory::RegManager(eRT_CutScene, cuts);
    }
    // One simulated engine frame: the clock moves first, then the routines run, then the
    // singletons get their before, main and after updates with the new time. A load needs several
    // of these, so nothing arrives without calls to this method.
    void Frame(float seconds = 0.1f) {
        clock.Step(seconds);
        routines.Tick(platform::Time::GetInstance().time);
        auto& registry = SingletonManager::GetInstance();
        const auto& time = platform::Time::GetInstance();
        registry.SingletonsBeforeUpdate(time.time, time.deltaTime);
        registry.SingletonsUpdate(time.time, time.deltaTime);
        registry.SingletonAfterUpdate(time.time, time.deltaTime);
    }
    std::shared_ptr<ResInfo> Ship(uint32_t id, const std::string& name, ResType type,
                                  const std::vector<uint8_t>& bundle) {
        std::filesystem::create_directories(m_dir / "res");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is requested. Binary mode keeps the bytes from being changed by newline
        // translation.
        std::ofstream(m_dir / "res" / (name + ".kestra"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
        return MakeEntry(id, name, type);
    }
    // Requests the pack the way the launch chain does and, once loaded, hands
    // it to the launch chain's handler of its name.
    std::shared_ptr<Resource> LoadPack(const std::shared_ptr<ResInfo>& info) {
        // Set by the load callback. The wait below gives up after 20 frames, 2 s of simulated
        // time, so a load that does not finish shows up as a failed check and not as a hang.
        bool called = false;
        auto res = ResourceManagerFactory::LoadResource(info, [&called](Resource&) { called = true; });
        for (int i = 0; i < 20 && !called; ++i) Frame();
        EXPECT_TRUE(called) << info->strName;
        // A pack that failed to load is not handed on. The handler goes by the resource's name, so
        // callers have to ship under "san_package" or "cut_package" for the content to reach its
        // manager.
        if (res && res->IsLoaded()) GameLaunch::GetInstance().OnFirstResLoadCallBack(*res);
        return res;
    }

    // Runs the routines when Frame ticks it; they do not advance by themselves.
    platform::RoutineScheduler routines;
    // GoogleTest builds a new fixture for each test, so both managers start out fresh and SetUp
    // registers them again.
    std::shared_ptr<SceneAnimationResourceManager> scenes = std::make_shared<SceneAnimationResourceManager>();
    std::shared_ptr<CutSceneResourceManager> cuts = std::make_shared<CutSceneResourceManager>();
};

// Takes the story clip all the way from the writer to the scene-animation manager, then compares
// the fields the commands share in a loop and their own fields one command at a time.
TEST_F(ScriptedBundleTest, TheScenePackCarriesEveryCommandKindWithItsFields) {
    auto root = GameObject::Create("san_package");
    root->AddComponent<SceneAnimationHolder>().arrAnimationClips = {StoryClip()};
    LoadPack(Ship(131, "san_package", eRT_SceneAnim, platform::AssetBundleWriter().AddObject(*root).Finish()));

    // The template is called "Opening", but the manager stores clips under lower-case names.
    const auto* templ = GameSceneAnimationMgr::Instance().m_dicClips.Find("opening");
    ASSERT_TRUE(templ && *templ) << "the clip reached the scene-animation manager";
    const auto* clip = (*templ)->GetComponent<SceneAnimationClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->m_lstRelatedResource, (std::vector<uint32_t>{7, 9}));
    // Stops the test on a wrong count, since the loop and the casts below index up to 13.
    ASSERT_EQ(clip->m_arrCommand.size(), 14u);
    // The expected type by position. It has to stay in step with the list at the end of StoryClip.
    const eSceneAnimCmd kinds[] = {
        SAC_NULL,          SAC_MoveCamera,       SAC_CreateCreature,     SAC_CreateCPlayer,     SAC_DestoryCreature,
        SAC_PlayAnimation, SAC_CreateBindEffect, SAC_DestorySceneEffect, SAC_CreateSceneEffect, SAC_DestorySceneEffect,
        SAC_CreatureMove,  SAC_CreatureTalk,     SAC_SceneFadeInout,     SAC_CreateSound};
    // Repeats the arithmetic of Cmd. Command 13, for example, must have 3.25 s, no link, no plate
    // and no talk.
    for (int32_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const SceneAnimCmd& cmd = *clip->m_arrCommand[static_cast<size_t>(i)];
        EXPECT_EQ(cmd.getCmdType(), kinds[i]) << "kinds 7 and 9 are both the do-nothing effect command";
        EXPECT_EQ(cmd.m_name, "step" + std::to_string(i));
        EXPECT_EQ(cmd.getIndex(), i);
        EXPECT_FLOAT_EQ(cmd.getTime(), 0.25f * static_cast<float>(i));
        EXPECT_EQ(cmd.m_isLink, i % 2 == 0);
        EXPECT_EQ(cmd.m_showplate, i % 3 == 0);
        EXPECT_EQ(cmd.m_showTalk, i % 4 == 0);
    }
    const auto& c = clip->m_arrCommand;
    // The pointer casts check the concrete class, not just the reported type; a wrong class gives
    // null and stops the test at the assertion.
    const auto* camera = dynamic_cast<const SceneAnimCmd_MoveCamera*>(c[1].get());
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->m_strClipName, "fly_gate");
    EXPECT_FLOAT_EQ(camera->m_fClipLength, 2.5f);
    const auto* creature = dynamic_cast<const SceneAnimCmd_CreateCreature*>(c[2].get());
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->m_strBaseID, 1);
    EXPECT_EQ(creature->m_strCretureID, 900);
    EXPECT_EQ(creature->type, 3);
    EXPECT_FLOAT_EQ(creature->m_vDisplayPos.z, 3.0f);
    EXPECT_FLOAT_EQ(creature->q.y, 90.0f);
    EXPECT_EQ(creature->uSpeed, 450);
    EXPECT_TRUE(creature->m_bHide);
    const auto* self = dynamic_cast<const SceneAnimCmd_CreatePlayer*>(c[3].get());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->m_strCretureID, 901);
    EXPECT_FLOAT_EQ(self->m_vDisplayPos.y, 5.0f);
    EXPECT_FLOAT_EQ(self->q.y, 45.0f);
    EXPECT_TRUE(self->m_bHide);
    // From here on the casts are to references. A wrong class throws std::bad_cast, which ends the
    // test as a failure and makes a null check unnecessary.
    EXPECT_EQ(dynamic_cast<const SceneAnimCmd_DestoryCreature&>(*c[4]).m_strCretureID, 902);
    const auto& animation = dynamic_cast<const SceneAnimCmd_PlayAnimation&>(*c[5]);
    EXPECT_EQ(animation.m_strCretureID, 903);
    EXPECT_EQ(animation.m_strAnimationName, "wave");
    EXPECT_EQ(animation.m_nPlayCnt, 3);
    EXPECT_EQ(animation.m_nEffectID, 77);
    const auto& bound = dynamic_cast<const SceneAnimCmd_CreateBindEffect&>(*c[6]);
    EXPECT_EQ(bound.m_strCretureID, 904);
    EXPECT_EQ(bound.m_nEffectID, 7201);
    const auto& scene = dynamic_cast<const SceneAnimCmd_CreateSceneEffect&>(*c[8]);
    EXPECT_EQ(scene.m_nEffectID, 7202);
    EXPECT_FLOAT_EQ(scene.m_vDisplayPos.x, 6.0f);
    const auto& move = dynamic_cast<const SceneAnimCmd_CreatureMove&>(*c[10]);
    EXPECT_EQ(move.m_strCretureID, 905);
    EXPECT_FLOAT_EQ(move.m_vDestPos.y, -3.5f);
    EXPECT_EQ(dynamic_cast<const SceneAnimCmd_CreatureTalk&>(*c[11]).m_strTalkID, 12);
    EXPECT_FLOAT_EQ(dynamic_cast<const SceneAnimCmd_SceneFadeInout&>(*c[12]).m_fSpeed, 1.5f);
    EXPECT_EQ(dynamic_cast<const SceneAnimCmd_CreateSound&>(*c[13]).m_strSound, "snd_gate");
}

// Takes the gate cut through the same path and then checks its parts in turn: tracks and clips,
// director binds, the group of agents, the trigger volume, and last the copy made when the cut is
// loaded.
TEST_F(ScriptedBundleTest, TheCutPackCarriesTracksBindsFormationsAndVolumes) {
    auto root = GameObject::Create("cut_package");
    root->AddComponent<CutSceneHolder>().CutScenes = {GateCut()};
    LoadPack(Ship(132, "cut_package", eRT_CutScene, platform::AssetBundleWriter().AddObject(*root).Finish()));

    // Cuts are looked up here by the name as written, capitals included, whereas the clip above is
    // found under its lower-case name.
    const auto* templ = CutSceneMgr::Instance().AllCuts.Find("CutScene_9_Gate");
    ASSERT_TRUE(templ && *templ) << "the cut reached the cut-scene manager";
    const GameObject& cut = **templ;
    EXPECT_EQ(cut.tag, "CutScene");
    const auto* player = cut.GetComponent<platform::PlayableDirector>();
    ASSERT_TRUE(player && player->playableAsset);
    EXPECT_FALSE(player->playOnAwake);
    const auto& tracks = player->playableAsset->tracks;
    ASSERT_EQ(tracks.size(), 9u);
    // In the order in which GateCut adds its tracks; the indices used further down depend on it
    // too.
    const char* types[] = {"CinemachineTrack",   "ControlTrack",          "DialogTrack",
                           "GameConfigTrack",    "MainRoleMoveTrack",     "MoveToRoleTrack",
                           "RotateControlTrack", "SurroundMainRoleTrack", "WeatherControlTrack"};
    for (size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(types[i]);
        EXPECT_EQ(tracks[i]->TypeName(), types[i]);
        // Rebuilds the binding from the track's name, so "Dialog" has to be bound to
        // "Dialog_object".
        EXPECT_EQ(tracks[i]->authoredBinding, tracks[i]->name + "_object");
        ASSERT_EQ(tracks[i]->clips.size(), 1u);
    }
    EXPECT_EQ(tracks[0]->clips[0].asset, nullptr);
    EXPECT_DOUBLE_EQ(tracks[0]->clips[0].end, 4.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<DialogTrack>(tracks[2])) << "the program's own tracks are their classes";
    EXPECT_TRUE(tracks[5]->CreateTrackMixer(1)) << "and make their mixers";
    // Gives a plain pointer that the track still owns. It relies on the loop above having made
    // sure that each track has a clip.
    const auto clipOf = [&](size_t i) { return tracks[i]->clips[0].asset.get(); };
    const auto& props = dynamic_cast<const platform::ControlPlayableAsset&>(*clipOf(1));
    EXPECT_EQ(props.sourceGameObject, "props_slot");
    EXPECT_DOUBLE_EQ(tracks[1]->clips[0].start, 1.0);
    EXPECT_EQ(tracks[1]->clips[0].displayName, "clip1");
    const auto& dialog = dynamic_cast<const DialogcontrolClip&>(*clipOf(2));
    EXPECT_EQ(dialog.BackgroundUI, "dialog_bg");
    EXPECT_EQ(dialog.Label, "dialog_label");
    EXPECT_EQ(dialog.templ.PlayerName, "樵夫");
    EXPECT_EQ(dialog.templ.DialogText, "山里最近不太平。");
    const auto& config = dynamic_cast<const GameConfigTrackClip&>(*clipOf(3)).templ;
    // Both flags are checked for each setting, also where Enable is off, because TRUE has to
    // survive on its own.
    EXPECT_TRUE(config.RoleCanMove.Enable && !config.RoleCanMove.TRUE);
    EXPECT_TRUE(config.CloseGameMainUI.Enable && config.CloseGameMainUI.TRUE);
    EXPECT_TRUE(!config.CloseRoleShadow.Enable && config.CloseRoleShadow.TRUE);
    EXPECT_TRUE(config.ReqTask.Enable && config.ReqTask.TRUE);
    EXPECT_TRUE(!config.PauseFight.Enable && !config.PauseFight.TRUE);
    EXPECT_TRUE(config.OpenDoneBattle.Enable && !config.OpenDoneBattle.TRUE);
    EXPECT_EQ(dynamic_cast<const MainRoleMoveClip&>(*clipOf(4)).MoveTo, "gate_spot");
    const auto& guard = dynamic_cast<const MoveToRoleClip&>(*clipOf(5)).templ;
    EXPECT_EQ(guard.MoveType, MoveToRoleBehaviour::eBack);
    EXPECT_FLOAT_EQ(guard.Distance, 2.5f);
    const auto& turn = dynamic_cast<const RotateControlClip&>(*clipOf(6));
    EXPECT_EQ(turn.FaceToTarget, "gate_spot");
    EXPECT_TRUE(turn.templ.IsMainRole && turn.templ.FaceToMainRole);
    EXPECT_FLOAT_EQ(turn.templ.RotateSpeed, 0.7f);
    const auto& ring = dynamic_cast<const SurroundMainRoleClip&>(*clipOf(7)).templ;
    EXPECT_FLOAT_EQ(ring.DistanceToRole, 3.0f);
    EXPECT_FLOAT_EQ(ring.Angel, 30.0f);
    EXPECT_FLOAT_EQ(ring.RotateSpeed, 0.9f);
    EXPECT_TRUE(ring.Circle);
    const auto& w = dynamic_cast<const WeatherControlClip&>(*clipOf(8)).templ;
    EXPECT_TRUE(w.SetTime && w.UseLerpTime && w.SetRain && w.SetWind && w.SetLighting);
    EXPECT_FLOAT_EQ(w.Time, 18.0f);
    EXPECT_FLOAT_EQ(w.LerpToTime, 20.0f);
    EXPECT_FLOAT_EQ(w.TimeLerpTime, 5.0f);
    EXPECT_FLOAT_EQ(w.LerpToRainLevel, 0.8f);
    EXPECT_FLOAT_EQ(w.RainLerpTime, 2.0f);
    EXPECT_FLOAT_EQ(w.LerpToWindLevel, 0.4f);
    EXPECT_FLOAT_EQ(w.WindLerpTime, 6.0f);
    EXPECT_FLOAT_EQ(w.Lighting, 0.3f);

    const auto* director = cut.GetComponent<TLDirector>();
    ASSERT_TRUE(director);
    EXPECT_EQ(director->CutSceneName, "gate");
    ASSERT_EQ(director->ResBinds.size(), 2u);
    const TLDirector::GameResBind& bind = director->ResBinds[0];
    EXPECT_EQ(bind.TrackName, "Props");
    EXPECT_EQ(bind.TrackType, TLDirector::eControlTrack);
    EXPECT_EQ(bind.SourceResName, "npc_woodcutter");
    EXPECT_FLOAT_EQ(bind.Pos.z, 2.0f);
    EXPECT_FLOAT_EQ(bind.Rot.w, 0.5f);
    EXPECT_FLOAT_EQ(bind.Scale.y, 2.0f);
    ASSERT_EQ(bind.BindClipsInfo.size(), 3u);
    EXPECT_EQ(bind.BindClipsInfo[0]->BindName, "fx_sword_qi");
    EXPECT_FLOAT_EQ(bind.BindClipsInfo[0]->Pos.x, 3.0f);
    // Confirms that the entry's class came through, not merely its base fields.
    EXPECT_TRUE(std::dynamic_pointer_cast<TLDirector::CameraClipInfo>(bind.BindClipsInfo[1]));
    const auto prop = std::dynamic_pointer_cast<TLDirector::ControlClipInfo>(bind.BindClipsInfo[2]);
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->BindName, "monster_bandit");
    EXPECT_EQ(prop->ResName, "props_slot");
    EXPECT_FLOAT_EQ(prop->Scale.x, 0.5f);
    EXPECT_EQ(director->ResBinds[1].TrackType, TLDirector::eCinema);

    const platform::Transform* extras = cut.transform().Find("extras");
    ASSERT_TRUE(extras);
    EXPECT_TRUE(extras->gameObject().GetComponent<SurroundMainRole>());
    ASSERT_EQ(extras->childCount(), 2);
    // Looks at the second agent, so the first one's record must have been read to its exact end
    // for these values to be right.
    const auto* nav = extras->GetChild(1).gameObject().GetComponent<platform::NavMeshAgent>();
    ASSERT_TRUE(nav);
    EXPECT_FLOAT_EQ(nav->speed, 4.5f);
    EXPECT_FLOAT_EQ(nav->radius, 0.25f);
    EXPECT_FLOAT_EQ(nav->stoppingDistance, 0.75f);

    const platform::Transform* volume = cut.transform().Find("gate_volume");
    ASSERT_TRUE(volume);
    const auto* box = volume->gameObject().GetComponent<platform::BoxColliderComponent>();
    ASSERT_TRUE(box);
    // GateCut does not set enabled, so this also checks that a collider which was left alone comes
    // back switched on.
    EXPECT_TRUE(box->isTrigger && box->enabled);
    EXPECT_FLOAT_EQ(box->center.y, 1.0f);
    EXPECT_FLOAT_EQ(box->size.z, 6.0f);
    EXPECT_FLOAT_EQ(volume->position.z, 12.0f);
    const auto* trigger = volume->gameObject().GetComponent<TLCollider>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->GetCutPlayName(), "CutScene_9_Gate");
    ASSERT_EQ(trigger->m_lstCutNextTime.size(), 2u);
    EXPECT_EQ(trigger->m_lstCutNextTime[1].nIndex, 2);
    EXPECT_DOUBLE_EQ(trigger->m_lstCutNextTime[1].m_fNextTime, 7.5);

    // The copy a load makes keeps what the template carries.
    ASSERT_TRUE(CutSceneMgr::Instance().LoadCut("CutScene_9_Gate", false));
    // Asked for after LoadCut has succeeded, as it is the load that makes the copy. Binds, volume
    // and jump points are checked again on it because copying is a separate step from reading the
    // bundle.
    const auto copy = CutSceneMgr::Instance().CutCopy("CutScene_9_Gate");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<TLDirector>()->ResBinds.size(), 2u);
    const platform::Transform* copiedVolume = copy->transform().Find("gate_volume");
    ASSERT_TRUE(copiedVolume && copiedVolume->gameObject().GetComponent<TLCollider>());
    EXPECT_EQ(copiedVolume->gameObject().GetComponent<TLCollider>()->m_lstCutNextTime.size(), 2u);
    EXPECT_TRUE(copy->transform().Find("extras")->gameObject().GetComponent<SurroundMainRole>());
}

// Every cut of either pack's bytes is refused by the format, whatever record
// it ends in.
TEST_F(ScriptedBundleTest, EveryShortenedPackIsRefused) {
    // The same two templates as above, so the cuts fall inside every kind of record they contain.
    auto scenesRoot = GameObject::Create("san_package");
    scenesRoot->AddComponent<SceneAnimationHolder>().arrAnimationClips = {StoryClip()};
    auto cutsRoot = GameObject::Create("cut_package");
    cutsRoot->AddComponent<CutSceneHolder>().CutScenes = {GateCut()};
    for (const auto& root : {scenesRoot, cutsRoot}) {
        const std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*root).Finish();
        // The full bytes have to load first; otherwise a refusal below could have a cause other
        // than the missing end.
        ASSERT_TRUE(platform::AssetBundle::LoadFromMemory(bytes));
        // Goes from no bytes at all up to one byte short. The span looks at the start of the same
        // buffer without copying it, and the assertion reports the first length that is wrongly
        // accepted.
        for (size_t n = 0; n < bytes.size(); ++n) {
            std::string why;
            ASSERT_FALSE(platform::AssetBundle::LoadFromMemory(std::span(bytes.data(), n), &why)) << n;
            // A refusal has to come with an explanation too, whichever field the data broke off
            // in.
            ASSERT_FALSE(why.empty());
        }
    }
}

// Each case has one fault in an otherwise plausible record and names the message expected for it.
// The record goes through the real load path, so the test also covers how the refusal is logged
// and what the resource looks like afterwards.
TEST_F(ScriptedBundleTest, AMalformedRecordOfEachKindRefusesThePackWithItsReason) {
    using platform::BundleOut;
    // The name and type choose the pack and the manager that loads it, kind is the byte written
    // ahead of the record, and reason is text that has to appear in the log.
    struct Case {
        const char* name;
        ResType type;
        uint8_t kind;
        std::function<void(BundleOut&)> record;
        const char* reason;
    };
    const Case cases[] = {
        {"san_package", eRT_SceneAnim, ScriptedBundleKinds::kSceneAnimationHolder, [](BundleOut& out) { out.I32(3); },
         "bad count of scene animation clips"},
        {"san_package", eRT_SceneAnim, ScriptedBundleKinds::kSceneAnimationClip,
         [](BundleOut& out) {
             // No related resources, then one command, then its kind. StoryClip's 14 commands take
             // 0 to 13, so 14 is the first number without a class.
             out.I32(0);
             out.I32(1);
             out.I32(14);
             for (int i = 0; i < 5; ++i) out.I32(0);  // as many bytes as a command's common fields
         },
         "unknown scene animation command kind 14"},
        {"cut_package", eRT_CutScene, ScriptedBundleKinds::kCutSceneHolder, [](BundleOut& out) { out.I32(-1); },
         "bad count of cut scenes"},
        {"cut_package", eRT_CutScene, ScriptedBundleKinds::kPlayableDirector,
         [](BundleOut& out) {
             // One track with one clip running from 2.0 to 1.0. The fields around the two times
             // are well formed, so the times are what gets refused.
             out.U8(0);
             out.I32(1);
             out.String("CinemachineTrack");
             out.String("Camera");
             out.String("");
             out.I32(1);
             out.F64(2.0);
             out.F64(1.0);
             out.String("shot");
             out.U8(0);
         },
         "clip ending before its start"},
        {"cut_package", eRT_CutScene, ScriptedBundleKinds::kPlayableDirector,
         [](BundleOut& out) {
             out.U8(0);
             out.I32(1);
             out.String("DialogTrack");
             out.String("Dialog");
             out.String("");
             out.I32(1);
             out.F64(0.0);
             out.F64(1.0);
             out.String("line");
             // The clip's times are in order here, so reading gets as far as the asset kind.
             out.U8(9);
         },
         "unknown clip asset kind 9"},
        {"cut_package", eRT_CutScene, ScriptedBundleKinds::kTLDirector,
         [](BundleOut& out) {
             out.String("gate");
             out.I32(1);
             out.String("Camera");
             // The track type is the fault; what follows keeps the usual shape of a bind, so the
             // data does not run out first.
             out.I32(7);
             out.String("");
             // Ten floats make up one placement: three for position, four for rotation and three
             // for scale.
             for (int i = 0; i < 10; ++i) out.F32(0.0f);
             out.I32(0);
         },
         "unknown track type 7"},
        {"cut_package", eRT_CutScene, ScriptedBundleKinds::kTLDirector,
         [](BundleOut& out) {
             out.String("gate");
             out.I32(1);
             out.String("Props");
             out.I32(TLDirector::eControlTrack);
             out.String("");
             for (int i = 0; i < 10; ++i) out.F32(0.0f);
             out.I32(1);
             // The track type is valid this time, so the reader goes on to the entry list and
             // meets a class byte it does not know. A name and a placement follow, as they would
             // for a real entry.
             out.U8(3);
             out.String("prop");
             for (int i = 0; i < 10; ++i) out.F32(0.0f);
         },
         "unknown clip entry class 3"},
        {"cut_package", eRT_CutScene, ScriptedBundleKinds::kTLCollider,
         [](BundleOut& out) {
             out.String("CutScene_9_Gate");
             // Claims 1000 jump points although nothing but the closing child count follows, so
             // the count has to be rejected before reading that many.
             out.I32(1000);
         },
         "bad count of jump points"},
        {"cut_package", eRT_CutScene, 39, [](BundleOut&) {}, "unknown component kind 39"},
    };
    // The nine cases get ids 200 to 208.
    uint32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Made anew in each round, so a message from an earlier case cannot satisfy the checks of
        // a later one.
        CapturedLog log;
        // The id is part of the name, which gives "san_package200" for the first case, so no case
        // finds a file or resource of another. It is read here before the next line increases it,
        // so name and entry carry the same number.
        const std::string name = std::string(c.name) + std::to_string(id);
        auto info = Ship(id++, name, c.type, OneRecord(c.kind, c.record));
        bool called = false;
        auto res = ResourceManagerFactory::LoadResource(info, [&called](Resource&) { called = true; });
        // The same limited wait as in LoadPack, but the result is not handed to the launch
        // handler, since the load is meant to fail.
        for (int i = 0; i < 20 && !called; ++i) Frame();
        // A failed load still gives back a resource object; the failure shows in its state and in
        // the log.
        ASSERT_TRUE(res);
        EXPECT_FALSE(res->IsLoaded());
        EXPECT_FALSE(res->m_LoadedAsset) << "nothing of the pack is kept";
        // Two messages are expected: the general one saying the file is no bundle, and the
        // reader's own reason.
        EXPECT_TRUE(log.Contains("not an asset bundle"));
        EXPECT_TRUE(log.Contains(c.reason));
    }
    // After all the refusals neither manager holds a template, not even from packs whose first
    // bytes were well formed.
    EXPECT_TRUE(GameSceneAnimationMgr::Instance().m_dicClips.Count() == 0);
    EXPECT_TRUE(CutSceneMgr::Instance().AllCuts.Count() == 0);
}

}  // namespace
}  // namespace tolvane::test
