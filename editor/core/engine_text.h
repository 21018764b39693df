// Engine text: the single-byte Windows-1256 text every engine export takes.
#pragma once
#include <QString>
#include <QStringView>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {
class KeptCharacters;
}

namespace editor {

// `text` in Windows-1256. A character that Windows-1256 cannot hold goes as its
// compatibility decomposition without the marks that do not fit ("ñ" as "n",
// "ﬁ" as "fi"), or as one '?' when that leaves nothing it can hold (an emoji),
// so that no character silently disappears; `replaced` (may be null) gets how
// many characters were replaced.
std::string ToEngineText(QStringView text, int* replaced = nullptr);
// The engine text of a paragraph to translate. A character that Windows-1256
// cannot hold goes as a stand-in that `kept` turns back into the character
// itself wherever the engine puts it (FromEngineParagraph), so the translation
// keeps it in its place; kept.replaced() counts the ones that went as '?'.
std::string ToEngineParagraph(QStringView text, plat::KeptCharacters& kept);
// The engine text of a translation (up to its first NUL) with the paragraph's
// stand-ins turned back.
QString FromEngineParagraph(const plat::KeptCharacters& kept, const char* bytes, std::size_t size);
// The engine text of `bytes` up to its first NUL (all of it when it has none).
QString FromEngineText(std::string_view bytes);
QString FromEngineText(const char* bytes, std::size_t size);
// The text of Windows-1256 codes, for the Arabic the editor builds in.
QString FromEngineCodes(std::initializer_list<int> codes);

}  // namespace editor
