#pragma once
// The one shape of the eight circuit calculator windows.
//
// A window is a parameter frame (Frame2: one label and input box per input, in check order), a
// result frame (Frame3: one label and result box per result), the Calculate button (cmdCal)
// between their lower ends and, below, the converter's schematic (picLogo in Frame1). All that
// tells one converter from another is a TopologyDescription: captions, sizes, the inputs with
// their initial texts, defaults, conditions and prompts, the results, the formulas in computing
// order and the focus order. The window keeps no value of its own beyond its boxes' texts.
//
// Data flow: every change of an input box's text runs CalcResult, which reads the inputs as
// 32-bit floats, checks them silently, evaluates the formulas in order (each in 64-bit arithmetic
// over the values stored before it, then stored as a 32-bit float unless the step is 64-bit) and
// writes the results. Calculate first checks the 64-bit inputs loudly (a message naming the first
// failing input), then runs CalcResult.
//
// A run whose formula reaches an arithmetic limit (a division by zero, a value beyond the 32-bit
// float range) ends without writing any result box: the boxes keep showing the last complete
// calculation, just as after a failed silent check, so they never mix two runs.
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/StoredPicture.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace circuits {

// What an input must satisfy beyond being greater than 0.
enum class UpperBound { None, Below1, AtMost1 };

struct InputSpec {
  const char* symbol;     // the quantity's name in the formulas
  const char* box;        // the input box's name
  const char* labelName;  // the label's name; nullptr: "lbl" followed by the box's name after "txt"
  const char* label;      // the label's caption
  const char* initial;    // the text the box opens with
  const char* byDefault;  // written by a double-click; nullptr: the box has no default
  UpperBound bound;
  const char* prompt;     // the loud check's message when the input fails
};

struct ResultSpec {
  const char* box;
  const char* labelName;  // as for inputs
  const char* label;
};

// The values known so far in one run, by symbol: the inputs as read and every quantity computed
// before the current formula, as stored.
class Quantities {
 public:
  double operator[](std::string_view symbol) const;
  void Set(std::string_view symbol, double value);

 private:
  std::vector<std::pair<std::string_view, double>> values_;
};

enum class Precision { Single, Double };

struct FormulaStep {
  const char* symbol;  // the quantity this step computes
  const char* box;     // the result box that shows it
  Precision precision;
  double (*formula)(const Quantities&);
};

// Written with designated initialisers; a size the window does not fix stays 0.
struct TopologyDescription {
  const char* caption;
  int widthTwips;
  int heightTwips;
  const char* parameterFrame;  // Frame2
  const char* resultFrame;     // Frame3
  const char* pictureFrame;    // Frame1
  const char* picture;         // resource path of the schematic
  int pictureWidth;            // pixels
  int pictureHeight;
  int frameHeightTwips = 0;         // Frame2 and Frame3; 0: whatever is left above Frame1
  int pictureFrameWidthTwips = 0;   // Frame1; 0: the window's whole width
  int pictureFrameHeightTwips = 0;  // Frame1; 0: whatever the frames above leave
  const char* messageTitle;
  std::vector<InputSpec> inputs;
  std::vector<ResultSpec> results;
  std::vector<FormulaStep> formulas;
  std::vector<const char*> focusOrder;
};

}  // namespace circuits

class TopologyWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TopologyWindow(const circuits::TopologyDescription& description, QWidget* parent = nullptr);

  // Reads and checks the inputs silently and, when they pass, computes and writes every result.
  void CalcResult();

  // The boxes and labels by name; nullptr when this window has none of that name.
  QLineEdit* Box(std::string_view name) const;

  // The controls every circuit window has.
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  QPushButton* cmdCal;
  platform::StoredPicture* picLogo;

  // The boxes and named labels of all eight windows; a name this window lacks is nullptr.
  QLineEdit* txtIout = nullptr;
  QLineEdit* txtIin = nullptr;
  QLineEdit* txtIo = nullptr;
  QLineEdit* txtIL = nullptr;
  QLineEdit* txtILpk = nullptr;
  QLineEdit* txtILrms = nullptr;
  QLineEdit* txtdI = nullptr;
  QLineEdit* txtP = nullptr;
  QLineEdit* txtVin = nullptr;
  QLineEdit* txtVout = nullptr;
  QLineEdit* txtF = nullptr;
  QLineEdit* txtD = nullptr;
  QLineEdit* txtL = nullptr;
  QLineEdit* txtWenbolv = nullptr;
  QLineEdit* txtXiaolv = nullptr;
  QLabel* labDianliu = nullptr;
  QLabel* labDianganliang = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Input {
    const circuits::InputSpec* item;
    QLineEdit* box;
  };

  void BuildControls();
  void BindNamedMembers();
  void CheckAndCalculate();

  const circuits::TopologyDescription& description_;
  std::vector<Input> inputs_;
  std::vector<QLineEdit*> results_;  // in the order of the description's formulas
  bool focusPlaced_ = false;
};
