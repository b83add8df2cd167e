/*
 * Tests ResCache, a table of CACHE_SIZE slots that maps a native file name to a decoded SDL
 * surface with a usage count, and ResImagePack, which loads pictures either through that cache or
 * on its own. acquire returns the cached surface on a hit and raises its count; release lowers the
 * count, and a slot at zero stays filled until a later miss reuses it. Misses are placed by a
 * cursor that passes over slots in use. When every slot is busy, the surface is handed out
 * uncached. The fixtures call ensureVideo and write small bitmaps into a temporary folder.
 */
#include "gengine/AgentPack.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ResCache.h"
#include "gengine/ResImagePack.h"
#include "gengine/SDLException.h"

#include "effect/VideoFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace fixture;

namespace {

// Sets the log level for one scope and restores the previous level when the scope ends, so raising
// it does not affect other tests.
class LogLevelGuard {
    public:
        explicit LogLevelGuard(int level)
            : m_saved(getLogLevel()) { setLogLevel(level); }
        ~LogLevelGuard() { setLogLevel(m_saved); }
    private:
        int m_saved;
};

class ResCacheTest : public testing::Test {
    protected:
        TempDir dir;
        ResCache cache;
        void SetUp() override { ensureVideo(); }

        // Writes a 1x1 bitmap named name.bmp and returns its native path.
        Path picture(const std::string &name)
        {
            return Path::nativePath(writePicture(dir, name + ".bmp", 1, 1));
        }
        /** The slot holding the surface, or CACHE_SIZE. */
        unsigned slotOf(const SDL_Surface *surface) const
        {
            // A linear search over every slot; a surface that is not stored in the cache yields
            // CACHE_SIZE.
            for (unsigned i = 0; i < ResCache::CACHE_SIZE; ++i) {
                if (cache.getEntry(i).value == surface) {
                    return i;
                }
            }
            return ResCache::CACHE_SIZE;
        }
};

} // namespace

TEST_F(ResCacheTest, KeepsAnIdleSurfaceForTheNextRequest)
{
    Path file = picture("a");
    SDL_Surface *first = cache.acquire(file);
    // The second acquire is a hit on slot 0 and brings the count to 2.
    EXPECT_EQ(first, cache.acquire(file));
    ASSERT_EQ(0u, slotOf(first));
    EXPECT_EQ(2, cache.getEntry(0).usage);
    EXPECT_EQ(file.getNative(), cache.getEntry(0).key);

    // Two releases bring the count to zero, yet the surface stays in its slot.
    cache.release(first);
    cache.release(first);
    EXPECT_EQ(0, cache.getEntry(0).usage);
    EXPECT_EQ(first, cache.getEntry(0).value);

    // the file is gone: only a cache hit can still give the picture
    std::remove(file.getNative().c_str());
    // With the file removed, this can only succeed as a hit on the idle slot, which brings its
    // count back to 1.
    EXPECT_EQ(first, cache.acquire(file));
    EXPECT_EQ(1, cache.getEntry(0).usage);
    cache.release(first);
}

TEST_F(ResCacheTest, ExtraReleaseWarnsOnceAndStaysAtZero)
{
    SDL_Surface *surface = cache.acquire(picture("b"));
    cache.release(surface);
    // A release at zero logs a warning with the source location and leaves the count at zero
    // instead of going negative.
    testing::internal::CaptureStderr();
    cache.release(surface);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, cache.getEntry(0).usage);
    EXPECT_EQ(surface, cache.getEntry(0).value);
    EXPECT_NE(std::string::npos, log.find("src/gengine/ResCache:")) << log;
    EXPECT_NE(std::string::npos, log.find("WARNING extra release of a cache entry")) << log;
    // The first and last matches are at the same position, so exactly one warning was printed.
    EXPECT_EQ(log.find("extra release"), log.rfind("extra release"));
}

TEST_F(ResCacheTest, FailedLoadChangesNothing)
{
    // A failed decode leaves the cursor at 0 and slot 0 empty.
    EXPECT_THROW(cache.acquire(Path::nativePath(dir.file("missing.png"))), ImgException);
    EXPECT_EQ(0u, cache.getCursor());
    EXPECT_EQ(nullptr, cache.getEntry(0).value);
}

TEST_F(ResCacheTest, CursorSkipsSlotsInUseAndAFullCacheLetsPicturesLiveOutside)
{
    std::vector<SDL_Surface *> held;
    // Filling slots 0 to CACHE_SIZE-1 in order wraps the cursor back to 0.
    for (unsigned i = 0; i < ResCache::CACHE_SIZE; ++i) {
        held.push_back(cache.acquire(picture("fill" + std::to_string(i))));
        ASSERT_EQ(i, slotOf(held.back()));
    }
    EXPECT_EQ(0u, cache.getCursor());

    // slots 0-9 and 13 become idle; ten misses take 0-9 and leave the cursor at 10
    for (unsigned i : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 13u}) {
        cache.release(held[i]);
    }
    for (unsigned i = 0; i < 10; ++i) {
        held[i] = cache.acquire(picture("again" + std::to_string(i)));
        EXPECT_EQ(i, slotOf(held[i]));
    }
    EXPECT_EQ(10u, cache.getCursor());

    // slots 10 to 12 are in use: the next miss takes slot 13, the cursor moves to 14
    Path next = picture("next");
    held[13] = cache.acquire(next);
    EXPECT_EQ(13u, slotOf(held[13]));
    EXPECT_EQ(next.getNative(), cache.getEntry(13).key);
    EXPECT_EQ(14u, cache.getCursor());

    // every slot in use: the new picture works but stays outside the cache
    Path outsider = picture("outsider");
    SDL_Surface *outside;
    {
        // At debug level the "cannot fit into cache" message is printed.
        LogLevelGuard debug(LOG_LEVEL_DEBUG);
        testing::internal::CaptureStderr();
        outside = cache.acquire(outsider);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos,
            log.find("src/gengine/ResCache:"))
            << log;
        EXPECT_NE(std::string::npos,
            log.find("DEBUG cannot fit into cache; name='" + outsider.getNative() + "'"))
            << log;
    }
    ASSERT_TRUE(outside);
    EXPECT_EQ(1, outside->w);
    // The outsider sits in no slot, and the cursor did not move.
    EXPECT_EQ(ResCache::CACHE_SIZE, slotOf(outside));
    EXPECT_EQ(14u, cache.getCursor());
    // its release frees it (the sanitizer build checks that) and touches no slot
    cache.release(outside);
    // Every slot still has count 1, so releasing the outsider changed none of them.
    for (unsigned i = 0; i < ResCache::CACHE_SIZE; ++i) {
        EXPECT_EQ(1, cache.getEntry(i).usage) << i;
    }
    // Hands back every held surface so the cache ends with all counts at zero.
    for (SDL_Surface *surface : held) {
        cache.release(surface);
    }
}

namespace {

// Starts an OptionAgent because ResImagePack reads cache_images from the options to decide whether
// it caches.
class ResImagePackTest : public testing::Test {
    protected:
        TempDir dir;
        AgentPack agents;
        void SetUp() override
        {
            ensureVideo();
            agents.addAgent(new OptionAgent());
            agents.init();
        }
        Path picture(const std::string &name)
        {
            // Writes a 2x1 bitmap and returns its native path.
            return Path::nativePath(writePicture(dir, name + ".bmp", 2, 1));
        }
        // Searches the shared ResCache instance, the one caching packs use; returns null for a
        // surface held outside it.
        static const ResCache::cacheEntry *entryOf(const SDL_Surface *surface)
        {
            for (unsigned i = 0; i < ResCache::CACHE_SIZE; ++i) {
                if (ResCache::instance()->getEntry(i).value == surface) {
                    return &ResCache::instance()->getEntry(i);
                }
            }
            return nullptr;
        }
};

} // namespace

TEST_F(ResImagePackTest, CachingPacksShareOneDecodedSurface)
{
    Path file = picture("shared");
    ResImagePack first(true);
    ResImagePack second(true);
    EXPECT_TRUE(first.isCaching());
    EXPECT_STREQ("image_pack", first.getName());
    first.addImage("fish", file);
    second.addImage("other", file);
    SDL_Surface *surface = first.getRes("fish");
    // The same file in two caching packs is decoded once: both names give one surface, counted
    // twice.
    EXPECT_EQ(surface, second.getRes("other"));
    ASSERT_TRUE(entryOf(surface));
    EXPECT_EQ(2, entryOf(surface)->usage);

    // removeAll releases the pack's surfaces, and the idle entry stays cached.
    first.removeAll();
    second.removeAll();
    ASSERT_TRUE(entryOf(surface));
    EXPECT_EQ(0, entryOf(surface)->usage);

    // With the file gone, a third pack still gets the surface through a cache hit.
    std::remove(file.getNative().c_str());
    ResImagePack third(true);
    third.addImage("again", file);
    EXPECT_EQ(surface, third.getRes("again"));
    third.removeAll();
}

TEST_F(ResImagePackTest, WithoutCachingEveryPictureIsDecodedAndFreedByThePack)
{
    // cache_images set to 0 turns caching off even for a pack built with true. Each addImage then
    // decodes its own surface, and that surface is not placed in the cache.
    OptionAgent::instance()->setParam("cache_images", "0");
    Path file = picture("private");
    ResImagePack pack(true);
    EXPECT_FALSE(pack.isCaching());
    pack.addImage("fish", file);
    pack.addImage("fish", file);
    EXPECT_NE(pack.getRes("fish", 0), pack.getRes("fish", 1));
    EXPECT_EQ(nullptr, entryOf(pack.getRes("fish", 0)));
    pack.removeAll();

    // A pack built with false does not cache either.
    ResImagePack plain(false);
    EXPECT_FALSE(plain.isCaching());
    plain.removeAll();
}

TEST_F(ResImagePackTest, LoadingErrorsNameTheFile)
{
    std::string missing = dir.file("missing.png");
    try {
        SDL_FreeSurface(ResImagePack::loadImage(Path::nativePath(missing)));
        ADD_FAILURE() << "no exception";
    } catch (const ImgException &e) {
        // The error text starts with "Load" and the file name.
        EXPECT_EQ(0u, e.info().text().find("Load; file='" + missing + "'")) << e.what();
    }
    ResImagePack pack(true);
    EXPECT_THROW(pack.addImage("fish", Path::nativePath(missing)), ImgException);
    // A failed addImage stores nothing under the name.
    EXPECT_EQ(0, pack.countRes("fish"));
}
