/*
 * Collects the choices for a launch package in chained setters and turns them into files only when
 * Write runs. The setters just store rows, name lists and flags, so the order of different setters
 * does not matter. Write builds each pack in memory, wraps it in a bundle through Text and hands
 * it to Put, the one place that writes to the output folder and honours the skip list. Write
 * changes no member, so it can run again and replaces its own earlier files.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "platform/AssetBundle.h"
#include "platform/GameObject.h"
#include "resources/ResInfo.h"
#include "resources/TablePack.h"
#include "tables/AllTableDefines.h"

namespace tolvane::test {

// An installed package for the launch chain, written into a folder the way
// the packing tool writes the sample: the main-version file listing the
// substitute addresses, an empty extension package, the resource index with
// one bundle per resource, and the table and XML packs as text bundles.
class LaunchPackage {
public:
    struct Resource {
        std::string name;
        ResType type;
    };

    explicit LaunchPackage(std::filesystem::path root) : m_root(std::move(root)) {}

    // The necessary-resource rows, in file order; every name but those in
    // `unindexed` gets an index entry and a bundle.
    LaunchPackage& Necessary(std::vector<Resource> rows, std::vector<std::string> unindexed = {}) {
        // A second call replaces both lists, and leaving out `unindexed` then clears the earlier
        // one.
        m_necessary = std::move(rows);
        m_unindexed = std::move(unindexed);
        return *this;
    }
    // Drops only the necessary-resource table from the csv pack. The sample tables stay in it, and
    // the rows still get their bundles and index entries.
    LaunchPackage& WithoutNecessaryTable() {
        m_withNecessaryTable = false;
        return *this;
    }
    // The name has to equal the path that Put receives, relative to the root and with forward
    // slashes, such as "config/xml.kestra". A name that matches no file has no effect.
    LaunchPackage& WithoutFile(std::string name) {
        m_skipped.push_back(std::move(name));
        return *this;
    }
    // The file server's tree for the package version 1.0: server version
    // 1.1 with extension version 1, an empty patch list, and index entries
    // fetched from the server (cache flags 2).
    LaunchPackage& AsFileServer() {
        m_server = true;
        return *this;
    }

    void Write() const {
        // The nine names fill the nine slots of the main-version file once each, as in
        // "res.kestra:config/res.kestra". They are listed whatever Write goes on to produce: the
        // two lua entries get no file here, and the versions, patch list and filecfg entries get
        // theirs only for a file server.
        const std::vector<std::string> configs = {
            "utilitesextend.kestra", "res.kestra",     "csv.kestra",  "xml.kestra",    "versions.kestra",
            "patchfilelist.kestra",  "filecfg.kestra", "ulua.kestra", "luainfo.kestra"};
        MemoryStream mainMemory;
        StreamWrapper main(&mainMemory);
        for (int32_t v : {1, 0, 0}) main.WriteInt(v);
        for (size_t i = 0; i < 9; ++i) {
            const std::string& name = configs[i % configs.size()];
            main.WriteString(name + ":config/" + name);
        }
        Put("config/mainversion.kestra", Text("mainversion", mainMemory.ToArray()));

        MemoryStream extensionMemory;
        StreamWrapper extension(&extensionMemory);
        extension.WriteInt(0);
        Put("config/utilitesextend.kestra", Text("utilitesextend", extensionMemory.ToArray()));

        MemoryStream indexMemory;
        StreamWrapper index(&indexMemory);
        std::vector<ResInfo> entries;
        uint32_t id = 100;
        for (const Resource& row : m_necessary) {
            // The skip comes before an id is taken, so the ids stay consecutive: for rows a, b and
            // c with b unindexed, a gets 101 and c gets 102.
            if (std::find(m_unindexed.begin(), m_unindexed.end(), row.name) != m_unindexed.end()) continue;
            ResInfo info;
            info.nResID = ++id;
            info.iType = row.type;
            info.strName = row.name;
            info.strUrl = "res/" + row.name + ".kestra";
            if (m_server) info.nCacheflags = 2;
            // The bundle has to be finished before the entry is stored, because the index carries
            // its size in bytes.
            const auto bundle =
                platform::AssetBundleWriter().AddObject(*platform::GameObject::Create(row.name)).Finish();
            info.iSize = static_cast<int32_t>(bundle.size());
            Put(info.strUrl, bundle);
            entries.push_back(info);
        }
        // The count leads the records, so the entries are gathered first and saved in a second
        // pass.
        index.WriteInt(static_cast<int32_t>(entries.size()));
        for (const ResInfo& info : entries) info.Save(index);
        Put("config/res.kestra", Text("res", indexMemory.ToArray()));

        DataPackWriter csv;
        if (m_withNecessaryTable) {
            // Three heading lines precede the data: captions, column names and column types.
            // Unindexed rows are listed too, so the table can name a resource that the index
            // lacks. A second row named "hero" becomes "2,hero,".
            std::string text = "编号,资源名称,说明\nID,Name,intro\nint,string,string\n";
            int row = 0;
            for (const Resource& r : m_necessary) text += std::to_string(++row) + "," + r.name + ",\n";
            csv.AddCsv(eTable_NecessaryRes, AllTableDefines::GetTablePath(eTable_NecessaryRes), text);
        }
        for (const char* table : {"Scene", "PreloadResource", "WorldMapCfg"}) {
            const std::string path = std::string("csv/") + table;
            csv.AddCsv(AllTableDefines::GetTableTypeByPath(path), path, Sample("csv/" + std::string(table) + ".csv"));
        }
        Put("config/csv.kestra", Text("csv", csv.Build()));

        if (m_server) {
            MemoryStream versionMemory;
            StreamWrapper versions(&versionMemory);
            for (int32_t v : {3, 1, 1, 1, 1}) versions.WriteInt(v);  // csv, res, main, patch, extension
            Put("config/versions.kestra", Text("versions", versionMemory.ToArray()));
            Put("config/patchfilelist.kestra", Text("patchfilelist", Bytes("<List></List>")));
            Put("config/filecfg.kestra", Text("filecfg", Bytes("<Cfg></Cfg>")));
        }

        DataPackWriter xml;
        xml.AddXml("ResDepend.xml", "<ResDependence></ResDependence>");
        Put("config/xml.kestra", Text("xml", xml.Build()));
    }

    // Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, not
    // an error.
    static std::string Sample(const std::string& relative) {
        std::ifstream in(std::filesystem::path(TOLVANE_SAMPLE_CONTENT_DIR) / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    static std::vector<uint8_t> Text(const std::string& name, const std::vector<uint8_t>& bytes) {
        return platform::AssetBundleWriter().AddText(name, bytes).Finish();
    }
    // An exact match in the skip list returns before any folder is made. Otherwise missing parent
    // folders are created and an existing file is replaced.
    void Put(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        if (std::find(m_skipped.begin(), m_skipped.end(), relative) != m_skipped.end()) return;
        const std::filesystem::path path = m_root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path m_root;
    std::vector<Resource> m_necessary;
    std::vector<std::string> m_unindexed;
    std::vector<std::string> m_skipped;
    bool m_withNecessaryTable = true;
    bool m_server = false;
};

}  // namespace tolvane::test
