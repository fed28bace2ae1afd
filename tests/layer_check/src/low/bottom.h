// Reaches up on purpose.
#pragma once

#include "high/top.h"
