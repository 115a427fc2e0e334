#include "Module1.h"
// placeholder until the catalogue lands
void BuildCatalogue() {}
std::int16_t CatalogueCount() { return 0; }
const CoreRecord& Catalogue(int) { static const CoreRecord empty; return empty; }
