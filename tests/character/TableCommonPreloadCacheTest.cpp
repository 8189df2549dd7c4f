/*
 * Feeds preload rows through the parser with a hand-made name lookup and checks what each resource
 * gets: a persistent cache, the parent object of its kind and the prefab settings. The same shared
 * resource records stay in the test's catalogue, so the caches attached during parsing can be read
 * back from there.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TableCommonFixture.h"
#include "resources/ResInfo.h"
#include "scene/CachInfo.h"
#include "scene/EntityManager.h"
#include "scene/EntityParentSingleton.h"
#include "tables/CPreloadResourceTable.h"

namespace tolvane {
namespace {

using test::TableText;

class TableCommonPreloadCacheTest : public test::TableCommonFixture {};

TEST_F(TableCommonPreloadCacheTest, EachPreloadedResourcePoolsUnderThePersistentParentOfItsKind) {
    EntityManager::Init();
    // The switch has to be on before parsing, as the caches made there take their log setting from
    // it.
    CachInfo::g_bResInstantiateLog = true;
    auto& preload = Registered<CPreloadResourceTable>(TableText(2)
                                                          .Row({{0, "1"}, {1, "model"}})
                                                          .Row({{0, "2"}, {1, "bone"}})
                                                          .Row({{0, "3"}, {1, "effect"}})
                                                          .Row({{0, "4"}, {1, "sound"}})
                                                          .Row({{0, "5"}, {1, "missing"}}));
    std::map<std::string, std::shared_ptr<ResInfo>> catalogue;
    const std::pair<const char*, ResType> kinds[] = {
        {"model", eRT_Model}, {"bone", eRT_Bone}, {"effect", eRT_Effect}, {"sound", eRT_Sound}};
    uint32_t nNextID = 30;
    for (const auto& [name, type] : kinds) {
        auto info = std::make_shared<ResInfo>();
        info->strName = name;
        info->iType = type;
        // Pre-increment gives the ids 31 to 34, so no resource has id 0.
        info->nResID = ++nNextID;
        catalogue[name] = info;
    }
    // A null answer makes the parser leave the row out: "missing" has no resource, which is why
    // four entries remain of five.
    TableCommon::ParseData([&](const std::string& name) -> std::shared_ptr<ResInfo> {
        const auto found = catalogue.find(name);
        return found == catalogue.end() ? nullptr : found->second;
    });

    const EntityParentSingleton& parents = EntityParentSingleton::GetInstance();
    // Sounds have no parent of their own here; they share the one for effects.
    const std::map<std::string, platform::GameObject*> wantParent{{"model", parents.StaticEntityObjParent.get()},
                                                                  {"bone", parents.BoneEntityPersistGoParent.get()},
                                                                  {"effect", parents.EffectEntityPersistGoParent.get()},
                                                                  {"sound", parents.EffectEntityPersistGoParent.get()}};
    for (const auto& [name, parent] : wantParent) {
        SCOPED_TRACE(name);
        // A null or differently typed cache makes the cast give null, so the next check covers
        // both.
        const auto* cache = dynamic_cast<const CachInfo*>(catalogue[name]->m_CacheInfo.get());
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(cache->m_parentObj.get(), parent);
        EXPECT_TRUE(cache->m_bPersistCache);
        ASSERT_TRUE(cache->m_prefabSetting);
        EXPECT_TRUE(cache->m_prefabSetting->_logMessages) << "the log switch follows the cache settings";
    }
    EXPECT_TRUE(preload.GetList().empty()) << "the rows are emptied once filed";
    EXPECT_EQ(preload.GetPreloadTable().Count(), 4);
    const auto* handles = EntityManager::GetPreloadEntitys(EntityManager::preloadResType_GamePersist);
    ASSERT_NE(handles, nullptr);
    // The sound is cached like the rest but gets no preload handle.
    EXPECT_EQ(handles->size(), 3u) << "preloading starts for models, bones and effects";
}

}  // namespace
}  // namespace tolvane
