// Drives the editor's readers of outside data. The first byte picks one:
// - a ".srn" or plain document file: the rest is the file; what is read must
//   save and read back to the same text (a ".srn" document when every
//   character fits Windows-1256);
// - the alternative-group reader on the engine's output: the rest is a
//   paragraph, translated with alternatives on the bundled dictionary, then
//   read in tree mode and in menu mode for a word of the output;
// - the alternative-group reader on raw text: the rest, as Windows-1256.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QString>

#include "core/alt_groups.h"
#include "core/box_text.h"
#include "core/document_file.h"
#include "core/engine_text.h"
#include "engine_session.h"

namespace {


void ReadGroups(const QString& result, std::uint8_t at) {
    QString word;
    editor::ParseAltGroups(result, true, word);
    const int start = result.isEmpty() ? 0 : at % result.size();
    word = result.mid(start, 12);
    const editor::AltParse menu = editor::ParseAltGroups(result, false, word, start);
    if (menu.Match) {
        fuzz::Check(menu.Match->Length >= 0, "a match with a negative length");
        editor::AltItems(menu.Match->List);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::uint8_t selector = in.Byte();
    const std::uint8_t at = in.Byte();
    const std::string body = in.Rest();
    switch (selector % 3) {
        case 0: {
            fuzz::TempFolder folder;
            const QString name = QString::fromStdString(folder.file((at & 1) ? "doc.srn" : "doc.txt"));
            fuzz::WriteWholeFile(name.toStdString(), body);
            QString text;
            editor::LineBreak lineBreak = editor::LineBreak::Lf;
            if (!editor::ReadDocumentFile(name, text, editor::kDocumentHeaderSize, &lineBreak)) break;
            std::string bytes;
            if (editor::IsSrnName(name) && editor::DocumentBytes(text, bytes) != 0) break;
            if (!editor::WriteDocumentFile(name, text, lineBreak)) break;
            // A save writes every line break alike, so texts compare with their breaks made one.
            QString again;
            fuzz::Check(editor::ReadDocumentFile(name, again) && editor::ToQtBreaks(again) == editor::ToQtBreaks(text),
                        "a document does not read back");
            break;
        }
        case 1: {
            std::string arabic;
            fuzz::Translate(fuzz::BundledSession().handle(), body, 8192, TD_PARA_FIRST | TD_PARA_ALTERNATIVES, "0",
                            &arabic);
            ReadGroups(editor::FromEngineText(arabic), at);
            break;
        }
        default:
            ReadGroups(editor::FromEngineText(body), at);
    }
    return 0;
}
