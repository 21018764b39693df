/*
 * Splits menu item texts and judges them by their characters alone, keeping no state. The drawer
 * uses the verdict when it records items; its style cuts texts the same way to match, measure and
 * draw them, so a change here affects all of these.
 */
#include "menu_rules.h"

#include <array>

#include "controls/menu_drawer.h"

namespace ctl {

namespace {

QString TrimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

struct ClassRow {
  const char16_t* word;
  QRgb text;
  QRgb background;
};

// The Arabic class names of the meaning menu and their colours, first match wins.
constexpr std::array<ClassRow, 7> kClassRows{{
    {u"\u0623\u062E\u0631\u0649", qRgb(255, 255, 0), qRgb(255, 0, 0)},          // other
    {u"\u0625\u0633\u0645", qRgb(255, 255, 0), qRgb(0, 0, 255)},                // noun
    {u"\u0641\u0639\u0644", qRgb(255, 0, 0), qRgb(255, 255, 0)},                // verb
    {u"\u0635\u0641\u0629", qRgb(255, 255, 0), qRgb(0, 0, 0)},                  // adjective
    {u"\u0638\u0631\u0641", qRgb(0, 0, 255), qRgb(255, 255, 0)},                // adverb
    {u"\u062D\u0631\u0641 \u062C\u0631", qRgb(0, 0, 255), qRgb(0, 255, 255)},  // preposition
    {u"\u0636\u0645\u064A\u0631", qRgb(255, 0, 0), qRgb(0, 255, 0)},            // pronoun
}};

}  // namespace

QString CaptionOf(const QString& text) {
  // Without a tab indexOf gives -1, and left(-1) keeps the whole text.
  QString caption = text.left(text.indexOf(u'\t'));
  // Done before trimming, so NULs at the ends go too.
  caption.replace(QChar(u'\0'), QChar(u' '));
  return TrimBlanks(caption);
}

QString ShortcutOf(const QString& text) {
  const qsizetype tab = text.indexOf(u'\t');
  return tab < 0 ? QString() : TrimBlanks(text.mid(tab + 1));
}

bool DrawerTakes(const QString& text) {
  const QString caption = CaptionOf(text);
  if (caption.isEmpty()) return false;  // a separator
  const char16_t first = caption[0].toLower().unicode();
  if (first == u'&' || first == 18) return false;
  // Only a to z counts as Latin: "File" is left to the base style, while a caption starting with a
  // digit is taken.
  return !(first >= u'a' && first <= u'z');
}

bool IsClassItem(const QString& caption) { return caption.contains(u" - \u00BB"); }

MenuColours MenuClassColours(const QString& text) {
  // Table order decides, not position in the text: a text with the verb word before the noun word
  // still gets the noun's yellow on blue.
  for (const ClassRow& row : kClassRows) {
    if (text.contains(QString::fromUtf16(row.word))) return {QColor(row.text), QColor(row.background)};
  }
  return {QColor(Qt::black), QColor(Qt::black)};
}

}  // namespace ctl
