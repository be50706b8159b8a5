// The screen library and the menu program with UTF-8 texts on the host
// canvas: layout in cells, wide glyphs, hotkeys of any script in either
// case, code-page menu files.
#include <gtest/gtest.h>

#include "../../menu/menu_file.h"
#include "../../platform/platform.h"
#include "../../screen/cells.h"
#include "../../screen/cursor_keys.h"
#include "../../screen/text.h"
#include "../../screen/window.h"
#include "host_machine.h"

namespace {

class HostScreen : public ::testing::Test {
protected:
    void SetUp() override { host_reset(); }
};

int run_menu(const std::string& file, std::vector<std::string> keys = {}) {
    host.files["m.mnu"] = file;
    host.args = {"m"};
    for (std::string& k : keys) host.keys.push_back(k);
    return host_run();
}

// The rows of the menu's frame, and its left and right columns.
struct FrameBox {
    int top = 0, bottom = 0, left = 0, right = 0;
};

FrameBox find_frame() {
    FrameBox f;
    for (int row = 1; row <= CANVAS_ROWS && f.top == 0; ++row)
        for (int col = 1; col <= CANVAS_COLS; ++col)
            if (canvas.cells[((row - 1) * CANVAS_COLS + col - 1) * 2] == 0xC9) {
                f.top = row;
                f.left = col;
                break;
            }
    for (int col = f.left + 1; col <= CANVAS_COLS; ++col)
        if (canvas.cells[((f.top - 1) * CANVAS_COLS + col - 1) * 2] == 0xBB) f.right = col;
    for (int row = f.top + 1; row <= CANVAS_ROWS; ++row)
        if (canvas.cells[((row - 1) * CANVAS_COLS + f.left - 1) * 2] == 0xC8) f.bottom = row;
    return f;
}

std::uint8_t char_at(int row, int col) { return canvas.cells[((row - 1) * CANVAS_COLS + col - 1) * 2]; }

// Every row between the frame's corners has its sides in the corners'
// columns: no glyph pushed the frame out of line.
void expect_straight_frame(const char* what) {
    FrameBox f = find_frame();
    ASSERT_GT(f.top, 0) << what;
    ASSERT_GT(f.bottom, f.top) << what;
    ASSERT_GT(f.right, f.left) << what;
    for (int row = f.top + 1; row < f.bottom; ++row) {
        EXPECT_EQ(char_at(row, f.left), 0xBA) << what << " row " << row;
        EXPECT_EQ(char_at(row, f.right), 0xBA) << what << " row " << row;
        EXPECT_EQ(host_glyph(row, f.left), 0) << what << " row " << row;
        EXPECT_EQ(host_glyph(row, f.right), 0) << what << " row " << row;
    }
    EXPECT_EQ(char_at(f.bottom, f.right), 0xBC) << what;
    EXPECT_TRUE(host_pairs_whole()) << what;
}

TEST_F(HostScreen, MenusInManyScriptsKeepTheirFrameStraight) {
    const struct {
        const char* what;
        std::string file;
        const char* shown;   // a label as it stands on the screen
    } cases[] = {
        {"Cyrillic", ":menu\ntitle,Главное меню\noption,Файлы\noption,Выход\n", "Файлы"},
        {"Greek", ":menu\ntitle,Κύριο μενού\noption,Αρχεία\noption,Έξοδος\n", "Έξοδος"},
        {"Polish", ":menu\ntitle,Zażółć gęślą jaźń\noption,Ćma\noption,Śląsk\n", "Śląsk"},
        {"Chinese", ":menu\ntitle,主菜单\noption,文件管理\noption,退出\n", "文件管理"},
        {"Japanese, two columns", ":menu\nwindow,w\ntitle,メニュー\noption,ファイル\noption,終了\noption,編集\n", "ファイル"},
        {"emoji and combining accents", ":menu\ntitle,Caf\xcc\x81" "e\xcc\x81 \xf0\x9f\x91\x8d\noption,\xf0\x9f\x98\x80 Smile\noption,e\xcc\x81t\xc3\xa9\n", "\xf0\x9f\x98\x80 Smile"},
        {"a wide title over narrow labels", ":menu\ntitle,中文中文中文中文\noption,A\noption,B\n", "A"},
        {"shadow", ":menu\nwindow,s\ntitle,日本語\noption,一\noption,二\n", "一"},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(run_menu(c.file), -1) << c.what;
        expect_straight_frame(c.what);
        bool found = false;
        for (int row = 1; row <= CANVAS_ROWS; ++row)
            found = found || host_text(row).find(c.shown) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

// The limits count cells: 25 for an option's text, 55 for a title, with
// wide glyphs two and combining marks none.
TEST_F(HostScreen, LimitsCountCells) {
    std::string cjk12 = "中文中文中文中文中文中文";   // 24 cells
    std::string accents;
    for (int i = 0; i < 25; ++i) accents += "e\xcc\x81";
    std::string title27;
    for (int i = 0; i < 27; ++i) title27 += "题";
    const struct {
        std::string line;
        bool accepted;
    } cases[] = {
        {"option," + cjk12 + "a", true},        // 25 cells
        {"option," + cjk12 + "中", false},      // 26 cells
        {"option," + accents, true},            // 25 cells in 50 code points
        {"option," + accents + "x", false},
        {"title," + title27 + "a", true},       // 55 cells
        {"title," + title27 + "题", false},     // 56 cells
    };
    for (const auto& c : cases) {
        SetUp();
        int code = run_menu(":menu\n" + c.line + "\noption,Other\n", {"\r"});
        bool error = host.errors.find("too long") != std::string::npos;
        EXPECT_EQ(error, !c.accepted) << c.line;
        EXPECT_EQ(code, c.accepted ? 1 : 0) << c.line;
    }
}

// A hotkey is any letter of the label, typed in either case and matched
// by Unicode case folding.
TEST_F(HostScreen, NationalHotkeysInEitherCase) {
    const std::string menu =
        ":menu\noption,Файлы,ф\noption,Вход,В\noption,Śląsk,ś\noption,Σοφία,σ\noption,École,é\noption,中文\n";
    const struct {
        const char* key;
        int code;
    } cases[] = {
        {"ф", 1}, {"Ф", 1}, {"в", 2}, {"В", 2}, {"Ś", 3}, {"ś", 3},
        {"Σ", 4}, {"σ", 4}, {"ς", 4}, {"É", 5}, {"é", 5}, {"e\xcc\x81", 0}, {"中", 6},
    };
    for (const auto& c : cases) {
        SetUp();
        // A combining accent typed after its letter is two keys: the e
        // alone chooses nothing.
        EXPECT_EQ(run_menu(menu, {c.key}), c.code == 0 ? -1 : c.code) << c.key;
    }
}

// Automatic hotkeys take the first glyph of each label that no other has
// taken, in any case.
TEST_F(HostScreen, AutomaticHotkeysOfAnyScript) {
    const std::string menu = ":menu\nwindow,a\noption,Файл\noption,фото\noption,Σσ\noption,ςx\n";
    const struct {
        const char* key;
        int code;
    } cases[] = {{"Ф", 1}, {"о", 2}, {"σ", 3}, {"ς", 3}, {"x", 4}, {"т", -1}};
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(run_menu(menu, {c.key}), c.code) << c.key;
    }
}

// A default line names an option by its hotkey glyph, in either case; a
// menu name of any script matches its block's in either case.
TEST_F(HostScreen, DefaultLinesAndMenuNamesOfAnyScript) {
    const std::string menu = ":menu\noption,Один\noption,Два,д\noption,中文\n:меню\noption,Другое\noption,Ещё\n";
    const struct {
        std::string default_line;
        std::vector<std::string> args;
        const char* key;
        int code;
    } cases[] = {
        {"default,Д", {"m"}, "\r", 2}, {"default,д", {"m"}, "\r", 2}, {"default,中", {"m"}, "\r", 3},
        {"default,2", {"m"}, "\r", 2}, {"default,Дx", {"m"}, "\r", 1}, {"", {"m", "МЕНЮ"}, "е", 2},
    };
    for (const auto& c : cases) {
        SetUp();
        std::string file = menu;
        file.insert(file.find("option,Один"), c.default_line + "\n");
        host.files["m.mnu"] = file;
        host.args = c.args;
        host.keys.push_back(c.key);
        EXPECT_EQ(host_run(), c.code) << c.default_line << " " << c.args.size();
    }
}

// A wide hotkey glyph is recoloured in both its cells.
TEST_F(HostScreen, AWideHotkeyTakesBothCells) {
    ASSERT_EQ(run_menu(":menu\noption,One\noption,中文,2\n"), -1);
    for (int row = 1; row <= CANVAS_ROWS; ++row) {
        std::string text = host_text(row);
        std::size_t at = text.find("中文");
        if (at == std::string::npos) continue;
        int col = 0;
        while (host_glyph(row, col + 1) == 0 || host_text(row, col + 1, col + 1) != "中") ++col;
        ++col;
        std::uint8_t label = host_attr(row, col), hotkey = host_attr(row, col + 2);
        EXPECT_EQ(host_attr(row, col + 3), hotkey);
        EXPECT_NE(label, hotkey);
        EXPECT_EQ(host_attr(row, col + 1), label);
        return;
    }
    FAIL() << "the label is not shown";
}

TEST_F(HostScreen, AWideGlyphNeverStraddlesTheRowsEnd) {
    scr_puts(1, 79, "中文a");
    EXPECT_EQ(host_text(1, 79, 80), "中");
    scr_puts(3, 80, "中a");
    EXPECT_EQ(host_text(3, 80, 80), " ");
    EXPECT_EQ(host_text(4, 1, 2), "a ");
    scr_center(5, 40, "中文");   // four cells, from column 38
    EXPECT_EQ(host_text(5, 38, 41), "中文");
    EXPECT_TRUE(host_pairs_whole());
}

// A store into half a wide glyph blanks the other half; a window brings
// back the glyphs beneath it, also one it cut in two.
TEST_F(HostScreen, WindowsAndHalvesOfWideGlyphs) {
    scr_puts(5, 10, "中文字");
    std::string before = host_text(5);
    Window* w = win_open(4, 13, 6, 20, 1, 0x1F, FRAME_SINGLE, 0x1F);
    EXPECT_EQ(host_text(5, 10, 12), "中 ");   // 文 lost its right half to the frame
    EXPECT_TRUE(host_pairs_whole());
    win_close(w);
    EXPECT_EQ(host_text(5), before);
    EXPECT_TRUE(host_pairs_whole());

    scr_fill(5, 11, 5, 11, 'x', 0x07);        // the right half of 中
    EXPECT_EQ(host_text(5, 10, 13), " x文");
    cell_recolor(5, 12, 0x4E);                 // keeps the glyph
    EXPECT_EQ(host_text(5, 12, 13), "文");
    EXPECT_EQ(host_attr(5, 12), 0x4E);
    EXPECT_TRUE(host_pairs_whole());
}

// A menu file that is not UTF-8 is read in a code page: its codepage line's,
// else KORVEN_CODEPAGE's, else 437. A UTF-8 one (after a byte order mark)
// passes as it is.
TEST_F(HostScreen, CodePageFiles) {
    const struct {
        const char* what;
        std::string file;
        const char* env;
        const char* shown;
    } cases[] = {
        {"866 by its line", ":menu\r\ncodepage,866\r\noption,\x94\xa0\xa9\xab\r\n:end_menu\r\n", nullptr, "Файл"},
        {"the line after other lines", ":menu\r\ntitle,\x8c\xa5\xad\xee\r\ncodepage, 866\r\noption,x\r\n", nullptr, "Меню"},
        {"850 by the variable", ":menu\r\noption,S\xc6o Paulo\r\n", "850", "São Paulo"},
        {"the line before the variable", ":menu\r\ncodepage,866\r\noption,\x94\r\n", "850", "Ф"},
        {"437 without either", ":menu\r\noption,Gr\x81\xe1\r\n", nullptr, "Grüß"},
        {"an unknown variable: 437", ":menu\r\noption,\x82t\x82\r\n", "12345", "été"},
        {"UTF-8 with a byte order mark", "\xef\xbb\xbf:menu\noption,Да\n", nullptr, "Да"},
        {"UTF-8 passes over the line", ":menu\ncodepage,866\noption,Да\n", nullptr, "Да"},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.env != nullptr) host.env["KORVEN_CODEPAGE"] = c.env;
        ASSERT_EQ(run_menu(c.file), -1) << c.what;
        bool found = false;
        for (int row = 1; row <= CANVAS_ROWS; ++row)
            found = found || host_text(row).find(c.shown) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

TEST_F(HostScreen, AnUnknownCodePageIsAMenuFormatError) {
    for (const char* line : {"codepage,999", "codepage,", "codepage,cp866"}) {
        SetUp();
        EXPECT_EQ(run_menu(std::string(":menu\n") + line + "\noption,\xff\n", {"\r"}), 0) << line;
        EXPECT_EQ(host.errors, "Menu Format Error in m.mnu\n") << line;
    }
    // Outside the block the line means nothing.
    SetUp();
    EXPECT_EQ(run_menu(":other\ncodepage,999\n:menu\noption,x\n"), -1);
}

TEST_F(HostScreen, AMissingFileWithANonAsciiName) {
    host.args = {"Меню"};
    host.keys.push_back("\r");
    EXPECT_EQ(host_run(), 0);
    EXPECT_EQ(host.errors, "Couldn't Find Меню.mnu\n");
    // The box shows the name as the message has it.
    host_reset();
    host.args = {"Меню"};
    host_run();
    bool found = false;
    for (int row = 1; row <= CANVAS_ROWS; ++row)
        found = found || host_text(row).find("Couldn't Find Меню.mnu") != std::string::npos;
    EXPECT_TRUE(found);
}

// Cut texts keep whole glyphs, and count in cells.
TEST_F(HostScreen, CuttingKeepsWholeGlyphs) {
    char to[16];
    EXPECT_FALSE(str_copy_cells(to, "中文字", 5, sizeof to));
    EXPECT_STREQ(to, "中文");
    EXPECT_FALSE(str_copy_cells(to, "ab中文字", 9, 8));   // bytes run out first
    EXPECT_STREQ(to, "ab中");
    EXPECT_TRUE(str_copy_cells(to, "e\xcc\x81", 1, sizeof to));
    EXPECT_STREQ(to, "e\xcc\x81");
    EXPECT_EQ(str_cells("Зе中e\xcc\x81"), 5);
    EXPECT_EQ(str_cells_before("Зе中e", 6), 4);
    EXPECT_EQ(glyph_index("Зе中e\xcc\x81!", 4), 10);
}

}  // namespace
