/*
 * Pins the text rules of the menus without opening a window: which captions a drawer takes, how an
 * item's text splits into caption and shortcut, and which colours a word-class caption gets. The
 * tests are mostly tables run through the rule functions, so a new case is one more row.
 */
#include "menu_rules.h"

#include <gtest/gtest.h>

#include "controls/menu_drawer.h"

namespace {

using namespace ctl;
using namespace Qt::StringLiterals;

TEST(MenuRules, WhichItemsTheDrawerTakes) {
  struct Case {
    QString text;
    bool takes;
  };
  // Only the text before the tab decides: Arabic followed by "\tCtrl+N" is taken, while "\tCtrl+X"
  // has nothing there and is not.
  const Case cases[] = {
      {"File", false},
      {"&File", false},
      {"  edit", false},
      {QString(QChar(18)) + "x", false},
      {"", false},
      {"   ", false},
      {"\tCtrl+X", false},  // nothing before the shortcut: blank
      {u"\u0645\u0644\u0641"_s, true},
      {u"  \u062C\u062F\u064A\u062F\tCtrl+N"_s, true},
      {u"\u0645&\u0644\u0641"_s, true},  // a mnemonic inside the caption
      {"(Empty)", true},                   // only Latin letters and "&" count as Latin
      {u"\u00C9t\u00E9"_s, true},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawerTakes(c.text), c.takes) << c.text.toStdString();
}

TEST(MenuRules, CaptionAndShortcutSplitAtTheTab) {
  // With a lam-alef pair in the caption the shortcut stays whole.
  const QString withLamAlef = u"\u0625\u0644\u063A\u0627\u0621 \u0627\u0644\u0623\u0645\u0631\t Ctrl+N "_s;
  EXPECT_EQ(CaptionOf(withLamAlef), u"\u0625\u0644\u063A\u0627\u0621 \u0627\u0644\u0623\u0645\u0631"_s);
  EXPECT_EQ(ShortcutOf(withLamAlef), "Ctrl+N");
  EXPECT_EQ(ShortcutOf(u"\u0645\u0644\u0641"_s), "");
  // The _s literal keeps its full length of three characters, so the embedded null reaches
  // CaptionOf, which turns it into a blank instead of ending the text there.
  EXPECT_EQ(CaptionOf(u"a\0b"_s), "a b");
}

TEST(MenuRules, ClassColourTable) {
  const QColor yellow(255, 255, 0), red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), cyan(0, 255, 255),
      green(0, 255, 0);
  struct Row {
    QString word;
    QColor text, background;
  };
  const Row rows[] = {
      {u"\u0623\u062E\u0631\u0649"_s, yellow, red},          // other
      {u"\u0625\u0633\u0645"_s, yellow, blue},               // noun
      {u"\u0641\u0639\u0644"_s, red, yellow},                // verb
      {u"\u0635\u0641\u0629"_s, yellow, black},              // adjective
      {u"\u0638\u0631\u0641"_s, blue, yellow},               // adverb
      {u"\u062D\u0631\u0641 \u062C\u0631"_s, blue, cyan},   // preposition
      {u"\u0636\u0645\u064A\u0631"_s, red, green},           // pronoun
      {u"\u0643\u0644\u0645\u0629"_s, black, black},         // none of them
  };
  for (const Row& r : rows) {
    // The ending " - »" alone makes a class item; the word before it only picks the colours, as
    // the last row shows.
    const QString caption = r.word + u" - \u00BB "_s;
    EXPECT_TRUE(IsClassItem(caption));
    const MenuColours c = MenuClassColours(caption);
    EXPECT_EQ(c.Text, r.text) << r.word.toStdString();
    EXPECT_EQ(c.Background, r.background) << r.word.toStdString();
  }
  // The verb's word is there, but without the hyphen this is an ordinary caption.
  EXPECT_FALSE(IsClassItem(u"\u0641\u0639\u0644 \u00BB"_s));
}

}  // namespace
