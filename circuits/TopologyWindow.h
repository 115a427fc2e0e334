#pragma once
#include <QWidget>
// placeholder
class TopologyWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TopologyWindow(QWidget* parent = nullptr);
};
