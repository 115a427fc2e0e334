#include "AdvancedText.h"
