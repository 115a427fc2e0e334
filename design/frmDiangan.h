#pragma once
// The Advanced Inductor Calculate window: one winding evaluated live on one catalogue core.
//
// Parts and data flow:
//   - Frame2 "Parameter": the winding inputs (currents, frequency, wire, wire count, turns with
//     their scroll bar, core count). Every edit runs that box's rule, which may rewrite other
//     boxes (each write runs the written box's own rule at once, as typing would), and ends in
//     CalcSolution.
//   - Frame1 "Please choose core": a search box that refills the part-number list, and the list;
//     picking a part number writes the core text and runs CalcSolution.
//   - Frame3 "Show Solution ": the core text and the solution text.
// The window keeps nothing between events but the contents of its controls: CalcSolution reads
// the boxes afresh, checks them silently, evaluates the winding with CalcDesign and writes the
// warning label and the solution text. A step that cannot be held (division by zero, beyond the
// 32-bit float or 16-bit integer range) ends the run like a failed silent check.
//
// The text boxes hold their lines as the platform's plain text (line feeds): the exact CR LF texts
// are those of design/AdvancedText.h, and toPlainText() gives them back with each CR LF as "\n".
#include <QWidget>
#include <string>

#include "catalogue/CoreRecord.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

class frmDiangan : public QWidget {
  Q_OBJECT
 public:
  explicit frmDiangan(QWidget* parent = nullptr);
  ~frmDiangan() override;

  // Refills the core list with the part numbers that contain `searchText` upper-cased; the
  // selection is dropped and nothing is recalculated.
  void SearchCoreList(const QString& searchText);
  // The first catalogue record whose part number equals `partNo` exactly, or the empty record.
  static CoreRecord GetCoreData(const std::string& partNo);
  // Rewrites the current-density label from the RMS current, the wire and the wire count.
  void ShowCurrentDensity();
  // The recalculation: silent checks, evaluation, warning label and solution text.
  void CalcSolution();

 private:
  void BuildControls();
  void BuildLayout();
  void ConnectRules();

  double NumberOf(const QLineEdit* box) const;
  double NumberOf(const QComboBox* box) const;
  QString SelectedCoreText() const;
  // The message of the first input that fails its check, in the window's order; nullptr if none.
  const char* FirstFailingCheck() const;
  // Writes a suggested 64-bit value; false (nothing written) when it has no text.
  bool WriteSuggestion(QLineEdit* box, double value);
  // The peak current the RMS current suggests, and a ripple current as `ratio` of the peak.
  bool SuggestPeak();
  bool SuggestRipple(double ratio);
  void StopSilently();

  void txtIrms_Change();
  void txtIpeak_Change();
  void txtCopperPcs_Change();
  void txtTurns_Change();
  void txtIpeak_LostFocus();
  bool txtdI_KeyPress(char32_t ch);
  void lstCoreList_Click();
  void cmdJiSuan_Click();

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* labRaoxian = nullptr;
  QLabel* labCurrentDensity = nullptr;
  QLabel* labMsg = nullptr;

  QLineEdit* txtIrms = nullptr;
  QLineEdit* txtIpeak = nullptr;
  QLineEdit* txtdI = nullptr;
  QLineEdit* txtF = nullptr;
  QComboBox* cmbWinding = nullptr;
  QLineEdit* txtCopperPcs = nullptr;
  QLineEdit* txtTurns = nullptr;
  QScrollBar* hcrollTurns = nullptr;
  QComboBox* cmbCoreCount = nullptr;

  QLineEdit* txtSearch = nullptr;
  QListWidget* lstCoreList = nullptr;
  QPlainTextEdit* txtShowCore = nullptr;
  QPlainTextEdit* txtShow = nullptr;
  QPushButton* cmdJiSuan = nullptr;
};
