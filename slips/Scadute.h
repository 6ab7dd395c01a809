#pragma once

// The expired slips list, one kind of the slip list window.
#include "slips/SlipList.h"
