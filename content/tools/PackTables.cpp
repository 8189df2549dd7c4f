// Packs the sample content into the files the client reads:
//
//   tolvane_pack_tables --out csv.kestra [--without NAME...] [--bundle NAME] DIR
//   tolvane_pack_tables --xml --out xml.kestra [--bundle NAME] DIR
//   tolvane_pack_tables --launch MANIFEST --out FOLDER
//   tolvane_pack_tables --file-server MANIFEST --package FOLDER --out FOLDER DIR
//   (each with [--file-key K --vector V])
//
// Tables: every DIR/<Name>.csv becomes the entry "csv/<Name>" under its
// registered table id, in id order (--without leaves a table out).
// XML: every DIR/<Name>.xml becomes the entry "<Name>.xml", in name order.
// --bundle wraps the pack as the one text asset of an asset bundle, the form
// in which the installed package ships it.
// Launch files: the manifest names the package's versions, the substitute
// addresses of the configuration packs and the resource index; the tool
// writes config/mainversion.kestra, the extension package
// config/utilitesextend.kestra (the three metadata images the launch looks
// up, no module), the index config/res.kestra and one bundle
// per indexed resource (an object of the resource's name) into FOLDER.
// File-server form: from a written package and the XML files of DIR, the
// file server's tree (FOLDER/server/<version folder>/: the whole package, the
// server version file, the patch list and the per-pack file configuration)
// and the first package a player installs (FOLDER/package/: the package
// without the files its background download list names, which the client
// fetches from the server while in the world). Both carry the XML pack with
// that list as "backdownloadfile.xml".
//
// Without --file-key and --vector the client's default file key is used, so
// the files load with the default settings; the options build them for a
// deployment (or a test) with its own key.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/AESHelper.h"
#include "core/ByteStream.h"
#include "core/Helper.h"
#include "core/StreamWrapper.h"
#include "environment/AreaColliderCtrl.h"
#include "environment/FogOfWar3D.h"
#include "environment/SceneTriggers.h"
#include "environment/SmallBehaviours.h"
#include "environment/Toys.h"
#include "environment/Weather.h"
#include "platform/Animation.h"
#include "platform/AnimationEvents.h"
#include "platform/Animator.h"
#include "platform/AssetBundle.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/MeshCombiner.h"
#include "platform/MeshComponents.h"
#include "platform/Quaternion.h"
#include "platform/SceneComponents.h"
#include "platform/SkyRenderer.h"
#include "platform/StateMachine.h"
#include "platform/Terrain.h"
#include "platform/Texture2D.h"
#include "platform/Timeline.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"
#include "resources/ResInfo.h"
#include "resources/TablePack.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/AreaSearch.h"
#include "scene/AutoGenMapInfo.h"
#include "scene/CookData.h"
#include "scene/EntityBaseInfo.h"
#include "scene/PrefabLightMapData.h"
#include "scene/SceneBundleKinds.h"
#include "scene/SceneCfg.h"
#include "scene/SceneCfgBlocks.h"
#include "scene/SceneManager.h"
#include "scene/ShaderManager.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/CutSceneTracks.h"
#include "scripted/SceneAnimCmd.h"
#include "scripted/SceneAnimationClip.h"
#include "scripted/ScriptedBundleKinds.h"
#include "scripted/TLCollider.h"
#include "scripted/TLDirector.h"
#include "tables/AllTableDefines.h"
#include "ui/ComAtlasUI.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UITypewriterEffect.h"
#include "ui/WoodEffCtrl.h"

namespace fs = std::filesystem;
using namespace tolvane;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const fs::path& out, const std::vector<uint8_t>& bytes) {
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << out << ": cannot write\n";
        return false;
    }
    return true;
}

std::vector<uint8_t> Bundle(const std::string& name, const std::vector<uint8_t>& bytes) {
    return platform::AssetBundleWriter().AddText(name, bytes).Finish();
}

std::vector<uint8_t> Bytes(const MemoryStream& memory) { return memory.ToArray(); }

int PackCsv(const std::string& dir, const std::vector<std::string>& without, DataPackWriter& writer) {
    std::vector<std::pair<uint32_t, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
        if (std::find(without.begin(), without.end(), entry.path().stem().string()) != without.end()) continue;
        const std::string name = "csv/" + entry.path().stem().string();
        const eAllTables id = AllTableDefines::GetTableTypeByPath(name);
        if (id == eTable_None) {
            std::cerr << entry.path() << ": no table is registered as " << name << "\n";
            return -1;
        }
        files.emplace_back(id, entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& [id, path] : files) writer.AddCsv(id, AllTableDefines::GetTablePath(id), ReadText(path));
    return static_cast<int>(files.size());
}

// `replaced` gives the text of the files it names instead of theirs.
int PackXml(const std::string& dir, DataPackWriter& writer, const std::map<std::string, std::string>& replaced = {}) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const auto found = replaced.find(path.filename().string());
        writer.AddXml(path.filename().string(), found != replaced.end() ? found->second : ReadText(path));
    }
    return static_cast<int>(files.size());
}

// The launch manifest: one record a line, '#' starts a comment.
//   version MAIN PATCH EXTENSION
//   fake FILE ADDRESS
//   resource ID TYPE NAME ADDRESS       (TYPE: the resource type number)
//   child NAME CHILD TAG X Y Z          (a tagged child at that position in
//                                        the object of resource NAME)
//   entity NAME RESID X Y Z             (a static entity of that resource in
//                                        the scene configuration NAME)
//   story CLIP                          (a clip template of the scene-animation
//                                        pack, resource type 16)
//   cmd CLIP INDEX KIND LINK SECONDS FIELD...
//                                       (a command of that clip; LINK 1 goes on
//                                        after SECONDS, 0 waits for the player;
//                                        the FIELDs of KIND: 1 camera flight
//                                        CLIPNAME LENGTH, 2 creature STORYROW
//                                        NUMBER KIND X Z, 4 removal NUMBER,
//                                        5 animation NUMBER NAME COUNT, 10 move
//                                        NUMBER X Z, 11 talk TALK)
//   cut NAME                            (a cut template of the cut-scene pack,
//                                        resource type 36)
//   track CUT TYPE NAME START END       (a track of that type of the cut's
//                                        sequence, one clip over the span)
//   bind CUT TRACK TYPE                 (the cut's director binds the track of
//                                        that name and type number)
//   volume NAME CHILD CUT X Y Z SX SY SZ
//                                       (a trigger volume in the object of
//                                        resource NAME: a box of that size
//                                        there that starts the cut)
//   jump NAME CHILD LABEL TIME          (a jump point of that volume)
//   sound NAME SECONDS                  (sound NAME is a track of that length
//                                        that plays when its object is made;
//                                        other sounds last a second and wait
//                                        to be started)
//   material PACK NAME SHADER QUEUE     (a material of the material pack or
//                                        the bake result named PACK)
//   controller PACK NAME FILE           (the description of the animator
//                                        controller NAME, read from FILE beside
//                                        the manifest, in the description pack
//                                        PACK, resource type 19)
//   bake PACK NAME                      (a bake result of the cooking pack
//                                        PACK, resource type 21; its materials
//                                        are the material lines naming it)
//   building NAME CHILD ID X Y Z SX SY SZ
//                                       (a building of the main city in the
//                                        object of resource NAME: a trigger
//                                        box of that size there whose button
//                                        opens building ID)
//   mapinfo NAME TEXTURE WIDTH BORDER SQUARE EXPAND
//                                       (a cave's generated-map settings
//                                        named NAME on the object of the
//                                        next resource of that name, whose
//                                        ground texture is the light-map
//                                        resource TEXTURE)
//   mapdungeon NAME SIZEX SIZEY ROOMS RATE
//                                       (those settings make a room dungeon
//                                        of that size in cells)
//   maplight NAME INTENSITY R G B AMBIENTR AMBIENTG AMBIENTB
//                                       (their main light and ambient colour)
//   agent NAME SPEED RADIUS STOPPING    (the bone model NAME carries a
//                                        navigation agent)
//   mapheights NAME H...                (their layers' noise thresholds)
//   layers NAME COUNT                   (the light-map resource NAME holds
//                                        COUNT ground textures instead of a
//                                        colour map and a shadow mask)
//   terrain NAME SX SY SZ RES H...      (the terrain resource NAME: ground of
//                                        that size whose RES x RES heights
//                                        follow, row by row from the south-
//                                        west corner)
//   daylight NAME INDEX R G B INTENSITY (the block of resource NAME carries
//                                        its time-of-day lighting: the light
//                                        of time INDEX, 0 day to 3)
//   areasearch NAME WIDTH LAYER...      (the block of resource NAME carries
//                                        the area search of a WIDTH-square
//                                        terrain with those ground layers,
//                                        every square of the first one)
//   arealayer NAME X0 Z0 X1 Z1 LAYER    (the squares from (X0, Z0) to (X1,
//                                        Z1) inclusive are of that layer)
//   statemachine PACK NAME              (a template of the state-machine
//                                        pack PACK, resource type 20)
//   mesh NAME PART X Y Z SX SY SZ       (the object of resource NAME has a
//                                        part PART at (X, Y, Z) drawing a
//                                        mesh of that size that stands on
//                                        the part's place)
//   mapborder NAME ID...                (the settings NAME decorate their
//                                        walls with these model resources)
//   mapgroup NAME ID...                 (a group of wall decorations of
//                                        those settings: the largest in the
//                                        middle of a long wall, the others
//                                        along it)
//   mapground NAME ID...                (their open-ground decorations)
//   animator NAME CHILD STATE LENGTH LOOP
//                                       (the object CHILD that an earlier
//                                        line placed in the object of
//                                        resource NAME carries an animator
//                                        state of a clip that long, looping
//                                        when LOOP is 1)
//   atlas NAME KIND ATLAS               (the atlas window's view on the object
//                                        of resource NAME lists the sprite
//                                        atlas ATLAS among its atlases of KIND:
//                                        Hero, Item, Material, HeroHead,
//                                        StoryPic or NPC; in line order)
//   sprites ATLAS WIDTH HEIGHT NAME...  (sprites of that size in pixels in
//                                        the atlas an earlier line named)
//   light MODEL CHILD TYPE RANGE INTENSITY
//                                       (the bone model MODEL carries a light
//                                        of TYPE, point or spot, as its child
//                                        CHILD)
// A CHILD whose name holds a space is written in double quotes ("Point
// light"), a quote or backslash in it after a backslash; a plain word reads
// as before.
struct Manifest {
    struct Child {
        std::string strName;
        std::string strTag;
        platform::Vector3 vPos;
    };
    struct StaticEntity {
        uint32_t uResID = 0;
        platform::Vector3 vPos;
    };
    int32_t main = 1;
    int32_t patch = 0;
    int32_t extension = 0;
    std::vector<std::pair<std::string, std::string>> fakes;
    std::vector<ResInfo> resources;
    std::map<std::string, std::vector<Child>> children;
    std::map<std::string, std::vector<StaticEntity>> entities;
    // The clips every creature model plays, with their events.
    struct Clip {
        std::string strName;
        float fLength = 0.0f;
        std::vector<platform::AnimationEvent> events;
    };
    std::vector<Clip> clips;
    // The scripted scenes: the templates of the two packs, and the trigger
    // volumes and the city's buildings by the object resource they stand in.
    std::vector<std::shared_ptr<platform::GameObject>> stories;
    std::vector<std::shared_ptr<platform::GameObject>> cuts;
    std::map<std::string, std::vector<std::shared_ptr<platform::GameObject>>> volumes;
    // The launch packs' registries: materials by pack (or bake result),
    // controller descriptions and bake results by pack.
    std::map<std::string, std::vector<std::shared_ptr<platform::Material>>> materials;
    std::map<std::string, std::vector<std::shared_ptr<platform::TextAsset>>> controllers;
    std::map<std::string, std::vector<std::string>> bakes;
    std::map<std::string, float> soundLengths;
    // The tag of a model resource's object by its name (the role's model is
    // the "Player" the scene triggers react to).
    std::map<std::string, std::string> tags;
    // The navigation agent a model resource's object carries, by its name.
    struct Agent {
        float fSpeed = 0.0f;
        float fRadius = 0.0f;
        float fStopping = 0.0f;
    };
    std::map<std::string, Agent> agents;
    // The generated-map settings the map generator's object carries.
    std::vector<std::shared_ptr<AutoGenMapInfo>> mapInfos;
    std::map<std::string, int32_t> layerCounts;
    // The terrains by resource name, and the blocks' time-of-day lighting
    // and area searches by the name of the resource whose object is the
    // block.
    std::map<std::string, std::shared_ptr<platform::TerrainData>> terrains;
    struct DayLight {
        int32_t index = 0;
        platform::Color color;
        float intensity = 1.0f;
    };
    std::map<std::string, std::vector<DayLight>> dayLights;
    std::map<std::string, std::shared_ptr<AreaSearch>> areaSearches;
    std::map<std::string, std::vector<std::string>> stateMachines;
    // The drawn parts of object resources by resource name.
    struct MeshPart {
        std::string strName;
        platform::Vector3 vPos;
        platform::Vector3 vSize;
    };
    std::map<std::string, std::vector<MeshPart>> meshes;
    // The bone models that lift the fog of war, with the fog plane's number
    // they feed.
    std::map<std::string, int32_t> fogLifters;
    // The lights a bone model carries as its named children (the role's
    // hero lights, which the in-game clock turns on at night).
    struct ModelLight {
        std::string strName;
        platform::LightType type = platform::LightType::Point;
        float fRange = 0.0f;
        float fIntensity = 0.0f;
    };
    std::map<std::string, std::vector<ModelLight>> modelLights;
    // The particle systems of effect resources by resource name: on the
    // object itself (a part named after it) or on a child of it.
    struct Particles {
        std::string strPart;
        float fSize = 1.0f;
        float fLifetime = 1.0f;
        float fMultiplier = 1.0f;
        bool bShown = true;
    };
    std::map<std::string, std::vector<Particles>> particles;
    // The atlas window's view by the name of the resource whose object
    // carries it: its atlases with their kinds, in line order; and every
    // atlas by its name.
    std::map<std::string, std::vector<std::pair<eAtlasShowType, std::shared_ptr<platform::UIAtlas>>>> atlasViews;
    std::map<std::string, std::shared_ptr<platform::UIAtlas>> atlases;
};

// The atlas kind a manifest line names; false for a kind the view holds no
// atlases of.
bool AtlasKind(const std::string& text, eAtlasShowType& kind) {
    static const std::pair<const char*, eAtlasShowType> kNames[] = {
        {"Hero", eAtlasShowType::eShowType_Hero},         {"Item", eAtlasShowType::eShowType_Item},
        {"Material", eAtlasShowType::eShowType_Material}, {"HeroHead", eAtlasShowType::eShowType_HeroHead},
        {"StoryPic", eAtlasShowType::eShowType_StoryPic}, {"NPC", eAtlasShowType::eShowType_NPC}};
    for (const auto& [name, value] : kNames)
        if (text == name) {
            kind = value;
            return true;
        }
    return false;
}

std::string TagOf(const Manifest& manifest, const std::string& name) {
    const auto found = manifest.tags.find(name);
    return found == manifest.tags.end() ? std::string() : found->second;
}

std::shared_ptr<AutoGenMapInfo> MapInfo(const Manifest& manifest, const std::string& name) {
    for (const auto& info : manifest.mapInfos)
        if (info->name == name) return info;
    return nullptr;
}

std::shared_ptr<platform::GameObject> Named(const std::vector<std::shared_ptr<platform::GameObject>>& objects,
                                            const std::string& name) {
    for (const auto& object : objects)
        if (object->name == name) return object;
    return nullptr;
}

// The command of a "cmd" line, its kind's fields read from the rest of it.
std::shared_ptr<SceneAnimCmd> ReadCommand(std::istringstream& fields) {
    int32_t index = 0, kind = 0, link = 0;
    float seconds = 0.0f;
    if (!(fields >> index >> kind >> link >> seconds)) return nullptr;
    std::shared_ptr<SceneAnimCmd> cmd = SceneAnimCmdFactory::GetClassType(kind);
    bool ok = false;
    switch (kind) {
        case SAC_MoveCamera: {
            auto& c = static_cast<SceneAnimCmd_MoveCamera&>(*cmd);
            ok = static_cast<bool>(fields >> c.m_strClipName >> c.m_fClipLength);
            break;
        }
        case SAC_CreateCreature: {
            auto& c = static_cast<SceneAnimCmd_CreateCreature&>(*cmd);
            ok = static_cast<bool>(fields >> c.m_strBaseID >> c.m_strCretureID >> c.type >> c.m_vDisplayPos.x >>
                                   c.m_vDisplayPos.z);
            break;
        }
        case SAC_DestoryCreature:
            ok = static_cast<bool>(fields >> static_cast<SceneAnimCmd_DestoryCreature&>(*cmd).m_strCretureID);
            break;
        case SAC_PlayAnimation: {
            auto& c = static_cast<SceneAnimCmd_PlayAnimation&>(*cmd);
            ok = static_cast<bool>(fields >> c.m_strCretureID >> c.m_strAnimationName >> c.m_nPlayCnt);
            break;
        }
        case SAC_CreatureMove: {
            auto& c = static_cast<SceneAnimCmd_CreatureMove&>(*cmd);
            ok = static_cast<bool>(fields >> c.m_strCretureID >> c.m_vDestPos.x >> c.m_vDestPos.y);
            break;
        }
        case SAC_CreatureTalk:
            ok = static_cast<bool>(fields >> static_cast<SceneAnimCmd_CreatureTalk&>(*cmd).m_strTalkID);
            break;
        default: break;
    }
    if (!ok) return nullptr;
    cmd->m_index = index;
    cmd->m_isLink = link != 0;
    cmd->m_intervalTime = seconds;
    cmd->m_showplate = true;
    return cmd;
}

// A trigger box of that size placed in the object of resource `name`: a
// volume or a building, whose component the caller adds.
platform::GameObject& TriggerBox(Manifest& manifest, const std::string& name, const std::string& child,
                                 platform::Vector3 pos, platform::Vector3 size) {
    auto object = platform::GameObject::Create(child);
    object->transform().position = pos;
    auto& box = object->AddComponent<platform::BoxColliderComponent>();
    box.isTrigger = true;
    box.size = size;
    platform::GameObject& placed = *object;
    manifest.volumes[name].push_back(std::move(object));
    return placed;
}

// A flat mesh of that width (along x) and depth (along z) centred on the
// object, named after it.
void FlatMesh(platform::GameObject& object, float width, float depth) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = object.name;
    mesh->bounds = platform::Bounds(platform::Vector3::zero, {width, 0.0f, depth});
    object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
}

// Hands each line of a manifest to `read` as its first word and the rest
// ("#" starts a comment; blank lines are skipped). False, naming the file
// and the line, at the first line `read` refuses.
bool ReadManifestLines(const fs::path& path,
                       const std::function<bool(const std::string& kind, std::istringstream& fields)>& read) {
    std::istringstream lines(ReadText(path));
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string kind;
        if (!(fields >> kind)) continue;
        if (!read(kind, fields)) {
            std::cerr << path << ":" << number << ": bad line\n";
            return false;
        }
    }
    return true;
}

// An on-screen part of a cut (cutpart CUT NAME KIND x y WIDTH HEIGHT):
// tagged "CutScene" as the cut's volume looks its parts up, a widget of
// that size at that place. A button takes touches there; a bar slides in
// from its height beyond its place; a label starts empty, its line given by
// the cut's dialogue track. NAME as PARENT/NAME puts the part under an
// earlier one: a label under its dialogue panel shows, and its typewriter
// wakes, only once the line's clip has shown the panel and written the line.
bool CutPart(platform::GameObject& cut, std::istringstream& fields) {
    std::string name, kind;
    platform::Vector3 pos;
    float fWidth = 0.0f, fHeight = 0.0f;
    if (!(fields >> name >> kind >> pos.x >> pos.y >> fWidth >> fHeight) || fWidth <= 0.0f || fHeight <= 0.0f)
        return false;
    if (kind != "button" && kind != "sprite" && kind != "bar" && kind != "label" && kind != "panel") return false;
    platform::Transform* parent = &cut.transform();
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        parent = cut.transform().Find(name.substr(0, slash));
        name.erase(0, slash + 1);
        if (!parent || name.empty()) return false;
    }
    auto part = platform::GameObject::Create(name);
    part->tag = "CutScene";
    part->transform().position = pos;
    const auto width = static_cast<int32_t>(fWidth);
    const auto height = static_cast<int32_t>(fHeight);
    if (kind == "label") {
        auto& label = part->AddComponent<platform::UILabel>();
        label.width = width;
        label.height = height;
        label.depth = 2;
    } else {
        auto& sprite = part->AddComponent<platform::UISprite>();
        sprite.spriteName = "cut_" + name;
        sprite.width = width;
        sprite.height = height;
        sprite.depth = kind == "button" ? 3 : 1;
    }
    if (kind == "button") {
        part->AddComponent<platform::UIButton>().normalSprite = "cut_" + name;
        part->AddComponent<platform::UICollider>().size = {fWidth, fHeight, 0.0f};
    } else if (kind == "bar") {
        auto& slide = part->AddComponent<platform::TweenPosition>();
        slide.from = {pos.x, pos.y + (pos.y < 0.0f ? -fHeight : fHeight), pos.z};
        slide.to = pos;
        slide.duration = 0.5f;
    } else if (kind == "panel") {
        // Shown only while its dialogue line plays.
        part->SetActive(false);
    }
    part->transform().SetParent(parent);
    return true;
}

// A typewriter on a cut's label (typewriter CUT LABEL CHARS): the label
// types its line out at CHARS characters a second (-1: at once).
bool Typewriter(platform::GameObject& cut, std::istringstream& fields) {
    std::string name;
    int32_t nChars = 0;
    if (!(fields >> name >> nChars) || nChars < -1) return false;
    platform::GameObject* label = nullptr;
    cut.ForEachInHierarchy([&label, &name](platform::GameObject& obj) {
        if (!label && obj.name == name && obj.GetComponent<platform::UILabel>()) label = &obj;
    });
    if (!label) return false;
    label->AddComponent<UITypewriterEffect>().charsPerSecond = nChars;
    return true;
}

// A dialogue line of a cut (dialog CUT TRACK START END BACKGROUND LABEL
// TEXT...): over its span the background shows and the label reads the
// text (the rest of the line).
bool DialogLine(platform::GameObject& cut, std::istringstream& fields) {
    auto track = std::make_shared<platform::TrackAsset>();
    track->m_strTypeName = "DialogTrack";
    platform::TimelineClip clip;
    auto line = std::make_shared<DialogcontrolClip>();
    if (!(fields >> track->name >> clip.start >> clip.end >> line->BackgroundUI >> line->Label) ||
        clip.end < clip.start)
        return false;
    std::getline(fields >> std::ws, line->templ.DialogText);
    if (line->templ.DialogText.empty()) return false;
    clip.displayName = track->name;
    clip.asset = std::move(line);
    track->clips.push_back(clip);
    cut.GetComponent<platform::PlayableDirector>()->playableAsset->tracks.push_back(track);
    return true;
}

bool ReadManifest(const fs::path& path, Manifest& manifest) {
    return ReadManifestLines(path, [&](const std::string& kind, std::istringstream& fields) {
        bool ok = false;
        if (kind == "version") {
            ok = static_cast<bool>(fields >> manifest.main >> manifest.patch >> manifest.extension);
        } else if (kind == "fake") {
            std::string file, address;
            ok = static_cast<bool>(fields >> file >> address);
            if (ok) manifest.fakes.emplace_back(file, address);
        } else if (kind == "resource") {
            ResInfo info;
            uint32_t id = 0;
            int32_t type = 0;
            ok = static_cast<bool>(fields >> id >> type >> info.strName >> info.strUrl);
            info.nResID = id;
            info.iType = static_cast<ResType>(type);
            if (ok) manifest.resources.push_back(info);
        } else if (kind == "child") {
            std::string name;
            Manifest::Child child;
            ok = static_cast<bool>(fields >> name >> std::quoted(child.strName) >> child.strTag >> child.vPos.x >>
                                   child.vPos.y >> child.vPos.z);
            if (ok) manifest.children[name].push_back(child);
        } else if (kind == "entity") {
            std::string name;
            Manifest::StaticEntity entity;
            ok = static_cast<bool>(fields >> name >> entity.uResID >> entity.vPos.x >> entity.vPos.y >> entity.vPos.z);
            if (ok) manifest.entities[name].push_back(entity);
        } else if (kind == "clip") {
            Manifest::Clip clip;
            ok = static_cast<bool>(fields >> clip.strName >> clip.fLength);
            if (ok) manifest.clips.push_back(clip);
        } else if (kind == "event") {
            std::string name;
            platform::AnimationEvent event;
            ok = static_cast<bool>(fields >> name >> event.time >> event.functionName >> event.stringParameter);
            const auto clip = std::find_if(manifest.clips.begin(), manifest.clips.end(),
                                           [&](const Manifest::Clip& c) { return c.strName == name; });
            ok = ok && clip != manifest.clips.end();
            if (ok) clip->events.push_back(event);
        } else if (kind == "story") {
            std::string name;
            ok = static_cast<bool>(fields >> name) && !Named(manifest.stories, name);
            if (ok) {
                auto clip = platform::GameObject::Create(name);
                clip->AddComponent<SceneAnimationClip>();
                manifest.stories.push_back(std::move(clip));
            }
        } else if (kind == "cmd") {
            std::string name;
            const auto clip = fields >> name ? Named(manifest.stories, name) : nullptr;
            const auto cmd = clip ? ReadCommand(fields) : nullptr;
            ok = cmd != nullptr;
            if (ok) clip->GetComponent<SceneAnimationClip>()->m_arrCommand.push_back(cmd);
        } else if (kind == "cut") {
            std::string name;
            ok = static_cast<bool>(fields >> name) && !Named(manifest.cuts, name);
            if (ok) {
                auto cut = platform::GameObject::Create(name);
                cut->tag = "CutScene";
                auto& player = cut->AddComponent<platform::PlayableDirector>();
                player.playOnAwake = false;
                player.playableAsset = std::make_shared<platform::TimelineAsset>();
                cut->AddComponent<TLDirector>().CutSceneName = name;
                manifest.cuts.push_back(std::move(cut));
            }
        } else if (kind == "track") {
            std::string name;
            const auto cut = fields >> name ? Named(manifest.cuts, name) : nullptr;
            auto track = std::make_shared<platform::TrackAsset>();
            platform::TimelineClip clip;
            ok = cut && static_cast<bool>(fields >> track->m_strTypeName >> track->name >> clip.start >> clip.end) &&
                 clip.end >= clip.start;
            // A game-switch track names the switches its clip turns on.
            if (ok && track->m_strTypeName == "GameConfigTrack") {
                auto switches = std::make_shared<GameConfigTrackClip>();
                GameConfigTrackBehaviour& on = switches->templ;
                const std::map<std::string, GameConfigTrackBehaviour::ControlPair*> named{
                    {"RoleCanMove", &on.RoleCanMove},         {"CloseGameMainUI", &on.CloseGameMainUI},
                    {"CloseRoleShadow", &on.CloseRoleShadow}, {"ReqTask", &on.ReqTask},
                    {"PauseFight", &on.PauseFight},           {"OpenDoneBattle", &on.OpenDoneBattle}};
                for (std::string word; ok && fields >> word;) {
                    const auto at = named.find(word);
                    ok = at != named.end();
                    if (ok) *at->second = {true, true};
                }
                clip.asset = std::move(switches);
            }
            if (ok) {
                clip.displayName = track->name;
                track->clips.push_back(clip);
                cut->GetComponent<platform::PlayableDirector>()->playableAsset->tracks.push_back(track);
            }
        } else if (kind == "bind") {
            std::string name;
            const auto cut = fields >> name ? Named(manifest.cuts, name) : nullptr;
            TLDirector::GameResBind bind;
            int32_t type = 0;
            ok = cut && static_cast<bool>(fields >> bind.TrackName >> type) && type >= TLDirector::eCinema &&
                 type <= TLDirector::eTrackTypeMax;
            bind.TrackType = static_cast<TLDirector::TrackTypeEnum>(type);
            if (ok) cut->GetComponent<TLDirector>()->ResBinds.push_back(bind);
        } else if (kind == "volume") {
            std::string name, child, cut;
            platform::Vector3 pos, size;
            ok = static_cast<bool>(fields >> name >> child >> cut >> pos.x >> pos.y >> pos.z >> size.x >> size.y >>
                                   size.z);
            if (ok) TriggerBox(manifest, name, child, pos, size).AddComponent<TLCollider>().m_strCutPlay = cut;
        } else if (kind == "building") {
            std::string name, child;
            int32_t nBuildID = 0;
            platform::Vector3 pos, size;
            ok = static_cast<bool>(fields >> name >> child >> nBuildID >> pos.x >> pos.y >> pos.z >> size.x >> size.y >>
                                   size.z);
            if (ok)
                TriggerBox(manifest, name, child, pos, size).AddComponent<BuildColliderCtrl>().m_nBuildID = nBuildID;
        } else if (kind == "fly") {
            // A fly point: its trigger box and the point a flight from it
            // reports, with the map it flies to.
            std::string name, child;
            int32_t nFlyMapID = 0;
            platform::Vector3 at, pos, size;
            ok = static_cast<bool>(fields >> name >> child >> nFlyMapID >> at.x >> at.y >> at.z >> pos.x >> pos.y >>
                                   pos.z >> size.x >> size.y >> size.z);
            if (ok) {
                auto& fly = TriggerBox(manifest, name, child, pos, size).AddComponent<FlyColliderCtrl>();
                fly.m_FlyMapID = nFlyMapID;
                fly.m_vecPos = at;
            }
        } else if (kind == "sound") {
            std::string name;
            float seconds = 0.0f;
            ok = static_cast<bool>(fields >> name >> seconds) && seconds > 0.0f;
            if (ok) manifest.soundLengths[name] = seconds;
        } else if (kind == "material") {
            std::string pack;
            auto material = std::make_shared<platform::Material>();
            ok = static_cast<bool>(fields >> pack >> material->name >> material->shaderName >> material->renderQueue);
            if (ok) manifest.materials[pack].push_back(std::move(material));
        } else if (kind == "controller") {
            std::string pack, file;
            auto text = std::make_shared<platform::TextAsset>();
            ok = static_cast<bool>(fields >> pack >> text->name >> file);
            const fs::path source = path.parent_path() / file;
            ok = ok && fs::is_regular_file(source);
            if (ok) {
                const std::string body = ReadText(source);
                text->bytes.assign(body.begin(), body.end());
                manifest.controllers[pack].push_back(std::move(text));
            }
        } else if (kind == "bake") {
            std::string pack, name;
            ok = static_cast<bool>(fields >> pack >> name);
            if (ok) manifest.bakes[pack].push_back(name);
        } else if (kind == "agent") {
            std::string name;
            Manifest::Agent agent;
            ok = static_cast<bool>(fields >> name >> agent.fSpeed >> agent.fRadius >> agent.fStopping);
            if (ok) manifest.agents[name] = agent;
        } else if (kind == "tag") {
            std::string name, tag;
            ok = static_cast<bool>(fields >> name >> tag);
            if (ok) manifest.tags[name] = tag;
        } else if (kind == "barrier") {
            // A door or barrier: its trigger checks the map collider, and
            // its one child is the barrier shown while passing is refused.
            std::string name, child;
            int32_t nColliderID = 0;
            platform::Vector3 pos, size;
            ok = static_cast<bool>(fields >> name >> child >> nColliderID >> pos.x >> pos.y >> pos.z >> size.x >>
                                   size.y >> size.z);
            if (ok) {
                platform::GameObject& trigger = TriggerBox(manifest, name, child, pos, size);
                auto& controller = trigger.AddComponent<TriggerController>();
                controller.m_nMapColliderID = nColliderID;
                controller.m_nAppliianceChild = 0;
                auto barrier = platform::GameObject::Create(child + "_barrier");
                barrier->transform().position = pos;
                barrier->transform().SetParent(&trigger.transform());
            }
        } else if (kind == "area") {
            std::string name, child;
            int32_t nEventID = 0;
            platform::Vector3 pos, size;
            ok = static_cast<bool>(fields >> name >> child >> nEventID >> pos.x >> pos.y >> pos.z >> size.x >> size.y >>
                                   size.z);
            if (ok)
                TriggerBox(manifest, name, child, pos, size).AddComponent<AreaColliderCtrl>().AreaEventID = nEventID;
        } else if (kind == "fogcamera") {
            // The fog of war's set-up in a block: the fog camera, which the
            // fog of war finds by its name and draws into its texture,
            // clearing it once and keeping what it drew after, and the fog
            // plane beside it, which shows the texture.
            std::string name;
            platform::Vector3 pos;
            float fSize = 0.0f;
            ok = static_cast<bool>(fields >> name >> pos.x >> pos.y >> pos.z >> fSize) && fSize > 0.0f;
            if (ok) {
                // The set-up stands at the block's origin, so that its
                // children's places are the block's too.
                auto setup = platform::GameObject::Create("FogOfWar");
                auto camera = platform::GameObject::Create("FogOfWarCamera");
                camera->transform().position = pos;
                camera->transform().SetParent(&setup->transform());
                auto& view = camera->AddComponent<platform::SceneCamera>();
                view.orthographic = true;
                view.orthographicSize = fSize;
                view.backgroundColor = platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
                camera->AddComponent<AutoClearRT>();
                // A plane ten units square under the fog's material, which
                // the fog set-up scales to the terrain models below it.
                auto plane = platform::GameObject::Create("FogOfWarPlane");
                plane->transform().position = {pos.x, 0.0f, pos.z};
                plane->transform().SetParent(&setup->transform());
                FlatMesh(*plane, 10.0f, 10.0f);
                auto material = std::make_shared<platform::Material>();
                material->name = "FogOfWarPlane";
                material->shaderName = "FogOfWar/FogOfWarPlane";
                material->renderQueue = 3000;
                plane->AddComponent<platform::MeshRenderer>().setSharedMaterial(std::move(material));
                auto& fit = setup->AddComponent<AdjusFogOfWar>();
                fit.m_strCamera = "FogOfWarCamera";
                fit.m_strMaskPlane = "FogOfWarPlane";
                manifest.volumes[name].push_back(std::move(setup));
            }
        } else if (kind == "fogmodel") {
            // A terrain model of the block's fog set-up (its fogcamera line
            // comes first): flat ground of that size centred there, which
            // the fog plane's lifters find on the static layer.
            std::string name, child;
            platform::Vector3 pos;
            float fWidth = 0.0f, fDepth = 0.0f;
            ok = static_cast<bool>(fields >> name >> child >> pos.x >> pos.y >> pos.z >> fWidth >> fDepth) &&
                 fWidth > 0.0f && fDepth > 0.0f;
            const auto setup = ok ? Named(manifest.volumes[name], "FogOfWar") : nullptr;
            AdjusFogOfWar* fit = setup ? setup->GetComponent<AdjusFogOfWar>() : nullptr;
            ok = fit != nullptr;
            if (ok) {
                auto model = platform::GameObject::Create(child);
                model->transform().position = pos;
                FlatMesh(*model, fWidth, fDepth);
                model->AddComponent<platform::MeshRenderer>();
                model->AddComponent<platform::MeshCollider>();
                fit->m_strSceneModels.push_back(child);
                manifest.volumes[name].push_back(std::move(model));
            }
        } else if (kind == "light") {
            std::string name, type;
            Manifest::ModelLight light;
            // The child's name may hold a space, written in quotes ("Point light").
            ok = static_cast<bool>(fields >> name >> std::quoted(light.strName) >> type >> light.fRange >>
                                   light.fIntensity) &&
                 light.fRange >= 0.0f && light.fIntensity >= 0.0f && (type == "point" || type == "spot");
            light.type = type == "spot" ? platform::LightType::Spot : platform::LightType::Point;
            if (ok) manifest.modelLights[name].push_back(light);
        } else if (kind == "particles") {
            std::string name;
            Manifest::Particles part;
            int32_t shown = 1;
            ok = static_cast<bool>(fields >> name >> part.strPart >> part.fSize >> part.fLifetime >> part.fMultiplier >>
                                   shown) &&
                 part.fSize > 0.0f && part.fLifetime > 0.0f && part.fMultiplier > 0.0f;
            part.bShown = shown != 0;
            if (ok) manifest.particles[name].push_back(part);
        } else if (kind == "cutpart") {
            std::string name;
            const auto cut = fields >> name ? Named(manifest.cuts, name) : nullptr;
            ok = cut && CutPart(*cut, fields);
        } else if (kind == "typewriter") {
            std::string name;
            const auto cut = fields >> name ? Named(manifest.cuts, name) : nullptr;
            ok = cut && Typewriter(*cut, fields);
        } else if (kind == "dialog") {
            std::string name;
            const auto cut = fields >> name ? Named(manifest.cuts, name) : nullptr;
            ok = cut && DialogLine(*cut, fields);
        } else if (kind == "foglifter") {
            std::string name;
            int32_t number = 0;
            ok = static_cast<bool>(fields >> name >> number);
            if (ok) manifest.fogLifters[name] = number;
        } else if (kind == "bomb") {
            // A bomb on the ground: the role's touch sets it off, and it is
            // gone the frame after (it plays no clip of its own).
            std::string name, child;
            platform::Vector3 pos, size;
            ok = static_cast<bool>(fields >> name >> child >> pos.x >> pos.y >> pos.z >> size.x >> size.y >> size.z);
            if (ok) {
                platform::GameObject& bomb = TriggerBox(manifest, name, child, pos, size);
                bomb.AddComponent<TyBomb_Bomb>();
                bomb.AddComponent<platform::Animator>();
            }
        } else if (kind == "route") {
            // A platform that runs its legs forever and comes back to where
            // it stood: each leg's marker stands beside it.
            std::string name, child;
            platform::Vector3 pos;
            float fLegSpeed = 0.0f, fBackSpeed = 0.0f;
            ok = static_cast<bool>(fields >> name >> child >> pos.x >> pos.y >> pos.z >> fLegSpeed >> fBackSpeed) &&
                 fLegSpeed > 0.0f && fBackSpeed > 0.0f;
            auto platformObject = platform::GameObject::Create(child);
            platformObject->transform().position = pos;
            auto& route = platformObject->AddComponent<TySlidingRoute>();
            route.m_fBackToOriginSpeed = fBackSpeed;
            for (platform::Vector3 leg; ok && fields >> leg.x >> leg.y >> leg.z;) {
                STySDRoute step;
                step.strPosName = child + "_leg" + std::to_string(route.m_SDRoute.size());
                step.fMoveSpeed = fLegSpeed;
                auto marker = platform::GameObject::Create(step.strPosName);
                marker->transform().position = leg;
                manifest.volumes[name].push_back(std::move(marker));
                route.m_SDRoute.push_back(std::move(step));
            }
            ok = ok && !route.m_SDRoute.empty();
            if (ok) manifest.volumes[name].push_back(std::move(platformObject));
        } else if (kind == "lift") {
            // A platform that the role's step sends to its target, whose
            // arrival takes down the wall beside it (its collider object).
            std::string name, child;
            platform::Vector3 pos, size, target;
            float fSpeed = 0.0f;
            ok = static_cast<bool>(fields >> name >> child >> pos.x >> pos.y >> pos.z >> size.x >> size.y >> size.z >>
                                   target.x >> target.y >> target.z >> fSpeed) &&
                 fSpeed > 0.0f;
            if (ok) {
                auto marker = platform::GameObject::Create(child + "_target");
                marker->transform().position = target;
                manifest.volumes[name].push_back(std::move(marker));
                auto wall = platform::GameObject::Create(child + "_wall");
                wall->transform().position = pos;
                wall->AddComponent<platform::BoxColliderComponent>().size = size;
                manifest.volumes[name].push_back(std::move(wall));
                platform::GameObject& lift = TriggerBox(manifest, name, child, pos, size);
                auto& slider = lift.AddComponent<TySliding>();
                slider.m_strTargetName = child + "_target";
                slider.m_fSpeed = fSpeed;
                auto& platformToy = lift.AddComponent<TyMovePlatforms>();
                platformToy.m_strBoxColliderName = child + "_wall";
            }
        } else if (kind == "follow") {
            // An object that keeps its offset from another of the block.
            std::string name, child, target;
            platform::Vector3 offset;
            ok = static_cast<bool>(fields >> name >> child >> target >> offset.x >> offset.y >> offset.z);
            if (ok) {
                auto follower = platform::GameObject::Create(child);
                auto& follow = follower->AddComponent<FollowObject>();
                follow.m_strTargetName = target;
                follow.offset = offset;
                manifest.volumes[name].push_back(std::move(follower));
            }
        } else if (kind == "toy") {
            // A toy on its trigger box, its collider enabled as a trigger;
            // VALUE is the trap's script, the mine's or the spikes' damage,
            // or whether a breakable object takes the breakable layer.
            std::string name, child, toy;
            int32_t value = 0;
            platform::Vector3 pos, size;
            ok = static_cast<bool>(fields >> name >> child >> toy >> value >> pos.x >> pos.y >> pos.z >> size.x >>
                                   size.y >> size.z);
            auto collider = [&](TyCollider& c) -> TyCollider& {
                c.m_IsTrigger = true;
                c.m_EnableCollider = true;
                return c;
            };
            platform::GameObject* object = ok ? &TriggerBox(manifest, name, child, pos, size) : nullptr;
            if (!object) {
            } else if (toy == "trap") {
                static_cast<TyTrap&>(collider(object->AddComponent<TyTrap>())).m_nScriptID = value;
            } else if (toy == "landmine") {
                // Then, optionally, the clips it plays when stepped on and
                // when it goes off (its animator's states).
                auto& mine = static_cast<TyBomb_Landmine&>(collider(object->AddComponent<TyBomb_Landmine>()));
                mine.nHurtValue = value;
                if (fields >> mine.ActiveAnimName) ok = static_cast<bool>(fields >> mine.BombAnimName);
            } else if (toy == "spikes") {
                static_cast<TySpiked&>(collider(object->AddComponent<TySpiked>())).nHurtValue = value;
            } else if (toy == "broken") {
                object->AddComponent<TyBroken>().m_EnableCollider = value != 0;
            } else {
                ok = false;
            }
        } else if (kind == "animator") {
            // A state of the animator of an object an earlier line placed in
            // the block: its clip's length in seconds and whether it loops.
            std::string name, child, state;
            float fLength = 0.0f;
            int32_t loop = 0;
            ok = static_cast<bool>(fields >> name >> child >> state >> fLength >> loop) && fLength > 0.0f;
            const auto placed = ok ? Named(manifest.volumes[name], child) : nullptr;
            ok = ok && placed;
            if (ok) {
                auto& animator = placed->GetOrAddComponent<platform::Animator>();
                if (!animator.runtimeAnimatorController)
                    animator.runtimeAnimatorController = std::make_shared<platform::RuntimeAnimatorController>();
                platform::AnimatorControllerState clip;
                clip.fullPath = "Base Layer." + state;
                clip.length = fLength;
                clip.loop = loop != 0;
                clip.clips.push_back({clip.fullPath, fLength});
                animator.runtimeAnimatorController->states.push_back(std::move(clip));
            }
        } else if (kind == "stake") {
            // A wooden stake of the gym: its marker (tagged as the stakes'
            // markers are, named by its line-up position) with its standing
            // effect, playing, and its fighting effect, stopped, each under
            // a child at the marker's place.
            std::string name, child, stand, fight;
            platform::Vector3 pos;
            ok = static_cast<bool>(fields >> name >> child >> pos.x >> pos.y >> pos.z >> stand >> fight);
            if (ok) {
                auto marker = platform::GameObject::Create(child);
                marker->tag = "SceneHeroPos";
                marker->transform().position = pos;
                auto& stake = marker->AddComponent<WoodEffCtrl>();
                stake.m_strStandName = "Eff_Stand";
                stake.m_strFightName = "Eff_Fight";
                for (const auto& [effectObject, resource, bPlaying] :
                     {std::tuple{stake.m_strStandName, stand, true}, std::tuple{stake.m_strFightName, fight, false}}) {
                    auto holder = platform::GameObject::Create(effectObject);
                    holder->transform().position = pos;
                    auto& effect = holder->AddComponent<UIEffectCtrl>();
                    effect.m_bHolderIsOwnObject = true;
                    effect.enabled = bPlaying;
                    effect.strResName = resource;
                    holder->transform().SetParent(&marker->transform());
                }
                manifest.volumes[name].push_back(std::move(marker));
            }
        } else if (kind == "weather") {
            // The block's weather: the sky renderer's object, found by its
            // name, and the weather that drives it, at a time of day.
            std::string name, child;
            float timeOfDay = 0.0f;
            ok = static_cast<bool>(fields >> name >> child >> timeOfDay);
            if (ok) {
                auto sky = platform::GameObject::Create(Weather::kSkyObjectName);
                sky->AddComponent<platform::SkyRendererApi>();
                manifest.volumes[name].push_back(std::move(sky));
                auto weather = platform::GameObject::Create(child);
                weather->AddComponent<Weather>().timeOfDay = timeOfDay;
                manifest.volumes[name].push_back(std::move(weather));
            }
        } else if (kind == "flypoint") {
            std::string name, child;
            int32_t nFlyMapID = 0;
            platform::Vector3 target, pos, size;
            ok = static_cast<bool>(fields >> name >> child >> nFlyMapID >> target.x >> target.y >> target.z >> pos.x >>
                                   pos.y >> pos.z >> size.x >> size.y >> size.z);
            if (ok) {
                auto& fly = TriggerBox(manifest, name, child, pos, size).AddComponent<FlyColliderCtrl>();
                fly.m_FlyMapID = nFlyMapID;
                fly.m_vecPos = target;
            }
        } else if (kind == "mapinfo") {
            auto info = std::make_shared<AutoGenMapInfo>();
            AutoSceneCfgInfo& cfg = *info->m_autoSceneCfgInfo;
            ok = static_cast<bool>(fields >> info->name >> info->m_iLayerTextureResID >> cfg.m_iWidth >>
                                   cfg.m_iBorderWidth >> cfg.m_fSquareWidth >> cfg.WalkableGridExpandWidth) &&
                 !MapInfo(manifest, info->name);
            if (ok) manifest.mapInfos.push_back(std::move(info));
        } else if (kind == "mapdungeon") {
            std::string name;
            const auto info = fields >> name ? MapInfo(manifest, name) : nullptr;
            AutoSceneCfgInfo* cfg = info ? info->m_autoSceneCfgInfo.get() : nullptr;
            ok = cfg &&
                 static_cast<bool>(fields >> cfg->MapSize.x >> cfg->MapSize.y >> cfg->RoomCount >> cfg->HallwaysRate);
            if (ok) cfg->Is2DDungeon = true;
        } else if (kind == "maplight") {
            std::string name;
            const auto info = fields >> name ? MapInfo(manifest, name) : nullptr;
            LightInfo light;
            light.lightData = std::make_shared<LightInfo::LightData>();
            light.shadowData = std::make_shared<LightInfo::ShadowData>();
            platform::Color& color = light.lightData->m_Color;
            platform::Color& ambient = info ? info->m_RenderInfo->m_colorAmbientLight : color;
            ok = info && static_cast<bool>(fields >> light.lightData->m_fIntensity >> color.r >> color.g >> color.b >>
                                           ambient.r >> ambient.g >> ambient.b);
            if (ok) {
                color.a = ambient.a = 1.0f;
                light.lightData->m_quat = platform::Quaternion::Euler(50.0f, -30.0f, 0.0f);
                info->m_lightData = {light};
            }
        } else if (kind == "mapheights") {
            std::string name;
            const auto info = fields >> name ? MapInfo(manifest, name) : nullptr;
            float h = 0.0f;
            while (info && fields >> h) info->m_autoSceneCfgInfo->m_lstHeightCmp.push_back(h);
            ok = info && !info->m_autoSceneCfgInfo->m_lstHeightCmp.empty();
        } else if (kind == "layers") {
            std::string name;
            int32_t count = 0;
            ok = static_cast<bool>(fields >> name >> count) && count > 0;
            if (ok) manifest.layerCounts[name] = count;
        } else if (kind == "terrain") {
            std::string name;
            platform::Vector3 size;
            int32_t resolution = 0;
            ok = static_cast<bool>(fields >> name >> size.x >> size.y >> size.z >> resolution) && resolution >= 2 &&
                 resolution <= 64;
            std::vector<float> heights(ok ? static_cast<size_t>(resolution * resolution) : 0);
            for (float& h : heights) ok = ok && static_cast<bool>(fields >> h);
            if (ok) {
                auto data = std::make_shared<platform::TerrainData>(size, 0, 0, 0, 0);
                data->SetHeights(resolution, std::move(heights));
                manifest.terrains[name] = std::move(data);
            }
        } else if (kind == "daylight") {
            std::string name;
            Manifest::DayLight light;
            ok = static_cast<bool>(fields >> name >> light.index >> light.color.r >> light.color.g >> light.color.b >>
                                   light.intensity) &&
                 light.index >= 0 && light.index < 4;
            if (ok) manifest.dayLights[name].push_back(light);
        } else if (kind == "areasearch") {
            std::string name, layer;
            auto search = std::make_shared<AreaSearch>();
            ok = static_cast<bool>(fields >> name >> search->Width) && search->Width > 0 && search->Width <= 1024;
            while (ok && fields >> layer)
                search->TerrainLayerNames.push_back(
                    {static_cast<int32_t>(search->TerrainLayerNames.size()), layer, 0, UnSet});
            ok = ok && !search->TerrainLayerNames.empty();
            if (ok) {
                const float width = static_cast<float>(search->Width);
                search->Bound = platform::Bounds({width / 2.0f, 0.0f, width / 2.0f}, {width, 0.0f, width});
                search->bUpdateBound = true;
                search->LayerIndex.emplace(static_cast<size_t>(search->Width) * search->Width, 0);
                manifest.areaSearches[name] = std::move(search);
            }
        } else if (kind == "arealayer") {
            std::string name;
            int32_t x0 = 0, z0 = 0, x1 = 0, z1 = 0, layer = 0;
            ok = static_cast<bool>(fields >> name >> x0 >> z0 >> x1 >> z1 >> layer);
            const auto found = manifest.areaSearches.find(name);
            ok = ok && found != manifest.areaSearches.end() && layer >= 0 &&
                 layer < static_cast<int32_t>(found->second->TerrainLayerNames.size());
            if (ok) {
                AreaSearch& search = *found->second;
                for (int32_t z = std::max(z0, 0); z <= std::min(z1, search.Width - 1); ++z)
                    for (int32_t x = std::max(x0, 0); x <= std::min(x1, search.Width - 1); ++x)
                        (*search.LayerIndex)[static_cast<size_t>(x + z * search.Width)] = layer;
            }
        } else if (kind == "statemachine") {
            std::string pack, name;
            ok = static_cast<bool>(fields >> pack >> name);
            if (ok) manifest.stateMachines[pack].push_back(name);
        } else if (kind == "mesh") {
            std::string name;
            Manifest::MeshPart part;
            ok = static_cast<bool>(fields >> name >> part.strName >> part.vPos.x >> part.vPos.y >> part.vPos.z >>
                                   part.vSize.x >> part.vSize.y >> part.vSize.z) &&
                 part.vSize.x >= 0.0f && part.vSize.y >= 0.0f && part.vSize.z >= 0.0f;
            if (ok) manifest.meshes[name].push_back(part);
        } else if (kind == "mapborder" || kind == "mapgroup" || kind == "mapground") {
            std::string name;
            const auto info = fields >> name ? MapInfo(manifest, name) : nullptr;
            std::vector<int32_t> ids;
            for (int32_t id = 0; info && fields >> id;) ids.push_back(id);
            ok = info && fields.eof() && !ids.empty();
            if (ok) {
                AutoSceneCfgInfo& cfg = *info->m_autoSceneCfgInfo;
                if (kind == "mapborder") cfg.m_lstResIDs = std::move(ids);
                else if (kind == "mapground") cfg.GroundResIDs = std::move(ids);
                else {
                    BorderRes group;
                    group.ResIDs = std::move(ids);
                    cfg.BorderGroupResIDs.push_back(std::move(group));
                }
            }
        } else if (kind == "atlas") {
            std::string name, kindText, atlasName;
            eAtlasShowType atlasKind{};
            ok = static_cast<bool>(fields >> name >> kindText >> atlasName) && AtlasKind(kindText, atlasKind) &&
                 !manifest.atlases.contains(atlasName);
            if (ok) {
                auto atlas = std::make_shared<platform::UIAtlas>(atlasName);
                manifest.atlases[atlasName] = atlas;
                manifest.atlasViews[name].emplace_back(atlasKind, std::move(atlas));
            }
        } else if (kind == "sprites") {
            std::string atlasName;
            int32_t width = 0;
            int32_t height = 0;
            ok = static_cast<bool>(fields >> atlasName >> width >> height) && width >= 0 && height >= 0 &&
                 manifest.atlases.contains(atlasName);
            for (std::string sprite; ok && fields >> sprite;)
                manifest.atlases[atlasName]->spriteList.push_back(
                    platform::UISpriteData{.name = sprite, .width = width, .height = height});
        } else if (kind == "jump") {
            std::string name, child;
            TLCollider::CJumpInfo jump;
            const bool read = static_cast<bool>(fields >> name >> child >> jump.nIndex >> jump.m_fNextTime);
            const auto volume = read ? Named(manifest.volumes[name], child) : nullptr;
            ok = volume != nullptr;
            if (ok) volume->GetComponent<TLCollider>()->m_lstCutNextTime.push_back(jump);
        }
        return ok;
    });
}

// A scene configuration with the default blocks and the scene's static
// entities, which the scene reads from a text pack. Each entity is a model
// resource standing at its position; its bounds are a unit box there, so
// the scene's view finds it.
std::vector<uint8_t> SceneCfgFile(const std::vector<Manifest::StaticEntity>& entities, const Manifest& manifest) {
    SceneCfg cfg;
    if (EntityInfoListData* list = cfg.GetEntityInfoListModel()) {
        for (const Manifest::StaticEntity& entity : entities) {
            auto info = std::make_shared<EntityBaseInfo>();
            info->m_nResID = entity.uResID;
            info->m_eResType = eRT_Model;
            // The entity's bounds hold its object's children (a unit box
            // without any), so the scene's view finds it where they stand.
            platform::Vector3 vMin = entity.vPos;
            platform::Vector3 vMax = entity.vPos;
            for (const ResInfo& res : manifest.resources) {
                if (res.nResID != entity.uResID) continue;
                info->m_eResType = res.iType;
                // Named after its resource: the block's light maps are
                // named after it ("<name>_time1" to "_time4").
                info->m_strName = res.strName;
                const auto children = manifest.children.find(res.strName);
                if (children == manifest.children.end()) continue;
                for (const Manifest::Child& child : children->second) {
                    vMin = {std::min(vMin.x, child.vPos.x), std::min(vMin.y, child.vPos.y),
                            std::min(vMin.z, child.vPos.z)};
                    vMax = {std::max(vMax.x, child.vPos.x), std::max(vMax.y, child.vPos.y),
                            std::max(vMax.z, child.vPos.z)};
                }
            }
            info->m_bStatic = true;
            info->m_bLightMap = false;
            info->m_vPos = entity.vPos;
            info->m_vCenter = {(vMin.x + vMax.x) / 2.0f, (vMin.y + vMax.y) / 2.0f, (vMin.z + vMax.z) / 2.0f};
            info->m_vSize = {vMax.x - vMin.x + 1.0f, vMax.y - vMin.y + 1.0f, vMax.z - vMin.z + 1.0f};
            list->m_ListAllEntityBaseInfo.push_back(info);
        }
    }
    MemoryStream memory;
    StreamWrapper stream(&memory);
    cfg.WriteFile(stream);
    return Bytes(memory);
}

// A creature's bone model: a skinned body over a root bone, the bone the
// creature's foot shadow and bound effects hang on, with the clips the
// creatures play (an attack's hits are its clip's events).
std::vector<uint8_t> BoneModelBundle(const std::string& name, const Manifest& manifest) {
    const std::vector<Manifest::Clip>& clips = manifest.clips;
    auto body = platform::GameObject::Create(name);
    if (const std::string tag = TagOf(manifest, name); !tag.empty()) body->tag = tag;
    if (const auto found = manifest.agents.find(name); found != manifest.agents.end()) {
        auto& agent = body->AddComponent<platform::NavMeshAgent>();
        agent.speed = found->second.fSpeed;
        agent.radius = found->second.fRadius;
        agent.stoppingDistance = found->second.fStopping;
    }
    body->AddComponent<platform::SkinnedMeshRenderer>().rootBone = "Root_node";
    if (!clips.empty()) {
        auto& animation = body->AddComponent<platform::Animation>();
        auto& clipEvents = body->AddComponent<platform::AnimationClipEvents>();
        for (const Manifest::Clip& clip : clips) {
            animation.AddClip(clip.strName, clip.fLength);
            clipEvents.Set(clip.strName, clip.events);
        }
    }
    auto root = platform::GameObject::Create("Root_node");
    root->transform().SetParent(&body->transform());
    if (const auto lifter = manifest.fogLifters.find(name); lifter != manifest.fogLifters.end()) {
        // What the fog camera sees of the role, scaled to its view, and
        // what feeds the fog plane where it stands.
        auto mask = platform::GameObject::Create("FogOfWarMask");
        mask->AddComponent<FogOfWarPlayer>().Number = lifter->second;
        mask->transform().SetParent(&body->transform());
    }
    if (const auto lights = manifest.modelLights.find(name); lights != manifest.modelLights.end())
        for (const Manifest::ModelLight& each : lights->second) {
            auto lamp = platform::GameObject::Create(each.strName);
            auto& light = lamp->AddComponent<platform::Light>();
            light.type = each.type;
            light.range = each.fRange;
            light.intensity = each.fIntensity;
            lamp->transform().SetParent(&body->transform());
        }
    return platform::AssetBundleWriter().AddObject(*body).Finish();
}

// An object resource with its tagged children (the scene markers a fight
// map places its fighters on); a scene block also carries its time-of-day
// lighting and its area search, a terrain resource its ground, and the
// atlas window's sub-window resource its view.
std::vector<uint8_t> ObjectBundle(const std::string& name, const std::vector<Manifest::Child>& children,
                                  const std::vector<std::shared_ptr<platform::GameObject>>& volumes,
                                  const Manifest& manifest) {
    auto object = platform::GameObject::Create(name);
    if (const auto view = manifest.atlasViews.find(name); view != manifest.atlasViews.end()) {
        auto& atlases = object->AddComponent<ComAtlasUI>();
        for (const auto& [kind, atlas] : view->second) atlases.AtlasesOf(kind)->push_back(atlas);
    }
    if (const auto terrain = manifest.terrains.find(name); terrain != manifest.terrains.end())
        object->AddComponent<platform::Terrain>().terrainData = terrain->second;
    if (const auto lights = manifest.dayLights.find(name); lights != manifest.dayLights.end()) {
        auto& data = object->AddComponent<PrefabLightMapData>();
        for (const Manifest::DayLight& day : lights->second) {
            platform::Light& light = data.SetConfiguredLight(day.index, name + "_light" + std::to_string(day.index + 1),
                                                             platform::Quaternion::Euler(50.0f, -30.0f, 0.0f));
            light.color = day.color;
            light.intensity = day.intensity;
        }
    }
    if (const auto found = manifest.areaSearches.find(name); found != manifest.areaSearches.end()) {
        auto& search = object->AddComponent<AreaSearch>();
        search.Width = found->second->Width;
        search.TerrainLayerNames = found->second->TerrainLayerNames;
        search.Bound = found->second->Bound;
        search.bUpdateBound = true;
        search.LayerIndex = found->second->LayerIndex;
    }
    if (const auto systems = manifest.particles.find(name); systems != manifest.particles.end())
        for (const Manifest::Particles& part : systems->second) {
            platform::GameObject* at = object.get();
            if (part.strPart != name) {
                auto child = platform::GameObject::Create(part.strPart);
                child->SetActive(part.bShown);
                child->transform().SetParent(&object->transform());
                at = child.get();
            }
            auto& system = at->AddComponent<platform::ParticleSystem>();
            system.startSize = part.fSize;
            system.startLifetime = part.fLifetime;
            system.startSizeMultiplier = part.fMultiplier;
            at->AddComponent<platform::ParticleSystemRenderer>().enabled = part.bShown;
        }
    for (const Manifest::Child& child : children) {
        auto made = platform::GameObject::Create(child.strName);
        made->tag = child.strTag;
        made->transform().position = child.vPos;
        made->transform().SetParent(&object->transform());
    }
    for (const auto& volume : volumes) volume->transform().SetParent(&object->transform());
    if (const auto parts = manifest.meshes.find(name); parts != manifest.meshes.end())
        for (const Manifest::MeshPart& part : parts->second) {
            auto made = platform::GameObject::Create(part.strName);
            made->transform().position = part.vPos;
            auto mesh = std::make_shared<platform::Mesh>();
            mesh->name = part.strName;
            mesh->bounds = platform::Bounds({0.0f, part.vSize.y / 2.0f, 0.0f}, part.vSize);
            made->AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
            made->AddComponent<platform::MeshRenderer>();
            made->transform().SetParent(&object->transform());
        }
    return platform::AssetBundleWriter().AddObject(*object).Finish();
}

// A sound resource: an object whose source holds the resource's clip (a
// second long); the sound entity starts it, so it does not play on awake.
std::vector<uint8_t> SoundBundle(const std::string& name, const Manifest& manifest) {
    auto object = platform::GameObject::Create(name);
    auto& source = object->AddComponent<platform::AudioSource>();
    const auto length = manifest.soundLengths.find(name);
    const bool bTrack = length != manifest.soundLengths.end();
    source.clip = std::make_shared<platform::AudioClip>(platform::AudioClip{name, bTrack ? length->second : 1.0f});
    // A music track plays as soon as its object is made, as the sound
    // entity expects of its resource.
    source.playOnAwake = bTrack;
    return platform::AssetBundleWriter().AddObject(*object).Finish();
}

// A scene block's light map for one time of day: the colour map and the
// shadow mask the scene hands the renderer (a texel each). A generated
// map's ground texture resource holds its layers' textures instead.
std::vector<uint8_t> LightMapBundle(const std::string& name, const Manifest& manifest) {
    auto object = platform::GameObject::Create(name);
    auto& holder = object->AddComponent<platform::Texture2DHolder>();
    std::vector<std::string> parts = {"_light", "_shadowmask"};
    if (const auto layers = manifest.layerCounts.find(name); layers != manifest.layerCounts.end()) {
        parts.clear();
        for (int32_t i = 0; i < layers->second; ++i) parts.push_back("_layer" + std::to_string(i));
    }
    for (const std::string& part : parts) {
        auto texture = std::make_shared<platform::Texture2D>(1, 1);
        texture->name = name + part;
        holder.texs.push_back(std::move(texture));
    }
    return platform::AssetBundleWriter().AddObject(*object).Finish();
}

// The map generator's object: the generated-map settings it carries.
std::vector<uint8_t> MapGeneratorBundle(const std::string& name, const Manifest& manifest) {
    auto object = platform::GameObject::Create(name);
    object->AddComponent<AutoSceneMapInfos>().m_AutoGenMapInfo = manifest.mapInfos;
    return platform::AssetBundleWriter().AddObject(*object).Finish();
}

// The scene-animation pack: a root carrying the holder of every story clip.
std::vector<uint8_t> SceneAnimationBundle(const std::string& name, const Manifest& manifest) {
    auto root = platform::GameObject::Create(name);
    root->AddComponent<SceneAnimationHolder>().arrAnimationClips = manifest.stories;
    return platform::AssetBundleWriter().AddObject(*root).Finish();
}

// The cut-scene pack: a root carrying the holder of every cut.
std::vector<uint8_t> CutSceneBundle(const std::string& name, const Manifest& manifest) {
    auto root = platform::GameObject::Create(name);
    root->AddComponent<CutSceneHolder>().CutScenes = manifest.cuts;
    return platform::AssetBundleWriter().AddObject(*root).Finish();
}

// The material pack: a root carrying the holder of its materials.
std::vector<uint8_t> MaterialBundle(const std::string& name, const Manifest& manifest) {
    auto root = platform::GameObject::Create(name);
    if (const auto it = manifest.materials.find(name); it != manifest.materials.end())
        root->AddComponent<MaterialHolder>().arrMaterials = it->second;
    return platform::AssetBundleWriter().AddObject(*root).Finish();
}

// The animator description pack: a root carrying one text per controller.
std::vector<uint8_t> ControllerBundle(const std::string& name, const Manifest& manifest) {
    auto root = platform::GameObject::Create(name);
    auto& holder = root->AddComponent<AnimatorControllerHolder>();
    if (const auto it = manifest.controllers.find(name); it != manifest.controllers.end())
        holder.m_animatorCtrls = it->second;
    return platform::AssetBundleWriter().AddObject(*root).Finish();
}

// The cooking pack: a root carrying every bake result with its materials.
std::vector<uint8_t> CookBundle(const std::string& name, const Manifest& manifest) {
    auto root = platform::GameObject::Create(name);
    auto& holder = root->AddComponent<MeshCookingDataHolder>();
    if (const auto it = manifest.bakes.find(name); it != manifest.bakes.end())
        for (const std::string& bake : it->second) {
            auto result = std::make_shared<platform::MeshBakeResult>();
            result->name = bake;
            if (const auto mats = manifest.materials.find(bake); mats != manifest.materials.end())
                result->materials = mats->second;
            holder.m_meshCookCtrl.push_back(std::move(result));
        }
    return platform::AssetBundleWriter().AddObject(*root).Finish();
}

// The state-machine pack: a root carrying the holder of its templates.
std::vector<uint8_t> StateMachineBundle(const std::string& name, const Manifest& manifest) {
    auto root = platform::GameObject::Create(name);
    auto& holder = root->AddComponent<platform::StateMachinesHolder>();
    if (const auto it = manifest.stateMachines.find(name); it != manifest.stateMachines.end())
        for (const std::string& machine : it->second)
            holder.m_stateMachines.push_back(
                std::make_shared<platform::StateMachineTemplate>(platform::StateMachineTemplate{machine}));
    return platform::AssetBundleWriter().AddObject(*root).Finish();
}

int PackLaunch(const fs::path& manifestPath, const fs::path& out) {
    ScriptedBundleKinds::Register();
    SceneBundleKinds::Register();
    RegisterSceneTriggerBundleKinds();
    AutoSceneMapInfos::RegisterBundleKind();
    ComAtlasUI::RegisterBundleKind();
    Manifest manifest;
    if (!ReadManifest(manifestPath, manifest)) return 1;

    // The main-version file holds exactly nine substitute addresses.
    constexpr size_t kFakeEntries = 9;
    if (manifest.fakes.size() > kFakeEntries) {
        std::cerr << manifestPath << ": at most " << kFakeEntries << " fake lines\n";
        return 1;
    }
    MemoryStream mainMemory;
    StreamWrapper main(&mainMemory);
    main.WriteInt(manifest.main);
    main.WriteInt(manifest.patch);
    main.WriteInt(manifest.extension);
    for (size_t i = 0; i < kFakeEntries; ++i) {
        const auto& fake = i < manifest.fakes.size() ? manifest.fakes[i] : manifest.fakes.back();
        main.WriteString(fake.first + ":" + fake.second);
    }
    if (!WriteBytes(out / "config" / "mainversion.kestra", Bundle("mainversion", Bytes(mainMemory)))) return 1;

    // The extension package carries no module (nothing to verify or unlock),
    // only the three metadata images the launch looks up by name.
    MemoryStream extensionMemory;
    StreamWrapper extension(&extensionMemory);
    const std::vector<std::string> images = {"mscorlib.dll.bytes", "system.dll.bytes", "system.core.dll.bytes"};
    extension.WriteInt(static_cast<int32_t>(images.size()));
    for (const std::string& image : images) {
        const std::string name = AESHelper::AESEncrypt(image, true);
        extension.WriteInt(static_cast<int32_t>(name.size()));
        extension.Write(std::vector<uint8_t>(name.begin(), name.end()));
        const std::string text = "metadata image " + image;
        const std::vector<uint8_t> block =
            AESHelper::AESEncryptBytes(Helper::CompressData(std::vector<uint8_t>(text.begin(), text.end())), true);
        extension.WriteInt(static_cast<int32_t>(block.size()));
        extension.Write(block);
    }
    if (!WriteBytes(out / "config" / "utilitesextend.kestra", Bundle("utilitesextend", Bytes(extensionMemory))))
        return 1;

    MemoryStream indexMemory;
    StreamWrapper index(&indexMemory);
    index.WriteInt(static_cast<int32_t>(manifest.resources.size()));
    SceneCfg::RegBlockFactories();
    for (ResInfo& info : manifest.resources) {
        const std::vector<uint8_t> bundle =
            info.iType == eRT_SceneCfg   ? Bundle(info.strName, SceneCfgFile(manifest.entities[info.strName], manifest))
            : info.iType == eRT_Bone     ? BoneModelBundle(info.strName, manifest)
            : info.iType == eRT_Sound    ? SoundBundle(info.strName, manifest)
            : info.iType == eRT_LightMap ? LightMapBundle(info.strName, manifest)
            : info.strName == SceneManager::kCaveGeneratorObject ? MapGeneratorBundle(info.strName, manifest)
            : info.iType == eRT_SceneAnim                        ? SceneAnimationBundle(info.strName, manifest)
            : info.iType == eRT_Material                         ? MaterialBundle(info.strName, manifest)
            : info.iType == eRT_AnimatorControlHelper            ? ControllerBundle(info.strName, manifest)
            : info.iType == eRT_MeshCookData                     ? CookBundle(info.strName, manifest)
            : info.iType == eRT_StateMachineRes                  ? StateMachineBundle(info.strName, manifest)
            : info.iType == eRT_CutScene
                ? CutSceneBundle(info.strName, manifest)
                : ObjectBundle(info.strName, manifest.children[info.strName], manifest.volumes[info.strName], manifest);
        info.iSize = static_cast<int32_t>(bundle.size());
        if (!WriteBytes(out / info.strUrl, bundle)) return 1;
        info.Save(index);
    }
    if (!WriteBytes(out / "config" / "res.kestra", Bundle("res", Bytes(indexMemory)))) return 1;
    std::cout << "wrote the launch files of " << manifest.resources.size() << " resources into " << out << "\n";
    return 0;
}

// The file-server manifest: one record a line, '#' starts a comment.
//   folder PATH                         (the version folder below the
//                                        server's root: project, platform
//                                        folder, "V" and the main version)
//   versions CSV RES MAIN PATCH EXTENSION
//                                       (the server version file)
//   patch MAIN PATCH EXTENSION [PATH]...
//                                       (a patch of the patch list with the
//                                        files of the package it changed)
//   later SCENE PATH...                 (files of the world scene SCENE, in
//                                        lower case, that the first package
//                                        leaves to the background download)
struct ServerManifest {
    struct Patch {
        int32_t main = 0;
        int32_t patch = 0;
        int32_t extension = 0;
        std::vector<std::string> files;
    };
    std::string folder;
    std::vector<int32_t> versions;
    std::vector<Patch> patches;
    std::vector<std::pair<std::string, std::vector<std::string>>> later;
};

bool ReadServerManifest(const fs::path& path, ServerManifest& manifest) {
    const bool read = ReadManifestLines(path, [&](const std::string& kind, std::istringstream& fields) {
        bool ok = false;
        if (kind == "folder") {
            ok = static_cast<bool>(fields >> manifest.folder) && manifest.folder.find("..") == std::string::npos;
        } else if (kind == "versions") {
            manifest.versions.assign(5, 0);
            ok = static_cast<bool>(fields >> manifest.versions[0] >> manifest.versions[1] >> manifest.versions[2] >>
                                   manifest.versions[3] >> manifest.versions[4]);
        } else if (kind == "patch") {
            ServerManifest::Patch patch;
            ok = static_cast<bool>(fields >> patch.main >> patch.patch >> patch.extension);
            for (std::string file; ok && fields >> file;) {
                ok = file.find("..") == std::string::npos;
                patch.files.push_back(file);
            }
            if (ok) manifest.patches.push_back(std::move(patch));
        } else if (kind == "later") {
            std::string scene, file;
            std::vector<std::string> files;
            ok = static_cast<bool>(fields >> scene);
            while (ok && fields >> file) {
                ok = file.find("..") == std::string::npos;
                files.push_back(file);
            }
            ok = ok && !files.empty();
            if (ok) manifest.later.emplace_back(scene, std::move(files));
        }
        return ok;
    });
    if (!read) return false;
    if (manifest.folder.empty() || manifest.versions.empty()) {
        std::cerr << path << ": the folder and versions lines are required\n";
        return false;
    }
    return true;
}

std::vector<uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

int PackFileServer(const fs::path& manifestPath, const fs::path& package, const std::string& xmlDir,
                   const fs::path& out) {
    ServerManifest manifest;
    if (!ReadServerManifest(manifestPath, manifest)) return 1;
    if (!fs::exists(package / "config" / "mainversion.kestra")) {
        std::cerr << package << ": not a written package (no config/mainversion.kestra)\n";
        return 1;
    }

    std::string background = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<backdownload>\n";
    for (const auto& [scene, files] : manifest.later) {
        background += "  <scene name=\"" + scene + "\">\n";
        for (const std::string& file : files) background += "    <file path=\"" + file + "\" />\n";
        background += "  </scene>\n";
    }
    background += "</backdownload>\n";
    DataPackWriter xml;
    PackXml(xmlDir, xml, {{"backdownloadfile.xml", background}});
    const std::vector<uint8_t> xmlPack = Bundle("xml", xml.Build());

    const fs::path server = out / "server" / manifest.folder;
    const fs::path first = out / "package";
    std::error_code error;
    fs::remove_all(out, error);
    for (const fs::path& tree : {server, first}) {
        fs::create_directories(tree);
        fs::copy(package, tree, fs::copy_options::recursive, error);
        if (error) {
            std::cerr << tree << ": cannot copy the package: " << error.message() << "\n";
            return 1;
        }
        if (!WriteBytes(tree / "config" / "xml.kestra", xmlPack)) return 1;
    }
    for (const auto& [scene, files] : manifest.later)
        for (const std::string& file : files)
            if (!fs::remove(first / file, error)) {
                std::cerr << file << " of " << scene << ": not in the package\n";
                return 1;
            }

    MemoryStream versionMemory;
    StreamWrapper versions(&versionMemory);
    for (int32_t v : manifest.versions) versions.WriteInt(v);
    // No alternate-content addresses.
    versions.WriteInt(0);
    versions.WriteInt(0);
    if (!WriteBytes(server / "config" / "versions.kestra", Bundle("versions", Bytes(versionMemory)))) return 1;

    std::string patches = "<PatchList>\n";
    for (const auto& patch : manifest.patches) {
        patches += "  <Patch MainVersion=\"" + std::to_string(patch.main) + "\" PatchVersion=\"" +
                   std::to_string(patch.patch) + "\" UtilitesPatchVersion=\"" + std::to_string(patch.extension) +
                   "\">\n";
        for (const std::string& file : patch.files) {
            const auto size = fs::file_size(package / file, error);
            if (error) {
                std::cerr << file << " of patch " << patch.patch << ": not in the package\n";
                return 1;
            }
            patches += "    <File Path=\"" + file + "\" Size=\"" + std::to_string(size) + "\" />\n";
        }
        patches += "  </Patch>\n";
    }
    patches += "</PatchList>\n";
    if (!WriteBytes(server / "config" / "patchfilelist.kestra", Bundle("patchfilelist", TextBytes(patches)))) return 1;
    if (!WriteBytes(server / "config" / "filecfg.kestra", Bundle("filecfg", TextBytes("<FileCfg></FileCfg>\n"))))
        return 1;
    std::cout << "wrote the file server's tree into " << server << " and the first package into " << first << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs the sample content into the files the client reads"};
    std::string out;
    std::string dir;
    std::string fileKey;
    std::string vector;
    std::string bundle;
    std::string launch;
    std::string fileServer;
    std::string package;
    std::vector<std::string> without;
    bool xml = false;
    app.add_option("--out", out, "the file (or, with --launch, the folder) to write")->required();
    app.add_option("--file-key", fileKey, "the file key (32 characters) instead of the default");
    app.add_option("--vector", vector, "the cipher vector (16 characters) instead of the default");
    app.add_flag("--xml", xml, "pack the XML files of DIR instead of the tables");
    app.add_option("--bundle", bundle, "wrap the pack as the text asset of that name in an asset bundle");
    app.add_option("--without", without, "leave the table of that name out (repeatable)");
    app.add_option("--launch", launch, "write the launch files described by this manifest")->check(CLI::ExistingFile);
    app.add_option("--file-server", fileServer, "write the file-server form described by this manifest")
        ->check(CLI::ExistingFile);
    app.add_option("--package", package, "with --file-server: the written package to serve")
        ->check(CLI::ExistingDirectory);
    app.add_option("dir", dir, "the folder of the table or XML files")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    if (!fileKey.empty() || !vector.empty()) {
        CipherSettings settings = AESHelper::Settings();
        if (!fileKey.empty()) settings.fileKey = fileKey;
        if (!vector.empty()) settings.vector = vector;
        try {
            AESHelper::SetSettings(settings);
        } catch (const std::exception& e) {
            std::cerr << "bad key setting: " << e.what() << "\n";
            return 1;
        }
    }

    if (!launch.empty()) return PackLaunch(launch, out);
    if (!fileServer.empty()) {
        if (package.empty() || dir.empty()) {
            std::cerr << "--file-server needs --package and the folder of the XML files\n";
            return 2;
        }
        return PackFileServer(fileServer, package, dir, out);
    }
    if (dir.empty()) {
        std::cerr << "the folder of the files to pack is missing\n";
        return 2;
    }
    DataPackWriter writer;
    const int packed = xml ? PackXml(dir, writer) : PackCsv(dir, without, writer);
    if (packed < 0) return 1;
    std::vector<uint8_t> pack = writer.Build();
    if (!bundle.empty()) pack = Bundle(bundle, pack);
    if (!WriteBytes(out, pack)) return 1;
    std::cout << "packed " << packed << (xml ? " XML files" : " tables") << " into " << out << "\n";
    return 0;
}
