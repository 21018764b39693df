// TransHTML: an HTML page translated in place. Tags are kept (links rewritten
// against a base, alt texts and submit values translated), scripts pass
// unchanged, running text is gathered over lines until a tag follows and then
// translated as one text.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "instance/instance_lock.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "text/translate_all.h"

namespace engine {

namespace {

// Fixed texts of the page rewriting, byte for byte.
constexpr char kJustify[] = "\"JUSTIFY\"";
// Lacks its closing quote on purpose of the splice in WriteHtmlTag: the closing quote of "JUSTIFY"
// stays in the tag and follows this text.
constexpr char kRightToLeft[] = " ALIGN=\"RIGHT\" DIR=\"RTL";
// Replaces a whole tag that holds "meta http-equiv", so that the page declares the code page in
// which its Arabic bytes are written.
constexpr char kCharsetMeta[] = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;charset=windows-1256\">";
// The blank at the end keeps the next attribute apart, since the old value is cut out together
// with its quotes.
constexpr char kArabicFontFace[] = "\"Traditional Arabic\" ";
constexpr char kSubmitPlain[] = "=submit value=";
constexpr char kSubmitQuoted[] = "=\"submit\" value=";
constexpr std::size_t kEntityReach = 8;  // a ';' this close after '&' ends an entity

constexpr std::size_t npos = std::string::npos;

// The result is an index into the whole text, not one counted from `from`. A start at or past the
// end gives npos, so an empty text never matches. The search sees a C string and therefore cannot
// pass a NUL byte.
std::size_t FindNoCase(const std::string& text, const char* pattern, std::size_t from = 0) {
    if (from >= text.size()) return npos;
    const char* hit = FindTextNoCase(text.c_str() + from, pattern);
    return hit ? static_cast<std::size_t>(hit - text.c_str()) : npos;
}

bool ContainsNoCase(const std::string& text, const char* pattern) { return FindNoCase(text, pattern) != npos; }

bool StartsWithNoCase(const std::string& text, const char* prefix) { return FindNoCase(text, prefix) == 0; }

// An empty text counts as blank too, because nothing is found in it.
bool IsBlankText(const std::string& text) { return text.find_first_not_of(" \r\t") == npos; }

unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// Each occurrence of `found` (ignoring case) becomes `replacement`; with
// `fromStart` the search starts again at the line's start after each one.
void ReplaceAll(std::string& line, const char* found, const char* replacement, bool fromStart) {
    const std::size_t n = std::strlen(found), r = std::strlen(replacement);
    std::size_t at = 0;
    // Without `fromStart` the search resumes behind the replacement, so what was just put in is
    // not looked at again. With it, a replacement must not bring the searched text back, or the
    // loop would not end.
    while ((at = FindNoCase(line, found, at)) != npos) {
        line.replace(at, n, replacement);
        at = fromStart ? 0 : at + r;
    }
}

// The order matters: "&amp;" is decoded after "&nbsp;", so "&amp;nbsp;" becomes "&nbsp;" and stays
// an entity, which WriteTranslatedText later passes through.
void PrepareLine(std::string& line) {
    ReplaceAll(line, "&rsquo;", "'", false);
    ReplaceAll(line, "&#160;", " ", false);
    ReplaceAll(line, "&nbsp;", " ", false);
    ReplaceAll(line, "&amp;", "&", false);
    ReplaceAll(line, "&middot;", "\xB7", false);
    ReplaceAll(line, "<a font < #>", "<a font < # >>", true);
    ReplaceAll(line, " | -->", "<| -->", true);
    // A '<' before a blank opens no tag. It must be gone before Line counts '<' against '>', or
    // the line would wait for a '>' that never comes; "a < b" becomes "a &lt;b".
    ReplaceAll(line, "< ", "&lt;", true);
}

// `left` and `right` joined with exactly one '/' (an empty side adds none).
std::string JoinWithSlash(std::string left, std::string right) {
    if (left.empty()) return right;
    if (right.empty()) return left;
    while (!left.empty() && left.back() == '/') left.pop_back();
    // Slashes are stripped from both sides before one is put in: "site/" and "/a.htm" give
    // "site/a.htm". A left side made only of slashes leaves just the one.
    std::size_t skip = 0;
    while (skip < right.size() && right[skip] == '/') ++skip;
    return left + "/" + right.substr(skip);
}

// The tag names and attribute names of a word's inline formatting.
bool IsFormattingName(const std::string& name) {
    // Only a one-letter name or the first four letters decide, so "colo" covers both "color" and
    // "colour". An empty name fails, which InlineFormattingTags relies on to stop.
    if (name.size() == 1) return Lower(static_cast<unsigned char>(name[0])) == 'b' || Lower(static_cast<unsigned char>(name[0])) == 'i';
    if (name.size() < 4) return false;
    std::string four;
    for (int i = 0; i < 4; ++i) four += static_cast<char>(Lower(static_cast<unsigned char>(name[static_cast<std::size_t>(i)])));
    return four == "font" || four == "size" || four == "face" || four == "colo" || four == "span";
}

// The value after the '=' at `equals`: inside its quotes (double or single)
// when it has them, else up to a blank or '>'; [start, stop) in the tag.
void AttributeValue(const std::string& tag, std::size_t equals, std::size_t& start, std::size_t& stop) {
    // `start` ends up behind an opening quote and `stop` on the closing one, so replacing [start,
    // stop) keeps the quotes. A quote that is never closed takes the rest of the tag, its '>'
    // included.
    start = equals + 1;
    if (start < tag.size() && (tag[start] == '"' || tag[start] == '\'')) {
        stop = tag.find(tag[start], start + 1);
        ++start;
    } else {
        stop = tag.find_first_of(" >", start);
    }
    if (stop == npos) stop = tag.size();
}

// Builds the translated page in memory from lines given in page order without their line ends.
// Line must see each of them before Finish is called once, and output() is worth using only when
// failure() is 0. Text, tags and scripts are all appended to out_ as they are met, so the order of
// the writes is the order of the page.
class HtmlPage {
public:
    HtmlPage(TD_HANDLE handle, const char* linkPrefix, const char* basePath)
        : handle_(handle), linkPrefix_(linkPrefix ? linkPrefix : ""), basePath_(basePath ? basePath : "") {}

    void Line(std::string line);
    // Running text that no tag followed is still in carry_ when the lines run out; without this
    // call it would be missing from the page.
    void Finish() {
        if (!IsBlankText(carry_)) WriteTranslatedText(carry_);
        carry_.clear();
    }
    const std::string& output() const { return out_; }
    // 0, or the first failure of a translation: the page must then stay as it was.
    int failure() const { return failure_; }

private:
    std::string Translate(std::string text);
    void TranslateAndWrite(std::string text);
    // Returns the part behind the last URL untranslated; the caller has to write it.
    std::string WriteUrlsAsIs(std::string text, const char* pattern);
    void WriteTranslatedText(std::string text);
    std::size_t InlineFormattingTags(const std::string& line, std::size_t open) const;
    void TranslateSubmitValue(std::string& line, std::size_t open, std::size_t& end);
    void RewriteLinks(std::string& tag);
    void WriteHtmlTag(std::string tag);
    std::string FontFaceAndAltText(std::string tag);
    void ScriptLine(std::string line, std::size_t scriptAt);
    void WriteRaw(const std::string& text) { out_ += text; }
    void EndLine() { out_ += "\r\n"; }

    TD_HANDLE handle_;
    std::string linkPrefix_;
    std::string basePath_;
    // Running text, or a line with an unclosed tag, that Line puts before the next line.
    std::string carry_;
    std::string out_;
    // True until "</head" is met; only so long can a base tag change basePath_.
    bool linkBase_ = true;
    bool inScript_ = false;
    // While set, each line is translated by itself instead of being gathered.
    bool inPre_ = false;
    int failure_ = 0;
};

std::string HtmlPage::Translate(std::string text) {
    LineLoopSettings settings;
    settings.capacity = kTranslateAllCapacity;
    std::string out;
    const int result = TranslateLines(handle_, text.c_str(), text.size(), settings, out);
    // Only the first failure is kept. The walk goes on after it, but TransHTML then returns this
    // code and leaves the page untouched.
    if (result != TD_OK && failure_ == 0) failure_ = result;
    return out;
}

void HtmlPage::TranslateAndWrite(std::string text) {
    // Byte 0x92 is the curly apostrophe in the Windows code pages; as a plain one, "don't" reaches
    // the translation in a single spelling.
    for (char& c : text)
        if (static_cast<unsigned char>(c) == 0x92) c = '\'';
    if (text.empty()) return;
    const std::string arabic = Translate(text);
    // Each translated piece is set off by a hard blank, also when its translation is empty; only
    // one that begins with a tab goes without.
    if (arabic.empty() || arabic[0] != '\t') WriteRaw("&nbsp;");
    WriteRaw(arabic);
}

std::string HtmlPage::WriteUrlsAsIs(std::string text, const char* pattern) {
    std::size_t at;
    // A URL reaches to the next blank or the end of the text. It is written first, then the
    // translation of what stood before it. Each round erases at least the pattern itself, so the
    // loop ends.
    while ((at = FindNoCase(text, pattern)) != npos) {
        std::size_t end = text.find(' ', at);
        if (end == npos) end = text.size();
        WriteRaw(text.substr(at, end - at));
        TranslateAndWrite(text.substr(0, at));
        text.erase(0, end);
    }
    return text;
}

// Cuts the text at its entities: for "Fish &lt; meat" it translates "Fish ", writes "&lt;" as it
// stands and goes round again with " meat". URLs are looked for only in a piece without '&'.
void HtmlPage::WriteTranslatedText(std::string text) {
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        if (amp == npos) {
            text = WriteUrlsAsIs(text, "http://");
            text = WriteUrlsAsIs(text, "www.");
            TranslateAndWrite(text);
            EndLine();
            return;
        }
        const std::size_t semicolon = text.find(';', amp + 1);
        // A ';' that is missing or too far off means a plain '&', as in "Smith & Sons; later". All
        // the remaining text is then translated in one go, further entities included.
        if (semicolon == npos || semicolon - amp > kEntityReach) {
            TranslateAndWrite(text);
            EndLine();
            return;
        }
        TranslateAndWrite(text.substr(0, amp));
        WriteRaw(text.substr(amp, semicolon - amp + 1));
        EndLine();
        text.erase(0, semicolon + 1);
    }
}

// The position after a run of inline formatting tags from `open` that a
// letter follows, or npos.
std::size_t HtmlPage::InlineFormattingTags(const std::string& line, std::size_t open) const {
    // For "un<b>happy</b>" with `open` 2 the run ends at 5, where 'h' stands, and 5 is returned;
    // Line then cuts out the three characters and has "unhappy</b>". The closing tag there has no
    // letter behind it, gives npos and is kept.
    std::size_t p = open;
    auto isLetter = [&](std::size_t i) { return i < line.size() && IsLatinLetter(static_cast<unsigned char>(line[i])); };
    auto readName = [&](std::size_t& i) {
        const std::size_t start = i;
        while (isLetter(i)) ++i;
        return line.substr(start, i - start);
    };
    while (p < line.size() && line[p] == '<') {
        std::size_t i = p + 1;
        if (i < line.size() && line[i] == '/') ++i;
        if (!IsFormattingName(readName(i))) return npos;
        // Reads the attributes up to '>'. Every round either consumes a formatting name or
        // returns, so the loop cannot stall; one other attribute, such as "class", makes the whole
        // run count as no formatting.
        for (;;) {
            while (i < line.size() && line[i] == ' ') ++i;
            if (i >= line.size()) return npos;
            if (line[i] == '>') break;
            if (!IsFormattingName(readName(i))) return npos;
            while (i < line.size() && line[i] == ' ') ++i;
            if (i < line.size() && line[i] == '=') {
                ++i;
                while (i < line.size() && line[i] == ' ') ++i;
                if (i < line.size() && line[i] == '"') {
                    // Inside double quotes blanks and '>' belong to the value, so the jump goes
                    // straight to the closing quote.
                    const std::size_t close = line.find('"', i + 1);
                    if (close == npos) return npos;
                    i = close + 1;
                } else {
                    while (i < line.size() && line[i] != ' ' && line[i] != '>') ++i;
                }
            }
        }
        p = i + 1;
    }
    return p > open && isLetter(p) ? p : npos;
}

// Works on the line itself, not on a copy of the tag, and must therefore run before Line cuts the
// tag out. On return `end` is again the index of the tag's '>'.
void HtmlPage::TranslateSubmitValue(std::string& line, std::size_t open, std::size_t& end) {
    const std::string tag = line.substr(open, end - open + 1);
    std::size_t at = FindNoCase(tag, kSubmitPlain);
    std::size_t valueAt;
    bool mayBeUnquoted = true;
    if (at != npos) {
        valueAt = at + std::strlen(kSubmitPlain);
    } else if ((at = FindNoCase(tag, kSubmitQuoted)) != npos) {
        valueAt = at + std::strlen(kSubmitQuoted);
        mayBeUnquoted = false;
    } else {
        return;
    }
    std::size_t start, stop;
    const bool quoted = valueAt < tag.size() && tag[valueAt] == '"';
    if (quoted) {
        start = valueAt + 1;
        stop = tag.find('"', start);
        if (stop == npos) return;
    } else {
        // Only the form with unquoted "submit" may have an unquoted value, which then runs to the
        // end of the tag; in the other form such a value stays as it is.
        if (!mayBeUnquoted) return;
        start = valueAt;
        stop = tag.size() - 1;  // up to the tag's '>'
    }
    const std::string arabic = Translate(tag.substr(start, stop - start));
    // For a quoted value the quotes are part of the replaced range and are written anew with the
    // translation.
    const std::size_t from = open + (quoted ? start - 1 : start);
    const std::size_t to = open + (quoted ? stop + 1 : stop);
    const std::string value = quoted ? "\"" + arabic + "\"" : arabic;
    line.replace(from, to - from, value);
    // Adding before subtracting keeps the unsigned sum from wrapping. Quoted "Go" takes 4
    // characters; a translation of 5 takes 7 with its quotes, so `end` moves on by 3.
    end = end + value.size() - (to - from);
}

void HtmlPage::RewriteLinks(std::string& tag) {
    if (linkBase_) {
        if (StartsWithNoCase(tag, "<base href") || (StartsWithNoCase(tag, "<head") && ContainsNoCase(tag, "base href"))) {
            // The '=' is looked for from "base href" on, because a "<head" tag with a base tag
            // nested in it may hold other attributes first.
            const std::size_t equals = tag.find('=', FindNoCase(tag, "base href"));
            if (equals != npos) {
                std::size_t start, stop;
                AttributeValue(tag, equals, start, stop);
                const std::string value = tag.substr(start, stop - start);
                // A full address replaces the base, while a relative one is added to the base
                // known so far.
                basePath_ = StartsWithNoCase(value, "http://") ? value : JoinWithSlash(basePath_, value);
            }
        }
        if (StartsWithNoCase(tag, "</head")) linkBase_ = false;
    }
    if (!StartsWithNoCase(tag, "<a ")) return;
    std::size_t i = 3;
    while (i < tag.size() && tag[i] == ' ') ++i;
    // Only an href that is the first attribute of the link is rewritten.
    if (FindNoCase(tag, "href", i) != i) return;
    const std::size_t equals = tag.find('=', i);
    if (equals == npos) return;
    std::size_t start, stop;
    AttributeValue(tag, equals, start, stop);
    const std::string value = tag.substr(start, stop - start);
    // With prefix "p/", base "site" and the value "/x.htm" the link becomes "p/site/x.htm".
    tag.replace(start, stop - start, JoinWithSlash(JoinWithSlash(linkPrefix_, basePath_), value));
}

void HtmlPage::WriteHtmlTag(std::string tag) {
    std::size_t at;
    const std::size_t n = std::strlen(kJustify);
    // Writes up to and including the opening quote, then the replacement, and leaves the tag
    // beginning with the closing quote. In <P ALIGN="JUSTIFY"> the match is at 9 and 9 long: 10
    // characters are written, 17 erased, and "> remains.
    while ((at = FindNoCase(tag, kJustify)) != npos) {
        WriteRaw(tag.substr(0, at + 1));
        WriteRaw(kRightToLeft);
        tag.erase(0, at + n - 1);
    }
    if (ContainsNoCase(tag, "meta http-equiv")) {
        WriteRaw(kCharsetMeta);
    } else {
        const std::string rest = FontFaceAndAltText(tag);
        // Bare emphasis and italic tags are dropped, and only the line end is written for them.
        // The comparison includes the '>', so <IMG> or an <I> with attributes is kept.
        if (!StartsWithNoCase(rest, "<EM>") && !StartsWithNoCase(rest, "</EM>") && !StartsWithNoCase(rest, "<I>") &&
            !StartsWithNoCase(rest, "</i>"))
            WriteRaw(rest);
    }
    EndLine();
}

// Consumes the tag from the front: whatever stands before and in a rewritten value is written at
// once, and only the rest is returned. The caller must write that rest next, or the tag would lose
// its end.
std::string HtmlPage::FontFaceAndAltText(std::string tag) {
    // The first name finds a face directly behind "font", the second one a face behind other
    // attributes. In <font face="Arial" size=2> the value spans 11 to 18, and " size=2>" is left
    // for the next search.
    for (const char* name : {"font face", " face="}) {
        std::size_t at;
        while ((at = FindNoCase(tag, name)) != npos) {
            std::size_t start = at + std::strlen(name);
            while (start < tag.size() && tag[start] != '"' && tag[start] != '\'' &&
                   !IsLatinLetter(static_cast<unsigned char>(tag[start])))
                ++start;
            // A face without any value: the tag stays as it is for this name, and the break keeps
            // the loop from finding it again.
            if (start >= tag.size()) break;
            std::size_t stop;
            if (tag[start] == '"' || tag[start] == '\'') {
                stop = tag.find(tag[start], start + 1);
                stop = stop == npos ? tag.size() : stop + 1;
            } else {
                stop = tag.find_first_of(" >\"'", start);
                if (stop == npos) stop = tag.size();
            }
            WriteRaw(tag.substr(0, start));
            WriteRaw(kArabicFontFace);
            tag.erase(0, stop);
        }
    }
    std::size_t at;
    while ((at = FindNoCase(tag, "alt=")) != npos) {
        std::size_t start = at + 4;
        std::size_t stop, after;
        if (start < tag.size() && (tag[start] == '"' || tag[start] == '\'')) {
            stop = tag.find(tag[start], start + 1);
            if (stop == npos) stop = tag.size();
            WriteRaw(tag.substr(0, start));
            ++start;
            after = stop < tag.size() ? stop + 1 : stop;
        } else {
            stop = tag.find_first_of(" >", start);
            if (stop == npos) stop = tag.size();
            WriteRaw(tag.substr(0, start));
            after = stop;
        }
        // The value always gets double quotes, also when it had single ones or none, since a
        // translation may hold blanks. The blank behind it separates the next attribute.
        WriteRaw(std::string("\"").append(Translate(tag.substr(start, stop - start))).append("\" "));
        tag.erase(0, after);
    }
    return tag;
}

// A line that opens a script: what stands before "<script" is page text and
// goes the usual way (with any running text carried from earlier lines); from
// "<script" on the line is code and is written as it stands, whatever '<' it holds.
void HtmlPage::ScriptLine(std::string line, std::size_t scriptAt) {
    // `scriptAt` is the first "<script" of the line, so the text before it holds none and the call
    // of Line goes only one level deep. That call may leave text in carry_, which has to be
    // written before the script to keep the page's order.
    const std::string before = line.substr(0, scriptAt);
    if (!IsBlankText(before)) Line(before);
    // Running text or an unclosed tag that waited for the next line ends here.
    if (carry_.find('<') != npos) {
        // An unclosed tag is markup, so it is written as it stands and not translated.
        WriteRaw(carry_);
        EndLine();
    } else if (!IsBlankText(carry_)) {
        WriteTranslatedText(carry_);
    }
    carry_.clear();
    const std::string script = line.substr(scriptAt);
    WriteRaw(script);
    EndLine();
    // A script that closes on its own line leaves the state off; otherwise Line passes lines
    // through until one holds "</script".
    inScript_ = !ContainsNoCase(script, "</script");
}

void HtmlPage::Line(std::string line) {
    // Script lines pass as they were read, byte for byte: "a < b" stays code.
    if (inScript_) {
        WriteRaw(line);
        EndLine();
        if (ContainsNoCase(line, "</script")) inScript_ = false;
        return;
    }
    if (const std::size_t at = FindNoCase(line, "<script"); at != npos) {
        ScriptLine(std::move(line), at);
        return;
    }
    PrepareLine(line);
    // Each round takes one tag and the text before it off the front of the line, or removes
    // something from that text and looks again.
    for (;;) {
        if (!carry_.empty()) {
            // The blank keeps the last word of one line apart from the first of the next. This
            // happens only in the first round, as every place that fills carry_ returns.
            line = carry_ + " " + line;
            carry_.clear();
        }
        std::size_t open = line.find('<');
        std::size_t end = npos;
        const auto opens = std::count(line.begin(), line.end(), '<');
        const auto closes = std::count(line.begin(), line.end(), '>');
        // Fewer '>' than '<' means that a tag is still open somewhere, and the whole line waits:
        // "<p>text <img" has two against one, so even its finished <p> is handled only with the
        // next line.
        if (closes >= opens) end = line.find('>', 1);
        if (end == npos && open != npos) {
            carry_ += line;  // an unclosed tag waits for the next line
            return;
        }
        if (open != npos && end != npos) {
            // Tags nested inside the tag end after it.
            std::size_t b = line.find('<', open + 1);
            // In "<a <b> c>" the first '>' is at 5, but the '<' at 3 lies before it, so `end`
            // moves on to the '>' at 8.
            while (b != npos && b < end) {
                const std::size_t nextEnd = line.find('>', end + 1);
                if (nextEnd == npos) break;
                end = nextEnd;
                const std::size_t nextOpen = line.find('<', b + 1);
                if (nextOpen != npos) b = nextOpen;
            }
        }
        // Tested in each round on what is left of the line, so the state follows a "</pre" once
        // the opening tag has been erased.
        if (ContainsNoCase(line, "<pre")) inPre_ = true;
        else if (ContainsNoCase(line, "</pre")) inPre_ = false;

        if (open != npos && end != npos && open < end) {
            if (open > 0) {
                const std::size_t after = IsLatinLetter(static_cast<unsigned char>(line[open - 1]))
                                              ? InlineFormattingTags(line, open)
                                              : npos;
                if (after != npos) {
                    // A word split by bold or font tags is translated whole.
                    line.erase(open, after - open);
                    continue;
                }
                // An article right before a tag is dropped: "in the <b>house" has its tag at 7,
                // loses the four characters from 3 on and becomes "in <b>house". Something must
                // stand before the article's blank, hence more than 5.
                if (open > 5 && FindNoCase(line.substr(open - 5, 5), " the ") == 0) {
                    line.erase(open - 4, 4);
                    continue;
                }
                const std::string before = line.substr(0, open);
                if (!IsBlankText(before)) WriteTranslatedText(before);
            }
            TranslateSubmitValue(line, open, end);
            std::string tag = line.substr(open, end - open + 1);
            // The links are rewritten on the whole tag, before WriteHtmlTag begins to write it out
            // in parts.
            RewriteLinks(tag);
            WriteHtmlTag(tag);
            line.erase(0, end + 1);
            if (line.empty()) return;
            continue;
        }
        if (open != npos) {
            // A '>' before the first '<': the line waits, when it holds anything.
            if (!IsBlankText(line)) carry_ = line;
            return;
        }
        if (line.find('>') != npos) {
            if (!line.empty()) {
                TranslateAndWrite(line);
                EndLine();
            }
            return;
        }
        if (IsBlankText(line)) return;
        // Gathering would join the lines with blanks and lose the line breaks that preformatted
        // text depends on.
        if (inPre_) {
            line = WriteUrlsAsIs(line, "http://");
            line = WriteUrlsAsIs(line, "www.");
            TranslateAndWrite(line);
            EndLine();
        } else {
            carry_ = line;  // running text gathers until a tag follows
        }
        return;
    }
}

}  // namespace

}  // namespace engine

using namespace engine;

// Returns 1 when the page was replaced, -3 without a temporary folder, -2 without a temporary
// file, -1 when the page cannot be opened, -4 when reading, writing or memory fails, or else the
// code of the first failed translation. The folder is tested first, so its error hides a null
// path. The lock ends with its condition and is not held during the translations.
extern "C" TD_API int TransHTML(TD_HANDLE handle, const char* pagePath, const char* linkPrefix, const char* basePath) {
    // A handle that cannot be locked would leave every text English.
    if (!InstanceLock(handle)) return TD_ERR_HANDLE;
    const std::string folder = plat::TempFolder();
    if (!plat::FolderExists(folder)) return -3;
    // Older systems tried a fixed folder when the temporary one failed; here
    // the temporary folder is that folder as well.
    const std::string temporary = plat::MakeTempFile("vyn", folder);
    if (temporary.empty()) return -2;
    // Deletes the temporary file on every way out from here on. It refers to the path, so it must
    // be declared after it and is destroyed before it.
    struct Remove {
        const std::string& path;
        ~Remove() { std::remove(path.c_str()); }
    } remove{temporary};
    if (!pagePath) return -1;
    const std::string page = plat::ToNativePath(pagePath);
    // A folder opens as a stream too, and fails only at the first read.
    if (plat::FolderExists(page)) return -1;
    // A failed allocation becomes a return code here instead of an exception leaving an extern "C"
    // function.
    try {
        std::ifstream in(page, std::ios::binary);
        if (!in) return -1;
        HtmlPage html(handle, linkPrefix, basePath);
        std::string line;
        while (std::getline(in, line)) {
            // The stream is binary, so the '\r' of a Windows line end is still there; EndLine
            // writes both characters again, and pages with bare '\n' come out with "\r\n".
            if (!line.empty() && line.back() == '\r') line.pop_back();
            html.Line(line);
        }
        // The loop also stops on a read error, and without this test half a page would replace the
        // whole one.
        if (in.bad()) return -4;
        html.Finish();
        if (html.failure() != 0) return html.failure();
        std::FILE* f = std::fopen(temporary.c_str(), "wb");
        if (!f) return -4;
        const std::string& out = html.output();
        const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
        // fclose comes first in the test, so the file is closed even after a short write, and an
        // error that shows only when the buffer is flushed is noticed.
        if (std::fclose(f) != 0 || !written) return -4;
        std::string result;
        // The page is touched only here, as the last step, and not at all when the temporary file
        // cannot be read back.
        if (!plat::ReadFileBytes(temporary, result) || !plat::ReplaceFileContents(page, result)) return -4;
        return 1;
    } catch (const std::bad_alloc&) {
        return -4;
    }
}
