#include "StoredPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace platform {
namespace {

constexpr char kHandCursor[] = ":/cursors/hand.svg";
constexpr int kHandHotX = 10;  // the fingertip in the cursor picture
constexpr int kHandHotY = 2;

}  // namespace

StoredPicture::StoredPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
  if (renderer_->isValid()) setFixedSize(renderer_->defaultSize());
}

bool StoredPicture::isLoaded() const { return renderer_->isValid(); }

void StoredPicture::paintEvent(QPaintEvent*) {
  // The drawing is made once for the widget's size at the screen's pixel ratio, so it is sharp at
  // any scaling, and a repaint (an overlapping window moved away, say) only copies it.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio) {
    drawn_ = QPixmap(pixels);
    drawn_.setDevicePixelRatio(ratio);
    drawn_.fill(Qt::transparent);
    QPainter picture(&drawn_);
    picture.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&picture, QRectF(QPointF(0, 0), QSizeF(size())));
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, drawn_);
}

void StoredPicture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void StoredPicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click) emit clicked();
}

QCursor HandCursor(qreal ratio) {
  QSvgRenderer renderer(QString::fromLatin1(kHandCursor));
  const QSize size = renderer.defaultSize();
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return QCursor(pixmap, kHandHotX, kHandHotY);
}

}  // namespace platform
