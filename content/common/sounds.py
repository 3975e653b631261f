"""Synthesised cues, and the map from the game's sound names to them."""

import array
import functools
import io
import math
import random
import wave

from content.kit import pack

RATE = 22050


def pitch(note):
    """The frequency of a note number; 60 is middle C."""
    return 440 * 2 ** ((note - 69) / 12)


def struck(partials):
    """An instrument that is hit and dies away, from (frequency ratio, level, relative decay) partials. A tune plays
    the same notes again and again, and each is worked out once."""

    @functools.cache
    def play(note, length):
        step, count = 2 * math.pi * pitch(note) / RATE, int(length * RATE)
        audible = [partial for partial in partials if partial[0] * step < math.pi]
        return [min(1, i / 60, (count - i) / 200)
                * sum(level * math.sin(step * ratio * i) * math.exp(-5 * decay * i / count) for ratio, level, decay in audible)
                for i in range(count)]

    return play


bell = struck([(1, 0.7, 1), (2, 0.25, 1.6), (3.01, 0.12, 2.4), (4.2, 0.05, 3.5)])
marimba = struck([(1, 0.9, 1.2), (4, 0.18, 5)])
bass = struck([(1, 0.9, 0.7), (2, 0.25, 1.4)])
horn = struck([(1, 0.5, 0.45), (2, 0.3, 0.55), (3, 0.2, 0.7), (4, 0.1, 0.9)])


def slide(first, last, length):
    """A tone that glides from one note to another as it dies away."""
    samples, phase, count = [], 0, int(length * RATE)
    for i in range(count):
        phase += 2 * math.pi * pitch(first + (last - first) * i / count) / RATE
        samples.append(math.sin(phase) * min(1, i / 40) * (1 - i / count) ** 2)
    return samples


def breath(length, brightness):
    """Filtered noise that swells and fades."""
    chance, level, count, samples = random.Random(1), 0, int(length * RATE), []
    for i in range(count):
        level += brightness * (chance.uniform(-1, 1) - level)
        samples.append(2 * level * math.sin(math.pi * i / count) ** 2)
    return samples


def run(instrument, notes, interval, length, start=0.0, volume=0.5):
    """Events (start, volume, samples) for notes played one after another; None is a rest."""
    return [(start + index * interval, volume, instrument(note, length)) for index, note in enumerate(notes) if note]


def tune(chords, melody, beat):
    """A bar of bass and broken chord for each chord, under a melody in half beats."""
    events = run(bell, melody, beat / 2, beat * 2, volume=0.13)
    for bar, (root, third, fifth) in enumerate(chords):
        events += run(bass, [root - 12, fifth - 24], 2 * beat, 2 * beat, 4 * beat * bar, 0.2)
        events += run(marimba, [None, third, fifth, third] * 2, beat / 2, beat, 4 * beat * bar, 0.09)
    return events


_ = None
C, A_MINOR, F, G = (60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)
CALM = [76, _, _, 79, 76, _, 72, _, 72, _, _, 76, 69, _, _, _, 69, _, 72, _, 77, _, 76, 72, 74, _, _, _, 67, _, _, _,
        76, _, _, 79, 84, _, 79, _, 81, _, _, 79, 76, _, _, _, 77, _, 76, _, 72, _, 69, _, 71, _, 74, _, 79, _, _, _]
LIVELY = [79, 76, 79, 84, _, 79, 76, _, 77, 81, 84, 81, _, 77, 72, _, 79, 83, 86, 83, _, 79, 74, 77, 76, _, 79, _, 72, _, _, _]

CUES = {
    "click": lambda: [(0, 0.35, slide(84, 74, 0.05))],
    "thud": lambda: [(0, 0.55, slide(52, 36, 0.13)), (0, 0.1, breath(0.025, 0.5))],
    "pop": lambda: [(0, 0.4, slide(67, 86, 0.11))],
    "whoosh": lambda: [(0, 0.3, breath(0.4, 0.1))],
    "chime": lambda: run(bell, [84, 91], 0.07, 0.7, volume=0.3),
    "coins": lambda: run(bell, [95, 100, 96, 103, 98, 100, 95, 103], 0.06, 0.25, volume=0.15),
    "win": lambda: run(marimba, [72, 76, 79, 84], 0.09, 0.5, volume=0.35) + run(bell, [88], 0, 0.8, 0.36, 0.25),
    "fanfare": lambda: (run(horn, [67, 67, 67, 72, _, 67, 72], 0.13, 0.2, volume=0.35)
                        + run(horn, [64, 72, 76], 0, 1.3, 0.91, 0.22) + run(bell, [84, 88, 91, 96], 0.08, 0.9, 0.95, 0.15)),
    "fail": lambda: run(horn, [58, 57, 56, 55], 0.16, 0.3, volume=0.3),
    "boom": lambda: [(0, 0.6, slide(45, 24, 0.6)), (0, 0.5, breath(0.3, 0.06))],
    "suspense": lambda: run(marimba, [60 + step // 2 + 7 * (step % 2) for step in range(30)], 0.07, 0.16, volume=0.2),
    "ticks": lambda: [(0.07 * step + 0.003 * step * step, 0.2, slide(90, 80, 0.03)) for step in range(26)],
}

# Music is (events, seconds): what rings past the end is folded onto the start, so that it loops without a seam.
MUSIC = {
    "calm": lambda: (tune([C, A_MINOR, F, G] * 2, CALM, 0.62), 32 * 0.62),
    "lively": lambda: (tune([C, F, G, C], LIVELY, 0.42), 16 * 0.42),
}

# The first pattern that matches a lower-case name gives its cue.
PATTERNS = {
    "lively": "*freespin_bg* *freespin_music* *bonus_bg* *bonus_music* *music_bonus* *game_bg* *jackpot_bg* *respin_bg* *turntablelayer_music*",
    "whoosh": "*anima_bg* *gameover_bg* *move_spin* *_spin.* *fly* *move* *arrow* *jump*",
    "calm": "*_bg.* *bgm*",
    "thud": "*reel_stop* *reel_down* *stop* *_fix*",
    "suspense": "*reel_run* *long_run* *speed* *quick*",
    "fail": "*fail* *lose* *_over.*",
    "boom": "*bomb* *thunder* *cannon*",
    "click": "*click* *button* *btn* *_bet*",
    "ticks": "*turntable* *rotary* *wheel* *roulette*",
    "fanfare": "*big*win* *mega* *five_of_kind* *jackpot* *level*up* *popupstart* *winspin* *daily* *reward*",
    "coins": "*coin* *collect* *diamond* *grow*",
    "win": "*win* *popupend*",
    "chime": "*auto_spin* *scatter* *bonus* *wild* *change* *special* *unlock* *star*",
    "pop": "*select* *popup* *open* *show* *appear* *symbol*",
}
# Read after every pattern above, so that they give a cue only where none of those does: the moments that machines
# name in words of their own (entering, a special landing, lightning, a creature's call).
LATE_PATTERNS = {
    "calm": "*background* *snakeladderbg* *_bg_*",
    "lively": "*music_freespin* *freespin.bg* music_*_freespin.*",
    "ticks": "*count_* *num_turn* *lotto_play* *guzi* *loop_one* *_turn.*",
    "fanfare": "*fs_sound* *enter_fs* *custom_fs* *choose_fs* *choosefs* *choosedfreespin* *in_freespin* *addfreespin* "
               "*choose_mode* *choice_layer*",
    "chime": "*enterlevel* *_goin* *in_game* *enter_* *ding* *_fall_* *flash* *blink* *lampgod* *xmas_choice* *_par.* "
             "*lizi* *transfiguration* *amplify* *double* *mul_num* *progress_up* *rose* *kiss* *chagehu* *chagelong* "
             "*daybet* *_tip.*",
    "thud": "*reeldown* *shake* *tamp* *lock* *roll_end* *pound* *bumped* *tree_action*",
    "boom": "*lighting* *linghtning* *lightnimg* *lightning* *electric* *laser* *boom* *blast* *fire* *broken* *fuse*",
    "coins": "*gold* *medal* *eggs* *take_bag* *drop_* *_pot* *steal* *lab_update*",
    "win": "*slot_line*",
    "fail": "*gameover* *_ovre.* *unused*",
    "click": "*touch*",
    "whoosh": "*throw* *run* *sled* *wave* *roll* *rotat* *circle* *train* *plane* *ship* *tractor* *policecar* *track* "
              "*scratch* *leaf* *dragon* *witch* *anima_* *variablestrip* *hide* *paw*",
    "pop": "*deer* *elephant* *wolf* *bray* *dialog* *end.* *jiuping* *candy* *tankuang* *up_table* *frame* *laugh* "
           "*card* *_box.* *bleb* *_sequare_*",
}
# Sounds whose names no pattern reads, each given its cue by the module of the machine that plays it.
NAMES = {}


def name_sound(name, cue):
    """Gives the game's sound `name` the cue `cue`, where no pattern reads the name as its moment asks."""
    if cue not in CUES:
        raise ValueError(f"{name}: no cue {cue!r}")
    NAMES[name] = cue


def wav_bytes(events, loop_seconds=None):
    length = int(loop_seconds * RATE) if loop_seconds else max(int(at * RATE) + len(sound) for at, _, sound in events)
    mixed = [0.0] * length
    for at, volume, sound in events:
        for index, sample in enumerate(sound, int(at * RATE)):
            mixed[index % length] += volume * sample
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", (round(30000 * math.tanh(sample)) for sample in mixed)).tobytes())
    return buffer.getvalue()


for cue, score in CUES.items():
    pack.add(f"Sounds/{cue}.wav", pack.Recipe(lambda score=score: wav_bytes(score()), cue))
for cue, score in MUSIC.items():
    pack.add(f"Sounds/{cue}.wav", pack.Recipe(lambda score=score: wav_bytes(*score()), cue))


@pack.last
def _cue_map():
    """The map, once every machine's module has named its sounds."""
    pack.add("Sounds/cues.json", pack.json_text({
        "names": {name: f"Sounds/{cue}.wav" for name, cue in sorted(NAMES.items())},
        "patterns": [[pattern, f"Sounds/{cue}.wav"] for table in (PATTERNS, LATE_PATTERNS)
                     for cue, patterns in table.items() for pattern in patterns.split()],
    }))
