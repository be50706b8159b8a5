// UTF-8 and the wide (UTF-16) strings of the Windows API.
#pragma once

#include <string>

std::wstring widen(const char* utf8);
std::string narrow(const wchar_t* wide);
