// Writes the binary seeds of fuzz/corpus/ with the project's own writers, so
// that the seeds follow the formats when they change:
//   tolvane_fuzz_make_seeds <corpus folder> <sample content folder>
// The text seeds (JSON bodies, format texts, table files, patch lists) are
// kept by hand beside them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "SavedMapCfg.h"
#include "battle/FightVerifyRecords.h"
#include "character/CharInfo.h"
#include "core/ByteStream.h"
#include "core/CMD5DLL.h"
#include "core/DataBlockFactoryManager.h"
#include "core/StreamWrapper.h"
#include "environment/SceneTriggers.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "platform/AssetBundle.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "platform/Timeline.h"
#include "resources/ResInfo.h"
#include "resources/TablePack.h"
#include "scene/GeneratedMapDungeon.h"
#include "scene/SavedMapGrid.h"
#include "scene/SceneCfg.h"
#include "scripted/CutSceneTracks.h"
#include "scripted/SceneAnimCmd.h"
#include "scripted/SceneAnimationClip.h"
#include "scripted/ScriptedBundleKinds.h"
#include "scripted/TLDirector.h"
#include "tables/AllTableDefines.h"
#include "testsupport/game/FogRecordSaves.h"

namespace fs = std::filesystem;
using namespace tolvane;

namespace {

void Put(const fs::path& file, std::span<const uint8_t> bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutLE(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A received frame: length, flag, id, code, resend index, server id, body.
std::vector<uint8_t> Frame(int16_t code, std::string_view body) {
    std::vector<uint8_t> out;
    PutLE(out, 17 + body.size(), 4);
    PutLE(out, 0, 1);
    PutLE(out, 0xFFFFFFFFu, 4);
    PutLE(out, static_cast<uint16_t>(code), 2);
    PutLE(out, 0, 2);
    PutLE(out, 0xFFFFFFFFu, 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A bundle of the game's own component kinds: a story clip of two commands,
// a cut scene (its player with one dialog track, and its director) and a
// building's collider.
std::vector<uint8_t> GameKindsBundle() {
    ScriptedBundleKinds::Register();
    RegisterSceneTriggerBundleKinds();
    auto clip = platform::GameObject::Create("Opening");
    auto& player = clip->AddComponent<SceneAnimationClip>();
    player.m_lstRelatedResource = {7, 9};
    auto camera = std::make_shared<SceneAnimCmd_MoveCamera>();
    camera->m_index = 0;
    camera->m_name = "fly";
    camera->m_strClipName = "fly_gate";
    camera->m_fClipLength = 2.5f;
    auto creature = std::make_shared<SceneAnimCmd_CreateCreature>();
    creature->m_index = 1;
    creature->m_strCretureID = 900;
    creature->m_vDisplayPos = {1.0f, 2.0f, 3.0f};
    player.m_arrCommand = {camera, creature};

    auto cut = platform::GameObject::Create("CutScene_9_Gate");
    auto timeline = std::make_shared<platform::TimelineAsset>();
    auto track = std::make_shared<DialogTrack>();
    track->name = "Dialog";
    auto dialog = std::make_shared<DialogcontrolClip>();
    dialog->templ.DialogText = "seed";
    track->clips.push_back({0.0, 3.0, "clip0", dialog});
    timeline->tracks.push_back(track);
    auto& sequence = cut->AddComponent<platform::PlayableDirector>();
    sequence.playableAsset = timeline;
    cut->AddComponent<TLDirector>().CutSceneName = "gate";

    auto building = platform::GameObject::Create("build_12");
    building->AddComponent<BuildColliderCtrl>().m_nBuildID = 12;
    return platform::AssetBundleWriter().AddObject(*clip).AddObject(*cut).AddObject(*building).Finish();
}

std::vector<uint8_t> Index() {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(2);
    for (uint32_t id : {1u, 2u}) {
        ResInfo info;
        info.nResID = id;
        info.strName = "ui_seed_" + std::to_string(id);
        info.strUrl = "ui/ui_seed_" + std::to_string(id) + ".kestra";
        info.iType = id == 1 ? eRT_UI : eRT_Model;
        info.iVersion = 3;
        info.iSize = 100;
        info.Save(stream);
    }
    return memory.ToArray();
}

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two small sample tables.
std::vector<uint8_t> Pack(const fs::path& tables) {
    AllTableDefines::RegisteAllTables();
    DataPackWriter writer;
    for (const eAllTables id : {eTable_Quality, eTable_LoadingTips}) {
        const std::string path = AllTableDefines::GetTablePath(id);
        writer.AddCsv(id, path, Text(tables / (fs::path(path).filename().string() + ".csv")));
    }
    return writer.Build();
}

std::vector<uint8_t> Scene() {
    SceneCfg::RegBlockFactories();
    SceneCfg cfg("seed");
    MemoryStream memory;
    StreamWrapper stream(&memory);
    cfg.WriteFile(stream);
    return memory.ToArray();
}

// The sample XML settings files as one XML pack, and small INI and quest
// packs.
std::vector<uint8_t> XmlPackOf(const fs::path& xml) {
    DataPackWriter writer;
    for (const char* name : {"color.xml", "common.xml", "serverlist.xml", "hero.xml", "Personal.xml"})
        writer.AddXml(name, Text(xml / name));
    return writer.Build();
}

std::vector<uint8_t> IniPackOf() {
    DataPackWriter writer;
    writer.AddIni(7, "[a]\nb=1");
    writer.AddQuest(QuestPack::kMainQuestId, "main text");
    return writer.Build();
}

// A generated cave and room dungeon in the character file's layout.
std::vector<uint8_t> SavedMap() {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    auto caveObject = platform::GameObject::Create("ProducalMapGenerator");
    MapGenerator& cave = caveObject->AddComponent<MapGenerator>();
    MeshGenerator& mesh = caveObject->AddComponent<MeshGenerator>();
    cave.SetMapMeshCfg(fuzz::SavedMapCfg());
    cave.useRandomSeed = false;
    cave.seed = "seed";
    cave.CreateMap(nullptr);
    WriteSavedGrid(stream, cave.GetSavedGrid().get());
    WriteSavedGrid(stream, mesh.m_brushNoiseMap.get());
    const auto block = mesh.m_iBaseBrushBlock;
    stream.WriteInt(block ? static_cast<int32_t>(block->size()) : 0);
    if (block)
        for (int32_t v : *block) stream.WriteInt(v);
    WriteSavedDecorations(stream, mesh.m_lstBorderGameObjects.get());

    auto dungeonObject = platform::GameObject::Create("MapGenerator2D");
    dungeonObject->AddComponent<Generator2D>();
    DungeonMap& dungeon = dungeonObject->AddComponent<DungeonMap>();
    DungeonMap::MapCfg walls;
    const platform::Vector3 at[8] = {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                                     {1, 0, 0},  {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}};
    for (size_t d = 0; d < 8; ++d)
        walls.walls[d] = {"Wall", at[d], platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f}), nullptr};
    dungeon.MapCfgs = {walls};
    dungeon.CreateMap(0, {16, 16}, 16, 0.5f);
    WriteSavedDungeon(stream, dungeon.SavedRecoverData.get());
    return memory.ToArray();
}

// A fresh character as the save file holds it.
std::vector<uint8_t> CharSave() {
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    CharInfo info;
    MemoryStream memory;
    StreamWrapper stream(&memory);
    info.WriteFile(stream);
    return memory.ToArray();
}

// A model bundle: an object with textures, indices and a child, a texture
// and a text.
std::vector<uint8_t> ModelBundle() {
    auto root = platform::GameObject::Create("mdl_hero");
    auto& holder = root->AddComponent<platform::Texture2DHolder>();
    auto tex = std::make_shared<platform::Texture2D>(64, 64);
    tex->name = "lightmap_0";
    holder.texs.push_back(tex);
    auto child = platform::GameObject::Create("bone_0");
    child->AddComponent<platform::IndexHolder>().boneIndics = {1, 2, 3};
    child->tag = "Bone";
    child->transform().SetParent(&root->transform());
    return platform::AssetBundleWriter().AddObject(*root).AddTexture("icon", 32, 32).AddText("cfg", "a=1").Finish();
}

// A bundle of one unnamed active object, up to its component count.
std::vector<uint8_t> OneObjectBundle(uint32_t components) {
    std::vector<uint8_t> out{'T', 'V', 'A', 'B'};
    PutLE(out, platform::AssetBundle::kFormat, 4);
    PutLE(out, 1, 4);  // one asset
    out.push_back(1);  // an object
    PutLE(out, 0, 4);  // no asset name
    PutLE(out, 0, 4);  // no object name
    out.push_back(1);  // active
    PutLE(out, components, 4);
    return out;
}

// One object of that many animation components (kind 7, no clips): a
// forged repeat of one kind, refused at its second record.
std::vector<uint8_t> ObjectOfManyComponents(int32_t components) {
    std::vector<uint8_t> out = OneObjectBundle(static_cast<uint32_t>(components));
    for (int32_t i = 0; i < components; ++i) {
        out.push_back(7);
        PutLE(out, 0, 4);
    }
    PutLE(out, 0, 4);  // no children
    return out;
}

// A chain of objects 33 deep whose every object claims as many children as
// the bytes after it could hold, then empty objects (zeros) up to `bytes`:
// the deepest object reads as many of them as there are, and the bundle
// ends short of what the others claimed.
std::vector<uint8_t> ChainOfLyingChildCounts(size_t bytes) {
    std::vector<uint8_t> out = OneObjectBundle(0);
    constexpr int kLevels = 33;
    for (int level = 0; level < kLevels; ++level) {
        if (level > 0) {
            PutLE(out, 0, 4);  // no name
            out.push_back(1);  // active
            PutLE(out, 0, 4);  // no components
        }
        const size_t left = bytes - std::min(bytes, out.size() + 4);
        PutLE(out, level + 1 < kLevels ? left / 10 : left / 13, 4);
    }
    out.resize(std::max(out.size(), bytes), 0);
    return out;
}

// One object with one animation component of that many clips, each of its
// own name and with one event: each clip joins the states and the events by
// name.
std::vector<uint8_t> AnimationOfManyClips(int32_t clips) {
    std::vector<uint8_t> out = OneObjectBundle(1);
    out.push_back(7);
    PutLE(out, static_cast<uint32_t>(clips), 4);
    const auto text = [&out](const std::string& s) {
        PutLE(out, static_cast<uint32_t>(s.size()), 4);
        out.insert(out.end(), s.begin(), s.end());
    };
    for (int32_t i = 0; i < clips; ++i) {
        text("clip" + std::to_string(i));
        PutLE(out, 0x3f800000, 4);  // 1 s long
        PutLE(out, 1, 4);           // one event
        PutLE(out, 0, 4);           // at its start
        text("OnHit");
        text("");
    }
    PutLE(out, 0, 4);  // no children
    return out;
}

// One object with one animation of as many clips as fit in `bytes`, each
// of the shortest name of its own (its number) and with one event of a
// one-letter function: the most clips, states and events of the fewest
// bytes.
std::vector<uint8_t> AnimationOfShortClips(size_t bytes) {
    std::vector<uint8_t> out = OneObjectBundle(1);
    out.push_back(7);
    const size_t countAt = out.size();
    PutLE(out, 0, 4);
    const auto text = [&out](const std::string& s) {
        PutLE(out, static_cast<uint32_t>(s.size()), 4);
        out.insert(out.end(), s.begin(), s.end());
    };
    uint32_t clips = 0;
    for (;; ++clips) {
        const std::string name = std::to_string(clips);
        if (out.size() + 4 + name.size() + 4 + 4 + 4 + 4 + 1 + 4 + 4 > bytes) break;
        text(name);
        PutLE(out, 0x3f800000, 4);  // 1 s long
        PutLE(out, 1, 4);           // one event
        PutLE(out, 0, 4);           // at its start
        text("e");
        text("");
    }
    for (int i = 0; i < 4; ++i) out[countAt + static_cast<size_t>(i)] = static_cast<uint8_t>(clips >> (8 * i));
    PutLE(out, 0, 4);  // no children
    return out;
}

// What each child of ObjectOfManyChildren holds.
enum class ChildShape { Empty, OneChild, Animation, SkinnedRenderer };

// One object of that many children, each an empty object, one holding one
// empty child of its own, one holding one animation of no clips, or one
// holding one skinned mesh renderer of no root bone.
std::vector<uint8_t> ObjectOfManyChildren(int32_t children, ChildShape shape) {
    std::vector<uint8_t> out = OneObjectBundle(0);
    PutLE(out, static_cast<uint32_t>(children), 4);
    for (int32_t i = 0; i < children; ++i) {
        PutLE(out, 0, 4);  // no name
        out.push_back(1);  // active
        if (shape == ChildShape::Animation || shape == ChildShape::SkinnedRenderer) {
            // One component: an animation (7) of no clips, or a skinned mesh
            // renderer (5) of no root bone.
            PutLE(out, 1, 4);
            out.push_back(shape == ChildShape::Animation ? 7 : 5);
            PutLE(out, 0, 4);
        } else {
            PutLE(out, 0, 4);  // no components
        }
        PutLE(out, shape == ChildShape::OneChild ? 1 : 0, 4);
        if (shape != ChildShape::OneChild) continue;
        PutLE(out, 0, 4);
        out.push_back(1);
        PutLE(out, 0, 4);
        PutLE(out, 0, 4);
    }
    return out;
}

// That many unnamed assets of one kind, each the smallest of its kind: an
// empty object, a texture of no size, an empty text.
std::vector<uint8_t> ManyAssets(int32_t assets, uint8_t kind) {
    std::vector<uint8_t> out{'T', 'V', 'A', 'B'};
    PutLE(out, platform::AssetBundle::kFormat, 4);
    PutLE(out, static_cast<uint32_t>(assets), 4);
    for (int32_t i = 0; i < assets; ++i) {
        out.push_back(kind);
        PutLE(out, 0, 4);  // no asset name
        if (kind == 1) {
            PutLE(out, 0, 4);  // no object name
            out.push_back(1);
            PutLE(out, 0, 4);
            PutLE(out, 0, 4);
        } else if (kind == 2) {
            PutLE(out, 0, 8);  // width and height
        } else {
            PutLE(out, 0, 4);  // no bytes
        }
    }
    return out;
}

// A small snapshot compressed and sent in two chunks.
std::vector<uint8_t> LoginChunks() {
    const std::string text = R"({"1BO":{},"2IO":{},"3HO":{"1HO":[]},"4OO":{},"5WO":{}})";
    const auto packed =
        CMD5DLL::Compress(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 1 << 20)
            .value_or(std::vector<uint8_t>{});
    const size_t half = packed.size() / 2;
    std::vector<uint8_t> out;
    const auto chunk = [&](int32_t index, size_t from, size_t to) {
        PutLE(out, static_cast<uint32_t>(index), 4);
        PutLE(out, to - from, 4);
        PutLE(out, packed.size(), 4);
        out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(from),
                   packed.begin() + static_cast<std::ptrdiff_t>(to));
    };
    chunk(0, 0, half);
    chunk(1, half, packed.size());
    return out;
}

// Two against two, then a list of server values.
std::vector<uint8_t> Fight() {
    std::vector<uint8_t> out{2};
    const uint8_t rows[4][12] = {{1, 150, 0, 100, 0, 0, 0, 0, 0, 0, 0xE8, 0x03},
                                 {2, 150, 0, 60, 0, 0, 0, 0, 0, 0, 0xDC, 0x05},
                                 {11, 100, 0, 50, 0, 100, 0, 0, 0, 0, 0xB0, 0x04},
                                 {12, 80, 0, 50, 0, 100, 0, 0, 0, 0, 0xD0, 0x07}};
    out[0] = 2;  // 2 % 10 + 2 fighters
    for (const auto& row : rows) out.insert(out.end(), row, row + 12);
    for (int32_t v : {5, 5, 50, 50, 5, 0, 50, 50, 96, 5, 10, 50, 50, 5, 5, 50, 50, 5, 5, 50})
        PutLE(out, static_cast<uint32_t>(v), 4);
    return out;
}

// A one-against-one fight check with a step and its hit, in the form the
// first byte names (0 fixed, 1 counted).
std::vector<uint8_t> FightCheck(bool counted) {
    SVersifyFightData source;
    source.lKey = 4242;
    source.bWin = true;
    for (const auto& [side, id, pos] : {std::tuple{&source.lstHero, int16_t{101}, uint8_t{1}},
                                        std::tuple{&source.lstMonster, int16_t{5001}, uint8_t{11}}}) {
        auto fighter = std::make_shared<SVersifyFightCharData>();
        fighter->nID = id;
        fighter->nPosition = pos;
        fighter->nHP = fighter->nMaxHP = 120;
        fighter->nCDTime = 1500;
        fighter->lstSkillID = {101, 0, 0};
        side->push_back(std::move(fighter));
    }
    auto step = std::make_shared<SVersifyFightDetail>();
    step->nFightTime = 1500;
    step->nAttackPos = 1;
    step->bMyHero = true;
    step->m_lstAttackStatus = {{3, 1}};
    auto hit = std::make_shared<SVersifyFightResult>();
    hit->nTargetPos = 11;
    hit->nTargetValue = 30;
    hit->nTagHP = 90;
    step->lstResult = {hit};
    source.lstFightDetail = {step};
    SVersifyFightData record;
    record.SetData(&source, 2);
    record.lstHero = source.lstHero;
    record.lstMonster = source.lstMonster;
    record.lstFightDetail = source.lstFightDetail;
    std::vector<uint8_t> out(1 + (counted ? record.WrittenSizeEx() : record.WrittenSize()));
    out[0] = counted ? 1 : 0;
    NativeCursor p(out.data() + 1, out.size() - 1);
    if (counted) record.WriteEx(p);
    else record.Write(p);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tolvane_fuzz_make_seeds <corpus folder> <sample content folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    Put(root / "resource_index" / "two_entries", Index());
    const fs::path sample = argv[2];
    Put(root / "data_pack" / "two_tables", Pack(sample / "csv"));
    platform::ResetProcessState();
    Put(root / "resource_pack" / "sample_xml", XmlPackOf(sample / "xml"));
    Put(root / "resource_pack" / "ini_and_quest", IniPackOf());
    platform::ResetProcessState();
    Put(root / "saved_map" / "cave_and_dungeon", SavedMap());
    platform::ResetProcessState();
    Put(root / "char_save" / "fresh_character", CharSave());
    platform::ResetProcessState();
    Put(root / "char_save" / "many_fog_records", test::CharSaveWithFogRecords(3000, 1));
    platform::ResetProcessState();
    Put(root / "char_save" / "many_version_one_fog_records", test::CharSaveWithVersionOneFogRecordsOf(65536, 0, 1));
    platform::ResetProcessState();
    Put(root / "char_save" / "version_one_fog_records_of_one_mask",
        test::CharSaveWithVersionOneFogRecordsOf(65536, 1, 1));
    platform::ResetProcessState();
    Put(root / "asset_bundle" / "model", ModelBundle());
    Put(root / "asset_bundle" / "many_components", ObjectOfManyComponents(12900));
    Put(root / "asset_bundle" / "many_clips", AnimationOfManyClips(1700));
    Put(root / "asset_bundle" / "many_short_clips", AnimationOfShortClips(65536));
    Put(root / "asset_bundle" / "many_children", ObjectOfManyChildren(5000, ChildShape::Empty));
    Put(root / "asset_bundle" / "many_nested_children", ObjectOfManyChildren(2500, ChildShape::OneChild));
    Put(root / "asset_bundle" / "many_animated_children", ObjectOfManyChildren(3600, ChildShape::Animation));
    Put(root / "asset_bundle" / "many_skinned_children", ObjectOfManyChildren(3600, ChildShape::SkinnedRenderer));
    Put(root / "asset_bundle" / "many_object_assets", ManyAssets(3600, 1));
    Put(root / "asset_bundle" / "chain_of_lying_child_counts", ChainOfLyingChildCounts(65536));
    Put(root / "asset_bundle" / "many_texture_assets", ManyAssets(5000, 2));
    Put(root / "asset_bundle" / "many_text_assets", ManyAssets(7200, 3));
    platform::ResetProcessState();
    Put(root / "game_bundle" / "story_cut_and_building", GameKindsBundle());
    platform::ResetProcessState();
    Put(root / "login_chunks" / "two_chunks", LoginChunks());
    Put(root / "server_fight" / "two_against_two", Fight());
    Put(root / "fight_verify" / "fixed_one_step", FightCheck(false));
    Put(root / "fight_verify" / "counted_one_step", FightCheck(true));
    platform::ResetProcessState();
    Put(root / "scene_file" / "empty_scene", Scene());
    const std::pair<int16_t, std::string_view> frames[] = {
        {1349, R"({"2LN":"1"})"},
        {1052, R"({"1DA":null,"2RT":"0"})"},
        {1022, R"({"1HD":"3","2BR":["1","2","3"],"3RT":"0"})"},
        {1014, R"({"2CL":{"1IX":"1"}})"},
        {1155, R"({"1DA":[{},{}]})"},
        {1004, R"({"1IO":"钻石x10"})"},
    };
    for (const auto& [code, body] : frames)
        Put(root / "message_receive" / ("code_" + std::to_string(code)), Frame(code, body));
    // One seed for each code the client receives: the code, then an empty
    // object for a JSON message or zeros for a binary one.
    platform::ResetProcessState();
    RegisterAllMessages();
    for (const auto& entry : NetworkMsg::Entries()) {
        if (!entry.Value.process) continue;
        std::vector<uint8_t> seed;
        PutLE(seed, static_cast<uint16_t>(entry.Key), 2);
        if (NetworkHelper::IsJasonMsg(entry.Key)) {
            seed.push_back('{');
            seed.push_back('}');
        } else {
            seed.resize(seed.size() + 256, 0);
        }
        Put(root / "game_receive" / ("code_" + std::to_string(entry.Key)), seed);
    }
    return 0;
}
