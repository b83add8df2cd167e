/*
 * Tests ResourcePack, which keeps resources under names, each name holding a list in adding order.
 * TextPack owns heap strings and records the order in which unloadRes frees them. removeAll must
 * run before the pack is destroyed; otherwise the destructor warns and frees nothing.
 */
#include "gengine/Log.h"
#include "gengine/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** A pack of owned texts that notes the order in which it frees them. */
class TextPack : public ResourcePack<std::string *> {
    public:
        std::vector<std::string> unloaded;
        const char *getName() const override { return "text_pack"; }
        void unloadRes(std::string *res) override
        {
            unloaded.push_back(*res);
            delete res;
        }
};

// Returns the text of the ResourceException that getRes raises, or "no exception".
std::string resourceError(const TextPack &pack, const std::string &name, int index)
{
    try {
        pack.getRes(name, index);
    } catch (const ResourceException &e) {
        return e.info().text();
    }
    return "no exception";
}

} // namespace

TEST(ResourcePack, IndexesResourcesUnderOneNameInAddingOrder)
{
    TextPack pack;
    pack.addRes("fish", new std::string("first"));
    pack.addRes("a", new std::string("other"));
    pack.addRes("fish", new std::string("second"));

    struct Case {
            int index;
            const char *expected;
    };
    // A negative index reads as the first resource. Index 2 of fish lies past its two entries and
    // raises.
    const Case cases[] = {{0, "first"}, {1, "second"}, {-5, "first"}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.expected, *pack.getRes("fish", c.index)) << c.index;
    }
    EXPECT_EQ("first", *pack.getRes("fish"));
    EXPECT_EQ(2, pack.countRes("fish"));
    EXPECT_EQ(0, pack.countRes("fis"));

    // toString lists the keys sorted, one entry per resource, so fish appears twice.
    const std::string described = "resources; name='text_pack'; key='a'; key='fish'; key='fish'";
    EXPECT_EQ(described, pack.toString());
    EXPECT_EQ("no such resource at index; name='fish'; index=2; pack='" + described + "'",
        resourceError(pack, "fish", 2));
    EXPECT_EQ("no such resource at index; name='shark'; index=0; pack='" + described + "'",
        resourceError(pack, "shark", 0));

    pack.removeAll();
    // removeAll unloads in the same key order: a's "other" comes before fish's two entries.
    EXPECT_EQ((std::vector<std::string>{"other", "first", "second"}), pack.unloaded);
    EXPECT_EQ(0, pack.countRes("fish"));
    EXPECT_EQ("resources; name='text_pack'", pack.toString());
}

TEST(ResourcePack, RandomResourceOfAnUnknownNameIsNullWithAWarning)
{
    TextPack pack;
    pack.addRes("one", new std::string("only"));
    testing::internal::CaptureStderr();
    // For an unknown name getRandomRes returns null and logs a warning instead of throwing.
    std::string *missing = pack.getRandomRes("none");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(nullptr, missing);
    EXPECT_NE(std::string::npos, log.find("src/gengine/ResourcePack:"));
    EXPECT_NE(std::string::npos,
        log.find("WARNING no such resource; name='none'; pack='resources; name='text_pack'; key='one''"));
    EXPECT_EQ("only", *pack.getRandomRes("one"));
    pack.removeAll();
}

TEST(ResourcePack, DestroyingAFullPackWarnsAndDoesNotFree)
{
    std::string kept("kept");
    testing::internal::CaptureStderr();
    {
        TextPack pack;
        // The pack holds a stack string, so the destructor must not unload it.
        pack.addRes("k", &kept);
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos,
        log.find("WARNING resources are not released; pack='resources; name='text_pack'; key='k''"))
        << log;
    EXPECT_EQ("kept", kept);

    testing::internal::CaptureStderr();
    {
        TextPack pack;
        pack.addRes("k", new std::string("gone"));
        pack.removeAll();
    }
    // After removeAll, destruction prints nothing.
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}
