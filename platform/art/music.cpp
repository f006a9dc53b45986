/*
 * Scores written as short strings become lists of timed notes, which are played through instrument
 * presets and rendered to a stereo buffer that loops without a seam. Times in a score are in beats
 * and turn into seconds only in renderSong, which stretches the song to the length asked for.
 * Notes go into a dry buffer and, by each instrument's send levels, into room and echo buffers
 * whose effects are mixed in afterwards. The fingerprint hashes the score and its settings without
 * rendering anything.
 */
#include "platform/art/music.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/art/voice.hpp"

namespace art {

namespace {

// Hashed first in songFingerprint, which sees a song's data but not the code that renders it.
// Raise it when that code changes the sound, so that unchanged songs get new fingerprints.
constexpr std::uint64_t kScoreVersion = 2;

// Seconds before a pass that are rendered too, so that its tails and the effects ring into the loop's start.
constexpr double kWarmUp = 6.0;

// Semitones above C, or -1 for anything but a capital A to G. Callers must test for -1 before
// applying a sharp or flat, as C flat is also -1.
int pitchClass(char letter) {
    static constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    return letter >= 'A' && letter <= 'G' ? kClasses[letter - 'A'] : -1;
}

// "C#5" -> 73; false when it is not a note name.
bool parseNoteName(std::string_view s, double& key) {
    if (s.empty()) return false;
    // Note names may be written small. A "b" is the note in first place and a flat in second, so
    // "bb4" is B flat.
    int pc = pitchClass(static_cast<char>(std::toupper(static_cast<unsigned char>(s[0]))));
    if (pc < 0) return false;
    std::size_t i = 1;
    if (i < s.size() && s[i] == '#') ++pc, ++i;
    else if (i < s.size() && s[i] == 'b') --pc, ++i;
    // The octave is required, and key is left untouched on this and the other failures.
    if (i >= s.size()) return false;
    int octave = 0;
    bool negative = s[i] == '-';
    if (negative) ++i;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        octave = octave * 10 + (s[i] - '0');
    }
    // Octave -1 starts at key 0, so A4 is 12 * 5 + 9 = 69.
    key = 12 * ((negative ? -octave : octave) + 1) + pc;
    return true;
}

// Delays the notes that fall halfway between beats: with swing 0.2, beat 1.5 moves to 1.6 while 1
// and 1.25 stay. The tolerance absorbs rounding from beats that were added up.
double swung(double beat, double swing) {
    double e = beat * 2;
    double r = std::round(e);
    if (swing > 0 && std::fabs(e - r) < 1e-6 && static_cast<long>(r) % 2 != 0) return beat + swing * 0.5;
    return beat;
}

// Byte-wise hash, xor and then multiply, so the order of the add calls matters. A bare C string
// would pick the bool overload, so text has to arrive as a string_view.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v) {
        // Shifting takes the low byte first on every machine, which keeps the hash independent of
        // byte order.
        for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (i * 8)) & 0xFF)) * 1099511628211ull;
    }
    void add(double d) { add(std::bit_cast<std::uint64_t>(d)); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v)); }
    void add(std::string_view s) {
        for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        // The length closes each string, so "ab" then "c" does not hash like "a" then "bc".
        add(static_cast<std::uint64_t>(s.size()));
    }
    // A field of Tone counts toward the fingerprint only when it is listed here.
    void add(const Tone& t) {
        for (double d : {t.at, t.length, t.freq, t.freqEnd, t.duty, t.volume, t.pan, t.attack, t.decay, t.sustain,
                         t.release, t.vibrato, t.vibratoRate, t.cutoff, t.cutoffEnd, t.resonance, t.fmRatio, t.fmDepth})
            add(d);
        add(static_cast<int>(t.wave));
    }
};

} // namespace

// Reads tokens split by blanks. "C4+E4/0.5 G4 r/1 C5" from beat 0 gives C4 and E4 at 0 and G4 at
// 0.5, each half a beat long, then a rest to beat 2 and C5 there for one beat.
std::vector<Note> melody(std::string_view text, double beat, double transpose, double velocity) {
    std::vector<Note> notes;
    std::istringstream in{std::string(text)};
    std::string token;
    double length = 1;
    std::size_t lastGroup = 0; // index of the first note of the previous token
    while (in >> token) {
        std::string name = token;
        auto slash = token.find('/');
        if (slash != std::string::npos) {
            name = token.substr(0, slash);
            // The length stays in force for later tokens until another slash, rests and ties
            // included. The leading "0" lets "/.5" be written without its zero.
            length = std::stod("0" + token.substr(slash + 1));
        }
        if (name == "r") {
            beat += length;
            continue;
        }
        if (name == "_") {
            // A tie lengthens the notes of the latest note token, a chord as a whole, and starts
            // nothing new.
            for (std::size_t i = lastGroup; i < notes.size(); ++i) notes[i].beats += length;
            beat += length;
            continue;
        }
        lastGroup = notes.size();
        std::stringstream parts(name);
        std::string one;
        while (std::getline(parts, one, '+')) {
            double key;
            // A name that cannot be read adds no note, but its time still passes, so the rest of
            // the tune keeps its place.
            if (parseNoteName(one, key)) notes.push_back({beat, length, key + transpose, velocity});
        }
        beat += length;
    }
    return notes;
}

std::vector<Note> rhythm(std::string_view pattern, double key, double step, double beat) {
    std::vector<Note> notes;
    for (char c : pattern) {
        // Blanks and bar lines are for reading and take no time; any other character takes one
        // step, even if it is silent. "X.o. x.x." with a step of 0.5 hits at beats 0, 1, 2 and 3.
        if (c == ' ' || c == '|') continue;
        if (c == 'x') notes.push_back({beat, step, key, 0.8});
        else if (c == 'X') notes.push_back({beat, step, key, 1.0});
        else if (c == 'o') notes.push_back({beat, step, key, 0.45});
        beat += step;
    }
    return notes;
}

// "Am7" at octave 3 has its root at 12 * 4 + 9 = 57 and gives 57, 60, 64, 67. The root must be a
// capital, unlike in melody; otherwise the result is empty.
std::vector<int> chord(std::string_view name, int octave) {
    if (name.empty()) return {};
    int pc = pitchClass(name[0]);
    if (pc < 0) return {};
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') ++pc, ++i;
    else if (i < name.size() && name[i] == 'b') --pc, ++i;
    std::string_view q = name.substr(i);
    // The major triad also serves any suffix not matched below.
    std::vector<int> steps{0, 4, 7};
    if (q == "m") steps = {0, 3, 7};
    else if (q == "7") steps = {0, 4, 7, 10};
    else if (q == "m7") steps = {0, 3, 7, 10};
    else if (q == "maj7") steps = {0, 4, 7, 11};
    else if (q == "dim") steps = {0, 3, 6};
    else if (q == "aug") steps = {0, 4, 8};
    else if (q == "sus4") steps = {0, 5, 7};
    else if (q == "sus2") steps = {0, 2, 7};
    else if (q == "5") steps = {0, 7};
    else if (q == "6") steps = {0, 4, 7, 9};
    else if (q == "m6") steps = {0, 3, 7, 9};
    int root = 12 * (octave + 1) + pc;
    std::vector<int> keys;
    for (int s : steps) keys.push_back(root + s);
    return keys;
}

std::vector<ChordAt> progression(std::string_view text, int beatsPerBar, double beat) {
    std::vector<ChordAt> out;
    std::istringstream in{std::string(text)};
    std::string bar;
    while (in >> bar) {
        std::vector<std::string> names;
        std::stringstream parts(bar);
        std::string one;
        while (std::getline(parts, one, ':')) names.push_back(one);
        // A bar is shared evenly among its chords: with four beats, "C G:Am" puts C at 0 for 4, G
        // at 4 for 2 and Am at 6 for 2. A token is never empty, so there is at least one name to
        // divide by.
        double each = static_cast<double>(beatsPerBar) / static_cast<double>(names.size());
        for (const std::string& n : names) {
            out.push_back({beat, each, n});
            beat += each;
        }
    }
    return out;
}

// Appends shifted copies: offset 8 and every 4, twice, puts a note of beat 1 at 9 and 13. The two
// vectors must be different ones, since appending may move the storage being read.
void repeatInto(std::vector<Note>& into, const std::vector<Note>& notes, double beatOffset, int times, double every) {
    for (int k = 0; k < times; ++k)
        for (Note n : notes) {
            n.beat += beatOffset + every * k;
            into.push_back(n);
        }
}

// ---------------------------------------------------------------- instruments

Instrument pluck(Wave wave, double volume, double brightness) {
    Instrument i;
    i.voice.wave = wave, i.voice.volume = volume;
    i.voice.attack = 0.002, i.voice.decay = 0.35, i.voice.sustain = 0, i.voice.release = 0.05;
    // The filter closes to 35% of its starting value, so the tone dulls as it dies, as on a
    // plucked string.
    i.voice.cutoff = brightness, i.voice.cutoffEnd = brightness * 0.35, i.voice.resonance = 0.25;
    i.reverb = 0.2;
    return i;
}

Instrument lead(Wave wave, double volume, double vibrato) {
    Instrument i;
    i.voice.wave = wave, i.voice.volume = volume, i.voice.duty = 0.3;
    i.voice.attack = 0.015, i.voice.decay = 0.25, i.voice.sustain = 0.75, i.voice.release = 0.08;
    i.voice.vibrato = vibrato, i.voice.vibratoRate = 5.5, i.voice.cutoff = 4200;
    i.reverb = 0.25, i.echo = 0.15;
    return i;
}

Instrument pad(double volume, double cutoff) {
    Instrument i;
    i.voice.wave = Wave::Saw, i.voice.volume = volume;
    i.voice.attack = 0.35, i.voice.sustain = 1, i.voice.release = 0.6, i.voice.cutoff = cutoff, i.voice.resonance = 0.1;
    // A unison of 11 cents makes renderSong play a second, slightly sharp voice on the other side,
    // which widens the pad.
    i.unison = 11, i.reverb = 0.45;
    return i;
}

Instrument bass(Wave wave, double volume, double cutoff) {
    Instrument i;
    i.voice.wave = wave, i.voice.volume = volume, i.voice.duty = 0.4;
    i.voice.attack = 0.004, i.voice.decay = 0.3, i.voice.sustain = 0.55, i.voice.release = 0.04;
    i.voice.cutoff = cutoff, i.voice.resonance = 0.3;
    i.reverb = 0.05;
    return i;
}

Instrument bell(double volume) {
    Instrument i;
    // A modulator at 3.5 times the note, not a whole multiple, yields the inharmonic partials of
    // struck metal.
    i.voice.wave = Wave::Sine, i.voice.volume = volume, i.voice.fmRatio = 3.5, i.voice.fmDepth = 0.25;
    i.voice.attack = 0.002, i.voice.decay = 1.1, i.voice.sustain = 0, i.voice.release = 0.3;
    i.reverb = 0.35, i.echo = 0.2;
    return i;
}

Instrument brass(double volume) {
    Instrument i;
    i.voice.wave = Wave::Saw, i.voice.volume = volume;
    i.voice.attack = 0.035, i.voice.decay = 0.3, i.voice.sustain = 0.8, i.voice.release = 0.09;
    // The filter opens during the note, the reverse of pluck, for a brassy swell.
    i.voice.cutoff = 1100, i.voice.cutoffEnd = 2600, i.voice.resonance = 0.15, i.voice.vibrato = 0.12;
    i.unison = 6, i.reverb = 0.22;
    return i;
}

Instrument kick(double volume) {
    Instrument i;
    i.voice.wave = Wave::Sine, i.voice.volume = volume;
    i.voice.attack = 0.001, i.voice.decay = 0.22, i.voice.sustain = 0, i.voice.release = 0.02;
    // The note's own key is where the pitch lands: it starts 26 semitones higher, about 4.5 times
    // the frequency.
    i.pitchDrop = 26, i.reverb = 0.02;
    return i;
}

Instrument snare(double volume) {
    Instrument i;
    // With noise set, renderSong reads just volume, pan, attack, release, cutoff and freq from the
    // voice; wave, decay and sustain have no effect.
    i.noise = true, i.voice.volume = volume, i.voice.attack = 0.001, i.voice.cutoff = 5000;
    i.voice.freq = 900;     // the high-pass
    i.voice.release = 0.14; // the hit's length
    i.reverb = 0.2;
    return i;
}

Instrument hat(double volume, bool open) {
    Instrument i;
    i.noise = true, i.voice.volume = volume, i.voice.attack = 0.001, i.voice.cutoff = 0;
    i.voice.freq = open ? 5000 : 7000;
    i.voice.release = open ? 0.25 : 0.05; // the hit's length
    i.reverb = 0.08;
    return i;
}

Instrument shaker(double volume) {
    Instrument i = hat(volume, false);
    // Starts from the closed hat and softens it: a slower attack and a lower high-pass.
    i.voice.freq = 3800, i.voice.attack = 0.02, i.voice.release = 0.07;
    return i;
}

Instrument woodblock(double volume) {
    Instrument i;
    i.voice.wave = Wave::Triangle, i.voice.volume = volume;
    i.voice.attack = 0.001, i.voice.decay = 0.06, i.voice.sustain = 0, i.voice.release = 0.02;
    i.pitchDrop = 3, i.reverb = 0.15;
    return i;
}

// ---------------------------------------------------------------- rendering

SoundBuffer renderSong(const Song& song, double seconds, int rate) {
    SoundBuffer out;
    out.rate = rate;
    long loop = std::lround(seconds * rate);
    // The warm-up cannot exceed one pass. For 60 seconds it is 6, so the window opens at second 54
    // of the first pass and runs to the end of the second.
    double warm = std::min(kWarmUp, seconds);
    long warmFrames = std::lround(warm * rate);
    long windowFrames = loop + warmFrames;
    double windowStart = seconds - warm; // in seconds from the start of the previous pass
    long offset = std::lround(windowStart * rate);
    // Stereo frames, two floats each, hence the doubled sizes here and in the final cut.
    std::vector<float> dry(static_cast<std::size_t>(windowFrames) * 2, 0.f), room(dry.size(), 0.f), echo(dry.size(), 0.f);
    // Tempo follows from the length: 120 beats in 60 seconds are 0.5 seconds each. The minimum of
    // one beat avoids dividing by zero for an empty song.
    double spb = seconds / std::max(1.0, song.beats());

    // The first pass supplies what still sounds when the loop restarts; the second is the one that
    // is kept.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Part& part : song.parts) {
            const Instrument& ins = part.instrument;
            Bus toRoom{&room, static_cast<float>(ins.reverb)}, toEcho{&echo, static_cast<float>(ins.echo)};
            for (const Note& n : part.notes) {
                double t0 = pass * seconds + swung(n.beat, song.swing) * spb;
                double dur = n.beats * spb;
                if (ins.noise) {
                    Sfx::Noise z;
                    z.at = t0, z.volume = ins.voice.volume * n.velocity, z.pan = ins.voice.pan;
                    z.attack = ins.voice.attack;
                    // The release caps a hit, so a long note does not stretch a drum; without a
                    // release the note's length counts.
                    z.length = ins.voice.release > 0 ? std::min(dur, ins.voice.release) : dur;
                    z.release = z.length;
                    z.cutoff = ins.voice.cutoff, z.highpass = ins.voice.freq;
                    if (t0 + z.length < windowStart) continue;
                    // Taken from the note and not from the pass, so a hit gets the same seed both
                    // times and its tail across the seam belongs to the same noise. Beat 2 and key
                    // 42 give 1954 + 5502 = 7456.
                    auto seed = static_cast<std::uint32_t>(std::lround(n.beat * 977 + n.key * 131));
                    renderNoise(dry, rate, z, seed, offset, toRoom, toEcho);
                    continue;
                }
                Tone t = ins.voice;
                t.at = t0;
                // The release sounds after the note's written length, so tones may overlap the
                // next note.
                t.length = dur + ins.voice.release;
                t.freq = noteFrequency(n.key);
                t.volume = ins.voice.volume * n.velocity;
                if (ins.pitchDrop > 0) {
                    // The written key becomes the end of the glide before the start is raised; the
                    // other order would lose it.
                    t.freqEnd = t.freq;
                    t.freq *= std::exp2(ins.pitchDrop / 12);
                }
                // Tones that end before the window opens are skipped, which spares most of the
                // first pass in a long song.
                if (t.at + t.length < windowStart) continue;
                if (ins.unison > 0) {
                    // Two voices at 0.7 carry about the power of one at full volume. The copy is
                    // made after this line so that both get it.
                    t.volume *= 0.7;
                    Tone u = t;
                    double detune = std::exp2(ins.unison / 1200);
                    u.freq *= detune;
                    if (u.freqEnd > 0) u.freqEnd *= detune;
                    u.pan = std::clamp(t.pan + 0.35, -1.0, 1.0);
                    t.pan = std::clamp(t.pan - 0.35, -1.0, 1.0);
                    renderTone(dry, rate, u, offset, toRoom, toEcho);
                }
                renderTone(dry, rate, t, offset, toRoom, toEcho);
            }
        }
    }
    // Each buffer is let go as soon as it is mixed in: a track is long, and several are rendered at once.
    std::vector<float> mixed = std::move(dry);
    // The echo goes into the mix and, a little of it, into the room.
    if (std::any_of(echo.begin(), echo.end(), [](float v) { return v != 0; }))
        applyEcho(echo, mixed, rate, song.echoBeats * spb, song.echoFeedback, 1.0, &room, 0.3f);
    echo = {};
    applyReverb(room, mixed, rate, song.reverbSize, song.reverbDamping, song.reverbMix);
    room = {};
    // Cut only now, after the effects have rung through the warm-up, so the loop opens with the
    // tails of its own end.
    mixed.erase(mixed.begin(), mixed.begin() + warmFrames * 2);
    out.samples = std::move(mixed);
    // Levels are set on the kept part alone, so a peak in the warm-up cannot turn the loop down.
    normalise(out.samples, song.volume);
    return out;
}

// Covers the score, not the length or rate passed to renderSong, which a caller must tell apart
// itself. A new setting that alters the sound has to be added here, or songs differing only in it
// would share a fingerprint.
std::uint64_t songFingerprint(const Song& song) {
    Hasher h;
    h.add(kScoreVersion);
    h.add(std::string_view(song.title));
    h.add(song.beatsPerBar), h.add(song.bars), h.add(song.swing), h.add(song.reverbSize);
    h.add(song.reverbDamping), h.add(song.reverbMix), h.add(song.echoBeats), h.add(song.echoFeedback), h.add(song.volume);
    for (const Part& p : song.parts) {
        h.add(std::string_view(p.name));
        const Instrument& i = p.instrument;
        h.add(i.voice), h.add(i.unison), h.add(i.pitchDrop), h.add(i.pitchDropTime), h.add(i.reverb), h.add(i.echo);
        h.add(i.noise);
        for (const Note& n : p.notes) h.add(n.beat), h.add(n.beats), h.add(n.key), h.add(n.velocity);
    }
    return h.h;
}

} // namespace art
