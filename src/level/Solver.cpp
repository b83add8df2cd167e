/*
 * Searches the states a room can reach breadth first, one symbol per move, and rebuilds the moves
 * that lead to a solution. classify lays out a bit-packed key that holds each changing model's
 * place and flags. encode and decode turn a room state into a key and back, and every stored key
 * gets a number; keys are kept in blocks and found through an open-addressing table of numbers and
 * hash tags. search runs begin, then repeats runSize, expandRun and storeRun, then calls finish.
 * In expandRun, worker threads expand a run of states with their own room or lean round and look
 * their children up in the table; in storeRun, the calling thread alone numbers the new children
 * in parent order. States are numbered depth by depth, with m_depthStarts marking each depth's
 * first state, and movesOf and survey rely on that.
 */
#include "level/Solver.h"

#include "level/ControlSym.h"
#include "level/Controls.h"
#include "level/Cube.h"
#include "level/Goal.h"
#include "level/LeanRound.h"
#include "level/Room.h"
#include "level/RoomCopy.h"
#include "level/Shape.h"
#include "level/Unit.h"
#include "gengine/BaseException.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Returns the smallest bit count whose values cover range. Example: 1 needs 0 bits, 2 needs 1 and
// 5 needs 3. A range of 0 gives 0, and anything above 2^63 gives 64.
int bitsFor(uint64_t range)
{
    int bits = 0;
    while (bits < 64 && (1ULL << bits) < range) {
        ++bits;
    }
    return bits;
}

/**
 * Keys are little-endian bit fields. Every buffer a key is written to or
 * read from has KEY_SLACK bytes after it, so fields move eight bytes at a time.
 */
const size_t KEY_SLACK = 16;

// Reads bits from the 8 bytes that start at the byte holding offset. Example: offset 13 with 60
// bits starts at byte 1 with shift 5; since 5 + 60 > 64, the top bit comes from the ninth byte,
// which KEY_SLACK provides at a key's end.
uint64_t readField(const uint8_t *key, int offset, int bits)
{
    uint64_t word;
    std::memcpy(&word, key + (offset >> 3), 8);
    const int shift = offset & 7;
    uint64_t value = word >> shift;
    if (shift + bits > 64) {
        value |= static_cast<uint64_t>(key[(offset >> 3) + 8]) << (64 - shift);
    }
    return bits >= 64 ? value : value & ((1ULL << bits) - 1);
}

// True when model is one of the controlled units. classify uses this both to mark a model as
// changing and to give it a look bit.
bool hasUnit(const Controls *controls, const Cube *model)
{
    for (int i = 0; i < controls->getUnitCount(); ++i) {
        if (controls->getUnit(i)->equalsModel(model)) {
            return true;
        }
    }
    return false;
}

uint64_t lowBits(int bits)
{
    // A width of 64 is handled on its own, because shifting a 64-bit value by 64 is undefined.
    return bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
}

/** The box cells one table of place codes may have for all parts together. */
const uint64_t MAX_CODE_CELLS = 1u << 22;

}

Solver::Solver(Room *room)
    : m_room(room), m_parts(), m_changing(), m_aliveModels(), m_goalModels(), m_symbols(),
      m_keyBits(0), m_keyBytes(0), m_workers(), m_keyBlocks(), m_stored(0), m_table(),
      m_depthStarts()
{
}

Solver::~Solver()
{
}

// Lays out the key: it decides which models can change, gives each such model a bit field at a
// running offset, and gathers the symbols the search tries. It must run before prepareWorkers and
// encode, which read m_parts, m_changing, m_aliveModels and m_goalModels. Everything is cleared
// first, so it can run again for a new search.
void Solver::classify()
{
    m_parts.clear();
    m_changing.clear();
    m_aliveModels.clear();
    m_goalModels.clear();
    m_keyBits = 0;
    const Controls *controls = m_room->getControls();
    const int w = m_room->getW();
    const int h = m_room->getH();
    // Indexed by model index; it is read again below to find the places a fixed model blocks.
    std::vector<bool> changing(m_room->getModelCount(), false);
    for (int i = 0; i < m_room->getModelCount(); ++i) {
        const Cube *model = m_room->getModel(i);
        if (model->isAlive()) {
            m_aliveModels.push_back(i);
        }
        const Goal &goal = model->getGoal();
        if (goal.getAlive() != Goal::SATISFY_IGNORE || goal.getOut() != Goal::SATISFY_IGNORE) {
            m_goalModels.push_back(i);
        }
        // A fixed model that is no fish, no output and never leaves keeps
        // its place and its flags for good: it needs no room in a key.
        changing[i] = model->isAlive() || hasUnit(controls, model)
            || model->getWeight() != Cube::FIXED || model->getGoal().shouldGoOut()
            || model->getOutDir() != Dir::DIR_NO;
    }
    uint64_t codeCells = 0;
    for (int i = 0; i < m_room->getModelCount(); ++i) {
        const Cube *model = m_room->getModel(i);
        // A model already lost, or one that cannot change, gets no part and never appears in a
        // key.
        if (!changing[i] || model->isLost()) {
            continue;
        }
        // At rest a model is inside the room or lost; only one placed
        // outside by its level stays there, where it cannot move far.
        KeyPart part;
        part.model = i;
        const V2 loc = model->getLoc();
        const Shape &shape = *model->getShape();
        // The box reaches one cell past both the room and the model's current spot on each side.
        // Example: with w = 10 and a model at x = 0 two cells wide, xMin = -1 and boxW = 10 + 1 +
        // 1 + 1 = 13, covering x from -1 to 11.
        part.xMin = std::min(0, loc.getX()) - 1;
        part.yMin = std::min(0, loc.getY()) - 1;
        part.boxW = std::max(w, loc.getX() + shape.getW()) + 1 - part.xMin + 1;
        part.boxH = std::max(h, loc.getY() + shape.getH()) + 1 - part.yMin + 1;
        const uint64_t cells = static_cast<uint64_t>(part.boxW) * static_cast<uint64_t>(part.boxH);
        uint64_t placeCount = cells;
        // Within the budget, places get dense codes. Beyond it, the raw box index y * boxW + x is
        // the code and codes stays empty, which fieldOf and viewOfField test.
        if (codeCells + cells <= MAX_CODE_CELLS) {
            // Fixed models never move, so no place that overlaps one is ever taken.
            codeCells += cells;
            part.codes.assign(cells, -1);
            placeCount = 0;
            for (int by = 0; by < part.boxH; ++by) {
                for (int bx = 0; bx < part.boxW; ++bx) {
                    const V2 at(part.xMin + bx, part.yMin + by);
                    bool free = true;
                    for (const V2 &cell : shape) {
                        const Cube *other = m_room->askField(at.plus(cell));
                        // Only a cell held by a model with a non-negative index that cannot change
                        // makes a place unusable.
                        if (other && other->getIndex() >= 0 && !changing[other->getIndex()]) {
                            free = false;
                            break;
                        }
                    }
                    if (free) {
                        // Codes are numbered in row order, and places[code] holds the place back,
                        // so viewOfField can turn a code into a place.
                        part.codes[static_cast<size_t>(by) * part.boxW + bx] = static_cast<int32_t>(placeCount++);
                        part.places.push_back(at);
                    }
                }
            }
        }
        // Two codes follow the places: codeOut for a model that went out and codeGone for one lost
        // any other way. Example: 100 free places give codeOut 100, codeGone 101 and bitsFor(102)
        // = 7 code bits.
        part.codeOut = placeCount;
        part.codeGone = placeCount + 1;
        part.codeBits = bitsFor(placeCount + 2);
        part.turns = hasUnit(controls, model);
        part.lookLeft = model->isLeft();
        part.alive = model->isAlive();
        part.weight = model->getWeight();
        part.output = model->getOutDir() != Dir::DIR_NO;
        // An output's capacity only counts down to 0, and then it is -1.
        part.capacityBits = part.output
            ? bitsFor(static_cast<uint64_t>(std::max(0, model->getOutCapacity())) + 2)
            : 0;
        // The field layout from bit 0 is: the place code; then one look bit for a controlled
        // model; then, for an output, 2 bits of weight, 3 of out direction and capacityBits for
        // capacity + 1.
        part.bits = part.codeBits + (part.turns ? 1 : 0) + (part.output ? 2 + 3 + part.capacityBits : 0);
        // readField and KeyWriter move a field as one 64-bit word, so no field may be wider.
        if (part.bits > 64) {
            throw LayoutException(InfoText("room too large to search")
                                      .addValue("model", model->toString()));
        }
        part.offset = m_keyBits;
        m_keyBits += part.bits;
        m_parts.push_back(part);
        m_changing.push_back(i);
    }
    // Rounded up to whole bytes. A key with no bits still takes one byte, so it can be stored,
    // compared and hashed.
    m_keyBytes = (m_keyBits + 7) / 8;
    if (m_keyBytes == 0) {
        m_keyBytes = 1;
    }

    m_symbols.clear();
    for (int i = 0; i < controls->getUnitCount(); ++i) {
        const ControlSym &sym = controls->getUnit(i)->getSymbols();
        const char all[] = {sym.getUp(), sym.getDown(), sym.getLeft(), sym.getRight()};
        for (char c : all) {
            // The first fish with a symbol performs it; a second one never does.
            if (c != 0 && m_symbols.find(c) == std::string::npos) {
                m_symbols += c;
            }
        }
    }
    // Each child stores its symbol as a uint8_t index into m_symbols, and the lean round and the
    // room both take symbols from this string.
    if (m_symbols.size() > static_cast<size_t>(MAX_SYMBOLS)) {
        throw LayoutException(InfoText("too many fish symbols to search")
                                  .addValue("symbols", static_cast<int>(m_symbols.size()))
                                  .addValue("max", MAX_SYMBOLS));
    }
}

namespace {

/** Packs fields one after another into a key, eight bytes at a time. */
class KeyWriter {
    private:
        // m_out is where the next full word goes, m_word gathers bits not yet written, and m_used
        // counts the bits in m_word.
        uint8_t *m_out;
        uint64_t m_word;
        int m_used;
    public:
        explicit KeyWriter(uint8_t *out)
            : m_out(out), m_word(0), m_used(0) {}
        // A field must have no bits set above bits, or they spill into the next field. Example:
        // with m_used 60 and bits 10, the low 4 bits finish the word, which is written; the next
        // word starts with field >> 4 and m_used becomes 6.
        void put(uint64_t field, int bits)
        {
            m_word |= field << m_used;
            if (m_used + bits >= 64) {
                std::memcpy(m_out, &m_word, 8);
                m_out += 8;
                // When m_used is 0 and bits is 64, the whole field went into the written word, and
                // a shift by 64 would be undefined.
                m_word = m_used ? field >> (64 - m_used) : 0;
                m_used += bits - 64;
            } else {
                m_used += bits;
            }
        }
        /** The bits after the last field are zero up to the key's end. */
        void finish() { std::memcpy(m_out, &m_word, 8); }
};

}

// Copies from a Cube only what fieldOf reads, so the same encoder serves both the room and the
// lean round.
Solver::ModelView Solver::viewOf(const Cube &model)
{
    ModelView view;
    view.x = model.getLoc().getX();
    view.y = model.getLoc().getY();
    view.weight = model.getWeight();
    view.outDir = model.getOutDir();
    view.outCapacity = model.getOutCapacity();
    view.lookLeft = model.isLeft();
    view.alive = model.isAlive();
    view.lost = model.isLost();
    view.out = model.isOut();
    return view;
}

// Builds one part's field. It returns false when the model stands outside its box, and the child
// is then dropped. It throws when a model sits on a blocked place or holds a flag the key assumes
// cannot change.
bool Solver::fieldOf(const KeyPart &part, const ModelView &model, uint64_t *result)
{
    uint64_t field;
    if (model.lost) {
        // The place of a lost model is not stored, only whether it went out.
        field = model.out ? part.codeOut : part.codeGone;
    } else {
        // Unsigned: a place left of or above the box wraps far beyond it.
        const uint64_t x = static_cast<uint64_t>(static_cast<int64_t>(model.x) - part.xMin);
        const uint64_t y = static_cast<uint64_t>(static_cast<int64_t>(model.y) - part.yMin);
        if (x >= static_cast<uint64_t>(part.boxW) || y >= static_cast<uint64_t>(part.boxH)) {
            return false;
        }
        // Example: with boxW 13, box position x 1 and y 2 give index 27. When a code table exists,
        // codes turns that index into the dense code.
        field = y * static_cast<uint64_t>(part.boxW) + x;
        if (!part.codes.empty()) {
            const int32_t code = part.codes[field];
            if (code < 0) {
                throw LogicException(InfoText("model on a fixed model").addValue("model_index", part.model));
            }
            field = static_cast<uint64_t>(code);
        }
    }
    int shift = part.codeBits;
    if (part.turns) {
        field |= static_cast<uint64_t>(model.lookLeft) << shift;
        ++shift;
    }
    if (part.output) {
        const int capacity = model.outCapacity;
        // Capacity is stored as capacity + 1, so -1 becomes 0. Example: a starting capacity of 3
        // gives capacityBits = bitsFor(5) = 3 and lowBits 7, so capacities from -1 up to 6 pass.
        if (capacity < -1 || static_cast<uint64_t>(capacity) + 1 > lowBits(part.capacityBits)) {
            throw LogicException(InfoText("output capacity outside its key").addValue("model_index", part.model));
        }
        field |= (static_cast<uint64_t>(model.weight)
                     | static_cast<uint64_t>(model.outDir) << 2
                     | static_cast<uint64_t>(capacity + 1) << 5)
            << shift;
    }
    // What cannot change in play is checked, not stored: a search that met
    // it changed would store two states under one key.
    if (model.alive != part.alive || (model.out && !model.lost)
        || (!part.turns && model.lookLeft != part.lookLeft)
        || (!part.output && model.weight != (model.lost ? Cube::NONE : part.weight))) {
        throw LogicException(InfoText("model state outside its key").addValue("model_index", part.model));
    }
    *result = field;
    return true;
}

// Writes the key of the worker room's current state. With touched null, every part is encoded from
// its model. With touched set, a part whose model's change count still equals the count seen when
// the parent was placed copies the parent's field, and each rebuilt field that differs from the
// parent's adds its model to touched. Returns false at the first model outside its box, leaving
// the buffer partly written.
bool Solver::encode(Worker &worker, uint8_t *key, std::vector<int> *touched) const
{
    KeyWriter writer(key);
    const Cube *const *models = worker.partModels.data();
    const uint64_t *parent = worker.parentFields.data();
    const unsigned *seen = worker.seen.data();
    // partModels, parentFields and seen follow m_parts in order, so the three pointers advance
    // together with the loop.
    for (const KeyPart &part : m_parts) {
        const Cube *model = *models++;
        if (touched && model->getChanges() == *seen++) {
            // Not changed since the parent was put back: the parent's field.
            writer.put(*parent++, part.bits);
            continue;
        }
        uint64_t field;
        if (!fieldOf(part, viewOf(*model), &field)) {
            return false;
        }
        if (touched && *parent != field) {
            touched->push_back(part.model);
        }
        // parent advances on this path and on the copy path alike, so it always stays on the
        // current part.
        ++parent;
        writer.put(field, part.bits);
    }
    writer.finish();
    return true;
}

// Writes the same layout as encode, reading model states from the lean round instead of a room.
// Every part the round moved is rebuilt; touched is not tracked.
bool Solver::encodeLean(const Worker &worker, uint8_t *key) const
{
    KeyWriter writer(key);
    const LeanRound &lean = *worker.lean;
    const uint64_t *parent = worker.parentFields.data();
    for (size_t p = 0; p < m_parts.size(); ++p) {
        // A round moves a few models; the others keep the parent's field.
        if (lean.keepsParent(static_cast<int>(p))) {
            writer.put(parent[p], m_parts[p].bits);
            continue;
        }
        const LeanRound::Model &model = lean.model(static_cast<int>(p));
        ModelView view;
        view.x = model.x;
        view.y = model.y;
        view.weight = model.weight;
        view.outDir = model.outDir;
        view.outCapacity = model.outCapacity;
        view.lookLeft = model.lookLeft;
        view.alive = model.alive;
        view.lost = model.lost;
        view.out = model.out;
        uint64_t field;
        if (!fieldOf(m_parts[p], view, &field)) {
            return false;
        }
        writer.put(field, m_parts[p].bits);
    }
    writer.finish();
    return true;
}

// Reverses fieldOf. Flags the key does not store are taken from the part, which holds their values
// from classify.
Solver::ModelView Solver::viewOfField(const KeyPart &part, uint64_t field)
{
    ModelView view;
    const uint64_t code = field & lowBits(part.codeBits);
    int shift = part.codeBits;
    view.alive = part.alive;
    view.lost = code == part.codeOut || code == part.codeGone;
    view.out = code == part.codeOut;
    if (view.lost) {
        // Where a lost model lies means nothing; this is where the room puts it.
        view.x = -1000;
        view.y = -1000;
    } else if (part.codes.empty()) {
        // Example: boxW 13 and code 27 give x = xMin + 1 and y = yMin + 2.
        view.x = part.xMin + static_cast<int>(code % static_cast<uint64_t>(part.boxW));
        view.y = part.yMin + static_cast<int>(code / static_cast<uint64_t>(part.boxW));
    } else {
        view.x = part.places[code].getX();
        view.y = part.places[code].getY();
    }
    view.lookLeft = part.lookLeft;
    if (part.turns) {
        view.lookLeft = (field >> shift) & 1u;
        ++shift;
    }
    if (part.output) {
        const uint64_t output = field >> shift;
        view.weight = static_cast<int>(output & 3u);
        view.outDir = static_cast<int>((output >> 2) & 7u);
        // Subtracting 1 turns a stored 0 back into capacity -1.
        view.outCapacity = static_cast<int>(output >> 5) - 1;
    } else {
        view.weight = view.lost ? Cube::NONE : part.weight;
        view.outDir = Dir::DIR_NO;
        view.outCapacity = 0;
    }
    return view;
}

// Reads every part of key into worker.scratch, which applyAtRest later puts into the room, and
// keeps each field in parentFields for encode to compare against.
void Solver::decode(Worker &worker, const uint8_t *key) const
{
    uint64_t *parent = worker.parentFields.data();
    for (const KeyPart &part : m_parts) {
        const uint64_t field = readField(key, part.offset, part.bits);
        *parent++ = field;
        const ModelView view = viewOfField(part, field);
        RoomState::ModelState &state = worker.scratch.changeModel(part.model);
        state.loc = V2(view.x, view.y);
        state.alive = view.alive;
        state.lost = view.lost;
        state.out = view.out;
        state.lookLeft = view.lookLeft;
        state.weight = static_cast<Cube::eWeight>(view.weight);
        // Direction and capacity are written only for outputs; for other models, scratch keeps the
        // values it already held.
        if (part.output) {
            state.outDir = static_cast<Dir::eDir>(view.outDir);
            state.outCapacity = view.outCapacity;
        }
        // What a settled room keeps of a round.
        state.dir = Dir::DIR_NO;
        state.touchDir = Dir::DIR_NO;
        state.readyToDie = false;
        state.readyToTurn = false;
        state.readyToActive = false;
        state.pushing = false;
        state.lastFall = false;
        // Out depth is -1 only for a model that went out; every other model gets 0.
        state.outDepth = state.lost && state.out ? -1 : 0;
    }
}

// Same as decode, but into the lean round's parent models. A field equal to the one decoded before
// is skipped, because that model already holds it.
void Solver::decodeLean(Worker &worker, const uint8_t *key) const
{
    LeanRound &lean = *worker.lean;
    uint64_t *parent = worker.parentFields.data();
    for (size_t p = 0; p < m_parts.size(); ++p) {
        const KeyPart &part = m_parts[p];
        const uint64_t field = readField(key, part.offset, part.bits);
        // The states expanded one after another differ in a few models only.
        if (worker.leanParentSet && field == parent[p]) {
            continue;
        }
        parent[p] = field;
        const ModelView view = viewOfField(part, field);
        LeanRound::Model &model = lean.parent(static_cast<int>(p));
        model.x = view.x;
        model.y = view.y;
        model.alive = view.alive;
        model.lost = view.lost;
        model.out = view.out;
        model.lookLeft = view.lookLeft;
        model.weight = static_cast<int8_t>(view.weight);
        if (part.output) {
            model.outDir = static_cast<int8_t>(view.outDir);
            model.outCapacity = view.outCapacity;
        }
        model.dir = Dir::DIR_NO;
        model.readyToTurn = false;
        model.outDepth = model.lost && model.out ? -1 : 0;
    }
    worker.leanParentSet = true;
}

// Mixes the key 8 bytes at a time, then folds the last m_keyBytes % 8 bytes into one little-endian
// word. Only m_keyBytes bytes are read, so slack bytes past the key never change the hash.
uint64_t Solver::hashKey(const uint8_t *key) const
{
    uint64_t hash = 0x9e3779b97f4a7c15ULL;
    int i = 0;
    for (; i + 8 <= m_keyBytes; i += 8) {
        uint64_t word;
        std::memcpy(&word, key + i, 8);
        hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
        hash ^= hash >> 32;
    }
    uint64_t rest = 0;
    for (int shift = 0; i < m_keyBytes; ++i, shift += 8) {
        rest |= static_cast<uint64_t>(key[i]) << shift;
    }
    hash = (hash ^ rest) * 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 29;
    return hash;
}

// State numbers count keys in insertion order: state s lies in block s / BLOCK at slot s % BLOCK.
const uint8_t *Solver::keyOf(uint32_t state) const
{
    return m_keyBlocks[state / BLOCK].get() + static_cast<size_t>(state % BLOCK) * m_keyBytes;
}

namespace {

// A table entry is the state number + 1 in the low 28 bits and four more
// bits of the key's hash above them, so most probes of other keys end
// without comparing keys.
const uint32_t INDEX_MASK = (1u << 28) - 1;

// Moves the top 4 bits of the hash into bits 28..31. Entries keep state + 1 below those bits, so
// an empty slot is 0.
uint32_t tagOf(uint64_t hash)
{
    return static_cast<uint32_t>(hash >> 60) << 28;
}

}

// Example: a table of 1024 slots and a low half of 0x80000000 give slot 512.
size_t Solver::slotOf(uint64_t hash) const
{
    // The low half of the hash scaled to the table: any table size will do.
    return static_cast<size_t>((hash & 0xffffffffULL) * m_table.size() >> 32);
}

// Probes linearly, wrapping at the end, until it reaches an empty slot; reserve keeps at least one
// slot empty. Entries whose tag differs are passed without reading their key. The table must not
// be empty, which begin ensures with reserve(1) before any probe.
uint32_t Solver::find(const uint8_t *key, uint64_t hash) const
{
    const uint32_t tag = tagOf(hash);
    const size_t size = m_table.size();
    for (size_t slot = slotOf(hash); m_table[slot] != 0; slot = slot + 1 == size ? 0 : slot + 1) {
        const uint32_t entry = m_table[slot];
        if ((entry & ~INDEX_MASK) == tag) {
            const uint32_t state = (entry & INDEX_MASK) - 1;
            if (std::memcmp(keyOf(state), key, m_keyBytes) == 0) {
                return state;
            }
        }
    }
    return NONE;
}

// Uses the same probe as find and returns the existing number when the key is already stored.
// insert never grows the table, so the caller must have reserved room first. A new block starts
// zeroed and ends with KEY_SLACK bytes, so readField on the block's last key reads only bytes of
// the block.
uint32_t Solver::insert(const uint8_t *key, uint64_t hash, bool *added)
{
    const uint32_t tag = tagOf(hash);
    const size_t size = m_table.size();
    size_t slot = slotOf(hash);
    for (; m_table[slot] != 0; slot = slot + 1 == size ? 0 : slot + 1) {
        const uint32_t entry = m_table[slot];
        if ((entry & ~INDEX_MASK) == tag) {
            const uint32_t state = (entry & INDEX_MASK) - 1;
            if (std::memcmp(keyOf(state), key, m_keyBytes) == 0) {
                *added = false;
                return state;
            }
        }
    }
    const uint32_t state = m_stored;
    if (state % BLOCK == 0) {
        m_keyBlocks.emplace_back(new uint8_t[static_cast<size_t>(BLOCK) * m_keyBytes + KEY_SLACK]());
    }
    std::memcpy(m_keyBlocks[state / BLOCK].get() + static_cast<size_t>(state % BLOCK) * m_keyBytes,
        key, m_keyBytes);
    // slot is the empty slot where the probe ended.
    m_table[slot] = (state + 1) | tag;
    ++m_stored;
    *added = true;
    return state;
}

// Example: with 800 states stored, 10 more and 1024 slots, 810 * 4 = 3240 > 3072, so the table
// grows to 1536 slots, where 3240 <= 4608. Slots are rebuilt by hashing every stored key again.
void Solver::reserve(size_t more)
{
    // At most three quarters full: probes stay short, and growing by half
    // keeps the table between half and three quarters full.
    const uint64_t needed = static_cast<uint64_t>(m_stored) + more;
    if (needed * 4 <= m_table.size() * 3ULL) {
        return;
    }
    uint64_t size = std::max<uint64_t>(1024, m_table.size());
    while (needed * 4 > size * 3) {
        size += size / 2;
    }
    // The old table goes first: its entries are made again from the keys.
    std::vector<uint32_t>().swap(m_table);
    m_table.assign(static_cast<size_t>(size), 0);
    for (uint32_t state = 0; state < m_stored; ++state) {
        const uint64_t hash = hashKey(keyOf(state));
        size_t slot = slotOf(hash);
        while (m_table[slot] != 0) {
            slot = slot + 1 == m_table.size() ? 0 : slot + 1;
        }
        m_table[slot] = (state + 1) | tagOf(hash);
    }
}

// Runs on the worker's own room after it settled. A cut state is never stored, so none of its
// descendants are searched.
int Solver::judge(const Worker &worker) const
{
    for (const Cube *model : worker.aliveModels) {
        if (!model->isAlive()) {
            return JUDGE_CUT;
        }
    }
    // Only models with a goal can make a room unfinishable or keep it unsolved.
    bool solved = worker.room->getLastAction() == Rules::ACTION_NO;
    for (const Cube *model : worker.goalModels) {
        const Goal &goal = model->getGoal();
        if (goal.isWrong(model)) {
            return JUDGE_CUT;
        }
        // Solved needs every goal model satisfied and the room's last action to be none.
        solved = solved && goal.isSatisfy(model);
    }
    return solved ? JUDGE_SOLVED : JUDGE_OPEN;
}

// Appends the children of one state to worker.keys and worker.children; callers clear both first.
void Solver::expand(Worker &worker, const uint8_t *key) const
{
    if (worker.lean) {
        expandLean(worker, key);
    } else {
        expandInRoom(worker, key);
    }
}

// Keys sit m_keyBytes apart in worker.keys, so child i's key is at i * m_keyBytes. known stays
// NONE until expandShare looks the key up.
void Solver::addChild(Worker &worker, size_t at, size_t symbol, bool solved) const
{
    Child child;
    child.hash = hashKey(worker.keys.data() + at);
    child.known = NONE;
    child.symbol = static_cast<uint8_t>(symbol);
    child.solved = solved;
    worker.children.push_back(child);
    // The slot is looked at once all children are made; fetch it meanwhile.
    __builtin_prefetch(&m_table[slotOf(child.hash)]);
}

void Solver::expandLean(Worker &worker, const uint8_t *key) const
{
    decodeLean(worker, key);
    LeanRound &lean = *worker.lean;
    lean.placeParent();
    for (size_t symbol = 0; symbol < m_symbols.size(); ++symbol) {
        // A symbol whose round does not come to rest, or whose result is cut, gives no child.
        if (lean.play(m_symbols[symbol]) != LeanRound::SETTLED) {
            continue;
        }
        const LeanRound::Judgement judged = lean.judge();
        if (judged == LeanRound::JUDGE_CUT) {
            continue;
        }
        const size_t at = worker.keys.size();
        // The key is written with KEY_SLACK extra bytes for KeyWriter's last word, then trimmed to
        // m_keyBytes, or removed when encoding fails.
        worker.keys.resize(at + m_keyBytes + KEY_SLACK);
        const bool encoded = encodeLean(worker, worker.keys.data() + at);
        worker.keys.resize(encoded ? at + m_keyBytes : at);
        if (encoded) {
            addChild(worker, at, symbol, judged == LeanRound::JUDGE_SOLVED);
        }
    }
}

// Tries every symbol on the worker's room from the decoded parent and records each settled, uncut
// child. After each move the parent is put back before the next symbol is tried, either cheaply or
// with a full restore.
void Solver::expandInRoom(Worker &worker, const uint8_t *key) const
{
    decode(worker, key);
    Room &room = *worker.room;
    // Which models the room holds apart from the state being expanded: all
    // that can change, or after a child whose key was made, only the models
    // whose key fields differ from the parent's. A settled room keeps no
    // other trace of a round, so restoring those puts the parent back.
    const std::vector<int> *restore = &m_changing;
    // A symbol that no fish could perform leaves the room as it was
    // (touching marks nothing that lasts past the next round).
    bool placed = false;
    for (size_t symbol = 0; symbol < m_symbols.size(); ++symbol) {
        // dirty means the room was left mid-round or unsettled. Only a full restore of the start
        // state, followed by every changing model, brings it back.
        if (worker.dirty) {
            room.restoreState(worker.start);
            worker.dirty = false;
            placed = false;
            restore = &m_changing;
        }
        // After a move the room holds the child, so the parent is placed again. A symbol that made
        // no move leaves placed true and the room untouched.
        if (!placed) {
            worker.scratch.applyAtRest(room, *restore);
            placed = true;
            // Every part is the parent's now; a model that changes from here on counts it.
            for (size_t i = 0; i < worker.seen.size(); ++i) {
                worker.seen[i] = worker.partModels[i]->getChanges();
            }
        }
        try {
            if (!room.tryMoveAtRest(m_symbols[symbol])) {
                continue;
            }
            placed = false;
            restore = &m_changing;
            // If the room does not settle, the next symbol starts from a full restore.
            if (!room.settle()) {
                worker.dirty = true;
                continue;
            }
        } catch (const LoadException &) {
            // The room did not come to rest: this branch cannot be played,
            // as a replay of it would fail. The room is left mid-round.
            // Anything else is a fault of the search and goes on up.
            worker.dirty = true;
            continue;
        }
        const int judged = judge(worker);
        if (judged == JUDGE_CUT) {
            continue;
        }
        const size_t at = worker.keys.size();
        worker.keys.resize(at + m_keyBytes + KEY_SLACK);
        worker.touched.clear();
        const bool encoded = encode(worker, worker.keys.data() + at, &worker.touched);
        worker.keys.resize(encoded ? at + m_keyBytes : at);
        if (!encoded) {
            continue;
        }
        // Next time, only the models this child changed against the parent are put back. A cut
        // child or a failed encode leaves restore at m_changing.
        restore = &worker.touched;
        addChild(worker, at, symbol, judged == JUDGE_SOLVED);
    }
}

// Expands the states from..to-1 with one worker. ends gets one entry per state, the children
// counted so far, so storeRun can tell each state's children apart, even for skipped states, which
// add none.
void Solver::expandShare(Worker &worker, uint32_t from, uint32_t to, const std::vector<uint8_t> *skip) const
{
    worker.keys.clear();
    worker.children.clear();
    worker.ends.clear();
    for (uint32_t state = from; state < to; ++state) {
        const size_t first = worker.children.size();
        // skip marks states not to expand: in a survey, the solved states.
        if (!skip || !(*skip)[state]) {
            expand(worker, keyOf(state));
        }
        // The table holds every state stored before this run and no other
        // thread writes it now; a child found here is no news.
        for (size_t i = first; i < worker.children.size(); ++i) {
            Child &child = worker.children[i];
            // Child i's key is at i * m_keyBytes, because keys and children grow together.
            child.known = find(worker.keys.data() + i * m_keyBytes, child.hash);
        }
        worker.ends.push_back(static_cast<uint32_t>(worker.children.size()));
    }
}

// Example: with m_depthStarts {0, 1, 4}, state 3 gives upper_bound at 4, index 2, so depth 1;
// state 4 gives depth 2.
int Solver::depthOf(uint32_t state) const
{
    return static_cast<int>(std::upper_bound(m_depthStarts.begin(), m_depthStarts.end(), state)
               - m_depthStarts.begin())
        - 1;
}

// Rebuilds the moves to state by expanding, depth by depth, the states of the depth above until
// one has a child with the target key; that parent becomes the next target. It uses worker 0 and
// its room, which it leaves as the last expansion did. Symbols are gathered from the end backwards
// and reversed at the end.
std::string Solver::movesOf(uint32_t state, const std::vector<uint8_t> *skip)
{
    // A state's parent is the first state of the depth before that makes
    // it, and with the first symbol that does: the order the search found it in.
    Worker &worker = *m_workers[0];
    std::vector<uint8_t> target(keyOf(state), keyOf(state) + m_keyBytes);
    target.resize(m_keyBytes + KEY_SLACK);
    std::string moves;
    for (int depth = depthOf(state); depth > 0; --depth) {
        bool found = false;
        for (uint32_t parent = m_depthStarts[depth - 1]; parent < m_depthStarts[depth] && !found; ++parent) {
            // States the survey never expanded are not taken as parents.
            if (skip && (*skip)[parent]) {
                continue;
            }
            worker.keys.clear();
            worker.children.clear();
            expand(worker, keyOf(parent));
            for (size_t i = 0; i < worker.children.size(); ++i) {
                if (std::memcmp(worker.keys.data() + i * m_keyBytes, target.data(), m_keyBytes) == 0) {
                    moves += m_symbols[worker.children[i].symbol];
                    std::memcpy(target.data(), keyOf(parent), m_keyBytes);
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            throw LogicException(InfoText("searched state without a parent").addValue("depth", depth));
        }
    }
    return std::string(moves.rbegin(), moves.rend());
}

// Counts whole blocks, so a partly filled last block counts in full. Worker buffers are not
// counted.
double Solver::storedBytes() const
{
    return static_cast<double>(m_keyBlocks.size()) * BLOCK * m_keyBytes
        + static_cast<double>(m_table.size()) * sizeof(uint32_t)
        + static_cast<double>(m_depthStarts.size()) * sizeof(uint32_t);
}

// Swapping with an empty vector releases the table's memory, which clear alone would keep. Workers
// are left as they are.
void Solver::reset()
{
    m_keyBlocks.clear();
    m_stored = 0;
    std::vector<uint32_t>().swap(m_table);
    m_depthStarts.clear();
}

// Builds one worker per thread. It must follow classify, since it reads m_changing, m_aliveModels,
// m_goalModels and m_parts.
void Solver::prepareWorkers(int threads, bool lean)
{
    m_workers.clear();
    for (int t = 0; t < threads; ++t) {
        std::unique_ptr<Worker> worker(new Worker());
        if (lean) {
            // The first lean round is built from the room and m_changing; later threads copy it.
            worker->lean = t == 0 ? std::unique_ptr<LeanRound>(new LeanRound(*m_room, m_changing))
                                  : std::unique_ptr<LeanRound>(new LeanRound(*m_workers[0]->lean));
        }
        if (t == 0) {
            // The searched room: the start state's key is made from it.
            worker->room = m_room;
        } else if (!lean) {
            // A room of its own for every other thread; the searched room
            // is at rest and settled, as the copy then is.
            worker->copy = RoomCopy::make(*m_room);
            worker->room = worker->copy.get();
        }
        // In a lean search only worker 0 has a room. The other workers run through their lean
        // round alone, and their model lists stay empty.
        if (worker->room) {
            worker->room->saveState(&worker->start);
            worker->scratch = worker->start;
            worker->scratch.changeMoves("");
            for (int index : m_changing) {
                // classify fills m_changing in the order of m_parts, so partModels[i] is the model
                // of m_parts[i].
                worker->partModels.push_back(worker->room->getModel(index));
            }
            for (int index : m_aliveModels) {
                worker->aliveModels.push_back(worker->room->getModel(index));
            }
            for (int index : m_goalModels) {
                worker->goalModels.push_back(worker->room->getModel(index));
            }
        }
        // One value per part, zero until the first decode.
        worker->parentFields.assign(m_parts.size(), 0);
        worker->seen.assign(m_parts.size(), 0);
        m_workers.push_back(std::move(worker));
    }
}

namespace {

/**
 * Threads that wait for runs of work: run(task) calls task(t) on every
 * thread t but the caller's own 0, calls task(0) itself and returns once
 * all are done.
 */
class RunPool {
    private:
        std::vector<std::thread> m_threads;
        std::mutex m_mutex;
        std::condition_variable m_start;
        std::condition_variable m_done;
        // Points at the caller's function, which stays valid because run waits until every thread
        // is done with it.
        const std::function<void(int)> *m_task;
        // Counts runs. Each thread remembers the last run it did, so it wakes once per run.
        unsigned long m_round;
        // The number of other threads still working in the current run.
        int m_busy;
        bool m_quit;

        void loop(int index)
        {
            unsigned long seen = 0;
            for (;;) {
                const std::function<void(int)> *task;
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    // Wakes on quit or on a run not yet done; a spurious wake in the same run
                    // sleeps again.
                    m_start.wait(lock, [&] { return m_quit || m_round != seen; });
                    if (m_quit) {
                        return;
                    }
                    seen = m_round;
                    task = m_task;
                }
                (*task)(index);
                std::lock_guard<std::mutex> lock(m_mutex);
                // The last thread to finish wakes the caller waiting in run.
                if (--m_busy == 0) {
                    m_done.notify_one();
                }
            }
        }
    public:
        explicit RunPool(int threads)
            : m_task(nullptr), m_round(0), m_busy(0), m_quit(false)
        {
            // Thread 0 is the caller's own, so threads - 1 threads are started, with indices
            // 1..threads - 1.
            for (int t = 1; t < threads; ++t) {
                m_threads.emplace_back(&RunPool::loop, this, t);
            }
        }
        ~RunPool()
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // quit is set under the mutex, so no thread can miss it between testing and
                // waiting.
                m_quit = true;
            }
            m_start.notify_all();
            for (std::thread &thread : m_threads) {
                thread.join();
            }
        }
        RunPool(const RunPool &) = delete;
        RunPool &operator=(const RunPool &) = delete;

        /** A fault in task(t) of another thread than 0 would end the program: task must not throw there. */
        void run(const std::function<void(int)> &task)
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_task = &task;
                // m_busy is set before the run is announced, so no thread can count down before it
                // is set.
                m_busy = static_cast<int>(m_threads.size());
                ++m_round;
            }
            m_start.notify_all();
            task(0);
            // The caller waits for the other threads only after doing its own share.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_done.wait(lock, [&] { return m_busy == 0; });
        }
};

/** States each thread expands in one run. */
const uint32_t RUN = 512;

}

// Holds the state of one search or survey, passed through begin, mustStop, runSize, expandRun,
// storeRun and finish.
struct Solver::Search {
        typedef std::chrono::steady_clock Clock;

        const Limits &limits;
        const Clock::time_point started;
        /** Set for a survey, which records every state's children and goes on past a solution. */
        std::vector<uint32_t> *edgeEnds;
        std::vector<uint32_t> *edges;
        std::vector<uint8_t> *solvedStates;
        Result result;
        // Set by begin, never above MAX_THREADS.
        int threads;
        std::unique_ptr<RunPool> pool;
        /** Every thread owes an answer for its share of a run; a fault in one is thrown on the caller's. */
        std::vector<std::exception_ptr> faults;
        /** A solved state was stored: found is the first. */
        bool solved;
        uint32_t found;
        /** A limit ended the search before the whole space was searched. */
        bool stopped;

        Search(const Limits &searchLimits, std::vector<uint32_t> *childEnds, std::vector<uint32_t> *children,
            std::vector<uint8_t> *solvedFlags)
            : limits(searchLimits), started(Clock::now()), edgeEnds(childEnds), edges(children),
              solvedStates(solvedFlags), result(), threads(1), pool(), faults(), solved(false), found(0),
              stopped(false)
        {
        }
        bool surveying() const { return edges != nullptr; }
        /** The search goes on while states are left: a survey past a solution too. */
        bool goesOn() const { return surveying() || !solved; }
        double seconds() const { return std::chrono::duration<double>(Clock::now() - started).count(); }
};

// Prepares a search: clears stored states, settles the room, lays out the key, builds workers and
// the pool, and stores the start state as number 0. Returns false when nothing is left to search.
bool Solver::begin(Search &search)
{
    reset();
    if (!m_room->settle()) {
        // No move could ever be replayed in a room that never rests.
        search.result.exhausted = true;
        return false;
    }
    // classify runs after the room settled, so the key layout is read from a room at rest.
    classify();
    const Limits &limits = search.limits;
    int threads = limits.threads;
    if (threads <= 0) {
        // A threads value of 0 or less means one thread per hardware thread. hardware_concurrency
        // may report 0, hence the minimum of 1.
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    search.threads = std::min(threads, MAX_THREADS);
    if (limits.leanRound) {
        // The lean round is used only when it gives no refusal. Otherwise the reason is kept in
        // the result and every worker uses a room.
        search.result.leanRefusal = LeanRound::refusal(*m_room, m_changing);
        search.result.leanRound = search.result.leanRefusal.empty();
    }
    prepareWorkers(search.threads, search.result.leanRound);
    search.result.keyBytes = m_keyBytes;
    search.result.threads = search.threads;
    if (search.threads > 1) {
        search.pool.reset(new RunPool(search.threads));
    }
    search.faults.assign(search.threads, std::exception_ptr());

    std::vector<uint8_t> key(m_keyBytes + KEY_SLACK);
    if (!encode(*m_workers[0], key.data(), nullptr)) {
        throw LogicException(InfoText("model outside its key range"));
    }
    // Creates the first table of 1024 slots before anything is probed.
    reserve(1);
    bool added = false;
    insert(key.data(), hashKey(key.data()), &added);
    m_depthStarts.push_back(0);
    search.solved = m_room->isSolved();
    if (search.surveying()) {
        search.solvedStates->assign(1, search.solved ? 1 : 0);
    }
    // A solved start still stores state 0 and returns true; the loop then ends at once unless this
    // is a survey.
    if (!search.solved && !m_room->canFinish()) {
        search.result.exhausted = true;
        return false;
    }
    return true;
}

// maxStates and maxSeconds of 0 or less mean no limit. Setting stopped keeps finish from reporting
// the search as exhausted.
bool Solver::mustStop(Search &search) const
{
    const Limits &limits = search.limits;
    const bool cancelled = limits.cancel && limits.cancel->load(std::memory_order_relaxed);
    if ((limits.maxStates > 0 && search.result.expanded >= limits.maxStates) || cancelled
        || (limits.maxSeconds > 0 && search.seconds() >= limits.maxSeconds)) {
        search.stopped = true;
        search.result.cancelled = cancelled;
        return true;
    }
    return false;
}

// Caps a run at RUN states per thread, at the states stored but not expanded, and at what
// maxStates allows.
uint32_t Solver::runSize(const Search &search, uint32_t next) const
{
    uint64_t count = std::min<uint64_t>(m_stored - next, static_cast<uint64_t>(RUN) * search.threads);
    if (search.limits.maxStates > 0) {
        count = std::min<uint64_t>(count, static_cast<uint64_t>(search.limits.maxStates - search.result.expanded));
    }
    // Every child of the run must find a number (a room without fish has none).
    if (!m_symbols.empty()) {
        // Each state makes at most one child per symbol. Example: 10 symbols with 95 numbers left
        // below MAX_STORED allow at most 9 states.
        count = std::min<uint64_t>(count, (MAX_STORED - m_stored) / m_symbols.size());
    }
    return static_cast<uint32_t>(count);
}

// Splits the run into shares in thread order, so storeRun reads them back in state order. Example:
// 1000 states over 3 threads give a share of 334; thread 0 takes the first 334, thread 1 the next
// 334 and thread 2 the last 332. A thread whose start passes end gets an empty range.
void Solver::expandRun(Search &search, uint32_t from, uint32_t count)
{
    const int threads = search.threads;
    const uint32_t share = static_cast<uint32_t>((static_cast<uint64_t>(count) + threads - 1) / threads);
    const std::vector<uint8_t> *skip = search.surveying() ? search.solvedStates : nullptr;
    const uint64_t end = static_cast<uint64_t>(from) + count;
    const std::function<void(int)> task = [&](int t) {
        const uint32_t begin = static_cast<uint32_t>(std::min<uint64_t>(from + static_cast<uint64_t>(share) * t, end));
        const uint32_t stop = static_cast<uint32_t>(std::min<uint64_t>(begin + static_cast<uint64_t>(share), end));
        // Faults are caught on every thread, since one leaving a pool thread would end the
        // program. The first fault in thread order is thrown after all threads are done.
        try {
            expandShare(*m_workers[t], begin, stop, skip);
        } catch (...) {
            search.faults[t] = std::current_exception();
        }
    };
    if (search.pool) {
        search.pool->run(task);
    } else {
        task(0);
    }
    for (const std::exception_ptr &fault : search.faults) {
        if (fault) {
            std::rethrow_exception(fault);
        }
    }
}

// Numbers the children of a run in the order of their parents and symbols, which movesOf later
// relies on. Returns the next state to expand.
uint32_t Solver::storeRun(Search &search, uint32_t from)
{
    size_t unknown = 0;
    for (int t = 0; t < search.threads; ++t) {
        for (const Child &child : m_workers[t]->children) {
            unknown += child.known == NONE ? 1 : 0;
        }
    }
    // Reserves for all new children at once, so no insert has to grow the table. Duplicates within
    // a run make this an upper bound.
    reserve(unknown);
    const bool surveying = search.surveying();
    uint32_t state = from;
    for (int t = 0; t < search.threads && search.goesOn(); ++t) {
        const Worker &worker = *m_workers[t];
        size_t child = 0;
        for (uint32_t end : worker.ends) {
            // When the parent reaches the first state of the last depth, the states stored from
            // now on form the next depth. Example: with {0}, state 0 pushes 1, so the start's
            // children are numbered from 1.
            if (state >= m_depthStarts.back()) {
                m_depthStarts.push_back(m_stored);
            }
            if (!surveying || !(*search.solvedStates)[state]) {
                // Counts only the states that were actually expanded.
                ++search.result.expanded;
            }
            for (; child < end; ++child) {
                const Child &made = worker.children[child];
                uint32_t id = made.known;
                bool isNew = false;
                if (id == NONE) {
                    // A child unknown during expandShare may already have been stored by an
                    // earlier child of the same run; insert then returns that number with isNew
                    // false.
                    id = insert(worker.keys.data() + child * m_keyBytes, made.hash, &isNew);
                }
                if (surveying) {
                    search.edges->push_back(id);
                    if (isNew) {
                        search.solvedStates->push_back(made.solved ? 1 : 0);
                    }
                }
                // Only a new state records the solution, so found is the lowest-numbered solved
                // state.
                if (isNew && made.solved && !search.solved) {
                    search.solved = true;
                    search.found = id;
                    // A plain search stops at the first solution: the rest of this state's
                    // children and of the run are dropped, and the returned state is one past the
                    // parent.
                    if (!surveying) {
                        break;
                    }
                }
            }
            if (surveying) {
                search.edgeEnds->push_back(static_cast<uint32_t>(search.edges->size()));
            }
            ++state;
            if (!search.goesOn()) {
                break;
            }
        }
    }
    return state;
}

// The search is exhausted when no limit stopped it and it would have gone on. In a plain search
// goesOn is false after a solution, so a solved search is not exhausted.
void Solver::finish(Search &search)
{
    Result &result = search.result;
    result.solved = search.solved;
    if (!search.stopped && search.goesOn()) {
        result.exhausted = true;
    }
    if (search.solved) {
        result.moves = movesOf(search.found, search.surveying() ? search.solvedStates : nullptr);
    }
    result.stored = m_stored;
    result.seconds = search.seconds();
    result.bytesPerState = m_stored ? storedBytes() / m_stored : 0.0;
}

Solver::Result Solver::search(const Limits &limits, std::vector<uint32_t> *edgeEnds,
    std::vector<uint32_t> *edges, std::vector<uint8_t> *solvedStates)
{
    Search search(limits, edgeEnds, edges, solvedStates);
    if (begin(search)) {
        uint32_t next = 0;
        // The loop ends when a plain search is solved, every stored state is expanded, or a limit
        // is reached.
        while (search.goesOn() && next < m_stored && !mustStop(search)) {
            const uint32_t count = runSize(search, next);
            // A run of 0 states means the numbering or maxStates leaves no room, which counts as a
            // stop.
            if (count == 0) {
                search.stopped = true;
                break;
            }
            expandRun(search, next, count);
            next = storeRun(search, next);
        }
    }
    finish(search);
    return search.result;
}

namespace {

// Refuses a number that is negative or not below stored.
uint32_t storedState(long long state, uint32_t stored)
{
    if (state < 0 || state >= stored) {
        throw LogicException(InfoText("no such searched state").addValue("state", state));
    }
    return static_cast<uint32_t>(state);
}

}

std::string Solver::movesTo(long long state)
{
    // Without workers no search has prepared a room, so stored is taken as 0 and every number is
    // refused.
    return movesOf(storedState(state, m_workers.empty() ? 0 : m_stored), nullptr);
}

// Puts the room into a stored state: it restores the start first, then every changing model from
// the decoded key, using worker 0's start and scratch.
void Solver::placeState(long long state)
{
    const uint32_t id = storedState(state, m_workers.empty() ? 0 : m_stored);
    Worker &worker = *m_workers[0];
    m_room->restoreState(worker.start);
    decode(worker, keyOf(id));
    worker.scratch.applyAtRest(*m_room, m_changing);
}

Solver::Result Solver::solve(const Limits &limits)
{
    return search(limits, nullptr, nullptr, nullptr);
}

// Runs a full search that records every state's children. It then counts states per depth and
// shortest solutions, and when the search was exhausted it finds the dead ends and the deepest
// live state.
Solver::Survey Solver::survey(const Limits &limits)
{
    Survey survey;
    std::vector<uint32_t> edgeEnds;
    std::vector<uint32_t> edges;
    std::vector<uint8_t> solved;
    survey.result = search(limits, &edgeEnds, &edges, &solved);
    for (size_t depth = 0; depth < m_depthStarts.size(); ++depth) {
        const uint32_t end = depth + 1 < m_depthStarts.size() ? m_depthStarts[depth + 1] : m_stored;
        // A depth with an empty range adds no entry.
        if (end > m_depthStarts[depth]) {
            survey.byDepth.push_back(end - m_depthStarts[depth]);
        }
    }
    if (m_stored == 0) {
        return survey;
    }
    // Shortest paths to a state come through the states one depth above it;
    // two symbols that lead to the same state are two moves strings.
    const uint32_t expanded = static_cast<uint32_t>(edgeEnds.size());
    // paths[s] counts shortest paths from the start, capped at COUNT_CAP. States are numbered by
    // depth, so every path into a state is added before the loop reaches it.
    std::vector<unsigned long long> paths(m_stored, 0);
    paths[0] = 1;
    int shortest = -1;
    for (uint32_t state = 0; state < m_stored; ++state) {
        if (solved[state]) {
            const int depth = depthOf(state);
            // The first solved state met has the least depth, as numbers grow with depth.
            if (shortest < 0) {
                shortest = depth;
            }
            if (depth == shortest) {
                survey.shortestCount = std::min(COUNT_CAP, survey.shortestCount + paths[state]);
            }
        }
        if (state >= expanded) {
            continue;
        }
        const int depth = depthOf(state);
        // State s's children are edges[edgeEnds[s-1]] up to edges[edgeEnds[s]-1], starting from 0
        // for state 0.
        for (uint32_t e = state ? edgeEnds[state - 1] : 0; e < edgeEnds[state]; ++e) {
            const uint32_t child = edges[e];
            // An edge to the same or an earlier depth lies on no shortest path.
            if (depthOf(child) == depth + 1) {
                paths[child] = std::min(COUNT_CAP, paths[child] + paths[state]);
            }
        }
    }
    // Without the whole space, live states cannot be told from dead ends, so deadEnds is -1.
    if (!survey.result.exhausted) {
        survey.deadEnds = -1;
        return survey;
    }
    // Which states can still reach a solved one: backwards from the solved ones.
    std::vector<uint32_t> parentEnds(m_stored + 1, 0);
    for (uint32_t child : edges) {
        ++parentEnds[child + 1];
    }
    for (uint32_t state = 0; state < m_stored; ++state) {
        parentEnds[state + 1] += parentEnds[state];
    }
    std::vector<uint32_t> parents(edges.size());
    {
        // The next free position for each child's parents.
        std::vector<uint32_t> fill(parentEnds.begin(), parentEnds.end() - 1);
        for (uint32_t state = 0; state < expanded; ++state) {
            for (uint32_t e = state ? edgeEnds[state - 1] : 0; e < edgeEnds[state]; ++e) {
                parents[fill[edges[e]]++] = state;
            }
        }
    }
    std::vector<uint8_t> live(m_stored, 0);
    std::vector<uint32_t> queue;
    // Solved states seed the backward walk; a state is live when some path from it reaches a
    // solved state.
    for (uint32_t state = 0; state < m_stored; ++state) {
        if (solved[state]) {
            live[state] = 1;
            queue.push_back(state);
        }
    }
    // queue doubles as the list of live states, so its size is the live count.
    for (size_t next = 0; next < queue.size(); ++next) {
        const uint32_t child = queue[next];
        for (uint32_t p = parentEnds[child]; p < parentEnds[child + 1]; ++p) {
            if (!live[parents[p]]) {
                live[parents[p]] = 1;
                queue.push_back(parents[p]);
            }
        }
    }
    survey.deadEnds = static_cast<long long>(m_stored - queue.size());
    uint32_t deepest = NONE;
    // Ties keep the lowest number, since the comparison is strict.
    for (uint32_t state = 0; state < m_stored; ++state) {
        if (live[state] && !solved[state]
            && (deepest == NONE || depthOf(state) > depthOf(deepest))) {
            deepest = state;
        }
    }
    if (deepest != NONE) {
        survey.deepestLive = depthOf(deepest);
        // Solved states were never expanded, so movesOf must not take them as parents.
        survey.deepestLiveMoves = movesOf(deepest, &solved);
    }
    return survey;
}
