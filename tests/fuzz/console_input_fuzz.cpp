// The Windows console's input records, of every kind, in any order and
// with any values, through the mapping of keys and mouse events to the
// program's (console_keys.cpp, console_mouse.cpp), taken as the console
// session takes them: key records when pressed, mouse records against the
// button state of the one before (a wheel turn leaves it), buffer size,
// focus and menu records passed over. Here a buffer size record moves the
// canvas to any place in the buffer, as a resize may.
//
// Input: records of 18 bytes each (a trailing part is dropped): the event
// type (2 bytes, little-endian; KEY_EVENT 1, MOUSE_EVENT 2,
// WINDOW_BUFFER_SIZE_EVENT 4, MENU_EVENT 8, FOCUS_EVENT 10h, or any other),
// then the event's 16 bytes laid out as in INPUT_RECORD.
//
// Promises: every key is 0 (no PC key) or a BIOS word whose character is
// the one typed when it was ASCII and no Alt came with it, and whose scan
// code alone stands for a key the PC has without a character; the lock
// keys' state bits change no key; every mouse event is a click on a cell
// of the canvas, under the pointer, by the left button, or a wheel turn;
// nothing is read past the records (they lie in a block of their own
// size, which AddressSanitizer guards).

#include <cstdint>
#include <cstring>
#include <memory>

#include "../../platform/common/canvas_size.h"
#include "../../platform/common/cp437.h"
#include "../../platform/windows/console_keys.h"
#include "../../platform/windows/console_mouse.h"
#include "fuzz_check.h"

namespace {

// The record kinds and the one flag the session looks at (wincon.h).
constexpr std::uint16_t KEY_EVENT_TYPE = 0x0001, MOUSE_EVENT_TYPE = 0x0002,
                        BUFFER_SIZE_EVENT_TYPE = 0x0004;
constexpr std::uint32_t HORIZONTAL_WHEEL = 0x0008;   // MOUSE_HWHEELED
// dwControlKeyState bits that say how the keyboard stands, not what was
// pressed: NumLock, ScrollLock, CapsLock, an enhanced (grey) key.
constexpr std::uint32_t LOCK_BITS = 0x0020 | 0x0040 | 0x0080 | 0x0100;

// INPUT_RECORD's fields with their widths and places, without the
// Windows headers, as the host's tests of these files keep them.
struct KeyRecord {
    std::int32_t key_down;
    std::uint16_t repeat, virtual_key, scan, unit;
    std::uint32_t state;
};
struct MouseRecord {
    std::int16_t x, y;
    std::uint32_t buttons, state, flags;
};
struct SizeRecord {
    std::int16_t x, y;
};
struct Record {
    std::uint16_t type;
    union {
        KeyRecord key;
        MouseRecord mouse;
        SizeRecord size;
        std::uint8_t bytes[16];
    };
};
constexpr std::size_t RECORD_BYTES = 18;

// The scan codes of the PC's keys that come without a character: Shift-Tab,
// F1-F10, the cursor block, F11 and F12.
bool scan_only_key(std::uint8_t scan) {
    return scan == 0x0F || (scan >= 0x3B && scan <= 0x44) || (scan >= 0x47 && scan <= 0x53) ||
           scan == 0x85 || scan == 0x86;
}

void check_key(const KeyRecord& k) {
    ConsoleKey key = {k.virtual_key, k.scan, k.unit, k.state};
    std::uint16_t bios = bios_key_of(key);
    ConsoleKey unlocked = key;
    unlocked.state ^= LOCK_BITS;
    expect(bios_key_of(unlocked) == bios, "a lock key's state changes the key");
    if (bios == 0) return;
    std::uint8_t character = bios & 0xFF, scan = bios >> 8;
    bool shift_tab = k.virtual_key == 0x09 && (k.state & KEYSTATE_SHIFT) != 0;
    bool ctrl = (k.state & (KEYSTATE_LEFT_CTRL | KEYSTATE_RIGHT_CTRL)) != 0;
    bool alt = (k.state & (KEYSTATE_LEFT_ALT | KEYSTATE_RIGHT_ALT)) != 0;
    if (character == 0) {
        // Alt with a letter or digit gives the console's own scan code.
        expect(scan_only_key(scan) || (alt && !ctrl && scan == (k.scan & 0xFF)),
               "a scan code alone that stands for no PC key", std::to_string(bios));
    }
    if (k.unit == 0 || shift_tab) {
        expect(character == 0 || k.virtual_key == 0x08 || k.virtual_key == 0x09 ||
                   k.virtual_key == 0x0D || k.virtual_key == 0x1B,
               "a character out of no character", std::to_string(bios));
    } else if (k.unit < 0x80 && !(alt && !ctrl)) {
        expect(character == k.unit, "an ASCII character changed", std::to_string(bios));
    } else if (k.unit >= 0x80) {
        // Its code page 437 character, or the stand-in where 437 has none
        // (the key carries the character itself beside it).
        int in_437 = unicode_to_cp437(k.unit);
        expect(character >= 0x80 && (in_437 >= 0 ? character == in_437 : character == KEY_STAND_IN),
               "a character that is not the typed one in code page 437, nor the stand-in",
               std::to_string(bios));
    }
}

void check_mouse(const MouseRecord& m, std::uint32_t held, int origin_row, int origin_col) {
    ConsoleMouse event = {m.y, m.x, m.buttons, m.flags};
    PlatMouse e = {0, 0, 0};
    if (!program_mouse_of(event, held, origin_row, origin_col, &e)) return;
    if (e.kind == MOUSE_WHEEL_UP || e.kind == MOUSE_WHEEL_DOWN) {
        expect(m.flags & CONSOLE_WHEELED, "a wheel turn out of no wheel event");
        return;
    }
    expect(e.kind == MOUSE_CLICK, "an unknown kind of mouse event");
    expect(e.row < CANVAS_ROWS && e.col < CANVAS_COLS, "a click off the canvas");
    expect(e.row + origin_row == m.y && e.col + origin_col == m.x, "a click not under the pointer");
    expect(m.buttons & CONSOLE_LEFT_BUTTON, "a click without the left button");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::size_t count = size / RECORD_BYTES;
    if (count == 0) return 0;
    // Exactly count records, so that a read past them is caught.
    std::unique_ptr<Record[]> records(new Record[count]);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* at = data + i * RECORD_BYTES;
        records[i].type = static_cast<std::uint16_t>(at[0] | at[1] << 8);
        std::memcpy(records[i].bytes, at + 2, sizeof records[i].bytes);
    }

    std::uint32_t held = 0;   // the buttons of the mouse record before
    int origin_row = 0, origin_col = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Record& r = records[i];
        if (r.type == KEY_EVENT_TYPE && r.key.key_down != 0) {
            check_key(r.key);
        } else if (r.type == MOUSE_EVENT_TYPE) {
            check_mouse(r.mouse, held, origin_row, origin_col);
            if (!(r.mouse.flags & (CONSOLE_WHEELED | HORIZONTAL_WHEEL))) held = r.mouse.buttons;
        } else if (r.type == BUFFER_SIZE_EVENT_TYPE) {
            origin_row = r.size.y;
            origin_col = r.size.x;
        }
    }
    return 0;
}
