#include <cstring>
#include <string>

#include "tokenise/sentence_walk.h"
#include "tokenise/predicates.h"

namespace engine::sentence_walk {
namespace {

// Nothing but blanks, sentence ends and quotes from p to the end of the text.
bool EndsSentence(const EngineContext& c, const char* p) {
    while (*p == ' ' || *p == '"' || *p == '\'' || InSet(c.sentenceEnds, *p)) ++p;
    return *p == '\0';
}

// An Arabic sentence may not open with an indefinite noun ("بنتان جاءتا"): a
// chunk that holds nothing but an indefinite noun group (numbers, "a", plain
// adjectives and nouns of one reading, no "the", name, pronoun or owner) is the
// subject of the verb that ends the sentence after it, which transfer puts
// first, so no cut is made between them.
bool IndefiniteNounGroupChunk(const EngineContext& c, int head, int end) {
    bool noun = false;
    int r = c.words[head].next;
    for (int k = 0; r != end && IsRecordIndex(r) && k < kWordRecordCount; r = c.words[r].next, ++k) {
        const WordRecord& w = c.words[r];
        const char cls = ClassOfCode(w.code), sub = SubOfCode(w.code);
        if ((w.flags & (WF_READING | WF_POSSESSIVE)) != 0 || w.readingCount > 1) return false;
        if (cls == '1') {
            noun = true;
        } else if (!(cls == 'E' || (cls == '-' && (w.flags & WF_NUMBER)) || (cls == '6' && sub == '7') ||
                     (cls == '3' && sub != 'F'))) {
            return false;
        }
    }
    return noun && r == end;
}

// The punctuation mark of record r when it is one: its only character.
char MarkOf(const EngineContext& c, int r) {
    if (!IsRecordIndex(r) || ClassOfCode(c.words[r].code) != '-' || c.words[r].formLength != 1) return '\0';
    const char* t = c.words[r].currentText ? c.words[r].currentText : c.words[r].sourceText;
    return t != nullptr ? t[0] : '\0';
}

// The chunk at head ends at `end` with a quotation that closes after its own
// comma, stop, question or exclamation mark ("\"Sit down,\"") or is followed
// by a comma ("\"Yes\","); after a question or exclamation mark the sentence
// piece before took the words said, and the chunk holds the quote alone
// ("\"Why?\" | asked ..."). The caller checks that the quote closes (none is
// open once the chunk is written), so one that opens a quotation after a
// reporting verb ("He said, \"Go.\"") is not taken.
bool QuotationEndsAt(const EngineContext& c, int head, int end) {
    int quote = end;
    if (MarkOf(c, end) == ',' && MarkOf(c, c.words[end].prev) == '"') quote = c.words[end].prev;
    if (MarkOf(c, quote) != '"') return false;
    if (quote != end || c.words[quote].prev == head) return true;
    const char before = MarkOf(c, c.words[quote].prev);
    return before == ',' || before == '.' || before == '?' || before == '!';
}

// The chunk opens with "neither" or "none", after a conjunction too ("if none
// of ..."): its phrase is the subject of the verb after it, which stays in the
// chunk so that the verb takes the negation.
bool OpensWithNegatingSubject(const EngineContext& c, int head) {
    int first = c.words[head].next;
    if (IsRecordIndex(first) && ClassOfCode(c.words[first].code) == '8') first = c.words[first].next;
    if (!IsRecordIndex(first)) return false;
    const WordRecord& w = c.words[first];
    if (w.sourceText == nullptr) return false;
    const char cls = ClassOfCode(w.code);
    return (cls == '4' && strcasecmp(w.sourceText, "neither") == 0) || (cls == 'A' && strcasecmp(w.sourceText, "none") == 0);
}

// A word that may open a clause before its subject: a conjunction (class
// '8': "if", "because"), or "after", "before", "since", "until", "when", "while".
bool OpensAClause(const WordRecord& w) {
    const char cls = ClassOfCode(w.code);
    if (cls == '8') return true;
    if ((cls != '5' && cls != '4') || w.sourceText == nullptr) return false;
    for (const char* word : {"after", "before", "since", "until", "when", "while"})
        if (strcasecmp(w.sourceText, word) == 0) return true;
    return false;
}

// The noun right before a verb is its plain subject, and a phrase entry of the
// verb names it ("fall price", "crash program"): the two stay in one chunk, so
// that the phrase pass, which reads one chunk's words, chooses the verb's sense
// (and the noun's) by its subject, as it does for a present form whose noun
// reading keeps it beside its subject ("Prices fell." انخفضت الأسعار, "The
// program crashed." تعطل البرنامج).
bool SubjectOfAPhrase(EngineContext& c, int record, const char* verb, int length) {
    constexpr int kLongest = 64;
    const WordRecord& subject = c.words[record];
    if (subject.sourceText == nullptr || verb == nullptr || length <= 0 || length >= kLongest ||
        std::strlen(subject.sourceText) >= kLongest)
        return false;
    // One of the word's entries is a noun ("shares" is a verb's form too).
    bool nounReading = ClassOfCode(subject.code) == '1';
    EntryTexts own;
    if (!nounReading && LookUpWord(c, subject.sourceText, std::strlen(subject.sourceText), &own)) {
        for (int n = 0; !nounReading && own.code != nullptr && n < kWordRecordCount; ++n) {
            nounReading = own.code[0] == '1';
            const char* headword = own.headword;
            if (own.next == nullptr || !ReadEntry(c, own.next, own) || own.headword == nullptr || headword == nullptr ||
                strcasecmp(own.headword, headword) != 0)
                break;
        }
    }
    if (!nounReading) return false;
    // A verb of several words names its phrases by the whole verb ("went out"
    // by "go out light") or by its first word ("agreed on" by "agree party").
    const char* blank = static_cast<const char*>(std::memchr(verb, ' ', static_cast<std::size_t>(length)));
    const std::string rest = blank != nullptr ? std::string(blank, static_cast<std::size_t>(verb + length - blank)) : "";
    if (blank != nullptr) length = static_cast<int>(blank - verb);
    char form[kLongest] = {};
    std::memcpy(form, verb, static_cast<std::size_t>(length));
    const char* base = GeneralDatLookup(c, form);
    if (base == nullptr || std::strlen(base) >= kLongest) base = form;
    const std::string verbs[] = {std::string(base) + rest, rest.empty() ? std::string() : std::string(base)};
    // A plural that is a headword of its own ("parties", "shares") names its
    // phrase by its singular, as the phrase pass reads it; a compound names it
    // by its head, its last word ("oil prices" by "fall price").
    const std::string whole(subject.sourceText);
    const std::size_t last = whole.rfind(' ');
    const std::string noun = last == std::string::npos ? whole : whole.substr(last + 1);
    std::string names[] = {whole, noun == whole ? "" : noun, "", "", ""};
    if (noun.size() > 3 && noun.compare(noun.size() - 3, 3, "ies") == 0) names[2] = noun.substr(0, noun.size() - 3) + "y";
    if (noun.size() > 2 && noun.compare(noun.size() - 2, 2, "es") == 0) names[3] = noun.substr(0, noun.size() - 2);
    if (noun.size() > 1 && noun.back() == 's') names[4] = noun.substr(0, noun.size() - 1);
    for (const std::string& v : verbs) {
        for (const std::string& name : names) {
            if (v.empty() || name.empty()) continue;
            const std::string phrase = v + " " + name;
            EntryTexts entry;
            if (!LookUpWord(c, phrase.c_str(), phrase.size(), &entry) || entry.code == nullptr || entry.code[0] != '2')
                continue;
            const char* features = nullptr;
            DecodeFeatureRef(c, entry.code, &features);
            if (FeatureChar(features, 12) == '1') return true;
        }
    }
    return false;
}

// The noun a phrase of "of" hangs on, right before the verb ("shares | of the
// company | fell"): the verb's subject is that noun, not the last of the
// phrase. 0 where the words before the verb are no such phrase.
int HeadOfAnOfPhrase(const EngineContext& c, int head, int record) {
    int r = c.words[record].prev;
    for (int k = 0; IsRecordIndex(r) && r != head && ClassOfCode(c.words[r].code) == '6' && k < 2; ++k)
        r = c.words[r].prev;
    if (!IsRecordIndex(r) || r == head || ClassOfCode(c.words[r].code) != '5' || c.words[r].sourceText == nullptr ||
        strcasecmp(c.words[r].sourceText, "of") != 0)
        return 0;
    r = c.words[r].prev;
    return IsRecordIndex(r) && r != head ? r : 0;
}

// A conjunction that gives its verb a mood (قبل أن, ما لم), or one whose clause
// opens with its verb (feature 11 'V': عندما, إذا), stands right before that
// verb in Arabic: a chunk that ends in such a conjunction and a noun group
// ("we left before the rain | started", "if the screen | freezes") keeps its
// verb, which transfer puts before the noun (قبل أن بدأ المطر, إذا تجمدت الشاشة).
bool EndsInMoodConjunctionAndSubject(EngineContext& c, int head, int end) {
    bool noun = false;
    int r = c.words[end].prev;
    // An adverb right before the verb belongs to its clause ("when the door
    // finally opened"); one whose Arabic is a verb phrase of its own (still
    // لا يزال) is not passed.
    if (IsRecordIndex(r) && r != head && ClassOfCode(c.words[r].code) == '4' &&
        !(c.words[r].currentText != nullptr && std::memchr(c.words[r].currentText, ' ', c.words[r].formLength)))
        r = c.words[r].prev;
    for (int k = 0; r != head && IsRecordIndex(r) && k < kWordRecordCount; r = c.words[r].prev, ++k) {
        const WordRecord& w = c.words[r];
        const char cls = ClassOfCode(w.code);
        if (cls == '1' || cls == 'A' || cls == 'B' || cls == 'C') {
            noun = true;
        } else if (!(cls == '3' || cls == '6' || cls == 'E' || (cls == '7' && SubOfCode(w.code) != '0') ||
                     (w.flags & (WF_POSSESSIVE | WF_READING)) || (cls == '-' && (w.flags & WF_NUMBER)))) {
            break;
        }
    }
    if (!noun || r == head || !IsRecordIndex(r) || !OpensAClause(c.words[r])) return false;
    const char* features = nullptr;
    DecodeFeatureRef(c, c.words[r].code, &features);
    const char mood = FeatureChar(features, 10);
    const bool conjunction = ClassOfCode(c.words[r].code) == '8';
    return (conjunction && (mood == '2' || mood == '3' || FeatureChar(features, 11) == 'V')) ||
           WordSelectSense(c, 0, r, kCategoryFeatureBase + 10, '2', '3', 0, 0, 0, 0, 1) != 0 ||
           WordSelectSense(c, 0, r, kCategoryFeatureBase + 11, 'V', 0, 0, 0, 0, 0, 1) != 0;
}

}  // namespace

// The clause cut before a single-record word. False when analysis failed.
bool Walk::ClauseCut(const char* code, int matched) {
    const int before = c_.words[st_.current].prev;
    if (!IsRecordIndex(before) || before == head_) return true;  // the chunk's first word
    const char cls = ClassOfCode(code), sub = SubOfCode(code);
    const char* beforeCode = c_.words[before].code;
    const char beforeClass = ClassOfCode(beforeCode), beforeSub = SubOfCode(beforeCode);
    bool cut = false;
    // Adverbs between an auxiliary and its verb ("was also seen", "has already
    // eaten") keep the verb in the auxiliary's chunk, as it would be without them.
    char lastClass = st_.lastClass;
    for (int r = before, n = 0; lastClass == '4' && IsRecordIndex(r) && r != head_ && n < kWordRecordCount;
         r = c_.words[r].prev, ++n) {
        const char k = ClassOfCode(c_.words[r].code);
        if (k != '4') lastClass = k;
    }
    // A conjunction and its subject pronoun ("if you | study", "because I |
    // love") stay with their verb, which the conjunction governs.
    const int conjunction = beforeClass == '7' ? c_.words[before].prev : 0;
    const bool conjoinedSubject = IsRecordIndex(conjunction) && conjunction != head_ && SubOfCode(beforeCode) == '0' &&
                                  OpensAClause(c_.words[conjunction]);
    // Pronouns joined by "and" or "or" ("he and she | came") are one subject,
    // which the verb agrees with as a whole.
    const int joiner = conjunction;
    const bool joinedPronouns = IsRecordIndex(joiner) && joiner != head_ && SubOfCode(beforeCode) == '0' &&
                                ClassOfCode(c_.words[joiner].code) == '5' &&
                                (SubOfCode(c_.words[joiner].code) == '5' || SubOfCode(c_.words[joiner].code) == '6') &&
                                IsRecordIndex(c_.words[joiner].prev) && c_.words[joiner].prev != head_ &&
                                ClassOfCode(c_.words[c_.words[joiner].prev].code) == '7';
    // "it" and its verb stay together, and "it is" with a verb that has a sense
    // of becoming (frame 2): the verb may say what "it" is ("It rains." السماء
    // تمطر, "It is getting dark." يصبح الجو مظلما).
    const char* beforeText = c_.words[before].sourceText;
    const bool it = beforeText != nullptr &&
                    ((beforeClass == '7' && strcasecmp(beforeText, "it") == 0) ||
                     (beforeClass == '8' && strncasecmp(beforeText, "it ", 3) == 0 && cls == '2' &&
                      CodeHasSenseWithFeature(c_, code, kVerbFrame, kBecomingFrame)));
    // "those" before a participle with no noun of its own is its subject
    // ("Those working." الذين يعملون): the rule that reads it needs both.
    const char* features = nullptr;
    if (cls == '2') DecodeFeatureRef(c_, code, &features);
    const bool those = beforeClass == '3' && beforeSub == 'F' && FeatureChar(features, 5) == '3' &&
                       c_.words[before].sourceText != nullptr && strcasecmp(c_.words[before].sourceText, "those") == 0;
    // A capitalised or quoted verb right after click, press, choose ... is the
    // label of what is acted on ("Click Save.", "Click \"Cancel\"."): it stays
    // in the verb's chunk, where analysis reads it as that label.
    const int beforeQuote = c_.words[before].prev;
    const bool quoted = beforeClass == '-' && c_.words[before].currentText != nullptr &&
                        (c_.words[before].currentText[0] == '"' || c_.words[before].currentText[0] == '\'') &&
                        IsRecordIndex(beforeQuote) && beforeQuote != head_;
    // The quotes may follow the verb's "the" ("Click the \"Save As\" button.").
    const int beforeThe = quoted ? c_.words[beforeQuote].prev : -1;
    const bool theElement = quoted && c_.words[beforeQuote].sourceText != nullptr &&
                            strcasecmp(c_.words[beforeQuote].sourceText, "the") == 0 && IsRecordIndex(beforeThe) &&
                            beforeThe != head_ && ActsOnInterfaceElement(c_.words[beforeThe].sourceText);
    const bool label = (capital_ && ActsOnInterfaceElement(c_.words[before].sourceText)) ||
                       (quoted && ActsOnInterfaceElement(c_.words[beforeQuote].sourceText)) || theElement;
    const int ofHead = cls == '2' && beforeClass == '1' ? HeadOfAnOfPhrase(c_, head_, before) : 0;
    // A verb's form after an article, a possessive or a number is a
    // participle before its noun ("the broken pipes", "my stolen car"): no
    // clause opens between them.
    const std::uint8_t* owner = beforeClass == '7' ? c_.words[before].grammarRecord : nullptr;
    const bool possessive = owner != nullptr && (owner[0] == '2' || owner[0] == '3');
    const bool beforeNoun = (beforeClass == '6' && (beforeSub == '7' || beforeSub == '8')) || beforeClass == 'E' ||
                            possessive;
    // "not" and a participle after a noun with no auxiliary ("File not found",
    // "Files not copied are kept") say what the noun is: the participle stays
    // in the noun's chunk, where analysis reads it as its adjective.
    const bool negatedParticiple = cls == '2' && beforeClass == '4' && beforeText != nullptr &&
                                   strcasecmp(beforeText, "not") == 0 && lastClass != '9' &&
                                   CodeHasSenseWithFeature(c_, code, kVerbFormSetFeature, kParticipleFormSet);
    // "then" after a comma or "and" joins the verb after it to the clause
    // before, whose subject it shares ("The girls cooked, then slept." ثم نمن).
    const int beforeThen = beforeClass == '4' && beforeText != nullptr && strcasecmp(beforeText, "then") == 0
                               ? c_.words[before].prev
                               : -1;
    const char* joinerCode = IsRecordIndex(beforeThen) && beforeThen != head_ ? c_.words[beforeThen].code : nullptr;
    const bool thenJoins = (beforeClass == '8' && beforeText != nullptr && strcasecmp(beforeText, "and then") == 0) ||
                           (joinerCode != nullptr &&
                           ((ClassOfCode(joinerCode) == '-' && c_.words[beforeThen].sourceText != nullptr &&
                             c_.words[beforeThen].sourceText[0] == ',') ||
                            (ClassOfCode(joinerCode) == '5' && (SubOfCode(joinerCode) == '5' || SubOfCode(joinerCode) == '6'))));
    if (cls == '2') {
        cut = !label && !thenJoins && lastClass != '9' && lastClass != '5' && !beforeNoun && !negatedParticiple &&
              !OpensWithNegatingSubject(c_, head_) &&
              !conjoinedSubject && !it && !those && !joinedPronouns && !SubjectOfAPhrase(c_, before, pos_, matched) &&
              !(ofHead != 0 && SubjectOfAPhrase(c_, ofHead, pos_, matched)) &&
              !(beforeClass == '2' && (beforeSub == '8' || beforeSub == '3')) &&
              !(c_.carriedNounRecord == 0 && gapKind_ == 0 && EndsSentence(c_, pos_ + matched) &&
                IndefiniteNounGroupChunk(c_, head_, st_.current)) &&
              !(c_.carriedNounRecord == 0 && gapKind_ == 0 && EndsInMoodConjunctionAndSubject(c_, head_, st_.current));
    } else if (cls == '5') {
        cut = st_.current > kPrepositionCutAfter && sub != '4' && sub != '5' && sub != '6' &&
              st_.lastClass != '9';
    }
    if (!cut || AllowsClauseCut(c_, beforeCode, code) != 1) return true;

    const bool keep = cls == '5' && (beforeClass == '-' || beforeClass == '1' || beforeClass == 'A' ||
                                     beforeClass == 'B' || beforeClass == 'C');
    const bool afterPronounCopula = beforeClass == '8' && EndsWithPresentCopula(c_.words[before].sourceText);
    const bool endsWithQuotation = cls == '2' && QuotationEndsAt(c_, head_, before);
    const int32_t keptGapFlag = c_.words[st_.current].gapFlag;
    const char* keptGapText = c_.words[st_.current].gapText;
    c_.nextChunkCode = code;
    char* out = AnalyseChunk(c_, mode_ | kAnalyseClauseCut);
    if (out == nullptr) return false;
    c_.outCursor = out;
    mode_ = 0;
    c_.chunkContinuesSentence = 1;
    c_.chunkAfterPronounCopula = afterPronounCopula ? 1 : 0;
    c_.chunkAfterQuotedSpeech = endsWithQuotation && c_.quoteOpen == 0 ? 1 : 0;

    const int first = head_ + 1;
    if (keep) {
        const WordRecord kept = c_.words[before];
        WordRecord& w = c_.words[first];
        w = kept;
        // It stands alone in the new chunk: its senses and its group stayed behind.
        w.alternativesHead = 0;
        w.readingCount = 0;
        w.flags &= ~WF_READING;
        w.prev = head_;
        c_.carriedNounRecord = first;
        st_.current = first + 1;
    } else {
        st_.current = first;
    }
    c_.words[head_].next = first;
    if (st_.current != first)
        LinkEndRecord(c_, first, st_.current);
    else
        LinkEndRecord(c_, head_, first);
    WordRecord& firstRecord = c_.words[first];
    firstRecord.gapFlag = keptGapFlag;
    firstRecord.gapText = keptGapText;
    firstRecord.gapCode = c_.gapCode;
    firstRecord.gapValue1 = c_.gapValue1;
    firstRecord.gapValue2 = c_.gapValue2;
    c_.firstNounRecord = 0;
    c_.ambiguityCount = 0;
    if (st_.lastClass == 'D' || cls != '2') {
        c_.agreement[kAgreeMood] = '0';
        c_.clauseMarks[kLastVerbGender] = 0;
        c_.clauseMarks[kLastVerbNumber] = 0;
        if (cls != '5') {
            c_.themeLetter = 0;
            c_.verbChainFlag = 0;
        }
    }
    return true;
}

}  // namespace engine::sentence_walk
