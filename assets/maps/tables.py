"""The segments as TMX files, and the tables and lists that string them into runs."""
from maps import tmx
from maps.course import content_lines, read_courses
from maps.tileset import TILE
from pipeline import AssetError

RUNNER_X = 220
PIXELS_PER_DISTANCE = 70
SLOWEST_COLUMNS_PER_SECOND = 7 * 60 / TILE
SHORTEST_SECONDS, LONGEST_SECONDS = 40, 90
FINISH_COLUMNS = 25
END_MARKER_GOAL = 6
# Of the three landscapes, by chapter: the town and the works share the harbour city with its chimneys, the woods have
# the autumn wood, and the sugar and frost heights share the snowy slopes under the peaks.
RUNWAYS = {"town": 0, "woods": 1, "sugar": 2, "frost": 2, "works": 0}
# An endless or online run shows any of the three at random, so its maps lie in the one ground that suits them all: the
# town's meadow, with its stone towers and golden crates. Snow, sugar, autumn leaves or steel would belong to one chapter.
ENDLESS_WORLD = "town"
# A section needs a first wave; this one is never reached.
NO_WAVES = [(100000, 600)]
# An endless run's waves cannot know the ground, so most fly high, and the low ones can be struck.
ENDLESS_WAVE_HEIGHTS = ((470,), (215,), (520,), (430, 540), (215, 540))


class Atlas:
    """Writes each segment in each world that asks for it."""

    def __init__(self, out):
        self.out = out
        self.courses = read_courses()
        self.written = set()

    def course(self, name):
        if name not in self.courses:
            raise AssetError(f'runs.txt names the segment "{name}", which segments.txt lacks')
        return self.courses[name]

    def files(self, world, names):
        self._write(f"maps/{world}.tsx", lambda: tmx.terrain_set_file(world))
        return [self._write(f"maps/{world}_{name}.tmx", lambda: tmx.segment_file(self.course(name), world)) for name in names]

    def _write(self, file, content):
        if file not in self.written:
            self.written.add(file)
            self.out.file(file, content())
        return file


def read_runs():
    """(heading words, lines of segment names) for each heading of runs.txt."""
    runs = []
    for line in content_lines("runs.txt"):
        if line.startswith("["):
            runs.append((line.strip("[]").split(), []))
        else:
            runs[-1][1].append(line.split())
    return runs


def element(name, children=(), **attributes):
    listed = "".join(f' {key}="{value}"' for key, value in attributes.items())
    if not children:
        return f"<{name}{listed}/>\n"
    inner = "".join("  " + line + "\n" for child in children for line in child.splitlines())
    return f"<{name}{listed}>\n{inner}</{name}>\n"


def wave_section(number, waves):
    rows = [element("runNum", wave=i, distance=distance, height=height) for i, (distance, height) in enumerate(waves, 1)]
    return element("mapIndex", rows, id=number)


def section_waves(courses):
    waves, start = [], 0
    for course in courses:
        waves += [(((start + column) * TILE - RUNNER_X) // PIXELS_PER_DISTANCE, tmx.surface_y(height) + 13) for column, height in course.missiles]
        start += course.length
    return waves or NO_WAVES


def endless_waves():
    distance, waves = 260, []
    for number in range(240):
        waves += [(distance, height) for height in ENDLESS_WAVE_HEIGHTS[number % len(ENDLESS_WAVE_HEIGHTS)]]
        distance += max(230 - 6 * number, 130)
    return waves


def check_length(title, courses):
    seconds = (sum(course.length for course in courses) + FINISH_COLUMNS) / SLOWEST_COLUMNS_PER_SECOND
    if not SHORTEST_SECONDS <= seconds <= LONGEST_SECONDS:
        raise AssetError(f"runs.txt: section {title} lasts {seconds:.0f} s, not {SHORTEST_SECONDS} to {LONGEST_SECONDS}")


def write_chapters(atlas, chapters):
    map_chapters, wave_chapters = [], []
    for chapter, (world, sections) in enumerate(chapters, 1):
        map_sections, wave_sections = [], []
        for number, names in enumerate(sections, 1):
            courses = [atlas.course(name) for name in ("start", *names)]
            check_length(f"{chapter}-{number}", courses)
            files = atlas.files(world, ("start", *names, "finish", "home"))
            maps = [element("map", id=i, file=file) for i, file in enumerate(files, 1)]
            # The marker lowers the target to 1.
            map_sections.append(element("mapIndex", maps, id=number, maps=len(maps), runway=RUNWAYS[world], goal=END_MARKER_GOAL, target=100))
            wave_sections.append(wave_section(number, section_waves(courses)))
        map_chapters.append(element("mapType", map_sections, id=chapter, sections=len(sections)))
        wave_chapters.append(element("mapType", wave_sections, id=chapter))
    atlas.out.file("otherPng/mapconfig1.xml", element("maps", map_chapters))
    atlas.out.file("otherPng/levelconfig.xml", element("waves", wave_chapters))


def write_list(out, name, entries):
    """The game keeps white space at the end of an entry, so the file ends without a line break."""
    out.file(f"gkTMX/{name}.txt", ",\n".join(entries))
    return f"gkTMX/{name}.txt"


def build(out):
    atlas, runs = Atlas(out), read_runs()
    out.file("maps/coins.tsx", tmx.coin_set_file())
    out.file("maps/props.tsx", tmx.prop_set_file())
    write_chapters(atlas, [(words[1], lines) for words, lines in runs if words[0] == "chapter"])
    out.file("otherPng/missileConf.xml", element("waves", [element("mapType", [wave_section(1, endless_waves())], id=1)]))

    for (_, name), lines in (run for run in runs if run[0][0] == "endless"):
        # An endless run begins with the second entry.
        write_list(out, name, atlas.files(ENDLESS_WORLD, ("stroll", "start", *sum(lines, []))))
    skies = [name for name in atlas.courses if name.startswith("sky_")]
    write_list(out, "skyGK", [write_list(out, name, atlas.files("sky", (name, "home"))) for name in skies])
    write_list(out, "newbieGuideTxt", atlas.files("town", ("lessons", "home")))
