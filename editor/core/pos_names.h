// The part-of-speech names the context menu and the meaning lists show for a
// word class, and the colours of the meaning tree's class nodes.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace editor {

// The eight names of the interface language (0 English, 1 Arabic), indexes 0
// to 7: Other, Noun, Verb, Adjective, Adverb, Preposition, Pronoun, Pronoun.
const QStringList& PosNames(qint16 language);

struct Rgb {
    int Red = 0, Green = 0, Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The text colour and background of a class ('1' Noun ... '7' Pronoun); any
// other class is yellow on red.
void GetPosColors(QChar wordClass, Rgb& text, Rgb& background);

}  // namespace editor
