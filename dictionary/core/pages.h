// The HTML pages of the result pane: welcome, not-found, file pages and the
// entry page of a headword. Every text from the data or the user is escaped.
#pragma once
#include <optional>

#include "vlm_text.h"

namespace tesra {

// A result font as the settings keep it: face and size texts.
struct ResultFont {
  Text face;
  Text size;
};

struct ResultFonts {
  ResultFont indonesian;  // "ResultFont0"
  ResultFont arabic;      // "ResultFont1"
};

// `text` with & < > " ' written as character references.
Text EscapeHtml(TextView text);

Text WelcomePage();
Text IndonesianNotFoundPage(TextView keyword);
Text ArabicNotFoundPage(TextView keyword);
// "File <b>name</b> tidak ditemukan".
Text FileMissingPage(TextView fileName);
// The page shown instead of anything read from a damaged data file.
Text DamagedFilePage(TextView fileName);

// The entry page of `headword` from the stored IndAra data section: every
// record whose head holds "#headword#", one row per item. nullopt when a
// record or item of the headword is damaged.
std::optional<Text> BuildIndAraPage(TextView storedData, TextView headword, const ResultFonts& fonts);
// The same from the stored AraInd data section.
std::optional<Text> BuildAraIndPage(TextView storedData, TextView headword, const ResultFonts& fonts);

}  // namespace tesra
