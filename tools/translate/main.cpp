// vamber-translate [options] [FILE]: English text from FILE (or standard
// input) to Arabic on standard output, paragraph by paragraph.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "translator.h"

namespace {

// Printed to standard output for --help and to standard error before the message about an unknown
// option. The option names are matched separately in main, so an added or renamed option must be
// changed in both places.
const char kUsage[] =
    "Usage: vamber-translate [options] [FILE]\n"
    "Translates English text from FILE, or from standard input, into Arabic.\n"
    "Each line is a paragraph; line breaks and empty lines are kept. The text is\n"
    "UTF-8 or Windows-1256, or UTF-16 with a byte-order mark.\n"
    "\n"
    "  -d, --dictionary DIR   dictionary folder (default: the bundled dictionary)\n"
    "      --cp1256           write Windows-1256 bytes instead of UTF-8\n"
    "      --alternatives     write each word that has other meanings as its meaning\n"
    "                         followed by the others in brackets: الأرضية [الطابق]\n"
    "      --abbreviations    transliterate abbreviations\n"
    "      --proper-nouns     transliterate proper nouns and unknown words\n"
    "      --ppref            use ppref.tlb when tpref.tlb does not exist\n"
    "      --shadda           mark shadda in the output\n"
    "      --theme ID         translation theme (default 0)\n"
    "      --join-lines       join lines separated by single line breaks into one\n"
    "                         paragraph (for hard-wrapped text; blank lines stay)\n"
    "      --info             print the information text of the dictionary and stop\n"
    "  -h, --help             this text\n"
    "\n"
    "Exit status: 0 all translated, 1 some paragraphs left untranslated, 2 error.\n";

// All of a stream, read in large pieces (a character at a time costs more
// than translating a short paragraph); false when reading failed part-way,
// so that a cut text is not translated as if it were whole.
bool ReadAll(std::istream& in, std::string& raw) {
    // The last piece usually comes up short, which makes read() fail although bytes arrived;
    // gcount() keeps them. With 70,000 bytes, the passes append 65,536 and 4,464, and a third gets
    // 0 and ends the loop.
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) raw.append(piece, static_cast<std::size_t>(in.gcount()));
    // An ordinary end of input sets eofbit and failbit too, so only badbit tells a real read error
    // apart.
    return !in.bad();
}

// Returns the exit status so that main can report and leave in one statement; standard output
// stays free of messages.
int Fail(const std::string& message) {
    std::cerr << "vamber-translate: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vambertranslate::Options options;
    std::string folder;
    std::string file;
    bool info = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and advances i, so the loop doesn't read
        // it again as an option or file. A value may itself begin with a dash: "--theme --info"
        // sets the theme to "--info".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "-d" || arg == "--dictionary") {
            if (!value(folder)) return Fail("--dictionary needs a folder");
        } else if (arg == "--theme") {
            if (!value(options.theme)) return Fail("--theme needs a value");
        } else if (arg == "--cp1256") {
            options.cp1256Output = true;
        } else if (arg == "--alternatives") {
            options.flags |= TD_PARA_ALTERNATIVES;
        } else if (arg == "--abbreviations") {
            options.flags |= TD_PARA_ABBREVIATIONS;
        } else if (arg == "--proper-nouns") {
            options.flags |= TD_PARA_PROPER_NOUNS;
        } else if (arg == "--ppref") {
            options.flags |= TD_PARA_PPREF;
        } else if (arg == "--shadda") {
            options.flags |= TD_PARA_SHADDA;
        } else if (arg == "--join-lines") {
            options.joinLines = true;
        } else if (arg == "--info") {
            info = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << kUsage;
            return Fail("unknown option " + arg);
        } else if (file.empty()) {
            // A lone "-" also lands here and later selects standard input.
            file = arg;
        } else {
            return Fail("only one input file");
        }
    }
    if (folder.empty()) folder = vambertranslate::DefaultDictionaryFolder();

    vambertranslate::Translator translator;
    // Loaded before any input is read, so a bad folder is reported without consuming standard
    // input.
    if (const int result = translator.Open(folder); result != TD_OK)
        return Fail("cannot load the dictionary in " + folder + " (engine result " + std::to_string(result) + ")");
    if (info) {
        std::cout << translator.Info() << "\n";
        return 0;
    }

    std::string raw;
    if (file.empty() || file == "-") {
        if (!ReadAll(std::cin, raw)) return Fail("cannot read standard input");
    } else {
        // Binary mode keeps UTF-16 bytes and each line's own ending unaltered for DecodeInput.
        std::ifstream in(file, std::ios::binary);
        if (!in) return Fail("cannot read " + file);
        // A folder can open successfully and fail only on reading, so both checks are needed.
        if (!ReadAll(in, raw)) return Fail("cannot read " + file);
    }
    std::string text, problem;
    // Input that cannot be decoded is refused whole, with status 2 and nothing on standard output.
    if (!vambertranslate::DecodeInput(raw, text, problem))
        return Fail((file.empty() || file == "-" ? std::string("standard input") : file) + ": " + problem);
    std::string output, errors;
    const int failed = translator.TranslateText(text, options, output, errors);
    // The translated text is written even when some paragraphs failed, and flushed ahead of their
    // messages.
    std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
    std::cout.flush();
    std::cerr << errors;
    // Any nonzero result becomes 1, because 2 is reserved for errors that stop the program.
    return failed ? 1 : 0;
}
