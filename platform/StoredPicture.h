#pragma once
// Picture boxes and the custom mouse pointer. The pictures are stored as vector drawings and drawn
// at the screen's own pixel ratio, so they stay sharp at any scaling.
#include <QCursor>
#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

namespace platform {

class StoredPicture : public QWidget {
  Q_OBJECT
 public:
  // Sizes itself to the picture's own size; a caller may fix another size, the drawing then fills it.
  explicit StoredPicture(const QString& resource, QWidget* parent = nullptr);

  bool isLoaded() const;

 signals:
  // A left button pressed and released over the picture.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QSvgRenderer* renderer_;
  QPixmap drawn_;
  bool pressed_ = false;
};

// The stored pointing hand, its hot spot at the fingertip, drawn for `ratio` device pixels a pixel.
QCursor HandCursor(qreal ratio = 1.0);

}  // namespace platform
