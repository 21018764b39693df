/*
 * Reads interface texts from an ini file in the program folder and puts them on Qt objects in the
 * current language. ApplyCaptions drives it: for each control it takes the present text with
 * ControlText, passes it to GetCaption as the fallback and writes the result back with
 * SetControlText. GetCaption can also switch the control's font on the way, with the Tag property
 * as its memory of whether the switch has happened. Language and FixLanguage are read from App()
 * at each call.
 */
#include "app/captions.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QVariant>
#include <QWidget>

#include "app/app_setting.h"
#include "platform/folders.h"
#include "support/profiletext.h"

namespace editor {
namespace {

constexpr int kCaptionBuffer = 1024;
constexpr char kTagProperty[] = "Tag";

// Adds `points` to the font's size, whichever unit it was given in.
void Grow(QFont& font, int points) {
    // A QFont holds its size in points or in pixels and reports -1 for the other unit, so one
    // branch at most applies.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() + points);
    else if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() + points);
}

}  // namespace

QString CaptionsFile() {
    return QString::fromStdString(plat::ProgramFolder()) + u'/' + QLatin1String(kCaptionsFileName);
}

void InstallFontSubstitutes() {
    // The static initialiser runs once per process; a face that already has substitutes keeps
    // them.
    static const bool installed = [] {
        if (QFont::substitutes(QLatin1String(kArabicFace)).isEmpty())
            QFont::insertSubstitutions(QLatin1String(kArabicFace),
                                       {QStringLiteral("Amiri"), QStringLiteral("KacstBook"), QStringLiteral("DejaVu Sans")});
        if (QFont::substitutes(QStringLiteral("MS Sans Serif")).isEmpty())
            QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
        // The column faces of printing.
        if (QFont::substitutes(QStringLiteral("Times New Roman")).isEmpty())
            QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("DejaVu Serif")});
        if (QFont::substitutes(QStringLiteral("Traditional Arabic")).isEmpty())
            QFont::insertSubstitutions(QStringLiteral("Traditional Arabic"),
                                       {QStringLiteral("Amiri"), QStringLiteral("KacstBook"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)installed;
}

QString ControlTag(const QObject* ctl) { return ctl ? ctl->property(kTagProperty).toString() : QString(); }

QString GetCaption(const CaptionKey& key, const QString& defaultText, QObject* ctl, bool applyFont) {
    const AppSetting& app = App();
    const QString fullKey = QString::fromLatin1(key.Key) + (app.Language == 1 ? u'A' : u'E');
    // The profile read keeps its output on an empty value: start from "".
    QString text;
    support::GetProfileText(QString::fromLatin1(key.Section), fullKey, defaultText, text, kCaptionBuffer, CaptionsFile());
    if (!applyFont || !ctl) return text;
    const QVariant fontValue = ctl->property("font");
    if (!fontValue.canConvert<QFont>()) return text;
    QFont font = fontValue.value<QFont>();
    const QString tag = ControlTag(ctl);
    // A filled Tag marks a control that was switched to Arabic, so it regains the stored face,
    // loses the two points and has its Tag cleared. At 8 points it went to 10 and returns to 8;
    // without the clearing, a second English pass would shrink it to 6.
    if (app.Language != 1 || app.FixLanguage != 0) {
        if (app.FixLanguage == 0 && !tag.isEmpty()) {
            font.setFamily(tag);
            Grow(font, -2);
            ctl->setProperty(kTagProperty, QString());
            ctl->setProperty("font", font);
        }
        return text;
    }
    InstallFontSubstitutes();
    // The size grows on the first switch alone; a repeated Arabic pass finds the Tag filled and
    // leaves 10 points at 10.
    const bool first = tag.isEmpty();
    if (first) ctl->setProperty(kTagProperty, font.family());
    font.setFamily(QLatin1String(kArabicFace));
    if (first) Grow(font, 2);
    ctl->setProperty("font", font);
    return text;
}

QString GetCaption(const CaptionKey& key) { return GetCaption(key, QString::fromUtf8(key.Default ? key.Default : "")); }

QString ControlText(const QObject* ctl) {
    if (!ctl) return {};
    if (auto* action = qobject_cast<const QAction*>(ctl)) return action->text();
    // A QMenu is a QWidget without a text property, so it must be caught here or its window title
    // would be taken instead.
    if (auto* menu = qobject_cast<const QMenu*>(ctl)) return menu->title();
    const QVariant text = ctl->property("text");
    if (text.isValid()) return text.toString();
    if (auto* w = qobject_cast<const QWidget*>(ctl)) return w->windowTitle();
    return {};
}

void SetControlText(QObject* ctl, const QString& text) {
    if (!ctl) return;
    if (auto* action = qobject_cast<QAction*>(ctl)) return action->setText(text);
    if (auto* menu = qobject_cast<QMenu*>(ctl)) return menu->setTitle(text);
    if (ctl->property("text").isValid()) {
        ctl->setProperty("text", text);
        return;
    }
    if (auto* w = qobject_cast<QWidget*>(ctl)) w->setWindowTitle(text);
}

void ApplyCaptions(QWidget* window, std::initializer_list<CaptionedControl> controls) {
    if (window) window->setLayoutDirection(App().Language != 0 ? Qt::RightToLeft : Qt::LeftToRight);
    for (const CaptionedControl& c : controls) {
        if (!c.Control || !c.Key) continue;
        // The current text is read before it is overwritten, so a key absent from the file leaves
        // it unchanged.
        SetControlText(c.Control, GetCaption(*c.Key, ControlText(c.Control), c.Control, c.ApplyFont));
    }
}

}  // namespace editor
