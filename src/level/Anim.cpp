/*
 * Keeps, for each of the two look directions, a map from animation name to its list of pictures.
 * Each picture remembers whether it came from the image cache, so freeing hands it back to the
 * cache or frees the surface. setAnim, runAnim and useSpecialAnim choose what is shown and wrap
 * phases past the end using the direction-0 count. drawAt blits the current and special pictures
 * through the owned effect and advances a running phase. getState and setState turn the state into
 * eight comma-separated fields and back, with the names escaped.
 */
#include "level/Anim.h"

#include "effect/EffectDisintegrate.h"
#include "effect/EffectInvisible.h"
#include "effect/EffectMirror.h"
#include "effect/EffectNone.h"
#include "effect/EffectReverse.h"
#include "effect/EffectZx.h"
#include "gengine/BaseException.h"
#include "gengine/Log.h"
#include "gengine/OptionAgent.h"
#include "gengine/Path.h"
#include "gengine/ResCache.h"
#include "gengine/ResImagePack.h"
#include "gengine/TextTool.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

std::string escapeName(const std::string &name)
{
    // "&" is escaped before "," so a literal "&comma;" in a name becomes "&amp;comma;" and reads
    // back unchanged; "a,b" becomes "a&comma;b" and no longer splits the state.
    return TextTool::replaceAll(TextTool::replaceAll(name, "&", "&amp;"), ",", "&comma;");
}

std::string unescapeName(const std::string &text)
{
    // Runs in the reverse order of escapeName: "&amp;comma;" holds no "&comma;", so the first pass
    // leaves it alone and the second turns it back into "&comma;".
    return TextTool::replaceAll(TextTool::replaceAll(text, "&comma;", ","), "&amp;", "&");
}

/** Warns about a malformed number and uses what strtol made of it anyway. */
int readStateInt(const std::string &text)
{
    bool ok = false;
    int value = TextTool::readInt(text, &ok);
    if (!ok) {
        LOG_WARNING(InfoText("invalid int").addValue("input", text));
        // readInt refuses trailing characters; the leading number still counts.
        const char *start = text.c_str();
        char *end = nullptr;
        // Base 0 also takes "0x" and leading-zero prefixes; "12abc" gives 12, and text with no
        // digits at all gives 0.
        long parsed = std::strtol(start, &end, 0);
        // A parsed value outside the int range becomes 0 rather than being truncated by the cast.
        if (parsed > INT_MAX || parsed < INT_MIN) {
            parsed = 0;
        }
        value = static_cast<int>(parsed);
    }
    return value;
}

bool useCache()
{
    // Read on every call, default true, so a change of the option affects only pictures loaded
    // afterwards.
    return OptionAgent::instance()->getBool("cache_images", true);
}

}

// Starting with EffectNone means m_effect is never null, and every effect call can go ahead
// without a check.
Anim::Anim()
    : m_effect(new EffectNone()), m_crumbling(false), m_viewShift(0, 0), m_animPhase(0), m_run(false),
      m_specialAnimPhase(0)
{
}

Anim::~Anim()
{
    freeFrames();
}

void Anim::freeFrames()
{
    // Cached surfaces may be shared with other models, so they go back through release; only
    // surfaces owned here are freed.
    for (t_frames &frames : m_frames) {
        for (t_frames::value_type &entry : frames) {
            for (const Frame &frame : entry.second) {
                if (frame.cached) {
                    ResCache::instance()->release(frame.surface);
                } else {
                    SDL_FreeSurface(frame.surface);
                }
            }
        }
        // Cleared after freeing so that no freed pointer stays in the map.
        frames.clear();
    }
}

void Anim::changeEffect(ViewEffect *effect)
{
    // Throws before the reset, so the old effect stays in place.
    if (!effect) {
        throw LogicException(InfoText("new_effect is NULL")
                                 .addValue("animName", m_animName)
                                 .addValue("specialAnimName", m_specialAnimName));
    }
    m_effect.reset(effect);
    // The crumbling flag follows the effect by name, so isCrumbled is true only under the
    // disintegration effect.
    m_crumbling = std::strcmp(effect->getName(), EffectDisintegrate::NAME) == 0;
}

void Anim::setEffect(const std::string &name)
{
    ViewEffect *effect = nullptr;
    if (name == "none") {
        effect = new EffectNone();
    } else if (name == "mirror") {
        effect = new EffectMirror();
    } else if (name == "invisible") {
        effect = new EffectInvisible();
    } else if (name == "reverse") {
        effect = new EffectReverse();
    } else if (name == "zx") {
        effect = new EffectZx();
    } else {
        // The return keeps the current effect and its crumbling flag untouched.
        LOG_WARNING(InfoText("unknown view effect").addValue("effect", name));
        return;
    }
    m_effect.reset(effect);
    m_crumbling = false;
}

void Anim::addPhase(const std::string &name, int lookDir)
{
    // Other directions are ignored silently here, while addAnim and addImage throw.
    if (lookDir == 0 || lookDir == 1) {
        // operator[] starts an unknown name at 0, so the first call gives a count of 1.
        ++m_phases[lookDir][name];
    }
}

void Anim::addAnim(const std::string &name, SDL_Surface *surface, int lookDir)
{
    if (lookDir != 0 && lookDir != 1) {
        // The surface was handed over, so it is freed before the throw to avoid losing it.
        SDL_FreeSurface(surface);
        throw LogicException(InfoText("bad look direction").addValue("lookDir", lookDir));
    }
    m_frames[lookDir][name].push_back(Frame{surface, false});
}

void Anim::addImage(const std::string &name, const Path &file, int lookDir)
{
    if (lookDir != 0 && lookDir != 1) {
        throw LogicException(InfoText("bad look direction").addValue("lookDir", lookDir));
    }
    // Remembered only to be named in the phase-overflow warning of setAnim.
    m_usedPath = file.getNative();
    bool cached = useCache();
    // The cache choice is stored with the picture, so freeFrames matches the way it was obtained
    // even if the option changes later.
    SDL_Surface *surface = cached ? ResCache::instance()->acquire(file) : ResImagePack::loadImage(file);
    m_frames[lookDir][name].push_back(Frame{surface, cached});
}

int Anim::countAnims(const std::string &name, int lookDir) const
{
    if (lookDir != 0 && lookDir != 1) {
        return 0;
    }
    // The count is real pictures plus counted phases: 3 pictures and 2 addPhase calls give 5.
    int count = 0;
    t_frames::const_iterator frames = m_frames[lookDir].find(name);
    if (frames != m_frames[lookDir].end()) {
        count += static_cast<int>(frames->second.size());
    }
    std::map<std::string, int>::const_iterator phases = m_phases[lookDir].find(name);
    if (phases != m_phases[lookDir].end()) {
        count += phases->second;
    }
    return count;
}

void Anim::runAnim(const std::string &name, int phase)
{
    // Calling again with the shown name keeps the current phase instead of restarting the
    // animation.
    if (name != m_animName) {
        setAnim(name, phase);
    }
    m_run = true;
}

void Anim::setAnim(const std::string &name, int phase)
{
    m_run = false;
    m_animName = name;
    m_animPhase = phase;
    // Only direction 0 is counted, whatever direction the model will be drawn in.
    int count = countAnims(name, 0);
    if (count <= phase) {
        // With 4 pictures, phase 6 becomes 2; with none, it becomes 0. A negative phase passes
        // unchanged, and getFrame draws it as 0.
        m_animPhase = count == 0 ? 0 : phase % count;
        LOG_WARNING(InfoText("anim phase over-flow")
                        .addValue("anim", name)
                        .addValue("phase", phase)
                        .addValue("count", count)
                        .addValue("usedPath", m_usedPath));
    }
}

void Anim::useSpecialAnim(const std::string &name, int phase)
{
    m_specialAnimName = name;
    m_specialAnimPhase = phase;
    if (name.empty()) {
        return;
    }
    int count = countAnims(name, 0);
    if (count <= phase) {
        // An unknown special animation is dropped, so drawAt never looks it up.
        if (count == 0) {
            m_specialAnimName = "";
            m_specialAnimPhase = 0;
        } else {
            m_specialAnimPhase = phase % count;
        }
        LOG_WARNING(InfoText("special anim phase over-flow")
                        .addValue("anim", name)
                        .addValue("phase", phase)
                        .addValue("count", count));
    }
}

SDL_Surface *Anim::getFrame(const std::string &name, int phase, int lookDir) const
{
    // Like a resource pack, a phase of 0 or below means the first picture.
    if (phase < 0) {
        phase = 0;
    }
    // lookDir must be 0 or 1, which drawAt ensures. Only real pictures count here, so a phase that
    // exists only through addPhase throws.
    t_frames::const_iterator frames = m_frames[lookDir].find(name);
    if (frames == m_frames[lookDir].end() || static_cast<size_t>(phase) >= frames->second.size()) {
        throw ResourceException(InfoText("no such resource at index")
                                    .addValue("name", name)
                                    .addValue("index", phase)
                                    .addValue("pack", "anim"));
    }
    return frames->second[static_cast<size_t>(phase)].surface;
}

void Anim::drawAt(SDL_Surface *screen, int x, int y, int lookDir)
{
    // Any non-zero direction is drawn as 1.
    if (lookDir != 0) {
        lookDir = 1;
    }
    // An invisible effect skips both blits and the phase advance, but updateEffect still runs
    // every call.
    if (!m_effect->isInvisible()) {
        m_effect->blit(screen, getFrame(m_animName, m_animPhase, lookDir), x, y);
        if (m_run) {
            ++m_animPhase;
            // Wraps against the count of the drawn direction, phases added by addPhase included.
            if (m_animPhase >= countAnims(m_animName, lookDir)) {
                m_animPhase = 0;
            }
        }
        if (!m_specialAnimName.empty()) {
            // Drawn second, so it lands on top of the normal picture.
            m_effect->blit(screen, getFrame(m_specialAnimName, m_specialAnimPhase, lookDir), x, y);
        }
    }
    m_effect->updateEffect();
}

std::string Anim::getState() const
{
    return std::string(m_effect->getName())
        + "," + TextTool::toText(m_viewShift.getX())
        + "," + TextTool::toText(m_viewShift.getY())
        + "," + escapeName(m_animName)
        + "," + TextTool::toText(m_animPhase)
        + "," + (m_run ? "1" : "0")
        + "," + escapeName(m_specialAnimName)
        + "," + TextTool::toText(m_specialAnimPhase);
}

void Anim::setState(const std::string &state)
{
    std::vector<std::string> parts = TextTool::split(state, ',');
    // Escaped names cannot add commas, so a well-formed state always splits into exactly 8 parts.
    if (parts.size() != 8) {
        LOG_WARNING(InfoText("invalid anim state").addValue("state", state));
        return;
    }
    int shiftX = readStateInt(parts[1]);
    int shiftY = readStateInt(parts[2]);
    m_viewShift = V2(shiftX, shiftY);
    m_animName = unescapeName(parts[3]);
    m_animPhase = readStateInt(parts[4]);
    m_run = readStateInt(parts[5]) != 0;
    m_specialAnimName = unescapeName(parts[6]);
    m_specialAnimPhase = readStateInt(parts[7]);
    // Set last: a name setEffect does not know only warns and keeps the current effect, while the
    // other fields are already restored.
    setEffect(parts[0]);
}
