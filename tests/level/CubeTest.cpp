/*
 * Checks the models ModelFactory builds from kind strings and how a Cube changes state. It covers
 * weight, power and life per kind, refusal of unknown kinds and of malformed extra-fish symbols,
 * and the defaults of a fresh model. It also covers output capacity, going out, dying, range
 * checks on script numbers, and how a Goal combines its alive and out conditions. Models are made
 * directly, without a room, and each test owns them through unique_ptr.
 */
#include "level/Anim.h"
#include "level/Cube.h"
#include "level/ModelFactory.h"
#include "level/Unit.h"
#include "effect/ViewEffect.h"
#include "gengine/BaseException.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every model is placed at [2,3], and the third argument is "X" for all of them.
std::unique_ptr<Cube> make(const std::string &kind)
{
    return std::unique_ptr<Cube>(ModelFactory::createModel(kind, V2(2, 3), "X"));
}

TEST(ModelFactory, KindsGiveWeightPowerAndLife)
{
    struct Case {
            const char *kind;
            Cube::eWeight weight;
            Cube::eWeight power;
            bool alive;
    };
    // Only fish are alive and only fish have power. "fish_extraordinary" still gives a light,
    // living fish with light power. The upper-case extra kind gets heavy power like the big fish.
    const Case cases[] = {
        {"fish_small", Cube::LIGHT, Cube::LIGHT, true},
        {"fish_big", Cube::LIGHT, Cube::HEAVY, true},
        {"fish_extra-udlr", Cube::LIGHT, Cube::LIGHT, true},
        {"fish_extraordinary", Cube::LIGHT, Cube::LIGHT, true},
        {"fish_EXTRA-UDLR", Cube::LIGHT, Cube::HEAVY, true},
        {"item_light", Cube::LIGHT, Cube::NONE, false},
        {"item_heavy", Cube::HEAVY, Cube::NONE, false},
        {"item_fixed", Cube::FIXED, Cube::NONE, false},
        {"output_up", Cube::FIXED, Cube::NONE, false},
    };
    for (const Case &c : cases) {
        std::unique_ptr<Cube> model = make(c.kind);
        EXPECT_EQ(c.weight, model->getWeight()) << c.kind;
        EXPECT_EQ(c.power, model->getPower()) << c.kind;
        EXPECT_EQ(c.alive, model->isAlive()) << c.kind;
    }
}

TEST(ModelFactory, UnknownKindsAreRefused)
{
    struct Case {
            const char *kind;
            const char *message;
    };
    // Kinds are case-sensitive, so "Fish_small" is unknown. An output kind with an empty or
    // unknown direction gets its own message. Each message quotes the kind as given, including an
    // empty one.
    const Case cases[] = {
        {"Fish_small", "unknown model kind; kind='Fish_small'"},
        {"", "unknown model kind; kind=''"},
        {"output_", "unknown border dir; kind='output_'"},
        {"output_sideways", "unknown border dir; kind='output_sideways'"},
    };
    for (const Case &c : cases) {
        try {
            make(c.kind);
            // This is reached only when make did not throw.
            ADD_FAILURE() << c.kind;
        } catch (const LogicException &e) {
            EXPECT_EQ(c.message, std::string(e.what()));
        }
    }
}

TEST(ModelFactory, ExtraFishNeedExactlyFourSymbols)
{
    std::unique_ptr<Unit> unit(ModelFactory::createUnit("fish_extra-abcd"));
    ASSERT_TRUE(unit);
    // The four symbols map in order to up, down, left and right. The unit gets no keyboard key,
    // which shows as getUp returning SDLK_LAST.
    EXPECT_EQ('a', unit->myOrder(Dir::DIR_UP));
    EXPECT_EQ('b', unit->myOrder(Dir::DIR_DOWN));
    EXPECT_EQ('c', unit->myOrder(Dir::DIR_LEFT));
    EXPECT_EQ('d', unit->myOrder(Dir::DIR_RIGHT));
    EXPECT_EQ(SDLK_LAST, unit->getKeys().getUp());

    // Three, five or no symbols are refused. The explicit length 15 keeps the embedded NUL, so
    // four characters follow the dash, yet the kind is still refused.
    const std::string bad[] = {"fish_extra-abc", "fish_EXTRA-abcde", "fish_extra", std::string("fish_extra-ab\0d", 15)};
    for (const std::string &kind : bad) {
        EXPECT_THROW(ModelFactory::createUnit(kind), LogicException) << kind;
    }
    // A kind that is not a fish gives no unit instead of throwing.
    EXPECT_EQ(nullptr, ModelFactory::createUnit("item_light"));
}

TEST(Cube, FreshModelHasNoIndexNoGoalAndFacesLeft)
{
    std::unique_ptr<Cube> model = make("item_light");
    EXPECT_EQ(-1, model->getIndex());
    EXPECT_EQ(Goal::SATISFY_IGNORE, model->getGoal().getAlive());
    EXPECT_EQ(Goal::SATISFY_IGNORE, model->getGoal().getOut());
    EXPECT_TRUE(model->isLeft());
    EXPECT_FALSE(model->isOut());
    EXPECT_FALSE(model->isLost());
    EXPECT_STREQ("none", model->getAnim()->getEffect()->getName());
    // A light item prints weight=1 and power=0, and its shape prints as [0,0].
    EXPECT_EQ("model; loc='[2,3]'; alive=0; weight=1; power=0; shape='[0,0]'", model->toString());
}

TEST(Cube, OutputTurnsIntoALightItemWhenFull)
{
    std::unique_ptr<Cube> output = make("output_left");
    EXPECT_EQ(Dir::DIR_LEFT, output->getOutDir());
    // An output_left starts with capacity 2 and stays FIXED after the first decrement.
    EXPECT_EQ(2, output->getOutCapacity());
    output->decOutCapacity();
    EXPECT_EQ(Cube::FIXED, output->getWeight());
    output->decOutCapacity();
    output->decOutCapacity();
    // The third decrement takes the capacity to -1. At that point the output turns into a light
    // item with no out direction.
    EXPECT_EQ(Cube::LIGHT, output->getWeight());
    EXPECT_EQ(Dir::DIR_NO, output->getOutDir());
    EXPECT_EQ(-1, output->getOutCapacity());
}

TEST(Cube, GoingOutRemovesTheModel)
{
    std::unique_ptr<Cube> fish = make("fish_small");
    fish->change_goOut();
    // Going out moves the model to [-1000,-1000], takes away its weight, and marks it both out and
    // lost.
    EXPECT_EQ(V2(-1000, -1000), fish->getLoc());
    EXPECT_EQ(Cube::NONE, fish->getWeight());
    EXPECT_TRUE(fish->isOut());
    EXPECT_TRUE(fish->isLost());
}

TEST(Cube, DyingStartsTheDisintegration)
{
    std::unique_ptr<Cube> fish = make("fish_small");
    fish->change_die();
    EXPECT_FALSE(fish->isAlive());
    EXPECT_STREQ("disintegrate", fish->getAnim()->getEffect()->getName());
    // While disintegration runs, setting a null effect is refused.
    EXPECT_THROW(fish->getAnim()->changeEffect(nullptr), LogicException);
}

TEST(Cube, ScriptNumbersOutsideTheirRangesAreRefused)
{
    std::unique_ptr<Cube> item = make("item_light");
    // Direction 5 and weights -1 and 4 lie outside their enum ranges. Each call throws, and the
    // item keeps its LIGHT weight afterwards.
    EXPECT_THROW(item->change_setOutDir(static_cast<Dir::eDir>(5), 1, Cube::LIGHT), LogicException);
    EXPECT_THROW(item->change_setOutDir(Dir::DIR_UP, 1, static_cast<Cube::eWeight>(-1)), LogicException);
    EXPECT_THROW(item->change_setOutDir(Dir::DIR_UP, 1, static_cast<Cube::eWeight>(4)), LogicException);
    EXPECT_EQ(Cube::LIGHT, item->getWeight());
}

TEST(Goal, SatisfyAndWrongCombineBothConditions)
{
    struct Case {
            const char *goal;
            bool alive;
            bool out;
            bool satisfy;
            bool wrong;
    };
    // Item cases are not alive, while fish cases are alive, and out means change_goOut was called.
    // goal_escape on a living fish still inside is neither met nor wrong.
    const Case cases[] = {
        {"goal_no", false, false, true, false},
        {"goal_alive", false, false, false, true},
        {"goal_alive", true, true, true, false},
        {"goal_escape", true, true, true, false},
        {"goal_escape", true, false, false, false},
        {"goal_escape", false, true, false, true},
        {"goal_out", false, true, true, false},
        {"goal_out", false, false, false, false},
    };
    for (const Case &c : cases) {
        std::unique_ptr<Cube> model = make(c.alive ? "fish_small" : "item_light");
        if (c.out) {
            model->change_goOut();
        }
        Goal goal = Goal::noGoal();
        // fromName fills the goal and returns true only for a known name, so goal_win gives false.
        ASSERT_TRUE(Goal::fromName(c.goal, &goal));
        EXPECT_EQ(c.satisfy, goal.isSatisfy(model.get())) << c.goal << c.alive << c.out;
        EXPECT_EQ(c.wrong, goal.isWrong(model.get())) << c.goal << c.alive << c.out;
    }
    Goal goal = Goal::noGoal();
    EXPECT_FALSE(Goal::fromName("goal_win", &goal));
    // A goal whose second condition is TRUE asks the model to go out, and one with FALSE there
    // does not.
    EXPECT_TRUE(Goal(Goal::SATISFY_FALSE, Goal::SATISFY_TRUE).shouldGoOut());
    EXPECT_FALSE(Goal(Goal::SATISFY_TRUE, Goal::SATISFY_FALSE).shouldGoOut());
    std::unique_ptr<Cube> out = make("item_light");
    out->change_goOut();
    // An item that went out breaks a goal whose second condition is FALSE.
    EXPECT_TRUE(Goal(Goal::SATISFY_IGNORE, Goal::SATISFY_FALSE).isWrong(out.get()));
}

}
