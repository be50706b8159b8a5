/*
 * Defines the style of the program that takes the alternate screen.
 */
#include "program_style.h"

const ProgramStyle program_style = {"korven", true};
