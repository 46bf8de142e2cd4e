/*
 * Checks how a pool of preloaded copies is filled, handed out, grown, emptied and taken over by a
 * second pool. The fixture pairs templates with counts and runs one frame so that the copies
 * exist; the tests then use static calls that share one current pool. Results are judged by a
 * copy's position in creation order, its active flag and the logged text. A copy is busy while it
 * is active, so passing true takes it and passing false leaves it free.
 */
#include "core/shell/spawn_system_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using lastwall::SpawnSystemHelper;

namespace {

// A scene with a pool that preloads a zombie template three times and a barrel once.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        pool = engine::CreateObject("Pool")->AddComponent<SpawnSystemHelper>();
        // The two lists are matched by position: zombie goes with 3, barrel with 1. Reordering one
        // without the other changes how many copies a template gets.
        pool->objectsToPreload = {&zombie, &barrel};
        pool->objectsToPreloadTimes = {3, 1};
        // Preloading happens in this first frame, so the lists have to be filled before it; the
        // tests start with four inactive copies.
        runtime.Step();
    }

    // The copies of a template in the order they were made.
    std::vector<engine::GameObject*> CopiesOf(const engine::Template& source) const {
        std::vector<engine::GameObject*> copies;
        // Dead objects are left out, so after a destruction the later copies move down one
        // position in the result.
        for (auto& object : runtime.objects())
            if (object->IsAlive() && object->sourceTemplate() == &source)
                copies.push_back(object.get());
        return copies;
    }
    // Gives the position in creation order, or -1 when the pointer is null or the copy was made
    // from another template.
    int IndexOf(const engine::Template& source, const engine::GameObject* copy) const {
        auto copies = CopiesOf(source);
        for (size_t i = 0; i < copies.size(); ++i)
            if (copies[i] == copy) return static_cast<int>(i);
        return -1;
    }
    std::string ZombieId() const { return std::to_string(zombie.GetInstanceID()); }

    engine::Runtime runtime;
    engine::Template zombie{"Zombie", nullptr};
    engine::Template barrel{"Barrel", nullptr};
    SpawnSystemHelper* pool = nullptr;
};

}  // namespace

TEST_F(PoolTest, PreloadsInactiveCopiesAtHeight100OnTheFirstFrame) {
    ASSERT_EQ(CopiesOf(zombie).size(), 3u);
    ASSERT_EQ(CopiesOf(barrel).size(), 1u);
    for (auto* copy : CopiesOf(zombie)) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->position(), (engine::Vec3{0, 100, 0}));
    }
    EXPECT_TRUE(SpawnSystemHelper::AllObjectsLoaded());
}

TEST_F(PoolTest, HandsOutTheFirstFreeCopyAfterTheOneHandedOutLast) {
    // Inactive copies stay free, so the cursor alone decides: it starts at 0.
    std::vector<int> handedOut;
    // The search starts one past the cursor: 0 gives 1, 1 gives 2, 2 wraps to 0, and 0 gives 1
    // again. Passing false keeps the copies inactive.
    for (int i = 0; i < 4; ++i)
        handedOut.push_back(IndexOf(zombie, SpawnSystemHelper::GetNextObject(&zombie, false)));
    EXPECT_EQ(handedOut, (std::vector<int>{1, 2, 0, 1}));

    // Cursor at 1 now; with copies 2 and 0 busy the search wraps round to 1 itself.
    auto copies = CopiesOf(zombie);
    copies[2]->SetActive(true);
    copies[0]->SetActive(true);
    engine::GameObject* next = SpawnSystemHelper::GetNextObject(&zombie, true);
    EXPECT_EQ(IndexOf(zombie, next), 1);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(PoolTest, SkipsBusyCopiesAndReusesAFreedOne) {
    auto copies = CopiesOf(zombie);
    copies[1]->SetActive(true);
    copies[2]->SetActive(true);
    // Cursor 0: tries 1 and 2, both busy, then takes 0.
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&zombie, true), copies[0]);
    copies[2]->SetActive(false);
    // The cursor is on 0 and copy 1 is still active, so the search passes it and stops at the
    // freed copy 2.
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&zombie, true), copies[2]);
}

TEST_F(PoolTest, GrowsByOneCopyWhenEveryCopyIsBusy) {
    for (int i = 0; i < 3; ++i) SpawnSystemHelper::GetNextObject(&zombie, true);  // 1, 2, 0
    engine::LogCapture log;
    engine::GameObject* fourth = SpawnSystemHelper::GetNextObject(&zombie, true);

    ASSERT_EQ(CopiesOf(zombie).size(), 4u);
    EXPECT_EQ(IndexOf(zombie, fourth), 3);
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                             "[Vantle_SpawnSystem.GetNextPoolObject()] Created new object for: "
                             "Zombie (ID:" +
                                 ZombieId() + ")"));

    // The cursor stayed on copy 0, so once all are free again copy 1 comes next.
    for (auto* copy : CopiesOf(zombie)) copy->SetActive(false);
    // Drops the lines of the growing request, so the match below has to come from the next one.
    log.Clear();
    EXPECT_EQ(IndexOf(zombie, SpawnSystemHelper::GetNextObject(&zombie, false)), 1);
    // The logged cursor is the value before the search: it reads 0 although copy 1 is handed out.
    // The count of 4 shows that the added copy stayed in the pool.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                             "[Vantle_SpawnSystem.GetNextPoolObject()] sourceObj=Zombie (Template) "
                             "uniqueId=" +
                                 ZombieId() + " cursor=0 pool.Count=4"));
}

TEST_F(PoolTest, ASingleCopyIsHandedOutWheneverItIsFree) {
    engine::GameObject* only = CopiesOf(barrel)[0];
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&barrel, true), only);
    // Without this the copy would be busy at the second request and the pool would grow to two.
    only->SetActive(false);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&barrel, true), only);
    EXPECT_EQ(CopiesOf(barrel).size(), 1u);
}

TEST_F(PoolTest, ATemplateNeverPreloadedOrMissingGivesNothing) {
    engine::Template bullet{"Bullet", nullptr};
    engine::LogCapture log;
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&bullet, true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Vantle_SpawnSystem.GetNextPoolObject()] Object hasn't been "
                             "preloaded: Bullet (ID:" +
                                 std::to_string(bullet.GetInstanceID()) + ")"));
    EXPECT_TRUE(CopiesOf(bullet).empty());

    EXPECT_EQ(SpawnSystemHelper::GetNextObject(nullptr, true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Vantle_SpawnSystem.GetNextPoolObject()] NO SOURCE sourceObj=null"));
}

TEST_F(PoolTest, ACopyDestroyedByItsUserIsNeverHandedOutAgain) {
    // Taken before the destruction, so the positions keep their old meaning: the expected order 2,
    // 0, 2 passes over 1 both times round. copies[1] must not be used once it is destroyed.
    auto copies = CopiesOf(zombie);
    engine::Destroy(copies[1]);
    runtime.Step();
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&zombie, false), copies[2]);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&zombie, false), copies[0]);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&zombie, false), copies[2]);
}

TEST_F(PoolTest, UnloadingDestroysTheCopiesAndForgetsTheTemplate) {
    SpawnSystemHelper::UnloadObjects(&zombie);
    runtime.Step();
    EXPECT_TRUE(CopiesOf(zombie).empty());

    engine::LogCapture log;
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&zombie, true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Object hasn't been preloaded: Zombie"));
    SpawnSystemHelper::UnloadObjects(&zombie);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Vantle_SpawnSystem.removeObjectsFromPool()] There aren't any "
                             "preloaded object for: Zombie (ID:" +
                                 ZombieId() + ")"));
}

TEST_F(PoolTest, ALaterPoolWarnsAndTakesOver) {
    engine::LogCapture log;
    auto* second = engine::CreateObject("Pool2")->AddComponent<SpawnSystemHelper>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Vantle_SpawnSystem: There should only be one instance of "
                             "Vantle_SpawnSystem per Scene!"));
    // One copy goes into the second pool, next to the three that the fixture's pool made. Getting
    // the newest of the four back shows that the static calls now use the second pool.
    second->addObjectToPool(&zombie, 1);
    engine::GameObject* copy = SpawnSystemHelper::GetNextObject(&zombie, false);
    EXPECT_EQ(copy, CopiesOf(zombie).back());
}
