// Primitives on the SentenceChain: the doubly linked list of WordRecords that
// holds the current sentence inside the EngineContext.
//
// A chain starts at the head record named by sentenceHead and ends with an end
// record whose next is -1; the end record is the highest record the chain uses.
// Every primitive refuses record indexes outside the words array (a refused call
// changes nothing and, where it has a result, answers 0), so a link or refIndex
// of -1 passed on from a record cannot reach outside the context.
#pragma once

namespace engine {

struct EngineContext;

// ResetStageFields on the record at index; an index outside the array is ignored.
void RecordReset(EngineContext& context, int index);

// Keeps one reading of the ReadingGroup first..last and links it in place of
// the group. keep 0 takes the first reading that is not a verb (last when all
// before it are verbs), -1 takes first. Returns the kept record.
int ChainChooseReading(EngineContext& context, int keep, int first, int last);

// Cuts the records after a up to b (b after a) out of the chain and hangs them
// on a's detachedRun; a possessive ending of b passes to a. Nothing when a == b.
void ChainDetachRun(EngineContext& context, int a, int b);

// Takes the stretch a..b (b reached from a) out of the chain: its neighbours
// are linked to each other; a's and b's own links stay as they were.
void ChainUnlinkRun(EngineContext& context, int a, int b);

// Links record v where x stands: v takes x's neighbours, and x's own links
// stay as they were (x is out of the chain).
void ChainPutInPlace(EngineContext& context, int x, int v);

// Links the stretch a..b between p and p's next.
void ChainLinkRunAfter(EngineContext& context, int a, int b, int p);

// Links the stretch a..b between q's previous record and q.
void ChainLinkRunBefore(EngineContext& context, int a, int b, int q);

// p, a, b, n becomes p, b, a, n; b must be a's next.
void ChainSwapAdjacent(EngineContext& context, int a, int b);

// e, a..b, c..d, f becomes e, c..d, a..b, f.
void ChainSwapRuns(EngineContext& context, int a, int b, int c, int d);

// Exchanges all contents of two records except their links, and repoints every
// chain word's refIndex that names one of them to the other. The last argument
// is kept for callers and not read.
void SwapWordRecords(EngineContext& context, int a, int b, int unused = 0);

// Writes a found dictionary entry (its headword; translation and code follow)
// as a word: after record a when insert is nonzero (the end record moves one
// record up), else over a itself. With comma the record becomes a comma token.
// word is the text that was looked up ("that" takes the next homograph when
// the entry found is an adjective). With plural a noun takes the plural its
// translation lists before ';' (سنوات), not the singular after it. Returns the
// record written, or 0 when the chain has no room or the entry does not lie
// inside the image.
int ChainInsertEntry(EngineContext& context, int a, const char* word, const char* entry, int insert,
                     int comma, bool plural = false);

// Looks word up as a headword of the main dictionary and writes it with
// ChainInsertEntry. 0 when the word is not there or the chain has no room.
int ChainInsertWord(EngineContext& context, int a, const char* word, int insert, int comma, bool plural = false);

// First reading of the group whose last reading is k; k for a plain word.
int FirstReadingOf(EngineContext& context, int k);

// Last reading of the group whose first reading is k; never the end record.
int LastReadingOf(EngineContext& context, int k);

// Sorts the readings of the group that starts at k by class. Returns the number
// of readings, 0 (outputs untouched) when k is no reading.
int SplitReadingsByClass(EngineContext& context, int k, int* first, int* last, int* noun, int* verb,
                         int* adjective, int* adverb, int* classD, int* other);

// 1 for a verbal noun ("16") whose linked verb code has sub-class '3', else 0.
int IsVerbalNounOfSubClass3(EngineContext& context, int index);

}  // namespace engine
