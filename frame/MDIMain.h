#pragma once
#include <QMainWindow>
// placeholder
class MDIMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIMain(QWidget* parent = nullptr);
};
