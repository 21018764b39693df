// vynProgressBar: the progress bar of the editor's windows (document window,
// batch dialog, splash window). Min, Max and Value are floats; a value the bar
// cannot show is refused (the setter returns false) and the old values stay.
// The two colours are Windows colour values (0x00BBGGRR) and survive every
// change of the enumerated properties.
#pragma once
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

namespace ctl {

enum vynOrientation : std::int32_t { vynHorizontal = 0, vynVertical = 1 };
enum vynAppearance : std::int32_t { vynFlat = 0, vyn3D = 1 };
enum vynBorderStyle : std::int32_t { vynNone = 0, vynFixedSingle = 1 };
enum vynScrolling : std::int32_t { vynStandard = 0, vynSmooth = 1 };

// A colour as the hosts store it: red in the low byte, then green, then blue.
using OleColor = std::uint32_t;
// The low 24 bits as a Qt colour; the high byte is ignored.
QColor OleColorToQColor(OleColor c);

// Saved properties of a bar, by key ("Max", "Min", "Value", "BackColor", ...).
using vynPropertyBag = QVariantMap;

class vynProgressBar : public QWidget {
  Q_OBJECT
 public:
  // A new bar: range 0 to 100, value 0, all six own fields 0. The fields are
  // only stored: the bar keeps the style's own colours until one is set.
  explicit vynProgressBar(QWidget* parent = nullptr);

  float Max() const { return max_; }
  float Min() const { return min_; }
  float Value() const { return value_; }
  // Each returns false and changes nothing when the bar refuses the value:
  // not a finite number, Max not above Min, Min not below Max, Value outside
  // Min to Max, or a Min or Max that would leave the current Value outside
  // the range.
  bool SetMax(float v);
  bool SetMin(float v);
  bool SetValue(float v);

  OleColor BackColor() const { return backColor_; }
  OleColor ForeColor() const { return foreColor_; }
  // Stores the background colour, then applies both colours.
  void SetBackColor(OleColor c);
  // Stores the bar colour and applies it.
  void SetForeColor(OleColor c);

  vynOrientation Orientation() const { return orientation_; }
  vynAppearance Appearance() const { return appearance_; }
  vynBorderStyle BorderStyle() const { return borderStyle_; }
  vynScrolling Scrolling() const { return scrolling_; }
  // Each returns false for a value outside its enumeration. A change of
  // orientation turns the control: width and height swap.
  bool SetOrientation(vynOrientation v);
  bool SetAppearance(vynAppearance v);
  bool SetBorderStyle(vynBorderStyle v);
  bool SetScrolling(vynScrolling v);

  // The modal about box.
  void ShowAbout();

  // Loads saved properties; a missing key takes its default (Max 100, every
  // other key 0). Returns false when the bar refused a saved Max, Min or
  // Value or an enumerated value was out of range; the rest is still applied.
  bool ReadProperties(const vynPropertyBag& bag);
  // Saves the properties; a value equal to its default is left out.
  void WriteProperties(vynPropertyBag& bag) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // A property was set (for a host that saves the properties).
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SendBackColour();
  void SendBarColour();
  void SendBothColours();
  void Changed(const char* name);
  template <typename E>
  bool StoreEnumerated(E& field, E value, E last);
  void FitPolicyToOrientation();

  float max_ = 100.0f;
  float min_ = 0.0f;
  float value_ = 0.0f;
  OleColor backColor_ = 0;
  OleColor foreColor_ = 0;
  vynOrientation orientation_ = vynHorizontal;
  vynAppearance appearance_ = vynFlat;
  vynBorderStyle borderStyle_ = vynNone;
  vynScrolling scrolling_ = vynStandard;
};

}  // namespace ctl
