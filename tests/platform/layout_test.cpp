#include "StandinTest.h"
