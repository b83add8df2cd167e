/*
 * Exercises the SDL sound agent against SDL_mixer on the dummy audio driver, and also the sound
 * resource pack and the silent DummySoundAgent. Each fixture test builds an engine core, writes
 * two long silent WAV files as music, registers the SDL agent, adds a listener named "probe" to
 * the message bus and loads a raw chunk of silence. Volumes are checked by reading them back from
 * the mixer, since passing -1 to Mix_Volume or Mix_VolumeMusic only queries. Music ends are
 * simulated by calling SDLSoundAgent::musicFinished on another thread, and their messages must
 * arrive only at a later AgentPack::update on the test thread.
 */
#include "gengine/SDLSoundAgent.h"

#include "gengine/DummySoundAgent.h"
#include "gengine/MessagerAgent.h"
#include "gengine/Path.h"
#include "gengine/ResSoundPack.h"
#include "gengine/SimpleMsg.h"
#include "gengine/StringMsg.h"
#include "gengine/UnknownMsgException.h"

#include "TestSupport.h"

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using testsupport::EngineCore;
using testsupport::captureLog;
using testsupport::contains;

// Its name "probe" is the target of the test messages, so once it is added as a listener it
// records their names in arrival order.
class Recorder : public BaseListener {
    public:
        std::vector<std::string> got;
        const char *getName() const override { return "probe"; }
        void receiveSimple(const SimpleMsg *msg) override { got.push_back(msg->getName()); }
};

/** A mono 16-bit WAV file of silence, samples long. */
std::string silentWav(int samples)
{
    // Appends value little-endian in the given number of bytes, the byte order of WAV header
    // fields.
    auto le = [](std::string &out, Uint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    // A 16-bit mono sample takes 2 bytes, so 22050 * 20 samples give 882000 data bytes.
    const Uint32 data = static_cast<Uint32>(samples) * 2;
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: "WAVE", the 24-byte fmt chunk and the
    // 8-byte data header make 36, plus the data.
    le(wav, 36 + data, 4);
    wav += "WAVEfmt ";
    // fmt chunk: size 16, PCM format 1, one channel, 22050 Hz, byte rate 22050 * 2 = 44100, block
    // align 2 and 16 bits per sample.
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, 1, 2);
    le(wav, 22050, 4);
    le(wav, 44100, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, data, 4);
    // Zero samples are silence.
    wav.append(data, '\0');
    return wav;
}

class SDLSoundAgentTest : public testing::Test {
    protected:
        std::unique_ptr<EngineCore> core;
        SDLSoundAgent *sound = nullptr;
        Recorder probe;
        // 8192 zero bytes make a silent chunk for playSound.
        std::vector<Uint8> samples = std::vector<Uint8>(8192, 0);
        Mix_Chunk *chunk = nullptr;

        void SetUp() override
        {
            // No test may open a real sound card.
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            core.reset(new EngineCore());
            // Twenty seconds at 22050 Hz keep the music playing through a whole test. A second
            // file lets a test request different music.
            core->dir.write("system/music/long.wav", silentWav(22050 * 20));
            core->dir.write("system/music/other.wav", silentWav(22050 * 20));
            core->pack().addAgent(new SDLSoundAgent());
            core->pack().init();
            // The instance is reached through the base class; the cast checks that the SDL agent
            // is the one that was registered.
            sound = dynamic_cast<SDLSoundAgent *>(SoundAgent::instance());
            ASSERT_NE(nullptr, sound);
            MessagerAgent::instance()->addListener(&probe);
            chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
            ASSERT_NE(nullptr, chunk);
        }
        void TearDown() override
        {
            // sound is null when SetUp stopped at an assertion. Otherwise the music and every
            // channel (-1) are halted before the chunk is freed and the core is shut down.
            if (sound) {
                sound->stopMusic();
                Mix_HaltChannel(-1);
            }
            Mix_FreeChunk(chunk);
            core.reset();
        }
        // Resolved under the system directory, where SetUp wrote the files.
        Path music(const std::string &name) { return Path::dataReadPath("music/" + name); }
        static void setParam(const std::string &name, const std::string &value)
        {
            EngineCore::options()->setParam(name, value);
        }
};

TEST_F(SDLSoundAgentTest, DefaultsGiveTheVolumesAndEverySoundIsScaledByTheSoundVolume)
{
    EXPECT_EQ("90", EngineCore::options()->getParam("volume_sound"));
    EXPECT_EQ("50", EngineCore::options()->getParam("volume_music"));
    // 90% of 128 is 115.2, kept as 115; 50% of 128 gives the music volume 64.
    EXPECT_EQ(115, sound->getSoundVolume());
    EXPECT_EQ(64, Mix_VolumeMusic(-1));

    // The percent given to playSound scales the sound volume: 115 * 50 / 100 = 57.5, kept as 57.
    const int channel = sound->playSound(chunk, 50, -1);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(57, Mix_Volume(channel, -1));
}

TEST_F(SDLSoundAgentTest, SoundVolumeParameterIsTruncatedAndClamped)
{
    struct Case {
            const char *percent;
            int volume;
            int channelAt100;
    };
    // "150" and INT_MAX clamp to 128 without wrapping, negatives clamp to 0, "loud" reads as 0,
    // and "1" gives 1.28, so 1: truncation, not rounding. At 100% the channel volume equals the
    // sound volume.
    const Case cases[] = {
        {"90", 115, 115},
        {"150", 128, 128},
        {"-10", 0, 0},
        {"0", 0, 0},
        {"2147483647", 128, 128},
        {"loud", 0, 0},
        {"1", 1, 1},
    };
    for (const Case &c : cases) {
        setParam("volume_sound", c.percent);
        EXPECT_EQ(c.volume, sound->getSoundVolume()) << c.percent;
        const int channel = sound->playSound(chunk, 100, 0);
        ASSERT_GE(channel, 0);
        EXPECT_EQ(c.channelAt100, Mix_Volume(channel, -1)) << c.percent;
        // Halting the channel frees it for the next case.
        Mix_HaltChannel(channel);
    }
    setParam("volume_sound", "100");
    // The per-sound percent is clamped too: 1000000% gives 128 and -50% gives 0.
    const int loud = sound->playSound(chunk, 1000000, 0);
    EXPECT_EQ(128, Mix_Volume(loud, -1));
    const int negative = sound->playSound(chunk, -50, 0);
    EXPECT_EQ(0, Mix_Volume(negative, -1));
}

TEST_F(SDLSoundAgentTest, MusicVolumeFollowsItsParameterAtOnce)
{
    sound->playMusic(music("long.wav"), nullptr);
    ASSERT_TRUE(Mix_PlayingMusic());
    struct Case {
            const char *percent;
            int volume;
    };
    // Order matters: "10" gives 12.8, kept as 12, and "-5" expects the 12 left by that case, so a
    // negative music percent leaves the volume unchanged, unlike the sound volume.
    const Case cases[] = {{"50", 64}, {"100", 128}, {"300", 128}, {"10", 12}, {"-5", 12}, {"0", 0}};
    for (const Case &c : cases) {
        setParam("volume_music", c.percent);
        EXPECT_EQ(c.volume, Mix_VolumeMusic(-1)) << c.percent;
    }
}

TEST_F(SDLSoundAgentTest, NullSoundPlaysNothingAndLogsNothing)
{
    int channel = 0;
    // The log is captured at debug level, so even debug output from a null sound would show.
    const std::string log = captureLog([&] { channel = sound->playSound(nullptr, 100, 0); });
    EXPECT_EQ(-1, channel);
    EXPECT_EQ("", log);
}

TEST_F(SDLSoundAgentTest, SameMusicWithoutMessageKeepsPlayingButAPendingMessageRestartsIt)
{
    // A paused music shows whether it was started again: a new start plays.
    sound->playMusic(music("long.wav"), nullptr);
    Mix_PauseMusic();
    // Same file and no pending message: the music is left alone and stays paused.
    sound->playMusic(music("long.wav"), nullptr);
    EXPECT_TRUE(Mix_PausedMusic());

    sound->playMusic(music("other.wav"), nullptr);
    EXPECT_FALSE(Mix_PausedMusic());

    // With a message attached the play counts as pending, so asking again for the same file
    // restarts it even without a message.
    sound->playMusic(music("long.wav"), new SimpleMsg("probe", "music_done"));
    Mix_PauseMusic();
    sound->playMusic(music("long.wav"), nullptr);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(SDLSoundAgentTest, FinishedMusicIsAnnouncedOnTheMainThreadOncePerPlay)
{
    sound->playMusic(music("long.wav"), new SimpleMsg("probe", "music_done"));
    // Runs the finish hook on its own thread, as the mixer would. The join makes sure the finish
    // has been counted before the checks.
    std::thread audio(SDLSoundAgent::musicFinished);
    audio.join();
    EXPECT_TRUE(probe.got.empty()) << "the audio thread delivered the message itself";

    // Delivery happens inside update on the calling thread. The second update shows that one
    // finish is delivered only once.
    core->pack().update();
    EXPECT_EQ(std::vector<std::string>{"music_done"}, probe.got);
    core->pack().update();
    EXPECT_EQ(1u, probe.got.size());

    // The message stays pending: a second play through announces again.
    std::thread(SDLSoundAgent::musicFinished).join();
    core->pack().update();
    EXPECT_EQ(2u, probe.got.size());
}

TEST_F(SDLSoundAgentTest, StoppedMusicIsNeverAnnounced)
{
    sound->playMusic(music("long.wav"), new SimpleMsg("probe", "music_done"));
    // After stopMusic an update delivers nothing.
    sound->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    core->pack().update();

    // A finish counted just before the stop belongs to the old music.
    sound->playMusic(music("long.wav"), new SimpleMsg("probe", "music_done"));
    // This finish belongs to long.wav; starting other.wav before the update drops it, and
    // other_done is not sent either.
    std::thread(SDLSoundAgent::musicFinished).join();
    sound->playMusic(music("other.wav"), new SimpleMsg("probe", "other_done"));
    core->pack().update();
    EXPECT_TRUE(probe.got.empty());
}

TEST_F(SDLSoundAgentTest, FinishWithoutMessageOnlyWarns)
{
    sound->playMusic(music("long.wav"), nullptr);
    std::thread(SDLSoundAgent::musicFinished).join();
    // With no message pending, the update only logs a warning.
    const std::string log = captureLog([&] { core->pack().update(); });
    EXPECT_TRUE(contains(log, "WARNING NULL == ms_finished")) << log;
    EXPECT_TRUE(probe.got.empty());
}

TEST_F(SDLSoundAgentTest, MissingMusicWarnsAndIsNotRetriedWithoutMessage)
{
    std::string log = captureLog([&] { sound->playMusic(music("absent.ogg"), nullptr); });
    EXPECT_TRUE(contains(log, "WARNING cannot play music; music='" + music("absent.ogg").getNative())) << log;
    // A second request for the same missing file without a message counts as the same music, so it
    // is not tried again and nothing is logged.
    log = captureLog([&] { sound->playMusic(music("absent.ogg"), nullptr); });
    EXPECT_EQ("", log);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SDLSoundAgentTest, OnlyParameterChangesAreAccepted)
{
    // The agent "40sound" accepts only a StringMsg "param_changed", even for an unrelated
    // parameter such as "lang"; anything else throws.
    EXPECT_THROW(SimpleMsg("40sound", "volume").send(), UnknownMsgException);
    EXPECT_THROW(StringMsg("40sound", "dostring", "volume_sound").send(), UnknownMsgException);
    EXPECT_NO_THROW(StringMsg("40sound", "param_changed", "lang").send());
}

TEST(SoundPack, FailedSoundKeepsItsNameAndSoundOffLoadsNothing)
{
    EngineCore core;
    core.dir.write("system/sound/bad.wav", "not a sound");
    ResSoundPack pack;
    // The content is not a sound. The warning is prefixed with its source location and carries the
    // mixer's error text.
    const std::string log = captureLog([&] { pack.addSound("bump", Path::dataReadPath("sound/bad.wav")); });
    EXPECT_TRUE(contains(log, "src/gengine/ResSoundPack:")) << log;
    EXPECT_TRUE(contains(log, "WARNING cannot load sound; path='" + core.dir.file("system/sound/bad.wav") + "'; MixError=")) << log;
    // The name stays registered with a null resource.
    EXPECT_EQ(1, pack.countRes("bump"));
    EXPECT_EQ(nullptr, pack.getRes("bump"));

    // With sound set to "0", loadSound returns null and logs nothing, even for an absent file.
    EngineCore::options()->setParam("sound", "0");
    const std::string silent = captureLog([&] {
        EXPECT_EQ(nullptr, ResSoundPack::loadSound(Path::dataReadPath("sound/missing.wav")));
    });
    EXPECT_EQ("", silent);
    pack.removeAll();
}

TEST(DummySound, PlaysNothingButSetsTheVolumeDefaults)
{
    EngineCore core;
    core.pack().addAgent(new DummySoundAgent());
    core.pack().init();
    SoundAgent *sound = SoundAgent::instance();
    EXPECT_EQ("90", EngineCore::options()->getParam("volume_sound"));
    EXPECT_EQ("50", EngineCore::options()->getParam("volume_music"));
    // With a null sound, the dummy agent returns -1, as the SDL agent does.
    EXPECT_EQ(-1, sound->playSound(nullptr, 100, 0));
    // The message is freed (the leak check sees it) and never sent.
    sound->playMusic(Path::dataReadPath("music/menu.ogg"), new SimpleMsg("App", "done"));
    sound->stopMusic();
}

}
