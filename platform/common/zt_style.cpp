#include "program_style.h"

const ProgramStyle program_style = {"zt", false};
