#include "setup/PageRecord.h"
