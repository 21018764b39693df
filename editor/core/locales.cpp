/*
 * Picks one Arabic and one English locale out of an enumeration and turns them into keyboard
 * layout names. FindInstalledLocales clears the shared Locales() and hands NoteInstalledLocale to
 * the enumeration as its callback; the first name match of either language wins, and
 * KeyboardLayoutName later reads the result. For an X server, XkbSymbolLayouts splits the symbols
 * name into layouts by group, KeyboardGroupsOf matches these to a built-in table, and
 * KeyboardGroupLocales presents the matches as an enumeration.
 */
#include "core/locales.h"

#include <QRegularExpression>
#include <array>

namespace editor {
namespace {

// Entries stay in lower case, because InNames lowers only the name it is given.
constexpr std::array<const char*, 16> kArabicNames = {
    "arabic (saudi arabia)", "arabic (iraq)",   "arabic (egypt)",   "arabic (libya)",
    "arabic (algeria)",      "arabic (morocco)", "arabic (tunisia)", "arabic (oman)",
    "arabic (yemen)",        "arabic (syria)",  "arabic (jordan)",  "arabic (lebanon)",
    "arabic (kuwait)",       "arabic (u.a.e.)", "arabic (bahrain)", "arabic (qatar)",
};
constexpr std::array<const char*, 13> kEnglishNames = {
    "english (united states)", "english (united kingdom)", "english (australian)", "english (canadian)",
    "english (new zealand)",   "english (ireland)",        "english (south africa)", "english (jamaica)",
    "english (caribbean)",     "english (belize)",         "english (trinidad)",   "english (zimbabwe)",
    "english (philippines)",
};

// Name, once lowered, has to equal an entry of the lists above, or NoteInstalledLocale passes the
// group over.
struct LayoutLocale {
    const char* Layout;
    const char* Identifier;
    const char* Name;
};
// X layouts carry no locale: these stand for the locales the names above know.
constexpr LayoutLocale kLayoutLocales[] = {
    {"ara", "00000401", "Arabic (Saudi Arabia)"}, {"iq", "00000801", "Arabic (Iraq)"},
    {"ma", "00001801", "Arabic (Morocco)"},       {"sy", "00002801", "Arabic (Syria)"},
    {"us", "00000409", "English (United States)"}, {"gb", "00000809", "English (United Kingdom)"},
    {"au", "00000C09", "English (Australian)"},   {"za", "00001C09", "English (South Africa)"},
};

template <std::size_t N>
bool InNames(const QString& name, const std::array<const char*, N>& names) {
    const QString lower = name.toLower();
    for (const char* n : names)
        if (lower == QLatin1String(n)) return true;
    return false;
}

}  // namespace

InstalledLocales& Locales() {
    static InstalledLocales locales;
    return locales;
}

bool IsArabicLocaleName(const QString& name) { return InNames(name, kArabicNames); }
bool IsEnglishLocaleName(const QString& name) { return InNames(name, kEnglishNames); }

QString GetLocaleInfoText(LocaleEnumeration& system, quint32 locale, int item) {
    return system.LocaleInfo(locale, item);
}

bool NoteInstalledLocale(const QString& identifier, LocaleEnumeration& system) {
    InstalledLocales& l = Locales();
    const QString digits = identifier.right(4);
    bool ok = false;
    const quint32 locale = digits.toUInt(&ok, 16);
    // Digits that are not hexadecimal leave the name empty, which matches neither list, so the
    // enumeration just moves on.
    const QString name = ok ? GetLocaleInfoText(system, locale, kLocaleLanguageName) : QString();
    if (l.ArabicLocale.isEmpty() && IsArabicLocaleName(name)) {
        l.ArabicLocale = digits;
        // Goes on only while the other language is still missing; with both found, false ends the
        // enumeration.
        return l.EnglishLocale.isEmpty();
    }
    if (l.EnglishLocale.isEmpty() && IsEnglishLocaleName(name)) {
        l.EnglishLocale = digits;
        return l.ArabicLocale.isEmpty();
    }
    return true;
}

void FindInstalledLocales(LocaleEnumeration& system) {
    // NoteInstalledLocale fills only empty fields, so results of an earlier run would block the
    // new ones.
    Locales() = InstalledLocales();
    system.EnumInstalled([&](const QString& identifier) { return NoteInstalledLocale(identifier, system); });
}

QString KeyboardLayoutName(bool arabic) {
    const QString& locale = arabic ? Locales().ArabicLocale : Locales().EnglishLocale;
    if (locale.isEmpty()) return QLatin1String(arabic ? kArabicFallbackLayout : kEnglishFallbackLayout);
    return locale.rightJustified(8, u'0');
}

QStringList XkbSymbolLayouts(const QString& symbols) {
    // "pc+us+ara:2+inet(evdev)": the layouts are the parts that name no
    // geometry or option file; ":n" gives the group, 1 when it is missing.
    static const QRegularExpression part(QStringLiteral("^([a-z]+)(\\([^)]*\\))?(?::(\\d+))?$"));
    QStringList groups;
    for (const QString& p : symbols.split(u'+', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = part.match(p);
        if (!m.hasMatch()) continue;
        const QString layout = m.captured(1);
        if (layout == u"pc" || layout == u"inet" || layout == u"group" || layout == u"level3" || layout == u"altwin")
            continue;
        // An unsuffixed part counts only while no group is filled: in
        // "pc+us+ara:2+terminate(ctrl_alt_bksp)" the last part fits the pattern too and is dropped
        // here.
        if (m.captured(3).isEmpty() && !groups.isEmpty()) continue;  // an option file on group 1
        const int group = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        if (group < 1 || group > 4) continue;
        while (groups.size() < group) groups.append(QString());
        // The first layout named for a group stays. Skipped groups remain as empty strings, so
        // "us+ara:3" gives "us", "", "ara", and the index plus one is still the group number.
        if (groups[group - 1].isEmpty()) groups[group - 1] = layout;
    }
    return groups;
}

std::vector<KeyboardGroup> KeyboardGroupsOf(const QStringList& layouts) {
    std::vector<KeyboardGroup> groups;
    // An empty or unknown layout adds nothing but still uses up its index, so "us", "", "ara"
    // gives groups 0 and 2.
    for (int i = 0; i < layouts.size(); ++i)
        for (const LayoutLocale& l : kLayoutLocales)
            if (layouts[i] == QLatin1String(l.Layout))
                groups.push_back({i, QLatin1String(l.Identifier), QLatin1String(l.Name)});
    return groups;
}

void KeyboardGroupLocales::EnumInstalled(const std::function<bool(const QString&)>& note) {
    for (const KeyboardGroup& g : groups_)
        if (!note(g.Identifier)) return;
}

QString KeyboardGroupLocales::LocaleInfo(quint32 locale, int item) {
    if (item != kLocaleLanguageName) return {};
    // Only the low four digits are compared, as NoteInstalledLocale asks with these alone:
    // "00000401" answers to 0x0401.
    for (const KeyboardGroup& g : groups_)
        if (g.Identifier.right(4).toUInt(nullptr, 16) == locale) return g.Name;
    return {};
}

}  // namespace editor
