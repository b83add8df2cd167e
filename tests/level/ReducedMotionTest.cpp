// Reduced motion only changes what is drawn: every shipped level replays
// its reference solution to the same room, with the same moves, with the
// parameter on and off, while every frame is drawn.
#include "LevelEnv.h"

#include "level/Cube.h"
#include "level/Level.h"
#include "level/Room.h"

#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/VideoAgent.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ReducedMotion : public LevelEnv {
    protected:
        std::string shippedData() const
        {
            const char *source = std::getenv("TIDEPOOL_SOURCE_DIR");
            return std::string(source ? source : ".") + "/data";
        }
        /** Where every model ended, whether it lives, and the moves. */
        std::string endRoom() const
        {
            std::ostringstream text;
            text << room()->getMoves() << (room()->isSolved() ? " solved" : " unsolved") << "\n";
            for (int i = 0; i < room()->getModelCount(); ++i) {
                const Cube *model = room()->getModel(i);
                text << i << ": " << model->getLoc().toString() << (model->isAlive() ? " alive" : "")
                     << (model->isLost() ? " lost" : "") << "\n";
            }
            return text.str();
        }
        std::string replay(const std::string &codename, const std::string &moves, bool reduced)
        {
            OptionAgent::instance()->setParam("reduced_motion", reduced ? "1" : "0");
            m_level = new Level(codename, Path::dataReadPath("levels/" + codename + ".lua"), 1);
            m_level->fillDesc(&m_desc);
            m_status->prepareRun(codename, "", -1, "");
            m_level->fillStatus(m_status.get());
            m_bottom->pushState(m_level);
            cycles(2);
            m_level->loadMoves(moves);
            // The last fish swims out after the loading: the room is taken
            // in the first cycle it is solved, the cycle counted.
            int count = 0;
            for (; count < 20000 && (m_level->isLoading() || !room()->isSolved()); ++count) {
                cycle();
                VideoAgent::instance()->update();
            }
            EXPECT_FALSE(m_level->isLoading()) << codename;
            const std::string end = endRoom() + "after " + std::to_string(count) + " cycles\n";
            m_level->quitState();
            cycle();
            return end;
        }
};

}

TEST_F(ReducedMotion, EveryReferenceSolutionEndsInTheSameRoomWithItOnAndOff)
{
    OptionAgent::instance()->setParam("systemdir", shippedData());
    std::vector<std::string> codenames;
    for (const auto &entry : std::filesystem::directory_iterator(shippedData() + "/solutions")) {
        codenames.push_back(entry.path().stem().string());
    }
    ASSERT_FALSE(codenames.empty());
    for (const std::string &codename : codenames) {
        std::string moves = readFile(shippedData() + "/solutions/" + codename + ".txt");
        moves = moves.substr(0, moves.find_first_of("\r\n"));
        const std::string plain = replay(codename, moves, false);
        const std::string calm = replay(codename, moves, true);
        EXPECT_EQ(plain, calm) << codename;
        EXPECT_EQ(moves + " solved", plain.substr(0, plain.find('\n'))) << codename;
    }
}
