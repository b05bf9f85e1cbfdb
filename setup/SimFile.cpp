#include "setup/SimFile.h"
