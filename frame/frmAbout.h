#pragma once
// The modal About box: the tool's name and version, the maker's web site, the contacts for
// sample requests and the usage notice. Clicking the logo opens the maker's home page and leaves
// the box open. It is created afresh for every opening, so the lines it adds at load appear once.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class StoredPicture;
}

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

 private:
  void picIcon_Click();

  platform::StoredPicture* picIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* labMsg = nullptr;
  QFrame* Line1 = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
};
