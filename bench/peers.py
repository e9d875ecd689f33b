#!/usr/bin/python3
"""Mirsel next to the programs a user would use instead, measured in one run
on this machine: GoldenDict for the window, dict against a local dictd for the
terminal. Prints one table; each figure is the median of several runs.

    bench/peers.py [BUILD_DIR]        (default: build)

Installs goldendict, dictd and dict when they are missing; windows run under
their own Xvfb server.
"""
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
BIN = os.path.join(BUILD, "bin")
TITLE = "Pev Yazılım - Mirsel 2.18"
VERSION = "2.1.8"
WORDS = ["book", "house", "computer", "water", "beautiful", "run", "table", "light"]
RUNS = 7


def ensure_packages():
    missing = [p for p in ("goldendict", "dictd", "dict")
               if subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True)
               .stdout != "install ok installed"]
    if missing:
        print("Kuruluyor:", " ".join(missing), flush=True)
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
        subprocess.run(["apt-get", "install", "-y", "-qq", *missing], check=True, env=env, stdout=subprocess.DEVNULL)


def start_xvfb():
    for number in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.environ["DISPLAY"] = f":{number}"
            for _ in range(200):
                if subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True).returncode == 0:
                    return server
                time.sleep(0.02)
            server.kill()
    raise SystemExit("Xvfb başlatılamadı")


def window_name(window):
    result = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True)
    return result.stdout.strip()


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_until_visible(command, title, env):
    """The process and its seconds from exec to the mapping of its window
    titled `title` (a regular expression), or None when it died first.
    The maps are reported by the X server as they happen; asking for the
    window over and over would take processor time from the program measured."""
    watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(0.3)  # until it has asked for the events
    began = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        pending, mapped = b"", None
        while True:
            if process.poll() is not None:
                return None, 0
            if time.perf_counter() - began > 30:
                raise SystemExit(f"{command[0]}: pencere görünmedi")
            if not select.select([watcher.stdout], [], [], 0.1)[0]:
                continue
            pending += os.read(watcher.stdout.fileno(), 65536)
            *lines, pending = pending.split(b"\n")
            for line in lines:
                if line.startswith(b"MapNotify"):
                    mapped = time.perf_counter()
                elif mapped is not None and b"window 0x" in line:
                    window = line.split(b"window ")[1].split(b",")[0].decode()
                    if re.search(title, window_name(window)):
                        return process, mapped - began
                    mapped = None
    finally:
        watcher.kill()
        watcher.wait()


def window_start(command, title, env):
    """Seconds from exec to a visible window, and resident memory after two idle seconds.
    GoldenDict now and then aborts while it starts under Xvfb; such a start is
    counted as a crash and tried again."""
    starts, memory, crashes = [], [], 0
    while len(starts) < RUNS:
        process, seconds = start_until_visible(command, title, env)
        if process is None:
            crashes += 1
            if crashes > RUNS:
                raise SystemExit(f"{command[0]}: başlarken çöküyor")
            continue
        starts.append(seconds)
        time.sleep(2)
        memory.append(resident_kb(process.pid))
        stop(process)
    return statistics.median(starts), statistics.median(memory), crashes


def mirsel_settings(home, capture_letter):
    folder = os.path.join(home, "Pev Dezidev")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Mirsel.conf"), "w") as settings:
        settings.write(f"[Ayarlar]\nKisayol Tusu={capture_letter}\nArka Planda Calissin=1\nSon Kullanilan Sozluk=1\n")
    return os.path.join(folder, "Mirsel.conf")


def goldendict_home(home):
    folder = os.path.join(home, ".goldendict")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "config"), "w") as config:
        config.write("<config>\n <paths>\n  <path recursive=\"1\">/usr/share/dictd</path>\n </paths>\n"
                     " <preferences>\n  <interfaceLanguage>en_US</interfaceLanguage>\n"
                     "  <enableTrayIcon>0</enableTrayIcon>\n  <startToTray>0</startToTray>\n"
                     "  <checkForNewReleases>0</checkForNewReleases>\n </preferences>\n</config>\n")


def process_time(command, runs=30, env=None):
    times = []
    for _ in range(runs):
        began = time.perf_counter()
        subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - began)
    return statistics.median(times)


def start_dictd(folder):
    os.chmod(folder, 0o777)  # dictd drops its privileges before it writes its pid
    config = os.path.join(folder, "dictd.conf")
    port = 2699
    # The same FreeDict files the database is built from, as the build fetched them.
    dictd = os.path.join(BUILD, "kaynaklar", "dict-freedict-eng-tur", "usr", "share", "dictd", "freedict-eng-tur")
    with open(config, "w") as out:
        out.write(f"global {{ listen_to 127.0.0.1\n port {port}\n pid_file {folder}/dictd.pid }}\n"
                  f"database fd-eng-tur {{ data {dictd}.dict.dz\n"
                  f" index {dictd}.index }}\n")
    subprocess.run(["dictd", "--config", config], check=True)
    for _ in range(200):
        if subprocess.run(["dict", "-h", "127.0.0.1", "-p", str(port), "-D"], capture_output=True).returncode == 0:
            return port, os.path.join(folder, "dictd.pid")
        time.sleep(0.02)
    raise SystemExit("dictd başlamadı")


def hotkey_to_lookup(env, settings_file):
    """From the CTRL+K press to the looked-up word stored as a recent search,
    which the window does right after it has shown the meaning."""
    results = []
    process = subprocess.Popen([os.path.join(BIN, "mirsel"), "-simge"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(2)
    for word in WORDS:
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "primary", "-i"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(word.encode())
        owner.stdin.close()
        time.sleep(0.2)
        began = time.perf_counter()
        subprocess.run(["xdotool", "key", "ctrl+k"])
        while True:
            with open(settings_file, encoding="utf-8") as settings:
                if f"={word}\n" in settings.read():
                    break
            if time.perf_counter() - began > 10:
                raise SystemExit("kısayol tuşu aramayı başlatmadı")
            time.sleep(0.002)
        results.append(time.perf_counter() - began)
        owner.kill()
        owner.wait()
    stop(process)
    return statistics.median(results)


def terminal_lookups(env):
    """mirsel-ara's median time per word: answered by a Mirsel running in the
    tray (as dict is by dictd), and alone, opening the dictionary itself."""
    def median_time():
        return statistics.median(process_time([os.path.join(BIN, "mirsel-ara"), "-s", "1", w], env=env)
                                 for w in WORDS)
    alone = median_time()
    resident = subprocess.Popen([os.path.join(BIN, "mirsel"), "-simge"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(env["XDG_RUNTIME_DIR"], "mirsel-ara-" + VERSION + ".sock")
    for _ in range(500):
        if os.path.exists(socket):
            break
        time.sleep(0.01)
    else:
        raise SystemExit("Mirsel aramaları karşılamadı")
    served = median_time()
    stop(resident)
    return served, alone


def database_build(folder):
    times = []
    for run in range(3):
        out = os.path.join(folder, f"vtb{run}")
        os.makedirs(out)
        began = time.perf_counter()
        subprocess.run([os.path.join(BIN, "mirsel-vtb-yap"), "--cikti", out, "--kaynaklar",
                        os.path.join(BUILD, "kaynaklar")],
                       check=True, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - began)
    return statistics.median(times)


def keystroke_figures():
    result = subprocess.run([os.path.join(BIN, "keystroke_bench")], capture_output=True, text=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    return [line.strip() for line in result.stdout.splitlines() if "p95" in line]


def main():
    ensure_packages()
    rows = []
    with tempfile.TemporaryDirectory() as scratch:
        server = start_xvfb()
        try:
            runtime = os.path.join(scratch, "run")
            os.mkdir(runtime, 0o700)
            mirsel_env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(scratch, "mirsel"), XDG_RUNTIME_DIR=runtime)
            settings_file = mirsel_settings(mirsel_env["XDG_CONFIG_HOME"], 75)
            gd_env = dict(os.environ, HOME=os.path.join(scratch, "gd"))
            goldendict_home(gd_env["HOME"])
            # Both once before measuring, so that GoldenDict has indexed its dictionaries.
            window_start(["goldendict"], "GoldenDict", gd_env)
            m_start, m_rss, m_crashes = window_start([os.path.join(BIN, "mirsel")], f"^{TITLE}$", mirsel_env)
            g_start, g_rss, g_crashes = window_start(["goldendict"], "GoldenDict", gd_env)
            rows.append(("başlangıçtan görünen pencereye", f"{m_start * 1000:.0f} ms", f"{g_start * 1000:.0f} ms",
                         m_start / g_start, "≤ 0.25"))
            rows.append(("boşta bellek (RSS)", f"{m_rss / 1024:.1f} MiB", f"{g_rss / 1024:.1f} MiB",
                         m_rss / g_rss, "≤ 0.25"))
            hotkey = hotkey_to_lookup(mirsel_env, settings_file)
            ara, ara_alone = terminal_lookups(mirsel_env)
        finally:
            server.kill()
        # Outside the private scratch folder: dictd reads it after dropping its privileges.
        dictd_folder = tempfile.mkdtemp(prefix="mirsel-dictd-")
        port, pid_file = start_dictd(dictd_folder)
        try:
            dict_ = statistics.median(process_time(["dict", "-h", "127.0.0.1", "-p", str(port), "-d", "fd-eng-tur", w])
                                      for w in WORDS)
        finally:
            with open(pid_file) as pid:
                os.kill(int(pid.read()), signal.SIGTERM)
            shutil.rmtree(dictd_folder, ignore_errors=True)
        rows.append(("terminalde bir arama (bütün süreç; Mirsel çalışırken)", f"{ara * 1000:.1f} ms",
                     f"{dict_ * 1000:.1f} ms", ara / dict_, "≤ 1.0"))
        rows.append(("aynısı, Mirsel çalışmazken (mirsel-ara-yerel)", f"{ara_alone * 1000:.1f} ms",
                     f"{dict_ * 1000:.1f} ms", ara_alone / dict_, ""))
        build = database_build(scratch)

    print("\n| ölçü | Mirsel | rakip | oran | hedef |")
    print("|---|---|---|---|---|")
    for what, ours, theirs, ratio, goal in rows:
        print(f"| {what} | {ours} | {theirs} | {ratio:.2f}× | {goal} |")
    print(f"| kısayol tuşundan aranan sözcüğe (xdotool, PRIMARY) | {hotkey * 1000:.0f} ms | | | |")
    print(f"| veritabanı derleme | {build:.1f} s | | | ≤ 10 s |")
    print(f"\nBaşlarken çökme: Mirsel {m_crashes}, GoldenDict {g_crashes} ({RUNS} ölçümlük başlatmada).")
    print("\nRakipler: GoldenDict (pencere), dict + yerel dictd (terminal). Tuş vuruşundan listeye ve anlama:")
    for line in keystroke_figures():
        print("  " + line)


if __name__ == "__main__":
    main()
