#include "EasyText.h"
