#include "setup/InputChecks.h"
