#include "dos_screen.h"

#include <cstdio>

#include "../../platform/common/cp437.h"

std::string DosScreen::text(int row, int left, int right) const {
    std::string out;
    for (int col = left; col <= right; ++col) out += cp437_to_utf8(character(row, col));
    return out;
}

std::string DosScreen::attrs(int row, int left, int right) const {
    std::string out;
    char hex[4];
    for (int col = left; col <= right; ++col) {
        std::snprintf(hex, sizeof hex, "%02X", attr(row, col));
        if (!out.empty()) out += ' ';
        out += hex;
    }
    return out;
}

std::uint8_t DosScreen::character(int row, int col) const {
    return bytes.at(static_cast<std::size_t>((row - 1) * 160 + (col - 1) * 2));
}

std::uint8_t DosScreen::attr(int row, int col) const {
    return bytes.at(static_cast<std::size_t>((row - 1) * 160 + (col - 1) * 2 + 1));
}

int DosScreen::row_of(const std::string& utf8) const {
    if (!valid()) return 0;
    for (int row = 1; row <= 25; ++row)
        if (text(row).find(utf8) != std::string::npos) return row;
    return 0;
}

std::vector<std::uint8_t> DosScreen::cells() const {
    return {bytes.begin(), bytes.begin() + 4000};
}
