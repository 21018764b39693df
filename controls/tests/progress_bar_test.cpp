/*
 * Tests the progress bar through its setters, its property bag and its painted pixels. The setters
 * keep Min below Max and Value between them, refusing with false whatever would break that, so the
 * order of calls matters when a range moves. ReadProperties takes the range as one pair instead
 * and reports a refusal while still loading the rest. The drawing tests grab the widget into an
 * image and count pixels of an exact colour.
 */
#include "controls/vyn_progress_bar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace ctl;

// The colours of the document window's bar: grey behind, light blue bar.
constexpr OleColor kGrey = 0xC0C0C0;
// The red byte is the lowest: 0xFF8080 holds blue FF, green 80 and red 80.
constexpr OleColor kLightBlue = 0xFF8080;  // RGB 128,128,255

// grab() paints the widget without showing it. RGB32 has no transparency, so pixels compare equal
// to the opaque colours used in the tests.
QImage Shot(vynProgressBar& bar) { return bar.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Counts exact matches only, so a blended edge pixel is left out. QRect's right() and bottom() are
// the last column and row inside, hence the <=.
int CountColour(const QImage& img, const QRect& r, QColor c) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == c;
  return n;
}

TEST(ProgressBar, NewBarShowsZeroOfHundred) {
  vynProgressBar bar;
  bar.resize(200, 20);
  EXPECT_EQ(bar.Min(), 0.0f);
  EXPECT_EQ(bar.Max(), 100.0f);
  EXPECT_EQ(bar.Value(), 0.0f);
  EXPECT_EQ(bar.BackColor(), 0u);
  EXPECT_EQ(bar.ForeColor(), 0u);
  EXPECT_EQ(bar.Orientation(), vynHorizontal);
  // Nothing is filled, and the fields of 0 were not applied: no black bar.
  const QImage img = Shot(bar);
  EXPECT_EQ(CountColour(img, img.rect(), bar.palette().color(QPalette::Highlight)), 0);
  EXPECT_EQ(CountColour(img, img.rect(), Qt::black), 0);
}

TEST(ProgressBar, RefusedValuesLeaveTheBarAsItWas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<bool(vynProgressBar&)> set;
  };
  // Each case starts from the range 0 to 100 with Value 40, so a Max of 39 or a Min of 41 is a
  // valid range that would leave the value outside.
  const Case cases[] = {
      {"Value above Max", [](vynProgressBar& b) { return b.SetValue(101); }},
      {"Value below Min", [](vynProgressBar& b) { return b.SetValue(-1); }},
      {"Value NaN", [nan](vynProgressBar& b) { return b.SetValue(nan); }},
      {"Min equal to Max", [](vynProgressBar& b) { return b.SetMin(100); }},
      {"Min above Max", [](vynProgressBar& b) { return b.SetMin(150); }},
      {"Max equal to Min", [](vynProgressBar& b) { return b.SetMax(0); }},
      {"Max below Min", [](vynProgressBar& b) { return b.SetMax(-5); }},
      {"Max infinite", [inf](vynProgressBar& b) { return b.SetMax(inf); }},
      {"Max below Value", [](vynProgressBar& b) { return b.SetMax(39); }},
      {"Min above Value", [](vynProgressBar& b) { return b.SetMin(41); }},
      {"Orientation unknown", [](vynProgressBar& b) { return b.SetOrientation(vynOrientation(2)); }},
      {"Appearance unknown", [](vynProgressBar& b) { return b.SetAppearance(vynAppearance(-1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vynProgressBar bar;
    ASSERT_TRUE(bar.SetValue(40));
    int changes = 0;
    // Connected after SetValue(40), so only a signal from the refused call would be counted.
    QObject::connect(&bar, &vynProgressBar::PropertyChanged, [&changes] { ++changes; });
    EXPECT_FALSE(c.set(bar));
    EXPECT_EQ(bar.Min(), 0.0f);
    EXPECT_EQ(bar.Max(), 100.0f);
    EXPECT_EQ(bar.Value(), 40.0f);
    EXPECT_EQ(bar.Orientation(), vynHorizontal);
    EXPECT_EQ(bar.Appearance(), vynFlat);
    EXPECT_EQ(changes, 0);
  }
}

TEST(ProgressBar, AcceptedValuesAndANarrowerRange) {
  vynProgressBar bar;
  EXPECT_TRUE(bar.SetValue(100));  // both ends belong to the range
  EXPECT_TRUE(bar.SetValue(0.5f));
  EXPECT_EQ(bar.Value(), 0.5f);
  ASSERT_TRUE(bar.SetValue(80));
  EXPECT_TRUE(bar.SetMax(80));  // the value may sit on the new end
  EXPECT_TRUE(bar.SetMin(20));
  // The value has to move first: with it still at 80, a Max of 30 would be refused.
  ASSERT_TRUE(bar.SetValue(25));
  EXPECT_TRUE(bar.SetMax(30));
  EXPECT_EQ(bar.Min(), 20.0f);
  EXPECT_EQ(bar.Max(), 30.0f);
  EXPECT_EQ(bar.Value(), 25.0f);
}

TEST(ProgressBar, ASavedRangeLoadsAsOnePairInAnyOrder) {
  // Single setters could not reach these ranges from 0 to 100 with Value 60: for -20 to -10 the
  // new Max lies below the value, and for 200 to 300 the new Min lies above it.
  const struct {
    float min, max, value;
  } ranges[] = {{-20, -10, -15}, {200, 300, 250}, {-5, 5, -5}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.min);
    vynProgressBar bar;
    ASSERT_TRUE(bar.SetValue(60));  // a value outside the saved range beforehand
    EXPECT_TRUE(bar.ReadProperties({{"Value", r.value}, {"Min", r.min}, {"Max", r.max}}));
    EXPECT_EQ(bar.Min(), r.min);
    EXPECT_EQ(bar.Max(), r.max);
    EXPECT_EQ(bar.Value(), r.value);
  }
  // A saved Value outside its saved range is refused; the bar's value stays in the range.
  vynProgressBar bar;
  ASSERT_TRUE(bar.SetValue(60));
  EXPECT_FALSE(bar.ReadProperties({{"Min", -20.0f}, {"Max", -10.0f}, {"Value", 5.0f}}));
  EXPECT_EQ(bar.Min(), -20.0f);
  EXPECT_EQ(bar.Max(), -10.0f);
  // The old 60 lies above the new range and moves to its nearer end, -10; the refused 5 then
  // leaves it there.
  EXPECT_EQ(bar.Value(), -10.0f);
}

TEST(ProgressBar, ColoursSurviveEveryEnumeratedChange) {
  const std::function<bool(vynProgressBar&)> changes[] = {
      [](vynProgressBar& b) { return b.SetAppearance(vyn3D); },
      [](vynProgressBar& b) { return b.SetBorderStyle(vynFixedSingle); },
      [](vynProgressBar& b) { return b.SetScrolling(vynSmooth); },
      [](vynProgressBar& b) { return b.SetOrientation(vynVertical); },
  };
  const QColor grey(192, 192, 192), blue(128, 128, 255);
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    vynProgressBar bar;
    bar.resize(120, 120);
    bar.SetBackColor(kGrey);
    bar.SetForeColor(kLightBlue);
    // Half full, so that both the ground and the bar colour have pixels to count after the change.
    ASSERT_TRUE(bar.SetValue(50));
    ASSERT_TRUE(changes[i](bar));
    EXPECT_EQ(bar.BackColor(), kGrey);
    EXPECT_EQ(bar.ForeColor(), kLightBlue);
    EXPECT_EQ(bar.palette().color(QPalette::Window), grey);
    EXPECT_EQ(bar.palette().color(QPalette::Highlight), blue);
    const QImage img = Shot(bar);
    EXPECT_GT(CountColour(img, img.rect(), grey), 0);
    EXPECT_GT(CountColour(img, img.rect(), blue), 0);
  }
}

TEST(ProgressBar, VerticalBarTurnsAndFillsFromTheBottom) {
  vynProgressBar bar;
  bar.resize(200, 24);
  bar.SetBackColor(0xFFFFFF);
  bar.SetForeColor(0x0080FF);  // orange, RGB 255,128,0
  ASSERT_TRUE(bar.SetScrolling(vynSmooth));
  ASSERT_TRUE(bar.SetValue(50));
  ASSERT_TRUE(bar.SetOrientation(vynVertical));
  // Turning the bar swaps its width and height, 200 by 24 becoming 24 by 200.
  EXPECT_EQ(bar.size(), QSize(24, 200));
  EXPECT_GT(bar.sizeHint().height(), bar.sizeHint().width());
  // Setting the same orientation again does not turn it back.
  ASSERT_TRUE(bar.SetOrientation(vynVertical));
  EXPECT_EQ(bar.size(), QSize(24, 200));

  const QImage img = Shot(bar);
  const QColor orange(255, 128, 0);
  // At 50 of 100 the fill begins near y = 100. The two areas cover rows 0 to 89 and 110 to 199,
  // leaving 20 rows around that edge unchecked.
  const QRect top(0, 0, 24, 90), bottom(0, 110, 24, 90);
  EXPECT_EQ(CountColour(img, top, orange), 0);
  // Asks for 24 * 90 = 2160 orange pixels, so no gap or border may show in this part.
  EXPECT_EQ(CountColour(img, bottom, orange), bottom.width() * bottom.height());
}

TEST(ProgressBar, HorizontalBarGrowsFromTheLeadingEdge) {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    vynProgressBar bar;
    bar.setLayoutDirection(direction);
    bar.resize(200, 20);
    bar.SetBackColor(0xFFFFFF);
    bar.SetForeColor(0x0000C0);  // dark red, RGB 192,0,0
    ASSERT_TRUE(bar.SetValue(25));
    const QImage img = Shot(bar);
    const QColor darkRed(192, 0, 0);
    // A value of 25 fills about 50 of the 200 pixels. Each area is 40 wide, so one lies within the
    // filled end and the other well clear of it, whichever way the layout runs.
    const QRect left(0, 0, 40, 20), right(160, 0, 40, 20);
    const bool rtl = direction == Qt::RightToLeft;
    EXPECT_EQ(CountColour(img, rtl ? left : right, darkRed), 0);
    EXPECT_GT(CountColour(img, rtl ? right : left, darkRed), 0);
  }
}

TEST(ProgressBar, PropertyBagDefaultsAndRoundTrip) {
  {
    vynProgressBar bar;
    EXPECT_TRUE(bar.ReadProperties({}));
    EXPECT_EQ(bar.Max(), 100.0f);
    EXPECT_EQ(bar.Value(), 0.0f);
    // Loading applies the colours, default ones included.
    EXPECT_EQ(bar.palette().color(QPalette::Window), QColor(Qt::black));
    vynPropertyBag saved;
    bar.WriteProperties(saved);
    EXPECT_TRUE(saved.isEmpty());  // only values other than the defaults are saved
  }
  // A bar saved vertical, with a range above the default one, loads the same.
  const vynPropertyBag bag{{"Max", 300.0f}, {"Min", 200.0f}, {"Value", 250.0f}, {"BackColor", kGrey},
                           {"ForeColor", kLightBlue}, {"Orientation", 1}, {"Appearance", 1},
                           {"BorderStyle", 1}, {"Scrolling", 1}};
  vynProgressBar bar;
  bar.resize(20, 100);
  int changes = 0;
  QObject::connect(&bar, &vynProgressBar::PropertyChanged, [&changes] { ++changes; });
  EXPECT_TRUE(bar.ReadProperties(bag));
  // Loading is silent: a bag does not raise PropertyChanged even though it changes the values.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bar.Orientation(), vynVertical);
  // SetOrientation would swap the sides here; a load that did so would turn a saved 20 by 100 bar
  // into 100 by 20.
  EXPECT_EQ(bar.size(), QSize(20, 100));  // the saved size already is the vertical one
  EXPECT_EQ(bar.palette().color(QPalette::Highlight), QColor(128, 128, 255));
  vynPropertyBag saved;
  bar.WriteProperties(saved);
  EXPECT_EQ(saved, bag);

  // A damaged bag: the refused range is reported and the bar keeps its own
  // range whole; the rest still loads.
  vynProgressBar damaged;
  EXPECT_FALSE(damaged.ReadProperties({{"Max", 2.0f}, {"Min", 5.0f}, {"ForeColor", kLightBlue}}));
  EXPECT_EQ(damaged.Max(), 100.0f);
  // A Min of 5 would be valid against the old Max of 100, but the pair is refused together, so it
  // is not applied alone.
  EXPECT_EQ(damaged.Min(), 0.0f);
  EXPECT_EQ(damaged.ForeColor(), kLightBlue);
}

}  // namespace
