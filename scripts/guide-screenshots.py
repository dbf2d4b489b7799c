#!/usr/bin/python3
"""Takes the user guide's screenshots from the real program.

Runs kavalto under Xvfb (1024 x 768) with the demo meet of examples/ (entries,
late entries and the second ring's results, made with kavalto-cli) as its
autosave, clicks through the pages with xdotool and saves each picture with
ImageMagick's import into docs/guide/bilder/. The guide's PDF is built from
the pictures kept in the repository; run this again when the pages change:

    /usr/bin/python3 scripts/guide-screenshots.py [--build build/release] [--display :99]

Needs the Debian packages xvfb, xdotool and imagemagick. Every picture is
written even when a page shows less than expected, so the guide always
builds; look at the pictures before committing them. The clicks are at the
places the program's layout puts its buttons on a 1024 x 768 window.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXAMPLES = os.path.join(ROOT, "examples")
WIDTH, HEIGHT = 1024, 768

# --------------------------------------------------------------- geometry
# The window's grid: 52 x 52 cells right of the 150-pixel panel, below the
# 48-pixel tab bar.
COLUMN = (WIDTH - 163) / 52.0
ROW = (HEIGHT - 61) / 52.0


def grid_x(column):
    return int(150 + column * COLUMN) + 1


def grid_y(row):
    return int(48 + 4 + row * ROW) + 1


def tab(slot):
    """Centre of a navigation tab (0 Registrere Stevnet .. 5 Etter Stevnet)."""
    x = 158 + slot * 115 + (10 if slot >= 4 else 0) + (10 if slot >= 5 else 0)
    return x + 55, 26


# The side buttons of the left panel, in their order from the top, as the
# program drew them: each begins with a light grey top line and ends with a
# dark grey bottom line at the panel's right edge. Found in a picture of the
# screen, so a page's own choice of buttons and heights needs no table here.
BUTTON_TOP, BUTTON_BOTTOM, PANEL_EDGE_X = "C8C8C8", "3C3C3C", 139


def side_buttons(screen):
    """Centres of the visible side buttons from the top (the guide button last)."""
    shot = subprocess.run(["import", "-window", "root", "-crop", "1x%d+%d+0" % (HEIGHT, PANEL_EDGE_X), "-depth", "8",
                           "txt:-"], env=screen.env, capture_output=True, text=True, check=True).stdout
    pixels = [line.split("#", 1)[1][:6] if "#" in line else "" for line in shot.splitlines()[1:]]
    centres, top = [], None
    for y, colour in enumerate(pixels):
        if colour == BUTTON_TOP and (y == 0 or pixels[y - 1] != BUTTON_TOP):
            top = y
        elif colour == BUTTON_BOTTOM and top is not None:
            centres.append((70, (top + y) // 2))
            top = None
    return centres


# The small square buttons a page places on its grid (20 pixels on this
# window): the centre of the one at a grid cell, and of the k-th one in a
# row of them starting there (each 33.5 pixels on from the one before).
def page_button(column, row, k=0):
    return int(grid_x(column) + 10 + 33.5 * k), grid_y(row) + 8


# The equipage page's row of first / previous / next / last and search.
EQUIPAGE_SEARCH = page_button(1, 45, 4)
# The team page's search button at each of the four members.
MEMBER_SEARCH = [page_button(40, row) for row in (30, 33, 36, 39)]


def chooser_row(k):
    """The k-th row of the participant chooser's list."""
    return 480, 213 + 14 * k


# The popups open beside their side button: "Alle Klasser" of the
# during-meet page's "Resultater", and "Hopp Small 1", the first class of
# the class menu (which fills the panel from the top).
RESULTS_ALL_CLASSES = (50, 407)
CLASS_MENU_FIRST = (55, 203)
# "Hundens navn" among the chooser's sort buttons.
CHOOSER_BY_DOG_NAME = (70, 183)

# ------------------------------------------------------------------ scenes
# Each scene starts the program afresh; a step is ("tab", slot), ("side", k)
# (the k-th side button from the top, as the page shows them: on the
# after-meet page of a one-run meet 0 "Statistikk", 1 "Send Resultater på
# E-post"; on the equipage page of a club meet 1 "Rediger Startlisten",
# 5 "Diverse Lister"; on the during-meet page 5 "Resultater"; on the meet
# page 0 "Start et nytt Stevne"), ("click", (x, y)), ("type", text),
# ("key", name) or ("shot", file name).
TEAM_MEMBERS = [step for k, row in enumerate((0, 3, 7, 13))
                for step in (("click", MEMBER_SEARCH[k]), ("click", chooser_row(row)))]
SCENES = [
    [("click", (grid_x(6) + 100, grid_y(7) + 12)), ("type", "Fjellbygda Hundeklubb"), ("key", "Return"),
     ("click", (grid_x(33) + 100, grid_y(7) + 12)), ("type", "Vårstevnet 2027"), ("key", "Return"),
     ("click", (grid_x(33) + 60, grid_y(4) + 12)), ("type", "12.04.2027"), ("key", "Return"),
     ("shot", "side1-stevne.png"),
     ("tab", 1), ("shot", "side2-klasser.png"),
     ("tab", 2), ("shot", "side3-ekvipasjer.png"),
     ("tab", 3)] + TEAM_MEMBERS + [("shot", "side4-lag.png"),
     ("tab", 4), ("shot", "side5-under-stevnet.png"),
     ("tab", 5), ("shot", "side6-etter-stevnet.png")],
    [("tab", 4), ("side", 5), ("click", RESULTS_ALL_CLASSES), ("shot", "side10-utskrift.png")],
    [("tab", 5), ("side", 1), ("shot", "side8-epost.png")],
    [("tab", 2), ("click", EQUIPAGE_SEARCH), ("click", CHOOSER_BY_DOG_NAME), ("type", "Sn"),
     ("shot", "side7-deltakere.png")],
    [("tab", 2), ("side", 5), ("shot", "side9-lister.png")],
    [("tab", 2), ("side", 1), ("shot", "side11-klassemeny.png"), ("click", CLASS_MENU_FIRST),
     ("shot", "side11-startliste.png")],
    [("side", 0), ("shot", "side1-nytt-stevne.png")],
]


SETTINGS = """[Preferences]
FirstTimeRunning=0
KavaltoLeft=0
KavaltoTop=0
KavaltoWith={w}
KavaltoHeight={h}
Maximized=0
bPrintPreviewAsWidth=1
BSWith=800
BSHeight=600
MailNavn=Fjellbygda Hundeklubb
MailAdr=sekretariat@example.no
MailEmne=Resultater fra Vårstevnet 2027
MailText=Takk for at du kom! Resultatene dine ligger vedlagt.
InputPath={docs}
OutputPath={docs}
"""


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def make_meet(cli, folder):
    """The demo meet as the secretariat has it after both rings: entries, late entries, ring 2's results."""
    first = os.path.join(folder, "stevne.ags")
    updated = os.path.join(folder, "oppdatert.ags")
    run([cli, "import-entries", os.path.join(EXAMPLES, "demo-pameldinger.vhx"), "--out", first])
    run([cli, "import-entries", os.path.join(EXAMPLES, "demo-pameldinger-oppdatert.vhx"), "--update", first,
         "--out", updated])
    run([cli, "ring-import", updated, os.path.join(EXAMPLES, "demo-ring2.agr"), "--out",
         os.path.join(folder, "Current.agi")])


class Screen:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)
        self.server = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT),
                                        "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        for _ in range(50):
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        else:
            raise SystemExit("Xvfb på %s svarer ikke" % display)
        # A Norwegian keyboard has æ, ø and å on keys of their own; xdotool
        # would otherwise borrow a key for them, which the program may read
        # before the borrowed key is set up.
        subprocess.run(["setxkbmap", "no"], env=self.env, check=True)

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=False)

    def stop(self):
        self.server.terminate()
        self.server.wait()


def play(screen, program, home, scene, out):
    env = dict(screen.env, HOME=home, ASAN_OPTIONS="detect_leaks=0", LANG="nb_NO.UTF-8",
               XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DOCUMENTS_DIR=os.path.join(home, "Documents"))
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "Kavalto"],
                               env=screen.env, capture_output=True)
        if found.returncode != 0:
            raise SystemExit("kavalto viste ikke noe vindu")
        time.sleep(2.0)
        for step in scene:
            kind, value = step
            if kind == "tab":
                screen.xdotool("mousemove", *tab(value), "click", "1")
                time.sleep(1.0)
            elif kind == "side":
                screen.xdotool("mousemove", WIDTH - 5, HEIGHT // 2)
                time.sleep(0.3)
                buttons = side_buttons(screen)
                if value < len(buttons) - 1:  # the last one is "Bruker - veiledning"
                    screen.xdotool("mousemove", *buttons[value], "click", "1")
                    time.sleep(1.0)
                else:
                    print("side button %d not there (%d found); the picture shows the page as it is" %
                          (value, len(buttons)), file=sys.stderr)
            elif kind == "click":
                screen.xdotool("mousemove", *value, "click", "1")
                time.sleep(1.0)
            elif kind == "type":
                screen.xdotool("type", "--delay", "30", value)
            elif kind == "key":
                screen.xdotool("key", value)
                time.sleep(0.5)
            elif kind == "shot":
                screen.xdotool("mousemove", WIDTH - 5, HEIGHT // 2)  # no hover mark in the picture
                time.sleep(0.8)
                picture = os.path.join(out, value)
                run(["import", "-window", "root", "-strip", "-depth", "8", picture], env=screen.env)
                print(picture)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"), help="build folder")
    parser.add_argument("--display", default=":99", help="free X display number for Xvfb")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "guide", "bilder"))
    options = parser.parse_args()
    program = os.path.join(options.build, "src", "kavalto")
    cli = os.path.join(options.build, "src", "kavalto-cli")
    for tool in ("Xvfb", "xdotool", "import", "setxkbmap"):
        if shutil.which(tool) is None:
            sys.exit("mangler %s: apt-get install xvfb xdotool imagemagick" % tool)
    for built in (program, cli):
        if not os.access(built, os.X_OK):
            sys.exit("finner ikke %s: bygg først" % built)

    os.makedirs(options.out, exist_ok=True)
    home = tempfile.mkdtemp(prefix="kavalto-bilder-")
    screen = Screen(options.display)
    try:
        documents = os.path.join(home, "Documents")
        data = os.path.join(documents, "Kavalto")
        config = os.path.join(home, ".config", "VHX Kavalto")
        os.makedirs(data)
        os.makedirs(config)
        make_meet(cli, home)
        # The scenes go on with the meet as the one before left it (page 1's
        # typed fields stay), each with the same settings.
        shutil.copyfile(os.path.join(home, "Current.agi"), os.path.join(data, "Current.agi"))
        for scene in SCENES:
            with open(os.path.join(config, "Kavalto.conf"), "w", encoding="utf-8") as f:
                f.write(SETTINGS.format(w=WIDTH, h=HEIGHT, docs=documents))
            play(screen, program, home, scene, options.out)
    finally:
        screen.stop()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
