// Which Arabic and which English locale the system has installed, found once at
// start-up, and the keyboard layout names SetKeyboardDirection asks for.
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace editor {

// The item of locale information that holds the language name in English.
inline constexpr int kLocaleLanguageName = 2;
inline constexpr char kArabicFallbackLayout[] = "00000801";
inline constexpr char kEnglishFallbackLayout[] = "00000409";

// The system's installed locales.
class LocaleEnumeration {
public:
    virtual ~LocaleEnumeration() = default;
    // Calls `note` with each installed locale's identifier (eight hexadecimal
    // digits), in the system's order, until it returns false.
    virtual void EnumInstalled(const std::function<bool(const QString&)>& note) = 0;
    // One item of the locale's information, "" when it has none.
    virtual QString LocaleInfo(quint32 locale, int item) = 0;
};

// The process-wide locales: empty, or the last four digits of an identifier.
struct InstalledLocales {
    QString ArabicLocale;
    QString EnglishLocale;
};
InstalledLocales& Locales();

// Enumerates the installed locales into Locales() (cleared first).
void FindInstalledLocales(LocaleEnumeration& system);
// One installed locale; true asks for the next.
bool NoteInstalledLocale(const QString& identifier, LocaleEnumeration& system);
QString GetLocaleInfoText(LocaleEnumeration& system, quint32 locale, int item);
bool IsArabicLocaleName(const QString& name);
bool IsEnglishLocaleName(const QString& name);
// The layout SetKeyboardDirection loads: the locale padded to eight digits, or the fallback.
QString KeyboardLayoutName(bool arabic);

// A keyboard group of the X server that stands for a locale.
struct KeyboardGroup {
    int Group = 0;         // the server's group number, from 0
    QString Identifier;    // eight hexadecimal digits, "00000401"
    QString Name;          // the locale's English name
};
// The groups of an XKB symbols name ("pc+us+ara:2+inet(evdev)") in the
// server's order, as layout names ("us", "ara").
QStringList XkbSymbolLayouts(const QString& symbols);
// The layouts that stand for a locale of the table; others are skipped.
std::vector<KeyboardGroup> KeyboardGroupsOf(const QStringList& layouts);

// The keyboard groups as installed locales.
class KeyboardGroupLocales : public LocaleEnumeration {
public:
    explicit KeyboardGroupLocales(std::vector<KeyboardGroup> groups) : groups_(std::move(groups)) {}
    void EnumInstalled(const std::function<bool(const QString&)>& note) override;
    QString LocaleInfo(quint32 locale, int item) override;

private:
    std::vector<KeyboardGroup> groups_;
};

}  // namespace editor
