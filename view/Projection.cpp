#include "view/Projection.h"
