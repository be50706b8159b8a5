#include "zt_fixture.h"
