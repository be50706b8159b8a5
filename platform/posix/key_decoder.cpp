#include "key_decoder.h"

#include "../common/cp437.h"
#include "../platform.h"

namespace {

// BIOS scan codes of the keys without a character.
constexpr std::uint8_t SCAN_F1 = 0x3B;   // F1-F10 are 3Bh-44h
constexpr std::uint8_t SCAN_HOME = 0x47, SCAN_UP = 0x48, SCAN_PGUP = 0x49;
constexpr std::uint8_t SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D, SCAN_END = 0x4F;
constexpr std::uint8_t SCAN_DOWN = 0x50, SCAN_PGDN = 0x51, SCAN_INS = 0x52, SCAN_DEL = 0x53;
constexpr std::uint8_t SCAN_SHIFT_TAB = 0x0F;

// A sequence longer than this is junk, not a key.
constexpr std::size_t MAX_SEQUENCE = 32;

DecodedInput need_more() { return {DecodedInput::NEED_MORE, 0, 0, 0, 0}; }
DecodedInput ignored(int used) { return {DecodedInput::IGNORED, used, 0, 0, 0}; }
DecodedInput key(int used, std::uint16_t bios) { return {DecodedInput::KEY, used, bios, 0, 0}; }
DecodedInput scan_key(int used, std::uint8_t scan) {
    return scan == 0 ? ignored(used) : key(used, static_cast<std::uint16_t>(scan << 8));
}
DecodedInput esc_key() { return key(1, 27); }

// A mouse report's button value: the left button's press and the wheel's
// steps, whatever modifier keys were held; anything else stands for nothing.
DecodedInput mouse_report(int used, int button, bool press, int col, int row) {
    constexpr int MODIFIERS = 4 | 8 | 16, MOTION = 32;
    button &= ~MODIFIERS;
    std::uint8_t kind = 0;
    if (button == 0 && press) kind = MOUSE_CLICK;
    if (button == 64) kind = MOUSE_WHEEL_UP;
    if (button == 65) kind = MOUSE_WHEEL_DOWN;
    if (kind == 0 || (button & MOTION) || row < 1 || col < 1) return ignored(used);
    return {DecodedInput::MOUSE, used, kind, row, col};
}

// Pre: in starts with ESC [ M. Three bytes follow, each 32 + a value.
DecodedInput decode_x10_mouse(const char* in, std::size_t len, bool more_coming) {
    if (len < 6) return more_coming ? need_more() : ignored(static_cast<int>(len));
    auto value = [in](int i) { return static_cast<unsigned char>(in[i]) - 32; };
    int button = value(3);
    return mouse_report(6, button, (button & 3) != 3, value(4), value(5));
}

// The letter that ends ESC [ ... or ESC O ...: cursor keys, Home, End and
// the VT100 function keys F1-F4.
std::uint8_t scan_of_letter(char c) {
    switch (c) {
    case 'A': return SCAN_UP;
    case 'B': return SCAN_DOWN;
    case 'C': return SCAN_RIGHT;
    case 'D': return SCAN_LEFT;
    case 'H': return SCAN_HOME;
    case 'F': return SCAN_END;
    case 'P': return SCAN_F1;
    case 'Q': return SCAN_F1 + 1;
    case 'S': return SCAN_F1 + 3;
    case 'Z': return SCAN_SHIFT_TAB;
    default: return 0;
    }
}

// The number before "~" in ESC [ n ~ (VT220 editing and function keys).
std::uint8_t scan_of_number(int n) {
    switch (n) {
    case 1: case 7: return SCAN_HOME;
    case 2: return SCAN_INS;
    case 3: return SCAN_DEL;
    case 4: case 8: return SCAN_END;
    case 5: return SCAN_PGUP;
    case 6: return SCAN_PGDN;
    case 11: case 12: case 13: case 14: case 15:
        return static_cast<std::uint8_t>(SCAN_F1 + n - 11);
    case 17: case 18: case 19: case 20: case 21:
        return static_cast<std::uint8_t>(SCAN_F1 + 5 + n - 17);
    default: return 0;
    }
}

// Pre: in starts with ESC [. Parameters, then one final byte.
DecodedInput decode_csi(const char* in, std::size_t len, bool more_coming) {
    if (len < 3) return more_coming ? need_more() : esc_key();
    if (in[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A-E
        if (len < 4) return more_coming ? need_more() : esc_key();
        char c = in[3];
        if (c >= 'A' && c <= 'E') return scan_key(4, static_cast<std::uint8_t>(SCAN_F1 + c - 'A'));
        return esc_key();
    }
    if (in[2] == 'M') return decode_x10_mouse(in, len, more_coming);
    int params[3] = {0, 0, 0};
    int count = 0;
    for (std::size_t i = 2; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        int used = static_cast<int>(i + 1);
        if (c >= '0' && c <= '9') {
            if (count == 0) count = 1;
            if (count <= 3 && params[count - 1] < 10000)
                params[count - 1] = params[count - 1] * 10 + (c - '0');
        } else if (c == ';') {
            count = count == 0 ? 2 : count + 1;
        } else if (c >= 0x20 && c <= 0x3F) {
            // private markers and intermediates: kept in no parameter
        } else if (c >= 0x40 && c <= 0x7E) {
            if (c == '~') return scan_key(used, scan_of_number(params[0]));
            if (c == 'R' && count >= 2) return {DecodedInput::CURSOR_REPORT, used, 0, params[0], params[1]};
            if ((c == 'M' || c == 'm') && in[2] == '<')
                return mouse_report(used, params[0], c == 'M', params[1], params[2]);
            return scan_key(used, scan_of_letter(static_cast<char>(c)));
        } else {
            return esc_key();  // not a sequence after all
        }
        if (i + 1 >= MAX_SEQUENCE) return ignored(used);
    }
    return more_coming ? need_more() : esc_key();
}

// Pre: in starts with ESC O (SS3: cursor keys in application mode, F1-F4,
// the keypad in application mode). One final byte, after the modifier
// digits of an older form (ESC O 2 P: Shift-F1); a final that stands for
// no PC key is skipped with its sequence, not read as Esc, O and a key.
DecodedInput decode_ss3(const char* in, std::size_t len, bool more_coming) {
    std::size_t at = 2;
    while (at < len && at < MAX_SEQUENCE && (in[at] == ';' || (in[at] >= '0' && in[at] <= '9'))) ++at;
    if (at >= len) return more_coming && at < MAX_SEQUENCE ? need_more() : esc_key();
    char c = in[at];
    int used = static_cast<int>(at + 1);
    if (c < 0x40 || c > 0x7E) return esc_key();  // not a sequence after all
    if (c == 'M') return key(used, 13);  // keypad Enter
    if (c == 'R') return scan_key(used, SCAN_F1 + 2);
    return scan_key(used, scan_of_letter(c));
}

DecodedInput decode_char(const char* in, std::size_t len, bool more_coming, bool utf8) {
    std::uint32_t cp = static_cast<unsigned char>(in[0]);
    int used = 1;
    if (utf8) {
        used = utf8_decode(in, len, &cp);
        if (used == 0) return more_coming ? need_more() : ignored(static_cast<int>(len));
        if (used < 0) return ignored(1);
    }
    int ch = unicode_to_cp437(cp);
    DecodedInput d = key(used, static_cast<std::uint16_t>(ch < 0 ? KEY_STAND_IN : ch));
    d.code_point = cp;
    return d;
}

}  // namespace

DecodedInput decode_key(const char* in, std::size_t len, bool more_coming, bool utf8) {
    if (len == 0) return need_more();
    unsigned char b = static_cast<unsigned char>(in[0]);
    if (b == 0x1B) {
        if (len == 1) return more_coming ? need_more() : esc_key();
        if (in[1] == '[') return decode_csi(in, len, more_coming);
        if (in[1] == 'O') return decode_ss3(in, len, more_coming);
        return esc_key();
    }
    if (b == 0x00) return key(1, 0x0300);  // Ctrl-@: no character, scan 3
    if (b == 0x7F) return key(1, 0x0E08);  // the Backspace key
    if (b < 0x80) {
        DecodedInput d = key(1, b);
        d.code_point = b;
        return d;
    }
    return decode_char(in, len, more_coming, utf8);
}
