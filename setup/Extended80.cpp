#include "setup/Extended80.h"
