/*
 * Tests MultiDrawer, which draws each drawer it was given onto one surface, in the order they were
 * added.
 */
#include "gengine/MultiDrawer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/** Appends its letter to a shared log each time it is drawn. */
class LetterDrawer : public Drawable {
    public:
        LetterDrawer(char letter, std::string *log)
            : m_letter(letter), m_log(log) {}
        // Ignores the surface, so the test can pass a null one.
        void drawOn(SDL_Surface *) override { *m_log += m_letter; }
    private:
        char m_letter;
        std::string *m_log;
};

} // namespace

TEST(MultiDrawer, DrawsInAddingOrderAndRemovesTheFirstEqualEntry)
{
    std::string log;
    LetterDrawer a('a', &log);
    LetterDrawer b('b', &log);
    LetterDrawer c('c', &log);
    MultiDrawer drawer;
    drawer.acceptDrawer(&a);
    drawer.acceptDrawer(&b);
    drawer.acceptDrawer(&c);
    // The same drawer may be added twice and is drawn at each of its places.
    drawer.acceptDrawer(&a);
    drawer.drawOn(nullptr);
    EXPECT_EQ("abca", log);

    log.clear();
    // Removing a doubled drawer takes out only its first entry, and removing one never added
    // changes nothing, so "abca" becomes "ca".
    drawer.removeDrawer(&a);
    drawer.removeDrawer(&b);
    LetterDrawer absent('x', &log);
    drawer.removeDrawer(&absent);
    drawer.drawOn(nullptr);
    EXPECT_EQ("ca", log);
}
