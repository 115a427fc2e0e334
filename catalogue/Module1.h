#pragma once
// The built-in core catalogue: 754 records, indexed 1 to 754, generated once at start-up from the
// size table and the seven series blocks, read-only afterwards.
#include <cstdint>

#include "CoreRecord.h"

// Fills the catalogue; called once, before any window exists. Calling it again rebuilds the same
// 754 records.
void BuildCatalogue();

// The number of records, 754 once the catalogue is built (0 before); the bound of every scan.
std::int16_t CatalogueCount();

// Record `index`, 1 <= index <= CatalogueCount(). Outside that range: the empty record.
const CoreRecord& Catalogue(int index);
