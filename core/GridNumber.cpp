#include "core/GridNumber.h"
