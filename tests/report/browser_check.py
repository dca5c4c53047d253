#!/usr/bin/env python3
"""The report and the history in a real browser engine (headless Chromium).

Plays ten seasons with kelvoro-autoplay from a sample league whose teams and players carry names
as long as the team data text allows, and an eleventh saved over the tenth (so that the tenth
season is known only from the eleventh's report), then for the last report and the history of
all eleven:
- the page loads with nothing logged to the browser's console (nothing fetched, nothing run),
  and its chart is drawn (the commanded team's colour is on the screen);
- printed to A4, every row of every table stands whole on one line of one page (no name wraps,
  nothing is cut off at the page's edge), a small table stays on one page, and a page on which a
  table goes on shows the table's column titles before its rows.
A page made to break those rules first shows that the check finds each fault.

usage: browser_check.py AUTOPLAY SOURCE_DIR
Exits 77 (skipped) when chromium, pdftotext or ImageMagick's convert is missing.
"""

import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage", "--enable-logging=stderr", "--v=0",
]
HIGHLIGHT = "#c2410c"  # the commanded team's colour in the charts
TIMEOUT = 120


class Failures:
    def __init__(self):
        self.lines = []

    def add(self, page, text):
        self.lines.append(f"{os.path.basename(page)}: {text}")


def chromium(work, arguments):
    """Runs headless Chromium with a profile folder of its own; returns its log."""
    profile = tempfile.mkdtemp(dir=work, prefix="profile-")
    command = ["chromium", *CHROMIUM_FLAGS, f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        command.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
    run = subprocess.run(command + arguments, capture_output=True, text=True, timeout=TIMEOUT,
                         stdin=subprocess.DEVNULL)
    shutil.rmtree(profile, ignore_errors=True)
    return run.stdout + run.stderr


def console_messages(log):
    return [line for line in log.splitlines() if ":CONSOLE" in line]


def highlighted_pixels(picture):
    count = subprocess.run(
        ["convert", picture, "-alpha", "off", "-fill", "black", "+opaque", HIGHLIGHT, "-fill",
         "white", "-opaque", HIGHLIGHT, "-format", "%[fx:round(mean*w*h)]", "info:"],
        capture_output=True, text=True, timeout=TIMEOUT, check=True)
    return int(count.stdout.strip())


class Tables(html.parser.HTMLParser):
    """The tables of a page with column titles: their titles, classes and rows' cell texts.

    The titles are the head's, or the first row's where that row is all titles. A row is kept as
    what must stand on one printed line: its cells, less a cell spanning several rows (printed
    beside them all); of a cell of a list, whose lines may break between names, only each name,
    and the cells before it and after it each on a line of their own.
    """

    def __init__(self):
        super().__init__()
        self.tables = []
        self.table = None
        self.cell = None
        self.names = None  # of the lists of the row open, which is None outside a row
        self.spanned = False
        self.in_head = False
        self.titles = False  # the row so far is all titles
        self.list = False
        self.name = None
        self.cells = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table":
            self.table = {"class": attrs.get("class", ""), "titles": [], "rows": []}
        elif self.table is None:
            return
        elif tag == "thead":
            self.in_head = True
        elif tag == "tr":
            self.names = []
            self.cells = []  # the texts of its cells, None for a list
            self.titles = not self.table["titles"] and not self.table["rows"]
        elif tag in ("td", "th"):
            self.cell = []
            self.spanned = int(attrs.get("rowspan", "1")) > 1
            self.list = "list" in attrs.get("class", "").split()
            self.titles = self.titles and tag == "th"
        elif tag == "span" and self.list and "name" in attrs.get("class", "").split():
            self.name = []

    def handle_endtag(self, tag):
        if self.table is None:
            return
        if tag == "table":
            if self.table["titles"]:
                self.tables.append(self.table)
            self.table = None
        elif tag == "thead":
            self.in_head = False
        elif tag == "span" and self.name is not None:
            self.names.append("".join(self.name))
            self.name = None
        elif tag in ("td", "th") and self.cell is not None:
            text = "".join(self.cell)
            if self.in_head:
                self.table["titles"].append(text)
            elif self.list:
                self.cells.append(None)
            elif not self.spanned:
                self.cells.append(text)
            self.cell = None
        elif tag == "tr" and not self.in_head and self.names is not None:
            if self.titles:
                self.table["titles"] = self.cells
            else:
                # The cells between two lists stand together; a list's lines apart from them.
                runs = [""]
                for text in self.cells:
                    if text is None:
                        runs.append("")
                    else:
                        runs[-1] += text
                keys = [squeezed(text) for text in runs + self.names]
                self.table["rows"].append([key for key in keys if key])
            self.names = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell.append(data)
        if self.name is not None:
            self.name.append(data)


def squeezed(text):
    return re.sub(r"\s+", "", text)


def pdf_pages(pdf):
    count = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True)
    pages = int(re.search(r"^Pages:\s+(\d+)", count.stdout, re.M).group(1))
    texts = []
    for page in range(1, pages + 1):
        # In the order drawn: a row's cells are one line, whatever their fonts.
        text = subprocess.run(["pdftotext", "-raw", "-f", str(page), "-l", str(page), pdf, "-"],
                              capture_output=True, text=True, check=True).stdout
        texts.append([squeezed(line) for line in text.splitlines()])
    return texts


def find(pages, key):
    """The (page, line) of every printed line that holds the key."""
    return [(p, n) for p, lines in enumerate(pages) for n, line in enumerate(lines) if key in line]


def check_print(page, pdf, failures):
    """Returns how many tables go on over a page."""
    parser = Tables()
    with open(page, encoding="utf-8") as source:
        parser.feed(source.read())
    pages = pdf_pages(pdf)
    continued = 0
    for table in parser.tables:
        title = squeezed("".join(table["titles"]))
        titles = find(pages, title)
        if not titles:
            failures.add(page, f"the column titles {title} are not on one printed line")
        first_page = titles[0][0] if titles else 0
        pages_of_rows = {}
        for row in table["rows"]:
            for key in row:
                places = [(p, n) for p, n in find(pages, key) if p >= first_page]
                if not places:
                    failures.add(page, f"a row is not whole on one printed line: {key}")
                    continue
                p, n = places[0]
                pages_of_rows[p] = min(n, pages_of_rows.get(p, n))
        for p, first_line in pages_of_rows.items():
            if p == first_page:
                continue
            continued += 1
            if not any(tp == p and tn < first_line for tp, tn in titles):
                failures.add(page, f"page {p + 1} goes on with the table {title} without its titles")
        if "small" in table["class"].split() and len(pages_of_rows) > 1:
            failures.add(page, f"the small table {title} is split over pages")
    return continued


def check_page(work, page, failures, continued_tables=True):
    shot = os.path.join(work, os.path.basename(page) + ".png")
    log = chromium(work, ["--window-size=1280,1600", f"--screenshot={shot}", f"file://{page}"])
    for message in console_messages(log):
        failures.add(page, f"the browser said: {message}")
    if not os.path.exists(shot):
        failures.add(page, "no screenshot")
    elif highlighted_pixels(shot) < 50:
        failures.add(page, "no chart drawn: the commanded team's colour is not on the screen")
    pdf = os.path.join(work, os.path.basename(page) + ".pdf")
    chromium(work, ["--no-pdf-header-footer", f"--print-to-pdf={pdf}", f"file://{page}"])
    if not os.path.exists(pdf):
        failures.add(page, "not printed")
        return
    if check_print(page, pdf, failures) == 0 and continued_tables:
        failures.add(page, "no table goes on over a page, so the repeated titles went unchecked")


# A page with every fault the check must find: a fetched picture, no chart, a name that wraps, a
# row cut off at the page's edge, and a long table without a head.
FAULTY_PAGE = """<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<style>@page { size: A4; } td.narrow { width: 2em; }</style></head><body>
<img src="picture.png">
<table><thead><tr><th>選手</th><th>説明</th></tr></thead><tbody>
<tr><td class="narrow">とても長い名前の選手</td><td>折り返す</td></tr></tbody></table>
<table><thead><tr><th>長い行</th></tr></thead><tbody>
<tr><td style="white-space: nowrap">""" + "右に切れる行の" * 20 + """</td></tr></tbody></table>
<table><tr><th>番号</th><th>続く表</th></tr>
""" + "".join(f"<tr><td>{n}</td><td>行{n}</td></tr>\n" for n in range(1, 120)) + \
    "</table></body></html>\n"


def check_the_check(work):
    """The faults of FAULTY_PAGE, as the check reports them; empty when it finds them all."""
    page = os.path.join(work, "faulty.html")
    with open(page, "w", encoding="utf-8") as out:
        out.write(FAULTY_PAGE)
    failures = Failures()
    check_page(work, page, failures)
    found = "\n".join(failures.lines)
    missed = [fault for fault, sign in [
        ("the fetched picture", "picture.png"), ("the missing chart", "no chart drawn"),
        ("the wrapped name", "とても長い名前の選手"), ("the row cut off", "右に切れる行の"),
        ("the titles not repeated", "without its titles"),
    ] if sign not in found]
    return missed, found


def sjis(text):
    return text.encode("cp932")


def long_names_league(sample, out):
    """The sample league with every team and player named as long as the file allows: team
    names of 24 bytes, player names of 16 (each followed by its column's last space)."""
    with open(sample, "rb") as league:
        lines = league.read().split(b"\r\n")
    team = 0
    for i, line in enumerate(lines):
        if lines[i - 1].startswith(sjis("; チーム名")):
            team += 1
            name = sjis("長い名前の球団チーム") + b"%02d" % team + sjis("号")
            lines[i] = b"  " + name.ljust(26) + line[2 + 26:]
        elif line[:2] == b"P " or (line[:1] in b"123456789*" and line[1:2] == b" "):
            name = sjis("長谷川ＡＢＣＤ" + "０１２３４５６７８９"[i % 10])
            lines[i] = line[:2] + name.ljust(17) + line[2 + 17:]
    with open(out, "wb") as target:
        target.write(b"\r\n".join(lines))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    autoplay, source = sys.argv[1], sys.argv[2]
    for tool in ("chromium", "pdftotext", "pdfinfo", "convert"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (scripts/install-deps.sh installs it)")
            return 77
    work = tempfile.mkdtemp(prefix="kelvoro-browser-")
    try:
        missed, found = check_the_check(work)
        if missed:
            print("the check does not find " + ", ".join(missed) + " in a faulty page:\n" + found)
            return 1
        league = os.path.join(work, "long.txt")
        long_names_league(os.path.join(source, "samples", "league_layout1.txt"), league)
        out = os.path.join(work, "seasons", "リーグ.txt")
        os.makedirs(os.path.dirname(out))
        env = dict(os.environ, SOURCE_DATE_EPOCH="1740000000")
        played = subprocess.run([autoplay, league, out, "--team", "3", "--seed", "14",
                                 "--seasons", "10", "--data", source],
                                capture_output=True, text=True, timeout=TIMEOUT, env=env)
        if played.returncode != 0:
            print("kelvoro-autoplay failed:\n" + played.stderr)
            return 1
        last = os.path.join(os.path.dirname(out), "リーグ-10.txt")
        played = subprocess.run([autoplay, last, last, "--team", "3", "--seed", "24",
                                 "--data", source],
                                capture_output=True, text=True, timeout=TIMEOUT, env=env)
        if played.returncode != 0:
            print("kelvoro-autoplay failed over the tenth season:\n" + played.stderr)
            return 1
        failures = Failures()
        check_page(work, last + ".report.html", failures)
        check_page(work, last + ".history.html", failures, continued_tables=False)
        if failures.lines:
            print("\n".join(failures.lines))
            return 1
        print("the report and the history load, draw their charts and print on A4")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
