/*
 * Exercises the three portrait managers for heroes, monsters and carts through their singletons.
 * Portraits are made with CreatePhoto, given a body or picture by hand, and then removed singly or
 * all at once. The handle of each picture is read before removal, because looking it up in
 * EntityManager afterwards shows whether the entity was destroyed. The list counts are absolute,
 * so each list has to be empty when a test begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldTestKit.h"
#include "world/GameCartPhotoMgr.h"
#include "world/GameCommonPhotoMgr.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane {
namespace {

class PhotoMgrTest : public test::CreatureTest {
protected:
    static GameHeroPhotoMgr& Heroes() { return GameHeroPhotoMgr::GetInstance(); }
};

TEST_F(PhotoMgrTest, TheSameHeroTwiceGivesTwoPortraitsBothUpdatedEveryFrame) {
    auto model = platform::GameObject::Create("hero_model");
    auto first = Heroes().CreatePhoto(31, model, nullptr, 900001, false, true, false);
    auto second = Heroes().CreatePhoto(31, model, nullptr, 900001, false, true, false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->m_nHeroID, 31);
    EXPECT_EQ(first->m_lHeroOnlyID, 900001);
    EXPECT_TRUE(first->m_bChangeLayer);
    EXPECT_EQ(Heroes().Photos().size(), 2u);

    // The frame update only keeps a model's pose looping: a portrait is no
    // live creature and runs no creature update.
    Heroes().Update(2.5f, 0.1f);
    EXPECT_FLOAT_EQ(first->m_fUpdateTime, 0.0f);
    EXPECT_FLOAT_EQ(second->m_fUpdateTime, 0.0f);

    // Clean-up destroys every portrait (their bodies go) and unlists it.
    first->m_ent = Model("mdl_first");
    second->m_ent = Model("mdl_second");
    const uint32_t uFirst = first->GetEntityHandle();
    const uint32_t uSecond = second->GetEntityHandle();
    // A zero handle would mean that no body was attached, and the null lookups below would then
    // prove nothing.
    ASSERT_NE(uFirst, 0u);
    Heroes().CleanAllPhoto();
    EXPECT_EQ(EntityManager::GetEntity(uFirst, false), nullptr);
    EXPECT_EQ(EntityManager::GetEntity(uSecond, false), nullptr);
    EXPECT_TRUE(Heroes().Photos().empty());
}

TEST_F(PhotoMgrTest, RemovingAPortraitNotInTheListStillDestroysItsPicture) {
    auto listed = Heroes().CreatePhoto(31, nullptr, nullptr, 1, false, false, false);
    // Built directly instead of through CreatePhoto, so the manager never lists it.
    auto stray = std::make_shared<CPhotoPlayer>(32, nullptr, nullptr, 2, false, false, false);
    stray->m_copyEnt = Model("mdl_portrait");
    ASSERT_NE(stray->GetPhotoEntity(), nullptr);
    const uint32_t uPicture = stray->m_copyEnt.handle();

    // The local pointer still owns the portrait here, so the picture goes because RemovePhoto
    // destroys it, not because the last reference was dropped.
    Heroes().RemovePhoto(stray);
    EXPECT_EQ(EntityManager::GetEntity(uPicture, false), nullptr);
    EXPECT_EQ(Heroes().Photos().size(), 1u);
    // Null is accepted and removes nothing; the next call takes the count from 1 to 0.
    Heroes().RemovePhoto(nullptr);
    Heroes().RemovePhoto(listed);
    EXPECT_TRUE(Heroes().Photos().empty());
}

// All three calls must cope with a list that has no portraits to walk.
TEST_F(PhotoMgrTest, CleaningAnEmptyListDoesNothing) {
    Heroes().CleanAllPhoto();
    Heroes().Update(0.0f, 0.1f);
    Heroes().UpdateAfter(0.0f, 0.1f);
    EXPECT_TRUE(Heroes().Photos().empty());
}

TEST_F(PhotoMgrTest, MonsterAndCartPortraitsAreListedAndRemovedTheSameWay) {
    GameCommonPhotoMgr& monsters = GameCommonPhotoMgr::GetInstance();
    auto monster = monsters.CreatePhoto(3001, platform::GameObject::Create("cell"), 44, 12, 13, false, 1.5f, true);
    EXPECT_EQ(monster->m_nMonsterID, 3001);
    EXPECT_FALSE(monster->m_bIsNeedCallBack);
    EXPECT_FLOAT_EQ(monster->m_fPhotoScale, 1.5f);
    EXPECT_TRUE(monster->IsNative());
    monster->m_copyEnt = Model("mdl_monster_portrait");
    const uint32_t uPicture = monster->m_copyEnt.handle();
    monsters.RemovePhoto(monster);
    EXPECT_TRUE(monsters.Photos().empty());
    EXPECT_EQ(EntityManager::GetEntity(uPicture, false), nullptr);

    GameCartPhotoMgr& carts = GameCartPhotoMgr::GetInstance();
    auto cart = carts.CreatePhoto(2, nullptr, nullptr, 45, 0.5f);
    carts.CreatePhoto(2, nullptr, nullptr, 45, 0.5f);
    EXPECT_EQ(carts.Photos().size(), 2u);
    // Removal goes by object, not by id: both carts were created with equal arguments, and only
    // the one passed in leaves the list, 2 - 1 = 1.
    carts.RemovePhoto(cart);
    EXPECT_EQ(carts.Photos().size(), 1u);
}

}  // namespace
}  // namespace tolvane
