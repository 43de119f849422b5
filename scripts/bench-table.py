"""The table of scripts/bench: reads its measurements (tab-separated lines) and
prints each row's measured ratio beside its goal. Exit status 1 when a goal is
missed; rows of parts not built yet are shown as such and miss nothing."""
import statistics
import sys

TCP_GOAL = 1.05      # desktop time / raw-socket client time, same round trips
PTY_GOAL = 1.05      # Read All time / wire time of the answers (10 bits a byte)
STALL_GOAL_MS = 50.0
START_GOAL = 1.5     # first paint of rigtender / of an empty main window
FILE_GOAL = 3.0      # load or save / plain read or write of the same bytes
LINEAR_GOAL = 2.0    # time at twice the records / time at the records
# A linear cost measures 2.0 give or take the noise of a shared machine; a
# quadratic one measures 4. The row passes within this margin of the goal.
LINEAR_NOISE = 0.10
MEMORY_GOAL_MB = 150.0

rows = []
missed = False


def row(name, measured, goal_text, passed, detail=""):
    global missed
    verdict = "PASS" if passed is True else "MISS" if passed is False else passed
    missed = missed or passed is False
    rows.append((name, measured, goal_text, verdict, detail))


def ratio_row(name, ratios, goal, detail):
    ratios = [r for r in ratios if r == r]  # no NaN
    if not ratios:
        row(name, "-", "<= %.2f" % goal, False, "no measurement")
        return
    median = statistics.median(ratios)
    row(name, "%.3f" % median, "<= %.2f" % goal, median <= goal, detail)


def main(path):
    lines = [line.rstrip("\n").split("\t") for line in open(path, encoding="utf-8") if line.strip()]
    by_kind = {}
    for fields in lines:
        by_kind.setdefault(fields[0], []).append(fields[1:])

    timed = {}
    for name, desktop, raw, requests in by_kind.get("timed", []):
        timed.setdefault(name, []).append((float(desktop), float(raw), int(requests)))
    for name in ("Read All", "Dump All", "transaction log walk"):
        runs = timed.get(name, [])
        detail = ""
        if runs:
            detail = "desktop %.3f s, raw client %.3f s, %d round trips, median of %d" % (
                statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs), runs[0][2], len(runs))
        ratio_row("TCP %s / raw client" % name, [d / r for d, r, _ in runs], TCP_GOAL, detail)

    pty = {}
    for baud, seconds, raw_seconds, answer_bytes in by_kind.get("pty", []):
        wire = int(answer_bytes) * 10 / int(baud)
        pty.setdefault(int(baud), []).append((float(seconds), float(raw_seconds), wire))
    for baud in (38400, 9600):
        runs = pty.get(baud, [])
        detail = ""
        if runs:
            detail = "Read All %.3f s, wire %.3f s, raw client on the same line %.3f of the wire time, median of %d" % (
                statistics.median(r[0] for r in runs), runs[0][2], statistics.median(r[1] / r[2] for r in runs),
                len(runs))
        ratio_row("pty %d baud Read All / wire time" % baud, [s / w for s, _, w in runs], PTY_GOAL, detail)
        ratio_row("pty %d baud Read All / raw client" % baud, [s / r for s, r, _ in runs], TCP_GOAL,
                  "the same commands, the same line" if runs else "")

    for name, result, *where in by_kind.get("stall", []):
        label = "longest stall: " + name
        if result in ("not built yet", "not offered"):
            row(label, "-", "<= %.0f ms" % STALL_GOAL_MS, result.upper())
        elif result == "failed":
            row(label, "-", "<= %.0f ms" % STALL_GOAL_MS, False, "the operation failed")
        else:
            row(label, "%.1f ms" % float(result), "<= %.0f ms" % STALL_GOAL_MS, float(result) <= STALL_GOAL_MS,
                where[0] if where else "")

    starts = [(float(e), float(p)) for e, p in by_kind.get("start", [])]
    detail = ""
    if starts:
        detail = "rigtender %.3f s, empty window %.3f s, median of %d" % (
            statistics.median(p for _, p in starts), statistics.median(e for e, _ in starts), len(starts))
    ratio_row("cold start to first paint / empty window", [p / e for e, p in starts], START_GOAL, detail)

    growths = {}
    for name, *values in by_kind.get("growth", []):
        growths.setdefault(name, []).append(values)
    files = {}
    for fields in by_kind.get("file", []):
        if fields[1] == "not built yet":
            files[fields[0]] = None
            continue
        files.setdefault(fields[0], []).append([int(fields[1]), int(fields[2])] + [float(f) for f in fields[3:]])
    for name, sizes in files.items():
        if sizes is None:
            for what in ("load", "save", "linearity"):
                row("%s %s" % (name, what), "-", "", "NOT BUILT YET")
            continue
        half, full = sorted(sizes)
        (records, size, load, read, load_ratio, save, write, save_ratio, _, _, load_warm, read_warm) = full
        row("%s load / plain read (%d records, %d bytes, from disk)" % (name, records, size), "%.2f" % load_ratio,
            "<= %.1f" % FILE_GOAL, load_ratio <= FILE_GOAL,
            "load %.0f us, read %.0f us; from the cache: %.0f us / %.1f us" % (
                load * 1e6, read * 1e6, load_warm * 1e6, read_warm * 1e6))
        row("%s save / plain write+fsync" % name, "%.2f" % save_ratio, "<= %.1f" % FILE_GOAL,
            save_ratio <= FILE_GOAL, "save %.0f us, write %.0f us" % (save * 1e6, write * 1e6))
        for half_records, full_records, load_growth, encode_growth in growths.get(name, []):
            for what, value in (("load", load_growth), ("save (making the bytes)", encode_growth)):
                row("%s %s time at %s / at %s records" % (name, what, full_records, half_records),
                    "%.2f" % float(value), "<= %.1f (+%d%%)" % (LINEAR_GOAL, LINEAR_NOISE * 100),
                    float(value) <= LINEAR_GOAL * (1 + LINEAR_NOISE),
                    "processor time, the two sizes in turn")

    for peak_kb, kinds, not_built in by_kind.get("memory", []):
        megabytes = int(peak_kb) / 1024
        detail = "%s document kinds open" % kinds + ("; not built yet: " + not_built if not_built else "")
        row("peak memory, every document kind open", "%.1f MB" % megabytes, "< %.0f MB" % MEMORY_GOAL_MB,
            megabytes < MEMORY_GOAL_MB, detail)
    if "memory" not in by_kind:
        row("peak memory, every document kind open", "-", "< %.0f MB" % MEMORY_GOAL_MB, False, "no measurement")

    widths = [max(len(r[i]) for r in rows + [("Row", "Measured", "Goal", "Result", "")]) for i in range(4)]
    header = ("Row", "Measured", "Goal", "Result", "Details")
    for r in [header] + rows:
        print("  ".join(r[i].ljust(widths[i]) for i in range(4)) + "  " + r[4])
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
