#include "transfer/command_openings.h"

#include "transfer/chain_words.h"

namespace engine {

namespace {

// How far the opening has come (EngineContext::commandOpening).
enum Opening : int {
    kNoCommand = 0,         // a subject, a statement: no command until a new opening
    kCommandMayOpen = 1,    // the sentence start, after opening adverbs, a quote or a colon
    kInOpening = 2,         // inside a phrase or clause that its comma closes
    kAfterOpeningComma = 3,  // right after that comma (or one inside the opening)
    kInCommand = 4,          // after the command's verb
    kInClause = 5,           // in a clause with a subject of its own inside the command
    kStateBits = 0xF,
    kSubjectAtEnd = 0x10     // carried: the chunk before ended with a noun or pronoun
};

// Words that open a clause before the main one ("If it fails, restart ...").
bool OpensClause(const xfer::ChainWords& w, int r) {
    if (w.Is(r, '8')) return true;
    // The word's text is found once, not again for each opener.
    const std::string_view text = w.Text(r);
    // Their lengths are known when the engine is built, not measured at each word.
    static constexpr std::string_view kOpeners[] = {"if",      "when",     "whenever", "once",       "unless",
                                                    "until",   "while",    "before",   "after",      "since",
                                                    "because", "although", "though",   "as soon as", "as long as",
                                                    "in case"};
    for (const std::string_view word : kOpeners)
        if (xfer::EqualNoCase(text, word)) return true;
    return false;
}

// A verb in its bare form, or the copula "be": the shape of a command.
bool BareVerb(const xfer::ChainWords& w, int r) {
    return (w.Is(r, '2') && w.Feat(r, 4) == '4' && w.Feat(r, 5) == '1') || (w.Is(r, '9') && w.TextIsNoCase(r, "be"));
}

// "do not", "do" or "never" before a command's verb: its negation or stress.
bool NegatesCommand(const xfer::ChainWords& w, int r) {
    return (w.Is(r, '9') && (w.TextIsNoCase(r, "do not") || w.TextIsNoCase(r, "do"))) || w.TextIsNoCase(r, "never");
}

bool Colon(const xfer::ChainWords& w, int r) { return w.Cls(r) == '-' && w.Char(r) == ':'; }

// A quotation mark that opens a quotation: at the start, or after a comma or a colon.
bool OpeningQuote(const xfer::ChainWords& w, int r) {
    if (w.Cls(r) != '-' || w.Char(r) != '"') return false;
    const int before = w.PrevWord(r);
    return before == 0 || w.CommaToken(before) || Colon(w, before);
}

// A word that may stand between the start and the command's verb: an adverb
// ("then", "now", "simply"), "please", a comma after them, an ordinal or
// adjective before its comma ("Next, ...", "First, ...").
bool LeadsToCommand(const xfer::ChainWords& w, int r) {
    if (w.Is(r, '4') && !OpensClause(w, r)) return true;
    if (w.Is(r, '9') && w.TextIsNoCase(r, "please")) return true;
    // "and" or "or" after a closing quote or a comma that ended the sentence
    // before ("Click \"Forgot password?\" and follow ...").
    if (w.CommaToken(r) || (w.Sub5Or6(r) && w.PrevWord(r) == 0) || (w.Sub5Or6(r) && OpeningQuote(w, w.PrevWord(r))))
        return true;
    return w.Is(r, '3') && w.CommaToken(w.NextWord(r)) && w.PrevWord(r) == 0;
}

// A word that opens a phrase or clause closed by its comma: a clause opener,
// "to" before a verb (a purpose), a preposition ("After that, ...").
bool OpensOpening(const xfer::ChainWords& w, int r) {
    if (OpensClause(w, r)) return true;
    if (w.CodeIs(r, "94") && w.Is(w.NextWord(r), '2')) return true;
    return w.Is(r, '5') && !w.Sub5Or6(r);
}

// A word that joins the steps of a command.
bool Joiner(const xfer::ChainWords& w, int r) {
    return w.CommaToken(r) || w.Sub5Or6(r) || (w.Is(r, '4') && w.TextIsNoCase(r, "then"));
}

// A noun or a subject pronoun: a verb right after it has its own subject.
bool SubjectLike(const xfer::ChainWords& w, int r) { return w.NounLike(r) || w.CodeIs(r, "70"); }

}  // namespace

void MarkCommandCopula(EngineContext& c, int command) {
    xfer::ChainWords w(c);
    const bool negated = NegatesCommand(w, command) || NegatesCommand(w, w.PrevWord(command));
    const int be = NegatesCommand(w, command) ? w.NextWord(command) : command;
    if (w.Is(be, '9') && w.TextIsNoCase(be, "be")) w.Install(be, negated ? 3 : 2);
}

bool CommandRanToEnd(const EngineContext& c) { return (c.commandOpening & kStateBits) == kInCommand; }

int FindCommandVerb(EngineContext& c) {
    xfer::ChainWords w(c);
    // A sentence that opens by closing the quotation the one before left open
    // ("Click \"Forgot password?\" and follow ...") goes on from that one.
    const int first = w.First();
    const bool closesQuote = c.quoteOpen && w.Cls(first) == '-' && w.Char(first) == '"';
    const int carried = c.chunkContinuesSentence || closesQuote ? c.commandOpening
                                                                : (c.sentenceStart ? kCommandMayOpen : kNoCommand);
    int state = carried & kStateBits;
    // The word before the chunk's first one (in the chunk before) was a noun or pronoun.
    bool subjectBefore = (carried & kSubjectAtEnd) != 0;
    int command = 0;
    int last = 0;
    for (int r = first, n = 0; w.IsWord(r) && n < kWordRecordCount; r = w.Next(r), ++n) {
        last = r;
        const int before = w.PrevWord(r);
        if (r == first && closesQuote) continue;
        if (Colon(w, r) || OpeningQuote(w, r)) {
            state = kCommandMayOpen;
            continue;
        }
        switch (state) {
        case kCommandMayOpen:
        case kAfterOpeningComma:
            if ((BareVerb(w, r) || (NegatesCommand(w, r) && BareVerb(w, w.NextWord(r)))) && command == 0) {
                // A negated command opens with its "do not" (لا تفتح).
                command = r;
                state = kInCommand;
            } else if (command && NegatesCommand(w, command) && r == w.NextWord(command)) {
            } else if (OpensOpening(w, r)) {
                state = kInOpening;
            } else if (!LeadsToCommand(w, r)) {
                // After a comma inside the opening ("If you have eggs, flour
                // and sugar, ...") the opening goes on to its last comma.
                state = state == kAfterOpeningComma ? kInOpening : kNoCommand;
            }
            break;
        case kInOpening:
            if (w.CommaToken(r)) state = kAfterOpeningComma;
            break;
        case kInCommand:
            if ((w.CommaToken(before) || w.Sub5Or6(before)) && OpensClause(w, r)) {
                state = kInOpening;
            } else if (w.Is(r, '8') || w.Is(r, 'D') || (w.Is(r, '2') && (before ? SubjectLike(w, before) : subjectBefore))) {
                // A clause of its own inside the step: "make sure that it
                // works", "select the cells you want".
                state = kInClause;
            } else if (BareVerb(w, r) && before && Joiner(w, before) && command == 0) {
                // The next step of a command begun in a chunk before.
                command = r;
            } else if (BareVerb(w, r) && w.Is(before, '4') && w.TextIsNoCase(before, "then") &&
                       NegatesCommand(w, command)) {
                // The step after a prohibition and "then" is a command of its
                // own ("Do not wash it, then dry it."), never a statement; the
                // verbs "and" or "or" join share the prohibition.
                w.W(r).flags4 |= WF4_COMMAND;
            }
            break;
        case kInClause:
            if (w.CommaToken(r) || (w.Is(r, '4') && w.TextIsNoCase(r, "then"))) state = kInCommand;
            break;
        default:
            // A new opening after a comma or "and" ("..., and if it fails, call
            // us"); the word before is tested first, the cheaper test.
            if ((w.CommaToken(before) || w.Sub5Or6(before)) && OpensClause(w, r)) state = kInOpening;
            break;
        }
    }
    // A command that goes on past the chunk's end with "and", "or", "then" or
    // a comma: the next chunk's bare verb is its next step.
    if (state == kInCommand && last && Joiner(w, last)) state = kCommandMayOpen;
    c.commandOpening = state | (last && SubjectLike(w, last) ? kSubjectAtEnd : 0);
    return command;
}

}  // namespace engine
