#include "tokenise/sentence_walk.h"

namespace engine::sentence_walk {

Walk::Step Walk::Word() {
    wordLength_ = CutWordToken(c_, pos_, word_);
    if (wordLength_ == 0) {
        // An inner '?', '!', ':' or ';' that did not end the sentence (the splitter
        // keeps a text whole up to its last escaped segment) is a token of its own;
        // the marks that end the sentence are the paragraph's to write.
        if (gapKind_ == 0 && *pos_ != '\0' && InSet(c_.sentenceEnds, *pos_)) {
            const char* rest = pos_ + 1;
            while (*rest == ' ' || InSet(c_.sentenceEnds, *rest)) ++rest;
            if (*rest != '\0') return Token(pos_, 1, nullptr, 0, 0);
        }
        return Step::EndWalk;
    }
    comparativeKind_ = 0;
    int ly = 0;
    stem_[0] = '\0';
    if (wordLength_ > 3) StripComparativeSuffix(c_, word_, stem_, &comparativeKind_, &ly, wordLength_);
    lyEnding_ = ly != 0;
    possessive_ = 0;
    const int n = wordLength_;
    if (n >= 2 && word_[n - 1] == '\'' && (word_[n - 2] == 's' || word_[n - 2] == 'S')) {
        word_[--wordLength_] = '\0';
        possessive_ = 1;
    } else if (n >= 3 && word_[n - 2] == '\'' && (word_[n - 1] == 's' || word_[n - 1] == 'S')) {
        wordLength_ -= 2;
        word_[wordLength_] = '\0';
        possessive_ = 2;
    }
    comparative_ = false;
    spellingMarks_ = 0;
    singularised_ = false;
    std::memcpy(cutWord_, word_, sizeof cutWord_);
    cutLength_ = wordLength_;
    ResetWordMemo();
    return Lookup();
}

// The user word list and, without a match there, the specialised dictionary:
// each is asked once a word (ResetWordMemo asks again).
void Walk::LookUpOtherLists() {
    if (!userTried_) {
        userTried_ = true;
        int userPossessive = 0;
        char buffer[kWordTokenBuffer];
        userLength_ = UserListLookup(c_, pos_, buffer, &userPossessive, &userEntry_);
        if (userLength_ == 0) {
            int profPossessive = 0, profSelector = 0;
            profLength_ = SpecialisedLookup(c_, pos_, &profEntry_, 0, st_.current, 0, &profPossessive,
                                            &profSelector, st_.current);
        }
    }
}

// A multi-word entry (class '9') at candidate, tried against the text. True
// when it was taken (its records written, the walk past it), with the step
// the walk takes next in *step.
bool Walk::TryMultiWordEntry(const char* candidate, const EntryTexts& e, Step* step) {
    const int before = c_.words[st_.current].prev;
    const bool afterWord = IsRecordIndex(before) && before != head_;
    const char* beforeCode = afterWord ? c_.words[before].code : nullptr;
    const bool skip = inGap_ && std::strchr(e.headword, '*') != nullptr && afterWord &&
                      !(beforeCode != nullptr && beforeCode[0] == '5' && beforeCode[1] == '6');
    if (!skip) {
        const char* at = candidate;
        int written = 0, gapMode = 0;
        const int m = MatchMultiWordEntry(c_, pos_, &at, st_.current, e.code, &written, &gapMode);
        EntryTexts t;
        if (m > 0 && !ReadEntry(c_, at, t)) t = e;
        if (m > 0 && HavePhraseCheck(c_, t.headword, pos_) &&
            PrepositionPhraseCheck(c_, t.code, m, pos_, st_.current)) {
            ++c_.ambiguityCount;
            if (written) {
                WordRecord& w = c_.words[st_.current];
                w.grammarRecord = GrammarRecordOf(w.code, c_);
                w.flags = 0;
                RecordReset(c_, st_.current);
                w.flags2 = w.flags3 = w.flags4 = 0;
                w.wordExtra = 0;
                c_.lookupSource = 0;
                w.wordSource = 0;
                LinkEndRecord(c_, st_.current, st_.current + 1);
                ++st_.current;
            } else if (!WriteEntryRun(at, t, gapMode, m)) {
                *step = Step::Fail;
                return true;
            }
            // A verb after an auxiliary stays in its chunk (the clause cut).
            st_.lastClass = '9';
            pos_ += m;
            if (pos_[0] == '\'' && (pos_[1] == 's' || pos_[1] == 'S')) pos_ += 2;
            ResetWordMemo();
            *step = LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit) ? Step::Fail : Step::Next;
            return true;
        }
    }
    return false;
}

// A single word or fixed phrase at candidate, tried against the text: taken
// into choice, refused, or the end of a gap's walk.
Walk::Tried Walk::TryEntryText(const char* candidate, const EntryTexts& e, int flags, WordChoice& choice) {
    const char* at = candidate;
    int possessive = 0, selector = 0;
    int m = MatchEntryText(c_, pos_, &at, flags, st_.current, e.code, mode_, &possessive, &selector, st_.current,
                           &choice.pending, &e);
    if (m > 0) {
        EntryTexts t = e;
        if (at != candidate && !ReadEntry(c_, at, t)) t = e;
        if (gapKind_ != 0) {
            if (GapModeRule(c_, t.code, &gapHead_, remaining_, &m, st_.current, gapKind_,
                            t.headword, savedRemaining_, expected_) != 0)
                return Tried::EndWalk;
        }
        bool take = true;
        if (ClassOfCode(t.code) == '8' && CodeChar(t.code, 6) == '1') {
            // Only right after a multi-word "I am".
            const int r1 = st_.current - 1;
            const WordRecord* w1 = IsRecordIndex(r1) ? &c_.words[r1] : nullptr;
            take = w1 != nullptr && r1 != head_ && ClassOfCode(w1->code) == '9' &&
                   w1->formLength == 3 && w1->sourceText != nullptr &&
                   std::strncmp(w1->sourceText, "I am", 4) == 0;
            if (take) {
                for (int k = st_.current - 3; k < st_.current; ++k)
                    if (k > head_) c_.words[k].flags3 |= 0x100;
            }
        }
        if (take) {
            if (possessive == 3) possessive = 2;
            if (possessive != 0) possessive_ = possessive;
            choice.taken = t;
            choice.takenEntry = at;
            choice.matched = m;
            choice.formSelector = selector;
            return Tried::Taken;
        }
    }
    return Tried::No;
}

// The entry's homographs and the multi-word entries that begin with its word,
// from the last back to the entry itself; the first one the text takes goes
// into choice. A step when the walk is to return at once.
std::optional<Walk::Step> Walk::TryHomographs(const char* entry, WordChoice& choice) {
    int count = 1;
    const char* candidate = LastHomographEntry(c_, entry, &count);
    const bool capitalsOnly = CapitalsOnly(entry);
    EntryTexts e;
    if (candidate != nullptr && !ReadEntry(c_, candidate, e)) candidate = nullptr;
    EntryStepsBack back(c_);
    for (int i = 0; i < count && candidate != nullptr; ++i) {
        const int headLength = static_cast<int>(e.translation - e.headword - 1);  // ReadEntry found its terminator there
        if (capitalsOnly && !IsAsciiCapital(e.headword[0])) {
            // Passed over: the capitals' own entry comes before it.
        } else if (comparative_ && i + 1 < count && !TakesComparative(e.code, e.translation)) {
            // Passed over: a word found through its comparative base is its
            // adjective ("nearest" is not the preposition "near").
        } else if (ClassOfCode(e.code) == '9' && headLength > userLength_ && gapKind_ == 0) {
            Step step = Step::Next;
            if (TryMultiWordEntry(candidate, e, &step)) return step;
        } else if (IsWordPrefix(e.headword, static_cast<std::size_t>(headLength)) && st_.hyphenState != 1) {
            // A prefix's entry stands for the prefix of a longer word, so it is
            // taken only as the first word of a joined pair; standing alone
            // ("UN", "Re:") the word is its own entry or an unknown word.
        } else if (const int flags = EntryFlagsOf(e.code, back.record());
                   EntryTextDiffers(c_, pos_, flags, st_.current, e)) {
            // Refused as the match would refuse it: most siblings differ from
            // the text soon after their first word.
        } else {
            const Tried tried = TryEntryText(candidate, e, flags, choice);
            if (tried == Tried::EndWalk) return Step::EndWalk;
            if (tried == Tried::Taken) break;
        }
        if (i + 1 < count) candidate = back.Previous(candidate, e);
    }
    return std::nullopt;
}

// The word's source: the main dictionary's entry, or the user list's or the
// specialised dictionary's when theirs is longer; one of the same length is
// combined with it.
void Walk::TakeOtherSource(WordChoice& choice) {
    c_.lookupSource = 0;
    const auto useOther = [&](const char* other, int length, int source) {
        EntryTexts o;
        if (other == nullptr || !ReadEntry(c_, other, o)) return;
        const int mainLength = choice.takenEntry != nullptr ? static_cast<int>(std::strlen(choice.taken.headword)) : 0;
        if (choice.takenEntry == nullptr || length > mainLength) {
            choice.taken = o;
            choice.takenEntry = other;
            choice.matched = length;
            choice.combined = false;
            c_.lookupSource = source;
        } else if (length == mainLength && CaseRuleAccepts(U(pos_[0]), U(o.headword[0]))) {
            choice.combined = true;
            choice.otherEntry = other;
            choice.otherCount = CodeChar(o.code, 4) - '0';
            c_.lookupSource = source;
        }
    };
    if (profLength_ > 0) useOther(profEntry_, profLength_, 2);
    if (userLength_ > 0) useOther(userEntry_, userLength_, 1);
}

// Writes the word taken: a ReadingGroup for a word of several readings (or a
// refused entry pending), else one record; the walk goes on after it.
Walk::Step Walk::WriteChoice(WordChoice& choice) {
    const int several = HasSeveralReadings(c_, choice.taken.headword, choice.taken.code, choice.combined ? 1 : 0,
                                           st_.hyphenState);
    if (several || choice.pending != nullptr) {
        if (!WriteGroup(choice.takenEntry, choice.taken, choice.formSelector, choice.pending, choice.combined,
                        choice.otherEntry, choice.otherCount))
            return Step::Fail;
    } else if (!WriteSingle(choice.taken, choice.formSelector, &choice.matched)) {
        return Step::Fail;
    }
    AfterWord(choice.matched);
    RestoreCutMark(choice.matched, choice.taken.code, choice.taken.headword);
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

// The retries of a word no list knows, each followed by a new search
// (nullopt): its comparative's base, its American spelling, its singular, the
// word without its prefix; else the step of an unknown word.
std::optional<Walk::Step> Walk::Retry(Retries& tries) {
    if (comparativeKind_ != 0 && !comparative_ &&
        RestoreComparativeBase(c_, word_, pos_, stem_, comparativeKind_, wordLength_)) {
        comparative_ = true;
        WordRewritten();
        return std::nullopt;
    }
    if (!tries.spelling) {
        tries.spelling = true;
        uint32_t kind = 0;
        if (AmericanSpelling(c_, word_, pos_, &kind)) {
            spellingMarks_ = kind;
            while (*pos_ == ' ') ++pos_;
            WordRewritten();
            return std::nullopt;
        }
    }
    if (tries.plural == 0) {
        ++tries.plural;
        if (PluralToSingular(word_, wordLength_)) {
            singularised_ = true;
            WordRewritten();
            return std::nullopt;
        }
    } else if (tries.plural == 1 && singularised_) {
        // The singular is not known either: the word as written, and for a
        // "-ves" plural one more try without its final 's'.
        ++tries.plural;
        RestoreWord();
        if (wordLength_ >= 3 && EqualNoCase(word_ + wordLength_ - 3, "ves", 3)) {
            word_[--wordLength_] = '\0';
            ResetWordMemo();
            return std::nullopt;
        }
        return Unknown();
    }
    if (!tries.prefix) {
        tries.prefix = true;
        if (StripWordPrefix(c_, pos_, word_)) {
            st_.hyphenState = 1;
            WordRewritten();
            // The prefix is looked up as a word of its own, ended by blanks.
            prefixEnd_ = pos_ + wordLength_;
            for (int i = 0; i < 2; ++i) {
                prefixChars_[i] = prefixEnd_[i];
                if (prefixChars_[i] == '\0') break;
                prefixEnd_[i] = ' ';
            }
            return std::nullopt;
        }
    }
    // An unknown word keeps all its letters.
    if (singularised_) RestoreWord();
    return Unknown();
}

// The lookups of one word: user list, specialised and main dictionary, the
// retries, and the unknown-word path.
Walk::Step Walk::Lookup() {
    Retries tries;
    for (;;) {
        LookUpOtherLists();
        const char* entry = wordLength_ > 0 ? FindEntryForWord(c_, word_, wordLength_) : nullptr;
        if (entry != nullptr && IsInitialLetter(pos_)) entry = nullptr;

        bool triedEntries = false;
        if (entry != nullptr || userLength_ > 0 || profLength_ > 0) {
            if (singularised_) wordLength_ = CutWordToken(c_, pos_, word_);
            capital_ = (U(pos_[0]) & 0x20) == 0;
            WordChoice choice;
            if (entry != nullptr) {
                triedEntries = true;
                if (const std::optional<Step> step = TryHomographs(entry, choice)) return *step;
            }
            TakeOtherSource(choice);
            if (choice.takenEntry != nullptr) return WriteChoice(choice);
        }
        // Entries were tried and none was taken: a gap gives up at once.
        if (triedEntries && gapKind_ != 0) return Step::GapFail;
        if (const std::optional<Step> step = Retry(tries)) return *step;
    }
}

// A word typed in capitals, two letters or more, whose first homograph is
// written in capitals ("US", "IT"): it is that word, never the lower-case
// homograph ("us", "it") that the case rule would also let it be.
bool Walk::CapitalsOnly(const char* entry) const {
    if (wordLength_ < 2) return false;
    for (int i = 0; i < wordLength_; ++i)
        if (!IsAsciiCapital(pos_[i])) return false;
    EntryTexts first;
    return ReadEntry(c_, entry, first) && first.headword != nullptr && IsAsciiCapital(first.headword[0]);
}

// W3: past the matched text, a possessive ending and the blanks after it.
void Walk::AfterWord(int matched) {
    // The text after a split prefix is read again as the pair's second word.
    if (prefixEnd_ != nullptr) {
        for (int i = 0; i < 2 && prefixChars_[i] != '\0'; ++i) prefixEnd_[i] = prefixChars_[i];
        prefixEnd_ = nullptr;
    }
    // Never past the end of the text, whatever a lookup reported.
    const int length = matched > 0 ? matched : wordLength_;
    pos_ += strnlen(pos_, static_cast<std::size_t>(length < 0 ? 0 : length));
    matchEnd_ = pos_;
    if (possessive_ == 2 && pos_[0] != '\'') {
        const int before = c_.words[st_.current].prev;
        if (IsRecordIndex(before) && before != head_ && !(c_.words[before].flags & WF_READING))
            c_.words[before].flags &= ~WF_POSSESSIVE;
    }
    if (possessive_ != 0) {
        *remaining_ -= possessive_;
        for (int i = 0; i < possessive_ && *pos_ != '\0'; ++i) ++pos_;
        return;
    }
    while (*pos_ == ' ') {
        ++pos_;
        --*remaining_;
    }
    if (PrevWordHasCategory(c_, st_.current, '3', 'F', 10, '2')) {
        // An article after such an adjective is not translated.
        const int article = Fold(U(pos_[0])) != 'a'                       ? 0
                            : pos_[1] == ' '                              ? 2
                            : (Fold(U(pos_[1])) == 'n' && pos_[2] == ' ') ? 3
                                                                          : 0;
        pos_ += article;
        *remaining_ -= article;
    }
}

// W4: puts back a character the walk blanked to end the word, unless the
// match took the text past it.
void Walk::RestoreCutMark(int matched, const char* code, const char* headword) {
    if (cutAt_ == nullptr) return;
    bool drop = false;
    if (possessive_ == 0) {
        if (matchEnd_ > cutAt_) {
            if (cutChar_ == '-') drop = true;
            if (code != nullptr && (CodeChar(code, 5) & 0x1)) {
                TraceNote("DANGER CHECK");
                drop = true;
            }
        }
    } else if (headword != nullptr && matched > 1) {
        drop = EqualNoCase(cutAt_, headword + 1, static_cast<std::size_t>(matched - 1));
    }
    if (!drop) {
        *cutAt_ = cutChar_;
        if (cutChar_ != ' ' && pos_ > cutAt_) {
            // The blanks skipped after the cut were not blanks of the text.
            *remaining_ += static_cast<int>(pos_ - cutAt_);
            pos_ = cutAt_;
        }
    }
    cutAt_ = nullptr;
    cutChar_ = 0;
}

// U steps: a word that no lookup found.
Walk::Step Walk::Unknown() {
    if (IsHyphenatedToken(word_)) {
        // Only the word's own text is searched: the rest may be a long chain.
        const std::size_t inWord = strnlen(pos_, static_cast<std::size_t>(wordLength_ > 0 ? wordLength_ : 0));
        char* hyphen = static_cast<char*>(std::memchr(pos_, '-', inWord));
        char* dd = hyphen;
        while (dd != nullptr && dd[1] != '-') dd = static_cast<char*>(std::memchr(dd + 1, '-', inWord - (dd + 1 - pos_)));
        if (wordLength_ > 0 && pos_[wordLength_] == ' ' && word_[wordLength_ - 1] == '-') {
            if (hyphen != nullptr) *hyphen = ' ';
        } else if (dd != nullptr) {
            while (*dd == '-') *dd++ = static_cast<char>(kEnDash);
            return Step::Next;
        } else if (hyphen != nullptr) {
            *hyphen = ' ';
        }
        if (hyphen != nullptr) {
            if (hyphen > pos_) {
                st_.hyphenState = 1;
            } else {
                const int before = c_.words[st_.current].prev;
                const bool number = IsRecordIndex(before) && before != head_ &&
                                    ClassOfCode(c_.words[before].code) == '-' &&
                                    (c_.words[before].flags & WF_NUMBER) != 0;
                if (number) st_.hyphenState = IsLatinLetter(U(hyphen[1])) ? 2 : 0;
            }
            return Step::Next;  // the parts are read again as words of their own
        }
    }
    if (gapKind_ != 0 && gapKind_ != '4' && gapKind_ != '5')
        return pos_[0] == '-' ? Step::EndWalk : Step::GapFail;

    if (!RoomFor(1) && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    const int record = st_.current;
    int length = wordLength_;
    WriteUnknownToken(c_, st_, pos_, &length, possessive_);
    if ((gapKind_ == '4' || gapKind_ == '5') && wordLength_ > 3 && IsLatinLetter(U(pos_[0]))) {
        *remaining_ -= wordLength_;
        gapHead_ = c_.defaultCode;
    }
    if (possessive_ == 0 && cutAt_ == pos_ + length && cutChar_ == '-' && IsDigitChar(U(cutAt_[1]))) {
        // A type number such as A-320.
        *cutAt_ = '-';
        cutAt_ = nullptr;
        cutChar_ = 0;
        int n = length + 1;
        while (IsDigitChar(U(pos_[n]))) ++n;
        length = n;
        c_.words[record].formLength = static_cast<uint8_t>(n > 255 ? 255 : n);
        if (pos_[n] == '\'' && (pos_[n + 1] == 's' || pos_[n + 1] == 'S')) {
            c_.words[record].flags |= WF_POSSESSIVE;
            possessive_ = 2;
        }
    }
    AfterWord(length);
    RestoreCutMark(length, nullptr, nullptr);
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

}  // namespace engine::sentence_walk
