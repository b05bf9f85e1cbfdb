#include "setup/NumberText.h"
