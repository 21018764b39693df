/*
 * Supplies the word-class names in two languages and the colours for a class character. The name
 * lists are built at the first call of PosNames and shared by reference afterwards; the Arabic
 * entries are spelled as Windows-1256 codes and decoded by FromEngineCodes. Both lists keep the
 * same order, so an index means the same class in either.
 */
#include "core/pos_names.h"

#include "core/engine_text.h"

namespace editor {

const QStringList& PosNames(qint16 language) {
    static const QStringList english = {u"Other"_qs,  u"Noun"_qs,        u"Verb"_qs,    u"Adjective"_qs,
                                        u"Adverb"_qs, u"Preposition"_qs, u"Pronoun"_qs, u"Pronoun"_qs};
    static const QStringList arabic = {
        FromEngineCodes({0xC3, 0xCE, 0xD1, 0xEC}),             // أخرى
        FromEngineCodes({0xC5, 0xD3, 0xE3}),                   // إسم
        FromEngineCodes({0xDD, 0xDA, 0xE1}),                   // فعل
        FromEngineCodes({0xD5, 0xDD, 0xC9}),                   // صفة
        FromEngineCodes({0xD9, 0xD1, 0xDD}),                   // ظرف
        FromEngineCodes({0xCD, 0xD1, 0xDD, 0x20, 0xCC, 0xD1}), // حرف جر
        FromEngineCodes({0xD6, 0xE3, 0xED, 0xD1}),             // ضمير
        FromEngineCodes({0xD6, 0xE3, 0xED, 0xD1}),
    };
    // Any value other than 1 gets the English names.
    return language == 1 ? arabic : english;
}

void GetPosColors(QChar wordClass, Rgb& text, Rgb& background) {
    constexpr Rgb yellow{255, 255, 0}, blue{0, 0, 255}, red{255, 0, 0}, black{0, 0, 0}, cyan{0, 255, 255},
        green{0, 255, 0};
    switch (wordClass.unicode()) {
        case u'1': text = yellow, background = blue; break;
        case u'2': text = red, background = yellow; break;
        case u'3': text = yellow, background = black; break;
        case u'4': text = blue, background = yellow; break;
        case u'5': text = blue, background = cyan; break;
        case u'7': text = red, background = green; break;
        // '6' has no case of its own and lands here, as do '0' and characters that are no digit.
        default: text = yellow, background = red; break;
    }
}

}  // namespace editor
