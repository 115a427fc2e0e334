#pragma once
#include <QWidget>
// placeholder
class frmCoreChoise : public QWidget {
  Q_OBJECT
 public:
  explicit frmCoreChoise(QWidget* parent = nullptr);
};
