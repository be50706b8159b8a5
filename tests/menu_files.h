// Menu files that korven's unit tests and the DOS end-to-end tests share,
// in DOS text.
#pragma once

// Title "Main" and four options, Edit, Print, Send and Quit (hotkeys e p s q).
constexpr char MAIN_MENU[] =
    ":menu\r\n"
    "title,Main\r\n"
    "option,Edit\r\n"
    "option,Print\r\n"
    "option,Send\r\n"
    "option,Quit\r\n"
    ":end_menu\r\n";

// Edit, Print and Send without a title: the bar starts on Send, and after
// 2 seconds without a key Send is chosen (exit code 3).
constexpr char TIMED_MENU[] =
    ":menu\r\n"
    "option,Edit\r\n"
    "option,Print\r\n"
    "option,Send\r\n"
    "default,3\r\n"
    "timeout,2\r\n";
