/*
 * Reads and writes the scripted components of bundle objects: scene-animation holders and clips,
 * cut-scene holders, sequences, directors, trigger volumes and formations. Register pairs each
 * kind number with a reader, which adds the component to the object and fills it, and a writer,
 * which returns false and writes nothing when the object lacks the component. Records carry no
 * field names, so both sides must keep the same field order; many field lists are one template run
 * with In or Out. Readers report bad data through the BundleReader's Fail, and their loops stop
 * once Ok() is false.
 */
#include "scripted/ScriptedBundleKinds.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/BundleComponentKinds.h"
#include "platform/GameObject.h"
#include "platform/Timeline.h"
#include "scripted/CutSceneTracks.h"
#include "scripted/SceneAnimCmd.h"
#include "scripted/SceneAnimationClip.h"
#include "scripted/SurroundMainRole.h"
#include "scripted/TLCollider.h"
#include "scripted/TLDirector.h"
#include "ui/UITypewriterEffect.h"

namespace tolvane {

namespace {

using platform::BundleOut;
using platform::BundleReader;
using platform::GameObject;

// One walk over a record's fields serves both directions, so that reading
// and writing cannot drift apart: In fills the fields from the bundle, Out
// appends them.
struct In {
    BundleReader& r;
    void I32(int32_t& v, const char* what) { v = r.I32(what); }
    void U32(uint32_t& v, const char* what) { v = r.U32(what); }
    void F32(float& v, const char* what) { v = r.F32(what); }
    void F64(double& v, const char* what) { v = r.F64(what); }
    void Bool(bool& v, const char* what) { v = r.Bool(what); }
    void Str(std::string& v, const char* what) { v = r.String(what); }
    // Braced initialisers are evaluated left to right, so x is read before y; the same reads as
    // arguments of an ordinary call would have no fixed order. V3 relies on this too. Stored
    // values 1.0, 2.0 therefore give x = 1 and y = 2, matching Out::V2.
    void V2(platform::Vector2& v, const char* what) { v = {r.F32(what), r.F32(what)}; }
    void V3(platform::Vector3& v, const char* what) { v = {r.F32(what), r.F32(what), r.F32(what)}; }
    void Q(platform::Quaternion& v, const char* what) {
        v.x = r.F32(what);
        v.y = r.F32(what);
        v.z = r.F32(what);
        v.w = r.F32(what);
    }
};
// Mirrors the methods of In name for name, so that one template accepts either. The labels go
// unused here, since only the reader takes them, and the const parameters let the templates walk
// const objects.
struct Out {
    BundleOut& o;
    void I32(const int32_t& v, const char*) { o.I32(v); }
    void U32(const uint32_t& v, const char*) { o.U32(v); }
    void F32(const float& v, const char*) { o.F32(v); }
    void F64(const double& v, const char*) { o.F64(v); }
    void Bool(const bool& v, const char*) { o.Bool(v); }
    void Str(const std::string& v, const char*) { o.String(v); }
    void V2(const platform::Vector2& v, const char*) {
        o.F32(v.x);
        o.F32(v.y);
    }
    void V3(const platform::Vector3& v, const char*) {
        o.F32(v.x);
        o.F32(v.y);
        o.F32(v.z);
    }
    void Q(const platform::Quaternion& v, const char*) {
        o.F32(v.x);
        o.F32(v.y);
        o.F32(v.z);
        o.F32(v.w);
    }
};

// ---- scene animations -------------------------------------------------------------------

template <class Io, class C>
void CommonFields(Io& io, C& c) {
    // These six fields open the record of every command kind, after the kind number. Their order
    // is the stored order; moving a line here changes reading and writing together, but bundles
    // already written then no longer match.
    io.Str(c.m_name, "command name");
    io.F32(c.m_intervalTime, "command interval");
    io.I32(c.m_index, "command index");
    io.Bool(c.m_isLink, "command link flag");
    io.Bool(c.m_showplate, "command plate flag");
    io.Bool(c.m_showTalk, "command talk flag");
}

// Casts to the command class and carries over the constness of the argument, so CommandFields
// compiles for filling a command through In and for a const one through Out. The cast is
// unchecked: it holds because SceneAnimCmdOf sets the type number in its constructor, and a case
// must name the class that goes with its number.
template <class T, class Cmd>
auto& As(Cmd& cmd) {
    if constexpr (std::is_const_v<Cmd>) {
        return static_cast<const T&>(cmd);
    } else {
        return static_cast<T&>(cmd);
    }
}

// The common fields, then those of the command's kind (kinds 0, 7 and 9
// have none).
template <class Io, class Cmd>
void CommandFields(Io& io, Cmd& cmd) {
    CommonFields(io, cmd);
    // Only authored fields are in the record. The effect handles of the two effect commands and
    // the camera object of the move command belong to a running clip and are neither read nor
    // written. A field added to one case shifts the bytes of everything after it.
    switch (cmd.getCmdType()) {
        case SAC_MoveCamera: {
            auto& m = As<SceneAnimCmd_MoveCamera>(cmd);
            io.Str(m.m_strClipName, "camera clip");
            io.F32(m.m_fClipLength, "camera clip length");
            break;
        }
        case SAC_CreateCreature: {
            auto& m = As<SceneAnimCmd_CreateCreature>(cmd);
            io.I32(m.m_strBaseID, "story row");
            io.I32(m.m_strCretureID, "creature number");
            io.I32(m.type, "creature kind");
            io.V3(m.m_vDisplayPos, "creature position");
            io.V3(m.q, "creature angles");
            io.I32(m.uSpeed, "creature speed");
            io.Bool(m.m_bHide, "creature hidden flag");
            break;
        }
        case SAC_CreateCPlayer: {
            auto& m = As<SceneAnimCmd_CreatePlayer>(cmd);
            io.I32(m.m_strCretureID, "player number");
            io.V2(m.m_vDisplayPos, "player position");
            io.V3(m.q, "player angles");
            io.Bool(m.m_bHide, "player hidden flag");
            break;
        }
        case SAC_DestoryCreature:
            io.I32(As<SceneAnimCmd_DestoryCreature>(cmd).m_strCretureID, "creature number");
            break;
        case SAC_PlayAnimation: {
            auto& m = As<SceneAnimCmd_PlayAnimation>(cmd);
            io.I32(m.m_strCretureID, "creature number");
            io.Str(m.m_strAnimationName, "animation name");
            io.I32(m.m_nPlayCnt, "animation count");
            io.I32(m.m_nEffectID, "animation effect");
            break;
        }
        case SAC_CreateBindEffect: {
            auto& m = As<SceneAnimCmd_CreateBindEffect>(cmd);
            io.I32(m.m_strCretureID, "creature number");
            io.I32(m.m_nEffectID, "bound effect");
            break;
        }
        case SAC_CreateSceneEffect: {
            auto& m = As<SceneAnimCmd_CreateSceneEffect>(cmd);
            io.I32(m.m_nEffectID, "scene effect");
            io.V3(m.m_vDisplayPos, "scene effect position");
            break;
        }
        case SAC_CreatureMove: {
            auto& m = As<SceneAnimCmd_CreatureMove>(cmd);
            io.I32(m.m_strCretureID, "creature number");
            io.V2(m.m_vDestPos, "move destination");
            break;
        }
        case SAC_CreatureTalk: io.I32(As<SceneAnimCmd_CreatureTalk>(cmd).m_strTalkID, "talk"); break;
        case SAC_SceneFadeInout: io.F32(As<SceneAnimCmd_SceneFadeInout>(cmd).m_fSpeed, "fade speed"); break;
        case SAC_CreateSound: io.Str(As<SceneAnimCmd_CreateSound>(cmd).m_strSound, "sound"); break;
        default: break;
    }
}

// Appends the objects read to the list. A null result is left out, and the loop stops at the first
// failure, so the list may end up shorter than the count.
void ReadObjectList(BundleReader& in, std::vector<std::shared_ptr<GameObject>>& list, const char* what) {
    const int32_t n = in.Count(10, what);
    // The count is held to what the bytes left can hold: on an asset's own
    // object the list takes its room once instead of growing through every
    // size. Deeper lists grow as they are read, or a count that lies at each
    // level of a chain of holders would reserve for the same bytes again.
    if (in.Ok() && in.Depth() == 0) list.reserve(list.size() + static_cast<size_t>(n));
    for (int32_t i = 0; i < n && in.Ok(); ++i)
        if (auto object = in.Object()) list.push_back(std::move(object));
}

// The count goes out ahead of the objects, so the entries present are counted first: a list of A,
// null, B writes 2, then A and B. Writing 3 would make the reader look for an object that is not
// there.
void WriteObjectList(BundleOut& out, const std::vector<std::shared_ptr<GameObject>>& list) {
    int32_t n = 0;
    for (const auto& object : list) n += object ? 1 : 0;
    out.I32(n);
    for (const auto& object : list)
        if (object) out.Object(*object);
}

void ReadAnimationHolder(BundleReader& in, GameObject& object) {
    // The component is added before the list is read, so an empty list still gives the object a
    // holder.
    ReadObjectList(in, object.AddComponent<SceneAnimationHolder>().arrAnimationClips, "scene animation clips");
}

bool WriteAnimationHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<SceneAnimationHolder>();
    if (holder) WriteObjectList(out, holder->arrAnimationClips);
    return holder != nullptr;
}

// The record is a counted list of resource ids, then a counted list of commands, each a kind
// number followed by its fields. The kind decides which class is made, and the made command's own
// type then decides which fields CommandFields reads.
void ReadAnimationClip(BundleReader& in, GameObject& object) {
    auto& clip = object.AddComponent<SceneAnimationClip>();
    const int32_t nResources = in.Count(4, "related resources");
    for (int32_t i = 0; i < nResources && in.Ok(); ++i) clip.m_lstRelatedResource.push_back(in.U32("resource id"));
    const int32_t nCommands = in.Count(19, "commands");
    In io{in};
    for (int32_t i = 0; i < nCommands && in.Ok(); ++i) {
        const int32_t kind = in.I32("command kind");
        if (!in.Ok()) break;
        // Accepts 0 to 13. Past this test the factory is asked for 1 to 13 only, so its base
        // command for unknown numbers does not come up. 14 or -1 fails the read, because the
        // length of an unknown kind's fields cannot be known and nothing after it could be read.
        if (kind < SAC_NULL || kind > SAC_CreateSound) {
            in.Fail("unknown scene animation command kind " + std::to_string(kind));
            break;
        }
        // Kind 0 is the do-nothing turn of the camera, which the factory
        // does not make.
        std::shared_ptr<SceneAnimCmd> cmd;
        if (kind == SAC_NULL) {
            cmd = std::make_shared<SceneAnimCmd_RotationCamera>();
        } else {
            cmd = SceneAnimCmdFactory::GetClassType(kind);
        }
        CommandFields(io, *cmd);
        clip.m_arrCommand.push_back(std::move(cmd));
    }
}

bool WriteAnimationClip(const GameObject& object, BundleOut& out) {
    const auto* clip = object.GetComponent<SceneAnimationClip>();
    if (!clip) return false;
    out.I32(static_cast<int32_t>(clip->m_lstRelatedResource.size()));
    for (const uint32_t id : clip->m_lstRelatedResource) out.U32(id);
    int32_t n = 0;
    for (const auto& cmd : clip->m_arrCommand) n += cmd ? 1 : 0;
    out.I32(n);
    Out io{out};
    for (const auto& cmd : clip->m_arrCommand) {
        if (!cmd) continue;
        out.I32(cmd->getCmdType());
        CommandFields(io, static_cast<const SceneAnimCmd&>(*cmd));
    }
    return true;
}

// ---- cut scenes -------------------------------------------------------------------------

void ReadCutHolder(BundleReader& in, GameObject& object) {
    ReadObjectList(in, object.AddComponent<CutSceneHolder>().CutScenes, "cut scenes");
}

bool WriteCutHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<CutSceneHolder>();
    if (holder) WriteObjectList(out, holder->CutScenes);
    return holder != nullptr;
}

// These numbers are stored as one byte ahead of each clip asset. ReadClipAsset and WriteClipAsset
// must agree on them, and giving a kind another number would make stored clips read as a different
// class. A new kind needs a case in the reader, an entry in the writer's chain and a branch in
// AssetFields.
enum ClipAssetKind : uint8_t {
    kNoAsset = 0,
    kControl = 1,
    kDialog = 2,
    kGameConfig = 3,
    kMainRoleMove = 4,
    kMoveToRole = 5,
    kRotate = 6,
    kSurround = 7,
    kWeather = 8,
};

template <class Io, class P>
void Switch(Io& io, P& pair, const char* what) {
    io.Bool(pair.Enable, what);
    io.Bool(pair.TRUE, what);
}

// The fields of each clip asset kind.
template <class Io, class A>
void AssetFields(Io& io, A& asset) {
    using Bare = std::remove_const_t<A>;
    // The branch is picked at compile time from the class without its const, so one list serves
    // the object being filled and the const one being written. There is no final else: a class
    // without a branch compiles and has no fields in the record.
    if constexpr (std::is_same_v<Bare, platform::ControlPlayableAsset>) {
        io.Str(asset.sourceGameObject, "control clip source");
    } else if constexpr (std::is_same_v<Bare, DialogcontrolClip>) {
        io.Str(asset.BackgroundUI, "dialog background");
        io.Str(asset.Label, "dialog label");
        io.Str(asset.templ.PlayerName, "dialog speaker");
        io.Str(asset.templ.DialogText, "dialog text");
    } else if constexpr (std::is_same_v<Bare, GameConfigTrackClip>) {
        Switch(io, asset.templ.RoleCanMove, "switch role can move");
        Switch(io, asset.templ.CloseGameMainUI, "switch main window");
        Switch(io, asset.templ.CloseRoleShadow, "switch role shadow");
        Switch(io, asset.templ.ReqTask, "switch task check");
        Switch(io, asset.templ.PauseFight, "switch fight pause");
        Switch(io, asset.templ.OpenDoneBattle, "switch fight result");
    } else if constexpr (std::is_same_v<Bare, MainRoleMoveClip>) {
        io.Str(asset.MoveTo, "move target");
    } else if constexpr (std::is_same_v<Bare, MoveToRoleClip>) {
        // The enum goes through an int32_t because In::I32 needs a reference to one. When reading,
        // every number but eBack becomes eFront, so an unexpected value still leaves a valid side.
        // The assignment is compiled only for a non-const asset; when writing, the number goes out
        // as it is held.
        int32_t nType = asset.templ.MoveType;
        io.I32(nType, "move side");
        if constexpr (!std::is_const_v<A>) {
            asset.templ.MoveType =
                nType == MoveToRoleBehaviour::eBack ? MoveToRoleBehaviour::eBack : MoveToRoleBehaviour::eFront;
        }
        io.F32(asset.templ.Distance, "move distance");
    } else if constexpr (std::is_same_v<Bare, RotateControlClip>) {
        io.Str(asset.FaceToTarget, "turn target");
        io.Bool(asset.templ.IsMainRole, "turn main role flag");
        io.Bool(asset.templ.FaceToMainRole, "turn to role flag");
        io.F32(asset.templ.RotateSpeed, "turn speed");
    } else if constexpr (std::is_same_v<Bare, SurroundMainRoleClip>) {
        io.F32(asset.templ.DistanceToRole, "surround distance");
        io.F32(asset.templ.Angel, "surround angle");
        io.F32(asset.templ.RotateSpeed, "surround turn speed");
        io.Bool(asset.templ.Circle, "surround circle flag");
    } else if constexpr (std::is_same_v<Bare, WeatherControlClip>) {
        // All thirteen values are stored whatever the flags say, so the record keeps one length
        // and a value behind a cleared flag survives a round trip.
        auto& b = asset.templ;
        io.Bool(b.SetTime, "weather time flag");
        io.F32(b.Time, "weather time");
        io.Bool(b.UseLerpTime, "weather time blend flag");
        io.F32(b.LerpToTime, "weather blend time");
        io.F32(b.TimeLerpTime, "weather time blend length");
        io.Bool(b.SetRain, "weather rain flag");
        io.F32(b.LerpToRainLevel, "weather rain");
        io.F32(b.RainLerpTime, "weather rain blend length");
        io.Bool(b.SetWind, "weather wind flag");
        io.F32(b.LerpToWindLevel, "weather wind");
        io.F32(b.WindLerpTime, "weather wind blend length");
        io.Bool(b.SetLighting, "weather lighting flag");
        io.F32(b.Lighting, "weather lighting");
    }
}

template <class T>
std::shared_ptr<platform::ClipAsset> ReadAsset(BundleReader& in) {
    auto asset = std::make_shared<T>();
    In io{in};
    AssetFields(io, *asset);
    return asset;
}

std::shared_ptr<platform::ClipAsset> ReadClipAsset(BundleReader& in) {
    const uint8_t kind = in.U8("clip asset kind");
    switch (kind) {
        // A clip without an asset is valid data, so null comes back without a failure; the null of
        // the default case comes with one.
        case kNoAsset: return nullptr;
        case kControl: return ReadAsset<platform::ControlPlayableAsset>(in);
        case kDialog: return ReadAsset<DialogcontrolClip>(in);
        case kGameConfig: return ReadAsset<GameConfigTrackClip>(in);
        case kMainRoleMove: return ReadAsset<MainRoleMoveClip>(in);
        case kMoveToRole: return ReadAsset<MoveToRoleClip>(in);
        case kRotate: return ReadAsset<RotateControlClip>(in);
        case kSurround: return ReadAsset<SurroundMainRoleClip>(in);
        case kWeather: return ReadAsset<WeatherControlClip>(in);
        default: in.Fail("unknown clip asset kind " + std::to_string(kind)); return nullptr;
    }
}

// Tests the class before writing a byte, so a false answer leaves the output untouched and the
// next class can be tried. The kind byte comes first because the reader chooses the class by it.
template <class T>
bool WriteAssetAs(const platform::ClipAsset& asset, ClipAssetKind kind, BundleOut& out) {
    const auto* typed = dynamic_cast<const T*>(&asset);
    if (!typed) return false;
    out.U8(kind);
    Out io{out};
    AssetFields(io, *typed);
    return true;
}

void WriteClipAsset(const platform::ClipAsset* asset, BundleOut& out) {
    // The || chain stops at the first class that fits, so at most one asset is written. As
    // dynamic_cast also accepts derived classes, a class derived from another in the list would
    // have to stand ahead of it.
    if (asset && (WriteAssetAs<platform::ControlPlayableAsset>(*asset, kControl, out) ||
                  WriteAssetAs<DialogcontrolClip>(*asset, kDialog, out) ||
                  WriteAssetAs<GameConfigTrackClip>(*asset, kGameConfig, out) ||
                  WriteAssetAs<MainRoleMoveClip>(*asset, kMainRoleMove, out) ||
                  WriteAssetAs<MoveToRoleClip>(*asset, kMoveToRole, out) ||
                  WriteAssetAs<RotateControlClip>(*asset, kRotate, out) ||
                  WriteAssetAs<SurroundMainRoleClip>(*asset, kSurround, out) ||
                  WriteAssetAs<WeatherControlClip>(*asset, kWeather, out)))
        return;
    // A clip of a kind the format does not know plays as a plain span.
    out.U8(kNoAsset);
}

// The program's own tracks are made as their classes; every other type name
// is one of the sequencer's own tracks.
std::shared_ptr<platform::TrackAsset> MakeTrack(const std::string& strType) {
    // Names are compared exactly, case included. WriteSequence stores what TypeName() answers, so
    // that answer and the names here have to agree for a track to come back as its own class; any
    // other name is kept in m_strTypeName of a plain track.
    if (strType == "DialogTrack") return std::make_shared<DialogTrack>();
    if (strType == "GameConfigTrack") return std::make_shared<GameConfigTrack>();
    if (strType == "MainRoleMoveTrack") return std::make_shared<MainRoleMoveTrack>();
    if (strType == "MoveToRoleTrack") return std::make_shared<MoveToRoleTrack>();
    if (strType == "RotateControlTrack") return std::make_shared<RotateControlTrack>();
    if (strType == "SurroundMainRoleTrack") return std::make_shared<SurroundMainRoleTrack>();
    if (strType == "WeatherControlTrack") return std::make_shared<WeatherControlTrack>();
    auto track = std::make_shared<platform::TrackAsset>();
    track->m_strTypeName = strType;
    return track;
}

// The record holds the awake flag, a count of tracks, and for each track its type, name, binding
// and counted clips. The timeline is built apart and given to the director at the end, also when
// reading has failed on the way.
void ReadSequence(BundleReader& in, GameObject& object) {
    auto& director = object.AddComponent<platform::PlayableDirector>();
    director.playOnAwake = in.Bool("play on awake flag");
    auto timeline = std::make_shared<platform::TimelineAsset>();
    const int32_t nTracks = in.Count(16, "tracks");
    for (int32_t t = 0; t < nTracks && in.Ok(); ++t) {
        std::string strType = in.String("track type");
        // The Ok() test keeps a failed string read, which may leave the type empty, from being
        // reported as a missing type.
        if (strType.empty() && in.Ok()) in.Fail("track without a type");
        auto track = MakeTrack(strType);
        track->name = in.String("track name");
        track->authoredBinding = in.String("track binding");
        const int32_t nClips = in.Count(21, "track clips");
        for (int32_t c = 0; c < nClips && in.Ok(); ++c) {
            platform::TimelineClip& clip = track->clips.emplace_back();
            clip.start = in.F64("clip start");
            clip.end = in.F64("clip end");
            clip.displayName = in.String("clip name");
            clip.asset = ReadClipAsset(in);
            // Written as a negated >= so that a NaN time fails too, since any such comparison with
            // NaN is false. A clip from 2.0 to 2.0 passes; one from 2.0 to 1.5 fails.
            if (in.Ok() && !(clip.end >= clip.start)) in.Fail("clip ending before its start");
        }
        timeline->tracks.push_back(std::move(track));
    }
    director.playableAsset = std::move(timeline);
}

bool WriteSequence(const GameObject& object, BundleOut& out) {
    const auto* director = object.GetComponent<platform::PlayableDirector>();
    if (!director) return false;
    out.Bool(director->playOnAwake);
    // The two arms are an existing vector and a temporary, so the result is a temporary copy whose
    // life the reference extends to the end of the function. A director without a timeline writes
    // a count of 0.
    const auto& tracks = director->playableAsset ? director->playableAsset->tracks
                                                 : std::vector<std::shared_ptr<platform::TrackAsset>>{};
    int32_t n = 0;
    for (const auto& track : tracks) n += track ? 1 : 0;
    out.I32(n);
    for (const auto& track : tracks) {
        if (!track) continue;
        out.String(track->TypeName());
        out.String(track->name);
        out.String(track->authoredBinding);
        out.I32(static_cast<int32_t>(track->clips.size()));
        for (const platform::TimelineClip& clip : track->clips) {
            out.F64(clip.start);
            out.F64(clip.end);
            out.String(clip.displayName);
            WriteClipAsset(clip.asset.get(), out);
        }
    }
    return true;
}

enum ClipEntryClass : uint8_t { kPlainEntry = 0, kCameraEntry = 1, kControlEntry = 2 };

template <class Io, class B>
void BindPlacement(Io& io, B& bind) {
    io.V3(bind.Pos, "bind position");
    io.Q(bind.Rot, "bind rotation");
    io.V3(bind.Scale, "bind scale");
}

// Each bind holds its track name, type, source and placement, then its clip entries, each with a
// class byte, name and placement. Only a control entry has a resource name after that.
void ReadDirector(BundleReader& in, GameObject& object) {
    auto& director = object.AddComponent<TLDirector>();
    director.CutSceneName = in.String("cut name");
    In io{in};
    const int32_t nBinds = in.Count(53, "binds");
    for (int32_t b = 0; b < nBinds && in.Ok(); ++b) {
        TLDirector::GameResBind& bind = director.ResBinds.emplace_back();
        bind.TrackName = in.String("bind track name");
        const int32_t nType = in.I32("bind track type");
        // Both ends of the range are accepted. The value is stored even when the test fails, but
        // the failure makes the loops stop, so no further bind is read.
        if (in.Ok() && (nType < TLDirector::eCinema || nType > TLDirector::eTrackTypeMax))
            in.Fail("unknown track type " + std::to_string(nType));
        bind.TrackType = static_cast<TLDirector::TrackTypeEnum>(nType);
        bind.SourceResName = in.String("bind source");
        BindPlacement(io, bind);
        const int32_t nEntries = in.Count(45, "bind clip entries");
        for (int32_t e = 0; e < nEntries && in.Ok(); ++e) {
            const uint8_t cls = in.U8("clip entry class");
            std::shared_ptr<TLDirector::IClipResInfo> entry;
            std::shared_ptr<TLDirector::ControlClipInfo> control;
            switch (cls) {
                case kPlainEntry: entry = std::make_shared<TLDirector::IClipResInfo>(); break;
                case kCameraEntry: entry = std::make_shared<TLDirector::CameraClipInfo>(); break;
                // Both pointers share the one object: entry goes into the list, while control is
                // set only for this class and tells the step below to read the resource name.
                case kControlEntry: entry = control = std::make_shared<TLDirector::ControlClipInfo>(); break;
                default: in.Fail("unknown clip entry class " + std::to_string(cls)); break;
            }
            if (!entry) break;
            entry->BindName = in.String("clip entry name");
            BindPlacement(io, *entry);
            if (control) control->ResName = in.String("control entry resource");
            bind.BindClipsInfo.push_back(std::move(entry));
        }
    }
}

bool WriteDirector(const GameObject& object, BundleOut& out) {
    const auto* director = object.GetComponent<TLDirector>();
    if (!director) return false;
    out.String(director->CutSceneName);
    Out io{out};
    out.I32(static_cast<int32_t>(director->ResBinds.size()));
    for (const TLDirector::GameResBind& bind : director->ResBinds) {
        out.String(bind.TrackName);
        out.I32(bind.TrackType);
        out.String(bind.SourceResName);
        BindPlacement(io, bind);
        int32_t n = 0;
        for (const auto& entry : bind.BindClipsInfo) n += entry ? 1 : 0;
        out.I32(n);
        for (const auto& entry : bind.BindClipsInfo) {
            if (!entry) continue;
            const auto* control = dynamic_cast<const TLDirector::ControlClipInfo*>(entry.get());
            const bool bCamera = dynamic_cast<const TLDirector::CameraClipInfo*>(entry.get()) != nullptr;
            // Control is asked before camera, and an entry that is neither goes out as plain, with
            // name and placement only.
            out.U8(control ? kControlEntry : bCamera ? kCameraEntry : kPlainEntry);
            out.String(entry->BindName);
            BindPlacement(io, *entry);
            if (control) out.String(control->ResName);
        }
    }
    return true;
}

// ---- trigger volumes and formations ---------------------------------------------------------

void ReadVolume(BundleReader& in, GameObject& object) {
    auto& volume = object.AddComponent<TLCollider>();
    volume.m_strCutPlay = in.String("volume cut");
    // A jump point is a 4-byte label and an 8-byte time, 12 bytes in all, which lets Count hold
    // the number of points to what the remaining bytes can carry.
    const int32_t n = in.Count(12, "jump points");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        TLCollider::CJumpInfo& jump = volume.m_lstCutNextTime.emplace_back();
        jump.nIndex = in.I32("jump label");
        jump.m_fNextTime = in.F64("jump time");
    }
}

bool WriteVolume(const GameObject& object, BundleOut& out) {
    const auto* volume = object.GetComponent<TLCollider>();
    if (!volume) return false;
    out.String(volume->m_strCutPlay);
    out.I32(static_cast<int32_t>(volume->m_lstCutNextTime.size()));
    for (const TLCollider::CJumpInfo& jump : volume->m_lstCutNextTime) {
        out.I32(jump.nIndex);
        out.F64(jump.m_fNextTime);
    }
    return true;
}

void ReadFormation(BundleReader& in, GameObject& object) {
    (void)in;
    // The component has no stored fields; its kind in the bundle is the whole record, so nothing
    // is read.
    object.AddComponent<SurroundMainRole>();
}

bool WriteFormation(const GameObject& object, BundleOut& out) {
    (void)out;
    return object.GetComponent<SurroundMainRole>() != nullptr;
}

}  // namespace

void ScriptedBundleKinds::Register() {
    platform::RegisterBundleComponentKind({kSceneAnimationHolder, &ReadAnimationHolder, &WriteAnimationHolder});
    platform::RegisterBundleComponentKind({kSceneAnimationClip, &ReadAnimationClip, &WriteAnimationClip});
    platform::RegisterBundleComponentKind({kCutSceneHolder, &ReadCutHolder, &WriteCutHolder});
    platform::RegisterBundleComponentKind({kPlayableDirector, &ReadSequence, &WriteSequence});
    platform::RegisterBundleComponentKind({kTLDirector, &ReadDirector, &WriteDirector});
    platform::RegisterBundleComponentKind({kTLCollider, &ReadVolume, &WriteVolume});
    platform::RegisterBundleComponentKind({kSurroundMainRole, &ReadFormation, &WriteFormation});
    // A cut's dialogue label carries its typewriter.
    UITypewriterEffect::RegisterBundleKind();
}

}  // namespace tolvane
