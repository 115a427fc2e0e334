// The model's hot paths: CalcInductance runs once per trial winding of the Easy search (about
// 200 000 calls a search), CalcDesign once per recalculation of the Advanced window.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "catalogue/Module1.h"
#include "catalogue/Module2.h"

namespace {

const CoreRecord& Core(int index) {
  static const bool built = (BuildCatalogue(), true);
  (void)built;
  return Catalogue(index);
}

// One trial winding on the worked-example core (ZEM130075), under bias.
void BM_CalcInductance(benchmark::State& state) {
  const CoreRecord& core = Core(59);
  std::int16_t turns = 41;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcInductance(turns, core, 10.0f));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalcInductance);

// The Easy search's pattern: every catalogue core, rising turns until the inductance is reached.
void BM_CalcInductanceCatalogueScan(benchmark::State& state) {
  const float target = 200.0f;  // uH
  std::int64_t calls = 0;
  for (auto _ : state) {
    for (int i = 1; i <= CatalogueCount(); ++i) {
      const CoreRecord& core = Core(i);
      for (std::int16_t turns = 1; turns < 400; ++turns) {
        ++calls;
        const std::optional<float> l = CalcInductance(turns, core, 10.0f);
        if (!l || *l >= target) break;
      }
    }
  }
  state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalcInductanceCatalogueScan)->Unit(benchmark::kMillisecond);

void BM_CalcInductanceNoCurrent(benchmark::State& state) {
  const CoreRecord& core = Core(59);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcInductance(41, core, 0.0f));
  }
}
BENCHMARK(BM_CalcInductanceNoCurrent);

void BM_CalcDesign(benchmark::State& state) {
  const CoreRecord& core = Core(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcDesign(core, core, 1, 0, 100, 10, 12, 4, 1.4f, 2, 41));
  }
  state.SetLabel(core.PartNo);
}
// ZEM130075 (ratio fit, Steinmetz loss), ZUK401173 (the longest fit), ZAR401125 (Lorentz fit and
// the ZAR frequency polynomial).
BENCHMARK(BM_CalcDesign)->Arg(59)->Arg(522)->Arg(754);

void BM_ChooseWire(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseWire(1.0f, 3.2f));  // all 18 trials
  }
}
BENCHMARK(BM_ChooseWire);

}  // namespace

BENCHMARK_MAIN();
