#include "EasySearch.h"
