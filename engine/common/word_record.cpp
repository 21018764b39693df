#include "common/word_record.h"

namespace engine {

void ResetStageFields(WordRecord& w) {
    w.readingCount = 0;
    w.generationLink = 0;
    w.detachedRun = 0;
    w.detachedEnd = 0;
    w.refIndex = 0;
    w.replacementRecord = 0;
    w.alternativesHead = 0;
    w.clauseField1 = 0;
    w.clauseField2 = 0;
    w.clauseField3 = 0;
    w.phraseLink = 0;
    w.stackValue = 0;
    w.formKind = 0;
    // Side links: a reused record must not carry a stale run into generation.
    w.nameLink = 0;
    w.subjectRun = 0;
    w.possessiveLink = 0;
    w.adverbRun = 0;
    w.nameRunTail = 0;
    w.compoundTail = 0;
    w.asideRun = 0;
}

}  // namespace engine
