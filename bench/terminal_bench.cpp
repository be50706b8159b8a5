// The terminal programs against their nearest peers on one pseudo-terminal
// of 80 x 25: the menu against dialog --menu and whiptail --menu with the
// same 10 and 26 items, the box against dialog --infobox with the same five
// lines. Every byte written is recorded; the table shows medians.
//
// Figures: bytes of the first frame (all output up to the first wait for a
// key), bytes per move of the selection bar, bytes from Enter to the end
// of the run, time from start to the last byte of the first frame, and
// the CPU time of the whole run. Menus in Cyrillic and Chinese measure
// korven's first frame against its floor.
//
// Both bounds below count the fewest bytes that repaint rows of a model of
// the terminal, with sequences every common terminal knows: per row a
// cursor move (the shorter of an absolute move and a line feed from the
// row above with a move along it) to its first changed cell, then up to
// its last changed one the glyph bytes of each cell, the shortest colour
// change wherever the colours differ from the ones in force (a blank
// needs only its background), a run of blanks of one background as the
// shorter of its spaces and an erase of n characters (with a move past
// them when more follows), and a run of
// unchanged cells as the shorter of its glyphs and a move over it.
//
// The bar-move bound: those bytes for the two rows a bar move changes.
// The first-frame floor: those bytes for every cell of the first frame
// that differs from the cleared screen, plus the set-up every program on
// the alternate screen needs (enter it, clear it to black, hide the
// cursor).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "../platform/common/cp437.h"
#include "../tests/posix/term_model.h"
#include "pty_run.h"

namespace {

constexpr int ROWS = 25, COLS = 80;
constexpr int RUNS = 5;
constexpr int MOVES = 6;
constexpr int FIRST_IDLE_MS = 150;  // no byte for this long: the frame is complete
constexpr int MOVE_IDLE_MS = 60;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Figures {
    double first_bytes = 0, move_bytes = 0, exit_bytes = 0, first_ms = 0, cpu_ms = 0;
    double bound = 0;        // korven only: the bar-move bound
    double bound_ratio = 0;  // and each move's bytes over its own bound
    double floor = 0;        // korven only: the first-frame floor
};

std::string item(int i) { return "Item number " + std::to_string(i); }

std::string write_menu_file(const std::string& dir, int items) {
    std::string path = dir + "/items" + std::to_string(items) + ".mnu";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, ":MENU\ntitle,Choose an item\n");
    for (int i = 1; i <= items; ++i) std::fprintf(f, "option,%s\n", item(i).c_str());
    std::fprintf(f, ":END_MENU\n");
    std::fclose(f);
    return path;
}

std::vector<std::string> peer_menu(const std::string& program, int items) {
    std::vector<std::string> argv = {program, "--menu", "Choose an item",
                                     items > 10 ? "24" : "20", "50", items > 10 ? "16" : "10"};
    for (int i = 1; i <= items; ++i) {
        argv.push_back(std::to_string(i));
        argv.push_back(item(i));
    }
    return argv;
}

// ---- the bar-move bound ----------------------------------------------------

bool blank(const ModelCell& c) { return c.ch == ' ' || c.ch == 0; }
// The bytes that show a cell: a wide glyph's all at its left cell, none
// at its right.
int glyph_bytes(const ModelCell& c) {
    if (c.tail) return 0;
    return static_cast<int>(c.glyph.empty() ? cp437_to_utf8(c.ch).size() : c.glyph.size());
}
bool looks_same(const ModelCell& a, const ModelCell& b) {
    return a == b || (blank(a) && blank(b) && (a.attr & 0x70) == (b.attr & 0x70));
}
int digits(int n) { return static_cast<int>(std::to_string(n).size()); }

int sgr_cost(int from, int to, bool is_blank) {
    int params = 0, chars = 0;
    if (!is_blank && (from & 0x0F) != (to & 0x0F)) ++params, chars += 2;
    if ((from & 0x70) != (to & 0x70)) ++params, chars += 2;
    if (!is_blank && (from & 0x80) != (to & 0x80)) ++params, chars += (to & 0x80) ? 1 : 2;
    return params == 0 ? 0 : 3 + chars + params - 1;
}

int apply_attr(int from, int to, bool is_blank) {
    return is_blank ? (from & ~0x70) | (to & 0x70) : to;
}

int horizontal_cost(int from, int to) {
    if (from == to) return 0;
    if (to == 0) return 1;
    int n = std::abs(to - from);
    return 3 + (n > 1 ? digits(n) : 0);
}

// The parts of a repaint bound, in bytes.
struct Bound {
    int moves = 0;   // cursor moves and erases
    int glyphs = 0;
    int colours = 0;
    int total() const { return moves + glyphs + colours; }
};

Bound repaint_bound(const std::vector<ModelCell>& before, const std::vector<ModelCell>& after,
                    int attr) {
    Bound b;
    int prev_row = -2, cursor = -1;
    auto changed = [&](int r, int c) { return !looks_same(before[r * COLS + c], after[r * COLS + c]); };
    for (int r = 0; r < ROWS; ++r) {
        int first = -1, last = -1;
        for (int c = 0; c < COLS; ++c)
            if (changed(r, c)) {
                if (first < 0) first = c;
                last = c;
            }
        if (first < 0) continue;
        int move = 3 + digits(r + 1) + (first > 0 ? 1 + digits(first + 1) : 0);
        if (prev_row == r - 1) move = std::min(move, 1 + horizontal_cost(cursor, first));
        b.moves += move;
        int c = first, end = first;  // end: where the row leaves the cursor
        while (c <= last) {
            const ModelCell& cell = after[r * COLS + c];
            int n = 1;
            if (!changed(r, c)) {
                int glyphs = 0;
                for (; c + n <= last && !changed(r, c + n); ++n) {
                }
                for (int i = c; i < c + n; ++i) glyphs += glyph_bytes(after[r * COLS + i]);
                int over = horizontal_cost(c, c + n);
                (glyphs < over ? b.glyphs : b.moves) += std::min(glyphs, over);
            } else if (blank(cell)) {
                for (; c + n <= last && blank(after[r * COLS + c + n]) &&
                       (after[r * COLS + c + n].attr & 0x70) == (cell.attr & 0x70);
                     ++n) {
                }
                b.colours += sgr_cost(attr, cell.attr, true);
                attr = apply_attr(attr, cell.attr, true);
                bool more = c + n <= last;
                int erase = 3 + (n > 1 ? digits(n) : 0);
                if (more) erase += horizontal_cost(c, c + n);
                if (erase < n) {
                    b.moves += erase;
                    end = more ? c + n : c;  // an erase leaves the cursor where it began
                    c += n;
                    continue;
                }
                b.glyphs += n;
            } else if (!cell.tail) {
                b.colours += sgr_cost(attr, cell.attr, false);
                attr = apply_attr(attr, cell.attr, false);
                b.glyphs += glyph_bytes(cell);
            }
            c += n;
            end = c;
        }
        prev_row = r;
        cursor = end;
    }
    return b;
}

// ---- runs ------------------------------------------------------------------

// The set-up that the first-frame floor counts, at its shortest.
const std::string SETUP_FLOOR = "\x1b[?1049h\x1b[40m\x1b[2J\x1b[?25l";

Figures measure_menu(const std::vector<std::string>& argv, bool model_bound, Bound* floor_parts) {
    std::vector<double> first_bytes, move_bytes, exit_bytes, first_ms, cpu_ms, bounds, ratios, floors;
    for (int run = 0; run < RUNS; ++run) {
        PtyRun p = pty_start(argv, ROWS, COLS);
        std::string first = pty_burst(p, FIRST_IDLE_MS);
        first_bytes.push_back(static_cast<double>(first.size()));
        first_ms.push_back(p.last_byte_ms - p.started_ms);
        TermModel model(ROWS, COLS);
        model.feed(first);
        if (model_bound) {
            TermModel cleared(ROWS, COLS);
            cleared.feed(SETUP_FLOOR);
            Bound f = repaint_bound(cleared.grid(), model.grid(), 0x07);
            if (floor_parts != nullptr) *floor_parts = f;
            floors.push_back(static_cast<double>(SETUP_FLOOR.size() + f.total()));
        }
        for (int m = 0; m < MOVES; ++m) {
            std::vector<ModelCell> before = model.grid();
            int attr = model.attr;
            pty_key(p, m < MOVES / 2 ? "down" : "up");
            std::string bytes = pty_burst(p, MOVE_IDLE_MS);
            move_bytes.push_back(static_cast<double>(bytes.size()));
            if (model_bound) {
                model.feed(bytes);
                int bound = repaint_bound(before, model.grid(), attr).total();
                bounds.push_back(bound);
                if (bound > 0) ratios.push_back(static_cast<double>(bytes.size()) / bound);
            }
        }
        std::size_t before_enter = p.all.size();
        pty_key(p, "enter");
        cpu_ms.push_back(pty_finish(p));
        exit_bytes.push_back(static_cast<double>(p.all.size() - before_enter));
    }
    Figures f;
    f.first_bytes = median(first_bytes);
    f.move_bytes = median(move_bytes);
    f.exit_bytes = median(exit_bytes);
    f.first_ms = median(first_ms);
    f.cpu_ms = median(cpu_ms);
    f.bound = median(bounds);
    f.bound_ratio = median(ratios);
    f.floor = median(floors);
    return f;
}

Figures measure_box(const std::vector<std::string>& argv) {
    std::vector<double> bytes, ms, cpu;
    for (int run = 0; run < RUNS; ++run) {
        PtyRun p = pty_start(argv, ROWS, COLS);
        std::string all = pty_burst(p, FIRST_IDLE_MS);
        bytes.push_back(static_cast<double>(all.size()));
        ms.push_back(p.last_byte_ms - p.started_ms);
        cpu.push_back(pty_finish(p));
    }
    Figures f;
    f.first_bytes = median(bytes);
    f.first_ms = median(ms);
    f.cpu_ms = median(cpu);
    return f;
}

bool have(const char* program) {
    std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

void print_ratio(const char* what, double ours, double theirs) {
    if (theirs > 0) std::printf(" %s %.2f", what, ours / theirs);
}
const char* const SEP = ";";

void menu_table(const std::string& korven, const std::string& dir, int items) {
    std::printf("\nMenu of %d items, %dx%d pty, medians of %d runs (%d bar moves each)\n\n", items,
                COLS, ROWS, RUNS, MOVES);
    std::printf("| program | first frame, bytes | bar move, bytes | Enter to exit, bytes | first frame, ms | CPU, ms |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    Bound parts;
    Figures k = measure_menu({korven, write_menu_file(dir, items)}, true, &parts);
    std::printf("| korven | %.0f | %.0f | %.0f | %.1f | %.1f |\n", k.first_bytes, k.move_bytes,
                k.exit_bytes, k.first_ms, k.cpu_ms);
    std::vector<std::pair<std::string, Figures>> peers;
    for (const char* peer : {"dialog", "whiptail"}) {
        if (!have(peer)) {
            std::printf("| %s | not installed | | | | |\n", peer);
            continue;
        }
        Figures f = measure_menu(peer_menu(peer, items), false, nullptr);
        std::printf("| %s | %.0f | %.0f | %.0f | %.1f | %.1f |\n", peer, f.first_bytes, f.move_bytes,
                    f.exit_bytes, f.first_ms, f.cpu_ms);
        peers.push_back({peer, f});
    }
    std::printf("\n");
    for (auto& [name, f] : peers) {
        std::printf("- korven / %s:", name.c_str());
        print_ratio("first frame", k.first_bytes, f.first_bytes);
        std::printf("%s", SEP);
        print_ratio("bar move", k.move_bytes, f.move_bytes);
        std::printf("%s", SEP);
        print_ratio("Enter to exit", k.exit_bytes, f.exit_bytes);
        std::printf("%s", SEP);
        print_ratio("time to first frame", k.first_ms, f.first_ms);
        std::printf("%s", SEP);
        print_ratio("CPU", k.cpu_ms, f.cpu_ms);
        std::printf("\n");
    }
    std::printf("- bar-move bound: %.0f bytes repaint the two rows; 1.5 x bound = %.0f; korven writes %.0f "
                "(each move %.2f x its bound)\n",
                k.bound, 1.5 * k.bound, k.move_bytes, k.bound_ratio);
    std::printf("- first-frame floor: %.0f bytes (set-up %zu, glyphs %d, colours %d, moves and erases %d); "
                "korven writes %.0f (%.2f x the floor)\n",
                k.floor, SETUP_FLOOR.size(), parts.glyphs, parts.colours, parts.moves, k.first_bytes,
                k.floor > 0 ? k.first_bytes / k.floor : 0);
    for (auto& [name, f] : peers)
        if (name == "whiptail")
            std::printf("- half of whiptail's first frame: %.0f bytes; the floor's glyphs and colours alone: %d\n",
                        f.first_bytes / 2, parts.glyphs + parts.colours);
}

// Menus in other scripts: korven's first frame against the floor of its
// own picture.
void script_table(const std::string& korven, const std::string& dir) {
    struct Script {
        const char* name;
        const char* title;
        const char* item;   // followed by the item's number
    } scripts[] = {
        {"Cyrillic", "Выберите пункт", "Пункт номер "},
        {"CJK", "请选择一个项目", "项目编号 "},
    };
    std::printf("\nMenus of 10 items in other scripts, %dx%d pty, medians of %d runs\n\n", COLS, ROWS, RUNS);
    std::printf("| menu | first frame, bytes | first-frame floor | korven / floor | first frame, ms |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    for (const Script& sc : scripts) {
        std::string path = dir + "/" + sc.name + ".mnu";
        FILE* f = std::fopen(path.c_str(), "w");
        std::fprintf(f, ":MENU\ntitle,%s\n", sc.title);
        for (int i = 1; i <= 10; ++i) std::fprintf(f, "option,%s%d\n", sc.item, i);
        std::fprintf(f, ":END_MENU\n");
        std::fclose(f);
        Figures k = measure_menu({korven, path}, true, nullptr);
        std::printf("| %s | %.0f | %.0f | %.2f | %.1f |\n", sc.name, k.first_bytes, k.floor,
                    k.floor > 0 ? k.first_bytes / k.floor : 0, k.first_ms);
    }
}

void box_table(const std::string& zt) {
    const char* lines[5] = {"First line of the box", "Second line", "Third line, a bit longer",
                            "Fourth", "Fifth and last line"};
    std::printf("\nBox of five lines, %dx%d pty, medians of %d runs\n\n", COLS, ROWS, RUNS);
    std::printf("| program | bytes written | last byte, ms | CPU, ms |\n|---|---:|---:|---:|\n");
    std::vector<std::string> zt_argv = {zt};
    std::string joined;
    for (const char* l : lines) {
        zt_argv.push_back(l);
        joined += std::string(joined.empty() ? "" : "\n") + l;
    }
    Figures z = measure_box(zt_argv);
    std::printf("| zt | %.0f | %.1f | %.1f |\n", z.first_bytes, z.first_ms, z.cpu_ms);
    if (!have("dialog")) {
        std::printf("| dialog --infobox | not installed | | |\n");
        return;
    }
    Figures d = measure_box({"dialog", "--infobox", joined, "9", "40"});
    std::printf("| dialog --infobox | %.0f | %.1f | %.1f |\n\n", d.first_bytes, d.first_ms, d.cpu_ms);
    std::printf("- zt / dialog --infobox:");
    print_ratio("bytes", z.first_bytes, d.first_bytes);
    std::printf("%s", SEP);
    print_ratio("time", z.first_ms, d.first_ms);
    std::printf("%s", SEP);
    print_ratio("CPU", z.cpu_ms, d.cpu_ms);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: terminal_bench KORVEN ZT\n");
        return 2;
    }
    char dir[] = "/tmp/terminal-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) return 1;
    menu_table(argv[1], dir, 10);
    menu_table(argv[1], dir, 26);
    script_table(argv[1], dir);
    box_table(argv[2]);
    std::string cleanup = std::string("rm -rf ") + dir;
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
