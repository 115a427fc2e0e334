#include "Module2.h"
// placeholder until the model lands
float CalcPermPercent(std::int16_t, const std::string&, float) { return 0; }
std::optional<float> CalcCoreLossDensity(std::int16_t, const std::string&, float, float) { return std::nullopt; }
std::optional<DesignResult> CalcDesign(const CoreRecord&, const CoreRecord&, float, float, float, float, float, float,
                                       float, std::int16_t, std::int16_t) { return std::nullopt; }
std::optional<float> CalcH(std::int16_t, float, const CoreRecord&) { return std::nullopt; }
std::optional<float> CalcInductance(std::int16_t, const CoreRecord&, float) { return std::nullopt; }
std::optional<WireChoice> ChooseWire(float, float) { return std::nullopt; }
