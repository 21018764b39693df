#include "controls/vyn_progress_bar.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QPalette>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <algorithm>
#include <cmath>

#include "about_box.h"

namespace ctl {

namespace {

// Defaults of the saved properties.
constexpr float kDefaultMax = 100.0f;

// Gap between two blocks of a standard (not smooth) bar, in pixels.
constexpr int kBlockGap = 2;

template <typename E>
bool InRange(E v, E first, E last) {
  return v >= first && v <= last;
}

}  // namespace

QColor OleColorToQColor(OleColor c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

vynProgressBar::vynProgressBar(QWidget* parent) : QWidget(parent) { FitPolicyToOrientation(); }

bool vynProgressBar::SetMax(float v) {
  if (!std::isfinite(v) || v <= min_ || value_ > v) return false;
  max_ = v;
  update();
  Changed("Max");
  return true;
}

bool vynProgressBar::SetMin(float v) {
  if (!std::isfinite(v) || v >= max_ || value_ < v) return false;
  min_ = v;
  update();
  Changed("Min");
  return true;
}

bool vynProgressBar::SetValue(float v) {
  if (!std::isfinite(v) || v < min_ || v > max_) return false;
  value_ = v;
  update();
  Changed("Value");
  return true;
}

// The colours live in the palette, where the bar takes them when it paints:
// Window behind the bar, Highlight for the bar. Until one is applied the
// style's own colour shows.
void vynProgressBar::SendBackColour() {
  QPalette p = palette();
  p.setColor(QPalette::Window, OleColorToQColor(backColor_));
  setPalette(p);
}

void vynProgressBar::SendBarColour() {
  QPalette p = palette();
  p.setColor(QPalette::Highlight, OleColorToQColor(foreColor_));
  setPalette(p);
}

void vynProgressBar::SendBothColours() {
  SendBackColour();
  SendBarColour();
}

void vynProgressBar::Changed(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

void vynProgressBar::SetBackColor(OleColor c) {
  backColor_ = c;
  SendBothColours();
  Changed("BackColor");
}

void vynProgressBar::SetForeColor(OleColor c) {
  foreColor_ = c;
  SendBarColour();
  Changed("ForeColor");
}

template <typename E>
bool vynProgressBar::StoreEnumerated(E& field, E value, E last) {
  if (!InRange(value, E(0), last)) return false;
  field = value;
  // The bar does not keep its colours across such a change: apply them again.
  SendBothColours();
  update();
  return true;
}

void vynProgressBar::FitPolicyToOrientation() {
  if (orientation_ == vynVertical)
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  else
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  updateGeometry();
}

bool vynProgressBar::SetOrientation(vynOrientation v) {
  const bool turns = v != orientation_;
  if (!StoreEnumerated(orientation_, v, vynVertical)) return false;
  FitPolicyToOrientation();
  // The bar turns: the control takes the turned bar's size.
  if (turns) resize(height(), width());
  Changed("Orientation");
  return true;
}

bool vynProgressBar::SetAppearance(vynAppearance v) {
  if (!StoreEnumerated(appearance_, v, vyn3D)) return false;
  Changed("Appearance");
  return true;
}

bool vynProgressBar::SetBorderStyle(vynBorderStyle v) {
  if (!StoreEnumerated(borderStyle_, v, vynFixedSingle)) return false;
  Changed("BorderStyle");
  return true;
}

bool vynProgressBar::SetScrolling(vynScrolling v) {
  if (!StoreEnumerated(scrolling_, v, vynSmooth)) return false;
  Changed("Scrolling");
  return true;
}

void vynProgressBar::ShowAbout() { ShowAboutBox("About Vyn Progress bar", "Vyn Progress Bar"); }

bool vynProgressBar::ReadProperties(const vynPropertyBag& bag) {
  // Loading is no change for the host to save.
  const QSignalBlocker quiet(this);
  bool ok = true;
  // The saved range is taken as one pair, whatever the bar's range was, and
  // the saved Value within it; a refused Value leaves the nearest end.
  const float max = bag.value("Max", kDefaultMax).toFloat();
  const float min = bag.value("Min", 0.0f).toFloat();
  const float value = bag.value("Value", 0.0f).toFloat();
  if (std::isfinite(min) && std::isfinite(max) && min < max) {
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
  } else {
    ok = false;
  }
  ok &= SetValue(value);
  backColor_ = bag.value("BackColor", 0u).toUInt();
  foreColor_ = bag.value("ForeColor", 0u).toUInt();
  // An enumerated value outside its range is refused and its field stays.
  auto load = [&bag, &ok]<typename E>(E& field, const char* key, E last) {
    const auto v = E(bag.value(QString::fromLatin1(key), 0).toInt());
    if (InRange(v, E(0), last))
      field = v;
    else
      ok = false;
  };
  // The saved size already has the saved orientation: nothing turns here.
  load(orientation_, "Orientation", vynVertical);
  load(scrolling_, "Scrolling", vynSmooth);
  load(borderStyle_, "BorderStyle", vynFixedSingle);
  load(appearance_, "Appearance", vyn3D);
  FitPolicyToOrientation();
  SendBothColours();
  update();
  return ok;
}

void vynProgressBar::WriteProperties(vynPropertyBag& bag) const {
  auto put = [&bag](const char* key, const QVariant& value, const QVariant& def) {
    if (value != def) bag.insert(QString::fromLatin1(key), value);
  };
  put("Max", max_, kDefaultMax);
  put("Min", min_, 0.0f);
  put("Value", value_, 0.0f);
  put("BackColor", backColor_, 0u);
  put("ForeColor", foreColor_, 0u);
  put("Orientation", int(orientation_), 0);
  put("Appearance", int(appearance_), 0);
  put("BorderStyle", int(borderStyle_), 0);
  put("Scrolling", int(scrolling_), 0);
}

QSize vynProgressBar::sizeHint() const {
  return orientation_ == vynVertical ? QSize(20, 150) : QSize(150, 20);
}

QSize vynProgressBar::minimumSizeHint() const { return QSize(6, 6); }

void vynProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  const QPalette& pal = palette();
  if (borderStyle_ == vynFixedSingle) {
    p.setPen(pal.color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  if (appearance_ == vyn3D) {
    // A sunken edge, two pixels, as a 3-D control has.
    qDrawShadePanel(&p, r, pal, true, 2);
    r.adjust(2, 2, -2, -2);
  }
  if (r.isEmpty()) return;
  p.fillRect(r, pal.color(QPalette::Window));

  const double fraction = double(value_ - min_) / double(max_ - min_);
  const bool vertical = orientation_ == vynVertical;
  const int length = vertical ? r.height() : r.width();
  const int filled = int(std::lround(fraction * length));
  if (filled <= 0) return;
  const QColor bar = pal.color(QPalette::Highlight);
  // Smooth fills one run; standard fills blocks two thirds as long as the bar is thick.
  const int thickness = vertical ? r.width() : r.height();
  const int block = scrolling_ == vynSmooth ? length : std::max(2, thickness * 2 / 3);
  const int step = scrolling_ == vynSmooth ? length : block + kBlockGap;
  // Horizontal bars grow from the leading edge, vertical ones from the bottom.
  const bool fromRight = !vertical && layoutDirection() == Qt::RightToLeft;
  for (int at = 0; at < filled; at += step) {
    const int n = std::min(block, filled - at);
    QRect piece;
    if (vertical)
      piece = QRect(r.left(), r.bottom() + 1 - at - n, r.width(), n);
    else if (fromRight)
      piece = QRect(r.right() + 1 - at - n, r.top(), n, r.height());
    else
      piece = QRect(r.left() + at, r.top(), n, r.height());
    p.fillRect(piece, bar);
  }
}

}  // namespace ctl
