#include "menu_fixture.h"
