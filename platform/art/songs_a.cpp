// The main theme, the credits, world 1 ("gnome forest"), its boss and the happy ending.
#include "platform/art/songs.hpp"

namespace art::score {

// The menus: a festive tune for trumpets in thirds over strummed guitars and a plucked bass, G major.
Song mainTheme() {
    Song s;
    s.title = "Tarnivo";
    s.beatsPerBar = 4, s.bars = 32;
    s.reverbSize = 0.45;
    // Each section starts where the last one ends: four entries of 4 beats reach 16, eight more
    // reach 48, then come 80 and 112, and the tag ends at 128, which is 32 bars. "C:D" counts as
    // one entry. Changing a section's length means moving the later starts here, the melody starts
    // and the bar counts below.
    auto intro = progression("G C:D G D", 4, 0);
    auto a = progression("G G C D G Em C:D G", 4, 16);
    auto b = progression("C C G G Am D G D", 4, 48);
    auto a2 = progression("G G C D G Em C:D G", 4, 80);
    auto tag = progression("C D G D", 4, 112);
    auto all = joinChords({intro, a, b, a2, tag});

    // A length after a slash holds for the following notes until a new one is given, so D5 and G5
    // both last half a beat. The lengths add up to 32 beats, the same as the eight chords beneath.
    std::string tuneA = "D5/.5 G5 B5/1 A5/.5 G5 A5/1 B5/.5 D6 B5/1 G5/2 E5/.5 G5 C6/1 B5/.5 A5 G5/1 "
                        "F#5/.5 A5 D6/1 C6/.5 B5 A5/1 D5/.5 G5 B5/1 A5/.5 G5 A5/1 B5/.5 E6 D6/1 B5/2 "
                        "C6/1 B5 A5 F#5 G5/3 r/1";
    std::string tuneB = "E5/1 G5 C6/1.5 B5/.5 A5/1 G5 E5/2 D5/1 G5 B5/1.5 A5/.5 G5/1 D5 B4/2 "
                        "C5/.5 E5 A5/1 G5/.5 A5 B5/1 C6/.5 B5 A5/1 F#5/2 G5/.5 A5 B5/1 D6 B5 A5/2 F#5/1 D5";
    std::string tuneTag = "C6/1 B5 A5 G5 F#5 G5 A5/2 G5/2 D5/1 B4 A4 B4 C5 F#5";
    // The tune waits until beat 16, leaving the intro to the accompaniment.
    auto tune = join({melody(tuneA, 16), melody(tuneB, 48), melody(tuneA, 80), melody(tuneTag, 112)});

    Instrument trumpet = brass(0.3);
    trumpet.voice.cutoff = 1800, trumpet.voice.cutoffEnd = 3800;
    // Copied after the cutoffs are set, so both trumpets share the same filter sweep and differ in
    // volume.
    Instrument second = trumpet;
    second.voice.volume = 0.2;
    Instrument guitar = pluck(Wave::Saw, 0.09, 3200);
    guitar.voice.decay = 0.22;
    Instrument guitarron = pluck(Wave::Triangle, 0.55, 1400);
    guitarron.voice.decay = 0.5, guitarron.voice.sustain = 0.2;
    // Tonic 7 is G, so two degrees down keeps the second trumpet in key, a third below: B becomes
    // G. The first guitar strikes on the steps that the guitarron leaves empty. Clave and kick
    // enter at bar 4 together with the tune, and their 28 bars end at bar 32.
    s.parts = {
        part("trumpet", trumpet, tune, 0.15),
        part("trumpet 2", second, diatonic(tune, 7, true, -2), -0.25),
        part("guitar", guitar, strums(all, ".x.x.x.x", 4), 0.45),
        part("guitar 2", guitar, strums(all, "x.......", 3, 0.02), -0.4),
        part("guitarron", guitarron, bassLine(all, "R.5.R.5.", 2), 0),
        part("shaker", shaker(0.1), groove("xoxoxoxoXoxoxoxo", 0, 4, 0, 32), 0.3),
        part("clave", woodblock(0.12), groove("X..X..X...X.X...", 84, 4, 4, 28), -0.3),
        part("kick", kick(0.35), groove("x.......x.......", 36, 4, 4, 28), 0),
    };
    return s;
}

// The credits: a warm, slow tune on bells and a flute over soft pads, F major.
Song credits() {
    Song s;
    s.title = "Credits";
    s.beatsPerBar = 4, s.bars = 24;
    s.reverbSize = 0.75, s.echoBeats = 1.5, s.echoFeedback = 0.3;
    auto prog = progression("F C Dm Bb F C Bb:C F", 4, 0);
    // Three passes of 32 beats, at 0, 32 and 64, fill the 24 bars.
    auto all = joinChords({prog, progression("F C Dm Bb F C Bb:C F", 4, 32), progression("F C Dm Bb F C Bb:C F", 4, 64)});
    std::string tune = "A4/1 C5 F5/1.5 E5/.5 D5/1 C5 G4/2 A4/1 D5 F5/1.5 E5/.5 D5/2 Bb4 "
                       "C5/1 F5 A5/1.5 G5/.5 F5/1 E5 C5/2 D5/1 F5 E5 G5 F5/4";
    Instrument flute = lead(Wave::Sine, 0.32, 0.18);
    flute.voice.attack = 0.06;
    Instrument bells = bell(0.22);
    Instrument strings = pad(0.09, 1400);
    Instrument low = bass(Wave::Triangle, 0.4, 700);
    Instrument brush = snare(0.07);
    brush.voice.release = 0.18;
    // The bells carry the first pass, the flute the second, and both play the third. Brush and hat
    // enter at bar 8, which is beat 32, along with the flute. In the arpeggio, 4 on a three-note
    // chord is its second tone an octave up, and the eight half-beat steps run the figure twice
    // per four-beat chord.
    s.parts = {
        part("bells", bells, join({melody(tune, 0, 12), melody(tune, 64, 12)}), 0.3),
        part("flute", flute, join({melody(tune, 32), melody(tune, 64)}), -0.1),
        part("strings", strings, held(all, 3, 0.8), 0),
        part("bass", low, bassLine(all, "R-5-", 2), 0),
        part("arp", pluck(Wave::Triangle, 0.12, 2400), arpeggio(all, "0124", 0.5, 4, 0.7), -0.5),
        part("brush", brush, groove("....x.......x...", 0, 4, 8, 16), 0.2),
        part("hat", hat(0.05), groove("x.o.x.o.x.o.x.o.", 0, 4, 8, 16), -0.3),
    };
    return s;
}

// World 1, "gnome forest": a skipping waltz for ocarina and pizzicato, with a darker middle, D major.
Song world1() {
    Song s;
    s.title = "gnome forest";
    s.beatsPerBar = 3, s.bars = 40;
    s.reverbSize = 0.55;
    // Entries last 3 beats here: sixteen reach 48, eight more reach 72, and the last sixteen end
    // at 120, which is 40 bars of 3.
    auto a = progression("D D A A D D G A D D G G D A D D", 3, 0);
    auto b = progression("Bm Bm G G D D A A", 3, 48);
    auto a2 = progression("D D A A D D G A D D G G D A D D", 3, 72);
    auto all = joinChords({a, b, a2});
    // The closing rest brings the lengths to 48 beats, exactly where tuneB starts.
    std::string tuneA = "A5/1.5 F#5/.5 A5/1 D6/2 r/1 C#6/1.5 B5/.5 A5/1 E5/2 r/1 F#5/1 A5 D6 F#6/1.5 E6/.5 D6/1 "
                        "B5/1 G5 B5 A5/3 A5/1.5 F#5/.5 A5/1 D6/2 E6/1 D6/1 B5 G5 B5/1.5 C#6/.5 D6/1 "
                        "A5/1 F#5 D5 E5 C#6 B5 D6/3 r/3";
    std::string tuneB = "F#5/1 D5 B4 C#5 D5 E5 D5/1.5 B4/.5 G4/1 A4 B4 D5 F#5/2 E5/1 D5 A4 F#4 E5 F#5 G5 A5/2 r/1";
    auto tune = join({melody(tuneA, 0), melody(tuneB, 48), melody(tuneA, 72)});
    Instrument ocarina = lead(Wave::Sine, 0.34, 0.2);
    ocarina.voice.attack = 0.03;
    Instrument pizz = pluck(Wave::Triangle, 0.2, 2600);
    pizz.voice.decay = 0.18;
    Instrument bassoon = bass(Wave::Square, 0.3, 600);
    bassoon.voice.duty = 0.3;
    Instrument glock = bell(0.16);
    // The bassoon takes the first beat and the pizzicato the other two, which makes the waltz. The
    // glockenspiel joins only for the return at beat 72, a third below the tune in D. The
    // six-symbol grooves need a step of 0.5 to fill three beats; the default 0.25 would cover only
    // half the bar. The shaker enters at bar 16, beat 48, with the middle section.
    s.parts = {
        part("ocarina", ocarina, tune, 0),
        part("glockenspiel", glock, diatonic(melody(tuneA, 72, 12), 2, true, -2, 0.6), 0.4),
        part("pizzicato", pizz, strums(all, ".xx", 4, 0.01), 0.35),
        part("bassoon", bassoon, bassLine(all, "R..", 2), -0.1),
        part("woodblock", woodblock(0.12), groove("X.o.o.", 79, 3, 0, 40, 0.5), -0.35),
        part("shaker", shaker(0.06), groove("o.x.x.", 0, 3, 16, 24, 0.5), 0.25),
    };
    return s;
}

// The boss of world 1: a driving D minor riff over a pounding bass, with brass stabs in the middle.
Song boss1() {
    Song s;
    s.title = "The gnome king";
    s.beatsPerBar = 4, s.bars = 36;
    s.reverbSize = 0.35, s.volume = 0.9;
    // The sections start at 0, 16, 80 and 112 and end at 144, which is 36 bars of 4.
    auto intro = progression("Dm Dm Dm A", 4, 0);
    auto a = progression("Dm Dm Bb C Dm Dm Bb A Dm Dm Bb C Gm Gm A A", 4, 16);
    auto b = progression("Bb C Dm Dm Bb C A A", 4, 80);
    auto a2 = progression("Dm Dm Bb C Dm Dm Bb A", 4, 112);
    auto all = joinChords({intro, a, b, a2});
    std::string riffA = "D5/.5 F5 A5 D6 C6 A5 F5 A5 G5/1 F5/.5 E5 F5/2 F5/.5 Bb5 D6 F6 E6 D6 Bb5 D6 C6/1.5 Bb5/.5 A5/1 G5";
    // Matches riffA until its last bar, which spells out the A chord where riffA runs down over C,
    // following the two endings of the progression.
    std::string riffB = "D5/.5 F5 A5 D6 C6 A5 F5 A5 G5/1 F5/.5 E5 F5/2 F5/.5 Bb5 D6 F6 E6 D6 Bb5 D6 A5/1 C#6 E6 A5";
    std::string riffEnd = "G5/.5 Bb5 D6 G6 F6 D6 Bb5 D6 C6/1 Bb5/.5 A5 G5/2 A5/1 C#6 E6 G6 F6/2 E6/1 C#6";
    // Each riff lasts 16 beats, so riffEnd stops at 80 and the lead stays silent until 112. The
    // stabs and choir fill that gap.
    auto tune = join({melody(riffA, 16), melody(riffB, 32), melody(riffA, 48), melody(riffEnd, 64), melody(riffA, 112),
                      melody(riffB, 128)});
    Instrument leadSq = lead(Wave::Square, 0.2, 0.08);
    leadSq.unison = 8, leadSq.voice.duty = 0.25;
    Instrument stab = brass(0.2);
    stab.voice.decay = 0.2, stab.voice.sustain = 0.4;
    Instrument drive = bass(Wave::Saw, 0.3, 700);
    drive.voice.decay = 0.12, drive.voice.sustain = 0.3;
    Instrument choir = pad(0.08, 1100);
    // Stabs and choir are built from b alone, so they sound only in the middle. The sixteen stab
    // symbols make quarter-beat steps, with hits at 0, 0.75, 1.5, 2 and 3 in each chord. The bass
    // moves in half beats and jumps an octave on '8'. The snare holds back until bar 4, where the
    // riff begins.
    s.parts = {
        part("lead", leadSq, tune, 0),
        part("stabs", stab, strums(b, "X..x..x.X...x...", 4, 0.005), 0),
        part("choir", choir, held(b, 3), 0),
        part("bass", drive, bassLine(all, "RR8RRR8R", 2), 0),
        part("kick", kick(0.55), groove("X...x...X...x.x.", 33, 4, 0, 36), 0),
        part("snare", snare(0.3), groove("....X.......X...", 0, 4, 4, 32), 0.1),
        part("hat", hat(0.1), groove("x.x.x.x.x.x.x.x.", 0, 4, 0, 36), -0.25),
    };
    return s;
}

// The happy ending of the forward prologue: a short fanfare that rings out.
Song happyEnding() {
    Song s;
    s.title = "Happy ending";
    s.beatsPerBar = 4, s.bars = 6;
    s.reverbSize = 0.7;
    // Notes joined by '+' sound together. The first three bars take 12 beats, and the last chord
    // holds for 8 more, to beat 20.
    std::string fanfare = "G4+C5+E5/.5 G4+C5+E5 G4+C5+E5 C5+E5+G5/1.5 r/1 A4+C5+F5/1 C5+F5+A5 F5+A5+C6/2 "
                          "G4+B4+D5/.75 G4+B4+D5/.25 B4+D5+G5/1 D5+G5+B5/2 C5+E5+G5+C6/8";
    Instrument horns = brass(0.22);
    horns.voice.cutoff = 1600, horns.voice.cutoffEnd = 3600, horns.voice.release = 0.8;
    Instrument timpani = kick(0.4);
    timpani.pitchDrop = 5, timpani.voice.decay = 0.6;
    auto chords = progression("C F G C C C", 4, 0);
    // The bells get their own two chords from beat 12, so they run only under the final horn
    // chord; their 6 is the root two octaves up. The timpani roll is sixteen strokes of 0.125
    // beats from beat 10, so its accent falls just before that chord lands at 12. Strings and bass
    // follow all six chords to beat 24, four beats past the horns' last written note.
    s.parts = {
        part("horns", horns, melody(fanfare, 0), 0),
        part("bells", bell(0.18), arpeggio(progression("C C", 4, 12), "0123456.", 0.5, 5), 0.35),
        part("timpani", timpani, join({rhythm("x...x...x.x.x...", 43, 0.25, 0), rhythm("xxxxxxxxxxxxxxxX", 43, 0.125, 10)}), 0),
        part("strings", pad(0.08, 1600), held(chords, 3), 0),
        part("bass", bass(Wave::Triangle, 0.35, 600), bassLine(chords, "R-5-", 2), 0),
    };
    return s;
}

} // namespace art::score
