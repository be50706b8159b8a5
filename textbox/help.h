// The help screen zt shows when started without arguments.
#pragma once

// Paints the help screen, waits for a key and returns; the screen stays.
void show_help();
