// What the DOS end-to-end layers (DOSBox and FreeDOS in QEMU) give the
// programs, and what they expect of the screens the programs leave.
#pragma once

#include <map>
#include <string>

#include "../menu_files.h"
#include "dos_screen.h"

// Title "Langues" and, in code page 437 bytes, the options One, Señor
// (hotkey field ñ), Übung (Ü) and été (é), with a codepage line that DOS
// passes over.
extern const char* const NATIONAL_MENU;

// A checklist and a radio list of Alpha, Bravo and Charlie (hotkeys a b
// c), as CHECKS.MNU and RADIO.MNU, and the PICK example's batch file and
// menus, put among a run's files.
void add_list_files(std::map<std::string, std::string>* files);

// The contents of a file in examples/, "" when it is not there.
std::string example_file(const std::string& name);
// A host file's bytes ("" when it is not there), and writing them.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& contents);

// The cursor where PROBE pattern put it: row 8, column 12, lines 5 to 7.
void expect_cursor_as_before(const DosScreen& after);
// Every cell as before, with its attribute, and the cursor back.
void expect_screen_as_before(const DosScreen& before, const DosScreen& after);
// The box of ZT Hello in its default place and colours.
void expect_hello_box(const DosScreen& s);
// That box over the screen before it, the cursor back, and nothing
// outside the box changed.
void expect_hello_box_over(const DosScreen& before, const DosScreen& after);
