// Profile file text with the Windows rules: names compared with ASCII case
// folding (other bytes as they are), the first section and key of a name win,
// values trimmed of blanks and of one pair of enclosing quotes, and every line
// that a write does not touch kept byte for byte, line ending included.
#include "profile_text.h"

#include "ascii.h"

namespace plat::detail {
namespace {

constexpr std::size_t npos = std::string::npos;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    return EqualsNoCaseAscii(a, b);
}

std::string unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

}  // namespace

ProfileText::ProfileText(std::string bytes) {
    // Every read parses the whole file: the lines are counted first rather
    // than moved again each time the vector grows.
    std::size_t count = 1;
    for (std::size_t nl = bytes.find('\n'); nl != npos; nl = bytes.find('\n', nl + 1)) ++count;
    lines_.reserve(count);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t nl = bytes.find('\n', pos);
        std::string text, end;
        if (nl == npos) {
            // A bare CR ends the last line as a line end, not as part of its value.
            std::size_t stop = bytes.size();
            if (stop > pos && bytes[stop - 1] == '\r') --stop;
            text = bytes.substr(pos, stop - pos);
            end = bytes.substr(stop);
            pos = bytes.size();
        } else {
            std::size_t stop = (nl > pos && bytes[nl - 1] == '\r') ? nl - 1 : nl;
            text = bytes.substr(pos, stop - pos);
            end = bytes.substr(stop, nl + 1 - stop);
            pos = nl + 1;
        }
        if (newline_.empty() && !end.empty() && end != "\r") newline_ = end;
        lines_.push_back(parse(std::move(text), std::move(end)));
    }
    if (newline_.empty()) newline_ = "\r\n";
}

ProfileText::Line ProfileText::parse(std::string text, std::string end) {
    Line line;
    const std::string_view whole(text);
    auto place = [&](std::string_view part, std::size_t& at, std::size_t& size) {
        at = static_cast<std::size_t>(part.data() - whole.data());
        size = part.size();
    };
    std::string_view t = trim(whole);
    if (!t.empty() && t.front() == '[') {
        t.remove_prefix(1);
        std::size_t close = t.find(']');
        line.kind = Kind::Section;
        place(trim(t.substr(0, close)), line.nameAt, line.nameSize);
    } else if (!t.empty() && t.front() != ';') {
        std::size_t eq = t.find('=');
        if (eq != npos && !trim(t.substr(0, eq)).empty()) {
            line.kind = Kind::Key;
            place(trim(t.substr(0, eq)), line.nameAt, line.nameSize);
            place(trim(t.substr(eq + 1)), line.valueAt, line.valueSize);
        }
    }
    // The places are offsets, so they hold in the moved text.
    line.text = std::move(text);
    line.end = std::move(end);
    return line;
}

std::size_t ProfileText::findSection(std::string_view section, std::size_t* last) const {
    // Names are stored trimmed, so they are looked for trimmed.
    section = trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !sameName(lines_[i].name(), section)) continue;
        if (last) {
            std::size_t j = i + 1;
            while (j < lines_.size() && lines_[j].kind != Kind::Section) ++j;
            *last = j;
        }
        return i;
    }
    return npos;
}

std::size_t ProfileText::findKey(std::size_t header, std::size_t last, std::string_view key) const {
    key = trim(key);
    for (std::size_t i = header + 1; i < last; ++i)
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name(), key)) return i;
    return npos;
}

bool ProfileText::find(std::string_view section, std::string_view key, std::string& value) const {
    std::size_t last;
    std::size_t header = findSection(section, &last);
    if (header == npos) return false;
    std::size_t k = findKey(header, last, key);
    if (k == npos) return false;
    value = unquote(lines_[k].value());
    return true;
}

std::vector<std::string> ProfileText::keys(std::string_view section) const {
    std::vector<std::string> out;
    std::size_t last;
    std::size_t header = findSection(section, &last);
    if (header == npos) return out;
    for (std::size_t i = header + 1; i < last; ++i)
        if (lines_[i].kind == Kind::Key) out.emplace_back(lines_[i].name());
    return out;
}

std::vector<std::string> ProfileText::sections() const {
    std::vector<std::string> out;
    for (const Line& l : lines_)
        if (l.kind == Kind::Section) out.emplace_back(l.name());
    return out;
}

void ProfileText::insert(std::size_t at, std::string text) {
    // The line before gets a line ending if it was the file's last line, unterminated
    // or ended by a bare CR, so that the new line stays a line of its own.
    if (at > 0 && (lines_[at - 1].end.empty() || lines_[at - 1].end == "\r")) lines_[at - 1].end = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), parse(std::move(text), newline_));
}

void ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    std::string entry = std::string(key) + "=" + std::string(value);
    std::size_t last;
    std::size_t header = findSection(section, &last);
    if (header == npos) {
        // A new section goes at the end, after a blank line that separates it.
        std::size_t at = lines_.size();
        if (at > 0 && !trim(lines_[at - 1].text).empty()) insert(at++, "");
        std::string head;
        head.reserve(section.size() + 2);
        head.append("[").append(section).append("]");
        insert(at, std::move(head));
        insert(at + 1, std::move(entry));
        return;
    }
    std::size_t k = findKey(header, last, key);
    if (k != npos) {
        // Replaced in place; the key keeps the file's spelling and the line its ending.
        Line& line = lines_[k];
        line = parse(std::string(line.name()).append("=").append(value), line.end);
        return;
    }
    // A new key goes after the section's last key (or its header), before blank
    // lines and comments that lead to the next section.
    std::size_t at = header + 1;
    for (std::size_t i = header + 1; i < last; ++i)
        if (lines_[i].kind == Kind::Key) at = i + 1;
    insert(at, std::move(entry));
}

bool ProfileText::eraseKey(std::string_view section, std::string_view key) {
    std::size_t last;
    std::size_t header = findSection(section, &last);
    if (header == npos) return false;
    // Every line of the name goes: were only the first to go, a later duplicate
    // would come first and the deleted key would still read, with an old value.
    bool erased = false;
    for (std::size_t k = findKey(header, last, key); k != npos; k = findKey(header, --last, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
        erased = true;
    }
    return erased;
}

bool ProfileText::eraseSection(std::string_view section) {
    std::size_t last;
    std::size_t header = findSection(section, &last);
    if (header == npos) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(last));
    return true;
}

std::string ProfileText::bytes() const {
    std::string out;
    for (const Line& l : lines_) {
        out += l.text;
        out += l.end;
    }
    return out;
}

bool ProfileNameWritable(std::string_view section, std::string_view key) {
    auto plain = [](std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == npos; };
    std::string_view k = trim(key);
    return plain(section) && section.find(']') == npos && !trim(section).empty() && plain(key) &&
           key.find('=') == npos && !k.empty() && k.front() != '[' && k.front() != ';';
}

bool ProfileValueWritable(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == npos;
}

}  // namespace plat::detail
