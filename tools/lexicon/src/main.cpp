// lexc: compiles a dictionary source into the engine's data files, or prints a
// compiled data folder (--dump).
#include <iostream>
#include <string>
#include <vector>

#include "compile.h"
#include "conjugation.h"
#include "dump.h"

namespace {

// Exit status 2 marks a command line that fits none of the three forms; a run that fails later
// exits with 1.
int Usage() {
    std::cerr << "usage: lexc -o <output folder> <source file or folder>...\n"
                 "       lexc --dump <data folder>\n"
                 "       lexc --conjugations <source file or folder>...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--dump") {
        std::string error;
        const bool ok = lexc::Dump(args[1], std::cout, error);
        if (!ok) std::cerr << "lexc: " << error << "\n";
        return ok ? 0 : 1;
    }
    // With no input after it, --conjugations fails this size test and ends in the usage text,
    // since its first argument is not -o.
    if (args.size() >= 2 && args[0] == "--conjugations") {
        lexc::Source source;
        lexc::Diagnostics diagnostics;
        if (lexc::ReadSources({args.begin() + 1, args.end()}, source, diagnostics))
            lexc::PrintConjugations(source, std::cout, diagnostics);
        for (const std::string& error : diagnostics.Errors()) std::cerr << "lexc: " << error << "\n";
        return diagnostics.Ok() ? 0 : 1;
    }
    if (args.size() < 3 || args[0] != "-o") return Usage();
    const std::string folder = args[1];
    const std::vector<std::string> inputs(args.begin() + 2, args.end());
    lexc::Source source;
    lexc::Diagnostics diagnostics;
    lexc::Output output;
    // Each stage runs only when the one before it returned true, so the folder is not written
    // after a failed read or compile. Writing gets the same diagnostics, so the exit status is
    // worked out after it.
    if (lexc::ReadSources(inputs, source, diagnostics) && lexc::Compile(source, output, diagnostics))
        lexc::WriteOutput(output, folder, diagnostics);
    for (const std::string& error : diagnostics.Errors()) std::cerr << "lexc: " << error << "\n";
    return diagnostics.Ok() ? 0 : 1;
}
