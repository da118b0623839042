#!/usr/bin/env python3
"""A picture of every screen and page of the game, at the screens players
have: `make screens` plays a few short automation scripts headless at each
size and writes build/screens/<W>x<H>/<NN>-<what>.png, then lists them;
in every language the game speaks, Spanish and German in <W>x<H>-es/ and
<W>x<H>-de/ (SCREEN_LANGUAGES=de picks some). Look at every one before
calling a screen done.

Usage: tools/screens.py [GAME] [OUTDIR] [WxH ...]"""
import os
import subprocess
import sys
import tempfile

SIZES = ["1280x720", "2400x1080", "800x600"]
LANGUAGES = os.environ.get("SCREEN_LANGUAGES", "en es de").split()

# A stored level with a known design (the first level), so that the match
# pages below can be played to their end by the same taps on every run.
LEVEL = """set-store First int 1
set-store Levels int 1
set-store stars_set int 1
set-store Stars int 20
set-store Level0Hand int 1
set-store Level0Nail_Style int 6
""" + "".join(
    f"set-store Level0Nail{n}_Color string {polish}\n"
    f"set-store Level0Nail{n}_Pattern string {pattern}\n"
    f"set-store Level0Nail{n}_Pattern_SizeX float 0.25\n"
    f"set-store Level0Nail{n}_Pattern_SizeY float 0.25\n"
    f"set-store Level0Nail{n}_Pattern_Color string {colour}\n"
    f"set-store Level0Nail{n}_Sticker string {sticker}\n"
    for n, polish, pattern, colour, sticker in [
        (1, "RGBA(0.878, 0.141, 0.235, 1.000)", "pattern-dots", "RGBA(0.129, 0.690, 0.561, 1.000)", "sticker-heart"),
        (2, "RGBA(1.000, 0.412, 0.706, 1.000)", "pattern-stripes", "RGBA(0.365, 0.678, 0.886, 1.000)", "sticker-star"),
        (3, "RGBA(1.000, 0.498, 0.314, 1.000)", "pattern-hearts", "RGBA(0.122, 0.227, 0.576, 1.000)", "sticker-bow"),
        (4, "RGBA(0.957, 0.816, 0.247, 1.000)", "pattern-stars", "RGBA(0.710, 0.494, 0.863, 1.000)", "sticker-flower"),
        (5, "RGBA(0.596, 0.886, 0.776, 1.000)", "pattern-zigzag", "RGBA(0.490, 0.235, 0.596, 1.000)", "sticker-butterfly"),
    ])

NAILS = ["Main_Thumb", "Main_Finger1", "Main_Finger2", "Main_Finger3", "Main_Finger4"]


def paint():
    """Strokes across the open nail, enough to coat it."""
    return "".join(f"down -1.3 {y:.2f}\nmove 1.3 {y:.2f} 12\nup\n"
                   for y in (-0.9, -0.55, -0.2, 0.15, 0.5, 0.85, 1.2, 1.55, 1.9))


def match_nail(i, shots):
    """Nail i of the stored level played to its sticker; `shots` takes the
    pictures of its pages."""
    s = f"tap {NAILS[i]}\nwait 1.3\n"
    s += shots.get("opening", "") + "wait 1.2\n" + shots.get("polish", "")
    s += f"tap Polish_{i}\n" + paint() + "tap Done\nwait 1.2\n" + shots.get("pattern hint", "")
    s += f"wait 2.0\ntap Pattern_{i}\ntap Pattern_Color_{i + 5}\n" + shots.get("pattern", "")
    # The handle dragged to 0.25 (canvas x -476 of the track's -570 .. -320).
    s += "down-on Pattern_Slider_Handle\nmove -3.97 -0.33 8\n" + shots.get("pattern sized", "")
    s += "up\nwait 1.2\n" + shots.get("sticker hint", "")
    s += f"wait 2.0\ntap Sticker_{i + 1}\n" + shots.get("sticker", "")
    s += f"down-on {NAILS[i]}/4\nmove-to {NAILS[i]}/5 10\nup\nwait 3\n"
    return s


def scripts():
    """(name, command-line arguments, script) per run; `shot NAME` lines
    become screenshots."""
    front = """wait 1
shot 00-title
wait 4.5
shot 01-consent
tap-op Splash_Script.GiveConsent
wait 2
shot 02-loading-bar
wait 5.5
shot 03-menu
tap-op MainMenu_Script._play
wait 2
shot 04-loading
wait 6
shot 05-spa
"""
    selection = """set-store consent int 1
wait 1.5
shot 10-mode-selection
wait 121
shot 11-rate-popup
back
wait 1
tap-op Selection_Script._match
wait 7.5
shot 12-level-selection
tap-op Match_Selection_Script.ShowRewardedVideo
wait 1
shot 13-rewarded-video
"""
    match = LEVEL + """set-store consent int 1
tap-op Selection_Script._match
wait 7.5
tap Level0
wait 1
shot 20-match-whole-hand
tap Hand_Button
tap Hand_Button
wait 0.15
shot 21-match-wrong-hand
tap Hand_Button
tap Hand_Button
""" + "tap Nails_Button\n" * 7 + "wait 1\nshot 22-match-nails-open\n"
    match += match_nail(0, {
        "opening": "shot 23-match-opening-hint\n",
        "polish": "shot 24-match-polish\n",
        "pattern hint": "shot 25-match-pattern-hint\n",
        "pattern": "shot 26-match-pattern\n",
        "pattern sized": "shot 26-match-pattern-right-size\n",
        "sticker hint": "shot 27-match-sticker-hint\n",
        "sticker": "shot 28-match-sticker\n",
    })
    match += "tap-op Match_Mode_Script.big_size_big\nwait 0.5\nshot 29-match-hint-tapped\nwait 3\n"
    for i in range(1, 5):
        match += match_nail(i, {})
    match += "wait 1\nshot 30-match-complete\nwait 3\nshot 31-match-complete-later\n"
    match += "tap Home\nwait 0.8\nshot 32-match-home-question\ntap Tick\nwait 1.5\nshot 33-match-home-popup\n"
    free = """set-store consent int 1
tap-op Selection_Script._free
wait 7.4
wait 1
shot 40-free-whole-hand
""" + "tap Nails_Button\n" * 7 + """wait 1
tap Main_Thumb
wait 1.5
shot 41-free-polish
tap Polish_5
""" + paint() + """tap Pattern_Forward
wait 1
tap Pattern_Panel/2
tap Pattern_Color_Panel/0/11
slider Pattern_Slider 0.1
wait 0.2
shot 42-free-pattern-smallest
slider Pattern_Slider 0.5
wait 0.2
shot 43-free-pattern-largest
tap Sticker_Forward
wait 1
tap Sticker_Panel/4/0
shot 44-free-sticker
tap All_Done
wait 3
shot 45-free-star
""" + "".join(f"tap {n}\nwait 1.3\ntap Hand_Back_Button\nwait 1\n" for n in NAILS[1:]) + """tap Next
wait 1
shot 46-free-final
tap Home
wait 1
shot 47-free-home-question
"""
    spa = """set-store consent int 1
set-store skip_btn int 1
wait 2
shot 50-spa-later-visit
"""
    gallery = "frames 30\nshot 60-gallery\n"
    return [("front", [], front), ("selection", ["--scene", "5"], selection),
            ("match", ["--scene", "5"], match), ("free", ["--scene", "5"], free),
            ("spa", ["--scene", "4"], spa), ("gallery", ["--scene", "gallery"], gallery)]


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else "build/lacquer"
    out = sys.argv[2] if len(sys.argv) > 2 else "build/screens"
    sizes = sys.argv[3:] or SIZES
    if not os.access(game, os.X_OK):
        sys.exit(f"no game at {game}: build first")
    failed = False
    for size, language in [(s, l) for s in sizes for l in LANGUAGES]:
        folder = os.path.abspath(os.path.join(out, size if language == "en" else f"{size}-{language}"))
        os.makedirs(folder, exist_ok=True)
        for name, args, text in scripts():
            body = "".join(f"screenshot {folder}/{line[5:]}.png\n" if line.startswith("shot ") else line + "\n"
                           for line in text.splitlines())
            with tempfile.TemporaryDirectory() as data:
                script = os.path.join(data, name + ".script")
                with open(script, "w") as f:
                    f.write(body)
                run = subprocess.run([game, "--headless", "--size", size, "--data-dir", data,
                                      "--screenshot-dir", os.path.join(data, "album"), "--seed", "7",
                                      "--ads", "ready", "--language", language, *args,
                                      "--script", script],
                                     capture_output=True, text=True)
            if run.returncode != 0:
                failed = True
                print(f"{size} {language} {name}: failed: {(run.stdout + run.stderr).strip().splitlines()[-3:]}")
        pictures = sorted(p for p in os.listdir(folder) if p.endswith(".png"))
        print(f"{size} {language}: {len(pictures)} pictures in {folder}")
    print("Open every picture and look at it as a player would.")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
