// The headless translator: one engine instance with a dictionary folder
// loaded, and text translated paragraph by paragraph through TD_Para.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sornvamber.h"

namespace vambertranslate {

struct Options {
    int32_t flags = 0;            // TD_PARA_ALTERNATIVES, _ABBREVIATIONS, _PROPER_NOUNS, _PPREF, _SHADDA
    std::string theme = "0";      // the translation theme id
    bool cp1256Output = false;    // print Windows-1256 bytes rather than UTF-8
    bool joinLines = false;       // lines separated by single line breaks form one paragraph
};

// The engine text (Windows-1256) with each alternative group (ESC, the current
// choice, ",", the senses each followed by ",", the class and English word,
// ESC) written for a reader: the choice, then the other senses in brackets
// ("X [Y, Z]", with the Arabic comma). Text outside the groups is unchanged.
std::string ReadableAlternatives(const std::string& text);

// The text of an input file as the translator reads it: a UTF-16 file with a
// byte-order mark becomes UTF-8, a UTF-8 byte-order mark is dropped. False,
// with `error` naming the line, when the text holds a NUL byte (or a UTF-16
// file ends half-way through a character).
bool DecodeInput(const std::string& raw, std::string& text, std::string& error);

class Translator {
public:
    Translator();
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // Loads the dictionary folder: 0 or the engine's result code.
    int Open(const std::string& folder);
    // The information text of the loaded data, in UTF-8.
    std::string Info();
    // Translates one paragraph (Windows-1256). `first` starts a new run (the
    // learned abbreviations and names are forgotten). On failure `result`
    // gets the engine's code and the paragraph comes back untranslated.
    std::string TranslateParagraph(const std::string& paragraph, bool first, const Options& options, int& result);
    // Translates a whole text (UTF-8 or Windows-1256 English): each line is a
    // paragraph (with joinLines, each run of lines up to a blank line); line
    // breaks and empty lines stay as they are. Returns the number of paragraphs
    // that could not be translated.
    int TranslateText(const std::string& text, const Options& options, std::string& output, std::string& errors);

private:
    TD_HANDLE handle_ = 0;
    std::vector<char> result_;  // TD_Para's result buffer, kept for the next paragraph
};

// The bundled dictionary: <program folder>/dictionary when installed, else
// the one the build tree compiled.
std::string DefaultDictionaryFolder();

}  // namespace vambertranslate
