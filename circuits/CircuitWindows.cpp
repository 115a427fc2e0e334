/*
 * Builds eight constant tables, one per converter topology, that give a shared window class its
 * texts, sizes, input boxes, result boxes and formulas. Each formula step stores a quantity under
 * a name and names the text box that belongs to it, and its lambda looks up inputs and earlier
 * quantities by name, so a step must follow the ones it reads. The name strings are the only tie
 * between inputs, steps and boxes. Shared specs and helpers come first because the tables copy
 * them during start-up, and objects in one source file are initialised in order of definition. The
 * constructors at the end just hand a table to TopologyWindow.
 */
#include "CircuitWindows.h"

#include <cmath>
#include <initializer_list>
#include <vector>

// The descriptions of the eight topologies. Every formula runs in 64-bit arithmetic, left to
// right as written, over the inputs and the quantities stored before it; the window then rounds
// its value once to a 32-bit float (unless the step is 64-bit) for the later formulas to use.
// Symbols: f is the switching frequency in kHz (the factor 1000 turns V / (A·kHz) into µH),
// g the ripple ratio γ, eta the efficiency η.

namespace {

using circuits::FormulaStep;
using circuits::InputSpec;
using circuits::Precision;
using circuits::Quantities;
using circuits::ResultSpec;
using circuits::TopologyDescription;
using circuits::UpperBound;

constexpr char kTitle[] = "Error Message(VEXA Zedededo)";

// Ratio of peak to RMS value of a sine, kept at 64 bits so that it adds no rounding of its own.
// The PFC and inverter formulas use it to go from RMS to peak and, in PFC, back again.
double Sqrt2() { return std::sqrt(2.0); }

// Inputs named alike in most windows.
const InputSpec kPower{"P", "txtP", "labDianliu", "Power P (W)", "", nullptr, UpperBound::None,
                       "Please Input“Power P (W)”！"};
// The name f must stay as it is, because the formulas look the value up under it. They divide by
// it in kHz, and the closing factor 1000 relies on that unit.
const InputSpec kFrequency{"f", "txtF", "Label2", "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
                           "Please Input“Switching Frequency f (kHz)”！"};
// γ divides the inductance in each topology, directly or, in the buck table, through ΔI. Doubling
// it from 0.2 to 0.4 therefore halves L and doubles the ripple current.
const InputSpec kRippleRatio{"g", "txtWenbolv", "Label4", "Ripple ratio γ", "0.2", "0.2", UpperBound::None,
                             "Please Input“Ripple ratio γ”！"};
// Here D is typed in by the user, whereas the non-isolated tables compute it from the voltages.
// The isolated inputs hold no primary voltage from which it could be derived. This spec names the
// same labDianliu as kPower, so a table uses one or the other.
const InputSpec kDutyRatio{"D", "txtD", "labDianliu", "Duty Ratio D", "0.4", "0.4", UpperBound::Below1,
                           "Please Input“Duty Ratio D”！"};
// Names the same labDianganliang that the windows with a power input use for Vin, since the
// isolated windows ask for the output voltage and not for an input voltage.
const InputSpec kIsolatedVout{"Vout", "txtVout", "labDianganliang", "Output Voltage Vout (V)", "", nullptr,
                              UpperBound::None, "Please Input“Output Voltage Vout”！Unit is Volt（V）"};

// Results named alike in most windows.
const ResultSpec kRipple{"txtdI", "Label14", "Ripple Current ΔI (A)"};
// Uses the same box name, txtD, as the input kDutyRatio. It belongs only in tables that compute D;
// the isolated tables take D as an input and leave this result out.
const ResultSpec kDuty{"txtD", "Label15", "Duty Ratio D"};
// PFC and the isolated windows word this result as L@Ipk. The other tables describe the same txtL
// box as L@IL and so spell out their own entry.
const ResultSpec kInductanceAtIpk{"txtL", "Label16", "Inductance L@Ipk (μH)"};

// ΔI = I × γ and ILpk = ΔI / 2 + I for the current I the inductor carries.
template <const char* Current>
std::vector<FormulaStep> RippleAndPeak() {
  // The current's name is a template argument, so the lambdas need no capture. That current must
  // already be an input or the result of an earlier step, and ΔI must precede ILpk, which reads
  // it. With 10 A and γ = 0.2, ΔI is 2 A and ILpk is 2 / 2 + 10 = 11 A.
  return {
      {"dI", "txtdI", Precision::Single, [](const Quantities& q) { return q[Current] * q["g"]; }},
      {"ILpk", "txtILpk", Precision::Single, [](const Quantities& q) { return q["dI"] / 2 + q[Current]; }},
  };
}
// These names are arrays at namespace scope because a string literal cannot be a template
// argument. The text must match the quantity name in the table: Iout is an input for the buck and
// isolated windows.
constexpr char kIout[] = "Iout";
// In the boost and buck-boost tables Iin is a computed quantity, so its step has to stand before
// the RippleAndPeak part.
constexpr char kIin[] = "Iin";
// Computed by the inverter table as the sine peak of Iout, again ahead of the RippleAndPeak part.
constexpr char kIL[] = "IL";

// The steps of the parts, one after another.
std::vector<FormulaStep> Join(std::initializer_list<std::vector<FormulaStep>> parts) {
  // Keeps the order of the parts and of the steps inside them, which is the order the formulas
  // depend on. The steps are copied, since elements of an initializer_list are const and cannot be
  // moved from. An empty part adds nothing.
  std::vector<FormulaStep> steps;
  for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

// D and ΔI must be ready before L, while Po is only shown. With Vin = 20 V, Vout = 5 V, Iout = 10
// A, γ = 0.2 and f = 100 kHz, D is 0.25, ΔI is 2 A and L = 15 × 0.25 / 2 / 100 × 1000 = 18.75 µH.
// D stays below 1 only while Vout is below Vin.
const TopologyDescription kBuck{
    .caption = "BUCK Circuit",
    .widthTwips = 11460,
    .heightTwips = 8820,
    .parameterFrame = "BUCK Circuit Parameter",
    .resultFrame = "BUCK Circuit Inductance Calculate",
    .pictureFrame = "Typical circuit diagram：BUCK TOP",
    .picture = ":/circuits/buck.svg",
    .pictureWidth = 610,
    .pictureHeight = 298,
    .messageTitle = kTitle,
    .inputs =
        {
            {"Iout", "txtIout", nullptr, "Output Current Iout (A)", "", nullptr, UpperBound::None,
             "Please input “Output Current Iout (A)”！"},
            {"Vin", "txtVin", nullptr, "Input Voltage Vin (V)", "", nullptr, UpperBound::None,
             "Please Input“Input Voltage Vin (V)”！"},
            {"Vout", "txtVout", nullptr, "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
             "Please Input“Output Voltage Vout (V)”！"},
            {"f", "txtF", nullptr, "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
             "Please Input“Switching Frequency f (kHz)”！"},
            {"g", "txtWenbolv", nullptr, "Ripple ratio γ", "0.2", "0.2", UpperBound::None,
             "Please Input“Ripple ratio γ”！"},
        },
    .results =
        {
            {"txtL", nullptr, "Inductance L@IL (μH)"},
            {"txtILpk", nullptr, "Inductor Current ILpk (A)"},
            {"txtP", nullptr, "Output Power Po(W)"},
            {"txtdI", nullptr, "Ripple Current ΔI (A)"},
            {"txtD", nullptr, "Duty Ratio D"},
        },
    .formulas = Join({
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return q["Vout"] / q["Vin"]; }},
            {"Po", "txtP", Precision::Single, [](const Quantities& q) { return q["Vout"] * q["Iout"]; }},
        },
        RippleAndPeak<kIout>(),
        {
            {"L", "txtL", Precision::Single,
             [](const Quantities& q) { return (q["Vin"] - q["Vout"]) * q["D"] / q["dI"] / q["f"] * 1000; }},
        },
    }),
    .focusOrder = {"txtIout", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtP", "txtD", "txtdI",
                   "picLogo", "cmdCal"},
};

// The inductor carries the input current, so the ripple is taken from Iin, which the box txtILrms
// shows. No efficiency enters, hence Iin equals P / Vin. With P = 100 W, Vin = 20 V, Vout = 40 V,
// γ = 0.2 and f = 100 kHz, D is 0.5, Io 2.5 A, Iin 5 A, ΔI 1 A, ILpk 5.5 A and L 100 µH. D is
// positive only for Vout above Vin.
const TopologyDescription kBoost{
    .caption = "Boost Circuit",
    .widthTwips = 11460,
    .heightTwips = 8820,
    .parameterFrame = "BOOST Circuit Parameter",
    .resultFrame = "BOOST Circuit Inductance Calculate",
    .pictureFrame = "Typical circuit diagram：BOOST TOP",
    .picture = ":/circuits/boost.svg",
    .pictureWidth = 610,
    .pictureHeight = 298,
    // The one window whose title has a blank before the parenthesis.
    .messageTitle = "Error Message (VEXA Zedededo)",
    .inputs =
        {
            {"P", "txtP", nullptr, "Power P (W)", "", nullptr, UpperBound::None,
             "Please input “Power”！Unit is Watt（W）"},
            {"Vin", "txtVin", nullptr, "Input Voltage Vin (V)", "", nullptr, UpperBound::None,
             "Please input “Input Votage Vin”！Unit is Volt（V）"},
            {"Vout", "txtVout", nullptr, "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
             "Please input“Output Votage Vout”！Unit is Volt（V）"},
            {"f", "txtF", nullptr, "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
             "Please input “Frequency f”！Unit is kilohertz（kHz）"},
            {"g", "txtWenbolv", nullptr, "Ripple ratio γ", "0.2", "0.2", UpperBound::None,
             "Please input “Ripple ratio γ”！"},
        },
    .results =
        {
            {"txtL", nullptr, "Inductance L@IL (μH)"},
            {"txtILpk", nullptr, "Inductor Peak Current ILpk (A)"},
            {"txtILrms", nullptr, "Input Current Iin (A)"},
            {"txtIo", nullptr, "Rated Output curren Iout (A)"},
            {"txtdI", nullptr, "Ripple current ΔI (A)"},
            {"txtD", nullptr, "Duty Ratio D"},
        },
    .formulas = Join({
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return (q["Vout"] - q["Vin"]) / q["Vout"]; }},
            {"Io", "txtIo", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"Iin", "txtILrms", Precision::Single, [](const Quantities& q) { return q["Io"] / (1 - q["D"]); }},
        },
        RippleAndPeak<kIin>(),
        {
            {"L", "txtL", Precision::Single,
             [](const Quantities& q) { return q["D"] * q["Vin"] * (1 - q["D"]) / q["g"] / q["Io"] / q["f"] * 1000; }},
        },
    }),
    .focusOrder = {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtILrms", "txtD", "txtdI",
                   "txtIo", "picLogo", "cmdCal"},
};

// The ripple and peak are based on Iout / (1 - D), stored as Iin. D lies between 0 and 1 for any
// two positive voltages, so Vout may be above or below Vin. With P = 100 W, both voltages 20 V and
// γ = 0.2, D is 0.5, Iout 5 A, Iin 10 A, ΔI 2 A and ILpk 11 A.
const TopologyDescription kBuckBoost{
    .caption = "BUCK-BOOST Circuit",
    .widthTwips = 11460,
    .heightTwips = 8820,
    .parameterFrame = "BUCK-BOOST Circuit Parameter",
    .resultFrame = "BUCK-BOOST Circuit Inductance Calculate",
    .pictureFrame = "Typical circuit diagram：BUCK-BOOST TOP",
    .picture = ":/circuits/buckboost.svg",
    .pictureWidth = 610,
    .pictureHeight = 298,
    .messageTitle = kTitle,
    .inputs =
        {
            kPower,
            {"Vin", "txtVin", "labDianganliang", "Input Voltage Vin (V)", "", nullptr, UpperBound::None,
             "Please Input“Input Voltage Vin (V)”！"},
            {"Vout", "txtVout", "Label1", "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
             "Please Input“Output Voltage Vout (V)”！"},
            kFrequency,
            kRippleRatio,
        },
    .results =
        {
            {"txtL", "Label16", "Inductance L@IL (μH)"},
            {"txtILpk", "Label13", "Inductor Current ILpk (A)"},
            {"txtIin", "Label12", "Input Current Iin (A)"},
            {"txtIout", "Label11", "Output Current Iout (A)"},
            kRipple,
            kDuty,
        },
    .formulas = Join({
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return q["Vout"] / (q["Vin"] + q["Vout"]); }},
            {"Iout", "txtIout", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"Iin", "txtIin", Precision::Single, [](const Quantities& q) { return q["Iout"] / (1 - q["D"]); }},
        },
        RippleAndPeak<kIin>(),
        {
            {"L", "txtL", Precision::Single,
             [](const Quantities& q) {
               // This is Vin × D / (ΔI × f) with ΔI written out as γ × Iout / (1 - D), the same
               // form as in the boost table. Continuing the example at 100 kHz: 0.5 × 20 × 0.5 /
               // 0.2 / 5 / 100 × 1000 = 50 µH.
               return q["D"] * q["Vin"] * (1 - q["D"]) / q["g"] / q["Iout"] / q["f"] * 1000;
             }},
        },
    }),
    .focusOrder = {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtIin", "txtD", "txtdI",
                   "txtIout", "picLogo", "cmdCal"},
};

// Vin is an RMS value, so D and L use its peak, √2 × Vin, and D is positive only if Vout exceeds
// that peak. ILpk comes from power and efficiency and ΔI from ILpk, the reverse of RippleAndPeak,
// which is why that helper is not used. With P = 980 W, Vin = 200 V, Vout = 400 V, η = 0.98, γ =
// 0.2 and f = 100 kHz, D is about 0.293, ILpk 7.07 A, ILrms 5 A, ΔI 1.41 A and L 586 µH.
const TopologyDescription kPfc{
    .caption = "PFC Circuit",
    .widthTwips = 11535,
    .heightTwips = 8415,
    .parameterFrame = "PFC Circuit Parameter",
    .resultFrame = "PFC Circuit Inductance Calculate",
    .pictureFrame = "Typical circuit diagram：PFC TOP",
    .picture = ":/circuits/pfc.svg",
    .pictureWidth = 611,
    .pictureHeight = 261,
    .messageTitle = kTitle,
    .inputs =
        {
            kPower,
            {"Vin", "txtVin", "labDianganliang", "Input VoltageAC Vin (V)", "", nullptr, UpperBound::None,
             "Please Input“Input VoltageAC Vin (V)”！"},
            {"Vout", "txtVout", "Label1", "Output VoltageDC Vout (V)", "", nullptr, UpperBound::None,
             "Please Input“Output VoltageDC Vout (V)”！"},
            kFrequency,
            {"eta", "txtXiaolv", "Label3", "Efficiency η", "0.98", "0.98", UpperBound::AtMost1,
             "Please Input“Efficiency η”！Add 0<η<1"},
            kRippleRatio,
        },
    .results =
        {
            kInductanceAtIpk,
            {"txtILpk", "Label13", "Inductor Peak Current ILpk (A)"},
            {"txtILrms", "Label12", "Inductor RMS Current ILrms (A)"},
            kDuty,
            kRipple,
            {"txtIo", "Label11", "Output Curent Io (A)"},
        },
    .formulas =
        {
            {"D", "txtD", Precision::Single,
             [](const Quantities& q) { return (q["Vout"] - q["Vin"] * Sqrt2()) / q["Vout"]; }},
            {"ILpk", "txtILpk", Precision::Single,
             [](const Quantities& q) { return Sqrt2() * q["P"] / q["Vin"] / q["eta"]; }},
            // The one quantity the window keeps and shows at 64 bits.
            {"ILrms", "txtILrms", Precision::Double, [](const Quantities& q) { return q["ILpk"] / Sqrt2(); }},
            {"Io", "txtIo", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"dI", "txtdI", Precision::Single, [](const Quantities& q) { return q["ILpk"] * q["g"]; }},
            {"L", "txtL", Precision::Single,
             [](const Quantities& q) { return Sqrt2() * q["Vin"] * q["D"] / q["g"] / q["ILpk"] / q["f"] * 1000; }},
        },
    .focusOrder = {"txtP", "txtVin", "txtVout", "txtF", "txtXiaolv", "txtWenbolv", "txtL", "txtILpk", "txtILrms",
                   "txtD", "txtdI", "txtIo", "picLogo", "cmdCal"},
};

// Iout is an RMS value; IL is its sine peak, and ripple and ILpk are taken from IL. D is only
// shown, as no later step reads it. With P = 2000 W, Vin = 400 V, Vout = 200 V and γ = 0.2, Iout
// is 10 A, IL 14.14 A, ΔI 2.83 A and ILpk 15.56 A.
const TopologyDescription kInverterLC{
    .caption = "Inverter Circuit",
    .widthTwips = 11505,
    .heightTwips = 10020,
    .parameterFrame = "INV Circuit Parameter",
    .resultFrame = "Circuit Inductance Calculate",
    .pictureFrame = "Typical circuit diagram：Inverter LC TOP",
    .picture = ":/circuits/inverterlc.svg",
    .pictureWidth = 610,
    .pictureHeight = 380,
    .messageTitle = kTitle,
    .inputs =
        {
            kPower,
            {"Vin", "txtVin", "labDianganliang", "Input Voltage Vdc (V)", "", nullptr, UpperBound::None,
             "Please Input“Input Voltage Vdc (V)”！Unit is Volt（V）"},
            {"Vout", "txtVout", "Label1", "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
             "Please Input“Output Voltage Vout (V)”！Unit is Volt（V）"},
            kFrequency,
            kRippleRatio,
        },
    .results =
        {
            {"txtL", "Label16", "Inductance L@IL (μH)"},
            {"txtILpk", "Label13", "Inductor Peak Current ILpk (A)"},
            {"txtIL", "Label12", "Inductor Peak Current IL (A)"},
            {"txtIout", "Label11", "Output RMS Current Iout (A)"},
            kRipple,
            kDuty,
        },
    .formulas = Join({
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return q["Vout"] / q["Vin"]; }},
            {"Iout", "txtIout", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"IL", "txtIL", Precision::Single, [](const Quantities& q) { return q["Iout"] * Sqrt2(); }},
        },
        RippleAndPeak<kIL>(),
        {
            {"L", "txtL", Precision::Single,
             [](const Quantities& q) {
               // The buck formula with D written out as Vout / Vin and ΔI as γ × IL, so the
               // rounded D and ΔI do not enter. For the example above at 20 kHz it gives about
               // 1768 µH.
               return (q["Vin"] - q["Vout"]) * q["Vout"] / q["g"] / q["IL"] / q["f"] / q["Vin"] * 1000;
             }},
        },
    }),
    .focusOrder = {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtIL", "txtD", "txtdI",
                   "txtIout", "picLogo", "cmdCal"},
};

// The forward, push-pull and full-bridge windows size the output inductor of an isolated
// converter from the same five inputs; the duty-ratio box comes last in their focus order.
const std::vector<const char*> kIsolatedFocusOrder{"txtVout", "txtIout", "txtF",    "txtWenbolv", "txtL",
                                                   "txtILpk", "txtdI",   "picLogo", "cmdCal",     "txtD"};

// Only the wording of the peak-current label differs between the isolated windows. The callers
// pass string literals, which live as long as the program, so the pointer stays valid in the
// stored spec.
std::vector<ResultSpec> IsolatedResults(const char* peakLabel) {
  return {kInductanceAtIpk, {"txtILpk", "Label13", peakLabel}, kRipple};
}

// D and Iout are both inputs here, so the ripple steps can come first. The frequency and current
// entries are written out because their prompts place the unit differently from the ones used in
// the bridged windows.
const TopologyDescription kForward{
    .caption = "Forward converter Circuit",
    .widthTwips = 11595,
    .heightTwips = 9345,
    .parameterFrame = "Circuit Parameter",
    .resultFrame = "Circuit Inductance Calculate",
    .pictureFrame = "Typical circuit diagram：Forward converter TOP",
    .picture = ":/circuits/forward.svg",
    .pictureWidth = 610,
    .pictureHeight = 320,
    .messageTitle = kTitle,
    .inputs =
        {
            kIsolatedVout,
            {"f", "txtF", "Label2", "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
             "Please Input“Switching Frequency f”（kHz）！"},
            {"Iout", "txtIout", "Label1", "Output Current Iout(A)", "", nullptr, UpperBound::None,
             "Please Input“Output Current Iout”（A）！"},
            kDutyRatio,
            kRippleRatio,
        },
    .results = IsolatedResults("Inductor Peak Current ILpk (A)"),
    .formulas = Join({
        RippleAndPeak<kIout>(),
        {
            {"L", "txtL", Precision::Single,
             [](const Quantities& q) {
               // (1 / D - 1) × D reduces to 1 - D, the part of the period in which the inductor
               // discharges into Vout. With Vout = 12 V, D = 0.4, γ = 0.2, Iout = 10 A and f = 100
               // kHz: 1.5 × 12 × 0.4 / 0.2 / 10 / 100 × 1000 = 36 µH. D must not be 0, as it is a
               // divisor.
               return (1 / q["D"] - 1) * q["Vout"] * q["D"] / q["g"] / q["Iout"] / q["f"] * 1000;
             }},
        },
    }),
    .focusOrder = kIsolatedFocusOrder,
};

// Push-pull and full bridge differ only in texts, sizes and picture.
struct BridgedDifferences {
  const char* caption;
  // A twip is 1/1440 inch, or 1/15 of a pixel at 96 dpi, so a width of 11580 is 772 pixels there.
  int widthTwips;
  int heightTwips;
  const char* pictureFrame;
  const char* picture;
  int pictureHeight;
  // This and the next member, with the fixed picture frame width in Bridged, are set for these two
  // windows only. The other six tables leave the frame sizes out and keep the defaults of
  // TopologyDescription.
  int frameHeightTwips;
  int pictureFrameHeightTwips;
  const char* peakLabel;
};

// Returns a complete table by value, so the argument may be a temporary. Designated initializers
// must follow the order in which TopologyDescription declares its members, so a new entry has to
// go in at its declared place.
TopologyDescription Bridged(const BridgedDifferences& d) {
  return {
      .caption = d.caption,
      .widthTwips = d.widthTwips,
      .heightTwips = d.heightTwips,
      .parameterFrame = "Circuit Parameter",
      .resultFrame = "Circuit Inductance Calculate",
      .pictureFrame = d.pictureFrame,
      .picture = d.picture,
      .pictureWidth = 610,
      .pictureHeight = d.pictureHeight,
      .frameHeightTwips = d.frameHeightTwips,
      .pictureFrameWidthTwips = 10815,
      .pictureFrameHeightTwips = d.pictureFrameHeightTwips,
      .messageTitle = kTitle,
      .inputs =
          {
              kIsolatedVout,
              kFrequency,
              {"Iout", "txtIout", "Label1", "Output Current Iout(A)", "", nullptr, UpperBound::None,
               "Please Input“Output Current Iout(A)”！"},
              kDutyRatio,
              kRippleRatio,
          },
      .results = IsolatedResults(d.peakLabel),
      .formulas = Join({
          RippleAndPeak<kIout>(),
          {
              {"L", "txtL", Precision::Single,
               [](const Quantities& q) {
                 // The 2.0 matters: 1 / 2 in integers would be 0. The factor reduces to 0.5 - D,
                 // because each half period has its own pulse, and it is positive only for D below
                 // 0.5. With the values of the forward example, 0.25 × 12 × 0.4 / 0.2 / 10 / 100 ×
                 // 1000 = 6 µH, against 36 µH there.
                 return (1 / 2.0 / q["D"] - 1) * q["Vout"] * q["D"] / q["g"] / q["Iout"] / q["f"] * 1000;
               }},
          },
      }),
      .focusOrder = kIsolatedFocusOrder,
  };
}

// The taller picture, 440 against 320 in the full-bridge table, goes with a taller picture frame
// and window; the other frame height is smaller here.
const TopologyDescription kPushPull = Bridged({
    .caption = "Push-pul Circuit",
    .widthTwips = 11580,
    .heightTwips = 10185,
    .pictureFrame = "Typical circuit diagram：Push-pul  TOP",  // two blanks before TOP
    .picture = ":/circuits/pushpull.svg",
    .pictureHeight = 440,
    .frameHeightTwips = 2805,
    .pictureFrameHeightTwips = 6945,
    .peakLabel = "Inductor Peak Curent ILpk (A)",
});
// Window size and picture height equal those of kForward, but the inductance follows the bridged
// formula.
const TopologyDescription kFullBridge = Bridged({
    .caption = "Full-bridge Circuit",
    .widthTwips = 11595,
    .heightTwips = 9345,
    .pictureFrame = "Typical circuit diagram：Full-bridge TOP",
    .picture = ":/circuits/fullbridge.svg",
    .pictureHeight = 320,
    .frameHeightTwips = 3405,
    .pictureFrameHeightTwips = 5385,
    .peakLabel = "Inductor peak Current ILpk (A)",
});

}  // namespace

// The table is a constant that lives until the program ends, so it outlasts the window. It is
// filled during start-up, so a window must not be created by the initialiser of a global object in
// another source file, which may run earlier.
frmTOPBUCK::frmTOPBUCK(QWidget* parent) : TopologyWindow(kBuck, parent) {}
frmTOPBOOST::frmTOPBOOST(QWidget* parent) : TopologyWindow(kBoost, parent) {}
frmTOPBUCKBOOST::frmTOPBUCKBOOST(QWidget* parent) : TopologyWindow(kBuckBoost, parent) {}
frmTOPPFC::frmTOPPFC(QWidget* parent) : TopologyWindow(kPfc, parent) {}
frmTOPNibianLC::frmTOPNibianLC(QWidget* parent) : TopologyWindow(kInverterLC, parent) {}
// The class name does not show the topology; the table passed here decides it, for this window the
// forward converter.
frmTOPZhengji::frmTOPZhengji(QWidget* parent) : TopologyWindow(kForward, parent) {}
frmTOPTuiwan::frmTOPTuiwan(QWidget* parent) : TopologyWindow(kPushPull, parent) {}
frmTOPQuanqiao::frmTOPQuanqiao(QWidget* parent) : TopologyWindow(kFullBridge, parent) {}
