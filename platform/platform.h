// The one boundary between the programs and the machine.
//
// Everything the screen library and the two programs need from the outside
// world is a free function here, in the terms of the PC's BIOS and DOS
// services. Exactly one backend is linked into each build: platform/dos
// (the real services), platform/posix (a terminal behind an 80 x 25 cell
// canvas), platform/windows (a Windows console behind the same canvas;
// the two share platform/common) or platform/sim (a recorded, scriptable
// machine for the tests).
//
// Rows and columns given to the BIOS functions are 0-based, as the BIOS
// counts; the screen library converts. Video offsets are byte offsets into
// the 4000-byte text buffer at the given segment (B800h, or B000h in mode 7).
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Video BIOS, INT 10h on display page 0 --------------------------------

std::uint8_t plat_get_video_mode();                                 // 0Fh
void plat_set_video_mode(std::uint8_t mode);                        // 00h
void plat_select_page(std::uint8_t page);                           // 05h
// 12h with BL = 10h; returns BL as the BIOS leaves it (10h: no EGA or VGA).
std::uint8_t plat_ega_info();
void plat_set_cursor_type(std::uint8_t start, std::uint8_t end);    // 01h
// Bit 5 of the start line turns the cursor off. The hidden shape has
// exactly this start line (and end line 0).
constexpr std::uint8_t CURSOR_OFF = 0x20;
void plat_set_cursor_pos(std::uint8_t row, std::uint8_t col);       // 02h
void plat_get_cursor(std::uint8_t* row, std::uint8_t* col,          // 03h
                     std::uint8_t* start, std::uint8_t* end);
// 08h: attribute * 256 + character of the cell under the cursor.
std::uint16_t plat_read_char_attr();
// 09h: count cells from the cursor on; the cursor does not move.
void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count);
void plat_set_border(std::uint8_t color);                           // 0Bh, BH = 0
// The display shows no colour, only what a monochrome display makes of an
// attribute: 70h reverse video, 0Fh bright, 07h normal. A program then
// picks those for the parts it sets apart (the bar, the hotkeys).
bool plat_monochrome();
// The cell is on the display. The PC's screen shows all 80 x 25; a
// terminal or console window smaller than that shows a part of them.
bool plat_cell_shown(std::uint8_t row, std::uint8_t col);

// ---- CGA registers, BIOS data area, interrupt flag -------------------------

std::uint8_t plat_in_port(std::uint16_t port);
void plat_out_port(std::uint16_t port, std::uint8_t value);
// The byte at 0040:0065: the BIOS's copy of the CGA mode-control register.
std::uint8_t plat_bios_crt_mode();
void plat_interrupts_off();
void plat_interrupts_on();

// ---- Text-mode video buffer ------------------------------------------------
// Callers keep every access inside the 4000 bytes.

// Stores word (attribute * 256 + character) into count cells from offset.
void plat_video_fill(std::uint16_t seg, std::uint16_t offset, std::uint16_t word,
                     std::uint16_t count);
// Stores attr into the attribute bytes of count cells from the cell at offset.
void plat_video_paint(std::uint16_t seg, std::uint16_t offset, std::uint8_t attr,
                      std::uint16_t count);
// A row of cells between video memory and a cell block: offset counts
// video memory's bytes (two a cell), bytes the block's
// (plat_cell_block_bytes() a cell).
void plat_video_read(std::uint16_t seg, std::uint16_t offset, void* to,
                     std::uint16_t bytes);
void plat_video_write(std::uint16_t seg, std::uint16_t offset, const void* from,
                      std::uint16_t bytes);
void plat_video_poke(std::uint16_t seg, std::uint16_t offset, std::uint8_t byte);

// ---- Text ------------------------------------------------------------------
// Texts are byte strings in the platform's character set: the active code
// page on DOS and on the simulated PC, a character a byte and a cell each;
// UTF-8 on POSIX and Windows, where a glyph (a grapheme cluster) takes two
// cells, one or none. A byte that begins no UTF-8 sequence there is a
// glyph of its own, shown as its code page 437 character.

// The bytes of the glyph that starts text (0 at its end); *cells gets the
// cells it takes on the screen.
std::uint16_t plat_glyph(const char* text, std::uint8_t* cells);
// A glyph's value for matching hotkeys without regard to case: equal for
// the capital and the small letter (DOS and the simulated PC: the code
// page 437 case pairs; the hosts: Unicode case folding).
std::uint32_t plat_glyph_fold(const char* glyph, std::uint16_t bytes);
// The same value for the character of the key last read (plat_read_key,
// plat_console_read); 0 when that key has no character. After the second
// console read of such a key (its scan code) the value is not to be used.
std::uint32_t plat_key_fold();
// The character of the key last read as text: its bytes into to (room
// for KEY_TEXT_MAX bytes and the NUL), their count returned; 0 when that
// key has no character.
constexpr std::uint16_t KEY_TEXT_MAX = 16;
std::uint16_t plat_key_text(char* to);
// Stores a glyph into the character of the cell at offset, as
// plat_video_poke stores a character; a wide glyph takes the next cell too.
void plat_video_glyph(std::uint16_t seg, std::uint16_t offset, const char* glyph,
                      std::uint16_t bytes);
// The bytes a cell takes in a saved cell block: 2 where a block is a copy
// of video memory (DOS, the simulated PC), more where a cell also holds
// its glyph.
std::uint16_t plat_cell_block_bytes();

// ---- Keyboard --------------------------------------------------------------

bool plat_key_waiting();                // INT 16h 01h; the key stays queued
std::uint16_t plat_read_key();          // INT 16h 00h: scan * 256 + character
bool plat_console_ready();              // INT 21h 0Bh
// INT 21h 08h, without echo: a key without a character arrives as two
// reads, 0 and then its scan code.
std::uint8_t plat_console_read();
// INT 21h 25h for vector 23h: on Ctrl-Break or Ctrl-C the handler runs
// and the program carries on.
void plat_set_break_handler(void (*handler)());

// ---- Mouse -----------------------------------------------------------------

// One mouse event, on a text cell counted from 0 as the BIOS counts.
struct PlatMouse {
    std::uint8_t kind;  // MOUSE_CLICK, MOUSE_WHEEL_UP or MOUSE_WHEEL_DOWN
    std::uint8_t row, col;
};
constexpr std::uint8_t MOUSE_CLICK = 1;       // the left button went down
constexpr std::uint8_t MOUSE_WHEEL_UP = 2;
constexpr std::uint8_t MOUSE_WHEEL_DOWN = 3;

// The mouse reports only while on is true: a menu or a dialog box waits
// for a key. With no mouse (no driver, a terminal that does not report)
// nothing happens. Off, no event comes, and no mouse cursor stands in
// video memory, so that saving and restoring cells stays exact.
void plat_mouse_wait(bool on);
// Takes the next event into *event; false when none waits, the mouse is
// off, or there is none.
bool plat_mouse_read(PlatMouse* event);

// ---- Process ---------------------------------------------------------------

std::int16_t plat_argc();                      // arguments after the program name
const char* plat_argv(std::int16_t index);     // 0 .. plat_argc() - 1
const char* plat_getenv(const char* name);     // null when not set
// Milliseconds since an arbitrary start. A pause reads it in a loop and
// does nothing else: on POSIX and Windows each read first shows the frame
// drawn so far and then sleeps 1 ms, which keeps such a loop from taking
// the processor; on DOS the loop has the machine to itself.
std::uint32_t plat_clock_ms();
// Milliseconds since an arbitrary start, for waits with a deadline (the
// countdowns): on DOS from the BIOS timer tick count at 0040:006Ch, which
// starts again at midnight, in steps of a tick (about 55 ms); elsewhere a
// monotonic clock. It wraps: callers compare differences.
std::uint32_t plat_timer_ms();
void plat_write_stdout(const char* text, std::uint16_t length);
// Writes an answer to standard output as one line, in the form the
// platform's scripts take in: without a variable the text itself; with
// one (a name of letters, digits and '_', not starting with a digit) a
// line that sets that variable to the text when the script runs it (DOS
// and Windows: SET NAME=... for a batch file to CALL; POSIX: NAME='...'
// for eval), quoted so that nothing of the text is run.
void plat_write_answer(const char* variable, const char* text);
// Whether such a line can carry the glyph: a DOS batch line can't hold
// <, > or | (they redirect, and nothing escapes them); true elsewhere.
bool plat_answer_holds(const char* glyph, std::uint16_t bytes);
// The text of an error box the user has just closed. Where scripts and
// logs read standard error it goes there as one line after the program's
// name, once the display is back: on POSIX always, on Windows where
// standard error is no console; on DOS nowhere.
void plat_error_shown(const char* message);
[[noreturn]] void plat_exit(std::int16_t code);
void* plat_alloc(std::uint16_t bytes);         // null when memory is short
void plat_free(void* block);

// ---- Files -----------------------------------------------------------------

std::int16_t plat_file_open(const char* path);  // a handle, or -1
// A handle that reads the program's standard input as it was given (a
// pipe or a redirected file), while keys still come from the keyboard;
// -1 when standard input is the keyboard itself, or nothing to read.
// With stream, each read gives what the writer has sent so far, bytes as
// they are (a gauge follows its lines as they come); without, the text as
// plat_file_read gives a file's (a menu). Closed with plat_file_close.
std::int16_t plat_file_stdin(bool stream);
// Bytes read, 0 at the end of the file, -1 on a read error. A read of
// standard input may wait for its writer: the hosts first bring the
// display up to date, so that what was drawn shows meanwhile.
std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes);
void plat_file_close(std::int16_t handle);
// A menu file's "codepage,NNN" line names the code page its text is
// written in. Where texts are UTF-8 (POSIX) a file that is valid UTF-8 is
// read as it is (after a byte order mark); any other is read in a code
// page: the line's, else the one KORVEN_CODEPAGE names, else 437. The
// reader tells the platform of such a line as it meets it, and goes by
// the answer:
//   CODEPAGE_READ_AGAIN: the file's text changes to that code page's, and
//     the next plat_file_read gives it from the file's start again (only
//     the first line that changes it does so);
//   CODEPAGE_PASSED_OVER: nothing changes (the file is UTF-8, already in
//     that code page, or already changed by an earlier line; on DOS and
//     the simulated PC every text is in the active code page anyway);
//   CODEPAGE_UNKNOWN: the number is no code page the platform can read.
constexpr std::int16_t CODEPAGE_PASSED_OVER = 0;
constexpr std::int16_t CODEPAGE_READ_AGAIN = 1;
constexpr std::int16_t CODEPAGE_UNKNOWN = 2;
std::int16_t plat_file_codepage(std::int16_t handle, std::int16_t codepage);
// False where every answer of plat_file_codepage is CODEPAGE_PASSED_OVER
// (DOS): the reader then passes such lines over without reading them.
bool plat_file_codepages();
char plat_path_list_separator();                // ';' on DOS and Windows, ':' on POSIX
char plat_dir_separator();                      // '\\' on DOS and Windows, '/' on POSIX
// True where file names ignore case (DOS, Windows). Messages then show a
// name in capitals and a menu file name with a dot anywhere gets no
// ".mnu". Where case counts (POSIX) names show as typed, only a dot in the
// last part of a path counts, and a name whose ".mnu" file is nowhere is
// tried as typed.
bool plat_names_fold_case();

// ---- Program entry ---------------------------------------------------------

// Defined by each program; the platform calls it once its own start-up is
// done. It ends through plat_exit and never returns.
void program_main();
// Also defined by each program: the texts the host platforms print for
// --help (or -h) and --version, each ending in a newline. DOS takes
// neither.
extern const char program_usage_text[];
extern const char program_version_text[];
