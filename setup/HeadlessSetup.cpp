#include "setup/HeadlessSetup.h"
