// korven with UTF-8 texts on the host canvas (tests/host): a fuzzed menu
// file in any bytes and any script, its code page from KORVEN_CODEPAGE or
// its own line, and keys typed at the menu. Whatever the file holds, no
// wide glyph is ever cut in two, no label, title or menu name exceeds its
// limit in cells, and the menu's frame stays straight.
//
// Input: a code-page byte (0: none set; else an index into the table
// below), a key count and that many keys (each an index into the key
// table), the menu name up to a line break (empty: none), then the file.
#include <cstdint>
#include <string>

#include "../../menu/hotkeys.h"
#include "../../menu/menu_file.h"
#include "../../menu/menu_select.h"
#include "../../screen/text.h"
#include "../host/host_machine.h"
#include "fuzz_check.h"

namespace {

const char* const codepages[] = {"437", "850", "866", "852", "1252", "737", "999", "x"};
const char* const keys[] = {"\r", "\x1b", "\x1b[B", "\x1b[A", "a", "Ж", "ж", "中", "É", "é", "ς", "Σ", "\x1b[C", "1"};

std::uint8_t char_at(int row, int col) { return canvas.cells[((row - 1) * CANVAS_COLS + col - 1) * 2]; }

// The double frame of a menu on the canvas, when one is shown: its sides
// in its corners' columns on every row between them.
void expect_straight_frame() {
    for (int top = 1; top <= CANVAS_ROWS; ++top)
        for (int left = 1; left <= CANVAS_COLS; ++left) {
            if (char_at(top, left) != 0xC9 || host_glyph(top, left) != 0) continue;
            int right = left + 1;
            while (right <= CANVAS_COLS && char_at(top, right) == 0xCD) ++right;
            if (right > CANVAS_COLS || char_at(top, right) != 0xBB) continue;
            for (int row = top + 1; row <= CANVAS_ROWS && char_at(row, left) != 0xC8; ++row) {
                expect(char_at(row, left) == 0xBA || char_at(row, left) == 0xC7, "a frame's left side out of line");
                expect(char_at(row, right) == 0xBA || char_at(row, right) == 0xB6, "a frame's right side out of line");
            }
            return;
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    auto next = [&]() -> int { return at < size ? data[at++] : 0; };
    host_reset();
    int cp = next();
    if (cp != 0) host.env["KORVEN_CODEPAGE"] = codepages[cp % 8];
    for (int n = next() % 8; n > 0; --n) host.keys.push_back(keys[next() % 14]);
    std::string name;
    while (at < size && data[at] != '\n' && name.size() < 40) name += static_cast<char>(data[at++]);
    if (at < size) ++at;
    host.files["m.mnu"] = std::string(reinterpret_cast<const char*>(data) + at, size - at);
    host.args = {"m"};
    if (!name.empty()) host.args.push_back(name);

    int code = host_run();
    expect(code >= -1 && code <= 26, "an exit code no option has", std::to_string(code));
    expect(host_pairs_whole(), "a wide glyph cut in two");
    expect(str_cells(menu_title) <= MENU_TITLE_MAX, "a title past its cells", menu_title);
    for (const char* label : option_labels)
        expect(str_cells(label) <= LABEL_MAX, "a label past its cells", label);
    if (code == -1) expect_straight_frame();
    return 0;
}
