// Reads the version note ("VYN", type 1, four 16-bit numbers) of an ELF file.
// The file is outside input: every offset and size is checked against the file
// before it is used, and anything that does not add up reads as "no version".
#include "platform/version.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <vector>

namespace plat {
namespace {

// Notes larger than this are not ours; they are skipped rather than read.
constexpr std::uint64_t kMaxNoteArea = 1u << 20;
constexpr std::uint32_t kNoteType = 1;

class ElfFile {
  public:
    explicit ElfFile(std::string_view path) : fd_(::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat st;
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
            size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~ElfFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    // Reads exactly `len` bytes at `off`, false when they are not all inside the file.
    bool read(std::uint64_t off, void* buf, std::uint64_t len) const {
        if (off > size_ || len > size_ - off) return false;
        auto* p = static_cast<char*>(buf);
        while (len > 0) {
            ssize_t n = ::pread(fd_, p, len, static_cast<off_t>(off));
            if (n <= 0) return false;
            p += n;
            off += static_cast<std::uint64_t>(n);
            len -= static_cast<std::uint64_t>(n);
        }
        return true;
    }
    std::uint64_t size() const { return size_; }

  private:
    int fd_;
    std::uint64_t size_ = 0;
};

struct Reader {
    bool swap;
    template <typename T>
    T operator()(T v) const {
        if (!swap) return v;
        if constexpr (sizeof(T) == 2)
            return static_cast<T>(__builtin_bswap16(v));
        else if constexpr (sizeof(T) == 4)
            return static_cast<T>(__builtin_bswap32(v));
        else if constexpr (sizeof(T) == 8)
            return static_cast<T>(__builtin_bswap64(v));
        else
            return v;
    }
};

// Looks for our note among the notes of one SHT_NOTE section or PT_NOTE segment.
bool scanNotes(const ElfFile& f, Reader r, std::uint64_t off, std::uint64_t size, std::uint64_t align,
               FileVersion& out) {
    if (size == 0 || size > kMaxNoteArea) return false;
    std::vector<unsigned char> area(size);
    if (!f.read(off, area.data(), size)) return false;
    const std::uint64_t pad = align == 8 ? 8 : 4;
    auto padded = [pad](std::uint64_t n) { return (n + pad - 1) / pad * pad; };
    std::uint64_t pos = 0;
    while (size - pos >= 12) {
        std::uint32_t namesz, descsz, type;
        std::memcpy(&namesz, &area[pos], 4);
        std::memcpy(&descsz, &area[pos + 4], 4);
        std::memcpy(&type, &area[pos + 8], 4);
        namesz = r(namesz);
        descsz = r(descsz);
        type = r(type);
        std::uint64_t name = pos + 12;
        if (padded(namesz) > size - name) return false;
        std::uint64_t desc = name + padded(namesz);
        if (descsz > size - desc) return false;
        if (type == kNoteType && namesz == 4 && std::memcmp(&area[name], "VYN", 4) == 0 && descsz >= 8) {
            for (int i = 0; i < 4; ++i) {
                std::uint16_t v;
                std::memcpy(&v, &area[desc + 2 * static_cast<std::uint64_t>(i)], 2);
                out[static_cast<std::size_t>(i)] = r(v);
            }
            return true;
        }
        std::uint64_t next = desc + padded(descsz);
        if (next > size) return false;
        pos = next;
    }
    return false;
}

template <typename Ehdr, typename Shdr, typename Phdr>
bool readNote(const ElfFile& f, Reader r, FileVersion& out) {
    Ehdr eh;
    if (!f.read(0, &eh, sizeof eh)) return false;
    // Section headers first; they are what a build leaves, and they survive strip.
    std::uint64_t shoff = r(eh.e_shoff);
    std::uint64_t shnum = r(eh.e_shnum);
    if (shoff != 0 && shoff < f.size() && r(eh.e_shentsize) == sizeof(Shdr)) {
        if (shnum == 0) {  // the real count is in the first section header
            Shdr first;
            if (f.read(shoff, &first, sizeof first)) shnum = r(first.sh_size);
        }
        if (shnum <= f.size() / sizeof(Shdr)) {
            for (std::uint64_t i = 0; i < shnum; ++i) {
                Shdr sh;
                if (!f.read(shoff + i * sizeof(Shdr), &sh, sizeof sh)) break;
                if (r(sh.sh_type) == SHT_NOTE &&
                    scanNotes(f, r, r(sh.sh_offset), r(sh.sh_size), r(sh.sh_addralign), out))
                    return true;
            }
        }
    }
    // Program headers for files whose section headers were removed.
    std::uint64_t phoff = r(eh.e_phoff);
    std::uint64_t phnum = r(eh.e_phnum);
    if (phoff == 0 || phoff >= f.size() || r(eh.e_phentsize) != sizeof(Phdr) ||
        phnum > f.size() / sizeof(Phdr))
        return false;
    for (std::uint64_t i = 0; i < phnum; ++i) {
        Phdr ph;
        if (!f.read(phoff + i * sizeof(Phdr), &ph, sizeof ph)) return false;
        if (r(ph.p_type) == PT_NOTE && scanNotes(f, r, r(ph.p_offset), r(ph.p_filesz), r(ph.p_align), out))
            return true;
    }
    return false;
}

}  // namespace

bool ReadFileVersion(std::string_view path, FileVersion& out) {
    ElfFile f(path);
    unsigned char ident[EI_NIDENT];
    if (!f.read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return false;
    bool little = std::endian::native == std::endian::little;
    Reader r{};
    if (ident[EI_DATA] == ELFDATA2LSB)
        r.swap = !little;
    else if (ident[EI_DATA] == ELFDATA2MSB)
        r.swap = little;
    else
        return false;
    FileVersion v{};
    bool found = false;
    if (ident[EI_CLASS] == ELFCLASS64)
        found = readNote<Elf64_Ehdr, Elf64_Shdr, Elf64_Phdr>(f, r, v);
    else if (ident[EI_CLASS] == ELFCLASS32)
        found = readNote<Elf32_Ehdr, Elf32_Shdr, Elf32_Phdr>(f, r, v);
    if (found) out = v;
    return found;
}

std::string FileVersionText(std::string_view path) {
    FileVersion v;
    if (!ReadFileVersion(path, v)) return "0";
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

}  // namespace plat
