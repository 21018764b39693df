/*
 * Turns a dictionary entry the walk has taken into word records, starting at st_.current.
 * WriteChoice sends a word of several readings, or one with a refused entry pending, to WriteGroup
 * and the rest to WriteSingle, while TryMultiWordEntry uses WriteEntryRun. Each writer makes room
 * first, which can analyse the chunk and restart, and only then reads st_.current as its first
 * record. They share possessive_, capital_ and st_.hyphenState, which steps from 1 (first part) to
 * 2 (second part) and back to 0. A false result becomes Step::Fail, and the callers move pos_ past
 * the text after a successful write.
 */
#include "tokenise/sentence_walk.h"

namespace engine::sentence_walk {

// The second part of a hyphenated word after "non" ("non-toxic"): "non"
// negates it as when joined to it ("nontoxic" غير سام); the prefix's own
// entry writes nothing.
bool Walk::AfterNonPrefix(int record) const {
    // Depends on hyphenState still being 2, so the writers ask before they step the state on.
    if (st_.hyphenState != 2 || !IsRecordIndex(record)) return false;
    const int before = c_.words[record].prev;
    if (!IsRecordIndex(before) || before == head_) return false;
    const WordRecord& b = c_.words[before];
    // The fourth character must not be a letter: "non" and "non-" pass, "none" does not.
    return ClassOfCode(b.code) == '6' && b.sourceText && strncasecmp(b.sourceText, "non", 3) == 0 &&
           !IsLatinLetter(U(b.sourceText[3]));
}

// Writes the taken entry and the entries before it as one ReadingGroup.
bool Walk::WriteGroup(const char* entry, const EntryTexts& taken, int formSelector, const char* pending,
                      bool combined, const char* otherEntry, int otherCount) {
    // The fifth character of the code is the group's reading count as a digit; '0' gives n = 0,
    // which the clamp below turns into 1.
    int n = CodeChar(taken.code, 4) - '0';
    // With a pending entry of the same headword, the count comes from the entry after the pending
    // one, less one: a '3' there gives n = 2.
    if (CodeChar(taken.code, 4) == '0' && SameHeadword(pending, taken.headword)) {
        EntryTexts p, after;
        if (ReadEntry(c_, pending, p) && p.next != nullptr && ReadEntry(c_, p.next, after))
            n = CodeChar(after.code, 4) - '0' - 1;
    }
    if (combined) n = CountCombinedReadings(c_, otherEntry, entry, otherCount, CodeChar(taken.code, 4) - '0');
    // The upper bound of 9 is also the size of written[], so the loop below cannot overrun it.
    if (n < 1 || n > 9) n = 1;
    // A lone reading is recorded with a count of 0, not 1.
    int count = n >= 2 ? n : 0;

    // The whole group, with every reading's senses, must fit in this chunk.
    if (!RoomFor(n * RecordsPerReading()) && st_.current > head_ + 1 &&
        !AnalyseAndRestart(kAnalyseRecordLimit))
        return false;

    // Taken after the possible restart, so that it names the record the group really starts at.
    const int groupStart = st_.current;
    // Set before the loop because the mark also makes the readings that are not adjectives be
    // passed over.
    if (AfterNonPrefix(groupStart)) spellingMarks_ |= WF2_PREFIX_UN;
    int written[9] = {};
    int writtenCount = 0, yz = 0;
    const char* reading = entry;
    EntryTexts r = taken;
    char lastClass = 0;
    // Saved now because writing the first reading reuses this record, and every reading is handed
    // the same gap.
    const int keptGapFlag = c_.words[groupStart].gapFlag;
    const char* keptGapText = c_.words[groupStart].gapText;
    for (int i = 0; i < n && !LimitReached(); ++i) {
        const char* headword = r.headword;
        const char* translation = r.translation;
        const char* code = r.code;
        if (combined) {
            // The merged sequence supplies the reading in place of r; lastClass carries its
            // position from one call to the next, and '-' means it has run out.
            lastClass =
                NextMergedReading(c_, entry, CodeChar(taken.code, 4) - '0', otherEntry, otherCount, &headword,
                                  &translation, &code, lastClass, c_.lookupSource != 0 ? c_.lookupSource : 2);
        }
        // A word found through its comparative base is its adjective: the
        // base's other readings (the verb "slow", the noun "kind") are passed
        // over while a reading is left to visit.
        // So is a word found through its negated base ("unliving", "dismissing"):
        // "un", "non" and "dis" negate the adjective only, and a noun or verb
        // reading would write the bare base.
        const bool negated = (spellingMarks_ & (WF2_PREFIX_UN | WF2_PREFIX_DIS)) != 0;
        // The last visit is never passed over, so with n = 2 a non-adjective is skipped at i = 0
        // but still written at i = 1. A passed-over reading leaves count as it is; the correction
        // after the loop settles that.
        const bool passOver = i + 1 < n && ((comparative_ && !TakesComparative(code, translation)) ||
                                            (negated && ClassOfCode(code) != '3'));
        if (!passOver && headword != nullptr && code != nullptr && CaseRuleAccepts(U(pos_[0]), U(headword[0]))) {
            ReadingToWrite in;
            in.headword = headword;
            in.translation = translation;
            in.code = code;
            in.keptGapFlag = keptGapFlag;
            in.keptGapText = keptGapText;
            in.formSelector = formSelector;
            in.possessive = possessive_;
            in.groupStart = groupStart;
            in.gapKind = gapKind_;
            in.capital = capital_;
            in.readingCount = count;
            in.comparative = comparative_;
            in.superlative = Superlative();
            in.lyEnding = lyEnding_;
            in.spellingMarks = spellingMarks_;
            in.expectedCode = expected_;
            const int record = st_.current;
            int groupCount = n;
            WriteReadingRecord(c_, st_, in, &groupCount);
            // An unmoved st_.current means no record was written, so the group ends here.
            if (st_.current == record) break;
            written[writtenCount++] = record;
            const char sub = SubOfCode(code);
            if (st_.hyphenState == 0 && (sub == 'Y' || sub == 'Z')) ++yz;
            if (groupCount == 1) break;  // the reading ended the group
        } else if (!passOver && count > 0) {
            // A reading refused by its capital letter leaves the group at once, and the records
            // already written must be told the smaller count.
            --count;
            for (int k = 0; k < writtenCount; ++k)
                c_.words[written[k]].readingCount = static_cast<uint8_t>(count);
        }
        if (combined) {
            if (lastClass == '-') break;
        } else {
            reading = PreviousReading(c_, reading);
            if (reading == nullptr || !ReadEntry(c_, reading, r)) break;
        }
    }
    // Fewer readings were found than the code counts ("keys": the noun's plural
    // and no adjective's): the group is what was written, or the analysis would
    // take the next word for its missing reading and drop it.
    if (count >= 2 && writtenCount < count) {
        // With three counted and two written, both records get a count of 2. With only one written
        // it gets 0 and loses WF_READING, and n = 1 keeps it out of the auxiliary rule and the
        // ambiguity count.
        for (int k = 0; k < writtenCount; ++k) {
            WordRecord& w = c_.words[written[k]];
            w.readingCount = static_cast<uint8_t>(writtenCount >= 2 ? writtenCount : 0);
            if (writtenCount < 2) w.flags &= ~WF_READING;
        }
        if (writtenCount < 2) n = 1;
    }
    if (n >= 2 && writtenCount > 0) AuxiliaryGroupRule(c_, groupStart);

    if (st_.hyphenState == 1)
        st_.hyphenState = 2;
    else if (st_.hyphenState == 2)
        st_.hyphenState = 0;
    // In a mixed group the 'Y' and 'Z' readings are dropped by unlinking: their records stay in
    // the array, but prev and next lead round them.
    if (yz > 0 && yz < writtenCount) {
        for (int k = 0; k < writtenCount; ++k) {
            WordRecord& w = c_.words[written[k]];
            const char sub = SubOfCode(w.code);
            if (sub != 'Y' && sub != 'Z') continue;
            if (IsRecordIndex(w.prev)) c_.words[w.prev].next = w.next;
            if (IsRecordIndex(w.next)) {
                c_.words[w.next].prev = w.prev;
                if (n == 2) c_.words[w.next].flags &= ~WF_READING;
            }
        }
        for (int k = 0; k < writtenCount; ++k) {
            WordRecord& w = c_.words[written[k]];
            const char sub = SubOfCode(w.code);
            if (sub == 'Y' || sub == 'Z') continue;
            // The remaining readings shrink their count by the number unlinked: three with one 'Y'
            // become 2. When n is 2 a single reading is left, so WF_READING goes as well.
            w.readingCount = static_cast<uint8_t>(w.readingCount > yz ? w.readingCount - yz : 0);
            if (n == 2) w.flags &= ~WF_READING;
        }
    } else if (yz > 0 && writtenCount > 0 && SubOfCode(c_.words[written[0]].code) == 'Z') {
        // Here every written reading is 'Y' or 'Z' and the first is 'Z': the word counts as the
        // first part of a hyphenated pair, and the next one is taken as its second.
        for (int k = 0; k < writtenCount; ++k) c_.words[written[k]].flags |= WF_HYPHEN_FIRST;
        st_.hyphenState = 2;
    }
    if (n >= 2) ++c_.ambiguityCount;
    return true;
}

// Writes a taken multi-word entry and the entries before it with the same headword.
bool Walk::WriteEntryRun(const char* entry, const EntryTexts& taken, int gapModeReported, int matched) {
    int n = 1;
    // Counts the entry itself and up to eight before it, so the room asked for covers the longest
    // run the loop can write.
    for (const char* p = PreviousReading(c_, entry); p != nullptr && n < 9; p = PreviousReading(c_, p)) ++n;
    // A restart is tried only when the chunk already holds a record after head_; otherwise writing
    // goes ahead and LimitReached stops the loop.
    if (!RoomFor(n * RecordsPerReading()) && st_.current > head_ + 1 &&
        !AnalyseAndRestart(kAnalyseRecordLimit))
        return false;
    const int keptGapFlag = c_.words[st_.current].gapFlag;
    const char* keptGapText = c_.words[st_.current].gapText;
    const bool apostrophe = pos_[matched] == '\'';
    char firstCount = 0;
    bool first = true;
    const char* p = entry;
    EntryTexts e = taken;
    for (int i = 0; i < n && !LimitReached(); ++i) {
        // A reading skipped here still uses up one of the n visits.
        if (CaseRuleAccepts(U(pos_[0]), U(e.headword[0])) &&
            !(SubOfCode(e.code) == '2' && gapModeReported != 0)) {
            const int r = st_.current;
            WordRecord& w = c_.words[r];
            w.gapFlag = keptGapFlag;
            w.gapText = keptGapText;
            w.gapCode = c_.gapCode;
            w.gapValue1 = c_.gapValue1;
            w.gapValue2 = c_.gapValue2;
            w.sourceText = e.headword;
            w.currentText = e.translation;
            w.code = e.code;
            DecodeFeatureRef(c_, e.code, &w.features);
            c_.lookupSource = 0;
            // A record used before (an earlier paragraph's) must not keep its
            // quote or output marks.
            w.flags2 = 0;
            w.flags4 = 0;
            // The form is chosen from the record number alone, so the texts, code and features are
            // stored before this call.
            w.formLength = static_cast<uint8_t>(SelectTranslationForm(c_, r, 0));
            // A headword that holds the apostrophe itself ("let's") has no
            // possessive ending after it.
            w.flags3 = possessive_ != 0 && std::strchr(e.headword, '\'') == nullptr ? WF3_POSSESSIVE : 0;
            w.grammarRecord = GrammarRecordOf(e.code, c_);
            w.flags = capital_ ? WF_CAPITAL : 0;
            RecordReset(c_, r);
            // The first record written gets a count of 0 and the later ones the digit from the
            // first one's code: a '3' gives 0, 3, 3. A character that is no digit gives 0.
            if (first) {
                firstCount = CodeChar(e.code, 4);
                w.readingCount = 0;
                first = false;
            } else {
                w.readingCount =
                    static_cast<uint8_t>(firstCount >= '0' && firstCount <= '9' ? firstCount - '0' : 0);
            }
            w.wordExtra = 0;
            w.wordSource = 0;
            if (apostrophe) w.flags |= WF_POSSESSIVE;
            LinkEndRecord(c_, r, r + 1);
            st_.current = r + 1;
            if (st_.hyphenState == 1)
                st_.hyphenState = 2;
            else if (st_.hyphenState == 2)
                st_.hyphenState = 0;
        }
        p = PreviousReading(c_, p);
        if (p == nullptr || !ReadEntry(c_, p, e)) break;
    }
    return true;
}

// One record for a found word.
bool Walk::WriteSingle(const EntryTexts& entry, int formSelector, int* matched) {
    // Comes before st_.current is read, since the clause cut and the room check can both change
    // the chunk.
    if (!ClauseCut(entry.code, *matched)) return false;
    if (!RoomFor(RecordsPerReading()) && st_.current > head_ + 1 && !AnalyseAndRestart(kAnalyseRecordLimit))
        return false;
    const int r = st_.current;
    WordRecord& w = c_.words[r];
    const char cls = ClassOfCode(entry.code);
    c_.nextChunkCode = nullptr;
    st_.lastClass = cls;
    // Zero stands for "none yet", so only the first such record is kept.
    if ((cls == '1' || cls == '7') && c_.firstNounRecord == 0) c_.firstNounRecord = r;

    w.flags = w.flags2 = w.flags3 = w.flags4 = 0;
    w.gapCode = c_.gapCode;
    w.gapValue1 = c_.gapValue1;
    w.gapValue2 = c_.gapValue2;
    w.sourceText = entry.headword;
    w.currentText = entry.translation;
    w.code = entry.code;
    DecodeFeatureRef(c_, entry.code, &w.features);
    w.formLength = static_cast<uint8_t>(SelectTranslationForm(c_, r, formSelector));
    // A class '8' word keeps the gap code only if its translation has a '*'.
    if (cls == '8' && (entry.translation == nullptr || std::strchr(entry.translation, '*') == nullptr))
        w.gapCode = nullptr;

    const bool forceRetag = ApplySingleRecordGapMarks(c_, r, gapKind_, possessive_);
    // Source 2 is the specialised dictionary: it is swapped in just for this lookup and must be
    // swapped back straight after, or later lookups would read the wrong one.
    const bool swap = c_.lookupSource == 2 && (cls == '3' || cls == '1');
    if (swap) SwapDictionaries(c_);
    w.grammarRecord = GrammarRecordOf(entry.code, c_);
    if (swap) SwapDictionaries(c_);
    if (possessive_ != 0)
        w.flags |= PossessiveOwnerTest(c_, r) ? WF_POSSESSIVE | WF_NOUN_GROUP : WF_POSSESSIVE;
    const std::size_t headLength = std::strlen(entry.headword);
    // An 's' directly after the whole matched name belongs to it. Raising *matched, say from 5 to
    // 6, makes the caller's AfterWord step over that letter too.
    if (cls == 'A' && static_cast<int>(headLength) == *matched && pos_[headLength] == 's') {
        w.flags2 |= WF2_FAMILY_NAME;
        ++*matched;
    }
    if (capital_) w.flags |= WF_CAPITAL;
    if (st_.hyphenState == 1 || (headLength == 2 && EqualNoCase(entry.headword, "al", 2))) {
        w.flags |= WF_HYPHEN_FIRST;
        st_.hyphenState = 2;
    } else if (st_.hyphenState == 2) {
        // Must precede the reset of hyphenState below, because AfterNonPrefix answers false unless
        // the state is 2.
        if (cls == '3' && AfterNonPrefix(r)) w.flags2 |= WF2_PREFIX_UN;
        w.flags |= WF_HYPHEN_SECOND;
        st_.hyphenState = 0;
    }
    RecordReset(c_, r);
    w.generationLink = 0;
    w.wordSource = c_.lookupSource;
    w.wordExtra = 0;
    // A forced retag goes through the comparative step even for a plain word, and is then treated
    // as having the "-ly" ending.
    if (comparative_ || forceRetag) ApplyComparative(c_, r, lyEnding_ || forceRetag, Superlative());
    w.flags2 |= spellingMarks_;

    const bool swapSenses = c_.lookupSource == 2;
    if (swapSenses) SwapDictionaries(c_);
    // The word's other senses may take further records, so the next free index comes from this
    // call instead of being r + 1, and it is capped at the chain's limit before the end record is
    // linked.
    const int after = BuildAlternativeSenses(c_, r);
    if (swapSenses) SwapDictionaries(c_);
    const int next = after <= kChainRecordLimit ? after : kChainRecordLimit;
    LinkEndRecord(c_, r, next);
    st_.current = next;
    return true;
}

}  // namespace engine::sentence_walk
