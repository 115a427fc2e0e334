#include "Module2.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Arithmetic.h"
#include "common/NumberText.h"

namespace {

// A calculation step whose value cannot be held: thrown by the step helpers below and caught at
// the top of the routine, which then returns nothing. The normal path never throws.
struct Unheld {};

// One step's 64-bit value rounded once to 32 bits.
inline float Step(double value) {
  const std::optional<float> single = common::ToSingle(value);
  if (!single) throw Unheld{};
  return *single;
}

// A 64-bit quotient; a zero divisor ends the run.
inline double Quot(double numerator, double denominator) {
  if (denominator == 0.0) throw Unheld{};
  return numerator / denominator;
}

inline double Sq(float value) {
  const double v = value;
  return v * v;
}

// Series codes in the order they are tried; the first exact match is the series.
enum class SeriesCode { None, ZEM, YOM, ZUK, ZEMC, ZUK_L, YAT, ZAR };

SeriesCode FindSeries(const std::string& series) {
  if (series == "ZEM") return SeriesCode::ZEM;
  if (series == "YOM") return SeriesCode::YOM;
  if (series == "ZUK") return SeriesCode::ZUK;
  if (series == "ZEMC") return SeriesCode::ZEMC;
  if (series == "ZUK-L") return SeriesCode::ZUK_L;
  if (series == "YAT") return SeriesCode::YAT;
  if (series == "ZAR") return SeriesCode::ZAR;
  return SeriesCode::None;
}

using std::pow;

// A roll-off fit in powers of H taken in equal steps: coefficient i belongs to H^(i * step).
// A ratio's denominator starts with 1; a plain sum has no denominator (denTerms 0).
struct Fit {
  double step;
  int numTerms;
  std::array<double, 9> num;
  int denTerms;
  std::array<double, 6> den;
};

enum FitId {
  kZEM26, kZEM40, kZEM60, kZEM75, kZEM90, kYOM40, kYOM60, kYOM75, kYOM90, kZUK26, kZUK60, kZUK75, kZUK90,
  kZUK125, kZUK147, kZUK160, kZUK173, kZEMC60, kZUKL60, kYAT40, kZAR26, kZAR60, kZAR90, kFitCount
};

// H in Oe after the clamp; the value is the percentage of the initial permeability left.
constexpr std::array<Fit, kFitCount> Fits = {{
    // ZEM26: in powers of H
    {1.0, 3,
     {100.07355768212, 0.169602939595094, 4.8505953105517e-4},
     4, {1, 0.00217012630866979, 4.1786455233426e-6, 3.63832465387762e-8}},
    // ZEM40: in powers of H
    {1.0, 3,
     {99.87911196585, -0.0954769747069509, 8.08850208746832e-5},
     3, {1, -0.000420333590982328, 9.5247314483765e-6}},
    // ZEM60: in powers of H
    {1.0, 3,
     {99.4331567650809, -0.184702988849205, 0.000594141863702009},
     4, {1, -0.000895791837650036, 2.11398771550689e-5, 5.41850342076942e-8}},
    // ZEM75: in powers of H
    {1.0, 3,
     {99.937536593176, -0.264708013575456, 0.00129541996804409},
     4, {1, -0.000372104750921793, 2.40827233347603e-5, 1.64844890129749e-7}},
    // ZEM90: in powers of H^2
    {2.0, 4,
     {99.9611257084086, 76.1020507431854, 0.0512318724375874, 2.18159647997184e-7},
     4, {1, 0.770687127352551, 0.000569485683600892, 4.77195082655814e-8}},
    // YOM40: in powers of H
    {1.0, 3,
     {99.9525751797969, -0.185894924878211, 0.000731142212640418},
     4, {1, -0.00131148709703635, 6.37832474913571e-6, 3.71683830129386e-8}},
    // YOM60: in powers of H^2
    {2.0, 4,
     {99.9725676567887, 346.271329010683, 0.00755487488362996, 1.64063732070825e-8},
     4, {1, 3.48293760145262, 0.000174994003853671, 3.67267711161913e-9}},
    // YOM75: in powers of H
    {1.0, 4,
     {99.9910676512734, 1437.55555202672, -1.83222839286072, 0.00524969441267347},
     4, {1, 14.379211138082, 0.00192381349220314, 0.000656364249892436}},
    // YOM90: in powers of H^2
    {2.0, 5,
     {100.000344630956, 757471.144142382, 10582385.2180421, 45056.6376877039, 0.229171096704095},
     5, {1, 6675.54631533577, 106885.883201656, 452.41681800719, 0.0439284135742648}},
    // ZUK26: in powers of H^2
    {2.0, 3,
     {99.7870980543109, 0.0407290975374626, 6.66411287417486e-8},
     3, {1, 0.000513955786927492, 9.17247601771437e-9}},
    // ZUK60: in powers of H
    {1.0, 4,
     {99.8360167265099, 6.4208676157694, 0.00706958508242458, 8.72253402398739e-5},
     5, {1, 0.0655558758253756, 0.000391071874705327, 2.38011053250603e-6, 3.61386781482527e-8}},
    // ZUK75: in powers of H^0.5
    {0.5, 4,
     {100.518555886536, 2.02992720807627, -0.469156696905081, 0.013280891220977},
     5, {1, 0.0425156377109016, -0.0111672643941075, 0.00213176507131167, -3.6290618239756e-5}},
    // ZUK90: in powers of H^0.5
    {0.5, 4,
     {100.000000494041, 12515929.5552224, -1017695.10302145, 34111.2124779599},
     5, {1, 121906.092291654, -5531.46976258181, -255.066430648036, 138.362123796683}},
    // ZUK125: in powers of H^0.5
    {0.5, 5,
     {100.000014960292, 24013.3258164309, -3068.86102956079, 138.415758643592, -1.86922513985542},
     5, {1, 238.603018516677, -28.4923152114634, 3.1058931801807, -0.0111424122995227}},
    // ZUK147: in powers of H
    {1.0, 4,
     {100.120552751411, 20.8148633533146, -0.0766304151707046, 0.000264372692127637},
     5, {1, 0.227349457052539, 0.00214859409045609, 4.84781557093688e-5, 5.34253989627812e-8}},
    // ZUK160: in powers of H^0.5
    {0.5, 5,
     {100.009253705919, 131380.469182289, -10191.8518742684, 220.147015753745, 7.93658094531412},
     5, {1, 1191.22659841353, 66.2697629214937, -37.6385091986934, 6.46250597899744}},
    // ZUK173: in powers of H^2
    {2.0, 5,
     {100.000000051758, 9365045.17581335, 8085851.01524992, 1394340.13371976, 5123.60769065776},
     6, {1, 91696.0874234166, 83088.1040673173, 15593.9243425222, 79.893848534381, 0.03881492813462}},
    // ZEMC60: in powers of H^0.5
    {0.5, 4,
     {102.148086446608, -10.9131547972139, 0.543048871352957, -0.0081300034099891},
     4, {1, -0.0878117813411027, 0.000890946981904661, 0.000459943924461005}},
    // ZUKL60: in powers of H^2
    {2.0, 5,
     {99.9999253740402, 118119229.185817, 9946882.26941112, 6438.25592187047, 0.0147834633724038},
     5, {1, 1181057.11688375, 101977.682399238, 85.7474837148805, 0.00700669516345694}},
    // YAT40: in powers of H^0.5
    {0.5, 4,
     {99.9182812449484, -12.8952153730228, 0.741393668269294, -0.0113620170491447},
     5, {1, -0.131914256083014, 0.00980887026655947, -0.00044462976924802, 2.12029989284991e-5}},
    // ZAR26: in powers of H^0.5
    {0.5, 6,
     {99.8599412765533, 0, 0.128462794738652, -0.0444167033967702, 0.00202539255264023, -2.65147432697702e-5},
     0, {}},
    // ZAR60: in powers of H^0.5
    {0.5, 9,
     {110.368508878346, -16.3464436629208, 7.73908622546577, -1.63011989144191, 0.162840648049264,
      -0.00893786444074965, 0.00027897086944809, -4.65926532276711e-6, 3.23881162731513e-8},
     0, {}},
    // ZAR90: in powers of H^0.5
    {0.5, 9,
     {100.154019777182, -1.336260240129, 1.39637128718979, -0.71097768642366, 0.0977534356693558,
      -0.00642648642388005, 0.000226164954013043, -4.11616067979288e-6, 3.05012178169777e-8},
     0, {}},
}};

double Evaluate(const Fit& fit, double H) {
  const auto terms = static_cast<std::size_t>(std::max(fit.numTerms, fit.denTerms));
  std::array<double, 9> power{};  // H^(i * step)
  power[0] = 1;
  for (std::size_t i = 1; i < terms; ++i) {
    const double exponent = static_cast<double>(i) * fit.step;
    power[i] = exponent == 1 ? H : pow(H, exponent);
  }
  double num = fit.num[0];
  for (std::size_t i = 1; i < static_cast<std::size_t>(fit.numTerms); ++i) num += fit.num[i] * power[i];
  if (fit.denTerms == 0) return num;
  double den = fit.den[0];
  for (std::size_t i = 1; i < static_cast<std::size_t>(fit.denTerms); ++i) den += fit.den[i] * power[i];
  return num / den;
}

// ZAR 125: a constant plus a Lorentz-shaped term centred at a negative force; K is formed in
// 64-bit from its three constants.
double ZAR125(double H) {
  const double K = (-42248.8353888496 / 3.1415926) * (-130.322432116556);
  return 1.8846771467544 + K / (pow(130.322432116556, 2) + 4 * pow(H + 13.5070171244114, 2));
}

constexpr int kLorentz = -1;
constexpr int kNone = -2;

struct RollOffEntry {
  SeriesCode series;
  std::int16_t permeability;
  int fit;                 // a FitId, or kLorentz
  int meanWith = kNone;    // a second FitId whose value is averaged with the first
};

constexpr RollOffEntry RollOffTable[] = {
    {SeriesCode::ZEM, 26, kZEM26},    {SeriesCode::ZEM, 40, kZEM40},     {SeriesCode::ZEM, 60, kZEM60},
    {SeriesCode::ZEM, 75, kZEM75},    {SeriesCode::ZEM, 90, kZEM90},     {SeriesCode::YOM, 26, kZEM26},
    {SeriesCode::YOM, 40, kYOM40},    {SeriesCode::YOM, 60, kYOM60},     {SeriesCode::YOM, 75, kYOM75},
    {SeriesCode::YOM, 90, kYOM90},    {SeriesCode::ZUK, 26, kZUK26},     {SeriesCode::ZUK, 60, kZUK60},
    {SeriesCode::ZUK, 75, kZUK75},    {SeriesCode::ZUK, 90, kZUK90},     {SeriesCode::ZUK, 125, kZUK125},
    {SeriesCode::ZUK, 147, kZUK147},  {SeriesCode::ZUK, 160, kZUK160},   {SeriesCode::ZUK, 173, kZUK173},
    {SeriesCode::ZEMC, 60, kZEMC60},  {SeriesCode::ZUK_L, 60, kZUKL60},  {SeriesCode::YAT, 40, kYAT40},
    {SeriesCode::ZAR, 26, kZAR26},    {SeriesCode::ZAR, 60, kZAR60},     {SeriesCode::ZAR, 75, kZAR60, kZAR90},
    {SeriesCode::ZAR, 90, kZAR90},    {SeriesCode::ZAR, 125, kLorentz},
};

// Steinmetz coefficients of one loss group: k * Bk^beta * F^alpha. A group without k uses the
// ZAR frequency polynomial in place of k * F^alpha.
struct LossGroup {
  double k;
  double alpha;  // exponent of F (kHz)
  double beta;   // exponent of Bk (kG)
  bool zarPolynomial = false;
};

constexpr LossGroup ZEMLow{13.6359073561592, 1.03462042069233, 2.21212532989623};
constexpr LossGroup ZEMHigh{1.37832664462702, 1.48592257983292, 2.25993429725961};
constexpr LossGroup YOMLow{14.7251555181386, 1.01962414920534, 2.07411214287226};
constexpr LossGroup YOMHigh{3.357313793513, 1.34879476205596, 2.18825568404846};
constexpr LossGroup ZUKLow{0.580950029194902, 1.74567017496015, 1.97662933654919};
constexpr LossGroup ZUKHigh{3.67510216057305, 1.09416457609007, 1.83597357512295};
constexpr LossGroup ZEMCGroup{5.07759663326979, 1.05527849539979, 1.79524045778166};
constexpr LossGroup ZUKLGroup{2.05292681417617, 1.19605621894201, 1.8978202009651};
constexpr LossGroup YATGroup{6.82512172887049, 1.23640925701716, 1.97191453314767};
constexpr LossGroup ZARLow{1.58456464093666, 1.20729109942056, 2.242535693};
constexpr LossGroup ZARHigh{0, 0, 2.28, true};

struct LossEntry {
  SeriesCode series;
  std::int16_t permeability;
  const LossGroup* group;
};

constexpr LossEntry LossTable[] = {
    {SeriesCode::ZEM, 26, &ZEMLow},     {SeriesCode::ZEM, 40, &ZEMLow},     {SeriesCode::ZEM, 60, &ZEMHigh},
    {SeriesCode::ZEM, 75, &ZEMHigh},    {SeriesCode::ZEM, 90, &ZEMHigh},    {SeriesCode::YOM, 26, &YOMLow},
    {SeriesCode::YOM, 40, &YOMLow},     {SeriesCode::YOM, 60, &YOMHigh},    {SeriesCode::YOM, 75, &YOMHigh},
    {SeriesCode::YOM, 90, &YOMHigh},    {SeriesCode::ZUK, 26, &ZUKLow},     {SeriesCode::ZUK, 60, &ZUKHigh},
    {SeriesCode::ZUK, 75, &ZUKHigh},    {SeriesCode::ZUK, 90, &ZUKHigh},    {SeriesCode::ZUK, 125, &ZUKHigh},
    {SeriesCode::ZUK, 147, &ZUKHigh},   {SeriesCode::ZUK, 160, &ZUKHigh},   {SeriesCode::ZUK, 173, &ZUKHigh},
    {SeriesCode::ZEMC, 60, &ZEMCGroup}, {SeriesCode::ZUK_L, 60, &ZUKLGroup}, {SeriesCode::YAT, 40, &YATGroup},
    {SeriesCode::ZAR, 26, &ZARLow},     {SeriesCode::ZAR, 60, &ZARHigh},    {SeriesCode::ZAR, 75, &ZARHigh},
    {SeriesCode::ZAR, 90, &ZARHigh},    {SeriesCode::ZAR, 125, &ZARHigh},
};

// The table entry of a material, or nothing.
template <typename Entry, std::size_t Size>
const Entry* FindMaterial(const Entry (&table)[Size], const std::string& series, std::int16_t permeability) {
  const SeriesCode code = FindSeries(series);
  if (code == SeriesCode::None) return nullptr;
  for (const Entry& e : table) {
    if (e.series == code && e.permeability == permeability) return &e;
  }
  return nullptr;
}

// ZAR 60 to 125: kz(F), F in kHz.
double ZARFrequencyFactor(double F) {
  return -13.9486749659657 + 14.1475130723223 * pow(F, 0.5) + 17.2457314178272 * F - 12.1242553824513 * pow(F, 1.5) +
         3.31773148895725 * pow(F, 2) - 0.413579630100765 * pow(F, 2.5) + 0.0241730791229382 * pow(F, 3) -
         0.00053035186461486 * pow(F, 3.5);
}

}  // namespace

float CalcPermPercent(std::int16_t Permeability, const std::string& Series, float H) {
  double h = H;
  if (!(h >= 3.0)) h = 3.0;  // also a NaN
  if (h > 800.0) h = 800.0;
  const RollOffEntry* entry = FindMaterial(RollOffTable, Series, Permeability);
  if (entry == nullptr) return 0.0f;
  const auto fit = [h](int id) { return Evaluate(Fits[static_cast<std::size_t>(id)], h); };
  double value;
  if (entry->fit == kLorentz) {
    value = ZAR125(h);
  } else if (entry->meanWith != kNone) {
    value = (fit(entry->fit) + fit(entry->meanWith)) / 2;
  } else {
    value = fit(entry->fit);
  }
  // Within 3..800 Oe every denominator stays positive and every value is small: always held.
  return static_cast<float>(value);
}

std::optional<float> CalcCoreLossDensity(std::int16_t Permeability, const std::string& Series, float Frequency,
                                         float FluxDensity) {
  try {
    const LossEntry* entry = FindMaterial(LossTable, Series, Permeability);
    if (entry == nullptr) return 0.0f;
    const float Bk = Step(static_cast<double>(FluxDensity) / 1000.0);
    const double F = Frequency;
    const LossGroup& g = *entry->group;
    if (g.zarPolynomial) return Step(pow(static_cast<double>(Bk), g.beta) * ZARFrequencyFactor(F));
    return Step(g.k * pow(static_cast<double>(Bk), g.beta) * pow(F, g.alpha));
  } catch (const Unheld&) {
    return std::nullopt;
  }
}

std::optional<DesignResult> CalcDesign(const CoreRecord& Core1, const CoreRecord& Core2, float Core1Count,
                                       float Core2Count, float Frequency, float Irms, float Ipeak, float dI,
                                       float WireDia, std::int16_t WirePieces, std::int16_t Turns) {
  try {
    const double d2 = Sq(WireDia);
    const double n = WirePieces;
    const double N = Turns;
    const double k = Core1Count;
    DesignResult r;
    r.WindowFill = Step(Quot((d2 * kQuarterPi) * n * N, Core1.WindowArea));
    r.Hpeak = Step(Quot((N * kFourTenthsPi) * Ipeak, Core1.PathLength));
    r.Hrms = Step(Quot((N * kFourTenthsPi) * Irms, Core1.PathLength));
    r.CurrentDensity = Step(Quot(Irms, (d2 * kQuarterPi) * n));
    r.TotalCoreVolume = Step(static_cast<double>(Core1.CoreVolume) * k);
    r.PermPercentPeak = CalcPermPercent(Core1.Permeability, Core1.Series, r.Hpeak);
    r.PermPercentRms = CalcPermPercent(Core1.Permeability, Core1.Series, r.Hrms);
    r.L0 = Step(N * N * Core1.AL / 1000 * k);
    r.Lpeak = Step(static_cast<double>(r.L0) / 100 * r.PermPercentPeak);
    r.Lrms = Step(static_cast<double>(r.L0) / 100 * r.PermPercentRms);
    r.FluxDensity = Step(Quot(static_cast<double>(r.Lpeak) * dI, Core1.Ae * k * N) * 100);
    const std::optional<float> lossDensity =
        CalcCoreLossDensity(Core1.Permeability, Core1.Series, Frequency, r.FluxDensity);
    if (!lossDensity) return std::nullopt;
    r.CoreLossDensity = *lossDensity;
    r.CoreLoss = Step(static_cast<double>(Core1.CoreVolume) * r.CoreLossDensity * k / 1000);
    r.WireLength = Step((static_cast<double>(Core1.CoatedHT) * 2 * k +
                         (static_cast<double>(Core1.CoatedOD) - Core1.CoatedID)) *
                        N * 1.11 / 1000);
    r.DCR = Step(Quot(Quot(static_cast<double>(r.WireLength) * 1.706e-8, (kPi * d2) / 1000000 / 4), n) * 1000);
    r.CopperWeight = Step(((static_cast<double>(r.WireLength) * kPi) * d2) / 4 * 8.9 * n);
    r.CopperLoss = Step(Sq(Irms) * r.DCR / 1000);
    r.Core1 = Core1;
    r.Core2 = Core2;
    r.Core1Count = Core1Count;
    r.Core2Count = Core2Count;
    r.Frequency = Frequency;
    r.Irms = Irms;
    r.Ipeak = Ipeak;
    r.dI = dI;
    r.WireDia = WireDia;
    r.WirePieces = WirePieces;
    r.Turns = Turns;
    return r;
  } catch (const Unheld&) {
    return std::nullopt;
  }
}

std::optional<float> CalcH(std::int16_t Turns, float Current, const CoreRecord& Core) {
  if (Core.PathLength == 0.0f) return std::nullopt;
  return common::ToSingle(static_cast<double>(Turns) * 1.25664 * Current / Core.PathLength);
}

std::optional<float> CalcInductance(std::int16_t Turns, const CoreRecord& Core, float Current) {
  const double N = Turns;
  if (Current == 0.0f) return common::ToSingle(N * Core.AL * N / 1000);
  const std::optional<float> H = CalcH(Turns, Current, Core);
  if (!H) return std::nullopt;
  const float p = CalcPermPercent(Core.Permeability, Core.Series, *H);
  return common::ToSingle(N * Core.AL * N * p / 100000);
}

std::optional<WireChoice> ChooseWire(float Irms, float TargetDensity) {
  if (!(TargetDensity > 0) || !(Irms >= 0)) return std::nullopt;
  try {
    constexpr double kMargin = 0.15;
    constexpr int kTrials = 18;
    float D = 2.0f;
    WireChoice choice;
    for (int trial = 1; trial <= kTrials; ++trial) {
      const float A = Step(pow(Quot(4 * static_cast<double>(Irms), TargetDensity * kPi), 0.5));
      const float r = Step(Sq(A) / Sq(D));
      const std::optional<std::int16_t> rounded = common::RoundToInt16(r);
      if (!rounded) return std::nullopt;
      const std::int16_t n = *rounded == 0 ? std::int16_t{1} : *rounded;
      const double J = static_cast<double>(Irms) * 4 / kPi / Sq(D) / n;

      const std::optional<std::string> densityText = common::ShowFixedDouble(J, 2);
      const std::optional<std::string> diameterText = common::ShowFixedDouble(D, 1);
      if (!densityText || !diameterText) return std::nullopt;
      choice.Irms = Irms;
      choice.CurrentDensity = Step(common::ReadNumber(*densityText));
      choice.WireDia = Step(common::ReadNumber(*diameterText));
      choice.WirePieces = n;

      const double excess = J - TargetDensity;
      if (excess > 0 && excess <= kMargin) return choice;
      // Back to the series' one-decimal value (halves to even) before stepping down, so the
      // diameters do not drift.
      D = Step(std::nearbyint(static_cast<double>(D) * 10) / 10 - 0.1);
    }
    return choice;
  } catch (const Unheld&) {
    return std::nullopt;
  }
}
