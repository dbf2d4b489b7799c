#!/usr/bin/python3
"""Reliability soak of the autosave: the real program under Xvfb, driven by
xdotool as an operator on "Under Stevnet" (typed times, F/V/D/I, Enter,
start-number jumps, class changes), killed with SIGKILL at random moments
and started again. After every kill kavalto-cli checks that the autosave
loads and holds every result the program had written before the kill (a
result counts as handled once the autosave shows it), and after every start
that no temporary file of a save is left in the data folder.

Environment: SOAK_RUNS (kills, default 100), SOAK_FAULTS=1 (the write fault
shim makes a share of the writes, syncs and renames in the data folder fail
with ENOSPC or EIO), SOAK_BUILD (the build folder with kavalto, kavalto-cli
and the shim; default build/test), SOAK_SEED, SOAK_DISPLAY (an X display
number to use; default: Xvfb picks a free one).

Prints one line per 50 kills and a closing line:
  kills N, results handled H, results lost L, unloadable autosaves U,
  stray temporary files T, faults injected F
and exits 1 unless L, U and T are 0.
"""
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, os.environ.get("SOAK_BUILD", "build/test"))
KAVALTO = os.path.join(BUILD, "src", "kavalto")
CLI = os.path.join(BUILD, "src", "kavalto-cli")
SHIM = os.path.join(BUILD, "tests", "libkavalto_write_faults.so")
DEMO = os.path.join(ROOT, "examples", "demo-pameldinger.vhx")

# Where things are in the 1024 x 768 window at 0, 0 (no window manager).
TAB_DURING_MEET = (679, 26)
CLASS_LIST = (300, 116)
START_NO_FIELD = (237, 251)
CLASS_OPTION_X, CLASS_OPTION_Y0, CLASS_OPTION_STEP = 290, 146, 15
INDIVIDUAL_CLASSES = [s for s in range(24) if s not in (3, 7, 11, 15, 19, 23)]

# Meet file layout: the class table and the fields of a class record.
CLASS_TABLE, CLASS_RECORD = 554, 168
COURSE_LENGTH, STANDARD_TIME = 108, 116


def start_xvfb():
    wanted = os.environ.get("SOAK_DISPLAY")
    if wanted:
        proc = subprocess.Popen(["Xvfb", ":" + wanted.lstrip(":"), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        return proc, ":" + wanted.lstrip(":")
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return proc, ":" + number.decode().strip()


def prepare_meet(path):
    """The demo meet with a course length and a standard time in every
    class, so every result field of the page takes input."""
    subprocess.run([CLI, "import-entries", DEMO, "--out", path], check=True, capture_output=True)
    data = bytearray(open(path, "rb").read())
    for slot in range(27):
        at = CLASS_TABLE + slot * CLASS_RECORD
        struct.pack_into("<i", data, at + COURSE_LENGTH, 150)
        struct.pack_into("<i", data, at + STANDARD_TIME, 4000)
    open(path, "wb").write(data)


def results(autosave):
    """(equipage, entry) -> the first run's result fields; None when the file
    does not load."""
    run = subprocess.run([CLI, "entries", autosave], capture_output=True, text=True)
    if run.returncode != 0:
        return None
    lines = run.stdout.splitlines()
    head = lines[0].split("\t")
    cols = [head.index(c) for c in ("time0", "faults0", "refusals0", "disqualified0", "notPresent0")]
    table = {}
    for line in lines[1:]:
        f = line.split("\t")
        table[(f[0], f[1])] = tuple(f[c] for c in cols)
    return table


class Operator:
    def __init__(self, display, rng):
        self.env = dict(os.environ, DISPLAY=display)
        self.rng = rng

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, point):
        self.xdo("mousemove", str(point[0]), str(point[1]), "click", "1")

    def keys(self, *names):
        self.xdo("key", "--delay", "15", *names)

    def type(self, text):
        self.xdo("type", "--delay", "15", text)

    def wait_for_window(self, timeout=90):
        end = time.time() + timeout
        while time.time() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kavalto$"], env=self.env,
                                   capture_output=True, text=True)
            if found.stdout.strip():
                return True
            time.sleep(0.1)
        return False

    def starter_keys(self):
        """One starter's result as the operator types it."""
        if self.rng.random() < 0.08:
            return "I"
        hundredths = self.rng.randint(2500, 7500)
        sep = "." if self.rng.random() < 0.7 else ","
        text = "%d%s%02d" % (hundredths // 100, sep, hundredths % 100)
        text += "F" * self.rng.choice([0, 0, 1, 2]) + "V" * self.rng.choice([0, 0, 0, 1, 2])
        if self.rng.random() < 0.05:
            text += "D"
        return text


def stray_temporary_files(folder):
    return [n for n in os.listdir(folder) if ".tmp-" in n]


def main():
    runs = int(os.environ.get("SOAK_RUNS", "100"))
    faults = os.environ.get("SOAK_FAULTS", "0") == "1"
    rng = random.Random(int(os.environ.get("SOAK_SEED", "1")))
    for needed in (KAVALTO, CLI) + ((SHIM,) if faults else ()):
        if not os.path.exists(needed):
            sys.exit("soak: %s is missing; build it first (make test builds it)" % needed)
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            sys.exit("soak: %s is not installed (scripts/install-deps.sh)" % tool)

    work = tempfile.mkdtemp(prefix="kavalto-soak-")
    home = os.path.join(work, "home")
    data = os.path.join(home, "Documents", "Kavalto")
    os.makedirs(data)
    autosave = os.path.join(data, "Current.agi")
    prepare_meet(autosave)
    fault_log = os.path.join(work, "faults.log")

    xvfb, display = start_xvfb()
    operator = Operator(display, rng)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=work)
    env.pop("QT_QPA_PLATFORM", None)
    env["ASAN_OPTIONS"] = "detect_leaks=0:verify_asan_link_order=0"
    if faults:
        # Faults while the operator types, not during the start (a failing
        # data folder at start is asked about, which the soak does not
        # answer): the shim acts only while the switch file exists.
        switch = os.path.join(work, "faults-on")
        env.update(LD_PRELOAD=SHIM, KAVALTO_FAULT_FOLDER=data, KAVALTO_FAULT_RATE="0.15", KAVALTO_FAULT_LOG=fault_log,
                   KAVALTO_FAULT_SWITCH=switch)

    # (equipage, entry) -> every result the autosave has shown for it, oldest
    # first. The program only moves forward: after a kill the autosave must
    # hold the newest result shown, or a newer one written after the last
    # look; an older one is a result lost.
    history = {key: [value] for key, value in results(autosave).items()}
    lost = unloadable = stray = handled_count = 0
    try:
        for run in range(1, runs + 1):
            env["KAVALTO_FAULT_SEED"] = str(run)
            log = open(os.path.join(work, "kavalto.log"), "w")
            program = subprocess.Popen([KAVALTO], env=env, stdout=log, stderr=subprocess.STDOUT)
            if not operator.wait_for_window():
                program.kill()
                program.wait()
                sys.exit("soak: the window did not show (run %d): %s" %
                         (run, open(os.path.join(work, "kavalto.log")).read()[-2000:]))
            time.sleep(0.4)
            # The start removes what an interrupted save left.
            left = stray_temporary_files(data)
            stray += len(left)
            if left:
                print("run %d: left after the start: %s" % (run, " ".join(left)), flush=True)
            if faults:
                open(switch, "w").close()
            operator.click(TAB_DURING_MEET)
            time.sleep(0.3)
            if rng.random() < 0.3:
                operator.click(CLASS_LIST)
                time.sleep(0.2)
                slot = rng.choice(INDIVIDUAL_CLASSES)
                operator.click((CLASS_OPTION_X, CLASS_OPTION_Y0 + CLASS_OPTION_STEP * slot))
                time.sleep(0.2)
            before = results(autosave) or {}
            kill_after = rng.randint(0, 5)
            operator.keys("Return")
            for starter in range(kill_after + 1):
                if rng.random() < 0.1:
                    operator.click(START_NO_FIELD)
                    operator.keys("ctrl+a")
                    operator.type(str(rng.choice([7, 22, 25, 28, 29, 41, 45, 99, 114, 146])))
                    operator.keys("Return")
                keys = operator.starter_keys()
                last = starter == kill_after
                cut = rng.randint(0, len(keys)) if last and rng.random() < 0.5 else len(keys)
                operator.type(keys[:cut])
                if cut == len(keys):
                    operator.keys("Return")
                if last and rng.random() < 0.5:
                    break  # killed at once, whatever the program has done with the keys
                # Handled: the autosave shows it (a failing disk may hold it back).
                deadline = time.time() + (1.0 if faults else 5.0)
                while time.time() < deadline:
                    now = results(autosave) or {}
                    changed = {k: v for k, v in now.items() if before.get(k) != v}
                    if changed:
                        for key, value in changed.items():
                            history.setdefault(key, []).append(value)
                        handled_count += len(changed)
                        before = now
                        break
                    time.sleep(0.05)
            time.sleep(rng.random() * 0.3)
            program.send_signal(signal.SIGKILL)
            program.wait()
            if faults:
                os.remove(switch)

            table = results(autosave)
            if table is None:
                unloadable += 1
                print("run %d: the autosave does not load" % run, flush=True)
                prepare_meet(autosave)
                history = {key: [value] for key, value in results(autosave).items()}
                continue
            for key, shown in history.items():
                now = table.get(key)
                if now != shown[-1] and (now is None or now in shown[:-1]):
                    lost += 1
                    print("run %d: %s holds %s, the autosave had shown %s" % (run, key, now, shown[-1]), flush=True)
            for key, value in table.items():
                if history.setdefault(key, [value])[-1] != value:
                    history[key].append(value)
            if run % 50 == 0:
                print("kills %d, results handled %d, lost %d, unloadable %d, stray %d" %
                      (run, handled_count, lost, unloadable, stray), flush=True)
        # The last kill's leftovers are cleared by one more start.
        program = subprocess.Popen([KAVALTO], env=dict(env, LD_PRELOAD=""), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        operator.wait_for_window()
        time.sleep(0.4)
        stray += len(stray_temporary_files(data))
        program.send_signal(signal.SIGKILL)
        program.wait()
    finally:
        xvfb.terminate()
        xvfb.wait()
    injected = sum(1 for _ in open(fault_log)) if os.path.exists(fault_log) else 0
    print("kills %d, results handled %d, results lost %d, unloadable autosaves %d, stray temporary files %d, "
          "faults injected %d" % (runs, handled_count, lost, unloadable, stray, injected), flush=True)
    shutil.rmtree(work, ignore_errors=True)
    return 0 if lost == 0 and unloadable == 0 and stray == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
