#pragma once
#include <QWidget>
// placeholder
class frmDiangan : public QWidget {
  Q_OBJECT
 public:
  explicit frmDiangan(QWidget* parent = nullptr);
};
