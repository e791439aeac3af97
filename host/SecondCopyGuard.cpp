#include "host/SecondCopyGuard.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

// Everything here runs before the library's own static objects exist: it uses only the C library
// and storage that needs no initialiser.

namespace {

typedef void (*Initialiser)(int, char**, char**);

char s_otherFolder[PATH_MAX];
bool s_otherCopy = false;

struct OwnImage {
    const void* address;       // an address inside this copy
    const char* fileName;      // this copy's file name, without its folder
    Initialiser* initialisers; // the table of initialisers the loader runs, and its end
    Initialiser* initialisersEnd;
    uintptr_t relroStart;      // the pages the loader made read-only after relocation
    uintptr_t relroEnd;
};

const char* BaseName(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool Contains(const dl_phdr_info* info, const void* address)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(address);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && at >= start && at < start + segment.p_memsz)
            return true;
    }
    return false;
}

// The dynamic section gives the table as an offset from the load address: the loader adds the
// load address when it runs the table and leaves this entry as linked (a value at or above the
// load address would be one already relocated).
void NoteInitialisers(const dl_phdr_info* info, const ElfW(Dyn)* dynamic, OwnImage* own)
{
    uintptr_t table = 0;
    size_t bytes = 0;
    for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_INIT_ARRAY)
            table = entry->d_un.d_ptr;
        else if (entry->d_tag == DT_INIT_ARRAYSZ)
            bytes = entry->d_un.d_val;
    }
    if (table == 0)
        return;
    if (table < info->dlpi_addr)
        table += info->dlpi_addr;
    own->initialisers = reinterpret_cast<Initialiser*>(table);
    own->initialisersEnd = own->initialisers + bytes / sizeof(Initialiser);
}

// The loader protects whole pages: from the one the read-only range starts in, to the one it ends in.
void NoteOwnImage(const dl_phdr_info* info, OwnImage* own)
{
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_DYNAMIC)
            NoteInitialisers(info, reinterpret_cast<const ElfW(Dyn)*>(start), own);
        if (segment.p_type != PT_GNU_RELRO)
            continue;
        own->relroStart = start & ~(page - 1);
        own->relroEnd = (start + segment.p_memsz) & ~(page - 1);
    }
}

void KeepFolder(const char* path)
{
    char resolved[PATH_MAX];
    const char* full = realpath(path, resolved) ? resolved : path;
    const size_t length = static_cast<size_t>(BaseName(full) - full);
    const size_t kept = length > 1 ? length - 1 : length;  // without the last "/", except for "/"
    memcpy(s_otherFolder, full, kept < sizeof s_otherFolder ? kept : sizeof s_otherFolder - 1);
}

// Objects are listed in load order, so the first other copy found is the one loaded first.
int VisitLoadedObject(dl_phdr_info* info, size_t, void* data)
{
    OwnImage* own = static_cast<OwnImage*>(data);
    if (Contains(info, own->address)) {
        NoteOwnImage(info, own);
        return 0;
    }
    if (s_otherCopy || !info->dlpi_name || strcmp(BaseName(info->dlpi_name), own->fileName) != 0)
        return 0;
    s_otherCopy = true;
    KeepFolder(info->dlpi_name);
    return 0;
}

void DoNothing(int, char**, char**) {}

// The table lies in the library's writable segment, in the part the loader made read-only after
// relocation: those pages become read-only again, any others stay writable as they were.
void ProtectAgain(const OwnImage& own, uintptr_t start, uintptr_t end)
{
    const uintptr_t from = start > own.relroStart ? start : own.relroStart;
    const uintptr_t to = end < own.relroEnd ? end : own.relroEnd;
    if (from < to)
        mprotect(reinterpret_cast<void*>(from), to - from, PROT_READ);
}

// The loader calls the table's entries one after the other, reading each as it goes; the ones
// after this guard's are replaced by a function that does nothing.
void SkipLaterInitialisers(const OwnImage& own, Initialiser guard)
{
    Initialiser* entry = own.initialisers;
    while (entry < own.initialisersEnd && *entry != guard)
        ++entry;
    if (entry == own.initialisersEnd)
        return;
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(entry + 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(own.initialisersEnd) + page - 1) & ~(page - 1);
    if (mprotect(reinterpret_cast<void*>(start), end - start, PROT_READ | PROT_WRITE) != 0)
        return;
    for (Initialiser* later = entry + 1; later < own.initialisersEnd; ++later)
        *later = DoNothing;
    ProtectAgain(own, start, end);
}

// Runs before every other initialiser of the library (the lowest priority a program may use).
__attribute__((constructor(101))) void GuardAgainstSecondCopy(int, char**, char**)
{
    Dl_info self = {};
    if (!dladdr(reinterpret_cast<void*>(&GuardAgainstSecondCopy), &self) || !self.dli_fname)
        return;
    OwnImage own = {reinterpret_cast<void*>(&GuardAgainstSecondCopy), BaseName(self.dli_fname),
                    nullptr, nullptr, 0, 0};
    dl_iterate_phdr(VisitLoadedObject, &own);
    if (s_otherCopy)
        SkipLaterInitialisers(own, GuardAgainstSecondCopy);
}

}  // namespace

const char* SecondCopyGuard::OtherCopyFolder()
{
    return s_otherCopy ? s_otherFolder : nullptr;
}
