#pragma once

// The unpaid slips list, one kind of the slip list window.
#include "slips/SlipList.h"
