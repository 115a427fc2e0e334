#pragma once
// The Easy Inductor Design window. The user types a current and an inductance, picks the stack
// size and the current density, and presses Easy Design: the window checks the inputs
// (CheckEasyInputs), takes no input while it runs the catalogue search (RunEasySearch,
// EasySearch.h; its controls keep their look) and processes pending window messages now and then,
// and lists one candidate per material group (EasyCandidateLine, EasyText.h). Selecting a line evaluates that candidate and shows its
// detail (EasyDetailText) in txtShow. The window keeps nothing between events but its controls and
// EasyCandidates.
//
// txtShow receives the detail exactly as built, lines joined by CR LF; the text box shows each CR
// LF as a line break, so its toPlainText() gives the same lines joined by LF.
//
// Closing the window, deleting it, or closing the program's main window while a search runs stops
// the search at its next message processing; the search then leaves the list empty and shows
// nothing.
#include <QWidget>
#include <array>

#include "catalogue/Module2.h"
#include "design/EasySearch.h"
#include "platform/StoredPicture.h"

class QComboBox;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmCoreChoise : public QWidget {
  Q_OBJECT
 public:
  explicit frmCoreChoise(QWidget* parent = nullptr);
  ~frmCoreChoise() override;

  // True while a search runs (the window then takes no input).
  bool IsSearching() const { return searching_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FitResultType();
  void cmdJiSuan_Click();
  void lstResut_Click();
  void cmdRequestSample_Click();
  void picLogo_Click();

 private:
  // Controls, each with its member name as objectName (tests find them by that name).
  QGroupBox* Frame2 = nullptr;
  QFrame* Frame3 = nullptr;
  QFrame* Frame4 = nullptr;
  QFrame* Frame5 = nullptr;
  QLabel* labDianliu = nullptr;
  QLineEdit* txtDianliu = nullptr;
  QRadioButton* optIrms = nullptr;
  QRadioButton* optIpeak = nullptr;
  QLabel* labDianganliang = nullptr;
  QLineEdit* txtDianganliang = nullptr;
  QRadioButton* optAtCurrent = nullptr;
  QRadioButton* optStatic = nullptr;
  QLabel* Label7 = nullptr;
  QComboBox* cmbCoreCount = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* cmbCurrentDensity = nullptr;
  platform::StoredPicture* Picture1 = nullptr;
  platform::StoredPicture* picLogo = nullptr;

  QGroupBox* Frame1 = nullptr;
  QLabel* Label13 = nullptr;
  QListWidget* lstResut = nullptr;
  QPlainTextEdit* txtShow = nullptr;

  QPushButton* cmdJiSuan = nullptr;
  QPushButton* cmdRequestSample = nullptr;

  QGroupBox* Frame6 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* labURL = nullptr;

  QGroupBox* frmCoreNote = nullptr;
  QLabel* labCoreNote = nullptr;
  QLabel* labCoreNote01 = nullptr;
  QLabel* labNote_01_01 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* labCoreNote02 = nullptr;
  QLabel* labCoreNote03 = nullptr;

  // Candidate k of the last search belongs to line k of lstResut.
  std::array<DesignInput, design::kEasyCandidateSlots> EasyCandidates{};
  bool searching_ = false;
  bool stopRequested_ = false;
};
